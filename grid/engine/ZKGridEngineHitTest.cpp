// Hit testing, cursors and what the mouse does while the left button is held:
// drag selection with automatic scrolling, and border resize tracking.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include <algorithm>

namespace
{
// Identifies the window timer that StartAutoScroll sets. Setting it again under the same number
// restarts that timer instead of adding another.
const UINT kAutoScrollTimer = 28048;
// A border dragged to less than 15 pixels from the start of its cell, or before it, is placed this
// many pixels from that start.
const int kMinTrackedSize = 16;

// The class cursor of the first grid that asked, for all grids: the class
// cursor is switched off while a grid cursor shows and put back for code 0.
BOOL g_bClassCursorKnown = FALSE;
HCURSOR g_hClassCursor = NULL;

// Visible index back to the grid row (column): fixed and frozen positions are
// their own numbers, the rest follow the first visible row (column).
int VisibleIndexToRow(const CZKGridEngine& e, int nIndex)
{
    // With 1 fixed row, 1 frozen row and first visible row 10, index 1 is row 1, index 2 is row 10
    // and index 4 is row 12.
    int nLocked = e.m_nFixedRows + e.m_nFrozenRows;
    return nIndex < nLocked ? nIndex : nIndex + e.m_nFirstVisibleRow - nLocked;
}

int VisibleIndexToCol(const CZKGridEngine& e, int nIndex)
{
    int nLocked = e.m_nFixedCols + e.m_nFrozenCols;
    return nIndex < nLocked ? nIndex : nIndex + e.m_nFirstVisibleCol - nLocked;
}

void InvertTrackingLine(CDC& dc, int nLeft, int nTop, int nRight, int nBottom)
{
    // Inverting the same strip twice restores its pixels. The tracking methods take the old line
    // away like this, so they must pass the same coordinates again.
    RECT rc = {nLeft, nTop, nRight, nBottom};
    dc.InvertRect(&rc);
}
}

void CZKGridEngine::CellFromPoint(POINT point, CZKCellPos* pOut, int)
{
    // Both stay -1 when no visible cell holds the point. The search runs in row order, so where
    // rectangles overlap the first cell found wins.
    pOut->m_nRow = -1;
    pOut->m_nCol = -1;
    for (int r = 0; r < m_nVisibleRows; r++)
    {
        const int nRow = VisibleIndexToRow(*this, r);
        for (int c = 0; c < m_nVisibleCols; c++)
        {
            const int nCol = VisibleIndexToCol(*this, c);
            // A cell that has no object in the visible list gives a zero rectangle, which no point
            // lies in. After a miss m_rcCell holds the last cell tried, so callers must go by the
            // row and column.
            pOut->m_rcCell = GetCellRect(nRow, nCol);
            if (::PtInRect(&pOut->m_rcCell, point))
            {
                pOut->m_nRow = nRow;
                pOut->m_nCol = nCol;
                return;
            }
        }
    }
}

