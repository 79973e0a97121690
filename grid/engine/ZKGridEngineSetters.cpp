// Grid property setters.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::SetRecordMode(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetFitColumnsToWidth(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetBackColor(COLORREF crValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetBorder(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetAllowDrag(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetHeaderColor(COLORREF crValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetFocusOption(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetGridLineColor(COLORREF crValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetShowGridLines(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetShowSelection(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetGridLineWidth(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetPrintCaption(const char* pszValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetReservedOption(int nValue, BOOL bRedraw, int nSheet)
{
}

BOOL CZKGridEngine::SetAllowColumnResize(BOOL bValue, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::SetAllowColumnSelect(BOOL bValue, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::SetAllowRowSelect(BOOL bValue, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::SetAllowRowResize(BOOL bValue, BOOL bRedraw, int nSheet)
{
    return 0;
}

void CZKGridEngine::SetKeepScrollBars(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetScrollBars(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetStyleFlags(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetColumnCount(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetNumberColumns(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetRowCount(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetNumberRows(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetFontBold(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetFontItalic(BOOL bValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetFontName(const char* pszValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetFontSize(int nPoints, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetSizeUnitMode(int nValue, BOOL bRedraw, int nSheet)
{
}

void CZKGridEngine::SetPathName(CString path)
{
}

void CZKGridEngine::SetColumnsValue(int nFirst, int nLast, int nEditMode, int nSheet)
{
}

