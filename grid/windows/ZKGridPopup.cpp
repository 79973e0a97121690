/*
 * Shows a grid in a popup window that serves as a cell's drop-down list. A maker function
 * registered at start-up creates the popup; Setup then sizes, initialises, shows and focuses it.
 * Keys and clicks go to the shared grid routing, except those that mean pick or cancel, which go
 * to the owner. Losing the focus posts a message whose handler destroys the window, and from there
 * OnDestroy tells the owner that the popup is gone.
 */
#include "grid/windows/ZKGridPopup.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKGridPopup, CPopup)

namespace
{
// The drop-down grid cells make their popups through this.
CZKCellPopupGrid* MakePopupGrid()
{
    CZKGridPopup* pPopup = new CZKGridPopup;
    // The window is made during construction, so a null handle here means that creation failed and
    // the object is of no use.
    if (pPopup->m_hWnd == NULL)
    {
        delete pPopup;
        return NULL;
    }
    return pPopup;
}

// The comma expression exists for its side effect: initialising this constant registers the maker,
// so no other code has to call in.
const bool s_bMakerRegistered = (CZKDropDownGrid::SetPopupGridMaker(&MakePopupGrid), true);
} // namespace

// Entries here are searched before those of CZKGridWnd<CPopup>. A handler that does nothing or
// only calls Default therefore keeps the shared one from running, which is the purpose of OnSize,
// OnModifyButton and OnUnansweredMessage.
BEGIN_MESSAGE_MAP(CZKGridPopup, CZKGridWnd<CPopup>)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
    ON_EN_CHANGE(IDC_ZK_CELL_EDIT, OnCellEditChange)
    ON_BN_CLICKED(IDC_ZK_CELL_BUTTON, OnCellButtonClicked)
    ON_BN_DOUBLECLICKED(IDC_ZK_CELL_BUTTON, OnCellButtonDoubleClicked)
    ON_BN_CLICKED(IDC_ZK_MODBTN_ACCEPT, OnModifyButton)
    ON_BN_DOUBLECLICKED(IDC_ZK_MODBTN_ACCEPT, OnModifyButton)
    ON_BN_CLICKED(IDC_ZK_MODBTN_DELETE, OnModifyButton)
    ON_BN_DOUBLECLICKED(IDC_ZK_MODBTN_DELETE, OnModifyButton)
    ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgSetColWidth, OnUnansweredMessage)
    ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgGetColWidth, OnUnansweredMessage)
    ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgRestoreGridSettings, OnUnansweredMessage)
    ON_REGISTERED_MESSAGE(CZKGridEngine::s_msgCacheUpdate, OnUnansweredMessage)
    ON_REGISTERED_MESSAGE(s_msgPopupLostFocus, OnPopupLostFocus)
END_MESSAGE_MAP()

CZKGridPopup::CZKGridPopup() : m_pPopupOwner(NULL)
{
    m_routing.bInputCheck = FALSE;
    m_routing.bCtrlShortcuts = FALSE;
    m_routing.bListAppend = FALSE;
    m_routing.bDefaultAfterRButton = FALSE;
}

CZKGridPopup::~CZKGridPopup()
{
    // Deleted while its window lives: the window goes without coming back
    // to this object, which must not delete itself a second time.
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
    {
        // Once detached, the window no longer reaches OnDestroy of this object, so the destructor
        // has to tell the owner itself.
        HWND hWnd = Detach();
        ::DestroyWindow(hWnd);
    }
    TellOwnerGone();
}

void CZKGridPopup::TellOwnerGone()
{
    CZKPopupGridOwner* pOwner = m_pPopupOwner;
    // Cleared before the call, so OnDestroy followed by the destructor, or a callback that leads
    // back here, reports only once.
    m_pPopupOwner = NULL;
    if (pOwner != NULL)
        pOwner->OnPopupGone();
}

void CZKGridPopup::OnShown()
{
}

UINT CZKGridPopup::GetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

BOOL CZKGridPopup::Setup(int left, int top, int right, int bottom)
{
    if (m_hWnd == NULL)
        return FALSE;
    m_pOwnerWnd = this;
    // The window takes screen coordinates but the grid starts at its own origin: left 100 and
    // right 300 give a grid from 0 to 200.
    MoveWindow(left, top, right - left, bottom - top, TRUE);
    ::SetRect(&m_rcGrid, 0, 0, right - left, bottom - top);
    Initialize();
    OnShown();
    ShowWindow(SW_SHOW);
    // The popup closes by losing the focus, so it must first have it.
    SetFocus();
    return TRUE;
}

void CZKGridPopup::RepaintNow()
{
    if (m_hWnd == NULL)
        return;
    // The grid rectangle is refreshed first because the cell list and the metrics are worked out
    // from it.
    GetClientRect(&m_rcGrid);
    CZKGridDC dc(this);
    RefreshCellList(5, 0);
    RecalcMetrics(&dc);
}

// ---- messages ----

BOOL CZKGridPopup::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CZKGridPopup::OnSize(UINT, int, int)
{
    Default();
}

void CZKGridPopup::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Read before the release is routed, since routing may reset the pressed cell and the tracking
    // flags. The end of a row or column resize must not count as a pick.
    const BOOL bPressedOnCell = m_pMouseDownCell != NULL && !m_bTrackingRow && !m_bTrackingCol;
    RouteLButtonUp(nFlags, point);
    // A click on a cell picks the row, as a click on a drop list's item does.
    if (bPressedOnCell && m_pPopupOwner != NULL && InGridRect(point) && CellAt(point) != NULL)
        m_pPopupOwner->OnPopupPick();
}

void CZKGridPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Tab is consumed even when there is nowhere to go. When the focus does move, OnKillFocus
    // closes the popup.
    if (nChar == VK_TAB)
    {
        // Made without a parent, the popup usually has nowhere to send it.
        HWND hParent = ::GetParent(m_hWnd);
        HWND hNext = hParent != NULL ? ::GetNextDlgTabItem(hParent, m_hWnd, FALSE) : NULL;
        if (hNext != NULL)
            ::SetFocus(hNext);
        return;
    }
    // Without an owner, Enter and Escape go on to the current cell like other keys.
    if (m_pPopupOwner != NULL && (nChar == VK_RETURN || nChar == VK_ESCAPE))
    {
        if (nChar == VK_RETURN)
            m_pPopupOwner->OnPopupPick();
        else
            m_pPopupOwner->OnPopupEscape();
        return;
    }
    KeyToCurrentCell(nChar, nRepCnt, nFlags);
}

void CZKGridPopup::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CharToCurrentCell(nChar, nRepCnt, nFlags);
}

void CZKGridPopup::OnSetFocus(CWnd*)
{
    Default();
}

void CZKGridPopup::OnKillFocus(CWnd*)
{
    Default();
    // A selected range is reported while the window and its cells still exist.
    RECT range;
    if (GetSelectionRange(&range, 0))
        OnSelectionRangeChanged(&range, 0);
    // Destroyed from the queue, not inside the focus change Windows is making.
    ::PostMessage(m_hWnd, s_msgPopupLostFocus, 0, 0);
}

void CZKGridPopup::OnDestroy()
{
    // The owner is told after the default handling; the destructor's later call then finds no
    // owner and does nothing.
    Default();
    TellOwnerGone();
}

HBRUSH CZKGridPopup::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Only edit and list controls take cell colours, and only when a cell is found for the
    // control; everything else gets the default brush.
    if ((nCtlColor != CTLCOLOR_EDIT && nCtlColor != CTLCOLOR_LISTBOX) || pWnd == NULL || pDC == NULL)
        return (HBRUSH)Default();
    CZKGridCellObject* pCell = CellUnderControl(pWnd);
    if (pCell == NULL)
        return (HBRUSH)Default();
    return CellColours(pDC, pCell);
}

void CZKGridPopup::OnCellEditChange()
{
    // The one handler of the popup that input switched off stops.
    if (m_bInputEnabled)
        RouteEditChange();
}

void CZKGridPopup::OnCellButtonClicked()
{
    // A click may arrive after the control cell or its button has gone, so both are checked before
    // the cell is called.
    if (m_pControlCell != NULL && ::GetDlgItem(m_hWnd, IDC_ZK_CELL_BUTTON) != NULL)
        m_pControlCell->OnControlNotify1();
}

void CZKGridPopup::OnCellButtonDoubleClicked()
{
    if (m_pControlCell != NULL && ::GetDlgItem(m_hWnd, IDC_ZK_CELL_BUTTON) != NULL)
        m_pControlCell->OnControlNotify2();
}

void CZKGridPopup::OnModifyButton()
{
}

LRESULT CZKGridPopup::OnUnansweredMessage(WPARAM, LPARAM)
{
    return Default();
}

LRESULT CZKGridPopup::OnPopupLostFocus(WPARAM, LPARAM)
{
    // Closes the popup even if the focus has come back since the message was posted. The object
    // may delete itself as the window goes, so no member is used afterwards.
    DestroyWindow();
    return 0;
}
