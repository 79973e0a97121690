// The real program, started under Wine on a demo installation and watched
// from outside.

#include "tests/app/ProgramRun.h"
#include "tools/DemoInstallation.h"

#include "app/res/Resource.h"
#include "framework/ui/Gui.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKHierarchyMap.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
const DWORD dwExitTimeout = 20000;
const char szMainTitle[] = "tarnell.tnl - Tarnell Windows Application";

// A file that cannot be opened gives an empty vector, just as an empty file does, so callers that
// compare contents need to know that the file exists.
std::vector<BYTE> ReadBytes(const CString& strPath)
{
    std::vector<BYTE> bytes;
    HANDLE hFile = CreateFile(strPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(hFile, NULL));
    DWORD dwRead = 0;
    ReadFile(hFile, bytes.data(), (DWORD)bytes.size(), &dwRead, NULL);
    CloseHandle(hFile);
    // Drops whatever the read did not fill, so a failed or short read leaves no zero bytes that
    // look like contents.
    bytes.resize(dwRead);
    return bytes;
}

// Replaces the whole file; an nSize of 0 leaves an empty one. The assertion returns only from this
// helper, so the calling test goes on after a failure and is merely marked as failed.
void WriteBytes(const CString& strPath, const void* pData, size_t nSize)
{
    HANDLE hFile = CreateFile(strPath, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    DWORD dwWritten = 0;
    WriteFile(hFile, pData, (DWORD)nSize, &dwWritten, NULL);
    CloseHandle(hFile);
}

// Reads the map straight from the file, without the program or a document. The caller owns the
// result. The archive is declared after the file because it works on it and has to be destroyed
// before it.
CZKHierarchyMap* LoadMap(const CString& strPath)
{
    CFile file(strPath, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CZKHierarchyMap* pMap = static_cast<CZKHierarchyMap*>(ar.ReadObject(RUNTIME_CLASS(CZKHierarchyMap)));
    ar.Close();
    return pMap;
}

RECT WindowRectIn(HWND hWnd, HWND hParent)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    // Takes the rectangle as two points and moves both from screen coordinates into the client
    // area of hParent, where the layout checks measure.
    MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}
}

class ProgramTest : public ::testing::Test
{
protected:
    ProgramTest() : m_demo(_T("C:\\TarnellTest\\")) {}

    void SetUp() override
    {
        // Clears what an aborted earlier run may have left. It also makes SetUp repeatable, which
        // the test of bad start-up documents relies on when it calls it for every case.
        m_demo.Remove();
        m_demo.Create(NULL);
        m_demo.WriteIni();
        m_strBoxLog = m_demo.GetInstallDir() + "boxes.log";
    }

    void TearDown() override
    {
        m_demo.Remove();
        CDemoInstallation::RemoveIni();
    }

    // Closes the main window; the program must end by itself without a box.
    void ExpectCleanClose(CProgramRun& run, HWND hMain)
    {
        // Posted, so the test does not hang inside the other process while it closes; the bounded
        // wait below decides whether it ended.
        PostMessage(hMain, WM_CLOSE, 0, 0);
        DWORD dwExitCode = 0;
        ASSERT_TRUE(run.WaitForExit(dwExitTimeout, &dwExitCode)) << "the program did not end";
        EXPECT_EQ(dwExitCode, 0u);
        // The log covers the whole run, so a box shown before the close fails here too. The
        // element [0] is read only when the check fails, and then the list is not empty.
        EXPECT_TRUE(run.GetMessageBoxes().empty()) << "closing asked something: " << (LPCTSTR)run.GetMessageBoxes()[0];
    }

    CDemoInstallation m_demo;
    CString m_strBoxLog;
};

