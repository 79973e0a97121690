// Builds started from the project view of the program running in this
// process: what each child is given, which rows each command builds and in
// what order, and what stops a build.

#include "tests/app/InProcessProgram.h"

#include "app/BuildGrid.h"
#include "app/MainFrame.h"
#include "app/TarnellDoc.h"
#include "app/TarnellView.h"
#include "app/res/Resource.h"
#include "grid/data/ZKHierarchyMap.h"

#include <tlhelp32.h>
#include <set>

namespace
{
// Compared letter for letter with the text of the recorded box, so a change to the wording in the
// program has to be made here too.
const char szQuestion[] = "This could take a considerable amount of time. Are you Sure?";

// The interpreters this process started, and every process they started.
std::set<DWORD> OurInterpreters()
{
    std::set<DWORD> found;
    HANDLE hSnap = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // Without a snapshot the result is empty, which the caller's check for at least three
    // processes reports as a failure.
    if (hSnap == INVALID_HANDLE_VALUE)
        return found;
    std::vector<PROCESSENTRY32> entries;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL b = ::Process32First(hSnap, &entry); b; b = ::Process32Next(hSnap, &entry))
        entries.push_back(entry);
    ::CloseHandle(hSnap);
    // Wine's own helpers (a console host) may be children too: only the
    // interpreters and what they started count.
    std::set<DWORD> tree;
    // The roots are direct children of this process with an interpreter's name, compared without
    // regard to case.
    for (const PROCESSENTRY32& e : entries)
        if (e.th32ParentProcessID == ::GetCurrentProcessId() &&
            (lstrcmpi(e.szExeFile, "cmd.exe") == 0 || lstrcmpi(e.szExeFile, "command.com") == 0))
            tree.insert(e.th32ProcessID);
    // The snapshot is in no promised order, so passes repeat until one adds nothing. With a
    // grandchild listed before its parent, the first pass adds the parent (size 2), the second the
    // grandchild (size 3), and the third leaves 3 and ends the loop. With no root the loop is not
    // entered, as both sizes are 0.
    for (size_t nBefore = 0; nBefore != tree.size();)
    {
        nBefore = tree.size();
        for (const PROCESSENTRY32& e : entries)
            if (tree.count(e.th32ParentProcessID) && e.th32ProcessID != e.th32ParentProcessID)
                tree.insert(e.th32ProcessID);
    }
    return tree;
}

// The project name a stand-in's command line carries in its quotes.
CString ProjectOf(const StandInCall& call)
{
    int nOpen = call.strCommandLine.Find('"');
    int nClose = nOpen >= 0 ? call.strCommandLine.Find('"', nOpen + 1) : -1;
    // For cmd.exe /c probe.bat grid1 "Grid One" WINNT Debug this gives Grid One. With no quote, or
    // just one, nClose stays -1 and the result is empty.
    return nClose > nOpen ? call.strCommandLine.Mid(nOpen + 1, nClose - nOpen - 1) : CString();
}

std::string Names(const std::vector<StandInCall>& calls)
{
    // Names are joined by one blank in the order of the calls, so one comparison checks both which
    // rows were built and their order. No calls give an empty string.
    std::string names;
    for (const StandInCall& call : calls)
        names += (names.empty() ? "" : " ") + std::string((LPCTSTR)ProjectOf(call));
    return names;
}

CString EnvsetPath()
{
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    return CString(szWindows) + "\\envset.bat";
}
}

class BuildViewTest : public InProcessTest
{
protected:
    // A button's click reaches the view as a notification with the control's handle, while a menu
    // command goes to the frame with none. SendMessage returns when the build is over, so tests
    // read the results on the next line and do their work during the build in m_onBuildIdle.
    void SendCommand(UINT nID)
    {
        if (nID == IDC_BUILD || nID == IDC_BUILDALL)
            View()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(View()->m_hWnd, nID));
        else
            Frame()->SendMessage(WM_COMMAND, nID, 0);
    }
};

