/*
 * Runs the life of a push button that covers a cell while it is edited. Focus, a mouse release or
 * a direct call leads to Edit, which creates the button or reuses the present one, loads the
 * cell's text as its caption and places it; ending goes through the shared in-place control
 * helpers. Clicks on the button return as control notifications and are replayed on the cell as a
 * press and a release before the engine hears of them. Such a replay can end the edit, so the
 * engine, row and column are copied before it.
 */
#include "grid/cells/ZKButtonCell.h"
#include "grid/cells/ZKCellButton.h"
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKButtonCell, CZKGridCellObject)

CZKButtonCell::CZKButtonCell() : m_pButton(NULL)
{
}

CZKButtonCell::~CZKButtonCell()
{
    RemoveButton();
}

void CZKButtonCell::RemoveButton()
{
    DestroyInPlaceControl(this, m_pButton);
}

void CZKButtonCell::OnKillCellFocus()
{
    if (m_pButton != NULL)
        Edit(FALSE, TRUE);
    m_pEngine->m_pActiveCell = NULL;
}

void CZKButtonCell::OnSetCellFocus()
{
    // Edit mode 1 opens the button as soon as the cell gets the focus; mode 2 waits for the mouse
    // release in OnLButtonUp.
    if (m_nEditMode == 1 && m_pButton == NULL)
    {
        Edit(TRUE, TRUE);
        m_pEngine->m_pActiveCell = this;
    }
}

void CZKButtonCell::EndEdit()
{
    Edit(FALSE, TRUE);
}

void CZKButtonCell::OnLButtonDown(UINT nFlags, POINT pt)
{
    // A press on the cell that is already current is not passed on; the release that follows may
    // open the button.
    if (!IsCurrentCell())
        m_pEngine->OnCellLButtonDown(nFlags, pt);
}

void CZKButtonCell::OnLButtonUp(UINT nFlags, POINT pt)
{
    CZKGridEngine* pEngine = m_pEngine;
    RECT rc;
    // The release must lie in the cell too, so a drag that ends elsewhere opens nothing.
    if (m_pButton == NULL && ::PtInRect(GetCellRect(&rc), pt) && IsCurrentCell() && m_nEditMode == 2)
        Edit(TRUE, TRUE);
    pEngine->OnGridLButtonUp(nFlags, pt);
}

void CZKButtonCell::DestroyEditor()
{
    // While the engine holds a rejected entry, the editor has to stay.
    if (m_pEngine->m_bEntryRejected)
        return;
    RemoveButton();
}

void CZKButtonCell::PlaceButton()
{
    CRect rc(GetButtonRect());
    CRect rcNow;
    m_pButton->GetWindowRect(&rcNow);
    m_pEngine->m_pOwnerWnd->ScreenToClient(&rcNow);
    if (!rcNow.EqualRect(&rc))
        m_pButton->MoveWindow(&rc, TRUE);
}

void CZKButtonCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (bBegin)
    {
        // A row or column without a visible index has no place for a button, so no edit begins.
        if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
            return;
        if (m_pButton == NULL)
        {
            CreateEditor(pEngine->m_pOwnerWnd);
            // When creation fails the leftover object is dropped and the engine is not marked as
            // editing.
            if (m_pButton == NULL || m_pButton->m_hWnd == NULL)
            {
                RemoveButton();
                return;
            }
        }
        pEngine->m_bEditing = TRUE;
        CString text;
        pEngine->GetCellText(m_nRow, m_nCol, text);
        FormatText(text);
        // Stored at each begin, also when the button is reused, so OnEscape goes back to the text
        // of the latest begin.
        m_strLoadedText = text;
        // An empty text leaves the caption alone; a new button then keeps the single space it was
        // created with.
        if (!text.IsEmpty())
        {
            // Only a new caption: setting the same one repaints the button.
            CString caption;
            m_pButton->GetWindowText(caption);
            if (caption != text)
                m_pButton->SetWindowText(text);
        }
        PlaceButton();
        // Shown only after caption and place are set, so the empty button of CreateEditor is not
        // seen. In mode 0 a hidden button stays hidden.
        if (m_nEditMode != 0 && !m_pButton->IsWindowVisible())
            m_pButton->ShowWindow(SW_SHOW);
        if (bSetFocus)
            m_pButton->SetFocus();
        return;
    }
    // In edit mode 4 the button stays: the cell is always edited.
    if (m_pButton == NULL || m_nEditMode == 4)
        return;
    // The window is already gone, so there is nothing to close and just the object to remove.
    if (m_pButton->m_hWnd == NULL)
    {
        RemoveButton();
        return;
    }
    CloseInPlaceControl(this, m_pButton, NULL);
}

