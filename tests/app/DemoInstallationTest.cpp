// The demo installation that the program and its tests start on.

#include "tests/app/ProgramRun.h"
#include "tools/DemoInstallation.h"

#include "grid/data/ZKHierarchyMap.h"

#include <gtest/gtest.h>

namespace
{
// A directory of that name does not count as a file.
BOOL FileExists(const CString& strPath)
{
    DWORD dwAttributes = GetFileAttributes(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The CFile constructor throws when the file cannot be opened, so callers check that it exists
// first.
CString ReadText(const CString& strPath)
{
    CFile file(strPath, CFile::modeRead);
    CString strText;
    char buffer[256];
    // The length is passed because the buffer has no terminating zero; the last block is usually
    // shorter than 256 bytes.
    for (UINT n; (n = file.Read(buffer, sizeof(buffer))) > 0;)
        strText += CString(buffer, (int)n);
    return strText;
}
}

class DemoInstallationTest : public ::testing::Test
{
protected:
    // A directory of its own, apart from the C:\Zelkor that the in-process tests create and
    // remove.
    DemoInstallationTest() : m_demo(_T("C:\\TarnellDemoTest")) {}

    void SetUp() override
    {
        m_strSample = CProgramRun::GetTestDirectory() + "..\\tools\\demo_sample.exe";
        ASSERT_TRUE(FileExists(m_strSample)) << "the demo_sample target is not built";
        // Removing first clears what an interrupted run left behind, so that the checks see just
        // what Create writes.
        m_demo.Remove();
        m_demo.Create(m_strSample);
        m_demo.WriteIni();
    }

    void TearDown() override
    {
        m_demo.Remove();
        CDemoInstallation::RemoveIni();
    }

    CDemoInstallation m_demo;
    CString m_strSample;
};

TEST_F(DemoInstallationTest, IniNamesTheProjectListInTheProfileDirectory)
{
    // The default is empty, so a missing file, section or key fails the comparison. The expected
    // directory ends in a backslash, though the constructor was given none.
    TCHAR szValue[255];
    GetPrivateProfileString(_T("General Info"), _T("InstallDirectory"), _T(""), szValue, 255, _T("zelkor3.ini"));
    EXPECT_STREQ(szValue, "C:\\TarnellDemoTest\\");
    GetPrivateProfileString(_T("General Info"), _T("Tarnell"), _T(""), szValue, 255, _T("zelkor3.ini"));
    EXPECT_STREQ(szValue, "tarnell.tnl");
    EXPECT_TRUE(FileExists(m_demo.GetDocumentPath()));
    EXPECT_TRUE(FileExists(m_demo.GetProfileDir() + CDemoInstallation::GetSampleProgramName()));
    // A project's path is relative to the samples directory, while its command file is looked up
    // in the profile directory.
    for (int i = 0; i < CDemoInstallation::GetProjectCount(); ++i)
    {
        const DemoProject& project = CDemoInstallation::GetProject(i);
        EXPECT_TRUE(FileExists(m_demo.GetSamplesDir() + project.lpszPath)) << project.lpszName;
        EXPECT_TRUE(FileExists(m_demo.GetProfileDir() + project.lpszCmdFile)) << project.lpszName;
    }
}

TEST_F(DemoInstallationTest, ProjectListHoldsTheSamplesAsATree)
{
    CFile file(m_demo.GetDocumentPath(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    // ReadObject throws if the stored object is of another class, which makes the cast valid. The
    // list it returns belongs to this test and is deleted at the end.
    CZKHierarchyMap* pMap = static_cast<CZKHierarchyMap*>(ar.ReadObject(RUNTIME_CLASS(CZKHierarchyMap)));
    ar.Close();
    ASSERT_NE(pMap, (CZKHierarchyMap*)NULL);
    ASSERT_EQ(pMap->GetSheetCount(), 1);
    EXPECT_STREQ(pMap->GetSheetName(0), "Sheet1");
    // Row 0 of a sheet holds the column titles; the projects are reached through nodes.
    for (int nCol = 0; nCol < CDemoInstallation::nColumns; ++nCol)
    {
        CString strTitle;
        pMap->GetCellText(0, nCol, strTitle, 0);
        EXPECT_STREQ(strTitle, CDemoInstallation::GetColumnTitle(nCol)) << "column " << nCol;
    }
    ASSERT_EQ(pMap->GetNodeCount(0), CDemoInstallation::GetProjectCount());
    CZKNode* pNode = NULL;
    for (int i = 0; i < CDemoInstallation::GetProjectCount(); ++i)
    {
        const DemoProject& project = CDemoInstallation::GetProject(i);
        // Starting from NULL gives the first node, and each further call the next one in tree
        // order, so the walk has to match the order of the project table.
        pNode = pMap->GetNextNode(pNode, 0);
        ASSERT_NE(pNode, (CZKNode*)NULL) << project.lpszName;
        EXPECT_EQ(pMap->GetLevel(pNode, 0), project.nLevel) << project.lpszName;
        // The results and run columns must be there but empty: nothing has been built yet.
        const struct
        {
            int nCol;
            LPCTSTR lpszText;
        } cells[] = {
            {CDemoInstallation::colProject, project.lpszName},    {CDemoInstallation::colPath, project.lpszPath},
            {CDemoInstallation::colBuild, project.lpszBuild},     {CDemoInstallation::colResults, ""},
            {CDemoInstallation::colCmdFile, project.lpszCmdFile}, {CDemoInstallation::colOutputDir, project.lpszOutputDir},
            {CDemoInstallation::colRun, ""},
        };
        for (const auto& cell : cells)
        {
            CString strText;
            pMap->GetNodeText(0, cell.nCol, pNode, strText, 0);
            EXPECT_STREQ(strText, cell.lpszText) << project.lpszName << ", column " << cell.nCol;
        }
    }
    // Equal levels alone would not show that the nodes are linked; the first one must really have
    // children.
    EXPECT_TRUE(pMap->HasChildren(pMap->GetNextNode(NULL, 0), 0));
    delete pMap;
}

// As the build runner starts it: in the project's directory, with the
// project file's name, the quoted project name, the system and the output
// directory.
TEST_F(DemoInstallationTest, CommandFileWritesLogAndProgramIntoTheOutputDirectory)
{
    const DemoProject& project = CDemoInstallation::GetProject(1);
    CString strPath = project.lpszPath;
    // The cut keeps the backslash: for a path like grid1\grid1.mak it is found at 5, and Left(6)
    // gives grid1\.
    CString strProjectDir = m_demo.GetSamplesDir() + strPath.Left(strPath.ReverseFind('\\') + 1);
    CString strBase = CDemoInstallation::GetProjectBaseName(project);
    CString strCommandLine = CString("cmd.exe /c ") + m_demo.GetProfileDir() + project.lpszCmdFile + " " + strBase
                             + " \"" + project.lpszName + "\" WINNT " + project.lpszOutputDir;
    // CreateProcess takes a writable command line, so the text is copied; the + 1 brings its
    // terminating zero along.
    std::vector<char> commandLine((LPCTSTR)strCommandLine, (LPCTSTR)strCommandLine + strCommandLine.GetLength() + 1);

    STARTUPINFO si = {};
    si.cb = sizeof(si);
    // Without this flag wShowWindow is ignored and the console window would open at normal size.
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcess(NULL, commandLine.data(), NULL, NULL, FALSE, 0, NULL, strProjectDir, &si, &pi));
    DWORD dwWait = WaitForSingleObject(pi.hProcess, 30000);
    // Starts at 1 so that a failed query does not look like success.
    DWORD dwExitCode = 1;
    GetExitCodeProcess(pi.hProcess, &dwExitCode);
    // A command file still running after 30 seconds is ended, and both handles are closed, before
    // the fatal check can leave the test.
    if (dwWait != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_EQ(dwWait, (DWORD)WAIT_OBJECT_0) << "the command file did not end";
    EXPECT_EQ(dwExitCode, 0u);

    CString strOutputDir = strProjectDir + project.lpszOutputDir + "\\";
    ASSERT_TRUE(FileExists(strOutputDir + "log.txt"));
    CString strLog = ReadText(strOutputDir + "log.txt");
    // Position 0 means the log begins with this line; what follows it is not checked.
    EXPECT_EQ(strLog.Find(CString("Building ") + project.lpszName + " (" + strBase + ".mak) for WINNT"), 0)
        << (LPCTSTR)strLog;
    CFileStatus program, sample;
    ASSERT_TRUE(CFile::GetStatus(strOutputDir + strBase + ".exe", program));
    ASSERT_TRUE(CFile::GetStatus(m_strSample, sample));
    // The program in the output directory is taken to be the sample when their sizes are equal;
    // the contents are not compared.
    EXPECT_EQ(program.m_size, sample.m_size);
}
