#pragma once
#include "framework/ui/Layer.h"
// CPrintDialog and CPrintInfo: the state of one print job.

#include "framework/ui/DC.h"

class CWnd;

class CPrintDialog : public CObject
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);

    PRINTDLG m_pd;

    virtual INT_PTR DoModal();            // IDOK or IDCANCEL
    // The printer's DC (PD_RETURNDC); the caller deletes it.
    HDC GetPrinterDC() const { return m_pd.hDC; }
    HDC CreatePrinterDC();
    BOOL GetDefaults();
    int GetCopies() const { return m_pd.nCopies; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
};

struct CPrintInfo
{
    CPrintInfo();
    ~CPrintInfo();

    CPrintDialog* m_pPD;
    BOOL m_bDirect;              // no print dialog
    BOOL m_bPreview;
    BOOL m_bContinuePrinting;    // FALSE ends the page loop
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    CRect m_rectDraw;            // the printable area of the current page, in logical units

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = (WORD)nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = (WORD)nMaxPage; }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const;
    UINT GetToPage() const;

private:
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;
};

// The printer of a print preview. Wine has no printer: tests stand in for one
// with a hook that answers a DC with the printer's capabilities, kept by the
// hook's owner, or NULL for no printer. NULL restores the default printer.
// Answers the previous hook.
typedef CDC* (*AFX_PRINTERDC_HOOK)();
AFX_PRINTERDC_HOOK AFXAPI AfxSetPrinterDCHook(AFX_PRINTERDC_HOOK pfnHook);
AFX_PRINTERDC_HOOK AFXAPI AfxGetPrinterDCHook();
