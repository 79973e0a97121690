// The multi-sheet grid control: tabs that mirror the data source's sheets,
// the tab commands carried over to the sheets, and a second Create.

#include "grid/data/CellDataMap.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/res/GridRes.h"
#include "grid/windows/ZKGridCtrl.h"
#include "grid/windows/ZKTabGridCtrl.h"
#include "tests/grid/windows/GridDialog.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// One fixed row and column, edit cells, and the text "bad" refused.
class CTestTabGrid : public CZKTabGridCtrl
{
public:
    // The base runs first, so the values set here are the ones that stand. With row 0 and column 0
    // fixed, the first row and column that can scroll have index 1.
    void InitCellTypes() override
    {
        CZKTabGridCtrl::InitCellTypes();
        m_nFixedRows = m_nFixedCols = 1;
        m_nFirstScrollRow = m_nFirstVisibleRow = 1;
        m_nFirstScrollCol = m_nFirstVisibleCol = 1;
    }
    // Refuses one text in whichever cell it is entered, which gives the tests a simple way to
    // block leaving an edit.
    BOOL ValidateCellText(int, int, const CString& text) override { return text != "bad"; }

    // These two accessors open members of the base to the tests, which measure the bar and read
    // the tab strip's scroll position.
    CScrollBar* HBar() const { return m_pHScroll; }
    CScrollBar* TabScroller() const { return m_pTabScroller; }
};

class TabGridTest : public testing::Test
{
protected:
    // A new CCellDataMap already holds "Sheet1", so the two added sheets make three. The window
    // must exist before the data source is attached, and the first tab is active before Shape,
    // which works on the current sheet. The pump at the end lets posted messages run before the
    // test body starts.
    void SetUp() override
    {
        m_grid.m_bBorder = FALSE;
        CGridDialog::Shared().AddPlaceholder(360, 240);
        ASSERT_TRUE(m_grid.Create(&CGridDialog::Shared().Dialog(), CGridDialog::IDC_PLACEHOLDER, CRect()));
        m_data.AddSheet("Budget", 0);
        m_data.AddSheet("Notes", 0);
        m_grid.SetDataSource(&m_data);
        m_grid.SetActiveTab(0);
        Shape();
        PumpMessages();
    }
    void TearDown() override
    {
        m_grid.DestroyWindow();
        PumpMessages();
    }
    // The current sheet: 6 columns, 10 rows, edit cells.
    void Shape()
    {
        m_grid.SetColumnCount(6, FALSE, -1);
        m_grid.SetRowCount(10, FALSE, -1);
        // The edit cell is the default; the header cells set next override it for row 0 and column
        // 0, so the order matters.
        m_grid.SetDefaultCellObjectName("CZKEditCell", -1);
        m_grid.SetRowsCellObject(0, 0, "CZKHeaderCell", -1);
        m_grid.SetColumnsCellObject(0, 0, "CZKHeaderCell", -1);
        // The shape is also written to the sheet's own settings, if it has any, so that it belongs
        // to the sheet and not just to the grid's present state.
        if (CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1))
            m_grid.SaveGridSettings(pSettings);
        m_grid.Redraw();
    }

    // Reads the control's tabs, while Sheets reads the data source. Tests compare both, because a
    // command that changed one without the other would pass a check of either alone.
    std::string Tabs()
    {
        std::string names;
        for (int i = 0; i < m_grid.GetTabCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(m_grid.GetTab(i)->GetName());
        return names;
    }
    std::string Sheets()
    {
        std::string names;
        for (int i = 0; i < m_data.GetSheetCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(m_data.GetSheetName(i));
        return names;
    }
    // The command is handled during SendMessage; the pump afterwards lets messages it posted run
    // before the test looks at the result.
    void Command(UINT nID)
    {
        m_grid.SendMessage(WM_COMMAND, nID, 0);
        PumpMessages();
    }
    CPoint TabCentre(int nIndex)
    {
        CRect strip;
        m_grid.GetTabStripRect(&strip);
        const CRect& tab = m_grid.GetTab(nIndex)->GetRect();
        // Tab rectangles are relative to the unscrolled strip, so the strip's left edge is added
        // and the scroll position taken off. With the strip at 0, a tab from 40 to 80 and a scroll
        // of 10, the centre is at 50.
        return CPoint(strip.left + (tab.left + tab.right) / 2 - m_grid.TabScroller()->GetScrollPos(),
                      strip.top + tab.Height() / 2);
    }
    // Button down and up at the same point with no move between, so this is a click and not a
    // drag.
    void Press(CPoint point)
    {
        m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        PumpMessages();
    }
    void Move(CZKTabGridCtrl& grid, CPoint point)
    {
        grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
    // Looked up on each call, and NULL while the grid has no editor child.
    HWND Editor() { return ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_EDIT); }
    // Whether the Delete item of a tab menu comes out greyed.
    BOOL DeleteGreyed()
    {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, ID_ZK_TAB_INSERT, "Insert ...");
        ::AppendMenu(hMenu, MF_STRING, ID_ZK_TAB_DELETE, "Delete");
        // The grid gets the message Windows would send before showing a menu, with a throwaway
        // menu that carries the same command IDs, so no real menu has to open.
        m_grid.SendMessage(WM_INITMENUPOPUP, (WPARAM)hMenu, 0);
        const BOOL bGreyed = (::GetMenuState(hMenu, ID_ZK_TAB_DELETE, MF_BYCOMMAND) & MF_GRAYED) != 0;
        // Checked on each call: Insert stays available even when Delete is greyed.
        EXPECT_EQ(0u, ::GetMenuState(hMenu, ID_ZK_TAB_INSERT, MF_BYCOMMAND) & MF_GRAYED);
        ::DestroyMenu(hMenu);
        return bGreyed;
    }

    CMessageBoxRecorder m_boxes;
    // Declared before the grid and so destroyed after it; the grid holds a pointer to this data.
    CCellDataMap m_data;
    CTestTabGrid m_grid;
};
} // namespace

