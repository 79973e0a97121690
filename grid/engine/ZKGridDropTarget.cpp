// Dropping text blocks on a grid window.

#include "grid/engine/ZKGridDropTarget.h"
#include "grid/engine/ZKGridDC.h"
#include <algorithm>

// Accepts a text block dragged over the grid, shows where it would land and passes the drop to the
// engine. OnDragEnter reads the text and its row and column counts once; the later steps work from
// these stored values. While the pointer moves, OnDragOver gets a rectangle from GetBlockRect and
// DrawFeedback inverts it on the screen. The stored rectangle and the drawn flag must match what
// is on the screen, because the frame is removed by inverting the same pixels again. OnDragScroll,
// OnDragLeave and OnDrop therefore take the frame away before they do anything else to the window.
IMPLEMENT_DYNAMIC(CZKGridDropTarget, COleDropTarget)

namespace
{
// The bitmap of the frame's pattern.
const UINT kFeedbackBitmap = 28042;
// Pixel width of the frame's bars, and also the height of the strip at the bottom edge that
// scrolls down.
const int kBar = 4;

// A 50% pattern, for programs whose resources lack the frame's bitmap.
const WORD kHalftone[8] = { 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA };
}

// The brush keeps its own copy of the pattern, so the local bitmap may go when the constructor
// ends. The -10 corners stand for no frame and differ from -1, which GetBlockRect uses for a side
// scrolled out of view.
CZKGridDropTarget::CZKGridDropTarget()
    : m_pEngine(NULL), m_nBlockRows(0), m_nBlockCols(0), m_bFeedbackDrawn(FALSE)
{
    ::SetRect(&m_rcFeedback, -10, -10, -10, -10);
    CBitmap pattern;
    if (!pattern.LoadBitmap(kFeedbackBitmap))
        pattern.CreateBitmap(8, 8, 1, 1, kHalftone);
    m_brFeedback.CreatePatternBrush(&pattern);
}

CZKGridDropTarget::~CZKGridDropTarget()
{
}

// Only forgets the frame and inverts nothing, so a frame still on the screen would stay there;
// EraseFeedback is the one that removes it first.
void CZKGridDropTarget::ResetFeedback()
{
    m_bFeedbackDrawn = FALSE;
    ::SetRect(&m_rcFeedback, -10, -10, -10, -10);
}

void CZKGridDropTarget::EraseFeedback()
{
    if (m_bFeedbackDrawn)
        DrawFeedback(m_rcFeedback.left, m_rcFeedback.top, m_rcFeedback.right, m_rcFeedback.bottom);
    ResetFeedback();
}

// Whole columns are tested first, so they win if both tests hold. The result is a reference to the
// engine's own rectangle, not a copy.
const RECT& CZKGridDropTarget::DropBand() const
{
    if (m_pEngine->IsWholeColSelection())
        return m_pEngine->GetBandRect(0);
    if (m_pEngine->IsWholeRowSelection())
        return m_pEngine->GetBandRect(1);
    return m_pEngine->GetBandRect(2);
}

DROPEFFECT CZKGridDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pEngine == NULL || !m_pEngine->CanAcceptData(pDataObject))
        return DROPEFFECT_NONE;
    // Read before the position test, so that the text and block size are stored even when the drag
    // enters outside the grid rectangle and reaches it later.
    m_pEngine->GetDropText(pDataObject, &m_nBlockRows, &m_nBlockCols, m_strDropText);
    if (!::PtInRect(&m_pEngine->GetGridRect(), point))
        return DROPEFFECT_NONE;
    ResetFeedback();
    return m_pEngine->GetDropEffect(dwKeyState, point);
}

DROPEFFECT CZKGridDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pEngine == NULL || pDataObject == NULL || !pDataObject->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    if (!::PtInRect(&DropBand(), point))
        return DROPEFFECT_NONE;
    // Starts from the current frame because GetBlockRect leaves its output alone when no cell is
    // hit; the rectangles then compare equal and nothing is redrawn.
    RECT block = m_rcFeedback;
    GetBlockRect(&block, pDataObject, point);
    if (!::EqualRect(&block, &m_rcFeedback))
    {
        if (m_bFeedbackDrawn)
            DrawFeedback(m_rcFeedback.left, m_rcFeedback.top, m_rcFeedback.right, m_rcFeedback.bottom);
        DrawFeedback(block.left, block.top, block.right, block.bottom);
        m_bFeedbackDrawn = TRUE;
        m_rcFeedback = block;
    }
    return m_pEngine->GetDropEffect(dwKeyState, point);
}

void CZKGridDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (m_pEngine != NULL)
        EraseFeedback();
}

