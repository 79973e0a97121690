/*
 * Makes the test program act as the command interpreters it stands in for. A static object,
 * constructed before main, looks at the running module's file name. When that is cmd.exe or
 * command.com, it logs the command line and current directory, hands the arguments to the system's
 * cmd.exe and exits with its exit code. In the ordinary test process, CStandInInterpreters lays
 * the copies down and sets the environment variable that child processes inherit, and that is how
 * a copy finds the log. Calls then reads the log back in pairs of lines.
 */
#include "tests/app/StandInInterpreter.h"

#include <string.h>

namespace
{
const char szLogVariable[] = "TARNELL_STANDIN_LOG";

CString ModuleDirectory(CString* pstrName = NULL)
{
    char szModule[MAX_PATH];
    ::GetModuleFileName(NULL, szModule, MAX_PATH);
    CString strPath = szModule;
    // Without a backslash ReverseFind gives -1, so the cut falls at 0: the directory is empty and
    // the name is the whole string. Otherwise the directory keeps its trailing backslash, and
    // callers append a file name directly.
    int nSlash = strPath.ReverseFind('\\');
    if (pstrName != NULL)
        *pstrName = strPath.Mid(nSlash + 1);
    return strPath.Left(nSlash + 1);
}

// The command line after the program's own name.
CString ArgumentsOf(LPCTSTR lpszCommandLine)
{
    LPCTSTR p = lpszCommandLine;
    // A quoted name may contain blanks, so it ends at the closing quote. The blank after the name
    // is kept: "C:\a b\cmd.exe" /c dir leaves " /c dir", ready to follow another quoted path.
    if (*p == '"')
    {
        for (++p; *p != '\0' && *p != '"'; ++p)
        {
        }
        if (*p == '"')
            ++p;
    }
    else
        while (*p != '\0' && *p != ' ' && *p != '\t')
            ++p;
    return p;
}

void Append(const CString& strFile, const CString& strText)
{
    HANDLE hFile = ::CreateFile(strFile, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return;
    DWORD dwWritten = 0;
    ::WriteFile(hFile, (LPCTSTR)strText, (DWORD)strText.GetLength(), &dwWritten, NULL);
    ::CloseHandle(hFile);
}

// Runs before the tests' main: a copy started as an interpreter never
// reaches the test runner.
struct CStandInStart
{
    CStandInStart()
    {
        CString strName;
        ModuleDirectory(&strName);
        if (strName.CompareNoCase("cmd.exe") != 0 && strName.CompareNoCase("command.com") != 0)
            return;
        CString strArguments = ArgumentsOf(::GetCommandLine());
        char szLog[MAX_PATH] = "";
        DWORD nLog = ::GetEnvironmentVariable(szLogVariable, szLog, MAX_PATH);
        // The call returns 0 for an unset variable and the needed size for a value that does not
        // fit. Both skip the log, but the command still runs.
        if (nLog > 0 && nLog < MAX_PATH)
        {
            char szDir[MAX_PATH] = "";
            ::GetCurrentDirectory(MAX_PATH, szDir);
            Append(szLog, CString(::GetCommandLine()) + "\n" + szDir + "\n");
        }
        char szSystem[MAX_PATH];
        ::GetSystemDirectory(szSystem, MAX_PATH);
        CString strCommand = "\"" + CString(szSystem) + "\\cmd.exe\"" + strArguments;
        // CreateProcess takes a writable command line, hence the copy; the + 1 brings the
        // terminating null along.
        std::vector<char> commandLine((LPCTSTR)strCommand, (LPCTSTR)strCommand + strCommand.GetLength() + 1);
        STARTUPINFO si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        // Stays 1, a failure to the caller, when the real interpreter cannot be started.
        DWORD dwExitCode = 1;
        if (::CreateProcess(NULL, commandLine.data(), NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        {
            ::WaitForSingleObject(pi.hProcess, INFINITE);
            ::GetExitCodeProcess(pi.hProcess, &dwExitCode);
            ::CloseHandle(pi.hThread);
            ::CloseHandle(pi.hProcess);
        }
        ::ExitProcess(dwExitCode);
    }
} s_standInStart;
}

CStandInInterpreters::CStandInInterpreters() : m_bReady(TRUE)
{
    CString strName;
    CString strDir = ModuleDirectory(&strName);
    m_strLog = strDir + "standin.log";
    ::DeleteFile(m_strLog);
    ::SetEnvironmentVariable(szLogVariable, m_strLog);
    for (const char* pszCopy : {"cmd.exe", "command.com"})
    {
        CString strCopy = strDir + pszCopy;
        m_copies.push_back(strCopy);
        m_bReady &= ::CopyFile(strDir + strName, strCopy, FALSE);
    }
}

CStandInInterpreters::~CStandInInterpreters()
{
    for (const CString& strCopy : m_copies)
        ::DeleteFile(strCopy);
    ::DeleteFile(m_strLog);
    ::SetEnvironmentVariable(szLogVariable, NULL);
}

void CStandInInterpreters::Clear()
{
    ::DeleteFile(m_strLog);
}

std::vector<StandInCall> CStandInInterpreters::Calls() const
{
    std::vector<StandInCall> calls;
    CFile file;
    if (!file.Open(m_strLog, CFile::modeRead | CFile::shareDenyNone))
        return calls;
    std::vector<char> bytes((size_t)file.GetLength());
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    std::vector<CString> lines;
    CString strLine;
    for (char c : bytes)
    {
        if (c == '\n')
        {
            lines.push_back(strLine);
            strLine.Empty();
        }
        else
            strLine += c;
    }
    // A last line without its partner is dropped, as is text after the last line break, so each
    // call returned has both parts.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        calls.push_back(StandInCall{lines[i], lines[i + 1]});
    return calls;
}
