#include "grid/windows/ZKTabGridView.h"

#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"

IMPLEMENT_DYNCREATE(CZKTabGridView, CZKTabView)

namespace
{
// The grid's own timers, which a released button ends.
const UINT_PTR TIMER_AUTOSCROLL = 28048;
const UINT_PTR TIMER_SPIN = 28046;
// The update hint that repaints the grid area after a sheet moved.
const LPARAM HINT_SHEET_MOVED = 4;
} // namespace

BEGIN_MESSAGE_MAP(CZKTabGridView, CZKTabGridViewWnd)
    ON_WM_ERASEBKGND()
    ON_WM_INITMENU()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CTLCOLOR()
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_ZK_TAB_DELETE, OnDeleteTab)
    ON_COMMAND(ID_ZK_TAB_ARRANGE, OnArrangeTabs)
    ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgCacheUpdate, OnCacheUpdate)
END_MESSAGE_MAP()

CZKTabGridView::CZKTabGridView()
{
    m_routing.bCtrlShortcuts = FALSE;
    m_routing.bListAppend = FALSE;
    m_routing.bCharInputCheck = FALSE;
    m_routing.bRButtonCaptureFirst = TRUE;
    m_routing.bDefaultOnLButtonDown = FALSE;
    m_bShowTabs = TRUE;
    m_bInitialActivePane = TRUE;
    m_bInitialUpdateShowsBars = FALSE;
    m_bEraseSyncedCells = FALSE;
}

CZKTabGridView::~CZKTabGridView()
{
}

// ---- tab hooks ----

void CZKTabGridView::OnTabActivated(int nIndex, CZKWindowTab*)
{
    SetActiveSheet(nIndex);
}

BOOL CZKTabGridView::CanDeactivateTab(int nIndex, CZKWindowTab*)
{
    if (m_nCurrentSheet == -1)
        return TRUE;
    if (CZKGridCellObject* pCell = CurrentCell())
        pCell->EndEdit();
    if (m_bEntryRejected)
        return FALSE;
    CZKGridSettings* pSettings = GetSheetGridSettings(nIndex);
    if (pSettings == NULL)
    {
        CZKGridSettings* pNew = new CZKGridSettings;
        SetSheetGridSettings(&pNew, m_nCurrentSheet);
        pSettings = GetSheetGridSettings(m_nCurrentSheet);
    }
    if (pSettings != NULL)
        SaveGridSettings(pSettings);
    // The cell classes assigned in the live grid stay with the sheet.
    CZKGCOMappings* pMappings = GetSheetGCOMappings(nIndex);
    if (pMappings == NULL)
    {
        CZKGCOMappings* pNew = new CZKGCOMappings;
        SetSheetGCOMappings(&pNew, -1);
        pMappings = GetSheetGCOMappings(-1);
    }
    if (pMappings != NULL)
        SaveGCOMappings(pMappings);
    return TRUE;
}

BOOL CZKTabGridView::AreTabsShown()
{
    return m_pDataSource != NULL ? m_pDataSource->m_bShowTabs : TRUE;
}

void CZKTabGridView::OnTabAdded(CString strName)
{
    AddSheet(strName);
}

void CZKTabGridView::OnTabInserted(int nIndex, CString strName)
{
    InsertSheet(nIndex, strName);
}

void CZKTabGridView::OnTabRenamed(int nIndex, CString strName)
{
    RenameSheet(nIndex, strName);
}

void CZKTabGridView::OnTabDeleted(int nIndex)
{
    DeleteSheet(nIndex);
}

void CZKTabGridView::OnTabMoved(int nIndex, int nDelta)
{
    MoveSheet(nIndex, nDelta);
    OnUpdate(this, HINT_SHEET_MOVED, NULL);
}

void CZKTabGridView::ShowOwnScrollBar(UINT nBar, BOOL bShow)
{
    ShowScrollBar(nBar, bShow);
}

void CZKTabGridView::InsertTabCommand()
{
    OnInsertTab();
}

void CZKTabGridView::ArrangeTabsCommand()
{
    OnArrangeTabs();
    SetActiveTab(m_nActiveTab);
}

// ---- framework operations ----

void CZKTabGridView::OnDraw(CDC* pDC)
{
    CRect area;
    GetClientArea(&area);
    if (pDC->RectVisible(&area))
        Paint(pDC);
    CRect strip;
    GetTabStripRect(&strip);
    if (pDC->RectVisible(&strip))
        CZKTabView::OnDraw(pDC);
}

void CZKTabGridView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    PreparePrintDC(pDC, pInfo);
}

void CZKTabGridView::OnInitialUpdate()
{
    InitialUpdateGrid();
}

void CZKTabGridView::OnInitialUpdateChildren()
{
    CreateChildren();
    // The engine learns the class cursor the first time it sets a cursor;
    // it must not learn it later from a splitter that took it away.
    if (s_hClassCursor == NULL && m_hWnd != NULL)
        s_hClassCursor = (HCURSOR)::GetClassLongPtr(m_hWnd, GCLP_HCURSOR);
    POINT outside = { -1, -1 };
    OnGridSetCursor(0, &outside);
    if (m_pDataSource != NULL)
        SyncTabsWithDataSource(m_pDataSource);
    else
        RecalcTabLayout();
}

