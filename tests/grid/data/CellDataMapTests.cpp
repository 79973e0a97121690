/*
 * Checks the data source base class and the sheet map built on it: sheet order, settings
 * ownership, lookups, copying, file import and the stored format. Loading is tested with bytes put
 * together by hand as well as with bytes the map wrote, so old versions and inconsistent counts
 * can be fed in. The byte helpers must follow the field order that Serialize reads, since a wrong
 * width shifts everything after it. Many checks compare object addresses, because whether a setter
 * keeps, replaces or copies an object is part of what is tested.
 */
#include "grid/data/CellDataMap.h"
#include "grid/data/CellDataObject.h"
#include "grid/data/CellInt.h"
#include "grid/data/Sheet.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/data/ZKValidStrings.h"

#include "tests/support/ArchiveBytes.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
// Joins the sheet names in order, so four sheets read as "ABCD". On the way it checks that the
// name held by the map equals the sheet's own name, so a test that uses it also covers the
// agreement of the two.
std::string SheetOrder(CCellDataMap& map)
{
    std::string order;
    for (int i = 0; i < map.GetSheetCount(); i++)
    {
        CSheet* sheet = map.GetSheetAt(i);
        EXPECT_TRUE(sheet != NULL && sheet->GetName() == map.GetSheetName(i)) << i;
        order += (LPCTSTR)map.GetSheetName(i);
    }
    return order;
}

// A map whose sheets are A, B, C, D.
void MakeABCD(CCellDataMap& map)
{
    // A new map already has one sheet, which is renamed; adding four would leave five.
    map.SetSheetName(0, "A");
    map.AddSheet("B", 0);
    map.AddSheet("C", 0);
    map.AddSheet("D", 0);
}

// Calls Serialize directly, so the bytes hold the map's fields without the class record that
// WriteObject puts in front of an object.
Bytes MapBody(CCellDataMap& map)
{
    return StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
}

// Appends an empty request as it is stored inside a sheet and returns the composer, so that calls
// can be chained.
ByteComposer& EmptyRequest(ByteComposer& b)
{
    b.Word(0).Str("");
    b.Word(0).Str("").Str("").Str("").Str("").Str("").Int(0);
    b.Str("").Int(0).Byte(0).Byte(0).Int(0).Str("");
    for (int i = 0; i < 5; i++)
        b.Word(0);
    return b.Int(0);
}

// Appends one sheet as an archive object. The first sheet in a body must pass true, because it
// writes the class name that later sheets refer back to.
ByteComposer& BareSheetObject(ByteComposer& b, bool firstSheet, const char* name)
{
    if (firstSheet)
        b.NewClass(1, "CSheet");
    else
        b.Word(0x8001);    // the first class written in a bare map body
    // The fields after the class tag: the name, the empty request, and the rest of the sheet as
    // zeros.
    b.Word(0).Str(name);
    EmptyRequest(b);
    return b.Byte(0).Byte(0).Int(0).Int(0).Int(0);
}
}

TEST(ZKDataSource, EveryOperationAnswersItsDefault)
{
    CZKDataSource source;
    EXPECT_EQ(5, source.GetColumnMapping(5, 0, 0));
    EXPECT_EQ(0, source.FindSheet("anything"));
    EXPECT_EQ(0, source.GetSheetCount());
    // A marker address that is compared but not dereferenced. Unlike the map, the base class
    // leaves the caller's pointer alone.
    CCellDataObject* lent = reinterpret_cast<CCellDataObject*>(&source);
    source.GetCell(1, 1, &lent, 0);
    EXPECT_EQ(reinterpret_cast<CCellDataObject*>(&source), lent) << "the output stays as it was";
    EXPECT_EQ(NULL, source.GetFirstValidStringsPosition());
    EXPECT_FALSE(source.OnScrollToEnd(0));
    int flag = 3;
    EXPECT_FALSE(source.GetValidationResult(NULL, &flag, NULL, NULL));
    EXPECT_EQ(3, flag);
    EXPECT_EQ("", source.GetSourceName());
    EXPECT_EQ(nullptr, source.GetSheetGridSettings(0));
    EXPECT_EQ(0u, source.GetSheetItemData(0));
    EXPECT_EQ(0, source.AddSheet("x", 0));
    EXPECT_TRUE(source.m_bShowTabs);
    EXPECT_FALSE(source.m_bLoaded);
    EXPECT_EQ(nullptr, source.m_pGridWnd);
    // The base class adds no bytes to an archive.
    Bytes nothing = StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
    EXPECT_TRUE(nothing.empty());
}

