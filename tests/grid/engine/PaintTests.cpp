// Painting: the two passes and the walk through the cells, the strips
// beside the grid, the off-screen bitmap, and the selection drawn by
// inversion. Pixels are read from 32-bit DIB sections.

#include "tests/grid/engine/LayoutFixture.h"
#include "tests/support/grid/DibSurface.h"

namespace
{
// Writes down which drawing operation each cell got, in order.
class CRecordingCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CRecordingCell)
public:
    static std::vector<std::string> s_log;
    void DrawBackground(CDC* pDC, RECT* pFrame) override { Log("back"); }
    void DrawBorders(CDC* pDC, RECT* pCell) override { Log("borders"); }
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override { Log("text"); }

private:
    void Log(const char* what)
    {
        char line[64];
        wsprintfA(line, "%s %d,%d", what, m_nRow, m_nCol);
        s_log.push_back(line);
    }
};
IMPLEMENT_DYNCREATE(CRecordingCell, CZKGridCellObject)
std::vector<std::string> CRecordingCell::s_log;

COLORREF Inverted(COLORREF cr)
{
    return cr ^ 0xFFFFFF;
}

BOOL Inside(const RECT& rc, int x, int y)
{
    POINT pt = { x, y };
    return ::PtInRect(&rc, pt);
}

// The first pixel where two surfaces differ, as text; empty when none.
std::string FirstDifference(const CDibSurface& a, const CDibSurface& b)
{
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
            {
                char line[96];
                wsprintfA(line, "(%d,%d): %06lx against %06lx", x, y, a.Pixel(x, y), b.Pixel(x, y));
                return line;
            }
    return std::string();
}

COLORREF BitmapPixel(CBitmap* pBitmap, int x, int y)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    BITMAP bm;
    pBitmap->GetBitmap(&bm);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits((size_t)bm.bmWidth * bm.bmHeight);
    CClientDC screen(NULL);
    ::GetDIBits(screen.m_hDC, (HBITMAP)pBitmap->m_hObject, 0, bm.bmHeight, bits.data(), &bmi, DIB_RGB_COLORS);
    DWORD v = bits[(size_t)y * bm.bmWidth + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// A grid whose selection inversions land on a surface of the test's.
class CSurfaceGrid : public CTestGridWnd
{
public:
    void InvertSelectionRect(CDC* pDC, const RECT* pRect, int nFlag) override
    {
        CZKGridEngine::InvertSelectionRect(m_pSurface != NULL ? &m_pSurface->DC() : pDC, pRect, nFlag);
    }
    CDibSurface* m_pSurface = NULL;
};
}

using PaintTest = LayoutFixture;

TEST_F(PaintTest, TheStripsBesideTheGridAreWhiteOnBothPaths)
{
    CTestGridWnd& g = Grid();
    for (BOOL offscreen : { TRUE, FALSE })
    {
        g.m_bUseOffscreen = offscreen;
        CDibSurface surface(kClientWidth, kClientHeight);
        surface.Fill(RGB(255, 0, 0));
        g.Paint(&surface.DC());
        RECT right = { 342, 0, kClientWidth, kClientHeight };
        RECT below = { 0, 202, kClientWidth, kClientHeight };
        EXPECT_EQ((right.right - right.left) * right.bottom, surface.Count(right, RGB(255, 255, 255)))
            << "right of the grid, off-screen " << offscreen;
        EXPECT_EQ(below.right * (below.bottom - below.top), surface.Count(below, RGB(255, 255, 255)))
            << "below the grid, off-screen " << offscreen;
        EXPECT_EQ(0, g.m_rowMarks.GetSize()) << "the row marks live only while painting";
    }
}

