/*
 * Covers the text, value and storage behaviour of grid cells, from the number parsers up to whole
 * archived objects. SetText on a typed cell parses the text into a value, and GetText formats that
 * value and rewrites the stored text. The order of calls therefore matters: the storage tests
 * write a cell before showing it, because showing changes the bytes. Other tests fix who owns a
 * cell's settings, what Copy carries over, and how loading treats unknown versions and damaged
 * bytes.
 */
#include "grid/data/CellDataObject.h"
#include "grid/data/CellFloat.h"
#include "grid/data/CellInt.h"
#include "grid/data/CellTime.h"
#include "grid/data/DecimalParse.h"
#include "grid/data/ZKCellSettings.h"

#include "tests/support/ArchiveBytes.h"

#include <cfloat>
#include <climits>
#include <memory>

#include <gtest/gtest.h>

TEST(DecimalParse, LeadingInt)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // Leading blanks and one sign are accepted, then digits up to the first other character:
    // "0x1A" stops at the x and gives 0, "1.9" gives 1. A blank after the sign ends the number, so
    // "- 3" is 0. Values beyond the int range clamp to its ends instead of wrapping.
    const Case cases[] = {
        { "12abc", 12 }, { "  -7x", -7 }, { "+5", 5 }, { "\t42", 42 }, { "abc", 0 }, { "", 0 },
        { "- 3", 0 }, { "0x1A", 0 }, { "2147483647", INT_MAX }, { "99999999999", INT_MAX },
        { "-2147483648", INT_MIN }, { "-99999999999", INT_MIN }, { "1.9", 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ZKParseLeadingInt(c.text)) << c.text;
}

TEST(DecimalParse, LeadingDoubleIsDecimalOnly)
{
    struct Case
    {
        const char* text;
        double expected;
    };
    // An exponent counts only if digits follow it, so "1e" and "1e+" are both 1.0, and a text
    // without digits such as "+." is 0. Overflow clamps to DBL_MAX rather than becoming infinity.
    const Case cases[] = {
        { "1.5", 1.5 }, { " -2.25kg", -2.25 }, { ".5", 0.5 }, { "5.", 5.0 }, { "1e3", 1000.0 },
        { "1E-2x", 0.01 }, { "1e", 1.0 }, { "1e+", 1.0 }, { "+.", 0.0 }, { "abc", 0.0 },
        // strtod would take each of these.
        { "inf", 0.0 }, { "-infinity", 0.0 }, { "nan", 0.0 }, { "0x1A", 0.0 }, { "0x1p3", 0.0 },
        { "1e999", DBL_MAX }, { "-1e999", -DBL_MAX }, { "0.1", 0.1 },
    };
    // Compares exactly, with no tolerance, so the parser must round "0.1" to the same double as
    // the literal.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ZKParseLeadingDouble(c.text)) << c.text;
}

TEST(TypedCells, Conversions)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CCellDataObject> cell;
        const char* setText;   // NULL: no SetText
        const char* shown;
    };
    // A zero value shows as empty only while no text was set: an int cell shows "" when untouched
    // but "0" after the text "0" or "abc". Minus zero compares equal to zero and is also empty. In
    // times only the seconds are padded, hence 14:5:07.
    Case cases[] = {
        { "int 12abc", std::make_unique<CCellInt>(), "12abc", "12" },
        { "int zero, empty", std::make_unique<CCellInt>(), nullptr, "" },
        { "int zero, text 0", std::make_unique<CCellInt>(), "0", "0" },
        { "int zero, text abc", std::make_unique<CCellInt>(), "abc", "0" },
        { "int value never set by text", std::make_unique<CCellInt>(-15), nullptr, "-15" },
        { "float 1.5", std::make_unique<CCellFloat>(), "1.5", "1.500000" },
        { "float inf text", std::make_unique<CCellFloat>(), "inf", "0.000000" },
        { "float zero, empty", std::make_unique<CCellFloat>(), nullptr, "" },
        { "float minus zero", std::make_unique<CCellFloat>(-0.0), nullptr, "" },
        { "float value", std::make_unique<CCellFloat>(2.5), nullptr, "2.500000" },
        { "time text", std::make_unique<CCellTime>(), "12/25/1996 14:05:07", "12/25/96 14:5:07" },
        { "time zero, empty", std::make_unique<CCellTime>(), nullptr, "" },
        { "time empty text", std::make_unique<CCellTime>(), "", "" },
        { "plain", std::make_unique<CCellDataObject>(), "12abc", "12abc" },
    };
    for (Case& c : cases)
    {
        // A null entry skips the call altogether, which is a different case from the row that sets
        // an empty text.
        if (c.setText != nullptr)
            c.cell->SetText(c.setText);
        EXPECT_STREQ(c.shown, (LPCTSTR)c.cell->GetText()) << c.name;
        // Showing rewrote the stored text, so a second look is the same.
        EXPECT_STREQ(c.shown, (LPCTSTR)c.cell->GetText()) << c.name;
    }
}

