// Layout: extents, visible indexes, the grid rectangle and its bands, the
// visible-cell list and its row-by-row refresh, selection rectangles,
// scroll ranges and invalidation.

#include "tests/grid/engine/LayoutFixture.h"
#include "tests/support/grid/BareEngine.h"

namespace
{
// Checks the cell list by itself, then the layout the engine derives from sizes, fixed and frozen
// bands and the first visible row and column. The CellList tests run on CPlainCellList and need no
// window. The LayoutTest ones mostly set engine members directly, call RefreshCellList so that the
// layout catches up, and then read back indexes, rectangles, scroll ranges or the window's update
// area. Expected pixels follow from the fixture: column 0 is 40 wide, the others 60 and each row
// 20 high, so column 3 starts at 160 and row 4 at 80.
RECT Rect(int l, int t, int r, int b)
{
    return RECT{ l, t, r, b };
}

::testing::AssertionResult SameRect(const RECT& expected, const RECT& actual)
{
    if (::EqualRect(&expected, &actual))
        return ::testing::AssertionSuccess();
    // A RECT has no readable form in a test message, so both are spelled out, the actual one first
    // although the parameters take the expected one first.
    return ::testing::AssertionFailure() << "(" << actual.left << "," << actual.top << "," << actual.right << ","
                                         << actual.bottom << ") instead of (" << expected.left << ","
                                         << expected.top << "," << expected.right << "," << expected.bottom << ")";
}

// A list whose cells know only their list position.
class CPlainCellList : public CZKCellList
{
public:
    // Called by the list for each cell it makes. Storing the list position as the cell's row and
    // column lets a test see later which number a cell was created with and whether the list has
    // changed it since.
    CZKGridCellObject* CreateCell(int nListRow, int nListCol) override
    {
        CZKGridCellObject* pCell = new CZKGridCellObject;
        pCell->m_nRow = nListRow;
        pCell->m_nCol = nListCol;
        ++m_nCreated;
        return pCell;
    }
    int m_nCreated = 0;
};

// Returns one entry per cell in list order, so with two columns each list row appears as a pair:
// three fresh rows read 0, 0, 1, 1, 2, 2.
std::vector<int> RowsOf(CZKCellList& list)
{
    std::vector<int> rows;
    POSITION pos = list.GetHeadPosition();
    while (pos != NULL)
        rows.push_back(((CZKGridCellObject*)list.GetNext(pos))->m_nRow);
    return rows;
}
}

TEST(CellList, RowHeadsAndCellsByListPosition)
{
    CPlainCellList list;
    list.m_nRowCount = 3;
    list.m_nColCount = 2;
    list.Rebuild();
    EXPECT_EQ(6, list.GetCount());
    EXPECT_EQ(NULL, list.GetRowHead(0)) << "row 0 has no head: painters start at the list head";
    ASSERT_NE((POSITION)NULL, list.GetRowHead(2));
    // A row head is the list position of the row's first cell, so both ways must reach the same
    // object.
    EXPECT_EQ(list.GetCell(2, 0), list.GetAt(list.GetRowHead(2)));
    EXPECT_EQ(list.GetHead(), list.GetCell(0, 0));
    EXPECT_EQ(1, list.GetCell(2, 1)->m_nCol);
    // Row 3 is one past the end. DescribeCellList relies on this NULL to end its loop over the
    // heads.
    EXPECT_EQ(NULL, list.GetRowHead(3));
    struct
    {
        // Each axis is tried just below zero and just past its end. The pair { 0, 2 } matters
        // most: counted through the list it would be cell 2, which is the first cell of row 1, so
        // the column needs a check of its own.
        int row, col;
    } outside[] = { { -1, 0 }, { 0, -1 }, { 3, 0 }, { 0, 2 }, { -5, -5 } };
    for (const auto& c : outside)
        EXPECT_EQ(NULL, list.GetCell(c.row, c.col)) << c.row << "," << c.col;

    // The list still holds six cells here, so this also shows that Rebuild drops the old ones
    // before it builds.
    list.m_nColCount = 0;
    list.Rebuild();
    EXPECT_TRUE(list.IsEmpty()) << "no columns, no cells";
}

