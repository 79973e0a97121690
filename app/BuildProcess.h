#pragma once

#include "framework/core/Core.h"

// One child of a build, inside a job object, so that ending it ends every
// process the command file started too.
class CBuildProcess
{
public:
    CBuildProcess();
    ~CBuildProcess();           // ends whatever is left in the job

    // The command line with no application name, shown minimised, in
    // lpszDirectory. FALSE when it could not be started.
    BOOL Start(LPCTSTR lpszCommandLine, LPCTSTR lpszDirectory);
    // TRUE once the child has ended, or when its state cannot be asked.
    BOOL HasEnded() const;
    // Ends the child and all its descendants.
    void Terminate();
    void Close();

    DWORD GetProcessId() const { return m_dwProcessId; }

private:
    CBuildProcess(const CBuildProcess&) = delete;
    CBuildProcess& operator=(const CBuildProcess&) = delete;

    HANDLE m_hJob;
    HANDLE m_hProcess;
    DWORD m_dwProcessId;
};