TEST(TypedCells, SetTextSetsTheValue)
{
    CCellInt number;
    number.SetText(" -42 apples");
    // Read without calling GetText first: parsing happens in SetText, not on display.
    EXPECT_EQ(-42, number.GetValue());

    CCellFloat real;
    real.SetText("0x10");
    EXPECT_EQ(0.0, real.GetValue());
    real.SetText("3.25e1");
    EXPECT_EQ(32.5, real.GetValue());

    CCellTime time;
    time.SetText("1/2/3");
    // The order is month, day, year, and the year 3 becomes 2003.
    EXPECT_EQ(2003, time.GetValue().m_nYear);
    // An empty text leaves the value.
    time.SetText("");
    EXPECT_EQ(2003, time.GetValue().m_nYear);
    // The stored text is empty at this point, so what is shown is formatted from the value that
    // was kept.
    EXPECT_STREQ("1/2/03 0:0:00", (LPCTSTR)time.GetText());
}

TEST(CellDataObject, Copy_TakesTheShownTextOfATypedCellNeverDisplayed)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CCellDataObject> source;
        const char* expected;
    };
    CZKDateTime when;
    when.Parse("12/25/1996 14:05:07");
    Case cases[] = {
        { "int", std::make_unique<CCellInt>(42), "42" },
        { "float", std::make_unique<CCellFloat>(0.5), "0.500000" },
        { "time", std::make_unique<CCellTime>(when), "12/25/96 14:5:07" },
    };
    for (Case& c : cases)
    {
        c.source->SetRowCol(3, 4);
        CCellDataObject copy;
        // The typed sources were built from values and never shown, so their stored text is still
        // empty. The plain copy has no typed value to format later, so Copy must take the
        // formatted text now.
        copy.Copy(*c.source);
        EXPECT_STREQ(c.expected, (LPCTSTR)copy.GetText()) << c.name;
        EXPECT_EQ(3, copy.GetRow()) << c.name;
        EXPECT_EQ(4, copy.GetCol()) << c.name;
    }
}

TEST(CellDataObject, Copy_CopiesSettingsAndDropsItemData)
{
    CCellDataObject source;
    source.SetText("abc");
    source.SetItemData(77);
    // Allocated with new because the cell takes ownership in SetSettings.
    CZKCellSettings* settings = new CZKCellSettings;
    settings->m_crBack = RGB(0, 255, 0);
    settings->m_dwMask = CZKCellSettings::maskBackColor;
    source.SetSettings(settings);

    CCellDataObject copy;
    copy.SetItemData(5);
    copy.Copy(source);
    EXPECT_STREQ("abc", (LPCTSTR)copy.GetText());
    // Neither the source's 77 nor the copy's earlier 5 survives.
    EXPECT_EQ(0, copy.GetItemData());
    ASSERT_NE(nullptr, copy.GetSettings());
    // The copy needs its own settings object, since two cells owning the same one would both
    // delete it.
    EXPECT_NE(settings, copy.GetSettings());
    EXPECT_EQ(RGB(0, 255, 0), copy.GetSettings()->m_crBack);

    // A source without settings leaves the copy without any.
    CCellDataObject bare;
    // The copy still holds settings from the step before, so this shows that they are removed, not
    // just left unset.
    copy.Copy(bare);
    EXPECT_EQ(nullptr, copy.GetSettings());
}

