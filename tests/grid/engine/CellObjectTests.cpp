// The plain cell's drawing, checked pixel by pixel in a 32-bit DIB section:
// border styles and their joins, the text with its colours, fonts and the
// '#' marker, and a cell drawn over a covered range.

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/BareEngine.h"
#include "tests/support/grid/DibSurface.h"
#include "tests/support/grid/GridFixtures.h"
#include "grid/data/CellDataMap.h"
#include "grid/engine/ZKGridCellObject.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// Differs from the cell's back colour, so a pixel shows whether it was left alone or painted with
// the background.
const COLORREF kFill = RGB(0, 0, 255);       // the surface behind the cell
const COLORREF kBack = RGB(255, 255, 200);   // the cell's back colour
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(0x80, 0x80, 0x80);
// The border lines lie on x 50 and y 40 themselves, so the outline spans 41 by 31 pixels.
const CRect kCell(10, 10, 50, 40);

class CellDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_cell.m_pEngine = &m_engine;
        m_cell.m_nRow = 1;
        m_cell.m_nCol = 1;
        m_cell.m_crBack = kBack;
        m_cell.m_crText = RGB(0, 0, 0);
        // Smoothing off: text pixels are either the text colour or untouched.
        LOGFONT lf = {};
        // A negative height sets the character height, without the internal leading.
        lf.lfHeight = -13;
        lf.lfQuality = NONANTIALIASED_QUALITY;
        lstrcpy(lf.lfFaceName, "Arial");
        m_engine.m_font.CreateFontIndirect(&lf);
        m_engine.SetDataSource(&m_data);
    }
    void TearDown() override { m_engine.SetDataSource(NULL); }

    // The sides come in the order in which m_nBorders keeps them: left, top, right, bottom. The
    // surface is filled again on each call, so a test can draw several times on one surface.
    void DrawBorders(CDibSurface& surface, int nLeft, int nTop, int nRight, int nBottom)
    {
        m_cell.m_nBorders[0] = nLeft;
        m_cell.m_nBorders[1] = nTop;
        m_cell.m_nBorders[2] = nRight;
        m_cell.m_nBorders[3] = nBottom;
        surface.Fill(kFill);
        CRect rc = kCell;
        m_cell.DrawBorders(&surface.DC(), &rc);
    }
    // Frame and text rectangle are the same here. Both are local copies, so the caller's rectangle
    // stays as it was. The surface is not refilled, so a test that compares pixels needs a new one
    // for each drawing.
    void DrawText(CDibSurface& surface, CRect rcText)
    {
        CRect rcFrame = rcText;
        m_cell.DrawText(&surface.DC(), m_cell.m_nRow, m_cell.m_nCol, &rcFrame, &rcText);
    }

    // Members are destroyed in reverse order: the cell goes before the engine it points to, and
    // the engine before its data.
    CMessageBoxRecorder m_boxes;
    CCellDataMap m_data;
    CBareEngine m_engine;
    CZKGridCellObject m_cell;
};

// Looks at x0 up to but not including x1 and gives the length of the longest unbroken run of the
// colour, or 0 if it does not occur. Five pixels that are red, red, blue, red, blue give 2 for
// red.
int LongestRun(const CDibSurface& surface, int y, int x0, int x1, COLORREF cr)
{
    int nBest = 0, nRun = 0;
    for (int x = x0; x < x1; x++)
    {
        nRun = surface.Pixel(x, y) == cr ? nRun + 1 : 0;
        if (nRun > nBest)
            nBest = nRun;
    }
    return nBest;
}

// The loops follow the size of a, so b has to be at least as large.
bool SamePixels(const CDibSurface& a, const CDibSurface& b)
{
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}
}

