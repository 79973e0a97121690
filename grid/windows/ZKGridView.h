#pragma once
// The grid as a document view: a frame or a splitter creates it like any
// view; it draws through OnDraw, follows its document's update hints, prints
// through a print report and, in a splitter with synchronisation on, keeps
// its panes showing one grid.
//
// Routing differences from CZKGridCtrl: no dialog code or creation handling
// of its own, no Ctrl shortcuts, characters and the horizontal bar work also
// with input switched off, the right button takes and releases the capture
// before the input check, a drag starts only while no cell edits, a choice
// in a cell's list appends no record, typing into the new-record row leaves
// the text to the editor, and a choice in a drop-down list's combo box in
// the new-record row appends one.

#include "grid/windows/ZKGridViewCore.h"
#include "grid/windows/ZKGridWnd.h"

// The framework view with the grid views' engine side behind it.
using CZKGridViewWnd = CZKGridWnd<CView, CZKGridViewCore>;

class CZKGridView : public CZKGridViewWnd
{
    DECLARE_DYNCREATE(CZKGridView)
public:
    CZKGridView();
    ~CZKGridView() override;

    // ---- Framework operations ----
    void OnDraw(CDC* pDC) override;
    // The engine's mapping mode and the grid font.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // ---- Engine operations ----
    // Only the active pane of a synchronised splitter frames its current cell.
    void InvertCellRect(CDC* pDC, const RECT* pRect, int nFlag) override;
    // Redraws the cell being left or entered in the other panes; a grid view
    // commits no record when its current row changes.
    BOOL OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnEditUndo();
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnCellComboSelEndOk();

    DECLARE_MESSAGE_MAP()
};
