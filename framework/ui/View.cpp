/*
 * Ties a child window to a document from creation to destruction, keeps the parent frame's active
 * view in step, and draws both screen and printed pages through OnDraw. OnCreate joins the
 * document named in the creation context, OnDestroy gives up the active state, and the destructor,
 * reached through PostNcDestroy, leaves the document. A print command first runs
 * OnPreparePrinting, which has to leave a printer DC in the print info, and then PrintPages.
 * Preview uses the same preparation with m_bPreview set and goes on in CPreviewView.
 */
#include "framework/ui/View.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/PreviewView.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(NULL)
{
}

CView::~CView()
{
    // The document must not keep a pointer to a deleted view. A view that never joined a document
    // has NULL here.
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class chosen by a derived view is kept. CS_DBLCLKS is needed for double-click messages,
    // and the two redraw styles repaint the whole view when its size changes.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER)
    {
        // A plain border is traded for the sunken client edge; leaving WS_BORDER set would draw
        // both.
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

void CView::PostNcDestroy()
{
    // The window handle is already gone at this point, so the object can go too. Views must
    // therefore be created with new, and no member may be touched after this call.
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // A view created without a context, or without a document in it, is valid and simply stays
    // unattached.
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    // The frame must forget this view while the window still exists, or it would go on using a
    // dying view as its active one.
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL);
    CWnd::OnDestroy();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // When the base class refuses activation, the click must not change the frame's active view
    // either.
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetActiveView() != this)
        pFrame->SetActiveView(this);
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view's own map wins; the document is asked only for commands the view leaves unhandled.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != NULL && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnInitialUpdate()
{
    OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // A job of unknown length prints one page.
    if (pInfo != NULL)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate && pActivateView == this)
    {
        CWnd* pTop = GetTopLevelParent();
        // SetFocus would also activate the top-level window, so focus is taken only when that
        // window is active already. Otherwise a view change in the background would pull the user
        // away from another window.
        if (pTop != NULL && ::GetActiveWindow() == pTop->m_hWnd)
            SetFocus();
    }
}

void CView::OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd)
{
}

// ---- printing ----

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    CPrintDialog* pPD = pInfo->m_pPD;
    // The dialog starts with the job's page limits. Its fields hold 16 bits, so 0xFFFF is the
    // highest page number they can carry.
    pPD->m_pd.nFromPage = (WORD)pInfo->GetMinPage();
    pPD->m_pd.nToPage = (WORD)pInfo->GetMaxPage();
    if (pInfo->m_bPreview)
    {
        // The default printer's attributes, or the stand-in of the hook.
        AFX_PRINTERDC_HOOK pfnPrinter = AfxGetPrinterDCHook();
        BOOL bPrinter = pfnPrinter != NULL ? pfnPrinter() != NULL
                                           : pPD->m_pd.hDC != NULL || pPD->CreatePrinterDC() != NULL;
        if (!bPrinter)
        {
            AfxMessageBox(AFX_IDP_NO_PRINTER);
            return FALSE;
        }
        if (pApp != NULL)
            pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages;
        return TRUE;
    }
    if (pInfo->m_bDirect)
    {
        // A direct job shows no dialog, so the DC comes from CreatePrinterDC unless the caller has
        // already supplied one.
        if (pPD->m_pd.hDC == NULL && pPD->CreatePrinterDC() == NULL)
            return FALSE;
    }
    else
    {
        int nResult = pApp != NULL ? pApp->DoPrintDialog(pPD) : (int)pPD->DoModal();
        if (nResult != IDOK)
            return FALSE;
    }
    // OK in the dialog is not enough: OnFilePrint attaches this DC, so a job without one is
    // refused here.
    if (pPD->m_pd.hDC == NULL)
        return FALSE;
    if (pApp != NULL)
        pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages;
    return TRUE;
}

void CView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
}

