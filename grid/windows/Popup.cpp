#include "grid/windows/Popup.h"

IMPLEMENT_DYNCREATE(CPopup, CWnd)

UINT CPopup::s_msgPopupLostFocus = 0;

namespace
{
// The popup whose constructor is creating its window: a creation that fails
// ends in PostNcDestroy, which must not delete an object still being built.
CPopup* s_pConstructing = nullptr;
}

BEGIN_MESSAGE_MAP(CPopup, CWnd)
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(s_msgPopupLostFocus, OnPopupLostFocus)
END_MESSAGE_MAP()

LPCTSTR CPopup::GetPopupClassName()
{
    // Registered once; the name stays registered for the rest of the run.
    static LPCTSTR s_lpszClassName = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return s_lpszClassName;
}

UINT CPopup::GetLostFocusMessage()
{
    if (s_msgPopupLostFocus == 0)
        s_msgPopupLostFocus = ::RegisterWindowMessage("Popup Lost Focus");
    return s_msgPopupLostFocus;
}

CPopup::CPopup()
{
    GetLostFocusMessage();
    CPopup* pOuter = s_pConstructing;
    s_pConstructing = this;
    CreateEx(0, GetPopupClassName(), NULL, WS_POPUP | WS_BORDER, 0, 0, 112, 96, NULL, NULL);
    s_pConstructing = pOuter;
}

CPopup::~CPopup()
{
}

void CPopup::PostNcDestroy()
{
    // A failed creation leaves the object to its maker, without a window.
    if (this != s_pConstructing)
        delete this;
}

void CPopup::OnKillFocus(CWnd* pNewWnd)
{
    Default();
    // Destroyed from the queue, not inside the focus change that Windows is making now.
    ::PostMessage(m_hWnd, s_msgPopupLostFocus, 0, 0);
}

LRESULT CPopup::OnPopupLostFocus(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}
