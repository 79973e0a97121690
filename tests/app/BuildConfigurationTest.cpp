// The build configuration the project view collects: from the registry,
// "msvc.ini" and "zelkor3.ini", and what it derives from them.

#include "app/BuildConfiguration.h"
#include "tools/DemoInstallation.h"

#include <gtest/gtest.h>

namespace
{
// Sets a string value under HKEY_LOCAL_MACHINE of the test prefix and puts
// back what was there before.
class CMachineValue
{
public:
    CMachineValue(LPCTSTR lpszKey, LPCTSTR lpszValue, LPCTSTR lpszText)
        : m_strValue(lpszValue)
    {
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, lpszKey, 0, NULL, 0, KEY_READ | KEY_WRITE, NULL, &m_hKey, NULL);
        DWORD dwSize = sizeof(m_szOld);
        m_bHadOld = RegQueryValueEx(m_hKey, lpszValue, NULL, NULL, (BYTE*)m_szOld, &dwSize) == ERROR_SUCCESS;
        Set(lpszText);
    }
    ~CMachineValue()
    {
        if (m_bHadOld)
            Set(m_szOld);
        else
            Set(NULL);
        RegCloseKey(m_hKey);
    }
    void Set(LPCTSTR lpszText)
    {
        if (lpszText == NULL)
            RegDeleteValue(m_hKey, m_strValue);
        else
            RegSetValueEx(m_hKey, m_strValue, 0, REG_SZ, (const BYTE*)lpszText, (DWORD)lstrlen(lpszText) + 1);
    }

private:
    HKEY m_hKey = NULL;
    CString m_strValue;
    TCHAR m_szOld[256] = "";
    BOOL m_bHadOld = FALSE;
};
}

TEST(BuildConfigurationTest, DirectoriesFollowTheInstallDirectory)
{
    CBuildConfiguration config;
    config.SetInstallDirectory(_T("D:\\Zelkor\\"));
    EXPECT_STREQ(config.m_strInstallDir, "D:\\Zelkor\\");
    EXPECT_STREQ(config.m_strSamplesDir, "D:\\Zelkor\\samples\\");
    EXPECT_STREQ(config.m_strProfileDir, "D:\\Zelkor\\profile\\");
    EXPECT_STREQ(config.m_strProjectsFile, "D:\\Zelkor\\profile\\projects.pfl");
    EXPECT_STREQ(config.m_strInstallDrive, "D:");

    // An empty install directory changes nothing.
    config.SetInstallDirectory(CString());
    EXPECT_STREQ(config.m_strSamplesDir, "D:\\Zelkor\\samples\\");
    EXPECT_STREQ(config.m_strInstallDrive, "D:");
}

TEST(BuildConfigurationTest, OnlyTheExactVersionTextIsWindows95)
{
    const struct
    {
        const char* pszVersion;
        BOOL bWindows95;
    } cases[] = {
        {"Windows 95", TRUE}, {"windows 95", FALSE}, {"Windows 95 ", FALSE},
        {"Windows 98", FALSE}, {"Windows", FALSE},    {"", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBuildConfiguration::IsWindows95Version(c.pszVersion), c.bWindows95) << '"' << c.pszVersion << '"';
}

TEST(BuildConfigurationTest, ReadsRegistryAndInitializationFiles)
{
    CDemoInstallation demo(_T("C:\\TarnellConfigTest"));
    demo.WriteIni();
    WritePrivateProfileString(_T("Microsoft Visual C++"), _T("Path1"), _T("C:\\MSVC\\BIN"), _T("msvc.ini"));
    CBuildConfiguration config;
    {
        // A first value shorter than "Windows 95" must not shorten the second read.
        CMachineValue compiler(_T("SOFTWARE\\Microsoft\\Developer\\Directories"), _T("Install Dirs"), _T("C:\\VC"));
        CMachineValue version(_T("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), _T("Version"), _T("Windows 95"));
        config.ReadConfiguration();
        EXPECT_STREQ(config.m_strCompiler32Dir, "C:\\VC");
        EXPECT_TRUE(config.m_bWindows95);
        EXPECT_STREQ(config.m_strCompiler16Path, "C:\\MSVC\\BIN");
        EXPECT_STREQ(config.m_strInstallDir, "C:\\TarnellConfigTest\\");
        EXPECT_STREQ(config.m_strSamplesDir, "C:\\TarnellConfigTest\\samples\\");

        version.Set(_T("Windows NT"));
        config.ReadConfiguration();
        EXPECT_FALSE(config.m_bWindows95);
    }

    // Without the values and files: the compiler directory and the library's
    // directories keep what they had; the 16-bit path is read anew.
    CDemoInstallation::RemoveIni();
    WritePrivateProfileString(NULL, NULL, NULL, _T("msvc.ini"));
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    DeleteFile(CString(szWindows) + "\\msvc.ini");
    config.ReadConfiguration();
    EXPECT_STREQ(config.m_strCompiler32Dir, "C:\\VC");
    EXPECT_FALSE(config.m_bWindows95);
    EXPECT_STREQ(config.m_strCompiler16Path, "");
    EXPECT_STREQ(config.m_strSamplesDir, "C:\\TarnellConfigTest\\samples\\");
}