// Starts from the cell under the point and refines it into a code: 28006 for data cells, 28001 and
// 28002 for column and row borders, 28003 and 28004 for row and column headers, 28005 for the
// corner, 28009 for a header that may not be selected and 0 for none of these. On a border the
// output cell is the one to be resized, which need not be the one under the point.
int CZKGridEngine::HitTest(POINT point, CZKCellPos* pOut)
{
    const int nZone = m_nResizeZone;
    CellFromPoint(point, pOut, 0);
    int nCode = 0;
    if (pOut->m_nRow == -1 || pOut->m_nCol == -1)
    {
        pOut->m_nHitCode = 0;
        return 0;
    }
    const BOOL bHeaderRow = pOut->m_nRow < m_nFixedRows;
    const BOOL bHeaderCol = pOut->m_nCol < m_nFixedCols;
    if (!bHeaderRow && !bHeaderCol)
        nCode = 28006;

    if (bHeaderRow && nCode != 28006)
    {
        // With a cell from 100 to 180 and a zone of 3, x from 177 on is the right border, 104 to
        // 176 the header itself and 100 to 103 the left border.
        const RECT rc = pOut->m_rcCell;
        if (point.x >= rc.right - nZone)
            nCode = 28001;
        else if (point.x > rc.left + nZone)
            nCode = 28004;
        else if (m_bDragSelecting)
            nCode = 28004;
        else if (m_bAllowColResize)
        {
            // The left border resizes the column before.
            CZKCellPos before;
            // The extra pixel makes the probe leave the cell even at the far end of the zone: with
            // the left edge at 100 and a zone of 3, x = 103 probes 99, the last pixel of the
            // column before.
            POINT pt = {point.x - nZone - 1, point.y};
            CellFromPoint(pt, &before, 0);
            if (before.m_nRow != -1 && before.m_nCol != -1)
            {
                pOut->m_nRow = before.m_nRow;
                pOut->m_nCol = before.m_nCol;
                pOut->m_rcCell = before.m_rcCell;
                nCode = 28001;
            }
        }
        else
            nCode = 28004;
    }

    // A corner cell comes through here too, unless a column border was already found, so its 28004
    // can be replaced by a row code.
    if (bHeaderCol && nCode != 28001 && nCode != 28006)
    {
        const RECT rc = pOut->m_rcCell;
        if (point.y >= rc.bottom - nZone)
            nCode = 28002;
        else if (point.y > rc.top + nZone)
            nCode = 28003;
        else if (m_bDragSelecting)
            nCode = 28003;
        else if (m_bAllowRowResize)
        {
            CZKCellPos above;
            POINT pt = {point.x, point.y - nZone};
            CellFromPoint(pt, &above, 0);
            if (above.m_nRow != -1 && above.m_nCol != -1)
            {
                pOut->m_nRow = above.m_nRow;
                pOut->m_nCol = above.m_nCol;
                pOut->m_rcCell = above.m_rcCell;
                nCode = 28002;
            }
        }
        else
            nCode = 28003;
    }

    // What is left in the corner after both border tests is one code for the whole table.
    if (bHeaderRow && bHeaderCol && nCode != 28001 && nCode != 28002 && nCode != 28006)
        nCode = 28005;

    // The order matters: a border that may not be resized first becomes a plain header, and that
    // header may then be refused as well. With resizing and selecting of columns both off, 28001
    // turns into 28004 and then into 28009.
    if (nCode == 28001 && !m_bAllowColResize)
        nCode = 28004;
    if (nCode == 28002 && !m_bAllowRowResize)
        nCode = 28003;
    if (nCode == 28004 && !m_bAllowColSelect)
        nCode = 28009;
    if (nCode == 28003 && !m_bAllowRowSelect)
        nCode = 28009;
    if (nCode == 28005 && !(m_bAllowRowSelect && m_bAllowColSelect))
        nCode = 28009;

    pOut->m_nHitCode = nCode;
    return nCode;
}

BOOL CZKGridEngine::OnGridSetCursor(UINT nFlags, POINT* pPoint)
{
    const BOOL bWindow = HasOwnerWindow();
    if (bWindow && !g_bClassCursorKnown)
    {
        // The class cursor has to be read before the code below sets it to 0, or there would be
        // nothing to put back for code 0.
        g_hClassCursor = (HCURSOR)::GetClassLongPtr(m_pOwnerWnd->m_hWnd, GCLP_HCURSOR);
        g_bClassCursorKnown = TRUE;
    }
    // A press on a switched-off header keeps that hit while the button is down.
    if (!((nFlags & MK_LBUTTON) && m_lastHit.m_nHitCode == 28009))
        HitTest(*pPoint, &m_lastHit);
    // Without a window no cursor can be set, but m_lastHit has been brought up to date by now.
    if (!bWindow)
        return FALSE;

    // A custom cursor wins over every hit code. The class cursor is cleared first, so that Windows
    // does not put it back when the mouse moves.
    if (m_hCustomCursor != NULL)
    {
        ::SetClassLongPtr(m_pOwnerWnd->m_hWnd, GCLP_HCURSOR, 0);
        ::SetCursor(m_hCustomCursor);
        return TRUE;
    }
    switch (m_lastHit.m_nHitCode)
    {
    case 0:
        m_nCursorId = 0;
        ::SetClassLongPtr(m_pOwnerWnd->m_hWnd, GCLP_HCURSOR, (LONG_PTR)g_hClassCursor);
        ::SetCursor(g_hClassCursor);
        return TRUE;
    case 28001:
    case 28002:
    case 28003:
    case 28004:
    case 28005:
        // These hit codes serve as the resource numbers of their cursors, so changing a code means
        // changing the resource with it.
        m_nCursorId = (UINT)m_lastHit.m_nHitCode;
        break;
    case 28006:
    case 28009:
        // A header that may not be selected shows the same cursor as a data cell.
        m_nCursorId = 28006;
        break;
    default:
        break;
    }
    if (m_nCursorId == 0)
        return FALSE;
    ::SetClassLongPtr(m_pOwnerWnd->m_hWnd, GCLP_HCURSOR, 0);
    ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nCursorId)));
    return TRUE;
}

