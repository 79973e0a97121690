// Whole documents: golden bytes composed from the body tables, both ways,
// and damaged forms of them.

#include "grid/data/CellDataMap.h"
#include "grid/data/CellDataObject.h"
#include "grid/data/CellInt.h"
#include "grid/data/Sheet.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/data/ZKHierarchySheet.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/data/ZKNode.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/data/ZKValidStrings.h"

#include "tests/support/ArchiveBytes.h"

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace
{
// The empty CZKDatabaseRequest body: version, first text, the file
// identifier (version, five empty strings, try first 0), second text,
// number, two flags, number, third text, five empty string lists, no
// parameters.
ByteComposer& EmptyRequest(ByteComposer& b, unsigned version = 0)
{
    b.Word(version).Str("");
    b.Word(0).Str("").Str("").Str("").Str("").Str("").Int(0);
    b.Str("").Int(0).Byte(0).Byte(0).Int(0).Str("");
    for (int i = 0; i < 5; i++)
        b.Word(0);
    return b.Int(0);
}

// The version-1 CZKGridSettings body of settings that were never given
// values: every field zero, empty strings and maps.
ByteComposer& ZeroGridSettings(ByteComposer& b)
{
    b.Word(1);
    b.Int(0).Byte(0).Int(0).Byte(0).Int(0).Int(0);             // record mode .. row count
    b.Byte(0).Byte(0).Byte(0).Byte(0).Int(0).Byte(0).Int(0);   // resize, select, keep bars, drag, header
    b.Int(0).Int(0).Int(0).Int(0);                             // fixed and frozen
    b.Int(0).Int(0).Byte(0).Byte(0).Byte(0).Str("");           // font
    b.Int(0).Int(0).Byte(0).Byte(0).Int(0);                    // point size .. selection style
    b.Int(0).Int(0);                                           // grid-line widths
    b.Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Int(0);          // options .. resize zone
    b.Byte(0).Int(0).Byte(0).Int(0);                           // splitter .. reserved colour
    b.Int(0).Int(0).Str("").Int(0).Int(0);                     // first scrollable, caption, first visible
    b.Int(0).Int(0).Float(0.0f).Float(0.0f).Int(0).Str("");    // default sizes, unit mode, cell class
    for (int i = 0; i < 7; i++)
        b.Int(0);                                              // the seven maps
    return b;
}

// A sheet body with nothing but its name: no settings, no cells.
ByteComposer& BareSheet(ByteComposer& b, const char* name)
{
    b.Word(0).Str(name);
    EmptyRequest(b);
    return b.Byte(0).Byte(0).Int(0).Int(0).Int(0);
}

// Whole files compared, with the first offset where they part.
::testing::AssertionResult SameBytes(const Bytes& expected, const Bytes& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        at++;
    char message[160];
    snprintf(message, sizeof message, "lengths %u and %u, first difference at offset %u: %02X vs %02X",
             (unsigned)expected.size(), (unsigned)actual.size(), (unsigned)at,
             at < expected.size() ? expected[at] : 0u, at < actual.size() ? actual[at] : 0u);
    return ::testing::AssertionFailure() << message;
}

Bytes SaveDocument(const CObject* root)
{
    return StoreBytes([&](CArchive& ar) { ar.WriteObject(root); });
}

std::unique_ptr<CCellDataMap> LoadDocument(const Bytes& bytes)
{
    CObject* root = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { root = ar.ReadOwnedObject(RUNTIME_CLASS(CCellDataMap)); });
    return std::unique_ptr<CCellDataMap>(static_cast<CCellDataMap*>(root));
}

std::unique_ptr<CZKHierarchyMap> NewHierarchyDocument()
{
    std::unique_ptr<CZKHierarchyMap> map(new CZKHierarchyMap);
    map->DeleteAll();
    map->AddSheet("Sheet1", 0);
    return map;
}

