/*
 * Shows a small button in the cell while it is edited and leaves its click to the base button
 * cell. Edit(TRUE) creates the button or moves an existing one, and Edit(FALSE) closes it without
 * reading any text back. Losing the focus ends the edit.
 */
#include "grid/cells/ZKDialogPromptCell.h"
#include "grid/cells/ZKDropButton.h"
#include "grid/cells/ZKCellButton.h"
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKDialogPromptCell, CZKButtonCell)

CZKDialogPromptCell::CZKDialogPromptCell()
{
}

void CZKDialogPromptCell::OnKillCellFocus()
{
    if (m_pButton != NULL)
        Edit(FALSE, TRUE);
    m_pEngine->m_pActiveCell = NULL;
}

void CZKDialogPromptCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (bBegin)
    {
        // A cell outside the visible rows and columns gets no button.
        if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
            return;
        if (m_pButton != NULL)
        {
            pEngine->m_bEditing = TRUE;
            PlaceButton();
            return;
        }
        CreateEditor(pEngine->m_pOwnerWnd);
        if (m_pButton == NULL || m_pButton->m_hWnd == NULL)
        {
            // Clears away a button object whose window could not be created, so the next Edit
            // starts afresh.
            RemoveButton();
            return;
        }
        pEngine->m_bEditing = TRUE;
        m_pButton->SetWindowText(" ... ");
        PlaceButton();
        if (m_nEditMode != 0)
            m_pButton->ShowWindow(SW_SHOW);
        if (bSetFocus)
            m_pButton->SetFocus();
        return;
    }
    if (m_pButton == NULL)
        return;
    if (m_pButton->m_hWnd == NULL)
    {
        RemoveButton();
        return;
    }
    CloseInPlaceControl(this, m_pButton, NULL);
    // Repaints the uncovered part of the cell at once instead of when the next paint message
    // comes.
    pEngine->m_pOwnerWnd->UpdateWindow();
}

void CZKDialogPromptCell::OnClicked()
{
    CZKButtonCell::OnClicked();
}

RECT CZKDialogPromptCell::PromptButtonRect(const RECT& rcCell)
{
    return ZKDropButtonRect(rcCell);
}

RECT CZKDialogPromptCell::GetButtonRect()
{
    RECT rc;
    GetCellRect(&rc);
    return PromptButtonRect(rc);
}

void CZKDialogPromptCell::OnEscape()
{
    // The prompt button shows " ... ", not the cell's text: there is nothing to write back.
    Edit(FALSE, TRUE);
}
