/*
 * Runs the program from WinMain to its exit code. The application object, constructed before
 * WinMain, registers itself in g_pApp; AfxWinMain fills in its start values and calls
 * InitApplication, InitInstance, Run and ExitInstance in that order. Run alternates idle rounds
 * with PumpMessage until WM_QUIT arrives. The object also owns the document templates, the printer
 * settings and the recent file list, which is kept in a profile file between runs. The free
 * functions reach the object through g_pApp, and message boxes pass through one replaceable hook.
 */
#include "framework/ui/WinApp.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/Document.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/PrintInfo.h"
#include "framework/ui/UserException.h"
#include "framework/ui/Wnd.h"
#include <stdlib.h>
#include <string.h>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace
{
// Set by the constructor and cleared by the destructor. Free functions can run outside that span,
// so they test it for NULL.
CWinApp* g_pApp = NULL;
// NULL means that resources come from the instance handle.
HINSTANCE g_hResource = NULL;
BOOL g_bOleInitialized = FALSE;

int CALLBACK SystemMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(hWndOwner, lpszText, lpszCaption, nType);
}

// Never NULL: AfxSetMessageBoxHook puts SystemMessageBox back when it is given NULL, so callers
// need no test.
AFX_MSGBOX_HOOK g_pfnMessageBox = SystemMessageBox;

const char szRecentFileSection[] = "Recent File List";
const char szRecentFileEntry[] = "File%d";
const char szSettingsSection[] = "Settings";
const char szPreviewPagesEntry[] = "PreviewPages";
}

// The update handler is bound to the first recent-file ID only, because that one call rebuilds the
// whole block of items. Clicks need the full ID range.
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(::GetModuleHandle(NULL)), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_pszAppName(NULL),
      m_pszExeName(NULL), m_pszProfileName(NULL), m_pMainWnd(NULL), m_nNumPreviewPages(0), m_nMaxMRU(0),
      m_hDevMode(NULL), m_hDevNames(NULL), m_msgCur(), m_ptLastMouse()
{
    // Registered before anything else, since the title lookup below finds its resource module
    // through g_pApp and the m_hInstance set above.
    g_pApp = this;

    char szModule[MAX_PATH];
    ::GetModuleFileName(NULL, szModule, MAX_PATH);
    // The bare program name is cut out of the module path: "C:\Tools\Draw.exe" gives "Draw" as the
    // executable name and "Draw.ini" as the profile. Only the last dot counts, so "my.tool.exe"
    // becomes "my.tool".
    char* pszName = strrchr(szModule, '\\');
    pszName = pszName != NULL ? pszName + 1 : szModule;
    if (char* pszExt = strrchr(pszName, '.'))
        *pszExt = '\0';
    m_pszExeName = _strdup(pszName);

    // The profile file without a path lives in the Windows directory.
    char szProfile[MAX_PATH];
    wsprintf(szProfile, "%s.ini", pszName);
    m_pszProfileName = _strdup(szProfile);

    if (lpszAppName != NULL)
        m_pszAppName = _strdup(lpszAppName);
    else
    {
        CString title;
        // Without a name from the caller, the title resource is used, then the executable name, so
        // m_pszExeName must be set first.
        m_pszAppName = _strdup(AfxLoadString(AFX_IDS_APP_TITLE, title) ? (LPCTSTR)title : m_pszExeName);
    }
}

CWinApp::~CWinApp()
{
    // Templates handed to AddDocTemplate belong to the application, so they must be heap objects
    // and must not be deleted elsewhere. GetNext moves pos on before the delete.
    for (POSITION pos = m_templateList.GetHeadPosition(); pos != NULL;)
        delete (CDocTemplate*)m_templateList.GetNext(pos);
    m_templateList.RemoveAll();
    if (m_hDevMode != NULL)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL)
        ::GlobalFree(m_hDevNames);
    // These strings come from _strdup and are released with free. A derived class that replaces
    // one must free the old text and allocate the new one the same way.
    free((void*)m_pszAppName);
    free((void*)m_pszExeName);
    free((void*)m_pszProfileName);
    if (g_pApp == this)
        g_pApp = NULL;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // Settings are saved here, so an override that does not call this one loses the recent file
    // list.
    SaveStdProfileSettings();
    // The exit code is the value given to PostQuitMessage. If the last message fetched was not
    // WM_QUIT, as when InitInstance fails early, the result is 0.
    return m_msgCur.message == WM_QUIT ? (int)m_msgCur.wParam : 0;
}