TEST_F(BuildViewTest, ChildGetsTheCommandLineDirectoryAndEnvironmentOfItsRow)
{
    WriteProjects({{g_gridOne}});
    ASSERT_TRUE(Start());
    // Only the exact text "Windows 95" selects command.com and WIN95. A missing value, another
    // case or another version gives cmd.exe and WINNT.
    const struct
    {
        const char* pszCase;
        const char* pszVersion;     // NULL: no such value
        const char* pszCommand;
    } cases[] = {
        {"no Version", NULL, "cmd.exe /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WINNT Debug"},
        {"Windows 95", "Windows 95", "command.com /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WIN95 Debug"},
        {"lower case", "windows 95", "cmd.exe /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WINNT Debug"},
        {"Windows 98", "Windows 98", "cmd.exe /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WINNT Debug"},
    };
    for (const auto& c : cases)
    {
        m_pVersion->Set(c.pszVersion);
        // The configuration is read again at every initial update.
        View()->OnInitialUpdate();
        // Calls of the previous case would otherwise be counted again. The answer is needed
        // because Build All asks before it starts.
        m_pStandIns->Clear();
        m_boxes.SetAnswer(IDYES);
        SendCommand(ID_PROJECT_BUILDALL);

        std::vector<StandInCall> calls = m_pStandIns->Calls();
        // Stops the test here on a wrong count, since calls[0] is read next.
        ASSERT_EQ(calls.size(), 1u) << c.pszCase;
        EXPECT_STREQ(calls[0].strCommandLine, c.pszCommand) << c.pszCase;
        EXPECT_EQ(calls[0].strDirectory.CompareNoCase("C:\\Zelkor\\samples\\grid1"), 0)
            << c.pszCase << ": " << (LPCTSTR)calls[0].strDirectory;
        // The text is the same for each Version. The drive gets a line of its own because cd with
        // a path does not change the current drive.
        EXPECT_EQ(ReadFile(EnvsetPath()), "Set VP32=C:\\MSDEV\r\nSet VP16=C:\\MSVC\r\nSet ZP=C:\\Zelkor\\\r\n"
                                          "C:\r\ncd \\Zelkor\\samples\\grid1\\\r\n")
            << c.pszCase;
        // probe.bat writes to its current directory, so finding the file under grid1 also shows
        // where the child ran. Its first line holds the four arguments, the name still in its
        // quotes; the second, cut off here, holds the directory.
        std::string strProbe = ReadFile(m_demo.GetSamplesDir() + "grid1\\probe.txt");
        EXPECT_EQ(strProbe.substr(0, strProbe.find('\r')),
                  std::string("[grid1] [\"Grid One\"] [") + (c.pszVersion && !strcmp(c.pszVersion, "Windows 95")
                                                                 ? "WIN95"
                                                                 : "WINNT") +
                      "] [Debug]")
            << c.pszCase;
    }
    // The five lines with their line ends take 19 + 18 + 19 + 4 + 27 = 87 bytes, so nothing
    // follows the last line break, not even a terminating zero.
    EXPECT_EQ(ReadFile(EnvsetPath()).size(), 87u);
}

TEST_F(BuildViewTest, WithoutTheCompilerSettingsTheirLinesStayEmpty)
{
    m_pCompiler->Set(NULL);
    // With all names NULL this call flushes the cached copy of msvc.ini. It comes before the
    // deletion so that the Path1 written by SetUp is not still answered from the cache.
    WritePrivateProfileString(NULL, NULL, NULL, _T("msvc.ini"));
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    DeleteFile(CString(szWindows) + "\\msvc.ini");
    WriteProjects({{g_gridOne}});
    ASSERT_TRUE(Start());
    SendCommand(ID_PROJECT_BUILDPARTIAL);
    EXPECT_EQ(ReadFile(EnvsetPath()),
              "Set VP32=\r\nSet VP16=\r\nSet ZP=C:\\Zelkor\\\r\nC:\r\ncd \\Zelkor\\samples\\grid1\\\r\n");
    // Missing compiler settings do not stop the build: the row still reaches its interpreter.
    EXPECT_EQ(m_pStandIns->Calls().size(), 1u);
}

