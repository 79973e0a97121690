// Header and check-box cells by their pixels, drawn into a 32-bit DIB
// section the size of the cell's frame; and the check box's input.

#include "tests/grid/windows/DibPixels.h"
#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKCheckBoxCell.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/engine/ZKGridCellObject.h"

namespace
{
const COLORREF GREY = 0x808080;
const COLORREF WHITE = 0xFFFFFF;
const COLORREF BLACK = 0x000000;

class CellDrawingTest : public GridWindowTest
{
protected:
    // The frame of a 60 x 20 cell at the DIB's origin, as the engine hands it.
    RECT Frame() { return CellFrameAtOrigin(60, 20); }
    RECT TextRect() { return CellTextAtOrigin(60, 20); }
};
} // namespace

TEST_F(CellDrawingTest, HeaderFaceOnTheScreenAndPrinted)
{
    CZKHeaderCell* pHeader = dynamic_cast<CZKHeaderCell*>(CellObject(0, 2));
    ASSERT_TRUE(pHeader != NULL);
    struct Case
    {
        const char* name;
        BOOL bPrinting;
        BOOL bGridLines;
        COLORREF outline;
        COLORREF highlight;    // inner left and top lines
        COLORREF shadow;       // inside the right and bottom edges
    } cases[] = {
        { "screen", FALSE, TRUE, GREY, WHITE, (COLORREF)-1 },
        { "screen, no grid lines", FALSE, FALSE, GREY, WHITE, GREY },
        { "printed", TRUE, TRUE, BLACK, (COLORREF)-1, BLACK },
    };
    for (const Case& c : cases)
    {
        m_grid.m_bShowGridLines = c.bGridLines;
        if (CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1))
            pSettings->m_bShowGridLines = c.bGridLines;
        CDibPixels pixels(70, 30, 0x123456);
        pixels.DC().m_bPrinting = c.bPrinting;
        RECT frame = Frame();
        pHeader->DrawBackground(&pixels.DC(), &frame);
        EXPECT_EQ(pixels.At(0, 10), c.outline) << c.name << ": left edge";
        EXPECT_EQ(pixels.At(30, 0), c.outline) << c.name << ": top edge";
        COLORREF face = pixels.At(30, 10);
        EXPECT_EQ(face, pHeader->m_crBack) << c.name;
        if (c.highlight != (COLORREF)-1)
        {
            EXPECT_EQ(pixels.At(1, 10), c.highlight) << c.name;
            EXPECT_EQ(pixels.At(30, 1), c.highlight) << c.name;
        }
        else
        {
            EXPECT_NE(pixels.At(1, 10), WHITE) << c.name << ": no highlight";
            EXPECT_NE(pixels.At(30, 1), WHITE) << c.name;
        }
        if (c.shadow != (COLORREF)-1)
        {
            EXPECT_EQ(pixels.At(frame.right - 2, 10), c.shadow) << c.name << ": right shadow";
            EXPECT_EQ(pixels.At(30, frame.bottom - 2), c.shadow) << c.name << ": bottom shadow";
        }
        else
        {
            EXPECT_EQ(pixels.At(frame.right - 2, 10), face) << c.name << ": no shadow with grid lines";
        }
    }
}

TEST_F(CellDrawingTest, HeaderCaptionsTurnGreyWhileInputIsOff)
{
    CZKHeaderCell* pHeader = dynamic_cast<CZKHeaderCell*>(CellObject(0, 2));
    ASSERT_TRUE(pHeader != NULL);
    SetText(0, 2, "WWWW");
    for (BOOL bInput : { TRUE, FALSE })
    {
        m_grid.m_bInputEnabled = bInput;
        pHeader->m_crText = BLACK;
        CDibPixels pixels(70, 30, WHITE);
        RECT frame = Frame();
        RECT text = TextRect();
        pHeader->DrawText(&pixels.DC(), 0, 2, &frame, &text);
        EXPECT_EQ(pixels.Count(BLACK) > 0, bInput != FALSE) << bInput;
        EXPECT_EQ(pixels.Count(GREY) > 0, bInput == FALSE) << bInput;
    }
    m_grid.m_bInputEnabled = TRUE;
}

TEST_F(CellDrawingTest, HeaderTakesTheGridsHeaderColour)
{
    CZKHeaderCell* pHeader = dynamic_cast<CZKHeaderCell*>(CellObject(0, 2));
    ASSERT_TRUE(pHeader != NULL);
    EXPECT_TRUE(pHeader->m_bGridBack);
    CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1);
    COLORREF crHeader = pSettings != NULL ? pSettings->m_crHeader : m_grid.m_crHeader;
    EXPECT_EQ(pHeader->m_crBack, crHeader);
}

TEST_F(CellDrawingTest, CheckBoxShowsACrossForOneOnly)
{
    SetColumnClass(3, RUNTIME_CLASS(CZKCheckBoxCell));
    CZKCheckBoxCell* pBox = dynamic_cast<CZKCheckBoxCell*>(CellObject(2, 3));
    ASSERT_TRUE(pBox != NULL);
    EXPECT_FALSE(pBox->m_bGridBack);
    EXPECT_EQ(pBox->m_crBack, ::GetSysColor(COLOR_BTNFACE));
    struct Case
    {
        const char* text;
        BOOL bCross;
    } cases[] = { { "1", TRUE }, { "0", FALSE }, { "", FALSE }, { "yes", FALSE } };
    for (const Case& c : cases)
    {
        SetText(2, 3, c.text);
        CDibPixels pixels(70, 30, 0x123456);
        RECT frame = Frame();
        RECT text = TextRect();
        pBox->DrawText(&pixels.DC(), 2, 3, &frame, &text);
        ASSERT_GT(pBox->m_nBoxWidth, 2) << c.text;
        // Centred in the frame less 2 pixels all round.
        int s = pBox->m_nBoxWidth;
        int x = 2 + (frame.right - 2 - s - 2) / 2;
        int y = 2 + (frame.bottom - 2 - s - 2) / 2;
        RECT b = { x, y, x + s, y + s };
        int cx = (b.left + b.right) / 2;
        int cy = (b.top + b.bottom) / 2;
        EXPECT_EQ(pixels.At(b.left, cy), BLACK) << c.text << ": the box's frame";
        EXPECT_EQ(pixels.At(cx, cy) == BLACK, c.bCross != FALSE) << "text \"" << c.text << "\"";
        EXPECT_EQ(pixels.At(b.left + 1, b.top + 1) == BLACK, c.bCross != FALSE) << c.text;
    }
}

TEST_F(CellDrawingTest, CheckBoxSpaceAndClickWriteOneOrZero)
{
    SetColumnClass(3, RUNTIME_CLASS(CZKCheckBoxCell));
    struct Case
    {
        const char* before;
        char typed;
        const char* after;
    } cases[] = {
        { "1", ' ', "0" }, { "0", ' ', "1" }, { "", ' ', "1" }, { "yes", ' ', "1" },
        { "1", 'a', "1" }, { "0", 'x', "0" },
    };
    for (const Case& c : cases)
    {
        SetText(2, 3, c.before);
        MakeCurrent(2, 3);
        PostChar(m_grid.m_hWnd, c.typed);
        EXPECT_EQ(Text(2, 3), c.after) << "\"" << c.before << "\" + '" << c.typed << "'";
        EXPECT_EQ(Editor(), (HWND)NULL);
    }

    SetText(4, 3, "");
    MakeCurrent(2, 2);
    Click(4, 3);
    EXPECT_EQ(Text(4, 3), "1") << "one click ticks an unticked box";
}