TEST_F(PaintTest, AnEmptyClipBoxPaintsTheWholeClientArea)
{
    CTestGridWnd& g = Grid();
    CDibSurface surface(kClientWidth, kClientHeight);
    surface.Fill(RGB(255, 0, 0));
    HRGN empty = ::CreateRectRgn(0, 0, 0, 0);
    ::SelectClipRgn(surface.DC().m_hDC, empty);
    ::DeleteObject(empty);
    RECT box = { 1, 1, 1, 1 };
    ASSERT_EQ(NULLREGION, ::GetClipBox(surface.DC().m_hDC, &box));
    ASSERT_TRUE(::IsRectEmpty(&box));

    g.m_bUseOffscreen = TRUE;
    g.Paint(&surface.DC());
    ASSERT_TRUE(g.m_pOffscreenBitmap != NULL);
    EXPECT_EQ(RGB(255, 255, 255), BitmapPixel(g.m_pOffscreenBitmap, 355, 215)) << "the bitmap got the whole client";

    g.m_bUseOffscreen = FALSE;
    g.Paint(&surface.DC());
    EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(355, 215)) << "painted straight: the whole client";
}

TEST_F(PaintTest, TheBitmapIsTheClientSizePlusEight)
{
    CTestGridWnd& g = Grid();
    struct
    {
        int cx, cy;
    } sizes[] = { { kClientWidth, kClientHeight }, { 400, 260 }, { 500, 300 } };
    for (const auto& size : sizes)
    {
        SetClientSize(size.cx, size.cy);
        RECT client;
        g.GetClientRect(&client);
        CDibSurface surface(client.right, client.bottom);
        g.Paint(&surface.DC());
        ASSERT_TRUE(g.m_pOffscreenBitmap != NULL);
        BITMAP bm;
        g.m_pOffscreenBitmap->GetBitmap(&bm);
        EXPECT_EQ(client.right + 8, bm.bmWidth) << size.cx;
        EXPECT_EQ(client.bottom + 8, bm.bmHeight) << size.cy;
    }
}

TEST_F(PaintTest, BackgroundsFirstThenTextAlongTheWalk)
{
    CTestGridWnd& g = Grid();
    g.SetDefaultCellClass(RUNTIME_CLASS(CRecordingCell), FALSE);
    struct
    {
        const char* name;
        int hiddenRow;
        std::vector<std::string> expected;
    } cases[] = {
        // The bitmap starts near the clip: the first column lies off it and
        // gets no background. Nothing of row 4: the walk ends at its first cell.
        { "plain", -1,
          { "back 2,1", "back 2,2", "back 2,3", "back 3,1", "back 3,2", "back 3,3", "text 2,2", "text 2,3",
            "text 3,2", "text 3,3" } },
        { "row 3 hidden", 3,
          { "back 2,1", "back 2,2", "back 2,3", "back 4,1", "back 4,2", "back 4,3", "text 2,2", "text 2,3",
            "text 4,2", "text 4,3" } },
    };
    for (const auto& c : cases)
    {
        g.m_hiddenRows.RemoveAll();
        if (c.hiddenRow >= 0)
            g.m_hiddenRows.SetAt(c.hiddenRow, 1);
        g.m_bForceRebuild = TRUE;
        g.RefreshCellList(0, 0);
        ASSERT_STREQ("CRecordingCell", g.GetCellObjectAt(2, 2)->GetRuntimeClass()->m_lpszClassName);
        CDibSurface surface(kClientWidth, kClientHeight);
        // The inside of columns 2 and 3 in rows 2 and 3.
        ::IntersectClipRect(surface.DC().m_hDC, 101, 41, 219, 79);
        CRecordingCell::s_log.clear();
        g.Paint(&surface.DC());
        EXPECT_EQ(c.expected, CRecordingCell::s_log) << c.name;
    }
}

