// Structure editing on Fixture G: rows and columns appended, inserted,
// deleted, moved and copied, with the counts, sizes, classes, current cell
// and the data source's calls kept in step.

#include "tests/grid/engine/MessageFixture.h"
#include "tests/support/grid/GridFixtures.h"
#include "grid/engine/ZKGridCellObject.h"

#include <string>
#include <vector>

namespace
{
// One below INT_MAX, used as a count that means everything to the end. Added to a start of 2 or
// more it no longer fits an int, so the cases that pass it also check that the count is cut to
// what is left: from row 3 of 10 it becomes 7.
const int kEnd = 0x7FFFFFFE;

class StructureTest : public GridFixtureG
{
protected:
    // Looks the grid up through m_pGrid at each call, so a test that has called Reset reaches the
    // new grid and not the old one.
    CTestGridWnd& Grid() { return *m_pGrid; }
    // A fresh Fixture G for the next case of a table.
    void Reset()
    {
        // Runs the fixture's own teardown and setup in the middle of a test. Pointers and
        // references taken from the grid or the data source before this must be fetched again.
        TearDown();
        SetUp();
    }
    void Put(int nRow, int nCol, const std::string& text)
    {
        // The qualified name calls the base class directly and skips any override in the class of
        // m_pData, so preparing a cell does not pass for something the grid did.
        m_pData->CCellDataMap::SetCellText(nRow, nCol, text.c_str(), 0);
    }
    std::string Text(int nRow, int nCol)
    {
        CString text;
        // Reads past any override in the same way as Put. The return then copies the characters
        // into a std::string before the local CString is gone.
        m_pData->CCellDataMap::GetCellText(nRow, nCol, text, 0);
        return (LPCSTR)text;
    }
    // Column 1 of each row holds "r<row>", row 1 of each column "c<col>".
    void FillNames()
    {
        // Row 0 is the header and stays empty. The column loop below starts at 2 because cell (1,
        // 1) already holds "r1", which "c1" would overwrite.
        for (int r = 1; r < Grid().GetRowCount(); ++r)
            Put(r, 1, "r" + std::to_string(r));
        for (int c = 2; c < Grid().GetColCount(); ++c)
            Put(1, c, "c" + std::to_string(c));
        // Drops the calls recorded so far but keeps the texts, which the tests read back after the
        // edit.
        m_pData->Clear();
    }
    // Sheet -1 is the sheet on show; the data source's calls report the same sheet as 0.
    int Width(int nCol) { return (int)Grid().GetColumnWidth(nCol, 0, -1); }
    int Height(int nRow) { return (int)Grid().GetRowHeight(nRow, 0, -1); }
    std::string ClassName(int nRow, int nCol)
    {
        const CRuntimeClass* pClass = Grid().GetCellClass(nRow, nCol, -1);
        return pClass != NULL ? pClass->m_lpszClassName : "<none>";
    }
    RECT Range(int nIndex)
    {
        RECT rc;
        Grid().GetSelectionRange(&rc, nIndex);
        return rc;
    }
    // Reads the width saved in the settings of sheet 0, not the live one that Width gives. The
    // answer stays -1 when there are no settings or the lookup writes nothing.
    int StoredColumnWidth(int nCol)
    {
        int nWidth = -1;
        if (CZKGridSettings* pSettings = Grid().GetSheetGridSettings(0))
            pSettings->m_colWidths.Lookup(nCol, nWidth);
        return nWidth;
    }
};

// RECT has no comparison of its own. Argument-dependent lookup does not reach this unnamed
// namespace, so EXPECT_EQ inside gtest would not find the operator; the tests therefore compare
// ranges inside EXPECT_TRUE.
bool operator==(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}
}

// Columns 3 and 4 go, so the 77 px of column 5 must turn up at 5 - 2 = 3, while the columns before
// the block keep 40, 60 and 60. The live and the stored widths are two copies and are checked
// apart.
TEST_F(StructureTest, DeleteColumnsMovesTheWidthsAfterTheBlock)
{
    Grid().SetColumnWidth(5, 77, FALSE, 0, -1);
    ASSERT_TRUE(Grid().DeleteColumns(3, 2, TRUE, -1));
    EXPECT_EQ(4, Grid().GetColCount());
    EXPECT_EQ(77, Width(3));
    EXPECT_EQ(40, Width(0));
    EXPECT_EQ(60, Width(1));
    EXPECT_EQ(60, Width(2));
    EXPECT_EQ(77, StoredColumnWidth(3)) << "the stored map moved exactly once";
    EXPECT_EQ((std::vector<std::string>{"DeleteColumns(3, 2, 0)"}), m_pData->Calls("DeleteColumns"));
}

