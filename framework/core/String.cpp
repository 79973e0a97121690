/*
 * Implements CString over the CStringBuffer in m_str, together with the pooled memory for small
 * string buffers. Indexes and counts are clamped into range before they reach the buffer, whose
 * own functions throw on a position past the end. Searches and comparisons built on C functions
 * stop at the first '\0', while those that use the buffer itself see its full length. Wide text is
 * converted through the ANSI code page on the way in and out. Direct writes go through GetBuffer
 * and must be closed with ReleaseBuffer.
 */
#include "framework/core/String.h"
#include "framework/core/FixedAlloc.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <vector>

namespace
{
// A negative nLength means that lpsz ends in a '\0'. The first call only measures, since one wide
// character may need several bytes, and the second converts.
CStringBuffer FromWide(LPCWSTR lpsz, int nLength)
{
    CStringBuffer result;
    if (lpsz == NULL || nLength == 0)
        return result;
    int n = WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, NULL, 0, NULL, NULL);
    if (n <= 0)
        return result;
    result.resize((size_t)n);
    WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, &result[0], n, NULL, NULL);
    // With a negative length the API counts the terminator too: L"ab" gives 3 bytes, and the last
    // is dropped to leave a length of 2.
    if (nLength < 0 && !result.empty() && result.back() == '\0')
        result.pop_back();
    return result;
}

bool IsIn(char ch, LPCSTR lpszSet)
{
    // strchr also finds the set's own terminator, so without the first test '\0' would belong to
    // every set.
    return ch != '\0' && lpszSet != NULL && strchr(lpszSet, ch) != NULL;
}
} // namespace

namespace
{
// Sizes as the string asks for them (capacity + 1, doubled when it grows).
CFixedAlloc g_stringAlloc32(32, 128);
// The blocks of each pool hold 4096 bytes of places: 32 * 128, 64 * 64 and 128 * 32.
CFixedAlloc g_stringAlloc64(64, 64);
CFixedAlloc g_stringAlloc128(128, 32);

// Picks the smallest pool that fits, so 33 bytes take a place of 64. NULL, from 129 bytes up,
// means the heap.
CFixedAlloc* StringPool(size_t nBytes)
{
    if (nBytes <= 32)
        return &g_stringAlloc32;
    if (nBytes <= 64)
        return &g_stringAlloc64;
    return nBytes <= 128 ? &g_stringAlloc128 : NULL;
}
} // namespace

void* AFXAPI AfxStringAlloc(size_t nBytes)
{
    CFixedAlloc* pPool = StringPool(nBytes);
    return pPool != NULL ? pPool->Alloc() : ::operator new(nBytes);
}

// nBytes must be the size given to AfxStringAlloc: it alone decides which pool, or the heap, the
// memory goes back to.
void AFXAPI AfxStringFree(void* p, size_t nBytes)
{
    CFixedAlloc* pPool = StringPool(nBytes);
    if (pPool != NULL)
        pPool->Free(p);
    else
        ::operator delete(p);
}

// Copies exactly nLength characters, any '\0' included, so that many must be readable.
CString::CString(LPCSTR lpch, int nLength)
{
    if (lpch != NULL && nLength > 0)
        m_str.assign(lpch, (size_t)nLength);
}

CString::CString(LPCWSTR lpsz) : m_str(FromWide(lpsz, -1)) {}

// A negative length becomes 0 here, because FromWide would take it to mean terminated text.
CString::CString(LPCWSTR lpch, int nLength) : m_str(FromWide(lpch, nLength > 0 ? nLength : 0)) {}

CString::CString(char ch, int nRepeat)
{
    if (nRepeat > 0)
        m_str.assign((size_t)nRepeat, ch);
}

CString& CString::operator=(LPCSTR lpsz)
{
    // The buffer cannot be assigned from a null pointer, so NULL is handled apart and empties the
    // string.
    if (lpsz == NULL)
        m_str.clear();
    else
        m_str = lpsz;
    return *this;
}

