// The build runner with stand-in command files: what a child is given, which
// rows run, and Cancel or quit during a row that never ends.

#include "app/BuildProcess.h"
#include "app/BuildProgressDlg.h"
#include "app/BuildRunner.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// Sharing for writing lets a log be opened that another process may still hold open for writing. A
// missing file reads as empty text, which the tests below take as the sign that a row did not run.
std::string ReadFile(const CString& strFile)
{
    std::string text;
    HANDLE hFile = ::CreateFile(strFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0,
                                NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return text;
    char buffer[512];
    DWORD dwRead = 0;
    while (::ReadFile(hFile, buffer, sizeof(buffer), &dwRead, NULL) && dwRead > 0)
        text.append(buffer, dwRead);
    ::CloseHandle(hFile);
    return text;
}

void WriteFile(const CString& strFile, const std::string& text)
{
    // Replaces the file and writes the text unchanged, so command files keep the CR LF given here.
    CBuildCommand::WriteEnvset(strFile, text.c_str());
}

// The processes started, directly or not, by the one given.
std::set<DWORD> Descendants(DWORD dwRoot)
{
    // The root is part of the result, so a process without children gives a set of one.
    std::set<DWORD> found = {dwRoot};
    HANDLE hSnap = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnap == INVALID_HANDLE_VALUE)
        return found;
    std::vector<PROCESSENTRY32> entries;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless the size is filled in beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL b = ::Process32First(hSnap, &entry); b; b = ::Process32Next(hSnap, &entry))
        entries.push_back(entry);
    ::CloseHandle(hSnap);
    // Repeats until a pass adds nothing, because the snapshot may list a child before its parent.
    // With root 10 and the entries 30 (parent 20) and 20 (parent 10), the first pass finds 20, the
    // second 30, and the third ends the loop.
    for (size_t nBefore = 0; nBefore != found.size();)
    {
        nBefore = found.size();
        for (const PROCESSENTRY32& e : entries)
            if (found.count(e.th32ParentProcessID) && e.th32ProcessID != e.th32ParentProcessID)
                found.insert(e.th32ProcessID);
    }
    return found;
}

// A project list held in memory that records what the runner does to it: how often a build begins
// and ends, and which rows are selected, in order.
class CRowList : public CBuildProjectList
{
public:
    void BeginBuild() override { ++m_nBegun; }
    void EndBuild() override { ++m_nEnded; }
    int GetRowCount() override { return (int)m_rows.size(); }
    // The index is not checked, so the caller has to stay below GetRowCount. The row is handed out
    // as a copy.
    BOOL GetRow(int nIndex, CBuildRow& row) override
    {
        row = m_rows[(size_t)nIndex];
        return TRUE;
    }
    // The tests read this as the list of rows the runner tried to build.
    void SelectRow(int nIndex) override { m_selected.push_back(nIndex); }

    void Add(const char* pszName, const char* pszPath, const char* pszBuild, const char* pszCmd, const char* pszOut)
    {
        CBuildRow row;
        row.m_strName = pszName;
        row.m_strProjectPath = pszPath;
        row.m_strBuild = pszBuild;
        row.m_strCmdFile = pszCmd;
        row.m_strOutputDir = pszOut;
        m_rows.push_back(row);
    }

    std::vector<CBuildRow> m_rows;
    std::vector<int> m_selected;
    int m_nBegun = 0;
    int m_nEnded = 0;
};

enum StopBy { stopNever, stopCancel, stopQuit };

// Plays the clock: each idle pass posts the poll timer, so no test waits on
// a real one. While a hanging row runs it ends the build as asked, once the
// inner command file has started.
class CTestRunner : public CBuildRunner
{
public:
    // The started file tells that the hanging command is really running. It can be empty with
    // stopNever, as it is then not looked at.
    CTestRunner(CWnd* pView, const CBuildSettings& settings, StopBy stop, const CString& strStartedFile)
        : CBuildRunner(pView, settings), m_pView(pView), m_stop(stop), m_strStartedFile(strStartedFile),
          m_dwGiveUp(::GetTickCount() + 60000)
    {
        m_nShowDialog = SW_HIDE;        // a shown framed window costs Wine seconds to end
    }

