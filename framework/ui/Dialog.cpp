/*
 * Runs dialogs built from a template, modal through DoModal or modeless through Create and
 * CreateIndirect. Both ways arm the window creation hook with this object before Windows makes the
 * window, because AfxDlgProc looks the object up by its handle when WM_INITDIALOG arrives.
 * OnInitDialog then fills the controls from the members, and OnOK reads them back before the
 * dialog ends.
 */
#include "framework/ui/Dialog.h"
#include "framework/ui/WinApp.h"
#include <new>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // FALSE leaves the message to the system's default dialog handling.
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* pDlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (pDlg != NULL)
    {
        // Windows calls this too: nothing thrown may pass through it.
        MSG msg = { hWnd, message, wParam, lParam };
        try
        {
            return pDlg->OnInitDialog();
        }
        catch (CException& e)
        {
            AfxProcessWndProcException(&e, &msg);
        }
        catch (std::bad_alloc&)
        {
            // bad_alloc is no CException, so it is wrapped in one to go through the same
            // reporting.
            CMemoryException e;
            AfxProcessWndProcException(&e, &msg);
        }
        // Half initialised, its data would be taken back on OK: it ends as
        // a dialog that could not be made.
        ::EndDialog(hWnd, -1);
        return FALSE;
    }
    // A form view: its initial update comes later and sets the focus then.
    return FALSE;
}

LPCDLGTEMPLATE AFXAPI AfxLoadDialogTemplate(LPCTSTR lpszTemplateName)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    if (hResource == NULL)
        return NULL;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    return hTemplate != NULL ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : NULL;
}

CDialog::CDialog() : m_lpszTemplateName(NULL), m_lpDialogTemplate(NULL), m_pParentWnd(NULL)
{
}

// The id is packed into the pointer value: m_lpszTemplateName is then no readable string and may
// only be passed to resource functions.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_lpDialogTemplate(NULL), m_pParentWnd(pParentWnd)
{
}

// Only the pointer is kept, so the name must stay valid until DoModal has loaded the template.
CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_lpDialogTemplate(NULL), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // Destroys the window only while the handle still maps to this object.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

namespace
{
HWND OwnerWindow(CWnd* pParentWnd)
{
    if (pParentWnd != NULL)
        return pParentWnd->m_hWnd;
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
}
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    LPCDLGTEMPLATE lpTemplate = AfxLoadDialogTemplate(lpszTemplateName);
    if (lpTemplate == NULL)
        return FALSE;
    return CreateIndirect(lpTemplate, pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetResourceHandle(), lpDialogTemplate, OwnerWindow(pParentWnd),
                                            AfxDlgProc, 0);
    // A hook still armed means that no window was ever attached, so no window destruction would
    // trigger PostNcDestroy; it is called by hand. An override may delete the object there, which
    // is why only the local hWnd is used afterwards.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return hWnd != NULL;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    // A template in memory takes precedence over a resource name.
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    if (lpTemplate == NULL && m_lpszTemplateName != NULL)
        lpTemplate = AfxLoadDialogTemplate(m_lpszTemplateName);
    if (lpTemplate == NULL)
        return -1;
    AfxHookWindowCreate(this);
    INT_PTR nResult = ::DialogBoxIndirectParam(AfxGetResourceHandle(), lpTemplate, OwnerWindow(m_pParentWnd),
                                               AfxDlgProc, 0);
    // Disarms the hook even if creation failed, or it would catch the next window made.
    AfxUnhookWindowCreate();
    return nResult;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard and mouse input: IsDialogMessage dispatches whatever it is given.
    if ((pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) &&
        (pMsg->message < WM_MOUSEFIRST || pMsg->message > WM_MOUSELAST))
        return FALSE;
    // TRUE means the message has been dispatched already, and the caller must not dispatch it
    // again. Enter and Esc arrive this way as IDOK and IDCANCEL.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CDialog::OnOK()
{
    // A field that fails its check keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // No data is read back, so the members keep their values.
    EndDialog(IDCANCEL);
}
