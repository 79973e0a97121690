/*
 * Edits a cell through a text editor plus a drop-down list filled from m_items. Edit(TRUE) creates
 * a popup host, a list inside it and the editor, in that order; ShowDropList sizes the host and
 * shows it below the cell. OnListSelChange carries a choice into the editor and then into the
 * grid, while Edit(FALSE) stores changed text and closes the controls unless the engine's
 * m_bEntryRejected is set. Storing can remove the editor or the whole cell, so the code after such
 * calls tests m_pAlive or the control pointers again.
 */
#include "grid/cells/ZKComboBoxCell.h"
#include "grid/cells/ZKComboBoxEdit.h"
#include "grid/cells/ZKCellListBox.h"
#include "grid/cells/ZKCellListHost.h"
#include "grid/cells/ZKDropButton.h"
#include "grid/cells/ZKForEachValidString.h"
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/cells/ZKWidestText.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

#include <vector>

IMPLEMENT_DYNCREATE(CZKComboBoxCell, CZKEditCell)

namespace
{
// Half a length, rounded up.
int HalfUp(int n)
{
    // Rounds up for n >= 0 only, since the division truncates: 7 gives 4, 6 gives 3.
    return (n + 1) / 2;
}
} // namespace

CZKComboBoxCell::CZKComboBoxCell()
    : m_pList(NULL), m_pHost(NULL), m_bButtonPressed(FALSE), m_nVisibleLines(4), m_dwListStyle(0),
      m_nCurrentItem(-1)
{
    m_bDarkButtons = FALSE;
    m_bWordWrap = FALSE;
}

CZKComboBoxCell::~CZKComboBoxCell()
{
    // OnListSelChange may still be running with its own copy of this flag; clearing it tells that
    // call to leave the members alone.
    if (m_pAlive)
        *m_pAlive = FALSE;
    RemoveControls();
}

// Copes with any subset of the three controls, so it also cleans up after a CreateEditor that
// stopped halfway.
void CZKComboBoxCell::RemoveControls()
{
    // The list first: it lives inside the host.
    DestroyInPlaceControl(this, m_pList);
    // Must come before the host is destroyed, while its window handle can still be read; it undoes
    // the RegisterCellPopup of CreateEditor.
    if (m_pHost != NULL && m_pEngine != NULL)
        m_pEngine->UnregisterCellPopup(m_pHost->m_hWnd);
    DestroyInPlaceControl(this, m_pHost);
    RemoveEditor();
}

RECT CZKComboBoxCell::GetDropButtonRect()
{
    RECT rc;
    return ZKDropButtonRect(*GetCellRect(&rc));
}

BOOL CZKComboBoxCell::IsCursorInDropButton()
{
    if (m_pEngine == NULL || m_pEngine->m_pOwnerWnd == NULL || m_pEngine->m_pOwnerWnd->m_hWnd == NULL)
        return FALSE;
    POINT pt;
    ::GetCursorPos(&pt);
    // The button rectangle is in the grid window's client coordinates, the cursor position in the
    // screen's.
    m_pEngine->m_pOwnerWnd->ScreenToClient(&pt);
    RECT button = GetDropButtonRect();
    return ::PtInRect(&button, pt);
}

// ---- drawing ----

void CZKComboBoxCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    if (m_nEditMode == 4 && !pDC->IsPrinting())
    {
        // In this mode painting opens the editor, or moves an open one to the cell's present
        // place, without taking the focus.
        Edit(TRUE, FALSE);
        // An editor that is always shown does not count as editing.
        m_pEngine->m_bEditing = FALSE;
    }
    // The editor shows the text while it exists; without one (a printed
    // cell in edit mode 4 too) the text is drawn as any cell's.
    if (m_pEditor == NULL)
        CZKGridCellObject::DrawText(pDC, nRow, nCol, pFrame, pText);
    if (m_pEditor != NULL || m_nEditMode == 4)
        DrawDropButton(pDC);
}

