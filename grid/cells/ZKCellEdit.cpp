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
        BOOL bAtEdge = nChar == VK_LEFT ? nStart == 0 : nEnd == nLength;
        BOOL bAllSelected = nLength > 0 && nStart == 0 && nEnd == nLength;
        if (!bAtEdge || bAllSelected)
        {
            Default();
            return;
        }
    }
    if (::GetKeyState(VK_SHIFT) < 0)
    {
        Default();
        return;
    }
    switch (nChar)
    {
    case VK_DOWN:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_NEXT:
    case VK_PRIOR:
    case VK_RETURN:
    case VK_TAB:
    {
        Default();
        // Moving the current cell ends the edit and destroys this editor.
        HWND hGrid = ::GetParent(m_hWnd);
        ::SendMessage(hGrid, WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    default:
        ::ShowCaret(m_hWnd);
        ::ShowCaret(m_hWnd);
        Default();
        return;
    }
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
    CZKEditCell* pCell = GetCell();
    HWND hNew = pNewWnd != NULL ? pNewWnd->m_hWnd : NULL;
    if (pCell == NULL || hNew == NULL)
        return;
    CZKGridEngine* pEngine = pCell->m_pEngine;
    if (pEngine->IsWindowInsideGrid(hNew))
        return;
    HWND hGrid = ::GetParent(m_hWnd);
    pCell->Edit(FALSE, TRUE);
    // The handle, not a window object: a temporary object is gone at idle time.
    if (!pEngine->m_bEntryRejected)
        ::PostMessage(hGrid, pEngine->m_nMsgLostFocus, 0, (LPARAM)hNew);
}

void CZKCellEdit::OnDestroy()
{
    Default();
}

UINT CZKCellEdit::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}
