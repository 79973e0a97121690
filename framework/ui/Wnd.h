/*
 * Declares the window object, its default message handlers and the adaptors that connect
 * message-map entries to typed handlers. Most members forward to the Windows call of the same name
 * with m_hWnd, and those that return a window wrap its handle through FromHandle, so such a
 * pointer may be temporary. A message comes in through AfxWndProc, WindowProc and OnWndMsg; the
 * map entry's AfxSig_ adaptor unpacks wParam and lParam, calls the handler and stores its result.
 * A handler passes the message on with Default(), which reads the thread's current message instead
 * of the handler's arguments.
 */
#pragma once
#include "framework/ui/Layer.h"
// CWnd: a window object bound to one window handle.
//
// Every window the framework creates is subclassed with the framework's window
// procedure from its very first message (a thread-local CBT hook attaches the
// object when Windows creates the window), so WM_NCCREATE and WM_CREATE
// already reach the object's message map. Permanent objects are in the
// thread's handle map from Attach to Detach; FromHandle wraps any other
// window in a temporary CWnd that is deleted at idle time.

#include "framework/ui/CmdTarget.h"
#include "framework/ui/CmdUI.h"
#include "framework/ui/Rect.h"
#include "framework/ui/DC.h"
#include "framework/ui/Menu.h"

// windowsx.h is not included: its macros (SubclassWindow, ...) clash with members.
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
// The cast through short keeps the sign: an lParam of 0xFFFB000A gives x = 10 and y = -5, where
// HIWORD alone would give 65531.
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif
// The colour requests WM_CTLCOLORMSGBOX ... WM_CTLCOLORSTATIC reach one handler.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif


// Pointers to these classes are enough here, which keeps their headers out of this one.
class CWnd;
class CScrollBar;
class CFrameWnd;
class CView;
class CDocument;
class CDocTemplate;
class CDataExchange;
class COleDropTarget;

// What a frame hands to the windows it creates (lpCreateParams).
struct CCreateContext
{
    CCreateContext() : m_pNewViewClass(NULL), m_pCurrentDoc(NULL), m_pNewDocTemplate(NULL),
                       m_pLastView(NULL), m_pCurrentFrame(NULL) {}
    // Plain pointers without ownership: the structure has no destructor and frees nothing. It
    // reaches WM_CREATE as lpCreateParams, so it has to live until the creation call returns.
    CRuntimeClass* m_pNewViewClass;
    CDocument* m_pCurrentDoc;
    CDocTemplate* m_pNewDocTemplate;
    CView* m_pLastView;
    CFrameWnd* m_pCurrentFrame;
};