void CZKGridEngine::OnMouseDrag(UINT nFlags, POINT* pPoint)
{
    // The order of the tests decides when several bits are set: bit 2 goes before bit 1 and,
    // within it, bit 8 before bit 4. So 14 (2, 4 and 8) selects rows, 6 moves the current row, and
    // 9 (1 and 8) extends a block.
    const int s = m_nSelectionStyle;
    if ((s & 2) && (s & 8))
        DragSelectRows(nFlags, pPoint);
    else if ((s & 2) && (s & 4))
        DragMoveCurrentRow(nFlags, pPoint);
    else if (s & 2)
        DragSelectSingleRow(nFlags, pPoint);
    else if ((s & 1) && (s & (4 | 8)))
        ExtendSelectionDrag(nFlags, pPoint);
    else
        DragScrollOnly(nFlags, pPoint);
}

void CZKGridEngine::ClampDragTarget(POINT* pPoint, const CZKCellPos& hit, int* pRow, int* pCol)
{
    *pRow = hit.m_nRow;
    *pCol = hit.m_nCol;
    // The code is nonzero when the point lies beyond an edge that can scroll; the clamped cell is
    // used at once and the scrolling follows.
    const int nCode = ClampDragPoint(pPoint, pRow, pCol);
    if (nCode != 0)
        StartAutoScroll(nCode);
}

