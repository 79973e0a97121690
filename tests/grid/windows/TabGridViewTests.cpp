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
// The view under test plus one read-only helper. The frame is handed this class as a
// RUNTIME_CLASS, so it needs the DYNCREATE macros and a default constructor to be created by MFC.
class CTestTabGridView : public CZKTabGridView
{
    DECLARE_DYNCREATE(CTestTabGridView)
public:
    // Joins the tab names in index order with single spaces, so one string comparison checks both
    // the number of tabs and their order. With no tabs the result is empty.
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
    // Makes the panes, all on the one data source m_data, and returns them ready for use. The
    // defaults give a single view, which the tests take as element 0. With nRows and nCols set,
    // the result holds the splitter's panes.
    std::vector<CTestTabGridView*> Make(int nRows = 0, int nCols = 0, BOOL bSync = FALSE)
    {
        // These two follow the sheet the data source already has, so the order becomes Sheet1,
        // Budget, Notes.
        m_data.AddSheet("Budget", 0);
        m_data.AddSheet("Notes", 0);
        MakeFrame(RUNTIME_CLASS(CTestTabGridView), nRows, nCols);
        std::vector<CTestTabGridView*> views = Views<CTestTabGridView>();
        for (CTestTabGridView* pView : views)
        {
            Shape(*pView, m_data);
            pView->m_bSplitterSync = bSync;
        }
        // This must come last: the tabs are built here from the data source, so the sheets have to
        // exist and each view has to be attached to m_data before it.
        InitialUpdate(views);
        return views;
    }
    // Uses the same format as Names(), so that tab order and sheet order can be checked against
    // the same literal.
    std::string SheetNames()
    {
        std::string names;
        for (int i = 0; i < m_data.GetSheetCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(m_data.GetSheetName(i));
        return names;
    }
};
} // namespace

TEST_F(TabGridViewTest, InitialUpdate_ShowsOneTabPerSheetAndNoCurrentCell)
{
    CTestTabGridView* pView = Make()[0];
    EXPECT_EQ("Sheet1 Budget Notes", pView->Names());
    EXPECT_EQ(0, pView->GetActiveTab());
    EXPECT_TRUE(pView->IsInitialized());
    // The active tab is 0 at this point, but a row of -1 says that no cell has become current yet.
    EXPECT_EQ(-1, pView->GetCurrentRow());
    // The grid fills the client area above the strip and left of the bar.
    CRect area;
    pView->GetClientArea(&area);
    CRect grid(pView->GetGridRect());
    EXPECT_EQ(area.TopLeft(), grid.TopLeft());
    EXPECT_TRUE(grid.right <= area.right && grid.bottom <= area.bottom);
    EXPECT_NE(nullptr, pView->GetGridScrollBar(SB_VERT));
}

// AreTabsShown() answers from the data source while there is one, and from the view's own
// m_bShowTabs otherwise. Clearing the data source's flag therefore hides the tabs although the
// view's flag stays TRUE, and detaching the data source brings them back.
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
    // Empties the update region first, so that whatever is invalid afterwards comes from the move.
    pView->ValidateRect(NULL);
    // The tab goes in front of the one at index 0 + 2, which is Notes. Sheet1 thus ends at index
    // 1, not 2.
    pView->MoveTab(0, 2);
    EXPECT_EQ("Budget Sheet1 Notes", pView->Names());
    EXPECT_EQ("Budget Sheet1 Notes", SheetNames());
    CRect area;
    pView->GetClientArea(&area);
    const CRect update = UpdateRect(pView);
    // PtInRect leaves out the right and bottom edges, hence the - 1. An update rectangle holding
    // both opposite corners spans the whole client area of the grid.
    EXPECT_TRUE(update.PtInRect(area.TopLeft()) && update.PtInRect(CPoint(area.right - 1, area.bottom - 1)));
}

TEST_F(TabGridViewTest, LeavingASheet_KeepsItsCellClassesForTheWayBack)
{
    CTestTabGridView* pView = Make()[0];
    ASSERT_TRUE(pView->SetActiveTab(0));
    // No mappings yet: leaving the sheet must make them.
    CZKGCOMappings* pNone = NULL;
    pView->SetSheetGCOMappings(&pNone, 0);
    // Sets the class for column 2 alone, as first and last column are the same. It is done while
    // sheet 0 is current, so the next tab change has something to keep.
    ASSERT_TRUE(pView->SetColumnsCellObject(2, 2, "CZKEditCell", -1));
    ASSERT_TRUE(pView->SetActiveTab(1));
    EXPECT_NE(nullptr, pView->GetSheetGCOMappings(0));
    // The same cell is read on sheet 1 before going back. This shows that the class belongs to
    // sheet 0 and is not simply left in the view, which would make the last check pass for the
    // wrong reason.
    EXPECT_STRNE("CZKEditCell", pView->GetCellClass(1, 2, -1)->m_lpszClassName) << "the other sheet";
    ASSERT_TRUE(pView->SetActiveTab(0));
    EXPECT_STREQ("CZKEditCell", pView->GetCellClass(1, 2, -1)->m_lpszClassName);
}

