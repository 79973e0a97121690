/*
 * Starts the program with the path of its box log in an environment variable, then polls its
 * process handle and its top-level windows from outside. Start fills m_pi, which the window
 * searches, the exit wait and the destructor work from, so it has to come first; m_strBoxLog ties
 * GetMessageBoxes to the log of the same run. The waits for a window to appear look for it first
 * and then check that the process still runs, so an early exit ends them before their time is up.
 */
#include "tests/app/ProgramRun.h"

namespace
{
struct FindData
{
    DWORD dwProcessId;
    LPCTSTR lpszTitle;
    BOOL bWholeTitle;
    HWND hFound;
};

// Returning TRUE goes on to the next window; FALSE stops EnumWindows at the first match, so hFound
// stays NULL when no window fits.
BOOL CALLBACK FindProcessWindow(HWND hWnd, LPARAM lParam)
{
    FindData* pData = reinterpret_cast<FindData*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != pData->dwProcessId || !IsWindowVisible(hWnd))
        return TRUE;
    CString strTitle = CProgramRun::GetWindowText(hWnd);
    CString strWanted = pData->lpszTitle;
    // With bWholeTitle FALSE only the end counts: "tarnell.tnl - Tarnell Windows Application"
    // matches " - Tarnell Windows Application" whatever document is open.
    BOOL bMatch = pData->bWholeTitle
                      ? strTitle == strWanted
                      : strTitle.GetLength() >= strWanted.GetLength()
                            && strTitle.Right(strWanted.GetLength()) == strWanted;
    if (!bMatch)
        return TRUE;
    pData->hFound = hWnd;
    return FALSE;
}
}

CProgramRun::CProgramRun()
{
    ZeroMemory(&m_pi, sizeof(m_pi));
}

CProgramRun::~CProgramRun()
{
    if (m_pi.hProcess != NULL)
    {
        if (IsRunning())
        {
            TerminateProcess(m_pi.hProcess, 99);
            // TerminateProcess returns before the process is gone; the wait gives it time to let
            // go of its files.
            WaitForSingleObject(m_pi.hProcess, 5000);
        }
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
    }
}

CString CProgramRun::GetTestDirectory()
{
    TCHAR szPath[MAX_PATH];
    GetModuleFileName(NULL, szPath, MAX_PATH);
    CString strPath = szPath;
    // Keeps the last backslash, so callers can append a relative path directly.
    return strPath.Left(strPath.ReverseFind('\\') + 1);
}

CString CProgramRun::GetWindowText(HWND hWnd)
{
    TCHAR szText[512] = "";
    DWORD_PTR dwResult = 0;
    // The window may belong to the other process: never wait on it for long.
    if (!SendMessageTimeout(hWnd, WM_GETTEXT, 512, (LPARAM)szText, SMTO_ABORTIFHUNG, 5000, &dwResult))
        return CString();
    return szText;
}

BOOL CProgramRun::Start(const CString& strBoxLog, LPCTSTR lpszArguments)
{
    m_strBoxLog = strBoxLog;
    DeleteFile(strBoxLog);
    // The child inherits the variable at CreateProcess; it is removed again afterwards so that it
    // does not stay set in the test process.
    SetEnvironmentVariable(_T("TARNELL_MESSAGE_BOX_LOG"), strBoxLog);

    CString strProgram = GetTestDirectory() + "..\\app\\Tarnell.exe";
    CString strCommandLine = CString("\"") + strProgram + "\"";
    if (lpszArguments != NULL)
        strCommandLine += CString(" ") + lpszArguments;
    // CreateProcess may write into the command line, so it gets a copy of its own, with the
    // terminating null included.
    std::vector<char> commandLine((LPCTSTR)strCommandLine, (LPCTSTR)strCommandLine + strCommandLine.GetLength() + 1);

    STARTUPINFO si;
    ZeroMemory(&si, sizeof(si));
    si.cb = sizeof(si);
    BOOL bStarted = CreateProcess(strProgram, commandLine.data(), NULL, NULL, FALSE, 0, NULL,
                                  GetTestDirectory(), &si, &m_pi);
    SetEnvironmentVariable(_T("TARNELL_MESSAGE_BOX_LOG"), NULL);
    return bStarted;
}

BOOL CProgramRun::IsRunning() const
{
    return m_pi.hProcess != NULL && WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT;
}

HWND CProgramRun::FindWindow(LPCTSTR lpszTitle, BOOL bWholeTitle) const
{
    FindData data = {m_pi.dwProcessId, lpszTitle, bWholeTitle, NULL};
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&data));
    return data.hFound;
}

HWND CProgramRun::WaitForMainWindow(DWORD dwTimeout)
{
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeout;)
    {
        if (HWND hWnd = FindWindow(_T(" - Tarnell Windows Application"), FALSE))
            return hWnd;
        if (!IsRunning())
            return NULL;
        Sleep(50);
    }
    return NULL;
}

HWND CProgramRun::WaitForWindow(LPCTSTR lpszTitle, DWORD dwTimeout)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeout;)
    {
        if (HWND hWnd = FindWindow(lpszTitle, TRUE))
            return hWnd;
        if (!IsRunning())
            return NULL;
        Sleep(50);
    }
    return NULL;
}

BOOL CProgramRun::WaitForWindowGone(HWND hWnd, DWORD dwTimeout)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeout;)
    {
        // A hidden window counts as gone too, even if its handle still exists.
        if (!IsWindow(hWnd) || !IsWindowVisible(hWnd))
            return TRUE;
        Sleep(50);
    }
    return FALSE;
}

BOOL CProgramRun::WaitForExit(DWORD dwTimeout, DWORD* pdwExitCode)
{
    // On a timeout, or when nothing was started, *pdwExitCode is left as it was.
    if (m_pi.hProcess == NULL || WaitForSingleObject(m_pi.hProcess, dwTimeout) != WAIT_OBJECT_0)
        return FALSE;
    GetExitCodeProcess(m_pi.hProcess, pdwExitCode);
    return TRUE;
}

std::vector<CString> CProgramRun::GetMessageBoxes() const
{
    std::vector<CString> boxes;
    HANDLE hFile = CreateFile(m_strBoxLog, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return boxes;
    std::vector<char> bytes(GetFileSize(hFile, NULL) + 1, '\0');
    DWORD dwRead = 0;
    ReadFile(hFile, bytes.data(), (DWORD)bytes.size() - 1, &dwRead, NULL);
    CloseHandle(hFile);

    // Undoes the log's escapes: a backslash followed by n is a line break inside a box's text, and
    // a backslash before another character stands for that character. A real line feed ends a box,
    // so a last line without one is not returned.
    CString strLine;
    for (DWORD i = 0; i < dwRead; ++i)
    {
        if (bytes[i] == '\n')
        {
            boxes.push_back(strLine);
            strLine.Empty();
        }
        else if (bytes[i] == '\\' && i + 1 < dwRead)
            strLine += bytes[++i] == 'n' ? '\n' : bytes[i];
        else if (bytes[i] != '\r')
            strLine += bytes[i];
    }
    return boxes;
}