TEST_F(CellDrawing, FourRaisedSidesCloseTheFrame)
{
    CDibSurface surface(64, 64);
    DrawBorders(surface, 7, 7, 7, 7);
    // The joins are exact: the top leaves (50,10) to the right side, the left side runs down to
    // (10,40), the right side stops at y 39 and the bottom takes (50,40).
    for (int x = 10; x < 50; x++)
        EXPECT_EQ(kWhite, surface.Pixel(x, 10)) << "top at x " << x;
    for (int y = 11; y <= 40; y++)
        EXPECT_EQ(kWhite, surface.Pixel(10, y)) << "left at y " << y;
    for (int y = 10; y < 40; y++)
        EXPECT_EQ(kGrey, surface.Pixel(50, y)) << "right at y " << y;
    for (int x = 11; x <= 50; x++)
        EXPECT_EQ(kGrey, surface.Pixel(x, 40)) << "bottom at x " << x;
    EXPECT_EQ(39 * 29, surface.Count(CRect(11, 11, 50, 40), kFill)) << "nothing inside: no diagonal";
    // Top and bottom have 40 pixels each and left and right 30 each, together 140, with no corner
    // counted twice.
    EXPECT_EQ(64 * 64 - 140, surface.Count(CRect(0, 0, 64, 64), kFill)) << "the outline and nothing else";

    // Style 8 is style 7 with the two colours exchanged.
    DrawBorders(surface, 8, 8, 8, 8);
    EXPECT_EQ(kGrey, surface.Pixel(20, 10));
    EXPECT_EQ(kGrey, surface.Pixel(10, 20));
    EXPECT_EQ(kWhite, surface.Pixel(50, 20));
    EXPECT_EQ(kWhite, surface.Pixel(20, 40));
}

TEST_F(CellDrawing, ADoubleTopStartsAtThePlainCornerAndOnePixelInBesideADouble)
{
    m_cell.m_crBorder = RGB(255, 0, 0);
    const COLORREF kRed = RGB(255, 0, 0);
    CDibSurface surface(64, 64);
    // A double side has one line on each side of the edge line: for the top edge at y 10 these are
    // y 9 and y 11.
    DrawBorders(surface, 0, 6, 0, 0);
    EXPECT_EQ(kRed, surface.Pixel(10, 9)) << "outer line starts at the corner";
    EXPECT_EQ(kRed, surface.Pixel(10, 11)) << "inner line starts at the corner";
    EXPECT_EQ(kRed, surface.Pixel(49, 9));
    EXPECT_EQ(kFill, surface.Pixel(50, 9)) << "ends at the plain right corner";
    EXPECT_EQ(kBack, surface.Pixel(20, 10)) << "the back colour lies between the lines";

    DrawBorders(surface, 6, 6, 0, 0);
    // The left side's own lines are at x 9 and x 11, so x 10 lies between them and stays free of
    // the border colour.
    EXPECT_NE(kRed, surface.Pixel(10, 9)) << "beside a double left the top starts one pixel in";
    EXPECT_EQ(kRed, surface.Pixel(11, 9));
    EXPECT_EQ(kRed, surface.Pixel(11, 11));
    EXPECT_EQ(kRed, surface.Pixel(9, 20)) << "the left side's own outer line";
    EXPECT_EQ(kRed, surface.Pixel(11, 20)) << "the left side's own inner line";
}

TEST_F(CellDrawing, AJoinedDoubleSideRunsPastItsCorners)
{
    const COLORREF kRed = RGB(255, 0, 0);
    m_cell.m_crBorder = kRed;
    struct Case
    {
        const char* pszWhat;
        int nTopCode;
        // The pixels checked are (9,9), (50,9), (10,11) and (51,10), in this order.
        COLORREF atOuterBefore, atOuterLast, atInnerFirst, pastTheEnd;
    };
    // Outer line at y 9, inner at y 11; the side runs from x 10 to x 50.
    const Case cases[] = {
        {"plain double", 6, kFill, kFill, kRed, kFill},
        {"joined double", 0x600, kRed, kRed, kFill, kBack},
    };
    for (const Case& c : cases)
    {
        CDibSurface surface(64, 64);
        DrawBorders(surface, 0, c.nTopCode, 0, 0);
        EXPECT_EQ(c.atOuterBefore, surface.Pixel(9, 9)) << c.pszWhat << ": outer line before the left corner";
        EXPECT_EQ(kRed, surface.Pixel(10, 9)) << c.pszWhat;
        EXPECT_EQ(c.atOuterLast, surface.Pixel(50, 9)) << c.pszWhat << ": outer line at the right corner";
        EXPECT_EQ(c.atInnerFirst, surface.Pixel(10, 11)) << c.pszWhat << ": inner line at the left corner";
        EXPECT_EQ(kRed, surface.Pixel(11, 11)) << c.pszWhat;
        EXPECT_EQ(c.pastTheEnd, surface.Pixel(51, 10)) << c.pszWhat << ": the edge line past the right corner";
    }
}

