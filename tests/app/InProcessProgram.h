#pragma once
// Tarnell inside the test process: its application object started on a demo
// installation in "C:\Zelkor\", with a project list the test writes, so the
// frame, the view and the project grid can be driven and looked at directly.
// Idle processing plays the build's clock (a poll tick on every pass) and
// lets a test act while a build runs.

#include "app/TarnellApp.h"
#include "tests/app/MachineValue.h"
#include "tests/app/StandInInterpreter.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tools/DemoInstallation.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CTarnellDoc;
class CTarnellView;
class CBuildGrid;
class CZKHierarchyMap;

// One row of a project list as the tests write it.
struct TestProject
{
    int nLevel;
    const char* pszName;
    const char* pszPath;
    const char* pszBuild;
    const char* pszCmdFile;
    const char* pszOutputDir;
};

class CTestTarnellApp : public CTarnellApp
{
public:
    BOOL OnIdle(LONG lCount) override;

    CMainFrame* Frame() const;
    CTarnellView* View() const;
    CTarnellDoc* Document() const;

    // Called on every idle pass while a build runs.
    std::function<void()> m_onBuildIdle;
    DWORD m_dwGiveUp = 0;
};

class InProcessTest : public testing::Test
{
protected:
    InProcessTest();
    void SetUp() override;
    void TearDown() override;

    // The start-up document: one list per sheet ("Sheet1", "Sheet2", ...).
    void WriteProjects(const std::vector<std::vector<TestProject>>& sheets);
    // The application started on it; FALSE when it did not open.
    BOOL Start();
    // Closes the main window and lets the program end.
    void Close();
    void PumpMessages();

    CBuildGrid& Grid() const;
    CTarnellView* View() const { return m_pApp->View(); }
    CMainFrame* Frame() const { return m_pApp->Frame(); }
    CTarnellDoc* Document() const { return m_pApp->Document(); }

    // Whether the command is enabled, as its menu item or button would show it.
    BOOL IsCommandEnabled(UINT nID) const;
    // The modeless progress dialog of a running build; NULL when none.
    static HWND FindProgressDialog();
    static std::string ReadFile(const CString& strPath);
    static void WriteFile(const CString& strPath, const std::string& text);

    CDemoInstallation m_demo;
    CMessageBoxRecorder m_boxes;
    std::unique_ptr<CStandInInterpreters> m_pStandIns;
    std::unique_ptr<CMachineValue> m_pCompiler;
    std::unique_ptr<CMachineValue> m_pVersion;
    std::unique_ptr<CTestTarnellApp> m_pApp;
};

// The project list of the example: one row built with the probe.
extern const TestProject g_gridOne;