// The two inserts differ in what happens to the rows behind the new one. From 0, 1, 2,
// InsertRow(1) gives 0, 1, 1, 2, with the old numbers kept. InsertRowRenumber(1) then adds one to
// each following row and gives 0, 1, 2, 2, 3.
TEST(CellList, InsertKeepsOrRenumbersTheFollowingRowsAndHeadsStayValid)
{
    CPlainCellList list;
    list.m_nRowCount = 3;
    list.m_nColCount = 2;
    list.Rebuild();
    // Kept across all the changes below. The same position is the head of list row 2 now, of 3
    // after the first insert, of 4 after the second, and of 3 again once row 0 is removed.
    POSITION headOfRow2 = list.GetRowHead(2);

    EXPECT_EQ(1, list.InsertRow(1));
    EXPECT_EQ((std::vector<int>{ 0, 0, 1, 1, 1, 1, 2, 2 }), RowsOf(list)) << "the rows after it keep theirs";
    EXPECT_EQ(headOfRow2, list.GetRowHead(3)) << "an existing head stays valid across the insert";

    EXPECT_EQ(1, list.InsertRowRenumber(1));
    EXPECT_EQ((std::vector<int>{ 0, 0, 1, 1, 2, 2, 2, 2, 3, 3 }), RowsOf(list));

    EXPECT_TRUE(list.RemoveRow(0));
    EXPECT_EQ((std::vector<int>{ 1, 1, 2, 2, 2, 2, 3, 3 }), RowsOf(list)) << "the following cells keep their rows";
    EXPECT_EQ(headOfRow2, list.GetRowHead(3));
    // Three rows plus two inserted less one removed leaves four. The array has an entry for row 0
    // as well, although GetRowHead(0) returns NULL.
    EXPECT_EQ(4, (int)list.m_rowHeads.GetSize());

    // Four rows remain, so index 4 is the end of the list and still a valid place to insert. The
    // new cells get row 4 from CreateCell.
    list.InsertRow(4);
    EXPECT_EQ(10, list.GetCount()) << "inserting at the end appends";
    EXPECT_EQ(4, list.GetCell(4, 1)->m_nRow);
}

using LayoutTest = LayoutFixture;

// Columns start at 0, 40, 100, 160, 220 and 280, and the last ends at 340. Layout stops at the
// first column that starts beyond the right edge: at width 220 column 4 still counts, at 219 it
// does not. The scroll maximum is columns + fixed - visible + 1, so 6 + 1 - 5 + 1 = 3 at width
// 250, and just 1 once all columns fit.
TEST_F(LayoutTest, ColumnsAreLaidOutUntilOnePassesTheRightEdge)
{
    CTestGridWnd& g = Grid();
    // A vertical bar would take its width from the client area and shift every limit in the table.
    g.ApplyScrollBars(1, FALSE, TRUE);   // the horizontal bar only
    struct
    {
        int width;
        int visibleCols;
        int gridRight;
        BOOL allFit;
        int rangeMax;
    } cases[] = {
        { 250, 5, 250, FALSE, 3 },
        { 220, 5, 220, FALSE, 3 },   // column 4 starts right at the edge: still laid out
        { 219, 4, 219, FALSE, 4 },
        { 340, 6, 340, TRUE, 1 },
        { 345, 6, 340, TRUE, 1 },
    };
    for (const auto& c : cases)
    {
        SetClientSize(c.width, 200);
        RECT client;
        g.GetClientRect(&client);
        ASSERT_EQ(c.width, client.right) << "the vertical bar is off";
        g.RefreshCellList(0, 0);
        EXPECT_EQ(c.visibleCols, g.GetVisibleColCount()) << "width " << c.width;
        EXPECT_EQ(c.gridRight, g.GetGridRect().right) << "width " << c.width;
        EXPECT_EQ(c.allFit, g.AllColsFit()) << "width " << c.width;
        EXPECT_EQ(c.rangeMax, g.UpdateScrollRange(SB_HORZ, NULL, FALSE)) << "width " << c.width;
        // The first scrolled column is 1 here, so column number and visible index agree, and the
        // visible count is the first number without an index.
        EXPECT_EQ(-1, g.ColToVisibleIndex(c.visibleCols)) << "width " << c.width;
    }
    SetClientSize(250, 200);
    g.RefreshCellList(0, 0);
    EXPECT_EQ(220, g.ColExtentAt(4).nStart);
    EXPECT_EQ(280, g.ColExtentAt(4).nEnd) << "the last column may end beyond the area";

    g.m_nFirstVisibleCol = 3;
    g.RefreshCellList(0, 0);
    struct
    {
        // With column 3 scrolled to the front, the fixed column keeps index 0 and column 3 takes
        // index 1, so column 5 has index 3. Columns 1 and 2 are scrolled off and give -1, just
        // like numbers outside the grid.
        int col, index;
    } indexes[] = { { 0, 0 }, { 1, -1 }, { 2, -1 }, { 3, 1 }, { 5, 3 }, { 6, -1 }, { -1, -1 } };
    for (const auto& c : indexes)
        EXPECT_EQ(c.index, g.ColToVisibleIndex(c.col)) << "column " << c.col;
    // ColExtentAt takes a visible index, not a column number; index 1 means column 3 here.
    EXPECT_EQ(40, g.ColExtentAt(1).nStart) << "column 3 follows the fixed column";
    EXPECT_EQ(3, g.GetCellObjectAt(1, 3)->m_nCol);
    EXPECT_EQ(NULL, g.GetCellObjectAt(1, 2)) << "scrolled off";
}

