/*
 * Exercises CSheet by building small sheets in memory, running one or more operations on them and
 * comparing what the sheet then holds with written-out expectations. The structure tests fill a
 * letter grid, insert, delete, move or copy rows and columns, and compare the text picture that
 * Render makes of the result. One case table drives two of them, once on a sheet built by hand and
 * once on a sheet that went through Serialize and back. The remaining tests cover extents, typed
 * cells, settings, column mappings and the stored body. Tests share only that constant table and
 * the helpers, so they can run in any order.
 */
#include "grid/data/CellDataObject.h"
#include "grid/data/CellFloat.h"
#include "grid/data/CellInt.h"
#include "grid/data/CellTime.h"
#include "grid/data/Sheet.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/data/ZKRowSettings.h"

#include "tests/support/ArchiveBytes.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
// Rows 1 to 4 hold A to D, columns 1 to 3 the digits: cell (2, 3) is "B3".
void FillLetters(CSheet& sheet)
{
    for (int row = 1; row <= 4; row++)
        for (int col = 1; col <= 3; col++)
        {
            CString text;
            text.Format("%c%d", 'A' + row - 1, col);
            sheet.SetCellText(row, col, text);
        }
}

// Rows 1 to the row count, columns 1 to the column count; "." for no cell.
std::string Render(CSheet& sheet)
{
    std::string out;
    // The picture is bounded by the sheet's own counts, so wrong extents after an operation show
    // up as missing or extra rows and columns. Row 0 and column 0 are left out.
    int rows = sheet.GetRowCount();
    int cols = sheet.GetColCount();
    for (int row = 1; row <= rows; row++)
    {
        if (row > 1)
            out += "|";
        for (int col = 1; col <= cols; col++)
        {
            CCellDataObject* cell = sheet.GetCell(row, col);
            if (col > 1)
                out += " ";
            // A cell with an empty text adds nothing here, while a missing cell adds a dot, so the
            // two cases stay distinguishable.
            out += cell != NULL ? (LPCTSTR)cell->GetText() : ".";
            // Every cell also carries its own row and column. An operation that moves a cell
            // without updating them gives "B1!" instead of "B1", which fails the comparison.
            if (cell != NULL && (cell->GetRow() != row || cell->GetCol() != col))
                out += "!";    // a cell that does not know where it is
        }
    }
    return out;
}

// The stored form of the sheet as raw bytes, used both to read a copy back and to check that two
// sheets store alike.
Bytes SheetBody(CSheet& sheet)
{
    return StoreBytes([&](CArchive& ar) { sheet.Serialize(ar); });
}

// A sheet read back from its own body: its extents are not stored.
std::unique_ptr<CSheet> ReadBack(CSheet& sheet)
{
    Bytes bytes = SheetBody(sheet);
    std::unique_ptr<CSheet> copy(new CSheet);
    LoadBytes(bytes, [&](CArchive& ar) { copy->Serialize(ar); });
    return copy;
}

// One operation applied to a fresh letter sheet of 4 rows and 3 columns, with the Render picture
// it must leave. The name only labels a failure.
struct StructureCase
{
    const char* name;
    std::function<void(CSheet&)> op;
    const char* expected;
};