void CZKTabGridView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (m_bSplitterSync && bActivate)
    {
        if (CZKGridViewCore* pActivated = dynamic_cast<CZKGridViewCore*>(pActivateView))
            pActivated->m_bActivePane = TRUE;
        CZKGridViewCore* pDeactivated = dynamic_cast<CZKGridViewCore*>(pDeactiveView);
        if (pDeactivated != NULL && pDeactiveView != pActivateView)
            pDeactivated->m_bActivePane = FALSE;
    }
    CZKTabView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CZKTabGridView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (pSender == this && lHint == HINT_SHEET_MOVED)
    {
        InvalidateClientArea(TRUE);
        return;
    }
    UpdateGrid(pSender, lHint, pHint);
}

BOOL CZKTabGridView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return PreparePrinting(pInfo);
}

void CZKTabGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    BeginPrintJob(pDC, pInfo);
}

void CZKTabGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    PrintJobPage(pDC, pInfo);
}

void CZKTabGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    EndPrintJob();
}

// ---- engine operations ----

void CZKTabGridView::RepaintNow()
{
    if (m_hWnd == NULL)
        return;
    GetClientArea(&m_rcGrid);
    CZKGridDC dc(this);
    if (m_bInitialized)
        RefreshCellList(5, 0);
    RecalcMetrics(&dc);
}

void CZKTabGridView::ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable)
{
    if (m_hWnd == NULL || m_pHScroll == NULL || m_pVScroll == NULL)
        return;
    ShowScrollBar((UINT)nBar, bShow);
    EnableScrollBarCtrl(nBar, bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CZKTabGridView::SetDataSource(CZKDataSource* pDataSource)
{
    CZKGridEngine::SetDataSource(pDataSource);
    SyncTabsWithDataSource(pDataSource);
    CreateSheetSettings(pDataSource);
}

void CZKTabGridView::OnSheetAdded(CString name)
{
    CZKGridEngine::OnSheetAdded(name);
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridView::OnSheetInserted(int nIndex, CString name)
{
    CZKGridEngine::OnSheetInserted(nIndex, name);
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridView::OnSheetRenamed(int nIndex, CString name)
{
    CZKGridEngine::OnSheetRenamed(nIndex, name);
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridView::OnSheetDeleted(int)
{
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridView::OnSheetMoved(int, int)
{
    // The tabs moved first.
}

void CZKTabGridView::GetGridClientRect(RECT* pRect)
{
    GetClientArea(pRect);
}

CScrollBar* CZKTabGridView::GetGridScrollBar(int nBar)
{
    if (nBar == SB_HORZ)
        return m_pHScroll;
    if (nBar == SB_VERT)
        return m_pVScroll;
    return NULL;
}

void CZKTabGridView::SetShowTabs(BOOL bShow, BOOL bRedraw)
{
    CZKGridEngine::SetShowTabs(bShow, bRedraw);
    if (m_hWnd == NULL || m_pTabScroller == NULL)
        return;
    LayoutScrollBars();
    InvalidateClientArea(TRUE);
}

void CZKTabGridView::SyncTabsWithDataSource(CZKDataSource* pDataSource)
{
    RemoveAllTabs();
    if (pDataSource == NULL)
        return;
    for (int i = 0; i < pDataSource->GetSheetCount(); ++i)
        m_tabs.Add(new CZKWindowTab(pDataSource->GetSheetName(i)));
    RecalcTabLayout();
}

void CZKTabGridView::PaneHScroll(UINT nCode, int nPosition)
{
    OnHScroll(nCode, (UINT)nPosition, GetGridScrollBar(SB_HORZ));
}

// ---- messages ----

BOOL CZKTabGridView::OnEraseBkgnd(CDC*)
{
    // The grid and the strip paint every pixel.
    return TRUE;
}

void CZKTabGridView::OnInitMenu(CMenu*)
{
    RouteInitMenu();
}

void CZKTabGridView::OnSize(UINT nType, int cx, int cy)
{
    // The strip and bars follow the edges before the engine lays out inside them.
    CZKTabView::OnSize(nType, cx, cy);
    RouteSize(nType, cx, cy);
    CheckPanePosition();
}

void CZKTabGridView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (!InputAllowed())
        return;
    if (pScrollBar != NULL && m_pTabScroller != NULL && pScrollBar->m_hWnd == m_pTabScroller->m_hWnd)
        CZKTabView::OnHScroll(nSBCode, nPos, m_pTabScroller);
    else
        OnGridHScroll(nSBCode, (int)nPos, pScrollBar);
}

UINT CZKTabGridView::OnGetDlgCode()
{
    return (UINT)Default();
}

void CZKTabGridView::OnLButtonDown(UINT nFlags, CPoint point)
{
    RouteLButtonDown(nFlags, point);
    if (InputAllowed() && !InGridRect(point))
        CZKTabView::OnLButtonDown(nFlags, point);
}

void CZKTabGridView::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Releasing the capture ends a splitter drag: ask first.
    const BOOL bSplitter = m_bTracking;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    KillTimer(TIMER_AUTOSCROLL);
    KillTimer(TIMER_SPIN);
    m_bDragSelecting = FALSE;
    if (!InputAllowed())
        return;
    if (!InGridRect(point) || bSplitter)
    {
        m_pMouseDownCell = NULL;
        m_bTracking = 0;
        OnGridLButtonUp(nFlags, point);
    }
    CZKGridCellObject* pCell = m_pMouseDownCell != NULL ? m_pMouseDownCell : CellAt(point);
    m_pMouseDownCell = NULL;
    if (IsLive(pCell))
        pCell->OnLButtonUp(nFlags, point);
}

void CZKTabGridView::OnRButtonDown(UINT nFlags, CPoint point)
{
    RouteRButtonDown(nFlags, point);
    if (InputAllowed() && !InGridRect(point))
        Default();
}

void CZKTabGridView::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!InputAllowed())
        return;
    SetFocus();
    if (InGridRect(point))
    {
        CZKGridCellObject* pCell = CellAt(point);
        if (IsLive(pCell))
            pCell->OnRButtonUp(nFlags, point);
    }
    // The tab menu, which shows only inside the strip.
    CZKTabView::OnRButtonUp(nFlags, point);
}

void CZKTabGridView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!InputAllowed())
        return;
    if (m_pMouseDownCell != NULL)
    {
        m_pMouseDownCell->OnMouseMove(nFlags, point);
        return;
    }
    CRect strip;
    GetTabStripRect(&strip);
    if ((strip.PtInRect(point) && !m_bDragSelecting) || m_bTracking)
    {
        CZKTabView::OnMouseMove(nFlags, point);
        return;
    }
    // The class cursor is every such view's: once off the splitter it is back.
    if (s_hClassCursor != NULL && ::GetClassLongPtr(m_hWnd, GCLP_HCURSOR) == 0)
        SetClassCursor(s_hClassCursor);
    if (!InGridRect(point))
    {
        OnGridMouseMove(nFlags, point);
        return;
    }
    CZKGridCellObject* pCell = CellAt(point);
    if (IsLive(pCell))
        pCell->OnMouseMove(nFlags, point);
    else
        OnGridMouseMove(nFlags, point);
}