    // The processes alive just before the stop, collected then because the tree can no longer be
    // followed once they have ended.
    std::set<DWORD> m_children;
    std::vector<CString> m_statuses;
    BOOL m_bStopped = FALSE;
    int m_nStarted = 0;

protected:
    // Keeps the process id as the root for Descendants. The count rises only for a child that did
    // start, which lets tests tell started rows from selected ones.
    void OnChildStarted(const CBuildProcess& process) override
    {
        m_dwChild = process.GetProcessId();
        ++m_nStarted;
    }
    // Returning FALSE says there is no more idle work, so the message loop waits for the next
    // message. That is the timer message posted here, and handling it leads to the next idle pass.
    BOOL Idle(LONG lCount) override
    {
        // Idle passes of a higher count are skipped, so each idle period posts one tick and
        // records one status.
        if (lCount == 0 && m_pDialog != NULL)
        {
            m_statuses.push_back(m_pDialog->m_strStatus);
            if (!m_bStopped && m_stop != stopNever && CBuildCommand::FileExists(m_strStartedFile))
            {
                // This has to come before the stop, and the flag after it keeps later passes from
                // stopping the build twice.
                m_children = Descendants(m_dwChild);
                m_bStopped = TRUE;
                // Cancel goes through the dialog's own command handling. Quit is posted with exit
                // code 7, an arbitrary value the test looks for again after the run.
                if (m_stop == stopCancel)
                    m_pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
                else
                    ::PostQuitMessage(7);
            }
            // A safety net only: a test that gets here has failed.
            if (::GetTickCount() > m_dwGiveUp)
                m_pDialog->m_bCancelled = TRUE;
            ::PostMessage(m_pView->m_hWnd, WM_TIMER, ID_TIMER_BUILDPOLL, 0);
        }
        return FALSE;
    }

private:
    CWnd* m_pView;
    StopBy m_stop;
    CString m_strStartedFile;
    DWORD m_dwGiveUp;
    DWORD m_dwChild = 0;
};

// A demo installation in a temporary directory: a profile directory with the
// command files and a samples directory with two project directories.
class BuildRunnerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char szTemp[MAX_PATH];
        ::GetTempPath(MAX_PATH, szTemp);
        char szDir[MAX_PATH];
        // The process id in the name keeps test programs running side by side out of each other's
        // files.
        wsprintf(szDir, "%sbuild-runner-%lu\\", szTemp, ::GetCurrentProcessId());
        m_strRoot = szDir;
        // CreateDirectory makes one level at a time, so parents come before their children; the
        // empty entry is the root itself.
        for (const char* pszSub : {"", "profile\\", "samples\\", "samples\\grid1\\", "samples\\grid2\\"})
            ::CreateDirectory(m_strRoot + pszSub, NULL);
        // Writes its four arguments and then its current directory. The log's name has no path, so
        // where the file turns up also shows which directory the child was started in.
        WriteFile(m_strRoot + "profile\\probe.bat", "@echo off\r\necho %1 %2 %3 %4>log.txt\r\ncd>>log.txt\r\n");
        // Runs the endless loop in a second interpreter. Ending the direct child alone would leave
        // that one spinning, which is what the stop test looks for.
        WriteFile(m_strRoot + "profile\\hang.bat", std::string("@echo off\r\ncmd /c ") +
                                                       (LPCTSTR)m_strRoot + "profile\\spin.bat\r\n");
        // The marker file is written before the loop starts, so once it exists the inner
        // interpreter is known to be running.
        WriteFile(m_strRoot + "profile\\spin.bat",
                  std::string("@echo off\r\necho spinning>") + (LPCTSTR)m_strRoot + "spinning.txt\r\n:loop\r\ngoto loop\r\n");

        m_settings.m_strRelativeTo = m_strRoot + "samples\\";
        m_settings.m_strCompiler32Dir = "C:\\MSDEV";
        m_settings.m_strCompiler16Path = "C:\\MSVC";
        m_settings.m_strInstallDir = m_strRoot;
        m_settings.m_strProfileDir = m_strRoot + "profile\\";

        // Never shown; it gives the runner a window handle to which the timer messages can be
        // posted.
        ASSERT_TRUE(m_view.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    }
    void TearDown() override
    {
        m_view.DestroyWindow();
        // Files go first and then directories from the inside out, as RemoveDirectory takes only
        // empty ones.
        for (const char* pszFile : {"samples\\grid1\\log.txt", "samples\\grid2\\log.txt", "profile\\probe.bat",
                                    "profile\\hang.bat", "profile\\spin.bat", "spinning.txt", "envset.bat"})
            ::DeleteFile(m_strRoot + pszFile);
        for (const char* pszSub : {"samples\\grid1\\", "samples\\grid2\\", "samples\\", "profile\\", ""})
            ::RemoveDirectory(m_strRoot + pszSub);
    }

    CString m_strRoot;
    CBuildSettings m_settings;
    CWnd m_view;
};
}