// The framework's private messages.
#define WM_SETMESSAGESTRING   0x0362   // wParam string id or 0, lParam text: the message pane
#define WM_IDLEUPDATECMDUI    0x0363   // wParam TRUE: disable commands without a handler
#define WM_INITIALUPDATE      0x0364   // sent to the views of a new frame or document
#define WM_SIZEPARENT         0x0361

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    // Creates no window. m_hWnd stays NULL until a creation call, Attach or SubclassWindow binds
    // one.
    CWnd();
    ~CWnd() override;                  // destroys a window it still owns

    // NULL before the window exists and again after WM_NCDESTROY. In a temporary object the handle
    // is merely borrowed.
    HWND m_hWnd;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Compares windows, not objects: a wrapper and a permanent object for the same handle are
    // equal, and so are two objects without a window.
    BOOL operator==(const CWnd& wnd) const { return m_hWnd == wnd.m_hWnd; }
    BOOL operator!=(const CWnd& wnd) const { return m_hWnd != wnd.m_hWnd; }

    // For SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // ---- handle map ----
    static CWnd* PASCAL FromHandle(HWND hWnd);          // permanent object, or a temporary one
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd); // NULL when none
    // Pointers that FromHandle gave for unbound windows are invalid afterwards. Keep the HWND
    // instead when a window must be remembered across messages.
    static void PASCAL DeleteTempMap();
    // Binds without subclassing: the object is found by handle, but messages do not reach its map
    // until AfxWndProc is installed. FALSE for a NULL handle.
    BOOL Attach(HWND hWndNew);
    // Gives the handle back and leaves the window alive. The window procedure is not restored;
    // UnsubclassWindow does that as well.
    HWND Detach();
    // Binds an existing window: the framework's window procedure goes in front of its own.
    BOOL SubclassWindow(HWND hWnd);
    // pParent must be an object with a window. FALSE when it has no control with this id or when
    // the control already has a permanent object.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Puts the previous window procedure back and unbinds the object. The window lives on and its
    // handle is returned.
    HWND UnsubclassWindow();

    // ---- creation and destruction ----
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    // Both overloads end here. On FALSE PostNcDestroy has already run, so an object that deletes
    // itself there must not be used again.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
    // rect holds edges, not a size; width and height are computed from them. A NULL parent is
    // allowed.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    // FALSE when there is no window. An object that deletes itself in PostNcDestroy is gone when
    // this returns.
    virtual BOOL DestroyWindow();
    // Called before the window exists, so m_hWnd is still NULL. An override may change cs, and
    // FALSE cancels the creation. CWnd's version fills in a class where none was named.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after the last message (WM_NCDESTROY); windows that own themselves delete themselves here.
    virtual void PostNcDestroy();
    // Called once the object is attached but before AfxWndProc is installed: m_hWnd is valid,
    // m_pfnSuper is not set yet. For a new window this is ahead of WM_NCCREATE.
    virtual void PreSubclassWindow();

    // ---- message processing ----
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE means the message was handled and *pResult holds the answer. On FALSE WindowProc
    // ignores *pResult and runs the default processing.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Calls the procedure the window had before the framework's, or the system default when there
    // is none.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Routes menu, accelerator and control commands through OnCmdMsg. TRUE also when the command
    // was disabled and therefore not run.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // lParam must point to a valid NMHDR, which OnWndMsg checks first. The sender's idFrom selects
    // the handler.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // TRUE means the message was taken and ends the walk, so windows further out do not see it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A message a control sent its parent (WM_DRAWITEM), handed back to the
    // control's own object; TRUE when the control took it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) { return FALSE; }
    // PreTranslateMessage of the framework windows from the message's window
    // up to hWndStop, innermost first; TRUE when one of them took it.
    static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    // The default processing of the message being handled now.
    LRESULT Default();
    // The message being handled now on this thread.
    static const MSG* PASCAL GetCurrentMessage();

    // ---- data exchange ----
    virtual void DoDataExchange(CDataExchange* pDX);
    // FALSE when a field failed (the user was told; the focus is on it).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // ---- state ----
    DWORD GetStyle() const { return (DWORD)::GetWindowLongPtr(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return (DWORD)::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE); }
    // FALSE when the style already was as asked, in which case nothing is set or redrawn. Nonzero
    // nFlags are passed to SetWindowPos, for example SWP_FRAMECHANGED.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    // Answers the previous id.
    int SetDlgCtrlID(int nID) { return (int)::SetWindowLongPtr(m_hWnd, GWLP_ID, nID); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    // Answers the state before the call: nonzero when the window was disabled.
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->m_hWnd); }

    void SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
    // nMaxCount includes the terminator, so 10 leaves room for 9 characters and longer text is cut
    // off.
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const { return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount); }
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    // The window does not take over the font, which must exist for as long as the window uses it.
    // NULL selects the system font.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE)
    {
        ::SendMessage(m_hWnd, WM_SETFONT, (WPARAM)(pFont != NULL ? pFont->m_hObject : NULL), bRedraw);
    }
    CFont* GetFont() const { return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0)); }
    // TRUE is ICON_BIG (1) and FALSE is ICON_SMALL (0). Answers the icon set before, which the
    // caller still has to deal with.
    HICON SetIcon(HICON hIcon, BOOL bBigIcon) { return (HICON)::SendMessage(m_hWnd, WM_SETICON, bBigIcon, (LPARAM)hIcon); }
    HICON GetIcon(BOOL bBigIcon) const { return (HICON)::SendMessage(m_hWnd, WM_GETICON, bBigIcon, 0); }

    // ---- size and position ----
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    // Turns edges into a size: {10, 10, 60, 40} places the window at 10, 10 with 50 by 30.
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE)
    {
        ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
    }
    // A NULL pWndInsertAfter has the same value as HWND_TOP and raises the window. Pass
    // SWP_NOZORDER to keep its place in the order.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
    {
        return ::SetWindowPos(m_hWnd, pWndInsertAfter != NULL ? pWndInsertAfter->m_hWnd : NULL, x, y, cx, cy, nFlags);
    }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    // In client coordinates, so left and top are 0 and right and bottom are the size.
    // GetWindowRect answers in screen coordinates.
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    // The caller has to set lpwndpl->length before the call.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const { return ::GetWindowPlacement(m_hWnd, lpwndpl); }
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) { return ::SetWindowPlacement(m_hWnd, lpwndpl); }
    void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    // A RECT is handed over as two points, and NULL stands for the screen. Mapping both corners in
    // one call lets Windows keep left and right in order for mirrored windows.
    void ClientToScreen(LPRECT lpRect) const { ::MapWindowPoints(m_hWnd, NULL, (LPPOINT)lpRect, 2); }
    void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ScreenToClient(LPRECT lpRect) const { ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)lpRect, 2); }
    // A NULL pwndTo maps to screen coordinates.
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
    {
        ::MapWindowPoints(m_hWnd, pwndTo != NULL ? pwndTo->m_hWnd : NULL, lpPoint, nCount);
    }
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
    {
        ::MapWindowPoints(m_hWnd, pwndTo != NULL ? pwndTo->m_hWnd : NULL, (LPPOINT)lpRect, 2);
    }
    // adjustBorder ignores WS_EX_CLIENTEDGE when the frame is computed; adjustOutside counts it
    // in.
    enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
    // Changes the rectangle in place, from the wanted client area to the window needed around it.
    // A menu bar is not counted.
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);
    // With NULL a child is centred on its parent and another window on its owner. The result is
    // kept inside the parent's client area or the work area.
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    // Answers whether the window was visible before, not whether the call worked.
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

    // ---- painting ----
    CDC* GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
    CDC* GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
    // Pairs with GetDC and GetWindowDC, and has to be called on the same window.
    int ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->m_hDC); }
    // For use while handling WM_PAINT, paired with EndPaint. It marks the update region as valid;
    // a handler that neither does this nor calls Default() gets WM_PAINT again and again.
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }
    void EndPaint(LPPAINTSTRUCT lpPaint) { ::EndPaint(m_hWnd, lpPaint); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    // Turning drawing on again does not repaint what changed meanwhile; follow it with Invalidate.
    void SetRedraw(BOOL bRedraw = TRUE) { ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
    // Marks the client area and returns. WM_PAINT comes once the queue has nothing more urgent;
    // UpdateWindow forces it now.
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, NULL, bErase); }
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE) { ::InvalidateRgn(m_hWnd, (HRGN)pRgn->m_hObject, bErase); }
    void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
    // Without a rectangle or region the whole client area is taken, and the default flags repaint
    // it before the call returns.
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE)
    {
        return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate != NULL ? (HRGN)prgnUpdate->m_hObject : NULL, flags);
    }
    // One window in the whole system can be locked at a time, so this fails while another one is.
    // Pair it with UnlockWindowUpdate.
    BOOL LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
    void UnlockWindowUpdate() { ::LockWindowUpdate(NULL); }
    // With a NULL lpRect the whole client area moves and the child windows move along.
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL)
    {
        ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
    }

    // ---- scroll bars ----
    // The bar GetScrollBarCtrl gives for nBar when there is one, else the
    // window's own.
    int GetScrollPos(int nBar) const;
    // Answers the previous position.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    // Equal limits hide a standard scroll bar.
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    // Sets cbSize and fMask itself, so the caller passes what it wants in nMask.
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // Unlike GetScrollInfo this leaves cbSize and fMask to the caller, who must set both.
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    // The highest position the thumb can reach, which is below the range's maximum when the page
    // is larger than 1. Answers 0 when the bar gives no information.
    int GetScrollLimit(int nBar);
    // Acts on the window's own bar directly, without asking GetScrollBarCtrl.
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, nBar, bShow); }
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH) { return ::EnableScrollBar(m_hWnd, nSBFlags, nArrowFlags); }
    // A scroll-bar control is enabled or disabled and stays in place. The window's own bar is
    // shown or hidden instead.
    void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
    // The scroll-bar control that stands in for the window's own bar (a
    // splitter's shared bar); NULL here.
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;

    // ---- relatives ----
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    // NULL makes the desktop the parent. Answers the previous parent.
    CWnd* SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, pWndNewParent != NULL ? pWndNewParent->m_hWnd : NULL)); }
    CWnd* GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
    CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
    CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
