#include "app/BuildConfiguration.h"

namespace
{
// A string value of a key under HKEY_LOCAL_MACHINE read into 255 bytes; FALSE
// when the key, the value or its text is missing. The text is cut at the
// buffer's end, as the registry need not store the terminating zero.
BOOL ReadMachineString(LPCTSTR lpszKey, LPCTSTR lpszValue, CString& strText)
{
    HKEY hKey = NULL;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, lpszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    BYTE buffer[256] = {};
    DWORD dwSize = 255;
    LONG lResult = RegQueryValueEx(hKey, lpszValue, NULL, NULL, buffer, &dwSize);
    RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS || dwSize == 0)
        return FALSE;
    buffer[dwSize < 255 ? dwSize : 255] = 0;
    strText = reinterpret_cast<LPCSTR>(buffer);
    return TRUE;
}
}

CBuildConfiguration::CBuildConfiguration()
    : m_bWindows95(FALSE)
{
}

BOOL CBuildConfiguration::IsWindows95Version(LPCTSTR lpszVersion)
{
    return lstrcmp(lpszVersion, _T("Windows 95")) == 0;
}

void CBuildConfiguration::SetInstallDirectory(const CString& strInstallDir)
{
    if (strInstallDir.IsEmpty())
        return;
    m_strSamplesDir = strInstallDir + _T("samples\\");
    m_strInstallDrive = strInstallDir.Left(1) + _T(":");
    m_strInstallDir = strInstallDir;
    m_strProjectsFile = strInstallDir + _T("profile\\projects.pfl");
    m_strProfileDir = strInstallDir + _T("profile\\");
}

void CBuildConfiguration::ReadConfiguration()
{
    CString strText;
    if (ReadMachineString(_T("SOFTWARE\\Microsoft\\Developer\\Directories"), _T("Install Dirs"), strText))
        m_strCompiler32Dir = strText;

    m_bWindows95 = FALSE;
    strText.Empty();
    ReadMachineString(_T("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), _T("Version"), strText);
    m_bWindows95 = IsWindows95Version(strText);

    TCHAR szBuffer[255];
    GetPrivateProfileString(_T("Microsoft Visual C++"), _T("Path1"), _T(""), szBuffer, 255, _T("msvc.ini"));
    m_strCompiler16Path = szBuffer;

    GetPrivateProfileString(_T("General Info"), _T("InstallDirectory"), _T(""), szBuffer, 255, _T("zelkor3.ini"));
    SetInstallDirectory(szBuffer);
}