TEST_F(LayoutTest, VisibleIndexOfRowsInEveryBand)
{
    CTestGridWnd& g = Grid();
    g.m_nRows = 40;
    struct
    {
        // Fixed and frozen rows keep their own number as index, and scrolled rows follow directly
        // after them. With 3 fixed rows and first row 10, row 10 has index 3 and row 11 index 4,
        // while rows 3 to 9 have none.
        int fixed, frozen, first, row, index;
    } cases[] = {
        { 3, 0, 10, 0, 0 },  { 3, 0, 10, 2, 2 },   { 3, 0, 10, 3, -1 }, { 3, 0, 10, 5, -1 },
        { 3, 0, 10, 9, -1 }, { 3, 0, 10, 10, 3 },  { 3, 0, 10, 11, 4 }, { 1, 2, 10, 2, 2 },
        { 1, 2, 10, 3, -1 }, { 1, 2, 10, 10, 3 },  { 0, 0, 0, 0, 0 },   { 0, 0, 5, 4, -1 },
        { 0, 0, 5, 5, 0 },   { 3, 0, 10, -1, -1 },
    };
    for (const auto& c : cases)
    {
        g.m_nFixedRows = c.fixed;
        g.m_nFrozenRows = c.frozen;
        g.m_nFirstVisibleRow = c.first;
        g.RefreshCellList(0, 0);
        EXPECT_EQ(c.index, g.RowToVisibleIndex(c.row))
            << "fixed " << c.fixed << " frozen " << c.frozen << " first " << c.first << " row " << c.row;
        // The row of the last visible index is the last one with an index.
        int last = g.LastVisibleRow();
        // LastVisibleRow gives a row number while the count is in visible positions; the two meet
        // only through RowToVisibleIndex.
        EXPECT_EQ(g.GetVisibleRowCount() - 1, g.RowToVisibleIndex(last));
        EXPECT_EQ(-1, g.RowToVisibleIndex(last + 1)) << "its index would be the visible count";
    }
}

