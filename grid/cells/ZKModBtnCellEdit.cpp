/*
 * Keeps an edit going when the focus moves from the editor to one of its cell's two buttons; other
 * focus losses go to the base editor.
 */
#include "grid/cells/ZKModBtnCellEdit.h"
#include "grid/cells/ZKCellBitmapButton.h"
#include "grid/cells/ZKModBtnCell.h"

IMPLEMENT_DYNAMIC(CZKModBtnCellEdit, CZKCellEdit)

BEGIN_MESSAGE_MAP(CZKModBtnCellEdit, CZKCellEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CZKModBtnCellEdit::CZKModBtnCellEdit(CZKModBtnCell* pCell) : CZKCellEdit(pCell)
{
}

void CZKModBtnCellEdit::OnKillFocus(CWnd* pNewWnd)
{
    CZKModBtnCell* pCell = static_cast<CZKModBtnCell*>(GetCell());
    HWND hNew = pNewWnd != NULL ? pNewWnd->m_hWnd : NULL;
    if (pCell != NULL && hNew != NULL &&
        ((pCell->m_pAcceptButton != NULL && hNew == pCell->m_pAcceptButton->m_hWnd) ||
         (pCell->m_pDeleteButton != NULL && hNew == pCell->m_pDeleteButton->m_hWnd)))
    {
        // The edit control still has to see the focus loss, for instance to drop its caret.
        Default();
        return;
    }
    CZKCellEdit::OnKillFocus(pNewWnd);
}