DROPEFFECT CZKGridDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    if (m_pEngine == NULL)
        return DROPEFFECT_NONE;
    // The area that does not scroll: it starts at the drop band's corner and ends kBar pixels
    // above the client's bottom. With a client bottom of 300, y from 296 on is outside it.
    RECT inner;
    m_pEngine->GetGridClientRect(&inner);
    const RECT& band = DropBand();
    inner.left = band.left;
    inner.top = band.top;
    inner.bottom -= kBar;
    if (::PtInRect(&inner, point))
        return DROPEFFECT_NONE;

    // The frame would scroll with the cells.
    EraseFeedback();
    CZKGridEngine& engine = *m_pEngine;
    const RECT& data = engine.GetBandRect(2);
    auto scroll = [&engine](BOOL bVert, UINT nCode) {
        engine.OnScrolled(bVert, (int)nCode, -1);
        if (bVert)
            engine.OnGridVScroll(nCode, engine.GetFirstVisibleRow(), engine.GetGridScrollBar(SB_VERT));
        else
            engine.OnGridHScroll(nCode, engine.GetFirstVisibleCol(), engine.GetGridScrollBar(SB_HORZ));
    };
    // The strip along the bottom edge scrolls down even where the data area
    // reaches the client's bottom.
    if (point.y < data.top)
        scroll(TRUE, SB_LINEUP);
    else if (point.y >= data.bottom || point.y >= inner.bottom)
        scroll(TRUE, SB_LINEDOWN);
    // Tested apart from the vertical direction, so a pointer beyond a corner scrolls both ways in
    // one call.
    if (point.x < data.left)
        scroll(FALSE, SB_LINELEFT);
    else if (point.x >= data.right)
        scroll(FALSE, SB_LINERIGHT);
    ResetFeedback();
    return DROPEFFECT_SCROLL;
}

BOOL CZKGridDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (m_pEngine == NULL)
        return FALSE;
    EraseFeedback();
    CZKGridEngine& engine = *m_pEngine;
    CZKCellPos pos;
    pos.m_nHitCode = 0;
    engine.CellFromPoint(point, &pos, 0);
    // Past the last row or column there is no cell to drop on.
    if (pos.m_nRow < 0 || pos.m_nCol < 0)
    {
        m_strDropText.Empty();
        return FALSE;
    }

    // The focus is still in the grid only when the drag started there.
    const BOOL bFromHere = engine.IsWindowInsideGrid(::GetFocus());
    // The scroll bit can be combined with the effect, and the comparisons below need the bare move
    // or copy value.
    const DROPEFFECT effect = dropEffect & ~DROPEFFECT_SCROLL;
    if (bFromHere && effect == DROPEFFECT_MOVE)
    {
        if (engine.DropMove(pos.m_nRow, pos.m_nCol, m_nBlockRows, m_nBlockCols, effect, m_strDropText))
        {
            m_strDropText.Empty();
            return TRUE;
        }
        // A move that DropMove declines becomes an erase followed by the general paste below. The
        // erase has to come before DropText and SetSelectionRange, which change the cells and the
        // selection; the text was already stored in OnDragEnter.
        engine.EraseSelection();
    }
    else if (bFromHere && effect == DROPEFFECT_COPY)
    {
        if (engine.DropCopy(pos.m_nRow, pos.m_nCol, m_nBlockRows, m_nBlockCols, effect, m_strDropText))
        {
            m_strDropText.Empty();
            return TRUE;
        }
    }

    // The block is moved up and left so that it ends on the last row and
    // column, but never into the fixed ones; what still does not fit is cut.
    const int nFixedRows = engine.GetFixedRows();
    const int nFixedCols = engine.GetFixedCols();
    const int nRowCount = engine.GetRowCount();
    const int nColCount = engine.GetColCount();
    int nRow = std::max(pos.m_nRow, nFixedRows);
    int nCol = std::max(pos.m_nCol, nFixedCols);
    int nRows = m_nBlockRows;
    int nCols = m_nBlockCols;
    // With 10 rows, 1 of them fixed, 4 rows dropped on row 8 move up to row 6 and fill 6 to 9. A
    // block of 12 rows starts at row 1 and is cut to 9.
    if (nRows > nRowCount - nRow)
        nRow = std::max(nRowCount - nRows, nFixedRows);
    if (nCols > nColCount - nCol)
        nCol = std::max(nColCount - nCols, nFixedCols);
    nRows = std::min(nRows, nRowCount - nRow);
    nCols = std::min(nCols, nColCount - nCol);
    // Reached with an empty block, or when the sheet has no rows or columns beyond the fixed ones.
    if (nRows <= 0 || nCols <= 0)
    {
        m_strDropText.Empty();
        return FALSE;
    }
    engine.DropText(nRow, nCol, nRows, nCols, effect, m_strDropText);
    // The range is passed column first, but the cell after it row first.
    engine.SetSelectionRange(nCol, nRow, nCol + nCols - 1, nRow + nRows - 1, nRow, nCol, 0, TRUE);
    m_strDropText.Empty();
    engine.OnStructureChanged(&engine, TRUE);
    return TRUE;
}

