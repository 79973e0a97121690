// Window message handlers, first-time setup, keys, scrolling and record mode.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/data/ZKGCOMappings.h"
#include <algorithm>
#include <cstdlib>

namespace
{
// OnGridTimer handles both timers: the first repeats the press on a spin cell under the cursor,
// the second posts a mouse move that keeps a drag going. OnGridLButtonUp stops the second.
const UINT kTimerSpinRepeat = 28046;
const UINT kTimerAutoScroll = 28048;

// A dropped border closer than this to the row's top or column's left snaps
// to kSnappedSize; the tracking code snaps the same way.
const int kMinDropDistance = 15;
const int kSnappedSize = 16;

// The high bit of the SHORT marks a held key, so a negative value means down. The state belongs to
// the message being handled, not to the keyboard at this very moment.
BOOL IsKeyHeld(int nVirtKey)
{
    return ::GetKeyState(nVirtKey) < 0;
}

BOOL IsHitCode(int nCode, int a, int b, int c = -1, int d = -1)
{
    return nCode == a || nCode == b || nCode == c || nCode == d;
}

// One axis of the grid, so that the row and column twins are written once.
struct Axis
{
    // A reference, so the values are read live from the engine, and writes through FirstVisible()
    // and Pixels() change the engine itself.
    CZKGridEngine& e;
    BOOL bVert;

    int Fixed() const { return bVert ? e.m_nFixedRows : e.m_nFixedCols; }
    int Frozen() const { return bVert ? e.m_nFrozenRows : e.m_nFrozenCols; }
    int Count() const { return bVert ? e.m_nRows : e.m_nCols; }
    int Last() const { return Count() - 1; }
    int Visible() const { return bVert ? e.m_nVisibleRows : e.m_nVisibleCols; }
    int FirstScroll() const { return bVert ? e.m_nFirstScrollRow : e.m_nFirstScrollCol; }
    int& FirstVisible() const { return bVert ? e.m_nFirstVisibleRow : e.m_nFirstVisibleCol; }
    int& Pixels() const { return bVert ? e.m_nVertScrollPixels : e.m_nHorzScrollPixels; }
    int Bar() const { return bVert ? SB_VERT : SB_HORZ; }
    BOOL Hidden(int n) const { return bVert ? e.IsRowHidden(n, -1) : e.IsColumnHidden(n, -1); }
    int Size(int n) const { return (int)(bVert ? e.GetRowHeight(n, 0, -1) : e.GetColumnWidth(n, 0, -1)); }
    // Not the opposite of Hidden: a row that is merely scrolled out of view is neither hidden nor
    // shown. The key handler scrolls towards such a row, but skips a hidden one.
    BOOL Shown(int n) const { return (bVert ? e.RowToVisibleIndex(n) : e.ColToVisibleIndex(n)) >= 0; }

    // Pixel offset from the client's edge to the end of the first n rows or columns.
    int Extent(int n) const
    {
        // Sums from index 0 whatever the scroll position, so the result is a screen offset only
        // for the fixed and frozen ones, which do not scroll. ScrollAxis uses it for just those.
        int nPixels = 0;
        for (int i = 0; i < n; ++i)
            nPixels += Size(i);
        return nPixels;
    }

    // Steps back over hidden ones without entering the fixed ones; FALSE when
    // nothing shown is left on that side (the move then does nothing).
    BOOL SkipHiddenBack(int& n) const
    {
        // With one fixed row and rows 1 to 3 hidden, n = 3 steps to 2 and then 1, stops there, and
        // the result is FALSE because row 1 is hidden too. n has changed by then, so a caller must
        // not use it after FALSE.
        while (n > Fixed() && Hidden(n))
            --n;
        return !Hidden(n);
    }
    BOOL SkipHiddenForward(int& n) const
    {
        while (n < Last() && Hidden(n))
            ++n;
        return !Hidden(n);
    }
};

// The cell object shown at a row and column; NULL when it is not visible.
CZKGridCellObject* VisibleCellObject(CZKGridEngine& e, int nRow, int nCol)
{
    if (nRow < 0 || nCol < 0)
        return NULL;
    return e.GetCellObjectAt(nRow, nCol);
}

// Does nothing when there is no current cell (-1) or when it is scrolled out of view, so callers
// need no check of their own.
void EndCurrentCellEdit(CZKGridEngine& e)
{
    if (CZKGridCellObject* pCell = VisibleCellObject(e, e.m_nCurrentRow, e.m_nCurrentCol))
        pCell->EndEdit();
}

// Whole-row selection style: the sheet's settings decide, the live style without them.
BOOL IsRowStyle(CZKGridEngine& e)
{
    CZKGridSettings* pSettings = e.GetSheetGridSettings(-1);
    return ((pSettings != NULL ? pSettings->m_nSelectionStyle : e.m_nSelectionStyle) & 2) != 0;
}

// TRUE only when the selection is exactly the one current cell. The callers use it to keep the
// cell focus away from a cell that is just the corner of a larger range.
BOOL RangeIsCurrentCell(CZKGridEngine& e)
{
    RECT rc;
    return e.GetSelectionRange(&rc, 0) && rc.left == e.m_nCurrentCol && rc.right == e.m_nCurrentCol &&
           rc.top == e.m_nCurrentRow && rc.bottom == e.m_nCurrentRow;
}

// Gives the current cell the cell focus; in whole-row style also draws its frame.
void FocusCurrentCell(CZKGridEngine& e, CZKGridCellObject* pCell, BOOL bRowStyle)
{
    pCell->OnSetCellFocus();
    // Remembered so that OnGridLButtonUp and OnGridKeyDown can skip a cell object that already has
    // the focus.
    e.m_pActiveCell = pCell;
    if (bRowStyle && e.m_bShowCurrentFrame)
    {
        // The frame is drawn with no column when the current one is fixed. Callers that read
        // m_nCurrentCol afterwards then see -1, and VisibleCellObject finds no current cell until
        // a column is set again.
        if (e.m_nCurrentCol < e.m_nFixedCols)
            e.m_nCurrentCol = -1;
        e.InvertFocusCell();
    }
}

BOOL IsSpinButtonCell(CZKGridCellObject* pCell)
{
    // By name: the cell classes live in a layer above the engine.
    const CRuntimeClass* pSpin = CRuntimeClass::FromName("CZKSpinBtnCell");
    // FromName gives NULL when no class of that name is registered; then no cell counts as a spin
    // button.
    return pSpin != NULL && pCell->GetRuntimeClass()->IsDerivedFrom(pSpin);
}

// A timer message carries no mouse position, so the timer handler has to ask for the cursor
// itself.
POINT CursorInClient(CWnd* pWnd)
{
    POINT pt;
    ::GetCursorPos(&pt);
    pWnd->ScreenToClient(&pt);
    return pt;
}

// The horizontal and vertical scroll handlers; they differ only where the
// axis says so.
void ScrollAxis(CZKGridEngine& e, BOOL bVert, UINT nCode, int nPosition, CScrollBar* pBar)
{
    const Axis axis = {e, bVert};
    if (nCode == SB_ENDSCROLL || !(bVert ? e.m_bVertScrollBar : e.m_bHorzScrollBar) || e.m_pOwnerWnd == NULL)
        return;
    if (bVert)
    {
        EndCurrentCellEdit(e);
        // Rows scroll only when more than the fixed ones are in view. With 1 fixed and 2 visible
        // rows, 2 + 0 - 1 = 1 stops here, while m_bAllRowsFit makes it 2 and lets the scroll go
        // on. The edit has already ended in both cases.
        if (e.m_nVisibleRows + (e.m_bAllRowsFit ? 1 : 0) - 1 <= e.m_nFixedRows)
            return;
    }
    RECT rcClient;
    e.GetGridClientRect(&rcClient);
    if (!bVert)
        EndCurrentCellEdit(e);

    // The range is updated before the position is read from the bar. nMax is the upper limit for
    // the target, whichever code it comes from.
    const int nMax = e.UpdateScrollRange(bVert ? 1 : 0, pBar, TRUE);
    const int nCur = pBar != NULL ? pBar->GetScrollPos() : e.m_pOwnerWnd->GetScrollPos(axis.Bar());
    int n = nCur;
    switch (nCode)
    {
    case SB_LINEUP:
        n = nCur - 1;
        // Never into the fixed ones; with nothing shown before, the grid stays.
        while (n > axis.FirstScroll() && axis.Hidden(n))
            --n;
        if (n >= axis.FirstScroll() && axis.Hidden(n))
            n = nCur;
        break;
    case SB_LINEDOWN:
        n = nCur + 1;
        while (n < axis.Last() && axis.Hidden(n))
            ++n;
        break;
    case SB_PAGEUP:
        // A page is one less than the scrolling rows in view, so one row stays as a link between
        // pages. With 12 visible, 2 fixed and nCur 30 the step is 9 and n is 21. At nCur 5 the
        // step is cut to 5, and the clamp below lifts n = 0 back to the first scrolling row.
        n = nCur - std::min(axis.Visible() - axis.Fixed() - 1, nCur);
        break;
    case SB_PAGEDOWN:
        n = nCur + axis.Visible() - axis.Fixed() - 1;
        break;
    case SB_THUMBTRACK:
        if (!e.m_bLiveThumbTrack)
            return;
        n = nPosition;
        break;
    case SB_THUMBPOSITION:
        // Dropping the thumb at the end first asks the data source; when it answers TRUE, this
        // scroll is abandoned with the position and the bar unchanged.
        if (bVert && nPosition >= nMax && e.m_pDataSource != NULL &&
            e.m_pDataSource->OnScrollToEnd(e.m_nCurrentSheet))
            return;
        n = nPosition;
        break;
    case SB_TOP:
        axis.Pixels() = 0;
        return;
    case SB_BOTTOM:
        return;
    default:
        break;
    }
    // The lower limit is applied last, so it wins when nMax is smaller than the first scrolling
    // row. This also catches a line down from the last row, where n is one past the end.
    n = std::max(std::min(n, nMax), axis.FirstScroll());

    if (n != nCur)
    {
        axis.FirstVisible() = n;
        // With -1 the bar keeps its old thumb position. As nCur is read from the bar, a later
        // scroll would then start from that old position.
        if (nPosition != -1)
        {
            if (pBar != NULL)
                pBar->SetScrollPos(n, TRUE);
            else
                e.m_pOwnerWnd->SetScrollPos(axis.Bar(), n, TRUE);
        }
        const BOOL bForward = n > nCur;
        const int nFixedEnd = (bVert ? rcClient.top : rcClient.left) + axis.Extent(axis.Fixed());
        const int nFrozenEnd = (bVert ? rcClient.top : rcClient.left) + axis.Extent(axis.Fixed() + axis.Frozen());
        // Pixels are moved only for a step of exactly one. A line step that passed over hidden
        // rows has a difference of 2 or more and takes the repaint branch.
        if ((nCode == SB_LINEUP || nCode == SB_LINEDOWN) && std::abs(n - nCur) == 1)
        {
            // The one row or column that leaves or enters gives the distance.
            const int nPixels = axis.Size(bForward ? nCur : n);
            // Going forward the content moves back by the size of the one that leaves; going
            // backward it moves on by the size of the one that enters. From row 5 to 6 with row 5
            // at 20 pixels, nDelta is -20.
            const int nDelta = bForward ? -nPixels : nPixels;
            RECT rcArea = rcClient;
            RECT rcStrip;
            if (bVert)
            {
                // The moving area starts after the frozen rows, so the fixed and frozen ones stay
                // in place. It serves as the clip rectangle too, which keeps moved pixels from
                // landing on them.
                rcArea.top = nFrozenEnd;
                rcArea.bottom = std::min(rcArea.bottom, (LONG)e.m_rcGrid.bottom);
                ::ScrollWindowEx(e.m_pOwnerWnd->m_hWnd, 0, nDelta, &rcArea, &rcArea, NULL, NULL,
                                 SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
                // The strip is the band laid bare by the move, with 2 pixels more for the edge
                // next to it. With the area's bottom at 300 and a 20 pixel row, a forward step
                // repaints from 278 to 300.
                rcStrip = rcArea;
                if (bForward)
                    rcStrip.top = rcArea.bottom - nPixels - 2;
                else
                    rcStrip.bottom = rcArea.top + nPixels + 2;
            }
            else
            {
                rcArea.left = nFrozenEnd;
                rcArea.right = std::min(rcArea.right, (LONG)e.m_rcGrid.right);
                e.m_pOwnerWnd->ScrollWindow(nDelta, 0, &rcArea, &rcArea);
                rcStrip = rcArea;
                if (bForward)
                    rcStrip.left = rcArea.right - nPixels - 2;
                else
                    rcStrip.right = rcArea.left + nPixels + 2;
            }
            e.m_pOwnerWnd->InvalidateRect(&rcStrip, FALSE);
            // InvalidateRect only queues the painting, so the cell list is brought to the new
            // position before the strip is drawn from it.
            e.RefreshCellList(bVert ? 1 : 2, bForward ? -1 : 1);
            if (axis.Frozen() > 0)
            {
                RECT rcFrozen = rcClient;
                if (bVert)
                {
                    rcFrozen.top = nFixedEnd;
                    rcFrozen.bottom = nFrozenEnd;
                }
                else
                {
                    rcFrozen.left = nFixedEnd;
                    rcFrozen.right = nFrozenEnd;
                }
                e.m_pOwnerWnd->InvalidateRect(&rcFrozen, FALSE);
            }
            // Subtracting turns the sign round: nDelta of -20 on a forward step adds 20 to the
            // scrolled distance, and the step back takes the same 20 off.
            axis.Pixels() -= nDelta;
        }
        else
        {
            e.RefreshCellList(0, 0);
            RECT rcArea = rcClient;
            if (bVert)
                rcArea.top = nFixedEnd;
            else
                rcArea.left = nFixedEnd;
            e.m_pOwnerWnd->InvalidateRect(&rcArea, FALSE);
            int nPassed = 0;
            // Counts the rows passed, from the smaller index up to but not including the larger.
            // Going from 7 to 10 adds the sizes of 7, 8 and 9, and going back subtracts the same
            // three.
            for (int i = std::min(n, nCur); i < std::max(n, nCur); ++i)
                nPassed += axis.Size(i);
            axis.Pixels() += bForward ? nPassed : -nPassed;
        }
        if (!bVert)
            EndCurrentCellEdit(e);
    }

    // Set outright rather than summed, so that sizes changed between scrolling away and coming
    // back leave no remainder. This also runs when the position did not change.
    if (axis.FirstVisible() == axis.Fixed())
        axis.Pixels() = 0;
    // Keeps the sheet's stored position in step with the grid, because ApplyUpdateHint restores
    // the grid from these settings on hints 8 and 10.
    if (CZKGridSettings* pSettings = e.GetSheetGridSettings(-1))
    {
        if (bVert)
            pSettings->m_nFirstVisibleRow = e.m_nFirstVisibleRow;
        else
            pSettings->m_nFirstVisibleCol = e.m_nFirstVisibleCol;
    }
}

// Asks the data source for a pending result of the record being committed;
// a result names the rejected cell.
BOOL RecordRejected(CZKGridEngine& e)
{
    // The last rejected cell goes in, and the array comes back with the cell of the result. The
    // members are written only when there is a result, so they keep the earlier cell otherwise.
    int position[2] = {e.m_nRejectedRow, e.m_nRejectedCol};
    int nOk = 0;
    int nCode = 0;
    CString message;
    if (!e.GetValidationResult(position, &nOk, &message, &nCode))
        return FALSE;
    e.m_nRejectedRow = position[0];
    e.m_nRejectedCol = position[1];
    return TRUE;
}
}

void CZKGridEngine::OnGridHScroll(UINT nCode, int nPosition, CScrollBar* pBar)
{
    ScrollAxis(*this, FALSE, nCode, nPosition, pBar);
}

void CZKGridEngine::OnGridVScroll(UINT nCode, int nPosition, CScrollBar* pBar)
{
    ScrollAxis(*this, TRUE, nCode, nPosition, pBar);
}

void CZKGridEngine::OnGridSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_RESTORED)
        return;
    ::SetRect(&m_rcGrid, 0, 0, cx, cy);
    // m_rcGrid is stored before the window check, so the size is known to the engine even while
    // there is no window.
    RECT rcClient = m_rcGrid;
    if (m_pOwnerWnd == NULL || m_pOwnerWnd->m_hWnd == NULL)
        return;
    GetGridClientRect(&rcClient);
    {
        CZKGridDC dc(this);
        RecalcMetrics(&dc);
    }
    RefreshCellList(5, 0);
    if (m_bFitColumns)
        FitColumnsToWidth(&rcClient);
    RepaintNow();
    if (m_pOffscreenBitmap != NULL)
    {
        CZKGridDC dc(this);
        // Only an existing bitmap is replaced. The new one is created first, so the member never
        // points to a deleted bitmap; it is 8 pixels larger each way, 648 by 488 for a client of
        // 640 by 480.
        CBitmap* pBitmap = new CBitmap;
        if (pBitmap->CreateCompatibleBitmap(&dc, cx + 8, cy + 8))
        {
            delete m_pOffscreenBitmap;
            m_pOffscreenBitmap = pBitmap;
        }
        else
        {
            // The next paint makes one; an old one of the wrong size would be worse.
            delete pBitmap;
            delete m_pOffscreenBitmap;
            m_pOffscreenBitmap = NULL;
        }
    }
}

