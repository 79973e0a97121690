#pragma once

#include "framework/core/Core.h"

// What a build needs to know of the machine: the compilers, the grid
// library's directories and the Windows version. Collected from the registry
// and two initialization files at every initial update of the project view;
// missing values leave their members as they were (empty at first).
class CBuildConfiguration
{
public:
    CBuildConfiguration();

    // Reads the registry, "msvc.ini" and "zelkor3.ini".
    void ReadConfiguration();

    // The directories derived from the grid library's install directory;
    // an empty one changes nothing.
    void SetInstallDirectory(const CString& strInstallDir);

    // A key of an initialization file; empty when it is missing or longer
    // than the 254 characters kept (a cut path names another place).
    static CString ReadProfileText(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszFile);

    // TRUE for exactly "Windows 95", the registry's Version text.
    static BOOL IsWindows95Version(LPCTSTR lpszVersion);

    CString m_strProjectsFile;      // not used further
    CString m_strCompiler16Path;
    CString m_strCompiler32Dir;
    CString m_strInstallDir;
    CString m_strInstallDrive;      // not used further
    CString m_strSamplesDir;
    CString m_strProfileDir;
    BOOL m_bWindows95;
};
