// Documents open and save through CArchive; failures are reported with the
// framework's messages and leave the document as it was.

#include "framework/ui/Gui.h"
#include "tests/support/MessageBoxRecorder.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class CTextDoc : public CDocument
{
    DECLARE_DYNCREATE(CTextDoc)
public:
    CString m_strText;
    int m_nLoads = 0;
    CObject* m_pArchiveDocument = NULL;

    void Serialize(CArchive& ar) override
    {
        m_pArchiveDocument = ar.m_pDocument;
        if (ar.IsStoring())
            ar << m_strText;
        else
        {
            m_nLoads++;
            CString text;
            ar >> text;          // read whole before it replaces the old text
            m_strText = text;
        }
    }
};

IMPLEMENT_DYNCREATE(CTextDoc, CDocument)

// Keeps the id of each message the framework chose.
class CPromptApp : public CWinApp
{
public:
    CPromptApp() : CWinApp("Document Test") {}
    std::vector<UINT> m_prompts;
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override
    {
        m_prompts.push_back(nIDPrompt);
        return CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
    }
};

class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szDir[MAX_PATH];
        ::GetTempPath(MAX_PATH, szDir);
        m_strDir = CString(szDir) + "zk_document_test\\";
        ::CreateDirectory(m_strDir, NULL);
    }
    void TearDown() override
    {
        for (const CString& path : m_files)
            ::DeleteFile(path);
        ::RemoveDirectory(m_strDir);
    }

    CString WriteFile(const char* name, const std::string& bytes)
    {
        CString path = m_strDir + name;
        HANDLE h = ::CreateFile(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        DWORD written = 0;
        if (!bytes.empty())
            ::WriteFile(h, bytes.data(), (DWORD)bytes.size(), &written, NULL);
        ::CloseHandle(h);
        m_files.push_back(path);
        return path;
    }

    CMessageBoxRecorder m_boxes;
    CPromptApp m_app;
    CString m_strDir;
    std::vector<CString> m_files;
};
}

TEST_F(DocumentTest, SaveThenOpen_GivesTheSameContentsWithTheDocumentInTheArchive)
{
    CString path = WriteFile("roundtrip.tst", "");
    CTextDoc saved;
    saved.m_strText = "project list";
    saved.SetModifiedFlag();
    ASSERT_TRUE(saved.OnSaveDocument(path));
    EXPECT_EQ(&saved, saved.m_pArchiveDocument);
    EXPECT_FALSE(saved.IsModified());

    CTextDoc loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(path));
    EXPECT_STREQ("project list", loaded.m_strText);
    EXPECT_EQ(&loaded, loaded.m_pArchiveDocument);
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_TRUE(m_app.m_prompts.empty());
}