// Gives each column an equal share of the width and the last one whatever is left over. For 1000
// pixels and 3 columns each gets 333, the sum is 999, and the last becomes 334. An area with less
// than 3 pixels per column leaves the widths alone.
void CZKGridEngine::FitColumnsToWidth(const RECT* pArea)
{
    const int nWidth = pArea->right - pArea->left;
    if (nWidth <= 0)
        return;
    RefreshCellList(5, 0);
    if (m_cellList.IsEmpty() || m_nCols <= 0 || nWidth < 3 * m_nCols)
        return;
    for (int nCol = 0; nCol < m_nCols; ++nCol)
    {
        // Narrowed to 3 pixels first, so that all columns together fit the area during the forced
        // rebuild; the check above guarantees it. Both width maps are written together here and
        // below and must stay equal.
        m_colWidths.SetAt(nCol, 3);
        m_layoutColWidths.SetAt(nCol, 3);
    }
    m_bForceRebuild = TRUE;
    RefreshCellList(0, 0);
    int nSum = 0;
    for (int nCol = 0; nCol < m_nCols; ++nCol)
    {
        float fWidth = (float)nWidth / (float)m_nCols;
        // The width is passed by address, so the handler may change it before it is cut to whole
        // pixels. The last column absorbs such a change, and shrinks if the others grew.
        OnColumnWidthChanged(nCol, &fWidth, 0);
        const int nPixels = (int)fWidth;
        m_colWidths.SetAt(nCol, nPixels);
        m_layoutColWidths.SetAt(nCol, nPixels);
        nSum += nPixels;
    }
    int nLastWidth = 0;
    m_colWidths.Lookup(m_nCols - 1, nLastWidth);
    nLastWidth += nWidth - nSum;
    m_colWidths.SetAt(m_nCols - 1, nLastWidth);
    m_layoutColWidths.SetAt(m_nCols - 1, nLastWidth);
    RefreshCellList(5, 0);
}

