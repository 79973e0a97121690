#include "grid/windows/ZKGridViewCore.h"

#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"

#include <algorithm>

// The panes of a splitter in which several grid views show one grid: with
// synchronisation on, selections, current-cell moves, structure changes and
// keyboard scrolling are repeated in the other panes, and the panes below
// and right of the first ones hide the header rows and columns.

CSplitterWnd* CZKGridViewCore::GetParentSplitter() const
{
    if (m_pHostWnd->m_hWnd == NULL)
        return NULL;
    return dynamic_cast<CSplitterWnd*>(CWnd::FromHandlePermanent(::GetParent(m_pHostWnd->m_hWnd)));
}

BOOL CZKGridViewCore::IsSynchronised() const
{
    return m_bSplitterSync && GetParentSplitter() != NULL;
}

CZKGridViewCore* CZKGridViewCore::GetPaneGrid(int nRow, int nCol) const
{
    CSplitterWnd* pSplitter = GetParentSplitter();
    if (pSplitter == NULL)
        return NULL;
    // A pane that is another kind of view takes no part.
    return dynamic_cast<CZKGridViewCore*>(pSplitter->GetPane(nRow, nCol));
}

int CZKGridViewCore::GetOtherPanes(CZKGridViewCore* panes[4]) const
{
    CSplitterWnd* pSplitter = GetParentSplitter();
    if (pSplitter == NULL)
        return 0;
    const int nRows = std::min(pSplitter->GetRowCount(), 2);
    const int nCols = std::min(pSplitter->GetColumnCount(), 2);
    int nCount = 0;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
        {
            CZKGridViewCore* pPane = GetPaneGrid(r, c);
            if (pPane != NULL && pPane != this)
                panes[nCount++] = pPane;
        }
    return nCount;
}

// ---- state of the other panes ----

BOOL CZKGridViewCore::ApplyPaneHeaders()
{
    BOOL bChanged = FALSE;
    for (int r = 0; r < m_nFixedRows; ++r)
    {
        if (IsRowHidden(r, -1) == m_bBelowFirstRow)
            continue;
        if (m_bBelowFirstRow)
            m_hiddenRows.SetAt(r, 0);
        else
            m_hiddenRows.RemoveKey(r);
        bChanged = TRUE;
    }
    for (int c = 0; c < m_nFixedCols; ++c)
    {
        if (IsColumnHidden(c, -1) == m_bRightOfFirstCol)
            continue;
        if (m_bRightOfFirstCol)
            m_hiddenCols.SetAt(c, 0);
        else
            m_hiddenCols.RemoveKey(c);
        bChanged = TRUE;
    }
    return bChanged;
}

void CZKGridViewCore::TakeOverPane(const CZKGridEngine& source)
{
    CopyFrom(source);
    int nRow = 0;
    int nCol = 0;
    CSplitterWnd* pSplitter = GetParentSplitter();
    if (pSplitter != NULL && pSplitter->IsChildPane(m_pHostWnd, &nRow, &nCol))
    {
        if (nRow > 0)
            m_bBelowFirstRow = TRUE;
        if (nCol > 0)
            m_bRightOfFirstCol = TRUE;
        // The copy brought the source's hidden headers: this pane's own place decides.
        ApplyPaneHeaders();
    }
    Redraw();
}

void CZKGridViewCore::CheckPanePosition()
{
    if (!IsSynchronised())
        return;
    int nRow = 0;
    int nCol = 0;
    m_bBelowFirstRow = FALSE;
    m_bRightOfFirstCol = FALSE;
    if (GetParentSplitter()->IsChildPane(m_pHostWnd, &nRow, &nCol))
    {
        m_bBelowFirstRow = nRow > 0;
        m_bRightOfFirstCol = nCol > 0;
    }
    if (ApplyPaneHeaders())
        Redraw();
}

// ---- engine hooks ----

void CZKGridViewCore::SyncCellInPanes(int nRow, int nCol)
{
    if (!IsSynchronised())
        return;
    CZKGridViewCore* panes[4];
    const int nCount = GetOtherPanes(panes);
    for (int i = 0; i < nCount; ++i)
    {
        CZKGridDC dc(panes[i]);
        RECT rc = GetVisibleCellRect(nRow, nCol, &dc);
        if (!::IsRectEmpty(&rc))
            panes[i]->m_pHostWnd->InvalidateRect(&rc, m_bEraseSyncedCells);
    }
}