TEST_F(BuildRunnerTest, PartialBuildRunsTickedSafeRowsWithTheirArgumentsAndReportsRefusedOnes)
{
    // One row for each outcome: built, not ticked, without a command file, and refused for the "&"
    // in its name.
    CRowList list;
    list.Add("Grid One", "grid1\\grid1.mak", "1", "probe.bat", "Debug");
    list.Add("Unticked", "grid2\\grid2.mak", "0", "probe.bat", "Debug");
    list.Add("No command", "grid2\\grid2.mak", "1", "", "Debug");
    list.Add("Grid&Two", "grid2\\grid2.mak", "1", "probe.bat", "Debug");
    CMessageBoxRecorder boxes;
    CTestRunner runner(&m_view, m_settings, stopNever, CString());
    runner.m_strEnvsetFile = m_strRoot + "envset.bat";
    // Run handles messages itself and returns when the build is over, so the results can be
    // checked right after it.
    runner.Run(list, FALSE);

    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(list.m_nBegun, 1);
    EXPECT_EQ(list.m_nEnded, 1);
    EXPECT_EQ(list.m_selected, std::vector<int>{0});
    EXPECT_EQ(runner.m_nStarted, 1);
    CString strDir = m_strRoot + "samples\\grid1";
    // The quotes around the name reach the command file as part of its second argument. The second
    // line is the current directory, which "cd" prints without a closing backslash.
    EXPECT_EQ(ReadFile(m_strRoot + "samples\\grid1\\log.txt"),
              std::string("grid1 \"Grid One\" WINNT Debug\r\n") + (LPCTSTR)strDir + "\r\n");
    // Three rows share this project directory, so an empty text shows that none of them ran.
    EXPECT_EQ(ReadFile(m_strRoot + "samples\\grid2\\log.txt"), "");
    EXPECT_EQ(ReadFile(m_strRoot + "envset.bat"),
              std::string((LPCTSTR)CBuildCommand::EnvsetText(m_settings, strDir + "\\")));
    // A row left out for its tick or its missing command file is not reported; only the refused
    // one is, once in this list and once in a message box.
    ASSERT_EQ(runner.GetRefusedRows().GetSize(), 1);
    EXPECT_STREQ(runner.GetRefusedRows()[0], "Grid&Two");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("Grid&Two"), std::string::npos);
    // The status blinks on the poll ticks.
    ASSERT_GE(runner.m_statuses.size(), 2u);
    // The first status is recorded before a tick has been handled, so the text is still empty.
    EXPECT_STREQ(runner.m_statuses[0], "");
    EXPECT_NE(std::find(runner.m_statuses.begin(), runner.m_statuses.end(), CString("BUILDING")),
              runner.m_statuses.end());
}

