/*
 * Binds CWnd objects to window handles and routes window messages to them. A new window is caught
 * by a thread-local creation hook, which attaches the waiting object and installs AfxWndProc. From
 * then on AfxWndProc looks the object up by handle, records the message and calls WindowProc,
 * which tries the message map before the window's previous procedure. WM_NCDESTROY undoes the
 * binding and ends in PostNcDestroy, where an object may delete itself. The handle maps, the
 * current message and the nesting depth are kept per thread, so an object is found only on the
 * thread that attached it.
 */
#include "framework/ui/Wnd.h"
#include "framework/ui/Controls.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Ole.h"
#include "framework/ui/WinApp.h"
#include <new>
#include <set>
#include <string>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace
{
// Per-thread window state. Allocated once and never freed, so that window
// objects destroyed by static destructors still find it.
struct WndThreadState
{
    // Entries last from Attach to Detach. The map does not own these objects.
    std::unordered_map<HWND, CWnd*> permanent;
    // Wrappers made by FromHandle. The map owns them and DeleteTempMap deletes them.
    std::unordered_map<HWND, CWnd*> temporary;
    // Set by the first AfxHookWindowCreate on the thread and reused by later ones.
    HHOOK hHookCbt = NULL;
    CWnd* pWndInit = NULL;      // bound to the next window created
    // Overwritten for a nested message and restored when that one ends, so it matches the
    // innermost running handler.
    MSG msgCurrent = {};        // the message being handled
    int nWndProcDepth = 0;
};

// The pointer is thread_local, so the first call on a thread allocates that thread's state. A
// handle attached on one thread is therefore unknown to another.
WndThreadState& State()
{
    thread_local WndThreadState* state = new WndThreadState;
    return *state;
}

// The command state of a menu item or accelerator before its command runs.
class CTestCmdUI : public CCmdUI
{
public:
    // Starts as TRUE, so a command whose update handler says nothing, or that has none, still
    // runs.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // There is no real menu item behind this object, so check marks and text have nowhere to go.
    // The enabled state is the one answer OnCommand reads.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};
}

// These hold the special insert-after values of SetWindowPos rather than real windows. They are
// stored without Attach and so stay out of the handle map. HWND_TOP is 0, so wndTop has a NULL
// m_hWnd.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// The other default handlers in the header have no entry here. Without an entry in a derived
// class, their messages make OnWndMsg answer FALSE and go straight to DefWindowProc.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL), m_pDropTarget(NULL)
{
}

CWnd::CWnd(HWND hWndConstant) : m_hWnd(hWndConstant), m_pfnSuper(NULL), m_pDropTarget(NULL)
{
}

// While this destructor runs, the derived parts are already gone and virtual calls reach CWnd's
// own versions. The PostNcDestroy that follows from destroying the window is then the empty one
// here, so an override that deletes the object does not run a second time.
CWnd::~CWnd()
{
    // Only a window this object owns is destroyed (never wndTop and its kind).
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

// ---- handle map ----

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    WndThreadState& st = State();
    // Permanent objects come first: once a window is attached, its own object wins over a wrapper
    // made for it earlier.
    auto it = st.permanent.find(hWnd);
    if (it != st.permanent.end())
        return it->second;
    auto jt = st.temporary.find(hWnd);
    if (jt != st.temporary.end())
        return jt->second;
    // The wrapper is not attached and the window is not subclassed, so its messages do not pass
    // through this object. Until the next DeleteTempMap the same handle gives the same wrapper.
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    st.temporary[hWnd] = pWnd;
    return pWnd;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    WndThreadState& st = State();
    auto it = st.permanent.find(hWnd);
    return it != st.permanent.end() ? it->second : NULL;
}

void PASCAL CWnd::DeleteTempMap()
{
    std::unordered_map<HWND, CWnd*> map;
    // The map is emptied before the deletions, so a lookup made meanwhile cannot find a wrapper
    // that is about to go.
    map.swap(State().temporary);
    for (auto& entry : map)
    {
        // The wrapper only borrowed the handle. Clearing it makes the destructor leave the window
        // alone.
        entry.second->m_hWnd = NULL;
        delete entry.second;
    }
}

// Records the binding and nothing more; the window procedure is left as it is. An entry already
// present for the handle is replaced, which is why SubclassWindow checks for one first.
BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL)
        return FALSE;
    m_hWnd = hWndNew;
    State().permanent[hWndNew] = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL)
    {
        auto& map = State().permanent;
        auto it = map.find(hWnd);
        // A wrapper or another object with the same handle must not remove the entry of the object
        // that is really bound.
        if (it != map.end() && it->second == this)
            map.erase(it);
    }
    m_hWnd = NULL;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // A window has one permanent object at a time, so an already bound window is refused. This
    // also covers SubclassDlgItem when the control does not exist.
    if (hWnd == NULL || FromHandlePermanent(hWnd) != NULL)
        return FALSE;
    // Attached before the procedure is swapped: AfxWndProc sends messages of unknown windows to
    // the system default, so a message arriving in between would bypass the object.
    Attach(hWnd);
    PreSubclassWindow();
    WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    // If AfxWndProc was already in place it must not become m_pfnSuper, or DefWindowProc would
    // call back into AfxWndProc without end.
    if (pfnOld != AfxWndProc)
        m_pfnSuper = pfnOld;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, (int)nID));
}

