#pragma once
#include "framework/ui/Layer.h"
// CControlBar: a bar along one edge of a frame (tool bar, status bar). The bar
// style (alignment, borders, tool tips) is the bar's own state: Windows does
// not keep it. Bars stay docked at the edge they were created for; docking
// only records the allowed sides.

#include "framework/ui/Wnd.h"
#include <commctrl.h>

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle & CBRS_ALL; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    CFrameWnd* GetDockingFrame() const { return GetParentFrame(); }

    // Places the bar along its edge of rectAvail (client coordinates of the
    // frame) and takes its thickness off the rectangle.
    virtual void PlaceInFrame(CRect& rectAvail);
    // Updates the bar's items through pTarget's command route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    DWORD m_dwStyle;
    DWORD m_dwDockStyle;

protected:
    // Bars paint their own face: a flat tool bar is transparent, and the
    // frame leaves its client area to the view.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