TEST(CellDataMap, NewMapHasOnePlainSheet)
{
    CCellDataMap map;
    EXPECT_EQ(1, map.GetSheetCount());
    EXPECT_EQ("Sheet1", map.GetSheetName(0));
    EXPECT_EQ(RUNTIME_CLASS(CSheet), map.GetSheetAt(0)->GetRuntimeClass());
    EXPECT_TRUE(map.m_bShowTabs);
    EXPECT_FALSE(map.m_bLoaded);
    // Sheet names are matched with their case, so "sheet1" is not found.
    EXPECT_EQ(0, map.FindSheet("Sheet1"));
    EXPECT_EQ(-1, map.FindSheet("sheet1"));
    EXPECT_EQ(map.GetSheetAt(0), map.GetSheet("Sheet1"));
    EXPECT_EQ(nullptr, map.GetSheet("sheet1"));
}

TEST(CellDataMap, MoveSheet)
{
    struct Case
    {
        int sheet;
        int delta;
        const char* expected;
    };
    // With a delta of 0 or more the sheet is taken out and put back at sheet + delta - 1. For 0
    // and 2 that is index 1, giving "BACD"; for 2 and 0 it is also 1, so C moves one place left. A
    // negative delta leads to sheet + delta, but not below 0: 3 and -2 give 1, "ADBC". A sheet
    // number outside the map changes nothing.
    const Case cases[] = {
        { 0, 2, "BACD" }, { 3, -2, "ADBC" }, { 2, 0, "ACBD" }, { 1, -5, "BACD" }, { 4, 1, "ABCD" },
        { -1, 1, "ABCD" },
        // Beyond the end the sheet goes last.
        { 0, 10, "BCDA" }, { 1, 3, "ACDB" },
    };
    for (const Case& c : cases)
    {
        // A new map for each row, because the move changes the order.
        CCellDataMap map;
        MakeABCD(map);
        map.MoveSheet(c.sheet, c.delta);
        EXPECT_EQ(c.expected, SheetOrder(map)) << c.sheet << ", " << c.delta;
    }
}

TEST(CellDataMap, InsertSheet_BeyondTheEndAppends)
{
    CCellDataMap map;
    MakeABCD(map);
    // X lands before B, 99 puts Y last, and -3 counts as 0, so Z goes first. That shifts X from
    // index 1 to 2, and its item data of 5 must move with it.
    map.InsertSheet(1, "X", 5);
    map.InsertSheet(99, "Y", 0);
    map.InsertSheet(-3, "Z", 0);
    EXPECT_EQ("ZAXBCDY", SheetOrder(map));
    EXPECT_EQ(5u, map.GetSheetItemData(2));
}

TEST(CellDataMap, SheetIndexesOutsideTheSheetsDoNothing)
{
    CCellDataMap map;
    MakeABCD(map);
    map.DeleteSheet(-1);
    map.DeleteSheet(4);
    EXPECT_EQ("ABCD", SheetOrder(map));
    map.DeleteSheet(1);
    EXPECT_EQ("ACD", SheetOrder(map));

    map.SetCellText(1, 1, "x", -1);
    // One sheet has been deleted, so 3 is now the first index past the end.
    map.SetCellText(1, 1, "x", 3);
    // On a bad sheet index GetCellText leaves the output as it was, while GetCell below sets its
    // output to NULL.
    CString text = "unchanged";
    map.GetCellText(1, 1, text, 7);
    EXPECT_EQ("unchanged", text);
    CCellDataObject* cell = reinterpret_cast<CCellDataObject*>(&map);
    map.GetCell(1, 1, &cell, -1);
    EXPECT_EQ(nullptr, cell) << "the data map clears the output first";
    EXPECT_EQ(0, map.GetRowCount(-1));
    EXPECT_EQ("", map.GetSheetName(3));
    EXPECT_EQ(nullptr, map.GetDatabaseRequest(3));
}

TEST(CellDataMap, ColumnMapping)
{
    CCellDataMap map;
    // An unknown sheet maps a column to itself, while an existing sheet without a mapping for it
    // answers -1.
    EXPECT_EQ(5, map.GetColumnMapping(5, 0, 7));
    EXPECT_EQ(-1, map.GetColumnMapping(5, 0, 0));
    map.SetColumnMapping(5, 2, 0, 0);
    EXPECT_EQ(2, map.GetColumnMapping(5, 0, 0));
}