#undef GetNextWindow
    // The Windows headers define GetNextWindow as a macro, which would rewrite this member's name;
    // hence the #undef.
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
    CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
    // Climbs from a child to its parent and from another window to its owner until there is
    // neither. The window itself is the answer when it has none.
    CWnd* GetTopLevelParent() const;
    // The nearest frame window among the ancestors, or NULL.
    CFrameWnd* GetParentFrame() const;
    // Starts with this window when it is a frame itself and goes on to the outermost frame. NULL
    // when no frame is found.
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    // Gives the bare handle, so no temporary object is made.
    void GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
    // A child, grandchild, ... with the id; only framework objects when bOnlyPerm.
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    // Sends to the children, and with bDeep to their children too. bOnlyPerm skips the message for
    // windows without a permanent object but still descends into them.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    // Takes client coordinates. A point inside the window but on no child gives this window
    // itself.
    CWnd* ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
    // Takes screen coordinates, unlike ChildWindowFromPoint.
    static CWnd* PASCAL WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
    // The active window of the calling thread. GetForegroundWindow may answer a window of another
    // process, which then comes as a temporary object.
    static CWnd* PASCAL GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
    static CWnd* PASCAL GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    static CWnd* PASCAL GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
    // NULL for the class or the title matches whatever the window has there.
    static CWnd* PASCAL FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
    {
        return FromHandle(::FindWindow(lpszClassName, lpszWindowName));
    }

    // ---- dialog items ----
    void SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const { return (int)::GetDlgItemText(m_hWnd, nID, lpStr, nMaxCount); }
    int GetDlgItemText(int nID, CString& rString) const;
    // With bSigned the value is read as signed, so (UINT)-5 is shown as -5 instead of 4294967291.
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
    // Answers 0 both for the text "0" and for text that is no number. Pass lpTrans to tell them
    // apart.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const { return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned); }
    void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
    UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
    // Clears the check of the other buttons in the id range, so a group needs neighbouring ids.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
    {
        ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
    }
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendDlgItemMessage(m_hWnd, nID, message, wParam, lParam);
    }
    // With NULL the search starts at the first control, or at the last one for bPrevious.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const
    {
        return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl != NULL ? pWndCtl->m_hWnd : NULL, bPrevious));
    }
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const
    {
        return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl != NULL ? pWndCtl->m_hWnd : NULL, bPrevious));
    }

    // ---- messages ----
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    // Returns before the message is handled, so lParam must not point to the caller's local
    // variables.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }

    // ---- input ----
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    // Knows the calling thread's focus only; NULL when the focus is elsewhere.
    static CWnd* PASCAL GetFocus() { return FromHandle(::GetFocus()); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    static CWnd* PASCAL GetCapture() { return FromHandle(::GetCapture()); }
    // Without lpfnTimer the ticks arrive as WM_TIMER. Using an id again replaces that timer.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = NULL)
    {
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
    }
    // A WM_TIMER already in the queue is not removed, so one more tick can still arrive.
    BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

    // ---- menus ----
    CMenu* GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
    // NULL takes the menu away. The menu used before is not destroyed by this call.
    BOOL SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu != NULL ? pMenu->m_hMenu : NULL); }
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
    // With bRevert TRUE Windows restores the standard menu and answers a NULL handle.
    CMenu* GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

    // A box through the framework's message-box hook; the caption defaults to the application's title.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = NULL, UINT nType = MB_OK);

    // ---- the framework's default handlers (each replays the message: Default()) ----
