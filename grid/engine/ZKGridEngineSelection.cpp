// Selection and current cell: moving the current cell (refused while an entry
// is rejected), the selection styles, and the selection queries. Every drawing
// step inverts, so each one is undone by doing it again.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include <algorithm>
#include <memory>

namespace
{
// A right column or bottom row that means "to the last one".
const int kToEnd = 0x7FFFFFFE;

// All four edges must be -1; this rectangle stands for an empty slot in the selection.
BOOL IsPlaceholder(const RECT& rc)
{
    return rc.left == -1 && rc.top == -1 && rc.right == -1 && rc.bottom == -1;
}

// Gives code that reads range 0 a slot to compare with or fill. The array holds raw pointers, so
// whoever removes an element must also delete it.
void AddPlaceholder(CPtrArray& ranges)
{
    RECT* pRange = new RECT;
    ::SetRect(pRange, -1, -1, -1, -1);
    ranges.Add(pRange);
}

// Ranges hold columns in left and right and rows in top and bottom, with both ends included. Row
// 4, column 2 becomes {2, 4, 2, 4}. IsRectEmpty would call that empty, so use it on screen
// rectangles only, never on ranges.
RECT CellRange(int nRow, int nCol)
{
    RECT rc = {nCol, nRow, nCol, nRow};
    return rc;
}

BOOL RangeHolds(const RECT& rc, int nRow, int nCol)
{
    // Without the placeholder test, the position (-1, -1) of a missing current cell would count as
    // selected.
    return !IsPlaceholder(rc) && rc.left <= nCol && nCol <= rc.right && rc.top <= nRow && nRow <= rc.bottom;
}

// The current sheet's ranges live in the engine, those of other sheets in their settings. The
// result is borrowed, and NULL means the sheet has no settings.
const CPtrArray* RangesOf(CZKGridEngine& e, int nSheet)
{
    if (nSheet == -1 || nSheet == e.m_nCurrentSheet)
        return &e.m_selRanges;
    CZKGridSettings* pSettings = e.GetSheetGridSettings(nSheet);
    return pSettings != NULL ? &pSettings->m_selRanges : NULL;
}
}

// With frozen rows, the first row after the headers is the answer; without them it is the first
// row now visible. With one fixed row and the view scrolled to row 40, the result is 40, or 1 once
// rows are frozen.
int CZKGridEngine::GetFirstDataRow() const
{
    return m_nFrozenRows > 0 ? m_nFixedRows : m_nFirstVisibleRow;
}

int CZKGridEngine::GetFirstDataCol() const
{
    return m_nFrozenCols > 0 ? m_nFixedCols : m_nFirstVisibleCol;
}

// Mode 2 never scrolls, mode 1 always asks for it, and any other value scrolls only when the row
// is not visible.
void CZKGridEngine::ScrollRowIntoView(int nRow, int nMode)
{
    // Fixed and frozen rows never scroll away.
    if (nMode == 2 || nRow < m_nFixedRows + m_nFrozenRows || !HasOwnerWindow())
        return;
    if (nMode == 1 || RowToVisibleIndex(nRow) == -1)
        OnGridVScroll(SB_THUMBPOSITION, nRow, GetGridScrollBar(SB_VERT));
}

void CZKGridEngine::ScrollColIntoView(int nCol, int nMode)
{
    if (nMode == 2 || nCol < m_nFixedCols + m_nFrozenCols || !HasOwnerWindow())
        return;
    if (nMode == 1 || ColToVisibleIndex(nCol) == -1)
        OnGridHScroll(SB_THUMBPOSITION, nCol, GetGridScrollBar(SB_HORZ));
}

// The range is looked up by index at the moment of the call. Invert it before it is changed or
// removed, and again after it is stored, or the first inversion stays on screen.
void CZKGridEngine::InvertRange(CDC* pDC, int nIndex)
{
    RECT rc = GetRangeRect(pDC, nIndex);
    if (!::IsRectEmpty(&rc))
        InvertSelectionRect(pDC, &rc, 0);
}

