#include "grid/cells/ZKCellComboBox.h"
#include "grid/cells/ZKDropDownListCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNAMIC(CZKCellComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CZKCellComboBox, CComboBox)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZKCellComboBox::CZKCellComboBox(CZKDropDownListCell* pCell) : CZKInPlaceControl(pCell)
{
}

CZKDropDownListCell* CZKCellComboBox::GetCell() const
{
    return static_cast<CZKDropDownListCell*>(m_pOwnerCell);
}

void CZKCellComboBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter and Tab move the grid; a letter selects by its first character.
    if (nChar == '\r' || nChar == '\t')
        return;
    Default();
}

void CZKCellComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKDropDownListCell* pCell = GetCell();
    if (pCell == NULL)
        return;
    if (nChar == VK_ESCAPE)
    {
        // Ends the edit, which destroys this list box.
        pCell->CancelEdit();
        return;
    }
    if (GetDroppedState())
    {
        Default();
        return;
    }
    if (IsGridMoveKey(nChar))
        PassKeyToGrid(m_hWnd, nChar, nRepCnt, nFlags);
}

void CZKCellComboBox::OnKillFocus(CWnd* pNewWnd)
{
    // The combo box closes its list on this too, cell or none.
    Default();
    EndEditOnFocusLeavingGrid(m_hWnd, pNewWnd, FALSE);
}

void CZKCellComboBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    Default();
}

UINT CZKCellComboBox::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