void CZKComboBoxCell::DrawDropButton(CDC* pDC)
{
    const BOOL D = m_bDarkButtons;
    // The frame helper and the arrow leave their own pens and brushes selected; the matching
    // RestoreDC gives the caller's back.
    const int nSaved = pDC->SaveDC();
    CRect b = ZKDrawDropButtonFrame(pDC, GetDropButtonRect(), D);
    b.DeflateRect(1, 1);
    const int mY = b.top + HalfUp(b.bottom - b.top);
    const int mX = b.left + HalfUp(b.right - b.left);
    pDC->SelectStockObject(D ? WHITE_BRUSH : BLACK_BRUSH);
    // The arrow's sides run at 45 degrees: an inner height of 24 gives q = 4, so it is 8 high and
    // w = 17, reaching 8 to each side of the middle.
    const int q = (b.bottom - b.top) / 6;
    int y1 = mY - q;
    const int y2 = mY + q;
    int w = 2 * (y2 - y1) + 1;
    if (b.right - b.left < w)
    {
        // Too narrow for that arrow: the width shrinks and the top moves down to keep the slope.
        // With a width of 7, w is 5 and y1 is y2 - 2.
        w = b.right - b.left - 2;
        y1 = y2 + (1 - w) / 2;
    }
    POINT arrow[3] = { { mX - w / 2, y1 }, { mX, y2 }, { mX + w / 2, y1 } };
    pDC->Polygon(arrow, 3);

    pDC->SelectStockObject(BLACK_PEN);
    pDC->SelectStockObject(LTGRAY_BRUSH);
    pDC->RestoreDC(nSaved);
}

// ---- the cell interface ----

