#include "grid/windows/ZKTabGridCtrl.h"

#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/engine/ZKGridDC.h"

IMPLEMENT_DYNCREATE(CZKTabGridCtrl, CZKTabWnd)

CString CZKTabGridCtrl::s_strClassName;

namespace
{
// The grid's own timers, which a released button ends.
const UINT_PTR TIMER_AUTOSCROLL = 28048;
const UINT_PTR TIMER_SPIN = 28046;
} // namespace

BEGIN_MESSAGE_MAP(CZKTabGridCtrl, CZKGridWnd<CZKTabWnd>)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_HSCROLL()
    ON_WM_INITMENU()
    ON_WM_INITMENUPOPUP()
    ON_BN_CLICKED(IDC_ZK_CELL_BUTTON, OnCellButtonClicked)
    ON_COMMAND(ID_ZK_TAB_DELETE, OnDeleteTab)
    ON_COMMAND(ID_ZK_TAB_ARRANGE, OnArrangeTabs)
END_MESSAGE_MAP()

CZKTabGridCtrl::CZKTabGridCtrl()
{
    // Equal parameters give the grid control's class: one class cursor for both.
    if (s_strClassName.IsEmpty())
        s_strClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    m_routing.bListAppend = FALSE;
    m_pOwnerWnd = this;
    m_bShowTabs = TRUE;
}

CZKTabGridCtrl::~CZKTabGridCtrl()
{
}

// ---- creation ----

BOOL CZKTabGridCtrl::Create(CWnd* pParentWnd, UINT nID, const RECT& rect)
{
    CRect rc(rect);
    HWND hPlaceholder =
        pParentWnd != NULL && pParentWnd->m_hWnd != NULL ? ::GetDlgItem(pParentWnd->m_hWnd, (int)nID) : NULL;
    if (hPlaceholder != NULL && hPlaceholder != m_hWnd)
    {
        ::GetWindowRect(hPlaceholder, &rc);
        pParentWnd->ScreenToClient(&rc);
    }
    m_pDataSource = NULL;
    BOOL bResult = TRUE;
    if (m_hWnd != NULL)
    {
        // A reset for the next document: its tabs and settings must not
        // outlive the data source they came from.
        m_bInitialized = FALSE;
        SyncTabsWithDataSource(NULL);
        m_nActiveTab = -1;
        RecalcTabLayout();
        SetDefaultSettings();
    }
    else
    {
        if (hPlaceholder != NULL)
            ::DestroyWindow(hPlaceholder);
        m_pOwnerWnd = this;
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | (m_bBorder ? WS_BORDER : 0);
        bResult = CreateEx(0, s_strClassName, "GridClass", dwStyle, rc, pParentWnd, nID);
        if (!bResult)
            return FALSE;
        CRect client;
        GetClientRect(&client);
        OnGridSize((UINT)-1, client.Width(), client.Height());
        CreateChildren();
        // The engine learns the class cursor the first time it sets a cursor;
        // it must not learn it later from a splitter that took it away.
        POINT outside = { -1, -1 };
        OnGridSetCursor(0, &outside);
    }
    OnCreated();
    if (bResult)
        Initialize();
    RepaintNow();
    RefreshCellList(0, 0);
    Invalidate(FALSE);
    return bResult;
}

void CZKTabGridCtrl::OnCreated()
{
}

UINT CZKTabGridCtrl::GetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}

// ---- tab hooks ----

void CZKTabGridCtrl::OnTabActivated(int nIndex, CZKWindowTab*)
{
    SetActiveSheet(nIndex);
}

BOOL CZKTabGridCtrl::CanDeactivateTab(int nIndex, CZKWindowTab*)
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
    return TRUE;
}

BOOL CZKTabGridCtrl::AreTabsShown()
{
    return m_bShowTabs;
}

void CZKTabGridCtrl::OnTabAdded(CString strName)
{
    AddSheet(strName);
}

void CZKTabGridCtrl::OnTabInserted(int nIndex, CString strName)
{
    InsertSheet(nIndex, strName);
}

void CZKTabGridCtrl::OnTabRenamed(int nIndex, CString strName)
{
    RenameSheet(nIndex, strName);
}

void CZKTabGridCtrl::OnTabDeleted(int nIndex)
{
    DeleteSheet(nIndex);
}

void CZKTabGridCtrl::OnTabMoved(int nIndex, int nDelta)
{
    MoveSheet(nIndex, nDelta);
}

void CZKTabGridCtrl::ShowOwnScrollBar(UINT nBar, BOOL bShow)
{
    ShowScrollBar(nBar, bShow);
}

void CZKTabGridCtrl::InsertTabCommand()
{
    OnInsertTab();
}

void CZKTabGridCtrl::ArrangeTabsCommand()
{
    OnArrangeTabs();
    SetActiveTab(m_nActiveTab);
}

// ---- engine operations ----

void CZKTabGridCtrl::RepaintNow()
{
    if (m_hWnd == NULL)
        return;
    GetClientArea(&m_rcGrid);
    CZKGridDC dc(this);
    if (m_bInitialized)
        RefreshCellList(5, 0);
    RecalcMetrics(&dc);
}