HBRUSH CZKTabGridView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (!m_bInitialized)
        return (HBRUSH)Default();
    return RouteCtlColor(pDC, pWnd, nCtlColor);
}

void CZKTabGridView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    RouteUpdatePaste(pCmdUI);
}

void CZKTabGridView::OnEditUndo()
{
}

void CZKTabGridView::OnUpdateEditUndo(CCmdUI*)
{
    // Enabled, with nothing to undo.
}

void CZKTabGridView::OnDeleteTab()
{
    // The engine keeps at least one sheet, so its tab stays too.
    if (GetTabCount() <= 1)
        return;
    CZKTabView::OnDeleteTab();
}

void CZKTabGridView::OnArrangeTabs()
{
    // The sheet being shown keeps what was changed on it; then no sheet is
    // current, so the moves and the final activation save nothing more.
    CZKWindowTab* pActive = GetActiveTabObject();
    if (pActive != NULL)
    {
        if (!CanDeactivateTab(m_nActiveTab, pActive))
            return;
        m_nCurrentSheet = -1;
    }
    CZKTabView::OnArrangeTabs();
}

LRESULT CZKTabGridView::OnCacheUpdate(WPARAM, LPARAM lParam)
{
    if (lParam < 0 || lParam > 0x7FFFFFFE)
        return 0;
    const int nRows = (int)lParam;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
        pSettings->m_nRows = nRows;
    // Drawn once scrolled back: laid out first, a grid scrolled past its end
    // shows no scrollable row and refuses to scroll.
    SetRowCount(nRows, FALSE, -1);
    if (m_nFirstVisibleRow >= nRows && m_hWnd != NULL)
    {
        OnGridVScroll(SB_THUMBPOSITION, m_nFixedRows, GetScrollBarCtrl(SB_VERT));
        // Whole columns selected: their current cell may be gone with the rows.
        if (m_bSelCols)
            RefreshCurrentCell(-1, -1, 0, 0, 0);
    }
    Redraw();
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    if ((pSettings != NULL ? pSettings->m_nRows : m_nRows) > m_nFirstVisibleRow)
        return 0;
    if (pSettings != NULL)
        pSettings->m_nFirstVisibleRow = m_nFirstScrollRow;
    OnGridVScroll(SB_THUMBPOSITION, m_nFirstScrollRow, GetScrollBarCtrl(SB_VERT));
    Redraw();
    return 0;
}
