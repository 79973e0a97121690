// Identify File: the path rules as values, and the dialog with the user and
// the open-file dialog played by scripts.

#include "grid/windows/ZKIdentifyFileDlg.h"
#include "grid/res/GridRes.h"
#include "tests/grid/windows/ModalScript.h"

#include <gtest/gtest.h>
#include <dlgs.h>
#include <string>
#include <vector>

namespace
{
// Checks how ZKApplyBrowsedPath divides a chosen file into name, absolute directory and relative
// directory. The relative part is what remains of the directory after the base, matched without
// regard to case but kept in the path's own spelling. It is empty when the file lies outside the
// base and also when it sits directly in it.
TEST(IdentifyFilePathRules, BrowsedPathSplitsAgainstTheBase)
{
    // "C:\proj" against "C:\proj2\x\a.mak" matches character for character yet is no parent, so
    // the match has to end at a separator. The base may come with or without its final backslash,
    // and a base deeper than the file gives an empty relative part, not one with "..".
    struct Case
    {
        const char* base;
        const char* path;
        const char* name;
        const char* absolute;
        const char* relative;
    } cases[] = {
        { "C:\\Zelkor\\samples\\", "C:\\ZELKOR\\SAMPLES\\grid\\demo.mak", "demo.mak", "C:\\ZELKOR\\SAMPLES\\grid\\", "grid\\" },
        { "C:\\Zelkor\\samples\\", "D:\\x\\p.mak", "p.mak", "D:\\x\\", "" },
        { "C:\\proj", "C:\\proj2\\x\\a.mak", "a.mak", "C:\\proj2\\x\\", "" },
        { "C:\\proj", "C:\\proj\\sub\\a.mak", "a.mak", "C:\\proj\\sub\\", "sub\\" },
        { "C:\\proj\\", "C:\\proj\\a.mak", "a.mak", "C:\\proj\\", "" },
        { "C:\\proj\\sub\\deeper\\", "C:\\proj\\sub\\a.mak", "a.mak", "C:\\proj\\sub\\", "" },
        { "C:\\", "c:\\a\\b\\c.mak", "c.mak", "c:\\a\\b\\", "a\\b\\" },
        { "", "C:\\a\\c.mak", "c.mak", "C:\\a\\", "" },
    };
    for (const Case& c : cases)
    {
        // A fresh identifier for each row, so no result can be left over from the row before. The
        // URL is filled in because browsing must clear it; the extension and the try-first choice
        // must come through unchanged.
        CZKFileIdentifier id;
        id.m_strURL = "http://host/old.mak";
        id.m_strExtension = "mak";
        id.m_nTryFirst = CZKFileIdentifier::tryRelative;
        ZKApplyBrowsedPath(id, c.path, c.base);
        std::string what = std::string(c.path) + " against \"" + c.base + "\"";
        EXPECT_STREQ(c.name, id.m_strFileName) << what;
        EXPECT_STREQ(c.absolute, id.m_strAbsoluteDir) << what;
        EXPECT_STREQ(c.relative, id.m_strRelativeDir) << what;
        EXPECT_STREQ("", id.m_strURL) << what;
        EXPECT_STREQ("mak", id.m_strExtension) << what;
        EXPECT_EQ(CZKFileIdentifier::tryRelative, id.m_nTryFirst) << what;
    }
}

// The filter is a description and a pattern parted by bars, with two bars to end the list. An
// empty extension falls back to all files rather than giving "*.".
TEST(IdentifyFilePathRules, FilterListsTheExtensionsFiles)
{
    EXPECT_STREQ("(*.mak)|*.mak||", ZKBrowseFilter("mak"));
    EXPECT_STREQ("(*.*)|*.*||", ZKBrowseFilter(""));
}

// The version words have the layout of GetVersion: major number in the lowest byte, minor in the
// next. 0xC0005F03 is therefore major 3, minor 0x5F = 95, and its set high bits must not sway the
// choice.
TEST(IdentifyFilePathRules, FlagsFollowTheMajorVersion)
{
    struct Case
    {
        DWORD version;
        DWORD flags;
    } cases[] = {
        { 0x00000003, 0x00000008 },   // 3.0
        { 0xC0005F03, 0x00000008 },   // 3.95
        { 0x00000004, 0x00280008 },
        { 0x23F00206, 0x00280008 },   // 6.2
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.flags, ZKBrowseFlags(c.version)) << std::hex << c.version;
}

// Makes the current directory a fresh one of exactly nLength characters for
// the test's length, then puts the old one back.
class LongCurrentDirectory
{
public:
    // Builds a chain of nested directories under the temporary one, noting each, and makes the
    // deepest current. If the starting directory already has nLength characters or more, the loop
    // adds nothing, which is why the caller checks the length it got.
    explicit LongCurrentDirectory(int nLength)
    {
        char old[MAX_PATH] = "";
        ::GetCurrentDirectory(MAX_PATH, old);
        m_strOld = old;
        char temp[MAX_PATH] = "";
        ::GetTempPath(MAX_PATH, temp);
        CString dir = ZKDirectoryWithSeparator(temp) + "zkidf";
        ::CreateDirectory(dir, NULL);
        // Parents are noted before their children; the destructor depends on this order.
        m_created.push_back(dir);
        while (dir.GetLength() < nLength)
        {
            // One character is set aside for the backslash. From a length of 40 towards 258, 217
            // are left and 100 are used, giving 141; then 116 are left and 100 used, giving 242;
            // the last 15 give 242 + 1 + 15 = 258. With 101 left, a part of 100 would leave room
            // for a backslash but no name, so 99 is taken and a one-character part follows.
            int nLeft = nLength - dir.GetLength() - 1;
            // Components of at most 100 characters, none shorter than one.
            int nPart = nLeft > 100 ? (nLeft - 100 >= 2 ? 100 : nLeft - 2) : nLeft;
            dir += "\\" + CString(std::string((size_t)nPart, 'd').c_str());
            ::CreateDirectory(dir, NULL);
            m_created.push_back(dir);
        }
        m_strDir = dir;
        m_bSet = ::SetCurrentDirectory(dir);
    }
    // The old directory comes back first, because Windows does not remove a directory that is some
    // process's current one. The chain then goes deepest first, since RemoveDirectory takes only
    // empty directories.
    ~LongCurrentDirectory()
    {
        ::SetCurrentDirectory(m_strOld);
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
            ::RemoveDirectory(*it);
    }