TEST(CellDataMap, SetCellSettings)
{
    CCellDataMap map;
    // The map takes over the settings, so the test does not delete them.
    CZKCellSettings* settings = new CZKCellSettings;
    map.SetCellSettings(2, 3, &settings, 0);
    CCellDataObject* cell = NULL;
    map.GetCell(2, 3, &cell, 0);
    ASSERT_NE(nullptr, cell);
    // Setting settings on an empty place creates a plain cell without text to hold them.
    EXPECT_EQ(RUNTIME_CLASS(CCellDataObject), cell->GetRuntimeClass());
    EXPECT_EQ("", cell->GetText());
    EXPECT_EQ(settings, map.GetCellSettings(2, 3, 0));

    // The setter must notice that it already holds this object; deleting the old one first would
    // leave a dangling pointer.
    map.SetCellSettings(2, 3, &settings, 0);
    EXPECT_EQ(settings, map.GetCellSettings(2, 3, 0)) << "the same object stays";

    // The argument is the address of a pointer, and a null pointer behind it removes the settings.
    CZKCellSettings* none = NULL;
    map.SetCellSettings(2, 3, &none, 0);
    EXPECT_EQ(nullptr, map.GetCellSettings(2, 3, 0));
    map.SetCellSettings(9, 9, &none, 0);
    // cell still points to the earlier cell, so the NULL has to come from this call.
    map.GetCell(9, 9, &cell, 0);
    EXPECT_EQ(nullptr, cell) << "removing settings creates no cell";
}

TEST(CellDataMap, SheetSettingsSettersTakeOverAndKeepTheSameObject)
{
    CCellDataMap map;
    CZKGridSettings* grid = new CZKGridSettings;
    map.SetSheetGridSettings(&grid, 0);
    map.SetSheetGridSettings(&grid, 0);
    ASSERT_EQ(grid, map.GetSheetGridSettings(0));
    // Writes through the pointer to show that setting the same object twice did not delete it.
    grid->m_nRows = 3;    // still alive
    // The row count is kept in the sheet's grid settings, so it shows up in the object handed over
    // above.
    map.SetRowCount(12, 0);
    EXPECT_EQ(12, grid->m_nRows);

    CZKGridSettings* none = NULL;
    map.SetSheetGridSettings(&none, 0);
    EXPECT_EQ(nullptr, map.GetSheetGridSettings(0));
    // With the settings gone the call has nowhere to store the count and must still return
    // normally.
    map.SetRowCount(4, 0);

    CZKRowSettings* row = new CZKRowSettings;
    map.SetRowSettings(3, &row, 0);
    EXPECT_EQ(row, map.GetRowSettings(3, 0));
    CZKRowSettings* noRow = NULL;
    map.SetRowSettings(3, &noRow, 0);
    EXPECT_EQ(nullptr, map.GetRowSettings(3, 0));
}

TEST(CellDataMap, DefaultGridSettingsCopyTheSharedMembersOnly)
{
    CCellDataMap map;
    // A local object will do here, because the default settings are copied and not taken over.
    CZKGridSettings settings;
    settings.m_nCols = 7;
    settings.m_nFixedRows = 1;
    settings.m_strPrintCaption = "Caption";
    settings.m_strDefaultCellClass = "CZKEditCell";
    settings.m_fDefColWidthChars = 8.5f;
    // The first visible row, the current row and the row heights are given values here so that the
    // checks below can show they are left out of the copy.
    settings.m_nFirstVisibleRow = 40;
    settings.m_nCurrentRow = 3;
    settings.m_rowHeights.SetAt(1, 20);
    map.SetDefaultGridSettings(&settings);
    EXPECT_EQ(7, map.m_defaultGridSettings.m_nCols);
    EXPECT_EQ(1, map.m_defaultGridSettings.m_nFixedRows);
    EXPECT_EQ("Caption", map.m_defaultGridSettings.m_strPrintCaption);
    EXPECT_EQ("CZKEditCell", map.m_defaultGridSettings.m_strDefaultCellClass);
    EXPECT_EQ(8.5f, map.m_defaultGridSettings.m_fDefColWidthChars);
    EXPECT_EQ(0, map.m_defaultGridSettings.m_nFirstVisibleRow);
    EXPECT_EQ(0, map.m_defaultGridSettings.m_nCurrentRow);
    EXPECT_EQ(0, map.m_defaultGridSettings.m_rowHeights.GetCount());
}

