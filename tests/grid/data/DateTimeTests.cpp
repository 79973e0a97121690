#include "grid/data/ZKDateTime.h"

#include "tests/support/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{
CZKDateTime Make(int year, int month, int day, int hour, int minute, int second)
{
    CZKDateTime value;
    value.m_nYear = (WORD)year;
    value.m_nMonth = (WORD)month;
    value.m_nDay = (WORD)day;
    value.m_nHour = (WORD)hour;
    value.m_nMinute = (WORD)minute;
    value.m_nSecond = (WORD)second;
    return value;
}

// A fixed en-US-like locale, so that the cases do not depend on the machine.
CZKDateLocale UsLocale()
{
    static const char* const kMonths[12] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"
    };
    CZKDateLocale locale;
    locale.m_chDateSep = '/';
    locale.m_strShortDate = "M/d/yyyy";
    locale.m_strTimeFormat = "h:mm:ss";
    for (int i = 0; i < 12; ++i)
        locale.m_strMonthAbbrev[i] = kMonths[i];
    return locale;
}
}

TEST(ZKDateTime, Parse_Cases)
{
    struct Case
    {
        const char* text;
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        { "12/25/1996 14:05:07", 1996, 12, 25, 14, 5, 7 },
        { "12/25/96", 1996, 12, 25, 0, 0, 0 },
        { "1/2/3", 2003, 1, 2, 0, 0, 0 },
        { "10:30", 2000, 0, 0, 10, 30, 0 },
        { "2:30 PM", 2000, 0, 0, 14, 30, 0 },
        { "12:30 PM", 2000, 0, 0, 12, 30, 0 },
        { "2:30 AM", 2000, 0, 0, 2, 30, 0 },
        { "25-Dec-1996", 1996, 12, 25, 0, 0, 0 },
        // Blanks alone keep time mode: 25 and 1996 become hour and minute.
        { "Dec 25 1996", 2000, 12, 0, 25, 1996, 0 },
        // A time number of 0 counts as unset, so 30 takes the minute.
        { "12:00:30", 2000, 0, 0, 12, 30, 0 },
        // 31 is the year; 1996 is then dropped.
        { "31/12/1996", 2031, 12, 0, 0, 0, 0 },
        { "13/5/1990", 1990, 5, 13, 0, 0, 0 },
        { "1.2.50", 1950, 1, 2, 0, 0, 0 },
        { "", 2000, 0, 0, 0, 0, 0 },
        { "Feb and Jan", 2000, 1, 0, 0, 0, 0 },
        { "jan 5", 2000, 0, 0, 5, 0, 0 },
    };
    for (const Case& c : cases)
    {
        CZKDateTime value = Make(1, 1, 1, 1, 1, 1);
        value.m_dwSpare = 7;
        EXPECT_TRUE(value.Parse(c.text)) << c.text;
        EXPECT_EQ(Make(c.year, c.month, c.day, c.hour, c.minute, c.second), value) << c.text;
        EXPECT_EQ(0u, value.m_dwSpare) << c.text;
    }
}

TEST(ZKDateTime, Parse_SaturatesLongDigitRuns)
{
    struct Case
    {
        const char* text;
        int year, month, day, hour;
    };
    // A run past the int range saturates at 0x7FFFFFFF: as a year its low
    // 16 bits are 0xFFFF; as an hour likewise; nothing wraps to a small value.
    const Case cases[] = {
        { "1/2/99999999999999999999999999", 0xFFFF, 1, 2, 0 },
        { "99999999999999999999999999999999:00", 2000, 0, 0, 0xFFFF },
        { "4294967297/3/4", 0xFFFF, 3, 4, 0 },
    };
    for (const Case& c : cases)
    {
        CZKDateTime value;
        value.Parse(c.text);
        EXPECT_EQ(c.year, value.m_nYear) << c.text;
        EXPECT_EQ(c.month, value.m_nMonth) << c.text;
        EXPECT_EQ(c.day, value.m_nDay) << c.text;
        EXPECT_EQ(c.hour, value.m_nHour) << c.text;
    }
    CString huge('9', 100000);
    CZKDateTime value;
    value.Parse(huge + "/1/1");
    EXPECT_EQ(0xFFFF, value.m_nYear);
}