TEST(CellDataObject, ItemDataHoldsAPointer)
{
    CCellDataObject cell;
    int target = 0;
    // INT_PTR has the width of a pointer on 32-bit and 64-bit builds; a plain int would cut the
    // address on 64-bit Windows.
    cell.SetItemData(reinterpret_cast<INT_PTR>(&target));
    EXPECT_EQ(&target, reinterpret_cast<int*>(cell.GetItemData()));
    static_assert(sizeof(INT_PTR) == sizeof(void*), "item data is pointer-sized");
}

TEST(CellDataObject, Copy_OntoItselfIsANoOp)
{
    CCellDataObject cell;
    cell.SetText("keep");
    cell.SetItemData(9);
    CZKCellSettings* settings = new CZKCellSettings;
    cell.SetSettings(settings);
    // An ordinary Copy resets the item data and replaces the settings. Here the 9 and the very
    // same settings pointer remain, so the call must leave before doing either.
    cell.Copy(cell);
    EXPECT_STREQ("keep", (LPCTSTR)cell.GetText());
    EXPECT_EQ(9, cell.GetItemData());
    EXPECT_EQ(settings, cell.GetSettings());
}

TEST(CellDataObject, SetSettings_NullRemovesAndSameKeeps)
{
    CCellDataObject cell;
    CZKCellSettings* settings = new CZKCellSettings;
    cell.SetSettings(settings);
    // Passing the pointer already held must not delete it, or the cell would keep a dangling
    // pointer and free it a second time in the null call below.
    cell.SetSettings(settings);
    EXPECT_EQ(settings, cell.GetSettings());
    cell.SetSettings(nullptr);
    EXPECT_EQ(nullptr, cell.GetSettings());

    cell.SetSettings(new CZKCellSettings);
    // Detaching hands ownership to the caller and leaves the cell without settings, so the
    // unique_ptr is the only one to delete the object.
    std::unique_ptr<CZKCellSettings> taken(cell.DetachSettings());
    EXPECT_NE(nullptr, taken.get());
    EXPECT_EQ(nullptr, cell.GetSettings());
}

namespace
{
// The default cell-settings body, field by field.
Bytes DefaultCellSettingsBody()
{
    // Holds the same bytes as the function of this name in CellSettingsTests.cpp. Both have
    // internal linkage, so a change of the layout has to be made in each.
    return ByteComposer()
        .Word(0)                        // version
        .Int(0).Int(0)                  // edit mode, point size
        .Byte(0).Byte(0).Byte(0).Byte(0)    // bold, italic, strike-out, underline
        .Str("")                        // face name
        .Dword(0xFFFFFF).Dword(0)       // back and text colour
        .Byte(1).Byte(1).Byte(1).Byte(1)    // shared font, grid back, grid text, spare flag
        .Int(8)                         // spare value
        .Zeros(16)                      // border styles
        .Dword(0).Int(0)                // border colour, background bitmap
        .Str("").Str("")                // format mask, cell class
        .Dword(0)                       // attribute mask
        .Int(0).Int(0).Byte(1)          // alignments, word wrap
        .Int(0).Dword(0)                // bitmap again, bitmap colour
        .Str("")                        // valid-strings name
        .Byte(0)                        // no input
        .Zeros(16);                     // covered range
}
}

TEST(CellDataObject, GoldenDateTimeCellObject)
{
    CZKDateTime when;
    when.Parse("12/25/1996 14:05:07");
    CCellTime cell(when);
    cell.SetRowCol(2, 3);
    cell.SetSettings(new CZKCellSettings);

    // The stored text is empty although the cell has a value, because nothing has shown it yet; a
    // GetText before this point would put the formatted time there. The byte 1 announces that a
    // settings body follows.
    const Bytes expected = ByteComposer()
        .NewClass(1, "CCellTime")
        .Word(0).Int(2).Int(3).Str("")      // CCellDataObject: version, row, column, text
        .Byte(1).Append(DefaultCellSettingsBody())
        .Word(0)                            // CCellTime version
        .Word(1996).Word(12).Word(25).Word(14).Word(5).Word(7).Dword(0);
    EXPECT_EQ(expected, StoreBytes([&](CArchive& ar) { ar.WriteObject(&cell); }));

    CObject* read = nullptr;
    // Asking for the base class accepts a derived object; the class name in the archive decides
    // that a CCellTime is created.
    LoadBytes(expected, [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(CCellDataObject)); });
    std::unique_ptr<CObject> owner(read);
    // Guards the static_cast below, which does no check of its own.
    ASSERT_TRUE(read != nullptr && read->IsKindOf(RUNTIME_CLASS(CCellTime)));
    CCellTime* back = static_cast<CCellTime*>(read);
    EXPECT_EQ(when, back->GetValue());
    EXPECT_EQ(2, back->GetRow());
    EXPECT_EQ(3, back->GetCol());
    EXPECT_NE(nullptr, back->GetSettings());
    EXPECT_STREQ("12/25/96 14:5:07", (LPCTSTR)back->GetText());
}