void CZKTabGridCtrl::ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable)
{
    if (m_pOwnerWnd == NULL || m_pOwnerWnd->m_hWnd == NULL || m_pHScroll == NULL || m_pVScroll == NULL)
        return;
    ShowScrollBar((UINT)nBar, bShow);
    EnableScrollBarCtrl(nBar, bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CZKTabGridCtrl::SetDataSource(CZKDataSource* pDataSource)
{
    CZKGridEngine::SetDataSource(pDataSource);
    SyncTabsWithDataSource(pDataSource);
    CreateSheetSettings(pDataSource);
}

void CZKTabGridCtrl::OnSheetAdded(CString name)
{
    CZKGridEngine::OnSheetAdded(name);
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridCtrl::OnSheetInserted(int nIndex, CString name)
{
    CZKGridEngine::OnSheetInserted(nIndex, name);
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridCtrl::OnSheetRenamed(int nIndex, CString name)
{
    CZKGridEngine::OnSheetRenamed(nIndex, name);
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridCtrl::OnSheetDeleted(int)
{
    SyncTabsWithDataSource(m_pDataSource);
}

void CZKTabGridCtrl::OnSheetMoved(int, int)
{
    // The tabs moved first.
}

void CZKTabGridCtrl::SetDefaultSettings()
{
    CZKGridEngine::SetDefaultSettings();
    ApplyStandardSettings();
}

void CZKTabGridCtrl::GetGridClientRect(RECT* pRect)
{
    GetClientArea(pRect);
}

CScrollBar* CZKTabGridCtrl::GetGridScrollBar(int nBar)
{
    if (nBar == SB_HORZ)
        return m_pHScroll;
    if (nBar == SB_VERT)
        return m_pVScroll;
    return NULL;
}

void CZKTabGridCtrl::CreateSheetSettings(CZKDataSource* pDataSource)
{
    if (pDataSource == NULL)
        return;
    for (int i = 0; i < pDataSource->GetSheetCount(); ++i)
    {
        if (GetSheetGridSettings(i) == NULL)
        {
            CZKGridSettings* pSettings = new CZKGridSettings;
            SaveGridSettings(pSettings);
            SetSheetGridSettings(&pSettings, i);
        }
        if (GetSheetGCOMappings(i) == NULL)
        {
            CZKGCOMappings* pMappings = new CZKGCOMappings;
            SaveGCOMappings(pMappings);
            SetSheetGCOMappings(&pMappings, i);
        }
    }
}

void CZKTabGridCtrl::SetShowTabs(BOOL bShow, BOOL bRedraw)
{
    CZKGridEngine::SetShowTabs(bShow, bRedraw);
    if (m_hWnd == NULL || m_pTabScroller == NULL)
        return;
    LayoutScrollBars();
    InvalidateClientArea(TRUE);
}

void CZKTabGridCtrl::SyncTabsWithDataSource(CZKDataSource* pDataSource)
{
    RemoveAllTabs();
    if (pDataSource == NULL)
        return;
    for (int i = 0; i < pDataSource->GetSheetCount(); ++i)
        m_tabs.Add(new CZKWindowTab(pDataSource->GetSheetName(i)));
    RecalcTabLayout();
}

// ---- messages ----

void CZKTabGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect area;
    GetClientArea(&area);
    if (dc.RectVisible(&area))
        OnGridDraw(&dc);
    CRect strip;
    GetTabStripRect(&strip);
    if (dc.RectVisible(&strip))
        DrawTabs(&dc);
}

void CZKTabGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    // The strip and bars follow the edges before the engine lays out inside them.
    CZKTabWnd::OnSize(nType, cx, cy);
    RouteSize(nType, cx, cy);
}

void CZKTabGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    RouteLButtonDown(nFlags, point);
    if (InputAllowed() && !InGridRect(point))
        CZKTabWnd::OnLButtonDown(nFlags, point);
}

void CZKTabGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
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

void CZKTabGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    RouteRButtonDown(nFlags, point);
    if (InputAllowed() && !InGridRect(point))
        Default();
}

void CZKTabGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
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
    CZKTabWnd::OnRButtonUp(nFlags, point);
}

void CZKTabGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!InputAllowed())
        return;
    Default();
    if (m_pMouseDownCell != NULL && !m_bTrackingRow && !m_bTrackingCol)
    {
        m_pMouseDownCell->OnMouseMove(nFlags, point);
        return;
    }
    CRect strip;
    GetTabStripRect(&strip);
    if ((strip.PtInRect(point) && !m_bDragSelecting) || m_bTracking)
    {
        CZKTabWnd::OnMouseMove(nFlags, point);
        return;
    }
    RestoreClassCursor();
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

void CZKTabGridCtrl::RestoreClassCursor()
{
    if (s_hClassCursor != NULL && ::GetClassLongPtr(m_hWnd, GCLP_HCURSOR) == 0)
        SetClassCursor(s_hClassCursor);
}

void CZKTabGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (!InputAllowed())
        return;
    if (pScrollBar != NULL && m_pTabScroller != NULL && pScrollBar->m_hWnd == m_pTabScroller->m_hWnd)
        CZKTabWnd::OnHScroll(nSBCode, nPos, m_pTabScroller);
    else
        OnGridHScroll(nSBCode, (int)nPos, pScrollBar);
}

void CZKTabGridCtrl::OnInitMenu(CMenu*)
{
    if (CZKGridCellObject* pCell = CurrentCell())
        pCell->EndEdit();
    if (!m_bEntryRejected)
        Default();
}

void CZKTabGridCtrl::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL)
{
    Default();
    // The engine keeps at least one sheet, so its tab stays too.
    if (pPopupMenu != NULL && GetTabCount() <= 1)
        ::EnableMenuItem(pPopupMenu->m_hMenu, ID_ZK_TAB_DELETE, MF_BYCOMMAND | MF_GRAYED);
}

void CZKTabGridCtrl::OnCellButtonClicked()
{
    if (!InputAllowed())
        return;
    if (::GetFocus() != m_hWnd)
        SetFocus();
    RouteButtonNotify(1);
}

void CZKTabGridCtrl::OnDeleteTab()
{
    if (GetTabCount() <= 1)
        return;
    CZKTabWnd::OnDeleteTab();
}

void CZKTabGridCtrl::OnArrangeTabs()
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
    CZKTabWnd::OnArrangeTabs();
}
