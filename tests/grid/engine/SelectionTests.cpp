// Selection and the current cell on Fixture G: the styles with their keys,
// whole rows, the refusal of a rejected entry, the queries, and the drawing
// by inversion.

#include "tests/support/grid/DibSurface.h"
#include "tests/support/grid/GridFixtures.h"
#include "tests/support/grid/HookRecordingGrid.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include <string>
#include <vector>

namespace
{
// The open end of a whole row or column, printed as 2147483646. It is one less than the largest
// int, which SetSelectionRange also accepts as an end.
const int kToEnd = 0x7FFFFFFE;

// The order is left, top, right, bottom, so columns come before rows. Clicks and Current() put the
// row first: a click on (4, 3) gives the range "(3,4,3,4)" and the current cell "4,3".
std::string Str(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom) + ")";
}

// A cell whose entry is refused when it ends its edit, while asked to.
class CRefusingCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CRefusingCell)
public:
    // The flag is static because the grid creates the cells itself from the runtime class, so a
    // test has no instance to set it on.
    static BOOL s_bRefuse;
    void Edit(BOOL bBegin, BOOL bSetFocus) override
    {
        // Only the end of an edit is refused, never its beginning. The cell reports its own
        // position as the rejected one, which is how the engine learns that it must not move on.
        if (!bBegin && s_bRefuse && m_pEngine != NULL)
            m_pEngine->SetModifiedPosition(m_nRow, m_nCol);
    }
};
BOOL CRefusingCell::s_bRefuse = FALSE;
IMPLEMENT_DYNCREATE(CRefusingCell, CZKGridCellObject)

class SelectionG : public GridFixtureG
{
protected:
    // ScrollModesBringTheNewCurrentRowToTheTop casts m_pGrid to this type to read its scroll
    // calls, so the two must be changed together.
    CTestGridWnd* NewGrid() override { return new CHookRecordingGrid; }

    void SetUp() override
    {
        GridFixtureG::SetUp();
        // The tests call the selection code without waiting for a paint, so the cell list is built
        // here. Tests that change the first visible row or the cell class have to build it again.
        m_pGrid->RefreshCellList(0, 0);
    }

    // This goes straight to the selection code, past the mouse handlers. The last two arguments
    // are the scroll modes for the row and the column; with 0 a row that is already visible does
    // not scroll.
    void Click(int nRow, int nCol, UINT nFlags = 0) { m_pGrid->RefreshCurrentCell(nRow, nCol, nFlags, 0, 0); }

    // A press as the button-down handler records it, then the click.
    void Press(int nRow, int nCol, UINT nFlags = 0)
    {
        // The drag tests call OnMouseDrag directly, with no real button message before it, so the
        // last hit is filled in by hand.
        CZKCellPos& hit = m_pGrid->m_lastHit;
        hit.m_nHitCode = 28006;
        hit.m_nRow = nRow;
        hit.m_nCol = nCol;
        Click(nRow, nCol, nFlags);
    }

    // Drags to the middle of a cell of column 3.
    void DragToRow(int nRow)
    {
        // Column 3 spans 160 to 220 and rows are 20 px high, so row 9 gives the point (190, 190).
        POINT pt = {190, nRow * 20 + 10};
        m_pGrid->OnMouseDrag(MK_LBUTTON, &pt);
    }

    std::string Ranges()
    {
        std::string text;
        // The ranges are joined in their stored order, so a comparison checks the order as well as
        // the content. No selection gives an empty text.
        for (int i = 0; i < m_pGrid->GetRangeCount(); i++)
        {
            RECT rc;
            m_pGrid->GetSelectionRange(&rc, i);
            text += Str(rc);
        }
        return text;
    }

    std::string Current()
    {
        return std::to_string(m_pGrid->GetCurrentRow()) + "," + std::to_string(m_pGrid->GetCurrentCol());
    }

    // The ranges of whole rows, one a row, in this order.
    static std::string RowRanges(const std::vector<int>& rows)
    {
        std::string text;
        for (int r : rows)
            text += Str(CRect(0, r, 5, r));
        return text;
    }
};
}