void CZKGridEngine::OnGridDraw(CDC* pDC)
{
    PrepareDC(pDC);
    Paint(pDC);
    // Paint may leave its own brush, pen and font selected, and GDI objects must not be deleted
    // while a device context holds them. The stock objects take their place before the selection
    // is drawn over the cells.
    pDC->SelectStockObject(GRAY_BRUSH);
    pDC->SelectStockObject(BLACK_PEN);
    pDC->SelectStockObject(SYSTEM_FONT);
    DrawSelection(pDC);
}

void CZKGridEngine::OnGridMouseMove(UINT nFlags, POINT point)
{
    // A drag begins only on the first move after a press that OnCellLButtonDown recorded in
    // m_lastHit. The flag is used up by that move, so moving with the button held after a press
    // elsewhere starts no selection.
    if ((nFlags & MK_LBUTTON) && m_bButtonJustPressed && IsHitCode(m_lastHit.m_nHitCode, 28003, 28004, 28006))
        m_bDragSelecting = TRUE;
    m_bButtonJustPressed = FALSE;

    if (m_bTrackingRow)
        TrackRowHeight(&point);
    else if (m_bTrackingCol)
        TrackColumnWidth(&point);
    else if (m_bDragSelecting)
        OnMouseDrag(nFlags, &point);
    else
    {
        CZKCellPos pos;
        CellFromPoint(point, &pos, 0);
        if (CZKGridCellObject* pCell = VisibleCellObject(*this, pos.m_nRow, pos.m_nCol))
            pCell->OnSetCursor(nFlags, &point);
        else
            OnGridSetCursor(nFlags, &point);
    }
}

void CZKGridEngine::OnCellLButtonDown(UINT nFlags, POINT point)
{
    CZKCellPos pos;
    HitTest(point, &pos);
    m_bButtonJustPressed = TRUE;
    if (IsHitCode(pos.m_nHitCode, 28006, 28004, 28003, 28005))
    {
        m_lastHit.Copy(pos);
        // Only the Shift and Control bits go on as the selection mode; the mouse button bits in
        // nFlags are masked out.
        RefreshCurrentCell(pos.m_nRow, pos.m_nCol, nFlags & (MK_SHIFT | MK_CONTROL), 0, 0);
        OnCurrentCellMoved(pos.m_nRow, pos.m_nCol, 2, 2);
    }
    else if (IsHitCode(m_lastHit.m_nHitCode, 28001, 28002))
    {
        // The border zone was found by the moves before the press.
        m_ptResizeStart = point;
        // Code 28001 resizes a column and 28002 a row. m_lastHit is left as it is, since
        // OnGridLButtonUp takes the row or column and its edge from it.
        if (m_lastHit.m_nHitCode == 28001)
            m_bTrackingCol = TRUE;
        else
            m_bTrackingRow = TRUE;
    }
}

