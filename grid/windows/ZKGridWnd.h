/*
 * Connects MFC's message dispatch to the grid engine: each window message, command and control
 * notification that the map lists reaches a small handler here, which passes it on to a method of
 * TCore. The constructor gives the core a pointer to the window and registers the message ids the
 * map needs, and the destructor destroys the window before either base goes. The map is a static
 * table for each instantiation and is chained to the map of TBase, so a message without an entry
 * here is handled as in a plain TBase window.
 */
#pragma once
// A framework window (TBase) with the grid engine behind it: the one message
// map of every grid window. A window class derives from CZKGridWnd<its
// framework base>, states its differences in m_routing and puts entries of
// its own map in front of these where it routes a message otherwise. TCore
// is the engine side: CZKGridWndCore, or the views' CZKGridViewCore.

#include "grid/windows/ZKGridWndCore.h"
#include "grid/res/GridRes.h"

// TBase stands first because MFC calls handlers through a CCmdTarget pointer and expects the
// window class to be the first base. The order also means that TBase is constructed before TCore
// and destroyed after it.
template <class TBase, class TCore = CZKGridWndCore>
class CZKGridWnd : public TBase, public TCore
{
public:
    // The TBase part already exists when TCore receives the pointer, but there is no window handle
    // yet.
    CZKGridWnd() : TCore(this)
    {
        // RegisterWindowMessage returns the same id for the same string throughout a session, so
        // registering again with every new window does no harm. The core gets a copy in
        // m_nMsgLostFocus because the static belongs to the template instantiation.
        s_msgLostFocus = ::RegisterWindowMessage("GCOLostFocus");
        this->m_nMsgLostFocus = s_msgLostFocus;
        // This id is one static shared by all instantiations; zero means that no grid window has
        // registered it yet.
        if (CZKGridWndCore::s_msgControlCell == 0)
            CZKGridWndCore::s_msgControlCell = ::RegisterWindowMessage("ControlCell");
    }
    // Parts added by derived classes are gone when this body runs, so the messages sent by
    // DestroyWindow are looked up from this class's map onwards. The permanent-map test makes sure
    // that the handle still belongs to this object.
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
    afx_msg void OnPaint() { this->RoutePaint(); }
    afx_msg void OnSize(UINT nType, int cx, int cy) { this->RouteSize(nType, cx, cy); }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { this->RouteLButtonDown(nFlags, point); }
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { this->RouteLButtonUp(nFlags, point); }
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { this->RouteLButtonDblClk(nFlags, point); }
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point) { this->RouteRButtonDown(nFlags, point); }
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point) { this->RouteRButtonUp(nFlags, point); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point) { this->RouteMouseMove(nFlags, point); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { this->RouteKeyDown(nChar, nRepCnt, nFlags); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { this->RouteChar(nChar, nRepCnt, nFlags); }
    afx_msg void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar) { this->RouteHScroll(nCode, nPos, pBar); }
    afx_msg void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar) { this->RouteVScroll(nCode, nPos, pBar); }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { this->RouteTimer(nIDEvent); }
    afx_msg void OnSetFocus(CWnd* pOldWnd) { this->RouteSetFocus(pOldWnd); }
    afx_msg void OnKillFocus(CWnd* pNewWnd) { this->RouteKillFocus(pNewWnd); }
    // Answers the dialog manager, which asks a control which keys it wants before using them for
    // navigation.
    afx_msg UINT OnGetDlgCode() { return this->GetDlgCode(); }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return this->RouteCtlColor(pDC, pWnd, nCtlColor); }
    afx_msg void OnEditClear() { this->RouteEditCommand(ID_EDIT_CLEAR); }
    afx_msg void OnEditCopy() { this->RouteEditCommand(ID_EDIT_COPY); }
    afx_msg void OnEditCut() { this->RouteEditCommand(ID_EDIT_CUT); }
    afx_msg void OnEditPaste() { this->RouteEditCommand(ID_EDIT_PASTE); }
    // The commands' state is the host's business.
    afx_msg void OnUpdateEditCommand(CCmdUI*) {}
    afx_msg void OnCellEditChange() { this->RouteEditChange(); }
    // The number tells RouteComboNotify which of the cell's notify methods to call: 1 for an
    // accepted choice, 2 for the list opening, 3 for its closing.
    afx_msg void OnCellComboSelEndOk() { this->RouteComboNotify(1); }
    afx_msg void OnCellComboDropDown() { this->RouteComboNotify(2); }
    afx_msg void OnCellComboCloseUp() { this->RouteComboNotify(3); }
    afx_msg void OnCellListSelChange() { this->RouteListSelChange(); }
    // Here 1 stands for a click and 2 for a double-click, a numbering separate from that of the
    // combo box.
    afx_msg void OnCellButtonClicked() { this->RouteButtonNotify(1); }
    afx_msg void OnCellButtonDoubleClicked() { this->RouteButtonNotify(2); }
    // The map sends both clicks and double-clicks here, so the second of two quick presses counts
    // as a press too.
    afx_msg void OnCellAccept() { this->RouteModifyButton(IDC_ZK_MODBTN_ACCEPT); }
    afx_msg void OnCellDelete() { this->RouteModifyButton(IDC_ZK_MODBTN_DELETE); }
    afx_msg LRESULT OnControlCell(WPARAM wParam, LPARAM lParam) { return this->RouteControlCell(wParam, lParam); }
    afx_msg LRESULT OnLostFocusMsg(WPARAM wParam, LPARAM lParam) { return this->RouteLostFocus(wParam, lParam); }
    afx_msg LRESULT OnSetColWidthMsg(WPARAM wParam, LPARAM lParam) { return this->RouteSetColWidth(wParam, lParam); }
    afx_msg LRESULT OnGetColWidthMsg(WPARAM wParam, LPARAM lParam) { return this->RouteGetColWidth(wParam, lParam); }
    afx_msg LRESULT OnRestoreGridSettingsMsg(WPARAM wParam, LPARAM lParam)
    {
        return this->RouteRestoreGridSettings(wParam, lParam);
    }
    afx_msg LRESULT OnCacheUpdateMsg(WPARAM wParam, LPARAM lParam) { return this->RouteCacheUpdate(wParam, lParam); }

    // Declares GetMessageMap and GetThisMessageMap, which are defined below the class because the
    // usual macro does not fit a template with two parameters.
    DECLARE_MESSAGE_MAP()
};

