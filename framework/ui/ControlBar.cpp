/*
 * Lays bars out along a frame's edge, paints their face and refreshes their items at idle time
 * through the parent frame.
 */
#include "framework/ui/ControlBar.h"
#include "framework/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_dwStyle(0), m_dwDockStyle(0)
{
}

void CControlBar::PlaceInFrame(CRect& rectAvail)
{
    CRect rect;
    GetWindowRect(&rect);
    int cy = rect.Height();
    // In a 400 by 300 area, a bottom-aligned bar 20 high goes to y 280 and leaves bottom at 280;
    // with another alignment it goes to y 0 and top becomes 20.
    if (m_dwStyle & CBRS_ALIGN_BOTTOM)
    {
        SetWindowPos(NULL, rectAvail.left, rectAvail.bottom - cy, rectAvail.Width(), cy, SWP_NOZORDER | SWP_NOACTIVATE);
        rectAvail.bottom -= cy;
    }
    else
    {
        SetWindowPos(NULL, rectAvail.left, rectAvail.top, rectAvail.Width(), cy, SWP_NOZORDER | SWP_NOACTIVATE);
        rectAvail.top += cy;
    }
}

BOOL CControlBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    ::FillRect(pDC->m_hDC, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    // TRUE tells Windows that the background is done, so it is not erased again.
    return TRUE;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (IsVisible())
    {
        if (CFrameWnd* pTarget = GetParentFrame())
            OnUpdateCmdUI(pTarget, (BOOL)wParam);
    }
    return 0;
}