protected:
    // 0 lets the creation go on, while -1 destroys the window and makes the creation call fail. An
    // override normally calls this first, so that the window's previous procedure has done its
    // part.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) { return (int)Default(); }
    // FALSE refuses the window before WM_CREATE is sent.
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct) { return (BOOL)Default(); }
    afx_msg void OnDestroy() { Default(); }
    // Passes the message on, unbinds the object and calls PostNcDestroy.
    afx_msg void OnNcDestroy();
    // The system's default for WM_CLOSE destroys the window, so a handler that does not call this
    // keeps it open.
    afx_msg void OnClose() { Default(); }
    afx_msg void OnPaint() { Default(); }
    // Nonzero tells Windows that the background has been erased.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return (BOOL)Default(); }
    afx_msg void OnSize(UINT nType, int cx, int cy) { Default(); }
    afx_msg void OnMove(int x, int y) { Default(); }
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { Default(); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI) { Default(); }
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos) { Default(); }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { Default(); }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point) { Default(); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point) { Default(); }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) { return (BOOL)Default(); }
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) { return (int)Default(); }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) { return (BOOL)Default(); }
    afx_msg LRESULT OnNcHitTest(CPoint point) { return Default(); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Default(); }
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { Default(); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { Default(); }
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Default(); }
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags) { Default(); }
    afx_msg UINT OnGetDlgCode() { return (UINT)Default(); }
    // pScrollBar is NULL when the message comes from the window's own bar.
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { Default(); }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { Default(); }
    afx_msg void OnSetFocus(CWnd* pOldWnd) { Default(); }
    afx_msg void OnKillFocus(CWnd* pNewWnd) { Default(); }
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) { Default(); }
    afx_msg void OnEnable(BOOL bEnable) { Default(); }
    afx_msg void OnCancelMode() { Default(); }
    afx_msg void OnCaptureChanged(CWnd* pWnd) { Default(); }
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos) { Default(); }
    // Windows does not free the brush that is returned, so a handler has to keep one it made for
    // as long as it is in use.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) { return (HBRUSH)Default(); }
    afx_msg void OnInitMenu(CMenu* pMenu) { Default(); }
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) { Default(); }
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) { Default(); }
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam) { Default(); }
    // The item's own object draws it when it can (OnChildNotify), else the default.
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The request is not handed to the item's object, in contrast to OnDrawItem.
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) { Default(); }
    afx_msg void OnSysColorChange() { Default(); }

    // The window procedure before the framework's (the class's own, or the
    // one found when subclassing); DefWindowProc calls it.
    WNDPROC m_pfnSuper;
    // Registered on this window (COleDropTarget::Register); revoked at WM_NCDESTROY.
    COleDropTarget* m_pDropTarget;

    DECLARE_MESSAGE_MAP()

