#include "framework/core/Core.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
CString TempDir()
{
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    return path;
}
} // namespace

TEST(CFile, OpenReadWriteSeekAndStatus)
{
    CString strPath = TempDir() + "zk_file_test.bin";
    {
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write("0123456789", 10);
        EXPECT_EQ(10u, file.GetLength());
        EXPECT_STREQ("zk_file_test.bin", file.GetFileName());
        EXPECT_STREQ("zk_file_test", file.GetFileTitle());
    }
    CFile file;
    ASSERT_TRUE(file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_EQ(4u, file.Seek(4, CFile::begin));
    char buffer[20];
    EXPECT_EQ(3u, file.Read(buffer, 3));
    EXPECT_EQ(0, memcmp(buffer, "456", 3));
    EXPECT_EQ(7u, file.GetPosition());
    EXPECT_EQ(3u, file.Read(buffer, 20)) << "short only at the end";
    EXPECT_EQ(0u, file.Read(buffer, 20));
    file.Close();

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(strPath, status));
    EXPECT_EQ(10u, status.m_size);
    EXPECT_FALSE(status.m_attribute & CFile::directory);
    ASSERT_TRUE(CFile::GetStatus(TempDir(), status));
    EXPECT_TRUE(status.m_attribute & CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(TempDir() + "zk_file_test.*", status)) << "a wildcard never matches";
    EXPECT_FALSE(CFile::GetStatus(TempDir() + "zk_no_such_file", status));
    CFile::Remove(strPath);
}

TEST(CFile, FailuresThrowFileExceptions)
{
    CString strMissing = TempDir() + "zk_no_such_file.bin";
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(strMissing, CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, error.m_lOsError);

    int cause = -1;
    try
    {
        CFile opened(strMissing, CFile::modeRead);
    }
    catch (CFileException& e)
    {
        cause = e.m_cause;
    }
    EXPECT_EQ(CFileException::fileNotFound, cause);

    cause = -1;
    try
    {
        CFile::Remove(strMissing);
    }
    catch (CFileException& e)
    {
        cause = e.m_cause;
    }
    EXPECT_EQ(CFileException::fileNotFound, cause);
}

TEST(CFile, ArchiveOnADiskFileNamesItInItsErrors)
{
    CString strPath = TempDir() + "zk_cut.tnl";
    {
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << (WORD)0xFFFF << (WORD)1;
        ar.Close();
    }
    CFile file(strPath, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    int cause = -1;
    CString strName;
    try
    {
        ar.ReadObject(NULL);
    }
    catch (CArchiveException& e)
    {
        cause = e.m_cause;
        strName = e.m_strFileName;
    }
    EXPECT_EQ(CArchiveException::endOfFile, cause);
    EXPECT_TRUE(strName.Find("zk_cut.tnl") >= 0) << (LPCTSTR)strName;
    ar.Abort();
    file.Close();
    CFile::Remove(strPath);
}

// A loading archive asks a disk file for its length and position once and
// counts from there: through refills, a flush that gives back what was read
// ahead, and an archive that starts after other bytes of the file.
TEST(CFile, ArchiveCountsWhatIsLeftOfADiskFile)
{
    const CString strText('t', 100);
    auto write = [&](const CString& strPath, bool bClaimTooMuch) {
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write("PREFIX", 6);
        CArchive ar(&file, CArchive::store, 128);
        for (int i = 0; i < 20; i++)
            ar << strText;
        if (bClaimTooMuch)
            ar << (BYTE)0xFF << (WORD)0xFFFF << (DWORD)0x10000000 << (DWORD)0;
        ar.Close();
    };
    auto read = [&](const CString& strPath, int nStrings) {
        CFile file(strPath, CFile::modeRead);
        file.Seek(6, CFile::begin);
        CArchive ar(&file, CArchive::load, 128);
        CString s;
        for (int i = 0; i < nStrings; i++)
        {
            if (i == 7)
                ar.Flush();
            ar >> s;
            EXPECT_TRUE(s == strText) << "string " << i;
        }
        ar.Close();
        file.Close();
    };

    CString strWhole = TempDir() + "zk_left_whole.bin";
    write(strWhole, false);
    EXPECT_NO_THROW(read(strWhole, 20)) << "the last string ends where the file does";
    CFile::Remove(strWhole);

    CString strClaim = TempDir() + "zk_left_claim.bin";
    write(strClaim, true);
    int cause = -1;
    try
    {
        read(strClaim, 21);
    }
    catch (CArchiveException& e)
    {
        cause = e.m_cause;
    }
    EXPECT_EQ(CArchiveException::endOfFile, cause) << "a length beyond the file";
    CFile::Remove(strClaim);
}

TEST(CMemFile, GrowsFixedBuffersRefuseAndSeeksAreChecked)
{
    CMemFile grow(16);
    for (int i = 0; i < 1000; i++)
        grow.Write(&i, sizeof(i));
    EXPECT_EQ(4000u, grow.GetLength());
    grow.Seek(-4, CFile::end);
    int last = 0;
    EXPECT_EQ(4u, grow.Read(&last, 4));
    EXPECT_EQ(999, last);

    int cause = -1;
    try
    {
        grow.Seek(-1, CFile::begin);
    }
    catch (CFileException& e)
    {
        cause = e.m_cause;
    }
    EXPECT_EQ(CFileException::badSeek, cause);

    BYTE fixed[4] = {1, 2, 3, 4};
    CMemFile over(fixed, sizeof(fixed));
    EXPECT_EQ(4u, over.GetLength());
    over.Seek(2, CFile::begin);
    bool refused = false;
    try
    {
        over.Write("abc", 3);
    }
    catch (CMemoryException&)
    {
        refused = true;
    }
    EXPECT_TRUE(refused) << "a fixed buffer does not grow";

    BYTE* p = grow.Detach();
    EXPECT_EQ(0u, grow.GetLength());
    free(p);
}

TEST(CFile, OpenOnAnOpenFileClosesTheOldHandleFirst)
{
    CString strFirst = TempDir() + "zk_reopen_first.bin";
    CString strSecond = TempDir() + "zk_reopen_second.bin";
    CFile file;
    ASSERT_TRUE(file.Open(strFirst, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    ASSERT_TRUE(file.Open(strSecond, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    EXPECT_STREQ("zk_reopen_second.bin", file.GetFileName());
    {
        // The first file's exclusive lock went with its handle.
        CFile again;
        EXPECT_TRUE(again.Open(strFirst, CFile::modeRead | CFile::shareExclusive));
    }
    file.Close();
    CFile::Remove(strFirst);
    CFile::Remove(strSecond);
}
