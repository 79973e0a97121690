#pragma once
// CString: an 8-bit string with value semantics.

#include "framework/core/Types.h"
#include <stdarg.h>
#include <string>

class CArchive;

// Text buffers come from pools of a few sizes (CFixedAlloc, locked), as
// the framework's strings did: a large document holds hundreds of thousands
// of texts, and Wine's heap costs a header and a few hundred nanoseconds
// for each. Longer texts go to the heap. A pool keeps its blocks for later
// strings until its last string is freed.
void* AFXAPI AfxStringAlloc(size_t nBytes);
void AFXAPI AfxStringFree(void* p, size_t nBytes);

template <class T>
struct CStringAllocator
{
    typedef T value_type;
    CStringAllocator() noexcept {}
    template <class U>
    CStringAllocator(const CStringAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return (T*)AfxStringAlloc(n * sizeof(T)); }
    void deallocate(T* p, size_t n) noexcept { AfxStringFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const CStringAllocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const CStringAllocator<U>&) const noexcept { return false; }
};

typedef std::basic_string<char, std::char_traits<char>, CStringAllocator<char>> CStringBuffer;

class CString
{
public:
    CString() {}
    CString(const CString& stringSrc) : m_str(stringSrc.m_str) {}
    CString(CString&& stringSrc) noexcept : m_str(std::move(stringSrc.m_str)) {}
    CString(LPCSTR lpsz) { if (lpsz != NULL) m_str = lpsz; }
    CString(LPCSTR lpch, int nLength);
    CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}
    CString(LPCWSTR lpsz);                     // converted with the ANSI code page
    CString(LPCWSTR lpch, int nLength);
    explicit CString(char ch, int nRepeat = 1);

    int GetLength() const { return (int)m_str.size(); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    char GetAt(int nIndex) const { return m_str[(size_t)nIndex]; }
    char operator[](int nIndex) const { return m_str[(size_t)nIndex]; }
    void SetAt(int nIndex, char ch) { m_str[(size_t)nIndex] = ch; }
    operator LPCTSTR() const { return m_str.c_str(); }

    CString& operator=(const CString& stringSrc) { m_str = stringSrc.m_str; return *this; }
    CString& operator=(CString&& stringSrc) noexcept { m_str = std::move(stringSrc.m_str); return *this; }
    CString& operator=(LPCSTR lpsz);
    CString& operator=(LPCWSTR lpsz);
    CString& operator=(const unsigned char* psz) { return *this = reinterpret_cast<LPCSTR>(psz); }
    CString& operator=(char ch);

    CString& operator+=(const CString& string) { m_str += string.m_str; return *this; }
    CString& operator+=(LPCSTR lpsz) { if (lpsz != NULL) m_str += lpsz; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }

    friend CString AFXAPI operator+(const CString& string1, const CString& string2);
    friend CString AFXAPI operator+(const CString& string, LPCSTR lpsz);
    friend CString AFXAPI operator+(LPCSTR lpsz, const CString& string);
    friend CString AFXAPI operator+(const CString& string, char ch);
    friend CString AFXAPI operator+(char ch, const CString& string);

    // strcmp / lstrcmpi / strcoll semantics: <0, 0, >0.
    int Compare(LPCSTR lpsz) const;
    int CompareNoCase(LPCSTR lpsz) const;
    int Collate(LPCSTR lpsz) const;
    int CollateNoCase(LPCSTR lpsz) const;

    // Out-of-range arguments are clamped as the framework does.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCSTR lpszCharSet) const;
    CString SpanExcluding(LPCSTR lpszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    int Replace(char chOld, char chNew);
    int Replace(LPCSTR lpszOld, LPCSTR lpszNew);
    int Remove(char chRemove);
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, LPCSTR pstr);
    int Delete(int nIndex, int nCount = 1);

    void TrimLeft();                           // white space
    void TrimLeft(char chTarget);
    void TrimLeft(LPCSTR lpszTargets);
    void TrimRight();
    void TrimRight(char chTarget);
    void TrimRight(LPCSTR lpszTargets);

    // -1 when not found.
    int Find(char ch) const;
    int Find(char ch, int nStart) const;
    int Find(LPCSTR lpszSub) const;
    int Find(LPCSTR lpszSub, int nStart) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR lpszCharSet) const;

    // Checked by the compiler: a CString argument must be cast to LPCTSTR
    // (it cannot travel through "..." as the framework's could).
    void Format(LPCSTR lpszFormat, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));
    void Format(UINT nFormatID, ...);          // the format is a string resource
    void FormatV(LPCSTR lpszFormat, va_list argList);

    // From the string table of the program's own module.
    BOOL LoadString(UINT nID);

    // A writable buffer of at least nMinBufLength characters plus a terminator;
    // ReleaseBuffer(-1) takes the length up to the first zero.
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPSTR GetBufferSetLength(int nNewLength);
    void FreeExtra();

    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;

private:
    // Reads straight from the archive's buffer into the string.
    friend CArchive& AFXAPI operator>>(CArchive& ar, CString& string);

    CStringBuffer m_str;
};

inline bool AFXAPI operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
inline bool AFXAPI operator==(const CString& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
inline bool AFXAPI operator==(LPCSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
inline bool AFXAPI operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
inline bool AFXAPI operator!=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
inline bool AFXAPI operator!=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
inline bool AFXAPI operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
inline bool AFXAPI operator<(const CString& s1, LPCSTR s2) { return s1.Compare(s2) < 0; }
inline bool AFXAPI operator<(LPCSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
inline bool AFXAPI operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
inline bool AFXAPI operator>(const CString& s1, LPCSTR s2) { return s1.Compare(s2) > 0; }
inline bool AFXAPI operator>(LPCSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
inline bool AFXAPI operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
inline bool AFXAPI operator<=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) <= 0; }
inline bool AFXAPI operator<=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
inline bool AFXAPI operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
inline bool AFXAPI operator>=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) >= 0; }
inline bool AFXAPI operator>=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }
