// The build configuration the project view collects: from the registry,
// "msvc.ini" and "zelkor3.ini", and what it derives from them.

#include "app/BuildConfiguration.h"
#include "tests/app/MachineValue.h"
#include "tools/DemoInstallation.h"

#include <gtest/gtest.h>

// One call sets the install directory and everything derived from it. The fixed parts are put
// straight after the given text, so it has to end in a backslash; the drive is its first two
// characters.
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
    // The derived paths are not rebuilt from the empty text, which would have turned them into
    // relative ones.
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
    // The comparison is exact: another case, a trailing blank or a shorter text all count as not
    // Windows 95.
    for (const auto& c : cases)
        EXPECT_EQ(CBuildConfiguration::IsWindows95Version(c.pszVersion), c.bWindows95) << '"' << c.pszVersion << '"';
}

TEST(BuildConfigurationTest, ReadsRegistryAndInitializationFiles)
{
    CDemoInstallation demo(_T("C:\\TarnellConfigTest"));
    demo.WriteIni();
    // A name without a directory makes Windows use the file in its own directory, which is why the
    // cleanup below deletes it there.
    WritePrivateProfileString(_T("Microsoft Visual C++"), _T("Path1"), _T("C:\\MSVC\\BIN"), _T("msvc.ini"));
    CBuildConfiguration config;
    {
        // A first value shorter than "Windows 95" must not shorten the second read.
        CMachineValue compiler(_T("SOFTWARE\\Microsoft\\Developer\\Directories"), _T("Install Dirs"), _T("C:\\VC"));
        // RegQueryValueEx overwrites the size it is given with the size it found. "C:\VC" takes 6
        // bytes and "Windows 95" takes 11, so a size variable not set again between the two reads
        // would be too small for the second.
        CMachineValue version(_T("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), _T("Version"), _T("Windows 95"));
        config.ReadConfiguration();
        EXPECT_STREQ(config.m_strCompiler32Dir, "C:\\VC");
        EXPECT_TRUE(config.m_bWindows95);
        EXPECT_STREQ(config.m_strCompiler16Path, "C:\\MSVC\\BIN");
        EXPECT_STREQ(config.m_strInstallDir, "C:\\TarnellConfigTest\\");
        EXPECT_STREQ(config.m_strSamplesDir, "C:\\TarnellConfigTest\\samples\\");

        // A second read on the same object has to take the flag back, not just be able to set it.
        version.Set(_T("Windows NT"));
        config.ReadConfiguration();
        EXPECT_FALSE(config.m_bWindows95);
    }

    // Without the values and files: the compiler directory and the library's
    // directories keep what they had; the 16-bit path is read anew.
    CDemoInstallation::RemoveIni();
    // All-NULL arguments flush what Windows has cached of the file, so that the next read does not
    // find the old entries.
    WritePrivateProfileString(NULL, NULL, NULL, _T("msvc.ini"));
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    DeleteFile(CString(szWindows) + "\\msvc.ini");
    config.ReadConfiguration();
    EXPECT_STREQ(config.m_strCompiler32Dir, "C:\\VC");
    EXPECT_FALSE(config.m_bWindows95);
    // Empty, where the directories around it keep their values: this path has no earlier value to
    // fall back on once a read finds nothing.
    EXPECT_STREQ(config.m_strCompiler16Path, "");
    EXPECT_STREQ(config.m_strSamplesDir, "C:\\TarnellConfigTest\\samples\\");
}

TEST(BuildConfigurationTest, RegistryValuesAreStringsCutAtTheirSize)
{
    // The longest text taken from the registry: 255 bytes without a zero are accepted. The same
    // text with its zero has 256 bytes and counts as missing.
    const CString strLong(_T('L'), 255);
    // Both string types are accepted and end at the first zero or at the stored size, whichever
    // comes first: size 7 turns "Windows 95" into "Windows". Other types and an empty string count
    // as missing.
    const struct
    {
        const char* pszCase;
        DWORD dwType;
        const char* pData;
        DWORD dwSize;
        const char* pszCompiler;    // "Install Dirs" starts out as "C:\Old"
        BOOL bWindows95;
    } cases[] = {
        {"terminated string", REG_SZ, "Windows 95", 11, "Windows 95", TRUE},
        {"expandable string", REG_EXPAND_SZ, "Windows 95", 11, "Windows 95", TRUE},
        {"no terminating zero", REG_SZ, "Windows 95", 10, "Windows 95", TRUE},
        {"zero inside the size", REG_SZ, "Windows 95\0junk", 16, "Windows 95", TRUE},
        {"size shorter than the text", REG_SZ, "Windows 95", 7, "Windows", FALSE},
        {"binary text", REG_BINARY, "Windows 95", 11, "C:\\Old", FALSE},
        {"multiple strings", REG_MULTI_SZ, "Windows 95\0", 12, "C:\\Old", FALSE},
        {"number", REG_DWORD, "\x01\x02\x03\x04", 4, "C:\\Old", FALSE},
        {"empty string", REG_SZ, "", 1, "C:\\Old", FALSE},
        {"255 characters, no zero", REG_SZ, strLong, 255, strLong, FALSE},
        {"longer than the buffer", REG_SZ, strLong, 256, "C:\\Old", FALSE},
    };
    for (const auto& c : cases)
    {
        // Guard bytes after the data show any read past the returned size.
        char data[300];
        memset(data, 'X', sizeof(data));
        memcpy(data, c.pData, c.dwSize);
        CMachineValue compiler(_T("SOFTWARE\\Microsoft\\Developer\\Directories"), _T("Install Dirs"), NULL);
        CMachineValue version(_T("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), _T("Version"), NULL);
        // Both values get the same bytes, so each case checks both readers at once.
        compiler.SetRaw(c.dwType, data, c.dwSize);
        version.SetRaw(c.dwType, data, c.dwSize);
        CBuildConfiguration config;
        // The starting values show what a missing value does: the compiler directory keeps
        // "C:\Old", while the Windows 95 flag goes from TRUE to FALSE.
        config.m_strCompiler32Dir = _T("C:\\Old");
        config.m_bWindows95 = TRUE;
        config.ReadConfiguration();
        EXPECT_STREQ(config.m_strCompiler32Dir, c.pszCompiler) << c.pszCase;
        EXPECT_EQ(config.m_bWindows95, c.bWindows95) << c.pszCase;
    }
}

TEST(BuildConfigurationTest, OverlongProfileStringsReadAsMissing)
{
    // Three characters, 250 letters and a backslash make 254. GetPrivateProfileString returns the
    // same length for a text that just fills its buffer as for one it had to cut, so a text of the
    // greatest length cannot be told from a cut one and is dropped.
    const CString strKept = _T("C:\\") + CString(_T('k'), 250) + _T("\\");    // 254 characters
    const CString strCut = _T("C:\\") + CString(_T('c'), 251) + _T("\\");     // 255 characters
    const CString strMuchLonger = _T("C:\\") + CString(_T('m'), 400) + _T("\\");
    const struct
    {
        const char* pszCase;
        const char* pszText;
        bool bKept;
    } cases[] = {
        {"254 characters", strKept, true},
        {"255 characters", strCut, false},
        {"far longer", strMuchLonger, false},
    };
    for (const auto& c : cases)
    {
        WritePrivateProfileString(_T("Microsoft Visual C++"), _T("Path1"), c.pszText, _T("msvc.ini"));
        WritePrivateProfileString(_T("General Info"), _T("InstallDirectory"), c.pszText, _T("zelkor3.ini"));
        CBuildConfiguration config;
        // Gives the install directory an earlier value to keep when the new one is dropped. The
        // 16-bit path becomes empty in that case.
        config.SetInstallDirectory(_T("D:\\Before\\"));
        config.ReadConfiguration();
        EXPECT_STREQ(config.m_strCompiler16Path, c.bKept ? c.pszText : "") << c.pszCase;
        EXPECT_STREQ(config.m_strInstallDir, c.bKept ? c.pszText : "D:\\Before\\") << c.pszCase;
        EXPECT_STREQ(config.m_strSamplesDir, c.bKept ? CString(c.pszText) + _T("samples\\") : CString(_T("D:\\Before\\samples\\")))
            << c.pszCase;
    }
    CDemoInstallation::RemoveIni();
    // Flushed first and deleted after, so that no later test reads this one's entries.
    WritePrivateProfileString(NULL, NULL, NULL, _T("msvc.ini"));
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    DeleteFile(CString(szWindows) + "\\msvc.ini");
}
