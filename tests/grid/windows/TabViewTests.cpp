// The tab strip as a view: tab operations before the initial update, the
// children it makes there, deleting the active tab, and the strip drawn
// through OnDraw.

#include "grid/windows/ZKTabView.h"
#include "tests/grid/windows/ViewFixture.h"
#include "tests/support/grid/DibSurface.h"

#include <string>

namespace
{
// Replaces the four tab hooks with ones that write to a log, so the tests can see which were
// called and in what order. Activation and deletion are logged with their index, renaming and
// moving only by name. The base class's hooks are not called.
class CRecordingTabView : public CZKTabView
{
    DECLARE_DYNCREATE(CRecordingTabView)
public:
    // Entries are only ever added here. A test clears the list just before the step it measures.
    std::vector<std::string> m_calls;
    void OnTabActivated(int nIndex, CZKWindowTab* pTab) override
    {
        m_calls.push_back("activated " + std::to_string(nIndex) + " " + std::string(pTab->GetName()));
    }
    void OnTabDeleted(int nIndex) override { m_calls.push_back("deleted " + std::to_string(nIndex)); }
    void OnTabRenamed(int nIndex, CString strName) override { m_calls.push_back("renamed"); }
    void OnTabMoved(int nIndex, int nDelta) override { m_calls.push_back("moved"); }

    std::string Names() const
    {
        std::string names;
        for (int i = 0; i < GetTabCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(GetTab(i)->GetName());
        return names;
    }
    // Gives the tests the inherited scroll bar pointer, which is NULL until the children have been
    // made.
    CScrollBar* TabScroller() const { return m_pTabScroller; }
};
IMPLEMENT_DYNCREATE(CRecordingTabView, CZKTabView)

class TabViewTest : public ViewFixture
{
protected:
    // Stops short of the initial update, so that each test decides what happens to the tabs before
    // it.
    void SetUp() override
    {
        MakeFrame(RUNTIME_CLASS(CRecordingTabView));
        m_pView = Views<CRecordingTabView>()[0];
        ASSERT_NE(nullptr, m_pView);
    }
    CRecordingTabView* m_pView = NULL;
};
} // namespace

TEST_F(TabViewTest, BeforeTheInitialUpdate_OnlyAddingAndInsertingChangeTheTabs)
{
    CRecordingTabView& view = *m_pView;
    view.AddTab("A");
    view.AddTab("C");
    view.InsertTab(1, "B");
    ASSERT_EQ("A B C", view.Names());
    // Drops anything logged while the tabs were added, so that the list speaks for the three
    // refused calls alone.
    view.m_calls.clear();

    view.DeleteTab(0);
    // If it were carried out, this would put A in front of C and give B A C.
    view.MoveTab(0, 2);
    view.RenameTab(0, "X");
    EXPECT_EQ("A B C", view.Names());
    EXPECT_TRUE(view.m_calls.empty()) << "no hook before the children exist";
    EXPECT_FALSE(view.SetActiveTab(1));
    EXPECT_EQ(nullptr, view.TabScroller());
}

TEST_F(TabViewTest, InitialUpdate_MakesTheBarsAndLaysTheStoredTabsOut)
{
    CRecordingTabView& view = *m_pView;
    view.AddTab("A");
    view.AddTab("B");
    InitialUpdate(std::vector<CRecordingTabView*>{ &view });
    const UINT ids[] = { 28052, 28053, 28054, 28055 };
    for (UINT nID : ids)
        EXPECT_NE(nullptr, ::GetDlgItem(view.m_hWnd, (int)nID)) << nID;
    // Tabs stored before the strip existed must get their positions now. A left edge above 0 for
    // the second tab shows that the layout has run.
    EXPECT_GT(view.GetTab(1)->GetRect().left, 0);
    // A second initial update (a new document) keeps the one set of children.
    HWND hBar = ::GetDlgItem(view.m_hWnd, 28052);
    view.SendMessage(WM_INITIALUPDATE, 0, 0);
    EXPECT_EQ(hBar, ::GetDlgItem(view.m_hWnd, 28052));
    // The same call is ignored before the initial update and takes effect after it.
    view.DeleteTab(0);
    EXPECT_EQ("B", view.Names());
}

TEST_F(TabViewTest, DeletingTheActiveTab_ActivatesTheTabNowInItsPlace)
{
    CRecordingTabView& view = *m_pView;
    InitialUpdate(std::vector<CRecordingTabView*>{ &view });
    for (const char* name : { "A", "B", "C" })
        view.AddTab(name);
    // The second case starts from what the first one left. Deleting B at index 1 of A B C moves C
    // to index 1, which is activated. Deleting C then leaves no tab at index 1, so the activation
    // falls back to A at 0.
    struct Case
    {
        const char* name;
        int nActive;
        const char* remaining;
        const char* activated;
        int nNowActive;
    } cases[] = {
        { "middle tab", 1, "A C", "activated 1 C", 1 },
        { "last tab", 1, "A", "activated 0 A", 0 },
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(view.SetActiveTab(c.nActive)) << c.name;
        // Activating the tab may itself be logged, so the list is emptied before the deletion.
        view.m_calls.clear();
        // The command carries no index: it acts on the active tab, which is why that tab is set
        // first.
        view.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ZK_TAB_DELETE, 0), 0);
        EXPECT_EQ(c.remaining, view.Names()) << c.name;
        EXPECT_EQ(c.nNowActive, view.GetActiveTab()) << c.name;
        // Exactly two calls are required, which also makes index 1 valid below. The activation
        // must be the second.
        ASSERT_EQ(2u, view.m_calls.size()) << c.name;
        EXPECT_EQ(c.activated, view.m_calls[1]) << c.name;
    }
}

TEST_F(TabViewTest, Draw_DrawsTheStripWithTheActiveTabInWhite)
{
    CRecordingTabView& view = *m_pView;
    InitialUpdate(std::vector<CRecordingTabView*>{ &view });
    view.AddTab("First");
    view.AddTab("Second");
    ASSERT_TRUE(view.SetActiveTab(1));
    CRect client;
    view.GetClientRect(&client);
    CDibSurface surface(client.Width(), client.Height());
    // Magenta marks the pixels that drawing leaves alone.
    surface.Fill(RGB(255, 0, 255));
    view.OnDraw(&surface.DC());
    CRect strip;
    view.GetTabStripRect(&strip);
    // Tab rectangles are relative to the strip, so strip.left and strip.top are added before a
    // pixel is read.
    const CRect active = view.GetTab(1)->GetRect();
    // Inside the active tab, below its top edge: white; inside the first: button face.
    EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(strip.left + (active.left + active.right) / 2, strip.top + 2));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), surface.Pixel(strip.left + 6, strip.top + 2));
    // The strip right of the tabs is button face too, the area above untouched.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), surface.Pixel(strip.right - 20, strip.top + 3));
    // This point lies in the view above the strip, where the fill colour has to survive.
    EXPECT_EQ(RGB(255, 0, 255), surface.Pixel(10, 10));
}
