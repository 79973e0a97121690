#pragma once
// Stand-ins for the command interpreters a build starts: copies of this test
// program named "cmd.exe" and "command.com" beside it, which a command line
// without an application name finds first. Started that way the program
// records its command line and current directory (one line each, in the
// file TARNELL_STANDIN_LOG names) and runs the rest of its command line
// through the real "cmd.exe", ending with its exit code.

#include "framework/core/Core.h"
#include <vector>

struct StandInCall
{
    CString strCommandLine;
    CString strDirectory;
};

class CStandInInterpreters
{
public:
    // Lays the copies down and empties the log.
    CStandInInterpreters();
    // Removes the copies and the log.
    ~CStandInInterpreters();

    BOOL IsReady() const { return m_bReady; }
    std::vector<StandInCall> Calls() const;
    void Clear();

private:
    CString m_strLog;
    std::vector<CString> m_copies;
    BOOL m_bReady;
};