// The documents of the golden tests.
Bytes ExampleDocumentBytes()
{
    ByteComposer b;
    b.NewClass(0, "CZKHierarchyMap").Word(1).Byte(1).Int(0);
    b.Word(1).NewClass(0, "CZKHierarchySheet");
    BareSheet(b, "Sheet1");
    b.Word(0);                                      // no nodes
    b.Word(1).Str("Sheet1");
    return ZeroGridSettings(b);
}

Bytes OneTextCellBytes()
{
    ByteComposer b;
    b.NewClass(1, "CCellDataMap").Word(1).Byte(1).Int(0);
    b.Word(1).NewClass(1, "CSheet").Word(0).Str("Sheet1");
    EmptyRequest(b);
    b.Byte(0).Byte(0).Int(0).Int(0);
    b.Int(1).Int(2).Int(1);                         // one column: 2, with one cell
    b.Int(1).NewClass(1, "CCellDataObject");        // row 1
    b.Word(0).Int(1).Int(2).Str("abc").Byte(0);
    b.Word(1).Str("Sheet1");
    return ZeroGridSettings(b);
}

Bytes TwoNodesBytes()
{
    ByteComposer b;
    b.NewClass(0, "CZKHierarchyMap").Word(1).Byte(1).Int(0);
    b.Word(1).NewClass(0, "CZKHierarchySheet");
    BareSheet(b, "Sheet1");
    b.Word(2);
    // Indexes: map class 1, map 2, sheet class 3, sheet 4, node class 5.
    b.NewClass(0, "CZKNode").Int(-1).Int(1).Int(1);
    b.Word(0x8005).Int(1).Int(1).Int(2);            // the second row's node, under row 1
    b.Word(1).Str("Sheet1");
    return ZeroGridSettings(b);
}

Bytes TwoSheetsBytes()
{
    ByteComposer b;
    b.NewClass(1, "CCellDataMap").Word(1).Byte(1).Int(0);
    b.Word(2);
    // Indexes: map class 1, map 2, sheet class 3, sheet 4, CCellInt 5, cell 6.
    b.NewClass(1, "CSheet").Word(0).Str("Sheet1");
    EmptyRequest(b);
    b.Byte(0).Byte(0).Int(0).Int(0).Int(1).Int(1).Int(1);
    b.Int(1).NewClass(1, "CCellInt").Word(0).Int(1).Int(1).Str("").Byte(0).Word(0).Int(7);
    b.Word(0x8003).Word(0).Str("Data");
    EmptyRequest(b);
    b.Byte(0).Byte(0).Int(0).Int(0).Int(1).Int(3).Int(1);
    b.Int(2).Word(0x8005).Word(0).Int(2).Int(3).Str("").Byte(0).Word(0).Int(-5);
    b.Word(2).Str("Sheet1").Str("Data");
    return ZeroGridSettings(b);
}

// What a reader does with a document: every operation must stay safe.
void Exercise(CCellDataMap* map)
{
    if (map == NULL)
        return;
    CZKHierarchyMap* tree = DYNAMIC_DOWNCAST(CZKHierarchyMap, map);
    for (int s = 0; s < map->GetSheetCount(); s++)
    {
        map->GetRowCount(s);
        map->GetColCount(s);
        CString text;
        map->GetCellText(1, 1, text, s);
        if (tree == NULL)
            continue;
        tree->GetVisibleNodeCount(s);
        for (CZKNode* node = tree->GetNextVisibleNode(NULL, s); node != NULL;
             node = tree->GetNextVisibleNode(node, s))
            tree->GetLevel(node, s);
        CZKNode* first = tree->GetNextNode(NULL, s);
        tree->Outdent(tree->GetNextNode(first, s), s);
        tree->CopyNodes(first, first, NULL, s);
        tree->DeleteNode(first, s);
    }
    SaveDocument(map);
}
}

