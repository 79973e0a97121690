// Format masks of the numeric cells without a grid: what a mask counts, how
// it shows integers and doubles, and which typed texts and characters the
// numeric editor takes.

#include "grid/cells/ZKFloatCell.h"
#include "grid/cells/ZKIntCell.h"

#include <gtest/gtest.h>
#include <climits>
#include <string>

namespace
{
// Turns a CString into a std::string, which the test macros compare by content and print readably.
std::string Shown(const CString& text)
{
    return (LPCTSTR)text;
}
} // namespace

TEST(NumberMask, CountsDigitsForcedZerosAndDecorations)
{
    // In "$#,##0.00" the three # and the 0 before the point make 4 integer digits, of which one is
    // a forced zero, and both decimals are forced. A 9 counts as a digit but forces nothing, so
    // "+9.9#%" has 1 and 2 digits and no zeros. In "#0%x,$" the x is passed over.
    struct Case
    {
        const char* mask;
        int nInt, nDec, nLead, nTrail;
        BOOL bThousands, bPlus, bDollar, bPercent, bPoint;
    } cases[] = {
        { "$#,##0.00", 4, 2, 1, 2, TRUE, FALSE, TRUE, FALSE, TRUE },
        { "#,##0", 4, 0, 1, 0, TRUE, FALSE, FALSE, FALSE, FALSE },
        { "", 0, 0, 0, 0, FALSE, FALSE, FALSE, FALSE, FALSE },
        { "00.00", 2, 2, 2, 2, FALSE, FALSE, FALSE, FALSE, TRUE },
        { "+9.9#%", 1, 2, 0, 0, FALSE, TRUE, FALSE, TRUE, TRUE },
        // Only the first point divides; later ones change nothing.
        { "0.0.0", 1, 2, 1, 2, FALSE, FALSE, FALSE, FALSE, TRUE },
        // Decorations count wherever they stand, other characters not at all.
        { "#0%x,$", 2, 0, 1, 0, TRUE, FALSE, TRUE, TRUE, FALSE },
    };
    for (const Case& c : cases)
    {
        CZKIntCell cell;
        cell.SetFormat(c.mask);
        EXPECT_EQ(Shown(cell.m_strFormat), c.mask);
        EXPECT_EQ(cell.m_nIntDigits, c.nInt) << c.mask;
        EXPECT_EQ(cell.m_nDecDigits, c.nDec) << c.mask;
        EXPECT_EQ(cell.m_nLeadZeros, c.nLead) << c.mask;
        EXPECT_EQ(cell.m_nTrailZeros, c.nTrail) << c.mask;
        EXPECT_EQ(cell.m_bThousands, c.bThousands) << c.mask;
        EXPECT_EQ(cell.m_bPlus, c.bPlus) << c.mask;
        EXPECT_EQ(cell.m_bDollar, c.bDollar) << c.mask;
        EXPECT_EQ(cell.m_bPercent, c.bPercent) << c.mask;
        EXPECT_EQ(cell.m_bPoint, c.bPoint) << c.mask;
    }

    // A new mask replaces everything the old one set.
    CZKIntCell cell;
    // This mask sets every flag and count, so whatever the second call failed to clear would still
    // be seen.
    cell.SetFormat("$+#,##0.00%");
    cell.SetFormat("#");
    EXPECT_EQ(cell.m_nIntDigits, 1);
    // Counts are never negative, so a sum of 0 means all three are 0.
    EXPECT_EQ(cell.m_nDecDigits + cell.m_nLeadZeros + cell.m_nTrailZeros, 0);
    EXPECT_FALSE(cell.m_bThousands || cell.m_bPlus || cell.m_bDollar || cell.m_bPercent || cell.m_bPoint);
}

