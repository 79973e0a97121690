/*
 * Runs an in-cell edit that can drop a grid below the cell and take one row's text from it. A
 * click on the button or Alt+Down reaches ShowPopup, which makes the popup with the registered
 * maker, sizes it and gives it the focus. The popup reports back through m_owner: a pick stores
 * text, Escape returns the focus, and its end clears the link. m_pPopup and m_hPopup are set and
 * cleared together, and the window is registered with the engine so that focus in it counts as
 * focus inside the grid.
 */
#include "grid/cells/ZKDropDownGrid.h"
#include "grid/cells/ZKDropButton.h"
#include "grid/cells/ZKDropDownGridEdit.h"
#include "grid/cells/ZKForEachValidString.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKDropDownGrid, CZKEditCell)

ZKPopupGridMaker CZKDropDownGrid::s_pfnMakePopupGrid = nullptr;

// The owner object merely stores the cell's address here and calls nothing, so it does not matter
// that the cell is still being built.
CZKDropDownGrid::CZKDropDownGrid()
    : m_nSelectedPopupRow(-1), m_nVisibleRows(4), m_pPopup(NULL), m_hPopup(NULL), m_owner(this)
{
}

CZKDropDownGrid::~CZKDropDownGrid()
{
    // An open popup holds the address of m_owner, a member of this cell, so it has to be detached
    // and destroyed before that member goes.
    RemovePopup();
}

void CZKDropDownGrid::SetPopupGridMaker(ZKPopupGridMaker pfnMaker)
{
    s_pfnMakePopupGrid = pfnMaker;
}

// NULL while no popup exists. AcceptPopupValue asks again after its hook to find out whether the
// popup has survived.
CZKGridEngine* CZKDropDownGrid::GetPopupEngine() const
{
    return m_pPopup != NULL ? m_pPopup->GetPopupEngine() : NULL;
}

RECT CZKDropDownGrid::DropButtonRect(const RECT& rcCell)
{
    return ZKDropButtonRect(rcCell);
}

RECT CZKDropDownGrid::GetDropButtonRect()
{
    RECT rcCell;
    GetCellRect(&rcCell);
    return DropButtonRect(rcCell);
}

POINT CZKDropDownGrid::CursorInGrid()
{
    POINT pt = { 0, 0 };
    ::GetCursorPos(&pt);
    m_pEngine->m_pOwnerWnd->ScreenToClient(&pt);
    return pt;
}

// ---- the popup ----

CZKCellPopupGrid* CZKDropDownGrid::CreatePopupGrid()
{
    if (s_pfnMakePopupGrid == nullptr)
        return NULL;
    CZKCellPopupGrid* pPopup = s_pfnMakePopupGrid();
    if (pPopup == NULL)
        return NULL;
    CWnd* pWnd = pPopup->GetPopupWnd();
    // Both fields are set before the owner is attached and the popup is set up, because losing the
    // popup from then on leads to PopupGone, which needs the handle to unregister it.
    m_pPopup = pPopup;
    m_hPopup = pWnd->m_hWnd;
    pPopup->SetPopupOwner(&m_owner);
    // Inside the grid before it takes the focus: the editor stays open.
    m_pEngine->RegisterCellPopup(m_hPopup);
    // The size is zero for now; ShowPopup works out the real rectangle once the popup's rows are
    // known.
    pPopup->SetupPopup(0, 0, 0, 0);
    // The member is returned, not the local pointer: if the popup was lost during setup, PopupGone
    // has cleared it and the caller gets NULL.
    return m_pPopup;
}

void CZKDropDownGrid::RemovePopup()
{
    if (m_pPopup == NULL)
        return;
    // The fields are cleared and the owner detached before the window is destroyed. The
    // destruction then cannot come back through PopupGone, and a nested call finds nothing left to
    // do.
    CZKCellPopupGrid* pPopup = m_pPopup;
    HWND hPopup = m_hPopup;
    m_pPopup = NULL;
    m_hPopup = NULL;
    pPopup->SetPopupOwner(NULL);
    if (m_pEngine != NULL)
        m_pEngine->UnregisterCellPopup(hPopup);
    // The popup deletes itself with its window.
    pPopup->GetPopupWnd()->DestroyWindow();
}