// Delete and insert take a first index and a count; move and copy take a first index, a last index
// and a destination. The destination is numbered as before the operation, and the block goes in
// front of it: MoveRows(1, 1, 4) puts A in front of D, so A ends in row 3. A destination one past
// the end appends, as in CopyRows(1, 1, 5).
const StructureCase kStructureCases[] = {
    { "DeleteRows(2, 1)", [](CSheet& s) { s.DeleteRows(2, 1); }, "A1 A2 A3|C1 C2 C3|D1 D2 D3" },
    { "DeleteRows(1, 3)", [](CSheet& s) { s.DeleteRows(1, 3); }, "D1 D2 D3" },
    { "InsertRows(2, 2)", [](CSheet& s) { s.InsertRows(2, 2); },
      "A1 A2 A3|. . .|. . .|B1 B2 B3|C1 C2 C3|D1 D2 D3" },
    { "MoveRows(1, 1, 4)", [](CSheet& s) { s.MoveRows(1, 1, 4); },
      "B1 B2 B3|C1 C2 C3|A1 A2 A3|D1 D2 D3" },
    { "MoveRows(3, 4, 1)", [](CSheet& s) { s.MoveRows(3, 4, 1); },
      "C1 C2 C3|D1 D2 D3|A1 A2 A3|B1 B2 B3" },
    { "CopyRows(1, 1, 1)", [](CSheet& s) { s.CopyRows(1, 1, 1); },
      "A1 A2 A3|A1 A2 A3|B1 B2 B3|C1 C2 C3|D1 D2 D3" },
    { "CopyRows(1, 1, 5)", [](CSheet& s) { s.CopyRows(1, 1, 5); },
      "A1 A2 A3|B1 B2 B3|C1 C2 C3|D1 D2 D3|A1 A2 A3" },
    { "CopyRows(3, 4, 1)", [](CSheet& s) { s.CopyRows(3, 4, 1); },
      "C1 C2 C3|D1 D2 D3|A1 A2 A3|B1 B2 B3|C1 C2 C3|D1 D2 D3" },
    { "DeleteColumns(2, 1)", [](CSheet& s) { s.DeleteColumns(2, 1); }, "A1 A3|B1 B3|C1 C3|D1 D3" },
    { "InsertColumns(1, 1)", [](CSheet& s) { s.InsertColumns(1, 1); },
      ". A1 A2 A3|. B1 B2 B3|. C1 C2 C3|. D1 D2 D3" },
    { "MoveColumns(1, 1, 3)", [](CSheet& s) { s.MoveColumns(1, 1, 3); },
      "A2 A1 A3|B2 B1 B3|C2 C1 C3|D2 D1 D3" },
    { "MoveColumns(3, 3, 1)", [](CSheet& s) { s.MoveColumns(3, 3, 1); },
      "A3 A1 A2|B3 B1 B2|C3 C1 C2|D3 D1 D2" },
    { "CopyColumns(1, 1, 4)", [](CSheet& s) { s.CopyColumns(1, 1, 4); },
      "A1 A2 A3 A1|B1 B2 B3 B1|C1 C2 C3 C1|D1 D2 D3 D1" },
    { "CopyColumns(2, 2, 1)", [](CSheet& s) { s.CopyColumns(2, 2, 1); },
      "A2 A1 A2 A3|B2 B1 B2 B3|C2 C1 C2 C3|D2 D1 D2 D3" },
};
}

TEST(SheetStructure, OperationsOnTheLetterSheet)
{
    for (const StructureCase& c : kStructureCases)
    {
        // Each case gets a new sheet, since the operations change it in place.
        CSheet sheet;
        FillLetters(sheet);
        c.op(sheet);
        EXPECT_EQ(c.expected, Render(sheet)) << c.name;
    }
}

TEST(SheetStructure, Operations_RecalculateExtentsFirstOnASheetJustRead)
{
    // A sheet read from a file has no extents; each operation must work from
    // what the sheet holds, as on the sheet built in memory.
    for (const StructureCase& c : kStructureCases)
    {
        CSheet built;
        FillLetters(built);
        std::unique_ptr<CSheet> read = ReadBack(built);
        // The operation comes straight after the read, with no call in between that asks for the
        // row or column count. Render asks for both, so it must not run earlier or the operation
        // would no longer be the first to need them.
        c.op(*read);
        EXPECT_EQ(c.expected, Render(*read)) << c.name;
    }
}

TEST(SheetStructure, CopyRows_OntoAnOverlappingRangeCopiesTheOriginalRows)
{
    CSheet sheet;
    FillLetters(sheet);
    // The destination lies inside the source. Making room pushes the original B from row 2 to row
    // 4 and the copies land in rows 2 and 3, giving A, A, B, B, C, D. Reading source row 2 only
    // after the first copy was placed there would yield A twice.
    sheet.CopyRows(1, 2, 2);
    EXPECT_EQ("A1 A2 A3|A1 A2 A3|B1 B2 B3|B1 B2 B3|C1 C2 C3|D1 D2 D3", Render(sheet));
}