TEST_F(TabGridTest, TabsMirrorTheSheetsOfTheDataSource)
{
    EXPECT_EQ("Sheet1 Budget Notes", Tabs());

    m_grid.SetActiveTab(1);
    CCellDataMap other;
    other.SetSheetName(0, "Only");
    m_grid.SetDataSource(&other);
    EXPECT_EQ("Only", Tabs());
    // Index 1 remains although the new source has a single sheet, so after attaching a source the
    // caller has to choose the active tab itself, as SetUp does.
    EXPECT_EQ(1, m_grid.GetActiveTab()) << "attaching leaves the active index alone";

    // This also lets go of the local source, which must not stay attached beyond the end of the
    // test.
    m_grid.SetDataSource(NULL);
    EXPECT_EQ(0, m_grid.GetTabCount());

    // A sheet the engine adds on its own shows up as a tab.
    m_grid.SetDataSource(&m_data);
    m_grid.AddSheet("Extra");
    EXPECT_EQ("Sheet1 Budget Notes Extra", Tabs());
    EXPECT_EQ("Sheet1 Budget Notes Extra", Sheets());
}

TEST_F(TabGridTest, ClickingATabShowsItsSheetUnlessTheEntryIsRefused)
{
    m_grid.SetFocus();
    m_grid.RefreshCurrentCell(2, 2, 0, 0, 0);
    PumpMessages();
    // The typed character opens the editor on cell (2, 2); its text is then replaced as a whole by
    // the one to be refused.
    m_grid.SendMessage(WM_CHAR, 'b', 1);
    PumpMessages();
    ASSERT_NE((HWND)NULL, Editor());
    ::SendMessage(Editor(), EM_SETSEL, 0, -1);
    ::SendMessage(Editor(), EM_REPLACESEL, TRUE, (LPARAM) "bad");

    // Clicking another tab has to end the edit first. The refused text stops that, so neither the
    // tab nor the sheet changes and the editor stays open for the correction below.
    Press(TabCentre(1));
    EXPECT_EQ(0, m_grid.GetActiveTab()) << "refused entry: the tab stays";
    EXPECT_EQ(0, m_grid.GetCurrentSheet());
    EXPECT_TRUE(m_grid.IsEntryRejected());

    ::SendMessage(Editor(), EM_SETSEL, 0, -1);
    ::SendMessage(Editor(), EM_REPLACESEL, TRUE, (LPARAM) "good");
    ::PostMessage(Editor(), WM_KEYDOWN, VK_RETURN, 1);
    // The Return key was posted, so it takes effect while the messages are pumped, and the
    // accepted entry frees the tabs again.
    PumpMessages();
    Press(TabCentre(1));
    EXPECT_EQ(1, m_grid.GetActiveTab());
    EXPECT_EQ(1, m_grid.GetCurrentSheet());
    CString text;
    // Sheet 0 is named explicitly, because sheet 1 is current by now.
    m_data.GetCellText(2, 2, text, 0);
    EXPECT_EQ("good", std::string(text)) << "the edit ended into the sheet it was made on";
}