// Puts clicked cells of one row into an ordered list. Each click inserts its key at
// m_nListClickPos and moves that position on by one, so successive clicks line up one after the
// other.
void CZKGridEngine::OnGridLButtonDown(UINT nFlags, POINT point)
{
    CZKCellPos pos;
    HitTest(point, &pos);
    int nRow = m_nCurrentRow;
    // The row that takes clicks is the current one while it is in view, else the first frozen row,
    // else the first visible one. Clicks in other rows are ignored.
    if (nRow < 0 || RowToVisibleIndex(nRow) < 0)
        nRow = m_nFrozenRows > 0 ? m_nFixedRows : m_nFirstVisibleRow;
    if (pos.m_nRow != nRow || pos.m_nRow < 0)
        return;
    CZKGridCellObject* pCell = VisibleCellObject(*this, pos.m_nRow, pos.m_nCol);
    if (pCell == NULL)
        return;
    const CZKCellKey key = pCell->GetOrderKey();
    // A key is held by the list before it can be placed.
    if (m_orderList.FindKey(key) < 0)
        m_orderList.AddKey(new CZKCellKey(key));
    // Control on a cell that already has a place makes that place the insertion point. Places
    // count from 1, so a position of 0 or less is not used.
    if ((nFlags & MK_CONTROL) && m_orderList.GetPosition(key) > 0)
        m_nListClickPos = m_orderList.GetPosition(key);
    // The list limits a position to one past its end.
    const int nPlaced = m_orderList.Insert(std::max(m_nListClickPos, 1), key);
    // Taken from the place actually given, not from the one asked for. A key placed at 1 makes the
    // next click ask for 2.
    if (nPlaced > 0)
        m_nListClickPos = nPlaced + 1;
    InvalidateRows(nRow, nRow, TRUE);
}

void CZKGridEngine::OnGridLButtonUp(UINT nFlags, POINT point)
{
    if (m_pOwnerWnd == NULL)
        return;
    m_pOwnerWnd->KillTimer(kTimerAutoScroll);
    CZKGridDC dc(this);

    if (m_bTrackingRow || m_bTrackingCol)
    {
        // bVert is copied here, so it still tells rows from columns after the tracking flags are
        // cleared below.
        const Axis axis = {*this, m_bTrackingRow};
        RECT rcClient;
        GetGridClientRect(&rcClient);
        // The button can be released outside the window; the clamp keeps the new border within the
        // client area.
        point.x = std::max(rcClient.left, std::min(point.x, rcClient.right));
        point.y = std::max(rcClient.top, std::min(point.y, rcClient.bottom));
        EndCurrentCellEdit(*this);
        m_bTrackingRow = m_bTrackingCol = m_bDragSelecting = FALSE;

        // Inverting the same 2 pixel line a second time removes it from the screen. Zero means
        // that no line was drawn, which is why the end of this method resets m_ptLastTrack.
        if (axis.bVert && m_ptLastTrack.y != 0)
        {
            RECT rcLine = {0, m_ptLastTrack.y, m_rcGrid.right, m_ptLastTrack.y + 2};
            dc.InvertRect(&rcLine);
        }
        else if (!axis.bVert && m_ptLastTrack.x != 0)
        {
            RECT rcLine = {m_ptLastTrack.x, 0, m_ptLastTrack.x + 2, m_rcGrid.bottom};
            dc.InvertRect(&rcLine);
        }

        const int nItem = axis.bVert ? m_lastHit.m_nRow : m_lastHit.m_nCol;
        const int nEdge = axis.bVert ? m_lastHit.m_rcCell.top : m_lastHit.m_rcCell.left;
        int nAt = axis.bVert ? point.y : point.x;
        // For a row with its top at 100, height 20 and a press at 120, a drop at 110 is only 10
        // from the top. nAt becomes 116 and the size 20 + 116 - 120 = 16. A drop at 135 gives 35.
        if (nAt - nEdge < kMinDropDistance)
            nAt = nEdge + kSnappedSize;
        const int nStart = axis.bVert ? m_ptResizeStart.y : m_ptResizeStart.x;

        // Hidden by inversion and kept off while the changed area repaints,
        // then drawn again with the new sizes.
        InvertAllRanges();
        InvertFocusCell();
        const BOOL bShowSelection = m_bShowSelection;
        const BOOL bShowFrame = m_bShowCurrentFrame;
        m_bShowSelection = m_bShowCurrentFrame = FALSE;

        const float fSize = (float)(axis.Size(nItem) + nAt - nStart);
        if (axis.bVert)
            SetRowHeight(nItem, fSize, FALSE, 0, -1);
        else
            SetColumnWidth(nItem, fSize, FALSE, 0, -1);
        RecalcMetrics(&dc);
        RECT rcArea = rcClient;
        if (axis.bVert)
            rcArea.top = nEdge;
        else
            rcArea.left = nEdge;
        ApplyUpdateHint(this, 1, &rcArea);
        // Paints at once, while both flags are off. A paint left in the queue would run after they
        // are restored and would draw over the inversions that follow.
        m_pOwnerWnd->UpdateWindow();

        m_bShowSelection = bShowSelection;
        m_bShowCurrentFrame = bShowFrame;
        InvertAllRanges();
        InvertFocusCell();
        OnStructureChanged(this, 1);
    }
    else if (!m_bEntryRejected && VisibleCellObject(*this, m_nCurrentRow, m_nCurrentCol) != NULL)
    {
        CZKCellPos pos;
        CellFromPoint(point, &pos, 0);
        CZKGridCellObject* pCurrent = VisibleCellObject(*this, m_nCurrentRow, m_nCurrentCol);
        const BOOL bRowStyle = IsRowStyle(*this);
        // A cell gets the focus on release, not on press, and only if the button comes up on the
        // current cell. In whole-row style any column of the row will do, and the range is not
        // compared.
        const BOOL bOnCurrent = pos.m_nRow == m_nCurrentRow && (bRowStyle || pos.m_nCol == m_nCurrentCol);
        if (bOnCurrent && pCurrent != m_pActiveCell && (bRowStyle || RangeIsCurrentCell(*this)))
        {
            FocusCurrentCell(*this, pCurrent, bRowStyle);
            OnCellClicked(m_nCurrentRow, m_nCurrentCol, pCurrent);
        }
    }

    m_bTrackingRow = m_bTrackingCol = m_bDragSelecting = FALSE;
    m_ptLastTrack.x = m_ptLastTrack.y = 0;
    m_ptResizeStart.x = m_ptResizeStart.y = 0;
}

