// The overflow cell: a long text runs on over the empty overflow cells to
// its right, stops before a cell that shows something, stays in its row,
// reaches into the first shown column when its own cell has scrolled off,
// survives a repaint of part of the run, and edits in a widened editor.

#include "tests/grid/windows/DibPixels.h"
#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKOverFlowCell.h"
#include "grid/engine/ZKGridDC.h"

namespace
{
const char* const kLong = "WWWWWWWWWWWWWWWWWWWW";

// Columns 1 to 4 get the overflow class, while column 5 keeps the fixture's own. The tests store a
// long text, paint the grid into a bitmap and count text-coloured pixels per cell. Ink in a cell
// that holds no text of its own is therefore the run-on from its left.
class OverFlowCellTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        GridWindowTest::SetUp();
        for (int c = 1; c <= 4; ++c)
            m_grid.SetColumnsCellObject(c, c, "CZKOverFlowCell", -1);
        m_grid.Redraw();
        PumpMessages();
    }

    // The whole grid as the window paints it.
    void PaintGrid(CDibPixels& pixels)
    {
        m_grid.Paint(&pixels.DC());
    }

    RECT Cell(int nRow, int nCol) { return m_grid.GetCellRect(nRow, nCol); }

    // Text-coloured pixels inside a cell's grid lines.
    int Ink(const CDibPixels& pixels, int nRow, int nCol)
    {
        RECT rc = Cell(nRow, nCol);
        // The edges of the cell rectangle are grid lines, so counting starts one pixel inside the
        // left and top ones.
        return pixels.Count(m_grid.m_crText, rc.left + 1, rc.top + 1, rc.right, rc.bottom);
    }
};
} // namespace

TEST_F(OverFlowCellTest, Defaults)
{
    CZKOverFlowCell* pCell = dynamic_cast<CZKOverFlowCell*>(CellObject(2, 2));
    ASSERT_TRUE(pCell != NULL);
    EXPECT_EQ(pCell->m_nDrawTextFormat, 0x960u);
    EXPECT_EQ(pCell->m_dwEditorStyle, 0x1084u);
    EXPECT_FALSE(pCell->m_bWordWrap);
    EXPECT_EQ(pCell->m_nVertAlign, 0);
    EXPECT_EQ(pCell->m_nHorzAlign, 0);
}

TEST_F(OverFlowCellTest, LongTextRunsOnAcrossEmptyOverflowCellsOfItsRowOnly)
{
    SetText(2, 2, kLong);
    CDibPixels pixels(360, 220, 0xFFFFFF);
    PaintGrid(pixels);
    EXPECT_GT(Ink(pixels, 2, 2), 0);
    EXPECT_GT(Ink(pixels, 2, 3), 0) << "runs on into the next empty cell";
    EXPECT_GT(Ink(pixels, 2, 4), 0) << "and the one after";
    EXPECT_EQ(Ink(pixels, 2, 1), 0) << "nothing to its left";
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(Ink(pixels, 3, c), 0) << "row below, column " << c;
    // The row's grid lines under the run-on stay.
    const RECT below = Cell(2, 3);
    // Read at the middle of column 3, where the text runs over: it must not paint across the row's
    // lines.
    EXPECT_EQ(pixels.At((below.left + below.right) / 2, below.bottom), m_grid.m_crGridLine) << "bottom line";
    EXPECT_EQ(pixels.At((below.left + below.right) / 2, below.top), m_grid.m_crGridLine) << "top line";
}

