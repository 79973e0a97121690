#pragma once

#include "framework/core/Core.h"

// The user-locale settings that steer CZKDateTime::Format; read once per call
// so that a value formats the same way throughout one mask.
struct CZKDateLocale
{
    char    m_chDateSep;        // LOCALE_SDATE, first character
    CString m_strShortDate;     // LOCALE_SSHORTDATE
    CString m_strTimeFormat;    // LOCALE_STIMEFORMAT
    CString m_strMonthAbbrev[12];   // LOCALE_SABBREVMONTHNAME1..12

    CZKDateLocale();

    // The user default locale; month names only when asked for, since most
    // masks never show them.
    static CZKDateLocale FromUser(BOOL withMonthNames);
};

// A date-time of six unsigned 16-bit fields and a spare word that is always
// 0. No range is enforced: any field may hold any 16-bit number.
class CZKDateTime : public CObject
{
    DECLARE_SERIAL(CZKDateTime)
public:
    CZKDateTime();
    CZKDateTime(const CZKDateTime& other);
    CZKDateTime& operator=(const CZKDateTime& other);
    virtual ~CZKDateTime();

    // Body: six WORDs then the spare DWORD, 16 bytes, no version word.
    virtual void Serialize(CArchive& ar);

    // Replaces the value by what the loosely written text holds; always TRUE.
    BOOL Parse(CString text);

    // Renders the value through a picture mask with the user's locale.
    CString Format(CString mask) const;
    // The same with the locale given, for callers that hold one already.
    CString Format(CString mask, const CZKDateLocale& locale) const;

    // TRUE when all six fields are 0 (the spare word is not looked at).
    BOOL IsZero() const;
    BOOL operator==(const CZKDateTime& other) const;
    BOOL operator!=(const CZKDateTime& other) const { return !(*this == other); }

    WORD  m_nYear;      // full year, 0 when unset
    WORD  m_nMonth;     // 1..12, 0 when unset
    WORD  m_nDay;       // 1..31, 0 when unset
    WORD  m_nHour;
    WORD  m_nMinute;
    WORD  m_nSecond;
    DWORD m_dwSpare;
};