// Runs while the popup's window is already being destroyed, so it forgets and unregisters the
// popup but does not destroy it.
void CZKDropDownGrid::PopupGone()
{
    HWND hPopup = m_hPopup;
    m_pPopup = NULL;
    m_hPopup = NULL;
    m_pEngine->UnregisterCellPopup(hPopup);
    // Leaving the popup for a window outside the grid ends the edit, as
    // leaving the editor does; the grid ends it from its queue.
    HWND hFocus = ::GetFocus();
    CWnd* pGrid = m_pEngine->m_pOwnerWnd;
    // A NULL focus means that no window of this thread has it, as after a switch to another
    // application; the edit then stays open. Focus on the popup itself or elsewhere inside the
    // grid posts nothing either.
    if (m_pEditor != NULL && hFocus != NULL && hFocus != hPopup && pGrid != NULL && pGrid->m_hWnd != NULL &&
        !m_pEngine->IsWindowInsideGrid(hFocus))
        ::PostMessage(pGrid->m_hWnd, m_pEngine->m_nMsgLostFocus, 0, (LPARAM)hFocus);
}

void CZKDropDownGrid::COwner::OnPopupPick()
{
    m_pCell->AcceptPopupValue();
}

void CZKDropDownGrid::COwner::OnPopupEscape()
{
    // The popup goes when the editor takes the focus back.
    if (m_pCell->m_pEditor != NULL)
        m_pCell->m_pEditor->SetFocus();
    else if (m_pCell->m_pEngine->m_pOwnerWnd != NULL)
        m_pCell->m_pEngine->m_pOwnerWnd->SetFocus();
}

void CZKDropDownGrid::COwner::OnPopupGone()
{
    m_pCell->PopupGone();
}

void CZKDropDownGrid::ShowPopup(BOOL bShow)
{
    if (!bShow)
    {
        // Hiding keeps the popup object and its registration; only RemovePopup and PopupGone let
        // go of them.
        if (m_pPopup != NULL)
            m_pPopup->GetPopupWnd()->ShowWindow(SW_HIDE);
        return;
    }
    // A popup without the focus has already posted its own end: a new one drops.
    HWND hFocus = ::GetFocus();
    if (m_pPopup != NULL && hFocus != m_hPopup && !::IsChild(m_hPopup, hFocus))
        RemovePopup();
    CWnd* pGrid = m_pEngine->m_pOwnerWnd;
    if (pGrid == NULL || pGrid->m_hWnd == NULL)
        return;
    if (m_pPopup == NULL && CreatePopupGrid() == NULL)
        return;
    CZKGridEngine* pPopupEngine = m_pPopup->GetPopupEngine();
    CWnd* pPopupWnd = m_pPopup->GetPopupWnd();
    CZKGridSettings* pSettings = pPopupEngine->GetSheetGridSettings(-1);
    const int nPopupRows = pSettings != NULL ? pSettings->m_nRows : pPopupEngine->m_nRows;
    // The smaller count wins: 4 visible rows with a popup of 2 rows gives 2, so no blank space is
    // shown under the last row.
    int nRows = m_nVisibleRows < nPopupRows ? m_nVisibleRows : nPopupRows;
    if (nRows < 0)
        nRows = 0;
    RECT rc;
    GetCellRect(&rc);
    // The strip starts at the cell's bottom edge. With a cell bottom at 60, 4 rows and a row
    // height of 20 it runs from 60 to 140, and the inflation by one pixel makes that 59 to 141, in
    // screen coordinates by then.
    rc.top = rc.bottom;
    rc.bottom += nRows * pPopupEngine->m_nDefRowHeight;
    pGrid->ClientToScreen(&rc);
    ::InflateRect(&rc, 1, 1);
    pPopupWnd->MoveWindow(&rc, TRUE);
    // The popup grid takes no WM_SIZE: its cell area follows here.
    pPopupEngine->RepaintNow();
    pPopupWnd->ShowWindow(SW_SHOW);
    pPopupWnd->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    pPopupWnd->SetFocus();
}

