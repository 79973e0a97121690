#pragma once
// A grid for tests: a framework window carrying the engine, shown as a
// top-level popup whose client area has the size asked for. It routes the
// window's messages to the engine's handlers as a grid window does.

#include "framework/ui/Gui.h"
#include "grid/engine/ZKGridEngine.h"

class CTestGridWnd : public CWnd, public CZKGridEngine
{
public:
    CTestGridWnd() {}
    ~CTestGridWnd() override;

    // Creates the window shown (not activated) with that client size and
    // makes it the engine's owner window.
    BOOL CreateShown(int cx, int cy);

    // Re-lays out, recomputes the metrics and paints at once.
    void RepaintNow() override;

    int m_nRepaints = 0;

    // Counts the structure-changed hook: a changed screen announces itself there.
    void OnStructureChanged(CZKGridEngine* pSender, int nFlag) override { m_nStructureChanges++; }
    int m_nStructureChanges = 0;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};