void CZKGridEngine::InvertCurrentFrame(CDC* pDC)
{
    // The same condition as the paint's: otherwise a later inversion would
    // draw a frame where it should take one away.
    if (!m_bHasFocus && m_pControlCell == NULL)
        return;
    // A row selection keeps the current column at -1, so it has no cell frame to draw. Callers
    // must take the old frame away before they change the current cell.
    if (m_nCurrentRow < 0 || m_nCurrentCol < 0)
        return;
    RECT rc = GetVisibleCellRect(m_nCurrentRow, m_nCurrentCol, pDC);
    if (!::IsRectEmpty(&rc))
        InvertCellRect(pDC, &rc, 0);
}

void CZKGridEngine::RefreshCurrentCell(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode)
{
    // Leaving the old cell: its entry may be refused, and then nothing moves.
    CZKGridCellObject* pOld = GetCellObjectAt(m_nCurrentRow, m_nCurrentCol);
    if (pOld != NULL)
    {
        // Taken before Edit, which may end the editing state; it decides later whether the window
        // is repainted at once.
        const BOOL bWasEditing = m_bEditing || pOld->IsEditing();
        pOld->Edit(FALSE, TRUE);
        // SetModifiedPosition raises this flag. It is cleared as it is consumed, the old cell gets
        // the focus back, and the selection and current position stay as they were.
        if (m_bEntryRejected)
        {
            m_bEntryRejected = FALSE;
            m_pActiveCell = pOld;
            pOld->OnSetCellFocus();
            return;
        }
        if (pOld == m_pActiveCell || m_bEditing || pOld->IsEditing())
        {
            pOld->OnKillCellFocus();
            // Losing the focus can reject the entry as well, so the flag is checked a second time.
            if (m_bEntryRejected)
            {
                m_bEntryRejected = FALSE;
                m_pActiveCell = pOld;
                pOld->OnSetCellFocus();
                return;
            }
            if (HasOwnerWindow())
            {
                m_pOwnerWnd->SetFocus();
                if (bWasEditing)
                    m_pOwnerWnd->UpdateWindow();
            }
        }
    }
    m_pActiveCell = NULL;
    m_bEntryRejected = FALSE;

    // Only both values at -1 clear the selection. This comes after the entry checks, so a rejected
    // entry blocks clearing too.
    if (nRow == -1 && nCol == -1)
    {
        ClearSelectionRanges();
        m_nCurrentRow = -1;
        m_nCurrentCol = -1;
        if (HasOwnerWindow())
            m_pOwnerWnd->Invalidate(FALSE);
        return;
    }

    // The order of the tests matters when bits combine: style 10 or 14 goes to the click handler,
    // 6 toggles, 2 selects a single row, 5 or 9 handles cell ranges, and 1 or 3 selects one cell.
    // Style 0 selects nothing.
    const int s = m_nSelectionStyle;
    if ((s & 2) && (s & 8))
        SelectRowByClick(nRow, nFlags, nVertMode);
    else if ((s & 2) && (s & 4))
        ToggleRowSelection(nRow, nVertMode);
    else if (s == 2)
    {
        // The frame must go while the current column is still known, since InvertCurrentFrame does
        // nothing once the column is -1.
        if (m_bShowCurrentFrame && m_nCurrentCol >= m_nFixedCols && HasOwnerWindow())
        {
            CZKGridDC dc(this);
            InvertCurrentFrame(&dc);
        }
        m_nCurrentCol = -1;
        SelectSingleRow(nRow, nVertMode);
        // SelectSingleRow leaves the column at -1; a click on a data column is put back here.
        if (nCol >= m_nFixedCols)
            m_nCurrentCol = nCol;
    }
    else if ((s & 1) && (s & (4 | 8)))
        SelectCellRange(nRow, nCol, nFlags, nVertMode, nHorzMode);
    else if (s & 1)
        SelectCell(nRow, nCol, nFlags, nVertMode, nHorzMode);
}

// Stores one range and the current cell. An index outside the array appends, and index 0 with
// bRedraw replaces the whole selection. Pass bRedraw as FALSE when the caller does its own
// inverting.
void CZKGridEngine::SetSelectionRange(int nLeft, int nTop, int nRight, int nBottom, int nCurRow, int nCurCol,
                                      int nIndex, BOOL bRedraw)
{
    if (nRight == 0x7FFFFFFF)
        nLeft = 0;
    RECT rcNew = {nLeft, nTop, nRight, nBottom};
    // An unchanged range returns before the current cell is touched, so callers that need it moved
    // set it themselves.
    if (nIndex >= 0 && nIndex < m_selRanges.GetSize() && ::EqualRect((RECT*)m_selRanges[nIndex], &rcNew))
        return;

    if (nIndex == 0 && bRedraw)
    {
        // Index 0 with redraw replaces the whole selection.
        if (HasOwnerWindow())
        {
            CZKGridDC dc(this);
            for (int i = 0; i < m_selRanges.GetSize(); i++)
                InvertRange(&dc, i);
            InvertCurrentFrame(&dc);
        }
        // The old ranges and frame have to be inverted before this, while their coordinates still
        // exist.
        ClearSelectionRanges();
    }

    m_bSelRows = FALSE;
    m_bSelCols = FALSE;
    m_bSelCells = TRUE;
    // A placeholder's -1 would pass for a header position. With one fixed row and column, left 0
    // and top 5 marks rows, left 3 and top 0 marks columns, and 0, 0 marks both.
    if (!IsPlaceholder(rcNew))
    {
        const BOOL bHeaderRow = nTop < m_nFixedRows;
        const BOOL bHeaderCol = nLeft < m_nFixedCols;
        if (bHeaderRow && !bHeaderCol)
            m_bSelCols = TRUE;
        else if (bHeaderCol && !bHeaderRow)
            m_bSelRows = TRUE;
        else if (bHeaderRow && bHeaderCol)
            m_bSelRows = m_bSelCols = TRUE;
    }

    RECT* pRange = NULL;
    if (nIndex >= 0 && nIndex < m_selRanges.GetSize())
    {
        pRange = (RECT*)m_selRanges[nIndex];
        *pRange = rcNew;
    }
    else
    {
        pRange = new RECT(rcNew);
        nIndex = (int)m_selRanges.Add(pRange);
    }

    // The hook receives addresses and can redirect the current cell, so the members are assigned
    // only afterwards.
    OnCurrentRowChanging(&nCurRow, &nCurCol, pRange, nIndex);
    m_nCurrentRow = nCurRow;
    m_nCurrentCol = nCurCol;

    if (bRedraw && HasOwnerWindow())
    {
        CZKGridDC dc(this);
        InvertRange(&dc, nIndex);
        InvertCurrentFrame(&dc);
    }
}

// The output is always filled: a bad index gives the placeholder and FALSE. A stored placeholder
// gives the same rectangle with TRUE.
BOOL CZKGridEngine::GetSelectionRange(RECT* pOut, int nIndex)
{
    if (nIndex < 0 || nIndex >= m_selRanges.GetSize())
    {
        ::SetRect(pOut, -1, -1, -1, -1);
        return FALSE;
    }
    *pOut = *(RECT*)m_selRanges[nIndex];
    return TRUE;
}

BOOL CZKGridEngine::IsCellSelected(int nRow, int nCol, int nSheet)
{
    const CPtrArray* pRanges = RangesOf(*this, nSheet);
    if (pRanges == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < pRanges->GetSize(); i++)
    {
        if (RangeHolds(*(const RECT*)pRanges->GetAt(i), nRow, nCol))
            return TRUE;
    }
    return FALSE;
}

// Columns are ignored, so a block of cells over rows 4 to 6 makes row 5 count as selected.
BOOL CZKGridEngine::IsRowSelected(int nRow, int nSheet)
{
    const CPtrArray* pRanges = RangesOf(*this, nSheet);
    if (pRanges == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < pRanges->GetSize(); i++)
    {
        const RECT& rc = *(const RECT*)pRanges->GetAt(i);
        if (!IsPlaceholder(rc) && rc.top <= nRow && nRow <= rc.bottom)
            return TRUE;
    }
    return FALSE;
}

