// Selection and current cell.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::RefreshCurrentCell(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode)
{
}

void CZKGridEngine::SetSelectionRange(int nLeft, int nTop, int nRight, int nBottom, int nCurRow, int nCurCol, int nIndex, BOOL bRedraw)
{
}

BOOL CZKGridEngine::GetSelectionRange(RECT* pOut, int nIndex)
{
    return 0;
}

BOOL CZKGridEngine::IsCellSelected(int nRow, int nCol, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::IsRowSelected(int nRow, int nSheet)
{
    return 0;
}

int CZKGridEngine::FindSelectionRange(int nRow, int nCol)
{
    return 0;
}

void CZKGridEngine::SelectCell(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode)
{
}

void CZKGridEngine::SelectCellRange(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode)
{
}

void CZKGridEngine::SelectRowByClick(int nRow, UINT nFlags, int nVertMode)
{
}

void CZKGridEngine::ToggleRowSelection(int nRow, int nVertMode)
{
}

void CZKGridEngine::SelectSingleRow(int nRow, int nVertMode)
{
}

void CZKGridEngine::SelectWholeRow(int nRow, int nIndex, BOOL bRedraw, BOOL bMakeCurrent)
{
}

void CZKGridEngine::DeselectRow(int nRow, int nUnused, BOOL bMakeCurrent)
{
}

void CZKGridEngine::DeselectRowSpan(int nA, int nB)
{
}

void CZKGridEngine::SelectRowsFromAnchor(int nRow)
{
}

void CZKGridEngine::ToggleRowAndAnchor(int nRow)
{
}

void CZKGridEngine::SnapshotSelectionRanges()
{
}

void CZKGridEngine::TrimDragRows(int nRow, int nAnchor)
{
}

void CZKGridEngine::InvalidateSelection()
{
}

void CZKGridEngine::SetModifiedPosition(int nRow, int nCol)
{
}

void CZKGridEngine::SetRecordStateLocal(int nState, int nSubState)
{
}

void CZKGridEngine::GetRecordStateLocal(int* pState, int* pSubState)
{
}

void CZKGridEngine::SetRecordRowLocal(int nRow)
{
}