// Replaces a target outside the data cells by the nearest visible row and column, and returns the
// scroll directions packed in one number: the horizontal one in the high word, the vertical one in
// the low word. In both, 1 means towards the start and 2 towards the end.
int CZKGridEngine::ClampDragPoint(POINT* pPoint, int* pRow, int* pCol)
{
    RECT rcClient = {0, 0, 0, 0};
    GetGridClientRect(&rcClient);
    const POINT pt = *pPoint;
    // A row or column of -1 (outside every cell) always needs clamping.
    if (*pRow >= m_nFixedRows && *pCol >= m_nFixedCols && ::PtInRect(&rcClient, pt))
        return 0;

    // The first non-fixed visible row and column always sit at the visible
    // index after the fixed ones.
    const BOOL bDataRows = m_nVisibleRows > m_nFixedRows;
    const BOOL bDataCols = m_nVisibleCols > m_nFixedCols;
    const int nTopEdge = bDataRows ? RowExtentAt(m_nFixedRows).nStart : m_rcGrid.bottom;
    const int nLeftEdge = bDataCols ? ColExtentAt(m_nFixedCols).nStart : m_rcGrid.right;
    // The cells may end before the client area does. Between the two limits the target is the last
    // column, yet nothing scrolls, because the pointer has not left the window.
    int nRightLimit = rcClient.right;
    if (m_nVisibleCols > 0)
        nRightLimit = std::min(nRightLimit, ColExtentAt(m_nVisibleCols - 1).nEnd);
    int nBottomLimit = rcClient.bottom;
    if (m_nVisibleRows > 0)
        nBottomLimit = std::min(nBottomLimit, RowExtentAt(m_nVisibleRows - 1).nEnd);
    // This is a frozen row if there are any, otherwise the first scrolled one; -1 when just fixed
    // rows are visible.
    const int nFirstDataRow = bDataRows ? VisibleIndexToRow(*this, m_nFixedRows) : -1;
    const int nFirstDataCol = bDataCols ? VisibleIndexToCol(*this, m_nFixedCols) : -1;
    const int nLastRow = m_nVisibleRows > 0 ? LastVisibleRow() : -1;
    const int nLastCol = m_nVisibleCols > 0 ? LastVisibleCol() : -1;

    int nHorz = 0;
    int nVert = 0;
    // While whole rows are selected the column does not matter, so moving sideways neither clamps
    // nor scrolls. The same holds for the rows while columns are selected.
    if (!m_bSelRows)
    {
        if (pt.x < nLeftEdge)
        {
            nHorz = 1;
            *pCol = nFirstDataCol;
        }
        else if (pt.x >= rcClient.right)
        {
            nHorz = 2;
            *pCol = nLastCol;
        }
        else if (pt.x >= nRightLimit)
            *pCol = nLastCol;
    }
    if (!m_bSelCols)
    {
        if (pt.y < nTopEdge)
        {
            nVert = 1;
            *pRow = nFirstDataRow;
        }
        else if (pt.y >= rcClient.bottom)
        {
            nVert = 2;
            *pRow = nLastRow;
        }
        else if (pt.y >= nBottomLimit)
            *pRow = nLastRow;
    }
    // The axis that was not clamped can still be unknown. It is looked up by a point at the
    // window's edge, on the same height; it stays -1 if no cell is there either, and callers must
    // test for that.
    if (*pRow == -1)
    {
        CZKCellPos pos;
        POINT ptRow = {1, pt.y};
        CellFromPoint(ptRow, &pos, 0);
        *pRow = pos.m_nRow;
    }
    if (*pCol == -1)
    {
        CZKCellPos pos;
        POINT ptCol = {pt.x, 1};
        CellFromPoint(ptCol, &pos, 0);
        *pCol = pos.m_nCol;
    }
    // Left of the data and below the window give 1 * 65536 + 2 = 65538.
    return nHorz * 65536 + nVert;
}

void CZKGridEngine::StartAutoScroll(int nCode)
{
    if (!HasOwnerWindow())
        return;
    CScrollBar* pVert = GetGridScrollBar(SB_VERT);
    CScrollBar* pHorz = GetGridScrollBar(SB_HORZ);
    // As with messages from Windows itself, the parameter is the handle of a scroll bar control,
    // or 0 when the bar belongs to the window.
    LPARAM lVert = (LPARAM)(pVert != NULL ? pVert->GetSafeHwnd() : NULL);
    LPARAM lHorz = (LPARAM)(pHorz != NULL ? pHorz->GetSafeHwnd() : NULL);
    const int nVert = nCode & 0xFFFF;
    const int nHorz = (nCode >> 16) & 0xFFFF;
    if (nVert == 1 || nVert == 2)
    {
        const UINT nSB = nVert == 1 ? SB_LINEUP : SB_LINEDOWN;
        OnScrolled(TRUE, (int)nSB, -1);
        // The message is posted, not sent, so the scrolling happens after the current drag step
        // has finished with its row and column numbers.
        m_pOwnerWnd->PostMessage(WM_VSCROLL, MAKEWPARAM(nSB, 0), lVert);
    }
    if (nHorz == 1 || nHorz == 2)
    {
        const UINT nSB = nHorz == 1 ? SB_LINELEFT : SB_LINERIGHT;
        OnScrolled(FALSE, (int)nSB, -1);
        m_pOwnerWnd->PostMessage(WM_HSCROLL, MAKEWPARAM(nSB, 0), lHorz);
    }
    m_pOwnerWnd->SetTimer(kAutoScrollTimer, 1);
}