TEST_F(CellDrawing, EveryBorderStyleInTwoColours)
{
    const COLORREF colours[2] = {RGB(255, 0, 0), RGB(0, 128, 0)};
    struct Case
    {
        int nStyle;
        int nFullRows;      // rows 7..13 that the border colour fills across the side
        bool bBroken;       // the edge line shows gaps of the back colour
        COLORREF crFixed;   // a colour independent of the border colour, or CLR_INVALID
    };
    // Styles 3, 4, 5 and 6 fill one, two, three and two rows. The broken styles 1 and 2 fill none
    // completely, and neither do 7 and 8, which ignore the border colour.
    const Case cases[] = {
        {0, 0, false, CLR_INVALID}, {1, 0, true, CLR_INVALID}, {2, 0, true, CLR_INVALID},
        {3, 1, false, CLR_INVALID}, {4, 2, false, CLR_INVALID}, {5, 3, false, CLR_INVALID},
        {6, 2, false, CLR_INVALID}, {7, 0, false, kWhite},      {8, 0, false, kGrey},
    };
    int nDotRun = 0, nDashRun = 0;
    for (COLORREF cr : colours)
    {
        m_cell.m_crBorder = cr;
        for (const Case& c : cases)
        {
            CDibSurface surface(64, 64);
            DrawBorders(surface, 0, c.nStyle, 0, 0);
            const std::string what = "style " + std::to_string(c.nStyle) + " colour " + std::to_string(cr);
            int nFull = 0;
            // The 36 pixels from x 12 to x 47 keep clear of the corners, where the joins would
            // disturb the count.
            for (int y = 7; y <= 13; y++)
                if (surface.Count(CRect(12, y, 48, y + 1), cr) == 36)
                    nFull++;
            EXPECT_EQ(c.nFullRows, nFull) << what;
            const int nOnEdge = surface.Count(CRect(10, 10, 50, 11), cr);
            if (c.bBroken)
            {
                EXPECT_GT(nOnEdge, 0) << what;
                EXPECT_GT(surface.Count(CRect(10, 10, 50, 11), kBack), 0) << what << ": gaps show the back colour";
                (c.nStyle == 1 ? nDotRun : nDashRun) = LongestRun(surface, 10, 10, 50, cr);
            }
            if (c.crFixed != CLR_INVALID)
            {
                // The fixed colour covers all 40 pixels of the edge line, and the border colour
                // appears nowhere.
                EXPECT_EQ(40, surface.Count(CRect(10, 10, 50, 11), c.crFixed)) << what;
                EXPECT_EQ(0, surface.Count(CRect(0, 0, 64, 64), cr)) << what;
            }
            if (c.nStyle == 0)
            {
                EXPECT_EQ(64 * 64, surface.Count(CRect(0, 0, 64, 64), kFill)) << what;
            }
            if (c.nStyle == 6)
            {
                EXPECT_EQ(36, surface.Count(CRect(12, 9, 48, 10), cr)) << what;
                EXPECT_EQ(36, surface.Count(CRect(12, 11, 48, 12), cr)) << what;
                EXPECT_EQ(36, surface.Count(CRect(12, 10, 48, 11), kBack)) << what;
            }
        }
        // Styles 1 and 2 have both been drawn in this colour by now, so the two runs belong
        // together.
        EXPECT_GT(nDashRun, nDotRun) << "dashes are longer than dots";
    }
}

