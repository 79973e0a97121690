// The print report: a copy of a view's engine laid out inside the printer's
// drawing rectangle, cut into pages and drawn page by page.

#include "grid/windows/ZKGridRpt.h"
#include "grid/engine/ZKGridCellObject.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CZKGridRpt, CObject)

namespace
{
// Where one page ends along one axis (columns or rows) and whether it is the
// last page along it.
struct AxisCut
{
    int nPositions;     // laid-out positions on the page, fixed and frozen included
    int nEdge;          // the page's right or bottom edge
    BOOL bLast;
};

ZKExtent ExtentAt(const CPtrArray& extents, int nIndex)
{
    if (nIndex < 0 || nIndex >= extents.GetSize())
        return ZKExtent{ 0, 0 };
    return *(const ZKExtent*)extents[nIndex];
}

// nBand fixed and frozen positions lead; position p >= nBand stands for
// p + nFirstVisible - nBand. A break before an item makes it start the next
// page; the first scrollable item of a page never breaks (the page would
// make no progress), nor the last item of the grid. nEndAdjust is added to
// the end of the last item when everything left fits.
template <class IsBreak>
AxisCut CutAxis(const CPtrArray& extents, int nLaidOut, BOOL bAllFit, int nBand, int nFirstVisible, int nCount,
                int nPageStart, int nPageEnd, int nEndAdjust, IsBreak isBreak)
{
    int n = nLaidOut;
    BOOL bFit = bAllFit;
    for (int p = nBand + 1; p < n; ++p)
    {
        const int item = p + nFirstVisible - nBand;
        if (item >= nCount)
            break;
        if (isBreak(item))
        {
            if (item != nCount - 1)
            {
                n = p + 1;
                bFit = FALSE;
            }
            break;
        }
    }

    AxisCut cut;
    if (n == 0)
    {
        cut.nPositions = 0;
        cut.nEdge = nPageStart;
    }
    else if (bFit)
    {
        cut.nPositions = n;
        cut.nEdge = ExtentAt(extents, n - 1).nEnd + nEndAdjust;
    }
    else if (n - 1 > nBand)
    {
        // The last laid-out item is cut by the edge or starts the next page.
        cut.nPositions = n - 1;
        cut.nEdge = ExtentAt(extents, n - 1).nStart - 1;
    }
    else
    {
        // Not even one scrollable item fits whole: it goes alone, cut at the
        // page's edge (or, when the fixed and frozen ones fill the page by
        // themselves, they are printed cut and nothing follows along this axis).
        cut.nPositions = n;
        cut.nEdge = nPageEnd;
    }
    cut.bLast = bFit || cut.nPositions <= nBand || nFirstVisible + cut.nPositions - nBand >= nCount;
    return cut;
}

// Printer pixels per screen pixel, from the desktop's DC and the printer's
// attribute DC; 1 where either cannot say.
void ReadScales(CDC* pPrinterDC, float& fHorz, float& fVert)
{
    fHorz = fVert = 1.0f;
    HDC hScreen = ::GetDC(NULL);
    const int nScreenX = hScreen != NULL ? ::GetDeviceCaps(hScreen, LOGPIXELSX) : 0;
    const int nScreenY = hScreen != NULL ? ::GetDeviceCaps(hScreen, LOGPIXELSY) : 0;
    if (hScreen != NULL)
        ::ReleaseDC(NULL, hScreen);
    const int nPrinterX = pPrinterDC->GetDeviceCaps(LOGPIXELSX);
    const int nPrinterY = pPrinterDC->GetDeviceCaps(LOGPIXELSY);
    if (nScreenX > 0 && nPrinterX > 0)
        fHorz = (float)nPrinterX / (float)nScreenX;
    if (nScreenY > 0 && nPrinterY > 0)
        fVert = (float)nPrinterY / (float)nScreenY;
}
}

CZKGridRptPage::CZKGridRptPage(int nFirstRow, int nFirstCol, int nPage)
    : m_nFirstRow(nFirstRow), m_nFirstCol(nFirstCol), m_nRowPositions(0), m_nColPositions(0), m_nPage(nPage),
      m_rcPage{ 0, 0, 0, 0 }
{
}

