/*
 * Pins the stored form of the grid's settings objects: default bytes, round trips, copies, unknown
 * versions and damaged input. Expected bodies are built with ByteComposer, and Store writes the
 * real object so that the two can be compared as raw bytes; a changed field order, width or
 * default then shows up as a mismatch. Row and column bodies embed a whole cell body, so
 * DefaultCellSettingsBody serves the column test as well. ListSource plays the document when a
 * stored list name has to become a pointer again.
 */
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/data/ZKValidStrings.h"

#include "tests/support/ArchiveBytes.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
// The body of an untouched object is not all zeros: the colour 0xFFFFFF, the flags stored as 1 and
// the value 8 are defaults, so changing one in the constructor breaks this expectation.
Bytes DefaultCellSettingsBody()
{
    return ByteComposer()
        .Word(0).Int(0).Int(0).Byte(0).Byte(0).Byte(0).Byte(0).Str("")
        .Dword(0xFFFFFF).Dword(0).Byte(1).Byte(1).Byte(1).Byte(1).Int(8).Zeros(16)
        .Dword(0).Int(0).Str("").Str("").Dword(0).Int(0).Int(0).Byte(1).Int(0).Dword(0)
        .Str("").Byte(0).Zeros(16);
}

// A document that knows valid-strings lists by name, as a data map does.
class ListSource : public CZKDataSource
{
public:
    // An unknown name returns FALSE and leaves the caller's pointer as it was. The map holds plain
    // pointers, so the lists must outlive the source.
    BOOL LookupValidStrings(CString name, CObject*& list) override
    {
        auto found = m_lists.find((LPCTSTR)name);
        if (found == m_lists.end())
            return FALSE;
        list = found->second;
        return TRUE;
    }
    std::map<std::string, CObject*> m_lists;
};

template <class T>
Bytes Store(T& object)
{
    return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}
}

TEST(ZKCellSettings, GoldenDefaultBody)
{
    CZKCellSettings settings;
    EXPECT_EQ(DefaultCellSettingsBody(), Store(settings));
    EXPECT_TRUE(settings.m_bWordWrap);
    EXPECT_EQ(0u, settings.m_dwMask);
}

TEST(ZKCellSettings, RoundTripAndCopy)
{
    CZKCellSettings settings;
    // Sets the low 22 bits, so no attribute among them is stored as absent.
    settings.m_dwMask = 0x3FFFFF;
    settings.m_nEditMode = 2;
    settings.m_nPointSize = 12;
    settings.m_bBold = TRUE;
    settings.m_strFaceName = "Arial";
    settings.m_crBack = RGB(0, 255, 0);
    settings.m_nBorders[2] = 0x0603;
    settings.m_nBitmap = 4;
    settings.m_crBitmap = RGB(1, 2, 3);
    settings.m_strFormat = "#,##0";
    settings.m_strCellClass = "CZKEditCell";
    settings.m_bNoInput = TRUE;
    settings.m_rcCovered = { 1, 2, 3, 4 };
    const Bytes first = Store(settings);

    CZKCellSettings read;
    LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); });
    // Storing the object again and comparing bytes checks every stored field at once, without
    // needing an equality operator.
    EXPECT_EQ(first, Store(read));
    EXPECT_EQ(4, read.m_nBitmap);

    CZKCellSettings copy(settings);
    EXPECT_EQ(first, Store(copy));
}

