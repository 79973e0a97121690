/*
 * Keeps a tab strip and a grid engine in step within one window. Changes run both ways: tab hooks
 * change the engine's sheets, and the engine's notices of added, inserted, renamed or deleted
 * sheets rebuild the tabs from the data source. Before another sheet is shown, CanDeactivateTab
 * ends the edit and saves the live settings or refuses; a current sheet of -1 means there is
 * nothing to save. Mouse input is divided by position and drag state, and horizontal scrolling by
 * the bar's window handle.
 */
#include "grid/windows/ZKTabGridWnd.h"

#include "grid/data/ZKGridSettings.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"

// BEGIN_MESSAGE_MAP for a class template, written out.
template <class TStrip, class TCore>
const AFX_MSGMAP* CZKTabGridWnd<TStrip, TCore>::GetMessageMap() const
{
    return GetThisMessageMap();
}

template <class TStrip, class TCore>
const AFX_MSGMAP* PASCAL CZKTabGridWnd<TStrip, TCore>::GetThisMessageMap()
{
    // The ON_WM_ macros name their handlers through ThisClass, so the typedef must keep this name.
    typedef CZKTabGridWnd<TStrip, TCore> ThisClass;
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
        ON_WM_SIZE()
        ON_WM_LBUTTONDOWN()
        ON_WM_LBUTTONUP()
        ON_WM_RBUTTONDOWN()
        ON_WM_RBUTTONUP()
        ON_WM_MOUSEMOVE()
        ON_WM_HSCROLL()
        ON_COMMAND(ID_ZK_TAB_DELETE, OnDeleteTab)
        ON_COMMAND(ID_ZK_TAB_ARRANGE, OnArrangeTabs)
        { 0, 0, 0, 0, NULL, NULL }
    };
    // Messages without an entry here go on to the shared grid map through this function pointer.
    static const AFX_MSGMAP messageMap = { &CZKGridWnd<TStrip, TCore>::GetThisMessageMap, &_messageEntries[0] };
    return &messageMap;
}

// ---- tab hooks ----

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnTabActivated(int nIndex, CZKWindowTab*)
{
    // SetActiveTab gets here only after ActiveTabCanDeactivate has agreed, so the sheet being left
    // has had its chance to save or refuse.
    this->SetActiveSheet(nIndex);
}