TEST_F(OverFlowCellTest, RunOnStopsBeforeACellThatShowsSomething)
{
    struct Case
    {
        const char* name;
        int nCol;               // the cell that shows something
        const char* className;  // its class
        const char* text;
    } cases[] = {
        { "an overflow cell with text", 3, "CZKOverFlowCell", "x" },
        { "an edit cell with text", 3, "CZKEditCell", "x" },
        { "an empty edit cell", 3, "CZKEditCell", "" },
    };
    for (const Case& c : cases)
    {
        m_grid.SetColumnsCellObject(c.nCol, c.nCol, c.className, -1);
        SetText(2, c.nCol, c.text);
        // The first picture is taken with column 2 empty. Whatever the stopping cell shows by
        // itself is then in both pictures, and a difference from its left edge onwards can only be
        // the run-on.
        SetText(2, 2, "");
        m_grid.Redraw();
        PumpMessages();
        CDibPixels without(360, 220, 0xFFFFFF);
        PaintGrid(without);
        SetText(2, 2, kLong);
        CDibPixels with(360, 220, 0xFFFFFF);
        PaintGrid(with);
        EXPECT_GT(Ink(with, 2, 2), 0) << c.name;
        const RECT stop = Cell(2, c.nCol);
        for (int x = stop.left; x < 360; ++x)
            for (int y = stop.top; y <= stop.bottom; ++y)
                if (with.At(x, y) != without.At(x, y))
                {
                    ADD_FAILURE() << c.name << ": the run-on reaches (" << x << ", " << y << ")";
                    // The break leaves only the inner loop. Setting x to the width ends the outer
                    // one too, so a case reports one pixel at most.
                    x = 360;
                    break;
                }
        // The next case, and its column 4, expect an empty overflow cell here again.
        m_grid.SetColumnsCellObject(c.nCol, c.nCol, "CZKOverFlowCell", -1);
        SetText(2, c.nCol, "");
    }
}

TEST_F(OverFlowCellTest, ScrolledOffTextStillReachesIntoTheFirstShownColumn)
{
    SetText(2, 1, kLong);
    // Wider than the grid, so that it scrolls.
    m_grid.SetColumnWidth(5, 200.0f, TRUE, 0, -1);
    PumpMessages();
    // One step to the right takes column 1, which holds the text, out of view.
    m_grid.OnGridHScroll(SB_LINERIGHT, 0, NULL);
    PumpMessages();
    // Both checks make sure that the text's own cell is really off the screen: a negative visible
    // index means it is not shown.
    ASSERT_EQ(m_grid.GetFirstDataCol(), 2);
    ASSERT_LT(m_grid.ColToVisibleIndex(1), 0);
    CDibPixels pixels(360, 220, 0xFFFFFF);
    PaintGrid(pixels);
    // Column 2 has no text stored, so its ink comes from the cell scrolled off to its left.
    EXPECT_GT(Ink(pixels, 2, 2), 0);
    // The fixed column shows its own face only.
    SetText(2, 1, "");
    // The fixed column may have text-coloured pixels of its own, so its count is compared with a
    // picture without the long text instead of with 0.
    CDibPixels empty(360, 220, 0xFFFFFF);
    PaintGrid(empty);
    const RECT fixed = Cell(2, 0);
    EXPECT_EQ(pixels.Count(m_grid.m_crText, fixed.left, fixed.top, fixed.right, fixed.bottom),
              empty.Count(m_grid.m_crText, fixed.left, fixed.top, fixed.right, fixed.bottom));
}

TEST_F(OverFlowCellTest, RepaintingPartOfTheRunShowsItAgain)
{
    SetText(2, 2, kLong);
    CDibPixels whole(360, 220, 0xFFFFFF);
    PaintGrid(whole);
    ASSERT_GT(Ink(whole, 2, 3), 0);
    for (int nCol : { 3, 4 })
    {
        // What a window does for a column scrolled into view: only its cells repaint.
        CDibPixels part(360, 220, 0xFFFFFF);
        PaintGrid(part);
        RECT cell = Cell(2, nCol);
        // One pixel more each way takes in the closing grid lines, which must be repainted as
        // well.
        cell.right += 1;
        cell.bottom += 1;
        part.Fill(0xFFFFFF);
        PaintGrid(part);
        // The cell is wiped before the clip is set. The paint that follows can touch only this
        // cell, so the part of the text that belongs here must be drawn again although column 2,
        // where it starts, lies outside the clip.
        HBRUSH hWhite = ::CreateSolidBrush(0xFFFFFF);
        ::FillRect(part.DC().m_hDC, &cell, hWhite);
        ::DeleteObject(hWhite);
        ::IntersectClipRect(part.DC().m_hDC, cell.left, cell.top, cell.right, cell.bottom);
        PaintGrid(part);
        ::SelectClipRgn(part.DC().m_hDC, NULL);
        // The comparison covers the whole bitmap: the wiped cell must be back and the rest
        // unchanged.
        EXPECT_EQ(part.Differences(whole), 0) << "column " << nCol << " repainted alone";
    }
}

