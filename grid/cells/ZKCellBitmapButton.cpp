#include "grid/cells/ZKCellBitmapButton.h"
#include "grid/cells/ZKModBtnCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNAMIC(CZKCellBitmapButton, CBitmapButton)

BEGIN_MESSAGE_MAP(CZKCellBitmapButton, CBitmapButton)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZKCellBitmapButton::CZKCellBitmapButton(CZKModBtnCell* pCell) : CZKInPlaceControl(pCell)
{
}

CZKModBtnCell* CZKCellBitmapButton::GetCell() const
{
    return static_cast<CZKModBtnCell*>(m_pOwnerCell);
}

void CZKCellBitmapButton::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    CZKModBtnCell* pCell = GetCell();
    HWND hNew = pNewWnd != NULL ? pNewWnd->m_hWnd : NULL;
    if (pCell == NULL || hNew == NULL)
        return;
    CZKGridEngine* pEngine = pCell->m_pEngine;
    if (pEngine->IsWindowInsideGrid(hNew))
        return;
    HWND hGrid = ::GetParent(m_hWnd);
    // Ends the edit, which destroys this button.
    pCell->Edit(FALSE, TRUE);
    if (!pEngine->m_bEntryRejected)
        ::PostMessage(hGrid, pEngine->m_nMsgLostFocus, 0, 0);
}

void CZKCellBitmapButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKModBtnCell* pCell = GetCell();
    if (pCell == NULL || pCell->m_pEngine->m_pControlCell == NULL)
        return;
    switch (nChar)
    {
    case VK_ESCAPE:
        // Ends the edit, which destroys this button.
        pCell->OnButtonEscape();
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
        // Space would press the button a second way.
        return;
    }
}

UINT CZKCellBitmapButton::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
