// Layout, scrolling and painting.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::RecalcLayout(const RECT* pArea)
{
}

void CZKGridEngine::ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable)
{
}

void CZKGridEngine::BeginPrinting(CDC* pPrinterDC)
{
}

void CZKGridEngine::EndPrinting()
{
}

void CZKGridEngine::RefreshCellList(int nKind, int nArgument)
{
}

RECT CZKGridEngine::GetCellFrameRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC)
{
    RECT rc = {0, 0, 0, 0};
    return rc;
}

RECT CZKGridEngine::GetCellTextRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC)
{
    RECT rc = {0, 0, 0, 0};
    return rc;
}

void CZKGridEngine::InvertCellRect(CDC* pDC, const RECT* pRect, int nFlag)
{
}

void CZKGridEngine::InvertSelectionRect(CDC* pDC, const RECT* pRect, int nFlag)
{
}

void CZKGridEngine::CreateDrawingObjects(CDC* pDC, const LOGFONT* pLogFont, int nPointSize)
{
}

void CZKGridEngine::Paint(CDC* pDC)
{
}

void CZKGridEngine::FillBackground(const RECT* pRect, CDC* pDC)
{
}

void CZKGridEngine::PaintDirect(CDC* pDC)
{
}

void CZKGridEngine::GetGridClientRect(RECT* pRect)
{
}

CScrollBar* CZKGridEngine::GetGridScrollBar(int nBar)
{
    return NULL;
}

void CZKGridEngine::RecalcMetrics(CDC* pDC)
{
}

RECT CZKGridEngine::GetCellRect(int nRow, int nCol)
{
    RECT rc = {0, 0, 0, 0};
    return rc;
}

CZKGridCellObject* CZKGridEngine::GetCellObjectAt(int nRow, int nCol)
{
    return NULL;
}

RECT CZKGridEngine::GetVisibleCellRect(int nRow, int nCol, CDC* pDC)
{
    RECT rc = {0, 0, 0, 0};
    return rc;
}

void CZKGridEngine::PreparePrinterDC(CDC* pDC)
{
}

RECT CZKGridEngine::GetRangeRect(CDC* pDC, int nIndex)
{
    RECT rc = {0, 0, 0, 0};
    return rc;
}

int CZKGridEngine::GetRowSpan(const RECT* pRange, CDC* pDC)
{
    return 0;
}

int CZKGridEngine::GetColumnSpan(const RECT* pRange, CDC* pDC)
{
    return 0;
}

void CZKGridEngine::SetRangeRect(const RECT* pRange, int nIndex)
{
}

void CZKGridEngine::InvertAllRanges()
{
}

void CZKGridEngine::InvertFocusCell()
{
}

void CZKGridEngine::DrawSelection(CDC* pDC)
{
}

void CZKGridEngine::ApplyScrollBars(int nWhich, BOOL bValue, BOOL bRedraw)
{
}

int CZKGridEngine::UpdateScrollRange(int nBar, CScrollBar* pControl, BOOL bRedraw)
{
    return 0;
}

void CZKGridEngine::Redraw()
{
}

void CZKGridEngine::InvalidateCell(int nRow, int nCol)
{
}

void CZKGridEngine::InvalidateRows(int nFirst, int nLast, int nUnused)
{
}

void CZKGridEngine::InvalidateColumns(int nFirst, int nLast, int nUnused)
{
}

void CZKGridEngine::InvalidateCells(int nRow1, int nCol1, int nRow2, int nCol2, int nUnused)
{
}

int CZKGridEngine::RowToVisibleIndex(int nRow)
{
    return 0;
}

int CZKGridEngine::ColToVisibleIndex(int nCol)
{
    return 0;
}

void CZKGridEngine::PrepareDC(CDC* pDC)
{
}

