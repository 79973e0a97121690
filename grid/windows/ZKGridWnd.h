#pragma once
// A framework window (TBase) with the grid engine behind it: the one message
// map of every grid window. A window class derives from CZKGridWnd<its
// framework base>, states its differences in m_routing and puts entries of
// its own map in front of these where it routes a message otherwise.

#include "grid/windows/ZKGridWndCore.h"
#include "grid/res/GridRes.h"

template <class TBase>
class CZKGridWnd : public TBase, public CZKGridWndCore
{
public:
    CZKGridWnd() : CZKGridWndCore(this)
    {
        s_msgLostFocus = ::RegisterWindowMessage("GCOLostFocus");
        m_nMsgLostFocus = s_msgLostFocus;
        if (s_msgControlCell == 0)
            s_msgControlCell = ::RegisterWindowMessage("ControlCell");
    }
    ~CZKGridWnd() override
    {
        // The window goes while the engine and its cells still exist: the
        // messages its destruction sends still find a whole grid.
        if (this->m_hWnd != NULL && CWnd::FromHandlePermanent(this->m_hWnd) == this)
            this->DestroyWindow();
    }

    // The id of "GCOLostFocus" for this kind of window.
    static inline UINT s_msgLostFocus = 0;

protected:
    afx_msg void OnPaint() { RoutePaint(); }
    afx_msg void OnSize(UINT nType, int cx, int cy) { RouteSize(nType, cx, cy); }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { RouteLButtonDown(nFlags, point); }
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { RouteLButtonUp(nFlags, point); }
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { RouteLButtonDblClk(nFlags, point); }
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point) { RouteRButtonDown(nFlags, point); }
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point) { RouteRButtonUp(nFlags, point); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point) { RouteMouseMove(nFlags, point); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { RouteKeyDown(nChar, nRepCnt, nFlags); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { RouteChar(nChar, nRepCnt, nFlags); }
    afx_msg void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar) { RouteHScroll(nCode, nPos, pBar); }
    afx_msg void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar) { RouteVScroll(nCode, nPos, pBar); }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { RouteTimer(nIDEvent); }
    afx_msg void OnSetFocus(CWnd* pOldWnd) { RouteSetFocus(pOldWnd); }
    afx_msg void OnKillFocus(CWnd* pNewWnd) { RouteKillFocus(pNewWnd); }
    afx_msg UINT OnGetDlgCode() { return GetDlgCode(); }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return RouteCtlColor(pDC, pWnd, nCtlColor); }
    afx_msg void OnEditClear() { RouteEditCommand(ID_EDIT_CLEAR); }
    afx_msg void OnEditCopy() { RouteEditCommand(ID_EDIT_COPY); }
    afx_msg void OnEditCut() { RouteEditCommand(ID_EDIT_CUT); }
    afx_msg void OnEditPaste() { RouteEditCommand(ID_EDIT_PASTE); }
    // The commands' state is the host's business.
    afx_msg void OnUpdateEditCommand(CCmdUI*) {}
    afx_msg void OnCellEditChange() { RouteEditChange(); }
    afx_msg void OnCellComboSelEndOk() { RouteComboNotify(1); }
    afx_msg void OnCellComboDropDown() { RouteComboNotify(2); }
    afx_msg void OnCellComboCloseUp() { RouteComboNotify(3); }
    afx_msg void OnCellListSelChange() { RouteListSelChange(); }
    afx_msg void OnCellButtonClicked() { RouteButtonNotify(1); }
    afx_msg void OnCellButtonDoubleClicked() { RouteButtonNotify(2); }
    afx_msg void OnCellAccept() { RouteModifyButton(IDC_ZK_MODBTN_ACCEPT); }
    afx_msg void OnCellDelete() { RouteModifyButton(IDC_ZK_MODBTN_DELETE); }
    afx_msg LRESULT OnControlCell(WPARAM wParam, LPARAM lParam) { return RouteControlCell(wParam, lParam); }
    afx_msg LRESULT OnLostFocusMsg(WPARAM wParam, LPARAM lParam) { return RouteLostFocus(wParam, lParam); }
    afx_msg LRESULT OnSetColWidthMsg(WPARAM wParam, LPARAM lParam) { return RouteSetColWidth(wParam, lParam); }
    afx_msg LRESULT OnGetColWidthMsg(WPARAM wParam, LPARAM lParam) { return RouteGetColWidth(wParam, lParam); }
    afx_msg LRESULT OnRestoreGridSettingsMsg(WPARAM wParam, LPARAM lParam)
    {
        return RouteRestoreGridSettings(wParam, lParam);
    }
    afx_msg LRESULT OnCacheUpdateMsg(WPARAM wParam, LPARAM lParam) { return RouteCacheUpdate(wParam, lParam); }

    DECLARE_MESSAGE_MAP()
};

