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
    // One log for all cells, because the order across cells is what the test compares.
    static std::vector<std::string> s_log;
    void DrawBackground(CDC* pDC, RECT* pFrame) override { Log("back"); }
    // The expected lists hold no "borders" entry, so a border call for any cell makes the
    // comparison fail.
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

// A cell class of its own that keeps the plain background.
class CPlainSubCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CPlainSubCell)
};
IMPLEMENT_DYNCREATE(CPlainSubCell, CZKGridCellObject)

// Frames its cell in red after the plain fill, over the edges it shares with
// its neighbours.
class CFramedCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CFramedCell)
public:
    void DrawBackground(CDC* pDC, RECT* pFrame) override
    {
        // The plain fill comes first, or it would paint over the frame.
        CZKGridCellObject::DrawBackground(pDC, pFrame);
        const HDC hDC = pDC->m_hDC;
        // The same DC goes on to draw other cells, so pen, pen colour and brush are put back
        // afterwards. The null brush leaves the fill inside the frame untouched, and stock objects
        // need no deleting.
        const HGDIOBJ hOldPen = ::SelectObject(hDC, ::GetStockObject(DC_PEN));
        const COLORREF crOld = ::SetDCPenColor(hDC, RGB(255, 0, 0));
        const HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(hDC, pFrame->left, pFrame->top, pFrame->right, pFrame->bottom);
        ::SelectObject(hDC, hOldBrush);
        ::SetDCPenColor(hDC, crOld);
        ::SelectObject(hDC, hOldPen);
    }
};
IMPLEMENT_DYNCREATE(CFramedCell, CZKGridCellObject)

COLORREF Inverted(COLORREF cr)
{
    // Flips the 24 colour bits and leaves the high byte alone: yellow becomes blue, and a second
    // call gives yellow again.
    return cr ^ 0xFFFFFF;
}

BOOL Inside(const RECT& rc, int x, int y)
{
    // PtInRect leaves out the right and bottom edges, so a pixel at x = rc.right counts as
    // outside.
    POINT pt = { x, y };
    return ::PtInRect(&rc, pt);
}

// The first pixel where two surfaces differ, as text; empty when none.
std::string FirstDifference(const CDibSurface& a, const CDibSurface& b)
{
    // The loops run over the size of a, so b must be at least as large. Rows are walked from the
    // top, so the pixel reported is the topmost one.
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
    // A negative height asks for rows from the top down, so that y * width + x finds the pixel
    // without turning y over.
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    // Rows of 32-bit pixels need no padding, so width times height DWORDs hold the whole bitmap.
    std::vector<DWORD> bits((size_t)bm.bmWidth * bm.bmHeight);
    CClientDC screen(NULL);
    ::GetDIBits(screen.m_hDC, (HBITMAP)pBitmap->m_hObject, 0, bm.bmHeight, bits.data(), &bmi, DIB_RGB_COLORS);
    DWORD v = bits[(size_t)y * bm.bmWidth + x];
    // A DIB pixel has red in bits 16 to 23, where a COLORREF has blue, so the channels are taken
    // apart and put together again.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// A grid whose selection inversions land on a surface of the test's.
class CSurfaceGrid : public CTestGridWnd
{
public:
    // SetRangeRect takes no DC, so this override is how a test gets its inversions onto a surface
    // it can read.
    void InvertSelectionRect(CDC* pDC, const RECT* pRect, int nFlag) override
    {
        CZKGridEngine::InvertSelectionRect(m_pSurface != NULL ? &m_pSurface->DC() : pDC, pRect, nFlag);
    }
    // Not owned. It must go back to NULL before the surface it points to goes out of scope.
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
        // Red shows up whatever the paint leaves out; only pixels really painted count as white.
        surface.Fill(RGB(255, 0, 0));
        g.Paint(&surface.DC());
        // The strips start two pixels past the grid's 340 by 200, clear of its last lines. They
        // overlap in the bottom right corner, which both counts include.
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
    // SelectClipRgn works with a copy of the region, so the handle can be deleted at once.
    HRGN empty = ::CreateRectRgn(0, 0, 0, 0);
    ::SelectClipRgn(surface.DC().m_hDC, empty);
    ::DeleteObject(empty);
    RECT box = { 1, 1, 1, 1 };
    ASSERT_EQ(NULLREGION, ::GetClipBox(surface.DC().m_hDC, &box));
    ASSERT_TRUE(::IsRectEmpty(&box));

    g.m_bUseOffscreen = TRUE;
    g.Paint(&surface.DC());
    ASSERT_TRUE(g.m_pOffscreenBitmap != NULL);
    // The point lies beyond the grid on both axes, so a paint limited to the cells or to the empty
    // box would miss it. It is read from the bitmap, where the surface's clip region plays no
    // part.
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
        // The client is read back and not taken from the table, so the check holds even if the
        // window comes out at another size. A client of 400 by 260 needs a bitmap of 408 by 268;
        // one kept from that paint would be too small at 500 by 300.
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
        // The cases share one grid, so the row hidden by an earlier case is shown again first.
        g.m_hiddenRows.RemoveAll();
        if (c.hiddenRow >= 0)
            g.m_hiddenRows.SetAt(c.hiddenRow, 1);
        g.m_bForceRebuild = TRUE;
        g.RefreshCellList(0, 0);
        // Makes sure that recording cells are in place; otherwise a wrong log could come from the
        // set-up and not from the paint.
        ASSERT_STREQ("CRecordingCell", g.GetCellObjectAt(2, 2)->GetRuntimeClass()->m_lpszClassName);
        // Columns 2 and 3 span x 100 to 220, rows 2 and 3 span y 40 to 80. With row 3 hidden, row
        // 4 moves up to y 60, so the same clip then holds rows 2 and 4.
        CDibSurface surface(kClientWidth, kClientHeight);
        // The inside of columns 2 and 3 in rows 2 and 3.
        ::IntersectClipRect(surface.DC().m_hDC, 101, 41, 219, 79);
        // Cleared after the refresh, so that the log holds the calls of this paint alone.
        CRecordingCell::s_log.clear();
        g.Paint(&surface.DC());
        EXPECT_EQ(c.expected, CRecordingCell::s_log) << c.name;
    }
}