TEST_F(BuildRunnerTest, BuildAllIgnoresTheTickButNotAnEmptyProjectPath)
{
    CRowList list;
    // "0" and "yes" are both no valid tick, yet both rows are built. The row without a path is
    // left out, and the selected indexes stay those of the whole list: 0 and 2.
    list.Add("Grid One", "grid1\\grid1.mak", "0", "probe.bat", "Debug");
    list.Add("No path", "", "1", "probe.bat", "Debug");
    list.Add("Grid Two", "grid2\\grid2.mak", "yes", "probe.bat", "");
    CTestRunner runner(&m_view, m_settings, stopNever, CString());
    runner.m_strEnvsetFile = m_strRoot + "envset.bat";
    runner.Run(list, TRUE);

    EXPECT_EQ(list.m_selected, (std::vector<int>{0, 2}));
    // The lengths cover the first line up to its CR: 28 characters and the CR make 29. Without
    // "Debug" the line has 23, its last one the blank before the empty argument, which makes 24.
    EXPECT_EQ(ReadFile(m_strRoot + "samples\\grid1\\log.txt").substr(0, 29), "grid1 \"Grid One\" WINNT Debug\r");
    // An empty output directory leaves the argument empty.
    EXPECT_EQ(ReadFile(m_strRoot + "samples\\grid2\\log.txt").substr(0, 24), "grid2 \"Grid Two\" WINNT \r");
}

TEST_F(BuildRunnerTest, StoppingDuringAHangingRowEndsTheChildAndItsChildrenAndStartsNoMoreRows)
{
    const struct
    {
        const char* pszCase;
        StopBy stop;
    } cases[] = {{"Cancel", stopCancel}, {"quit", stopQuit}};
    // Each case starts without the files of the one before. A marker left from the first would let
    // the second stop its build before the inner interpreter was running.
    for (const auto& c : cases)
    {
        ::DeleteFile(m_strRoot + "spinning.txt");
        ::DeleteFile(m_strRoot + "samples\\grid2\\log.txt");
        CRowList list;
        list.Add("Hang", "grid1\\grid1.mak", "1", "hang.bat", "");
        list.Add("After", "grid2\\grid2.mak", "1", "probe.bat", "Debug");
        CTestRunner runner(&m_view, m_settings, c.stop, m_strRoot + "spinning.txt");
        runner.m_strEnvsetFile = m_strRoot + "envset.bat";
        runner.Run(list, TRUE);

        EXPECT_TRUE(runner.m_bStopped) << c.pszCase;
        // The child, the inner interpreter it started, and their own.
        EXPECT_GE(runner.m_children.size(), 2u) << c.pszCase;
        // A process that cannot be opened has already gone. For the others the wait allows two
        // seconds, as a terminated process may take a moment to end.
        for (DWORD dwPid : runner.m_children)
        {
            HANDLE hProcess = ::OpenProcess(SYNCHRONIZE, FALSE, dwPid);
            if (hProcess == NULL)
                continue;
            EXPECT_EQ(::WaitForSingleObject(hProcess, 2000), WAIT_OBJECT_0) << c.pszCase << " pid " << dwPid;
            ::CloseHandle(hProcess);
        }
        // The second row is not even selected, so the stop ends the loop over the rows and not
        // just the current child.
        EXPECT_EQ(list.m_selected, std::vector<int>{0}) << c.pszCase;
        EXPECT_EQ(ReadFile(m_strRoot + "samples\\grid2\\log.txt"), "") << c.pszCase;
        EXPECT_EQ(list.m_nEnded, 1) << c.pszCase;

        // The quit goes on once the run has ended.
        MSG msg;
        // The runner's own loop takes the quit message, so it has to be posted again for the
        // program's main loop, with its exit code. After Cancel there must be none.
        BOOL bQuit = ::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE);
        EXPECT_EQ(bQuit, c.stop == stopQuit) << c.pszCase;
        EXPECT_EQ(runner.HasMetQuit(), c.stop == stopQuit) << c.pszCase;
        if (bQuit)
        {
            EXPECT_EQ(msg.wParam, 7u) << c.pszCase;
        }
        // Removes what is left in the queue, such as a timer message posted last, so the next case
        // starts with an empty one.
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
        }
    }
}

TEST_F(BuildRunnerTest, EnvsetFileErrorEndsTheRunCleanlyAndIsThrown)
{
    CRowList list;
    list.Add("Grid One", "grid1\\grid1.mak", "1", "probe.bat", "Debug");
    list.Add("Grid Two", "grid2\\grid2.mak", "1", "probe.bat", "Debug");
    CTestRunner runner(&m_view, m_settings, stopNever, CString());
    // The directory is missing, so writing the file throws before the first child is started.
    runner.m_strEnvsetFile = m_strRoot + "missing\\envset.bat";
    EXPECT_THROW(runner.Run(list, TRUE), CFileException);
    EXPECT_FALSE(runner.IsRunning());
    // The list is told of the end even when the run is left by an exception; otherwise it would
    // stay in its building state.
    EXPECT_EQ(list.m_nEnded, 1);
    EXPECT_EQ(runner.m_nStarted, 0);
    EXPECT_EQ(ReadFile(m_strRoot + "samples\\grid1\\log.txt"), "");
}

