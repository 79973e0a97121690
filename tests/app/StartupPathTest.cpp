// The start-up document's path as "zelkor3.ini" names it.

#include "app/TarnellApp.h"
#include "tools/DemoInstallation.h"

#include <gtest/gtest.h>

TEST(StartupPathTest, InstallDirectoryThenProfileThenDocument)
{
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