void CZKGridEngine::OnGridLButtonDblClk(UINT nFlags, POINT point)
{
    CZKCellPos pos;
    CellFromPoint(point, &pos, 0);
    if (CZKGridCellObject* pCell = VisibleCellObject(*this, pos.m_nRow, pos.m_nCol))
        OnCellDblClicked(pos.m_nRow, pos.m_nCol, pCell);
}

void CZKGridEngine::OnGridTimer(UINT nIDEvent)
{
    if (m_pOwnerWnd == NULL)
        return;
    if (nIDEvent == kTimerSpinRepeat)
    {
        POINT pt = CursorInClient(m_pOwnerWnd);
        CZKCellPos pos;
        HitTest(pt, &pos);
        CZKGridCellObject* pCell = VisibleCellObject(*this, pos.m_nRow, pos.m_nCol);
        // The press repeats only while the cursor is over a spin cell; moving off it makes the
        // ticks do nothing until the cursor returns.
        if (pCell != NULL && IsSpinButtonCell(pCell))
            pCell->OnLButtonDown(0, pt);
    }
    else if (nIDEvent == kTimerAutoScroll)
    {
        POINT pt = CursorInClient(m_pOwnerWnd);
        // Stands in for a real move with the button held, so that OnGridMouseMove continues the
        // drag even when the mouse rests.
        m_pOwnerWnd->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
}

void CZKGridEngine::OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
    {
        RefreshCurrentCell(-1, -1, 0, 0, 0);
        return;
    }
    if (nChar == VK_DELETE)
    {
        DeleteSelection();
        return;
    }
    RECT range;
    if (!GetSelectionRange(&range, 0))
        return;

    const Axis rows = {*this, TRUE};
    const Axis cols = {*this, FALSE};
    const BOOL bShift = IsKeyHeld(VK_SHIFT);
    const BOOL bCtrl = IsKeyHeld(VK_CONTROL);
    // r and c are only the target; the engine's current cell changes in RefreshCurrentCell near
    // the end. A scroll made on the way there stays, even if the target then proves locked or the
    // entry is refused.
    int r = m_nCurrentRow;
    int c = m_nCurrentCol;

    // A line scroll towards a row or column that is not shown. The position
    // is not -1, so that the bar follows.
    auto lineScroll = [&](const Axis& axis, UINT nCode) {
        OnScrolled(axis.bVert, nCode, -1);
        if (axis.bVert)
            OnGridVScroll(nCode, axis.FirstVisible(), NULL);
        else
            OnGridHScroll(nCode, axis.FirstVisible(), NULL);
    };
    // The steps after the new row or column is known, shared by the plain and
    // the Shift moves (SB_LINEUP is SB_LINELEFT, SB_LINEDOWN SB_LINERIGHT).
    auto back = [&](const Axis& axis, int& n) -> BOOL {
        if (!axis.SkipHiddenBack(n))
            return FALSE;
        if (!axis.Shown(n))
            lineScroll(axis, SB_LINEUP);
        return TRUE;
    };
    auto forward = [&](const Axis& axis, int& n, BOOL bSkip) -> BOOL {
        if (bSkip && !axis.SkipHiddenForward(n))
            return FALSE;
        if (!axis.Shown(n))
            lineScroll(axis, SB_LINEDOWN);
        return TRUE;
    };
    // Shift: the far corner of the range in the other direction.
    const int rShift = r == range.top ? range.bottom : range.top;
    const int cShift = c == range.left ? range.right : range.left;

    switch (nChar)
    {
    case VK_TAB:
        if (bShift)
        {
            c = std::max(m_nFixedCols, c - 1);
            if (!back(cols, c))
                return;
        }
        else
        {
            // Tab stops at the last column and does not wrap to the next row. The target then
            // equals the current cell, and the check further down ends the move.
            c = std::min(cols.Last(), c + 1);
            if (!forward(cols, c, TRUE))
                return;
        }
        break;
    case VK_RETURN:
        // Unlike Down, Enter stops on a hidden row.
        r = std::min(rows.Last(), r + 1);
        forward(rows, r, FALSE);
        break;
    case VK_PRIOR:
        if (bCtrl)
        {
            c = std::max(m_nFixedCols, m_nFirstVisibleCol - m_nVisibleCols + m_nFixedCols + 1);
            OnGridHScroll(SB_THUMBPOSITION, c, NULL);
            OnScrolled(FALSE, SB_THUMBPOSITION, c);
        }
        else
        {
            // With row 20 first, 10 visible and 1 fixed, the new first row is 20 - 10 + 1 - 1 =
            // 10. The same number is the target of the current cell, so the cell and the view move
            // together.
            r = std::max(m_nFixedRows, m_nFirstVisibleRow - m_nVisibleRows + m_nFixedRows - 1);
            OnGridVScroll(SB_THUMBPOSITION, r, NULL);
            OnScrolled(TRUE, SB_THUMBPOSITION, r);
        }
        break;
    case VK_NEXT:
        if (bCtrl)
        {
            // The last scrolling column in view becomes the first: with 12 first, 10 visible and 1
            // fixed, 12 + 10 - 1 - 1 = 20.
            c = std::min(cols.Last(), m_nFirstVisibleCol + m_nVisibleCols - m_nFixedCols - 1);
            OnGridHScroll(SB_THUMBPOSITION, c, NULL);
            OnScrolled(FALSE, SB_THUMBPOSITION, c);
        }
        else
        {
            r = std::min(rows.Last(), m_nFirstVisibleRow + m_nVisibleRows - m_nFixedRows - 1);
            OnGridVScroll(SB_THUMBPOSITION, r, NULL);
            OnScrolled(TRUE, SB_THUMBPOSITION, r);
        }
        break;
    case VK_LEFT:
        if (bCtrl)
            c = m_nFixedCols;
        else
        {
            if (bShift)
            {
                r = rShift;
                // A range reaching right of the current cell shrinks from the right; otherwise it
                // grows to the left. With the current column 4, a range of 4 to 6 gives 5, and a
                // range of 2 to 4 gives 1 if that column can scroll.
                c = c < range.right ? range.right - 1 : std::max(m_nFirstScrollCol, (int)range.left - 1);
            }
            else
                c = std::max(m_nFixedCols, c - 1);
            if (!back(cols, c))
                return;
        }
        break;
    case VK_RIGHT:
        if (bCtrl)
            c = cols.Last();
        else
        {
            if (bShift)
            {
                r = rShift;
                // The mirror of Shift+Left: with the current column 4, a range of 2 to 4 shrinks
                // to start at 3, and a range of 4 to 6 grows to 7.
                c = range.left < c ? range.left + 1 : std::min(cols.Last(), (int)range.right + 1);
            }
            else
                c = std::min(cols.Last(), c + 1);
            if (!forward(cols, c, TRUE))
                return;
        }
        break;
    case VK_UP:
        if (bCtrl)
            r = m_nFixedRows;
        else
        {
            if (bShift)
            {
                c = cShift;
                r = r < range.bottom ? range.bottom - 1 : std::max(m_nFirstScrollRow, (int)range.top - 1);
            }
            else
                r = std::max(m_nFixedRows, r - 1);
            if (!back(rows, r))
                return;
        }
        break;
    case VK_DOWN:
        if (bCtrl)
            r = rows.Last();
        else
        {
            if (bShift)
            {
                c = cShift;
                r = range.top < r ? range.top + 1 : std::min(rows.Last(), (int)range.bottom + 1);
            }
            else
                r = std::min(rows.Last(), r + 1);
            if (!forward(rows, r, TRUE))
                return;
        }
        break;
    default:
        return;
    }

    if (IsCellLocked(r, c, -1))
        return;
    if (m_bEditing)
    {
        if (CZKGridCellObject* pCell = VisibleCellObject(*this, m_nCurrentRow, m_nCurrentCol))
            pCell->OnKillCellFocus();
        // Taking the focus away can make the cell refuse its entry and set this flag, so it is
        // tested right after the call. Clearing it lets the next key try again.
        if (m_bEntryRejected)
        {
            // The editor keeps the focus with its refused entry.
            m_bEntryRejected = FALSE;
            return;
        }
    }
    if (r == m_nCurrentRow && c == m_nCurrentCol)
        return;
    // The range is extended only if bit 4 of the selection style allows it. Shift+Tab is left out
    // because Shift there only reverses the direction.
    const UINT nMode = (bShift && nChar != VK_TAB && (m_nSelectionStyle & 4)) ? MK_SHIFT : 0;
    RefreshCurrentCell(r, c, nMode, 0, 0);

    // Looked up again, as the current cell is now another one. After a Shift move the range is
    // larger than one cell, so outside whole-row style no cell takes the focus.
    CZKGridCellObject* pCell = VisibleCellObject(*this, m_nCurrentRow, m_nCurrentCol);
    const BOOL bRowStyle = (m_nSelectionStyle & 2) != 0;
    if (pCell != NULL && pCell != m_pActiveCell && (bRowStyle || RangeIsCurrentCell(*this)))
        FocusCurrentCell(*this, pCell, bRowStyle);
    if (m_pOwnerWnd != NULL)
        m_pOwnerWnd->UpdateWindow();
    OnCurrentCellMoved(r, c, 2, 2);
}

