// The multi-sheet grid as a view: tabs built from the data source at the
// initial update, the data source's tabs-shown flag, moving a tab moves its
// sheet, leaving a sheet keeps its cell classes, and keyboard scrolling in a
// synchronised splitter.

#include "grid/data/ZKGCOMappings.h"
#include "grid/windows/ZKTabGridView.h"
#include "tests/grid/windows/ViewFixture.h"

#include <string>

namespace
{
class CTestTabGridView : public CZKTabGridView
{
    DECLARE_DYNCREATE(CTestTabGridView)
public:
    std::string Names() const
    {
        std::string names;
        for (int i = 0; i < GetTabCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(GetTab(i)->GetName());
        return names;
    }
};
IMPLEMENT_DYNCREATE(CTestTabGridView, CZKTabGridView)

class TabGridViewTest : public ViewFixture
{
protected:
    std::vector<CTestTabGridView*> Make(int nRows = 0, int nCols = 0, BOOL bSync = FALSE)
    {
        m_data.AddSheet("Budget", 0);
        m_data.AddSheet("Notes", 0);
        MakeFrame(RUNTIME_CLASS(CTestTabGridView), nRows, nCols);
        std::vector<CTestTabGridView*> views = Views<CTestTabGridView>();
        for (CTestTabGridView* pView : views)
        {
            Shape(*pView, m_data);
            pView->m_bSplitterSync = bSync;
        }
        InitialUpdate(views);
        return views;
    }
    std::string SheetNames()
    {
        std::string names;
        for (int i = 0; i < m_data.GetSheetCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(m_data.GetSheetName(i));
        return names;
    }
    static void Key(CWnd* pWnd, UINT nVK, bool bCtrl)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
        ::SetKeyboardState(keys);
        pWnd->SendMessage(WM_KEYDOWN, nVK, 1);
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
    }
};
} // namespace

TEST_F(TabGridViewTest, InitialUpdate_ShowsOneTabPerSheetAndNoCurrentCell)
{
    CTestTabGridView* pView = Make()[0];
    EXPECT_EQ("Sheet1 Budget Notes", pView->Names());
    EXPECT_EQ(0, pView->GetActiveTab());
    EXPECT_TRUE(pView->IsInitialized());
    EXPECT_EQ(-1, pView->GetCurrentRow());
    // The grid fills the client area above the strip and left of the bar.
    CRect area;
    pView->GetClientArea(&area);
    CRect grid(pView->GetGridRect());
    EXPECT_EQ(area.TopLeft(), grid.TopLeft());
    EXPECT_TRUE(grid.right <= area.right && grid.bottom <= area.bottom);
    EXPECT_NE(nullptr, pView->GetGridScrollBar(SB_VERT));
}

TEST_F(TabGridViewTest, TabsShown_FollowTheDataSourcesFlag)
{
    CTestTabGridView* pView = Make()[0];
    EXPECT_TRUE(pView->AreTabsShown());
    m_data.m_bShowTabs = FALSE;
    EXPECT_FALSE(pView->AreTabsShown()) << "the engine's own flag is still set";
    EXPECT_TRUE(pView->m_bShowTabs);
    pView->SetDataSource(NULL);
    EXPECT_TRUE(pView->AreTabsShown()) << "without a data source";
}

TEST_F(TabGridViewTest, MovingATab_MovesItsSheetAndRepaintsTheGrid)
{
    CTestTabGridView* pView = Make()[0];
    pView->ValidateRect(NULL);
    pView->MoveTab(0, 2);
    EXPECT_EQ("Budget Sheet1 Notes", pView->Names());
    EXPECT_EQ("Budget Sheet1 Notes", SheetNames());
    CRect area;
    pView->GetClientArea(&area);
    const CRect update = UpdateRect(pView);
    EXPECT_TRUE(update.PtInRect(area.TopLeft()) && update.PtInRect(CPoint(area.right - 1, area.bottom - 1)));
}

TEST_F(TabGridViewTest, LeavingASheet_KeepsItsCellClassesForTheWayBack)
{
    CTestTabGridView* pView = Make()[0];
    ASSERT_TRUE(pView->SetActiveTab(0));
    // No mappings yet: leaving the sheet must make them.
    CZKGCOMappings* pNone = NULL;
    pView->SetSheetGCOMappings(&pNone, 0);
    ASSERT_TRUE(pView->SetColumnsCellObject(2, 2, "CZKEditCell", -1));
    ASSERT_TRUE(pView->SetActiveTab(1));
    EXPECT_NE(nullptr, pView->GetSheetGCOMappings(0));
    EXPECT_STRNE("CZKEditCell", pView->GetCellClass(1, 2, -1)->m_lpszClassName) << "the other sheet";
    ASSERT_TRUE(pView->SetActiveTab(0));
    EXPECT_STREQ("CZKEditCell", pView->GetCellClass(1, 2, -1)->m_lpszClassName);
}

TEST_F(TabGridViewTest, SynchronisedSplitter_NeighbourScrollsUnlessItsInputIsOffForTheHorizontalBar)
{
    std::vector<CTestTabGridView*> panes = Make(2, 2, TRUE);
    for (CTestTabGridView* pPane : panes)
    {
        for (int c = 0; c < 6; ++c)
            pPane->SetColumnWidth(c, 45, FALSE, 0, -1);
        pPane->RepaintNow();
        pPane->Redraw();
    }
    struct Case
    {
        const char* name;
        bool bCtrl;
        size_t nNeighbour;
        bool bInputOff;
        bool bScrolls;
    } cases[] = {
        { "horizontal", true, 2, false, true },
        { "vertical, input off", false, 1, true, true },
        { "horizontal, input off", true, 2, true, false },
    };
    for (const Case& c : cases)
    {
        auto first = [&](CTestTabGridView* p) { return c.bCtrl ? p->GetFirstVisibleCol() : p->GetFirstVisibleRow(); };
        CTestTabGridView* pNeighbour = panes[c.nNeighbour];
        // Back at the start, then the neighbour's input as the case says.
        for (CTestTabGridView* pPane : panes)
        {
            pPane->OnGridHScroll(SB_THUMBPOSITION, 1, pPane->GetGridScrollBar(SB_HORZ));
            pPane->OnGridVScroll(SB_THUMBPOSITION, 1, pPane->GetGridScrollBar(SB_VERT));
        }
        pNeighbour->m_bInputEnabled = !c.bInputOff;
        panes[0]->SetFocus();
        panes[0]->SelectCell(1, 1, 0, 1, 1);
        const int nBefore = first(pNeighbour);
        Key(panes[0], VK_NEXT, c.bCtrl);
        ASSERT_GT(first(panes[0]), nBefore) << c.name;
        EXPECT_EQ(c.bScrolls, first(pNeighbour) == first(panes[0])) << c.name;
        pNeighbour->m_bInputEnabled = TRUE;
    }
}