TEST(SheetStructure, CopyColumns_OntoAnOverlappingRangeCopiesTheOriginalColumns)
{
    CSheet sheet;
    FillLetters(sheet);
    // The same overlap for columns: column 2 is both the second source and the place of the first
    // copy, and every row must read 1, 1, 2, 2, 3.
    sheet.CopyColumns(1, 2, 2);
    EXPECT_EQ("A1 A1 A2 A2 A3|B1 B1 B2 B2 B3|C1 C1 C2 C2 C3|D1 D1 D2 D2 D3", Render(sheet));
}

TEST(SheetStructure, MoveColumnsPutsTheBlockInFrontOfDest)
{
    CSheet sheet;
    for (int col = 0; col <= 9; col++)
    {
        CString text;
        text.Format("%d", col);
        sheet.SetCellText(1, col, text);
    }
    // Columns 4 and 5 slide down to 2 and 3, and the block takes 4 and 5, directly in front of 6,
    // which stays put. Column 0 is filled and read too, which Render would not show.
    sheet.MoveColumns(2, 3, 6);
    std::string order;
    for (int col = 0; col <= 9; col++)
    {
        CString text;
        sheet.GetCellText(1, col, text);
        order += (LPCTSTR)text;
    }
    EXPECT_EQ("0145236789", order);
}

TEST(SheetStructure, SettingsAndGridMapsMoveWithTheirRowsAndColumns)
{
    CSheet sheet;
    FillLetters(sheet);
    sheet.SetRowSettings(3, new CZKRowSettings);
    sheet.SetColumnSettings(3, new CZKColumnSettings);
    // The pointer is kept and read after each operation below, so the sheet has to hold this very
    // object and update its maps in place.
    CZKGridSettings* grid = new CZKGridSettings;
    grid->m_rowHeights.SetAt(3, 30);
    grid->m_hiddenRows.SetAt(2, 1);
    grid->m_colWidths.SetAt(3, 90);
    grid->m_layoutColWidths.SetAt(3, 91);
    sheet.SetGridSettings(grid);

    // Row 3 becomes row 2, taking its settings and its height of 30 along. The hidden entry
    // belonged to the deleted row and must not stay behind for the row that now has its number.
    sheet.DeleteRows(2, 1);
    EXPECT_EQ(nullptr, sheet.GetRowSettings(3));
    EXPECT_NE(nullptr, sheet.GetRowSettings(2));
    int value = 0;
    EXPECT_TRUE(grid->m_rowHeights.Lookup(2, value));
    EXPECT_EQ(30, value);
    EXPECT_FALSE(grid->m_hiddenRows.Lookup(2, value)) << "the deleted row's entry goes";

    // Two new columns in front of column 1 shift column 3 to 5, in the column settings and in both
    // width maps.
    sheet.InsertColumns(1, 2);
    EXPECT_NE(nullptr, sheet.GetColumnSettings(5));
    EXPECT_TRUE(grid->m_colWidths.Lookup(5, value));
    EXPECT_EQ(90, value);
    EXPECT_TRUE(grid->m_layoutColWidths.Lookup(5, value));

    // Three rows are left, so destination 4 appends the copy. The copied row needs a settings
    // object of its own, not a second pointer to the one in row 2.
    sheet.CopyRows(2, 2, 4);
    EXPECT_NE(nullptr, sheet.GetRowSettings(4));
    EXPECT_NE(sheet.GetRowSettings(2), sheet.GetRowSettings(4));
    EXPECT_TRUE(grid->m_rowHeights.Lookup(4, value));
}

TEST(SheetStructure, Copies_TakeATypedCellsValueFromItsShownText)
{
    CSheet sheet;
    double value = 2.5;
    sheet.SetCellFloat(1, 1, &value);
    int number = 0;
    sheet.SetCellInt(2, 1, &number);
    // Rows 1 and 2 are the whole sheet, so the copies are appended: row 3 comes from the float,
    // row 4 from the int.
    sheet.CopyRows(1, 2, 3);
    CCellDataObject* copy = sheet.GetCell(3, 1);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(RUNTIME_CLASS(CCellDataObject), copy->GetRuntimeClass()) << "copies are plain cells";
    EXPECT_EQ("2.500000", copy->GetText());
    EXPECT_EQ("", sheet.GetCell(4, 1)->GetText()) << "an int 0 never given a text shows nothing";
}