TEST_F(ProgramTest, OpensTheDemoProjectListInTheMainFrame)
{
    CProgramRun run;
    ASSERT_TRUE(run.Start(m_strBoxLog));
    HWND hMain = run.WaitForMainWindow();
    ASSERT_NE(hMain, (HWND)NULL) << "no main window; boxes: " << run.GetMessageBoxes().size();
    EXPECT_STREQ(CProgramRun::GetWindowText(hMain), szMainTitle);

    HWND hToolBar = GetDlgItem(hMain, AFX_IDW_TOOLBAR);
    ASSERT_NE(hToolBar, (HWND)NULL);
    EXPECT_TRUE(IsWindowVisible(hToolBar));
    // The count includes separators: the ten commands in the table take the indexes 0 to 11 except
    // 3 and 7, which makes 12 buttons.
    EXPECT_EQ(SendMessage(hToolBar, TB_BUTTONCOUNT, 0, 0), 12);
    const struct
    {
        UINT nID;
        int nIndex;
    } buttons[] = {
        {ID_FILE_NEW, 0},   {ID_FILE_OPEN, 1},  {ID_FILE_SAVE, 2},        {ID_EDIT_CUT, 4},
        {ID_EDIT_COPY, 5},  {ID_EDIT_PASTE, 6}, {ID_FILE_PRINT, 8},       {ID_APP_ABOUT, 9},
        {ID_PROJECT_OUTDENT, 10}, {ID_PROJECT_INDENT, 11},
    };
    // TB_COMMANDTOINDEX gives -1 for a command that is not on the bar, so a missing button fails
    // as well as a misplaced one.
    for (const auto& button : buttons)
        EXPECT_EQ(SendMessage(hToolBar, TB_COMMANDTOINDEX, button.nID, 0), button.nIndex)
            << "tool-bar button " << button.nID;

    HWND hStatusBar = GetDlgItem(hMain, AFX_IDW_STATUS_BAR);
    ASSERT_NE(hStatusBar, (HWND)NULL);
    EXPECT_TRUE(IsWindowVisible(hStatusBar));

    // The form with its controls; the grid in the placeholder's place.
    HWND hView = GetDlgItem(hMain, AFX_IDW_PANE_FIRST);
    ASSERT_NE(hView, (HWND)NULL);
    HWND hBuildAll = GetDlgItem(hView, IDC_BUILDALL);
    HWND hBuild = GetDlgItem(hView, IDC_BUILD);
    HWND hLabel = GetDlgItem(hView, IDC_PATHRELATIVETO_LABEL);
    HWND hEdit = GetDlgItem(hView, IDC_PATHRELATIVETO);
    // Checked together before use, since the text and rectangle checks below mean nothing with a
    // NULL handle.
    ASSERT_TRUE(hBuildAll && hBuild && hLabel && hEdit && GetDlgItem(hView, IDC_GRID));
    EXPECT_STREQ(CProgramRun::GetWindowText(hBuildAll), "Build All");
    EXPECT_STREQ(CProgramRun::GetWindowText(hBuild), "Build");
    EXPECT_STREQ(CProgramRun::GetWindowText(hLabel), "Path Relative to:");
    EXPECT_STREQ(CProgramRun::GetWindowText(hEdit), m_demo.GetSamplesDir());

    RECT rcView;
    GetClientRect(hView, &rcView);
    RECT rcBuildAll = WindowRectIn(hBuildAll, hView);
    RECT rcBuild = WindowRectIn(hBuild, hView);
    RECT rcLabel = WindowRectIn(hLabel, hView);
    RECT rcEdit = WindowRectIn(hEdit, hView);
    // The lower controls are placed from the bottom edge: in a client area 400 high both buttons
    // start at 370 and the label at 320, with the edit field 2 below the label's end.
    EXPECT_EQ(rcBuildAll.top, rcView.bottom - 30);
    EXPECT_EQ(rcBuild.top, rcView.bottom - 30);
    EXPECT_EQ(rcLabel.left, 10);
    EXPECT_EQ(rcLabel.top, rcView.bottom - 80);
    EXPECT_EQ(rcEdit.top, rcLabel.bottom + 2);
    HWND hGrid = GetDlgItem(hView, IDC_GRID);
    // The window text tells the real grid from another control that carries the same ID.
    EXPECT_STREQ(CProgramRun::GetWindowText(hGrid), "GridClass");
    RECT rcGrid = WindowRectIn(hGrid, hView);
    EXPECT_EQ(rcGrid.left, 0);
    EXPECT_EQ(rcGrid.top, 0);
    EXPECT_EQ(rcGrid.right, rcView.right);
    EXPECT_LE(rcGrid.bottom, rcLabel.top) << "the grid ends above the field";

    EXPECT_TRUE(run.GetMessageBoxes().empty());
    ExpectCleanClose(run, hMain);
}