TEST(CellDataObject, BodiesRoundTripWithoutItemData)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CCellDataObject> cell;
    };
    Case cases[] = {
        { "plain", std::make_unique<CCellDataObject>() },
        { "int", std::make_unique<CCellInt>(-3) },
        { "float", std::make_unique<CCellFloat>(6.25) },
    };
    for (Case& c : cases)
    {
        c.cell->SetText("t");
        c.cell->SetItemData(1234);
        c.cell->SetRowCol(7, 8);
        const Bytes first = StoreBytes([&](CArchive& ar) { ar.WriteObject(c.cell.get()); });
        CObject* read = nullptr;
        // A null class accepts whatever class the archive names, so one loop serves all three
        // types.
        LoadBytes(first, [&](CArchive& ar) { read = ar.ReadObject(NULL); });
        std::unique_ptr<CObject> owner(read);
        ASSERT_NE(nullptr, read) << c.name;
        CCellDataObject* back = static_cast<CCellDataObject*>(read);
        // Written again before anything is shown: the same bytes.
        EXPECT_EQ(first, StoreBytes([&](CArchive& ar) { ar.WriteObject(back); })) << c.name;
        EXPECT_EQ(c.cell->GetRuntimeClass(), back->GetRuntimeClass()) << c.name;
        // The 1234 set above is not part of the body, so the loaded cell has the default.
        EXPECT_EQ(0, back->GetItemData()) << c.name;
        // Must stay after both writes, because GetText rewrites the stored text of a typed cell.
        EXPECT_STREQ((LPCTSTR)c.cell->GetText(), (LPCTSTR)back->GetText()) << c.name;
    }
}

TEST(CellDataObject, UnknownVersionStopsRightAfterTheWord)
{
    // A plain cell of version 1 consumes only its version word; an int cell
    // whose base body is version 1 then reads its own version word.
    const Bytes plain = ByteComposer().Word(1).Word(0xBEEF);
    CCellDataObject cell;
    cell.SetText("kept");
    WORD next = 0;
    LoadBytes(plain, [&](CArchive& ar) { cell.Serialize(ar); ar >> next; });
    EXPECT_EQ(0xBEEF, next);
    EXPECT_STREQ("kept", (LPCTSTR)cell.GetText());

    // The first word is the base body's version and the second the int cell's own. Both are
    // unknown, so each level reads just its word, the marker comes next and the value stays 5.
    const Bytes typed = ByteComposer().Word(1).Word(3).Word(0xBEEF);
    CCellInt number(5);
    LoadBytes(typed, [&](CArchive& ar) { number.Serialize(ar); ar >> next; });
    EXPECT_EQ(0xBEEF, next);
    EXPECT_EQ(5, number.GetValue());
}

TEST(CellDataObject, DamagedCellObjectsLoadOrThrow)
{
    CZKDateTime when;
    when.Parse("1/2/3 4:05:06");
    CCellTime cell(when);
    cell.SetText("x");
    cell.SetSettings(new CZKCellSettings);
    const Bytes good = StoreBytes([&](CArchive& ar) { ar.WriteObject(&cell); });
    const int thrown = LoadDamagedForms(good, [](CArchive& ar) {
        // The smart pointer frees the cell of any damaged form that still loads.
        std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(CCellDataObject)));
    });
    // Greater than size minus one means at least one failure per byte of the body; the cast keeps
    // the comparison between signed numbers.
    EXPECT_GT(thrown, (int)good.size() - 1);
}