TEST_F(PaintTest, ASelectionIsTheInversionOfAPaintWithoutIt)
{
    CTestGridWnd& g = Grid();
    CDibSurface plain(kClientWidth, kClientHeight);
    g.Paint(&plain.DC());

    AddRange(3, 4, 3, 4);
    AddRange(1, 7, 2, 8);
    g.m_nCurrentRow = 4;
    g.m_nCurrentCol = 3;
    g.m_bSelCells = TRUE;
    g.m_bHasFocus = TRUE;
    CDibSurface selected(kClientWidth, kClientHeight);
    g.Paint(&selected.DC());
    g.DrawSelection(&selected.DC());

    RECT first = g.GetRangeRect(&selected.DC(), 0);
    RECT second = g.GetRangeRect(&selected.DC(), 1);
    RECT frame = g.GetVisibleCellRect(4, 3, &selected.DC());
    ASSERT_FALSE(::IsRectEmpty(&first));
    ASSERT_FALSE(::IsRectEmpty(&frame));
    int wrong = 0;
    for (int y = 0; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x)
        {
            // The current cell's frame inverts its inside back: a ring stays.
            BOOL inverted = (Inside(first, x, y) || Inside(second, x, y)) != Inside(frame, x, y);
            COLORREF expected = inverted ? Inverted(plain.Pixel(x, y)) : plain.Pixel(x, y);
            if (selected.Pixel(x, y) != expected && wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel at " << x << "," << y;
        }
    EXPECT_EQ(0, wrong);

    g.DrawSelection(&selected.DC());
    EXPECT_EQ("", FirstDifference(plain, selected)) << "drawn again, the selection is gone";
}

TEST(PaintRanges, ChangingARangeInvertsExactlyTheChange)
{
    CMessageBoxRecorder boxes;
    CSurfaceGrid g;
    ASSERT_TRUE(g.CreateShown(360, 220));
    StateGridG(g);
    struct
    {
        const char* name;
        RECT from, to;
    } cases[] = {
        { "grown to the right", { 2, 2, 2, 2 }, { 2, 2, 4, 2 } },
        { "grown right and down", { 2, 2, 2, 2 }, { 2, 2, 4, 5 } },
        { "shrunk from both sides", { 1, 1, 4, 6 }, { 2, 3, 3, 4 } },
        { "shrunk up and left", { 2, 2, 4, 5 }, { 2, 2, 3, 3 } },
        { "moved", { 1, 1, 1, 1 }, { 4, 6, 4, 6 } },
        { "overlapping shift", { 1, 2, 3, 3 }, { 2, 2, 4, 3 } },
        { "cleared", { 2, 2, 3, 3 }, { -1, -1, -1, -1 } },
    };
    for (const auto& c : cases)
    {
        g.ClearSelectionRanges();
        g.m_selRanges.Add(new RECT(c.from));
        CDibSurface changed(360, 220);
        g.Paint(&changed.DC());
        g.DrawSelection(&changed.DC());
        g.m_pSurface = &changed;
        g.SetRangeRect(&c.to, 0);
        g.m_pSurface = NULL;

        CDibSurface fresh(360, 220);
        g.Paint(&fresh.DC());
        g.DrawSelection(&fresh.DC());
        EXPECT_EQ("", FirstDifference(fresh, changed)) << c.name;
    }
    g.ClearSelectionRanges();
}

TEST_F(PaintTest, PaintingStraightFramesTheGridWhenItHasABorder)
{
    CTestGridWnd& g = Grid();
    for (BOOL border : { TRUE, FALSE })
    {
        g.m_bBorder = border;
        CDibSurface surface(kClientWidth, kClientHeight);
        surface.Fill(RGB(255, 0, 0));
        g.PaintDirect(&surface.DC());
        // The frame runs one pixel outside the grid (0, 0, 340, 200), over the
        // last grid line, in the DC's own pen.
        EXPECT_EQ(border ? RGB(0, 0, 0) : g.m_crGridLine, surface.Pixel(340, 100)) << "border " << border;
        EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(350, 100)) << "border " << border;
        EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(100, 210)) << "border " << border;
        EXPECT_EQ(0, g.m_rowMarks.GetSize());
    }
}