private:
    // Copying is ruled out because the handle map knows one permanent object per window, and a
    // copy would hold a handle it does not own.
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The window that holds nBar's bar: a control (nBar becomes SB_CTL) or this one.
    HWND ScrollBarWindow(int& nBar) const;

    // Stores the value without entering it in the handle map, so the destructor does not try to
    // destroy it.
    explicit CWnd(HWND hWndConstant);   // wndTop and its kind

    // The hook stores the window's previous procedure in m_pfnSuper, which is protected.
    friend LRESULT CALLBACK AfxHookCbtProc(int, WPARAM, LPARAM);
    friend class COleDropTarget;
};

// The framework's window procedure; every framework window runs it.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The number of window procedures running on this thread (temporary objects
// are deleted only at 0, when no handler can hold one).
int AFXAPI AfxWndProcDepth();
// The next window created on this thread gets pWnd bound from its first message on.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
// FALSE when the hook did not bind a window (the creation failed early).
BOOL AFXAPI AfxUnhookWindowCreate();

// A window class with the framework's window procedure, registered on first use
// (the same arguments give the same class); the name stays valid.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = NULL, HBRUSH hbrBackground = NULL,
                                   HICON hIcon = NULL);

// ---- window message adaptors ------------------------------------------------

CScrollBar* AFXAPI AfxScrollBarFromHandle(HWND hWnd);

