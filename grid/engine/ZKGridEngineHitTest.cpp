// Hit testing, cursors and mouse tracking.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

BOOL CZKGridEngine::OnGridSetCursor(UINT nFlags, POINT* pPoint)
{
    return 0;
}

void CZKGridEngine::CellFromPoint(POINT point, CZKCellPos* pOut, int nUnused)
{
}

int CZKGridEngine::HitTest(POINT point, CZKCellPos* pOut)
{
    return 0;
}

void CZKGridEngine::OnMouseDrag(UINT nFlags, POINT* pPoint)
{
}

int CZKGridEngine::ClampDragPoint(POINT* pPoint, int* pRow, int* pCol)
{
    return 0;
}

void CZKGridEngine::StartAutoScroll(int nCode)
{
}

void CZKGridEngine::ExtendSelectionDrag(UINT nFlags, POINT* pPoint)
{
}

void CZKGridEngine::DragScrollOnly(UINT nFlags, POINT* pPoint)
{
}

void CZKGridEngine::DragSelectRows(UINT nFlags, POINT* pPoint)
{
}

void CZKGridEngine::DragMoveCurrentRow(UINT nFlags, POINT* pPoint)
{
}

void CZKGridEngine::DragSelectSingleRow(UINT nFlags, POINT* pPoint)
{
}

void CZKGridEngine::TrackRowHeight(POINT* pPoint)
{
}

void CZKGridEngine::TrackColumnWidth(POINT* pPoint)
{
}