int CWinApp::Run()
{
    // Without a main window nothing would ever end the loop, so a quit message is queued at once.
    if (m_pMainWnd == NULL)
        ::PostQuitMessage(0);
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    MSG msg;
    for (;;)
    {
        // Idle work runs only while the queue is empty. After a message OnIdle gets 0 and updates
        // the user interface, then gets 1, clears the temporary maps and returns FALSE;
        // PumpMessage then waits in GetMessage without using processor time.
        while (bIdle && !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur))
            {
                // Restarting at count 0 makes the next quiet moment refresh the command states,
                // which this message may have changed.
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, NULL, 0, 0))
        return FALSE;
    // A message that was translated, such as an accelerator, is used up and must not be dispatched
    // as well.
    if (!PreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    HWND hWndMain = m_pMainWnd != NULL ? m_pMainWnd->m_hWnd : NULL;
    if (CWnd::WalkPreTranslateTree(hWndMain, pMsg))
        return TRUE;
    // A modeless window outside the main window still gets the main window's accelerators.
    if (hWndMain != NULL && pMsg->hwnd != NULL && pMsg->hwnd != hWndMain && !::IsChild(hWndMain, pMsg->hwnd))
    {
        HWND hWndTop = pMsg->hwnd;
        // Climbs parents and owners to the outermost window. If that is the main window, the tree
        // walk above is expected to have offered it the message, so only foreign top-level windows
        // get the extra call.
        while (::GetParent(hWndTop) != NULL)
            hWndTop = ::GetParent(hWndTop);
        if (hWndTop != hWndMain)
            return m_pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg)
{
    // A mouse move that does not move, and the paint and caret-blink messages, start no idle round.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // pt is in screen coordinates, so client and non-client moves can be compared with the
        // same stored point.
        if (m_ptLastMouse.x == pMsg->pt.x && m_ptLastMouse.y == pMsg->pt.y)
            return FALSE;
        m_ptLastMouse = pMsg->pt;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0)
    {
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->IsWindowVisible())
        {
            pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        // Asks for one more round, in which the temporary maps are cleared.
        return TRUE;
    }
    // Temporary wrapper objects may still be in use by a handler further up the stack, for
    // instance while a modal loop runs inside it. They are dropped only when no window procedure
    // is active.
    if (lCount == 1 && AfxWndProcDepth() == 0)
        AfxDeleteTempMaps();
    return FALSE;
}

namespace
{
LRESULT DefaultWndProcException(CException* e, const MSG* pMsg)
{
    // A paint handler that failed would be asked again at once, for ever.
    if (pMsg != NULL && pMsg->message == WM_PAINT)
        ::ValidateRect(pMsg->hwnd, NULL);
    // The user has already been told the reason, so a second message would only repeat it.
    if (dynamic_cast<CUserException*>(e) != NULL)
        return 0;
    char szMessage[512];
    // An exception without a text of its own gets the general failure message. The exception is
    // not deleted here.
    if (e->GetErrorMessage(szMessage, sizeof(szMessage)) && szMessage[0] != '\0')
        AfxMessageBox(szMessage, MB_ICONEXCLAMATION);
    else
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_ICONSTOP);
    return 0;
}
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    // An override can treat its own exceptions and leave the rest to this default.
    return DefaultWndProcException(e, pMsg);
}

LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg)
{
    if (g_pApp != NULL)
        return g_pApp->ProcessWndProcException(e, pMsg);
    return DefaultWndProcException(e, pMsg);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    // The active window, often a dialog, is the right owner because the box then disables it. The
    // main window stands in only while visible, as a box owned by a hidden window is easily lost.
    HWND hWndOwner = ::GetActiveWindow();
    if (hWndOwner == NULL && m_pMainWnd != NULL && m_pMainWnd->IsWindowVisible())
        hWndOwner = m_pMainWnd->m_hWnd;
    if ((nType & MB_ICONMASK) == 0)
    {
        // An icon is added only if the caller chose none. MB_YESNO gets the exclamation mark,
        // while MB_RETRYCANCEL is left without an icon.
        switch (nType & MB_TYPEMASK)
        {
        case MB_OK:
        case MB_OKCANCEL:
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        default:
            break;
        }
    }
    return AfxCallMessageBox(hWndOwner, lpszPrompt, m_pszAppName, nType);
}

