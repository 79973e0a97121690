/*
 * Edits a cell through a drop-down combo box that exists only while m_pListBox is set. Edit(TRUE)
 * creates the box, copies the valid strings into it by way of m_items, and selects the item that
 * matches the cell's text. Edit(FALSE) compares the choice with the one found at the start,
 * validates and stores a changed one, and destroys the box. A refused choice sets the engine's
 * m_bEntryRejected, which keeps the box open until the choice is accepted or cancelled.
 */
#include "grid/cells/ZKDropDownListCell.h"
#include "grid/cells/ZKCellComboBox.h"
#include "grid/cells/ZKForEachValidString.h"
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/cells/ZKWidestText.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKDropDownListCell, CZKGridCellObject)

namespace
{
BOOL IsSingleCellRange(const RECT& range, int nRow, int nCol)
{
    // The rectangle holds cell indexes, not pixels, and both ends are inclusive: row 3, column 2
    // alone is left = right = 2 and top = bottom = 3.
    return range.left == nCol && range.right == nCol && range.top == nRow && range.bottom == nRow;
}
} // namespace

CZKDropDownListCell::CZKDropDownListCell()
    : m_nVisibleCount(4), m_nSelectedIndex(-1), m_pListBox(NULL), m_nBeginSelection(CB_ERR)
{
}

CZKDropDownListCell::~CZKDropDownListCell()
{
    RemoveListBox();
}

void CZKDropDownListCell::RemoveListBox()
{
    DestroyInPlaceControl(this, m_pListBox);
}

void CZKDropDownListCell::OnKillCellFocus()
{
    if (m_pListBox != NULL)
        Edit(FALSE, TRUE);
}

void CZKDropDownListCell::OnSetCellFocus()
{
    // Edit mode 1 opens the list as soon as the cell gets the focus; modes 2 and 3 wait for a
    // click on the current cell and for a double click.
    if (m_pListBox == NULL && m_nEditMode == 1)
    {
        Edit(TRUE, TRUE);
        m_pEngine->m_pActiveCell = this;
    }
}

void CZKDropDownListCell::EndEdit()
{
    Edit(FALSE, TRUE);
}

void CZKDropDownListCell::OnLButtonUp(UINT nFlags, POINT pt)
{
    // The engine is fetched first, so that the call after Edit does not go through this object.
    CZKGridEngine* pEngine = m_pEngine;
    RECT rc;
    if (m_pListBox == NULL && ::PtInRect(GetCellRect(&rc), pt) && IsCurrentCell() && m_nEditMode == 2)
        Edit(TRUE, TRUE);
    pEngine->OnGridLButtonUp(nFlags, pt);
}

void CZKDropDownListCell::OnLButtonDblClk(UINT nFlags, POINT pt)
{
    RECT rc;
    if (m_pListBox == NULL && ::PtInRect(GetCellRect(&rc), pt) && m_nEditMode == 3)
        Edit(TRUE, TRUE);
}

void CZKDropDownListCell::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Moving the current cell may rebuild the cell list and delete this
    // object: the cell is asked for again at its position.
    CZKGridEngine* pEngine = m_pEngine;
    const int nRow = m_nRow;
    const int nCol = m_nCol;
    RECT range;
    if (!pEngine->GetSelectionRange(&range, 0) || !IsSingleCellRange(range, nRow, nCol))
    {
        pEngine->RefreshCurrentCell(nRow, nCol, 0, 0, 0);
        pEngine->m_pActiveCell = pEngine->GetCellObjectAt(nRow, nCol);
    }
    // Enter, Tab and Escape open no list, but the step above has already made this cell the
    // current one.
    if (nChar == '\r' || nChar == '\t' || nChar == 27)
        return;
    // The character opens the list; it does not pick an item.
    if (CZKGridCellObject* pCell = pEngine->GetCellObjectAt(nRow, nCol))
        pCell->Edit(TRUE, TRUE);
}

void CZKDropDownListCell::BeginEdit(int)
{
    Edit(TRUE, TRUE);
}

void CZKDropDownListCell::LoadValidStrings()
{
    ZKForEachValidString(this, [this](int i, const CString& text, DWORD_PTR value) {
        AddString(text);
        SetItemData(i, value);
    });
}

void CZKDropDownListCell::DestroyEditor()
{
    RemoveListBox();
}

CString CZKDropDownListCell::GetText(CWnd*)
{
    CString text;
    // Without a window or a chosen item the result is an empty string.
    if (m_pListBox == NULL || m_pListBox->m_hWnd == NULL)
        return text;
    const int nSel = m_pListBox->GetCurSel();
    if (nSel != CB_ERR)
        m_pListBox->GetLBText(nSel, text);
    return text;
}

RECT CZKDropDownListCell::ClosedRect()
{
    RECT rc = m_pEngine->GetCellRect(m_nRow, m_nCol);
    rc.bottom -= 2;
    return rc;
}

void CZKDropDownListCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (bBegin)
    {
        if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
            return;
        if (m_pListBox != NULL)
        {
            // Open already (a repaint in edit mode 4): the choice made in it stays.
            pEngine->m_bEditing = TRUE;
            // Compared in the grid's client coordinates, hence the conversion of the window
            // rectangle. A dropped list is left alone, since SizeDropList has enlarged the window
            // on purpose.
            RECT rc = ClosedRect();
            CRect rcNow;
            m_pListBox->GetWindowRect(&rcNow);
            pEngine->m_pOwnerWnd->ScreenToClient(&rcNow);
            // A combo box keeps a height of its own: only a move or a new
            // width counts, or every paint would move it and paint again.
            if (!m_pListBox->GetDroppedState() &&
                (rcNow.left != rc.left || rcNow.top != rc.top || rcNow.right != rc.right))
                m_pListBox->MoveWindow(&rc, TRUE);
            if (bSetFocus)
                m_pListBox->SetFocus();
            return;
        }
        CreateEditor(pEngine->m_pOwnerWnd);
        // Create can fail after the object was made; removing it keeps a set m_pListBox from
        // passing for an open edit.
        if (m_pListBox == NULL || m_pListBox->m_hWnd == NULL)
        {
            RemoveListBox();
            return;
        }
        pEngine->m_bEditing = TRUE;
        CString text;
        pEngine->GetCellText(m_nRow, m_nCol, text);
        // The text is formatted before the search, so it is the formatted text that must match an
        // item and that CancelEdit later puts back.
        FormatText(text);
        m_strLoadedText = text;
        RECT rc = ClosedRect();
        m_pListBox->MoveWindow(&rc, TRUE);
        // An empty text would match the first item: an empty cell shows no choice.
        m_nBeginSelection = text.IsEmpty() ? CB_ERR : m_pListBox->SelectString(-1, text);
        if (m_nEditMode != 0)
            m_pListBox->ShowWindow(SW_SHOW);
        if (bSetFocus)
            m_pListBox->SetFocus();
        return;
    }

    if (m_pListBox == NULL)
        return;
    if (m_pListBox->m_hWnd == NULL)
    {
        // The grid window went first: nothing left to store from.
        RemoveListBox();
        return;
    }
    // A choice left as it was found stores nothing: passing through a cell
    // whose text is not in the list must not empty it.
    if (!pEngine->m_bEntryRejected && m_pListBox->GetCurSel() != m_nBeginSelection)
    {
        // Reached only with a changed choice: begun at item 2 and still at 2 stores nothing, while
        // a move to item 0 validates and stores that item's text. An entry already marked as
        // rejected is not validated again.
        CString text = GetText(m_pListBox);
        if (Validate(text, m_pListBox))
            pEngine->SetCellText(m_nRow, m_nCol, text);
        else
            pEngine->m_bEntryRejected = TRUE;
        pEngine->OnCurrentCellMoved(m_nRow, m_nCol, 2, 2);
        // The notification may itself have ended the edit and removed the box, so the pointer is
        // tested before it is used again.
        if (m_pListBox == NULL)
            return;
    }
    // A refused choice keeps the box open and takes the focus back; the box is not destroyed on
    // this path.
    if (pEngine->m_bEntryRejected)
    {
        m_pListBox->SetFocus();
        return;
    }
    pEngine->m_bEditing = FALSE;
    CWnd* pGrid = pEngine->m_pOwnerWnd;
    CRect rc;
    m_pListBox->GetWindowRect(&rc);
    pGrid->ScreenToClient(&rc);
    // The box's area is read before it is destroyed, and one more pixel row above it is repainted:
    // a box from 40 to 58 gives 39 to 58.
    rc.top -= 1;
    pGrid->InvalidateRect(&rc, FALSE);
    DestroyEditor();
}

void CZKDropDownListCell::CancelEdit()
{
    if (m_pListBox == NULL)
        return;
    CZKGridEngine* pEngine = m_pEngine;
    // Engine, position and text are copied because ending the edit runs grid code; the last step
    // uses only these copies.
    const int nRow = m_nRow;
    const int nCol = m_nCol;
    const CString loaded = m_strLoadedText;
    // The choice the edit began with stores nothing and needs no check.
    m_pListBox->SetCurSel(m_nBeginSelection);
    // With the flag still set, Edit would take its refusal branch and leave the box open.
    pEngine->m_bEntryRejected = FALSE;
    Edit(FALSE, TRUE);
    // A refused choice may have reached the data already: the loaded text goes back.
    pEngine->SetCellText(nRow, nCol, loaded);
}

