#include "tests/app/InProcessProgram.h"

#include "app/BuildRunner.h"
#include "app/MainFrame.h"
#include "app/TarnellDoc.h"
#include "app/TarnellView.h"
#include "app/res/Resource.h"
#include "grid/data/ZKHierarchyMap.h"

// The fields are level, name, path, build mark, command file and output directory; WriteProjects
// relies on their meaning.
const TestProject g_gridOne = {0, "Grid One", "grid1\\grid1.mak", "1", "probe.bat", "Debug"};

namespace
{
// Stands in for a menu item: it has no menu or control behind it and just keeps the state that the
// update handlers set.
class CCmdState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        // Tells DoUpdate that a handler has decided. If it stayed unset, DoUpdate would set the
        // state itself, by whether a handler for the command exists.
        m_bEnableChanged = TRUE;
    }
    BOOL m_bEnabled = TRUE;
};

// Knows the dialog by its two controls, not by its title. Returning FALSE ends the enumeration at
// the first match.
BOOL CALLBACK FindProgress(HWND hWnd, LPARAM lParam)
{
    if (::GetDlgItem(hWnd, IDC_PROGRESS_NAME) != NULL && ::GetDlgItem(hWnd, IDC_PROGRESS_STATUS) != NULL)
    {
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}
}

// ---- the application ----

BOOL CTestTarnellApp::OnIdle(LONG lCount)
{
    CTarnellView* pView = View();
    // The count is 0 on the first idle call after messages, so the hook runs once per round and
    // not on the repeated calls.
    if (lCount == 0 && pView != NULL && pView->IsBuilding())
    {
        if (m_onBuildIdle)
            m_onBuildIdle();
        // A safety net only: a test that gets here has failed.
        if (m_dwGiveUp != 0 && ::GetTickCount() > m_dwGiveUp)
            pView->CancelBuildAndClose();
        // Looked up again because the hook or the cancel may have closed the window.
        pView = View();
        // The posted message takes the place of the timer: the build polls without waiting for it,
        // and the loop gets a new round of idle with count 0.
        if (pView != NULL && ::IsWindow(pView->m_hWnd))
            pView->PostMessage(WM_TIMER, ID_TIMER_BUILDPOLL, 0);
    }
    return CTarnellApp::OnIdle(lCount);
}

CMainFrame* CTestTarnellApp::Frame() const
{
    return dynamic_cast<CMainFrame*>(m_pMainWnd);
}

CTarnellView* CTestTarnellApp::View() const
{
    CMainFrame* pFrame = Frame();
    // The frame object can outlive its window, so the handle is checked as well as the pointer.
    return pFrame != NULL && pFrame->m_hWnd != NULL ? dynamic_cast<CTarnellView*>(pFrame->GetActiveView()) : NULL;
}

CTarnellDoc* CTestTarnellApp::Document() const
{
    CTarnellView* pView = View();
    return pView != NULL ? pView->GetDocument() : NULL;
}

// ---- the fixture ----

InProcessTest::InProcessTest() : m_demo(_T("C:\\Zelkor\\"))
{
}

