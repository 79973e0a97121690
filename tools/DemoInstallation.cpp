/*
 * Lays a small set of sample projects on disk, driven by one static table whose rows feed the
 * start-up document, the project files and the command files. An object holds just the install
 * directory, and the paths inside the installation are built from that string. Create makes the
 * directories first, then saves the list from BuildProjectList, then writes two files per project
 * and last copies the sample program. The ini file is handled apart, by WriteIni and RemoveIni.
 * Failures while laying things down are thrown, while failed deletions are passed over.
 */
#include "tools/DemoInstallation.h"

#include "grid/data/ZKHierarchyMap.h"
#include "grid/data/ZKNode.h"

namespace
{
// The rows are in pre-order: a sub-project follows its master, and a level may exceed the one
// before it by at most one, since BuildProjectList finds parents from this order.
const DemoProject s_projects[] = {
    {0, _T("Grid Control Samples"), _T("gridctrl\\gridctrl.mak"), _T("1"), _T("gridctrl.bat"), _T("Release")},
    {1, _T("Simple Grid"), _T("gridctrl\\simple\\simple.mak"), _T("1"), _T("simple.bat"), _T("Release")},
    {1, _T("Typed Cells"), _T("gridctrl\\cells\\cells.mak"), _T("0"), _T("cells.bat"), _T("Debug")},
    {0, _T("Grid View Samples"), _T("gridview\\gridview.mak"), _T("0"), _T("gridview.bat"), _T("Release")},
    {1, _T("Multi-Sheet View"), _T("gridview\\tabs\\tabs.mak"), _T("1"), _T("tabs.bat"), _T("Release")},
    {2, _T("Print Preview"), _T("gridview\\tabs\\preview\\preview.mak"), _T("1"), _T("preview.bat"), _T("Release")},
    {0, _T("Hierarchy Grid"), _T("hier\\hier.mak"), _T("1"), _T("hier.bat"), _T("Release")},
};

// Indexed by the col... enum, so the order here must match it.
const LPCTSTR s_columnTitles[CDemoInstallation::nColumns] = {
    _T("Project//Master"), _T("Project Path"), _T("Build"), _T("Results"),
    _T("Cmd File"), _T("Output Dir"), _T("Run"),
};

// Starts at index 3 to step over a drive prefix such as "C:\". For "C:\Zelkor\profile\" it creates
// "C:\Zelkor", then "C:\Zelkor\profile"; text after the last backslash is not created.
void CreateDirectoryPath(const CString& strPath)
{
    // Creates every missing directory along the path, which ends in a backslash.
    for (int i = 3; i < strPath.GetLength(); ++i)
    {
        if (strPath[i] != '\\')
            continue;
        CString strDir = strPath.Left(i);
        if (!CreateDirectory(strDir, NULL) && GetLastError() != ERROR_ALREADY_EXISTS)
            CFileException::ThrowOsError((LONG)GetLastError(), strDir);
    }
}

// Batch files want CR LF line ends.
void WriteTextFile(const CString& strPath, const LPCTSTR* lines, int nLines)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    for (int i = 0; i < nLines; ++i)
    {
        CString strLine = CString(lines[i]) + "\r\n";
        file.Write((LPCTSTR)strLine, (UINT)strLine.GetLength());
    }
    file.Close();
}

// Empties the directory depth first, because RemoveDirectory only takes an empty one. strDir comes
// without a trailing backslash.
void RemoveTree(const CString& strDir)
{
    WIN32_FIND_DATA found;
    HANDLE hFind = FindFirstFile(strDir + "\\*", &found);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            CString strName = found.cFileName;
            // Following these two entries would recurse into the same directory or climb out to
            // its parent.
            if (strName == "." || strName == "..")
                continue;
            CString strPath = strDir + "\\" + strName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(strPath);
            else
            {
                // DeleteFile refuses read-only files, so the attribute is cleared first.
                SetFileAttributes(strPath, FILE_ATTRIBUTE_NORMAL);
                DeleteFile(strPath);
            }
        } while (FindNextFile(hFind, &found));
        // An open search handle would keep the directory from being removed below.
        FindClose(hFind);
    }
    RemoveDirectory(strDir);
}
}