// ---- documents ----

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos == NULL)
        return NULL;
    // Only the first template is used, whatever the file's extension.
    return GetNextDocTemplate(pos)->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified()
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
    {
        // The first template that answers FALSE stops the round, so the caller can call off the
        // exit; later templates are not asked.
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CWinApp::HideApplication()
{
    if (m_pMainWnd != NULL && m_pMainWnd->m_hWnd != NULL)
        m_pMainWnd->ShowWindow(SW_HIDE);
}

void CWinApp::OnFileNew()
{
    // One template: no choice to offer.
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos != NULL)
        GetNextDocTemplate(pos)->OpenDocumentFile(NULL);
}

void CWinApp::OnFileOpen()
{
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL))
        return;
    OpenDocumentFile(newName);
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog pd(TRUE);
    DoPrintDialog(&pd);
}

void CWinApp::OnAppExit()
{
    // WM_CLOSE is sent instead of destroying the window, so the main window's own close handling
    // can still refuse.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

namespace
{
void AppendFilterSuffix(CString& filter, OPENFILENAME& ofn, CDocTemplate* pTemplate, CString* pstrDefaultExt)
{
    CString strFilterExt, strFilterName;
    // A template without both an extension and a filter name adds nothing, so the pairs in the
    // list stay complete.
    if (!pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) || strFilterExt.IsEmpty() ||
        !pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) || strFilterName.IsEmpty())
        return;
    if (pstrDefaultExt != NULL)
    {
        *pstrDefaultExt = strFilterExt[0] == '.' ? strFilterExt.Mid(1) : strFilterExt;
        // nMaxCustFilter serves as the count of filters so far, and nFilterIndex counts from 1, so
        // count plus one selects the filter about to be added.
        ofn.nFilterIndex = ofn.nMaxCustFilter + 1;
    }
    // Each filter is a name and a pattern, both ended by a zero: "Text (*.txt)" with ".txt" adds
    // "Text (*.txt)", zero, "*.txt", zero. The default extension loses its dot and becomes "txt".
    filter += strFilterName;
    filter += '\0';
    filter += '*';
    filter += strFilterExt;
    filter += '\0';
    ofn.nMaxCustFilter++;
}
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    CFileDialog dlgFile(bOpenFileDialog);
    CString title;
    AfxLoadString(nIDSTitle, title);
    dlgFile.m_ofn.Flags |= lFlags;

    CString strFilter, strDefault;
    if (pTemplate != NULL)
        AppendFilterSuffix(strFilter, dlgFile.m_ofn, pTemplate, &strDefault);
    else
    {
        BOOL bFirst = TRUE;
        // Only the first template may supply the default extension and the preselected filter; the
        // others just lengthen the list.
        for (POSITION pos = GetFirstDocTemplatePosition(); pos != NULL; bFirst = FALSE)
            AppendFilterSuffix(strFilter, dlgFile.m_ofn, GetNextDocTemplate(pos), bFirst ? &strDefault : NULL);
    }
    CString allFilter;
    AfxLoadString(AFX_IDS_ALLFILTER, allFilter);
    strFilter += allFilter;
    strFilter += '\0';
    strFilter += "*.*";
    strFilter += '\0';          // the list ends in two zeros with the string's own
    dlgFile.m_ofn.nMaxCustFilter++;

    if (!strDefault.IsEmpty())
        dlgFile.m_ofn.lpstrDefExt = strDefault;
    // m_ofn keeps bare pointers, so the filter, the title, the extension and the file buffer must
    // stay alive and unchanged until DoModal returns.
    dlgFile.m_ofn.lpstrFilter = strFilter;
    dlgFile.m_ofn.lpstrTitle = title;
    char szFile[MAX_PATH];
    lstrcpyn(szFile, fileName, MAX_PATH);
    dlgFile.m_ofn.lpstrFile = szFile;
    dlgFile.m_ofn.nMaxFile = MAX_PATH;
    if (dlgFile.DoModal() != IDOK)
        return FALSE;
    // Reached only after OK, so a cancelled dialog leaves the caller's name as it was.
    fileName = szFile;
    return TRUE;
}

int CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    // The dialog starts from the settings of the previous one, which is how a printer chosen in
    // the setup dialog reaches the next print job.
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    int nResult = (int)pPD->DoModal();
    // The dialog may have replaced the settings: the application keeps the new ones.
    m_hDevMode = pPD->m_pd.hDevMode;
    // Copied back even after a cancel, since the old handles may no longer be valid. The
    // destructor frees whatever is stored here.
    m_hDevNames = pPD->m_pd.hDevNames;
    return nResult;
}

// ---- recent files and the profile ----

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    for (UINT i = 1; i <= nMaxMRU; i++)
    {
        char szEntry[16];
        wsprintf(szEntry, szRecentFileEntry, i);
        CString path = GetProfileString(szRecentFileSection, szEntry);
        // Gaps close up: if only File1 and File3 hold paths, they become the first and second
        // entries.
        if (!path.IsEmpty())
            m_recentFiles.push_back(path);
    }
    m_nNumPreviewPages = GetProfileInt(szSettingsSection, szPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    // A limit of 0 means that no list is in use, and the section in the profile is then left
    // untouched.
    if (m_nMaxMRU > 0)
    {
        // The section is written anew, so entries dropped from the list go from the file too.
        WriteProfileString(szRecentFileSection, NULL, NULL);
        for (size_t i = 0; i < m_recentFiles.size(); i++)
        {
            char szEntry[16];
            wsprintf(szEntry, szRecentFileEntry, (int)i + 1);
            WriteProfileString(szRecentFileSection, szEntry, m_recentFiles[i]);
        }
    }
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(szSettingsSection, szPreviewPagesEntry, (int)m_nNumPreviewPages);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_nMaxMRU == 0)
        return;
    // The list holds full paths only.
    char szFull[MAX_PATH];
    if (!AfxFullPath(szFull, lpszPathName))
        return;
    for (size_t i = 0; i < m_recentFiles.size(); i++)
    {
        // An entry already present is moved, not repeated. With A, B, C in the list, adding "c"
        // removes C and gives c, A, B. The comparison ignores case, as Windows file names do.
        if (m_recentFiles[i].CompareNoCase(szFull) == 0)
        {
            m_recentFiles.erase(m_recentFiles.begin() + (ptrdiff_t)i);
            break;
        }
    }
    m_recentFiles.insert(m_recentFiles.begin(), CString(szFull));
    if (m_recentFiles.size() > m_nMaxMRU)
        m_recentFiles.resize(m_nMaxMRU);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    // The distance from the first ID is the list position: ID_FILE_MRU_FILE1 + 2 means index 2,
    // the third file. An ID past the end of the list is reported as not handled.
    size_t nIndex = nID - ID_FILE_MRU_FILE1;
    if (nIndex >= m_recentFiles.size())
        return FALSE;
    // A copy, because opening may rearrange the list. For the same reason the removal below
    // searches by path instead of reusing nIndex.
    CString path = m_recentFiles[nIndex];
    // A file that cannot be opened any more leaves the list.
    if (OpenDocumentFile(path) == NULL)
    {
        for (size_t i = 0; i < m_recentFiles.size(); i++)
        {
            if (m_recentFiles[i].CompareNoCase(path) == 0)
            {
                m_recentFiles.erase(m_recentFiles.begin() + (ptrdiff_t)i);
                break;
            }
        }
    }
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_nMaxMRU == 0)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The item's first text is kept before any path replaces it, so that an empty list can show it
    // again, greyed.
    if (pCmdUI->m_pMenu != NULL && m_strOriginalMRU.IsEmpty())
        pCmdUI->m_pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginalMRU, MF_BYCOMMAND);
    if (m_recentFiles.empty())
    {
        if (!m_strOriginalMRU.IsEmpty())
            pCmdUI->SetText(m_strOriginalMRU);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pCmdUI->m_pMenu == NULL)
        return;
    // All possible items are removed first, because the list may have shrunk since the last
    // update. IDs with no item are simply not found.
    for (UINT i = 0; i < m_nMaxMRU; i++)
        pCmdUI->m_pMenu->DeleteMenu(pCmdUI->m_nID + i, MF_BYCOMMAND);
    for (size_t i = 0; i < m_recentFiles.size(); i++)
    {
        // '&' in a path would underline the next letter.
        CString name = m_recentFiles[i];
        name.Replace("&", "&&");
        CString item;
        item.Format("&%d %s", (int)i + 1, (LPCTSTR)name);
        // Index and ID advance together, so each item carries the ID that OnOpenRecentFile turns
        // back into its position. Three files inserted at index 5 take 5, 6 and 7; the index
        // stands at 8, and the decrement below leaves it on the last item.
        pCmdUI->m_pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, item);
    }
    // The menu loop goes on after the last item added.
    pCmdUI->m_nIndex--;
    // The number of items has changed, so the menu loop needs a new end value.
    pCmdUI->m_nIndexMax = pCmdUI->m_pMenu->GetMenuItemCount();
    // Marks the enabled state as settled, so that the menu code does not decide it again for the
    // new items.
    pCmdUI->m_bEnableChanged = TRUE;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    char szValue[16];
    wsprintf(szValue, "%d", nValue);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, szValue, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    // Longer values are cut to 4095 characters. With no default given, a missing entry reads as an
    // empty string, which LoadStdProfileSettings skips.
    char szValue[4096];
    ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault != NULL ? lpszDefault : "", szValue,
                              sizeof(szValue), m_pszProfileName);
    return szValue;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    // A NULL value deletes the entry and a NULL entry deletes the whole section;
    // SaveStdProfileSettings relies on the latter.
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

