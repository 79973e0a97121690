/*
 * Converts date and time values between separate number fields, text and archive. Parse first
 * sorts the numbers of a text into date and time slots by the separator after them, then decides
 * from their size which is year, month or day. Format works the other way: it scans the whole mask
 * once to learn how each field is meant, then walks it letter by letter. The user's locale
 * supplies the default masks, the date separator and the month names. Both directions match
 * letters case-sensitively.
 */
#include "grid/data/ZKDateTime.h"

#include "grid/data/ArchiveFields.h"

#include <climits>

IMPLEMENT_SERIAL(CZKDateTime, CObject, 1)

namespace
{
// The locale's formats are read into buffers of 50 characters.
const int kLocaleBuffer = 50;

CString ReadLocale(LCTYPE type)
{
    char buffer[kLocaleBuffer];
    // The call returns 0 on failure, including a value too long for the buffer; the callers then
    // get an empty string.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, kLocaleBuffer) <= 0)
        return CString();
    buffer[kLocaleBuffer - 1] = '\0';
    return CString(buffer);
}

BOOL Contains(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
}

CZKDateLocale::CZKDateLocale()
    : m_chDateSep('/')
{
}

CZKDateLocale CZKDateLocale::FromUser(BOOL withMonthNames)
{
    CZKDateLocale locale;
    CString sep = ReadLocale(LOCALE_SDATE);
    // Only the first character of the separator is kept. '\0' stands for none and is tested for in
    // Format.
    locale.m_chDateSep = sep.IsEmpty() ? '\0' : sep[0];
    locale.m_strShortDate = ReadLocale(LOCALE_SSHORTDATE);
    locale.m_strTimeFormat = ReadLocale(LOCALE_STIMEFORMAT);
    if (withMonthNames)
    {
        // The twelve abbreviated-name constants are consecutive, so January is i = 0 and December
        // i = 11.
        for (int i = 0; i < 12; ++i)
            locale.m_strMonthAbbrev[i] = ReadLocale(LOCALE_SABBREVMONTHNAME1 + i);
    }
    return locale;
}

CZKDateTime::CZKDateTime()
    : m_nYear(0), m_nMonth(0), m_nDay(0), m_nHour(0), m_nMinute(0), m_nSecond(0), m_dwSpare(0)
{
}

// The fields have no values before the assignment, so a field missing from operator= would be left
// random in a copy.
CZKDateTime::CZKDateTime(const CZKDateTime& other)
    : CObject()
{
    *this = other;
}

CZKDateTime& CZKDateTime::operator=(const CZKDateTime& other)
{
    m_nYear = other.m_nYear;
    m_nMonth = other.m_nMonth;
    m_nDay = other.m_nDay;
    m_nHour = other.m_nHour;
    m_nMinute = other.m_nMinute;
    m_nSecond = other.m_nSecond;
    m_dwSpare = other.m_dwSpare;
    return *this;
}

CZKDateTime::~CZKDateTime()
{
}

// There is no version word here, so the order of the fields is the whole agreement between storing
// and loading.
void CZKDateTime::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nYear << m_nMonth << m_nDay << m_nHour << m_nMinute << m_nSecond << m_dwSpare;
    }
    else
    {
        ar >> m_nYear >> m_nMonth >> m_nDay >> m_nHour >> m_nMinute >> m_nSecond >> m_dwSpare;
    }
}

// The spare value is left out here but counts in operator==, so a zero date can still differ from
// a newly constructed one.
BOOL CZKDateTime::IsZero() const
{
    return m_nYear == 0 && m_nMonth == 0 && m_nDay == 0
        && m_nHour == 0 && m_nMinute == 0 && m_nSecond == 0;
}

BOOL CZKDateTime::operator==(const CZKDateTime& other) const
{
    return m_nYear == other.m_nYear && m_nMonth == other.m_nMonth && m_nDay == other.m_nDay
        && m_nHour == other.m_nHour && m_nMinute == other.m_nMinute
        && m_nSecond == other.m_nSecond && m_dwSpare == other.m_dwSpare;
}