void CZKGridEngine::ExtendSelectionDrag(UINT nFlags, POINT* pPoint)
{
    if (m_bSelRows && m_bSelCols)
        return;
    // The last range in the list is the one being dragged; the others stay as they are.
    const int nIndex = (int)m_selRanges.GetSize() - 1;
    if (nIndex < 0)
        return;

    CZKCellPos hit;
    // The hit goes into a local variable, because m_lastHit still holds the cell where the drag
    // began, and that is the anchor.
    HitTest(*pPoint, &hit);
    int nRow, nCol;
    ClampDragTarget(pPoint, hit, &nRow, &nCol);
    if (nRow < 0 || nCol < 0)
        return;

    // With Shift the block grows from the current cell, not from the press.
    if (nFlags & MK_SHIFT)
    {
        m_lastHit.m_nRow = m_nCurrentRow;
        m_lastHit.m_nCol = m_nCurrentCol;
    }
    const int nAnchorRow = m_lastHit.m_nRow;
    const int nAnchorCol = m_lastHit.m_nCol;
    if (nAnchorRow < 0 || nAnchorCol < 0)
        return;

    RECT* pRange = (RECT*)m_selRanges[nIndex];
    const RECT rcOld = *pRange;
    RECT rcNew = rcOld;
    // While the columns are scrolled, a pointer over the frozen ones takes the block just to the
    // first scrolled column in view. With 1 fixed and 2 frozen columns, first visible column 10,
    // anchor 12 and pointer on column 2, it spans 10 to 12.
    const BOOL bScrolledH = m_nFirstVisibleCol != m_nFirstScrollCol;
    const BOOL bScrolledV = m_nFirstVisibleRow != m_nFirstScrollRow;
    if (m_bSelRows)
        rcNew.left = 0;
    else if (m_nFrozenCols > 0 && nCol < m_nFixedCols + m_nFrozenCols && bScrolledH && nCol != nAnchorCol)
        rcNew.left = m_nFirstVisibleCol;
    else
        rcNew.left = std::min(nAnchorCol, nCol);
    if (m_bSelCols)
        rcNew.top = 0;
    else if (m_nFrozenRows > 0 && nRow < m_nFixedRows + m_nFrozenRows && bScrolledV && nRow != nAnchorRow)
        rcNew.top = m_nFirstVisibleRow;
    else
        rcNew.top = std::min(nAnchorRow, nRow);
    if (!m_bSelCols)
        rcNew.bottom = std::max(nAnchorRow, nRow);
    if (!m_bSelRows)
        rcNew.right = std::max(nAnchorCol, nCol);

    const BOOL bFrozen = m_nFrozenRows > 0 || m_nFrozenCols > 0;
    if (!::EqualRect(&rcNew, &rcOld) || bFrozen)
    {
        // Both ends move when the pointer passes the anchor: with anchor 5, a block 5 to 8 becomes
        // 3 to 5 once the pointer reaches row 3.
        const BOOL bCrossedV = rcNew.top != rcOld.top && rcNew.bottom != rcOld.bottom;
        const BOOL bCrossedH = rcNew.left != rcOld.left && rcNew.right != rcOld.right;
        if (bCrossedV || bCrossedH)
        {
            // The block flipped over the anchor: redraw it whole.
            InvertAllRanges();
            InvertFocusCell();
            *pRange = rcNew;
            OnCurrentRowChanging(&m_nCurrentRow, &m_nCurrentCol, pRange, nIndex);
            InvertAllRanges();
            InvertFocusCell();
            OnCurrentCellMoved(nAnchorRow, nAnchorCol, 0, 0);
        }
        else
        {
            const BOOL bHeight = rcNew.top != rcOld.top || rcNew.bottom != rcOld.bottom;
            const BOOL bWidth = rcNew.left != rcOld.left || rcNew.right != rcOld.right;
            if (bHeight && bWidth)
            {
                // One dimension at a time keeps each inverted difference a rectangle.
                RECT rcRows = {rcOld.left, rcNew.top, rcOld.right, rcNew.bottom};
                // From rows and columns 5 to 6 to rows and columns 5 to 8, this step adds rows 7
                // and 8 across the old columns; the call below then adds columns 7 and 8 over the
                // full new height.
                SetRangeRect(&rcRows, nIndex);
                OnSelectionRangeChanged((RECT*)m_selRanges[nIndex], nIndex);
                if (HasOwnerWindow())
                    m_pOwnerWnd->UpdateWindow();
            }
            OnCurrentRowChanging(&m_nCurrentRow, &m_nCurrentCol, &rcNew, nIndex);
            SetRangeRect(&rcNew, nIndex);
            OnSelectionRangeChanged((RECT*)m_selRanges[nIndex], nIndex);
        }
        if (HasOwnerWindow())
            m_pOwnerWnd->UpdateWindow();
    }
}