void CZKButtonCell::CreateEditor(CWnd* pParent)
{
    m_pButton = new CZKCellButton(this);
    if (!m_pButton->Create(" ", WS_CHILD | BS_PUSHBUTTON | BS_NOTIFY, CRect(0, 0, 0, 0), pParent,
                           IDC_ZK_CELL_BUTTON))
        return;
    // Set only once the window exists, so a failed creation does not register as the live editor.
    m_pLiveEditor = m_pButton;
    m_pEngine->m_pControlCell = this;
    CZKGridDC dc(m_pEngine);
    CreateEditFont(&dc);
    // The control uses this font without copying it, so the font must outlive the button. A null
    // handle selects the system font.
    m_pButton->SendMessage(WM_SETFONT, (WPARAM)(m_pEditFont != NULL ? m_pEditFont->m_hObject : NULL), FALSE);
}

BOOL CZKButtonCell::IsEditing()
{
    return m_pButton != NULL;
}

void CZKButtonCell::OnControlNotify1()
{
    OnClicked();
}

void CZKButtonCell::OnControlNotify2()
{
    OnDoubleClicked();
}

POINT CZKButtonCell::ClickPoint()
{
    CWnd* pGrid = m_pEngine->m_pOwnerWnd;
    POINT pt;
    ::GetCursorPos(&pt);
    pGrid->ScreenToClient(&pt);
    CRect rc(GetButtonRect());
    if (!rc.PtInRect(pt))
        pt = rc.CenterPoint();
    return pt;
}

void CZKButtonCell::ReplayPress(int nNotifyCode)
{
    CZKGridEngine* pEngine = m_pEngine;
    int nRow = m_nRow;
    int nCol = m_nCol;
    POINT pt = ClickPoint();
    // The grid treats the button's press like a click on the cell.
    OnLButtonDown(0, pt);
    OnLButtonUp(0, pt);
    // The click may have taken the button away.
    if (m_pLiveEditor != NULL && m_pLiveEditor->m_hWnd != NULL)
        m_pLiveEditor->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    pEngine->OnCellNotify(nRow, nCol, this, nNotifyCode);
}

void CZKButtonCell::OnClicked()
{
    m_pEngine->m_pControlCell = this;
    ReplayPress(0);
}

void CZKButtonCell::OnDoubleClicked()
{
    ReplayPress(5);
}

RECT CZKButtonCell::GetButtonRect()
{
    RECT rc;
    // A cell rectangle of (0, 0, 80, 20) gives a button rectangle of (2, 2, 79, 19).
    GetCellRect(&rc);
    // The cell less its grid lines: one pixel in all round, one more at the left and top.
    rc.left += 2;
    rc.top += 2;
    rc.right -= 1;
    rc.bottom -= 1;
    return rc;
}

void CZKButtonCell::OnEscape()
{
    CZKGridEngine* pEngine = m_pEngine;
    int nRow = m_nRow;
    int nCol = m_nCol;
    // Copied first and written after the edit has ended, so the loaded text has the last word over
    // anything the ending stores. In mode 4 Edit returns at once, and the text is restored with
    // the button still there.
    CString loaded = m_strLoadedText;
    Edit(FALSE, TRUE);
    pEngine->SetCellText(nRow, nCol, loaded);
}