// ---- command line ----

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Argument 0 is the program itself. "/x" and "-x" both arrive as "x" with bFlag set; only one
    // leading character is removed, so "--x" arrives as "-x".
    for (int i = 1; i < __argc; i++)
    {
        LPCTSTR pszParam = __argv[i];
        BOOL bFlag = pszParam[0] == '-' || pszParam[0] == '/';
        if (bFlag)
            pszParam++;
        rCmdInfo.ParseParam(pszParam, bFlag, i == __argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        // The command route comes first so that a derived class's own handler for ID_FILE_NEW is
        // used; OnFileNew is only the fallback.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, NULL, NULL))
            OnFileNew();
        // Neither route reports a result, so success is judged by whether a main window now
        // exists.
        return m_pMainWnd != NULL;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != NULL;
    case CCommandLineInfo::FileNothing:
    case CCommandLineInfo::AppUnregister:
        return TRUE;
    default:
        // Printing from the command line and DDE are not offered.
        return FALSE;
    }
}

// ---- global functions ----

CWinApp* AFXAPI AfxGetApp()
{
    return g_pApp;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    return g_pApp != NULL ? g_pApp->m_pMainWnd : NULL;
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return g_pApp != NULL ? g_pApp->m_hInstance : ::GetModuleHandle(NULL);
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return g_hResource != NULL ? g_hResource : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_hResource = hInstResource;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    if (g_pApp != NULL && g_pApp->m_pszAppName != NULL)
        return g_pApp->m_pszAppName;
    // Allocated once and never deleted, so the returned pointer stays good even while other static
    // objects are being destroyed.
    static CString* title = new CString;
    if (title->IsEmpty() && !AfxLoadString(AFX_IDS_APP_TITLE, *title))
    {
        char szModule[MAX_PATH];
        ::GetModuleFileName(NULL, szModule, MAX_PATH);
        *title = szModule;
    }
    return *title;
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    // The application object must exist before this call, which only fills in its start values.
    if (g_pApp == NULL)
        return FALSE;
    g_pApp->m_hInstance = hInstance;
    g_pApp->m_lpCmdLine = lpCmdLine;
    g_pApp->m_nCmdShow = nCmdShow;
    return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinApp* pApp = AfxGetApp();
    // If the object is absent or InitApplication fails, the result stays -1 and ExitInstance is
    // not called.
    if (pApp != NULL && AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) && pApp->InitApplication())
    {
        if (pApp->InitInstance())
            nReturnCode = pApp->Run();
        else
        {
            // InitInstance may have failed after creating the main window, so it is destroyed
            // before ExitInstance.
            if (pApp->m_pMainWnd != NULL)
                pApp->m_pMainWnd->DestroyWindow();
            nReturnCode = pApp->ExitInstance();
        }
    }
    // OLE is closed last, after the application has finished with its windows and documents, and
    // only if AfxOleInit opened it.
    if (g_bOleInitialized)
    {
        ::OleUninitialize();
        g_bOleInitialized = FALSE;
    }
    return nReturnCode;
}

