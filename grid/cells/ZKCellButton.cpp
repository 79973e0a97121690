/*
 * Links a push button's window messages to the cell that owns it. Escape and a lost focus can end
 * the cell's edit, moving keys go on to the grid, and mouse messages reach the standard button
 * handling only under conditions on the owner.
 */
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
    if (nChar == VK_ESCAPE)
    {
        // Ends the edit, which destroys this button.
        pCell->OnEscape();
        return;
    }
    // The button itself takes no other keys (Space would press it a second way).
    if (IsGridMoveKey(nChar))
        PassKeyToGrid(m_hWnd, nChar, 0, nFlags);
}

void CZKCellButton::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    EndEditOnFocusLeavingGrid(m_hWnd, pNewWnd, TRUE);
}

void CZKCellButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZKButtonCell* pCell = GetCell();
    // A press counts while the cell still holds a button; a button without a cell acts as a plain
    // one. The release below follows the same rule.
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
    // Without these codes a dialog around the grid would use the arrows, Enter and Escape itself,
    // and OnKeyDown would not see them.
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