TEST_F(BuildRunnerTest, ProcessThatCannotStartIsPassedOver)
{
    CBuildProcess process;
    EXPECT_FALSE(process.Start("no-such-program-here.exe", NULL));
    // A process that failed to start counts as ended, so a loop waiting for it finishes at once.
    // Terminate can then be called too.
    EXPECT_TRUE(process.HasEnded());
    process.Terminate();

    CRowList list;
    // The command file exists but the project directory does not, so the child has no directory to
    // start in. The run goes on with the next row, and only that one counts as started.
    list.Add("Bad dir", "nowhere\\p.mak", "1", "probe.bat", "");
    list.Add("Grid One", "grid1\\grid1.mak", "1", "probe.bat", "Debug");
    CTestRunner runner(&m_view, m_settings, stopNever, CString());
    runner.m_strEnvsetFile = m_strRoot + "envset.bat";
    runner.Run(list, TRUE);
    EXPECT_EQ(runner.m_nStarted, 1);
    EXPECT_NE(ReadFile(m_strRoot + "samples\\grid1\\log.txt"), "");
}

namespace
{
// Stands in for the view and counts the cancel messages that the dialog sends to its parent.
class CCancelRecorder : public CWnd
{
public:
    int m_nCancels = 0;

protected:
    LRESULT OnCancelBuild(WPARAM, LPARAM)
    {
        ++m_nCancels;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCancelRecorder, CWnd)
    ON_MESSAGE(WM_CANCELBUILD, OnCancelBuild)
END_MESSAGE_MAP()
}

TEST(BuildProgressDlgTest, ShowsItsMembersAndCancelTellsTheParent)
{
    CCancelRecorder parent;
    // The parent needs a real window, as the dialog's message is sent to a window handle.
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    {
        CBuildProgressDlg dlg(&parent);
        // The constructor already creates the window, hidden; showing it is left to the owner.
        ASSERT_TRUE(::IsWindow(dlg.m_hWnd));
        EXPECT_FALSE(dlg.m_bCancelled);
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetStyle() & WS_CAPTION, 0u);
        EXPECT_NE(dlg.GetExStyle() & WS_EX_CLIENTEDGE, 0u);

        dlg.m_strFile = "grid1";
        dlg.m_strProject = "Grid One";
        dlg.m_strStatus = "BUILDING";
        // Changing the members alone leaves the controls as they are; this call copies the three
        // texts into them.
        dlg.UpdateData(FALSE);
        const struct
        {
            int nID;
            const char* pszText;
        } fields[] = {{IDC_PROGRESS_FILE, "grid1"}, {IDC_PROGRESS_NAME, "Grid One"}, {IDC_PROGRESS_STATUS, "BUILDING"}};
        for (const auto& f : fields)
        {
            char szText[64] = "";
            ::GetDlgItemText(dlg.m_hWnd, f.nID, szText, sizeof(szText));
            EXPECT_STREQ(szText, f.pszText) << f.nID;
        }
        // The fields are edit controls used for display, so typing into them has to be ruled out.
        EXPECT_NE(::GetWindowLongPtr(::GetDlgItem(dlg.m_hWnd, IDC_PROGRESS_FILE), GWL_STYLE) & ES_READONLY, 0);

        ::SendMessage(::GetDlgItem(dlg.m_hWnd, IDCANCEL), BM_CLICK, 0, 0);
        // The click is sent and not posted, so the dialog has handled it and told its parent by
        // now.
        EXPECT_TRUE(dlg.m_bCancelled);
        EXPECT_EQ(parent.m_nCancels, 1);
        // Cancel sets the flag and reports, but leaves the window in place. The runner may still
        // use the dialog until it has ended the build.
        EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    }
    // The inner block has destroyed the dialog by now, so the child goes before its parent.
    parent.DestroyWindow();
}