TEST_F(TabGridTest, DeleteCommandRemovesTheActiveSheetButNeverTheLast)
{
    EXPECT_FALSE(DeleteGreyed());

    // The active last of three: the new last, with its sheet.
    m_grid.SetActiveTab(2);
    Command(ID_ZK_TAB_DELETE);
    EXPECT_EQ("Sheet1 Budget", Tabs());
    EXPECT_EQ("Sheet1 Budget", Sheets());
    // Index 2 no longer exists, so the tab before it becomes active, and the grid's current sheet
    // has to go with it.
    EXPECT_EQ(1, m_grid.GetActiveTab());
    EXPECT_EQ(1, m_grid.GetCurrentSheet());

    m_grid.SetActiveTab(0);
    Command(ID_ZK_TAB_DELETE);
    EXPECT_EQ("Budget", Tabs());
    EXPECT_EQ("Budget", Sheets());
    // Greying affects the menu alone. A command sent directly still arrives, so the refusal itself
    // is tested separately below.
    EXPECT_TRUE(DeleteGreyed());

    // The only one: refused, nothing changes.
    Command(ID_ZK_TAB_DELETE);
    EXPECT_EQ("Budget", Tabs());
    EXPECT_EQ("Budget", Sheets());
    EXPECT_EQ(0, m_grid.GetActiveTab());
    EXPECT_EQ(0, m_grid.GetCurrentSheet());
}

TEST_F(TabGridTest, InsertCommandInsertsASheetInFrontOfTheActiveOne)
{
    m_grid.SetActiveTab(1);
    CDialogDriver driver;
    driver.Then([](HWND hDlg) {
        CDialogDriver::Type(hDlg, IDC_ZK_TAB_NAME, "X");
        CDialogDriver::Click(hDlg, IDOK);
    });
    Command(ID_ZK_TAB_INSERT);
    EXPECT_EQ("Sheet1 X Budget Notes", Sheets());
    EXPECT_EQ("Sheet1 X Budget Notes", Tabs());
    // X took index 1 and pushed Budget to 2, so the same number now means the new sheet.
    EXPECT_EQ(1, m_grid.GetActiveTab());
    EXPECT_EQ(1, m_grid.GetCurrentSheet());
}

