/*
 * Turns the texts of one project row and the build settings into what a build needs: the split
 * project path, the batch file text, the command line and the output directory. The functions keep
 * no state between calls and pass everything through parameters. SplitProjectPath and
 * ProjectDirectory give the file name and directory that CommandLine and EnvsetText take in.
 * OutputDirectory gives the directory, without a closing backslash, that LogFilePath and
 * FindRunProgram extend.
 */
#include "app/BuildCommand.h"

namespace
{
// Registry and profile values must not add lines to the batch file.
CString WithoutLineBreaks(const CString& strText)
{
    // Both characters are dropped, not replaced by a blank: "ab", CR, LF, "cd" becomes "abcd".
    CString strResult;
    for (int i = 0; i < strText.GetLength(); ++i)
        if (strText[i] != '\r' && strText[i] != '\n')
            strResult += strText[i];
    return strResult;
}
}

void CBuildCommand::SplitProjectPath(const CString& strProjectPath, CString& strPath, CString& strFile)
{
    // "demo\app.mak" gives the path "demo\" and the file "app"; "app.mak" alone gives the path
    // "app.mak" and the file "app".
    int nSlash = strProjectPath.ReverseFind('\\');
    if (nSlash >= 0)
    {
        strPath = strProjectPath.Left(nSlash + 1);
        strFile = strProjectPath.Mid(nSlash + 1);
    }
    else
    {
        strPath = strProjectPath;
        strFile = strProjectPath;
    }
    // The dot is searched in the name alone, so one in a directory name, as in "v1.2\app", cuts
    // nothing.
    int nDot = strFile.ReverseFind('.');
    if (nDot >= 0)
        strFile = strFile.Left(nDot);
}

BOOL CBuildCommand::StartsWithDrive(const CString& strPath)
{
    // The length comes first, so that both index reads stay inside the text.
    if (strPath.GetLength() < 2 || strPath[1] != ':')
        return FALSE;
    char c = strPath[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

BOOL CBuildCommand::IsAbsolutePath(const CString& strPath)
{
    return StartsWithDrive(strPath) || strPath.Left(2) == "\\\\";
}

CString CBuildCommand::ProjectDirectory(const CString& strBase, const CString& strPath)
{
    // No separator is added, so the base must bring its own closing backslash: "C:\samples\" and
    // "demo\" give "C:\samples\demo\".
    return IsAbsolutePath(strPath) ? strPath : strBase + strPath;
}

BOOL CBuildCommand::IsBuildable(const CBuildRow& row, BOOL bAll)
{
    if (row.m_strCmdFile.IsEmpty() || row.m_strProjectPath.IsEmpty())
        return FALSE;
    return bAll || row.m_strBuild == "1";
}

BOOL CBuildCommand::IsCommandSafe(const CString& strText)
{
    for (int i = 0; i < strText.GetLength(); ++i)
    {
        // Without the cast, characters above 0x7F could be negative and fail the test for control
        // characters.
        unsigned char c = (unsigned char)strText[i];
        if (c < 0x20 || c == 0x7F || strchr("\"&|<>^%!", c) != NULL)
            return FALSE;
    }
    return TRUE;
}

BOOL CBuildCommand::IsRowCommandSafe(const CBuildRow& row)
{
    return IsCommandSafe(row.m_strName) && IsCommandSafe(row.m_strProjectPath) &&
           IsCommandSafe(row.m_strCmdFile) && IsCommandSafe(row.m_strOutputDir);
}

CString CBuildCommand::EnvsetText(const CBuildSettings& settings, const CString& strProjectDir)
{
    CString strText = "Set VP32=" + WithoutLineBreaks(settings.m_strCompiler32Dir) + "\r\n";
    strText += "Set VP16=" + WithoutLineBreaks(settings.m_strCompiler16Path) + "\r\n";
    strText += "Set ZP=" + WithoutLineBreaks(settings.m_strInstallDir) + "\r\n";
    // Without a drive letter there is nothing to switch to: the child
    // starts in the project directory anyway.
    CString strDir = WithoutLineBreaks(strProjectDir);
    // "cd" alone does not change the drive, so "D:\work" becomes the two lines "D:" and "cd
    // \work".
    if (StartsWithDrive(strDir))
    {
        strText += strDir.Left(2) + "\r\n";
        strText += "cd " + strDir.Mid(2) + "\r\n";
    }
    return strText;
}

CString CBuildCommand::EnvsetPath()
{
    char szDir[MAX_PATH];
    UINT nLength = ::GetWindowsDirectory(szDir, MAX_PATH);
    // A result of MAX_PATH or more is the size needed, not a length, and the buffer then holds no
    // usable path.
    if (nLength == 0 || nLength >= MAX_PATH)
        return CString();
    return CString(szDir) + "\\envset.bat";
}

void CBuildCommand::WriteEnvset(LPCTSTR lpszFileName, const CString& strText)
{
    // Catches the empty path that EnvsetPath returns on failure.
    if (lpszFileName == NULL || *lpszFileName == '\0')
        AfxThrowFileException(CFileException::badPath, -1, "envset.bat");
    CFile file(lpszFileName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    file.Write((LPCTSTR)strText, (UINT)strText.GetLength());
    file.Close();
}

CString CBuildCommand::CommandLine(const CBuildSettings& settings, const CBuildRow& row, const CString& strFile)
{
    CString strLine = settings.m_bWindows95 ? "command.com /c " : "cmd.exe /c ";
    strLine += settings.m_strProfileDir + row.m_strCmdFile;
    // The command file gets its arguments by position: file, name, system, output directory. The
    // output directory is last, so an empty one shifts no other argument.
    strLine += " " + strFile + " \"" + row.m_strName + "\" ";
    strLine += settings.m_bWindows95 ? "WIN95" : "WINNT";
    strLine += " " + row.m_strOutputDir;
    return strLine;
}

BOOL CBuildCommand::OutputDirectory(const CString& strBase, const CString& strProjectPath,
                                    const CString& strOutputDir, CString& strDir)
{
    int nSlash = strProjectPath.ReverseFind('\\');
    CString strPath = nSlash >= 0 ? strProjectPath.Left(nSlash + 1) : strProjectPath;
    if (strPath.IsEmpty())
        return FALSE;
    CString strOut = strOutputDir;
    if (IsAbsolutePath(strOut))
        strDir = strOut;
    else
    {
        // "demo\app.mak" with the output "\debug" under "C:\samples\" gives
        // "C:\samples\demo\debug"; one of the two meeting backslashes is dropped.
        strDir = ProjectDirectory(strBase, strPath);
        if (strDir.Right(1) == "\\" && strOut.Left(1) == "\\")
            strOut = strOut.Mid(1);
        strDir += strOut;
    }
    if (strDir.Right(1) == "\\")
        strDir = strDir.Left(strDir.GetLength() - 1);
    return TRUE;
}

BOOL CBuildCommand::FindRunProgram(const CString& strDir, CString& strProgram)
{
    WIN32_FIND_DATA data;
    HANDLE hFind = ::FindFirstFile(strDir + "\\*.exe", &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    ::FindClose(hFind);
    strProgram = strDir + "\\" + data.cFileName;
    // The pattern can match a directory too, so the match must also pass as a file.
    return FileExists(strProgram);
}

BOOL CBuildCommand::FileExists(const CString& strFile)
{
    DWORD dwAttributes = ::GetFileAttributes(strFile);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}