TEST(ZKCellSettings, SecondBitmapFieldWins)
{
    Bytes body = DefaultCellSettingsBody();
    // Field 18 (first bitmap) sits after version 2, 8, bytes 4, name 1,
    // colours 8, bytes 4, spare 4, borders 16, border colour 4.
    const size_t first = 2 + 8 + 4 + 1 + 8 + 4 + 4 + 16 + 4;
    // The sum is 51, the lowest byte of a little-endian int, so the first copy of the bitmap
    // becomes 9 while the later copy stays 0. A field inserted before it, or one whose width
    // changes, must be added to the sum.
    body[first] = 9;
    CZKCellSettings read;
    LoadBytes(body, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(0, read.m_nBitmap);
}

TEST(ZKCellSettings, ValidStringsTravelByNameThroughTheDocument)
{
    CZKValidStrings list;
    list.m_strName = "Colours";
    ListSource document;
    document.m_lists["Colours"] = &list;

    struct Case
    {
        const char* name;
        DWORD mask;
        CObject* document;
        BOOL linked;
    };
    // The link returns only when the mask bit is set and a document can resolve the name; the
    // second and third rows each take away one of these conditions.
    const Case cases[] = {
        { "masked and known", CZKCellSettings::maskValidStrings, &document, TRUE },
        { "link without mask bit", 0, &document, FALSE },
        { "no document", CZKCellSettings::maskValidStrings, nullptr, FALSE },
    };
    for (const Case& c : cases)
    {
        CZKCellSettings settings;
        settings.m_dwMask = c.mask;
        settings.m_pValidStrings = &list;
        const Bytes body = Store(settings);
        CZKCellSettings read;
        // Starts out linked, so the FALSE rows prove that loading clears an old pointer and does
        // not merely leave a null one alone.
        read.m_pValidStrings = &list;
        LoadBytes(body, [&](CArchive& ar) { read.Serialize(ar); }, c.document);
        EXPECT_EQ(c.linked ? &list : nullptr, read.m_pValidStrings) << c.name;
    }

    // A name that no list of the document carries comes back unlinked.
    CZKValidStrings other;
    // The mask bit and the document are both present here; only the lookup fails, because the
    // map's sole key is "Colours".
    other.m_strName = "Sizes";
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskValidStrings;
    settings.m_pValidStrings = &other;
    CZKCellSettings read;
    LoadBytes(Store(settings), [&](CArchive& ar) { read.Serialize(ar); }, &document);
    EXPECT_EQ(nullptr, read.m_pValidStrings);
}

TEST(RowAndColumnSettings, BodiesAndCopies)
{
    CZKRowSettings row;
    row.m_settings.m_dwMask = CZKCellSettings::maskBackColor;
    // A row adds just its own version word in front of the embedded cell body, which carries a
    // second version word of its own.
    EXPECT_EQ(ByteComposer().Word(0).Append(Store(row.m_settings)).bytes(), Store(row));
    CZKRowSettings rowCopy(row);
    EXPECT_EQ(Store(row), Store(rowCopy));

    CZKColumnSettings column;
    EXPECT_EQ(0, column.m_nMapping);
    // Differs from the default of 0, so the value seen after loading must have come from the
    // archive.
    column.m_nMapping = -1;
    const Bytes expected = ByteComposer().Word(0).Append(DefaultCellSettingsBody()).Int(-1);
    EXPECT_EQ(expected, Store(column));
    CZKColumnSettings read;
    LoadBytes(expected, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(-1, read.m_nMapping);
    CZKColumnSettings columnCopy(column);
    EXPECT_EQ(expected, Store(columnCopy));
}

TEST(SettingsBodies, UnknownVersionStopsAfterTheWord)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CObject> object;
    };
    Case cases[] = {
        { "cell settings", std::make_unique<CZKCellSettings>() },
        { "row settings", std::make_unique<CZKRowSettings>() },
        { "column settings", std::make_unique<CZKColumnSettings>() },
        { "mappings", std::make_unique<CZKGCOMappings>() },
    };
    for (Case& c : cases)
    {
        WORD next = 0;
        // Version 1 is unknown to all four classes. Serialize has to return without throwing after
        // two bytes, so the next word read is the 0xBEEF marker; reading any field would move past
        // it.
        LoadBytes(ByteComposer().Word(1).Word(0xBEEF), [&](CArchive& ar) {
            c.object->Serialize(ar);
            ar >> next;
        });
        EXPECT_EQ(0xBEEF, next) << c.name;
    }
}

namespace
{
Bytes MappingsBody()
{
    // Each map is stored as a pair count followed by key and value. One pair per map leaves no
    // pair order for the bytes to depend on. The ranges and their classes carry separate counts,
    // both 1 here.
    return ByteComposer()
        .Word(0)
        .Dword(2).Str("CZKEditCell").Str("CZKCheckCell")
        .Int(0)                     // spare map A
        .Int(1).Int(4).Int(1)       // row classes: row 4 -> class 1
        .Int(0)                     // spare map B
        .Int(1).Int(2).Int(0)       // column classes: column 2 -> class 0
        .Str("CZKEditCell")
        .Dword(1).Int(1).Int(2).Int(3).Int(4)
        .Dword(1).Dword(1);
}
}