BOOL AFXAPI AfxOleInit()
{
    // The flag lets repeated calls succeed while OleInitialize runs once, matching the single
    // OleUninitialize in AfxWinMain.
    if (g_bOleInitialized)
        return TRUE;
    if (FAILED(::OleInitialize(NULL)))
        return FALSE;
    g_bOleInitialized = TRUE;
    return TRUE;
}

void AFXAPI AfxDeleteTempMaps()
{
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
}

AFX_MSGBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MSGBOX_HOOK pfnHook)
{
    AFX_MSGBOX_HOOK pfnOld = g_pfnMessageBox;
    g_pfnMessageBox = pfnHook != NULL ? pfnHook : SystemMessageBox;
    // Returning the former hook lets a caller install its own for a while and then put the old one
    // back.
    return pfnOld;
}

int AFXAPI AfxCallMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return g_pfnMessageBox(hWndOwner, lpszText, lpszCaption, nType);
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (g_pApp != NULL)
        return g_pApp->DoMessageBox(lpszText, nType, nIDHelp);
    if ((nType & MB_ICONMASK) == 0 && (nType & MB_TYPEMASK) <= MB_YESNO)
        nType |= MB_ICONEXCLAMATION;
    return AfxCallMessageBox(::GetActiveWindow(), lpszText, AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString prompt;
    AfxLoadString(nIDPrompt, prompt);
    // A help ID of -1 means that none was given, and the prompt's own ID takes its place.
    return AfxMessageBox(prompt, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

BOOL AFXAPI AfxLoadString(UINT nID, CString& rString)
{
    char szBuffer[4096];
    int n = ::LoadString(AfxGetResourceHandle(), nID, szBuffer, sizeof(szBuffer));
    // The string is replaced even on failure: a missing resource leaves it empty and the answer is
    // FALSE.
    rString = CString(szBuffer, n);
    return n > 0;
}

namespace
{
// "%1" and "%2" replaced in one pass, so an argument that holds "%2" stays as it is.
CString FormatPercent(const CString& format, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    CString result;
    for (int i = 0; i < format.GetLength(); i++)
    {
        // A percent sign before any other character, or at the end, is copied as it is. "%10"
        // gives the first argument followed by "0", since only one digit is read.
        if (format[i] == '%' && i + 1 < format.GetLength() && (format[i + 1] == '1' || format[i + 1] == '2'))
        {
            LPCTSTR lpsz = format[i + 1] == '1' ? lpsz1 : lpsz2;
            // A NULL argument counts as empty text. AfxFormatString1 passes NULL for the second,
            // so "Save %1 to %2?" with "a.txt" becomes "Save a.txt to ?".
            result += lpsz != NULL ? lpsz : "";
            i++;
        }
        else
            result += format[i];
    }
    return result;
}
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    CString format;
    AfxLoadString(nIDS, format);
    rString = FormatPercent(format, lpsz1, NULL);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    CString format;
    AfxLoadString(nIDS, format);
    rString = FormatPercent(format, lpsz1, lpsz2);
}

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep)
{
    // Cleared before the source is read, so lpszFullString must not point into rString.
    rString.Empty();
    if (lpszFullString == NULL)
        return FALSE;
    // Each turn skips one separator. In "a;b;;c" with ';', index 1 gives "b", index 2 gives an
    // empty string and TRUE, and index 4 finds no further separator and returns FALSE.
    while (iSubString--)
    {
        lpszFullString = strchr(lpszFullString, chSep);
        if (lpszFullString == NULL)
            return FALSE;
        lpszFullString++;
    }
    LPCTSTR lpchEnd = strchr(lpszFullString, chSep);
    // The last part has no separator after it and runs to the end of the string.
    int nLen = lpchEnd == NULL ? lstrlen(lpszFullString) : (int)(lpchEnd - lpszFullString);
    rString = CString(lpszFullString, nLen);
    return TRUE;
}

// The program's entry point: the application object is already constructed.
extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