TEST_F(CellDrawing, TextIsGreyWhileInputIsOff)
{
    m_data.SetCellText(1, 1, "WWWW", 0);
    CDibSurface on(80, 30), off(80, 30);
    DrawText(on, CRect(2, 2, 78, 28));
    m_engine.m_bInputEnabled = FALSE;
    DrawText(off, CRect(2, 2, 78, 28));
    const CRect all(0, 0, 80, 30);
    // Guards the comparison of counts below, which would also hold if neither surface had any
    // text.
    EXPECT_GT(on.Count(all, RGB(0, 0, 0)), 20);
    EXPECT_EQ(0, on.Count(all, RGB(0xC0, 0xC0, 0xC0)));
    // Without smoothing the same glyphs cover the same number of pixels, whatever their colour.
    EXPECT_EQ(on.Count(all, RGB(0, 0, 0)), off.Count(all, RGB(0xC0, 0xC0, 0xC0)));
    EXPECT_EQ(0, off.Count(all, RGB(0, 0, 0)));
}

TEST_F(CellDrawing, AnOwnFontFollowsTheDevicesResolution)
{
    CDibSurface surface(8, 8);
    m_cell.m_bSharedFont = FALSE;
    m_cell.m_nPointSize = 8;
    m_cell.m_bBold = TRUE;
    m_cell.m_strFaceName = "A face name longer than thirty-one characters";
    // The device context supplies the resolution that turns the point size into pixels.
    m_cell.CreateDrawFont(&surface.DC());
    ASSERT_TRUE(m_cell.m_pDrawFont != NULL);
    LOGFONT lf = {};
    m_cell.m_pDrawFont->GetLogFont(&lf);
    const int nDpi = surface.DC().GetDeviceCaps(LOGPIXELSY);
    // Points become pixels by an integer division: 96 * 8 / 72 is 10.67, cut to 10, and the sign
    // makes it a character height.
    EXPECT_EQ(-(nDpi * 8 / 72), lf.lfHeight);
    if (nDpi == 96)
    {
        EXPECT_EQ(-10, lf.lfHeight);
    }
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    // lfFaceName has room for 32 characters including the terminator, so the longer name must be
    // cut to 31.
    EXPECT_EQ(31u, strlen(lf.lfFaceName));
    m_cell.DeleteDrawFont();
    EXPECT_TRUE(m_cell.m_pDrawFont == NULL);

    m_cell.m_bSharedFont = TRUE;
    m_cell.CreateDrawFont(&surface.DC());
    EXPECT_EQ(&m_engine.m_font, m_cell.m_pDrawFont) << "a shared font is the grid's own";
    m_cell.DeleteDrawFont();
    EXPECT_TRUE(m_engine.m_font.GetSafeHandle() != NULL) << "and is never deleted";
}

TEST_F(CellDrawing, ATooWideTextWithTheMarkerShowsOneHashPerCharacter)
{
    // Eight characters, which do not fit into the 28 pixels of the rectangle.
    m_data.SetCellText(1, 1, "MMMMMMMM", 0);
    m_cell.m_bOverflowMarker = TRUE;
    const CRect rcText(2, 2, 30, 20);
    CDibSurface marked(40, 24), reference(40, 24), plain(40, 24);
    DrawText(marked, rcText);

    CDC& dc = reference.DC();
    CFont* pOld = dc.SelectObject(&m_engine.m_font);
    dc.SetBkMode(TRANSPARENT);
    CRect rc = rcText;
    // The marker text is drawn by hand with the same font, flags and rectangle. It may be cut off
    // at the edge as well, so comparing pixels covers the clipping too.
    dc.DrawText("########", -1, &rc, DT_NOPREFIX | DT_SINGLELINE);
    // The engine's font must not stay selected, because GDI does not delete a font that a device
    // context still uses.
    dc.SelectObject(pOld);
    EXPECT_TRUE(SamePixels(marked, reference));

    m_cell.m_bOverflowMarker = FALSE;
    DrawText(plain, rcText);
    EXPECT_FALSE(SamePixels(plain, reference)) << "without the flag the text itself is drawn";

    m_data.SetCellText(1, 1, "ab", 0);
    m_cell.m_bOverflowMarker = TRUE;
    CDibSurface fits(40, 24), fitsPlain(40, 24);
    DrawText(fits, rcText);
    m_cell.m_bOverflowMarker = FALSE;
    DrawText(fitsPlain, rcText);
    EXPECT_TRUE(SamePixels(fits, fitsPlain)) << "a text that fits is drawn as it is";
}

