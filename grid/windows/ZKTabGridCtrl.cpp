/*
 * Creates the tabbed grid window, or resets a live one, and passes window messages on to the grid
 * engine. Create serves both cases: without a window it builds one, with a window it drops the
 * data source and the tabs, and both paths then initialize and repaint. Painting is divided
 * between the cell area and the tab strip. The menu and button handlers settle the current cell's
 * edit or the focus before going on.
 */
#include "grid/windows/ZKTabGridCtrl.h"

#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKGridSettings.h"

IMPLEMENT_DYNCREATE(CZKTabGridCtrl, CZKTabWnd)

CString CZKTabGridCtrl::s_strClassName;

BEGIN_MESSAGE_MAP(CZKTabGridCtrl, CZKTabGridCtrlWnd)
    ON_WM_PAINT()
    ON_WM_INITMENU()
    ON_WM_INITMENUPOPUP()
    ON_BN_CLICKED(IDC_ZK_CELL_BUTTON, OnCellButtonClicked)
END_MESSAGE_MAP()

CZKTabGridCtrl::CZKTabGridCtrl()
{
    // Equal parameters give the grid control's class: one class cursor for both.
    if (s_strClassName.IsEmpty())
        s_strClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    m_routing.bListAppend = FALSE;
    m_routing.bPressedCellTakesResizeMoves = FALSE;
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
    // A control of the same ID in the parent marks the place for the grid, and its rectangle
    // replaces the one passed in. On a repeated Create the lookup can find this window itself,
    // which must not count as a placeholder.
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
        // The tabs go before the layout is recalculated, so no old tab is measured. The window
        // keeps its position here, as rc is used only when the window is created.
        SyncTabsWithDataSource(NULL);
        m_nActiveTab = -1;
        RecalcTabLayout();
        SetDefaultSettings();
    }
    else
    {
        // Its rectangle has been read by now. Left alive, it would share its ID with the new
        // window, and a lookup by ID could find the wrong one.
        if (hPlaceholder != NULL)
            ::DestroyWindow(hPlaceholder);
        m_pOwnerWnd = this;
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | (m_bBorder ? WS_BORDER : 0);
        bResult = CreateEx(0, s_strClassName, "GridClass", dwStyle, rc, pParentWnd, nID);
        // A failed creation leaves before OnCreated and Initialize, so neither runs without a
        // window.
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

// Does nothing itself. Create calls it before Initialize, after a reset as well as after the first
// creation, so code placed here can run several times for one window.
void CZKTabGridCtrl::OnCreated()
{
}

// ---- tab hooks ----

BOOL CZKTabGridCtrl::AreTabsShown()
{
    return m_bShowTabs;
}

// ---- engine operations ----

void CZKTabGridCtrl::SetDefaultSettings()
{
    // The engine's defaults come first, so the standard settings win where both set the same
    // thing.
    CZKGridEngine::SetDefaultSettings();
    ApplyStandardSettings();
}

void CZKTabGridCtrl::CreateSheetSettings(CZKDataSource* pDataSource)
{
    if (pDataSource == NULL)
        return;
    for (int i = 0; i < pDataSource->GetSheetCount(); ++i)
    {
        // Only gaps are filled, from the control's present state. If sheet 1 of three already has
        // settings, just sheets 0 and 2 get new ones. The mappings are checked separately in the
        // same way.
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

// ---- messages ----

void CZKTabGridCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect area;
    GetClientArea(&area);
    // The paint DC is clipped to the update region, so a part that needs no repainting is skipped.
    if (dc.RectVisible(&area))
        OnGridDraw(&dc);
    CRect strip;
    GetTabStripRect(&strip);
    if (dc.RectVisible(&strip))
        DrawTabs(&dc);
}

void CZKTabGridCtrl::OnInitMenu(CMenu*)
{
    // An open edit is ended before the menu appears, and the rejection flag is tested only
    // afterwards, as it stands once the edit has ended.
    if (CZKGridCellObject* pCell = CurrentCell())
        pCell->EndEdit();
    if (!m_bEntryRejected)
        Default();
}

void CZKTabGridCtrl::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL)
{
    // Default processing runs first so that the graying below has the last word.
    Default();
    // The engine keeps at least one sheet, so its tab stays too.
    if (pPopupMenu != NULL && GetTabCount() <= 1)
        ::EnableMenuItem(pPopupMenu->m_hMenu, ID_ZK_TAB_DELETE, MF_BYCOMMAND | MF_GRAYED);
}

void CZKTabGridCtrl::OnCellButtonClicked()
{
    if (!InputAllowed())
        return;
    // The click may have left the focus on the button; the grid takes it back before the
    // notification is routed.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    RouteButtonNotify(1);
}
