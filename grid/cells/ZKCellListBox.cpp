/*
 * Turns keys, mouse releases and focus changes of a drop list into calls on its combo-box cell.
 * Escape cancels, Enter takes the item at the caret, and a release reports a single choice. Where
 * the focus goes decides between ending the whole edit and just closing the list.
 */
#include "grid/cells/ZKCellListBox.h"
#include "grid/cells/ZKComboBoxCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNAMIC(CZKCellListBox, CListBox)

BEGIN_MESSAGE_MAP(CZKCellListBox, CListBox)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZKCellListBox::CZKCellListBox(CZKComboBoxCell* pCell) : CZKInPlaceControl(pCell)
{
}

CZKComboBoxCell* CZKCellListBox::GetCell() const
{
    return static_cast<CZKComboBoxCell*>(m_pOwnerCell);
}

void CZKCellListBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '\r' || nChar == '\t')
        return;
    Default();
}

void CZKCellListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CZKComboBoxCell* pCell = GetCell();
    if (pCell == NULL)
    {
        Default();
        return;
    }
    switch (nChar)
    {
    case VK_ESCAPE:
        // Ends the edit, which destroys this list.
        pCell->CancelChoice();
        return;
    case VK_RETURN:
        // The caret item may differ from the selected one, so it is made the selection before the
        // list closes.
        SetCurSel((int)SendMessage(LB_GETCARETINDEX, 0, 0));
        pCell->ShowDropList(FALSE);
        return;
    default:
        Default();
        return;
    }
}

void CZKCellListBox::OnKillFocus(CWnd* pNewWnd)
{
    CZKComboBoxCell* pCell = GetCell();
    // Cleared at the start of each focus loss, so the flag is set below only for a press on the
    // drop button now under way.
    if (pCell != NULL)
        pCell->m_bButtonPressed = FALSE;
    Default();
    if (pCell == NULL)
        return;
    CZKGridEngine* pEngine = pCell->m_pEngine;
    HWND hNew = pNewWnd != NULL ? pNewWnd->m_hWnd : NULL;
    // When no window takes the focus this test fails, and the edit goes on with at most the list
    // closed.
    if (hNew != NULL && !pEngine->IsWindowInsideGrid(hNew))
    {
        HWND hGrid = pEngine->m_pOwnerWnd->m_hWnd;
        // Ending the edit destroys this list: nothing of it is used afterwards.
        pCell->Edit(FALSE, TRUE);
        // A rejected entry keeps the edit alive, so the grid is not told that it lost the focus.
        if (!pEngine->m_bEntryRejected)
            ::PostMessage(hGrid, pEngine->m_nMsgLostFocus, 0, 0);
        return;
    }
    // A press on the drop button took the focus: that press closes the list.
    if (pCell->IsCursorInDropButton())
        pCell->m_bButtonPressed = TRUE;
    else
        pCell->ShowDropList(FALSE);
}

void CZKCellListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The list must handle the release first, so that the cell then reads the new selection.
    Default();
    CZKComboBoxCell* pCell = GetCell();
    if (pCell != NULL && !pCell->IsMultipleChoice())
        pCell->OnListSelChange();
}

void CZKCellListBox::OnDestroy()
{
    Default();
}

UINT CZKCellListBox::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}
