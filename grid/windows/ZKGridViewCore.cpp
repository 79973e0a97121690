#include "grid/windows/ZKGridViewCore.h"

#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/res/GridRes.h"

// Construction, default settings, the initial update, update hints and the
// handlers both views share; the splitter panes are in ZKGridViewPanes.cpp,
// printing in ZKGridViewPrint.cpp.

CZKGridViewCore::CZKGridViewCore(CWnd* pWnd)
    : CZKGridWndCore(pWnd), m_bActivePane(FALSE), m_bBelowFirstRow(FALSE), m_bRightOfFirstCol(FALSE),
      m_pReport(NULL), m_bInitialActivePane(FALSE), m_bInitialUpdateShowsBars(TRUE), m_bEraseSyncedCells(TRUE)
{
    m_pOwnerWnd = pWnd;
    m_bSplitterSync = FALSE;
    m_bShowTabs = FALSE;
}

CZKGridViewCore::~CZKGridViewCore()
{
    EndPrintJob();
}

CView* CZKGridViewCore::View() const
{
    return static_cast<CView*>(m_pHostWnd);
}

void CZKGridViewCore::SetDefaultSettings()
{
    ApplyStandardSettings();
    // Both units of the default row height: 0 lets the font decide.
    if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
        pSettings->m_fDefRowHeightPts = 0.0f;
}

void CZKGridViewCore::InitialUpdateGrid()
{
    CView* pView = View();
    m_pDocument = pView->GetDocument();
    if (m_pDragHook != NULL)
    {
        m_pDragHook->Cleanup();
        delete m_pDragHook;
    }
    m_pDragHook = new CZKGridDragHook;
    {
        CZKGridDC dc(this);
        CreateDrawingObjects(&dc, &m_logFont, 0);
    }
    pView->CView::OnInitialUpdate();
    CZKGridWndCore::SetHeaderColumnWidths();
    OnInitialUpdateChildren();
    m_bActivePane = m_bInitialActivePane;

    CSplitterWnd* pSplitter = GetParentSplitter();
    if (pSplitter == NULL)
    {
        SetHeaderColumnWidths();
        m_bInitialized = TRUE;
        if (m_bInitialUpdateShowsBars)
        {
            ShowGridScrollBar(SB_VERT, m_bVertScrollBar, m_nKeepScrollBars ^ 1);
            ShowGridScrollBar(SB_HORZ, m_bHorzScrollBar, m_nKeepScrollBars);
        }
        m_bForceRebuild = TRUE;
        Redraw();
        m_nCurrentRow = -1;
        m_nCurrentCol = -1;
        RefreshCurrentCell(-1, -1, 0, 1, 1);
        return;
    }

    int nRow = 0;
    int nCol = 0;
    if (!pSplitter->IsChildPane(pView, &nRow, &nCol))
        return;
    CZKGridViewCore* pFirst = GetPaneGrid(0, 0);
    if ((nRow != 0 || nCol != 0) && pFirst != NULL && pFirst != this && m_bSplitterSync)
    {
        m_bInitialized = TRUE;
        TakeOverPane(*pFirst);
        if (nRow > 0)
            m_bBelowFirstRow = TRUE;
        if (nCol > 0)
            m_bRightOfFirstCol = TRUE;
        // Each pane keeps the scroll position of its own pane column and row.
        if (CZKGridViewCore* pTop = GetPaneGrid(0, nCol))
            PaneHScroll(SB_THUMBPOSITION, pTop->m_nFirstVisibleCol);
        if (CZKGridViewCore* pLeft = GetPaneGrid(nRow, 0))
            RouteVScroll(SB_THUMBPOSITION, (UINT)pLeft->m_nFirstVisibleRow, GetGridScrollBar(SB_VERT));
        RepaintNow();
        return;
    }
    SetHeaderColumnWidths();
    m_bInitialized = TRUE;
    m_bForceRebuild = TRUE;
    Redraw();
    ShowGridScrollBar(SB_VERT, m_bVertScrollBar, TRUE);
    ShowGridScrollBar(SB_HORZ, m_bHorzScrollBar, TRUE);
    RefreshCurrentCell(m_nCurrentRow, m_nCurrentCol, 0, 1, 1);
}

void CZKGridViewCore::UpdateGrid(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Only an area hint names an area; any other object would be read as one.
    const CZKGridHintArea* pArea = dynamic_cast<const CZKGridHintArea*>(pHint);
    ApplyUpdateHint(pSender == View() ? this : NULL, (int)lHint, pArea != NULL ? &pArea->m_rect : NULL);
}

void CZKGridViewCore::DrawWindow(CDC* pDC)
{
    CView* pView = View();
    pView->OnPrepareDC(pDC, NULL);
    pView->OnDraw(pDC);
    pDC->SelectStockObject(GRAY_BRUSH);
    pDC->SelectStockObject(BLACK_PEN);
    pDC->SelectStockObject(SYSTEM_FONT);
    DrawSelection(pDC);
}

void CZKGridViewCore::RouteInitMenu()
{
    if (CZKGridCellObject* pCell = CurrentCell())
        pCell->EndEdit();
    if (!m_bEntryRejected)
        m_pHostWnd->Default();
}

void CZKGridViewCore::RouteUpdatePaste(CCmdUI* pCmdUI)
{
    // Tool bars are updated at every idle time: a box there would come back
    // as soon as it is closed, so only an opened menu reports the failure.
    const BOOL bReport = pCmdUI->m_pMenu != NULL;
    if (!::OpenClipboard(m_pHostWnd->m_hWnd))
    {
        if (bReport)
            AfxMessageBox(IDS_ZK_CLIPBOARD_OPEN);
        return;
    }
    const BOOL bText = ::GetClipboardData(CF_TEXT) != NULL;
    if (!::CloseClipboard() && bReport)
        AfxMessageBox(IDS_ZK_CLIPBOARD_CLOSE);
    pCmdUI->Enable(bText);
}
