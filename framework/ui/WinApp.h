#pragma once
#include "framework/ui/Layer.h"
// CWinApp: the one application object. It runs the message loop with idle
// processing, keeps the document templates and the recent-file list, reads
// and writes the application's own profile file (the executable's name with
// ".ini", in the Windows directory) and shows every message box through one
// replaceable hook.

#include "framework/ui/CmdTarget.h"
#include "framework/ui/CommandLineInfo.h"
#include <vector>

class CWnd;
class CDocument;
class CDocTemplate;
class CPrintDialog;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // The title defaults to string AFX_IDS_APP_TITLE, else the executable's name.
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    ~CWinApp() override;

    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;          // without path and extension
    LPCTSTR m_pszProfileName;      // "<exe>.ini"; may be replaced (malloc'd) before LoadStdProfileSettings
    CWnd* m_pMainWnd;
    UINT m_nNumPreviewPages;       // "PreviewPages" in "Settings"; 0: not written

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();    // writes the profile settings; the exit code
    virtual int Run();
    // lCount 0: the main frame updates its bars and title; 1: temporary
    // objects are deleted. TRUE while there is more to do.
    virtual BOOL OnIdle(LONG lCount);
    // One message retrieved and dispatched; FALSE on WM_QUIT (not reposted).
    virtual BOOL PumpMessage();
    // The windows from the message's target up to the main window, innermost first.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    // A framework exception (an allocation failure as CMemoryException) that
    // a window handler let out; answers the window procedure's result. Tells
    // the user the exception's message, nothing for a CUserException.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

    void AddDocTemplate(CDocTemplate* pTemplate);     // owned
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const { return (CDocTemplate*)m_templateList.GetNext(pos); }
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    int GetRecentFileCount() const { return (int)m_recentFiles.size(); }
    CString GetRecentFile(int nIndex) const { return m_recentFiles[(size_t)nIndex]; }

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNew and FileOpen; FALSE when the command failed.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // The recent-file list ("Recent File List", "File1" ...) and "PreviewPages".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    // 3-D controls are the system's own look on every Windows since 95: nothing to switch on.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }

    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIcon(NULL, lpszIconName); }
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursor(NULL, lpszCursorName); }

    // The Open or Save As dialog with the templates' filters; FALSE when cancelled.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // The print dialog on the application's printer settings; IDOK or IDCANCEL.
    int DoPrintDialog(CPrintDialog* pPD);

    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    void HideApplication();

protected:
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    CPtrList m_templateList;
    std::vector<CString> m_recentFiles;
    UINT m_nMaxMRU;                // 0: no recent-file list was loaded
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;
    CString m_strOriginalMRU;      // the menu item's text while the list is empty
    MSG m_msgCur;                  // the message PumpMessage retrieved last
    POINT m_ptLastMouse;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
LPCTSTR AFXAPI AfxGetAppName();

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// OLE for this thread (uninitialised at exit).
BOOL AFXAPI AfxOleInit();
// The application's ProcessWndProcException; its default without an application.
LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg);
// Removes every temporary wrapper object (windows, DCs, GDI objects, menus).
void AFXAPI AfxDeleteTempMaps();

// Message boxes. Without an icon in nType an OK/Yes-No box gets the exclamation mark.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// Every box of the framework ends here. The hook answers as MessageBox would;
// NULL restores MessageBox. Answers the previous hook.
typedef int (CALLBACK* AFX_MSGBOX_HOOK)(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
AFX_MSGBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MSGBOX_HOOK pfnHook);
int AFXAPI AfxCallMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// A string of the resource module; FALSE (and empty) when there is none.
BOOL AFXAPI AfxLoadString(UINT nID, CString& rString);
// String resources: the string, with "%1" and "%2" replaced.
void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2);
// Field iSubString of lpszFullString; FALSE when there are fewer fields.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');