// Searches the live ranges only and returns the lowest index where several overlap, or -1.
int CZKGridEngine::FindSelectionRange(int nRow, int nCol)
{
    for (int i = 0; i < m_selRanges.GetSize(); i++)
    {
        if (RangeHolds(*(const RECT*)m_selRanges[i], nRow, nCol))
            return i;
    }
    return -1;
}

void CZKGridEngine::SelectCell(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode)
{
    if (m_selRanges.GetSize() == 0)
        AddPlaceholder(m_selRanges);
    // A cell already selected ends the call, with no move of the current cell and no scrolling.
    if (IsCellSelected(nRow, nCol, -1))
        return;

    RECT rcNew = CellRange(nRow, nCol);
    // The hook sees the position as clicked, headers included. It may change it, so the header
    // tests and the range are worked out after it.
    OnCurrentRowChanging(&nRow, &nCol, &rcNew, 0);

    // A header click lands on the first data cell of its row or column.
    const BOOL bHeaderRow = nRow < m_nFixedRows;
    const BOOL bHeaderCol = nCol < m_nFixedCols;
    if (bHeaderRow)
        nRow = GetFirstDataRow();
    if (bHeaderCol)
        nCol = GetFirstDataCol();
    rcNew = CellRange(nRow, nCol);

    if (!::EqualRect(&rcNew, (RECT*)m_selRanges[0]))
    {
        if (HasOwnerWindow())
        {
            // One device context serves the whole exchange: old range and frame off, new values
            // stored, new range and frame on. SetSelectionRange gets FALSE because drawing there
            // as well would invert twice and cancel out.
            CZKGridDC dc(this);
            InvertRange(&dc, 0);
            InvertCurrentFrame(&dc);
            SetSelectionRange(rcNew.left, rcNew.top, rcNew.right, rcNew.bottom, nRow, nCol, 0, FALSE);
            InvertRange(&dc, 0);
            InvertCurrentFrame(&dc);
        }
        else
            SetSelectionRange(rcNew.left, rcNew.top, rcNew.right, rcNew.bottom, nRow, nCol, 0, FALSE);
    }
    m_nCurrentRow = nRow;
    m_nCurrentCol = nCol;
    ScrollRowIntoView(nRow, nVertMode);
    ScrollColIntoView(nCol, nHorzMode);
}