TEST_F(OverFlowCellTest, PrintedRunOnStopsAtTheSameCell)
{
    SetText(2, 2, kLong);
    m_grid.SetColumnsCellObject(4, 4, "CZKEditCell", -1);
    SetText(2, 4, "");
    m_grid.Redraw();
    PumpMessages();
    CZKOverFlowCell* pCell = dynamic_cast<CZKOverFlowCell*>(CellObject(2, 2));
    ASSERT_TRUE(pCell != NULL);
    CDibPixels pixels(360, 220, 0xFFFFFF);
    // The flag is set on the device context, and the cell is then drawn directly, without
    // PaintGrid. No other cell draws, so the ink in column 3 can only come from this call.
    pixels.DC().m_bPrinting = TRUE;
    RECT cell = Cell(2, 2);
    // The frame reaches one pixel past the cell rectangle to include the right and bottom grid
    // lines.
    RECT frame = { cell.left, cell.top, cell.right + 1, cell.bottom + 1 };
    RECT text = m_grid.GetCellTextRect(cell.left, cell.top, cell.right, cell.bottom, &pixels.DC());
    ::SelectObject(pixels.DC().m_hDC, m_grid.m_font.m_hObject);
    pCell->DrawText(&pixels.DC(), 2, 2, &frame, &text);
    EXPECT_GT(Ink(pixels, 2, 2), 0);
    EXPECT_GT(Ink(pixels, 2, 3), 0);
    EXPECT_EQ(Ink(pixels, 2, 4), 0) << "an edit cell stops the printed run-on too";
}

TEST_F(OverFlowCellTest, EditorWidensToTheTextAndEndingRepaintsTheRow)
{
    SetText(2, 2, kLong);
    MakeCurrent(2, 2);
    PostKey(m_grid.m_hWnd, VK_F2);
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), kLong);
    SIZE size = { 0, 0 };
    {
        // Measured in the grid's own device context, which the block releases before the editor's
        // window is measured.
        CZKGridDC dc(&m_grid);
        ::GetTextExtentPoint32(dc.m_hDC, kLong, (int)strlen(kLong), &size);
    }
    RECT rc;
    ::GetWindowRect(hEditor, &rc);
    EXPECT_GE(rc.right - rc.left, size.cx) << "as wide as the text";
    // If the measuring failed, size.cx would stay 0 and the comparison above would pass for an
    // editor of any width. This check catches that.
    EXPECT_GT(size.cx, 60);

    // Pending painting is done now, so that the update region read below holds only what the end
    // of the edit invalidated.
    m_grid.UpdateWindow();
    ::SendMessage(hEditor, EM_SETSEL, 0, 1);
    ::SendMessage(hEditor, EM_REPLACESEL, FALSE, (LPARAM) "M");
    // This ends the edit and stores the text. The first of the 20 letters was replaced, so the
    // result starts with "MW".
    CellObject(2, 2)->Edit(FALSE, TRUE);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Text(2, 2).substr(0, 2), "MW");
    HRGN hUpdate = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(m_grid.m_hWnd, hUpdate, FALSE);
    // Column 5 lies beyond the overflow columns, so finding it in the region shows that more than
    // the edited cell is repainted.
    const RECT distant = Cell(2, 5);
    EXPECT_TRUE(::PtInRegion(hUpdate, distant.left + 5, distant.top + 5)) << "the whole row is repainted";
    ::DeleteObject(hUpdate);
    PumpMessages();
}
