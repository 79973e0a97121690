#pragma once
// The grid control on a tab strip: the cell area fills the strip window's
// client area, the grid scrolls with the strip window's own bars and each
// tab stands for a sheet of the data source.
//
// Routing differences from CZKGridCtrl: a selection in a list cell appends
// no record, the cell that took a press gets no moves while a row or column
// is resized; paint, WM_INITMENU and the cell button are entries of this
// class's own map, the mouse, size, WM_HSCROLL and the Delete and Arrange tab
// commands entries of the multi-sheet map (ZKTabGridWnd.h), both in front of
// the shared one, as points outside the cell area belong to the tab strip.

#include "grid/windows/ZKTabGridWnd.h"

using CZKTabGridCtrlWnd = CZKTabGridWnd<CZKTabWnd, CZKGridWndCore>;

class CZKTabGridCtrl : public CZKTabGridCtrlWnd
{
    DECLARE_DYNCREATE(CZKTabGridCtrl)
public:
    CZKTabGridCtrl();
    ~CZKTabGridCtrl() override;

    using CZKTabWnd::Create;

    // ---- Tab window hooks ----
    // Over the parent's child with the id, when there is one (which goes);
    // on an existing window: data source detached, defaults, initialised again.
    BOOL Create(CWnd* pParentWnd, UINT nID, const RECT& rect) override;
    BOOL AreTabsShown() override;
    virtual void OnCreated();

    // ---- Engine operations bound to the tab window ----
    void SetDefaultSettings() override;
    // Also lays the cell mappings down for sheets without any.
    void CreateSheetSettings(CZKDataSource* pDataSource) override;

    // The window class, shared with every grid control of equal parameters.
    static CString s_strClassName;

protected:
    afx_msg void OnPaint();
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnCellButtonClicked();

    DECLARE_MESSAGE_MAP()
};
