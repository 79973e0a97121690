/*
 * Forwards window messages to the engine's OnGrid handlers, so a test can drive the grid with real
 * Windows input and painting. CreateShown has to come first, because it makes the window, corrects
 * its size and sets the owner before the first paint. After that RepaintNow brings the layout up
 * to date and paints without waiting for the message loop.
 */
#include "tests/support/grid/TestGridWnd.h"
#include "grid/engine/ZKGridDC.h"

BEGIN_MESSAGE_MAP(CTestGridWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_TIMER()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CTestGridWnd::~CTestGridWnd()
{
    // Destroyed here, while this class is still whole, so that messages sent during destruction
    // still find its handlers and the engine.
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CTestGridWnd::CreateShown(int cx, int cy)
{
    // Without CS_DBLCLKS Windows sends no double-click messages, and OnLButtonDblClk would not be
    // reached.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOOLWINDOW, lpszClass, "GridClass", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, cx, cy,
                  NULL, NULL, NULL))
        return FALSE;
    // The scroll bars take part of the window: grow it until the client has the size asked for.
    CRect rcClient;
    // For example, with 300 asked for and a client 283 wide, the window becomes 300 + 17 = 317
    // wide, and the client comes out at 300.
    GetClientRect(&rcClient);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, cx + (cx - rcClient.Width()), cy + (cy - rcClient.Height()),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    m_pOwnerWnd = this;
    ShowWindow(SW_SHOWNOACTIVATE);
    UpdateWindow();
    return TRUE;
}

void CTestGridWnd::RepaintNow()
{
    // Counted before the window check, so tests can count repaint requests on a grid that has no
    // window.
    m_nRepaints++;
    if (m_hWnd == NULL)
        return;
    GetClientRect(&m_rcGrid);
    if (m_bInitialized)
        RefreshCellList(5, 0);
    {
        // The inner block ends the device context's life before the painting below starts.
        CZKGridDC dc(this);
        RecalcMetrics(&dc);
    }
    // Nothing is erased, as the grid draws over the old picture; UpdateWindow then sends the paint
    // message at once instead of leaving it queued.
    Invalidate(FALSE);
    UpdateWindow();
}

void CTestGridWnd::OnPaint()
{
    // CPaintDC is needed even if nothing is drawn: it validates the update region, and without
    // that Windows would keep sending paint messages.
    CPaintDC dc(this);
    OnGridDraw(&dc);
}

void CTestGridWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    OnGridSize(nType, cx, cy);
}

void CTestGridWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    OnGridMouseMove(nFlags, point);
}

void CTestGridWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    OnGridLButtonDown(nFlags, point);
}

void CTestGridWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    OnGridLButtonUp(nFlags, point);
}

void CTestGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnGridLButtonDblClk(nFlags, point);
}

void CTestGridWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    OnGridKeyDown(nChar, nRepCnt, nFlags);
}

void CTestGridWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    OnGridChar(nChar, nRepCnt, nFlags);
}

void CTestGridWnd::OnTimer(UINT_PTR nIDEvent)
{
    OnGridTimer((UINT)nIDEvent);
}

void CTestGridWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The call is virtual, so a derived grid that overrides OnGridHScroll sees the scroll before
    // the engine does.
    OnGridHScroll(nSBCode, (int)nPos, pScrollBar);
}

void CTestGridWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    OnGridVScroll(nSBCode, (int)nPos, pScrollBar);
}

BOOL CTestGridWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Over the scroll bars and other non-client parts the framework picks the cursor.
    if (nHitTest != HTCLIENT)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    // The message carries no coordinates, so the mouse position is fetched and turned from screen
    // into client coordinates.
    POINT pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_hWnd, &pt);
    return OnGridSetCursor(0, &pt);
}