TEST_F(SelectionG, CellStyleClickShiftHeaderAndCorner)
{
    ASSERT_EQ(5, m_pGrid->GetSelectionStyle());
    Click(4, 3);
    EXPECT_EQ("4,3", Current());
    EXPECT_EQ("(3,4,3,4)", Ranges());
    EXPECT_TRUE(m_pGrid->IsCellBlockSelection());

    // The range runs from the current cell (4, 3) to the clicked (6, 1) and is stored with its
    // smaller bounds first: columns 1 to 3, rows 4 to 6.
    Click(6, 1, MK_SHIFT);
    EXPECT_EQ("(1,4,3,6)", Ranges());
    EXPECT_EQ("4,3", Current()) << "Shift keeps the current cell";
    EXPECT_TRUE(m_pGrid->IsCellSelected(6, 1, -1));
    EXPECT_TRUE(m_pGrid->IsCellSelected(4, 3, -1)) << "bounds are inclusive";
    EXPECT_FALSE(m_pGrid->IsCellSelected(7, 3, -1));
    EXPECT_FALSE(m_pGrid->IsCellSelected(5, 4, -1));

    Click(0, 3);
    EXPECT_EQ(Str(CRect(3, 0, 3, kToEnd)), Ranges());
    EXPECT_EQ("1,3", Current()) << "the first data row of the column";
    EXPECT_TRUE(m_pGrid->IsWholeColSelection());
    EXPECT_FALSE(m_pGrid->IsWholeRowSelection());

    Click(5, 0);
    EXPECT_EQ(Str(CRect(0, 5, kToEnd, 5)), Ranges());
    EXPECT_EQ("5,1", Current());
    EXPECT_TRUE(m_pGrid->IsWholeRowSelection());

    Click(0, 0);
    EXPECT_EQ(Str(CRect(0, 0, kToEnd, kToEnd)), Ranges());
    EXPECT_EQ("1,1", Current());
    EXPECT_TRUE(m_pGrid->IsWholeRowSelection() && m_pGrid->IsWholeColSelection());

    // Only index 0 exists. For another index the call returns FALSE and sets every bound to -1
    // instead of leaving the rectangle untouched.
    RECT rc;
    EXPECT_FALSE(m_pGrid->GetSelectionRange(&rc, 1));
    EXPECT_EQ("(-1,-1,-1,-1)", Str(rc));
    EXPECT_FALSE(m_pGrid->GetSelectionRange(&rc, -1));

    // A row and column of -1 clear both the selection and the current cell; other tests use this
    // to start from nothing.
    m_pGrid->RefreshCurrentCell(-1, -1, 0, 0, 0);
    EXPECT_EQ("", Ranges());
    EXPECT_EQ("-1,-1", Current());
}

TEST_F(SelectionG, CtrlAddsARangeAndACtrlClickOnASelectedCellChangesNothing)
{
    m_pGrid->SetStyleFlags(13, FALSE, -1);
    Click(2, 2);
    Click(6, 4, MK_CONTROL);
    EXPECT_EQ("(2,2,2,2)(4,6,4,6)", Ranges());
    EXPECT_EQ("6,4", Current());
    // The result is the index of the range holding the cell, or -1. Cell (6, 3) is next to the
    // second range but outside it.
    EXPECT_EQ(1, m_pGrid->FindSelectionRange(6, 4));
    EXPECT_EQ(-1, m_pGrid->FindSelectionRange(6, 3));

    Click(2, 2, MK_CONTROL);
    EXPECT_EQ("(2,2,2,2)(4,6,4,6)", Ranges());
    EXPECT_EQ("6,4", Current());

    // Shift and Ctrl together count as a plain click.
    Click(3, 3, MK_CONTROL | MK_SHIFT);
    EXPECT_EQ("(3,3,3,3)", Ranges());

    // The first Ctrl click of an empty grid takes the placeholder's place.
    m_pGrid->RefreshCurrentCell(-1, -1, 0, 0, 0);
    Click(4, 4, MK_CONTROL);
    EXPECT_EQ("(4,4,4,4)", Ranges());
}