void CZKComboBoxCell::OnKillCellFocus()
{
    CZKGridEngine* pEngine = m_pEngine;
    pEngine->m_pActiveCell = NULL;
    HWND hFocus = ::GetFocus();
    CWnd* pGrid = pEngine->m_pOwnerWnd;
    // The button is painted, not a window of its own, so a press on it shows up as the grid window
    // taking the focus. In a view the edit then stays open and the press is left to OnLButtonDown;
    // elsewhere in the grid the cell is repainted and the edit goes on to close.
    if (m_pEditor != NULL && pGrid != NULL && hFocus == pGrid->m_hWnd && dynamic_cast<CView*>(pGrid) != NULL)
    {
        if (IsCursorInDropButton())
            return;
        RECT rc;
        GetCellRect(&rc);
        pGrid->InvalidateRect(&rc, FALSE);
    }
    // Focus moving to the cell's own list or host is part of the edit, so the editor must stay.
    const BOOL bInList = (m_pHost != NULL && hFocus == m_pHost->m_hWnd) || (m_pList != NULL && hFocus == m_pList->m_hWnd);
    if (bInList || m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
        return;
    if (IsCursorInDropButton())
    {
        m_pEditor->SetFocus();
        return;
    }
    Edit(FALSE, TRUE);
    // Does nothing if the edit has closed, as the list is gone by then; it hides the list when a
    // refused entry kept the controls.
    ShowDropList(FALSE);
}

void CZKComboBoxCell::EndEdit()
{
    // A leftover list or host without an editor counts too: Edit(FALSE) then just removes it.
    if (m_pEditor != NULL || m_pList != NULL || m_pHost != NULL)
        Edit(FALSE, TRUE);
}

void CZKComboBoxCell::LoadSettings()
{
    CZKGridCellObject::LoadSettings();
    // Only switches dark on; a cell already set dark stays dark whatever the grid's settings say.
    if (ZKGridWantsDarkButtons(m_pEngine))
        m_bDarkButtons = TRUE;
}

void CZKComboBoxCell::OnLButtonDown(UINT nFlags, POINT pt)
{
    RECT button = GetDropButtonRect();
    const BOOL bInButton = ::PtInRect(&button, pt);
    // A press on the button opens the list, unless m_bButtonPressed says that this same press has
    // just taken the focus from an open list; then the next branch closes it. Without the flag the
    // list would reopen at once.
    if (bInButton && m_pEditor != NULL && !m_bButtonPressed)
    {
        m_pEngine->m_pTrackingCell = this;
        ShowDropList(TRUE);
    }
    else if (m_bButtonPressed && m_pList != NULL && m_pList->m_hWnd != NULL)
    {
        m_pEngine->m_pTrackingCell = this;
        ShowDropList(FALSE);
    }
    else
    {
        // Reset before the engine is called, so no member is touched after a call that may change
        // the cells.
        m_bButtonPressed = FALSE;
        m_pEngine->OnCellLButtonDown(nFlags, pt);
        return;
    }
    m_bButtonPressed = FALSE;
}

void CZKComboBoxCell::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Alt+Down opens the list and goes no further: moving the current cell
    // would end the edit it opens the list for.
    if (nChar == VK_DOWN && ::GetKeyState(VK_MENU) < 0 && m_pEditor != NULL)
    {
        ShowDropList(TRUE);
        return;
    }
    CZKEditCell::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CZKComboBoxCell::OnSetCursor(UINT nFlags, POINT* pPt)
{
    if (m_pEditor != NULL && ZKSetCursorOverButton(GetDropButtonRect(), pPt))
        return TRUE;
    return m_pEngine->OnGridSetCursor(nFlags, pPt);
}

void CZKComboBoxCell::LoadValidStrings()
{
    // The callback's index is used as the item index, which fits only if m_items was empty
    // beforehand; CreateEditor calls ResetContent first.
    ZKForEachValidString(this, [this](int i, const CString& text, DWORD_PTR value) {
        AddString(text);
        SetItemData(i, value);
    });
}

void CZKComboBoxCell::DestroyEditor()
{
    // A refused entry keeps its editor, so that the typed text is not lost.
    if (m_pEngine->m_bEntryRejected)
        return;
    RemoveControls();
}

// ---- the edit cycle ----

void CZKComboBoxCell::CreateEditor(CWnd* pParent)
{
    CZKGridEngine* pEngine = m_pEngine;
    // Each failure below just returns and leaves what was made so far; Edit checks for missing
    // windows and calls RemoveControls.
    m_pHost = new CZKCellListHost(this, pEngine);
    if (m_pHost->m_hWnd == NULL)
        return;
    m_pHost->ModifyStyleEx(WS_EX_WINDOWEDGE, WS_EX_STATICEDGE);
    m_pLiveEditor = m_pHost;
    pEngine->RegisterCellPopup(m_pHost->m_hWnd);

    m_pList = new CZKCellListBox(this);
    // Created hidden and without size; ShowDropList fits it to the host. LBS_NOTIFY is needed for
    // the list to report selection changes at all.
    if (!m_pList->Create(WS_CHILD | WS_VSCROLL | LBS_NOTIFY | m_dwListStyle, CRect(0, 0, 0, 0), m_pHost,
                         IDC_ZK_CELL_LIST))
        return;
    {
        CZKGridDC dc(pEngine);
        CreateEditFont(&dc);
    }
    HFONT hFont = m_pEditFont != NULL ? (HFONT)m_pEditFont->m_hObject : NULL;
    m_pHost->SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);

    m_pEditor = new CZKComboBoxEdit(this);
    const DWORD dwStyle = WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN | AlignmentStyle();
    if (!m_pEditor->Create(dwStyle | m_dwEditorStyle, CRect(0, 0, 0, 0), pParent, IDC_ZK_CELL_EDIT))
        return;

    // The items are rebuilt for each new editor: strings added earlier with AddString are dropped,
    // and only what LoadValidStrings supplies reaches the list.
    ResetContent();
    LoadValidStrings();
    FillList();
    m_pEditor->SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);
    m_pList->SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);
    m_pEditor->SetModify(FALSE);
    pEngine->m_pControlCell = this;
}

void CZKComboBoxCell::PlaceComboEditor()
{
    RECT rcCell = m_pEngine->GetCellRect(m_nRow, m_nCol);
    rcCell.right = GetDropButtonRect().left;
    // Leaves the button uncovered and a margin inside the cell: a cell from (100,10) to (200,30)
    // has its button from x = 180, so the editor spans (102,12) to (179,29).
    MoveEditorTo(CRect(rcCell.left + 2, rcCell.top + 2, rcCell.right - 1, rcCell.bottom - 1));
}

void CZKComboBoxCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    CWnd* pGrid = pEngine->m_pOwnerWnd;
    if (bBegin)
    {
        // A row or column that is not among the visible ones has no place for an editor.
        if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
            return;
        if (m_pEditor == NULL)
        {
            CreateEditor(pGrid);
            if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL || m_pList == NULL || m_pList->m_hWnd == NULL)
            {
                RemoveControls();
                return;
            }
            const CString text = LoadEditorText();
            PlaceComboEditor();
            // The button is drawn only once an editor exists, so its area needs repainting now.
            RECT button = GetDropButtonRect();
            pGrid->InvalidateRect(&button, FALSE);
            // In edit mode 0 the editor is created but stays hidden.
            if (m_nEditMode != 0)
                m_pEditor->ShowWindow(SW_SHOW);
            if (bSetFocus)
                m_pEditor->SetFocus();
            SelectListText(text);
            if ((m_pEditor->GetStyle() & ES_READONLY) == 0)
                CaretToEnd();
            // Cleared last, so that nothing done while opening counts as the user's change.
            m_pEditor->SetModify(FALSE);
            return;
        }
        pEngine->m_bEditing = TRUE;
        // An open editor keeps its text and is only moved, as after scrolling.
        PlaceComboEditor();
        if (bSetFocus)
            RefocusOpenEditor();
        return;
    }

    if (m_pEditor == NULL)
    {
        RemoveControls();
        return;
    }
    if (m_pEditor->m_hWnd == NULL)
    {
        RemoveControls();
        return;
    }
    CString text = GetText(m_pEditor);
    // Either sign of a change is enough: the modify flag, or a text that differs from the one
    // loaded, as a choice from the list may leave it.
    if ((m_pEditor->GetModify() || text != m_strLoadedText) && !pEngine->m_bEntryRejected)
    {
        m_pEditor->SetModify(FALSE);
        StoreEditedText(text);
        // Storing can close the editor by itself; then there is nothing left to do.
        if (m_pEditor == NULL)
            return;
    }
    // Tested again because storing the text may have set the refusal.
    if (!pEngine->m_bEntryRejected)
    {
        // The drop button goes with the editor.
        const RECT button = GetDropButtonRect();
        CloseInPlaceControl(this, m_pEditor, &button);
        return;
    }
    KeepRefusedEditorOpen();
}

void CZKComboBoxCell::CancelChoice()
{
    CZKGridEngine* pEngine = m_pEngine;
    // Copied before CancelEdit, so that the write afterwards needs no member of the cell.
    const int nRow = m_nRow;
    const int nCol = m_nCol;
    const CString loaded = m_strLoadedText;
    // A choice stores at once: the loaded text goes back after the edit.
    CancelEdit();
    pEngine->SetCellText(nRow, nCol, loaded);
}

// ---- the list ----