TEST_F(StructureTest, InsertColumnsMovesTheCurrentCellAndTheRange)
{
    // The range is left 1, top 4, right 3, bottom 4, with the current cell at row 4, column 2.
    Grid().SetSelectionRange(1, 4, 3, 4, 4, 2, 0, FALSE);
    ASSERT_EQ(2, Grid().GetCurrentCol());
    // Two columns go in at 2. The current column 2 and the right edge 3 are at or after that
    // position and move to 4 and 5; the left edge 1 lies before it and stays, so the range grows
    // around the new columns.
    ASSERT_TRUE(Grid().InsertColumns(NULL, 2, 2, TRUE, -1));
    EXPECT_EQ(8, Grid().GetColCount());
    EXPECT_EQ(4, Grid().GetCurrentRow());
    EXPECT_EQ(4, Grid().GetCurrentCol());
    EXPECT_TRUE(Range(0) == (RECT{1, 4, 5, 4}));
    EXPECT_EQ((std::vector<std::string>{"InsertColumns(2, 2, 0)"}), m_pData->Calls("InsertColumns"));
}

TEST_F(StructureTest, InsertBoundsAreTheFixedCountAndTheCount)
{
    // A position is accepted from the fixed count up to and including the count: 1 to 6 for
    // columns and 1 to 10 for rows. The count itself means append, and the number to insert must
    // be at least 1.
    static const struct
    {
        const char* pszName;
        bool bRows;
        int nPosition;
        int nCount;
        BOOL bResult;
        int nNewCount;
    } cases[] = {
        {"columns at the count append", false, 6, 1, TRUE, 7},
        {"columns past the count", false, 7, 1, FALSE, 6},
        {"columns in the fixed column", false, 0, 1, FALSE, 6},
        {"no columns", false, 2, 0, FALSE, 6},
        {"rows in the fixed row", true, 0, 1, FALSE, 10},
        {"rows at the count append", true, 10, 2, TRUE, 12},
        {"a negative count of rows", true, 3, -2, FALSE, 10},
    };
    for (const auto& c : cases)
    {
        Reset();
        BOOL bResult = c.bRows ? Grid().InsertRows(NULL, c.nPosition, c.nCount, TRUE, -1)
                               : Grid().InsertColumns(NULL, c.nPosition, c.nCount, TRUE, -1);
        EXPECT_EQ(c.bResult, bResult) << c.pszName;
        EXPECT_EQ(c.nNewCount, c.bRows ? Grid().GetRowCount() : Grid().GetColCount()) << c.pszName;
        if (!c.bResult)
        {
            // The short name matches InsertRows as well as InsertColumns. A refused insertion must
            // be turned down before the data source hears of it, or data and grid would disagree
            // on the count.
            EXPECT_TRUE(m_pData->Calls("Insert").empty()) << c.pszName;
        }
    }
}

TEST_F(StructureTest, InsertRowsWithAClassGivesTheNewRowsItAndMovesTheHeights)
{
    Grid().SetRowHeight(3, 33, FALSE, 0, -1);
    CString name("CZKCheckBoxCell");
    // The new rows are 3 and 4, so the old row 3 becomes row 5 and takes its 33 px along. Rows 5
    // and 2 are the neighbours on either side and must not pick up the class.
    ASSERT_TRUE(Grid().InsertRows(&name, 3, 2, TRUE, -1));
    EXPECT_EQ(12, Grid().GetRowCount());
    EXPECT_EQ("CZKCheckBoxCell", ClassName(3, 2));
    EXPECT_EQ("CZKCheckBoxCell", ClassName(4, 5));
    EXPECT_NE("CZKCheckBoxCell", ClassName(5, 2));
    EXPECT_NE("CZKCheckBoxCell", ClassName(2, 2));
    EXPECT_EQ(33, Height(5));
    EXPECT_EQ(Grid().m_nDefRowHeight, Height(3)) << "a new row has the default height";
    EXPECT_EQ(20, Height(2));
}