TEST(ZKGCOMappings, GoldenBodyBothWays)
{
    CZKGCOMappings mappings;
    mappings.m_classNames.Add("CZKEditCell");
    mappings.m_classNames.Add("CZKCheckCell");
    mappings.m_rowClasses.SetAt(4, 1);
    mappings.m_colClasses.SetAt(2, 0);
    mappings.m_strDefaultClass = "CZKEditCell";
    RECT range = { 1, 2, 3, 4 };
    mappings.AddRange(range, 1);
    EXPECT_EQ(MappingsBody(), Store(mappings));

    // Reading into an object that holds ranges leaves exactly those of the body.
    CZKGCOMappings read;
    RECT old = { 9, 9, 9, 9 };
    // Two old ranges against one in the body: appending would give three, and overwriting in place
    // would leave two.
    read.AddRange(old, 0);
    read.AddRange(old, 0);
    read.m_classNames.Add("Stale");
    LoadBytes(MappingsBody(), [&](CArchive& ar) { read.Serialize(ar); });
    // Stops the test on a wrong count, since element 0 is read below.
    ASSERT_EQ(1, (int)read.m_ranges.GetSize());
    ASSERT_EQ(1, (int)read.m_rangeClasses.GetSize());
    EXPECT_TRUE(EqualRect(&range, static_cast<RECT*>(read.m_ranges[0])));
    EXPECT_EQ(1u, read.m_rangeClasses[0]);
    EXPECT_EQ(2, (int)read.m_classNames.GetSize());
    EXPECT_EQ(MappingsBody(), Store(read));
}

TEST(ZKGCOMappings, RangeClassCountThatDiffersIsABadClassError)
{
    // The body holds one range, so 0 is one class too few and 2 is one too many.
    for (DWORD classCount : { 0u, 2u })
    {
        ByteComposer b;
        b.Word(0).Dword(0).Int(0).Int(0).Int(0).Int(0).Str("")
            .Dword(1).Int(1).Int(2).Int(3).Int(4).Dword(classCount);
        // Supplies every class that the count announces, so the data does not run out and the
        // error can only come from the differing counts.
        for (DWORD i = 0; i < classCount; ++i)
            b.Dword(0);
        CZKGCOMappings read;
        try
        {
            LoadBytes(b, [&](CArchive& ar) { read.Serialize(ar); });
            ADD_FAILURE() << "no error for " << classCount << " range classes";
        }
        catch (CArchiveException& e)
        {
            EXPECT_EQ(CArchiveException::badClass, e.m_cause) << classCount;
        }
    }
}

TEST(ZKGCOMappings, ClassIndexOutOfRangeIsIgnored)
{
    CZKGCOMappings mappings;
    mappings.m_classNames.Add("CZKEditCell");
    CString name = "untouched";
    // One below the first index, the first index past the single name, and the largest int. The
    // name is shared by all passes, so a write in one of them would still be seen later.
    for (int index : { -1, 1, 0x7FFFFFFF })
    {
        EXPECT_FALSE(mappings.GetClassNameAt(index, name)) << index;
        EXPECT_STREQ("untouched", (LPCTSTR)name) << index;
    }
    EXPECT_TRUE(mappings.GetClassNameAt(0, name));
    EXPECT_STREQ("CZKEditCell", (LPCTSTR)name);
}

TEST(SettingsBodies, DamagedBodiesLoadOrThrow)
{
    CZKCellSettings settings;
    settings.m_strFaceName = "Arial";
    settings.m_strFormat = "0.00";
    const Bytes cell = Store(settings);
    // Each damaged form loads into a fresh local object, so a load that throws halfway leaves
    // nothing behind for the next. The bound is the body's own length and therefore grows with the
    // format.
    EXPECT_GE(LoadDamagedForms(cell, [](CArchive& ar) { CZKCellSettings s; s.Serialize(ar); }),
              (int)cell.size());
    const Bytes mappings = MappingsBody();
    EXPECT_GE(LoadDamagedForms(mappings, [](CArchive& ar) { CZKGCOMappings m; m.Serialize(ar); }),
              (int)mappings.size());
    CZKColumnSettings column;
    const Bytes columnBody = Store(column);
    EXPECT_GE(LoadDamagedForms(columnBody, [](CArchive& ar) { CZKColumnSettings c; c.Serialize(ar); }),
              (int)columnBody.size());
}
