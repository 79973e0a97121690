// Row heights and column widths in both units, the defaults derived from the
// font, hidden columns, and the sizes while printing through a test DC.

#include "tests/grid/engine/LayoutFixture.h"

#include <cmath>
#include <limits>

namespace
{
// An engine without a window; its hooks can change what is stored.
class CHookedEngine : public CZKGridEngine
{
public:
    // There is no window to paint, so the repaint does nothing.
    void RepaintNow() override {}
    void OnRowHeightChanged(int nRow, float* pHeight, int nUnits) override
    {
        // Records the units exactly as the engine passes them. The initial 99 is not one of the
        // units the tests use, so a hook that never ran can be told apart.
        m_nHookUnits = nUnits;
        // The height comes in by pointer, and what is written here is what the engine stores. A
        // negative m_fReplace leaves it alone.
        if (m_fReplace >= 0)
            *pHeight = m_fReplace;
    }
    float m_fReplace = -1;
    int m_nHookUnits = 99;
};

struct Metrics
{
    TEXTMETRIC tm;
    int logPixelsY;
    CSize sample;
};

// What the engine's own grid device context measures.
Metrics Measure(CZKGridEngine& engine)
{
    Metrics m;
    // The device context is built from the engine and measures with its current font. Values taken
    // before a font change are therefore stale and have to be measured again.
    CZKGridDC dc(&engine);
    dc.GetTextMetrics(&m.tm);
    m.logPixelsY = dc.GetDeviceCaps(LOGPIXELSY);
    m.sample = dc.GetTextExtent(engine.m_strSampleText);
    return m;
}
}

using SizeTest = LayoutFixture;

TEST_F(SizeTest, RowHeightsInPointsAndPixels)
{
    CTestGridWnd& g = Grid();
    ASSERT_EQ(96, Measure(g).logPixelsY) << "the expectations are for a 96-dpi display";
    // Fractions are cut off before the conversion, not rounded: 20.9 pixels are stored as 20,
    // which gives MulDiv(20, 72, 96) = 15 points.
    struct
    {
        float value;
        int units;
        int pixels;
        float points;
    } cases[] = {
        { 12.7f, 1, 16, 12.0f },   // whole points: MulDiv(12, 96, 72)
        { 20.0f, 0, 20, 15.0f },
        { 20.9f, 0, 20, 15.0f },
        { 9.0f, 1, 12, 9.0f },
        { 0.0f, 0, 0, 0.0f },
    };
    for (const auto& c : cases)
    {
        // Every case writes the same row, so each one also shows that both units of the previous
        // entry are replaced.
        g.SetRowHeight(5, c.value, FALSE, c.units, -1);
        EXPECT_EQ(c.pixels, g.GetRowHeight(5, 0, -1)) << c.value << " in units " << c.units;
        EXPECT_FLOAT_EQ(c.points, g.GetRowHeight(5, 1, -1)) << c.value << " in units " << c.units;
    }
    // In mode 1 the value 24 is taken as points, which makes MulDiv(24, 96, 72) = 32 pixels.
    g.m_nSizeUnitMode = 1;
    g.SetRowHeight(6, 24.0f, FALSE, -1, -1);
    EXPECT_EQ(32, g.GetRowHeight(6, 0, -1)) << "units -1: the grid's mode";
    EXPECT_FLOAT_EQ(24.0f, g.GetRowHeight(6, -1, -1));
    EXPECT_FLOAT_EQ(g.m_fDefRowHeightPts, g.GetRowHeight(500, 1, -1)) << "no entry: the default";
}