void CZKGridEngine::OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
}

// Commits the edited record before the current cell may leave its row. The result is TRUE in every
// case; a refusal works by rewriting *pRow and *pCol to the rejected cell. The record passes from
// state 1,1 through 1,2 and 1,3 to 1,4, and ends at 0,0 when nothing was rejected.
BOOL CZKGridEngine::OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex)
{
    if (!m_bRecordMode || *pRow == m_nRecordRow)
        return TRUE;
    int nState = 0;
    int nSubState = 0;
    GetRecordStateLocal(&nState, &nSubState);
    if (nState == 1 && nSubState == 1)
    {
        // Each step tells the data source through an empty write to column -1.
        const CString empty;
        // The state is set before each write, so that the data source can tell from it which step
        // the write stands for.
        SetRecordStateLocal(1, 2);
        SetCellText(m_nRecordRow, -1, empty);
        SetRecordStateLocal(1, 3);
        SetCellText(m_nRecordRow, -1, empty);
        // A result reported by the write itself also sends the record back to
        // edited, so that the next attempt commits it again.
        if (RecordRejected(*this) || m_bEntryRejected)
        {
            m_bEntryRejected = TRUE;
            SetRecordStateLocal(1, 1);
        }
        else
        {
            SetRecordStateLocal(1, 4);
            SetCellText(m_nRecordRow, -1, empty);
            // The last step can be refused as well, hence the second check. RecordRejected must
            // come first in the condition: with the flag tested first, a set flag would skip the
            // call that fetches the rejected cell.
            if (RecordRejected(*this) || m_bEntryRejected)
            {
                m_bEntryRejected = TRUE;
                SetRecordStateLocal(1, 1);
            }
            else
            {
                if (m_pOwnerWnd != NULL)
                    m_pOwnerWnd->Invalidate(FALSE);
                // Reached only after both checks passed, so a refused record keeps its row and its
                // edited state.
                SetRecordStateLocal(0, 0);
                SetRecordRowLocal(0);
            }
        }
    }
    // Outside the commit branch, so a rejection that was already pending also holds the cell in
    // the record. The flag is used up here, and the next attempt to leave starts fresh.
    if (m_bEntryRejected)
    {
        // The current cell stays in the record, on the rejected cell.
        m_bEntryRejected = FALSE;
        *pRow = m_nRejectedRow;
        *pCol = m_nRejectedCol;
        InvalidateRows(*pRow, *pRow, TRUE);
    }
    return TRUE;
}