void CZKDropDownGrid::AcceptPopupValue()
{
    CZKGridEngine* pPopupEngine = GetPopupEngine();
    if (pPopupEngine == NULL)
        return;
    // Engine and position are copied because the selection hook below may move the grid on; the
    // text must go to the cell that dropped the popup.
    CZKGridEngine* pEngine = m_pEngine;
    const int nRow = m_nRow;
    const int nCol = m_nCol;
    CZKGridSettings* pSettings = pPopupEngine->GetSheetGridSettings(-1);
    // The popup sheet's own settings come first; the engine's values serve when the sheet has
    // none. The row count below follows the same rule.
    const int nStyle = pSettings != NULL ? pSettings->m_nSelectionStyle : pPopupEngine->m_nSelectionStyle;
    // Either bit is enough: style 5 holds bit 4, so no row is taken. The hook is still told, with
    // m_nSelectedPopupRow at -1, and the cell keeps its text.
    if (nStyle & (4 | 8))
    {
        // A selection of several rows names no one row to take.
        m_nSelectedPopupRow = -1;
        pEngine->OnCellSelChanged(nRow, nCol, this);
        return;
    }
    m_nSelectedPopupRow = pPopupEngine->GetCurrentRow();
    pEngine->OnCellSelChanged(nRow, nCol, this);
    // The hook may have moved the grid on; the popup may be gone with it.
    pPopupEngine = GetPopupEngine();
    if (pPopupEngine == NULL)
        return;
    pSettings = pPopupEngine->GetSheetGridSettings(-1);
    const int nPopupRows = pSettings != NULL ? pSettings->m_nRows : pPopupEngine->m_nRows;
    // Checked after the hook, which can change the public row field or the popup's row count. With
    // 3 rows, 0 to 2 pass, while -1 and 3 leave the cell as it is.
    if (m_nSelectedPopupRow < 0 || m_nSelectedPopupRow >= nPopupRows)
        return;
    CString text;
    pPopupEngine->GetCellText(m_nSelectedPopupRow, 0, text);
    pEngine->SetCellText(nRow, nCol, text);
    CString stored;
    // The text is read back so that the editor shows what the grid now returns for the cell, even
    // where that differs from the text handed in.
    pEngine->GetCellText(nRow, nCol, stored);
    if (m_pEditor != NULL && m_pEditor->m_hWnd != NULL)
    {
        m_pEditor->SetWindowText(stored);
        // This takes the focus from the popup, which ends it.
        m_pEditor->SetFocus();
    }
}

void CZKDropDownGrid::OnControlNotify2()
{
    AcceptPopupValue();
}

void CZKDropDownGrid::SelectPopupText(CString)
{
}

int CZKDropDownGrid::SetVisibleCount(int n)
{
    m_nVisibleRows = n;
    return n;
}

// LoadValidStrings calls this for each valid string even though the text is dropped here; a
// derived cell that overrides it receives them.
int CZKDropDownGrid::AddString(LPCSTR)
{
    return 0;
}

void CZKDropDownGrid::ResetContent()
{
}

void CZKDropDownGrid::InsertString(int, LPCSTR)
{
}

void CZKDropDownGrid::DeleteString(int)
{
}

DWORD_PTR CZKDropDownGrid::GetItemData(int)
{
    return 0;
}

void CZKDropDownGrid::SetItemData(int, DWORD_PTR)
{
}

// ---- the cell interface ----

void CZKDropDownGrid::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    // Edit mode 4 opens the editor from painting, without the focus, so that a repaint does not
    // pull the caret into this cell. Later paints find the editor open and only place it again. An
    // editor window cannot appear on paper, hence the printing test.
    if (m_nEditMode == 4 && !pDC->IsPrinting())
        Edit(TRUE, FALSE);
    if (m_pEditor != NULL)
        DrawDropButton(pDC);
    else
        CZKGridCellObject::DrawText(pDC, nRow, nCol, pFrame, pText);
}