TEST_F(SizeTest, ColumnWidthsInCharactersAndPixels)
{
    CTestGridWnd& g = Grid();
    int ave = Measure(g).tm.tmAveCharWidth;
    ASSERT_GT(ave, 0);
    // The two units are derived separately from the 7.5 given. The characters are cut to 7, but
    // the pixels come from the full 7.5. With an average width of 6 that is 45 pixels, not 42.
    g.SetColumnWidth(3, 7.5f, FALSE, 1, -1);
    EXPECT_FLOAT_EQ(7.0f, g.GetColumnWidth(3, 1, -1)) << "whole characters";
    EXPECT_EQ((int)(7.5f * ave), g.GetColumnWidth(3, 0, -1));
    EXPECT_EQ((int)(7.5f * ave), g.GetColumnWidthPixels(3)) << "the layout width is written too";

    g.SetColumnWidth(4, 61.0f, FALSE, 0, -1);
    EXPECT_EQ(61, g.GetColumnWidth(4, 0, -1));
    // Characters derived from pixels are cut to hundredths. With an average width of 6, 61 pixels
    // make 10.1666, stored as 10.16.
    EXPECT_FLOAT_EQ((int)(61.0f / ave * 100) * 0.01f, g.GetColumnWidth(4, 1, -1));

    // A hidden column is 0 in every unit, whatever its entries say.
    g.m_hiddenCols.SetAt(4, 1);
    for (int units : { 0, 1, -1 })
        EXPECT_EQ(0.0f, g.GetColumnWidth(4, units, -1)) << "units " << units;
    EXPECT_EQ(0, g.GetColumnWidthPixels(4));
    EXPECT_TRUE(g.IsColumnHidden(4, -1));
    // The extents come from the last layout, so it has to be rebuilt after the hidden map was
    // changed directly.
    g.RefreshCellList(0, 0);
    EXPECT_EQ(g.ColExtentAt(4).nStart, g.ColExtentAt(4).nEnd) << "it takes no room in the layout";
}

TEST_F(SizeTest, TheLayoutReadsThePixelMapAndOnlyTheWidthInPixelsTheLayoutMap)
{
    CTestGridWnd& g = Grid();
    // Fitting writes both maps; printing rescales only the pixel map.
    g.m_colWidths.SetAt(2, 90);
    // Written straight into the maps, because SetColumnWidth would give both the same width. The
    // difference between 90 and 70 shows which map each reader uses.
    g.m_layoutColWidths.SetAt(2, 70);
    g.RefreshCellList(0, 0);
    EXPECT_EQ(90, g.ColExtentAt(2).nEnd - g.ColExtentAt(2).nStart);
    EXPECT_EQ(90, g.GetColumnWidth(2, 0, -1));
    EXPECT_EQ(70, g.GetColumnWidthPixels(2));
}

TEST_F(SizeTest, PixelModeDefaultsComeFromTheSampleText)
{
    CTestGridWnd& g = Grid();
    ASSERT_EQ(CString("Some String"), g.m_strSampleText);
    // Zero means that a default is not known yet, and RecalcMetrics fills in only such values.
    g.m_nDefRowHeight = g.m_nDefColWidth = 0;
    g.m_fDefRowHeightPts = g.m_fDefColWidthChars = 0;
    {
        // The inner block releases this device context before Measure opens another one for the
        // same grid.
        CZKGridDC dc(&g);
        g.RecalcMetrics(&dc);
    }
    Metrics m = Measure(g);
    EXPECT_EQ(m.sample.cy + 3, g.m_nDefRowHeight);
    EXPECT_EQ(m.sample.cx + 3, g.m_nDefColWidth);
    EXPECT_FLOAT_EQ((float)::MulDiv(m.sample.cy + 3, 72, m.logPixelsY), g.m_fDefRowHeightPts);
    // The default in characters is the length of the sample text, and "Some String" has 11.
    EXPECT_FLOAT_EQ(11.0f, g.m_fDefColWidthChars);
    EXPECT_EQ(m.sample.cx + 3, g.GetColumnWidth(50, 0, -1)) << "a column without entry";

    // Known defaults are left alone.
    g.m_nDefColWidth = 77;
    {
        CZKGridDC dc(&g);
        g.RecalcMetrics(&dc);
    }
    EXPECT_EQ(77, g.m_nDefColWidth);
}

