/*
 * A character is dropped by not calling the base handler. Only WM_CHAR is filtered, so the
 * finished text still needs the cell's Validate.
 */
#include "grid/cells/ZKNumCellEdit.h"
#include "grid/cells/ZKNumEditCell.h"

IMPLEMENT_DYNAMIC(CZKNumCellEdit, CZKCellEdit)

BEGIN_MESSAGE_MAP(CZKNumCellEdit, CZKCellEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CZKNumCellEdit::CZKNumCellEdit(CZKNumEditCell* pCell) : CZKCellEdit(pCell)
{
}

void CZKNumCellEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Refused characters go without a sound.
    if (CZKNumEditCell::IsValidChar(nChar))
        CZKCellEdit::OnChar(nChar, nRepCnt, nFlags);
}
