/*
 * Fits the shared tabbed grid into the document and view framework. Drawing, the initial update,
 * activation, update hints and printing arrive as view overrides and are handed to the grid's own
 * routines, while the strip is painted apart from the cells. Leaving a tab runs through
 * CanDeactivateTab, which stores the live state with the sheet before another one is shown. A row
 * count reported by message takes the longest path, through OnCacheUpdate, which stores it,
 * scrolls and repaints.
 */
#include "grid/windows/ZKTabGridView.h"

#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKGridSettings.h"

IMPLEMENT_DYNCREATE(CZKTabGridView, CZKTabView)

namespace
{
// The update hint that repaints the grid area after a sheet moved.
const LPARAM HINT_SHEET_MOVED = 4;
} // namespace

// This map is searched before the shared one, so WM_SIZE lands in the OnSize below and the shared
// handler runs only because it is called from there.
BEGIN_MESSAGE_MAP(CZKTabGridView, CZKTabGridViewWnd)
    ON_WM_ERASEBKGND()
    ON_WM_INITMENU()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
    ON_WM_CTLCOLOR()
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgCacheUpdate, OnCacheUpdate)
END_MESSAGE_MAP()

CZKTabGridView::CZKTabGridView()
{
    // The routing switches are set before a window exists, because the shared message handlers
    // branch on them; OnMouseMove, for one, reads bDefaultOnMouseMove.
    m_routing.bCtrlShortcuts = FALSE;
    m_routing.bListAppend = FALSE;
    m_routing.bCharInputCheck = FALSE;
    m_routing.bRButtonCaptureFirst = TRUE;
    m_routing.bDefaultOnLButtonDown = FALSE;
    m_routing.bDefaultOnMouseMove = FALSE;
    m_bShowTabs = TRUE;
    m_bInitialActivePane = TRUE;
    m_bInitialUpdateShowsBars = FALSE;
    m_bEraseSyncedCells = FALSE;
}

CZKTabGridView::~CZKTabGridView()
{
}

// ---- tab hooks ----

BOOL CZKTabGridView::CanDeactivateTab(int nIndex, CZKWindowTab* pTab)
{
    // Read before the base call, which ends the cell edit. The base also returns TRUE when no
    // sheet is current, and this flag tells that case from a real save.
    const BOOL bSheetShown = m_nCurrentSheet != -1;
    if (!CZKTabGridViewWnd::CanDeactivateTab(nIndex, pTab))
        return FALSE;
    if (!bSheetShown)
        return TRUE;
    // The cell classes assigned in the live grid stay with the sheet.
    CZKGCOMappings* pMappings = GetSheetGCOMappings(nIndex);
    if (pMappings == NULL)
    {
        CZKGCOMappings* pNew = new CZKGCOMappings;
        // Handed over by address and then read back, so the save below fills the object the sheet
        // holds.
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

void CZKTabGridView::OnTabMoved(int nIndex, int nDelta)
{
    CZKTabGridViewWnd::OnTabMoved(nIndex, nDelta);
    // Called directly and not through the document, so no other view gets the hint.
    OnUpdate(this, HINT_SHEET_MOVED, NULL);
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
    // A sync with NULL would empty the tab list and return before the layout, so without a data
    // source the tabs already there are kept and only laid out.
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
        // The framework passes the same view twice when just the frame is activated; clearing the
        // flag then would undo the line that set it.
        if (pDeactivated != NULL && pDeactiveView != pActivateView)
            pDeactivated->m_bActivePane = FALSE;
    }
    CZKTabView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CZKTabGridView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The sender counts too: a hint of 4 from another view goes on to UpdateGrid.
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

void CZKTabGridView::PaneHScroll(UINT nCode, int nPosition)
{
    // Passing the grid's own bar makes OnHScroll scroll the cells, as its handle differs from the
    // tab scroller's.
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
    CZKTabGridViewWnd::OnSize(nType, cx, cy);
    CheckPanePosition();
}

UINT CZKTabGridView::OnGetDlgCode()
{
    return (UINT)Default();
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

LRESULT CZKTabGridView::OnCacheUpdate(WPARAM, LPARAM lParam)
{
    // Checked before the cast to int, which could cut a 64-bit value short. The limit is one below
    // the largest int, so 0x7FFFFFFF is dropped and nRows + 1 still fits.
    if (lParam < 0 || lParam > 0x7FFFFFFE)
        return 0;
    const int nRows = (int)lParam;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
        pSettings->m_nRows = nRows;
    // Drawn once scrolled back: laid out first, a grid scrolled past its end
    // shows no scrollable row and refuses to scroll.
    SetRowCount(nRows, FALSE, -1);
    // With 20 rows the last one is row 19, so a first visible row of 20 or more is gone and the
    // grid goes back to the row after the fixed ones.
    if (m_nFirstVisibleRow >= nRows && m_hWnd != NULL)
    {
        OnGridVScroll(SB_THUMBPOSITION, m_nFixedRows, GetScrollBarCtrl(SB_VERT));
        // Whole columns selected: their current cell may be gone with the rows.
        if (m_bSelCols)
            RefreshCurrentCell(-1, -1, 0, 0, 0);
    }
    Redraw();
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    // Tested again after the redraw, with the sheet's stored count if it has settings and the live
    // count otherwise. A first visible row that is still past the end is replaced by the first
    // scrollable row, in the settings and on screen.
    if ((pSettings != NULL ? pSettings->m_nRows : m_nRows) > m_nFirstVisibleRow)
        return 0;
    if (pSettings != NULL)
        pSettings->m_nFirstVisibleRow = m_nFirstScrollRow;
    OnGridVScroll(SB_THUMBPOSITION, m_nFirstScrollRow, GetScrollBarCtrl(SB_VERT));
    Redraw();
    return 0;
}