TEST_F(ProgramTest, AboutBoxOpensAndCloses)
{
    CProgramRun run;
    ASSERT_TRUE(run.Start(m_strBoxLog));
    HWND hMain = run.WaitForMainWindow();
    ASSERT_NE(hMain, (HWND)NULL);

    // Posted: the box runs modally inside the command.
    PostMessage(hMain, WM_COMMAND, ID_APP_ABOUT, 0);
    HWND hAbout = run.WaitForWindow(_T("About Tarnell"));
    ASSERT_NE(hAbout, (HWND)NULL);
    HWND hOK = GetDlgItem(hAbout, IDOK);
    ASSERT_NE(hOK, (HWND)NULL);
    EXPECT_STREQ(CProgramRun::GetWindowText(hOK), "OK");
    // The version text is looked for among all direct children, so the test does not depend on the
    // ID of the control that shows it.
    BOOL bVersionFound = FALSE;
    for (HWND hChild = GetWindow(hAbout, GW_CHILD); hChild != NULL; hChild = GetWindow(hChild, GW_HWNDNEXT))
        bVersionFound |= CProgramRun::GetWindowText(hChild) == "Tarnell Version 1.0";
    EXPECT_TRUE(bVersionFound);
    // A modal box disables its owner while it runs. This has to be checked before OK is posted,
    // because the owner is enabled again when the box ends.
    EXPECT_FALSE(IsWindowEnabled(hMain)) << "the About box is not modal";

    PostMessage(hAbout, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)hOK);
    // The box has to be gone before the main window is told to close, or WM_CLOSE would reach a
    // window that is still disabled by it.
    EXPECT_TRUE(run.WaitForWindowGone(hAbout));
    ExpectCleanClose(run, hMain);
}

TEST_F(ProgramTest, FileSaveWritesTheProjectListWithItsCellClasses)
{
    // Saved anew: an old time stamp shows that the file was written again.
    HANDLE hFile = CreateFile(m_demo.GetDocumentPath(), FILE_WRITE_ATTRIBUTES, 0, NULL, OPEN_EXISTING, 0, NULL);
    // The low half comes first, then the high half. The value only has to differ from the time of
    // a save made during the test.
    FILETIME ftOld = {0x12345678, 0x01B00000};
    SetFileTime(hFile, NULL, NULL, &ftOld);
    CloseHandle(hFile);

    CProgramRun run;
    ASSERT_TRUE(run.Start(m_strBoxLog));
    HWND hMain = run.WaitForMainWindow();
    ASSERT_NE(hMain, (HWND)NULL);
    DWORD_PTR dwResult = 0;
    // Sent rather than posted: the call returns when the command has been handled, so the file can
    // be looked at straight away. The 10 seconds keep a hanging program, or one stuck in a box,
    // from blocking the test.
    ASSERT_TRUE(SendMessageTimeout(hMain, WM_COMMAND, ID_FILE_SAVE, 0, SMTO_ABORTIFHUNG, 10000, &dwResult));
    EXPECT_TRUE(run.GetMessageBoxes().empty());

    WIN32_FILE_ATTRIBUTE_DATA attributes;
    ASSERT_TRUE(GetFileAttributesEx(m_demo.GetDocumentPath(), GetFileExInfoStandard, &attributes));
    EXPECT_NE(CompareFileTime(&attributes.ftLastWriteTime, &ftOld), 0) << "the document was not saved";
    // The baseline is the program's own first save, not the demo file, so the comparison asks only
    // that saving be repeatable, not that it match what the demo installation wrote.
    std::vector<BYTE> firstSave = ReadBytes(m_demo.GetDocumentPath());

    // A second save of the unchanged list writes the same bytes.
    ASSERT_TRUE(SendMessageTimeout(hMain, WM_COMMAND, ID_FILE_SAVE, 0, SMTO_ABORTIFHUNG, 10000, &dwResult));
    EXPECT_EQ(ReadBytes(m_demo.GetDocumentPath()), firstSave);
    // Closing without a box also shows that nothing is left to save after the command.
    ExpectCleanClose(run, hMain);

    // It loads back as the same project list, the columns' cell classes stored with it.
    std::unique_ptr<CZKHierarchyMap> pMap(LoadMap(m_demo.GetDocumentPath()));
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(pMap->GetNodeCount(0), CDemoInstallation::GetProjectCount());
    // NULL asks for the first node, and each node found leads to the next, so node i of the walk
    // has to be demo project i. The count checked before keeps the walk from running past the end.
    CZKNode* node = NULL;
    for (int i = 0; i < CDemoInstallation::GetProjectCount(); ++i)
    {
        node = pMap->GetNextNode(node, 0);
        const DemoProject& project = CDemoInstallation::GetProject(i);
        CString strName, strPath;
        pMap->GetNodeText(0, CDemoInstallation::colProject, node, strName, 0);
        pMap->GetNodeText(0, CDemoInstallation::colPath, node, strPath, 0);
        EXPECT_STREQ(strName, project.lpszName) << i;
        EXPECT_STREQ(strPath, project.lpszPath) << i;
        EXPECT_EQ(pMap->GetLevel(node, 0), project.nLevel) << i;
    }
    const struct
    {
        int nCol;
        const char* pszClass;
    } classes[] = {{1, "CFileOpenDialogCell"}, {2, "CZKCheckBoxCell"}, {3, "CZKRunButton"}, {6, "CZKRunButton"}};
    // The classes are read from the settings stored for each column, so a file that held only the
    // cell texts would fail here.
    for (const auto& c : classes)
    {
        CZKColumnSettings* pColumn = pMap->GetColumnSettings(c.nCol, 0);
        ASSERT_NE(pColumn, nullptr) << c.nCol;
        EXPECT_STREQ(pColumn->m_settings.m_strCellClass, c.pszClass) << c.nCol;
    }
}

