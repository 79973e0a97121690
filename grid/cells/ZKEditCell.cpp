/*
 * Runs one cell's in-place text edit: mouse, key and focus events all lead to Edit, which opens or
 * ends it. Opening creates the child editor, loads the formatted text, then places, shows and
 * focuses it. Ending compares the editor with m_strLoadedText, passes a change through GetText,
 * Validate and SetCellText, and closes the editor. The engine's m_bEntryRejected is shared by
 * these steps: while it is set the editor stays open. Engine and window calls may end the edit on
 * the way, so m_pEditor is tested again after them.
 */
#include "grid/cells/ZKEditCell.h"
#include "grid/cells/ZKCellEdit.h"
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKEditCell, CZKGridCellObject)

namespace
{
// The range's right and bottom are inclusive, unlike a usual RECT: the cell at row 3, column 2 is
// left = right = 2, top = bottom = 3.
BOOL IsSingleCellRange(const RECT& range, int nRow, int nCol)
{
    return range.left == nCol && range.right == nCol && range.top == nRow && range.bottom == nRow;
}
} // namespace

CZKEditCell::CZKEditCell() : m_pEditor(NULL), m_dwEditorStyle(0x1084)
{
}

CZKEditCell::~CZKEditCell()
{
    // The editor points back to this cell, so it must not outlive it. A derived cell with more
    // controls removes those in its own destructor.
    RemoveEditor();
}

void CZKEditCell::RemoveEditor()
{
    // The template overload clears m_pEditor before the window goes and skips a null member, so a
    // second call does nothing.
    DestroyInPlaceControl(this, m_pEditor);
}

void CZKEditCell::OnKillCellFocus()
{
    if (m_pEditor != NULL)
        Edit(FALSE, TRUE);
    // Asked after Edit, which may have just refused the text: the cell then stays active, its
    // editor still open for the correction.
    if (!m_pEngine->m_bEntryRejected)
        m_pEngine->m_pActiveCell = NULL;
}

void CZKEditCell::OnSetCellFocus()
{
    // Mode 1 opens the editor as soon as the cell gets the focus; mode 2 waits for a click, mode 3
    // for a double click.
    if (m_pEditor == NULL && m_nEditMode == 1)
    {
        Edit(TRUE, TRUE);
        m_pEngine->m_pActiveCell = this;
    }
}

void CZKEditCell::EndEdit()
{
    // With a refusal pending, Edit would pull the focus back into the editor, so nothing is done
    // here.
    if (!m_pEngine->m_bEntryRejected)
        Edit(FALSE, TRUE);
}

void CZKEditCell::OnLButtonUp(UINT nFlags, POINT pt)
{
    // Held in a local so that the closing call needs no member of this cell after Edit has run.
    CZKGridEngine* pEngine = m_pEngine;
    RECT rc;
    if (m_pEditor == NULL && ::PtInRect(GetCellRect(&rc), pt) && IsCurrentCell() && m_nEditMode == 2)
        Edit(TRUE, TRUE);
    pEngine->OnGridLButtonUp(nFlags, pt);
}

void CZKEditCell::OnLButtonDblClk(UINT nFlags, POINT pt)
{
    CZKGridEngine* pEngine = m_pEngine;
    RECT rc;
    if (m_pEditor == NULL && ::PtInRect(GetCellRect(&rc), pt) && m_nEditMode == 3)
    {
        Edit(TRUE, TRUE);
        // The caret goes where the user clicked.
        if (m_pEditor != NULL && ::GetFocus() == m_pEditor->m_hWnd)
        {
            // The point is in grid client coordinates, but an edit control reads a mouse message
            // in its own, so it is mapped before the click is passed on.
            POINT ptEditor = pt;
            pEngine->m_pOwnerWnd->MapWindowPoints(m_pEditor, &ptEditor, 1);
            m_pEditor->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(ptEditor.x, ptEditor.y));
        }
    }
    pEngine->OnGridLButtonDblClk(nFlags, pt);
}

