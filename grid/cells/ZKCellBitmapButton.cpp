/*
 * Handles focus and keys for a bitmap button inside a cell. Escape goes to the owning cell and
 * moving keys go on to the grid, while a lost focus reaches the shared helper that decides whether
 * the edit ends.
 */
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
    // The button's own handling comes first, because ending the edit can destroy this window.
    Default();
    EndEditOnFocusLeavingGrid(m_hWnd, pNewWnd, FALSE);
}

void CZKCellBitmapButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKModBtnCell* pCell = GetCell();
    // With no control cell in the engine there is no edit to steer, so keys are dropped.
    if (pCell == NULL || pCell->m_pEngine->m_pControlCell == NULL)
        return;
    if (nChar == VK_ESCAPE)
    {
        // Ends the edit, which destroys this button.
        pCell->OnButtonEscape();
        return;
    }
    // Space would press the button a second way: no other keys.
    if (IsGridMoveKey(nChar))
        PassKeyToGrid(m_hWnd, nChar, 0, nFlags);
}

UINT CZKCellBitmapButton::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