TEST(Sheet, ExtentsCoverCellsAndSettings)
{
    CSheet sheet;
    sheet.SetCellText(3, 2, "x");
    EXPECT_EQ(3, sheet.GetRowCount());
    EXPECT_EQ(2, sheet.GetColCount());

    CSheet settingsOnly;
    // Settings without any cell count towards the extents, but only in their own direction: a row
    // setting at 7 gives 7 rows and no columns.
    settingsOnly.SetRowSettings(7, new CZKRowSettings);
    EXPECT_EQ(7, settingsOnly.GetRowCount());
    EXPECT_EQ(0, settingsOnly.GetColCount());

    sheet.SetCell(3, 2, NULL);
    EXPECT_EQ(0, sheet.GetRowCount()) << "the extents shrink with what the sheet holds";
}

TEST(Sheet, TypedSetterReplacesAPlainCellKeepingItsSettingsAndItemData)
{
    CSheet sheet;
    sheet.SetCellText(1, 1, "hello");
    CZKCellSettings* settings = new CZKCellSettings;
    sheet.GetCell(1, 1)->SetSettings(settings);
    // Any nonzero value would do; the address is simply a number that is unlikely to turn up by
    // accident.
    INT_PTR data = (INT_PTR)&sheet;
    sheet.SetCellItemData(1, 1, &data);

    int value = 0;
    sheet.SetCellInt(1, 1, &value);
    // The cell is fetched anew because the typed setter has put a different object in its place. A
    // pointer taken before the call must not be used afterwards.
    CCellDataObject* cell = sheet.GetCell(1, 1);
    ASSERT_TRUE(cell->IsKindOf(RUNTIME_CLASS(CCellInt)));
    EXPECT_EQ(settings, cell->GetSettings());
    INT_PTR back = 0;
    sheet.GetCellItemData(1, 1, &back);
    EXPECT_EQ(data, back);
    CString text;
    sheet.GetCellText(1, 1, text);
    EXPECT_EQ("", text) << "the old text is dropped and 0 shows nothing";

    value = 42;
    sheet.SetCellInt(1, 1, &value);
    sheet.GetCellText(1, 1, text);
    EXPECT_EQ("42", text);
}

TEST(Sheet, TypedGettersConvertForGood)
{
    // Each case fills cell (1, 1), reads it through a typed getter and names both the value
    // expected and the class the cell has afterwards. The int and float readers start from -1, so
    // a getter that wrote nothing cannot pass for one that returned 0.
    struct Case
    {
        const char* name;
        std::function<void(CSheet&)> fill;
        std::function<void(CSheet&, std::string&)> read;
        const char* expected;
        CRuntimeClass* classAfter;    // NULL: no cell
    };
    const Case cases[] = {
        { "int from 42abc", [](CSheet& s) { s.SetCellText(1, 1, "42abc"); },
          [](CSheet& s, std::string& out) { int v = -1; s.GetCellInt(1, 1, &v); out = std::to_string(v); },
          "42", RUNTIME_CLASS(CCellInt) },
        { "int on an empty position", [](CSheet&) {},
          [](CSheet& s, std::string& out) { int v = -1; s.GetCellInt(1, 1, &v); out = std::to_string(v); },
          "0", NULL },
        { "float from 1.5", [](CSheet& s) { s.SetCellText(1, 1, "1.5"); },
          [](CSheet& s, std::string& out) { double v = -1; s.GetCellFloat(1, 1, &v); out = std::to_string(v); },
          "1.500000", RUNTIME_CLASS(CCellFloat) },
        // The conversion reads the text as shown: a float never displayed has
        // no stored text, and its value would be lost.
        { "int from a float never shown",
          [](CSheet& s) { double d = 2.5; s.SetCellFloat(1, 1, &d); },
          [](CSheet& s, std::string& out) { int v = -1; s.GetCellInt(1, 1, &v); out = std::to_string(v); },
          "2", RUNTIME_CLASS(CCellInt) },
        { "time from a date text", [](CSheet& s) { s.SetCellText(1, 1, "12/25/1996"); },
          [](CSheet& s, std::string& out) {
              CZKDateTime t;
              s.GetCellTime(1, 1, &t);
              out = std::to_string(t.m_nYear) + "-" + std::to_string(t.m_nMonth) + "-" + std::to_string(t.m_nDay);
          },
          "1996-12-25", RUNTIME_CLASS(CCellTime) },
        { "time on an empty position keeps the caller's value", [](CSheet&) {},
          [](CSheet& s, std::string& out) {
              CZKDateTime t;
              // On an empty position the time getter leaves its argument alone, unlike the int
              // getter, which writes 0. The preset year shows the difference.
              t.m_nYear = 1999;
              s.GetCellTime(1, 1, &t);
              out = std::to_string(t.m_nYear);
          },
          "1999", NULL },
    };
    for (const Case& c : cases)
    {
        CSheet sheet;
        c.fill(sheet);
        std::string out;
        // The read has to precede the class check, because the getter itself replaces the cell. On
        // an empty position it must not create one.
        c.read(sheet, out);
        EXPECT_EQ(c.expected, out) << c.name;
        CCellDataObject* cell = sheet.GetCell(1, 1);
        if (c.classAfter == NULL)
            EXPECT_EQ(nullptr, cell) << c.name;
        else
            EXPECT_TRUE(cell != NULL && cell->GetRuntimeClass() == c.classAfter) << c.name;
    }
}