TEST(CellDataMap, BodyRoundTripCarriesContentButNotRecordStateOrWindow)
{
    CCellDataMap map;
    map.AddSheet("Second", 9);
    map.SetCellText(1, 1, "one", 0);
    int n = 4;
    map.SetCellInt(2, 2, &n, 1);
    map.m_bShowTabs = FALSE;
    map.m_defaultGridSettings.m_nCols = 6;
    map.SetRecordState(1, 1);
    map.SetRecordRow(9);
    CZKValidStrings* list = new CZKValidStrings;
    list->m_strName = "Colours";
    list->m_displayStrings.Add("Red");
    // The list is registered with the map and also used by a cell's settings, so that loading has
    // to restore one shared object.
    map.AddValidStrings(list);
    CZKCellSettings* settings = new CZKCellSettings;
    settings->m_pValidStrings = list;
    settings->m_dwMask = CZKCellSettings::maskValidStrings;
    map.SetCellSettings(1, 1, &settings, 0);

    Bytes body = MapBody(map);
    CCellDataMap read;
    LoadBytes(body, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.m_bLoaded);
    EXPECT_FALSE(read.m_bShowTabs);
    EXPECT_EQ("Sheet1Second", SheetOrder(read));
    // The item data of 9 is not stored, so it comes back as 0.
    EXPECT_EQ(0u, read.GetSheetItemData(1));
    EXPECT_EQ(6, read.m_defaultGridSettings.m_nCols);
    int a = -1, b = -1;
    read.GetRecordState(&a, &b);
    EXPECT_EQ(0, a);
    EXPECT_EQ(0, read.m_nRecordRow);
    CObject* found = NULL;
    ASSERT_TRUE(read.LookupValidStrings("Colours", found));
    CZKValidStrings* readList = static_cast<CZKValidStrings*>(found);
    // The list's owner is the map that loaded it, not the one that stored it.
    EXPECT_EQ(&read, readList->m_pOwner);
    ASSERT_NE(nullptr, read.GetCellSettings(1, 1, 0));
    // Compares addresses: the cell must point to the registered list and not to a second copy of
    // it.
    EXPECT_EQ(readList, read.GetCellSettings(1, 1, 0)->m_pValidStrings);
    int back = 0;
    read.GetCellInt(2, 2, &back, 1);
    EXPECT_EQ(4, back);
    // Storing the loaded map again must give the same bytes, which also covers stored fields not
    // checked one by one above.
    EXPECT_EQ(body, MapBody(read));
}

TEST(CellDataMap, BodyVersions)
{
    // Version 0: everything but the trailing default grid settings.
    ByteComposer v0;
    // The first word is the version, and the last one here is the number of sheets. After the
    // sheets come the number of names and the names themselves.
    v0.Word(0).Byte(1).Int(0).Word(1);
    BareSheetObject(v0, true, "Old").Word(1).Str("Old");
    CCellDataMap map;
    // Version 0 has no default grid settings, so a value set before loading must survive it.
    map.m_defaultGridSettings.m_nCols = 42;
    LoadBytes(v0, [&](CArchive& ar) { map.Serialize(ar); });
    EXPECT_EQ("Old", SheetOrder(map));
    EXPECT_EQ(42, map.m_defaultGridSettings.m_nCols);

    // Any other version: nothing more is read.
    ByteComposer v2;
    // The map still holds the sheet loaded above. An unknown version must empty it but read no
    // further than its own word, so the marker 0xAB is the next byte in the archive.
    v2.Word(2).Byte(0xAB);
    BYTE next = 0;
    LoadBytes(v2, [&](CArchive& ar) {
        map.Serialize(ar);
        ar >> next;
    });
    EXPECT_EQ(0, map.GetSheetCount());
    EXPECT_EQ(NULL, map.GetFirstValidStringsPosition());
    EXPECT_TRUE(map.m_bLoaded);
    EXPECT_EQ(0xAB, next);
}

