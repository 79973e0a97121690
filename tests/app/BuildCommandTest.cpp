// The build's own computations: project paths, "envset.bat", the command
// line, which rows are built, and where a row's log and program are.

#include "app/BuildCommand.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Ends in a backslash, as the expected directories below are this text with the project's path put
// straight after it.
const char szBase[] = "C:\\Zelkor\\samples\\";

CBuildSettings DemoSettings()
{
    CBuildSettings settings;
    settings.m_strRelativeTo = szBase;
    settings.m_strCompiler32Dir = "C:\\MSDEV";
    settings.m_strCompiler16Path = "C:\\MSVC";
    settings.m_strInstallDir = "C:\\Zelkor\\";
    settings.m_strProfileDir = "C:\\Zelkor\\profile\\";
    return settings;
}

// A row that passes the checks of a full and of a partial build. Tests change single fields of it,
// so a different result comes from the changed field.
CBuildRow DemoRow()
{
    CBuildRow row;
    row.m_strName = "Grid One";
    row.m_strProjectPath = "grid1\\grid1.mak";
    row.m_strBuild = "1";
    row.m_strCmdFile = "probe.bat";
    row.m_strOutputDir = "Debug";
    return row;
}

// Returns the directory with its closing backslash. One left by an earlier run is used again, so
// tests delete the files they depend on.
CString TempDirectory(const char* pszName)
{
    char szTemp[MAX_PATH];
    ::GetTempPath(MAX_PATH, szTemp);
    CString strDir = CString(szTemp) + pszName + "\\";
    ::CreateDirectory(strDir, NULL);
    return strDir;
}

// Reads raw bytes, so CR LF pairs are compared as they stand in the file. A file that cannot be
// opened gives the same empty text as an empty file.
std::string ReadFile(const CString& strFile)
{
    std::string text;
    HANDLE hFile = ::CreateFile(strFile, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return text;
    char buffer[512];
    DWORD dwRead = 0;
    while (::ReadFile(hFile, buffer, sizeof(buffer), &dwRead, NULL) && dwRead > 0)
        text.append(buffer, dwRead);
    ::CloseHandle(hFile);
    return text;
}
}

TEST(BuildCommandTest, ProjectPathSplitsIntoDirectoryAndFileTitle)
{
    // The path runs up to and including the last backslash, and the file title loses its last
    // extension only: "a.b.mak" gives "a.b". The dot in "dir.v2" belongs to a directory and must
    // not be taken for the start of an extension.
    const struct
    {
        const char* pszProjectPath;
        const char* pszPath;
        const char* pszFile;
        const char* pszDirectory;
    } cases[] = {
        {"a\\a.b.mak", "a\\", "a.b", "C:\\Zelkor\\samples\\a\\"},
        {"tools\\make", "tools\\", "make", "C:\\Zelkor\\samples\\tools\\"},
        {"sub\\dir.v2\\p.mak", "sub\\dir.v2\\", "p", "C:\\Zelkor\\samples\\sub\\dir.v2\\"},
        // Without a backslash the directory ends in the file name.
        {"grid1.mak", "grid1.mak", "grid1", "C:\\Zelkor\\samples\\grid1.mak"},
        // Absolute paths are not put below the base.
        {"D:\\x\\p.mak", "D:\\x\\", "p", "D:\\x\\"},
        {"\\\\server\\share\\p.mak", "\\\\server\\share\\", "p", "\\\\server\\share\\"},
        {"\\rooted\\p.mak", "\\rooted\\", "p", "C:\\Zelkor\\samples\\\\rooted\\"},
    };
    for (const auto& c : cases)
    {
        CString strPath, strFile;
        CBuildCommand::SplitProjectPath(c.pszProjectPath, strPath, strFile);
        EXPECT_STREQ(strPath, c.pszPath) << c.pszProjectPath;
        EXPECT_STREQ(strFile, c.pszFile) << c.pszProjectPath;
        // The directory is made from the path just split off. A drive letter or two leading
        // backslashes make it absolute; a single leading backslash does not, so "\rooted\" is put
        // after the base and the result holds two backslashes in a row.
        EXPECT_STREQ(CBuildCommand::ProjectDirectory(szBase, strPath), c.pszDirectory) << c.pszProjectPath;
    }
}