TEST_F(ProgramTest, EmptyStartupDocument_OpensAndSavesAsAnEmptyProjectList)
{
    // Zero bytes is a case of its own: it opens as a new list, whereas a document cut short is
    // refused with a message in the test of bad documents.
    WriteBytes(m_demo.GetDocumentPath(), "", 0);
    CProgramRun run;
    ASSERT_TRUE(run.Start(m_strBoxLog));
    HWND hMain = run.WaitForMainWindow();
    ASSERT_NE(hMain, (HWND)NULL) << "boxes: " << run.GetMessageBoxes().size();
    EXPECT_STREQ(CProgramRun::GetWindowText(hMain), szMainTitle);
    DWORD_PTR dwResult = 0;
    // The save turns the empty file into a real archive, which LoadMap needs to read it below.
    ASSERT_TRUE(SendMessageTimeout(hMain, WM_COMMAND, ID_FILE_SAVE, 0, SMTO_ABORTIFHUNG, 10000, &dwResult));
    EXPECT_TRUE(run.GetMessageBoxes().empty());
    ExpectCleanClose(run, hMain);

    // What File New shows: one sheet with the column titles and no project.
    std::unique_ptr<CZKHierarchyMap> pMap(LoadMap(m_demo.GetDocumentPath()));
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->GetSheetCount(), 1);
    EXPECT_EQ(pMap->GetNodeCount(0), 0);
    for (int nCol = 0; nCol < CDemoInstallation::nColumns; ++nCol)
    {
        CString strTitle;
        // Row 0 is the header, which is there although the node count is 0.
        pMap->GetCellText(0, nCol, strTitle, 0);
        EXPECT_STREQ(strTitle, CDemoInstallation::GetColumnTitle(nCol)) << nCol;
    }
}

TEST_F(ProgramTest, DocumentNamedOnTheCommandLineIsNotOpened)
{
    // A valid copy under another name: if the program did open it, the main window's title would
    // show other.tnl instead of the usual document.
    CString strOther = m_demo.GetProfileDir() + "other.tnl";
    ASSERT_TRUE(CopyFile(m_demo.GetDocumentPath(), strOther, FALSE));

    CProgramRun run;
    ASSERT_TRUE(run.Start(m_strBoxLog, CString("\"") + strOther + "\""));
    HWND hMain = run.WaitForMainWindow();
    ASSERT_NE(hMain, (HWND)NULL);
    EXPECT_STREQ(CProgramRun::GetWindowText(hMain), szMainTitle);
    ExpectCleanClose(run, hMain);
}