TEST_F(CellDrawing, TheBackgroundFillsTheFrameAndDrawsTheGridLines)
{
    m_engine.m_crGridLine = RGB(0x80, 0x80, 0x80);
    // The pen has the colour of kGrey, so the checks below can find the grid lines by that
    // constant.
    m_engine.m_gridPen.CreatePen(PS_SOLID, 1, m_engine.m_crGridLine);
    CDibSurface surface(64, 64);
    surface.Fill(kFill);
    // GDI's Rectangle leaves out the right and bottom edge, so a frame up to 51 and 41 puts the
    // outline on x 50 and y 40.
    CRect frame(10, 10, 51, 41);
    m_cell.DrawBackground(&surface.DC(), &frame);
    EXPECT_EQ(kGrey, surface.Pixel(10, 10));
    EXPECT_EQ(kGrey, surface.Pixel(50, 20));
    EXPECT_EQ(kGrey, surface.Pixel(20, 40));
    EXPECT_EQ(39 * 29, surface.Count(CRect(11, 11, 50, 40), kBack));
    EXPECT_EQ(kFill, surface.Pixel(51, 41));

    // The current sheet's own flag decides.
    m_engine.GetSheetGridSettings(-1)->m_bShowGridLines = FALSE;
    // Wipes the first drawing, whose grey outline would otherwise still be counted.
    surface.Fill(kFill);
    m_cell.DrawBackground(&surface.DC(), &frame);
    EXPECT_EQ(0, surface.Count(CRect(0, 0, 64, 64), kGrey)) << "no grid lines: no outline";
}

// A covered range of columns 2 to 4 on column 3's cell: one rectangle with
// the top-left cell's text.
TEST_F(GridFixtureG, ACoveredCellDrawsOneRectangleWithTheTopLeftCellsText)
{
    CTestGridWnd& grid = *m_pGrid;
    grid.m_bInitialized = TRUE;
    grid.RepaintNow();
    LOGFONT lf = {};
    lf.lfHeight = -13;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lstrcpy(lf.lfFaceName, "Arial");
    // The old font has to go first, because a CFont object can hold just one handle.
    grid.m_font.DeleteObject();
    grid.m_font.CreateFontIndirect(&lf);
    // Both cells have a text, so drawing column 3 with its own "Middle" would be noticed.
    grid.SetCellText(2, 2, "Left");
    grid.SetCellText(2, 3, "Middle");

    CZKGridCellObject cell;
    cell.m_pEngine = &grid;
    cell.m_nRow = 2;
    cell.m_nCol = 3;
    cell.m_crBack = kBack;
    // This rectangle holds cell numbers: left and right are columns, top and bottom are rows, and
    // both ends belong to the range. Top equals bottom for a single row, so IsRectEmpty would call
    // it empty.
    cell.m_rcCovered = CRect(2, 2, 4, 2);
    CRect rc;
    cell.GetCellRect(&rc);
    // The same row's column 2 without a covered range supplies the expected left, top and bottom.
    CZKGridCellObject single;
    single.m_pEngine = &grid;
    single.m_nRow = 2;
    single.m_nCol = 2;
    CRect rcLeft;
    single.GetCellRect(&rcLeft);
    ASSERT_FALSE(rcLeft.IsRectEmpty()) << "the fixture lays out column 2";
    EXPECT_EQ(rcLeft.left, rc.left);
    EXPECT_EQ(rcLeft.top, rc.top);
    EXPECT_EQ(rcLeft.bottom, rc.bottom);
    EXPECT_EQ(rcLeft.left + 180, rc.right) << "three columns of 60";

    CDibSurface surface(kClientWidth, kClientHeight), reference(kClientWidth, kClientHeight);
    // One pixel is added to the right and bottom because Rectangle does not draw on those two
    // edges of its frame.
    CRect frame(rc.left, rc.top, rc.right + 1, rc.bottom + 1);
    cell.DrawBackground(&surface.DC(), &frame);
    CRect text = rc;
    cell.DrawText(&surface.DC(), 2, 3, &frame, &text);
    for (int x = rc.left + 1; x < rc.right; x++)
        EXPECT_NE(kGrey, surface.Pixel(x, rc.top + 2)) << "no inner grid line at x " << x;

    // The same rectangle drawn by hand with the top-left cell's text.
    CDC& dc = reference.DC();
    CBrush brush(kBack);
    CPen pen(PS_SOLID, 1, grid.m_crGridLine);
    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&frame);
    CFont* pOldFont = dc.SelectObject(&grid.m_font);
    dc.SetBkMode(TRANSPARENT);
    // The test gives the covered cell no text colour, and the grid's own is what is expected.
    dc.SetTextColor(grid.m_crText);
    CRect rcRef = rc;
    dc.DrawText("Left", -1, &rcRef, DT_NOPREFIX | DT_SINGLELINE);
    // Pen and brush are local objects, so they have to be deselected before their destructors
    // delete them.
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    EXPECT_TRUE(SamePixels(surface, reference));
}