void CZKEditCell::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_F2:
        Edit(TRUE, TRUE);
        if (m_pEditor != NULL)
        {
            // Selects the whole text, replacing the caret position Edit left, so that typing
            // overwrites it.
            m_pEditor->SendMessage(EM_SETSEL, 0, -1);
            m_pEditor->SendMessage(EM_SCROLLCARET, 0, 0);
        }
        break;
    case VK_BACK:
        // Emptied in the engine before a new editor loads its text, so the text kept for a cancel
        // is the emptied one too.
        m_pEngine->SetCellText(m_nRow, m_nCol, CString());
        Edit(TRUE, TRUE);
        break;
    default:
        m_pEngine->OnGridKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void CZKEditCell::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Moving the current cell may rebuild the cell list and delete this
    // object: from then on the cell is asked for again at its position.
    CZKGridEngine* pEngine = m_pEngine;
    int nRow = m_nRow;
    int nCol = m_nCol;
    RECT range;
    // Typing edits one cell only: with a wider selection, or none, this cell is first made the
    // current one.
    if (!pEngine->GetSelectionRange(&range, 0) || !IsSingleCellRange(range, nRow, nCol))
    {
        pEngine->RefreshCurrentCell(nRow, nCol, 0, 0, 0);
        pEngine->OnCurrentCellMoved(nRow, nCol, 2, 2);
        pEngine->m_pActiveCell = pEngine->GetCellObjectAt(nRow, nCol);
    }
    // Edit does nothing for a cell without a visible index, so such a cell is refreshed before the
    // edit is tried.
    if (pEngine->RowToVisibleIndex(nRow) < 0 || pEngine->ColToVisibleIndex(nCol) < 0)
        pEngine->RefreshCurrentCell(nRow, nCol, 0, 0, 0);
    // Enter, Tab and Escape also arrive as characters and must not replace the cell's text.
    if (nChar == '\r' || nChar == '\t' || nChar == 27)
        return;
    CZKEditCell* pCell = dynamic_cast<CZKEditCell*>(pEngine->GetCellObjectAt(nRow, nCol));
    if (pCell == NULL)
        return;
    pCell->Edit(TRUE, TRUE);
    CZKCellEdit* pEditor = pCell->m_pEditor;
    if (pEditor == NULL || ::GetFocus() != pEditor->m_hWnd)
        return;
    HWND hEditor = pEditor->m_hWnd;
    // An empty editor is not emptied again: that would report a change.
    if (::GetWindowTextLength(hEditor) > 0)
        ::SetWindowText(hEditor, "");
    // Emptying the editor may have ended the edit, so the window handle is tested rather than the
    // editor object, which could be gone.
    if (::IsWindow(hEditor))
        ::SendMessage(hEditor, WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CZKEditCell::BeginEdit(int)
{
    Edit(TRUE, TRUE);
    m_pEngine->m_pActiveCell = this;
}

void CZKEditCell::DestroyEditor()
{
    // A refused entry holds the editor open against this call; RemoveEditor itself ignores the
    // flag, as the destructor needs.
    if (m_pEngine->m_bEntryRejected)
        return;
    RemoveEditor();
}

CString CZKEditCell::GetText(CWnd* pEditor)
{
    CString text;
    if (pEditor != NULL && pEditor->m_hWnd != NULL)
        pEditor->GetWindowText(text);
    return text;
}

CRect CZKEditCell::GetEditorRect()
{
    RECT rcCell = m_pEngine->GetCellRect(m_nRow, m_nCol);
    // A cell of (10, 20, 110, 40) gives an editor of (12, 22, 109, 39).
    return CRect(rcCell.left + 2, rcCell.top + 2, rcCell.right - 1, rcCell.bottom - 1);
}

void CZKEditCell::PlaceEditor()
{
    MoveEditorTo(GetEditorRect());
}

BOOL CZKEditCell::MoveEditorTo(const RECT& rc)
{
    CRect rcNow;
    m_pEditor->GetWindowRect(&rcNow);
    m_pEngine->m_pOwnerWnd->ScreenToClient(&rcNow);
    if (rcNow.EqualRect(&rc))
        return FALSE;
    m_pEditor->MoveWindow(&rc, TRUE);
    CRect rcClient;
    m_pEditor->GetClientRect(&rcClient);
    SetEditRect(&rcClient);
    return TRUE;
}

CString CZKEditCell::LoadEditorText()
{
    CZKGridEngine* pEngine = m_pEngine;
    // Editing only once there is an editor.
    pEngine->m_bEditing = TRUE;
    CString text;
    pEngine->GetCellText(m_nRow, m_nCol, text);
    FormatText(text);
    // Kept as formatted, since Edit compares it with what the editor shows: 1234 under the mask
    // "#,##0" is kept as "1,234".
    m_strLoadedText = text;
    if (!text.IsEmpty())
        m_pEditor->SetWindowText(text);
    return text;
}

void CZKEditCell::CaretToEnd()
{
    // A position past the end is cut to the text's length, and equal start and end leave a caret
    // without a selection.
    m_pEditor->SendMessage(EM_SETSEL, 65535, 65535);
    m_pEditor->SendMessage(EM_SCROLLCARET, 0, 0);
}

void CZKEditCell::RefocusOpenEditor()
{
    if (m_pEditor->GetModify())
    {
        // Called for its effect, the result being dropped: a derived cell's GetText may store a
        // value as it reads.
        GetText(m_pEditor);
        m_pEngine->OnCurrentCellMoved(m_nRow, m_nCol, 2, 2);
        if (m_pEditor == NULL)
            return;
    }
    m_pEditor->SetFocus();
    CaretToEnd();
}

void CZKEditCell::StoreEditedText(CString text)
{
    CZKGridEngine* pEngine = m_pEngine;
    // Validate takes the text by reference and may change it; what it leaves there is what gets
    // stored.
    if (Validate(text, m_pEditor))
        pEngine->SetCellText(m_nRow, m_nCol, text);
    else
        pEngine->m_bEntryRejected = TRUE;
    pEngine->OnCurrentCellMoved(m_nRow, m_nCol, 2, 2);
}

void CZKEditCell::KeepRefusedEditorOpen()
{
    m_pEditor->SetFocus();
    m_pEditor->SendMessage(EM_SETSEL, 0, 65535);
    m_pEditor->SendMessage(EM_SCROLLCARET, 0, 0);
    m_pEditor->SetModify(TRUE);
}

void CZKEditCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (bBegin)
    {
        if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
            return;
        if (m_pEditor == NULL)
        {
            CreateEditor(pEngine->m_pOwnerWnd);
            // CreateEditorWindow sets m_pEditor before the window exists, so a failure leaves an
            // object without a window. Removing it lets the next attempt start afresh.
            if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
            {
                RemoveEditor();
                return;
            }
            LoadEditorText();
            PlaceEditor();
            if (m_nEditMode != 0)
                m_pEditor->ShowWindow(SW_SHOW);
            if (bSetFocus)
                m_pEditor->SetFocus();
            CaretToEnd();
            // Cleared last, because loading the text may have marked the editor modified, and
            // opening is no change.
            m_pEditor->SetModify(FALSE);
            return;
        }
        pEngine->m_bEditing = TRUE;
        PlaceEditor();
        // An open editor keeps what was typed in it; only a request for the
        // focus brings the caret back (a repaint in edit mode 4 asks none).
        if (bSetFocus)
            RefocusOpenEditor();
        return;
    }

    if (m_pEditor == NULL)
        return;
    if (m_pEditor->m_hWnd == NULL)
    {
        // The grid window went first: nothing left to store from.
        RemoveEditor();
        return;
    }
    // WM_SETTEXT clears the modified flag, so a text set from outside counts
    // as a change too. The editor's own text is compared: the text to store
    // may differ from the loaded one (a number without its mask's commas)
    // though nothing was changed, and reading it may store a value.
    CString shown;
    m_pEditor->GetWindowText(shown);
    if ((m_pEditor->GetModify() || shown != m_strLoadedText) && !pEngine->m_bEntryRejected)
    {
        m_pEditor->SetModify(FALSE);
        StoreEditedText(GetText(m_pEditor));
        if (m_pEditor == NULL)
            return;
    }
    // Read again, since StoreEditedText may have set it just now.
    if (!pEngine->m_bEntryRejected)
    {
        CloseInPlaceControl(this, m_pEditor, NULL);
        return;
    }
    // Refused: the user corrects the text; the next attempt checks it again.
    KeepRefusedEditorOpen();
}