TEST(ZKDateTime, Format_ByMask)
{
    struct Case
    {
        const char* mask;
        CZKDateTime value;
        const char* expected;
    };
    const Case cases[] = {
        { "m/d/y hh:mm:ss", Make(1996, 12, 25, 14, 5, 7), "12/25/96 14:5:07" },
        { "h:mm A", Make(2000, 0, 0, 13, 5, 0), "1:5 PM" },
        { "h:mm A", Make(2000, 0, 0, 12, 5, 0), "12:5 AM" },
        { "m/d/y", Make(2005, 3, 4, 0, 0, 0), "3/4/05" },
        { "m/d/y", Make(7, 3, 4, 0, 0, 0), "3/4/7" },
        { "dd-mmm-yy", Make(1996, 12, 25, 0, 0, 0), "25-Dec-1996" },
        { "mmm d", Make(1996, 13, 25, 0, 0, 0), " 25" },
        { "M/d/yyyy", Make(1996, 12, 25, 0, 0, 0), "12/25/1996" },
        // A run of 'y' letters is one year field.
        { "yyyy", Make(1996, 1, 1, 0, 0, 0), "1996" },
        { "m/d/yyyy", Make(2024, 2, 9, 0, 0, 0), "2/9/2024" },
        { "yyy/m", Make(1996, 5, 1, 0, 0, 0), "1996/5" },
        { "hh:mm:ss", Make(0, 0, 0, 9, 0, 3), "9:0:03" },
        // "M/" makes the month numeric; the M after A is still not a month, the
        // slash is copied and P adds nothing.
        { "h:mm AM/PM", Make(0, 0, 0, 15, 30, 0), "3:30 PM/" },
        { "x#d!", Make(0, 0, 6, 0, 0, 0), "6" },
        // Seconds take two mask characters, whatever the second one is.
        { "s d", Make(0, 0, 6, 0, 0, 0), "006" },
        { "q", Make(1, 1, 1, 1, 1, 1), "" },
        // Look-ahead at the very end of the mask stops at the end.
        { "hh:m", Make(0, 0, 0, 8, 4, 0), "8:" },
        { "hh:mm m", Make(0, 0, 0, 8, 4, 0), "8:4 " },
        { "mmm mm", Make(0, 12, 0, 0, 0, 0), "Dec " },
        { "d h", Make(0, 0, 2, 5, 0, 0), "2 5" },
        { "d:mm", Make(0, 0, 3, 0, 7, 0), "3:7" },
        { "dd d", Make(0, 0, 3, 0, 0, 0), "3 3" },
        { "ddd", Make(0, 0, 3, 0, 0, 0), "33" },
        { "mm:s", Make(0, 0, 0, 0, 4, 9), "4:09" },
        { "m/P", Make(0, 6, 0, 0, 0, 0), "6/" },
        { "m/mm", Make(0, 6, 0, 0, 0, 0), "6/66" },
    };
    const CZKDateLocale locale = UsLocale();
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, (LPCTSTR)c.value.Format(c.mask, locale)) << c.mask;
}

TEST(ZKDateTime, Format_EmptyMaskUsesTheLocaleFormats)
{
    const CZKDateLocale locale = UsLocale();
    EXPECT_STREQ("10:30:00", (LPCTSTR)Make(0, 0, 0, 10, 30, 0).Format("", locale));
    EXPECT_STREQ("12/25/1996", (LPCTSTR)Make(1996, 12, 25, 10, 30, 0).Format("", locale));
}

TEST(ZKDateTime, Format_WithTheUserLocale)
{
    // Masks that only copy their own separators read the same on every locale.
    EXPECT_STREQ("12/25/96 14:5:07",
                 (LPCTSTR)Make(1996, 12, 25, 14, 5, 7).Format("m/d/y hh:mm:ss"));
    const CZKDateLocale user = CZKDateLocale::FromUser(TRUE);
    EXPECT_FALSE(user.m_strTimeFormat.IsEmpty());
    const CZKDateTime value = Make(0, 0, 0, 10, 30, 0);
    EXPECT_STREQ((LPCTSTR)value.Format("", user), (LPCTSTR)value.Format(""));
    EXPECT_STREQ((LPCTSTR)user.m_strMonthAbbrev[11], (LPCTSTR)Make(1996, 12, 1, 0, 0, 0).Format("mmm"));
}

TEST(ZKDateTime, Body_IsSixWordsAndTheSpareWord)
{
    CZKDateTime value = Make(1996, 12, 25, 14, 5, 7);
    value.m_dwSpare = 0x01020304;
    const Bytes expected = ByteComposer().Word(1996).Word(12).Word(25).Word(14).Word(5).Word(7)
                               .Dword(0x01020304);
    EXPECT_EQ(expected, StoreBytes([&](CArchive& ar) { value.Serialize(ar); }));

    CZKDateTime read;
    LoadBytes(expected, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(value, read);
}

TEST(ZKDateTime, CopyAndAssignTakeAllSevenMembers)
{
    CZKDateTime value = Make(1, 2, 3, 4, 5, 6);
    value.m_dwSpare = 9;
    CZKDateTime copy(value);
    EXPECT_EQ(value, copy);
    CZKDateTime assigned;
    assigned = value;
    EXPECT_EQ(value, assigned);
    assigned = assigned;
    EXPECT_EQ(value, assigned);
}
