// Column captions by letters: the lettering itself, and the cell drawing it
// as a centred header caption.

#include "tests/grid/windows/DibPixels.h"
#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/cells/ZKLetteredHeaderCell.h"

namespace
{
// Row 0 is made of lettered header cells, while column 0 below it keeps plain header cells, which
// serve as the reference for the drawing.
class LetteredHeaderCellTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        GridWindowTest::SetUp();
        m_grid.SetRowsCellObject(0, 0, "CZKLetteredHeaderCell", -1);
        m_grid.Redraw();
        PumpMessages();
    }

    // The cell's caption as pixels of its text rectangle.
    void DrawCaption(CZKGridCellObject* pCell, CDibPixels& pixels)
    {
        // Lettered cell and reference are drawn into the same rectangles at the origin, wherever
        // they stand in the grid, so their pixels can be compared directly.
        RECT frame = CellFrameAtOrigin(60, 20);
        RECT text = CellTextAtOrigin(60, 20);
        pCell->DrawText(&pixels.DC(), pCell->m_nRow, pCell->m_nCol, &frame, &text);
    }

    // A plain header cell of column 0, centred like the lettered ones, showing text.
    void DrawReference(const char* text, CDibPixels& pixels)
    {
        // The reference cell draws its stored text, so the expected caption is simply stored in
        // it.
        SetText(3, 0, text);
        CZKHeaderCell* pHeader = dynamic_cast<CZKHeaderCell*>(CellObject(3, 0));
        // A failed ASSERT leaves only this helper, not the calling test, which then compares
        // against an undrawn surface.
        ASSERT_TRUE(pHeader != NULL);
        pHeader->m_nVertAlign = 1;
        pHeader->m_nHorzAlign = 1;
        DrawCaption(pHeader, pixels);
    }
};
} // namespace

TEST(ColumnLetters, CountOnPastTheLastLetter)
{
    // One letter covers 0 to 25 and two letters cover 26 to 701 (26 + 26 * 26 = 702 captions in
    // all), so 702 starts at "AAA" and 728, which is 26 further, is "ABA". There is no zero digit:
    // with ten digits as the alphabet, 10 gives "00", not "10". A negative index or an empty
    // alphabet gives an empty caption.
    const CString abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case
    {
        int k;
        const char* alphabet;
        const char* caption;
    } cases[] = {
        { 0, abc, "A" },       { 25, abc, "Z" },      { 26, abc, "AA" },
        { 51, abc, "AZ" },     { 52, abc, "BA" },     { 701, abc, "ZZ" },
        { 702, abc, "AAA" },   { 728, abc, "ABA" },   { -1, abc, "" },
        { 9, "0123456789", "9" }, { 10, "0123456789", "00" }, { 3, "", "" },
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CZKLetteredHeaderCell::ColumnLetters(c.k, c.alphabet), c.caption)
            << "k " << c.k << " in \"" << c.alphabet << "\"";
}

TEST_F(LetteredHeaderCellTest, CentredDefaults)
{
    CZKLetteredHeaderCell* pCell = dynamic_cast<CZKLetteredHeaderCell*>(CellObject(0, 1));
    ASSERT_TRUE(pCell != NULL);
    // DT_NOPREFIX, DT_EXPANDTABS, DT_SINGLELINE, DT_VCENTER and DT_CENTER together.
    EXPECT_EQ(pCell->m_nDrawTextFormat, 0x865u);
    EXPECT_EQ(pCell->m_nVertAlign, 1);
    EXPECT_EQ(pCell->m_nHorzAlign, 1);
    EXPECT_FALSE(pCell->m_bWordWrap);
    EXPECT_EQ(pCell->m_crBack, m_grid.GetSheetGridSettings(-1)->m_crHeader) << "a header's face";
}

TEST_F(LetteredHeaderCellTest, DrawsTheLettersOfItsColumnNotTheStoredText)
{
    // The letter index is the column number less one: column 3 gives index 2 and "C", and column 0
    // gives -1 and so no caption. With "XYZ" column 2 takes the second letter, Y.
    struct Case
    {
        int nCol;
        const char* alphabet;   // NULL: the grid's own
        const char* caption;
    } cases[] = {
        { 1, NULL, "A" },
        { 3, NULL, "C" },
        { 0, NULL, "" },        // the fixed column
        { 2, "XYZ", "Y" },
    };
    // The grid's own alphabet is kept for the cases without one and for putting back at the end.
    const CString alphabet = m_grid.m_strColumnAlphabet;
    for (const Case& c : cases)
    {
        m_grid.m_strColumnAlphabet = c.alphabet != NULL ? CString(c.alphabet) : alphabet;
        // A different text is stored in the cell, so drawing that text instead of the letters
        // would show up as differing pixels.
        SetText(0, c.nCol, "stored");
        CZKGridCellObject* pCell = CellObject(0, c.nCol);
        ASSERT_TRUE(dynamic_cast<CZKLetteredHeaderCell*>(pCell) != NULL) << c.nCol;
        CDibPixels drawn(61, 21, 0xFFFFFF), expected(61, 21, 0xFFFFFF);
        DrawCaption(pCell, drawn);
        DrawReference(c.caption, expected);
        EXPECT_EQ(drawn.Differences(expected), 0) << "column " << c.nCol << " shows \"" << c.caption << "\"";
    }
    m_grid.m_strColumnAlphabet = alphabet;
}

TEST_F(LetteredHeaderCellTest, CaptionTurnsGreyWhileInputIsOff)
{
    CZKGridCellObject* pCell = CellObject(0, 1);
    ASSERT_TRUE(pCell != NULL);
    // Black is set explicitly, because the test tells the two states apart by counting pure black
    // and grey 0x808080 pixels.
    pCell->m_crText = 0;
    for (BOOL bInput : { TRUE, FALSE })
    {
        m_grid.m_bInputEnabled = bInput;
        CDibPixels pixels(61, 21, 0xFFFFFF);
        DrawCaption(pCell, pixels);
        // Each colour must be there in one state and absent in the other, so a caption drawn in
        // both colours fails too.
        EXPECT_EQ(pixels.Count(0x000000) > 0, bInput != FALSE) << bInput;
        EXPECT_EQ(pixels.Count(0x808080) > 0, bInput == FALSE) << bInput;
    }
    m_grid.m_bInputEnabled = TRUE;
}