TEST(NumberMask, NumericCellsStartWithTheirDefaults)
{
    CZKIntCell intCell;
    CZKFloatCell floatCell;
    CZKGridCellObject* cells[] = { &intCell, &floatCell };
    for (CZKGridCellObject* pCell : cells)
    {
        const char* name = pCell->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(Shown(pCell->m_strFormat), "#,##0") << name;
        EXPECT_EQ(pCell->m_nHorzAlign, 2) << name;
        // DT_NOPREFIX, DT_EXPANDTABS, DT_SINGLELINE and DT_RIGHT, in line with the right alignment
        // checked above.
        EXPECT_EQ(pCell->m_nDrawTextFormat, 0x862u) << name;
        EXPECT_EQ(static_cast<CZKNumEditCell*>(pCell)->m_dwEditorStyle, 0x1046u) << name;
        EXPECT_TRUE(pCell->m_bOverflowMarker) << name;
    }
    // Both bounds at 0 mean that no range applies, which is why a new cell takes any value its
    // type can hold.
    EXPECT_EQ(intCell.m_nMinimum, 0);
    EXPECT_EQ(intCell.m_nMaximum, 0);
    EXPECT_EQ(floatCell.m_fMinimum, 0.0);
    EXPECT_EQ(floatCell.m_fMaximum, 0.0);

    // The plain numeric cell keeps the edit cell's defaults and no mask.
    CZKNumEditCell numCell;
    EXPECT_TRUE(numCell.m_strFormat.IsEmpty());
    EXPECT_EQ(numCell.m_nHorzAlign, 0);
    // ES_WANTRETURN, ES_AUTOHSCROLL and ES_MULTILINE. The integer and double cells use
    // ES_AUTOVSCROLL instead of the horizontal scrolling and add ES_RIGHT.
    EXPECT_EQ(numCell.m_dwEditorStyle, 0x1084u);
    EXPECT_EQ(numCell.m_nIntDigits, 0);
    EXPECT_TRUE(numCell.m_bOverflowMarker);
}

TEST(NumberMask, ShowsIntegers)
{
    // Commas go between the number's own digits only, and zeros are then put in front until the
    // mask's forced digits are there: 5 under "0,000" is 0005, and 1234 under "0,000,000" is
    // 0001,234. A mask with too few places never cuts a number. The sign stands before the dollar,
    // and plus appears only if the mask has it. INT_MIN is included because its positive
    // counterpart does not fit an int.
    struct Case
    {
        const char* mask;
        int nValue;
        const char* shown;
    } cases[] = {
        { "#,##0", 0, "0" },
        { "#,##0", 1234567, "1,234,567" },
        { "#,##0", -1234, "-1,234" },
        { "#,##0", 123, "123" },
        { "#,##0", -123456, "-123,456" },
        { "", 0, "" },
        { "", 42, "42" },
        { "", -1234, "-1234" },
        { "#", 0, "" },
        { "0000", 12, "0012" },
        { "0000", -5, "-0005" },
        { "0000", 123456, "123456" },
        { "0,000", 5, "0005" },
        { "0,000", 12345, "12,345" },
        { "0,000,000", 1234, "0001,234" },
        { "$#,##0", -1234, "-$1,234" },
        { "$0000", 7, "$0007" },
        { "+#,##0", 5, "+5" },
        { "+#,##0", -5, "-5" },
        { "#,##0%", 45, "45%" },
        { "#,##0", INT_MIN, "-2,147,483,648" },
        { "+$#,##0%", INT_MAX, "+$2,147,483,647%" },
    };
    for (const Case& c : cases)
    {
        CZKIntCell cell;
        cell.SetFormat(c.mask);
        EXPECT_EQ(Shown(cell.FormatInteger(c.nValue)), c.shown) << "mask \"" << c.mask << "\", value " << c.nValue;
    }
}