TEST(Sheet, SetCell_SetsTheCellsRowAndColumnSoTheSameSheetWritesTheSameBytes)
{
    CSheet sheet;
    CCellDataObject* cell = new CCellDataObject;
    cell->SetText("x");
    sheet.SetCell(3, 4, cell);
    EXPECT_EQ(3, cell->GetRow());
    EXPECT_EQ(4, cell->GetCol());
    Bytes before = SheetBody(sheet);
    // Called for its effect, not its result: working out the extents must not alter anything that
    // gets stored.
    sheet.GetRowCount();
    EXPECT_EQ(before, SheetBody(sheet));
}

TEST(Sheet, NullHandedToASetterRemovesTheEntry)
{
    CSheet sheet;
    sheet.SetCellText(2, 2, "x");
    sheet.SetRowSettings(5, new CZKRowSettings);
    sheet.SetColumnSettings(6, new CZKColumnSettings);
    sheet.SetCell(2, 2, NULL);
    sheet.SetRowSettings(5, NULL);
    sheet.SetColumnSettings(6, NULL);
    EXPECT_EQ(nullptr, sheet.GetCell(2, 2));
    EXPECT_EQ(nullptr, sheet.GetRowSettings(5));
    // -1 is the answer for a column without settings, so it shows here that the entry is gone.
    EXPECT_EQ(-1, sheet.GetColumnMapping(6));
    EXPECT_EQ(0, sheet.GetRowCount());
    EXPECT_EQ(0, sheet.GetColCount());
}

TEST(Sheet, SettingsSettersReplaceAndKeep)
{
    CSheet sheet;
    CZKRowSettings* first = new CZKRowSettings;
    sheet.SetRowSettings(1, first);
    // The same pointer is handed in twice, so a setter that discards what it replaces has to
    // notice that old and new are one object.
    sheet.SetRowSettings(1, first);
    EXPECT_EQ(first, sheet.GetRowSettings(1)) << "the same object stays";
    CZKRowSettings* second = new CZKRowSettings;
    sheet.SetRowSettings(1, second);
    EXPECT_EQ(second, sheet.GetRowSettings(1));
}

TEST(Sheet, ColumnMapping)
{
    CSheet sheet;
    EXPECT_EQ(-1, sheet.GetColumnMapping(4));
    sheet.SetColumnMapping(4, 9, 0);
    EXPECT_EQ(9, sheet.GetColumnMapping(4));
    // Setting a mapping is enough to make column 4 count towards the extents, with no cell
    // present.
    EXPECT_EQ(4, sheet.GetColCount());
    // Columns 0 to 4 now map to -2, -1, 0, 1 and 2. The earlier mapping of 9 for column 4 is
    // overwritten, and column 1 gives the same -1 as a column without settings.
    sheet.InitColumnMapping(3, 2);
    for (int col = 0; col < 5; col++)
        EXPECT_EQ(col - 2, sheet.GetColumnMapping(col)) << col;
}

