// Row captions by number: the row's own index, drawn as a centred header
// caption.

#include "tests/grid/windows/DibPixels.h"
#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/cells/ZKNumberedHeaderCell.h"

namespace
{
// Column 0 gets the numbered class, and Draw paints a given cell object at the origin of a bitmap.
// A cell in column 0 and a reference cell elsewhere can then be compared pixel by pixel, wherever
// they stand in the grid.
class NumberedHeaderCellTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        GridWindowTest::SetUp();
        m_grid.SetColumnsCellObject(0, 0, "CZKNumberedHeaderCell", -1);
        m_grid.Redraw();
        PumpMessages();
    }

    void Draw(CZKGridCellObject* pCell, CDibPixels& pixels)
    {
        RECT frame = CellFrameAtOrigin(40, 20);
        RECT text = CellTextAtOrigin(40, 20);
        pCell->DrawText(&pixels.DC(), pCell->m_nRow, pCell->m_nCol, &frame, &text);
    }
};
} // namespace

TEST_F(NumberedHeaderCellTest, DrawsTheRowIndexNotTheStoredText)
{
    struct Case
    {
        int nFixedRows;
        int nRow;
        const char* caption;
    } cases[] = {
        { 1, 1, "1" },
        { 1, 3, "3" },
        { 1, 9, "9" },
        { 2, 2, "2" },  // fixed rows are not subtracted
    };
    for (const Case& c : cases)
    {
        // The grid, its sheet settings and the first scrolling and visible rows are changed
        // together so that they agree before the redraw. With 2 fixed rows the first scrolling row
        // is row 2, whose caption must still be "2".
        m_grid.m_nFixedRows = c.nFixedRows;
        m_grid.GetSheetGridSettings(-1)->m_nFixedRows = c.nFixedRows;
        m_grid.m_nFirstScrollRow = m_grid.m_nFirstVisibleRow = c.nFixedRows;
        m_grid.Redraw();
        PumpMessages();
        // This text differs from every expected caption, so drawing it would show up as
        // differences from the reference.
        SetText(c.nRow, 0, "stored");
        CZKGridCellObject* pCell = CellObject(c.nRow, 0);
        ASSERT_TRUE(dynamic_cast<CZKNumberedHeaderCell*>(pCell) != NULL) << c.nRow;
        EXPECT_EQ(pCell->m_nDrawTextFormat, 0x865u);
        // Row 0 of column 1 is a plain header: centred, it shows what the
        // caption should look like.
        SetText(0, 1, c.caption);
        CZKHeaderCell* pReference = dynamic_cast<CZKHeaderCell*>(CellObject(0, 1));
        ASSERT_TRUE(pReference != NULL);
        pReference->m_nVertAlign = 1;
        pReference->m_nHorzAlign = 1;
        CDibPixels drawn(41, 21, 0xFFFFFF), expected(41, 21, 0xFFFFFF);
        Draw(pCell, drawn);
        Draw(pReference, expected);
        // Two blank bitmaps would also have no differences, so there must be some ink first.
        EXPECT_GT(drawn.Count(pCell->m_crText), 0) << "row " << c.nRow;
        EXPECT_EQ(drawn.Differences(expected), 0) << "row " << c.nRow << " shows " << c.caption;
    }
}

TEST_F(NumberedHeaderCellTest, CaptionTurnsGreyWhileInputIsOff)
{
    CZKGridCellObject* pCell = CellObject(4, 0);
    ASSERT_TRUE(pCell != NULL);
    // Black as the normal colour keeps the two counts below apart: black pixels with input on,
    // grey ones with it off.
    pCell->m_crText = 0;
    for (BOOL bInput : { TRUE, FALSE })
    {
        m_grid.m_bInputEnabled = bInput;
        CDibPixels pixels(41, 21, 0xFFFFFF);
        Draw(pCell, pixels);
        EXPECT_EQ(pixels.Count(0x000000) > 0, bInput != FALSE) << bInput;
        EXPECT_EQ(pixels.Count(0x808080) > 0, bInput == FALSE) << bInput;
    }
    m_grid.m_bInputEnabled = TRUE;
}
