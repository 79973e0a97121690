#pragma once

#include "framework/core/Core.h"

// One project of the list as the build reads it: the texts of its row.
struct CBuildRow
{
    CString m_strName;          // "Project//Master"
    CString m_strProjectPath;   // "Project Path"
    CString m_strBuild;         // "Build": "1" is ticked
    CString m_strCmdFile;       // "Cmd File", in the profile directory
    CString m_strOutputDir;     // "Output Dir"
};

// What the build takes from the configuration and the view.
struct CBuildSettings
{
    CBuildSettings() : m_bWindows95(FALSE) {}

    CString m_strRelativeTo;    // the base of relative project paths
    CString m_strCompiler32Dir;
    CString m_strCompiler16Path;
    CString m_strInstallDir;
    CString m_strProfileDir;
    BOOL m_bWindows95;
};

// The computations of a build, apart from any window so they can be
// checked on their own: paths, the batch file, the command line.
class CBuildCommand
{
public:
    // Cut at the last backslash: strPath keeps it (the whole text without
    // one), strFile is the name after it without its extension.
    static void SplitProjectPath(const CString& strProjectPath, CString& strPath, CString& strFile);

    // A drive letter and colon, or "\\": taken as it is, not below the base.
    static BOOL IsAbsolutePath(const CString& strPath);
    static BOOL StartsWithDrive(const CString& strPath);

    // The directory the child runs in.
    static CString ProjectDirectory(const CString& strBase, const CString& strPath);

    // FALSE for a row the build passes over: no command file or project
    // path, or (unless bAll) a Build text other than exactly "1".
    static BOOL IsBuildable(const CBuildRow& row, BOOL bAll);

    // FALSE when a text that goes into the command line or the batch file
    // holds a character the command interpreter acts on.
    static BOOL IsCommandSafe(const CString& strText);
    static BOOL IsRowCommandSafe(const CBuildRow& row);

    // The "envset.bat" text, each line ended by CR LF.
    static CString EnvsetText(const CBuildSettings& settings, const CString& strProjectDir);
    // The Windows directory + "\envset.bat"; empty when it cannot be asked.
    static CString EnvsetPath();
    // Created anew; a failure throws the file exception.
    static void WriteEnvset(LPCTSTR lpszFileName, const CString& strText);

    static CString CommandLine(const CBuildSettings& settings, const CBuildRow& row, const CString& strFile);

    // The directory of a row's log and program; FALSE when it has none.
    static BOOL OutputDirectory(const CString& strBase, const CString& strProjectPath,
                                const CString& strOutputDir, CString& strDir);
    static CString LogFilePath(const CString& strDir) { return strDir + "\\log.txt"; }
    // The first "*.exe" of the directory; FALSE when there is none.
    static BOOL FindRunProgram(const CString& strDir, CString& strProgram);
    static BOOL FileExists(const CString& strFile);

    // What the Results and Run buttons start: the paths quoted, so blanks
    // in them do not split the command.
    static CString LogViewerCommand(const CString& strLogFile) { return "Notepad \"" + strLogFile + "\""; }
    static CString RunProgramCommand(const CString& strProgram) { return "\"" + strProgram + "\""; }
};