// Page Down in pane 0 must carry a neighbour along. Pane 2 is the one that follows sideways and
// pane 1 the one that follows up and down. A neighbour with m_bInputEnabled off still follows
// vertically but stays put horizontally.
TEST_F(TabGridViewTest, SynchronisedSplitter_NeighbourScrollsUnlessItsInputIsOffForTheHorizontalBar)
{
    std::vector<CTestTabGridView*> panes = Make(2, 2, TRUE);
    for (CTestTabGridView* pPane : panes)
    {
        // Equal widths in every pane let the first visible columns be compared directly after a
        // page scroll.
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
        // Picks the axis the case is about: Ctrl with Page Down moves the columns, Page Down alone
        // moves the rows.
        auto first = [&](CTestTabGridView* p) { return c.bCtrl ? p->GetFirstVisibleCol() : p->GetFirstVisibleRow(); };
        CTestTabGridView* pNeighbour = panes[c.nNeighbour];
        // Back at the start, then the neighbour's input as the case says.
        for (CTestTabGridView* pPane : panes)
        {
            // The cases share the panes, so the scrolling of the previous case has to be undone.
            // It happens while every pane still has its input on, since each case restores the
            // flag at its end.
            pPane->OnGridHScroll(SB_THUMBPOSITION, 1, pPane->GetGridScrollBar(SB_HORZ));
            pPane->OnGridVScroll(SB_THUMBPOSITION, 1, pPane->GetGridScrollBar(SB_VERT));
        }
        pNeighbour->m_bInputEnabled = !c.bInputOff;
        panes[0]->SetFocus();
        panes[0]->SelectCell(1, 1, 0, 1, 1);
        const int nBefore = first(pNeighbour);
        Key(panes[0], VK_NEXT, c.bCtrl);
        // Pane 0 must really have moved. Otherwise both panes would still show the same first row
        // or column, and the comparison below would report a neighbour that followed.
        ASSERT_GT(first(panes[0]), nBefore) << c.name;
        EXPECT_EQ(c.bScrolls, first(pNeighbour) == first(panes[0])) << c.name;
        pNeighbour->m_bInputEnabled = TRUE;
    }
}

// Notifications from three kinds of control reach the view while it is in the new-record row. The
// editor's change appends one row and yields its text; a choice in either list appends none and
// shows up in one of the cell's two counters instead.
TEST_F(TabGridViewTest, RecordMode_OnlyTypingAppendsARow)
{
    struct Case
    {
        const char* name;
        const char* lpszClass;
        UINT nID;
        UINT nCode;
        int nAppended;
        const char* text;
        int nFirst;
        int nSecond;
    } cases[] = {
        { "drop-down list's combo box", "COMBOBOX", 28129, CBN_SELENDOK, 0, "", 1, 0 },
        { "combo-box cell's list", "LISTBOX", 28047, LBN_SELCHANGE, 0, "", 0, 1 },
        { "editor", "EDIT", 28038, EN_CHANGE, 1, "Apple", 0, 0 },
    };
    CTestTabGridView* pView = Make()[0];
    for (const Case& c : cases)
    {
        // A new cell and text for each case keep the counters from adding up, while the view
        // itself is shared.
        CNotedCell cell;
        CString text;
        EXPECT_EQ(c.nAppended, NotifyInNewRecordRow(*pView, pView, c.lpszClass, c.nID, c.nCode, cell, text)) << c.name;
        EXPECT_EQ(c.text, std::string(text)) << c.name;
        EXPECT_EQ(c.nFirst, cell.m_nFirst) << c.name;
        EXPECT_EQ(c.nSecond, cell.m_nSecond) << c.name;
    }
}

TEST_F(TabGridViewTest, CacheUpdate_ScrollsBackFromRowsThatAreGone)
{
    CTestTabGridView* pView = Make()[0];
    pView->SetRowCount(40, TRUE, -1);
    pView->OnGridVScroll(SB_THUMBPOSITION, 30, pView->GetGridScrollBar(SB_VERT));
    // The position actually reached is read back instead of assuming 30, and the cases below are
    // built on it.
    const int nFirst = pView->GetFirstVisibleRow();
    ASSERT_GT(nFirst, 10);
    // The cases build on each other and must stay in this order. 40 rows leave the view where it
    // is. With nFirst rows the last index is nFirst - 1, so the first shown row is gone and the
    // view returns to row 1. A count of -5 then changes neither value.
    struct Case
    {
        const char* name;
        int nRows;
        int nFirstVisible;
        int nRowCount;
    } cases[] = {
        { "rows left below the first shown", 40, nFirst, 40 },
        { "the first shown row gone", nFirst, 1, nFirst },
        { "a negative count is refused", -5, 1, nFirst },
    };
    for (const Case& c : cases)
    {
        // The new row count travels in lParam.
        pView->SendMessage(CZKGridEngine::s_msgCacheUpdate, 0, c.nRows);
        EXPECT_EQ(c.nFirstVisible, pView->GetFirstVisibleRow()) << c.name;
        EXPECT_EQ(c.nRowCount, pView->GetRowCount()) << c.name;
    }
}

// While m_bEntryRejected is set, SetActiveTab() refuses, and tab and sheet both stay at 0, so the
// strip cannot show one sheet and the grid another. Once the flag is cleared, the same call
// succeeds.
TEST_F(TabGridViewTest, RejectedEntry_KeepsTheSheet)
{
    CTestTabGridView* pView = Make()[0];
    ASSERT_TRUE(pView->SetActiveTab(0));
    pView->m_bEntryRejected = TRUE;
    EXPECT_FALSE(pView->SetActiveTab(1));
    EXPECT_EQ(0, pView->GetActiveTab());
    EXPECT_EQ(0, pView->GetCurrentSheet());
    pView->m_bEntryRejected = FALSE;
    EXPECT_TRUE(pView->SetActiveTab(1));
    EXPECT_EQ(1, pView->GetCurrentSheet());
}

TEST_F(TabGridViewTest, RecordMode_MovingTheCurrentRowCommitsTheRecord)
{
    CTestTabGridView* pView = Make()[0];
    EXPECT_EQ(std::make_pair(0, 0), RecordStateAfterLeavingTheRecord(*pView));
}