void InProcessTest::SetUp()
{
    m_demo.Remove();
    m_demo.Create(NULL);
    m_demo.WriteIni();
    m_pCompiler.reset(new CMachineValue(_T("SOFTWARE\\Microsoft\\Developer\\Directories"), _T("Install Dirs"),
                                        _T("C:\\MSDEV")));
    m_pVersion.reset(new CMachineValue(_T("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), _T("Version"), NULL));
    WritePrivateProfileString(_T("Microsoft Visual C++"), _T("Path1"), _T("C:\\MSVC"), _T("msvc.ini"));
    // Flushes the cached settings to disk so that the program reads what was just written.
    WritePrivateProfileString(NULL, NULL, NULL, _T("msvc.ini"));

    CString strProfile = m_demo.GetProfileDir();
    WriteFile(strProfile + "probe.bat", "@echo off\r\necho [%1] [%2] [%3] [%4]>probe.txt\r\ncd>>probe.txt\r\n");
    // Starts a second interpreter for the endless loop, so stopping the build has to end a chain
    // of processes, not one.
    WriteFile(strProfile + "hang.bat",
              std::string("@echo off\r\ncmd /c ") + (LPCTSTR)strProfile + "spin.bat\r\n");
    // The marker is written before the loop begins, which tells a test that the innermost process
    // is running.
    WriteFile(strProfile + "spin.bat", std::string("@echo off\r\necho spinning>") + (LPCTSTR)m_demo.GetInstallDir() +
                                           "spinning.txt\r\n:loop\r\ngoto loop\r\n");
    for (const char* pszDir : {"grid1", "grid2", "grid3", "grid4", "grid5", "grid6"})
        ::CreateDirectory(m_demo.GetSamplesDir() + pszDir, NULL);
    m_pStandIns.reset(new CStandInInterpreters);
    ASSERT_TRUE(m_pStandIns->IsReady());
}

void InProcessTest::TearDown()
{
    Close();
    m_pApp.reset();
    m_pStandIns.reset();
    m_pVersion.reset();
    m_pCompiler.reset();
    WritePrivateProfileString(NULL, NULL, NULL, _T("msvc.ini"));
    TCHAR szWindows[MAX_PATH];
    GetWindowsDirectory(szWindows, MAX_PATH);
    DeleteFile(CString(szWindows) + "\\msvc.ini");
    DeleteFile(CString(szWindows) + "\\envset.bat");
    m_demo.Remove();
    CDemoInstallation::RemoveIni();
}

void InProcessTest::WriteProjects(const std::vector<std::vector<TestProject>>& sheets)
{
    CZKHierarchyMap map;
    // A new list already has a sheet. Without it the first added sheet gets index 0, in step with
    // nSheet.
    map.DeleteSheet(0);
    for (size_t nSheet = 0; nSheet < sheets.size(); ++nSheet)
    {
        CString strName;
        strName.Format("Sheet%d", (int)nSheet + 1);
        map.AddSheet(strName, 0);
        for (int nCol = 0; nCol < CDemoInstallation::nColumns; ++nCol)
            map.SetCellText(0, nCol, CDemoInstallation::GetColumnTitle(nCol), (int)nSheet);
        // Holds the latest node of each level, so levels run from 0 to 7.
        CZKNode* parents[8] = {};
        CZKNode* pLast = NULL;
        for (const TestProject& project : sheets[nSheet])
        {
            // For levels 0, 1, 2, 1 the fourth row takes parents[0], the first row, as its parent,
            // and is inserted after the third. A row may be at most one level deeper than the one
            // before it.
            CZKNode* pParent = project.nLevel > 0 ? parents[project.nLevel - 1] : NULL;
            CZKNode* pNode = pLast == NULL ? map.AddNode((int)nSheet) : map.InsertNode(pParent, pLast, (int)nSheet);
            parents[project.nLevel] = pNode;
            pLast = pNode;
            // The texts stand in column order; the results column has a placeholder and is
            // skipped.
            const char* texts[] = {project.pszName, project.pszPath, project.pszBuild, "",
                                   project.pszCmdFile, project.pszOutputDir};
            for (int nCol = 0; nCol < 6; ++nCol)
                if (nCol != CDemoInstallation::colResults)
                    map.SetNodeText(0, nCol, pNode, texts[nCol], (int)nSheet);
        }
    }
    CFile file(m_demo.GetDocumentPath(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << &map;
    // Closing the archive writes out its buffer while the file is still open.
    ar.Close();
}

BOOL InProcessTest::Start()
{
    m_pApp.reset(new CTestTarnellApp);
    // A build still running after a minute is cancelled by OnIdle, so a hanging test ends.
    m_pApp->m_dwGiveUp = ::GetTickCount() + 60000;
    BOOL bStarted = m_pApp->InitInstance() && View() != NULL;
    PumpMessages();
    return bStarted;
}

void InProcessTest::Close()
{
    // A test may have closed and released the application itself before TearDown calls this again.
    if (m_pApp == NULL)
        return;
    if (CMainFrame* pFrame = Frame())
    {
        if (::IsWindow(pFrame->m_hWnd))
            pFrame->SendMessage(WM_CLOSE);
    }
    PumpMessages();
}

void InProcessTest::PumpMessages()
{
    MSG msg;
    // The limit keeps messages that post new ones from holding the test here forever.
    for (int i = 0; i < 1000 && ::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE); ++i)
    {
        if (msg.message == WM_QUIT)
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

CBuildGrid& InProcessTest::Grid() const
{
    // Needs an open view: there is no check for NULL.
    return View()->m_grid;
}

BOOL InProcessTest::IsCommandEnabled(UINT nID) const
{
    // As the frame updates its menus: without an update handler, enabled
    // exactly when some target handles the command.
    CCmdState state;
    state.m_nID = nID;
    state.DoUpdate(Frame(), TRUE);
    return state.m_bEnabled;
}

HWND InProcessTest::FindProgressDialog()
{
    HWND hFound = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindProgress, reinterpret_cast<LPARAM>(&hFound));
    return hFound;
}

std::string InProcessTest::ReadFile(const CString& strPath)
{
    std::string text;
    // Sharing for writing lets the file be read while a child still has it open. A file that
    // cannot be opened reads as empty.
    HANDLE hFile = ::CreateFile(strPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0,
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

void InProcessTest::WriteFile(const CString& strPath, const std::string& text)
{
    // The bytes are written as they are, so callers spell out the line ends.
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(text.data(), (UINT)text.size());
}
