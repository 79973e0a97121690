#include "app/TarnellApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/MessageBoxLog.h"
#include "app/TarnellDoc.h"
#include "app/TarnellView.h"
#include "app/res/Resource.h"

BEGIN_MESSAGE_MAP(CTarnellApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

CTarnellApp::CTarnellApp()
{
}

CString CTarnellApp::GetStartupDocumentPath()
{
    TCHAR szInstallDir[255];
    TCHAR szDocument[255];
    GetPrivateProfileString(_T("General Info"), _T("InstallDirectory"), _T(""), szInstallDir, 255,
                            _T("zelkor3.ini"));
    GetPrivateProfileString(_T("General Info"), _T("Tarnell"), _T(""), szDocument, 255, _T("zelkor3.ini"));
    return CString(szInstallDir) + _T("profile\\") + szDocument;
}

BOOL CTarnellApp::InitInstance()
{
    InstallMessageBoxLog();

    if (!AfxOleInit())
    {
        AfxMessageBox(_T("Can't initialize OLE 2.0"));
        return FALSE;
    }
    Enable3dControls();
    LoadStdProfileSettings(4);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTarnellDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTarnellView)));

    // Whatever the command line names, the installation's project list is opened.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
    cmdInfo.m_strFileName = GetStartupDocumentPath();
    return ProcessShellCommand(cmdInfo);
}

void CTarnellApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