HWND CWnd::UnsubclassWindow()
{
    // The old procedure goes back while m_hWnd is still set; Detach clears it.
    if (m_pfnSuper != NULL)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    return Detach();
}

// ---- creation hook ----

LRESULT CALLBACK AfxHookCbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    WndThreadState& st = State();
    // Windows calls this hook before the new window receives its first message. pWndInit is set
    // just while a framework creation is waiting, so other windows of the thread pass untouched.
    if (nCode == HCBT_CREATEWND && st.pWndInit != NULL)
    {
        HWND hWnd = (HWND)wParam;
        // Input-method windows are created on the side; they are not ours.
        char szClass[16] = "";
        ::GetClassName(hWnd, szClass, sizeof(szClass));
        if (lstrcmpi(szClass, "IME") != 0)
        {
            CWnd* pWnd = st.pWndInit;
            // Cleared before the object is called, so a window created from PreSubclassWindow or
            // from a creation handler is not bound to the same object.
            st.pWndInit = NULL;
            pWnd->Attach(hWnd);
            pWnd->PreSubclassWindow();
            WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
            if (pfnOld != AfxWndProc)
                pWnd->m_pfnSuper = pfnOld;
        }
    }
    // A nonzero answer to HCBT_CREATEWND would stop the creation, so the decision is left to the
    // next hook in the chain.
    return ::CallNextHookEx(st.hHookCbt, nCode, wParam, lParam);
}

void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    WndThreadState& st = State();
    // The hook is limited to the current thread and stays installed. Later creations only set
    // pWndInit.
    if (st.hHookCbt == NULL)
        st.hHookCbt = ::SetWindowsHookEx(WH_CBT, AfxHookCbtProc, NULL, ::GetCurrentThreadId());
    st.pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    WndThreadState& st = State();
    // Still set means the hook never saw a window. It is cleared so that the next unrelated window
    // of the thread does not get this object.
    if (st.pWndInit != NULL)
    {
        st.pWndInit = NULL;
        return FALSE;
    }
    return TRUE;
}

// ---- window procedure ----

namespace
{
// Puts the dispatch state back however the handler ends, so one throw
// never leaves the depth raised (idle would stop freeing temporary objects).
class CWndProcDispatch
{
public:
    // The old message is saved before the new one is written. If a WM_SIZE handler at depth 1
    // sends another message, that one runs at depth 2; afterwards the current message is WM_SIZE
    // again and Default() in the outer handler replays the right one.
    CWndProcDispatch(WndThreadState& st, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
        : m_st(st), m_msgOld(st.msgCurrent)
    {
        m_st.msgCurrent.hwnd = hWnd;
        m_st.msgCurrent.message = nMsg;
        m_st.msgCurrent.wParam = wParam;
        m_st.msgCurrent.lParam = lParam;
        m_st.nWndProcDepth++;
    }
    ~CWndProcDispatch()
    {
        m_st.nWndProcDepth--;
        m_st.msgCurrent = m_msgOld;
    }
    const MSG& Message() const { return m_st.msgCurrent; }

private:
    WndThreadState& m_st;
    MSG m_msgOld;
};

LRESULT WndProcException(CException* e, const MSG& msg)
{
    // The answer stays 0 when reporting the exception throws as well.
    LRESULT lResult = 0;
    try
    {
        lResult = AfxProcessWndProcException(e, &msg);
    }
    catch (...)
    {
        // The report itself failed: still nothing crosses into Windows.
    }
    // A window whose creation handler failed is not created.
    if (msg.message == WM_CREATE)
        lResult = -1;
    return lResult;
}
}

// Windows calls this: nothing thrown by a handler may pass through it.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // Covers a window that still runs this procedure but is no longer bound, as after Detach.
    if (pWnd == NULL)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    // Declared outside the try block, so it is destroyed after the catch blocks have read the
    // message from it.
    CWndProcDispatch dispatch(State(), hWnd, nMsg, wParam, lParam);
    // The object may be gone when WindowProc returns (it may delete itself).
    try
    {
        return pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException& e)
    {
        return WndProcException(&e, dispatch.Message());
    }
    catch (std::bad_alloc&)
    {
        // An allocation failure is turned into the framework's own exception, so both kinds are
        // reported along one path.
        CMemoryException e;
        return WndProcException(&e, dispatch.Message());
    }
}