// A plain click replaces the selection, Ctrl adds a range, and Shift spans from the current cell.
// Shift and Ctrl together act as a plain click.
void CZKGridEngine::SelectCellRange(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode)
{
    if (m_selRanges.GetSize() == 0)
        AddPlaceholder(m_selRanges);
    BOOL bShift = (nFlags & MK_SHIFT) != 0;
    BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    if (bShift && bCtrl)
        bShift = bCtrl = FALSE;
    if (bCtrl && IsCellSelected(nRow, nCol, -1))
        return;
    // Shift spans from the current cell: without one there is nothing to span.
    if (m_nCurrentRow < 0 || m_nCurrentCol < 0)
        bShift = FALSE;

    // Ctrl aims one past the end, so with two ranges held the new one gets index 2.
    int nIndex = bCtrl ? (int)m_selRanges.GetSize() : 0;
    // A lone placeholder is taken over rather than kept in front.
    if (bCtrl && m_selRanges.GetSize() == 1 && IsPlaceholder(*(RECT*)m_selRanges[0]))
        nIndex = 0;
    RECT rcNew = CellRange(nRow, nCol);
    OnCurrentRowChanging(&nRow, &nCol, &rcNew, nIndex);
    rcNew = CellRange(nRow, nCol);

    const BOOL bHeaderRow = nRow < m_nFixedRows;
    const BOOL bHeaderCol = nCol < m_nFixedCols;
    // A corner click takes the whole sheet, a header click the whole row or column. The range
    // keeps its header part, while the current cell moves to a data cell.
    if (bHeaderRow && bHeaderCol)
    {
        ::SetRect(&rcNew, 0, 0, kToEnd, kToEnd);
        nRow = GetFirstDataRow();
        nCol = m_nFirstVisibleCol;
    }
    else if (bHeaderCol)
    {
        rcNew.left = 0;
        // kToEnd is one below the value at which SetSelectionRange forces left to 0, so left is
        // set here explicitly.
        rcNew.right = kToEnd;
        nCol = GetFirstDataCol();
    }
    else if (bHeaderRow)
    {
        rcNew.top = 0;
        rcNew.bottom = kToEnd;
        nRow = GetFirstDataRow();
    }

    if (bShift)
    {
        // The span covers the clicked range and the current cell, which stays the fixed corner.
        // From row 5, column 3, a Shift click on row 2, column 6 gives columns 3 to 6 and rows 2
        // to 5. Index 0 with redraw drops all other ranges.
        SetSelectionRange(std::min((int)rcNew.left, m_nCurrentCol), std::min((int)rcNew.top, m_nCurrentRow),
                          std::max((int)rcNew.right, m_nCurrentCol), std::max((int)rcNew.bottom, m_nCurrentRow),
                          m_nCurrentRow, m_nCurrentCol, 0, TRUE);
        return;
    }

    // With several ranges held, a plain click on the first one must still drop the others, hence
    // the size test.
    if (!::EqualRect(&rcNew, (RECT*)m_selRanges[0]) || m_selRanges.GetSize() > 1)
    {
        const BOOL bWindow = HasOwnerWindow();
        // The device context lasts only for this block, so it is gone before the scrolling below.
        std::unique_ptr<CZKGridDC> pDC(bWindow ? new CZKGridDC(this) : NULL);
        if (!bCtrl)
        {
            if (pDC != NULL)
            {
                for (int i = 0; i < m_selRanges.GetSize(); i++)
                    InvertRange(pDC.get(), i);
            }
            ClearSelectionRanges();
            nIndex = 0;
        }
        if (pDC != NULL)
            InvertCurrentFrame(pDC.get());
        // SetSelectionRange takes the index by value and appends if it is out of range. The slot
        // it will use is therefore computed beforehand for the inversion that follows.
        const int nStored = nIndex < m_selRanges.GetSize() ? nIndex : (int)m_selRanges.GetSize();
        SetSelectionRange(rcNew.left, rcNew.top, rcNew.right, rcNew.bottom, nRow, nCol, nIndex, FALSE);
        m_nCurrentRow = nRow;
        m_nCurrentCol = nCol;
        if (pDC != NULL)
        {
            InvertRange(pDC.get(), nStored);
            InvertCurrentFrame(pDC.get());
        }
    }
    m_nCurrentRow = nRow;
    m_nCurrentCol = nCol;
    ScrollRowIntoView(nRow, nVertMode);
    ScrollColIntoView(nCol, nHorzMode);
}

void CZKGridEngine::DeselectAllRows()
{
    // Rows scrolled off above are deselected too.
    const int nFirst = m_nFixedRows + m_nFrozenRows > 0 ? 0 : m_nFirstScrollRow;
    // The end is exclusive when the first argument is smaller: with 100 rows and a start of 0,
    // rows 0 to 99 are covered.
    DeselectRowSpan(nFirst, m_nRows);
}