TEST_F(PaintTest, ASelectionIsTheInversionOfAPaintWithoutIt)
{
    CTestGridWnd& g = Grid();
    CDibSurface plain(kClientWidth, kClientHeight);
    // Painted before there is any selection; every pixel below is compared with this surface.
    g.Paint(&plain.DC());

    // The first range is just the current cell, row 4 and column 3, so the frame's inversion falls
    // on pixels already inverted.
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
    // Empty rectangles would make the loop expect no inversion there, and a selection that was
    // never drawn could pass.
    ASSERT_FALSE(::IsRectEmpty(&first));
    ASSERT_FALSE(::IsRectEmpty(&frame));
    // Every wrong pixel is counted but only the first is reported, to keep a failure readable.
    int wrong = 0;
    // The != below works as an exclusive or: a pixel in a range and in the frame is inverted twice
    // and must look plain, one in a range alone is inverted once.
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

    // Inversion undoes itself, so a second drawing must bring back the plain paint exactly.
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
        // Read as left, top, right, bottom in cells: { 2, 2, 4, 5 } is columns 2 to 4 in rows 2 to
        // 5. The -1 values stand for a range without cells.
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
        // The old range goes straight into the list, and the paint and DrawSelection below put it
        // on the surface. The surface thus shows the old selection in full before the change.
        g.m_selRanges.Add(new RECT(c.from));
        CDibSurface changed(360, 220);
        g.Paint(&changed.DC());
        g.DrawSelection(&changed.DC());
        // Redirected around this one call, so that the surface gets the inversions SetRangeRect
        // makes and no others. In "overlapping shift", columns 1 to 3 become 2 to 4, so only
        // columns 1 and 4 may be inverted; doing 2 and 3 again would wipe out their selection.
        g.m_pSurface = &changed;
        g.SetRangeRect(&c.to, 0);
        g.m_pSurface = NULL;

        // The reference is painted from nothing with the new range, so a pixel inverted too often
        // or not at all shows up as a difference.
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

// The screen paint draws runs of like backgrounds together; the pixels must be
// those of the straight paint, which draws every cell by itself.
TEST_F(PaintTest, BackgroundsComeOutAsWhenEachCellIsDrawnAlone)
{
    CTestGridWnd& g = Grid();
    const COLORREF kYellow = RGB(255, 255, 0), kCyan = RGB(0, 255, 255), kBlue = RGB(0, 0, 255);
    // Runs of one colour that break inside rows, and a row of its own.
    auto colourOf = [&](int row, int col) { return row == 4 ? kBlue : col < 3 ? kYellow : kCyan; };
    struct
    {
        const char* name;
        BOOL gridLines;
        BOOL colours;
        const CRuntimeClass* pDefault;
        BOOL framed;            // the cells of column 3 are framed cells among plain ones
        BOOL covered;           // cell (3,2) covers columns 2 and 3
        // Column 2 ends at x = 40 + 2 * 60 = 160, and y = 50 is the middle of row 2. Without grid
        // lines both edges are cyan, since the edge pixel belongs to the cell on its right, here
        // columns 3 and 4.
        COLORREF at160x50;      // the edge between columns 2 and 3 in row 2; CLR_INVALID: not pinned
        COLORREF at220x50;      // the edge between columns 3 and 4
    } cases[] = {
        { "one colour", TRUE, FALSE, NULL, FALSE, FALSE, g.m_crGridLine, g.m_crGridLine },
        { "colours break the rows", TRUE, TRUE, NULL, FALSE, FALSE, g.m_crGridLine, g.m_crGridLine },
        { "no grid lines", FALSE, TRUE, NULL, FALSE, FALSE, kCyan, kCyan },
        { "a cell class of its own", TRUE, TRUE, RUNTIME_CLASS(CPlainSubCell), FALSE, FALSE, g.m_crGridLine,
          g.m_crGridLine },
        { "a column drawn its own way", TRUE, TRUE, RUNTIME_CLASS(CPlainSubCell), TRUE, FALSE, RGB(255, 0, 0),
          g.m_crGridLine },
        { "a covered cell", TRUE, TRUE, NULL, FALSE, TRUE, CLR_INVALID, CLR_INVALID },
    };
    // With a border the straight paint would also frame the grid, and the comparison is about
    // backgrounds.
    g.m_bBorder = FALSE;
    for (const auto& c : cases)
    {
        // The grid and its sheet's settings get the same value, so that they agree for every case.
        g.m_bShowGridLines = c.gridLines;
        if (CZKGridSettings* pSettings = g.GetSheetGridSettings(-1))
            pSettings->m_bShowGridLines = c.gridLines;
        g.SetDefaultCellClass(c.pDefault != NULL ? c.pDefault : RUNTIME_CLASS(CZKGridCellObject), FALSE);
        // The changes below are made to the cell objects in the list, so the list is rebuilt with
        // the case's class before them, not after.
        g.m_bForceRebuild = TRUE;
        g.RefreshCellList(0, 0);
        POSITION pos = g.m_cellList.GetHeadPosition();
        while (pos != NULL)
        {
            // GetNext moves pos on to the following node, so the position of this cell is kept for
            // SetAt.
            const POSITION at = pos;
            CZKGridCellObject* pCell = (CZKGridCellObject*)g.m_cellList.GetNext(pos);
            if (c.framed && pCell->m_nCol == 3)
            {
                CFramedCell* pFramed = new CFramedCell;
                pFramed->m_pEngine = &g;
                pFramed->m_nRow = pCell->m_nRow;
                pFramed->m_nCol = pCell->m_nCol;
                pFramed->LoadSettings();
                // The list takes the new cell before the old one is deleted, so it never holds a
                // dead pointer. pCell then follows the replacement, so the colour below reaches
                // the framed cell too.
                g.m_cellList.SetAt(at, pFramed);
                delete pCell;
                pCell = pFramed;
            }
            // Breaks the runs: in row 2, column 2 is yellow and column 3 cyan, while row 4 is blue
            // all along.
            if (c.colours)
                pCell->m_crBack = colourOf(pCell->m_nRow, pCell->m_nCol);
            if (c.covered && pCell->m_nRow == 3 && pCell->m_nCol == 2)
                pCell->m_rcCovered = CRect(2, 3, 3, 3);
        }

        // Both paints use the same cells, so a difference can come only from the way they are
        // drawn.
        CDibSurface painted(kClientWidth, kClientHeight);
        g.m_bUseOffscreen = TRUE;
        g.Paint(&painted.DC());
        CDibSurface straight(kClientWidth, kClientHeight);
        g.PaintDirect(&straight.DC());
        EXPECT_EQ("", FirstDifference(painted, straight)) << c.name;
        if (c.at160x50 != CLR_INVALID)
        {
            EXPECT_EQ(c.at160x50, painted.Pixel(160, 50)) << c.name;
            EXPECT_EQ(c.at220x50, painted.Pixel(220, 50)) << c.name;
        }
        // Row 4 starts at y = 80, so 81 is just inside it; a fill of row 3 reaching too far down
        // would show here.
        EXPECT_EQ(c.colours ? kBlue : g.m_crBack, painted.Pixel(130, 81)) << c.name << ": inside a cell of row 4";
    }
}