void CZKGridEngine::ApplyUpdateHint(CZKGridEngine* pSender, int nHint, const RECT* pArea)
{
    // Hint 8 concerns the settings, 9 the mappings and 10 both. What the sheet already has is
    // restored into the grid; a sheet without them gets a new object filled from the grid's
    // present state.
    if (nHint == 8 || nHint == 10)
    {
        if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
            RestoreGridSettings(pSettings);
        else
        {
            CZKGridSettings* pNew = new CZKGridSettings;
            SaveGridSettings(pNew);
            SetSheetGridSettings(&pNew, -1);
        }
    }
    if (nHint == 9 || nHint == 10)
    {
        if (CZKGCOMappings* pMappings = GetSheetGCOMappings(-1))
            RestoreGCOMappings(pMappings);
        else
        {
            CZKGCOMappings* pNew = new CZKGCOMappings;
            SaveGCOMappings(pNew);
            SetSheetGCOMappings(&pNew, -1);
        }
    }
    // These three hints redraw the whole grid and ignore pArea; other hints go on to the partial
    // repaint below.
    if (nHint == 8 || nHint == 9 || nHint == 10)
    {
        m_bForceRebuild = TRUE;
        if (m_pDataSource != NULL)
            m_bShowTabs = m_pDataSource->m_bShowTabs;
        Redraw();
        return;
    }
    if (m_pOwnerWnd == NULL || m_pOwnerWnd->m_hWnd == NULL)
        return;
    // A missing or empty area means the whole grid. The rectangle grows by one pixel on each side,
    // so that lines on its border are repainted too.
    RECT rc = pArea != NULL && !::IsRectEmpty(pArea) ? *pArea : m_rcGrid;
    ::InflateRect(&rc, 1, 1);
    m_pOwnerWnd->InvalidateRect(&rc, FALSE);
    if (m_pOwnerWnd->IsWindowVisible())
        RefreshCellList(0, 0);
}

void CZKGridEngine::Initialize()
{
    // A hook set before (the OLE one) stays.
    if (m_pDragHook == NULL)
        m_pDragHook = new CZKGridDragHook;
    // Fonts and other drawing objects need a device context, so they are created only when the
    // window exists; the rest of the setup runs without it.
    if (m_pOwnerWnd != NULL && m_pOwnerWnd->m_hWnd != NULL)
    {
        CZKGridDC dc(this);
        CreateDrawingObjects(&dc, &m_logFont, m_nFontPointSize);
    }
    SetHeaderColumnWidths();
    m_bInitialized = TRUE;
    Redraw();
    // The XOR flips the lowest bit, so the vertical call gets 1 where the horizontal one gets 0,
    // and the other way round.
    ShowGridScrollBar(SB_VERT, m_bVertScrollBar, m_nKeepScrollBars ^ 1);
    ShowGridScrollBar(SB_HORZ, m_bHorzScrollBar, m_nKeepScrollBars);
    RefreshCurrentCell(-1, -1, 0, 1, 1);
    RepaintNow();
}

// Moves the cell's right and bottom out over the grid lines and returns the area inside them. With
// line widths of 1, a cell of 10,20,110,40 becomes 10,20,111,41 and the inner area is
// 12,22,110,40. If both pointers name one rectangle, the inner area is what remains, as it is
// written last.
void CZKGridEngine::GetCellInnerRect(int, int, int, RECT* pCell, RECT* pOut)
{
    // Read first: the two may be one rectangle.
    const RECT rcOld = *pCell;
    pCell->right += m_nVertGridLineWidth;
    pCell->bottom += m_nHorzGridLineWidth;
    pOut->left = rcOld.left + 2 * m_nVertGridLineWidth;
    pOut->top = rcOld.top + 2 * m_nHorzGridLineWidth;
    pOut->right = rcOld.right;
    pOut->bottom = rcOld.bottom;
}