TEST_F(StructureTest, DeleteRowsPutsTheCurrentCellOnTheFirstDataCellOfTheRow)
{
    FillNames();
    ASSERT_TRUE(Grid().DeleteRows(2, 1, TRUE, -1));
    EXPECT_EQ(9, Grid().GetRowCount());
    // The old row 3 has moved up into the gap at row 2, and the current cell goes there, in column
    // 1, the first column after the fixed one.
    EXPECT_EQ(2, Grid().GetCurrentRow());
    EXPECT_EQ(1, Grid().GetCurrentCol());
    EXPECT_EQ("r3", Text(2, 1));

    // Deleting the last rows puts it on the new last row.
    ASSERT_TRUE(Grid().DeleteRows(7, 5, TRUE, -1));
    // Of the five rows asked for only 7 and 8 exist, so 9 rows become 7. Row 7 is gone, and the
    // current cell falls back to row 6.
    EXPECT_EQ(7, Grid().GetRowCount());
    EXPECT_EQ(6, Grid().GetCurrentRow());
}

TEST_F(StructureTest, RecordModeKeepsTheLastRow)
{
    // In record mode the last row cannot be deleted. Row 9 alone is refused, while rows 5 to 9 are
    // cut to 5 to 8: four rows go, 10 - 4 = 6 stay, and the data source is told 4 and not 5.
    Grid().SetRecordMode(TRUE, FALSE, -1);
    EXPECT_FALSE(Grid().DeleteRows(9, 1, TRUE, -1));
    EXPECT_EQ(10, Grid().GetRowCount());
    EXPECT_TRUE(Grid().DeleteRows(5, 5, TRUE, -1));
    EXPECT_EQ(6, Grid().GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"DeleteRows(5, 4, 0)"}), m_pData->Calls("DeleteRows"));
}

TEST_F(StructureTest, Delete_NeverRemovesFixedRowsOrColumnsAndShrinksTheCountExactly)
{
    static const struct
    {
        const char* pszName;
        bool bRows;
        int nTotal;
        int nFixed;
        int nFrozen;
        int nFirst;
        int nCount;
        BOOL bResult;
        int nNewCount;
        // The call the data source must receive, after the block has been cut to the deletable
        // rows or columns; NULL when it must receive none. Rows 0 to 2 with one fixed row become
        // "1, 2", which leaves 10 - 2 = 8.
        const char* pszDataCall;
    } cases[] = {
        {"columns past the end with frozen ones", false, 10, 1, 2, 5, 10, TRUE, 5, "DeleteColumns(5, 5, 0)"},
        {"rows past the end with two fixed", true, 10, 2, 0, 8, 5, TRUE, 8, "DeleteRows(8, 2, 0)"},
        {"rows to the end sentinel", true, 10, 1, 0, 3, kEnd, TRUE, 3, "DeleteRows(3, 7, 0)"},
        {"rows from the header row", true, 10, 1, 0, 0, 3, TRUE, 8, "DeleteRows(1, 2, 0)"},
        {"only the header row", true, 10, 1, 0, 0, 1, FALSE, 10, NULL},
        {"only the fixed columns", false, 10, 2, 0, 0, 2, FALSE, 10, NULL},
        {"no rows", true, 10, 1, 0, 3, 0, FALSE, 10, NULL},
        {"a negative count", false, 10, 1, 0, 3, -1, FALSE, 10, NULL},
        {"from past the end", true, 10, 1, 0, 10, 1, FALSE, 10, NULL},
    };
    for (const auto& c : cases)
    {
        Reset();
        if (c.bRows)
            Grid().SetNumberRows(c.nTotal, FALSE, -1);
        else
            Grid().SetNumberColumns(c.nTotal, FALSE, -1);
        if (c.bRows)
            Grid().m_nFixedRows = c.nFixed;
        else
        {
            Grid().m_nFixedCols = c.nFixed;
            Grid().m_nFrozenCols = c.nFrozen;
            // Frozen columns do not scroll either, so scrolling starts after both groups: with 1
            // fixed and 2 frozen at column 3.
            Grid().m_nFirstScrollCol = Grid().m_nFirstVisibleCol = c.nFixed + c.nFrozen;
        }
        if (c.bRows)
            Grid().m_nFirstScrollRow = Grid().m_nFirstVisibleRow = c.nFixed;
        // The fixed and frozen counts were assigned straight to the members, so they are written
        // to the sheet's settings too; otherwise the live grid and its settings would differ when
        // the deletion starts.
        Grid().SaveGridSettings(Grid().GetSheetGridSettings(-1));
        Grid().RepaintNow();
        // The setup above may have made calls of its own; from here the record holds the deletion
        // alone.
        m_pData->Clear();
        BOOL bResult = c.bRows ? Grid().DeleteRows(c.nFirst, c.nCount, TRUE, -1)
                               : Grid().DeleteColumns(c.nFirst, c.nCount, TRUE, -1);
        EXPECT_EQ(c.bResult, bResult) << c.pszName;
        EXPECT_EQ(c.nNewCount, c.bRows ? Grid().GetRowCount() : Grid().GetColCount()) << c.pszName;
        std::vector<std::string> calls = m_pData->Calls(c.bRows ? "DeleteRows" : "DeleteColumns");
        if (c.pszDataCall != NULL)
            EXPECT_EQ(std::vector<std::string>{c.pszDataCall}, calls) << c.pszName;
        else
            EXPECT_TRUE(calls.empty()) << c.pszName;
    }
}

