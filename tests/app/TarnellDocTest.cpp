// The document's hold on its project map across New, Open and Save.

#include "app/TarnellDoc.h"
#include "tools/DemoInstallation.h"

#include "grid/data/ZKHierarchyMap.h"

#include <gtest/gtest.h>
#include <vector>

// A project map that counts its live objects, so that leaks and double
// deletes show.
class CCountedHierarchyMap : public CZKHierarchyMap
{
    DECLARE_SERIAL(CCountedHierarchyMap)
public:
    CCountedHierarchyMap() { ++s_nAlive; }
    ~CCountedHierarchyMap() override { --s_nAlive; }
    static int s_nAlive;
};
int CCountedHierarchyMap::s_nAlive = 0;

// Registers the class by name, so reading an archive that names it creates a counted map. A map
// the document makes for itself is of another class and leaves the count alone; the tests below
// rely on that difference.
IMPLEMENT_SERIAL(CCountedHierarchyMap, CZKHierarchyMap, 0)

namespace
{
std::vector<CString> s_boxes;

// Takes the place of the message box, so a failing open does not wait for a user. The text is
// copied because the pointer belongs to the caller.
int CALLBACK RecordBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    s_boxes.push_back(lpszText);
    return IDOK;
}

std::vector<BYTE> ReadBytes(const CString& strPath)
{
    CFile file(strPath, CFile::modeRead);
    std::vector<BYTE> bytes((size_t)file.GetLength());
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    return bytes;
}

void WriteBytes(const CString& strPath, const std::vector<BYTE>& bytes)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    if (!bytes.empty())
        file.Write(bytes.data(), (UINT)bytes.size());
}

// Writes the object as an archive root, with its class tag in front, which is the form
// OnOpenDocument reads. The file is declared before the archive so that it outlives it, and Close
// flushes the buffer while the file is still open.
void WriteObject(const CString& strPath, const CObject* pObject)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << pObject;
    ar.Close();
}
}

// Gives each test its own "projects.tnl" with a counted map as root, and collects message boxes in
// s_boxes instead of showing them. The previous hook is put back at the end, so other tests in the
// program are unaffected.
class TarnellDocTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TCHAR szTemp[MAX_PATH];
        GetTempPath(MAX_PATH, szTemp);
        m_strDir = CString(szTemp) + "tarnell_doc_test\\";
        CreateDirectory(m_strDir, NULL);
        s_boxes.clear();
        m_pfnOldHook = AfxSetMessageBoxHook(RecordBox);

        // A project list of the counted class: two projects, one indented.
        CCountedHierarchyMap* pMap = new CCountedHierarchyMap;
        pMap->DeleteSheet(0);
        pMap->AddSheet(_T("Sheet1"), 0);
        CZKNode* pMaster = pMap->AddNode(0);
        pMap->SetNodeText(0, 0, pMaster, _T("Master"), 0);
        CZKNode* pChild = pMap->InsertNode(pMaster, pMaster, 0);
        pMap->SetNodeText(0, 0, pChild, _T("Child"), 0);
        WriteObject(Path("projects.tnl"), pMap);
        delete pMap;
        // The tests compare the count with absolute numbers, so a map left over from an earlier
        // test would falsify them; this stops such a run at once.
        ASSERT_EQ(CCountedHierarchyMap::s_nAlive, 0);
    }

    void TearDown() override
    {
        AfxSetMessageBoxHook(m_pfnOldHook);
        for (LPCTSTR name : {"projects.tnl", "other.tnl", "saved.tnl", "new.tnl"})
            DeleteFile(Path(name));
        RemoveDirectory(m_strDir);
    }

    CString Path(LPCTSTR lpszName) const { return m_strDir + lpszName; }

    // Creates the document through its runtime class, without a document template or frame.
    // Neither New nor Open has run on it yet, and the caller deletes it.
    static CTarnellDoc* NewDocument()
    {
        return static_cast<CTarnellDoc*>(RUNTIME_CLASS(CTarnellDoc)->CreateObject());
    }

    // What the document writes: its map, through its own Serialize.
    std::vector<BYTE> SavedBytes(CTarnellDoc* pDoc)
    {
        EXPECT_TRUE(pDoc->OnSaveDocument(Path("saved.tnl")));
        return ReadBytes(Path("saved.tnl"));
    }

    // The reference for an empty document. It goes through "saved.tnl" like any other save, so the
    // bytes are returned in memory and survive the next SavedBytes call.
    std::vector<BYTE> BytesOfNewDocument()
    {
        CTarnellDoc* pNew = NewDocument();
        EXPECT_TRUE(pNew->OnNewDocument());
        std::vector<BYTE> bytes = SavedBytes(pNew);
        delete pNew;
        return bytes;
    }

    CString m_strDir;
    AFX_MSGBOX_HOOK m_pfnOldHook = NULL;
};

