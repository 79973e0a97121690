#pragma once
// The grid control on a tab strip: the cell area fills the strip window's
// client area, the grid scrolls with the strip window's own bars and each
// tab stands for a sheet of the data source.
//
// Routing differences from CZKGridCtrl: a selection in a list cell appends
// no record; paint, size, mouse, WM_HSCROLL, WM_INITMENU, the cell button and
// the Delete and Arrange tab commands are entries of this class's own map,
// in front of the shared one, as points outside the cell area belong to the
// tab strip.

#include "grid/windows/ZKGridWnd.h"
#include "grid/windows/ZKTabWnd.h"

class CZKTabGridCtrl : public CZKGridWnd<CZKTabWnd>
{
    DECLARE_DYNCREATE(CZKTabGridCtrl)
public:
    CZKTabGridCtrl();
    ~CZKTabGridCtrl() override;

    using CZKTabWnd::Create;

    // ---- Tab window hooks ----
    void OnTabActivated(int nIndex, CZKWindowTab* pTab) override;
    // Ends the edit and keeps the tab while the entry is rejected; else the
    // live properties go into the sheet being left.
    BOOL CanDeactivateTab(int nIndex, CZKWindowTab* pTab) override;
    // Over the parent's child with the id, when there is one (which goes);
    // on an existing window: data source detached, defaults, initialised again.
    BOOL Create(CWnd* pParentWnd, UINT nID, const RECT& rect) override;
    BOOL AreTabsShown() override;
    void OnTabAdded(CString strName) override;
    void OnTabInserted(int nIndex, CString strName) override;
    void OnTabRenamed(int nIndex, CString strName) override;
    void OnTabDeleted(int nIndex) override;
    void OnTabMoved(int nIndex, int nDelta) override;
    UINT GetDlgCode() override;
    virtual void OnCreated();
    virtual void ShowOwnScrollBar(UINT nBar, BOOL bShow);
    virtual void InsertTabCommand();
    virtual void ArrangeTabsCommand();

    // ---- Engine operations bound to the tab window ----
    void RepaintNow() override;
    void ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable) override;
    void SetDataSource(CZKDataSource* pDataSource) override;
    void OnSheetAdded(CString name) override;
    void OnSheetDeleted(int nIndex) override;
    void OnSheetInserted(int nIndex, CString name) override;
    void OnSheetRenamed(int nIndex, CString name) override;
    void OnSheetMoved(int nIndex, int nDelta) override;
    void SetDefaultSettings() override;
    void GetGridClientRect(RECT* pRect) override;
    CScrollBar* GetGridScrollBar(int nBar) override;
    // Also lays the cell mappings down for sheets without any.
    void CreateSheetSettings(CZKDataSource* pDataSource) override;
    void SetShowTabs(BOOL bShow, BOOL bRedraw) override;

    // The tabs again from the data source's sheets; the active index stays.
    void SyncTabsWithDataSource(CZKDataSource* pDataSource);

    // The window class, shared with every grid control of equal parameters.
    static CString s_strClassName;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnCellButtonClicked();
    afx_msg void OnDeleteTab();
    afx_msg void OnArrangeTabs();

    // The class cursor is every grid window's: once the pointer is off the
    // splitter it must be back, also when it moved on into the cells.
    void RestoreClassCursor();

    DECLARE_MESSAGE_MAP()
};
