#pragma once
// Runs the real Tarnell.exe as a child process and watches it from outside:
// its top-level windows, its message boxes (answered and logged by the
// program itself through TARNELL_MESSAGE_BOX_LOG) and its exit. Every wait
// is bounded; a program still running at the end is terminated.

#include "framework/core/Core.h"
#include <vector>

class CProgramRun
{
public:
    CProgramRun();
    ~CProgramRun();

    // Starts the program beside the tests (..\app\Tarnell.exe) with its
    // message boxes logged to strBoxLog (which is emptied first).
    BOOL Start(const CString& strBoxLog, LPCTSTR lpszArguments = NULL);

    // A visible top-level window of the program whose title ends with
    // lpszTitleEnd (exactly lpszTitle for WaitForWindow); NULL when none
    // shows within the time or the program ends first.
    HWND WaitForMainWindow(DWORD dwTimeout = 20000);
    HWND WaitForWindow(LPCTSTR lpszTitle, DWORD dwTimeout = 10000);
    BOOL WaitForWindowGone(HWND hWnd, DWORD dwTimeout = 10000);

    // TRUE when the program ended within the time, with its exit code.
    BOOL WaitForExit(DWORD dwTimeout, DWORD* pdwExitCode);
    BOOL IsRunning() const;

    // The boxes the program showed so far, in order.
    std::vector<CString> GetMessageBoxes() const;

    static CString GetTestDirectory();      // the directory of the test executable
    static CString GetWindowText(HWND hWnd);

private:
    HWND FindWindow(LPCTSTR lpszTitle, BOOL bWholeTitle) const;

    PROCESS_INFORMATION m_pi;
    CString m_strBoxLog;
};