CString& CString::operator=(LPCWSTR lpsz)
{
    m_str = FromWide(lpsz, -1);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

CString AFXAPI operator+(const CString& string1, const CString& string2)
{
    CString s(string1);
    s += string2;
    return s;
}

CString AFXAPI operator+(const CString& string, LPCSTR lpsz)
{
    CString s(string);
    s += lpsz;
    return s;
}

CString AFXAPI operator+(LPCSTR lpsz, const CString& string)
{
    CString s(lpsz);
    s += string;
    return s;
}

CString AFXAPI operator+(const CString& string, char ch)
{
    CString s(string);
    s += ch;
    return s;
}

CString AFXAPI operator+(char ch, const CString& string)
{
    CString s(ch);
    s += string;
    return s;
}

// NULL compares as an empty string. Only the sign of the result has a meaning.
int CString::Compare(LPCSTR lpsz) const
{
    return strcmp(m_str.c_str(), lpsz != NULL ? lpsz : "");
}

int CString::CompareNoCase(LPCSTR lpsz) const
{
    return _stricmp(m_str.c_str(), lpsz != NULL ? lpsz : "");
}

// Orders by the collation rules of the current C locale, where Compare goes by byte values.
int CString::Collate(LPCSTR lpsz) const
{
    return strcoll(m_str.c_str(), lpsz != NULL ? lpsz : "");
}

int CString::CollateNoCase(LPCSTR lpsz) const
{
    return _stricoll(m_str.c_str(), lpsz != NULL ? lpsz : "");
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength() - nFirst);
}

// Takes whatever part of the range exists: on "hello", Mid(3, 10) has its count cut to 2 and gives
// "lo". Comparing the count with nLength - nFirst avoids the sum nFirst + nCount, which could
// overflow.
CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    if (nFirst >= nLength)
        return CString();
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    return CString(m_str.c_str() + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    int nLength = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > nLength)
        nCount = nLength;
    // On "hello", Right(2) starts at 5 - 2 = 3 and gives "lo".
    return CString(m_str.c_str() + (nLength - nCount), nCount);
}

// Keeps the leading run of characters found in the set: "12ab" with the digits as set gives "12".
// The set must not be NULL.
CString CString::SpanIncluding(LPCSTR lpszCharSet) const
{
    return Left((int)strspn(m_str.c_str(), lpszCharSet));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const
{
    return Left((int)strcspn(m_str.c_str(), lpszCharSet));
}

void CString::MakeUpper()
{
    // The cast keeps bytes above 127 from reaching toupper as negative values, for which it is
    // undefined.
    for (char& ch : m_str)
        ch = (char)toupper((unsigned char)ch);
}

void CString::MakeLower()
{
    for (char& ch : m_str)
        ch = (char)tolower((unsigned char)ch);
}

void CString::MakeReverse()
{
    m_str.assign(m_str.rbegin(), m_str.rend());
}

int CString::Replace(char chOld, char chNew)
{
    int nCount = 0;
    if (chOld == chNew)
        return 0;
    for (char& ch : m_str)
        if (ch == chOld)
        {
            ch = chNew;
            nCount++;
        }
    return nCount;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew)
{
    // An empty search text would match at the same place for ever, as start would never advance.
    if (lpszOld == NULL || *lpszOld == '\0')
        return 0;
    CStringBuffer strNew = lpszNew != NULL ? lpszNew : "";
    size_t nOldLen = strlen(lpszOld);
    int nCount = 0;
    CStringBuffer result;
    size_t start = 0;
    // The search goes on behind each match and never looks at inserted text, so replacing "a" by
    // "aa" ends. In "aaa", "aa" by "b" matches once and gives "ba".
    for (size_t found; (found = m_str.find(lpszOld, start)) != CStringBuffer::npos; start = found + nOldLen)
    {
        result.append(m_str, start, found - start);
        result += strNew;
        nCount++;
    }
    if (nCount > 0)
    {
        result.append(m_str, start, CStringBuffer::npos);
        // m_str stays untouched until this swap, so either argument may point into this string.
        m_str.swap(result);
    }
    return nCount;
}

int CString::Remove(char chRemove)
{
    size_t nOld = m_str.size();
    CStringBuffer result;
    for (char ch : m_str)
        if (ch != chRemove)
            result += ch;
    m_str.swap(result);
    return (int)(nOld - m_str.size());
}

// An index below 0 inserts at the start and one past the end appends. The result is the new
// length.
int CString::Insert(int nIndex, char ch)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > GetLength())
        nIndex = GetLength();
    m_str.insert((size_t)nIndex, 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, LPCSTR pstr)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > GetLength())
        nIndex = GetLength();
    if (pstr != NULL)
        m_str.insert((size_t)nIndex, pstr);
    return GetLength();
}