// Turns the block into client coordinates, clipped to the last visible row and column. An empty
// block counts as one cell, and a drop on a fixed cell is framed from the first cell that is not
// fixed.
void CZKGridDropTarget::GetBlockRect(RECT* pOut, COleDataObject* pDataObject, POINT point)
{
    if (m_pEngine == NULL || pDataObject == NULL || !pDataObject->IsDataAvailable(CF_TEXT))
        return;
    CZKGridEngine& engine = *m_pEngine;
    CZKCellPos pos;
    pos.m_nHitCode = 0;
    engine.CellFromPoint(point, &pos, 0);
    if (pos.m_nRow < 0 || pos.m_nCol < 0)
        return;
    const int nRow = std::max(pos.m_nRow, engine.GetFixedRows());
    const int nCol = std::max(pos.m_nCol, engine.GetFixedCols());

    RECT rc;
    const int nTopIndex = engine.RowToVisibleIndex(nRow);
    const int nLeftIndex = engine.ColToVisibleIndex(nCol);
    rc.top = nTopIndex < 0 ? -1 : engine.RowExtentAt(nTopIndex).nStart;
    rc.left = nLeftIndex < 0 ? -1 : engine.ColExtentAt(nLeftIndex).nStart;

    const int nLastRow = std::min(nRow + std::max(m_nBlockRows, 1) - 1, engine.LastVisibleRow());
    const int nLastCol = std::min(nCol + std::max(m_nBlockCols, 1) - 1, engine.LastVisibleCol());
    // A block that ends before the first shown row (column) ends at its top.
    const int nBottomIndex = engine.RowToVisibleIndex(nLastRow);
    const int nRightIndex = engine.ColToVisibleIndex(nLastCol);
    rc.bottom = nBottomIndex >= 0 ? engine.RowExtentAt(nBottomIndex).nEnd
                                  : engine.RowExtentAt(engine.RowToVisibleIndex(engine.GetFirstDataRow())).nStart;
    rc.right = nRightIndex >= 0 ? engine.ColExtentAt(nRightIndex).nEnd
                                : engine.ColExtentAt(engine.ColToVisibleIndex(engine.GetFirstDataCol())).nStart;

    // Rows and columns are inserted at an edge: the frame is that edge.
    if (engine.IsWholeColSelection())
        rc.right = rc.left;
    if (engine.IsWholeRowSelection())
        rc.bottom = rc.top;
    *pOut = rc;
}

void CZKGridDropTarget::DrawFeedback(int nLeft, int nTop, int nRight, int nBottom)
{
    if (m_pEngine == NULL || m_pEngine->GetOwnerWindow() == NULL || m_pEngine->GetOwnerWindow()->m_hWnd == NULL)
        return;
    CZKGridEngine& engine = *m_pEngine;
    // A side of -1 is moved to the start of the first data row or column and gets no bar, which
    // shows that the block goes on beyond it.
    const BOOL bOpenLeft = nLeft == -1;
    const BOOL bOpenTop = nTop == -1;
    if (bOpenLeft)
        nLeft = engine.ColExtentAt(engine.ColToVisibleIndex(engine.GetFirstDataCol())).nStart;
    if (bOpenTop)
        nTop = engine.RowExtentAt(engine.RowToVisibleIndex(engine.GetFirstDataRow())).nStart;
    if (nRight < nLeft)
        nRight = nLeft;
    if (nBottom < nTop)
        nBottom = nTop;

    CZKGridDC dc(m_pEngine);
    // The rectangle is in pixels, while the engine may have prepared the context with another
    // mapping mode.
    dc.SetMapMode(MM_TEXT);
    CBrush* pOldBrush = dc.SelectObject(&m_brFeedback);
    RECT rc = { nLeft, nTop, nRight, nBottom };
    ::InflateRect(&rc, 1, 1);
    // An edge at x = 100 has grown to 99 to 101, so cx is 2 and the single bar covers 98 to 101,
    // centred on the edge.
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    if (cy < 2 * kBar || cx < 2 * kBar)
    {
        // An insertion edge: one bar, since overlapping bars would cancel out.
        if (cy < 2 * kBar)
            dc.PatBlt(rc.left, rc.top + cy / 2 - kBar / 2, cx, kBar, PATINVERT);
        else
            dc.PatBlt(rc.left + cx / 2 - kBar / 2, rc.top, kBar, cy, PATINVERT);
    }
    else
    {
        // The side bars fit between the top and bottom bars, since pixels inverted twice would
        // vanish at the corners. For rc from 99 to 121 the top bar takes 99 to 102, the sides 103
        // to 116 and the bottom bar 117 to 120.
        const int nSideTop = bOpenTop ? rc.top : rc.top + kBar;
        const int nSideHeight = rc.bottom - kBar - nSideTop;
        if (!bOpenTop)
            dc.PatBlt(rc.left, rc.top, cx, kBar, PATINVERT);
        if (!bOpenLeft)
            dc.PatBlt(rc.left, nSideTop, kBar, nSideHeight, PATINVERT);
        dc.PatBlt(rc.right - kBar, nSideTop, kBar, nSideHeight, PATINVERT);
        dc.PatBlt(rc.left, rc.bottom - kBar, cx, kBar, PATINVERT);
    }
    dc.SelectObject(pOldBrush);
}