void CZKDropDownGrid::DrawDropButton(CDC* pDC)
{
    // The frame helper leaves its pen and brush selected; the saved state lets RestoreDC undo that
    // along with everything selected afterwards.
    const int nSaved = pDC->SaveDC();
    const RECT rcInner = ZKDrawDropButtonFrame(pDC, GetDropButtonRect(), TRUE);
    HDC hDC = pDC->m_hDC;

    // The arrow picture, its colours inverted.
    HBITMAP hBitmap = ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(IDB_ZK_DROP_BUTTON));
    if (hBitmap != NULL)
    {
        BITMAP bm = {};
        ::GetObject(hBitmap, sizeof(bm), &bm);
        HDC hMemDC = ::CreateCompatibleDC(hDC);
        // The old bitmap goes back in before the cleanup, because GDI does not delete a bitmap
        // that is still selected into a device context.
        HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
        ::StretchBlt(hDC, rcInner.left, rcInner.top, rcInner.right - rcInner.left, rcInner.bottom - rcInner.top, hMemDC,
                     0, 0, bm.bmWidth, bm.bmHeight, NOTSRCCOPY);
        ::SelectObject(hMemDC, hOld);
        ::DeleteDC(hMemDC);
        ::DeleteObject(hBitmap);
    }
    ::SelectObject(hDC, ::GetStockObject(BLACK_PEN));
    ::SelectObject(hDC, ::GetStockObject(LTGRAY_BRUSH));
    pDC->RestoreDC(nSaved);
}

// Decides whether losing the focus ends the edit. It goes on when the focus went to the popup, or
// when the cursor is over the button or, in a view that has the focus itself, over the text part.
// Otherwise the edit is ended and the popup hidden.
void CZKDropDownGrid::OnKillCellFocus()
{
    m_pEngine->m_pActiveCell = NULL;
    CWnd* pGrid = m_pEngine->m_pOwnerWnd;
    if (pGrid == NULL || pGrid->m_hWnd == NULL)
        return;
    HWND hFocus = ::GetFocus();
    if (hFocus == pGrid->m_hWnd && pGrid->IsKindOf(RUNTIME_CLASS(CView)) && m_pEditor != NULL)
    {
        RECT rcText;
        GetCellRect(&rcText);
        // Only the part left of the button counts as text: for a cell from 100 to 200 with its
        // button at 180, the tested area is 100 to 180.
        rcText.right = GetDropButtonRect().left;
        if (::PtInRect(&rcText, CursorInGrid()))
            return;
        m_pEngine->InvalidateCell(m_nRow, m_nCol);
    }
    if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
        return;
    if (m_hPopup != NULL && hFocus != NULL && (hFocus == m_hPopup || ::IsChild(m_hPopup, hFocus)))
        return;
    RECT rcButton = GetDropButtonRect();
    if (::PtInRect(&rcButton, CursorInGrid()))
    {
        // A press on the button can give the grid the focus. Handing it back keeps the editor
        // open, so that OnLButtonDown can still drop the popup.
        m_pEditor->SetFocus();
        return;
    }
    Edit(FALSE, TRUE);
    ShowPopup(FALSE);
}

void CZKDropDownGrid::EndEdit()
{
    Edit(FALSE, TRUE);
}

void CZKDropDownGrid::LoadSettings()
{
    CZKGridCellObject::LoadSettings();
    // Set after the base class has loaded its settings, so that a loaded value cannot replace it.
    m_bDarkButtons = TRUE;
}

void CZKDropDownGrid::OnLButtonDown(UINT nFlags, POINT pt)
{
    RECT rcButton = GetDropButtonRect();
    // The button exists only while the editor is open; before that, a click at the same place is
    // an ordinary click on the cell.
    if (m_pEditor != NULL && ::PtInRect(&rcButton, pt))
    {
        m_pEngine->m_pTrackingCell = this;
        ShowPopup(TRUE);
        return;
    }
    m_pEngine->OnCellLButtonDown(nFlags, pt);
}

void CZKDropDownGrid::OnLButtonDblClk(UINT nFlags, POINT pt)
{
    // Windows sends a double-click message in place of the second press, so without this a quick
    // second click on the button would be lost.
    OnLButtonDown(nFlags, pt);
}