BOOL CZKDateTime::Parse(CString text)
{
    static const char* const kMonths[12] = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"
    };

    // 0 marks a free slot in both arrays.
    int date[3] = { 0, 0, 0 };
    int time[3] = { 0, 0, 0 };
    BOOL dateMode = FALSE;
    BOOL pm = FALSE;

    // A month name takes date slot 0, so the numbers of "15-Mar-2024" go to slots 1 and 2 and are
    // read as day 15 and year 2024.
    for (int i = 0; i < 12; ++i)
    {
        if (Contains(text, kMonths[i]))
        {
            date[0] = i + 1;
            break;
        }
    }

    // The digit run is accumulated as a number that saturates, so a long run
    // neither overflows nor needs a buffer.
    long long number = 0;
    BOOL haveDigits = FALSE;
    // Puts the finished number into the first free slot of the current kind; further numbers are
    // dropped once three slots are taken. A separator with no digits before it passes 0, which
    // leaves the slot free, as with the second '-' in "15-Mar-2024".
    auto take = [&]() {
        int value = (int)number;
        int* slots = dateMode ? date : time;
        for (int k = 0; k < 3; ++k)
        {
            if (slots[k] == 0)
            {
                slots[k] = value;
                break;
            }
        }
        number = 0;
        haveDigits = FALSE;
    };

    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
        {
            number = number * 10 + (c - '0');
            // Clamping after each digit keeps the next step, at most 2147483647 * 10 + 9, within
            // 64 bits and the final value within an int.
            if (number > INT_MAX)
                number = INT_MAX;
            haveDigits = TRUE;
        }
        else if (c == '-' || c == '.' || c == '/')
        {
            // The mode is set before the number is stored, because a separator tells the kind of
            // the number in front of it. In "3/15/2024 10:30" the space stores 2024 still in date
            // mode, and the colon then switches to time for the 10.
            dateMode = TRUE;
            take();
        }
        else if (c == ':')
        {
            dateMode = FALSE;
            take();
        }
        else if (c == ' ')
        {
            take();
        }
        else if (c == 'P')
        {
            // A capital P anywhere in the text counts as the afternoon mark.
            pm = TRUE;
        }
    }
    // The last number has no separator after it and takes the kind of the one before: the 30 of
    // "10:30" becomes the minute.
    if (haveDigits)
        take();

    WORD year = 0, month = 0, day = 0;
    // The first number is judged by size alone: 3 is taken as a month, 15 as a day, 2024 as a
    // year.
    if (date[0] != 0)
    {
        if (date[0] >= 1 && date[0] <= 12)
            month = (WORD)date[0];
        else if (date[0] >= 13 && date[0] <= 30)
            day = (WORD)date[0];
        else if (date[0] >= 31)
            year = (WORD)date[0];
    }
    if (date[1] != 0)
    {
        // The second number depends on what the first one was: 15 after month 3 is the day, while
        // 3 after day 15 or year 2024 is the month.
        const int d2 = date[1];
        if (d2 <= 31 && month != 0 && day == 0)
            day = (WORD)d2;
        else if (d2 <= 12 && month == 0)
            month = (WORD)d2;
        else if (d2 <= 31)
            day = (WORD)d2;
    }
    if (date[2] != 0)
    {
        // The third number fills what is left. In "3/15/2024" that is the year; in "2024-03-15"
        // the year is known and 15 becomes the day.
        const int d3 = date[2];
        if (d3 <= 31 && month != 0)
        {
            if (year == 0)
                year = (WORD)d3;
            else if (day == 0)
                day = (WORD)d3;
        }
        else if (year == 0)
        {
            year = (WORD)d3;
        }
    }

    int hour = time[0];
    // 3 PM becomes 15, while 12 PM stays 12.
    if (pm && hour < 12)
        hour += 12;

    // Two-digit years are split at 38: 24 gives 2024, 37 gives 2037, 38 gives 1938. A year of 0,
    // where none was found, also becomes 2000.
    if (year < 100)
        year = (WORD)(year < 38 ? 2000 + year : 1900 + year);

    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    m_nHour = (WORD)hour;
    m_nMinute = (WORD)time[1];
    m_nSecond = (WORD)time[2];
    m_dwSpare = 0;
    // The result is TRUE whatever the text holds.
    return TRUE;
}

CString CZKDateTime::Format(CString mask) const
{
    // Month names are read only for a mask that can show them.
    CZKDateLocale locale = CZKDateLocale::FromUser(FALSE);
    CString effective = mask;
    if (effective.IsEmpty())
    {
        // A value without a date is shown with the time format, any other with the short date.
        effective = (m_nYear == 0 && m_nMonth == 0 && m_nDay == 0)
            ? locale.m_strTimeFormat : locale.m_strShortDate;
    }
    if (Contains(effective, "mmm"))
        locale = CZKDateLocale::FromUser(TRUE);
    return Format(effective, locale);
}