TEST(Sheet, BodyRoundTripKeepsCellsSettingsAndName)
{
    CSheet sheet;
    sheet.SetName("Projects");
    sheet.SetItemData(77);
    sheet.SetCellText(1, 1, "text");
    double d = 3.25;
    sheet.SetCellFloat(2, 1, &d);
    int n = 12;
    sheet.SetCellInt(3, 2, &n);
    CZKCellSettings* settings = new CZKCellSettings;
    settings->m_crBack = 0x00FF00;
    settings->m_dwMask = 0x4;
    sheet.GetCell(1, 1)->SetSettings(settings);
    INT_PTR data = 5;
    sheet.SetCellItemData(1, 1, &data);
    // No cell lies in row 4, so this setting alone raises the row count to 4 and gives the picture
    // a last row of two dots.
    sheet.SetRowSettings(4, new CZKRowSettings);
    sheet.SetColumnMapping(2, 8, 0);
    sheet.SetGridSettings(new CZKGridSettings);

    std::unique_ptr<CSheet> read = ReadBack(sheet);
    EXPECT_EQ("Projects", read->GetName());
    // The sheet's item data is not part of the body: 77 went in and the copy has 0. The same holds
    // for the cell's item data of 5, checked below.
    EXPECT_EQ(0u, read->GetItemData());
    EXPECT_EQ(Render(sheet), Render(*read));
    EXPECT_TRUE(read->GetCell(2, 1)->IsKindOf(RUNTIME_CLASS(CCellFloat)));
    double back = 0;
    read->GetCellFloat(2, 1, &back);
    EXPECT_EQ(3.25, back);
    ASSERT_NE(nullptr, read->GetCellSettings(1, 1));
    EXPECT_EQ(0x00FF00u, read->GetCellSettings(1, 1)->m_crBack);
    INT_PTR dataBack = -1;
    read->GetCellItemData(1, 1, &dataBack);
    EXPECT_EQ(0, dataBack);
    EXPECT_NE(nullptr, read->GetRowSettings(4));
    EXPECT_EQ(8, read->GetColumnMapping(2));
    EXPECT_NE(nullptr, read->GetGridSettings());
    // Storing the copy again must give identical bytes, which also catches stored fields that no
    // expectation above looks at.
    EXPECT_EQ(SheetBody(sheet), SheetBody(*read));
}

TEST(Sheet, UnknownBodyVersionStillReadsNameAndRequest)
{
    // The fields are composed by hand in the order Serialize reads them, so a change to that order
    // or to a field's width has to be repeated here.
    ByteComposer b;
    b.Word(1).Str("Other");
    b.Word(0).Str("");
    b.Word(0).Str("").Str("").Str("").Str("").Str("").Int(0);
    b.Str("").Int(0).Byte(0).Byte(0).Int(0).Str("");
    for (int i = 0; i < 5; i++)
        b.Word(0);
    b.Int(0);
    b.Byte(0xEE);    // left for the caller's next field
    CSheet sheet;
    BYTE next = 0;
    // The byte after the body is read from the same archive. It arrives as 0xEE only if Serialize
    // consumed exactly the bytes before it, neither stopping early nor running on.
    LoadBytes(b, [&](CArchive& ar) {
        sheet.Serialize(ar);
        ar >> next;
    });
    EXPECT_EQ("Other", sheet.GetName());
    EXPECT_EQ(0xEE, next);
}

TEST(Sheet, LargeColumnsStayQuickToFill)
{
    // Sheets hold whole columns; the maps must not slow down as they fill.
    CSheet sheet;
    const int rows = 20000;
    for (int row = 1; row <= rows; row++)
        sheet.SetCellText(row, 1, "x");
    EXPECT_EQ(rows, sheet.GetRowCount());
    std::unique_ptr<CSheet> read = ReadBack(sheet);
    EXPECT_EQ(rows, read->GetRowCount());
    // Deleting the first row is the widest shift: all 19999 rows behind it have to move up by one.
    read->DeleteRows(1, 1);
    EXPECT_EQ(rows - 1, read->GetRowCount());
}
