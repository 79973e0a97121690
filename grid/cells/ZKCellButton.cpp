#include "grid/cells/ZKCellButton.h"
#include "grid/cells/ZKButtonCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNAMIC(CZKCellButton, CButton)

BEGIN_MESSAGE_MAP(CZKCellButton, CButton)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZKCellButton::CZKCellButton(CZKButtonCell* pCell) : CZKInPlaceControl(pCell)
{
}

CZKButtonCell* CZKCellButton::GetCell() const
{
    return static_cast<CZKButtonCell*>(m_pOwnerCell);
}

void CZKCellButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKButtonCell* pCell = GetCell();
    if (pCell == NULL)
        return;
    switch (nChar)
    {
    case VK_ESCAPE:
        // Ends the edit, which destroys this button.
        pCell->OnEscape();
        return;
    case VK_TAB:
    case VK_RETURN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        ::SendMessage(::GetParent(m_hWnd), WM_KEYDOWN, nChar, MAKELPARAM(0, nFlags));
        return;
    default:
        // The button itself takes no keys (Space would press it a second way).
        return;
    }
}

void CZKCellButton::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    CZKButtonCell* pCell = GetCell();
    HWND hNew = pNewWnd != NULL ? pNewWnd->m_hWnd : NULL;
    if (pCell == NULL || hNew == NULL)
        return;
    CZKGridEngine* pEngine = pCell->m_pEngine;
    if (pEngine->IsWindowInsideGrid(hNew))
        return;
    HWND hGrid = ::GetParent(m_hWnd);
    pCell->Edit(FALSE, TRUE);
    if (!pEngine->m_bEntryRejected)
        ::PostMessage(hGrid, pEngine->m_nMsgLostFocus, 0, (LPARAM)hNew);
}

void CZKCellButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZKButtonCell* pCell = GetCell();
    if (pCell == NULL || pCell->m_pButton != NULL)
        Default();
}

void CZKCellButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZKButtonCell* pCell = GetCell();
    if (pCell == NULL || pCell->m_pButton != NULL)
        Default();
}

void CZKCellButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetCell() != NULL)
        Default();
}

void CZKCellButton::OnDestroy()
{
    Default();
}

UINT CZKCellButton::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