int AFXAPI AfxWndProcDepth()
{
    return State().nWndProcDepth;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    return &State().msgCurrent;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // FALSE from OnWndMsg means nobody took the message, and the previous window procedure
    // supplies the result.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        // A command nobody took goes on to the default processing; one that was taken answers 1.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        const NMHDR* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
        if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL)
            return FALSE;
        return OnNotify(wParam, lParam, pResult);
    }

    UINT nLookup = message;
    UINT nCtlColor = 0;
    // The separate colour messages have consecutive numbers, so one map entry serves them and the
    // offset gives the kind. WM_CTLCOLORSTATIC is 0x0138 and WM_CTLCOLORMSGBOX is 0x0132, which
    // gives 6, the value of CTLCOLOR_STATIC.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
    {
        nLookup = WM_CTLCOLOR;
        nCtlColor = message - WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(nLookup);
    if (e == NULL)
        return FALSE;
    // Zeroed, so a handler that returns nothing leaves a result of 0.
    AFX_DISPATCH d = {};
    d.message = message;
    d.wParam = wParam;
    d.lParam = lParam;
    d.nID = nCtlColor;
    e->pfn(this, d);
    *pResult = d.lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Replays the message with the parameters Windows sent. A handler that changed its own arguments
// does not alter what the previous procedure receives.
LRESULT CWnd::Default()
{
    const MSG& msg = State().msgCurrent;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (nID == 0)
        return FALSE;
    if (hWndCtrl == NULL)
    {
        // A menu item or an accelerator: a command shown disabled is not run.
        CTestCmdUI state;
        state.m_nID = nID;
        // Runs the command's update handler first, so the state is current even when the menu was
        // never opened, as with an accelerator.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, NULL);
        // TRUE marks the disabled command as handled, which keeps it from the default processing
        // too.
        if (!state.m_bEnabled)
            return TRUE;
        // The high word tells a menu from an accelerator. Both are routed under the same code from
        // here on.
        nCode = CN_COMMAND;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // The handler writes its answer through this structure straight into the caller's result. It
    // lives on the stack, so it is valid for this call alone.
    AFX_NOTIFY notify = { pResult, pNMHDR };
    return OnCmdMsg((UINT)pNMHDR->idFrom, CN_NOTIFY, &notify, NULL);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // GetParent gives the owner for an owned popup window, so the walk can leave a dialog and go
    // on to its owner. Windows without a permanent object are passed over.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the window had its turn, so hWndStop itself still sees the message.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::OnNcDestroy()
{
    // OLE must let go of the window while it is still one.
    if (m_pDropTarget != NULL)
        m_pDropTarget->Revoke();
    m_pDropTarget = NULL;
    // Read before the default processing, so a change made during it can be told from one made
    // earlier.
    WNDPROC pfnWndProc = (WNDPROC)::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC);
    // Must run while m_pfnSuper is set, since Default() goes through it.
    Default();
    // Give the window its own procedure back unless someone subclassed it after us.
    if (m_pfnSuper != NULL && pfnWndProc == AfxWndProc &&
        (WNDPROC)::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == AfxWndProc)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;

    // The main window is gone: the application ends.
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this)
    {
        pApp->m_pMainWnd = NULL;
        ::PostQuitMessage(0);
    }
    // Unbinding comes first because PostNcDestroy may delete the object. Nothing here may touch a
    // member after that call.
    Detach();
    PostNcDestroy();
}

void CWnd::PostNcDestroy()
{
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const MSG* pMsg = GetCurrentMessage();
    // For a menu item hwndItem holds a menu handle, not a window, so it is not looked up.
    CWnd* pItem = lpDrawItemStruct != NULL && lpDrawItemStruct->CtlType != ODT_MENU
                      ? FromHandlePermanent(lpDrawItemStruct->hwndItem)
                      : NULL;
    LRESULT lResult = 0;
    if (pItem != NULL && pItem != this && pItem->OnChildNotify(pMsg->message, pMsg->wParam, pMsg->lParam, &lResult))
        return;
    Default();
}

void CWnd::PreSubclassWindow()
{
}

// ---- creation and destruction ----

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The default class reports double clicks and has an arrow cursor but no background brush, so
    // such a window must paint its own background.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is added whatever the caller passes, and the edges become a size: left 10 and right
    // 110 give a width of 100. For a child window the menu argument carries the id.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd != NULL ? pParentWnd->m_hWnd : NULL,
                    (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd != NULL ? pParentWnd->m_hWnd : NULL,
                    (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // The arguments are gathered in one structure so that PreCreateWindow can change them before
    // the window exists.
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        // A refused creation ends like a failed one, so an object that deletes itself in
        // PostNcDestroy may be gone when FALSE is returned.
        PostNcDestroy();
        return FALSE;
    }

    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // A window that never got its first message: the object is cleaned up as
    // after WM_NCDESTROY, so a failed creation always ends the same way.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    // Answers from the local handle, because the object may already have deleted itself.
    return hWnd != NULL;
}

BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return FALSE;
    BOOL bResult = ::DestroyWindow(hWnd);
    // 'this' may be gone now. A window bound without subclassing got no
    // WM_NCDESTROY through us: unbind it here.
    CWnd* pWnd = FromHandlePermanent(hWnd);
    // The window test keeps the binding when the destruction failed and the window still exists.
    if (pWnd != NULL && !::IsWindow(hWnd))
        pWnd->Detach();
    return bResult;
}

