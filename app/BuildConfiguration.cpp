#include "app/BuildConfiguration.h"

namespace
{
// A string value of a key under HKEY_LOCAL_MACHINE read into 255 bytes; FALSE
// when the key or the value is missing, is not a string, is empty or does not
// fit. The text ends at the size returned, as the registry need not store the
// terminating zero.
BOOL ReadMachineString(LPCTSTR lpszKey, LPCTSTR lpszValue, CString& strText)
{
    HKEY hKey = NULL;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, lpszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    BYTE buffer[256] = {};
    DWORD dwType = REG_NONE;
    DWORD dwSize = 255;
    LONG lResult = RegQueryValueEx(hKey, lpszValue, NULL, &dwType, buffer, &dwSize);
    RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS || (dwType != REG_SZ && dwType != REG_EXPAND_SZ))
        return FALSE;
    int nLength = 0;
    while (nLength < (int)dwSize && nLength < 255 && buffer[nLength] != 0)
        ++nLength;
    if (nLength == 0)
        return FALSE;
    strText = CString(reinterpret_cast<LPCSTR>(buffer), nLength);
    return TRUE;
}

// A key of an initialization file; empty when missing or when the text is
// longer than the 254 characters kept, as a cut path names another place.
CString ReadProfileString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszFile)
{
    // One character more than kept, so a cut shows as a full buffer.
    const DWORD nSize = 256;
    TCHAR szBuffer[nSize] = {};
    DWORD nLength = GetPrivateProfileString(lpszSection, lpszKey, _T(""), szBuffer, nSize, lpszFile);
    if (nLength >= nSize - 1)
        return CString();
    return CString(szBuffer, (int)nLength);
}
}

CBuildConfiguration::CBuildConfiguration()
    : m_bWindows95(FALSE)
{
}

CString CBuildConfiguration::ReadProfileText(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszFile)
{
    return ReadProfileString(lpszSection, lpszKey, lpszFile);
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

    m_strCompiler16Path = ReadProfileString(_T("Microsoft Visual C++"), _T("Path1"), _T("msvc.ini"));
    SetInstallDirectory(ReadProfileString(_T("General Info"), _T("InstallDirectory"), _T("zelkor3.ini")));
}