// Each handler gets its own instance of an adaptor, so a map entry can hold a plain function
// pointer. AFX_CHECK_SIG names the signature the handler must have. Nothing is stored in d here,
// so the result stays the 0 that OnWndMsg put there.
template <auto pmf> void AfxSig_vv(CCmdTarget* p, AFX_DISPATCH&)
{
    AFX_CHECK_SIG(void());
    (AfxTarget<pmf>(p)->*pmf)();
}
// The handler's int becomes the message result, which is how -1 from OnCreate reaches Windows.
template <auto pmf> void AfxSig_is(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(int(LPCREATESTRUCT));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(reinterpret_cast<LPCREATESTRUCT>(d.lParam));
}
template <auto pmf> void AfxSig_bs(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(BOOL(LPCREATESTRUCT));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(reinterpret_cast<LPCREATESTRUCT>(d.lParam));
}
template <auto pmf> void AfxSig_bD(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(BOOL(CDC*));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(CDC::FromHandle(reinterpret_cast<HDC>(d.wParam)));
}
// wParam carries the kind of size change, while the low and high words of lParam hold the new
// client width and height.
template <auto pmf> void AfxSig_vwii(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, int, int));
    (AfxTarget<pmf>(p)->*pmf)((UINT)d.wParam, GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam));
}
// Signed, because a window can lie left of or above the origin: a low word of 0xFF38 is x = -200.
template <auto pmf> void AfxSig_vii(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(int, int));
    (AfxTarget<pmf>(p)->*pmf)(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam));
}
// The status in lParam is 0 when the message results from a ShowWindow call.
template <auto pmf> void AfxSig_vbw(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(BOOL, UINT));
    (AfxTarget<pmf>(p)->*pmf)((BOOL)d.wParam, (UINT)d.lParam);
}
template <auto pmf> void AfxSig_vb(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(BOOL));
    (AfxTarget<pmf>(p)->*pmf)((BOOL)d.wParam);
}
// The handler gets the structure Windows passed, not a copy, so the limits it writes there take
// effect.
template <auto pmf> void AfxSig_vMMI(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(MINMAXINFO*));
    (AfxTarget<pmf>(p)->*pmf)(reinterpret_cast<MINMAXINFO*>(d.lParam));
}
template <auto pmf> void AfxSig_vPOS(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(WINDOWPOS*));
    (AfxTarget<pmf>(p)->*pmf)(reinterpret_cast<WINDOWPOS*>(d.lParam));
}
// The id is passed in full pointer width, matching the UINT_PTR that SetTimer takes.
template <auto pmf> void AfxSig_vt(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT_PTR));
    (AfxTarget<pmf>(p)->*pmf)((UINT_PTR)d.wParam);
}
// Mouse points are signed: a point left of or above the window is negative.
template <auto pmf> void AfxSig_vwp(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, CPoint));
    (AfxTarget<pmf>(p)->*pmf)((UINT)d.wParam, CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)));
}
// The wheel's point comes in screen coordinates.
template <auto pmf> void AfxSig_bwsp(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(BOOL(UINT, short, CPoint));
    // The low word of wParam holds the keys and the high word the signed rotation: 0xFF880008 is
    // -120, one notch towards the user, with Ctrl held.
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(GET_KEYSTATE_WPARAM(d.wParam), GET_WHEEL_DELTA_WPARAM(d.wParam),
                                          CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)));
}
template <auto pmf> void AfxSig_iWww(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(int(CWnd*, UINT, UINT));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)), LOWORD(d.lParam),
                                          HIWORD(d.lParam));
}
// Same unpacking as AfxSig_iWww, with the hit-test code in the low word and the mouse message in
// the high word, but for a BOOL answer.
template <auto pmf> void AfxSig_bWww(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(BOOL(CWnd*, UINT, UINT));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)), LOWORD(d.lParam),
                                          HIWORD(d.lParam));
}
// The point is in screen coordinates; use ScreenToClient before comparing it with client
// positions.
template <auto pmf> void AfxSig_lp(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(LRESULT(CPoint));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)));
}
// The low word of lParam is the repeat count, the high word the scan code and flags: 0x001C0001 is
// one press with scan code 0x1C.
template <auto pmf> void AfxSig_vwww(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, UINT, UINT));
    (AfxTarget<pmf>(p)->*pmf)((UINT)d.wParam, LOWORD(d.lParam), HIWORD(d.lParam));
}
template <auto pmf> void AfxSig_wv(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(UINT());
    d.lResult = (AfxTarget<pmf>(p)->*pmf)();
}
// The position is sign-extended, so a handler can cast it to int and get a negative value back.
// The message has just 16 bits for it; a larger range needs GetScrollInfo. A zero lParam gives a
// NULL scroll bar.
template <auto pmf> void AfxSig_vwwx(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, UINT, CScrollBar*));
    (AfxTarget<pmf>(p)->*pmf)(LOWORD(d.wParam), (UINT)(short)HIWORD(d.wParam),
                              AfxScrollBarFromHandle(reinterpret_cast<HWND>(d.lParam)));
}
// The window in wParam is the other party of a focus change. FromHandle turns a zero handle into
// NULL, so handlers must expect NULL.
template <auto pmf> void AfxSig_vW(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(CWnd*));
    (AfxTarget<pmf>(p)->*pmf)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)));
}
// WM_CAPTURECHANGED names the new capture window in lParam.
template <auto pmf> void AfxSig_vWl(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(CWnd*));
    (AfxTarget<pmf>(p)->*pmf)(CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)));
}
// The low word of wParam is the activation state; a nonzero high word means the window is
// minimised.
template <auto pmf> void AfxSig_vwWb(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, CWnd*, BOOL));
    (AfxTarget<pmf>(p)->*pmf)(LOWORD(d.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)),
                              HIWORD(d.wParam) != 0);
}
// When the menu is asked for from the keyboard lParam is -1, which arrives here as the point (-1,
// -1).
template <auto pmf> void AfxSig_vWp(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(CWnd*, CPoint));
    (AfxTarget<pmf>(p)->*pmf)(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)),
                              CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)));
}
// WM_CTLCOLORxxx arrive as one message; the kind is CTLCOLOR_xxx (d.nID).
template <auto pmf> void AfxSig_hDWw(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(HBRUSH(CDC*, CWnd*, UINT));
    d.lResult = (LRESULT)(AfxTarget<pmf>(p)->*pmf)(CDC::FromHandle(reinterpret_cast<HDC>(d.wParam)),
                                                   CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)), d.nID);
}
template <auto pmf> void AfxSig_vM(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(CMenu*));
    (AfxTarget<pmf>(p)->*pmf)(CMenu::FromHandle(reinterpret_cast<HMENU>(d.wParam)));
}
// The low word of lParam is the popup's position in its parent menu; a nonzero high word marks the
// system menu.
template <auto pmf> void AfxSig_vMwb(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(CMenu*, UINT, BOOL));
    (AfxTarget<pmf>(p)->*pmf)(CMenu::FromHandle(reinterpret_cast<HMENU>(d.wParam)), LOWORD(d.lParam),
                              HIWORD(d.lParam) != 0);
}
// Windows reports a closed menu with flags of 0xFFFF and a NULL menu handle.
template <auto pmf> void AfxSig_vwwh(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, UINT, HMENU));
    (AfxTarget<pmf>(p)->*pmf)(LOWORD(d.wParam), HIWORD(d.wParam), reinterpret_cast<HMENU>(d.lParam));
}
// wParam is passed on unmasked. Windows uses its low four bits itself, so a handler compares nID &
// 0xFFF0.
template <auto pmf> void AfxSig_vwl(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT, LPARAM));
    (AfxTarget<pmf>(p)->*pmf)((UINT)d.wParam, d.lParam);
}
// The handler returns nothing, so the adaptor itself answers TRUE, which tells Windows that the
// message was processed.
template <auto pmf> void AfxSig_vOWNER(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(int, LPDRAWITEMSTRUCT));
    (AfxTarget<pmf>(p)->*pmf)((int)d.wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(d.lParam));
    d.lResult = TRUE;
}
template <auto pmf> void AfxSig_vMEASURE(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(int, LPMEASUREITEMSTRUCT));
    (AfxTarget<pmf>(p)->*pmf)((int)d.wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(d.lParam));
    d.lResult = TRUE;
}

