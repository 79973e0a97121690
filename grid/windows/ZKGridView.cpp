/*
 * Turns the framework's view calls and window messages into calls on the grid engine behind the
 * view; most handlers only forward, while pane activation and the combo box choice are worked out
 * here. In a synchronised splitter the active-pane flag links the parts: activation sets it, and
 * cell framing reads it. A print job relies on the framework's order: begin creates the report,
 * the DC is prepared before each page, the first page paginates, and the end closes the job.
 */
#include "grid/windows/ZKGridView.h"

#include "grid/engine/ZKGridCellObject.h"

IMPLEMENT_DYNCREATE(CZKGridView, CView)

BEGIN_MESSAGE_MAP(CZKGridView, CZKGridViewWnd)
    ON_WM_ERASEBKGND()
    ON_WM_INITMENU()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_CBN_SELENDOK(IDC_ZK_CELL_DROPLIST, OnCellComboSelEndOk)
END_MESSAGE_MAP()

CZKGridView::CZKGridView()
{
    m_routing.bCtrlShortcuts = FALSE;
    m_routing.bListAppend = FALSE;
    m_routing.bDragNeedsNoEdit = TRUE;
    m_routing.bCharInputCheck = FALSE;
    m_routing.bRButtonCaptureFirst = TRUE;
    m_routing.bEditChangeWritesText = FALSE;
}

CZKGridView::~CZKGridView()
{
}

// ---- framework operations ----

void CZKGridView::OnDraw(CDC* pDC)
{
    Paint(pDC);
}

void CZKGridView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Also runs for screen painting, where pInfo is NULL; during a print job this call can end the
    // job before a page past the last is started.
    PreparePrintDC(pDC, pInfo);
}

void CZKGridView::OnInitialUpdate()
{
    // The base class's initial update is not called here because InitialUpdateGrid calls it
    // itself, after creating the drawing objects.
    InitialUpdateGrid();
}

void CZKGridView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (m_bSplitterSync && bActivate)
    {
        if (CZKGridViewCore* pActivated = dynamic_cast<CZKGridViewCore*>(pActivateView))
        {
            // Set before the sync call, so that the pane already counts as active when its current
            // cell is invalidated in the others.
            pActivated->m_bActivePane = TRUE;
            pActivated->SyncCellInPanes(pActivated->GetCurrentRow(), pActivated->GetCurrentCol());
        }
        CZKGridViewCore* pDeactivated = dynamic_cast<CZKGridViewCore*>(pDeactiveView);
        // The framework may pass the same view as both arguments, for instance when the frame
        // itself is activated; without this test the flag just set would be cleared again.
        if (pDeactivated != NULL && pDeactiveView != pActivateView)
        {
            pDeactivated->m_bActivePane = FALSE;
            pDeactiveView->Invalidate(TRUE);
        }
    }
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CZKGridView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    UpdateGrid(pSender, lHint, pHint);
}

BOOL CZKGridView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return PreparePrinting(pInfo);
}

void CZKGridView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    BeginPrintJob(pDC, pInfo);
}

void CZKGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    PrintJobPage(pDC, pInfo);
}

void CZKGridView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    EndPrintJob();
}

// ---- engine operations ----

void CZKGridView::InvertCellRect(CDC* pDC, const RECT* pRect, int nFlag)
{
    if (IsSynchronised() && !m_bActivePane)
        return;
    CZKGridEngine::InvertCellRect(pDC, pRect, nFlag);
}

BOOL CZKGridView::OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex)
{
    SyncMovingCell(*pRow, *pCol);
    return TRUE;
}

// ---- messages ----

BOOL CZKGridView::OnEraseBkgnd(CDC*)
{
    // The grid paints every pixel.
    return TRUE;
}

void CZKGridView::OnInitMenu(CMenu*)
{
    // Ends the current cell's edit first; a rejected entry keeps the message from its default
    // handling.
    RouteInitMenu();
}

void CZKGridView::OnSize(UINT nType, int cx, int cy)
{
    RouteSize(nType, cx, cy);
    CheckPanePosition();
}

void CZKGridView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    OnGridHScroll(nSBCode, (int)nPos, pScrollBar);
}

UINT CZKGridView::OnGetDlgCode()
{
    return (UINT)Default();
}

void CZKGridView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    RouteUpdatePaste(pCmdUI);
}

void CZKGridView::OnEditUndo()
{
}

void CZKGridView::OnUpdateEditUndo(CCmdUI*)
{
    // Enabled, with nothing to undo.
}

void CZKGridView::OnCellComboSelEndOk()
{
    if (!InputAllowed())
        return;
    HWND hCombo = (HWND)GetCurrentMessage()->lParam;
    if (m_pControlCell != NULL && hCombo != NULL && ::IsWindow(hCombo))
    {
        const int nSel = (int)::SendMessage(hCombo, CB_GETCURSEL, 0, 0);
        // With nothing selected CB_GETCURSEL gives -1, so the length stays -1 and no row is
        // appended; an empty item has length 0 and still passes.
        const int nLength = nSel >= 0 ? (int)::SendMessage(hCombo, CB_GETLBTEXTLEN, nSel, 0) : -1;
        if (nLength >= 0)
        {
            CString text;
            ::SendMessage(hCombo, CB_GETLBTEXT, nSel, (LPARAM)text.GetBuffer(nLength));
            text.ReleaseBuffer();
            AppendRecordRow(text);
        }
    }
    // The append may have ended the edit: only a cell still editing is told.
    if (m_pControlCell != NULL)
        m_pControlCell->OnControlNotify1();
}