// A negative index moves to 0 without shortening the count: on "hello", Delete(-2, 3) leaves "lo".
// A count that runs past the end removes the rest.
int CString::Delete(int nIndex, int nCount)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < GetLength())
        m_str.erase((size_t)nIndex, (size_t)nCount);
    return GetLength();
}

void CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_str.size() && isspace((unsigned char)m_str[n]))
        n++;
    // The run is counted first and erased in one step, so the remaining text moves only once.
    m_str.erase(0, n);
}

void CString::TrimLeft(char chTarget)
{
    size_t n = 0;
    while (n < m_str.size() && m_str[n] == chTarget)
        n++;
    m_str.erase(0, n);
}

void CString::TrimLeft(LPCSTR lpszTargets)
{
    size_t n = 0;
    while (n < m_str.size() && IsIn(m_str[n], lpszTargets))
        n++;
    m_str.erase(0, n);
}

void CString::TrimRight()
{
    size_t n = m_str.size();
    // The test of n comes first, so a string of nothing but white space stops at 0 instead of
    // reading before the start.
    while (n > 0 && isspace((unsigned char)m_str[n - 1]))
        n--;
    m_str.resize(n);
}

void CString::TrimRight(char chTarget)
{
    size_t n = m_str.size();
    while (n > 0 && m_str[n - 1] == chTarget)
        n--;
    m_str.resize(n);
}

void CString::TrimRight(LPCSTR lpszTargets)
{
    size_t n = m_str.size();
    while (n > 0 && IsIn(m_str[n - 1], lpszTargets))
        n--;
    m_str.resize(n);
}

int CString::Find(char ch) const
{
    return Find(ch, 0);
}

// The result counts from the start of the string, not from nStart.
int CString::Find(char ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    if (nStart >= GetLength())
        return -1;
    size_t found = m_str.find(ch, (size_t)nStart);
    return found == CStringBuffer::npos ? -1 : (int)found;
}

int CString::Find(LPCSTR lpszSub) const
{
    return Find(lpszSub, 0);
}

int CString::Find(LPCSTR lpszSub, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    // A start equal to the length is allowed, so an empty lpszSub is found there and gives the
    // length itself.
    if (lpszSub == NULL || nStart > GetLength())
        return -1;
    const char* found = strstr(m_str.c_str() + nStart, lpszSub);
    return found == NULL ? -1 : (int)(found - m_str.c_str());
}

int CString::ReverseFind(char ch) const
{
    const char* found = strrchr(m_str.c_str(), ch);
    // strrchr would find the terminator for '\0', which is not part of the text, so that case
    // answers -1.
    return found == NULL || ch == '\0' ? -1 : (int)(found - m_str.c_str());
}

int CString::FindOneOf(LPCSTR lpszCharSet) const
{
    if (lpszCharSet == NULL)
        return -1;
    const char* found = strpbrk(m_str.c_str(), lpszCharSet);
    return found == NULL ? -1 : (int)(found - m_str.c_str());
}

void CString::Format(LPCSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    FormatV(lpszFormat, argList);
    va_end(argList);
}