CZKGridRpt::CZKGridRpt() : m_pSourceGrid(NULL), m_fHorzScale(1.0f), m_fVertScale(1.0f)
{
    InitCellTypes();
    memset(&m_logFont, 0, sizeof(m_logFont));
    m_logFont.lfHeight = 10;
    lstrcpynA(m_logFont.lfFaceName, "System", LF_FACESIZE);
    m_nFontPointSize = 10;
    m_nResizeZone = 6;
    m_crHeader = ::GetSysColor(COLOR_BTNFACE);
    m_crBack = ::GetSysColor(COLOR_WINDOW);
    SetStyleFlags(5, FALSE, -1);
}

CZKGridRpt::~CZKGridRpt()
{
    for (INT_PTR i = 0; i < m_pages.GetSize(); ++i)
        delete m_pages[i];
    m_pages.RemoveAll();
}

// ---- The report's own operations ----

void CZKGridRpt::AttachGrid(CZKGridEngine* pSource)
{
    if (pSource == NULL || pSource == this)
        return;
    CopyFrom(*pSource);
}

void CZKGridRpt::PrepareDC(CDC* pPrinterDC)
{
    if (m_pSourceGrid == NULL)
        m_pSourceGrid = this;
    if (pPrinterDC == NULL || pPrinterDC->m_hDC == NULL)
        return;

    const int nPrinterY = pPrinterDC->GetDeviceCaps(LOGPIXELSY);
    if (m_nFontPointSize > 0)
        m_logFont.lfHeight = (LONG)((long long)nPrinterY * m_nFontPointSize / -72);
    else
    {
        // No point size known: the screen height, scaled to the printer.
        HDC hScreen = ::GetDC(NULL);
        const int nScreenY = hScreen != NULL ? ::GetDeviceCaps(hScreen, LOGPIXELSY) : 0;
        if (hScreen != NULL)
            ::ReleaseDC(NULL, hScreen);
        if (nScreenY > 0 && nPrinterY > 0)
            m_logFont.lfHeight = ::MulDiv(m_logFont.lfHeight, nPrinterY, nScreenY);
    }
    PreparePrinterDC(pPrinterDC);
    CreateDrawingObjects(pPrinterDC, &m_logFont, m_nFontPointSize);
    SetHeaderColumnWidths();

    SetRectEmpty(&m_rcGrid);
    m_nFirstVisibleRow = m_nFixedRows;
    m_nFirstVisibleCol = m_nFixedCols;
    RecalcLayout(NULL);

    m_cellList.m_pEngine = this;
    m_cellList.m_nRowCount = m_nVisibleRows;
    m_cellList.m_nColCount = m_nVisibleCols;
    m_cellList.Rebuild();
    m_bInitialized = TRUE;
}

void CZKGridRpt::Paginate(CDC* pPrinterDC, RECT rcDraw, int dx, int dy)
{
    const int F = m_nFixedCols, Z = m_nFrozenCols;
    const int G = m_nFixedRows, Y = m_nFrozenRows;
    // The scrolled part never starts inside the fixed and frozen band: that
    // would print those rows or columns twice.
    const int nFirstCol = std::max(m_nFirstScrollCol, F + Z);
    const int nFirstRow = std::max(m_nFirstScrollRow, G + Y);
    CZKGridEngine* pBreaks = m_pSourceGrid != NULL ? m_pSourceGrid : this;
    m_nFirstVisibleCol = nFirstCol;
    m_nFirstVisibleRow = nFirstRow;
    // Numbered in the order of the table, which this only appends to.
    int nPage = (int)m_pages.GetSize();

    for (;;)
    {
        m_rcGrid = rcDraw;
        ::OffsetRect(&m_rcGrid, dx, dy);
        RecalcMetrics(pPrinterDC);
        RefreshCellList(0, 0);
        if (m_bFitColumns)
        {
            const RECT area = m_rcGrid;
            FitColumnsToWidth(&area);
            RefreshCellList(0, 0);
        }

        CZKGridRptPage* pPage = new CZKGridRptPage(m_nFirstVisibleRow, m_nFirstVisibleCol, ++nPage);
        pPage->m_rcPage = m_rcGrid;
        const AxisCut cols =
            CutAxis(m_colExtents, m_nVisibleCols, m_bAllColsFit, F + Z, m_nFirstVisibleCol, m_nCols, m_rcGrid.left,
                    m_rcGrid.right, 0, [pBreaks](int nCol) { return pBreaks->IsColumnPageBreak(nCol); });
        const AxisCut rows =
            CutAxis(m_rowExtents, m_nVisibleRows, m_bAllRowsFit, G + Y, m_nFirstVisibleRow, m_nRows, m_rcGrid.top,
                    m_rcGrid.bottom, -1, [pBreaks](int nRow) { return pBreaks->IsRowPageBreak(nRow); });
        pPage->m_nColPositions = cols.nPositions;
        pPage->m_rcPage.right = cols.nEdge;
        pPage->m_nRowPositions = rows.nPositions;
        pPage->m_rcPage.bottom = rows.nEdge;
        m_pages.Add(pPage);

        if (!cols.bLast)
        {
            m_nFirstVisibleCol += cols.nPositions - F - Z;
            continue;
        }
        if (rows.bLast)
            break;
        m_nFirstVisibleCol = nFirstCol;
        m_nFirstVisibleRow += rows.nPositions - G - Y;
        dx = dy = 0;
    }
}