TEST(NumberMask, ShowsDoubles)
{
    // Here percent multiplies by 100, unlike for integers: 0.125 shows as 12.5%. Whether a zero is
    // left blank depends on the value before rounding, so under "#.##" 0.0 shows nothing but 0.001
    // shows 0.00. An empty mask gives six decimals. 1e20 is more than a 64-bit integer holds, so
    // the digits cannot be taken through one.
    struct Case
    {
        const char* mask;
        double value;
        const char* shown;
    } cases[] = {
        { "#,##0.00", 1234.567, "1,234.57" },
        { "#,##0.00", -0.25, "-0.25" },
        { "#,##0.00", 0.0, "0.00" },
        { "#,##0.00", 1234567.891, "1,234,567.89" },
        { "#.##", 0.0, "" },
        { "#.##", -0.0, "" },
        { "#.##", 0.001, "0.00" },
        { "00.00", 5.25, "05.25" },
        { "00.00", -5.25, "-05.25" },
        { "0.00", 5.5, "5.50" },
        { "$#,##0.00", -1234.5, "-$1,234.50" },
        { "#0.0%", 0.125, "12.5%" },
        { "+0.0", 5.24, "+5.2" },
        { "+0.0", -5.24, "-5.2" },
        { "#,##0", 1234.4, "1,234" },
        { "#,##0", 0.0, "0" },
        { "", 2.5, "2.500000" },
        { "", -2.5, "-2.500000" },
        { "", 0.0, "" },
        { "#,##0", 1e20, "100,000,000,000,000,000,000" },
    };
    for (const Case& c : cases)
    {
        CZKFloatCell cell;
        cell.SetFormat(c.mask);
        EXPECT_EQ(Shown(cell.FormatDouble(c.value)), c.shown) << "mask \"" << c.mask << "\", value " << c.value;
    }
}

TEST(NumberMask, ReadsOnlyWholeDecimalNumbers)
{
    // Blanks may stand around a number but not inside it. Exponents count as numbers here,
    // although the filter below refuses a typed e or E. The x in the long text is its 32nd
    // character, so a check that stopped after 31 would accept it.
    struct Case
    {
        const char* text;
        BOOL bNumber;
    } cases[] = {
        { "1234", TRUE },       { "-12.5", TRUE },     { "  7 \t", TRUE },   { ".5", TRUE },
        { "5.", TRUE },         { "1e3", TRUE },       { "2.5E-2", TRUE },   { "0", TRUE },
        { "00", TRUE },         { "0.0", TRUE },       { "+3", TRUE },
        // A zero counts only when it is written starting with '0'.
        { "-0", FALSE },        { ".0", FALSE },
        { "", FALSE },          { "   ", FALSE },      { "-", FALSE },       { ".", FALSE },
        { "12abc", FALSE },     { "1 2", FALSE },      { "1.2.3", FALSE },   { "1e", FALSE },
        { "--1", FALSE },       { "(5)", FALSE },      { "5*2", FALSE },
        // Forms the runtime's conversion would take, which no cell reads back.
        { "inf", FALSE },       { "nan", FALSE },      { "0x1A", FALSE },
        // Every character counts, however long the text.
        { "1234567890123456789012345678901x", FALSE },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZKNumEditCell::IsNumberText(c.text), c.bNumber) << "\"" << c.text << "\"";
}

TEST(NumberMask, EditorFilterAdmitsNumberCharactersAndEditingKeysOnly)
{
    // The filter is wider than the number check: parentheses, * and / can be typed, but "(5)" and
    // "5*2" are then refused as numbers.
    const CString admitted = "0123456789#$%*+(),.-'/";
    for (int i = 0; i < admitted.GetLength(); ++i)
        EXPECT_TRUE(CZKNumEditCell::IsValidChar((BYTE)admitted[i])) << admitted[i];
    // Among them are Backspace (8), Tab (9) and Escape (27), and 16, 17 and 18 are the key codes
    // of Shift, Ctrl and Alt.
    const UINT controls[] = { 8, 9, 12, 16, 17, 18, 27 };
    for (UINT nChar : controls)
        EXPECT_TRUE(CZKNumEditCell::IsValidChar(nChar)) << nChar;
    // Copy, paste, cut and Enter among the refused ones.
    const UINT refused[] = { 0, 1, 3, 13, 22, 24, 32, 'a', 'e', 'E', 'Z', ':', '=', 0x80, 0xE9, 0x130 };
    // The low byte of 0x130 is 0x30, the character '0', so a filter that cut its argument to a
    // byte would wrongly admit it.
    for (UINT nChar : refused)
        EXPECT_FALSE(CZKNumEditCell::IsValidChar(nChar)) << nChar;
}
