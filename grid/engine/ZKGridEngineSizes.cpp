// Row heights, column widths, hidden and locked rows and columns.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

float CZKGridEngine::GetRowHeight(int nRow, int nUnits, int nSheet)
{
    return 0;
}

float CZKGridEngine::GetColumnWidth(int nCol, int nUnits, int nSheet)
{
    return 0;
}

int CZKGridEngine::GetColumnWidthPixels(int nCol)
{
    return 0;
}

void CZKGridEngine::SetRowHeight(int nRow, float fValue, BOOL bRedraw, int nUnits, int nSheet)
{
}

void CZKGridEngine::SetColumnWidth(int nCol, float fValue, BOOL bRedraw, int nUnits, int nSheet)
{
}

void CZKGridEngine::SetDefaultColumnWidth(float fValue, BOOL bRedraw, int nUnits, int nSheet)
{
}

BOOL CZKGridEngine::IsRowHidden(int nRow, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::IsColumnHidden(int nCol, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::IsCellLocked(int nRow, int nCol, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::IsRowLocked(int nRow, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::IsColumnLocked(int nCol, int nSheet)
{
    return 0;
}

void CZKGridEngine::ApplyFont(const LOGFONT* pLogFont, BOOL bRedraw, int nPointSize, int nSheet)
{
}