void CZKGridRpt::PrintPage(CDC* pPrinterDC, CZKGridRptPage* pPage)
{
    if (pPrinterDC == NULL || pPrinterDC->m_hDC == NULL || pPage == NULL)
        return;
    // A record from elsewhere never starts inside the fixed and frozen band.
    m_nFirstVisibleRow = std::max(pPage->m_nFirstRow, m_nFixedRows + m_nFrozenRows);
    m_nFirstVisibleCol = std::max(pPage->m_nFirstCol, m_nFixedCols + m_nFrozenCols);
    m_nVisibleRows = pPage->m_nRowPositions;
    m_nVisibleCols = pPage->m_nColPositions;
    m_rcGrid = pPage->m_rcPage;
    RefreshCellList(0, 0);

    // Nothing is drawn past the page: a column too wide for any page is cut
    // there, and a text running on is not printed into the margin. The last
    // grid lines and the border frame lie up to 1 pixel outside it.
    const int nSaved = pPrinterDC->SaveDC();
    pPrinterDC->IntersectClipRect(m_rcGrid.left - 1, m_rcGrid.top - 1, m_rcGrid.right + 2, m_rcGrid.bottom + 2);
    PaintDirect(pPrinterDC);
    pPrinterDC->RestoreDC(nSaved);
}

// ---- Engine operations ----

void CZKGridRpt::InitCellTypes()
{
    m_nFixedCols = 0;
    m_nFixedRows = 0;
    m_nFirstScrollCol = 0;
    m_nFirstScrollRow = 0;
    m_nFirstVisibleCol = 0;
    m_nFirstVisibleRow = 0;
}

void CZKGridRpt::RecalcLayout(const RECT* pArea)
{
    // Always the grid rectangle: the page being laid out, never a window.
    if (::IsRectEmpty(&m_rcGrid))
    {
        m_nVisibleRows = 0;
        m_nVisibleCols = 0;
        m_bAllRowsFit = TRUE;
        m_bAllColsFit = TRUE;
        TrimExtentArrays(0, 0);
        return;
    }
    const RECT area = m_rcGrid;
    CZKGridEngine::RecalcLayout(&area);
}

void CZKGridRpt::BeginPrinting(CDC* pPrinterDC)
{
    // The engine's scaling, backups included, so that EndPrinting gives the
    // screen sizes back exactly.
    CZKGridEngine::BeginPrinting(pPrinterDC);
}

void CZKGridRpt::EndPrinting()
{
    CZKGridEngine::EndPrinting();
}

