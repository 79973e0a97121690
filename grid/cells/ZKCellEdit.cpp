/*
 * Decides for each key whether the text editor or the grid gets it. Left and Right stay in the
 * text until the caret reaches its edge, and moving keys then go to the grid, which may end the
 * edit and destroy the editor.
 */
#include "grid/cells/ZKCellEdit.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNAMIC(CZKCellEdit, CEdit)

BEGIN_MESSAGE_MAP(CZKCellEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZKCellEdit::CZKCellEdit(CZKEditCell* pCell) : CZKInPlaceControl(pCell)
{
}

CZKEditCell* CZKCellEdit::GetCell() const
{
    return static_cast<CZKEditCell*>(m_pOwnerCell);
}

void CZKCellEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The editor is multi-line only to wrap: Enter and Tab move the grid instead.
    if (nChar == '\r' || nChar == '\t')
        return;
    Default();
}

void CZKCellEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKEditCell* pCell = GetCell();
    if (pCell == NULL)
        return;
    if (nChar == VK_ESCAPE)
    {
        // Ends the edit, which destroys this editor: nothing of it is used afterwards.
        pCell->CancelEdit();
        return;
    }
    if (nChar == VK_LEFT || nChar == VK_RIGHT)
    {
        int nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        int nLength = GetWindowTextLength();
        // In a text of three characters, Right with the caret at 3 leaves the cell, and with the
        // caret at 1 it moves within the text.
        BOOL bAtEdge = nChar == VK_LEFT ? nStart == 0 : nEnd == nLength;
        // A full selection touches both edges, so the arrow first goes to the editor to undo the
        // selection. An empty text does not count as selected, and an arrow leaves it at once.
        BOOL bAllSelected = nLength > 0 && nStart == 0 && nEnd == nLength;
        if (!bAtEdge || bAllSelected)
        {
            Default();
            return;
        }
    }
    // Shift keeps the key in the editor, so that Shift with an arrow extends the selection.
    if (::GetKeyState(VK_SHIFT) < 0)
    {
        Default();
        return;
    }
    if (IsGridMoveKey(nChar))
    {
        Default();
        // Moving the current cell ends the edit and destroys this editor.
        PassKeyToGrid(m_hWnd, nChar, nRepCnt, nFlags);
        return;
    }
    ::ShowCaret(m_hWnd);
    ::ShowCaret(m_hWnd);
    Default();
}

void CZKCellEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    ::ShowCaret(m_hWnd);
    ::ShowCaret(m_hWnd);
    Default();
}

void CZKCellEdit::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    EndEditOnFocusLeavingGrid(m_hWnd, pNewWnd, TRUE);
}

void CZKCellEdit::OnDestroy()
{
    Default();
}

UINT CZKCellEdit::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}