// If the string cannot be loaded, strFormat is empty and so is the result.
void CString::Format(UINT nFormatID, ...)
{
    CString strFormat;
    strFormat.LoadString(nFormatID);
    va_list argList;
    va_start(argList, nFormatID);
    FormatV(strFormat, argList);
    va_end(argList);
}

void CString::FormatV(LPCSTR lpszFormat, va_list argList)
{
    // Sized in a loop: the runtime's vsnprintf may answer -1 instead of the
    // needed length when the buffer is short.
    std::vector<char> buffer(256);
    for (;;)
    {
        va_list args;
        // vsnprintf uses up the list it is given, so each pass works on a fresh copy.
        va_copy(args, argList);
        int n = vsnprintf(buffer.data(), buffer.size(), lpszFormat, args);
        va_end(args);
        if (n >= 0 && (size_t)n < buffer.size())
        {
            // The text is built apart from m_str, so the format and the arguments may point into
            // this string.
            m_str.assign(buffer.data(), (size_t)n);
            return;
        }
        // A result of 300 characters does not fit in 256, so the next pass gets 301 with the
        // terminator. An answer of -1 gives no size, and 256 becomes 512.
        buffer.resize(n >= 0 ? (size_t)n + 1 : buffer.size() * 2);
    }
}

BOOL CString::LoadString(UINT nID)
{
    // A resource string can be longer than any first guess; grow until it fits.
    std::vector<char> buffer(256);
    for (;;)
    {
        // A NULL module name means the program's own executable, so the string is looked up in its
        // resources.
        int n = ::LoadStringA(GetModuleHandleA(NULL), nID, buffer.data(), (int)buffer.size());
        if (n <= 0)
        {
            m_str.clear();
            return FALSE;
        }
        // LoadStringA cuts long text to size - 1 characters. With 256 bytes a result of 255 may
        // therefore be cut and is tried again, while 254 is complete.
        if ((size_t)n < buffer.size() - 1)
        {
            m_str.assign(buffer.data(), (size_t)n);
            return TRUE;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The string's length becomes nMinBufLength at once, padded with '\0', until ReleaseBuffer sets
// the real one. After GetBuffer(10) and writing "hello", ReleaseBuffer(-1) cuts the length from 10
// to 5. Changing the string by other means can make the pointer stale.
LPSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetLength())
        m_str.resize((size_t)nMinBufLength);
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = (int)strlen(m_str.c_str());
    // The length can only stay or shrink here, since text past the buffer's size was never part of
    // it.
    if ((size_t)nNewLength > m_str.size())
        nNewLength = (int)m_str.size();
    m_str.resize((size_t)nNewLength);
}

// Unlike GetBuffer this also shortens the string, and a negative length empties it.
LPSTR CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(nNewLength > 0 ? (size_t)nNewLength : 0);
    return &m_str[0];
}

void CString::FreeExtra()
{
    m_str.shrink_to_fit();
}

// The caller owns the result and frees it with SysFreeString. An empty string gives an empty BSTR,
// while NULL means that the allocation failed.
BSTR CString::AllocSysString() const
{
    int n = MultiByteToWideChar(CP_ACP, 0, m_str.data(), (int)m_str.size(), NULL, 0);
    // n leaves out the terminator, because the source length was given; SysAllocStringLen adds
    // room for one and sets it.
    BSTR bstr = ::SysAllocStringLen(NULL, (UINT)n);
    if (bstr != NULL && n > 0)
        MultiByteToWideChar(CP_ACP, 0, m_str.data(), (int)m_str.size(), bstr, n);
    return bstr;
}

BSTR CString::SetSysString(BSTR* pbstr) const
{
    // *pbstr must hold a BSTR or NULL, as the old value is freed. The result is the same BSTR that
    // is stored there, so it must be freed only once.
    BSTR bstr = AllocSysString();
    ::SysFreeString(*pbstr);
    *pbstr = bstr;
    return bstr;
}