    CString m_strDir;
    // Result of SetCurrentDirectory, kept for the test to assert on, as a constructor can return
    // nothing.
    BOOL m_bSet;

private:
    CString m_strOld;
    std::vector<CString> m_created;
};

// 258 characters, the added backslash and the terminating null come to 260, which is MAX_PATH, so
// the base directory must not be cut short at this limit.
TEST(IdentifyFileDialog, LongestCurrentDirectoryIsTheWholeBase)
{
    // Must stand before the dialog: the base is compared with no window ever opened, so it is
    // settled during construction.
    LongCurrentDirectory cwd(258);
    ASSERT_EQ(258, cwd.m_strDir.GetLength());
    ASSERT_TRUE(cwd.m_bSet) << "the prefix did not take a current directory of 258 characters";
    CZKIdentifyFileDlg dlg{ CZKFileIdentifier() };
    EXPECT_STREQ(cwd.m_strDir + "\\", dlg.m_strBaseDir);
}

// The open-file dialog played by the test: records what it was given and
// answers with the path, or Cancel when there is none.
class ScriptedIdentifyFileDlg : public CZKIdentifyFileDlg
{
public:
    using CZKIdentifyFileDlg::CZKIdentifyFileDlg;

    CString m_strAnswer;
    // Lets a test prove that Browse was really reached, even where nothing on screen changes.
    int m_nBrowsed = 0;
    CString m_strDefExt, m_strFileName, m_strFilter;
    // Kept apart from m_strDefExt, because a CString assigned from NULL is merely empty and could
    // not be told from an empty extension.
    BOOL m_bDefExt = FALSE;
    DWORD m_dwFlags = 0;

protected:
    // Stands in for the open-file dialog when Browse is clicked. strPathName is written only on
    // the IDOK path, so a cancel leaves the caller's string alone.
    INT_PTR BrowseForFile(LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                          CString& strPathName) override
    {
        ++m_nBrowsed;
        m_bDefExt = lpszDefExt != NULL;
        m_strDefExt = lpszDefExt;
        m_strFileName = lpszFileName;
        m_dwFlags = dwFlags;
        m_strFilter = lpszFilter;
        if (m_strAnswer.IsEmpty())
            return IDCANCEL;
        strPathName = m_strAnswer;
        return IDOK;
    }
};

// The comparison yields exactly 0 or 1, so the result can be compared for equality with a bool as
// well as tested for truth.
BOOL Checked(HWND hDlg, int nID)
{
    return ::IsDlgButtonChecked(hDlg, nID) == BST_CHECKED;
}

class IdentifyFileDialogTest : public ::testing::Test
{
protected:
    // Every field starts non-empty and different from what the scripts browse to, so both a
    // replaced and a cleared field show up in the checks.
    IdentifyFileDialogTest()
    {
        m_id.m_strFileName = "old.mak";
        m_id.m_strAbsoluteDir = "E:\\old\\";
        m_id.m_strRelativeDir = "old\\";
        m_id.m_strURL = "http://host/old.mak";
        m_id.m_strExtension = "mak";
        m_id.m_nTryFirst = CZKFileIdentifier::tryAbsolute;
    }