TEST(DocumentArchive, GoldenExampleDocument)
{
    std::unique_ptr<CZKHierarchyMap> map = NewHierarchyDocument();
    Bytes expected = ExampleDocumentBytes();
    EXPECT_TRUE(SameBytes(expected, SaveDocument(map.get())));

    std::unique_ptr<CCellDataMap> loaded = LoadDocument(expected);
    ASSERT_TRUE(loaded->IsKindOf(RUNTIME_CLASS(CZKHierarchyMap)));
    EXPECT_TRUE(loaded->m_bLoaded);
    EXPECT_EQ(1, loaded->GetSheetCount());
    EXPECT_TRUE(loaded->GetSheetAt(0)->IsKindOf(RUNTIME_CLASS(CZKHierarchySheet)));
    EXPECT_TRUE(SameBytes(expected, SaveDocument(loaded.get())));
}

TEST(DocumentArchive, GoldenDataMapWithOneTextCell)
{
    CCellDataMap map;
    map.SetCellText(1, 2, "abc", 0);
    Bytes expected = OneTextCellBytes();
    EXPECT_TRUE(SameBytes(expected, SaveDocument(&map)));

    std::unique_ptr<CCellDataMap> loaded = LoadDocument(expected);
    CString text;
    loaded->GetCellText(1, 2, text, 0);
    EXPECT_EQ("abc", text);
    EXPECT_EQ(1, loaded->GetRowCount(0));
    EXPECT_EQ(2, loaded->GetColCount(0));
    EXPECT_TRUE(SameBytes(expected, SaveDocument(loaded.get())));
}

TEST(DocumentArchive, GoldenHierarchyWithTwoNodesOneIndented)
{
    std::unique_ptr<CZKHierarchyMap> map = NewHierarchyDocument();
    CZKNode* master = map->AddNode(0);
    CZKNode* child = map->AddNode(0);
    map->Indent(child, 0);
    Bytes expected = TwoNodesBytes();
    EXPECT_TRUE(SameBytes(expected, SaveDocument(map.get())));

    std::unique_ptr<CCellDataMap> loaded = LoadDocument(expected);
    CZKHierarchyMap* tree = static_cast<CZKHierarchyMap*>(loaded.get());
    master = tree->GetNextNode(NULL, 0);
    child = tree->GetNextNode(master, 0);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(master, tree->GetParentNode(child, 0));
    EXPECT_EQ(1, tree->GetLevel(child, 0));
    EXPECT_EQ(2, child->m_nRowId);
    EXPECT_TRUE(SameBytes(expected, SaveDocument(loaded.get())));
}

TEST(DocumentArchive, GoldenTwoSheetsWithATypedCellEach)
{
    CCellDataMap map;
    map.AddSheet("Data", 0);
    int seven = 7, minusFive = -5;
    map.SetCellInt(1, 1, &seven, 0);
    map.SetCellInt(2, 3, &minusFive, 1);
    Bytes expected = TwoSheetsBytes();
    EXPECT_TRUE(SameBytes(expected, SaveDocument(&map)));

    std::unique_ptr<CCellDataMap> loaded = LoadDocument(expected);
    int value = 0;
    loaded->GetCellInt(2, 3, &value, 1);
    EXPECT_EQ(-5, value);
    EXPECT_EQ("Data", loaded->GetSheetName(1));
    EXPECT_TRUE(SameBytes(expected, SaveDocument(loaded.get())));
}