void CZKComboBoxCell::ShowDropList(BOOL bShow)
{
    if (m_pList == NULL || m_pList->m_hWnd == NULL || m_pHost == NULL || m_pHost->m_hWnd == NULL)
        return;
    if (!bShow)
    {
        // The editor takes the keys again, not whatever the system picks.
        if (::GetFocus() == m_pList->m_hWnd && m_pEditor != NULL && m_pEditor->m_hWnd != NULL)
            m_pEditor->SetFocus();
        // Checked again, as moving the focus runs other handlers, which may have removed the host.
        if (m_pHost != NULL && m_pHost->m_hWnd != NULL)
            m_pHost->ShowWindow(SW_HIDE);
        return;
    }
    CWnd* pGrid = m_pEngine->m_pOwnerWnd;
    CRect r;
    GetCellRect(&r);
    r.top = r.bottom;

    const int nCount = m_pList->GetCount();
    int nLines = m_nVisibleLines;
    int nFitWidth = FALSE;
    // The engine may change the line count and ask for a width that fits the texts. The count is
    // kept in m_nVisibleLines, so the next opening starts from it.
    m_pEngine->GetDropDownLines(m_nRow, m_nCol, &nLines, nCount, &nFitWidth, r.left, r.top, r.right, r.bottom);
    if (nLines < 0)
        nLines = 0;
    m_nVisibleLines = nLines;
    if (nFitWidth)
    {
        CZKCellListBox* pList = m_pList;
        int nWidest = ZKWidestText(pList, nCount, [pList](int i) {
            CString text;
            pList->GetText(i, text);
            return text;
        });
        if (nWidest >= 0)
        {
            nWidest += ::GetSystemMetrics(SM_CXHTHUMB);
            // Only widens: in a cell 80 wide, a text of 100 with a thumb of 17 gives 117, while a
            // text of 50 leaves 80.
            if (nWidest > r.Width())
                r.right = r.left + nWidest;
        }
    }
    // Four lines of 16 give 64, and the border added below makes 68. An empty list has no item to
    // measure and gets just the border.
    r.bottom = r.top + (nCount > 0 ? m_pList->GetItemHeight(0) : 0) * nLines;
    // The host is placed in screen coordinates, unlike the cell's rectangle.
    pGrid->ClientToScreen(&r);
    r.InflateRect(1, 1);
    r.bottom += 2;
    {
        CZKGridDC dc(m_pEngine);
        const int cxScreen = dc.GetDeviceCaps(HORZRES);
        const int cyScreen = dc.GetDeviceCaps(VERTRES);
        // The list is cut off at the screen's edge, not moved, so near the bottom it shows fewer
        // lines.
        if (r.right >= cxScreen)
            r.right = cxScreen;
        if (r.bottom >= cyScreen)
            r.bottom = cyScreen;
    }
    // Shown without activation: the list takes the focus next.
    m_pHost->SetWindowPos(NULL, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_pHost->ShowWindow(SW_SHOWNA);
    m_pHost->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect client;
    m_pHost->GetClientRect(&client);
    m_pList->MoveWindow(&client, TRUE);
    m_pList->ShowWindow(SW_SHOW);
    // OnKillCellFocus recognises the list as the new focus and leaves the edit open.
    m_pList->SetFocus();
}

void CZKComboBoxCell::OnListSelChange()
{
    if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL || m_pList == NULL)
        return;
    CZKGridEngine* pEngine = m_pEngine;
    const int nRow = m_nRow;
    const int nCol = m_nCol;
    if (!m_pAlive)
        m_pAlive = std::make_shared<BOOL>(TRUE);
    // This shared copy outlives the cell, so it can be read after the cell has been deleted.
    std::shared_ptr<BOOL> pAlive = m_pAlive;

    CString text;
    if (!IsMultipleChoice())
    {
        m_nCurrentItem = m_pList->GetCurSel();
        if (m_nCurrentItem < 0 || m_nCurrentItem >= m_pList->GetCount())
            return;
        m_pList->GetText(m_nCurrentItem, text);
    }
    else
    {
        m_nCurrentItem = -1;
        // A multiple choice is announced before its text is read and stored, a single one only at
        // the end of this method.
        pEngine->OnCellSelChanged(nRow, nCol, this);
        if (!*pAlive || m_pList == NULL || m_pEditor == NULL)
            return;
        const int nSelected = (int)m_pList->SendMessage(LB_GETSELCOUNT, 0, 0);
        if (nSelected <= 0)
            return;
        std::vector<int> items((size_t)nSelected);
        const int nGot = (int)m_pList->SendMessage(LB_GETSELITEMS, nSelected, (LPARAM)items.data());
        for (int i = 0; i < nGot; ++i)
        {
            CString item;
            m_pList->GetText(items[i], item);
            // SelectListText splits at the same TABs when the cell is next edited.
            if (i > 0)
                text += '\t';
            text += item;
        }
    }
    // A multi-line edit control sends no EN_CHANGE for text set this way, which is why the message
    // is sent by hand below.
    m_pEditor->SetWindowText(text);
    if (!*pAlive || m_pEditor == NULL)
        return;
    // As if the text had been typed, once it is there: the grid's record
    // mode starts a record with it. That rebuilds the cells, this one too.
    pEngine->m_pOwnerWnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZK_CELL_EDIT, EN_CHANGE), (LPARAM)m_pEditor->m_hWnd);
    if (!*pAlive || m_pEditor == NULL)
        return;
    CString stored = GetText(m_pEditor);
    // Validate takes the text by reference and may alter what gets stored. A refusal sets the flag
    // that keeps the editor open in Edit and DestroyEditor.
    if (!Validate(stored, m_pEditor))
        pEngine->m_bEntryRejected = TRUE;
    else
    {
        pEngine->SetCellText(nRow, nCol, stored);
        if (!*pAlive)
            return;
        // A single choice is finished and the editor takes the keys again; in a multiple-choice
        // list the focus stays for further choices.
        if (!IsMultipleChoice() && m_pEditor != NULL)
            m_pEditor->SetFocus();
    }
    if (*pAlive && !IsMultipleChoice())
        pEngine->OnCellSelChanged(nRow, nCol, this);
}