void CZKDropDownListCell::CreateEditor(CWnd* pParent)
{
    if (m_pListBox != NULL)
        DestroyEditor();
    m_pListBox = new CZKCellComboBox(this);
    m_pLiveEditor = m_pListBox;
    RECT rc;
    {
        // The inner block releases the device context before the window is created.
        CZKGridDC dc(m_pEngine);
        rc = m_pEngine->GetVisibleCellRect(m_nRow, m_nCol, &dc);
    }
    // On failure the object stays without a window; Edit checks for that and removes it.
    if (!m_pListBox->Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, rc, pParent, IDC_ZK_CELL_DROPLIST))
        return;
    {
        CZKGridDC dc(m_pEngine);
        CreateEditFont(&dc);
    }
    HFONT hFont = m_pEditFont != NULL ? (HFONT)m_pEditFont->m_hObject : NULL;
    m_pListBox->SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);
    // Index -1 sets the height of the closed part, not of the list items. An empty visible
    // rectangle has no usable height and is skipped.
    if (rc.bottom > rc.top)
        m_pListBox->SetItemHeight(-1, rc.bottom - rc.top);
    m_pEngine->m_pControlCell = this;
    // The order matters: m_items outlives the box, so without the reset a second edit of a cell
    // with 3 valid strings would list 6. FillList then copies the finished list.
    ResetContent();
    LoadValidStrings();
    FillList();
    m_pListBox->SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);
}

BOOL CZKDropDownListCell::IsEditing()
{
    return m_pListBox != NULL;
}

void CZKDropDownListCell::OnSelChange()
{
    // Set before the hook is called, so that the hook can read the new index from the cell; -1
    // means no choice.
    m_nSelectedIndex = m_pListBox != NULL ? m_pListBox->GetCurSel() : -1;
    m_pEngine->OnCellSelChanged(m_nRow, m_nCol, this);
}

void CZKDropDownListCell::SizeDropList()
{
    if (m_pListBox == NULL)
        return;
    RECT rc = m_pEngine->GetCellRect(m_nRow, m_nCol);
    const int nCount = m_pListBox->GetCount();
    // The setting keeps its -1 (all items) for the next drop.
    int nLines = m_nVisibleCount == -1 ? nCount : m_nVisibleCount;
    int nAutoWidth = 0;
    // The engine gets the line count and the width flag by address, so it can change both for this
    // drop.
    m_pEngine->GetDropDownLines(m_nRow, m_nCol, &nLines, nCount, &nAutoWidth, rc.left, rc.top, rc.right, rc.bottom);
    if (nLines < 0)
        nLines = 0;
    // A combo box's window height includes its dropped list. With a cell bottom at 60, 4 lines and
    // an item height of 16, the bottom becomes 60 + 64 + 6 = 130.
    rc.bottom += m_pListBox->GetItemHeight(0) * nLines + 6;
    if (nAutoWidth)
    {
        CZKCellComboBox* pListBox = m_pListBox;
        const int nWidest = ZKWidestText(pListBox, nCount, [pListBox](int i) {
            CString text;
            pListBox->GetLBText(i, text);
            return text;
        });
        // The list only ever grows: in a cell from 100 to 200, a widest text of 150 moves the
        // right edge to 250, while one of 80 leaves it at 200.
        if (nWidest >= 0 && nWidest > rc.right - rc.left)
            rc.right = rc.left + nWidest;
    }
    m_pListBox->MoveWindow(&rc, TRUE);
}

void CZKDropDownListCell::PositionEditor()
{
    if (m_pListBox == NULL)
        return;
    RECT rc = ClosedRect();
    m_pListBox->MoveWindow(&rc, TRUE);
}

// Adds to whatever the box already holds; CreateEditor calls it on a newly made, empty box.
void CZKDropDownListCell::FillList()
{
    if (m_pListBox == NULL)
        return;
    for (int i = 0; i < m_items.GetCount(); ++i)
    {
        // CB_ADDSTRING sorts nothing here (no CBS_SORT): the index is i.
        const int nAt = m_pListBox->AddString(m_items.GetText(i));
        if (nAt >= 0)
            m_pListBox->SetItemData(nAt, m_items.GetData(i));
    }
}

// This and the item operations below change only m_items; a box that is already open keeps its own
// copy.
int CZKDropDownListCell::AddString(LPCSTR lpszText)
{
    return m_items.Add(lpszText);
}

void CZKDropDownListCell::ResetContent()
{
    m_items.RemoveAll();
}

void CZKDropDownListCell::InsertString(int nIndex, LPCSTR lpszText)
{
    m_items.Insert(nIndex, lpszText);
}

void CZKDropDownListCell::DeleteString(int nIndex)
{
    m_items.Delete(nIndex);
}

DWORD_PTR CZKDropDownListCell::GetItemData(int nIndex)
{
    return m_items.GetData(nIndex);
}

int CZKDropDownListCell::SetItemData(int nIndex, DWORD_PTR value)
{
    return m_items.SetData(nIndex, value);
}

// Read by SizeDropList, so a new count takes effect the next time the list drops.
int CZKDropDownListCell::SetVisibleCount(int n)
{
    m_nVisibleCount = n;
    return n;
}