TEST_F(BuildViewTest, EachCommandBuildsItsRowsAndOnlyBuildAllAsks)
{
    // A tick is exactly "1": blanks around it, "11" and "yes" do not count, so Build Partial takes
    // two of the ten rows. Build All ignores the tick and takes eight, leaving out the rows
    // without a command file or a path. An empty output directory keeps no row from being built.
    WriteProjects({{
        {0, "Ticked", "grid1\\a.mak", "1", "probe.bat", "Debug"},
        {0, "Off", "grid1\\b.mak", "0", "probe.bat", "Debug"},
        {0, "Empty tick", "grid1\\c.mak", "", "probe.bat", "Debug"},
        {0, "Blank before", "grid1\\d.mak", " 1", "probe.bat", "Debug"},
        {0, "Blank after", "grid1\\e.mak", "1 ", "probe.bat", "Debug"},
        {0, "Eleven", "grid1\\f.mak", "11", "probe.bat", "Debug"},
        {0, "Yes", "grid1\\g.mak", "yes", "probe.bat", "Debug"},
        {0, "No command", "grid1\\h.mak", "1", "", "Debug"},
        {0, "No path", "", "1", "probe.bat", "Debug"},
        {0, "No output", "grid2\\i.mak", "1", "probe.bat", ""},
    }});
    ASSERT_TRUE(Start());
    const char* pszAll = "Ticked Off Empty tick Blank before Blank after Eleven Yes No output";
    const struct
    {
        const char* pszCase;
        UINT nID;
        int nAnswer;
        BOOL bAsks;
        const char* pszBuilt;
    } cases[] = {
        {"Build All, Yes", ID_PROJECT_BUILDALL, IDYES, TRUE, pszAll},
        {"Build All, No", ID_PROJECT_BUILDALL, IDNO, TRUE, ""},
        {"Build All button", IDC_BUILDALL, IDYES, TRUE, pszAll},
        {"Build Partial", ID_PROJECT_BUILDPARTIAL, IDYES, FALSE, "Ticked No output"},
        {"Build button", IDC_BUILD, IDYES, FALSE, "Ticked No output"},
    };
    for (const auto& c : cases)
    {
        m_pStandIns->Clear();
        // The recorded boxes add up over the cases and are not cleared, so each case compares with
        // the count before its command.
        size_t nBoxesBefore = m_boxes.Boxes().size();
        m_boxes.SetAnswer(c.nAnswer);
        SendCommand(c.nID);
        std::vector<StandInCall> calls = m_pStandIns->Calls();
        EXPECT_EQ(Names(calls), c.pszBuilt) << c.pszCase;
        // A fatal check, because back() below needs the box to be there.
        ASSERT_EQ(m_boxes.Boxes().size(), nBoxesBefore + (c.bAsks ? 1 : 0)) << c.pszCase;
        if (c.bAsks)
        {
            const RecordedMessageBox& box = m_boxes.Boxes().back();
            EXPECT_EQ(box.text, szQuestion) << c.pszCase;
            EXPECT_EQ(box.caption, "Tarnell") << c.pszCase;
            // The mask leaves just the kind of buttons, so an icon or a default button in the
            // style does not matter here.
            EXPECT_EQ(box.nType & MB_TYPEMASK, (UINT)MB_YESNO) << c.pszCase;
        }
        // An empty output directory leaves one blank after the system word.
        if (!calls.empty())
        {
            // Both lists of built rows end with "No output", so the last call is the one with the
            // empty directory. The answer No leaves no calls, hence the test for empty.
            CString strLast = calls.back().strCommandLine;
            EXPECT_EQ(strLast.Right(6), "WINNT ") << c.pszCase << ": " << (LPCTSTR)strLast;
        }
    }
}

