#pragma once
#include "framework/ui/Layer.h"
// Print preview: a window that takes the place of a frame's view and shows
// one page of the view's printout at a time, a white sheet scaled to fit,
// under a bar of Print, Next Page, Prev Page and Close.

#include "framework/ui/View.h"
#include <memory>

// The DC a preview hands to the printing view: its capabilities are the
// printer's, its output is a screen bitmap. A world transform scales the
// printer's units to the screen, so text measured on it stays in them.
class CPreviewDC : public CDC
{
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC(CDC* pPrinterDC, HDC hOutput) : m_pPrinterDC(pPrinterDC)
    {
        Attach(hOutput);
        m_bPrinting = TRUE;
    }
    ~CPreviewDC() override { ::DeleteDC(Detach()); }

    int GetDeviceCaps(int nIndex) const override { return m_pPrinterDC->GetDeviceCaps(nIndex); }

private:
    CDC* m_pPrinterDC;
};

class CPreviewView : public CView
{
    DECLARE_DYNAMIC(CPreviewView)
public:
    // Shows the preview of pPrintView's pages in place of its frame's view
    // (or splitter) and runs OnBeginPrinting. pInfo is prepared, with
    // m_bPreview and its printer DC, or pPrinterDC stands for the printer for
    // the whole job (kept by the caller). On failure nothing is shown, no
    // printing call is made and pInfo is deleted.
    static CPreviewView* Start(CView* pPrintView, CPrintInfo* pInfo, CDC* pPrinterDC);

    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pInfo.get(); }
    // The sheet in client coordinates.
    CRect GetSheetRect() const;

    void OnDraw(CDC* pDC) override;

protected:
    CPreviewView(CView* pPrintView, CPrintInfo* pInfo, CDC* pPrinterDC);
    ~CPreviewView() override;

    // Draws page nPage into a new sheet bitmap; FALSE (the shown page kept)
    // when the view says the page does not exist.
    BOOL RenderPage(UINT nPage);
    void UpdateButtons();
    BOOL IsPrintViewAlive() const;
    // Ends the job, destroys the preview and shows the view again.
    void EndPreview();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewNext();
    afx_msg void OnPreviewPrev();
    afx_msg void OnPreviewPrint();

    CView* m_pPrintView;
    HWND m_hWndPrintView;
    HWND m_hWndPane;               // the frame's pane hidden while the preview shows
    std::unique_ptr<CPrintInfo> m_pInfo;
    CDC* m_pPrinterDC;
    CDC m_dcPrinterOwned;          // wraps pInfo's printer DC, which pInfo deletes
    std::unique_ptr<CPreviewDC> m_pPreviewDC;
    HBITMAP m_hSheet;              // the shown page, at the sheet's size
    CSize m_sizeSheet;
    BOOL m_bBegun;                 // OnBeginPrinting ran
    BOOL m_bJobEnded;
    UINT m_nLastPage;              // the view refused the page after it; 0 while unknown

    DECLARE_MESSAGE_MAP()
};