// Clip regions are in device units: a covered cell's clip must land on its
// logical rectangle whatever maps the DC (an offset page, a scaled preview).
TEST_F(GridFixtureG, ACoveredCellsClipFollowsTheDevicesMapping)
{
    CTestGridWnd& grid = *m_pGrid;
    grid.m_bInitialized = TRUE;
    grid.RepaintNow();
    CZKGridCellObject cell;
    cell.m_pEngine = &grid;
    cell.m_nRow = 2;
    cell.m_nCol = 3;
    cell.m_rcCovered = CRect(2, 2, 4, 2);
    CRect rc;
    cell.GetCellRect(&rc);
    ASSERT_FALSE(rc.IsRectEmpty());

    // A device position is (logical - window origin) * scale + viewport origin. In the scaled case
    // a logical x of 10 becomes (10 - 4) * 2 + 6 = 18, so a clip built from unconverted logical
    // numbers would land elsewhere.
    const struct
    {
        const char* name;
        POINT windowOrg;
        POINT viewportOrg;
        int nScale;     // device pixels per logical unit
    } cases[] = {
        { "window origin", { 7, 3 }, { 0, 0 }, 1 },
        { "viewport origin", { 0, 0 }, { 11, 5 }, 1 },
        { "scaled", { 4, 2 }, { 6, 8 }, 2 },
    };
    for (const auto& c : cases)
    {
        // Twice the client size plus a margin holds the scaled and shifted rectangle; a smaller
        // bitmap could cut the clip box by itself.
        CDibSurface surface(2 * kClientWidth + 40, 2 * kClientHeight + 40);
        CDC& dc = surface.DC();
        int nSaved = dc.SaveDC();
        if (c.nScale != 1)
        {
            // The mode has to be set before the extents, which GDI ignores under the default
            // mapping.
            dc.SetMapMode(MM_ANISOTROPIC);
            dc.SetWindowExt(1, 1);
            dc.SetViewportExt(c.nScale, c.nScale);
        }
        dc.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
        dc.SetViewportOrg(c.viewportOrg.x, c.viewportOrg.y);
        CRect frame(rc.left, rc.top, rc.right + 1, rc.bottom + 1);
        cell.ClipCoveredCell(&dc, &frame);
        CRect box;
        // GetClipBox answers in logical units, so under each mapping the box can be compared with
        // the frame directly.
        dc.GetClipBox(&box);
        EXPECT_EQ(CRect(frame.left, frame.top, frame.right, frame.bottom), box) << c.name;
        dc.RestoreDC(nSaved);
    }
}