// The anchor is the fixed end of a Shift selection. Each branch takes its snapshot before adding
// rows, so that TrimDragRows can tell rows added afterwards from those held earlier.
void CZKGridEngine::SelectRowByClick(int nRow, UINT nFlags, int nVertMode)
{
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    const BOOL bShift = (nFlags & MK_SHIFT) != 0;
    if (bCtrl && bShift)
    {
        // Only the stretch between the current row and the anchor is dropped; ranges elsewhere
        // stay, unlike with Shift alone.
        if (m_nCurrentRow >= 0 && m_nAnchorRow >= 0)
            DeselectRowSpan(m_nCurrentRow, m_nAnchorRow);
        SnapshotSelectionRanges();
        SelectRowsFromAnchor(nRow);
    }
    else if (bCtrl)
    {
        SnapshotSelectionRanges();
        ToggleRowAndAnchor(nRow);
    }
    else if (bShift)
    {
        DeselectAllRows();
        // A later drag tells its own rows from none older.
        SnapshotSelectionRanges();
        SelectRowsFromAnchor(nRow);
    }
    else if (IsRowSelected(nRow, -1))
    {
        const int nFirst = m_nFixedRows + m_nFrozenRows > 0 ? 0 : m_nFirstScrollRow;
        DeselectRowSpan(nFirst, nRow);
        DeselectRowSpan(nRow + 1, m_nRows);
        SnapshotSelectionRanges();
        m_nCurrentRow = nRow;
        m_nAnchorRow = m_nCurrentRow;
    }
    else
    {
        DeselectAllRows();
        SnapshotSelectionRanges();
        SelectWholeRow(nRow, GetRangeCount(), TRUE, TRUE);
        m_nAnchorRow = m_nCurrentRow;
    }
    ScrollRowIntoView(m_nCurrentRow, nVertMode);
}

// The row becomes current in both cases, even when the click deselects it.
void CZKGridEngine::ToggleRowSelection(int nRow, int nVertMode)
{
    if (IsRowSelected(nRow, -1))
        DeselectRow(nRow, 0, TRUE);
    else
        SelectWholeRow(nRow, GetRangeCount(), TRUE, TRUE);
    ScrollRowIntoView(nRow, nVertMode);
}

void CZKGridEngine::SelectSingleRow(int nRow, int nVertMode)
{
    if (!IsRowSelected(nRow, -1))
    {
        // Only ranges touching the former current row are removed; a current row of -1 removes
        // none.
        DeselectRow(m_nCurrentRow, 0, FALSE);
        SelectWholeRow(nRow, 0, TRUE, TRUE);
    }
    ScrollRowIntoView(nRow, nVertMode);
    m_nCurrentRow = nRow;
    m_nCurrentCol = -1;
    RECT* pRange = m_selRanges.GetSize() > 0 ? (RECT*)m_selRanges[0] : NULL;
    OnCurrentRowChanging(&nRow, &m_nCurrentCol, pRange, 0);
    m_nCurrentRow = nRow;
    // The hook may have changed the row, so range 0 is written to match. Its right end is
    // inclusive: ten columns give 0 to 9.
    if (pRange != NULL)
        ::SetRect(pRange, 0, nRow, m_nCols - 1, nRow);
}

// With style bit 2, the row is added to what is selected and nIndex merely reaches the hook.
// Otherwise nIndex names the slot to fill, index 0 clears the rest first, and the row becomes
// current whatever bMakeCurrent says.
void CZKGridEngine::SelectWholeRow(int nRow, int nIndex, BOOL bRedraw, BOOL bMakeCurrent)
{
    // A whole row ends at the last column.
    const int nLastCol = m_nCols - 1;
    if (m_nSelectionStyle & 2)
    {
        m_bSelRows = TRUE;
        m_bSelCols = FALSE;
        m_bSelCells = FALSE;
        RECT rcCell = CellRange(nRow, m_nCurrentCol);
        OnCurrentRowChanging(&nRow, &m_nCurrentCol, &rcCell, nIndex);
        if (bMakeCurrent)
            m_nCurrentRow = nRow;
        // Tested after the hook, which can change nRow; a row already selected gets no second
        // range, which would invert it back.
        if (!IsRowSelected(nRow, -1))
        {
            RECT* pRange = new RECT;
            ::SetRect(pRange, 0, nRow, nLastCol, nRow);
            const int nAdded = (int)m_selRanges.Add(pRange);
            if (bRedraw && HasOwnerWindow())
            {
                CZKGridDC dc(this);
                InvertRange(&dc, nAdded);
                InvertCurrentFrame(&dc);
            }
        }
        return;
    }

    if (nIndex == 0)
    {
        if (HasOwnerWindow())
        {
            CZKGridDC dc(this);
            for (int i = 0; i < m_selRanges.GetSize(); i++)
                InvertRange(&dc, i);
            InvertCurrentFrame(&dc);
        }
        ClearSelectionRanges();
    }
    m_bSelRows = TRUE;
    m_bSelCols = FALSE;
    m_bSelCells = FALSE;
    // An index out of range gets a fresh slot at the end, so the pointer taken next is valid.
    if (nIndex < 0 || nIndex >= m_selRanges.GetSize())
    {
        AddPlaceholder(m_selRanges);
        nIndex = (int)m_selRanges.GetSize() - 1;
    }
    RECT* pRange = (RECT*)m_selRanges[nIndex];
    ::SetRect(pRange, 0, nRow, nLastCol, nRow);
    m_nCurrentRow = nRow;
    m_nCurrentCol = -1;
    // The hook is handed both the row and the stored range, so both are set again from the final
    // row afterwards.
    OnCurrentRowChanging(&nRow, &m_nCurrentCol, pRange, nIndex);
    m_nCurrentRow = nRow;
    ::SetRect(pRange, 0, nRow, nLastCol, nRow);
    if (bRedraw && HasOwnerWindow())
    {
        CZKGridDC dc(this);
        InvertRange(&dc, nIndex);
    }
}

