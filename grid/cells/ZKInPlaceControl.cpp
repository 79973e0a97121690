/*
 * Ends a cell's edit when the focus leaves the grid, and takes its controls down in a fixed order.
 * CloseInPlaceControl reaches DestroyInPlaceControl through the cell's DestroyEditor, so a cell
 * with several controls can remove them all.
 */
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"

BOOL CZKInPlaceControl::IsGridMoveKey(UINT nChar)
{
    switch (nChar)
    {
    case VK_TAB:
    case VK_RETURN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

void CZKInPlaceControl::EndEditOnFocusLeavingGrid(HWND hControl, CWnd* pNewWnd, BOOL bNameNewFocus)
{
    CZKGridCellObject* pCell = m_pOwnerCell;
    HWND hNew = pNewWnd != NULL ? pNewWnd->m_hWnd : NULL;
    if (pCell == NULL || hNew == NULL)
        return;
    CZKGridEngine* pEngine = pCell->m_pEngine;
    // A focus that moves within the grid leaves the edit open.
    if (pEngine->IsWindowInsideGrid(hNew))
        return;
    // Taken first: ending the edit destroys the control.
    HWND hGrid = ::GetParent(hControl);
    pCell->Edit(FALSE, TRUE);
    // The handle, not a window object: a temporary object is gone at idle time.
    if (!pEngine->m_bEntryRejected)
        ::PostMessage(hGrid, pEngine->m_nMsgLostFocus, 0, bNameNewFocus ? (LPARAM)hNew : 0);
}

void DestroyInPlaceControl(CZKGridCellObject* pCell, CWnd* pWnd, CZKInPlaceControl* pControl)
{
    pControl->ReleaseOwnerCell();
    CZKGridEngine* pEngine = pCell->m_pEngine;
    if (pWnd->m_hWnd != NULL)
    {
        CWnd* pGrid = pEngine != NULL ? pEngine->m_pOwnerWnd : NULL;
        // Asked before the window goes, while it can still be seen to hold the focus.
        if (pGrid != NULL && pGrid->m_hWnd != NULL && ::GetFocus() == pWnd->m_hWnd)
            pGrid->SetFocus();
        pWnd->DestroyWindow();
    }
    delete pControl;
    // The font goes after the window that was drawing with it.
    pCell->DeleteEditFont();
    if (pEngine != NULL && pEngine->m_pControlCell == pCell)
        pEngine->m_pControlCell = NULL;
    pCell->m_pLiveEditor = NULL;
}

void CloseInPlaceControl(CZKGridCellObject* pCell, CWnd* pControl, const RECT* pAlsoRepaint)
{
    CZKGridEngine* pEngine = pCell->m_pEngine;
    pEngine->m_bEditing = FALSE;
    CWnd* pGrid = pEngine->m_pOwnerWnd;
    CRect rc;
    // Measured first, since DestroyEditor takes the window away.
    pControl->GetWindowRect(&rc);
    pGrid->ScreenToClient(&rc);
    rc.top -= 1;
    if (pAlsoRepaint != NULL)
        rc.UnionRect(&rc, pAlsoRepaint);
    // The cells' DestroyEditor does nothing while an entry stands refused, so callers come here
    // only with m_bEntryRejected clear.
    pCell->DestroyEditor();
    pGrid->InvalidateRect(&rc, FALSE);
}