void CZKGridEngine::DragScrollOnly(UINT nFlags, POINT* pPoint)
{
    // The clamped target is not used: the call matters for the automatic scrolling it starts. Over
    // the current cell not even that happens.
    CZKCellPos hit;
    HitTest(*pPoint, &hit);
    if (hit.m_nRow == m_nCurrentRow && hit.m_nCol == m_nCurrentCol)
        return;
    int nRow, nCol;
    ClampDragTarget(pPoint, hit, &nRow, &nCol);
}

void CZKGridEngine::DragSelectRows(UINT nFlags, POINT* pPoint)
{
    CZKCellPos hit;
    HitTest(*pPoint, &hit);
    int nRow, nCol;
    ClampDragTarget(pPoint, hit, &nRow, &nCol);
    const int nAnchor = m_lastHit.m_nRow;
    if (nRow < m_nFixedRows || nAnchor < 0)
        return;

    TrimDragRows(nRow, nAnchor);
    if (nRow != m_nCurrentRow)
    {
        m_nCurrentRow = -1;
        // A fast mouse skips rows, so the whole way from the anchor is walked: anchor 4 and
        // pointer 7 take rows 4, 5 and 6 in the loop and row 7 after it.
        const int nStep = nRow > nAnchor ? 1 : -1;
        for (int r = nAnchor; r != nRow; r += nStep)
        {
            // Rows already selected are passed over, so dragging across them again adds no second
            // range for the same row.
            if (!IsRowSelected(r, -1))
                SelectWholeRow(r, GetRangeCount(), TRUE, FALSE);
        }
        if (!IsRowSelected(nRow, -1))
            SelectWholeRow(nRow, GetRangeCount(), TRUE, FALSE);
        m_nCurrentRow = nRow;
        TrimDragRows(nRow, nAnchor);
    }
    if (HasOwnerWindow())
        m_pOwnerWnd->UpdateWindow();
}

void CZKGridEngine::DragMoveCurrentRow(UINT nFlags, POINT* pPoint)
{
    CZKCellPos hit;
    HitTest(*pPoint, &hit);
    if (hit.m_nRow == m_nCurrentRow)
        return;
    int nRow, nCol;
    ClampDragTarget(pPoint, hit, &nRow, &nCol);
    if (nRow < m_nFixedRows)
        return;
    // The frame follows the current row; without this it would stay behind.
    InvertFocusCell();
    m_nCurrentRow = nRow;
    InvertFocusCell();
    if (HasOwnerWindow())
        m_pOwnerWnd->UpdateWindow();
}

void CZKGridEngine::DragSelectSingleRow(UINT nFlags, POINT* pPoint)
{
    CZKCellPos hit;
    HitTest(*pPoint, &hit);
    if (hit.m_nRow == m_nCurrentRow)
        return;
    int nRow, nCol;
    ClampDragTarget(pPoint, hit, &nRow, &nCol);
    if (nRow < m_nFixedRows)
        return;
    // With the frame switched off, the calls that invert it do nothing while the row changes. The
    // old setting is put back afterwards.
    const BOOL bFrame = m_bShowCurrentFrame;
    m_bShowCurrentFrame = FALSE;
    m_nCurrentCol = -1;
    SelectSingleRow(nRow, 2);
    m_bShowCurrentFrame = bFrame;
    if (HasOwnerWindow())
        m_pOwnerWnd->UpdateWindow();
}