// Removes whole ranges, never parts: a range over rows 3 to 8 disappears entirely when only row 5
// is asked for. Both ends are inclusive.
void CZKGridEngine::RemoveRowRanges(int nFirst, int nLast)
{
    // Ranges are tested at a column that is on screen.
    const int nCol = m_nFixedCols + m_nFrozenCols > 0 ? 0 : m_nFirstVisibleCol;
    std::unique_ptr<CZKGridDC> pDC(HasOwnerWindow() ? new CZKGridDC(this) : NULL);
    // Runs backwards because RemoveAt shifts the later elements down.
    for (int i = (int)m_selRanges.GetSize() - 1; i >= 0; i--)
    {
        RECT* pRange = (RECT*)m_selRanges[i];
        if (IsPlaceholder(*pRange) || pRange->top > nLast || pRange->bottom < nFirst || pRange->left > nCol ||
            pRange->right < nCol)
            continue;
        // Must come before the removal, as the rectangle is found through the index.
        if (pDC != NULL)
            InvertRange(pDC.get(), i);
        m_selRanges.RemoveAt(i);
        delete pRange;
    }
}

// A negative row removes nothing, but with bMakeCurrent it still becomes the current row.
void CZKGridEngine::DeselectRow(int nRow, int, BOOL bMakeCurrent)
{
    if (bMakeCurrent)
        m_nCurrentRow = nRow;
    if (nRow >= 0)
        RemoveRowRanges(nRow, nRow);
}

// The order of the arguments counts: (3, 7) removes rows 3 to 6, while (7, 3) removes 3 to 7 and
// (5, 5) removes row 5.
void CZKGridEngine::DeselectRowSpan(int nA, int nB)
{
    if (nA < nB)
        RemoveRowRanges(nA, nB - 1);
    else
        RemoveRowRanges(nB, nA);
}

void CZKGridEngine::SelectRowsFromAnchor(int nRow)
{
    // An anchor that is unset or in the header rows is replaced by the clicked row, so just that
    // row is selected.
    if (m_nAnchorRow < m_nFixedRows)
        m_nAnchorRow = nRow;
    const int nAnchor = m_nAnchorRow;
    // With no current row, InvertCurrentFrame draws nothing while the rows in between are added.
    m_nCurrentRow = -1;
    const int nStep = nRow > nAnchor ? 1 : -1;
    // Walks from the anchor towards nRow in either direction and stops short of it. From anchor 8
    // to row 5 it adds 8, 7 and 6; row 5 follows separately and becomes current.
    for (int r = nAnchor; r != nRow; r += nStep)
    {
        if (!IsRowSelected(r, -1))
            SelectWholeRow(r, GetRangeCount(), TRUE, FALSE);
    }
    if (!IsRowSelected(nRow, -1))
        SelectWholeRow(nRow, GetRangeCount(), TRUE, TRUE);
    m_nCurrentRow = nRow;
}