CString CZKDateTime::Format(CString mask, const CZKDateLocale& locale) const
{
    // Serves callers that bring their own locale. If the locale's format is empty as well, the
    // mask has no length and the result is an empty string.
    if (mask.IsEmpty())
    {
        mask = (m_nYear == 0 && m_nMonth == 0 && m_nDay == 0)
            ? locale.m_strTimeFormat : locale.m_strShortDate;
    }

    const int monthMode = Contains(mask, "mmm") ? 2 : 0;
    // A colon next to "mm" is what tells minutes from a month.
    const BOOL minutesOn = Contains(mask, "mm:") || Contains(mask, ":mm");
    int monthModeFinal = monthMode;
    if (monthMode != 2)
    {
        static const char* const kNumericMonth[] = { "m/", "/m", "m-", "-m", "m.", ".m" };
        BOOL numeric = FALSE;
        for (const char* part : kNumericMonth)
            numeric = numeric || Contains(mask, part);
        // The list above knows just the small m; the capital M of a mask such as "M/d/yyyy" is
        // recognized by the locale's separator. Without the '\0' test mSep would shrink to "M" and
        // match any capital M.
        if (!numeric && locale.m_chDateSep != '\0')
        {
            const char sepM[3] = { locale.m_chDateSep, 'M', '\0' };
            const char mSep[3] = { 'M', locale.m_chDateSep, '\0' };
            numeric = Contains(mask, sepM) || Contains(mask, mSep);
        }
        monthModeFinal = numeric ? 1 : 0;
    }
    const int yearMode = Contains(mask, "yy") ? 2 : (Contains(mask, "y") ? 1 : 0);
    const int dayMode = Contains(mask, "dd") ? 2 : (Contains(mask, "d") ? 1 : 0);
    const int hourMode = Contains(mask, "hh") ? 2 : (Contains(mask, "h") ? 1 : 0);
    const BOOL secondsOn = Contains(mask, "s");
    const BOOL ampmOn = Contains(mask, "A");

    // Every look-ahead goes through this, so no step reads past the mask.
    const int length = mask.GetLength();
    auto at = [&](int index) -> char { return index < length ? mask[index] : '\0'; };

    CString result;
    int i = 0;
    while (i < length)
    {
        const char c = mask[i];
        // The number of mask characters this round uses up.
        int step = 1;
        switch (c)
        {
        case ' ': case '-': case '.': case '/': case ':':
            result += c;
            break;
        case 'A':
            if (ampmOn)
                result += m_nHour > 12 ? "PM" : "AM";
            break;
        case 'M': case 'm':
            if (monthModeFinal == 2 && at(i + 1) == 'm' && at(i + 2) == 'm')
            {
                // Month 0, as in a value without a date, has no name and must not index the array;
                // the three letters are skipped all the same.
                if (m_nMonth >= 1 && m_nMonth <= 12)
                    result += locale.m_strMonthAbbrev[m_nMonth - 1];
                step = 3;
            }
            else if (minutesOn && at(i + 1) == 'm')
            {
                result += Number(m_nMinute);
                step = 2;
            }
            else if (monthModeFinal == 1 && !(i > 0 && (mask[i - 1] == 'A' || mask[i - 1] == 'P')))
            {
                // The M after an A or P belongs to a morning or afternoon mark and is not a month.
                // For 15 March 2024, "M/d/yyyy" gives "3/15/2024".
                result += Number(m_nMonth);
            }
            break;
        case 'P':
            if (at(i + 1) == '/')
                step = 2;
            break;
        case 'd':
            if (dayMode != 0)
                result += Number(m_nDay);
            // Steps over the second letter of "dd", which would otherwise write the day again.
            if (dayMode == 2)
                step = 2;
            break;
        case 'h':
            // With an A in the mask hour 15 is shown as 3, without it as 15.
            if (hourMode != 0)
                result += Number(ampmOn && m_nHour > 12 ? m_nHour - 12 : m_nHour);
            if (hourMode == 2)
                step = 2;
            break;
        case 's':
            if (secondsOn)
            {
                CString seconds;
                // Padded to two digits, so 5 seconds appear as "05".
                seconds.Format("%02d", (int)m_nSecond);
                result += seconds;
                step = 2;
            }
            break;
        case 'y':
            // A run of 'y' letters ("yy", "yyyy") is one year field.
            step = 0;
            // The current letter is a 'y', so the step ends up at least 1 and the outer loop moves
            // on; past the end, at() gives '\0' and stops the run.
            while (at(i + step) == 'y')
                ++step;
            if (yearMode == 2)
            {
                result += Number(m_nYear);
            }
            else if (yearMode == 1)
            {
                CString year = Number(m_nYear);
                // A single 'y' shows the last two digits: 2024 gives "24" and 2005 gives "05".
                result += m_nYear >= 10 ? year.Right(2) : year;
            }
            break;
        // Characters without a case of their own are dropped: "d, yyyy" gives "15 2024" with no
        // comma.
        default:
            break;
        }
        i += step;
    }
    return result;
}
