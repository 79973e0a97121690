/*
 * Hands Alt+Down to the grid window while the editor has a cell; other system keys get the
 * control's default handling.
 */
#include "grid/cells/ZKComboBoxEdit.h"

IMPLEMENT_DYNAMIC(CZKComboBoxEdit, CZKCellEdit)

BEGIN_MESSAGE_MAP(CZKComboBoxEdit, CZKCellEdit)
    ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

CZKComboBoxEdit::CZKComboBoxEdit(CZKEditCell* pCell) : CZKCellEdit(pCell)
{
}

void CZKComboBoxEdit::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_DOWN || GetCell() == NULL)
    {
        Default();
        return;
    }
    PassKeyToGrid(m_hWnd, nChar, nRepCnt, nFlags);
}