TEST_F(TabGridTest, ArrangingMovesTheSheetsEachWithItsSettings)
{
    // Each sheet told apart by its column count.
    for (int i = 0; i < 3; ++i)
    {
        m_grid.SetActiveTab(i);
        // The sheets get 3, 4 and 5 columns, so after the move a count tells which settings a
        // sheet carries.
        m_grid.SetColumnCount(3 + i, FALSE, -1);
    }
    m_grid.SetActiveTab(0);

    CDialogDriver driver;
    // Notes goes from index 2 to 0 in two clicks, and the other two sheets each move back by one.
    driver.Then([](HWND hDlg) {
        HWND hList = ::GetDlgItem(hDlg, IDC_ZK_TAB_LIST);
        ::SendMessage(hList, LB_SETCURSEL, 2, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZK_TAB_LIST, LBN_SELCHANGE), (LPARAM)hList);
        ::SendDlgItemMessage(hDlg, IDC_ZK_TAB_MOVE_UP, BM_CLICK, 0, 0);
        ::SendDlgItemMessage(hDlg, IDC_ZK_TAB_MOVE_UP, BM_CLICK, 0, 0);
        CDialogDriver::Click(hDlg, IDOK);
    });
    Command(ID_ZK_TAB_ARRANGE);
    ASSERT_EQ(1, driver.Opened());
    EXPECT_EQ("Notes Sheet1 Budget", Sheets());
    EXPECT_EQ("Notes Sheet1 Budget", Tabs());
    EXPECT_EQ(0, m_grid.GetActiveTab()) << "the selected tab";
    EXPECT_EQ(0, m_grid.GetCurrentSheet());
    // Notes was sheet 2 and got 3 + 2 = 5 columns. A 3 here would mean that the sheet moved
    // without its settings.
    EXPECT_EQ(5, m_grid.m_nCols) << "shown with its own settings";

    const struct
    {
        const char* name;
        int nCols;
    } expected[] = { { "Notes", 5 }, { "Sheet1", 3 }, { "Budget", 4 } };
    for (int i = 0; i < 3; ++i)
    {
        // Read from the stored settings of each sheet, without activating it, so switching tabs
        // cannot hide a mismatch.
        CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(i);
        ASSERT_NE(nullptr, pSettings) << expected[i].name;
        EXPECT_EQ(expected[i].nCols, pSettings->m_nCols) << expected[i].name;
    }

    // Its other settings followed too: going back and forth changes nothing.
    m_grid.SetActiveTab(2);
    EXPECT_EQ(4, m_grid.m_nCols);
    m_grid.SetActiveTab(1);
    EXPECT_EQ(3, m_grid.m_nCols);
}

TEST_F(TabGridTest, HidingTheTabsGivesTheStripToTheBar)
{
    CRect client;
    m_grid.GetClientRect(&client);
    // Measured anew on each call, and turned from screen into client coordinates to be comparable
    // with the client rectangle.
    auto barRect = [&] {
        CRect rect;
        m_grid.HBar()->GetWindowRect(&rect);
        m_grid.ScreenToClient(&rect);
        return rect;
    };
    const CRect shared = barRect();
    ASSERT_TRUE(m_grid.TabScroller()->IsWindowVisible());
    // With tabs shown the bar starts to the right of them; without this the check for growth below
    // would prove nothing.
    ASSERT_GT(shared.left, client.left);

    m_grid.SetShowTabs(FALSE, TRUE);
    PumpMessages();
    EXPECT_FALSE(m_grid.AreTabsShown());
    EXPECT_FALSE(m_grid.TabScroller()->IsWindowVisible());
    // The bar grows to the left edge while its right end stays where it was.
    EXPECT_EQ(client.left, barRect().left);
    EXPECT_EQ(shared.right, barRect().right);
    EXPECT_FALSE(m_data.m_bShowTabs) << "the data source keeps the choice";

    m_grid.SetShowTabs(TRUE, TRUE);
    PumpMessages();
    EXPECT_TRUE(m_grid.TabScroller()->IsWindowVisible());
    EXPECT_GT(barRect().left, client.left);
}

