#pragma once
// The demo installation of the grid library that Tarnell starts on: the
// install directory with its "profile\" and "samples\" directories, the
// start-up project list, a project file per sample, a command file per
// sample in "profile\", and "zelkor3.ini" in the Windows directory. The
// make_demo tool and the program's tests both lay it down from here.

#include "framework/core/Core.h"

class CZKHierarchyMap;

// One sample project, one row of the start-up project list.
struct DemoProject
{
    int nLevel;             // 0 for a master project, 1 for its sub-projects, ...
    LPCTSTR lpszName;       // "Project//Master"
    LPCTSTR lpszPath;       // "Project Path", relative to "samples\"
    LPCTSTR lpszBuild;      // "Build": "1" ticked, "0" not
    LPCTSTR lpszCmdFile;    // "Cmd File", in "profile\"
    LPCTSTR lpszOutputDir;  // "Output Dir", relative to the project's directory
};

class CDemoInstallation
{
public:
    enum { nColumns = 7 };
    // Column numbers of the project list.
    enum { colProject, colPath, colBuild, colResults, colCmdFile, colOutputDir, colRun };

    // lpszInstallDir: the install directory, with or without its trailing
    // backslash ("C:\\Zelkor").
    explicit CDemoInstallation(LPCTSTR lpszInstallDir);

    CString GetInstallDir() const { return m_strInstallDir; }   // ends in a backslash
    CString GetProfileDir() const { return m_strInstallDir + "profile\\"; }
    CString GetSamplesDir() const { return m_strInstallDir + "samples\\"; }
    CString GetDocumentPath() const { return GetProfileDir() + GetDocumentName(); }

    // Lays down the directories, the project list, the project files and the
    // command files, and copies the sample program (lpszSampleProgram, which
    // the command files copy into each output directory) into "profile\".
    // Throws CFileException or CArchiveException on failure.
    void Create(LPCTSTR lpszSampleProgram) const;
    // Writes "zelkor3.ini" (section "General Info": "InstallDirectory" and
    // "Tarnell") into the Windows directory.
    void WriteIni() const;
    // Deletes the installation's directory tree; "zelkor3.ini" stays.
    void Remove() const;

    static LPCTSTR GetDocumentName() { return _T("tarnell.tnl"); }
    static LPCTSTR GetSampleProgramName() { return _T("sample.exe"); }
    static CString GetIniPath();    // the Windows directory + "\\zelkor3.ini"
    static void RemoveIni();

    static int GetProjectCount();
    static const DemoProject& GetProject(int nIndex);
    static LPCTSTR GetColumnTitle(int nColumn);
    // The project list as Tarnell keeps it: one hierarchy sheet "Sheet1"
    // with the column titles in row 0 and one node per project.
    static CZKHierarchyMap* BuildProjectList();
    // A project's file name without its extension.
    static CString GetProjectBaseName(const DemoProject& project);

private:
    void WriteProjectFile(const DemoProject& project) const;
    void WriteCommandFile(const DemoProject& project) const;

    CString m_strInstallDir;
};