TEST_F(SizeTest, CharacterModeDefaultsComeFromTheFontMetrics)
{
    CTestGridWnd& g = Grid();
    g.m_nSizeUnitMode = 1;
    g.m_nDefRowHeight = g.m_nDefColWidth = 0;
    g.m_fDefRowHeightPts = g.m_fDefColWidthChars = 0;
    {
        CZKGridDC dc(&g);
        g.RecalcMetrics(&dc);
    }
    Metrics m = Measure(g);
    // Each character counts its average width plus the overhang plus one pixel. With 6 and 0 that
    // is 7, so the ten default characters and the margin of 3 make 73 pixels.
    int perChar = m.tm.tmAveCharWidth + m.tm.tmOverhang + 1;
    EXPECT_FLOAT_EQ(10.0f, g.m_fDefColWidthChars);
    EXPECT_EQ(perChar * 10 + 3, g.m_nDefColWidth);
    EXPECT_EQ(m.tm.tmHeight + m.tm.tmExternalLeading + 3, g.m_nDefRowHeight);
    EXPECT_FLOAT_EQ((float)::MulDiv(g.m_nDefRowHeight, 72, m.logPixelsY), g.m_fDefRowHeightPts);

    // Points known from another mode but no pixels: rows still get a height.
    g.m_nDefRowHeight = 0;
    g.m_fDefRowHeightPts = 12;
    g.m_nDefColWidth = 0;
    {
        CZKGridDC dc(&g);
        g.RecalcMetrics(&dc);
    }
    // The 12 points are converted directly, MulDiv(12, 96, 72) = 16, without the margin of 3 that
    // a measured height gets.
    EXPECT_EQ(16, g.m_nDefRowHeight);
}

TEST_F(SizeTest, DefaultColumnWidthInEitherUnit)
{
    CTestGridWnd& g = Grid();
    Metrics m = Measure(g);
    float perChar = (float)(m.tm.tmAveCharWidth + m.tm.tmOverhang + 1);
    g.SetDefaultColumnWidth(12.0f, FALSE, 1, -1);
    EXPECT_FLOAT_EQ(12.0f, g.m_fDefColWidthChars);
    // A width set explicitly gets no margin, unlike the default that RecalcMetrics derives from
    // the font.
    EXPECT_EQ((int)(12.0f * perChar), g.m_nDefColWidth);
    g.SetDefaultColumnWidth(90.0f, FALSE, 0, -1);
    EXPECT_EQ(90, g.m_nDefColWidth);
    // The quotient keeps its fraction here: 90 pixels at 7 per character stay 12.857 characters.
    EXPECT_FLOAT_EQ(90.0f / perChar, g.m_fDefColWidthChars);

    CHookedEngine bare;
    bare.SetDefaultColumnWidth(90.0f, FALSE, 0, -1);
    EXPECT_EQ(90, bare.m_nDefColWidth);
    EXPECT_EQ(0.0f, bare.m_fDefColWidthChars) << "without a window the other unit is not known";
}

TEST(SizeHooks, TheRowHookSeesTheUnitsAsGivenAndCanChangeTheValue)
{
    CHookedEngine engine;
    engine.m_fReplace = 33.0f;
    engine.SetRowHeight(2, 10.0f, FALSE, -1, -1);
    // The hook sees the -1 itself, before it is resolved to the mode of the grid.
    EXPECT_EQ(-1, engine.m_nHookUnits);
    // The height stored is the 33 from the hook, not the 10 passed in, and both units follow from
    // it.
    EXPECT_EQ(33, engine.GetRowHeight(2, 0, -1));
    EXPECT_FLOAT_EQ(24.75f, engine.GetRowHeight(2, 1, -1)) << "MulDiv(3300, 72, 96) hundredths";
}

TEST(SizeHooks, WithoutTheFontOnlyTheUnitGivenIsStored)
{
    CHookedEngine engine;
    // Characters and pixels can be converted into each other only with the average width of the
    // font, and this engine has none.
    ASSERT_EQ(NULL, engine.m_font.GetSafeHandle());
    engine.SetColumnWidth(3, 8.0f, FALSE, 1, -1);
    EXPECT_FLOAT_EQ(8.0f, engine.GetColumnWidth(3, 1, -1));
    int value = 0;
    EXPECT_FALSE(engine.m_colWidths.Lookup(3, value)) << "no pixels without the font";
    engine.SetColumnWidth(4, 50.0f, FALSE, 0, -1);
    EXPECT_EQ(50, engine.GetColumnWidth(4, 0, -1));
    EXPECT_FALSE(engine.m_colWidthsChars.Lookup(4, value)) << "no characters without the font";
}