void CZKGridEngine::TrackColumnWidth(POINT* pPoint)
{
    RECT rcClient = {0, 0, 0, 0};
    GetGridClientRect(&rcClient);
    if (pPoint->x >= rcClient.right)
        return;
    const int nCol = m_lastHit.m_nCol;
    const int nLeft = m_lastHit.m_rcCell.left;
    // The pointer itself is moved, so the line, the remembered position and the new width below
    // agree. With the left edge at 100, x = 110 becomes 116.
    if (pPoint->x - 15 < nLeft)
    {
        pPoint->x = nLeft + kMinTrackedSize;
        pPoint->y = 0;
    }

    CZKGridDC dc(this);
    if (HasOwnerWindow())
    {
        // The line is drawn by inversion: the previous one goes first.
        if (m_ptLastTrack.x != 0)
            InvertTrackingLine(dc, m_ptLastTrack.x, 0, m_ptLastTrack.x + 2, m_rcGrid.bottom);
        // The position is stored after drawing, because the next call needs it to remove exactly
        // this line. An x of 0 stands for no line drawn yet.
        InvertTrackingLine(dc, pPoint->x, 0, pPoint->x + 2, m_rcGrid.bottom);
        m_ptLastTrack = *pPoint;
    }

    // The width grows by the distance from the start of the resize and is cut at the grid's right
    // edge. A width of 80, started at 180 and now at 200, gives 100, then 99 after the pixel taken
    // off below.
    float fWidth = (float)(int)GetColumnWidth(nCol, 0, -1) + (float)(pPoint->x - m_ptResizeStart.x);
    fWidth = std::min(fWidth, (float)(m_rcGrid.right - nLeft));
    fWidth -= 1;
    // In unit mode 1 the pixels become characters of the grid's font: 99 pixels with an average
    // width of 7 and no overhang give (99 - 3) / 8 = 12.
    if (m_nSizeUnitMode == 1 && m_font.m_hObject != NULL)
    {
        TEXTMETRIC tm;
        if (dc.GetTextMetrics(&tm))
            fWidth = (fWidth - 3) / (float)(tm.tmAveCharWidth + tm.tmOverhang + 1);
    }
    OnColumnWidthChanged(nCol, &fWidth, m_nSizeUnitMode);
}

void CZKGridEngine::TrackRowHeight(POINT* pPoint)
{
    RECT rcClient = {0, 0, 0, 0};
    GetGridClientRect(&rcClient);
    if (pPoint->y >= rcClient.bottom)
        return;
    const int nRow = m_lastHit.m_nRow;
    const int nTop = m_lastHit.m_rcCell.top;
    if (pPoint->y - 15 < nTop)
    {
        pPoint->x = 0;
        pPoint->y = nTop + kMinTrackedSize;
    }

    CZKGridDC dc(this);
    if (HasOwnerWindow())
    {
        // Here y tells whether a line was drawn before, as x does for columns.
        if (m_ptLastTrack.y != 0)
            InvertTrackingLine(dc, 0, m_ptLastTrack.y, m_rcGrid.right, m_ptLastTrack.y + 2);
        InvertTrackingLine(dc, 0, pPoint->y, m_rcGrid.right, pPoint->y + 2);
        m_ptLastTrack = *pPoint;
    }

    // A height of 20, started at 120 and now at 124, gives 24, then 23 after the pixel is taken
    // off, unless the grid's bottom edge is nearer.
    float fHeight = GetRowHeight(nRow, 0, -1) + (float)(pPoint->y - m_ptResizeStart.y);
    fHeight = std::min(fHeight, (float)(m_rcGrid.bottom - nTop));
    fHeight -= 1;
    // Pixels become points at 72 to the inch. The factor 100 carries two decimals through the
    // integer division: 23 pixels at 96 dpi give 2000 * 72 / 96 = 1500, so 15 points.
    if (m_nSizeUnitMode == 1)
        fHeight = (float)::MulDiv((int)((fHeight - 3) * 100), 72, dc.GetDeviceCaps(LOGPIXELSY)) * 0.01f;
    OnRowHeightChanged(nRow, &fHeight, m_nSizeUnitMode);
}
