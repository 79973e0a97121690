/*
 * Runs a top-level window that holds one active view, control bars, a menu and a message pane.
 * LoadFrame leads through Create to OnCreate, which makes the view; InitialUpdateFrame then
 * activates and shows it. Commands go from the active view to the frame and on to the application,
 * and the same route serves the update handlers that set menu items. m_pViewActive is the shared
 * state behind focus, painting, titles and routing, and is cleared when the window is destroyed.
 * Frames must be allocated with new, since they delete themselves.
 */
#include "framework/ui/FrameWnd.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Document.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// Style of a view made by CreateView; the border becomes a client edge.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE), m_hAccelTable(NULL), m_pViewActive(NULL), m_dwDockStyle(0), m_nIDTracking(0),
      m_bTitleDirty(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    if (m_hAccelTable != NULL)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    // The document's name comes first in the title, as the shell shows it.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    // Runs after the window is gone, and is also called by Create when no window was ever made.
    // The caller must not use the frame after either.
    delete this;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL)
    {
        hMenu = ::LoadMenu(AfxGetResourceHandle(), lpszMenuName);
        if (hMenu == NULL)
        {
            // No window exists yet, so nothing else would delete the frame.
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName;
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    // rectDefault has CW_USEDEFAULT in left and top alone; it is spread to the size here, so that
    // the system chooses position and size together.
    if (rect.left == CW_USEDEFAULT)
        x = y = cx = cy = CW_USEDEFAULT;
    // On failure the frame is gone (PostNcDestroy), the menu with its window or not.
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                  pParentWnd != NULL ? pParentWnd->m_hWnd : NULL, hMenu, (LPVOID)pContext))
    {
        // A window that had already taken the menu destroyed it along with itself; IsMenu tells
        // that case from a menu still owned here. The locals are used because the frame is already
        // deleted.
        if (hMenu != NULL && ::IsMenu(hMenu))
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

// One resource id serves for the string, icon, menu and accelerators. The title is the string's
// part before the first newline; without such a string m_strTitle stays as it was. The menu is
// required, as Create fails without it.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CString strFull;
    if (AfxLoadString(nIDResource, strFull))
        AfxExtractSubString(m_strTitle, strFull, 0);
    HINSTANCE hInst = AfxGetResourceHandle();
    HICON hIcon = ::LoadIcon(hInst, MAKEINTRESOURCE(nIDResource));
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1),
                                            hIcon);
    // Create assigns m_strTitle from its argument, so it is given a separate string rather than
    // the member's own buffer.
    CString strTitle = m_strTitle;
    if (!Create(lpszClass, strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0L,
                pContext))
        return FALSE;
    // Loaded after Create has succeeded, because a failed Create has deleted the frame and with it
    // this member.
    m_hAccelTable = ::LoadAccelerators(hInst, MAKEINTRESOURCE(nIDResource));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // This is the pointer Create passed as the last argument of CreateEx. Returning -1 from here
    // makes the system destroy the window, and Create then returns FALSE.
    CCreateContext* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, pContext))
        return -1;
    // The message pane exists once the derived frame has made its bars.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (pContext != NULL && pContext->m_pNewViewClass != NULL)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != NULL;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    CWnd* pView = dynamic_cast<CWnd*>(pObject);
    // The class made an object that is no window, or none at all; it has no window to delete it,
    // so it is deleted here.
    if (pView == NULL)
    {
        delete pObject;
        return NULL;
    }
    // A view that fails to be created has deleted itself.
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return NULL;
    return pView;
}

void CFrameWnd::OnDestroy()
{
    // WM_DESTROY reaches the frame before its children are destroyed, so from here on focus and
    // commands are no longer passed to a view about to go.
    m_pViewActive = NULL;
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose()
{
    CDocument* pDocument = GetActiveDocument();
    // The document can veto the closing, and must be asked before anything is hidden or destroyed.
    if (pDocument != NULL && !pDocument->CanCloseFrame(this))
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this)
    {
        if (pDocument == NULL && !pApp->SaveAllModified())
            return;
        pApp->HideApplication();
        // Closing the documents destroys their frames, this one with them.
        pApp->CloseAllDocuments(FALSE);
        // Asked through pApp and not through a member: if the frame went with its documents, this
        // object is deleted. While the main window is still set, the frame is destroyed below.
        if (pApp->m_pMainWnd == NULL)
            return;
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    Default();
    // A minimized frame has no useful client area, so the bars and the view keep their places
    // until it is restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_pViewActive != NULL)
        return TRUE;        // the view paints all of it
    return CWnd::OnEraseBkgnd(pDC);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != NULL ? m_pViewActive->GetDocument() : NULL;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // Cleared before the old view is told, so that during its OnActivateView neither view counts
    // as active. The new one is set before its own notification and can already be found through
    // the frame.
    m_pViewActive = NULL;
    if (pViewOld != NULL && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A handler may destroy the frame: nothing is touched after one ran.
    if (CView* pView = m_pViewActive)
    {
        if (pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The accelerator becomes a command sent to this frame, which starts the routing in OnCmdMsg.
    // A nonzero result means that the key is used up and must not be dispatched again.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != NULL)
        return ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
    return FALSE;
}

void CFrameWnd::RecalcLayout(BOOL bNotify)
{
    CRect rect;
    GetClientRect(&rect);
    // The children are visited from the top of the z-order down, and each visible bar works on the
    // same rect, so the order decides which bar is placed first. The view gets what is left: if a
    // bar takes 20 of 600 pixels in height, the view is 580 high. Hidden bars take no space.
    for (HWND hWnd = ::GetTopWindow(m_hWnd); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        CControlBar* pBar = dynamic_cast<CControlBar*>(FromHandlePermanent(hWnd));
        if (pBar != NULL && pBar->IsVisible())
            pBar->PlaceInFrame(rect);
    }
    if (HWND hWndView = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::SetWindowPos(hWndView, NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 leaves the choice to the frame's state: hidden is shown, minimized is restored. A frame
    // that is already visible at normal or full size keeps -1 and is neither shown nor raised.
    if (nCmdShow == -1)
    {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
    {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // Stays NULL when the frame already has an active view, which skips the activation calls
    // below.
    CView* pView = NULL;
    if (GetActiveView() == NULL)
    {
        CWnd* pPane = FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        pView = dynamic_cast<CView*>(pPane);
        // A splitter in the view's place: its first pane carries the same id.
        if (pView == NULL && pPane != NULL)
            pView = dynamic_cast<CView*>(pPane->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        // Not notified yet: OnActivateView follows at the end, once the view has had its initial
        // update and the frame is shown.
        if (pView != NULL)
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible)
    {
        // Sent before the frame is shown, so the views have their contents before they first
        // paint.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView != NULL)
            pView->OnActivateFrame(WA_INACTIVE, this);
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL && pApp->m_pMainWnd == this)
        {
            nCmdShow = pApp->m_nCmdShow;
            // Later calls pass -1 to ActivateFrame and so respect the state the user has given the
            // window.
            pApp->m_nCmdShow = -1;     // only the first time
        }
        ActivateFrame(nCmdShow);
        if (pView != NULL)
            pView->OnActivateView(TRUE, pView, pView);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    m_bTitleDirty = FALSE;
    // Without FWS_ADDTOTITLE the window text is left alone.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDocument = GetActiveDocument();
    if (bAddToTitle && pDocument != NULL)
        UpdateFrameTitleForDocument(pDocument->GetTitle());
    else
        UpdateFrameTitleForDocument(NULL);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    BOOL bHasDoc = lpszDocName != NULL && *lpszDocName != '\0';
    // With the title "Pad" and the document "a.txt" the result is "a.txt - Pad" under
    // FWS_PREFIXTITLE and "Pad - a.txt" otherwise. A NULL or empty name leaves plain "Pad",
    // without the dash.
    if (GetStyle() & FWS_PREFIXTITLE)
    {
        if (bHasDoc)
        {
            text = lpszDocName;
            text += " - ";
        }
        text += m_strTitle;
    }
    else
    {
        text = m_strTitle;
        if (bHasDoc)
        {
            text += " - ";
            text += lpszDocName;
        }
    }
    // Setting an unchanged text would redraw the caption for nothing.
    CString current;
    GetWindowText(current);
    if (current != text)
        SetWindowText(text);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    CWnd* pBar = GetMessageBar();
    if (pBar == NULL)
        return;
    if (CStatusBar* pStatusBar = dynamic_cast<CStatusBar*>(pBar))
        pStatusBar->SetPaneText(0, lpszText);
    else
        pBar->SetWindowText(lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString message;
    GetMessageString(nID, message);
    SetMessageText(message);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // Id 0 and an id without a string both give an empty text, which clears the message pane. Of
    // "Save the file\nSave" the first part is used here; OnNotify takes the second for the tip.
    rMessage.Empty();
    if (nID == 0)
        return;
    CString full;
    if (AfxLoadString(nID, full))
        AfxExtractSubString(rMessage, full, 0);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // A text in lParam wins over the id in wParam. It is passed as a bare pointer, so it must stay
    // valid until the message is handled.
    if (lParam != 0)
        SetMessageText((LPCTSTR)lParam);
    else
        SetMessageText((UINT)wParam);
    m_nIDTracking = (UINT)wParam;
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // 0xFFFF with no menu handle is how the system reports a closed menu. For a pop-up the item id
    // is an index and not a command, and ids from 0xF000 up belong to the system menu; these track
    // 0, which blanks the pane.
    if (nFlags == 0xFFFF && hSysMenu == NULL)
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;     // the menu closed
    else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)) || nItemID >= 0xF000)
        m_nIDTracking = 0;
    else
        m_nIDTracking = nItemID;
    SetMessageText(m_nIDTracking);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu)
{
    // The system looks after the items of the window menu itself.
    if (bSysMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        state.m_nID = pMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0)
            continue;                       // separator
        if (state.m_nID == (UINT)-1)
        {
            // A pop-up item follows the first item of its menu and is never disabled for want of a handler.
            state.m_pSubMenu = pMenu->GetSubMenu((int)state.m_nIndex);
            // A submenu has no id of its own, so its first item's id stands for it in the routing.
            // An empty submenu, or one starting with a separator or another pop-up, is skipped.
            if (state.m_pSubMenu == NULL || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
                state.m_nID == (UINT)-1)
                continue;
            state.DoUpdate(this, FALSE);
        }
        else
        {
            state.m_pSubMenu = NULL;
            // The second argument disables an item for which no handler is found. Clearing
            // m_bAutoMenuEnable turns that off for the whole frame.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have removed or added items (the recent-file list).
        UINT nCount = pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax)
        {
            // The index steps back by the number of lost items and then past items with the id
            // just handled. With 12 items, index 5 and 3 removed, it becomes 2, and the loop goes
            // on at 3 unless items with that id follow.
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pMenu->GetMenuItemID((int)state.m_nIndex) == state.m_nID)
                state.m_nIndex++;
        }
        state.m_nIndexMax = nCount;
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Title changes marked by the flag wait for idle time, so several in a row cost one update;
    // OnUpdateFrameTitle clears the flag.
    if (m_bTitleDirty)
        OnUpdateFrameTitle(TRUE);
    return 0;
}

BOOL CFrameWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->code == TTN_GETDISPINFOA)
    {
        // A tool-bar button's tip is the part of its command's string after the newline.
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        UINT nID = (UINT)pNMHDR->idFrom;
        // With this flag idFrom holds the control's window handle, from which the command id is
        // read.
        if (pInfo->uFlags & TTF_IDISHWND)
            nID = (UINT)::GetDlgCtrlID((HWND)pNMHDR->idFrom);
        CString full, tip;
        if (nID != 0 && AfxLoadString(nID, full))
            AfxExtractSubString(tip, full, 1);
        // The tip is copied into the notification's own buffer, and cut to fit, because the local
        // string is gone when the tooltip reads it.
        lstrcpyn(pInfo->szText, tip, sizeof(pInfo->szText));
        pInfo->lpszText = pInfo->szText;
        *pResult = 0;
        return TRUE;
    }
    if (pNMHDR->code == TBN_HOTITEMCHANGE)
    {
        // Fly-by help: the message pane shows the prompt of the button under the mouse.
        const NMTBHOTITEM* pHot = reinterpret_cast<const NMTBHOTITEM*>(pNMHDR);
        CControlBar* pBar = dynamic_cast<CControlBar*>(FromHandlePermanent(pNMHDR->hwndFrom));
        if (pBar != NULL && (pBar->GetBarStyle() & CBRS_FLYBY))
            SetMessageText((pHot->dwFlags & HICF_LEAVING) ? (UINT)AFX_IDS_IDLEMESSAGE : (UINT)pHot->idNew);
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

// ---- control bars ----

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    // NULL when there is no such window or when it is not a control bar; callers must check.
    return dynamic_cast<CControlBar*>(GetDescendantWindow((int)nID, TRUE));
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    // Shown without activation, so the focus stays where it is. The layout comes after, as it
    // looks at each bar's visibility to share out the space.
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    RecalcLayout();
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == NULL)
    {
        // A command whose bar this frame does not have is left to the next target in the route.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible());
}

// The bar's window id is the same as its menu command's id, so one handler serves every bar. FALSE
// passes the command on, as ContinueRouting does for the update.
BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (pBar == NULL)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int nVK;
    switch (pCmdUI->m_nID)
    {
    case ID_INDICATOR_CAPS: nVK = VK_CAPITAL; break;
    case ID_INDICATOR_NUM: nVK = VK_NUMLOCK; break;
    case ID_INDICATOR_SCRL: nVK = VK_SCROLL; break;
    default: pCmdUI->ContinueRouting(); return;
    }
    // The low bit of GetKeyState is the toggle; the high bit says that the key is down. Caps Lock
    // switched on and still held gives 0xFF81, and & 1 leaves 1; held but off gives 0xFF80 and so
    // 0.
    pCmdUI->Enable((::GetKeyState(nVK) & 1) != 0);
}