// ---- data exchange ----

void CWnd::DoDataExchange(CDataExchange* pDX)
{
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // A validation failure arrives as CUserException and becomes FALSE. Other exceptions pass on
    // to the caller.
    try
    {
        DoDataExchange(&dx);
    }
    catch (CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

// ---- state ----

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = GetStyle();
    // Bits are removed first and added second, so a bit named in both ends up set. Style 5 with 4
    // removed and 2 added gives 3.
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, (LONG_PTR)dwNewStyle);
    // Windows caches frame data, so a change to the border needs SWP_FRAMECHANGED in nFlags to
    // show.
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = GetExStyle();
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, (LONG_PTR)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, rString.GetBuffer(n), n + 1);
    // Sets the string's length from the terminator, since the announced length may exceed the text
    // copied.
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    rString.Empty();
    if (hWnd == NULL)
        return 0;
    int n = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, rString.GetBuffer(n), n + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    // Leaves the sunken client edge out of the calculation.
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = pAlternateOwner != NULL ? pAlternateOwner->m_hWnd
                      : (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    CRect rcArea;
    CRect rcCenter;
    if (!(dwStyle & WS_CHILD))
    {
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcArea, 0);
        // A missing, hidden or minimised owner has no useful position, so the work area is used.
        if (hWndCenter == NULL || !::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter))
            rcCenter = rcArea;
        else
            ::GetWindowRect(hWndCenter, &rcCenter);
    }
    else
    {
        // A child is positioned in its parent's client coordinates, so both rectangles are brought
        // into them.
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        ::GetClientRect(hWndCenter, &rcCenter);
        ::MapWindowPoints(hWndCenter, hWndParent, (POINT*)&rcCenter, 2);
    }
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    // With a centre area from 0 to 1000 and a width of 300, x is 500 - 150 = 350.
    int x = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    // Kept inside the area, the top left corner first.
    if (x + rcDlg.Width() > rcArea.right) x = rcArea.right - rcDlg.Width();
    // Runs after the right edge test so that it wins: a window 1200 wide in an area from 0 to 1000
    // gets -200 first and then 0.
    if (x < rcArea.left) x = rcArea.left;
    if (y + rcDlg.Height() > rcArea.bottom) y = rcArea.bottom - rcDlg.Height();
    if (y < rcArea.top) y = rcArea.top;
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CWnd::ScrollBarWindow(int& nBar) const
{
    if (nBar == SB_HORZ || nBar == SB_VERT)
    {
        if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
        {
            nBar = SB_CTL;
            return pBar->m_hWnd;
        }
    }
    return m_hWnd;
}

