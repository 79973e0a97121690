// The start-up document's path as "zelkor3.ini" names it.

#include "app/TarnellApp.h"
#include "tools/DemoInstallation.h"

#include <gtest/gtest.h>
#include <string>

TEST(StartupPathTest, InstallDirectoryThenProfileThenDocument)
{
    // Longer than the 254 characters kept: a cut value would name another place.
    const std::string strLongDir = "C:\\" + std::string(300, 'd') + "\\";
    const std::string strLongName = std::string(300, 'n') + ".tnl";
    const struct
    {
        const char* pszCase;
        const char* pszInstallDir;     // NULL: no "zelkor3.ini"
        const char* pszDocument;
        const char* pszPath;
    } cases[] = {
        {"demo installation", "C:\\Zelkor\\", "tarnell.tnl", "C:\\Zelkor\\profile\\tarnell.tnl"},
        // No separator is added: the directory and "profile" run together.
        {"no trailing backslash", "C:\\Zelkor", "tarnell.tnl", "C:\\Zelkorprofile\\tarnell.tnl"},
        {"no document key", "C:\\Zelkor\\", NULL, "C:\\Zelkor\\profile\\"},
        {"no zelkor3.ini", NULL, NULL, "profile\\"},
        {"overlong install directory", strLongDir.c_str(), "tarnell.tnl", "profile\\tarnell.tnl"},
        {"overlong document name", "C:\\Zelkor\\", strLongName.c_str(), "C:\\Zelkor\\profile\\"},
    };
    for (const auto& c : cases)
    {
        CDemoInstallation::RemoveIni();
        if (c.pszInstallDir != NULL)
            WritePrivateProfileString(_T("General Info"), _T("InstallDirectory"), c.pszInstallDir, _T("zelkor3.ini"));
        if (c.pszDocument != NULL)
            WritePrivateProfileString(_T("General Info"), _T("Tarnell"), c.pszDocument, _T("zelkor3.ini"));
        WritePrivateProfileString(NULL, NULL, NULL, _T("zelkor3.ini"));
        EXPECT_STREQ(CTarnellApp::GetStartupDocumentPath(), c.pszPath) << c.pszCase;
    }
    CDemoInstallation::RemoveIni();
}