void CZKComboBoxCell::FillList()
{
    if (m_pList == NULL)
        return;
    for (int i = 0; i < m_items.GetCount(); ++i)
    {
        // In a sorted list the item may land elsewhere than at i, so its data goes to the returned
        // position; a negative result means it was not added.
        const int nAt = m_pList->AddString(m_items.GetText(i));
        if (nAt >= 0)
            m_pList->SetItemData(nAt, m_items.GetData(i));
    }
}

void CZKComboBoxCell::SelectListText(CString text)
{
    if (m_pList == NULL || m_pList->m_hWnd == NULL)
        return;
    if (!IsMultipleChoice())
    {
        // An empty text begins every item: an empty cell marks no choice.
        if (text.IsEmpty())
            return;
        // SelectString matches beginnings without regard to case: "re" marks "Red".
        const int nFound = m_pList->SelectString(-1, text);
        if (nFound != LB_ERR)
            m_pList->SetTopIndex(nFound);
        return;
    }
    int nRemembered = -1;
    int nStart = 0;
    for (;;)
    {
        // "Red" TAB "Blue" gives "Red" with nTab = 3, then "Blue" from 4, where no further TAB
        // ends the loop.
        const int nTab = text.Find('\t', nStart);
        const CString piece = nTab < 0 ? text.Mid(nStart) : text.Mid(nStart, nTab - nStart);
        if (!piece.IsEmpty())
        {
            const int nFound = m_pList->FindStringExact(-1, piece);
            if (nFound != LB_ERR)
            {
                m_pList->SetSel(nFound, TRUE);
                if (nRemembered < 0 && nFound != 0)
                    nRemembered = nFound;
            }
        }
        if (nTab < 0)
            break;
        nStart = nTab + 1;
    }
    // Leaves one line above the first match past index 0: a match at 5 scrolls the list to 4.
    if (nRemembered > 0)
        m_pList->SetTopIndex(nRemembered - 1);
}

int CZKComboBoxCell::SetVisibleCount(int n)
{
    m_nVisibleLines = n;
    return n;
}

int CZKComboBoxCell::AddString(LPCSTR lpszText)
{
    // This and the methods below change only m_items; a list already filled shows the change after
    // the next FillList.
    return m_items.Add(lpszText);
}

void CZKComboBoxCell::ResetContent()
{
    m_items.RemoveAll();
}

void CZKComboBoxCell::InsertString(int nIndex, LPCSTR lpszText)
{
    m_items.Insert(nIndex, lpszText);
}

void CZKComboBoxCell::DeleteString(int nIndex)
{
    m_items.Delete(nIndex);
}

DWORD_PTR CZKComboBoxCell::GetItemData(int nIndex)
{
    return m_items.GetData(nIndex);
}

void CZKComboBoxCell::SetItemData(int nIndex, DWORD_PTR value)
{
    m_items.SetData(nIndex, value);
}