TEST_F(SelectionG, WholeRowStylesEndTheRowAtTheLastColumn)
{
    struct Case
    {
        int nStyle;
        UINT nFlags;
        const char* pszCurrent;
    };
    // All three styles select the whole row. Only style 2 keeps the clicked column as current;
    // styles 6 and 10 set it to -1.
    static const Case cases[] = {
        {2, 0, "7,3"},
        {6, 0, "7,-1"},
        {10, 0, "7,-1"},
        {10, MK_CONTROL, "7,-1"},
    };
    for (const Case& c : cases)
    {
        // Clearing comes first, so that the row left by the previous case cannot be toggled off or
        // added to.
        m_pGrid->RefreshCurrentCell(-1, -1, 0, 0, 0);
        m_pGrid->SetStyleFlags(c.nStyle, FALSE, -1);
        Click(7, 3, c.nFlags);
        EXPECT_EQ(RowRanges({7}), Ranges()) << "style " << c.nStyle << " flags " << c.nFlags;
        EXPECT_EQ(c.pszCurrent, Current()) << "style " << c.nStyle << " flags " << c.nFlags;
        EXPECT_TRUE(m_pGrid->IsRowSelected(7, -1));
        EXPECT_TRUE(m_pGrid->IsWholeRowSelection());
    }

    // Style 2 moves the one selected row; style 6 toggles rows.
    m_pGrid->SetStyleFlags(2, FALSE, -1);
    Click(7, 3);
    Click(8, 2);
    EXPECT_EQ(RowRanges({8}), Ranges());
    EXPECT_EQ("8,2", Current());
    m_pGrid->RefreshCurrentCell(-1, -1, 0, 0, 0);
    m_pGrid->SetStyleFlags(6, FALSE, -1);
    // In style 6 a plain click adds row 9 beside row 7, and a second click on row 7 takes it out
    // again.
    Click(7, 3);
    Click(9, 3);
    EXPECT_EQ(RowRanges({7, 9}), Ranges());
    Click(7, 3);
    EXPECT_EQ(RowRanges({9}), Ranges());
}

TEST_F(SelectionG, RowStyleWithCtrlSelectsFromTheAnchorWithShift)
{
    m_pGrid->SetStyleFlags(10, FALSE, -1);
    EXPECT_FALSE(m_pGrid->m_bAllowColSelect);
    EXPECT_TRUE(m_pGrid->m_bAllowRowSelect);

    Click(5, 2);
    // The first click sets the anchor at row 5. Spans are stored from the anchor outwards, which
    // is why the span up to row 3 reads 5, 4, 3 while this one reads 5 to 9.
    Click(9, 2, MK_SHIFT);
    EXPECT_EQ(RowRanges({5, 6, 7, 8, 9}), Ranges());
    EXPECT_EQ(9, m_pGrid->GetCurrentRow());

    // Shift again from the same anchor replaces the span.
    Click(3, 2, MK_SHIFT);
    EXPECT_EQ(RowRanges({5, 4, 3}), Ranges());

    // Ctrl toggles single rows and moves the anchor; Ctrl+Shift adds a span.
    Click(8, 2, MK_CONTROL);
    EXPECT_EQ(RowRanges({5, 4, 3, 8}), Ranges());
    // Row 4 is already selected, so Ctrl takes it out of the middle and the others keep their
    // order. The next click makes row 1 the anchor, and Ctrl with Shift then adds only row 2,
    // since row 1 is already there.
    Click(4, 2, MK_CONTROL);
    EXPECT_EQ(RowRanges({5, 3, 8}), Ranges());
    Click(1, 2, MK_CONTROL);
    Click(2, 2, MK_CONTROL | MK_SHIFT);
    EXPECT_EQ(RowRanges({5, 3, 8, 1, 2}), Ranges());

    // A plain click on a selected row keeps only that row.
    Click(8, 2);
    EXPECT_EQ(RowRanges({8}), Ranges());
    EXPECT_EQ(8, m_pGrid->GetCurrentRow());
}