CDemoInstallation::CDemoInstallation(LPCTSTR lpszInstallDir)
    : m_strInstallDir(lpszInstallDir)
{
    if (m_strInstallDir.IsEmpty() || m_strInstallDir.Right(1) != "\\")
        m_strInstallDir += "\\";
}

int CDemoInstallation::GetProjectCount()
{
    return (int)(sizeof(s_projects) / sizeof(s_projects[0]));
}

const DemoProject& CDemoInstallation::GetProject(int nIndex)
{
    // There is no range check: nIndex must be from 0 to GetProjectCount() - 1.
    return s_projects[nIndex];
}

LPCTSTR CDemoInstallation::GetColumnTitle(int nColumn)
{
    return s_columnTitles[nColumn];
}

// "gridctrl\simple\simple.mak" gives "simple". The directory is cut off first, so a dot in a
// directory name cannot be taken for the extension.
CString CDemoInstallation::GetProjectBaseName(const DemoProject& project)
{
    CString strFile = project.lpszPath;
    strFile = strFile.Mid(strFile.ReverseFind('\\') + 1);
    int nDot = strFile.ReverseFind('.');
    return nDot < 0 ? strFile : strFile.Left(nDot);
}

// The caller owns the returned map and must delete it. The Results and Run columns get a title but
// no node text.
CZKHierarchyMap* CDemoInstallation::BuildProjectList()
{
    CZKHierarchyMap* pMap = new CZKHierarchyMap;
    // A new map starts with a plain sheet; the project list needs a tree sheet.
    pMap->DeleteSheet(0);
    pMap->AddSheet(_T("Sheet1"), 0);
    for (int nCol = 0; nCol < nColumns; ++nCol)
        pMap->SetCellText(0, nCol, s_columnTitles[nCol], 0);

    // parents[n] is the latest node at level n, so levels must stay within 0 to 7.
    CZKNode* parents[8] = {};
    CZKNode* pLast = NULL;
    for (int i = 0; i < GetProjectCount(); ++i)
    {
        const DemoProject& project = s_projects[i];
        // "Print Preview" at level 2 takes parents[1], which is then "Multi-Sheet View".
        CZKNode* pParent = project.nLevel > 0 ? parents[project.nLevel - 1] : NULL;
        // After the last node of the list, under its parent: the list stays in pre-order.
        CZKNode* pNode = pLast == NULL ? pMap->AddNode(0) : pMap->InsertNode(pParent, pLast, 0);
        parents[project.nLevel] = pNode;
        pLast = pNode;

        pMap->SetNodeText(0, colProject, pNode, project.lpszName, 0);
        pMap->SetNodeText(0, colPath, pNode, project.lpszPath, 0);
        pMap->SetNodeText(0, colBuild, pNode, project.lpszBuild, 0);
        pMap->SetNodeText(0, colCmdFile, pNode, project.lpszCmdFile, 0);
        pMap->SetNodeText(0, colOutputDir, pNode, project.lpszOutputDir, 0);
    }
    return pMap;
}

// The profile calls pass the bare file name, which Windows resolves to its own directory; this
// path must name that same file.
CString CDemoInstallation::GetIniPath()
{
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    return CString(szWindows) + "\\zelkor3.ini";
}

void CDemoInstallation::RemoveIni()
{
    // Drops the profile cache before the file goes.
    WritePrivateProfileString(NULL, NULL, NULL, _T("zelkor3.ini"));
    DeleteFile(GetIniPath());
}

void CDemoInstallation::WriteIni() const
{
    if (!WritePrivateProfileString(_T("General Info"), _T("InstallDirectory"), m_strInstallDir,
                                   _T("zelkor3.ini"))
        || !WritePrivateProfileString(_T("General Info"), _T("Tarnell"), GetDocumentName(),
                                      _T("zelkor3.ini")))
        CFileException::ThrowOsError((LONG)GetLastError(), GetIniPath());
    // Flushes the profile cache, so that the file itself holds both values.
    WritePrivateProfileString(NULL, NULL, NULL, _T("zelkor3.ini"));
}