template <class TStrip, class TCore>
BOOL CZKTabGridWnd<TStrip, TCore>::CanDeactivateTab(int nIndex, CZKWindowTab*)
{
    if (this->m_nCurrentSheet == -1)
        return TRUE;
    // The edit has to end first, because the rejected flag read next must reflect the entry just
    // closed.
    if (CZKGridCellObject* pCell = this->CurrentCell())
        pCell->EndEdit();
    if (this->m_bEntryRejected)
        return FALSE;
    CZKGridSettings* pSettings = this->GetSheetGridSettings(nIndex);
    if (pSettings == NULL)
    {
        CZKGridSettings* pNew = new CZKGridSettings;
        // Passed by address and looked up again, so the live settings go into the object the sheet
        // holds; if there is still none, nothing is saved and the tab may go.
        this->SetSheetGridSettings(&pNew, this->m_nCurrentSheet);
        pSettings = this->GetSheetGridSettings(this->m_nCurrentSheet);
    }
    if (pSettings != NULL)
        this->SaveGridSettings(pSettings);
    return TRUE;
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnTabAdded(CString strName)
{
    this->AddSheet(strName);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnTabInserted(int nIndex, CString strName)
{
    this->InsertSheet(nIndex, strName);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnTabRenamed(int nIndex, CString strName)
{
    this->RenameSheet(nIndex, strName);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnTabDeleted(int nIndex)
{
    this->DeleteSheet(nIndex);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnTabMoved(int nIndex, int nDelta)
{
    // MoveTab has already moved the tab, which is why OnSheetMoved has nothing left to do when the
    // engine reports the move.
    this->MoveSheet(nIndex, nDelta);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::ShowOwnScrollBar(UINT nBar, BOOL bShow)
{
    this->ShowScrollBar(nBar, bShow);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::InsertTabCommand()
{
    this->OnInsertTab();
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::ArrangeTabsCommand()
{
    OnArrangeTabs();
    // Runs the whole activation for the active index, its question to CanDeactivateTab included,
    // so an entry that is still rejected stops this as it stopped the arranging.
    this->SetActiveTab(this->m_nActiveTab);
}

// ---- engine operations ----

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::RepaintNow()
{
    if (this->m_hWnd == NULL)
        return;
    // The cell area is read afresh, so that the steps below don't work from the rectangle of an
    // earlier size.
    this->GetClientArea(&this->m_rcGrid);
    CZKGridDC dc(this);
    if (this->m_bInitialized)
        this->RefreshCellList(5, 0);
    this->RecalcMetrics(&dc);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable)
{
    // The bars are this window's own children: nothing to show before they exist.
    if (this->m_hWnd == NULL || this->m_pHScroll == NULL || this->m_pVScroll == NULL)
        return;
    this->ShowScrollBar((UINT)nBar, bShow);
    this->EnableScrollBarCtrl(nBar, bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::SetDataSource(CZKDataSource* pDataSource)
{
    // The engine takes the source before the tabs change, since hooks such as the view's
    // AreTabsShown read m_pDataSource. NULL goes through the same steps and leaves the strip
    // without tabs.
    CZKGridEngine::SetDataSource(pDataSource);
    SyncTabsWithDataSource(pDataSource);
    this->CreateSheetSettings(pDataSource);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnSheetAdded(CString name)
{
    CZKGridEngine::OnSheetAdded(name);
    SyncTabsWithDataSource(this->m_pDataSource);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnSheetInserted(int nIndex, CString name)
{
    CZKGridEngine::OnSheetInserted(nIndex, name);
    SyncTabsWithDataSource(this->m_pDataSource);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnSheetRenamed(int nIndex, CString name)
{
    CZKGridEngine::OnSheetRenamed(nIndex, name);
    SyncTabsWithDataSource(this->m_pDataSource);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnSheetDeleted(int)
{
    SyncTabsWithDataSource(this->m_pDataSource);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnSheetMoved(int, int)
{
    // The tabs moved first.
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::GetGridClientRect(RECT* pRect)
{
    this->GetClientArea(pRect);
}

template <class TStrip, class TCore>
CScrollBar* CZKTabGridWnd<TStrip, TCore>::GetGridScrollBar(int nBar)
{
    if (nBar == SB_HORZ)
        return this->m_pHScroll;
    if (nBar == SB_VERT)
        return this->m_pVScroll;
    return NULL;
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::SetShowTabs(BOOL bShow, BOOL bRedraw)
{
    // The engine is told even when there is no window; only the layout and the repaint have to
    // wait for the child bars.
    CZKGridEngine::SetShowTabs(bShow, bRedraw);
    if (this->m_hWnd == NULL || this->m_pTabScroller == NULL)
        return;
    this->LayoutScrollBars();
    this->InvalidateClientArea(TRUE);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::SyncTabsWithDataSource(CZKDataSource* pDataSource)
{
    // The old tab objects are deleted here, so a CZKWindowTab pointer taken before a sync must not
    // be used after it.
    this->RemoveAllTabs();
    if (pDataSource == NULL)
        return;
    // The array is filled directly: AddTab would call OnTabAdded, and that would add one more
    // sheet to the engine for each tab made here.
    for (int i = 0; i < pDataSource->GetSheetCount(); ++i)
        this->m_tabs.Add(new CZKWindowTab(pDataSource->GetSheetName(i)));
    this->RecalcTabLayout();
}

// ---- messages ----

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnSize(UINT nType, int cx, int cy)
{
    TStrip::OnSize(nType, cx, cy);
    this->RouteSize(nType, cx, cy);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The engine's routing sees each press first; the strip then gets those outside the cell area,
    // and only while input is allowed.
    this->RouteLButtonDown(nFlags, point);
    if (this->InputAllowed() && !this->InGridRect(point))
        TStrip::OnLButtonDown(nFlags, point);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Releasing the capture ends a splitter drag: ask first.
    const BOOL bSplitter = this->m_bTracking;
    this->EndPress();
    if (!this->InputAllowed())
        return;
    // A splitter drag can end with the pointer over the cells, so the position alone doesn't
    // decide and the flag saved above sends that release here too.
    if (!this->InGridRect(point) || bSplitter)
    {
        this->m_pMouseDownCell = NULL;
        this->m_bTracking = 0;
        this->OnGridLButtonUp(nFlags, point);
    }
    // Both kinds of release come through here; after the branch above there is no pressed cell
    // left to receive it.
    this->ReleaseToCell(nFlags, point);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnRButtonDown(UINT nFlags, CPoint point)
{
    this->RouteRButtonDown(nFlags, point);
    if (this->InputAllowed() && !this->InGridRect(point))
        this->Default();
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnRButtonUp(UINT nFlags, CPoint point)
{
    // Only this window's own capture is released, and before the input check, so that it isn't
    // left behind when input is off.
    if (::GetCapture() == this->m_hWnd)
        ::ReleaseCapture();
    if (!this->InputAllowed())
        return;
    this->SetFocus();
    if (this->InGridRect(point))
    {
        CZKGridCellObject* pCell = this->CellAt(point);
        if (this->IsLive(pCell))
            pCell->OnRButtonUp(nFlags, point);
    }
    // The tab menu, which shows only inside the strip.
    TStrip::OnRButtonUp(nFlags, point);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!this->InputAllowed())
        return;
    if (this->m_routing.bDefaultOnMouseMove)
        this->Default();
    // A cell that accepts the move as its own gets it before the strip is considered, even with
    // the pointer over the tabs.
    if (this->MoveToPressedCell(nFlags, point))
        return;
    CRect strip;
    this->GetTabStripRect(&strip);
    // A splitter drag stays with the strip wherever the pointer goes, while a drag selection that
    // strays over the tabs stays with the cells.
    if ((strip.PtInRect(point) && !this->m_bDragSelecting) || this->m_bTracking)
    {
        TStrip::OnMouseMove(nFlags, point);
        return;
    }
    RestoreClassCursor();
    this->MoveToCells(nFlags, point);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::RestoreClassCursor()
{
    // A class cursor of 0 is the sign that it was taken away, so the class is written only then
    // and not on each move.
    if (this->s_hClassCursor != NULL && ::GetClassLongPtr(this->m_hWnd, GCLP_HCURSOR) == 0)
        this->SetClassCursor(this->s_hClassCursor);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (!this->InputAllowed())
        return;
    CScrollBar* pTabScroller = this->m_pTabScroller;
    // Window handles are compared, not object addresses, so another wrapper for the same bar still
    // counts as the tab scroller. A NULL bar goes to the grid.
    if (pScrollBar != NULL && pTabScroller != NULL && pScrollBar->m_hWnd == pTabScroller->m_hWnd)
        TStrip::OnHScroll(nSBCode, nPos, pTabScroller);
    else
        this->OnGridHScroll(nSBCode, (int)nPos, pScrollBar);
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnDeleteTab()
{
    // The engine keeps at least one sheet, so its tab stays too.
    if (this->GetTabCount() <= 1)
        return;
    TStrip::OnDeleteTab();
}

template <class TStrip, class TCore>
void CZKTabGridWnd<TStrip, TCore>::OnArrangeTabs()
{
    // The sheet being shown keeps what was changed on it; then no sheet is
    // current, so the moves and the final activation save nothing more.
    CZKWindowTab* pActive = this->GetActiveTabObject();
    if (pActive != NULL)
    {
        // A refusal ends the command before the tab order is touched.
        if (!this->CanDeactivateTab(this->m_nActiveTab, pActive))
            return;
        this->m_nCurrentSheet = -1;
    }
    TStrip::OnArrangeTabs();
}

// The member bodies are in this file and the header declares both instantiations extern, so a
// further pair of strip and core needs a line in both places.
template class CZKTabGridWnd<CZKTabWnd, CZKGridWndCore>;
template class CZKTabGridWnd<CZKTabView, CZKGridViewCore>;
