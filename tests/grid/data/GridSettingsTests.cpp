/*
 * Checks the archived body of CZKGridSettings byte for byte: the version 1 body in both
 * directions, the version 0 body when read, and copying by assignment. Fill gives the members
 * their values, and LeadingFields and TrailingFields compose the bytes of the same values for the
 * stretches the two versions share. Version1Body and Version0Body put their own form of the font
 * between those stretches. A value changed in Fill must change in the composers as well, or the
 * golden comparison fails.
 */
#include "grid/data/ZKGridSettings.h"

#include "tests/support/ArchiveBytes.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace
{
// Settings with a distinct value in every archived member.
void Fill(CZKGridSettings& s)
{
    s.m_bRecordMode = 1;
    s.m_bFitColumns = 1;
    s.m_crBack = 0x00112233;
    s.m_bBorder = 1;
    s.m_nCols = 7;
    s.m_nRows = 100;
    s.m_bAllowRowResize = 1;
    s.m_bAllowColResize = 0;
    s.m_bAllowRowSelect = 1;
    s.m_bAllowColSelect = 0;
    s.m_nKeepScrollBars = 3;
    s.m_bAllowDrag = 1;
    s.m_crHeader = 0x00C0C0C0;
    s.m_nFixedCols = 2;
    s.m_nFixedRows = 1;
    s.m_nFrozenCols = 1;
    s.m_nFrozenRows = 0;
    s.m_logFont.lfHeight = -13;
    s.m_logFont.lfWeight = 700;
    s.m_logFont.lfItalic = 1;
    s.m_logFont.lfStrikeOut = 0;
    s.m_logFont.lfUnderline = 1;
    s.m_logFont.lfWidth = 5;          // not archived in version 1
    std::strcpy(s.m_logFont.lfFaceName, "Arial");
    s.m_nFontPointSize = 10;
    s.m_crGridLine = 0x00808080;
    s.m_bShowGridLines = 1;
    s.m_bShowSelection = 1;
    s.m_nSelectionStyle = 5;
    s.m_nVertGridLineWidth = 1;
    s.m_nHorzGridLineWidth = 2;
    s.m_bReservedOption = 0;
    s.m_bFocusOption = 1;
    s.m_bVertScrollBar = 1;
    s.m_bHorzScrollBar = 0;
    s.m_bShowCurrentFrame = 1;
    s.m_nResizeZone = 4;
    s.m_bSplitterSync = 0;
    s.m_crText = 0x00000080;
    s.m_bLiveThumbTrack = 1;
    s.m_crReserved = 0x00ABCDEF;
    s.m_nFirstScrollCol = 3;
    s.m_nFirstScrollRow = 1;
    s.m_strPrintCaption = "Cap";
    // Both lie past the first scrollable cell (3, 1), so that ReadVersion1 can tell a position
    // that was reset from one that was read.
    s.m_nFirstVisibleCol = 10;
    s.m_nFirstVisibleRow = 20;
    // The current cell is not in the body: TrailingFields goes from the first visible row, 20,
    // straight to the default row height, 18. Assignment does copy it.
    s.m_nCurrentCol = 4;
    s.m_nCurrentRow = 5;
    s.m_nDefRowHeight = 18;
    s.m_nDefColWidth = 64;
    s.m_fDefRowHeightPts = 13.5f;
    s.m_fDefColWidthChars = 8.25f;
    s.m_nSizeUnitMode = 1;
    s.m_strDefaultCellClass = "CZKEditCell";
    s.m_hiddenRows.SetAt(3, 1);
    s.m_colWidths.SetAt(1, 120);
}

// Fields 2 to 18 of both versions for the settings of Fill.
ByteComposer& LeadingFields(ByteComposer& b)
{
    return b.Int(1).Byte(1).Dword(0x00112233).Byte(1).Int(7).Int(100)
        .Byte(1).Byte(0).Byte(1).Byte(0).Int(3).Byte(1).Dword(0x00C0C0C0)
        .Int(2).Int(1).Int(1).Int(0);
}

// Fields 25 to 51 of both versions for the settings of Fill.
ByteComposer& TrailingFields(ByteComposer& b)
{
    return b.Int(10).Dword(0x00808080).Byte(1).Byte(1).Int(5).Int(1).Int(2)
        .Byte(0).Byte(1).Byte(1).Byte(0).Byte(1).Int(4).Byte(0).Dword(0x00000080).Byte(1)
        .Dword(0x00ABCDEF).Int(3).Int(1).Str("Cap").Int(10).Int(20).Int(18).Int(64)
        .Float(13.5f).Float(8.25f).Int(1).Str("CZKEditCell");
}

// Version 1 takes the font apart: height, weight, a byte each for italic, strike-out and
// underline, then the name. A map is a count followed by key and value pairs: 1, 3, 1 is one
// hidden row, the next 0 is no hidden columns, and 1, 1, 120 is column 1 with width 120.
Bytes Version1Body()
{
    ByteComposer b;
    b.Word(1);
    LeadingFields(b);
    b.Int(-13).Int(700).Byte(1).Byte(0).Byte(1).Str("Arial");
    TrailingFields(b);
    // Maps: hidden rows, hidden columns, column widths, row heights, layout
    // widths, widths in characters, heights in points.
    b.Int(1).Int(3).Int(1).Int(0).Int(1).Int(1).Int(120).Int(0).Int(0).Int(0).Int(0);
    return b;
}

// Version 0 holds the whole LOGFONTA as raw bytes and ends without maps. All 32 bytes of faceName
// are copied, so the caller must pass a full array, though it need not end in a zero.
Bytes Version0Body(const char faceName[32])
{
    LOGFONTA font;
    std::memset(&font, 0, sizeof font);
    font.lfHeight = -13;
    font.lfWidth = 6;
    font.lfWeight = 400;
    font.lfCharSet = 1;
    std::memcpy(font.lfFaceName, faceName, 32);
    ByteComposer b;
    b.Word(0);
    LeadingFields(b);
    b.Raw(&font, sizeof font);
    TrailingFields(b);
    return b;
}
}

