/*
 * Creates the grid window in place of a dialog's placeholder control, or at a given rectangle,
 * then sizes, initialises and paints the grid.
 */
#include "grid/windows/ZKGridCtrl.h"

IMPLEMENT_DYNCREATE(CZKGridCtrl, CWnd)

CString CZKGridCtrl::s_strClassName;

CZKGridCtrl::CZKGridCtrl()
{
    // The name is static, so later controls reuse the registered class. CS_DBLCLKS is what makes
    // Windows send double-click messages.
    if (s_strClassName.IsEmpty())
        s_strClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
}

CZKGridCtrl::~CZKGridCtrl()
{
}

BOOL CZKGridCtrl::Create(CWnd* pParentWnd, UINT nID, const RECT& rect)
{
    CRect rc(rect);
    HWND hPlaceholder = pParentWnd != NULL ? ::GetDlgItem(pParentWnd->m_hWnd, (int)nID) : NULL;
    if (hPlaceholder != NULL)
    {
        ::GetWindowRect(hPlaceholder, &rc);
        pParentWnd->ScreenToClient(&rc);
    }
    BOOL bResult = TRUE;
    if (m_hWnd == NULL)
    {
        // The placeholder's rectangle has been read by now; destroying it frees the id for the
        // grid.
        if (hPlaceholder != NULL)
            ::DestroyWindow(hPlaceholder);
        m_pOwnerWnd = this;
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | (m_bBorder ? WS_BORDER : 0);
        bResult = CreateEx(0, s_strClassName, "GridClass", dwStyle, rc, pParentWnd, nID);
    }
    // The engine gets its size before Initialize and the first repaint.
    OnGridSize((UINT)-1, rc.Width(), rc.Height());
    OnCreated();
    if (bResult)
        Initialize();
    RepaintNow();
    RefreshCellList(0, 0);
    return bResult;
}

void CZKGridCtrl::OnCreated()
{
}