TEST_F(SelectionG, DeselectingEveryRowReachesRowsScrolledOffAbove)
{
    // No fixed rows: the first visible row is then where deselecting used to start.
    CTestGridWnd& grid = *m_pGrid;
    grid.m_nFixedRows = 0;
    grid.m_nFirstScrollRow = grid.m_nFirstVisibleRow = 0;
    grid.SetStyleFlags(10, FALSE, -1);
    struct Case
    {
        const char* pszName;
        UINT nFlags;
        std::string expected;
    };
    // Row 1 is scrolled off when row 8 is clicked and must still be deselected. With Shift the
    // span starts at row 7, the anchor set by the last Ctrl click, so row 7 stays and only row 1
    // goes.
    const Case cases[] = {
        {"plain click", 0, RowRanges({8})},
        {"Shift click from the anchor", MK_SHIFT, RowRanges({7, 8})},
    };
    for (const Case& c : cases)
    {
        grid.RefreshCurrentCell(-1, -1, 0, 0, 0);
        // The previous case leaves the first visible row at 3; it goes back to 0 so that row 1 is
        // in view when it is clicked.
        grid.m_nFirstVisibleRow = 0;
        grid.RefreshCellList(0, 0);
        Click(1, 2, MK_CONTROL);
        Click(7, 2, MK_CONTROL);
        ASSERT_EQ(RowRanges({1, 7}), Ranges()) << c.pszName;
        grid.m_nFirstVisibleRow = 3;  // rows 0 to 2 scrolled off above
        grid.RefreshCellList(0, 0);
        Click(8, 2, c.nFlags);
        EXPECT_EQ(c.expected, Ranges()) << c.pszName;
    }
}

TEST_F(SelectionG, DraggingWithCtrlRowsKeepsOlderRowsAndTrimsItsOwn)
{
    m_pGrid->SetStyleFlags(10, FALSE, -1);
    Press(3, 3);
    // The Ctrl press on row 7 is the anchor of the drag. Row 3 belongs to the earlier selection
    // and has to survive each step.
    Press(7, 3, MK_CONTROL);
    ASSERT_EQ(RowRanges({3, 7}), Ranges());

    DragToRow(9);
    EXPECT_EQ(RowRanges({3, 7, 8, 9}), Ranges());
    EXPECT_EQ(9, m_pGrid->GetCurrentRow());
    DragToRow(8);
    EXPECT_EQ(RowRanges({3, 7, 8}), Ranges());
    // Moving from row 8 to row 5 crosses the anchor: row 8 is dropped, row 7 stays, and rows 6 and
    // 5 are appended in the order they are reached.
    DragToRow(5);
    EXPECT_EQ(RowRanges({3, 7, 6, 5}), Ranges()) << "row 3 was selected before the drag";
    EXPECT_EQ(5, m_pGrid->GetCurrentRow());
}

TEST_F(SelectionG, DraggingInTheSingleRowStyleMovesTheSelectedRow)
{
    m_pGrid->SetStyleFlags(2, FALSE, -1);
    Press(3, 3);
    DragToRow(6);
    EXPECT_EQ(RowRanges({6}), Ranges());
    // A drag sets the current column to -1, whereas a click in this style keeps the column.
    EXPECT_EQ("6,-1", Current());
    EXPECT_TRUE(m_pGrid->m_bShowCurrentFrame) << "the frame setting comes back";
}

TEST_F(SelectionG, ARefusedEntryKeepsTheCurrentCellAndTheSelection)
{
    m_pGrid->SetDefaultCellClass(RUNTIME_CLASS(CRefusingCell), FALSE);
    // The cells built in SetUp are of the former default class, so the list is rebuilt; the
    // assertion on GetCellObjectAt confirms that the refusing class is in use.
    m_pGrid->RefreshCellList(0, 0);
    Click(4, 3);
    ASSERT_EQ("4,3", Current());
    ASSERT_TRUE(m_pGrid->GetCellObjectAt(4, 3)->IsKindOf(RUNTIME_CLASS(CRefusingCell)));

    CRefusingCell::s_bRefuse = TRUE;
    for (UINT nFlags : {0u, (UINT)MK_SHIFT})
    {
        // The move to (6, 1) ends the edit of (4, 3), which refuses it. The plain click and the
        // Shift click must both leave the range and the current cell alone.
        Click(6, 1, nFlags);
        EXPECT_EQ("4,3", Current()) << "flags " << nFlags;
        EXPECT_EQ("(3,4,3,4)", Ranges()) << "flags " << nFlags;
        EXPECT_FALSE(m_pGrid->IsEntryRejected()) << "the refusal is used up";
        EXPECT_EQ(m_pGrid->GetCellObjectAt(4, 3), m_pGrid->m_pActiveCell) << "the old cell keeps the focus";
    }
    // The flag is static and would carry over into later tests, so it is reset before the move
    // that has to succeed.
    CRefusingCell::s_bRefuse = FALSE;
    Click(6, 1);
    EXPECT_EQ("6,1", Current());
}