void CZKEditCell::CancelEdit()
{
    if (m_pEditor == NULL)
        return;
    // The grid marks a changed editor modified; the loaded text is no change.
    m_pEditor->SetWindowText(m_strLoadedText);
    if (m_pEditor == NULL)
        return;
    m_pEditor->SetModify(FALSE);
    // The loaded text was accepted once: a refusal of what replaced it ends here.
    m_pEngine->m_bEntryRejected = FALSE;
    // With the flag clear and the loaded text showing, Edit finds no change and goes straight to
    // closing.
    Edit(FALSE, TRUE);
}

DWORD CZKEditCell::AlignmentStyle() const
{
    if (m_nHorzAlign == 1)
        return ES_CENTER;
    if (m_nHorzAlign == 2)
        return ES_RIGHT;
    return 0;
}

DWORD CZKEditCell::TextEditorStyle() const
{
    DWORD dwStyle = WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // A multi-line editor wraps at its width unless it may scroll sideways.
    if (!m_bWordWrap)
        dwStyle |= ES_AUTOHSCROLL;
    return dwStyle | AlignmentStyle();
}

BOOL CZKEditCell::CreateEditorWindow(CZKCellEdit* pEditor, DWORD dwStyle, CWnd* pParent)
{
    m_pEditor = pEditor;
    m_pLiveEditor = pEditor;
    if (!pEditor->Create(dwStyle, CRect(0, 0, 0, 0), pParent, IDC_ZK_CELL_EDIT))
        return FALSE;
    pEditor->SetModify(FALSE);
    {
        CZKGridDC dc(m_pEngine);
        CreateEditFont(&dc);
        // The editor uses the font without owning it, so m_pEditFont must live until the window is
        // destroyed; DestroyInPlaceControl deletes it after that.
        pEditor->SendMessage(WM_SETFONT, (WPARAM)(m_pEditFont != NULL ? m_pEditFont->m_hObject : NULL), FALSE);
    }
    m_pEngine->m_pControlCell = this;
    return TRUE;
}

void CZKEditCell::CreateEditor(CWnd* pParent)
{
    if (CreateEditorWindow(new CZKCellEdit(this), TextEditorStyle(), pParent))
        LoadValidStrings();
}

BOOL CZKEditCell::IsEditing()
{
    return m_pEditor != NULL;
}

void CZKEditCell::SetEditRect(RECT* pRect)
{
    if (m_pEditor == NULL)
        return;
    // Only multi-line edit controls act on EM_SETRECT; a single-line editor keeps its own
    // rectangle, which the next message reads back.
    m_pEditor->SendMessage(EM_SETRECT, 0, (LPARAM)pRect);
    m_pEditor->SendMessage(EM_GETRECT, 0, (LPARAM)pRect);
}