TEST_F(StructureTest, PendingValidationRefusesADeletionBeforeAnythingIsDeleted)
{
    FillNames();
    // Stands for an edit that the data source has not accepted. The deletion must stop on it, show
    // the message once and leave rows, count and texts as they were.
    m_pData->m_bValidationPending = TRUE;
    m_pData->m_strValidationMessage = "Not a number";
    EXPECT_FALSE(Grid().DeleteRows(2, 3, TRUE, -1));
    EXPECT_EQ(10, Grid().GetRowCount());
    EXPECT_TRUE(m_pData->Calls("DeleteRows").empty());
    EXPECT_EQ("r2", Text(2, 1));
    // An ASSERT, because the next line reads the first box and there must be one.
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("Not a number", m_boxes.Boxes()[0].text);
}

TEST_F(StructureTest, MoveAndCopyRefuseADestinationInsideTheBlockEitherWayRound)
{
    static const struct
    {
        const char* pszName;
        bool bRows;
        bool bCopy;
        // Both ends of the block are included and may come in either order; 5-4 reaches the data
        // source as 4, 5. The destination is a position before the move, so the count itself (10
        // rows, 6 columns) means after the last one. A destination on the block's last row still
        // counts as inside.
        int nFirst, nLast, nDest;
        BOOL bResult;
        const char* pszDataCall;
    } cases[] = {
        {"columns 3-5 to 4", false, false, 3, 5, 4, FALSE, NULL},
        {"columns 5-3 to 4", false, false, 5, 3, 4, FALSE, NULL},
        {"copy of rows 6-2 to 6", true, true, 6, 2, 6, FALSE, NULL},
        {"columns 5-4 to 2", false, false, 5, 4, 2, TRUE, "MoveColumns(4, 5, 2, 0)"},
        {"rows from the header row", true, false, 0, 2, 5, FALSE, NULL},
        {"rows into the header row", true, false, 3, 4, 0, FALSE, NULL},
        {"rows past the count", true, false, 8, 10, 2, FALSE, NULL},
        {"rows to the end", true, false, 2, 3, 10, TRUE, "MoveRows(2, 3, 10, 0)"},
        {"copy of columns to the end", false, true, 1, 2, 6, TRUE, "CopyColumns(1, 2, 6, 0)"},
    };
    for (const auto& c : cases)
    {
        Reset();
        BOOL bResult;
        if (c.bCopy)
            bResult = c.bRows ? Grid().CopyRows(c.nFirst, c.nLast, c.nDest, 0, -1)
                              : Grid().CopyColumns(c.nFirst, c.nLast, c.nDest, 0, -1);
        else
            bResult = c.bRows ? Grid().MoveRows(c.nFirst, c.nLast, c.nDest, 0, -1)
                              : Grid().MoveColumns(c.nFirst, c.nLast, c.nDest, 0, -1);
        EXPECT_EQ(c.bResult, bResult) << c.pszName;
        std::vector<std::string> calls = m_pData->Calls(c.bCopy ? "Copy" : "Move");
        if (c.pszDataCall != NULL)
            EXPECT_EQ(std::vector<std::string>{c.pszDataCall}, calls) << c.pszName;
        else
            EXPECT_TRUE(calls.empty()) << c.pszName;
    }
}

TEST_F(StructureTest, MoveColumnsTakesTheLiveWidthsAlong)
{
    FillNames();
    Grid().SetColumnWidth(4, 77, FALSE, 0, -1);
    // Gives the grid a current cell first, so that the -1 below is the work of the move and not
    // the starting state.
    Grid().RefreshCurrentCell(3, 3, 0, 0, 0);
    // Columns 1 to 5 now come in the order 1, 4, 2, 3, 5. Column 4 of the result is the old column
    // 3, hence its 60 px.
    ASSERT_TRUE(Grid().MoveColumns(4, 4, 2, 0, -1));
    EXPECT_EQ("c4", Text(1, 2));
    EXPECT_EQ("c2", Text(1, 3));
    EXPECT_EQ(77, Width(2));
    EXPECT_EQ(60, Width(4));
    EXPECT_EQ(-1, Grid().GetCurrentRow()) << "the current cell is cancelled";
    EXPECT_EQ(6, Grid().GetColCount());
}