// BEGIN_MESSAGE_MAP for a class template, written out.
template <class TBase, class TCore>
const AFX_MSGMAP* CZKGridWnd<TBase, TCore>::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Builds the map on the first call and returns the same object afterwards. It is static so that a
// derived class's map can name it as its base map.
template <class TBase, class TCore>
const AFX_MSGMAP* PASCAL CZKGridWnd<TBase, TCore>::GetThisMessageMap()
{
    // The ON_WM macros refer to handlers as members of ThisClass, so the typedef must have exactly
    // this name.
    typedef CZKGridWnd<TBase, TCore> ThisClass;
    // The ON_REGISTERED_MESSAGE entries hold the address of the id variable, not its value, so an
    // id registered after the table was built is still found. The entry of zeros ends the table,
    // and entries placed after it would never be reached.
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
        ON_REGISTERED_MESSAGE(CZKGridWndCore::s_msgControlCell, OnControlCell)
        ON_REGISTERED_MESSAGE(s_msgLostFocus, OnLostFocusMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgSetColWidth, OnSetColWidthMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgGetColWidth, OnGetColWidthMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgRestoreGridSettings, OnRestoreGridSettingsMsg)
        ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgCacheUpdate, OnCacheUpdateMsg)
        { 0, 0, 0, 0, NULL, NULL }
    };
    // MFC searches the entries here first and then follows the first member to the map of TBase.
    static const AFX_MSGMAP messageMap = { &TBase::GetThisMessageMap, &_messageEntries[0] };
    return &messageMap;
}