TEST(BuildCommandTest, EnvsetLines)
{
    // Without compilers the two "Set" lines are still written, with nothing after the equals sign.
    CBuildSettings empty;
    empty.m_strInstallDir = "C:\\Zelkor\\";
    CBuildSettings broken = DemoSettings();
    // The line break is dropped and the text around it joined, giving "C:\MSDEVdel x". Were it
    // kept, "del x" would be a command line of its own in the batch file.
    broken.m_strCompiler32Dir = "C:\\MSDEV\r\ndel x";
    const struct
    {
        const char* pszCase;
        CBuildSettings settings;
        const char* pszDirectory;
        const char* pszText;
    } cases[] = {
        {"demo", DemoSettings(), "C:\\Zelkor\\samples\\grid1\\",
         "Set VP32=C:\\MSDEV\r\nSet VP16=C:\\MSVC\r\nSet ZP=C:\\Zelkor\\\r\nC:\r\ncd \\Zelkor\\samples\\grid1\\\r\n"},
        {"no compilers", empty, "C:\\Zelkor\\samples\\grid1\\",
         "Set VP32=\r\nSet VP16=\r\nSet ZP=C:\\Zelkor\\\r\nC:\r\ncd \\Zelkor\\samples\\grid1\\\r\n"},
        {"directory without backslash", DemoSettings(), "C:\\Zelkor\\samples\\grid1.mak",
         "Set VP32=C:\\MSDEV\r\nSet VP16=C:\\MSVC\r\nSet ZP=C:\\Zelkor\\\r\nC:\r\ncd \\Zelkor\\samples\\grid1.mak\r\n"},
        // No drive letter: nothing to switch to or change into.
        {"relative directory", DemoSettings(), "grid1\\",
         "Set VP32=C:\\MSDEV\r\nSet VP16=C:\\MSVC\r\nSet ZP=C:\\Zelkor\\\r\n"},
        {"network directory", DemoSettings(), "\\\\server\\share\\",
         "Set VP32=C:\\MSDEV\r\nSet VP16=C:\\MSVC\r\nSet ZP=C:\\Zelkor\\\r\n"},
        {"line break in a value", broken, "C:\\p\\",
         "Set VP32=C:\\MSDEVdel x\r\nSet VP16=C:\\MSVC\r\nSet ZP=C:\\Zelkor\\\r\nC:\r\ncd \\p\\\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CBuildCommand::EnvsetText(c.settings, c.pszDirectory), c.pszText) << c.pszCase;
}

TEST(BuildCommandTest, EnvsetFileIsWrittenAnewWithExactlyItsBytes)
{
    CString strFile = TempDirectory("envset-test") + "envset.bat";
    // The first text is longer than the second on purpose: if writing did not cut the old file,
    // its size would stay 300 and x's would follow the new text.
    CBuildCommand::WriteEnvset(strFile, CString(std::string(300, 'x').c_str()));
    CString strText = CBuildCommand::EnvsetText(DemoSettings(), "C:\\Zelkor\\samples\\grid1\\");
    CBuildCommand::WriteEnvset(strFile, strText);
    std::string written = ReadFile(strFile);
    // The five lines have 19, 18, 19, 4 and 27 bytes with their CR LF, which makes 87. A line end
    // changed on writing would alter the sum.
    EXPECT_EQ(written.size(), 87u);
    EXPECT_EQ(written, std::string((LPCTSTR)strText));
    ::DeleteFile(strFile);

    // Writing makes no directories: a missing one is an error the caller gets as an exception,
    // just like an empty file name.
    EXPECT_THROW(CBuildCommand::WriteEnvset(TempDirectory("envset-test") + "missing\\envset.bat", strText),
                 CFileException);
    EXPECT_THROW(CBuildCommand::WriteEnvset("", strText), CFileException);
}

TEST(BuildCommandTest, CommandLine)
{
    // Windows 95 changes two places in the line: the interpreter in front and the system argument
    // behind the quoted name.
    CBuildSettings win95 = DemoSettings();
    win95.m_bWindows95 = TRUE;
    CBuildSettings noProfile = DemoSettings();
    // With no profile directory the command file stands alone, with no backslash before it.
    noProfile.m_strProfileDir.Empty();
    CBuildRow noOutput = DemoRow();
    // The blank before the output directory stays when the directory is empty, so the expected
    // line ends in "WINNT ".
    noOutput.m_strOutputDir.Empty();
    const struct
    {
        const char* pszCase;
        CBuildSettings settings;
        CBuildRow row;
        const char* pszLine;
    } cases[] = {
        {"NT", DemoSettings(), DemoRow(), "cmd.exe /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WINNT Debug"},
        {"95", win95, DemoRow(), "command.com /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WIN95 Debug"},
        {"no output directory", DemoSettings(), noOutput,
         "cmd.exe /c C:\\Zelkor\\profile\\probe.bat grid1 \"Grid One\" WINNT "},
        {"no profile directory", noProfile, DemoRow(), "cmd.exe /c probe.bat grid1 \"Grid One\" WINNT Debug"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(CBuildCommand::CommandLine(c.settings, c.row, "grid1"), c.pszLine) << c.pszCase;
}

TEST(BuildCommandTest, WhichRowsAreBuilt)
{
    // A partial build takes a row only if its tick is exactly "1"; " 1", "11" and "yes" do not
    // count. A full build ignores the tick, but both kinds need a command file and a project path.
    const struct
    {
        const char* pszBuild;
        const char* pszCmdFile;
        const char* pszProjectPath;
        BOOL bAll, bPartial;
    } cases[] = {
        {"1", "probe.bat", "grid1\\grid1.mak", TRUE, TRUE},
        {"0", "probe.bat", "grid1\\grid1.mak", TRUE, FALSE},
        {"", "probe.bat", "grid1\\grid1.mak", TRUE, FALSE},
        {" 1", "probe.bat", "grid1\\grid1.mak", TRUE, FALSE},
        {"1 ", "probe.bat", "grid1\\grid1.mak", TRUE, FALSE},
        {"11", "probe.bat", "grid1\\grid1.mak", TRUE, FALSE},
        {"yes", "probe.bat", "grid1\\grid1.mak", TRUE, FALSE},
        {"1", "", "grid1\\grid1.mak", FALSE, FALSE},
        {"1", "probe.bat", "", FALSE, FALSE},
        {"0", "", "", FALSE, FALSE},
    };
    for (const auto& c : cases)
    {
        CBuildRow row = DemoRow();
        row.m_strBuild = c.pszBuild;
        row.m_strCmdFile = c.pszCmdFile;
        row.m_strProjectPath = c.pszProjectPath;
        std::string name = std::string("build \"") + c.pszBuild + "\" cmd \"" + c.pszCmdFile + "\" path \"" +
                           c.pszProjectPath + "\"";
        EXPECT_EQ(CBuildCommand::IsBuildable(row, TRUE), c.bAll) << name;
        EXPECT_EQ(CBuildCommand::IsBuildable(row, FALSE), c.bPartial) << name;
    }
}

TEST(BuildCommandTest, TextsTheInterpreterActsOnAreRefusedInEveryCommandField)
{
    // Quotes, redirection and the other signs a command interpreter acts on, then control
    // characters. Each of the 13 is tried in each of the four fields.
    const char* specials[] = {"\"", "&", "|", "<", ">", "^", "%", "!", "\r", "\n", "\t", "\x1b", "\x7f"};
    CString CBuildRow::*fields[] = {&CBuildRow::m_strName, &CBuildRow::m_strProjectPath, &CBuildRow::m_strCmdFile,
                                    &CBuildRow::m_strOutputDir};
    // The unchanged row has to pass first, otherwise the refusals below could come from something
    // else in it.
    EXPECT_TRUE(CBuildCommand::IsRowCommandSafe(DemoRow()));
    for (const char* pszSpecial : specials)
    {
        for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i)
        {
            CBuildRow row = DemoRow();
            // The character goes between ordinary text, so a check of just the first or last
            // character, or one made after trimming, would not find it.
            row.*fields[i] = row.*fields[i] + pszSpecial + "x";
            EXPECT_FALSE(CBuildCommand::IsRowCommandSafe(row)) << "field " << i << " char " << (int)*pszSpecial;
        }
    }
    // The tick never reaches the command.
    CBuildRow row = DemoRow();
    row.m_strBuild = "&";
    EXPECT_TRUE(CBuildCommand::IsRowCommandSafe(row));
    // Blanks, dots, brackets and non-ASCII letters are plain text.
    row.m_strName = "Grid (One) v1.2 \xe9t\xe9";
    // The accented letters are negative where char is signed, so comparing them with a blank
    // without a cast would take them for control characters.
    EXPECT_TRUE(CBuildCommand::IsRowCommandSafe(row));
}

TEST(BuildCommandTest, OutputDirectoryOfTheLogAndProgram)
{
    // However the two parts are written, one backslash joins them and none closes the result. An
    // output directory with a drive or server of its own replaces the project's directory. A
    // project path without a backslash has no separator to offer, hence "grid1.makDebug".
    const struct
    {
        const char* pszProjectPath;
        const char* pszOutputDir;
        const char* pszDir;     // NULL: none
    } cases[] = {
        {"grid1\\grid1.mak", "\\Debug", "C:\\Zelkor\\samples\\grid1\\Debug"},
        {"grid1\\grid1.mak", "Debug\\", "C:\\Zelkor\\samples\\grid1\\Debug"},
        {"grid1\\grid1.mak", "Debug", "C:\\Zelkor\\samples\\grid1\\Debug"},
        {"grid1\\grid1.mak", "", "C:\\Zelkor\\samples\\grid1"},
        {"grid1.mak", "Debug", "C:\\Zelkor\\samples\\grid1.makDebug"},
        {"grid1.mak", "\\Debug", "C:\\Zelkor\\samples\\grid1.mak\\Debug"},
        {"", "Debug", NULL},
        {"D:\\p\\p.mak", "Debug", "D:\\p\\Debug"},
        {"grid1\\grid1.mak", "E:\\out\\", "E:\\out"},
        {"grid1\\grid1.mak", "\\\\server\\out", "\\\\server\\out"},
    };
    for (const auto& c : cases)
    {
        CString strDir = "unchanged";
        BOOL bFound = CBuildCommand::OutputDirectory(szBase, c.pszProjectPath, c.pszOutputDir, strDir);
        std::string name = std::string("\"") + c.pszProjectPath + "\" with \"" + c.pszOutputDir + "\"";
        // An empty project path has no directory. The assertion ends the test on a mismatch,
        // before a NULL is used as the expected text.
        ASSERT_EQ(bFound, c.pszDir != NULL) << name;
        if (c.pszDir != NULL)
        {
            EXPECT_STREQ(strDir, c.pszDir) << name;
            // The log's name is added with its own backslash, which is why the directory has to
            // come without one.
            EXPECT_STREQ(CBuildCommand::LogFilePath(strDir), CString(c.pszDir) + "\\log.txt") << name;
        }
    }
}

TEST(BuildCommandTest, RunProgramIsTheFirstExeOfTheDirectory)
{
    CString strDir = TempDirectory("run-program-test");
    // The search takes a directory in the form OutputDirectory returns, without the closing
    // backslash.
    CString strDirNoSlash = strDir.Left(strDir.GetLength() - 1);
    CString strProgram = "unchanged";
    ::DeleteFile(strDir + "p.exe");
    EXPECT_FALSE(CBuildCommand::FindRunProgram(strDirNoSlash, strProgram));
    // A directory that does not exist gives the same answer as one without a program.
    EXPECT_FALSE(CBuildCommand::FindRunProgram(strDirNoSlash + "\\missing", strProgram));

    // WriteEnvset serves here as a plain file writer. The text file is there to show that only the
    // .exe is picked.
    CBuildCommand::WriteEnvset(strDir + "notes.txt", "x");
    CBuildCommand::WriteEnvset(strDir + "p.exe", "x");
    EXPECT_TRUE(CBuildCommand::FindRunProgram(strDirNoSlash, strProgram));
    // The result is the full path, ready for RunProgramCommand.
    EXPECT_STREQ(strProgram, strDir + "p.exe");
    ::DeleteFile(strDir + "p.exe");
    ::DeleteFile(strDir + "notes.txt");
}

TEST(BuildCommandTest, ButtonsStartTheirFilesQuoted)
{
    // The blank in "My Projects" would otherwise split the path into two arguments.
    EXPECT_STREQ(CBuildCommand::LogViewerCommand("C:\\My Projects\\grid1\\Debug\\log.txt"),
                 "Notepad \"C:\\My Projects\\grid1\\Debug\\log.txt\"");
    // Here the quotes go around the program itself, since an unquoted blank could end its name at
    // "C:\My".
    EXPECT_STREQ(CBuildCommand::RunProgramCommand("C:\\My Projects\\grid1\\Debug\\grid 1.exe"),
                 "\"C:\\My Projects\\grid1\\Debug\\grid 1.exe\"");
}