// Fills in the message number and the adaptor for one handler; the fields between are unused for
// window messages. ThisClass has to be known where the macro is used, and the trailing comma lets
// entries simply follow one another.
#define AFX_WM_ENTRY(message, sig, memberFxn) { (UINT)(message), 0, 0, 0, NULL, &sig<&ThisClass::memberFxn> },

// The handler names are fixed. If the class using an entry does not declare the handler itself,
// the name resolves to the inherited one.
#define ON_WM_CREATE()          AFX_WM_ENTRY(WM_CREATE, AfxSig_is, OnCreate)
#define ON_WM_NCCREATE()        AFX_WM_ENTRY(WM_NCCREATE, AfxSig_bs, OnNcCreate)
#define ON_WM_DESTROY()         AFX_WM_ENTRY(WM_DESTROY, AfxSig_vv, OnDestroy)
// A class that maps this message itself must call CWnd::OnNcDestroy. Otherwise the object stays in
// the handle map and PostNcDestroy is not called.
#define ON_WM_NCDESTROY()       AFX_WM_ENTRY(WM_NCDESTROY, AfxSig_vv, OnNcDestroy)
#define ON_WM_CLOSE()           AFX_WM_ENTRY(WM_CLOSE, AfxSig_vv, OnClose)
#define ON_WM_PAINT()           AFX_WM_ENTRY(WM_PAINT, AfxSig_vv, OnPaint)
#define ON_WM_ERASEBKGND()      AFX_WM_ENTRY(WM_ERASEBKGND, AfxSig_bD, OnEraseBkgnd)
#define ON_WM_SIZE()            AFX_WM_ENTRY(WM_SIZE, AfxSig_vwii, OnSize)
#define ON_WM_MOVE()            AFX_WM_ENTRY(WM_MOVE, AfxSig_vii, OnMove)
#define ON_WM_SHOWWINDOW()      AFX_WM_ENTRY(WM_SHOWWINDOW, AfxSig_vbw, OnShowWindow)
#define ON_WM_GETMINMAXINFO()   AFX_WM_ENTRY(WM_GETMINMAXINFO, AfxSig_vMMI, OnGetMinMaxInfo)
#define ON_WM_WINDOWPOSCHANGED() AFX_WM_ENTRY(WM_WINDOWPOSCHANGED, AfxSig_vPOS, OnWindowPosChanged)
#define ON_WM_TIMER()           AFX_WM_ENTRY(WM_TIMER, AfxSig_vt, OnTimer)
#define ON_WM_LBUTTONDOWN()     AFX_WM_ENTRY(WM_LBUTTONDOWN, AfxSig_vwp, OnLButtonDown)
#define ON_WM_LBUTTONUP()       AFX_WM_ENTRY(WM_LBUTTONUP, AfxSig_vwp, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK()   AFX_WM_ENTRY(WM_LBUTTONDBLCLK, AfxSig_vwp, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN()     AFX_WM_ENTRY(WM_RBUTTONDOWN, AfxSig_vwp, OnRButtonDown)
#define ON_WM_RBUTTONUP()       AFX_WM_ENTRY(WM_RBUTTONUP, AfxSig_vwp, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK()   AFX_WM_ENTRY(WM_RBUTTONDBLCLK, AfxSig_vwp, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN()     AFX_WM_ENTRY(WM_MBUTTONDOWN, AfxSig_vwp, OnMButtonDown)
#define ON_WM_MBUTTONUP()       AFX_WM_ENTRY(WM_MBUTTONUP, AfxSig_vwp, OnMButtonUp)
#define ON_WM_MOUSEMOVE()       AFX_WM_ENTRY(WM_MOUSEMOVE, AfxSig_vwp, OnMouseMove)
#define ON_WM_MOUSEWHEEL()      AFX_WM_ENTRY(WM_MOUSEWHEEL, AfxSig_bwsp, OnMouseWheel)
#define ON_WM_MOUSEACTIVATE()   AFX_WM_ENTRY(WM_MOUSEACTIVATE, AfxSig_iWww, OnMouseActivate)
#define ON_WM_SETCURSOR()       AFX_WM_ENTRY(WM_SETCURSOR, AfxSig_bWww, OnSetCursor)
#define ON_WM_NCHITTEST()       AFX_WM_ENTRY(WM_NCHITTEST, AfxSig_lp, OnNcHitTest)
#define ON_WM_KEYDOWN()         AFX_WM_ENTRY(WM_KEYDOWN, AfxSig_vwww, OnKeyDown)
#define ON_WM_KEYUP()           AFX_WM_ENTRY(WM_KEYUP, AfxSig_vwww, OnKeyUp)
#define ON_WM_CHAR()            AFX_WM_ENTRY(WM_CHAR, AfxSig_vwww, OnChar)
#define ON_WM_SYSKEYDOWN()      AFX_WM_ENTRY(WM_SYSKEYDOWN, AfxSig_vwww, OnSysKeyDown)
#define ON_WM_SYSCHAR()         AFX_WM_ENTRY(WM_SYSCHAR, AfxSig_vwww, OnSysChar)
#define ON_WM_GETDLGCODE()      AFX_WM_ENTRY(WM_GETDLGCODE, AfxSig_wv, OnGetDlgCode)
#define ON_WM_HSCROLL()         AFX_WM_ENTRY(WM_HSCROLL, AfxSig_vwwx, OnHScroll)
#define ON_WM_VSCROLL()         AFX_WM_ENTRY(WM_VSCROLL, AfxSig_vwwx, OnVScroll)
#define ON_WM_SETFOCUS()        AFX_WM_ENTRY(WM_SETFOCUS, AfxSig_vW, OnSetFocus)
#define ON_WM_KILLFOCUS()       AFX_WM_ENTRY(WM_KILLFOCUS, AfxSig_vW, OnKillFocus)
#define ON_WM_ACTIVATE()        AFX_WM_ENTRY(WM_ACTIVATE, AfxSig_vwWb, OnActivate)
#define ON_WM_ENABLE()          AFX_WM_ENTRY(WM_ENABLE, AfxSig_vb, OnEnable)
#define ON_WM_CANCELMODE()      AFX_WM_ENTRY(WM_CANCELMODE, AfxSig_vv, OnCancelMode)
// Needs the adaptor that reads lParam; the focus messages above carry their window in wParam.
#define ON_WM_CAPTURECHANGED()  AFX_WM_ENTRY(WM_CAPTURECHANGED, AfxSig_vWl, OnCaptureChanged)
#define ON_WM_CONTEXTMENU()     AFX_WM_ENTRY(WM_CONTEXTMENU, AfxSig_vWp, OnContextMenu)
// Reached through OnWndMsg, which looks the separate colour messages up under this one number.
#define ON_WM_CTLCOLOR()        AFX_WM_ENTRY(WM_CTLCOLOR, AfxSig_hDWw, OnCtlColor)
#define ON_WM_INITMENU()        AFX_WM_ENTRY(WM_INITMENU, AfxSig_vM, OnInitMenu)
#define ON_WM_INITMENUPOPUP()   AFX_WM_ENTRY(WM_INITMENUPOPUP, AfxSig_vMwb, OnInitMenuPopup)
#define ON_WM_MENUSELECT()      AFX_WM_ENTRY(WM_MENUSELECT, AfxSig_vwwh, OnMenuSelect)
#define ON_WM_SYSCOMMAND()      AFX_WM_ENTRY(WM_SYSCOMMAND, AfxSig_vwl, OnSysCommand)
// Replaces CWnd's own entry for the class, so a handler should call CWnd::OnDrawItem for items
// that are to draw themselves.
#define ON_WM_DRAWITEM()        AFX_WM_ENTRY(WM_DRAWITEM, AfxSig_vOWNER, OnDrawItem)
#define ON_WM_MEASUREITEM()     AFX_WM_ENTRY(WM_MEASUREITEM, AfxSig_vMEASURE, OnMeasureItem)
#define ON_WM_SYSCOLORCHANGE()  AFX_WM_ENTRY(WM_SYSCOLORCHANGE, AfxSig_vv, OnSysColorChange)