TEST(CellDataMap, SheetArrayElementThatIsNotASheetIsABadClassError)
{
    struct Case
    {
        const char* name;
        Bytes element;
    };
    const Case cases[] = {
        { "a cell", ByteComposer().NewClass(1, "CCellDataObject").Word(0).Int(0).Int(0).Str("").Byte(0) },
        { "a null", ByteComposer().Word(0) },
    };
    for (const Case& c : cases)
    {
        ByteComposer b;
        // The parts around the element are well formed, so the element itself causes the error.
        b.Word(1).Byte(1).Int(0).Word(1).Append(c.element).Word(1).Str("X");
        CCellDataMap map;
        try
        {
            LoadBytes(b, [&](CArchive& ar) { map.Serialize(ar); });
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (CArchiveException& e)
        {
            EXPECT_EQ(CArchiveException::badClass, e.m_cause) << c.name;
        }
        // After the error not even the default sheet remains.
        EXPECT_EQ(0, map.GetSheetCount()) << c.name;
    }
}

TEST(CellDataMap, LoadedSheetAndNameCountsThatDisagreeAreRepaired)
{
    ByteComposer more;    // two sheets, one name
    more.Word(0).Byte(1).Int(0).Word(2);
    BareSheetObject(more, true, "First");
    // false, because the first sheet has already written the class.
    BareSheetObject(more, false, "Second");
    more.Word(1).Str("Renamed");
    CCellDataMap map;
    LoadBytes(more, [&](CArchive& ar) { map.Serialize(ar); });
    EXPECT_EQ(2, map.GetSheetCount());
    EXPECT_EQ("Renamed", map.GetSheetName(0)) << "a stored name stays";
    EXPECT_EQ("Second", map.GetSheetName(1)) << "a missing name is the sheet's own";
    // Deleting the second sheet checks that sheets and names still match in number after the
    // repair.
    map.DeleteSheet(1);
    EXPECT_EQ(1, map.GetSheetCount());

    ByteComposer fewer;   // one sheet, three names
    fewer.Word(0).Byte(1).Int(0).Word(1);
    BareSheetObject(fewer, true, "Only");
    fewer.Word(3).Str("Only").Str("Ghost").Str("Ghost2");
    // Loads into a map already in use, whose old sheet must be replaced.
    LoadBytes(fewer, [&](CArchive& ar) { map.Serialize(ar); });
    EXPECT_EQ(1, map.GetSheetCount());
    EXPECT_EQ("", map.GetSheetName(1));
    EXPECT_EQ(-1, map.FindSheet("Ghost"));
}

TEST(CellDataMap, CopyFromMakesAnEqualMap)
{
    CCellDataMap source;
    source.AddSheet("Two", 0);
    source.SetCellText(3, 1, "copied", 1);
    source.m_defaultGridSettings.m_nRows = 11;
    // The target is of a derived class, so the copy has to work between different map classes.
    // Comparing bare bodies leaves the class name out of the comparison.
    CZKHierarchyMap target;
    target.CopyFrom(&source);
    EXPECT_TRUE(target.m_bLoaded);
    CString text;
    target.GetCellText(3, 1, text, 1);
    EXPECT_EQ("copied", text);
    EXPECT_EQ(11, target.m_defaultGridSettings.m_nRows);
    EXPECT_EQ(MapBody(source), MapBody(target));
}

TEST(CellDataMap, ImportFile)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    // GetTempPathA ends its result with a backslash, so the file name is appended directly.
    CString path = CString(dir) + "zk_import_test.tnl";
    {
        CZKHierarchyMap stored;
        // Removes the default sheet, so that "Imported" becomes sheet 0.
        stored.DeleteAll();
        stored.AddSheet("Imported", 0);
        stored.SetCellText(1, 1, "from file", 0);
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // WriteObject stores the class along with the content, and ImportFile reads the derived
        // map into a plain one.
        ar.WriteObject(&stored);
        // Closing the archive flushes its buffer and must come before the file closes at the end
        // of the block.
        ar.Close();
    }

    CCellDataMap map;
    map.ImportFile(path);
    EXPECT_EQ("Imported", SheetOrder(map));
    CString text;
    map.GetCellText(1, 1, text, 0);
    EXPECT_EQ("from file", text);

    // Failures change nothing.
    EXPECT_THROW(map.ImportFile(CString(dir) + "zk_no_such_file.tnl"), CFileException);
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // A well-formed archive, but the object in it is a cell and not a map.
        CCellInt cell;
        ar.WriteObject(&cell);
        ar.Close();
    }
    EXPECT_THROW(map.ImportFile(path), CArchiveException);
    // The sheet from the successful import is still there after both failures.
    EXPECT_EQ("Imported", SheetOrder(map));
    CFile::Remove(path);
}

TEST(CellDataMap, ValidStringsRegistry)
{
    CCellDataMap map;
    CZKValidStrings* first = new CZKValidStrings;
    first->m_strName = "L";
    EXPECT_TRUE(map.AddValidStrings(first));
    CZKValidStrings* second = new CZKValidStrings;
    second->m_strName = "L";
    // Registering the same name again replaces the entry, so the lookup below finds the second
    // list.
    map.AddValidStrings(second);
    CObject* found = NULL;
    EXPECT_TRUE(map.LookupValidStrings("L", found));
    EXPECT_EQ(second, found);
    EXPECT_FALSE(map.LookupValidStrings("l", found));
    delete first;    // a list it replaces stays its owner's

    POSITION pos = map.GetFirstValidStringsPosition();
    CString name;
    map.GetNextValidStrings(pos, name, found);
    EXPECT_EQ("L", name);
    // One step reaches the end, so the replaced list has left no entry behind.
    EXPECT_EQ(NULL, pos);
}