void CZKGridViewCore::SyncMovingCell(int nNewRow, int nNewCol)
{
    if (!IsSynchronised())
        return;
    if (m_bActivePane)
        SyncCellInPanes(m_nCurrentRow, m_nCurrentCol);
    else
        SyncCellInPanes(nNewRow, nNewCol);
}

void CZKGridViewCore::OnSelectionRangeChanged(const RECT* pRange, int nIndex)
{
    if (!IsSynchronised())
        return;
    CZKGridViewCore* panes[4];
    const int nCount = GetOtherPanes(panes);
    for (int i = 0; i < nCount; ++i)
        panes[i]->SetRangeRect(pRange, nIndex);
}

void CZKGridViewCore::OnCurrentCellMoved(int nRow, int nCol, int, int)
{
    if (!IsSynchronised())
        return;
    CZKGridViewCore* panes[4];
    const int nCount = GetOtherPanes(panes);
    for (int i = 0; i < nCount; ++i)
    {
        CZKGridViewCore& pane = *panes[i];
        pane.InvertAllRanges();
        if (CZKGridCellObject* pCell = pane.CurrentCell())
            pCell->EndEdit();
        pane.InvalidateSelection();
        pane.ClearSelectionRanges();
        // Copied, not set: setting a range would move the pane's current
        // cell and run its hooks, and the pane keeps its own current cell.
        for (int r = 0; r < (int)m_selRanges.GetSize(); ++r)
            pane.m_selRanges.Add(new RECT(*(const RECT*)m_selRanges[r]));
        pane.m_bSelCells = m_bSelCells;
        pane.m_bSelRows = m_bSelRows;
        pane.m_bSelCols = m_bSelCols;
        {
            CZKGridDC dc(this);
            RECT rc = pane.GetVisibleCellRect(m_nCurrentRow, m_nCurrentCol, &dc);
            if (!::IsRectEmpty(&rc))
                pane.m_pHostWnd->InvalidateRect(&rc, FALSE);
        }
        pane.InvertAllRanges();
    }
}

void CZKGridViewCore::OnStructureChanged(CZKGridEngine* pSender, int nFlag)
{
    if (!IsSynchronised() || pSender == NULL)
        return;
    CZKGridViewCore* panes[4];
    const int nCount = GetOtherPanes(panes);
    for (int i = 0; i < nCount; ++i)
        if (panes[i] != pSender)
            panes[i]->TakeOverPane(*pSender);
}

void CZKGridViewCore::OnScrolled(BOOL bVertical, int nCode, int nPosition)
{
    if (!IsSynchronised())
        return;
    int nRow = 0;
    int nCol = 0;
    CSplitterWnd* pSplitter = GetParentSplitter();
    if (!pSplitter->IsChildPane(m_pHostWnd, &nRow, &nCol) || nRow > 1 || nCol > 1)
        return;
    // The same pane row scrolls vertically together, the same pane column horizontally.
    CZKGridViewCore* pPartner = bVertical ? GetPaneGrid(nRow, 1 - nCol) : GetPaneGrid(1 - nRow, nCol);
    if (pPartner == NULL || pPartner == this)
        return;
    // A line scroll comes without a position; the partner's own keeps its bar in step.
    if (nPosition == -1)
        nPosition = bVertical ? pPartner->m_nFirstVisibleRow : pPartner->m_nFirstVisibleCol;
    if (bVertical)
        pPartner->PaneVScroll((UINT)nCode, nPosition);
    else
        pPartner->PaneHScroll((UINT)nCode, nPosition);
}

void CZKGridViewCore::PaneHScroll(UINT nCode, int nPosition)
{
    OnGridHScroll(nCode, nPosition, GetGridScrollBar(SB_HORZ));
}

void CZKGridViewCore::PaneVScroll(UINT nCode, int nPosition)
{
    OnGridVScroll(nCode, nPosition, GetGridScrollBar(SB_VERT));
}
