#pragma once
// The multi-sheet grid over a tab strip (TStrip: CZKTabWnd or CZKTabView)
// with the engine side TCore behind it: what the multi-sheet control and the
// multi-sheet view share. Each tab stands for a sheet of the data source,
// the cell area is the strip window's client area, the grid scrolls with the
// strip window's own bars, and points outside the cell area belong to the
// strip. Its map stands between the class's own and the shared grid map.

#include "grid/windows/ZKGridViewCore.h"
#include "grid/windows/ZKGridWnd.h"
#include "grid/windows/ZKTabView.h"
#include "grid/windows/ZKTabWnd.h"

template <class TStrip, class TCore>
class CZKTabGridWnd : public CZKGridWnd<TStrip, TCore>
{
public:
    // ---- Tab hooks ----
    void OnTabActivated(int nIndex, CZKWindowTab* pTab) override;
    // Ends the edit and keeps the tab while the entry is rejected; else the
    // live properties go into the sheet being left.
    BOOL CanDeactivateTab(int nIndex, CZKWindowTab* pTab) override;
    void OnTabAdded(CString strName) override;
    void OnTabInserted(int nIndex, CString strName) override;
    void OnTabRenamed(int nIndex, CString strName) override;
    void OnTabDeleted(int nIndex) override;
    void OnTabMoved(int nIndex, int nDelta) override;
    virtual void ShowOwnScrollBar(UINT nBar, BOOL bShow);
    virtual void InsertTabCommand();
    virtual void ArrangeTabsCommand();

    // ---- Engine operations bound to the strip window ----
    void RepaintNow() override;
    void ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable) override;
    void SetDataSource(CZKDataSource* pDataSource) override;
    void OnSheetAdded(CString name) override;
    void OnSheetDeleted(int nIndex) override;
    void OnSheetInserted(int nIndex, CString name) override;
    void OnSheetRenamed(int nIndex, CString name) override;
    void OnSheetMoved(int nIndex, int nDelta) override;
    void GetGridClientRect(RECT* pRect) override;
    CScrollBar* GetGridScrollBar(int nBar) override;
    void SetShowTabs(BOOL bShow, BOOL bRedraw) override;

    // The tabs again from the data source's sheets; the active index stays.
    void SyncTabsWithDataSource(CZKDataSource* pDataSource);

protected:
    // The strip and bars follow the edges before the engine lays out inside them.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // The tab scroller scrolls the tabs, any other bar the grid.
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDeleteTab();
    afx_msg void OnArrangeTabs();

    // The class cursor is every grid window's: once the pointer is off the
    // splitter it must be back, also when it moved on into the cells.
    void RestoreClassCursor();

    DECLARE_MESSAGE_MAP()
};

// Instantiated once, in ZKTabGridWnd.cpp, for the control and for the view.
extern template class CZKTabGridWnd<CZKTabWnd, CZKGridWndCore>;
extern template class CZKTabGridWnd<CZKTabView, CZKGridViewCore>;