namespace
{
// A project list with a little of everything: lists, settings, typed cells,
// a tree with a collapsed branch, two sheets.
std::unique_ptr<CZKHierarchyMap> RichDocument(int rows)
{
    std::unique_ptr<CZKHierarchyMap> map = NewHierarchyDocument();
    map->AddSheet("Second", 0);
    CZKValidStrings* list = new CZKValidStrings;
    list->m_strName = "Choices";
    list->m_displayStrings.Add("One");
    list->m_values.Add("1");
    map->AddValidStrings(list);
    // "a" and "r" share a bucket of the lists' map, and rows 0 to 15 one of
    // the row heights' map: a map read back must keep their chains' order.
    for (const char* name : {"a", "r"})
    {
        CZKValidStrings* more = new CZKValidStrings;
        more->m_strName = name;
        map->AddValidStrings(more);
    }
    CZKGridSettings* grid = new CZKGridSettings;
    for (int row = 0; row < 16; row++)
        grid->m_rowHeights.SetAt(row, 20 + row);
    map->SetSheetGridSettings(&grid, 0);

    CZKNode* master = NULL;
    for (int n = 0; n < rows; n++)
    {
        CZKNode* node = map->AddNode(0);
        if (n % 4 == 0)
            master = node;
        else if (master != NULL)
        {
            map->Indent(node, 0);
            while (map->GetLevel(node, 0) > 1)
                map->Outdent(node, 0);
        }
        CString text;
        text.Format("Project %d", n);
        map->SetNodeText(-1, 0, node, text, 0);
        map->SetNodeInt(-1, 1, node, n, 0);
        if (n % 7 == 0)
        {
            CZKRowSettings* row = new CZKRowSettings;
            map->SetRowSettings(node->m_nRowId, &row, 0);
        }
    }
    map->SetExpanded(map->GetNextNode(NULL, 0), 0, 0);
    CZKCellSettings* settings = new CZKCellSettings;
    settings->m_dwMask = CZKCellSettings::maskValidStrings;
    settings->m_pValidStrings = list;
    map->SetCellSettings(1, 2, &settings, 0);
    map->SetColumnMapping(3, 1, 0, 0);
    map->SetCellText(1, 1, "other sheet", 1);
    return map;
}
}

TEST(DocumentArchive, ReadDocument_WritesTheSameBytes)
{
    // Maps write their entries in hash order; one that was read must write
    // them in the order they were read, or a document saved unchanged would
    // not be the file it was opened from.
    std::unique_ptr<CZKHierarchyMap> map = RichDocument(3000);
    Bytes first = SaveDocument(map.get());
    std::unique_ptr<CCellDataMap> loaded = LoadDocument(first);
    EXPECT_TRUE(SameBytes(first, SaveDocument(loaded.get())));
    std::unique_ptr<CCellDataMap> again = LoadDocument(SaveDocument(loaded.get()));
    EXPECT_TRUE(SameBytes(first, SaveDocument(again.get())));
}

TEST(DocumentArchive, DamagedDocumentsLoadOrThrow)
{
    std::unique_ptr<CZKHierarchyMap> rich = RichDocument(6);
    const Bytes documents[] = { ExampleDocumentBytes(), OneTextCellBytes(), TwoNodesBytes(),
                                TwoSheetsBytes(), SaveDocument(rich.get()) };
    for (const Bytes& good : documents)
    {
        int thrown = LoadDamagedForms(good, [](CArchive& ar) {
            std::unique_ptr<CObject> root(ar.ReadOwnedObject(RUNTIME_CLASS(CCellDataMap)));
            Exercise(static_cast<CCellDataMap*>(root.get()));
        });
        // Every cut short of the whole document ends early.
        EXPECT_GE(thrown, (int)good.size());
    }
}