// The control is created again while its window exists. The window handle is kept, but the source
// is detached and the grid's own state starts afresh.
TEST_F(TabGridTest, SecondCreateDetachesTheDataSourceAndRestoresTheDefaults)
{
    // Values other than the defaults, so the checks below can tell a reset from a state that was
    // never touched: 7 columns must become 2.
    m_grid.SetActiveTab(1);
    m_grid.SetColumnCount(7, FALSE, -1);
    m_grid.SetBackColor(RGB(1, 2, 3), FALSE, -1);
    const HWND hWnd = m_grid.m_hWnd;

    ASSERT_TRUE(m_grid.Create(&CGridDialog::Shared().Dialog(), 0, CRect(10, 10, 370, 250)));
    EXPECT_EQ(hWnd, m_grid.m_hWnd);
    EXPECT_EQ(nullptr, m_grid.GetDataSource());
    EXPECT_EQ(0, m_grid.GetTabCount()) << "no tabs of the detached source";
    EXPECT_TRUE(m_grid.IsInitialized());
    EXPECT_EQ(2, m_grid.m_nCols);
    EXPECT_EQ(2, m_grid.m_nRows);
    EXPECT_EQ(RGB(255, 255, 255), m_grid.m_crBack);
    EXPECT_EQ(RGB(128, 0, 64), m_grid.m_crText);
    EXPECT_EQ(6, m_grid.m_nResizeZone);
    EXPECT_TRUE(m_grid.m_bShowCurrentFrame);
    EXPECT_EQ("Sheet1 Budget Notes", Sheets()) << "the source itself is left alone";

    // The next document attaches as the first did.
    CCellDataMap next;
    m_grid.SetDataSource(&next);
    EXPECT_EQ("Sheet1", Tabs());
    EXPECT_EQ(&next, m_grid.GetDataSource());
    // The source is a local variable while the grid lives on until TearDown, so it is detached
    // before it goes out of scope.
    m_grid.SetDataSource(NULL);
}

TEST_F(TabGridTest, ClassCursorComesBackAfterTheSplitter)
{
    // A second grid serves as a witness: the cursor belongs to the window class, so a change made
    // by one grid shows in every window of that class. The class names are compared first, because
    // the rest of the test depends on it.
    CZKGridCtrl plain;
    ASSERT_TRUE(plain.Create(&CGridDialog::Shared().Dialog(), CGridDialog::IDC_PLACEHOLDER + 1,
                             CRect(0, 250, 100, 350)));
    char mine[64] = "", theirs[64] = "";
    ::GetClassName(m_grid.m_hWnd, mine, sizeof mine);
    ::GetClassName(plain.m_hWnd, theirs, sizeof theirs);
    EXPECT_STREQ(mine, theirs) << "one class for the grid windows";

    CRect splitter;
    m_grid.GetSplitterRect(&splitter);
    ASSERT_FALSE(splitter.IsRectEmpty());
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    // Asks the other grid's window, which proves that the class itself was changed and not
    // something kept by m_grid.
    auto plainCursor = [&] { return (HCURSOR)::GetClassLongPtr(plain.m_hWnd, GCLP_HCURSOR); };

    Move(m_grid, splitter.CenterPoint());
    EXPECT_EQ(nullptr, plainCursor()) << "taken away over the splitter";
    // Cells show the grid's own cursor; below the last row the class's.
    m_grid.SetRowCount(3, TRUE, -1);
    const CRect cell = m_grid.GetCellRect(2, 1);
    Move(m_grid, CPoint(cell.CenterPoint().x, cell.bottom + 10));
    ASSERT_EQ(0, m_grid.m_lastHit.m_nHitCode) << "no cell there";
    EXPECT_EQ(hArrow, plainCursor()) << "back once the pointer left the splitter for the grid";

    // Once more onto the splitter, so that leaving it for the tab strip is tested as well as
    // leaving it for the grid.
    Move(m_grid, splitter.CenterPoint());
    CRect strip;
    m_grid.GetTabStripRect(&strip);
    Move(m_grid, CPoint(strip.left + 2, strip.CenterPoint().y));
    EXPECT_EQ(hArrow, plainCursor()) << "back on the tabs";
    plain.DestroyWindow();
}