TEST_F(LayoutTest, GridRectangleAndBands)
{
    CTestGridWnd& g = Grid();
    EXPECT_TRUE(SameRect(Rect(0, 0, 340, 200), g.GetGridRect()));
    EXPECT_TRUE(g.AllColsFit());
    EXPECT_TRUE(g.AllRowsFit());
    {
        // The braces end the DC's life as soon as the metrics are computed, before the layout is
        // changed further down.
        CZKGridDC dc(&g);
        g.RecalcMetrics(&dc);
    }
    EXPECT_TRUE(SameRect(Rect(40, 0, 341, 200), g.GetBandRect(0))) << "without fixed columns, one pixel wider";
    EXPECT_TRUE(SameRect(Rect(0, 20, 340, 200), g.GetBandRect(1))) << "without fixed rows";
    EXPECT_TRUE(SameRect(Rect(40, 20, 340, 200), g.GetBandRect(2))) << "data area";
    EXPECT_TRUE(SameRect(Rect(40, 20, 340, 200), g.GetBandRect(5))) << "scrollable area";

    g.m_nFrozenCols = 1;
    g.m_nFrozenRows = 2;
    // The first scrollable column and row come after the fixed and frozen ones: 1 + 1 = 2 and 1 +
    // 2 = 3. In pixels the scrolled area then starts at 40 + 60 = 100 and 20 + 2 * 20 = 60.
    g.m_nFirstScrollCol = g.m_nFirstVisibleCol = 2;
    g.m_nFirstScrollRow = g.m_nFirstVisibleRow = 3;
    g.RefreshCellList(0, 0);
    {
        CZKGridDC dc(&g);
        g.RecalcMetrics(&dc);
    }
    EXPECT_TRUE(SameRect(Rect(100, 0, 341, 200), g.GetBandRect(3))) << "without fixed and frozen columns";
    EXPECT_TRUE(SameRect(Rect(0, 60, 340, 200), g.GetBandRect(4))) << "without fixed and frozen rows";
    EXPECT_TRUE(SameRect(Rect(100, 60, 340, 200), g.GetBandRect(5)));
}