TEST_F(SelectionG, SetSelectionRangeSetsTheKindFromWhereTheRangeStarts)
{
    struct Case
    {
        RECT range;
        BOOL bRows, bCols;
        const char* pszStored;
    };
    // A range starting at column 0 counts as whole rows, one starting at row 0 as whole columns,
    // and one starting at both as both. In the last case the end at the largest int marks a whole
    // row: the left bound 3 is replaced by 0, but the end is stored as given.
    static const Case cases[] = {
        {{2, 3, 4, 5}, FALSE, FALSE, "(2,3,4,5)"},
        {{0, 3, kToEnd, 5}, TRUE, FALSE, "(0,3,2147483646,5)"},
        {{2, 0, 4, kToEnd}, FALSE, TRUE, "(2,0,4,2147483646)"},
        {{0, 0, kToEnd, kToEnd}, TRUE, TRUE, "(0,0,2147483646,2147483646)"},
        {{3, 2, 0x7FFFFFFF, 2}, TRUE, FALSE, "(0,2,2147483647,2)"},
    };
    for (const Case& c : cases)
    {
        const RECT& r = c.range;
        m_pGrid->SetSelectionRange(r.left, r.top, r.right, r.bottom, 2, 2, 0, TRUE);
        EXPECT_EQ(c.pszStored, Ranges()) << Str(r);
        EXPECT_TRUE(m_pGrid->IsCellBlockSelection()) << Str(r);
        EXPECT_EQ(c.bRows, m_pGrid->IsWholeRowSelection()) << Str(r);
        EXPECT_EQ(c.bCols, m_pGrid->IsWholeColSelection()) << Str(r);
        EXPECT_EQ("2,2", Current()) << Str(r);
    }
    // Another index appends when it does not exist yet, and overwrites when it does.
    m_pGrid->SetSelectionRange(1, 1, 1, 1, 1, 1, 5, FALSE);
    m_pGrid->SetSelectionRange(2, 2, 2, 2, 2, 2, 1, FALSE);
    EXPECT_EQ("(0,2,2147483647,2)(2,2,2,2)", Ranges());
}

