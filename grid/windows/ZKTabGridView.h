#pragma once
// The multi-sheet grid as a document view: the tab view with the grid in its
// client area, scrolled by the tab view's own bars, one tab per sheet of the
// data source. As a view it draws through OnDraw, follows update hints,
// prints through a print report and keeps the panes of a splitter in step.
//
// Routing differences from CZKGridCtrl: as the grid view's (no Ctrl
// shortcuts, characters also with input off, the right button's capture
// before the input check, no dialog code), but a choice in any cell list
// only notifies the cell, typing into the new-record row writes the text, a
// mouse move runs no default window procedure, and the mouse, WM_HSCROLL and
// WM_SIZE share the tab strip as the multi-sheet control does (ZKTabGridWnd.h).

#include "grid/windows/ZKTabGridWnd.h"

using CZKTabGridViewWnd = CZKTabGridWnd<CZKTabView, CZKGridViewCore>;

class CZKTabGridView : public CZKTabGridViewWnd
{
    DECLARE_DYNCREATE(CZKTabGridView)
public:
    CZKTabGridView();
    ~CZKTabGridView() override;

    // ---- Tab view hooks ----
    // Also the cell-class assignments go into the sheet being left.
    BOOL CanDeactivateTab(int nIndex, CZKWindowTab* pTab) override;
    // The data source's tabs-shown flag; TRUE without a data source.
    BOOL AreTabsShown() override;
    // Also repaints the grid area at once.
    void OnTabMoved(int nIndex, int nDelta) override;

    // ---- Framework operations ----
    // The grid where the client area needs painting, the strip where it does.
    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Hint 4 from this view: the grid area is repainted.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    // The tab children, the class cursor and the tabs, at the initial update.
    void OnInitialUpdateChildren() override;
    // Through this view's WM_HSCROLL handler: the tab scroller stays its own.
    void PaneHScroll(UINT nCode, int nPosition) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg UINT OnGetDlgCode();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnEditUndo();
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    // A new row count from the data source: rows past it are scrolled away.
    afx_msg LRESULT OnCacheUpdate(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