TEST_F(BuildViewTest, SheetsInOrderMastersBeforeSubProjectsCollapsedOnesIncluded)
{
    // The first sheet nests three levels deep and then returns to levels 1 and 0, so the order of
    // the calls shows a walk down each branch before the next sibling.
    WriteProjects({
        {
            {0, "Master", "grid1\\m.mak", "1", "probe.bat", "Debug"},
            {1, "Child", "grid2\\c.mak", "1", "probe.bat", "Debug"},
            {2, "Grandchild", "grid3\\g.mak", "1", "probe.bat", "Debug"},
            {1, "Second child", "grid4\\s.mak", "1", "probe.bat", "Debug"},
            {0, "Root", "grid5\\r.mak", "1", "probe.bat", "Debug"},
        },
        {
            {0, "Other sheet", "grid6\\o.mak", "1", "probe.bat", "Debug"},
        },
    });
    ASSERT_TRUE(Start());
    CBuildGrid& grid = Grid();
    CZKNode* master = grid.GetRowNode(1);
    ASSERT_NE(master, nullptr);
    // The double click on the first column collapses the master, which takes its three
    // sub-projects out of the visible rows.
    grid.OnCellDblClicked(1, 0, NULL);
    ASSERT_FALSE(grid.IsExpanded(master));
    // Four steps from the master pass Child, Grandchild and Second child and end at Root, which
    // therefore has to be in row 2.
    ASSERT_EQ(grid.GetRowNode(2), grid.GetNextNode(grid.GetNextNode(grid.GetNextNode(grid.GetNextNode(master)))))
        << "the collapsed master's rows are hidden";
    // Starting on the second sheet makes the build change to the first one and, at its end, change
    // back.
    grid.SetActiveTab(1);
    ASSERT_EQ(grid.GetCurrentSheet(), 1);

    // What the grid shows while each project builds.
    struct Seen
    {
        CString strProject;
        int nSheet;
        int nRow;
        BOOL bInput;
    };
    std::vector<Seen> seen;
    // Idle comes many times for one project, so an entry is added just when the name in the dialog
    // changes. Two neighbouring rows of the same name would give one entry, so the names here
    // differ.
    m_pApp->m_onBuildIdle = [&]() {
        HWND hDlg = FindProgressDialog();
        if (hDlg == NULL)
            return;
        char szName[64] = "";
        ::GetDlgItemText(hDlg, IDC_PROGRESS_NAME, szName, sizeof(szName));
        if (seen.empty() || seen.back().strProject != szName)
            seen.push_back(Seen{szName, grid.GetCurrentSheet(), grid.GetCurrentRow(), grid.IsInputEnabled()});
    };
    SendCommand(ID_PROJECT_BUILDPARTIAL);
    // The hook refers to local variables of this test and must not outlast them.
    m_pApp->m_onBuildIdle = nullptr;

    EXPECT_EQ(Names(m_pStandIns->Calls()), "Master Child Grandchild Second child Root Other sheet");
    const struct
    {
        const char* pszProject;
        int nSheet;
        int nRow;
    } expected[] = {
        {"Master", 0, 1},
        // Hidden in the collapsed branch: the master's row stays current.
        {"Child", 0, 1},
        {"Grandchild", 0, 1},
        {"Second child", 0, 1},
        {"Root", 0, 2},
        {"Other sheet", 1, 1},
    };
    // A fatal check, since the loop uses the same index for both lists.
    ASSERT_EQ(seen.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_STREQ(seen[i].strProject, expected[i].pszProject) << i;
        EXPECT_EQ(seen[i].nSheet, expected[i].nSheet) << expected[i].pszProject;
        EXPECT_EQ(seen[i].nRow, expected[i].nRow) << expected[i].pszProject;
        EXPECT_FALSE(seen[i].bInput) << expected[i].pszProject << ": the grid takes input during the build";
    }
    EXPECT_EQ(grid.GetCurrentSheet(), 1) << "the sheet current before is current after";
    EXPECT_TRUE(grid.IsInputEnabled());
    EXPECT_FALSE(Document()->GetProjectMap()->IsExpanded(master, 0)) << "the branch stays collapsed";
    // Build Partial neither asks nor reports anything when its rows can be built.
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(BuildViewTest, StoppingDuringAHangingRowEndsItsProcessesAndStartsNoMoreRows)
{
    enum StopBy { stopCancel, stopClose, stopQuit };
    const struct
    {
        const char* pszCase;
        StopBy stop;
    } cases[] = {{"Cancel", stopCancel}, {"closing the window", stopClose}, {"quit", stopQuit}};
    for (const auto& c : cases)
    {
        // Hang keeps its interpreter busy forever, so the build can end only by being stopped.
        // After would leave a probe.txt in grid2 if it were started.
        WriteProjects({{
            {0, "Hang", "grid1\\h.mak", "1", "hang.bat", ""},
            {0, "After", "grid2\\a.mak", "1", "probe.bat", "Debug"},
        }});
        ::DeleteFile(m_demo.GetInstallDir() + "spinning.txt");
        // The marker and the calls of the previous case have to go first: an old spinning.txt
        // would trigger the stop before the new processes exist.
        m_pStandIns->Clear();
        ASSERT_TRUE(Start()) << c.pszCase;
        std::set<DWORD> children;
        BOOL bStopped = FALSE;
        m_pApp->m_onBuildIdle = [&]() {
            // spinning.txt appears once the innermost interpreter runs, so the stop meets the full
            // chain of processes. The flag makes the stop happen once, though idle goes on.
            if (bStopped || !CBuildCommand::FileExists(m_demo.GetInstallDir() + "spinning.txt"))
                return;
            bStopped = TRUE;
            // Taken before the stop, because ended processes would no longer be in the snapshot.
            children = OurInterpreters();
            // Cancel is delivered at once, while the close and the quit are posted and picked up
            // by the message loop that runs during the build.
            if (c.stop == stopCancel)
                ::SendMessage(FindProgressDialog(), WM_COMMAND, IDCANCEL, 0);
            else if (c.stop == stopClose)
                Frame()->PostMessage(WM_CLOSE);
            else
                ::PostQuitMessage(7);
        };
        SendCommand(ID_PROJECT_BUILDPARTIAL);
        m_pApp->m_onBuildIdle = nullptr;

        EXPECT_TRUE(bStopped) << c.pszCase;
        // The stand-in, the interpreter it runs, the one that interpreter started.
        EXPECT_GE(children.size(), 3u) << c.pszCase;
        for (DWORD dwPid : children)
        {
            HANDLE hProcess = ::OpenProcess(SYNCHRONIZE, FALSE, dwPid);
            // A process that can no longer be opened has already gone, which is what is wanted.
            if (hProcess == NULL)
                continue;
            // A process handle is signalled when the process ends; two seconds allow for an end
            // that is still under way.
            EXPECT_EQ(::WaitForSingleObject(hProcess, 2000), WAIT_OBJECT_0) << c.pszCase << " pid " << dwPid;
            ::CloseHandle(hProcess);
        }
        EXPECT_EQ(Names(m_pStandIns->Calls()), "Hang") << c.pszCase;
        // ReadFile gives an empty string for a missing file, so this shows that the second row
        // never ran its command.
        EXPECT_EQ(ReadFile(m_demo.GetSamplesDir() + "grid2\\probe.txt"), "") << c.pszCase;
        EXPECT_EQ(FindProgressDialog(), (HWND)NULL) << c.pszCase;

        MSG msg;
        // Taking the quit out of the queue also matters for what follows: left there, it would end
        // PumpMessages in Close, or in the next Start, too early.
        BOOL bQuit = ::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE);
        EXPECT_EQ(bQuit, c.stop == stopQuit) << c.pszCase << ": the quit is posted again after the build";
        if (bQuit)
        {
            EXPECT_EQ(msg.wParam, 7u) << c.pszCase;
        }
        if (c.stop == stopClose)
        {
            // The window closes once the build has ended.
            PumpMessages();
            EXPECT_EQ(m_pApp->m_pMainWnd, nullptr) << c.pszCase;
        }
        else
        {
            // Asked only while the window remains, since Grid() and View() need a living view.
            EXPECT_TRUE(Grid().IsInputEnabled()) << c.pszCase;
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(View()->m_hWnd, IDC_BUILDALL))) << c.pszCase;
        }
        EXPECT_TRUE(m_boxes.Boxes().empty()) << c.pszCase;
        Close();
        // The old application has to be destroyed before Start makes the next one. MFC expects one
        // application object at a time, and reset(new ...) alone would construct the second before
        // deleting the first.
        m_pApp.reset();
    }
}

