/*
 * Checks CString against literal expected text, from formatting and searching to editing, raw
 * buffers and BSTR conversion. The table-driven tests compute their results while the case array
 * is built and compare them in one loop, so a failure names its row and the later rows still run.
 * The other tests change a string step by step, and an expectation there depends on the edits
 * before it.
 */
#include "framework/core/Core.h"

#include <gtest/gtest.h>

TEST(CString, FormatWithFlagsWidthPrecisionAndLongOutput)
{
    struct Case
    {
        const char* name;
        CString result;
        const char* expected;
    };
    CString a, b, c, d, e;
    // %05.1f rounds 3.14159 to 3.1 and fills with zeros to five characters, giving 003.1.
    a.Format("%d|%5d|%-5d|%05.1f", -42, 7, 7, 3.14159);
    // A variadic call does not convert a CString by itself, hence the cast. The temporary lives
    // until the full expression ends, so the pointer holds during the call.
    b.Format("%s and %c", (LPCTSTR)CString("text"), 'x');
    c.Format("%x %X %o %u", 255u, 255u, 8u, 4000000000u);
    d.Format("%lld %llu", 1234567890123LL, 9876543210ULL);
    e.Format("%.3s|%%", "abcdef");
    const Case cases[] = {
        {"ints and floats", a, "-42|    7|7    |003.1"},
        {"strings", b, "text and x"},
        {"radixes", c, "ff FF 10 4000000000"},
        {"64-bit", d, "1234567890123 9876543210"},
        {"precision of a string", e, "abc|%"},
    };
    for (const Case& t : cases)
        EXPECT_STREQ(t.expected, t.result) << t.name;

    CString longText;
    longText.Format("%s%s", (LPCTSTR)CString('a', 3000), (LPCTSTR)CString('b', 3000));
    EXPECT_EQ(6000, longText.GetLength()) << "longer than the first buffer";
    // Index 5999 is the last of 3000 + 3000 characters, so the tail was not cut off.
    EXPECT_EQ('b', longText[5999]);
}

TEST(CString, SubstringsClampTheirArguments)
{
    const CString s("abcdef");
    struct Case
    {
        const char* name;
        CString result;
        const char* expected;
    };
    // Mid(-3, 2) moves the start to 0 but keeps the count at 2, so it gives "ab" and not an empty
    // string.
    const Case cases[] = {
        {"Mid(2)", s.Mid(2), "cdef"},
        {"Mid(2, 2)", s.Mid(2, 2), "cd"},
        {"Mid(4, 10)", s.Mid(4, 10), "ef"},
        {"Mid(-3, 2)", s.Mid(-3, 2), "ab"},
        {"Mid(6)", s.Mid(6), ""},
        {"Mid(9, 2)", s.Mid(9, 2), ""},
        {"Mid(1, -1)", s.Mid(1, -1), ""},
        {"Left(10)", s.Left(10), "abcdef"},
        {"Left(-1)", s.Left(-1), ""},
        {"Right(2)", s.Right(2), "ef"},
        {"Right(10)", s.Right(10), "abcdef"},
        {"SpanIncluding", s.SpanIncluding("bac"), "abc"},
        {"SpanExcluding", s.SpanExcluding("dx"), "abc"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.result) << c.name;
}

TEST(CString, FindAnswersMinusOneOutsideTheString)
{
    const CString s("a.b.c");
    struct Case
    {
        const char* name;
        int result;
        int expected;
    };
    // A start equal to the length, 5, still matches an empty string, while 6 matches nothing.
    // FindOneOf goes by position in the string, not in the set: 'b' at 2 comes before 'c' at 4.
    const Case cases[] = {
        {"Find char", s.Find('.'), 1},
        {"Find char from 2", s.Find('.', 2), 3},
        {"Find char from the end", s.Find('.', 5), -1},
        {"Find char from beyond", s.Find('a', 99), -1},
        {"Find missing char", s.Find('x'), -1},
        {"Find string", s.Find("b.c"), 2},
        {"Find string from 3", s.Find(".c", 3), 3},
        {"Find empty string at the end", s.Find("", 5), 5},
        {"Find string from beyond", s.Find("a", 6), -1},
        {"ReverseFind", s.ReverseFind('.'), 3},
        {"ReverseFind missing", s.ReverseFind('x'), -1},
        {"FindOneOf", s.FindOneOf("cb"), 2},
        {"Find in empty", CString().Find('a'), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.result) << c.name;
}

TEST(CString, EditingOperations)
{
    CString s("  \tHello, World \r\n");
    s.TrimLeft();
    s.TrimRight();
    EXPECT_STREQ("Hello, World", s);
    CString t("xxabcxx");
    t.TrimLeft('x');
    // The argument is a set of characters: x, x and then c go, and b stops the trim.
    t.TrimRight("xc");
    EXPECT_STREQ("ab", t);
    CString r("one two one");
    EXPECT_EQ(2, r.Replace("one", "three"));
    EXPECT_STREQ("three two three", r);
    EXPECT_EQ(0, r.Replace("", "x"));
    EXPECT_EQ(1, r.Remove('w'));
    EXPECT_STREQ("three to three", r);
    CString m("MiXed");
    m.MakeUpper();
    EXPECT_STREQ("MIXED", m);
    m.MakeLower();
    m.MakeReverse();
    EXPECT_STREQ("dexim", m);
    CString i("ac");
    i.Insert(1, 'b');
    // An index past the end appends, so "abc" becomes "abcd" before the first character is
    // deleted.
    i.Insert(99, "d");
    i.Delete(0, 1);
    EXPECT_STREQ("bcd", i);
}

TEST(CString, BufferAccessAndComparison)
{
    CString s("abc");
    char* p = s.GetBuffer(10);
    strcpy(p, "hello");
    // Without a length, ReleaseBuffer measures up to the terminating null that strcpy wrote.
    s.ReleaseBuffer();
    EXPECT_EQ(5, s.GetLength());
    EXPECT_STREQ("hello", s);
    p = s.GetBuffer(0);
    p[1] = 'E';
    s.ReleaseBuffer(2);
    EXPECT_STREQ("hE", s);

    CString x("abc");
    EXPECT_TRUE(x == "abc" && "abc" == x && x != CString("abd") && x < "abd" && x > "ab");
    EXPECT_EQ(0, x.CompareNoCase("ABC"));
    EXPECT_STREQ("abc!d", x + '!' + "d");
    EXPECT_STREQ("zabc", 'z' + x);
    CString copy = x;
    copy.SetAt(0, 'X');
    EXPECT_STREQ("abc", x) << "copies are independent";

    BSTR bstr = x.AllocSysString();
    EXPECT_STREQ(L"abc", bstr);
    EXPECT_STREQ("abc", CString(bstr));
    // The caller owns the BSTR and has to free it.
    SysFreeString(bstr);

    CString missing("keep");
    // A failed load empties the string instead of keeping its old text.
    EXPECT_FALSE(missing.LoadString(65000));
    EXPECT_TRUE(missing.IsEmpty());
}