// Each case builds a starting list, changes the state, refreshes with a kind and an argument, and
// describes the result. A forced rebuild of the same state then gives the list to compare with.
// The shortcuts for scrolling, appending and inserting may save work but must not give a different
// list.
TEST_F(LayoutTest, EveryRefreshKindGivesTheListAFullRebuildWould)
{
    CTestGridWnd& g = Grid();
    // Every third row gets a class of its own, so that a cell left at a
    // stale row shows in the list.
    POSITION plain = g.RegisterCellClass(RUNTIME_CLASS(CZKGridCellObject));
    POSITION other = NULL;
    for (POSITION pos = g.m_registeredClasses.GetHeadPosition(); pos != NULL && other == NULL;)
    {
        // GetNext moves pos on, so the position of the class being looked at has to be saved
        // first.
        POSITION here = pos;
        // strcmp is nonzero when the names differ, so this takes the first registered class that
        // is not the plain one.
        if (strcmp(((const CRuntimeClass*)g.m_registeredClasses.GetNext(pos))->m_lpszClassName, "CZKGridCellObject"))
            other = here;
    }
    ASSERT_TRUE(plain != NULL && other != NULL);
    // As the structure code shifts them: rows from the inserted one on move down.
    auto setRowClasses = [&](int insertedAt) {
        for (int row = 0; row < 200; ++row)
        {
            // Rows behind the insertion take the class of the row before them. With an insert at
            // 3, row 4 gets the special class that row 3 had, and the new row 3 is plain. With -1
            // nothing shifts.
            int before = insertedAt >= 0 && row > insertedAt ? row - 1 : row;
            BOOL own = before % 3 == 0 && row != insertedAt;
            g.m_rowClasses.SetAt(row, own ? other : plain);
        }
    };

    struct Case
    {
        const char* name;
        int rows, frozenRows, first, firstCol;   // before
        int rowsAfter, firstAfter, firstColAfter, widthCol1;
        // For kind 1 the argument is the claimed scroll, -1 for one row down and 1 for one row up;
        // for kind 4 it is the inserted row. Some cases make a claim that the first row
        // contradicts, such as 1 with a move from 5 to 6, so the refresh has to compare with the
        // real state before it reuses cells.
        int kind, argument;
    } cases[] = {
        { "scrolled down one row", 100, 0, 1, 1, 100, 2, 1, 60, 1, -1 },
        { "scrolled up one row", 100, 0, 5, 1, 100, 4, 1, 60, 1, 1 },
        { "down with frozen rows", 100, 2, 3, 1, 100, 4, 1, 60, 1, -1 },
        { "up with frozen rows", 100, 2, 6, 1, 100, 5, 1, 60, 1, 1 },
        { "said one row down, moved three", 100, 0, 1, 1, 100, 4, 1, 60, 1, -1 },
        { "said up, moved down", 100, 0, 5, 1, 100, 6, 1, 60, 1, 1 },
        { "one row down while the columns moved", 100, 0, 1, 1, 100, 2, 2, 60, 1, -1 },
        { "one row down with a column wider", 100, 0, 1, 1, 100, 2, 1, 200, 1, -1 },
        { "one row down near the end", 12, 0, 3, 1, 12, 4, 1, 60, 1, -1 },
        { "a row appended", 5, 0, 1, 1, 6, 1, 1, 60, 3, 0 },
        { "appended to a full grid", 100, 0, 1, 1, 101, 1, 1, 60, 3, 0 },
        { "a row inserted", 5, 0, 1, 1, 6, 1, 1, 60, 4, 3 },
        { "a row inserted into a full grid", 100, 0, 1, 1, 101, 1, 1, 60, 4, 3 },
        { "a row inserted among frozen rows", 100, 2, 4, 1, 101, 4, 1, 60, 4, 1 },
        { "a row inserted off screen", 100, 0, 1, 1, 101, 1, 1, 60, 4, 50 },
        { "full check after a width change", 100, 0, 1, 1, 100, 1, 1, 200, 0, 0 },
        { "kind 2 after a scroll", 100, 0, 1, 1, 100, 1, 3, 60, 2, -1 },
        { "kind 5 after a scroll", 100, 0, 1, 1, 100, 7, 1, 60, 5, 0 },
        { "unknown kind", 100, 0, 1, 1, 100, 9, 1, 60, 77, 0 },
    };
    for (const Case& c : cases)
    {
        g.m_nRows = c.rows;
        g.m_nFrozenRows = c.frozenRows;
        g.m_nFirstScrollRow = 1 + c.frozenRows;
        g.m_nFirstVisibleRow = c.first;
        g.m_nFirstVisibleCol = c.firstCol;
        g.SetColumnWidth(1, 60, FALSE, 0, -1);
        setRowClasses(-1);
        // Makes the starting list independent of what the case before left behind.
        g.m_bForceRebuild = TRUE;
        g.RefreshCellList(0, 0);

        g.m_nRows = c.rowsAfter;
        g.m_nFirstVisibleRow = c.firstAfter;
        g.m_nFirstVisibleCol = c.firstColAfter;
        g.SetColumnWidth(1, (float)c.widthCol1, FALSE, 0, -1);
        // The classes have to be shifted before the refresh, because the cells of the new row are
        // created from them.
        if (c.kind == 4)
            setRowClasses(c.argument);
        g.RefreshCellList(c.kind, c.argument);
        // Taken as text now, since the forced rebuild below replaces the cell objects.
        std::vector<std::string> refreshed = DescribeCellList(g);

        g.m_bForceRebuild = TRUE;
        g.RefreshCellList(0, 0);
        EXPECT_EQ(DescribeCellList(g), refreshed) << c.name;
        EXPECT_EQ(g.GetVisibleRowCount() * g.GetVisibleColCount(), g.m_cellList.GetCount())
            << c.name << ": one cell per visible position";
    }
}

// Compares object addresses, because a needless rebuild would give an equal list of new objects
// and go unnoticed by a comparison of values.
TEST_F(LayoutTest, RefreshKeepsAnUnchangedListAndRebuildsWhenAsked)
{
    CTestGridWnd& g = Grid();
    CZKGridCellObject* pFirst = (CZKGridCellObject*)g.m_cellList.GetHead();
    g.RefreshCellList(0, 0);
    EXPECT_EQ(pFirst, g.m_cellList.GetHead()) << "nothing changed: the same cell objects";
    g.m_bForceRebuild = TRUE;
    g.RefreshCellList(0, 0);
    EXPECT_EQ(60, g.m_cellList.GetCount());
    // The request counts for one refresh; left set, it would rebuild the list every time.
    EXPECT_FALSE(g.m_bForceRebuild);
    EXPECT_EQ(g.GetFirstVisibleRow(), g.m_cellList.m_nFirstRow);
    EXPECT_EQ(10, g.m_cellList.m_nRowCount);
    EXPECT_EQ(6, g.m_cellList.m_nColCount);

    // A one-row scroll keeps the cells of the rows still shown.
    g.m_nRows = 100;
    g.RefreshCellList(0, 0);
    CZKGridCellObject* pRow3 = g.GetCellObjectAt(3, 2);
    g.m_nFirstVisibleRow = 2;
    // First row 1 to 2 with argument -1 is a true one-row scroll down. Row 3 moves from visible
    // index 3 to 2, yet its cell object must be the same, and again after scrolling back.
    g.RefreshCellList(1, -1);
    EXPECT_EQ(pRow3, g.GetCellObjectAt(3, 2));
    g.m_nFirstVisibleRow = 1;
    g.RefreshCellList(1, 1);
    EXPECT_EQ(pRow3, g.GetCellObjectAt(3, 2));
}