TEST_F(BuildViewTest, CommandsThatCouldFreeTheListAreRefusedWhileABuildRuns)
{
    WriteProjects({{
        {0, "Master", "grid1\\m.mak", "1", "probe.bat", "Debug"},
        {1, "Hang", "grid2\\h.mak", "1", "hang.bat", ""},
    }});
    ASSERT_TRUE(Start());
    const UINT refused[] = {ID_FILE_NEW,        ID_FILE_OPEN,      ID_FILE_MRU_FILE1,      ID_APP_EXIT,
                            ID_PROJECT_INDENT,  ID_PROJECT_OUTDENT, ID_PROJECT_BUILDALL, ID_PROJECT_BUILDPARTIAL,
                            IDC_BUILDALL,       IDC_BUILD};
    // Before the build: New, Open, Exit and the builds are there.
    for (UINT nID : {(UINT)ID_FILE_NEW, (UINT)ID_FILE_OPEN, (UINT)ID_APP_EXIT, (UINT)ID_PROJECT_BUILDALL,
                     (UINT)ID_PROJECT_BUILDPARTIAL})
        EXPECT_TRUE(IsCommandEnabled(nID)) << nID;
    // Kept to compare after the build: a New that got through would have put another list in its
    // place.
    CZKHierarchyMap* pMap = Document()->GetProjectMap();

    BOOL bChecked = FALSE;
    std::vector<UINT> enabled;
    BOOL bButtonsEnabled = TRUE;
    m_pApp->m_onBuildIdle = [&]() {
        // Waiting for the marker means Master is finished and the sub-project is running when the
        // commands are tried.
        if (bChecked || !CBuildCommand::FileExists(m_demo.GetInstallDir() + "spinning.txt"))
            return;
        bChecked = TRUE;
        for (UINT nID : refused)
            if (IsCommandEnabled(nID))
                enabled.push_back(nID);
        bButtonsEnabled = ::IsWindowEnabled(::GetDlgItem(View()->m_hWnd, IDC_BUILDALL)) ||
                          ::IsWindowEnabled(::GetDlgItem(View()->m_hWnd, IDC_BUILD));
        // Sent anyway (a key, a queued message): refused.
        Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
        Frame()->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
        // Sent straight to the view, this gets past the disabled button, so the view itself has to
        // refuse. The Cancel after it ends the hanging row.
        View()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BUILD, BN_CLICKED), 0);
        ::SendMessage(FindProgressDialog(), WM_COMMAND, IDCANCEL, 0);
    };
    SendCommand(ID_PROJECT_BUILDPARTIAL);
    m_pApp->m_onBuildIdle = nullptr;

    // If the hook never did its work, the empty list below would prove nothing.
    ASSERT_TRUE(bChecked);
    // enabled[0] is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(enabled.empty()) << "enabled during the build: " << enabled[0];
    EXPECT_FALSE(bButtonsEnabled);
    ASSERT_NE(m_pApp->m_pMainWnd, nullptr) << "Exit was not refused";
    EXPECT_EQ(Document()->GetProjectMap(), pMap) << "New was not refused";
    // Each row appears once, so neither the builds sent meanwhile nor the Cancel started a row
    // again.
    EXPECT_EQ(Names(m_pStandIns->Calls()), "Master Hang") << "a second build ran";
    for (UINT nID : {(UINT)ID_FILE_NEW, (UINT)ID_FILE_OPEN, (UINT)ID_APP_EXIT, (UINT)ID_PROJECT_BUILDALL})
        EXPECT_TRUE(IsCommandEnabled(nID)) << nID << " after the build";
}