TEST(ZKGridSettings, GoldenVersion1Body)
{
    CZKGridSettings settings;
    Fill(settings);
    EXPECT_EQ(Version1Body(), StoreBytes([&](CArchive& ar) { settings.Serialize(ar); }));
}

TEST(ZKGridSettings, ReadVersion1)
{
    CZKGridSettings read;
    LoadBytes(Version1Body(), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(100, read.m_nRows);
    EXPECT_EQ(0x00C0C0C0u, read.m_crHeader);
    EXPECT_EQ(-13, read.m_logFont.lfHeight);
    EXPECT_EQ(700, read.m_logFont.lfWeight);
    EXPECT_EQ(0, read.m_logFont.lfWidth);
    EXPECT_STREQ("Arial", read.m_logFont.lfFaceName);
    EXPECT_EQ(13.5f, read.m_fDefRowHeightPts);
    EXPECT_STREQ("CZKEditCell", (LPCTSTR)read.m_strDefaultCellClass);
    int value = 0;
    EXPECT_TRUE(read.m_colWidths.Lookup(1, value));
    EXPECT_EQ(120, value);
    // 2 fixed and 1 frozen columns scrolled to column 10 come back at 3.
    EXPECT_EQ(3, read.m_nFirstScrollCol);
    EXPECT_EQ(3, read.m_nFirstVisibleCol);
    EXPECT_EQ(1, read.m_nFirstVisibleRow);
    EXPECT_EQ(-1, read.m_nCurrentCol);
    EXPECT_EQ(-1, read.m_nCurrentRow);
    // Reading has reset the scroll position to 3 and 1. It is put back to the stored 10 and 20
    // first, or those two fields would differ from the golden body.
    EXPECT_EQ(Version1Body(), StoreBytes([&](CArchive& ar) {
        read.m_nFirstVisibleCol = 10;
        read.m_nFirstVisibleRow = 20;
        read.Serialize(ar);
    }));
}

TEST(ZKGridSettings, ReadVersion0KeepsTheMapsAndTheWholeFont)
{
    char face[32] = "Courier New";
    CZKGridSettings read;
    // A version 0 body has no maps. This height is set before the read and must still be there
    // after it.
    read.m_rowHeights.SetAt(9, 30);
    LoadBytes(Version0Body(face), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(6, read.m_logFont.lfWidth);
    EXPECT_EQ(400, read.m_logFont.lfWeight);
    EXPECT_EQ(1, read.m_logFont.lfCharSet);
    EXPECT_STREQ("Courier New", read.m_logFont.lfFaceName);
    EXPECT_STREQ("CZKEditCell", (LPCTSTR)read.m_strDefaultCellClass);
    int value = 0;
    EXPECT_TRUE(read.m_rowHeights.Lookup(9, value));
    EXPECT_EQ(3, read.m_nFirstVisibleCol);
    EXPECT_EQ(-1, read.m_nCurrentRow);
}

TEST(ZKGridSettings, Version0FaceNameEndsInsideItsBytes)
{
    char face[32];
    std::memset(face, 'W', sizeof face);
    CZKGridSettings read;
    LoadBytes(Version0Body(face), [&](CArchive& ar) { read.Serialize(ar); });
    // The stored name fills its 32 bytes with no terminator, so the last one is given up for it
    // and 31 characters remain. strnlen would return 32 if no zero were found.
    EXPECT_EQ(31u, strnlen(read.m_logFont.lfFaceName, 32));
    // Written again it is a 31-character name.
    const Bytes again = StoreBytes([&](CArchive& ar) { read.Serialize(ar); });
    CZKGridSettings back;
    LoadBytes(again, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_STREQ(read.m_logFont.lfFaceName, back.m_logFont.lfFaceName);
}

TEST(ZKGridSettings, LongFaceNameAndByteFieldsAreCut)
{
    CZKGridSettings settings;
    Fill(settings);
    // 256 is 0x100. The flag is stored as one byte, which keeps the low 0x00, so it comes back as
    // 0.
    settings.m_bAllowRowResize = 256;
    Bytes body = StoreBytes([&](CArchive& ar) { settings.Serialize(ar); });
    // Put a 40-character face name in place of "Arial".
    const std::string forty(40, 'F');
    Bytes longName;
    {
        ByteComposer b;
        b.Word(1);
        LeadingFields(b);
        b.Int(-13).Int(700).Byte(1).Byte(0).Byte(1).Str(forty);
        TrailingFields(b);
        b.Zeros(7 * 4);
        longName = b;
    }
    CZKGridSettings read;
    LoadBytes(longName, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_STREQ(std::string(31, 'F').c_str(), read.m_logFont.lfFaceName);

    // The earlier read left this flag at 1, so the 0 comes from this body.
    LoadBytes(body, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(0, read.m_bAllowRowResize);
}

TEST(ZKGridSettings, UnknownVersionStopsAfterTheWord)
{
    CZKGridSettings read;
    read.m_nRows = 42;
    WORD next = 0;
    LoadBytes(ByteComposer().Word(2).Word(0xBEEF), [&](CArchive& ar) { read.Serialize(ar); ar >> next; });
    EXPECT_EQ(0xBEEF, next);
    EXPECT_EQ(42, read.m_nRows);
}

TEST(ZKGridSettings, Assignment)
{
    CZKGridSettings source;
    Fill(source);
    source.m_nFirstVisibleRow = 0;   // below the first scrollable row (1)
    RECT range = { 1, 2, 3, 4 };
    source.m_selRanges.Add(new RECT(range));

    CZKGridSettings target;
    target.m_selRanges.Add(new RECT(range));
    target = source;
    // Assignment lifts a first visible row that is too low, 0 to 1, but leaves column 10 alone
    // because it is past 3. Reading resets both instead.
    EXPECT_EQ(1, target.m_nFirstVisibleRow);
    EXPECT_EQ(10, target.m_nFirstVisibleCol);
    EXPECT_EQ(4, target.m_nCurrentCol);
    EXPECT_STREQ("Arial", target.m_logFont.lfFaceName);
    // The range that target held is replaced, not added to, and the copy is a separate RECT with
    // equal values.
    ASSERT_EQ(1, (int)target.m_selRanges.GetSize());
    EXPECT_NE(source.m_selRanges[0], target.m_selRanges[0]);
    EXPECT_TRUE(EqualRect(static_cast<RECT*>(source.m_selRanges[0]),
                          static_cast<RECT*>(target.m_selRanges[0])));
    int value = 0;
    EXPECT_TRUE(target.m_hiddenRows.Lookup(3, value));
    EXPECT_STREQ("Cap", (LPCTSTR)target.m_strPrintCaption);
    // Equal in everything archived.
    target.m_nFirstVisibleRow = source.m_nFirstVisibleRow;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { source.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { target.Serialize(ar); }));

    // Self-assignment must not clear the ranges and maps before copying them from the same object.
    target = target;
    EXPECT_EQ(1, (int)target.m_selRanges.GetSize());
    EXPECT_TRUE(target.m_hiddenRows.Lookup(3, value));
}

TEST(ZKGridSettings, DamagedBodiesLoadOrThrow)
{
    char face[32] = "Arial";
    for (const Bytes& good : { Version1Body(), Version0Body(face) })
    {
        const int thrown = LoadDamagedForms(good, [](CArchive& ar) {
            CZKGridSettings read;
            read.Serialize(ar);
        });
        // A body of n bytes has n shorter beginnings, of 0 to n - 1 bytes. None of them is
        // complete, so at least n loads must throw.
        EXPECT_GE(thrown, (int)good.size());
    }
}