TEST(SizeHooks, SizesThatAreNoSizesAreRefused)
{
    CHookedEngine engine;
    // Valid sizes come first, so that a refused value can be recognised by the old one still being
    // there.
    engine.SetRowHeight(2, 25.0f, FALSE, 0, -1);
    engine.SetColumnWidth(2, 45.0f, FALSE, 0, -1);
    // -0.5 would turn into 0 if it were cut to an integer before the check, NaN is neither below
    // nor above any limit, and 3.0e9 does not fit into an int, whose largest value is 2147483647.
    const float refused[] = { -1.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(), 3.0e9f };
    for (float value : refused)
    {
        engine.SetRowHeight(2, value, FALSE, 0, -1);
        engine.SetColumnWidth(2, value, FALSE, 0, -1);
        engine.SetDefaultColumnWidth(value, FALSE, 0, -1);
        EXPECT_EQ(25, engine.GetRowHeight(2, 0, -1)) << value;
        EXPECT_EQ(45, engine.GetColumnWidth(2, 0, -1)) << value;
        EXPECT_EQ(0, engine.m_nDefColWidth) << value;
    }
}

TEST(SizeHooks, ASheetWithoutSettingsHasNoSizes)
{
    CHookedEngine engine;
    engine.SetRowHeight(2, 25.0f, FALSE, 0, -1);
    // Sheet 3 has no settings, so the answer is 0 and not the 25 of the live sheet.
    EXPECT_EQ(0.0f, engine.GetRowHeight(2, 0, 3));
    EXPECT_FALSE(engine.IsRowHidden(2, 3));
    engine.SetRowHeight(2, 40.0f, FALSE, 0, 3);
    EXPECT_EQ(25, engine.GetRowHeight(2, 0, -1)) << "another sheet's index leaves the live maps alone";
    engine.SetRowHeight(2, 40.0f, FALSE, 0, 0);
    EXPECT_EQ(40, engine.GetRowHeight(2, 0, -1)) << "the current sheet's index is the live copy";
}

TEST_F(SizeTest, FontChangeDerivesTheDefaultsFromTheNewFont)
{
    CTestGridWnd& g = Grid();
    g.m_nSizeUnitMode = 1;
    // The width in characters is known and has to survive the font change. The pixels are then
    // worked out anew as eight characters of the new font plus the margin of 3.
    g.m_fDefColWidthChars = 8.0f;
    LOGFONT lf = {};
    lf.lfHeight = -16;
    lstrcpyA(lf.lfFaceName, "Arial");
    g.ApplyFont(&lf, FALSE, 12, -1);
    EXPECT_EQ(-16, g.m_logFont.lfHeight);
    EXPECT_EQ(12, g.m_nFontPointSize);
    Metrics m = Measure(g);
    // A negative lfHeight asks for the height of the characters without internal leading. tmHeight
    // includes that leading and so cannot be smaller than 16.
    EXPECT_GE(m.tm.tmHeight, 16) << "the grid DC measures the new font";
    EXPECT_EQ(m.tm.tmHeight + m.tm.tmExternalLeading + 3, g.m_nDefRowHeight);
    EXPECT_EQ(8 * (m.tm.tmAveCharWidth + m.tm.tmOverhang + 1) + 3, g.m_nDefColWidth);
    EXPECT_FLOAT_EQ((float)::MulDiv(g.m_nDefRowHeight, 72, m.logPixelsY), g.m_fDefRowHeightPts);
}

