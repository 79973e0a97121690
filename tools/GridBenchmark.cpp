// Painting and scrolling a grid, against their limits in the same run.
// Run by hand under Wine: grid_benchmark.exe. It prints two lines, for a
// script to read:
//   repaint <ms> ms   bare GDI <ms> ms   ratio <x>
//   scroll 1000000 rows <ms> ms   100 rows <ms> ms   ratio <x>
// The repaint is a full paint of a screen of text cells through the engine,
// against the same texts and grid lines drawn with ExtTextOut and lines.
// The scroll is a run of one-row scrolls in a grid of a million rows,
// against the same run in a grid of a hundred: it should not depend on the
// row count.

#include "grid/data/CellDataMap.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "tools/BenchmarkClock.h"

#include <cstdio>
#include <memory>

namespace
{
const int kClientWidth = 800;
const int kClientHeight = 600;
const int kColumns = 14;
const int kRepaints = 40;
const int kScrollSteps = 40;
const int kScrollRounds = 5;
const int kRuns = 5;

void Pump()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

// A grid window as small as a grid window can be.
class CBenchGrid : public CWnd, public CZKGridEngine
{
public:
    ~CBenchGrid() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    BOOL CreateShown(int cx, int cy)
    {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
        if (!CreateEx(WS_EX_TOOLWINDOW, lpszClass, "GridClass", WS_POPUP | WS_VSCROLL, 0, 0, cx, cy, NULL, NULL,
                      NULL))
            return FALSE;
        RECT client;
        GetClientRect(&client);
        ::SetWindowPos(m_hWnd, NULL, 0, 0, cx + (cx - client.right), cy + (cy - client.bottom),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        m_pOwnerWnd = this;
        ShowWindow(SW_SHOWNOACTIVATE);
        return TRUE;
    }

    void RepaintNow() override
    {
        if (m_hWnd == NULL)
            return;
        GetClientRect(&m_rcGrid);
        if (m_bInitialized)
            RefreshCellList(5, 0);
        CZKGridDC dc(this);
        RecalcMetrics(&dc);
    }

    void PaintAll(CDC* pDC)
    {
        PrepareDC(pDC);
        Paint(pDC);
        DrawSelection(pDC);
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        PaintAll(&dc);
    }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        OnGridVScroll(nSBCode, (int)nPos, pScrollBar);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBenchGrid, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

// A grid of rows x kColumns with one fixed row and column and a text in
// every cell of the first screenful, as a project list shows.
std::unique_ptr<CBenchGrid> MakeGrid(CCellDataMap& data, int rows)
{
    for (int row = 0; row < 80; ++row)
        for (int col = 0; col < kColumns; ++col)
        {
            CString text;
            text.Format("R%dC%d", row, col);
            data.SetCellText(row, col, text, 0);
        }
    std::unique_ptr<CBenchGrid> grid(new CBenchGrid);
    if (!grid->CreateShown(kClientWidth, kClientHeight))
        return nullptr;
    grid->SetDataSource(&data);
    CBenchGrid& g = *grid;
    LOGFONT lf = {};
    lf.lfHeight = -13;
    lf.lfQuality = NONANTIALIASED_QUALITY;
    lstrcpyA(lf.lfFaceName, "Arial");
    g.m_logFont = lf;
    g.Initialize();
    g.SetNumberColumns(kColumns, FALSE, -1);
    g.SetNumberRows(rows, FALSE, -1);
    // No setter for the fixed counts: the windows set them so too.
    g.m_nFixedRows = g.m_nFixedCols = 1;
    g.m_nFirstScrollRow = g.m_nFirstVisibleRow = 1;
    g.m_nFirstScrollCol = g.m_nFirstVisibleCol = 1;
    g.SetColumnWidth(0, 40, FALSE, 0, -1);
    g.Redraw();
    g.UpdateScrollRange(SB_VERT, NULL, FALSE);
    g.Invalidate(FALSE);
    g.UpdateWindow();
    Pump();
    return grid;
}

double RepaintThroughTheEngine(CBenchGrid& g)
{
    CClientDC dc(&g);
    double start = BenchmarkNow();
    for (int i = 0; i < kRepaints; ++i)
    {
        g.PaintAll(&dc);
        ::GdiFlush();
    }
    return (BenchmarkNow() - start) / kRepaints;
}

// The limit: the same texts and lines, straight onto the window.
double RepaintWithBareGdi(CBenchGrid& g)
{
    CClientDC dc(&g);
    HDC hDC = dc.m_hDC;
    RECT client;
    g.GetClientRect(&client);
    double start = BenchmarkNow();
    for (int i = 0; i < kRepaints; ++i)
    {
        HGDIOBJ oldFont = ::SelectObject(hDC, g.m_font.m_hObject);
        HGDIOBJ oldPen = ::SelectObject(hDC, g.m_gridPen.m_hObject);
        ::SetBkColor(hDC, g.m_crBack);
        ::SetTextColor(hDC, g.m_crText);
        for (int row = 0; row < g.GetVisibleRowCount(); ++row)
        {
            ZKExtent ry = g.RowExtentAt(row);
            int gridRow = row < 1 ? row : row + g.GetFirstVisibleRow() - 1;
            for (int col = 0; col < g.GetVisibleColCount(); ++col)
            {
                ZKExtent cx = g.ColExtentAt(col);
                RECT cell = { cx.nStart, ry.nStart, cx.nEnd, ry.nEnd };
                CString text;
                g.m_pDataSource->GetCellText(gridRow, col, text, 0);
                ::ExtTextOut(hDC, cell.left + 2, cell.top + 2, ETO_OPAQUE | ETO_CLIPPED, &cell, text,
                             (UINT)text.GetLength(), NULL);
            }
            ::MoveToEx(hDC, 0, ry.nEnd, NULL);
            ::LineTo(hDC, client.right, ry.nEnd);
        }
        for (int col = 0; col < g.GetVisibleColCount(); ++col)
        {
            ZKExtent cx = g.ColExtentAt(col);
            ::MoveToEx(hDC, cx.nEnd, 0, NULL);
            ::LineTo(hDC, cx.nEnd, client.bottom);
        }
        ::SelectObject(hDC, oldPen);
        ::SelectObject(hDC, oldFont);
        ::GdiFlush();
    }
    return (BenchmarkNow() - start) / kRepaints;
}

// One line through the engine's scroll handler, painted at once.
void ScrollOneRow(CBenchGrid& g, BOOL bDown)
{
    g.OnGridVScroll(bDown ? SB_LINEDOWN : SB_LINEUP, g.GetFirstVisibleRow(), NULL);
    g.UpdateWindow();
}

double ScrollRun(int rows)
{
    CCellDataMap data;
    std::unique_ptr<CBenchGrid> grid = MakeGrid(data, rows);
    if (!grid)
        return 0;
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run)
    {
        double start = BenchmarkNow();
        for (int round = 0; round < kScrollRounds; ++round)
        {
            for (int i = 0; i < kScrollSteps; ++i)
                ScrollOneRow(*grid, TRUE);
            for (int i = 0; i < kScrollSteps; ++i)
                ScrollOneRow(*grid, FALSE);
        }
        double elapsed = (BenchmarkNow() - start) / (2.0 * kScrollSteps * kScrollRounds);
        if (elapsed < best)
            best = elapsed;
    }
    grid.reset();
    return best;
}
}

int main()
{
    double repaint = 1e30, bare = 1e30;
    {
        CCellDataMap data;
        std::unique_ptr<CBenchGrid> grid = MakeGrid(data, 1000);
        if (!grid)
        {
            fprintf(stderr, "grid_benchmark: no window (is there a display?)\n");
            return 1;
        }
        // Interleaved, the best of several runs each: the machine may be shared.
        for (int run = 0; run < kRuns; ++run)
        {
            double a = RepaintThroughTheEngine(*grid);
            double b = RepaintWithBareGdi(*grid);
            if (a < repaint)
                repaint = a;
            if (b < bare)
                bare = b;
        }
    }
    double many = ScrollRun(1000000);
    double few = ScrollRun(100);

    printf("repaint %.3f ms   bare GDI %.3f ms   ratio %.2f\n", repaint * 1000, bare * 1000,
           bare > 0 ? repaint / bare : 0.0);
    printf("scroll 1000000 rows %.3f ms   100 rows %.3f ms   ratio %.2f\n", many * 1000, few * 1000,
           few > 0 ? many / few : 0.0);
    return 0;
}