TEST_F(SelectionG, QueriesOnAnotherSheetReadItsStoredRanges)
{
    m_pData->AddSheet("Sheet2", 0);
    m_pGrid->CreateSheetSettings(m_pData.get());
    CZKGridSettings* pOther = m_pGrid->GetSheetGridSettings(1);
    ASSERT_TRUE(pOther != NULL);
    // The list holds pointers, hence the allocation. The range covers columns 1 to 3 and rows 2 to
    // 4 of sheet 1, whatever the current sheet has selected.
    pOther->m_selRanges.Add(new RECT{1, 2, 3, 4});

    Click(8, 5);
    struct Case
    {
        int nRow, nCol, nSheet;
        BOOL bCell, bRow;
    };
    // Cell (4, 4) lies outside the columns of the range, but row 4 still counts as selected, since
    // one range touching the row is enough. Sheets 0 and -1 both read the live selection, and
    // sheet 7, which does not exist, gives FALSE.
    static const Case cases[] = {
        {2, 1, 1, TRUE, TRUE},  {4, 3, 1, TRUE, TRUE},   {4, 4, 1, FALSE, TRUE}, {5, 3, 1, FALSE, FALSE},
        {8, 5, 1, FALSE, FALSE}, {8, 5, 0, TRUE, TRUE},  {8, 5, -1, TRUE, TRUE}, {2, 1, -1, FALSE, FALSE},
        {2, 1, 7, FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        const std::string name =
            "(" + std::to_string(c.nRow) + "," + std::to_string(c.nCol) + ") sheet " + std::to_string(c.nSheet);
        EXPECT_EQ(c.bCell, m_pGrid->IsCellSelected(c.nRow, c.nCol, c.nSheet)) << name;
        EXPECT_EQ(c.bRow, m_pGrid->IsRowSelected(c.nRow, c.nSheet)) << name;
    }
}

TEST_F(SelectionG, TheSelectionIsTheInversionOfAPaintWithoutItAndASecondInversionRestoresIt)
{
    CTestGridWnd& grid = *m_pGrid;
    {
        // The inner scope releases this device context before the painting begins.
        CZKGridDC dc(&grid);
        grid.CreateDrawingObjects(&dc, &grid.m_logFont, 0);
    }
    grid.RefreshCellList(0, 0);
    CDibSurface plain(kClientWidth, kClientHeight);
    grid.Paint(&plain.DC());
    // The plain surface goes through the same two calls with nothing selected, so the later
    // difference comes from the selection alone.
    grid.DrawSelection(&plain.DC());

    Click(4, 3);
    Click(6, 5, MK_SHIFT);
    CDibSurface selected(kClientWidth, kClientHeight);
    grid.Paint(&selected.DC());
    grid.DrawSelection(&selected.DC());

    RECT rc = grid.GetRangeRect(&selected.DC(), 0);
    ASSERT_FALSE(::IsRectEmpty(&rc));
    int nInverted = 0;
    int nWrong = 0;
    for (int y = 0; y < kClientHeight; y++)
    {
        for (int x = 0; x < kClientWidth; x++)
        {
            const POINT pt = {x, y};
            const COLORREF crPlain = plain.Pixel(x, y);
            // Inverting a pixel flips all 24 colour bits, which the XOR with 0xFFFFFF reproduces.
            // PtInRect leaves out the right and bottom edges, as the width times height below
            // does.
            const COLORREF crWant = ::PtInRect(&rc, pt) ? (crPlain ^ 0xFFFFFF) : crPlain;
            if (selected.Pixel(x, y) != crWant)
                nWrong++;
            else if (crWant != crPlain)
                nInverted++;
        }
    }
    EXPECT_EQ(0, nWrong);
    // The count must equal the full area, so a selection that is not drawn, or a rectangle partly
    // off the surface, cannot pass.
    EXPECT_EQ((rc.right - rc.left) * (rc.bottom - rc.top), nInverted);

    // Inverting twice gives the original pixels back, so the selection can be removed without a
    // repaint.
    grid.InvertSelectionRect(&selected.DC(), &rc, 0);
    int nDiffer = 0;
    for (int y = 0; y < kClientHeight; y++)
        for (int x = 0; x < kClientWidth; x++)
            if (selected.Pixel(x, y) != plain.Pixel(x, y))
                nDiffer++;
    EXPECT_EQ(0, nDiffer);
}

TEST_F(SelectionG, PlainCellStyleMovesHeaderClicksIntoTheDataArea)
{
    m_pGrid->SetStyleFlags(1, FALSE, -1);
    struct Case
    {
        int nRow, nCol;
        const char* pszRange;
        const char* pszCurrent;
    };
    // A click in row 0 or column 0 is moved to row 1 or column 1. No whole row or column is
    // selected, and the corner gives just the cell (1, 1).
    static const Case cases[] = {
        {4, 3, "(3,4,3,4)", "4,3"},
        {0, 3, "(3,1,3,1)", "1,3"},
        {5, 0, "(1,5,1,5)", "5,1"},
        {0, 0, "(1,1,1,1)", "1,1"},
        {7, 2, "(2,7,2,7)", "7,2"},
    };
    for (const Case& c : cases)
    {
        Click(c.nRow, c.nCol, MK_SHIFT);  // Shift means nothing in this style
        EXPECT_EQ(c.pszRange, Ranges()) << c.nRow << "," << c.nCol;
        EXPECT_EQ(c.pszCurrent, Current()) << c.nRow << "," << c.nCol;
    }
    // A click inside another range leaves everything as it is.
    m_pGrid->SetSelectionRange(1, 1, 2, 2, 7, 2, 1, FALSE);
    Click(1, 1);
    EXPECT_EQ("(2,7,2,7)(1,1,2,2)", Ranges());
    EXPECT_EQ("7,2", Current());
}

TEST_F(SelectionG, ScrollModesBringTheNewCurrentRowToTheTop)
{
    CHookRecordingGrid& grid = static_cast<CHookRecordingGrid&>(*m_pGrid);
    // The added rows leave enough below the window for row 5 to be the first visible one.
    grid.SetNumberRows(40, FALSE, -1);
    grid.m_nFirstVisibleRow = 5;  // rows 1 to 4 scrolled off
    grid.RefreshCellList(0, 0);
    struct Case
    {
        int nRow, nMode;
        size_t nScrolls;
        int nTo;
    };
    // With row 5 first, mode 0 scrolls to row 2, which is hidden above, but not to row 6, which is
    // visible. Mode 1 scrolls to row 6 all the same, and mode 2 does not scroll even for the
    // hidden row 2. The column mode is 2 throughout, so a recorded call can only be vertical.
    static const Case cases[] = {
        {2, 0, 1, 2}, {6, 0, 0, 0}, {6, 1, 1, 6}, {2, 2, 0, 0},
        {0, 1, 1, 5},  // a header click lands on the first visible row
    };
    for (const Case& c : cases)
    {
        grid.m_scrollCalls.clear();
        grid.RefreshCurrentCell(c.nRow, 3, 0, c.nMode, 2);
        const std::string name = "row " + std::to_string(c.nRow) + " mode " + std::to_string(c.nMode);
        ASSERT_EQ(c.nScrolls, grid.m_scrollCalls.size()) << name;
        if (c.nScrolls != 0)
        {
            EXPECT_TRUE(grid.m_scrollCalls[0].bVertical) << name;
            EXPECT_EQ((UINT)SB_THUMBPOSITION, grid.m_scrollCalls[0].nCode) << name;
            EXPECT_EQ(c.nTo, grid.m_scrollCalls[0].nPosition) << name;
        }
        // The scroll may have moved the first row, so each case starts again from row 5.
        grid.m_nFirstVisibleRow = 5;
        grid.RefreshCellList(0, 0);
    }
    grid.m_scrollCalls.clear();
    // The modes are swapped: 2 keeps the rows still and 1 brings column 3 to the left edge, giving
    // a single horizontal call.
    grid.RefreshCurrentCell(6, 3, 0, 2, 1);
    ASSERT_EQ(1u, grid.m_scrollCalls.size());
    EXPECT_FALSE(grid.m_scrollCalls[0].bVertical);
    EXPECT_EQ(3, grid.m_scrollCalls[0].nPosition);
}

TEST_F(SelectionG, InvalidateSelectionCoversEveryRange)
{
    HWND hWnd = m_pGrid->m_hWnd;
    Click(2, 2);
    m_pGrid->SetSelectionRange(4, 6, 5, 8, 2, 2, 1, FALSE);
    ::ValidateRect(hWnd, NULL);
    // The window was validated just before, so the update region holds only what this call adds
    // and nothing left over from the click.
    m_pGrid->InvalidateSelection();
    RECT rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(hWnd, &rcUpdate, FALSE));
    CZKGridDC dc(m_pGrid.get());
    RECT rcWant;
    RECT rc0 = m_pGrid->GetRangeRect(&dc, 0);
    RECT rc1 = m_pGrid->GetRangeRect(&dc, 1);
    ::UnionRect(&rcWant, &rc0, &rc1);
    // GetUpdateRect gives the box around the whole region. It is therefore compared with the union
    // of both range rectangles; missing one range would make the box smaller.
    EXPECT_EQ(Str(rcWant), Str(rcUpdate));
    ::ValidateRect(hWnd, NULL);
}