// The anchor moves only when a row is selected; deselecting leaves it for the next Shift click.
void CZKGridEngine::ToggleRowAndAnchor(int nRow)
{
    if (IsRowSelected(nRow, -1))
        DeselectRow(nRow, 0, TRUE);
    else
    {
        SelectWholeRow(nRow, GetRangeCount(), TRUE, TRUE);
        m_nAnchorRow = m_nCurrentRow;
    }
}

void CZKGridEngine::SnapshotSelectionRanges()
{
    // Copies, compared by value: an address freed and reused would pass for
    // an older range.
    for (INT_PTR i = 0; i < m_snapshotRanges.GetSize(); i++)
        delete (RECT*)m_snapshotRanges[i];
    m_snapshotRanges.RemoveAll();
    for (INT_PTR i = 0; i < m_selRanges.GetSize(); i++)
        m_snapshotRanges.Add(new RECT(*(RECT*)m_selRanges[i]));
}

// Drops rows a drag has moved back from. With anchor 5, dragging to 9 and back to 7 leaves 8 and 9
// outside the span; they go unless the snapshot holds an equal range.
void CZKGridEngine::TrimDragRows(int nRow, int nAnchor)
{
    const int nLow = std::min(nRow, nAnchor);
    const int nHigh = std::max(nRow, nAnchor);
    for (int i = (int)m_selRanges.GetSize() - 1; i >= 0; i--)
    {
        // DeselectRow can remove several ranges at once, so the index may now lie past the end.
        if (i >= m_selRanges.GetSize())
            continue;
        const RECT rc = *(RECT*)m_selRanges[i];
        if (IsPlaceholder(rc) || (rc.top >= nLow && rc.top <= nHigh))
            continue;
        BOOL bOlder = FALSE;
        for (INT_PTR j = 0; j < m_snapshotRanges.GetSize() && !bOlder; j++)
            bOlder = ::EqualRect((RECT*)m_snapshotRanges[j], &rc);
        if (!bOlder)
            DeselectRow(rc.top, 0, FALSE);
    }
}

// Marks areas for repainting rather than inverting them, so repeated calls do not cancel each
// other.
void CZKGridEngine::InvalidateSelection()
{
    if (!HasOwnerWindow())
        return;
    CZKGridDC dc(this);
    for (int i = 0; i < m_selRanges.GetSize(); i++)
    {
        RECT rc = GetRangeRect(&dc, i);
        m_pOwnerWnd->InvalidateRect(&rc, FALSE);
    }
    if (m_nCurrentRow >= 0 && m_nCurrentCol >= 0)
    {
        RECT rc = GetVisibleCellRect(m_nCurrentRow, m_nCurrentCol, &dc);
        m_pOwnerWnd->InvalidateRect(&rc, FALSE);
    }
}

// Raises the flag that RefreshCurrentCell checks after ending an edit and after taking the focus
// away, and notes the cell concerned.
void CZKGridEngine::SetModifiedPosition(int nRow, int nCol)
{
    m_nRejectedRow = nRow;
    m_nRejectedCol = nCol;
    m_bEntryRejected = TRUE;
}

// The values are stored before the call, so anything it triggers already reads the new state
// through GetRecordStateLocal.
void CZKGridEngine::SetRecordStateLocal(int nState, int nSubState)
{
    m_nRecordStateA = nState;
    m_nRecordStateB = nSubState;
    SetRecordState(nState, nSubState);
}

void CZKGridEngine::GetRecordStateLocal(int* pState, int* pSubState)
{
    *pState = m_nRecordStateA;
    *pSubState = m_nRecordStateB;
}

void CZKGridEngine::SetRecordRowLocal(int nRow)
{
    m_nRecordRow = nRow;
    SetRecordRow(nRow);
}
