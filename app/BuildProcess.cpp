/*
 * Runs a child process inside a job object whose kill-on-close limit ties everything the child
 * starts to the job handle. Start drops whatever was held before, launches the child suspended,
 * puts it in the job and only then lets it run. HasEnded polls without blocking, and Terminate
 * ends the processes but leaves the handles open until Close or the destructor.
 */
#include "app/BuildProcess.h"
#include <vector>

CBuildProcess::CBuildProcess() : m_hJob(NULL), m_hProcess(NULL), m_dwProcessId(0)
{
}

CBuildProcess::~CBuildProcess()
{
    Close();
}

BOOL CBuildProcess::Start(LPCTSTR lpszCommandLine, LPCTSTR lpszDirectory)
{
    Close();
    m_hJob = ::CreateJobObject(NULL, NULL);
    if (m_hJob != NULL)
    {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        ::SetInformationJobObject(m_hJob, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
    }

    STARTUPINFO si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION pi = {};
    // CreateProcess may write into the command line.
    std::vector<char> commandLine(lpszCommandLine, lpszCommandLine + strlen(lpszCommandLine) + 1);
    // Suspended until it is in the job, so nothing it starts escapes.
    if (!::CreateProcess(NULL, commandLine.data(), NULL, NULL, FALSE, CREATE_SEPARATE_WOW_VDM | CREATE_SUSPENDED,
                         NULL, lpszDirectory, &si, &pi))
    {
        Close();
        return FALSE;
    }
    if (m_hJob != NULL && !::AssignProcessToJobObject(m_hJob, pi.hProcess))
    {
        // Where jobs do not nest, the child runs alone and Cancel ends it alone.
        ::CloseHandle(m_hJob);
        m_hJob = NULL;
    }
    ::ResumeThread(pi.hThread);
    ::CloseHandle(pi.hThread);
    m_hProcess = pi.hProcess;
    m_dwProcessId = pi.dwProcessId;
    return TRUE;
}

BOOL CBuildProcess::HasEnded() const
{
    // With no process held the answer is TRUE, so a polling loop cannot wait for a child that
    // never started.
    if (m_hProcess == NULL)
        return TRUE;
    DWORD dwExitCode = 0;
    return !::GetExitCodeProcess(m_hProcess, &dwExitCode) || dwExitCode != STILL_ACTIVE;
}

void CBuildProcess::Terminate()
{
    // Neither call waits for the end. The second one matters when Start had to give up the job and
    // only the process handle is left.
    if (m_hJob != NULL)
        ::TerminateJobObject(m_hJob, 0);
    if (m_hProcess != NULL)
        ::TerminateProcess(m_hProcess, 0);
}

void CBuildProcess::Close()
{
    if (m_hProcess != NULL)
        ::CloseHandle(m_hProcess);
    if (m_hJob != NULL)
        ::CloseHandle(m_hJob);      // kill-on-close ends what is left
    // Cleared so that a repeated Close, such as the destructor's, finds nothing to close.
    m_hProcess = NULL;
    m_hJob = NULL;
    m_dwProcessId = 0;
}
