/*
 * Passes typed characters unchanged to the base in-cell editor, so this class adds no filter of
 * its own for dates.
 */
#include "grid/cells/ZKDateCellEdit.h"
#include "grid/cells/ZKDateTimeCell.h"

IMPLEMENT_DYNAMIC(CZKDateCellEdit, CZKCellEdit)

BEGIN_MESSAGE_MAP(CZKDateCellEdit, CZKCellEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CZKDateCellEdit::CZKDateCellEdit(CZKDateTimeCell* pCell) : CZKCellEdit(pCell)
{
}

void CZKDateCellEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKCellEdit::OnChar(nChar, nRepCnt, nFlags);
}