int CView::PrintPages(CDC* pDC, CPrintInfo* pInfo)
{
    OnBeginPrinting(pDC, pInfo);
    // On a DC that is not printing, the same loop draws the pages but skips the document and page
    // calls.
    BOOL bDoc = pDC->IsPrinting();
    if (bDoc)
    {
        CString strTitle;
        if (m_pDocument != NULL)
            strTitle = m_pDocument->GetTitle();
        DOCINFO docInfo = {};
        docInfo.cbSize = sizeof(docInfo);
        docInfo.lpszDocName = strTitle;
        if (pDC->StartDoc(&docInfo) <= 0)
        {
            // OnBeginPrinting has already run, so OnEndPrinting must run on this way out as well
            // to release what it set up.
            OnEndPrinting(pDC, pInfo);
            AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
            return 0;
        }
    }
    int nPages = 0;
    BOOL bError = FALSE;
    UINT nEndPage = pInfo->GetToPage();
    // With pages 2 to 4 chosen, m_nCurPage takes the values 2, 3 and 4. If OnPrepareDC clears
    // m_bContinuePrinting at page 4, the job ends after two pages; the test comes before
    // StartPage, so no blank sheet is fed.
    for (pInfo->m_nCurPage = pInfo->GetFromPage(); pInfo->m_nCurPage <= nEndPage; pInfo->m_nCurPage++)
    {
        OnPrepareDC(pDC, pInfo);
        if (!pInfo->m_bContinuePrinting)
            break;
        if (bDoc && pDC->StartPage() <= 0)
        {
            bError = TRUE;
            break;
        }
        pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        // The conversion uses the mapping OnPrepareDC has just set, so it must come after it. The
        // rectangle is rebuilt for each page, so changes OnPrint makes to it do not carry over.
        pDC->DPtoLP(&pInfo->m_rectDraw);
        OnPrint(pDC, pInfo);
        nPages++;
        if (bDoc && pDC->EndPage() <= 0)
        {
            bError = TRUE;
            break;
        }
        if (pInfo->m_nCurPage == 0xFFFF)
            break;
    }
    if (bDoc)
    {
        // After a failed page call the job is thrown away; EndDoc would send the incomplete
        // document to the printer.
        if (bError)
            pDC->AbortDoc();
        else
            pDC->EndDoc();
    }
    OnEndPrinting(pDC, pInfo);
    return nPages;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    // One handler serves both print commands; the ID in the current message tells whether the
    // dialog is skipped.
    if (pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    CDC dcPrint;
    dcPrint.Attach(printInfo.m_pPD->m_pd.hDC);
    dcPrint.m_bPrinting = TRUE;
    PrintPages(&dcPrint, &printInfo);
    dcPrint.Detach();      // CPrintInfo deletes the printer DC
}

void CView::OnFilePrintPreview()
{
    // One preview per frame: a second would hide the first one's pane.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL || dynamic_cast<CPreviewView*>(pFrame->GetActiveView()) != NULL)
        return;
    std::unique_ptr<CPrintInfo> pInfo(new CPrintInfo);
    pInfo->m_bPreview = TRUE;
    if (!OnPreparePrinting(pInfo.get()))
        return;
    AFX_PRINTERDC_HOOK pfnPrinter = AfxGetPrinterDCHook();
    CDC* pPrinterDC = pfnPrinter != NULL ? pfnPrinter() : NULL;
    // A view may prepare without the framework's lookup: the printer is needed all the same.
    if (pfnPrinter != NULL ? pPrinterDC == NULL
                           : pInfo->m_pPD->m_pd.hDC == NULL && pInfo->m_pPD->CreatePrinterDC() == NULL)
    {
        AfxMessageBox(AFX_IDP_NO_PRINTER);
        return;
    }
    // release gives up ownership, so this function no longer frees the print info once the preview
    // has it.
    CPreviewView::Start(this, pInfo.release(), pPrinterDC);
}
