/*
 * Keeps the settings of one print job in a PRINTDLG and derives the printer DC and the page range
 * from them. CPrintInfo owns a CPrintDialog, and its page accessors read and write the dialog's
 * structure, so the two cannot disagree. Apart from them, one static pointer holds the preview
 * printer hook, which is stored and handed back here but not called.
 */
#include "framework/ui/PrintInfo.h"
#include "framework/ui/Wnd.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CObject)

namespace
{
AFX_PRINTERDC_HOOK s_pfnPrinterDCHook = NULL;
}

AFX_PRINTERDC_HOOK AFXAPI AfxSetPrinterDCHook(AFX_PRINTERDC_HOOK pfnHook)
{
    AFX_PRINTERDC_HOOK pfnPrevious = s_pfnPrinterDCHook;
    s_pfnPrinterDCHook = pfnHook;
    return pfnPrevious;
}

AFX_PRINTERDC_HOOK AFXAPI AfxGetPrinterDCHook()
{
    return s_pfnPrinterDCHook;
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
{
    memset(&m_pd, 0, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.Flags &= ~PD_RETURNIC;
    CWnd* pOwner = pParentWnd != NULL ? pParentWnd : AfxGetMainWnd();
    m_pd.hwndOwner = pOwner != NULL ? pOwner->m_hWnd : NULL;
    m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal()
{
    return ::PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    // PD_RETURNDEFAULT makes PrintDlg fill in the default printer without showing a dialog. The
    // saved flags go back afterwards, or a later DoModal would show nothing either.
    DWORD dwFlags = m_pd.Flags;
    m_pd.Flags |= PD_RETURNDEFAULT;
    BOOL bResult = ::PrintDlg(&m_pd);
    m_pd.Flags = dwFlags;
    return bResult;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == NULL && !GetDefaults())
        return NULL;
    if (m_pd.hDevNames == NULL)
        return NULL;
    const DEVNAMES* pNames = (const DEVNAMES*)::GlobalLock(m_pd.hDevNames);
    const DEVMODE* pMode = m_pd.hDevMode != NULL ? (const DEVMODE*)::GlobalLock(m_pd.hDevMode) : NULL;
    // The DEVNAMES offsets count characters from the start of the block.
    const char* base = (const char*)pNames;
    m_pd.hDC = ::CreateDC(base + pNames->wDriverOffset, base + pNames->wDeviceOffset, base + pNames->wOutputOffset,
                          pMode);
    if (pMode != NULL)
        ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    return m_pd.hDC;
}

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)), m_bDirect(FALSE),
      m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(0), m_lpUserData(NULL)
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    if (m_pPD->m_pd.hDC != NULL)
        ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

UINT CPrintInfo::GetFromPage() const
{
    // Without PD_PAGENUMS the limits stand in for the range: after SetMaxPage(5) on a new
    // CPrintInfo, GetToPage answers 5 although nToPage is still 0xFFFF.
    return m_pPD->PrintRange() ? m_pPD->GetFromPage() : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->PrintRange() ? m_pPD->GetToPage() : GetMaxPage();
}
