/*
 * Builds a view's window from a dialog template instead of a window class. Create loads the
 * template, hooks the coming window to this object and lets the dialog manager make it; OnCreate
 * runs inside that call and passes the waiting context to CView. Afterwards keyboard and mouse
 * messages are offered to the base class, then to the parent frames, then to dialog navigation.
 */
#include "framework/ui/FormView.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pCreateContext(NULL)
{
}

// Keeps the pointer, not a copy: the name must stay valid until Create has loaded the template.
CFormView::CFormView(LPCTSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName), m_pCreateContext(NULL)
{
}

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    LPCDLGTEMPLATE lpTemplate = AfxLoadDialogTemplate(m_lpszTemplateName);
    if (lpTemplate == NULL)
    {
        PostNcDestroy();
        return FALSE;
    }
    m_pCreateContext = pContext;
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetResourceHandle(), lpTemplate,
                                            pParentWnd != NULL ? pParentWnd->m_hWnd : NULL, AfxDlgProc, 0);
    // The hook was never used, so no window exists whose destruction would clean up; PostNcDestroy
    // is called by hand.
    if (!AfxUnhookWindowCreate())
    {
        PostNcDestroy();
        return FALSE;
    }
    // Here a window was attached and has gone again, taking the object through PostNcDestroy, so
    // no member is touched.
    if (hWnd == NULL)
        return FALSE;
    m_pCreateContext = NULL;

    // Measured before SetWindowPos below, while the window still has the template's size.
    CRect rectForm;
    GetClientRect(&rectForm);
    m_totalSize = rectForm.Size();
    SetDlgCtrlID((int)nID);
    // A view's border is a client edge, as for every view.
    if (dwStyle & WS_BORDER)
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    SetWindowPos(NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

// The dialog manager creates the window without the frame's context: it is handed over here.
int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    CREATESTRUCT cs = *lpCreateStruct;
    cs.lpCreateParams = m_pCreateContext;
    return CView::OnCreate(&cs);
}

void CFormView::OnInitialUpdate()
{
    // The controls are filled first, so the base class's initial update finds them holding the
    // members' values.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    // The form itself takes no input: the focus goes on to its first control.
    HWND hWndFirst = ::GetNextDlgTabItem(m_hWnd, NULL, FALSE);
    if (hWndFirst != NULL && hWndFirst != m_hWnd)
        ::SetFocus(hWndFirst);
    else
        CView::OnSetFocus(pOldWnd);
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CView::PreTranslateMessage(pMsg))
        return TRUE;
    if ((pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) &&
        (pMsg->message < WM_MOUSEFIRST || pMsg->message > WM_MOUSELAST))
        return FALSE;
    // IsDialogMessage would eat the frames' accelerators: they go first.
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame != NULL; pFrame = pFrame->GetParentFrame())
    {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CFormView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    // A 300 x 200 form in a 340 x 180 client area gives (-40, 20); with bShrinkOnly that becomes
    // (-40, 0), so the frame gets narrower but no taller.
    CSize delta(m_totalSize.cx - rectClient.Width(), m_totalSize.cy - rectClient.Height());
    if (bShrinkOnly)
    {
        if (delta.cx > 0) delta.cx = 0;
        if (delta.cy > 0) delta.cy = 0;
    }
    if (delta.cx == 0 && delta.cy == 0)
        return;
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    pFrame->SetWindowPos(NULL, 0, 0, rectFrame.Width() + delta.cx, rectFrame.Height() + delta.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
