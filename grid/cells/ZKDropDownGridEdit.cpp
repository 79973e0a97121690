/*
 * Picks Down out of the system keys reaching the editor and passes it to the grid; other keys,
 * such as Alt+F4, get their default handling.
 */
#include "grid/cells/ZKDropDownGridEdit.h"

IMPLEMENT_DYNAMIC(CZKDropDownGridEdit, CZKCellEdit)

BEGIN_MESSAGE_MAP(CZKDropDownGridEdit, CZKCellEdit)
    ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

CZKDropDownGridEdit::CZKDropDownGridEdit(CZKEditCell* pCell) : CZKCellEdit(pCell)
{
}

void CZKDropDownGridEdit::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_DOWN || GetCell() == NULL)
    {
        Default();
        return;
    }
    PassKeyToGrid(m_hWnd, nChar, nRepCnt, nFlags);
}