namespace
{
// The one-text-cell document with the version words given, and bytes after it.
struct DocumentForm
{
    unsigned map = 1;
    unsigned sheet = 0;
    unsigned request = 0;
    unsigned cell = 0;
    unsigned trailing = 0;
};

Bytes TextCellDocument(const DocumentForm& f)
{
    ByteComposer b;
    b.NewClass(1, "CCellDataMap").Word(f.map).Byte(1).Int(0);
    b.Word(1).NewClass(1, "CSheet").Word(f.sheet).Str("Sheet1");
    EmptyRequest(b, f.request);
    b.Byte(0).Byte(0).Int(0).Int(0);
    b.Int(1).Int(2).Int(1);
    b.Int(1).NewClass(1, "CCellDataObject");
    b.Word(f.cell).Int(1).Int(2).Str("abc").Byte(0);
    b.Word(1).Str("Sheet1");
    ZeroGridSettings(b);
    return b.Zeros(f.trailing);
}

// A sheet claiming 0x7FFFFFFF row settings, followed by a few six-byte
// entries of an unknown version and nothing else.
Bytes HugeRowSettingsCount()
{
    ByteComposer b;
    b.NewClass(1, "CCellDataMap").Word(1).Byte(1).Int(0);
    b.Word(1).NewClass(1, "CSheet").Word(0).Str("Sheet1");
    EmptyRequest(b);
    b.Byte(0).Byte(0).Int(0x7FFFFFFF);
    for (int i = 0; i < 100; i++)
        b.Int(i).Word(1);
    return b;
}

CString WriteTempFile(const char* name, const Bytes& bytes)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    CString path = CString(dir) + name;
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    if (!bytes.empty())
        file.Write(bytes.data(), (UINT)bytes.size());
    return path;
}

int ImportFailure(CCellDataMap& map, const CString& path)
{
    try
    {
        map.ImportFile(path);
    }
    catch (CArchiveException& e)
    {
        return e.m_cause;
    }
    return CArchiveException::none;
}
}

TEST(DocumentArchive, ImportRefusesAnUnknownVersionOrBytesAfterTheMap)
{
    auto form = [](auto change) {
        DocumentForm f;
        change(f);
        return f;
    };
    struct Case
    {
        const char* name;
        Bytes bytes;
        int cause;
    } cases[] = {
        { "the whole document", TextCellDocument(DocumentForm()), CArchiveException::none },
        { "map version 2", TextCellDocument(form([](DocumentForm& f) { f.map = 2; })), CArchiveException::badSchema },
        { "sheet version 1", TextCellDocument(form([](DocumentForm& f) { f.sheet = 1; })),
          CArchiveException::badSchema },
        { "request version 1", TextCellDocument(form([](DocumentForm& f) { f.request = 1; })),
          CArchiveException::badSchema },
        { "cell version 1", TextCellDocument(form([](DocumentForm& f) { f.cell = 1; })),
          CArchiveException::badSchema },
        { "a byte after the map", TextCellDocument(form([](DocumentForm& f) { f.trailing = 1; })),
          CArchiveException::badIndex },
        { "row settings beyond the file", HugeRowSettingsCount(), CArchiveException::endOfFile },
    };
    for (const Case& c : cases)
    {
        CString path = WriteTempFile("zk_import_damaged.tnl", c.bytes);
        CCellDataMap map;
        map.SetSheetName(0, "Before");
        map.SetCellText(4, 4, "kept", 0);
        EXPECT_EQ(c.cause, ImportFailure(map, path)) << c.name;
        CString text;
        map.GetCellText(c.cause == CArchiveException::none ? 1 : 4, c.cause == CArchiveException::none ? 2 : 4,
                        text, 0);
        EXPECT_EQ(c.cause == CArchiveException::none ? "abc" : "kept", text) << c.name;
        EXPECT_EQ(c.cause == CArchiveException::none ? "Sheet1" : "Before", map.GetSheetName(0)) << c.name;
        CFile::Remove(path);
    }
}

TEST(DocumentArchive, PlainLoadStillStopsABodyOfAnUnknownVersion)
{
    // Outside whole-document reading the bodies keep the format's rule: the
    // body ends after its version word, without an error.
    ByteComposer cell;
    cell.NewClass(1, "CCellDataObject").Word(1);
    CObject* root = NULL;
    LoadBytes(cell, [&](CArchive& ar) { root = ar.ReadOwnedObject(RUNTIME_CLASS(CCellDataObject)); });
    ASSERT_NE(nullptr, root);
    delete root;
}