// Every way the start-up document can be missing or bad: the framework's
// message, then a clean end without a main window.
TEST_F(ProgramTest, StartupDocumentThatCannotBeOpened_ReportsAndEnds)
{
    enum Damage { missingIni, missingDocument, noTrailingBackslash, truncatedDocument, notAnArchive };
    const struct
    {
        const char* pszCase;
        Damage damage;
        UINT nIDPrompt;
    } cases[] = {
        {"no zelkor3.ini", missingIni, AFX_IDP_FAILED_INVALID_PATH},
        {"no document", missingDocument, AFX_IDP_FAILED_INVALID_PATH},
        {"install directory without its backslash", noTrailingBackslash, AFX_IDP_FAILED_INVALID_PATH},
        {"document cut short", truncatedDocument, AFX_IDP_FAILED_INVALID_FORMAT},
        {"document that is no archive", notAnArchive, AFX_IDP_FAILED_INVALID_FORMAT},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a whole installation with just one thing damaged. The fixture has
        // already run SetUp once and will run TearDown once more after the loop, which also cleans
        // up when an assertion leaves the test early.
        SetUp();
        CString strTried = m_demo.GetDocumentPath();
        switch (c.damage)
        {
        case missingIni:
            CDemoInstallation::RemoveIni();
            // Without the ini neither the directory nor the document's name is known, so the path
            // in the message is expected to hold only the fixed part between them.
            strTried = "profile\\";
            break;
        case missingDocument:
            DeleteFile(m_demo.GetDocumentPath());
            break;
        case noTrailingBackslash:
        {
            CString strDir = m_demo.GetInstallDir();
            // The path is expected to be joined without adding a separator: "C:\Dir" and
            // "profile\" become "C:\Dirprofile\", which does not exist.
            strDir = strDir.Left(strDir.GetLength() - 1);
            WritePrivateProfileString(_T("General Info"), _T("InstallDirectory"), strDir, _T("zelkor3.ini"));
            // With all three names NULL, the call flushes cached ini changes to the file, where
            // the child process will read them.
            WritePrivateProfileString(NULL, NULL, NULL, _T("zelkor3.ini"));
            strTried = strDir + "profile\\" + CDemoInstallation::GetDocumentName();
            break;
        }
        case truncatedDocument:
        {
            std::vector<BYTE> bytes = ReadBytes(m_demo.GetDocumentPath());
            // Keeps the first half, so the file begins as a proper archive but ends too early:
            // 2001 bytes would become 1000.
            WriteBytes(m_demo.GetDocumentPath(), bytes.data(), bytes.size() / 2);
            break;
        }
        case notAnArchive:
        {
            static const char text[] = "[General Info]\r\nThis is not a project list.\r\n";
            // Leaves out the terminating null, so the file is plain text.
            WriteBytes(m_demo.GetDocumentPath(), text, sizeof(text) - 1);
            break;
        }
        }
        CString strExpected;
        // Puts the path into the framework's own prompt, taken from this test's resources, so the
        // whole text of the box can be compared and not only its kind.
        AfxFormatString1(strExpected, c.nIDPrompt, strTried);

        CProgramRun run;
        ASSERT_TRUE(run.Start(m_strBoxLog)) << c.pszCase;
        DWORD dwExitCode = 0;
        // Ending in time also shows that no main window stayed open, as nothing here closes one.
        ASSERT_TRUE(run.WaitForExit(dwExitTimeout, &dwExitCode)) << c.pszCase << ": the program did not end";
        EXPECT_EQ(dwExitCode, 0u) << c.pszCase;
        std::vector<CString> boxes = run.GetMessageBoxes();
        // Has to stop the test on failure, since the next check reads boxes[0].
        ASSERT_EQ(boxes.size(), 1u) << c.pszCase;
        EXPECT_STREQ(boxes[0], strExpected) << c.pszCase;
        TearDown();
    }
}
