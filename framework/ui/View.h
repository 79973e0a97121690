#pragma once
#include "framework/ui/Layer.h"
// CView: a child window of a frame that shows one document. Commands reach the
// view first, then its document. Printing runs a plain loop over the pages on
// the printer DC that the print dialog returns; print preview shows the pages
// one at a time (CPreviewView). A view offers either only when its own map
// binds the command to the handler here.

#include "framework/ui/Wnd.h"
#include "framework/ui/PrintInfo.h"

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();       // OnUpdate(NULL, 0, NULL)
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);   // invalidates
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);   // FALSE: no job
    // The print dialog (not for a direct job); FALSE when cancelled or no printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);    // OnDraw
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The page loop of a job on pDC: OnBeginPrinting, then for each page from
    // the print info's first page OnPrepareDC and (while m_bContinuePrinting)
    // OnPrint, then OnEndPrinting. Page and document calls are made only on a
    // printer DC. Answers the number of pages printed.
    int PrintPages(CDC* pDC, CPrintInfo* pInfo);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Handlers a view's map binds to ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW.
    afx_msg void OnFilePrint();
    // OnPreparePrinting (m_bPreview, no print dialog), then the preview over
    // the frame's view; without a printer the framework's message only.
    afx_msg void OnFilePrintPreview();

protected:
    CView();
    ~CView() override;

    void PostNcDestroy() override;        // the view owns itself

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument;

    friend class CDocument;
    DECLARE_MESSAGE_MAP()
};