TEST_F(TarnellDocTest, OpenWithoutAMap_HoldsAnEmptyMapAsFileNewMakesIt)
{
    const std::vector<BYTE> newBytes = BytesOfNewDocument();
    const struct
    {
        const char* pszCase;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"empty file", {}},
        {"null root object", {0x00, 0x00}},
    };
    for (const auto& c : cases)
    {
        CTarnellDoc* pDoc = NewDocument();
        // Also when the document held a project list before.
        ASSERT_TRUE(pDoc->OnOpenDocument(Path("projects.tnl"))) << c.pszCase;
        WriteBytes(Path("other.tnl"), c.bytes);

        EXPECT_TRUE(pDoc->OnOpenDocument(Path("other.tnl"))) << c.pszCase;
        ASSERT_NE(pDoc->GetProjectMap(), (CZKHierarchyMap*)NULL) << c.pszCase;
        EXPECT_EQ(pDoc->GetProjectMap()->GetNodeCount(0), 0) << c.pszCase;
        EXPECT_FALSE(pDoc->GetProjectMap()->m_bLoaded) << c.pszCase;
        EXPECT_EQ(SavedBytes(pDoc), newBytes) << c.pszCase;
        // The document holds a map here, yet no counted one is alive: the earlier project list was
        // deleted and its replacement is not of the counted class.
        EXPECT_EQ(CCountedHierarchyMap::s_nAlive, 0) << c.pszCase;
        EXPECT_TRUE(s_boxes.empty()) << c.pszCase;
        delete pDoc;
    }
}

TEST_F(TarnellDocTest, FailedOpen_KeepsTheMapAndDeletesWhatWasReadOfTheFile)
{
    const std::vector<BYTE> good = ReadBytes(Path("projects.tnl"));
    std::vector<BYTE> truncated(good.begin(), good.begin() + (ptrdiff_t)good.size() / 2);
    std::vector<BYTE> plainMap;
    {
        // An archive that is valid in itself, but whose root is not a CZKHierarchyMap. "other.tnl"
        // serves only as a scratch file here; each case below replaces it.
        CCellDataMap map;
        WriteObject(Path("other.tnl"), &map);
        plainMap = ReadBytes(Path("other.tnl"));
    }
    const std::vector<BYTE> text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'a', 'r', 'c', 'h', 'i', 'v', 'e'};
    // The map's version word follows its class tag (0xFFFF, schema, name length, name).
    std::vector<BYTE> unknownVersion = good;
    // The name starts at byte 6 and its length stands in bytes 4 and 5, low byte first.
    // "CCountedHierarchyMap" has 20 characters, so this sets byte 26, the low byte of the version
    // word, to 2.
    unknownVersion[6 + (size_t)(good[4] | good[5] << 8)] = 2;
    std::vector<BYTE> trailing = good;
    trailing.push_back(0);
    const struct
    {
        const char* pszCase;
        const std::vector<BYTE>* pBytes;   // NULL: no file
        // Rows that leave this out get NULL from the aggregate initialisation.
        const char* pszMessage;            // NULL: not looked at
    } cases[] = {
        {"document cut in half", &truncated},
        {"root of another class", &plainMap},
        {"no archive at all", &text},
        {"no file", NULL},
        {"map body of an unknown version", &unknownVersion, "Unexpected file format."},
        {"a byte after the map", &trailing, "Unexpected file format."},
    };
    for (const auto& c : cases)
    {
        CTarnellDoc* pDoc = NewDocument();
        ASSERT_TRUE(pDoc->OnOpenDocument(Path("projects.tnl"))) << c.pszCase;
        // Kept as a pointer to show that the very same map object survives the failed open, not an
        // equal one read again.
        CZKHierarchyMap* pBefore = pDoc->GetProjectMap();
        std::vector<BYTE> before = SavedBytes(pDoc);
        // Removes what the previous row wrote; otherwise the "no file" row would open that.
        DeleteFile(Path("other.tnl"));
        if (c.pBytes != NULL)
            WriteBytes(Path("other.tnl"), *c.pBytes);
        // Leaves only the boxes of the open that follows to be counted.
        s_boxes.clear();

        EXPECT_FALSE(pDoc->OnOpenDocument(Path("other.tnl"))) << c.pszCase;
        EXPECT_EQ(pDoc->GetProjectMap(), pBefore) << c.pszCase;
        EXPECT_EQ(SavedBytes(pDoc), before) << c.pszCase;
        // The one object is the map the document kept. Two would mean a partly read map leaked,
        // and 0 that the old map was deleted although the open failed.
        EXPECT_EQ(CCountedHierarchyMap::s_nAlive, 1) << c.pszCase << ": a partly read map was not deleted";
        EXPECT_EQ(s_boxes.size(), 1u) << c.pszCase << ": the failure was not reported once";
        if (c.pszMessage != NULL && !s_boxes.empty())
        {
            EXPECT_STREQ(c.pszMessage, s_boxes[0]) << c.pszCase;
        }
        delete pDoc;
        EXPECT_EQ(CCountedHierarchyMap::s_nAlive, 0) << c.pszCase;
    }
}