TEST_F(SizeTest, PrintingScalesThePixelSizesAndEndingRestoresEveryOne)
{
    CTestGridWnd& g = Grid();
    g.SetColumnWidth(2, 20, FALSE, 0, -1);
    g.SetRowHeight(3, 30, FALSE, 0, -1);
    // Kept for the comparison at the end, since printing overwrites the defaults in place.
    int defRow = g.m_nDefRowHeight, defCol = g.m_nDefColWidth;
    CTestDC printer;
    printer.SetDeviceCaps(LOGPIXELSX, 600);
    printer.SetDeviceCaps(LOGPIXELSY, 600);
    printer.SetPrinting(TRUE);
    ASSERT_EQ(600, printer.GetDeviceCaps(LOGPIXELSX));
    CClientDC screen(NULL);
    EXPECT_EQ(screen.GetDeviceCaps(BITSPIXEL), printer.GetDeviceCaps(BITSPIXEL)) << "an index not set";

    g.BeginPrinting(&printer);
    EXPECT_EQ(125, g.GetColumnWidth(2, 0, -1)) << "MulDiv(20, 600, 96)";
    EXPECT_EQ(375, g.GetColumnWidth(1, 0, -1));
    // MulDiv rounds to the nearest integer: 30 * 600 / 96 is 187.5 and becomes 188.
    EXPECT_EQ(188, g.GetRowHeight(3, 0, -1));
    EXPECT_EQ(::MulDiv(defRow, 600, 96), g.m_nDefRowHeight);
    EXPECT_EQ(::MulDiv(defCol, 600, 96), g.m_nDefColWidth);
    EXPECT_EQ(20, g.GetColumnWidthPixels(2)) << "the layout widths are not scaled";
    g.EndPrinting();

    EXPECT_EQ(20, g.GetColumnWidth(2, 0, -1));
    EXPECT_EQ(60, g.GetColumnWidth(1, 0, -1));
    EXPECT_EQ(40, g.GetColumnWidth(0, 0, -1));
    EXPECT_EQ(30, g.GetRowHeight(3, 0, -1));
    EXPECT_EQ(20, g.GetRowHeight(4, 0, -1));
    EXPECT_EQ(defRow, g.m_nDefRowHeight);
    EXPECT_EQ(defCol, g.m_nDefColWidth);
    // The print maps hold entries only while printing is under way and have to be empty again
    // afterwards.
    EXPECT_EQ(0, g.m_printColWidths.GetCount());
    EXPECT_EQ(0, g.m_printRowHeights.GetCount());
}

TEST_F(SizeTest, FontSizesInPointsBecomeHeightsAndTheDefaultsFollow)
{
    CTestGridWnd& g = Grid();
    ASSERT_EQ(96, Measure(g).logPixelsY);
    // The conversion cuts off instead of rounding: 8 * 96 / 72 is 10.67 and gives -10, where
    // MulDiv would give 11. For 10 points 13.33 becomes 13, and 12 points make exactly 16.
    struct
    {
        int points;
        LONG height;
    } cases[] = { { 8, -10 }, { 10, -13 }, { 12, -16 } };
    int previousRow = 0;
    for (const auto& c : cases)
    {
        g.SetFontSize(c.points, TRUE, -1);
        EXPECT_EQ(c.height, g.m_logFont.lfHeight) << c.points << " pt";
        LOGFONT used = {};
        // Reads the height back from the font object itself, since a changed m_logFont alone would
        // not show that the font was created again.
        g.m_font.GetLogFont(&used);
        EXPECT_EQ(c.height, used.lfHeight) << c.points << " pt: the grid font is made anew";
        // Pixel mode: the row default is measured from the sample text again
        // only where unknown; the points follow the pixels.
        EXPECT_FLOAT_EQ((float)::MulDiv(g.m_nDefRowHeight, 72, 96), g.m_fDefRowHeightPts) << c.points << " pt";
        EXPECT_GE(Measure(g).tm.tmHeight, -c.height) << c.points << " pt";
        // The first pass compares with 0 and cannot fail. From the second on, the height measured
        // for the previous size is the lower limit.
        EXPECT_GE(Measure(g).tm.tmHeight, previousRow) << "larger fonts measure taller";
        previousRow = Measure(g).tm.tmHeight;
    }
}