TEST_F(StructureTest, CopyRowsAddsTheCopiedRows)
{
    FillNames();
    Grid().SetRowHeight(2, 31, FALSE, 0, -1);
    // The copies of rows 2 and 3 become rows 6 and 7 and push the old row 6 to 8. The source rows
    // stay, and the 31 px of row 2 appear in its copy as well.
    ASSERT_TRUE(Grid().CopyRows(2, 3, 6, 0, -1));
    EXPECT_EQ(12, Grid().GetRowCount());
    EXPECT_EQ("r2", Text(6, 1));
    EXPECT_EQ("r3", Text(7, 1));
    EXPECT_EQ("r6", Text(8, 1));
    EXPECT_EQ(31, Height(2));
    EXPECT_EQ(31, Height(6));
}

TEST_F(StructureTest, AppendRowsAlwaysTellsTheDataSource)
{
    // On screen: the list grows and the hook runs.
    ASSERT_TRUE(Grid().AppendRows(NULL, 2, TRUE, -1));
    EXPECT_EQ(12, Grid().GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"OnRowsAppended(2, 0)"}), m_pData->Calls("OnRowsAppended"));

    // The old last row scrolled off: no repaint, but still told.
    Grid().SetNumberRows(40, TRUE, -1);
    // Forgets the first append, so the list compared below holds one call.
    m_pData->Clear();
    // The counter runs on from earlier paints, so it is compared with its value just before the
    // append.
    int nRepaints = Grid().m_nRepaints;
    ASSERT_TRUE(Grid().AppendRows(NULL, 3, TRUE, -1));
    EXPECT_EQ(43, Grid().GetRowCount());
    EXPECT_EQ(nRepaints, Grid().m_nRepaints);
    EXPECT_EQ((std::vector<std::string>{"OnRowsAppended(3, 0)"}), m_pData->Calls("OnRowsAppended"));

    ASSERT_TRUE(Grid().AppendColumns(NULL, 2, TRUE, -1));
    EXPECT_EQ(8, Grid().GetColCount());
    EXPECT_EQ((std::vector<std::string>{"OnColumnsAppended(2, 0)"}), m_pData->Calls("OnColumnsAppended"));
    EXPECT_FALSE(Grid().AppendRows(NULL, 0, TRUE, -1));
}

TEST_F(StructureTest, AppendRowsToAnotherSheetUsesThatSheetsCount)
{
    m_pData->AddSheet("Second", 0);
    Grid().CreateSheetSettings(m_pData.get());
    CZKGridSettings* pSecond = Grid().GetSheetGridSettings(1);
    ASSERT_TRUE(pSecond != NULL);
    // Differs from the 10 rows on show, so the wrong count would be noticed: 30 + 4 = 34, where
    // the live count would give 14.
    pSecond->m_nRows = 30;
    m_pData->Clear();
    ASSERT_TRUE(Grid().AppendRows(NULL, 4, TRUE, 1));
    EXPECT_EQ(34, pSecond->m_nRows);
    EXPECT_EQ(10, Grid().GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"OnRowsAppended(4, 1)"}), m_pData->Calls("OnRowsAppended"));

    // Row 20 exists only in the second sheet. Rows 20 to 33 go there, and the sheet on show keeps
    // its 10.
    ASSERT_TRUE(Grid().DeleteRows(20, kEnd, TRUE, 1));
    EXPECT_EQ(20, pSecond->m_nRows);
    EXPECT_EQ(10, Grid().GetRowCount());
    EXPECT_FALSE(Grid().AppendRows(NULL, 1, TRUE, 7)) << "no such sheet";
}

