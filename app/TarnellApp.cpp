/*
 * Starts the application: hook, OLE and settings first, then the document template, then the
 * opening of one fixed document. The path of that document is put together from two profile values
 * and replaces whatever the command line asked for.
 */
#include "app/TarnellApp.h"

#include "app/AboutDlg.h"
#include "app/BuildConfiguration.h"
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
    // A value too long to keep whole counts as missing: a cut one could
    // name another document.
    CString strInstallDir =
        CBuildConfiguration::ReadProfileText(_T("General Info"), _T("InstallDirectory"), _T("zelkor3.ini"));
    CString strDocument = CBuildConfiguration::ReadProfileText(_T("General Info"), _T("Tarnell"), _T("zelkor3.ini"));
    return strInstallDir + _T("profile\\") + strDocument;
}

BOOL CTarnellApp::InitInstance()
{
    // Comes first so that the OLE failure message below goes through the hook too.
    InstallMessageBoxLog();

    if (!AfxOleInit())
    {
        AfxMessageBox(_T("Can't initialize OLE 2.0"));
        return FALSE;
    }
    Enable3dControls();
    LoadStdProfileSettings(4);

    // The template must be registered before the shell command is processed, as opening a document
    // needs it.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTarnellDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTarnellView)));

    // Whatever the command line names, the installation's project list is opened.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
    cmdInfo.m_strFileName = GetStartupDocumentPath();
    // A failed open returns FALSE, which ends the program.
    return ProcessShellCommand(cmdInfo);
}

void CTarnellApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