// BEGIN_MESSAGE_MAP for a class template, written out.
template <class TBase>
const AFX_MSGMAP* CZKGridWnd<TBase>::GetMessageMap() const
{
    return GetThisMessageMap();
}

template <class TBase>
const AFX_MSGMAP* PASCAL CZKGridWnd<TBase>::GetThisMessageMap()
{
    typedef CZKGridWnd<TBase> ThisClass;
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
        ON_WM_PAINT()
        ON_WM_SIZE()
        ON_WM_LBUTTONDOWN()
        ON_WM_LBUTTONUP()
        ON_WM_LBUTTONDBLCLK()
        ON_WM_RBUTTONDOWN()
        ON_WM_RBUTTONUP()
        ON_WM_MOUSEMOVE()
        ON_WM_KEYDOWN()
        ON_WM_CHAR()
        ON_WM_HSCROLL()
        ON_WM_VSCROLL()
        ON_WM_TIMER()
        ON_WM_SETFOCUS()
        ON_WM_KILLFOCUS()
        ON_WM_GETDLGCODE()
        ON_WM_CTLCOLOR()
        ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
        ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
        ON_COMMAND(ID_EDIT_CUT, OnEditCut)
        ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
        ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateEditCommand)
        ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
        ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
        ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
        ON_EN_CHANGE(IDC_ZK_CELL_EDIT, OnCellEditChange)
        ON_CBN_SELENDOK(IDC_ZK_CELL_DROPLIST, OnCellComboSelEndOk)
        ON_CBN_DROPDOWN(IDC_ZK_CELL_DROPLIST, OnCellComboDropDown)
        ON_CBN_CLOSEUP(IDC_ZK_CELL_DROPLIST, OnCellComboCloseUp)
        ON_LBN_SELCHANGE(IDC_ZK_CELL_LIST, OnCellListSelChange)
        ON_BN_CLICKED(IDC_ZK_CELL_BUTTON, OnCellButtonClicked)
        ON_BN_DOUBLECLICKED(IDC_ZK_CELL_BUTTON, OnCellButtonDoubleClicked)
        ON_BN_CLICKED(IDC_ZK_MODBTN_ACCEPT, OnCellAccept)
        ON_BN_DOUBLECLICKED(IDC_ZK_MODBTN_ACCEPT, OnCellAccept)
        ON_BN_CLICKED(IDC_ZK_MODBTN_DELETE, OnCellDelete)
        ON_BN_DOUBLECLICKED(IDC_ZK_MODBTN_DELETE, OnCellDelete)
        ON_REGISTERED_MESSAGE(s_msgControlCell, OnControlCell)
        ON_REGISTERED_MESSAGE(s_msgLostFocus, OnLostFocusMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgSetColWidth, OnSetColWidthMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgGetColWidth, OnGetColWidthMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgRestoreGridSettings, OnRestoreGridSettingsMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgCacheUpdate, OnCacheUpdateMsg)
        { 0, 0, 0, 0, NULL, NULL }
    };
    static const AFX_MSGMAP messageMap = { &TBase::GetThisMessageMap, &_messageEntries[0] };
    return &messageMap;
}