TEST_F(StructureTest, AnnouncesAChangeWhenItReachesTheRowsOnTheScreen)
{
    static const struct
    {
        const char* pszName;
        int nFirstVisible;
        int nOp;   // 0 move, 1 copy, 2 insert
        // An insertion uses nFirst as its position and ignores the other two; it adds two rows.
        int nFirst, nLast, nDest;
        // A move changes the rows between the block and its destination, so 10-21 to 30 reaches a
        // screen that starts at row 20. A copy or an insertion shifts all rows after it: three
        // rows copied to 5 push down the rows shown from 20 on.
        bool bAnnounced;
    } cases[] = {
        {"move with only the destination shown", 1, 0, 30, 35, 2, true},
        {"move with only the block's last row shown", 20, 0, 10, 21, 30, true},
        {"move wholly below the screen", 1, 0, 30, 32, 36, false},
        {"copy below the screen", 1, 1, 30, 32, 36, false},
        {"copy pushing the shown rows down", 20, 1, 30, 32, 5, true},
        {"insert below the screen", 1, 2, 30, 0, 0, false},
        {"insert above the screen moves what it shows", 20, 2, 5, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        Reset();
        Grid().SetNumberRows(40, FALSE, -1);
        Grid().m_nFirstVisibleRow = c.nFirstVisible;
        // The first visible row was set behind the grid's back; the forced rebuild makes the cell
        // list start there before the change is judged against it.
        Grid().m_bForceRebuild = TRUE;
        Grid().RepaintNow();
        int nChanges = Grid().m_nStructureChanges;
        BOOL bResult = c.nOp == 0   ? Grid().MoveRows(c.nFirst, c.nLast, c.nDest, 0, -1)
                       : c.nOp == 1 ? Grid().CopyRows(c.nFirst, c.nLast, c.nDest, 0, -1)
                                    : Grid().InsertRows(NULL, c.nFirst, 2, TRUE, -1);
        ASSERT_TRUE(bResult) << c.pszName;
        EXPECT_EQ(c.bAnnounced, Grid().m_nStructureChanges > nChanges) << c.pszName;
    }
}

TEST_F(StructureTest, DeletingTheRowsOnTheScreenScrollsBackToTheNewLastRow)
{
    static const struct
    {
        int nFirstVisible;
        int nFirst;
        // Deleting to the end leaves nFirst rows, the last of them nFirst - 1. The view moves only
        // if its first row is gone: from 30 to 29 or 24, but with 35 rows left it stays at 30.
        int nNewFirstVisible;
    } cases[] = {
        {30, 30, 29},
        {30, 25, 24},
        {30, 35, 30},
        {1, 1, 1},   // never into the header row
    };
    for (const auto& c : cases)
    {
        Reset();
        Grid().SetNumberRows(40, FALSE, -1);
        Grid().m_nFirstVisibleRow = c.nFirstVisible;
        Grid().RepaintNow();
        ASSERT_TRUE(Grid().DeleteRows(c.nFirst, kEnd, TRUE, -1)) << c.nFirst;
        EXPECT_EQ(c.nFirst, Grid().GetRowCount()) << c.nFirst;
        EXPECT_EQ(c.nNewFirstVisible, Grid().GetFirstVisibleRow()) << c.nFirst;
    }
}

namespace
{
// Runs on the grid that routes presses to its cells, because here the selection and the deletion
// must come from mouse and key messages.
class StructureByMessagesTest : public MessageFixture
{
};
}

TEST_F(StructureByMessagesTest, ShiftClickWithoutACurrentCellActsAsAPlainClick)
{
    // A Shift press on a row header with no current cell selects that row
    // alone, so Delete takes only it.
    ASSERT_EQ(-1, Grid().GetCurrentRow());
    Click(4, 0, MK_SHIFT);
    // The right edge is the same value as kEnd: a row selected by its header is open to the right,
    // whatever the number of columns.
    EXPECT_EQ(RangeText(0, 4, 0x7FFFFFFE, 4), Range(0));
    Key(VK_DELETE);
    EXPECT_EQ(9, Grid().GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"DeleteRows(4, 1, 0)"}), m_pData->Calls("DeleteRows"));
}

TEST_F(StructureByMessagesTest, SelectAllAndDeleteKeepsTheHeaderRow)
{
    // A text in the header shows that row 0 itself survived; the count of 1 alone would not tell
    // which row was left.
    m_pData->CCellDataMap::SetCellText(0, 2, "Title", 0);
    Click(0, 0);
    Key(VK_DELETE);
    // The selection made in the corner covers the header too. Delete takes whole rows from it but
    // spares the fixed one, and the columns are untouched.
    EXPECT_EQ(1, Grid().GetRowCount());
    EXPECT_EQ(6, Grid().GetColCount());
    CString title;
    m_pData->CCellDataMap::GetCellText(0, 2, title, 0);
    EXPECT_STREQ("Title", title);
}