TEST_F(DocumentTest, EmptyFile_IsNotReadAtAll)
{
    CString path = WriteFile("empty.tst", "");
    CTextDoc doc;
    doc.m_strText = "kept";
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(0, doc.m_nLoads);
    EXPECT_STREQ("kept", doc.m_strText);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(DocumentTest, FailedOpen_TellsWhyAndLeavesTheDocumentAsItWas)
{
    struct Case
    {
        const char* name;
        bool bCreate;
        std::string bytes;
        UINT nExpectedPrompt;
    } cases[] = {
        { "string longer than the file", true, std::string("\x20" "abc", 4), AFX_IDP_FAILED_INVALID_FORMAT },
        { "missing file", false, "", AFX_IDP_FAILED_INVALID_PATH },
    };
    for (const Case& c : cases)
    {
        m_app.m_prompts.clear();
        CString path = c.bCreate ? WriteFile("damaged.tst", c.bytes) : m_strDir + "missing.tst";
        CTextDoc doc;
        doc.m_strText = "before";
        EXPECT_FALSE(doc.OnOpenDocument(path)) << c.name;
        EXPECT_STREQ("before", doc.m_strText) << c.name;
        EXPECT_FALSE(doc.IsModified()) << c.name;
        ASSERT_EQ(1u, m_app.m_prompts.size()) << c.name;
        EXPECT_EQ(c.nExpectedPrompt, m_app.m_prompts[0]) << c.name;
        EXPECT_EQ("Document Test", m_boxes.Boxes().back().caption) << c.name;
    }
}

TEST_F(DocumentTest, SaveToAPathThatCannotBeMade_IsReported)
{
    CTextDoc doc;
    EXPECT_FALSE(doc.OnSaveDocument(m_strDir + "no such dir\\file.tst"));
    ASSERT_EQ(1u, m_app.m_prompts.size());
    EXPECT_EQ((UINT)AFX_IDP_FAILED_INVALID_PATH, m_app.m_prompts[0]);
}

TEST_F(DocumentTest, PathNameIsMadeFullAndTheTitleIsTheFileName)
{
    CString path = WriteFile("titled.tst", "");
    CTextDoc doc;
    doc.SetPathName(path, FALSE);
    EXPECT_STREQ(path, doc.GetPathName());
    EXPECT_STREQ("titled.tst", doc.GetTitle());
}

TEST(DocTemplateTest, DocStringHasSevenFields)
{
    // No string resource in this program: the fields come from m_strDocStrings itself.
    CSingleDocTemplate tmpl(1, RUNTIME_CLASS(CTextDoc), NULL, NULL);
    tmpl.m_strDocStrings = "Window\nDoc\nNew\n Filter(*.tnl)\n.tnl\nTypeId\n Type Name\n";
    struct Case
    {
        CDocTemplate::DocStringIndex index;
        const char* expected;
    } cases[] = {
        { CDocTemplate::windowTitle, "Window" }, { CDocTemplate::docName, "Doc" },
        { CDocTemplate::fileNewName, "New" },    { CDocTemplate::filterName, " Filter(*.tnl)" },
        { CDocTemplate::filterExt, ".tnl" },     { CDocTemplate::regFileTypeId, "TypeId" },
        { CDocTemplate::regFileTypeName, " Type Name" },
    };
    for (const Case& c : cases)
    {
        CString field;
        EXPECT_TRUE(tmpl.GetDocString(field, c.index)) << c.expected;
        EXPECT_STREQ(c.expected, field);
    }
    CDocument* pDoc = tmpl.CreateNewDocument();
    ASSERT_NE((CDocument*)NULL, pDoc);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CTextDoc)));
    EXPECT_EQ(&tmpl, pDoc->GetDocTemplate());
    POSITION pos = tmpl.GetFirstDocPosition();
    EXPECT_EQ(pDoc, tmpl.GetNextDoc(pos));
    EXPECT_EQ(NULL, pos);
    delete pDoc;
    EXPECT_EQ(NULL, tmpl.GetFirstDocPosition());
}

TEST_F(DocumentTest, FullPathThatDoesNotFit_IsRefusedNeverUsedUnwritten)
{
    CString longName = "C:\\" + CString('n', MAX_PATH - 10) + "\\deeper\\list.tst";
    CString path = WriteFile("kept.tst", "");
    CTextDoc doc;
    doc.SetPathName(path, FALSE);
    doc.m_strText = "before";

    EXPECT_THROW(doc.SetPathName(longName, FALSE), CFileException);
    EXPECT_STREQ(path, doc.GetPathName());
    EXPECT_STREQ("kept.tst", doc.GetTitle());

    struct Case
    {
        const char* name;
        bool bSave;
        UINT nExpectedPrompt;
    } cases[] = {
        { "open", false, AFX_IDP_FAILED_INVALID_PATH },
        { "save", true, AFX_IDP_FAILED_INVALID_PATH },
    };
    for (const Case& c : cases)
    {
        m_app.m_prompts.clear();
        EXPECT_FALSE(c.bSave ? doc.OnSaveDocument(longName) : doc.OnOpenDocument(longName)) << c.name;
        ASSERT_EQ(1u, m_app.m_prompts.size()) << c.name;
        EXPECT_EQ(c.nExpectedPrompt, m_app.m_prompts[0]) << c.name;
        EXPECT_STREQ("before", doc.m_strText) << c.name;
        EXPECT_EQ(0, doc.m_nLoads) << c.name;
    }
}