void CZKDropDownGrid::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DOWN && ::GetKeyState(VK_MENU) < 0 && m_pEditor != NULL)
    {
        // The key opened the popup: passed on, it would move the current
        // cell away from the cell that has just dropped it.
        ShowPopup(TRUE);
        return;
    }
    CZKEditCell::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CZKDropDownGrid::OnSetCursor(UINT nFlags, POINT* pPt)
{
    if (m_pEditor != NULL && ZKSetCursorOverButton(GetDropButtonRect(), pPt))
        return TRUE;
    return m_pEngine->OnGridSetCursor(nFlags, pPt);
}

void CZKDropDownGrid::LoadValidStrings()
{
    ZKForEachValidString(this, [this](int i, const CString& text, DWORD_PTR value) {
        AddString(text);
        SetItemData(i, value);
    });
}

void CZKDropDownGrid::DestroyEditor()
{
    CZKEditCell::DestroyEditor();
    // The popup belongs to the edit and goes with it. RemovePopup detaches it first, so no
    // lost-focus message is posted for an edit that is already over.
    RemovePopup();
}

void CZKDropDownGrid::CreateEditor(CWnd* pParent)
{
    if (CreateEditorWindow(new CZKDropDownGridEdit(this), TextEditorStyle(), pParent))
        LoadValidStrings();
}

void CZKDropDownGrid::PlaceEditor()
{
    RECT rcVisible = m_pEngine->GetVisibleCellRect(m_nRow, m_nCol, NULL);
    CRect rc(rcVisible);
    // The editor is clipped to the visible part of the cell, but the button is measured from the
    // whole cell. A visible right edge of 199 with the button at 180 gives 180; if the visible
    // part begins right of 180, the width becomes zero instead of negative.
    const LONG nButtonLeft = GetDropButtonRect().left;
    if (rc.right > nButtonLeft)
        rc.right = nButtonLeft;
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (MoveEditorTo(rc))
    {
        RECT rcButton = GetDropButtonRect();
        m_pEngine->m_pOwnerWnd->InvalidateRect(&rcButton, FALSE);
    }
}

void CZKDropDownGrid::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (!bBegin)
    {
        if (m_pEditor == NULL)
        {
            RemovePopup();
            return;
        }
        // Measured before the edit ends, so that the area repainted is the one the button was
        // drawn in.
        RECT rcButton = GetDropButtonRect();
        CWnd* pGrid = pEngine->m_pOwnerWnd;
        CZKEditCell::Edit(FALSE, bSetFocus);
        // Ended: the button goes with the editor.
        if (m_pEditor == NULL && pGrid != NULL && pGrid->m_hWnd != NULL)
            pGrid->InvalidateRect(&rcButton, FALSE);
        return;
    }

    // A cell whose row or column has no visible index has no place for an editor, so no edit
    // begins.
    if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
        return;
    if (m_pEditor != NULL)
    {
        pEngine->m_bEditing = TRUE;
        PlaceEditor();
        // An open editor keeps what was typed in it; only a request for the
        // focus brings the caret back.
        if (bSetFocus)
            RefocusOpenEditor();
        return;
    }

    CreateEditor(pEngine->m_pOwnerWnd);
    // Creation can leave an editor object without a window; it is removed so that the cell does
    // not count as being edited.
    if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
    {
        DestroyEditor();
        return;
    }
    // Text and place are set while the window is still hidden, so it does not appear empty or in
    // the wrong spot.
    LoadEditorText();
    PlaceEditor();
    if (m_nEditMode != 0)
        m_pEditor->ShowWindow(SW_SHOW);
    SelectPopupText(m_strLoadedText);
    // SelectPopupText is virtual and an override may end the edit, so the pointer is tested again
    // before use.
    if (m_pEditor == NULL)
        return;
    if (bSetFocus)
        m_pEditor->SetFocus();
    if (!(m_pEditor->GetStyle() & ES_READONLY))
        CaretToEnd();
    // Comes last, so that loading the text does not count as a change by the user.
    m_pEditor->SetModify(FALSE);
}