void CDemoInstallation::Create(LPCTSTR lpszSampleProgram) const
{
    CreateDirectoryPath(GetProfileDir());
    CreateDirectoryPath(GetSamplesDir());

    CZKHierarchyMap* pMap = BuildProjectList();
    try
    {
        CFile file(GetDocumentPath(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << pMap;
        // Closing the archive flushes its buffer, so it must come before closing the file.
        ar.Close();
        file.Close();
    }
    catch (...)
    {
        delete pMap;
        throw;
    }
    delete pMap;

    for (int i = 0; i < GetProjectCount(); ++i)
    {
        WriteProjectFile(s_projects[i]);
        WriteCommandFile(s_projects[i]);
    }
    // With NULL nothing is copied, and the command files then need a sample program already in the
    // profile directory. An existing copy is overwritten.
    if (lpszSampleProgram != NULL
        && !CopyFile(lpszSampleProgram, GetProfileDir() + GetSampleProgramName(), FALSE))
        CFileException::ThrowOsError((LONG)GetLastError(), lpszSampleProgram);
}

void CDemoInstallation::WriteProjectFile(const DemoProject& project) const
{
    CString strPath = GetSamplesDir() + project.lpszPath;
    // Keeps the trailing backslash, without which the last directory would not be created.
    CreateDirectoryPath(strPath.Left(strPath.ReverseFind('\\') + 1));
    CString strComment = CString("# Makefile of the Zelkor sample \"") + project.lpszName + "\".";
    CString strTarget = CString("\t@echo ") + project.lpszName;
    // The array borrows the buffers of the strings above, which must therefore be named locals
    // that outlive the write.
    LPCTSTR lines[] = {
        strComment,
        _T("# The demo's command file stands in for NMAKE and does not read it."),
        _T(""),
        _T("all:"),
        strTarget,
    };
    WriteTextFile(strPath, lines, (int)(sizeof(lines) / sizeof(lines[0])));
}

void CDemoInstallation::WriteCommandFile(const DemoProject& project) const
{
    // Tarnell runs it in the project's directory as
    //   <command file> <project file without extension> "<project name>" WIN95|WINNT <output dir>
    CString strComment = CString("rem Stands in for the build of the Zelkor sample \"") + project.lpszName + "\":";
    // %~dp0 is the command file's own directory, so the sample program is found whatever the
    // current directory is.
    CString strCopy = CString("copy /b /y \"%~dp0") + GetSampleProgramName() + "\" \"%~4\\%~1.exe\" >nul";
    // For "Simple Grid" with output directory Release the result is Release\simple.exe. The first
    // echo starts log.txt afresh and the later ones append. Exit codes are 0 for success, 1 for a
    // failed copy and 2 for a missing output directory argument.
    LPCTSTR lines[] = {
        _T("@echo off"),
        strComment,
        _T("rem writes log.txt and the sample program into the output directory."),
        _T("if \"%~4\"==\"\" exit /b 2"),
        _T("if not exist \"%~4\\\" mkdir \"%~4\""),
        _T("echo Building %~2 (%~1.mak) for %~3> \"%~4\\log.txt\""),
        strCopy,
        _T("if errorlevel 1 goto failed"),
        _T("echo Built %~4\\%~1.exe>> \"%~4\\log.txt\""),
        _T("exit /b 0"),
        _T(":failed"),
        _T("echo Could not write %~4\\%~1.exe>> \"%~4\\log.txt\""),
        _T("exit /b 1"),
    };
    WriteTextFile(GetProfileDir() + project.lpszCmdFile, lines, (int)(sizeof(lines) / sizeof(lines[0])));
}

void CDemoInstallation::Remove() const
{
    // Drops the trailing backslash, as RemoveTree adds its own.
    RemoveTree(m_strInstallDir.Left(m_strInstallDir.GetLength() - 1));
}
