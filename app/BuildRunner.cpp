/*
 * Walks the project list and builds one row at a time: the environment file is written, the child
 * started, and a nested message loop runs until the child is done. The dialog pointer doubles as
 * the mark of a run in progress, so it is set before the first message is pumped and cleared after
 * the last. Cancelling and quitting only set flags or end the child; Run then leaves its loop and
 * does the clean-up in one place.
 */
#include "app/BuildRunner.h"
#include "app/BuildProcess.h"
#include "app/BuildProgressDlg.h"
#include "framework/ui/Gui.h"
#include <exception>

CBuildRunner::CBuildRunner(CWnd* pView, const CBuildSettings& settings)
    : m_strEnvsetFile(CBuildCommand::EnvsetPath()), m_nShowDialog(SW_SHOWNORMAL), m_pDialog(NULL),
      m_pView(pView), m_settings(settings), m_bQuit(FALSE), m_nQuitCode(0)
{
}

CBuildRunner::~CBuildRunner()
{
    delete m_pDialog;
}

BOOL CBuildRunner::Pump()
{
    // The application's own pump is preferred, so messages get its usual translation during a
    // build; the plain loop serves when no application object exists.
    if (CWinApp* pApp = AfxGetApp())
        return pApp->PumpMessage();
    MSG msg;
    if (!::GetMessage(&msg, NULL, 0, 0))
        return FALSE;
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
    return TRUE;
}

BOOL CBuildRunner::Idle(LONG lCount)
{
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnIdle(lCount);
}

void CBuildRunner::Cancel()
{
    if (m_pDialog != NULL)
        m_pDialog->m_bCancelled = TRUE;
}

void CBuildRunner::ReportRefused()
{
    CString strText = "These projects were not built: their texts hold characters the command "
                      "interpreter treats specially (\" & | < > ^ % ! or control characters).\n";
    for (int i = 0; i < m_refused.GetSize(); ++i)
        strText += "\n" + m_refused[i];
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

void CBuildRunner::Run(CBuildProjectList& list, BOOL bAll)
{
    // The runner pumps messages: a command may try to start a second run.
    if (m_pDialog != NULL)
        return;
    m_refused.RemoveAll();
    m_bQuit = FALSE;
    m_pDialog = new CBuildProgressDlg(m_pView);
    m_pDialog->ShowWindow(m_nShowDialog);
    list.BeginBuild();

    // A file error still ends the run cleanly; it reaches the user after.
    std::exception_ptr pError;
    try
    {
        // Count and flags are read again before each row, because messages handled during the
        // previous build may have changed them.
        for (int i = 0; i < list.GetRowCount() && !m_pDialog->m_bCancelled && !m_bQuit; ++i)
        {
            CBuildRow row;
            if (!list.GetRow(i, row))
                break;
            if (!CBuildCommand::IsBuildable(row, bAll))
                continue;
            // Refused rows are only collected here, so that one message after the run names them
            // all and the other rows still get built.
            if (!CBuildCommand::IsRowCommandSafe(row))
            {
                m_refused.Add(row.m_strName);
                continue;
            }
            list.SelectRow(i);
            BuildRow(row);
        }
    }
    catch (...)
    {
        pError = std::current_exception();
    }

    // The view may have been destroyed by a message pumped during the run, so its window is
    // checked before the timer is stopped.
    if (m_pView != NULL && ::IsWindow(m_pView->m_hWnd))
        m_pView->KillTimer(ID_TIMER_BUILDPOLL);
    delete m_pDialog;
    m_pDialog = NULL;
    list.EndBuild();
    // Pump has already taken the quit message off the queue; without posting it again the outer
    // message loop would never see it.
    if (m_bQuit)
        ::PostQuitMessage(m_nQuitCode);
    if (pError)
        std::rethrow_exception(pError);
    if (m_refused.GetSize() > 0 && !m_bQuit)
        ReportRefused();
}

void CBuildRunner::BuildRow(const CBuildRow& row)
{
    CString strPath, strFile;
    CBuildCommand::SplitProjectPath(row.m_strProjectPath, strPath, strFile);
    CString strDir = CBuildCommand::ProjectDirectory(m_settings.m_strRelativeTo, strPath);
    // This comes before the child starts, and a file error thrown here passes through Run's catch,
    // so the timer and dialog are still cleaned up.
    CBuildCommand::WriteEnvset(m_strEnvsetFile, CBuildCommand::EnvsetText(m_settings, strDir));

    m_pDialog->m_strFile = strFile;
    m_pDialog->m_strProject = row.m_strName;
    m_pDialog->UpdateData(FALSE);
    m_pDialog->UpdateWindow();

    CString strCommand = CBuildCommand::CommandLine(m_settings, row, strFile);
    // The tick once a second drives Wait, which looks at the child and the cancel flag only when a
    // timer message arrives.
    if (m_pView != NULL)
        m_pView->SetTimer(ID_TIMER_BUILDPOLL, 1000);
    CBuildProcess process;
    // One that cannot be started is passed over, as the run goes on.
    if (!process.Start(strCommand, strDir.IsEmpty() ? NULL : (LPCTSTR)strDir))
        return;
    OnChildStarted(process);
    Wait(process);
}

void CBuildRunner::Wait(CBuildProcess& process)
{
    BOOL bWait = TRUE;
    while (bWait)
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
        {
            // Noted before Pump, which removes the message from the queue; the peek above leaves
            // it there.
            UINT nMessage = msg.message;
            if (!Pump())
            {
                // Quitting cancels the build; the quit goes on after it.
                m_bQuit = TRUE;
                m_nQuitCode = nMessage == WM_QUIT ? (int)msg.wParam : 0;
                process.Terminate();
                bWait = FALSE;
                break;
            }
            if (nMessage == WM_TIMER && m_pDialog != NULL)
            {
                // A cancel takes effect here, so up to about a second can pass between the click
                // and the end of the child.
                if (m_pDialog->m_bCancelled)
                {
                    process.Terminate();
                    bWait = FALSE;
                }
                if (process.HasEnded())
                    bWait = FALSE;
                // Switching between the text and nothing at each tick makes the status blink.
                m_pDialog->m_strStatus = m_pDialog->m_strStatus.IsEmpty() ? "BUILDING" : "";
                m_pDialog->UpdateData(FALSE);
            }
        }
        for (LONG lCount = 0; bWait && Idle(lCount); ++lCount)
        {
        }
    }
}