TEST_F(BuildViewTest, EnvsetThatCannotBeWrittenEndsTheBuildWithAMessage)
{
    WriteProjects({{g_gridOne, {0, "Second", "grid2\\s.mak", "1", "probe.bat", "Debug"}}});
    ASSERT_TRUE(Start());
    // A directory in its place: the file cannot be created.
    ::DeleteFile(EnvsetPath());
    ASSERT_TRUE(::CreateDirectory(EnvsetPath(), NULL));
    SendCommand(ID_PROJECT_BUILDPARTIAL);
    ::RemoveDirectory(EnvsetPath());

    // The file is written before the interpreter is started, so a failed write leaves no call at
    // all.
    EXPECT_TRUE(m_pStandIns->Calls().empty());
    // One box for two rows: the build ends at the first failure and does not try the second row.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_NE(m_boxes.Boxes()[0].text.find("envset.bat"), std::string::npos) << m_boxes.Boxes()[0].text;
    // The failed build has to leave the same state as a finished one, or the build after it would
    // be refused.
    EXPECT_FALSE(View()->IsBuilding());
    EXPECT_EQ(FindProgressDialog(), (HWND)NULL);
    EXPECT_TRUE(Grid().IsInputEnabled());
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(View()->m_hWnd, IDC_BUILD)));
    // And the next build runs.
    SendCommand(ID_PROJECT_BUILDPARTIAL);
    EXPECT_EQ(Names(m_pStandIns->Calls()), "Grid One Second");
}

TEST_F(BuildViewTest, RowsWhoseTextsTheInterpreterWouldActOnAreReportedNotBuilt)
{
    // An ampersand in the name, a percent pair in the path and a line break in the output
    // directory each rule out a row. The plain rows on either side show that the build goes on
    // past them.
    WriteProjects({{
        {0, "Plain", "grid1\\p.mak", "1", "probe.bat", "Debug"},
        {0, "Grid&Two", "grid2\\t.mak", "1", "probe.bat", "Debug"},
        {0, "Percent", "grid3\\%PATH%.mak", "1", "probe.bat", "Debug"},
        {0, "Line break", "grid4\\l.mak", "1", "probe.bat", "Debug\r\ndel x"},
        {0, "After", "grid5\\a.mak", "1", "probe.bat", "Debug"},
    }});
    ASSERT_TRUE(Start());
    SendCommand(ID_PROJECT_BUILDPARTIAL);
    EXPECT_EQ(Names(m_pStandIns->Calls()), "Plain After");
    // The three rows share one box, shown for the whole build and naming each of them.
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    for (const char* pszName : {"Grid&Two", "Percent", "Line break"})
        EXPECT_NE(m_boxes.Boxes()[0].text.find(pszName), std::string::npos) << pszName;
    EXPECT_EQ(ReadFile(EnvsetPath()).find("del x"), std::string::npos);
}