// Ranges are column first, as left, top, right, bottom. Column 3, row 4 covers 160 to 220 by 80 to
// 100; in style 5 the rectangle grows by 1 at the left and top and 2 at the right and bottom, to
// 159, 79, 222, 102. It is not moved outwards past the start of the scrolled cells. Style 2 adds
// no margin, so row 5 is exactly 100 to 120.
TEST_F(LayoutTest, SelectionRectanglesOfRanges)
{
    CTestGridWnd& g = Grid();
    g.m_nRows = 40;
    SetClientSize(340, 200);
    g.RefreshCellList(0, 0);
    struct
    {
        const char* name;
        int style, fixedRows, frozenRows, first, firstCol;
        RECT range;
        // When the rows end just above the first visible one, only the 2 pixel margin is left in
        // style 5 (20 to 22) and no height at all in style 2. With 2 frozen rows and first row 8,
        // rows 4 to 9 shrink to rows 8 and 9, which lie at 60 to 100.
        RECT expected;
    } cases[] = {
        { "one cell", 5, 1, 0, 1, 1, { 3, 4, 3, 4 }, { 159, 79, 222, 102 } },
        { "a block from the first scrolled cell", 5, 1, 0, 1, 1, { 1, 1, 2, 2 }, { 40, 20, 162, 62 } },
        { "whole column from the header", 5, 1, 0, 1, 1, { 3, 0, 3, 0x7FFFFFFE }, { 159, 0, 222, 220 } },
        { "whole row in row style", 2, 1, 0, 1, 1, { 0, 5, 0x7FFFFFFE, 5 }, { 0, 100, 340, 120 } },
        { "columns past the last visible one", 5, 1, 0, 1, 1, { 2, 3, 7, 3 }, { 99, 59, 340, 82 } },
        { "rows before the first visible one", 5, 3, 0, 10, 1, { 1, 4, 1, 8 }, { 0, 0, 0, 0 } },
        { "ending just before the first visible row", 5, 1, 0, 5, 1, { 1, 2, 1, 4 }, { 40, 20, 102, 22 } },
        { "the same strip in row style", 2, 1, 0, 5, 1, { 1, 2, 1, 4 }, { 40, 20, 102, 20 } },
        { "starting scrolled off", 5, 1, 0, 5, 1, { 1, 2, 1, 6 }, { 40, 20, 102, 62 } },
        { "below the last visible row", 5, 1, 0, 1, 1, { 1, 30, 1, 31 }, { 0, 0, 0, 0 } },
        { "no range", 5, 1, 0, 1, 1, { -1, -1, -1, -1 }, { 0, 0, 0, 0 } },
        { "frozen: from the scrolled-off rows on", 5, 1, 2, 8, 1, { 1, 4, 1, 9 }, { 40, 60, 102, 102 } },
        { "frozen: wholly scrolled off", 5, 1, 2, 8, 1, { 1, 4, 1, 5 }, { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
    {
        g.m_nSelectionStyle = c.style;
        g.m_nFixedRows = c.fixedRows;
        g.m_nFrozenRows = c.frozenRows;
        g.m_nFirstVisibleRow = c.first;
        g.m_nFirstVisibleCol = c.firstCol;
        g.RefreshCellList(0, 0);
        // Leaves the case's range as number 0 and the only one, so that asking for number 1 tests
        // a missing range.
        g.ClearSelectionRanges();
        AddRange(c.range.left, c.range.top, c.range.right, c.range.bottom);
        CZKGridDC dc(&g);
        EXPECT_TRUE(SameRect(c.expected, g.GetRangeRect(&dc, 0))) << c.name;
        EXPECT_TRUE(SameRect(Rect(0, 0, 0, 0), g.GetRangeRect(&dc, 1))) << c.name << ": no such range";
    }
}

TEST_F(LayoutTest, ScrollRangeIsReadBackFromTheBar)
{
    CTestGridWnd& g = Grid();
    g.m_nRows = 100;
    g.RefreshCellList(0, 0);
    int max = g.UpdateScrollRange(SB_VERT, NULL, FALSE);
    // 100 rows, one fixed, 10 shown in 200 of 220 pixels plus a partial one.
    EXPECT_EQ(100 + 1 - g.GetVisibleRowCount() + 1, max);
    // Start values that differ from the expected ones, so a call that leaves them untouched is
    // noticed.
    int lo = -1, hi = -1;
    ::GetScrollRange(g.m_hWnd, SB_VERT, &lo, &hi);
    EXPECT_EQ(1, lo);
    EXPECT_EQ(max, hi);

    // Someone else changes the bar: the next update sees it and sets it back.
    ::SetScrollRange(g.m_hWnd, SB_VERT, 0, 7, FALSE);
    // A grid that compared only with the range it remembers would see no change and leave 0 to 7
    // on the bar.
    EXPECT_EQ(max, g.UpdateScrollRange(SB_VERT, NULL, FALSE));
    ::GetScrollRange(g.m_hWnd, SB_VERT, &lo, &hi);
    EXPECT_EQ(1, lo);
    EXPECT_EQ(max, hi);

    g.m_nRows = 10;
    g.RefreshCellList(0, 0);
    EXPECT_EQ(1, g.UpdateScrollRange(SB_VERT, NULL, FALSE)) << "all rows fit: the range is the minimum";
}

// The values do not combine like flags: 3 keeps both bars, 2 neither, 1 only the vertical and 0
// only the horizontal one.
TEST_F(LayoutTest, KeptScrollBarsWhenEverythingFits)
{
    CTestGridWnd& g = Grid();
    struct
    {
        int keep;
        BOOL horzShown, vertShown;
    } cases[] = { { 3, TRUE, TRUE }, { 2, FALSE, FALSE }, { 1, FALSE, TRUE }, { 0, TRUE, FALSE } };
    for (const auto& c : cases)
    {
        ::ShowScrollBar(g.m_hWnd, SB_BOTH, TRUE);
        // Both bars were just switched on, so one that is missing afterwards was taken away by the
        // refresh.
        g.m_nKeepScrollBars = c.keep;
        g.RefreshCellList(0, 0);
        // (Wine does not report a disabled bar's state: only visibility is checked.)
        LONG style = ::GetWindowLong(g.m_hWnd, GWL_STYLE);
        EXPECT_EQ(c.horzShown, (style & WS_HSCROLL) != 0) << "keep " << c.keep;
        EXPECT_EQ(c.vertShown, (style & WS_VSCROLL) != 0) << "keep " << c.keep;
    }
    // The last case left the setting at 0, which hid the vertical bar while all rows fitted. With
    // 50 rows it has to come back in spite of that setting.
    g.m_nRows = 50;
    g.RefreshCellList(0, 0);
    EXPECT_NE(0, ::GetWindowLong(g.m_hWnd, GWL_STYLE) & WS_VSCROLL) << "rows left over: the bar is needed";
}

TEST_F(LayoutTest, InvalidationCoversTheShownPartOnly)
{
    CTestGridWnd& g = Grid();
    g.m_nRows = 40;
    g.m_nFixedRows = 3;
    g.m_nFirstVisibleRow = 10;
    g.RefreshCellList(0, 0);
    // Clears the window's pending update area, runs the call and returns the bounding rectangle of
    // what the call invalidated; it is all zeros when nothing was.
    auto updated = [&](auto call) {
        ::ValidateRect(g.m_hWnd, NULL);
        call();
        RECT rc = { 0, 0, 0, 0 };
        ::GetUpdateRect(g.m_hWnd, &rc, FALSE);
        return rc;
    };
    EXPECT_TRUE(SameRect(Rect(0, 0, 0, 0), updated([&] { g.InvalidateRows(4, 8, 0); })))
        << "both rows scrolled off above";
    // Rows 0 to 2 are fixed, so row 10 starts at 60 and rows 10 and 11 end at 100. Whole rows are
    // invalidated with one extra pixel on each side, from 59 to 101, cut off at the window's edge.
    EXPECT_TRUE(SameRect(Rect(0, 59, 341, 101), updated([&] { g.InvalidateRows(10, 11, 0); })));
    EXPECT_TRUE(SameRect(Rect(0, 19, 341, 61), updated([&] { g.InvalidateRows(1, 5, 0); })))
        << "cut at the fixed rows";
    EXPECT_TRUE(SameRect(Rect(0, 59, 341, 220), updated([&] { g.InvalidateRows(7, 99, 0); })))
        << "to the grid's bottom";
    EXPECT_TRUE(SameRect(Rect(99, 0, 161, 220), updated([&] { g.InvalidateColumns(2, 2, 0); })));
    // The arguments are row, column, row, column. A block of cells gets its extra pixel only at
    // the right and bottom: column 2 is 100 to 160 and becomes 100 to 161. A single InvalidateCell
    // below gets none.
    EXPECT_TRUE(SameRect(Rect(100, 60, 161, 81), updated([&] { g.InvalidateCells(10, 2, 10, 2, 0); })));
    EXPECT_TRUE(SameRect(Rect(0, 0, 0, 0), updated([&] { g.InvalidateCells(4, 2, 8, 2, 0); })));
    EXPECT_TRUE(SameRect(Rect(40, 60, 101, 220), updated([&] { g.InvalidateCells(10, 1, 90, 1, 0); })));
    EXPECT_TRUE(SameRect(Rect(100, 60, 160, 80), updated([&] { g.InvalidateCell(10, 2); })));
    EXPECT_TRUE(SameRect(Rect(0, 0, 0, 0), updated([&] { g.InvalidateCell(5, 2); })));
}

TEST_F(LayoutTest, FrameAndTextRectanglesOfACell)
{
    CTestGridWnd& g = Grid();
    CZKGridDC dc(&g);
    EXPECT_TRUE(SameRect(Rect(40, 20, 101, 41), g.GetCellFrameRect(40, 20, 100, 40, &dc)));
    // The text is inset by 2 at the left, top and right but reaches the cell's bottom edge, 40.
    EXPECT_TRUE(SameRect(Rect(42, 22, 98, 40), g.GetCellTextRect(40, 20, 100, 40, &dc)));
    // The current cell's frame: moved in 2 at the left and top, 1 at the right and bottom.
    EXPECT_TRUE(SameRect(Rect(102, 42, 159, 59), g.GetVisibleCellRect(2, 2, &dc)));
    EXPECT_TRUE(SameRect(Rect(0, 0, 0, 0), g.GetVisibleCellRect(2, 9, &dc))) << "no such column";
    g.m_bSelCells = TRUE;
    // Row 0 lies above the data area, which starts at 20, so clipping leaves nothing of it.
    RECT header = g.GetVisibleCellRect(0, 2, &dc);
    EXPECT_TRUE(::IsRectEmpty(&header)) << "a block selection clips the frame to the data area";
}

TEST(GridDC, PreparedWithTheGridFontEvenBeforeAWindowExists)
{
    CBareEngine engine;
    LOGFONT lf = {};
    lf.lfHeight = -13;
    lstrcpyA(lf.lfFaceName, "Arial");
    // The font must exist before the DC is built, because it is the constructor that selects it;
    // the test makes no further call in between.
    engine.m_font.CreateFontIndirect(&lf);
    CZKGridDC dc(&engine);
    ASSERT_TRUE(dc.m_hDC != NULL) << "the screen's DC";
    // Compares the handle selected in the DC with the engine's own font, so an equal copy would
    // not pass.
    EXPECT_EQ(engine.m_font.m_hObject, ::GetCurrentObject(dc.m_hDC, OBJ_FONT));
    EXPECT_EQ(MM_TEXT, ::GetMapMode(dc.m_hDC));
}
