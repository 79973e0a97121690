// Window message handlers, first-time setup, keys, scrolling and record mode.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::OnGridHScroll(UINT nCode, int nPosition, CScrollBar* pBar)
{
}

void CZKGridEngine::OnGridSize(UINT nType, int cx, int cy)
{
}

void CZKGridEngine::OnGridVScroll(UINT nCode, int nPosition, CScrollBar* pBar)
{
}

void CZKGridEngine::OnGridDraw(CDC* pDC)
{
}

void CZKGridEngine::OnGridMouseMove(UINT nFlags, POINT point)
{
}

void CZKGridEngine::OnCellLButtonDown(UINT nFlags, POINT point)
{
}

void CZKGridEngine::OnGridLButtonDown(UINT nFlags, POINT point)
{
}

void CZKGridEngine::OnGridLButtonUp(UINT nFlags, POINT point)
{
}

void CZKGridEngine::OnGridTimer(UINT nIDEvent)
{
}

void CZKGridEngine::OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
}

void CZKGridEngine::OnGridLButtonDblClk(UINT nFlags, POINT point)
{
}

void CZKGridEngine::OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
}

void CZKGridEngine::ApplyUpdateHint(CZKGridEngine* pSender, int nHint, const RECT* pArea)
{
}

void CZKGridEngine::Initialize()
{
}

BOOL CZKGridEngine::OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex)
{
    return 0;
}

void CZKGridEngine::GetCellInnerRect(int, int, int, RECT* pCell, RECT* pOut)
{
}

void CZKGridEngine::FitColumnsToWidth(const RECT* pArea)
{
}