void CZKGridRpt::RefreshCellList(int nKind, int nArgument)
{
    m_pTrackingCell = NULL;
    RecalcLayout(NULL);

    // A page is laid out afresh every time: the list is always rebuilt.
    m_cellList.m_pEngine = this;
    m_cellList.m_nRowCount = m_nVisibleRows;
    m_cellList.m_nColCount = m_nVisibleCols;
    m_cellList.Rebuild();
    m_cellList.m_nFirstRow = m_nListFirstRow = m_nFirstVisibleRow;
    m_cellList.m_nFirstCol = m_nListFirstCol = m_nFirstVisibleCol;
    m_nListRowBand = m_nFixedRows + m_nFrozenRows;
    m_nListColBand = m_nFixedCols + m_nFrozenCols;
    m_bForceRebuild = FALSE;
    for (int band = 0; band < 3; ++band)
    {
        m_rcBands[band].right = m_rcGrid.right;
        m_rcBands[band].bottom = m_rcGrid.bottom;
    }

    if (m_nVisibleCols > 0 && ColExtentAt(m_nVisibleCols - 1).nEnd > m_rcGrid.right)
        m_bAllColsFit = FALSE;
    // Magnitudes: in the mapping modes whose y axis points up the rows run
    // towards negative values.
    if (m_nVisibleRows > 0 && std::abs(RowExtentAt(m_nVisibleRows - 1).nEnd) > std::abs(m_rcGrid.bottom))
        m_bAllRowsFit = FALSE;
}

RECT CZKGridRpt::GetCellTextRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC)
{
    // The screen's insets, in printer pixels.
    RECT rc = GetCellFrameRect(nLeft, nTop, nRight, nBottom, pDC);
    rc.left += (int)(2 * m_fHorzScale);
    rc.top += (int)(2 * m_fVertScale);
    rc.right -= (int)(3 * m_fHorzScale);
    rc.bottom -= (int)(m_fVertScale);
    return rc;
}

void CZKGridRpt::PaintDirect(CDC* pDC)
{
    if (pDC == NULL || pDC->m_hDC == NULL)
        return;
    ReadScales(pDC, m_fHorzScale, m_fVertScale);
    SetRowMarks();

    HDC hDC = pDC->m_hDC;
    ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
    if (m_gridPen.m_hObject != NULL)
        ::SelectObject(hDC, m_gridPen.m_hObject);
    RECT clip;
    if (pDC->GetClipBox(&clip) == ERROR || ::IsRectEmpty(&clip))
    {
        clip = m_rcGrid;
        ::InflateRect(&clip, 1, 1);
    }
    if (m_backBrush.m_hObject != NULL)
        ::SelectObject(hDC, m_backBrush.m_hObject);
    ::SetBkColor(hDC, m_crBack);
    ::SetTextColor(hDC, m_crText);

    PaintCells(pDC, pDC, clip);
    if (m_bBorder)
    {
        ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(hDC, m_rcGrid.left - 1, m_rcGrid.top - 1, m_rcGrid.right + 1, m_rcGrid.bottom + 1);
    }
    m_rowMarks.RemoveAll();
}

// ---- Cell data: what the source grid shows ----
// The report's own engine, when it is its own source, reads its copy of the
// data source: asking itself again would never end.

void CZKGridRpt::GetDisplayText(int nRow, int nCol, CString& text)
{
    if (m_pSourceGrid != NULL && m_pSourceGrid != this)
        m_pSourceGrid->GetDisplayText(nRow, nCol, text);
    else
        CZKGridEngine::GetDisplayText(nRow, nCol, text);
}

void CZKGridRpt::GetCellText(int nRow, int nCol, CString& text)
{
    if (m_pSourceGrid != NULL && m_pSourceGrid != this)
        m_pSourceGrid->GetCellText(nRow, nCol, text);
    else
        CZKGridEngine::GetCellText(nRow, nCol, text);
}

void CZKGridRpt::GetCellInt(int nRow, int nCol, int* pValue)
{
    if (m_pSourceGrid != NULL && m_pSourceGrid != this)
        m_pSourceGrid->GetCellInt(nRow, nCol, pValue);
    else
        CZKGridEngine::GetCellInt(nRow, nCol, pValue);
}

void CZKGridRpt::GetCellItemData(int nRow, int nCol, INT_PTR* pValue)
{
    if (m_pSourceGrid != NULL && m_pSourceGrid != this)
        m_pSourceGrid->GetCellItemData(nRow, nCol, pValue);
    else
        CZKGridEngine::GetCellItemData(nRow, nCol, pValue);
}

void CZKGridRpt::GetCellFloat(int nRow, int nCol, double* pValue)
{
    if (m_pSourceGrid != NULL && m_pSourceGrid != this)
        m_pSourceGrid->GetCellFloat(nRow, nCol, pValue);
    else
        CZKGridEngine::GetCellFloat(nRow, nCol, pValue);
}