    CZKFileIdentifier m_id;
};

// Follows one identifier the whole way: into the controls, through Browse, and back into m_fileId
// on OK.
TEST_F(IdentifyFileDialogTest, ShowsTheIdentifierAndBrowsingFillsItIn)
{
    // Set before the dialog is built from m_id, and different from the fixture's choice, so the
    // radio checks cannot pass on the fixture's default.
    m_id.m_nTryFirst = CZKFileIdentifier::tryRelative;
    ScriptedIdentifyFileDlg dlg(m_id);
    dlg.m_strBaseDir = "C:\\Zelkor\\samples\\";
    dlg.m_strAnswer = "C:\\ZELKOR\\SAMPLES\\grid\\demo.mak";
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        char caption[64] = "";
        ::GetWindowText(hDlg, caption, sizeof caption);
        EXPECT_STREQ("Identify File", caption);
        EXPECT_STREQ("old.mak", ScriptText(hDlg, IDC_ZK_IDF_FILENAME));
        EXPECT_STREQ("E:\\old\\", ScriptText(hDlg, IDC_ZK_IDF_ABSOLUTE));
        EXPECT_STREQ("old\\", ScriptText(hDlg, IDC_ZK_IDF_RELATIVE));
        EXPECT_STREQ("http://host/old.mak", ScriptText(hDlg, IDC_ZK_IDF_URL));
        EXPECT_FALSE(Checked(hDlg, IDC_ZK_IDF_TRY_ABSOLUTE));
        EXPECT_TRUE(Checked(hDlg, IDC_ZK_IDF_TRY_RELATIVE));

        // The click runs the scripted BrowseForFile, and the fields are read straight after it,
        // while the dialog is still open.
        ScriptClick(hDlg, IDC_ZK_IDF_BROWSE);
        EXPECT_STREQ("demo.mak", ScriptText(hDlg, IDC_ZK_IDF_FILENAME));
        EXPECT_STREQ("C:\\ZELKOR\\SAMPLES\\grid\\", ScriptText(hDlg, IDC_ZK_IDF_ABSOLUTE));
        EXPECT_STREQ("grid\\", ScriptText(hDlg, IDC_ZK_IDF_RELATIVE));
        EXPECT_STREQ("", ScriptText(hDlg, IDC_ZK_IDF_URL));
        EXPECT_TRUE(Checked(hDlg, IDC_ZK_IDF_TRY_RELATIVE));
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(1, dlg.m_nBrowsed);
    EXPECT_TRUE(dlg.m_bDefExt);
    EXPECT_STREQ("mak", dlg.m_strDefExt);
    // The name offered is a pattern made from the extension, not the identifier's current
    // "old.mak".
    EXPECT_STREQ("*.mak", dlg.m_strFileName);
    EXPECT_STREQ("(*.mak)|*.mak||", dlg.m_strFilter);
    EXPECT_EQ(0x280008u, dlg.m_dwFlags);

    EXPECT_STREQ("demo.mak", dlg.m_fileId.m_strFileName);
    EXPECT_STREQ("C:\\ZELKOR\\SAMPLES\\grid\\", dlg.m_fileId.m_strAbsoluteDir);
    EXPECT_STREQ("grid\\", dlg.m_fileId.m_strRelativeDir);
    EXPECT_STREQ("", dlg.m_fileId.m_strURL);
    EXPECT_STREQ("mak", dlg.m_fileId.m_strExtension);
    EXPECT_EQ(CZKFileIdentifier::tryRelative, dlg.m_fileId.m_nTryFirst);
}

// The base has no final backslash and shares its letters with "C:\proj2". The fixture's "old\"
// must be wiped, since it would otherwise stay paired with a new absolute directory.
TEST_F(IdentifyFileDialogTest, BrowsingOutsideTheBaseKeepsOnlyTheAbsoluteDirectory)
{
    ScriptedIdentifyFileDlg dlg(m_id);
    dlg.m_strBaseDir = "C:\\proj";
    dlg.m_strAnswer = "C:\\proj2\\x\\a.mak";
    RunModal(dlg, [&](HWND hDlg) {
        ScriptClick(hDlg, IDC_ZK_IDF_BROWSE);
        EXPECT_STREQ("C:\\proj2\\x\\", ScriptText(hDlg, IDC_ZK_IDF_ABSOLUTE));
        EXPECT_STREQ("", ScriptText(hDlg, IDC_ZK_IDF_RELATIVE));
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_STREQ("a.mak", dlg.m_fileId.m_strFileName);
    EXPECT_STREQ("", dlg.m_fileId.m_strRelativeDir);
}

// m_strAnswer stays empty, so the scripted dialog answers IDCANCEL. The name and radio are changed
// by hand first: what must survive is the state on screen, not the identifier the dialog was
// opened with.
TEST_F(IdentifyFileDialogTest, CancelInTheOpenDialogChangesNothing)
{
    ScriptedIdentifyFileDlg dlg(m_id);
    dlg.m_strBaseDir = "C:\\";
    RunModal(dlg, [&](HWND hDlg) {
        ScriptType(hDlg, IDC_ZK_IDF_FILENAME, "typed.mak");
        ::CheckRadioButton(hDlg, IDC_ZK_IDF_TRY_ABSOLUTE, IDC_ZK_IDF_TRY_URL, IDC_ZK_IDF_TRY_RELATIVE);
        ScriptClick(hDlg, IDC_ZK_IDF_BROWSE);
        EXPECT_STREQ("typed.mak", ScriptText(hDlg, IDC_ZK_IDF_FILENAME));
        EXPECT_STREQ("E:\\old\\", ScriptText(hDlg, IDC_ZK_IDF_ABSOLUTE));
        EXPECT_STREQ("old\\", ScriptText(hDlg, IDC_ZK_IDF_RELATIVE));
        EXPECT_STREQ("http://host/old.mak", ScriptText(hDlg, IDC_ZK_IDF_URL));
        EXPECT_TRUE(Checked(hDlg, IDC_ZK_IDF_TRY_RELATIVE));
        ScriptClick(hDlg, IDOK);
    });
    // Without this count, unchanged fields could also mean that Browse did nothing.
    EXPECT_EQ(1, dlg.m_nBrowsed);
    EXPECT_STREQ("typed.mak", dlg.m_fileId.m_strFileName);
    EXPECT_STREQ("E:\\old\\", dlg.m_fileId.m_strAbsoluteDir);
    EXPECT_STREQ("http://host/old.mak", dlg.m_fileId.m_strURL);
    EXPECT_EQ(CZKFileIdentifier::tryRelative, dlg.m_fileId.m_nTryFirst);
}

// The fixture starts with Absolute and the script switches to Relative before browsing. Refreshing
// the controls from the starting identifier would put Absolute back, so the choice on screen has
// to be picked up first.
TEST_F(IdentifyFileDialogTest, ChoiceMadeBeforeBrowsingSurvivesTheBrowsedFile)
{
    ScriptedIdentifyFileDlg dlg(m_id);
    dlg.m_strBaseDir = "C:\\proj\\";
    dlg.m_strAnswer = "C:\\proj\\sub\\a.mak";
    RunModal(dlg, [&](HWND hDlg) {
        ::CheckRadioButton(hDlg, IDC_ZK_IDF_TRY_ABSOLUTE, IDC_ZK_IDF_TRY_URL, IDC_ZK_IDF_TRY_RELATIVE);
        ScriptClick(hDlg, IDC_ZK_IDF_BROWSE);
        EXPECT_TRUE(Checked(hDlg, IDC_ZK_IDF_TRY_RELATIVE));
        EXPECT_FALSE(Checked(hDlg, IDC_ZK_IDF_TRY_ABSOLUTE));
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_STREQ("sub\\", dlg.m_fileId.m_strRelativeDir);
    EXPECT_EQ(CZKFileIdentifier::tryRelative, dlg.m_fileId.m_nTryFirst);
}
} // namespace

namespace
{
TEST_F(IdentifyFileDialogTest, EveryTryFirstIndexShowsAndComesBack)
{
    // The position in this array is the m_nTryFirst value the radio stands for, so the order
    // matters. The URL choice must make the round trip too, although its radio is disabled.
    const int radios[] = { IDC_ZK_IDF_TRY_ABSOLUTE, IDC_ZK_IDF_TRY_RELATIVE, IDC_ZK_IDF_TRY_URL };
    for (int nTry = 0; nTry < 3; ++nTry)
    {
        m_id.m_nTryFirst = nTry;
        CZKIdentifyFileDlg dlg(m_id);
        RunModal(dlg, [&](HWND hDlg) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(i == nTry, Checked(hDlg, radios[i])) << "try first " << nTry << ", radio " << i;
            ScriptClick(hDlg, IDOK);
        });
        EXPECT_EQ(nTry, dlg.m_fileId.m_nTryFirst);
    }
}

// The real open-file dialog behind the seam, once: it lists the filter as
// one pair and hands back the path typed into it.
class RealBrowseDlg : public CZKIdentifyFileDlg
{
public:
    using CZKIdentifyFileDlg::BrowseForFile;
    using CZKIdentifyFileDlg::CZKIdentifyFileDlg;
};

// BrowseForFile blocks until its dialog closes, so the first lambda opens it and the second works
// it from inside. strPathName is captured by reference and holds the answer afterwards.
TEST_F(IdentifyFileDialogTest, OpenFileDialogListsTheFilterAndReturnsTheChosenPath)
{
    char temp[MAX_PATH] = "";
    ::GetTempPath(MAX_PATH, temp);
    // The test creates no such file, so the dialog must accept a name that does not exist yet.
    CString strPath = ZKDirectoryWithSeparator(temp) + "zkidf-chosen.mak";
    RealBrowseDlg dlg(m_id);
    CString strPathName;
    std::vector<std::string> filters;
    INT_PTR nResult = RunScripted(
        [&] {
            return dlg.BrowseForFile("mak", "*.mak", ZKBrowseFlags(::GetVersion()), ZKBrowseFilter("mak"), strPathName);
        },
        [&](HWND hDlg) {
            // cmb1 is the common dialog's list of file types; cmb13, used below, is its file name
            // box.
            HWND hTypes = ::GetDlgItem(hDlg, cmb1);
            int n = (int)::SendMessage(hTypes, CB_GETCOUNT, 0, 0);
            for (int i = 0; i < n; ++i)
            {
                char text[MAX_PATH] = "";
                ::SendMessage(hTypes, CB_GETLBTEXT, i, (LPARAM)text);
                filters.push_back(text);
            }
            ::SetDlgItemText(hDlg, cmb13, strPath);
            ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_STRCASEEQ(strPath, strPathName);
    // Only the description half of the filter is listed, and the closing bars must not add an
    // empty second entry.
    EXPECT_EQ(std::vector<std::string>{ "(*.mak)" }, filters);
}
} // namespace

namespace
{
// Positions are compared in pixels after MapDialogRect has converted the dialog units, so the
// expected numbers hold whatever the dialog font's size.
TEST(IdentifyFileTemplate, ControlsSitWhereTheDialogUnitsSay)
{
    struct Case
    {
        int nID;
        // Edges, not sizes: the file name box runs from 7 to 125, which makes it 118 units wide.
        RECT units;          // left, top, right, bottom
        BOOL bEnabled;
    } cases[] = {
        { IDC_ZK_IDF_FILENAME, { 7, 15, 125, 29 }, TRUE },
        { IDC_ZK_IDF_BROWSE, { 129, 15, 179, 29 }, TRUE },
        { IDC_ZK_IDF_ABSOLUTE, { 15, 54, 155, 68 }, TRUE },
        { IDC_ZK_IDF_TRY_ABSOLUTE, { 160, 57, 170, 65 }, TRUE },
        { IDC_ZK_IDF_RELATIVE, { 15, 79, 155, 93 }, TRUE },
        { IDC_ZK_IDF_TRY_RELATIVE, { 160, 82, 170, 90 }, TRUE },
        { IDC_ZK_IDF_URL, { 15, 104, 155, 118 }, FALSE },
        { IDC_ZK_IDF_TRY_URL, { 160, 108, 170, 116 }, FALSE },
        { IDOK, { 27, 135, 77, 149 }, TRUE },
        { IDCANCEL, { 103, 135, 153, 149 }, TRUE },
    };
    CZKIdentifyFileDlg dlg{ CZKFileIdentifier() };
    RunModal(dlg, [&](HWND hDlg) {
        // With left and top at zero, the converted right and bottom are directly the width and
        // height of the client area.
        RECT client, size = { 0, 0, 186, 156 };
        ::GetClientRect(hDlg, &client);
        ::MapDialogRect(hDlg, &size);
        EXPECT_EQ(size.right, client.right);
        EXPECT_EQ(size.bottom, client.bottom);
        for (const Case& c : cases)
        {
            HWND hItem = ::GetDlgItem(hDlg, c.nID);
            ASSERT_NE(nullptr, hItem) << c.nID;
            // want is converted to pixels in place, while got arrives in screen coordinates and is
            // mapped to the dialog's client area as two points, so that both use the same origin.
            RECT want = c.units, got;
            ::MapDialogRect(hDlg, &want);
            ::GetWindowRect(hItem, &got);
            ::MapWindowPoints(NULL, hDlg, (POINT*)&got, 2);
            EXPECT_TRUE(::EqualRect(&want, &got)) << "control " << c.nID;
            EXPECT_EQ(c.bEnabled, ::IsWindowEnabled(hItem)) << "control " << c.nID;
        }
        // One radio group, ended by OK.
        const struct
        {
            int nID;
            // WS_GROUP opens a group that lasts until the next control with the style. Only the
            // first radio may carry it, or the arrow keys would not move through all three, and OK
            // must carry it to close the group.
            BOOL bStartsGroup;
        } group[] = { { IDC_ZK_IDF_TRY_ABSOLUTE, TRUE }, { IDC_ZK_IDF_TRY_RELATIVE, FALSE },
                      { IDC_ZK_IDF_TRY_URL, FALSE }, { IDOK, TRUE } };
        HWND hItem = ::GetDlgItem(hDlg, IDC_ZK_IDF_TRY_ABSOLUTE);
        for (const auto& g : group)
        {
            // Walks the sibling order, which is also the tab order: the three radios and OK must
            // follow one another with no control between.
            ASSERT_EQ(::GetDlgItem(hDlg, g.nID), hItem) << "control " << g.nID << " out of order";
            EXPECT_EQ(g.bStartsGroup, (::GetWindowLongPtr(hItem, GWL_STYLE) & WS_GROUP) != 0) << "control " << g.nID;
            hItem = ::GetWindow(hItem, GW_HWNDNEXT);
        }
        // The low word of the answer is the default button's ID; the high word only says that
        // there is one.
        EXPECT_EQ(IDOK, LOWORD(::SendMessage(hDlg, DM_GETDEFID, 0, 0)));
        ScriptClick(hDlg, IDCANCEL);
    });
}
} // namespace