TEST_F(TarnellDocTest, LoadingTwice_LeavesOnlyTheMapReadLast)
{
    CTarnellDoc* pDoc = NewDocument();
    ASSERT_TRUE(pDoc->OnOpenDocument(Path("projects.tnl")));
    ASSERT_TRUE(pDoc->OnOpenDocument(Path("projects.tnl")));
    // Each open creates a counted map, so 1 shows that the second open deleted the first one's
    // map.
    EXPECT_EQ(CCountedHierarchyMap::s_nAlive, 1);
    ASSERT_NE(pDoc->GetProjectMap(), (CZKHierarchyMap*)NULL);
    EXPECT_TRUE(pDoc->GetProjectMap()->IsKindOf(RUNTIME_CLASS(CCountedHierarchyMap)));
    EXPECT_EQ(pDoc->GetProjectMap()->GetNodeCount(0), 2);

    // File New replaces it, too.
    ASSERT_TRUE(pDoc->OnNewDocument());
    // The map File New makes is not of the counted class, so 0 means the opened map is gone.
    EXPECT_EQ(CCountedHierarchyMap::s_nAlive, 0);
    EXPECT_EQ(pDoc->GetProjectMap()->GetNodeCount(0), 0);
    delete pDoc;
}

TEST_F(TarnellDocTest, SaveWithoutAMap_WritesAnEmptyMapNotANullRoot)
{
    CTarnellDoc* pDoc = NewDocument();
    ASSERT_EQ(pDoc->GetProjectMap(), (CZKHierarchyMap*)NULL);
    std::vector<BYTE> saved = SavedBytes(pDoc);
    // Stops the test before the two index reads below if fewer than two bytes were saved.
    ASSERT_GE(saved.size(), 2u);
    EXPECT_FALSE(saved[0] == 0 && saved[1] == 0) << "a null root was written";
    EXPECT_EQ(saved, BytesOfNewDocument());
    // Saving created the missing map and left it in the document.
    EXPECT_NE(pDoc->GetProjectMap(), (CZKHierarchyMap*)NULL);
    delete pDoc;
}

TEST_F(TarnellDocTest, SavesTheDemoProjectListAsItWasRead)
{
    CZKHierarchyMap* pMap = CDemoInstallation::BuildProjectList();
    // Replaces the fixture's list. SavedBytes writes to "saved.tnl", so this file stays as the
    // untouched original for the comparison at the end.
    WriteObject(Path("projects.tnl"), pMap);
    delete pMap;

    CTarnellDoc* pDoc = NewDocument();
    ASSERT_TRUE(pDoc->OnOpenDocument(Path("projects.tnl")));
    EXPECT_EQ(pDoc->GetProjectMap()->GetNodeCount(0), CDemoInstallation::GetProjectCount());
    EXPECT_EQ(SavedBytes(pDoc), ReadBytes(Path("projects.tnl")));
    delete pDoc;
}
