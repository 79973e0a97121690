// The application's profile: the recent-file list and the preview page count.

#include "framework/ui/Gui.h"
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

namespace
{
// A name without a path makes the profile functions use the Windows directory, which is why
// RemoveProfile deletes it there.
const char szProfile[] = "zk_framework_profile_test.ini";

CString ReadProfile(const char* section, const char* entry)
{
    char szValue[512];
    ::GetPrivateProfileString(section, entry, "<none>", szValue, sizeof(szValue), szProfile);
    return szValue;
}

class CProfileApp : public CWinApp
{
public:
    CProfileApp()
    {
        // The old name is released with free and the new one comes from _strdup, so the member
        // keeps holding memory that free can release.
        free((void*)m_pszProfileName);
        m_pszProfileName = _strdup(szProfile);
    }
};

class WinAppProfileTest : public ::testing::Test
{
protected:
    // Three null arguments ask Windows to flush its cached copy of the profile. Removing the file
    // then keeps entries of an earlier run out of the test.
    void SetUp() override { ::WritePrivateProfileString(NULL, NULL, NULL, szProfile); RemoveProfile(); }
    void TearDown() override { RemoveProfile(); }
    void RemoveProfile()
    {
        char szWindows[MAX_PATH];
        ::GetWindowsDirectory(szWindows, MAX_PATH);
        ::DeleteFile(CString(szWindows) + "\\" + szProfile);
    }
};
}

TEST_F(WinAppProfileTest, RecentFileList_KeepsTheFourLatestAndIsWrittenAtExit)
{
    {
        CProfileApp app;
        app.LoadStdProfileSettings(4);
        // After e.tnl the list is e, d, c, b, and a.tnl has dropped out. The last path equals
        // b.tnl apart from case, so it moves to the front in its new spelling instead of taking a
        // fifth place: B, e, d, c.
        const char* opened[] = { "C:\\docs\\a.tnl", "C:\\docs\\b.tnl", "C:\\docs\\c.tnl", "C:\\docs\\d.tnl",
                                 "C:\\docs\\e.tnl", "c:\\DOCS\\B.TNL" };
        for (const char* path : opened)
            app.AddToRecentFileList(path);
        // The entries are read from the file after this call, and the block then ends this
        // application before the second one is built.
        app.ExitInstance();
    }
    struct Case
    {
        const char* entry;
        const char* expected;
    } cases[] = {
        { "File1", "c:\\DOCS\\B.TNL" }, { "File2", "C:\\docs\\e.tnl" }, { "File3", "C:\\docs\\d.tnl" },
        { "File4", "C:\\docs\\c.tnl" }, { "File5", "<none>" },
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, ReadProfile("Recent File List", c.entry)) << c.entry;
    EXPECT_STREQ("<none>", ReadProfile("Settings", "PreviewPages")) << "0 is not written";

    // A new object has nothing in memory, so what it lists must come from the profile.
    CProfileApp app;
    app.LoadStdProfileSettings(4);
    ASSERT_EQ(4, app.GetRecentFileCount());
    EXPECT_STREQ("c:\\DOCS\\B.TNL", app.GetRecentFile(0));
    EXPECT_STREQ("C:\\docs\\c.tnl", app.GetRecentFile(3));
}

TEST_F(WinAppProfileTest, PreviewPages_IsWrittenWhenSet)
{
    CProfileApp app;
    app.LoadStdProfileSettings(4);
    app.m_nNumPreviewPages = 2;
    app.ExitInstance();
    EXPECT_STREQ("2", ReadProfile("Settings", "PreviewPages"));
}

TEST(WinAppTest, ApplicationObjectIsTheFrameworksOneApplication)
{
    EXPECT_EQ(NULL, AfxGetApp());
    {
        CWinApp app("Named");
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_STREQ("Named", AfxGetAppName());
        // The constructor's name becomes the application name but does not decide the profile
        // name.
        EXPECT_STREQ("framework_tests.ini", app.m_pszProfileName);
        EXPECT_EQ(NULL, AfxGetMainWnd());
    }
    EXPECT_EQ(NULL, AfxGetApp());
}

TEST(CommandLineInfoTest, AFileNameMeansOpenIt)
{
    struct Case
    {
        std::vector<const char*> params;
        int nShellCommand;
        const char* fileName;
    } cases[] = {
        { {}, CCommandLineInfo::FileNew, "" },
        { { "doc.tnl" }, CCommandLineInfo::FileOpen, "doc.tnl" },
        { { "/p", "doc.tnl" }, CCommandLineInfo::FilePrint, "doc.tnl" },
    };
    for (const Case& c : cases)
    {
        CCommandLineInfo info;
        for (size_t i = 0; i < c.params.size(); i++)
        {
            const char* p = c.params[i];
            BOOL bFlag = p[0] == '/' || p[0] == '-';
            // The switch character is stripped and passed on as a flag. With no parameters this is
            // not reached, so FileNew is what the constructor sets.
            info.ParseParam(bFlag ? p + 1 : p, bFlag, i + 1 == c.params.size());
        }
        EXPECT_EQ(c.nShellCommand, (int)info.m_nShellCommand) << c.params.size();
        EXPECT_STREQ(c.fileName, info.m_strFileName);
    }
}

TEST_F(WinAppProfileTest, RecentFileList_RefusesAPathWhoseFullFormDoesNotFit)
{
    CProfileApp app;
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("C:\\docs\\a.tnl");
    // The path has 3 + 260 + 9 = 272 characters, more than MAX_PATH. It must be refused whole,
    // leaving the first entry in place.
    app.AddToRecentFileList(CString("C:\\") + CString('n', MAX_PATH) + "\\list.tnl");
    ASSERT_EQ(1, app.GetRecentFileCount());
    EXPECT_STREQ("C:\\docs\\a.tnl", app.GetRecentFile(0));
}