int CWnd::GetScrollPos(int nBar) const
{
    // Kept as its own statement: the call may change nBar, and the order in which arguments are
    // evaluated is not fixed.
    HWND hWnd = ScrollBarWindow(nBar);
    return ::GetScrollPos(hWnd, nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    HWND hWnd = ScrollBarWindow(nBar);
    return ::SetScrollPos(hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    HWND hWnd = ScrollBarWindow(nBar);
    ::GetScrollRange(hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    HWND hWnd = ScrollBarWindow(nBar);
    ::SetScrollRange(hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(*lpScrollInfo);
    lpScrollInfo->fMask = nMask;
    HWND hWnd = ScrollBarWindow(nBar);
    return ::GetScrollInfo(hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    HWND hWnd = ScrollBarWindow(nBar);
    return ::SetScrollInfo(hWnd, nBar, lpScrollInfo, bRedraw);
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info;
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nLimit = info.nMax;
    // A thumb of nPage units stops early: a maximum of 99 with a page of 10 gives 99 - 9 = 90.
    if (info.nPage > 1)
        nLimit -= (int)info.nPage - 1;
    return nLimit;
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
        pBar->EnableWindow(bEnable);
    else
        ::ShowScrollBar(m_hWnd, nBar, bEnable);
}

CScrollBar* CWnd::GetScrollBarCtrl(int nBar) const
{
    return NULL;
}

// ---- relatives ----

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    for (;;)
    {
        HWND hWndNext = (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd)
                                                                          : ::GetWindow(hWnd, GW_OWNER);
        if (hWndNext == NULL)
            break;
        hWnd = hWndNext;
    }
    return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        // Temporary wrappers are plain CWnd objects, so only permanent ones can be frames.
        if (CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(hWnd)))
            return pFrame;
    }
    return NULL;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWnd));
    if (pFrame == NULL)
        pFrame = GetParentFrame();
    while (pFrame != NULL)
    {
        CFrameWnd* pParent = pFrame->GetParentFrame();
        if (pParent == NULL)
            break;
        pFrame = pParent;
    }
    return pFrame;
}

namespace
{
HWND FindDescendant(HWND hWndParent, int nID, BOOL bOnlyPerm)
{
    // The direct children are searched before their subtrees, so a near window wins over a deeper
    // one with the same id.
    for (HWND hWnd = ::GetTopWindow(hWndParent); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        if (::GetDlgCtrlID(hWnd) == nID && (!bOnlyPerm || CWnd::FromHandlePermanent(hWnd) != NULL))
            return hWnd;
    }
    for (HWND hWnd = ::GetTopWindow(hWndParent); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        if (HWND hFound = FindDescendant(hWnd, nID, bOnlyPerm))
            return hFound;
    }
    return NULL;
}

void SendToDescendants(HWND hWndParent, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    HWND hWnd = ::GetTopWindow(hWndParent);
    while (hWnd != NULL)
    {
        // Fetched before the message is sent, because the handler may destroy the window.
        HWND hWndNext = ::GetWindow(hWnd, GW_HWNDNEXT);
        if (!bOnlyPerm || CWnd::FromHandlePermanent(hWnd) != NULL)
            ::SendMessage(hWnd, message, wParam, lParam);
        if (bDeep && ::IsWindow(hWnd))
            SendToDescendants(hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
        hWnd = hWndNext;
    }
}
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return FromHandle(FindDescendant(m_hWnd, nID, bOnlyPerm));
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return AfxCallMessageBox(m_hWnd, lpszText, lpszCaption != NULL ? lpszCaption : AfxGetAppName(), nType);
}

// ---- window classes ----

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // Names live as long as the process: callers keep the pointer.
    static std::set<std::string>* names = new std::set<std::string>;
    HINSTANCE hInst = AfxGetInstanceHandle();
    char szName[96];
    // The arguments are the name, so equal arguments find the same class. At 16 digits for each of
    // four pointers and 8 for the style, the longest text is 80 characters and fits the buffer.
    wsprintf(szName, "Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor, (void*)hbrBackground,
             (void*)hIcon);
    // insert gives the existing element for a known name, and elements of a set do not move, so
    // the returned pointer stays valid.
    const std::string& name = *names->insert(szName).first;
    WNDCLASS wc;
    if (!::GetClassInfo(hInst, name.c_str(), &wc))
    {
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProc;     // the creation hook puts AfxWndProc in front
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInst;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = name.c_str();
        ::RegisterClass(&wc);
    }
    return name.c_str();
}

CScrollBar* AFXAPI AfxScrollBarFromHandle(HWND hWnd)
{
    // The scroll bar's own window object when it has one; else a plain
    // wrapper (CScrollBar adds nothing but members that send messages).
    return static_cast<CScrollBar*>(CWnd::FromHandle(hWnd));
}
