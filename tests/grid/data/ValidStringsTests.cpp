/*
 * Stores, loads, copies and queries a value list, its database request, the request's file
 * identifier and its typed parameters, comparing the archived form with bytes composed by hand.
 * FillList builds an object in memory and ListBody spells out the same object as bytes, so the two
 * have to change together. Loading tests often put a marker word after the body and read it back
 * to prove that Serialize stopped at the right place. The path tests work on real files below a
 * scratch directory made before and removed after each of them.
 */
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKDatabaseRequest.h"
#include "grid/data/ZKFileIdentifier.h"
#include "grid/data/ZKParamInfo.h"
#include "grid/data/ZKValidStrings.h"

#include "tests/support/ArchiveBytes.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Serialize serves both directions, so the object comes in as a non-const reference even though it
// is just written here.
template <class T>
Bytes Store(T& object)
{
    return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// The caller owns the returned object: FillList puts it into m_params, SelfAssignmentKeepsTheValue
// into a unique_ptr. The variant is copied deeply, so a BSTR passed in still belongs to the
// caller, who has to clear it.
CZKParamInfo* NewParam(const char* name, short type, const VARIANT& value)
{
    CZKParamInfo* param = new CZKParamInfo;
    param->m_strName = name;
    param->m_nType = type;
    // VariantCopy reads its source without changing it; the cast serves headers that declare that
    // parameter non-const. The destination is cleared first, so m_value must already be a valid
    // variant.
    VariantCopy(&param->m_value, const_cast<VARIANT*>(&value));
    return param;
}

VARIANT Int4(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

// Types must match exactly, without conversion: a VT_I2 of 5 differs from a VT_I4 of 5. A type
// without a case here compares unequal even to itself, so a new variant form needs its own case
// before a test can use it.
BOOL SameVariant(const VARIANT& a, const VARIANT& b)
{
    if (V_VT(&a) != V_VT(&b))
        return FALSE;
    switch (V_VT(&a))
    {
    case VT_EMPTY: case VT_NULL: return TRUE;
    case VT_I2:    return V_I2(&a) == V_I2(&b);
    case VT_BOOL:  return V_BOOL(&a) == V_BOOL(&b);
    case VT_UI1:   return V_UI1(&a) == V_UI1(&b);
    case VT_I4:    return V_I4(&a) == V_I4(&b);
    case VT_ERROR: return V_ERROR(&a) == V_ERROR(&b);
    case VT_R4:    return V_R4(&a) == V_R4(&b);
    case VT_R8:    return V_R8(&a) == V_R8(&b);
    case VT_DATE:  return V_DATE(&a) == V_DATE(&b);
    // Currency is a scaled 64-bit integer, so this comparison is exact and has no rounding.
    case VT_CY:    return V_CY(&a).int64 == V_CY(&b).int64;
    case VT_BSTR:
        // The byte lengths are compared first, which keeps memcmp within both strings and lets
        // embedded null characters count. SysStringByteLen gives 0 for a null BSTR, so null and
        // empty strings are equal here.
        return SysStringByteLen(V_BSTR(&a)) == SysStringByteLen(V_BSTR(&b))
            && memcmp(V_BSTR(&a), V_BSTR(&b), SysStringByteLen(V_BSTR(&a))) == 0;
    default:       return FALSE;
    }
}

// A list with a request that carries a file identifier and two parameters.
void FillList(CZKValidStrings& list)
{
    list.m_strName = "Colours";
    CZKDatabaseRequest& request = list.m_request;
    request.m_strText1 = "SELECT";
    request.m_dbFile.m_strFileName = "db.mdb";
    request.m_dbFile.m_strAbsoluteDir = "C:\\data\\";
    request.m_dbFile.m_strExtension = "mdb";
    request.m_dbFile.m_nTryFirst = 1;
    request.m_strText2 = "T2";
    request.m_nNumber1 = 5;
    request.m_nFlag1 = 1;
    request.m_nNumber2 = -2;
    request.m_strText3 = "T3";
    request.m_lists[0].Add("a");
    // ListBody has no bytes for this entry, and the golden test expects the extra list to be empty
    // after loading.
    request.m_extraLists[0].Add("not archived");
    request.m_params.Add(NewParam("p", VT_I4, Int4(42)));
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"hi");
    // The type -1 checks a negative short: it shows up in ListBody as the four-byte integer -1.
    request.m_params.Add(NewParam("q", -1, text));
    // NewParam made its own copy of the string, so the local one has to be released here.
    VariantClear(&text);
    list.m_displayStrings.Add("Red");
    list.m_displayStrings.Add("Green");
    list.m_values.Add("1");
    list.m_values.Add("2");
    // Item data is not part of ListBody either; the golden test finds none after reading.
    list.m_itemData.Add((void*)0x1234);
}

// A version word of 0 opens the list, the request, the file identifier and each parameter. The
// flag byte after the name is 1 although FillList does not set it, so that is the value a new list
// starts with.
Bytes ListBody()
{
    // The first parameter introduces its class by name, which takes archive index 1, and the
    // object itself takes 2. The second parameter refers to the known class with 0x8001, the class
    // bit 0x8000 plus index 1. The BSTR length counts bytes: "hi" is two UTF-16 characters, so 4.
    return ByteComposer()
        .Word(0).Str("Colours").Byte(1)
        // request
        .Word(0).Str("SELECT")
        .Word(0).Str("db.mdb").Str("C:\\data\\").Str("").Str("").Str("mdb").Int(1)
        .Str("T2").Int(5).Byte(1).Byte(0).Int(-2).Str("T3")
        .Word(1).Str("a").Word(0).Word(0).Word(0).Word(0)
        .Dword(2)
        .NewClass(1, "CZKParamInfo").Word(0).Str("p").Int(3).Word(VT_I4).Int(42)
        .Word(0x8001).Word(0).Str("q").Int(-1).Word(VT_BSTR).Dword(4)
        .Byte('h').Byte(0).Byte('i').Byte(0)
        // display strings, values
        .Word(2).Str("Red").Str("Green")
        .Word(2).Str("1").Str("2");
}

// The parameter count must stay the last four bytes: ParametersMustBeNewParamInfoObjects cuts them
// off and appends a count and objects of its own.
Bytes EmptyRequestBody()
{
    return ByteComposer()
        .Word(0).Str("")
        .Word(0).Str("").Str("").Str("").Str("").Str("").Int(0)
        .Str("").Int(0).Byte(0).Byte(0).Int(0).Str("")
        .Word(0).Word(0).Word(0).Word(0).Word(0)
        .Dword(0);
}

// Compares a selection of the fields; both callers also compare the complete stored bytes. The
// text in what tells their failures apart.
void ExpectSameRequest(const CZKDatabaseRequest& a, const CZKDatabaseRequest& b, const char* what)
{
    EXPECT_STREQ((LPCTSTR)a.m_strText1, (LPCTSTR)b.m_strText1) << what;
    EXPECT_STREQ((LPCTSTR)a.m_dbFile.m_strAbsoluteDir, (LPCTSTR)b.m_dbFile.m_strAbsoluteDir) << what;
    EXPECT_EQ(a.m_dbFile.m_nTryFirst, b.m_dbFile.m_nTryFirst) << what;
    EXPECT_EQ(a.m_nNumber2, b.m_nNumber2) << what;
    // On a size mismatch ASSERT_EQ leaves this function, so the loop can index b by the size of a.
    // The calling test still goes on.
    ASSERT_EQ(a.m_params.GetSize(), b.m_params.GetSize()) << what;
    for (INT_PTR i = 0; i < a.m_params.GetSize(); ++i)
    {
        // The cast relies on the array holding CZKParamInfo objects, which is what NewParam
        // creates and what loading insists on.
        const CZKParamInfo* pa = static_cast<const CZKParamInfo*>(a.m_params[i]);
        const CZKParamInfo* pb = static_cast<const CZKParamInfo*>(b.m_params[i]);
        EXPECT_STREQ((LPCTSTR)pa->m_strName, (LPCTSTR)pb->m_strName) << what;
        EXPECT_EQ(pa->m_nType, pb->m_nType) << what;
        EXPECT_TRUE(SameVariant(pa->m_value, pb->m_value)) << what;
    }
}

// Records the requests a data source is asked to run or write back.
class RecordingSource : public CZKDataSource
{
public:
    // Just the pointer is kept, so a recorded request has to live until the test has looked at it.
    void ExecuteRequest(CZKDatabaseRequest* request) override { m_executed.push_back(request); }
    void UpdateRequest(CZKDatabaseRequest* request) override { m_updated.push_back(request); }
    std::vector<CZKDatabaseRequest*> m_executed;
    std::vector<CZKDatabaseRequest*> m_updated;
};
}

TEST(ZKValidStrings, GoldenListWithRequestFileIdentifierAndParameters)
{
    CZKValidStrings list;
    FillList(list);
    EXPECT_EQ(ListBody(), Store(list));

    CZKValidStrings read;
    LoadBytes(ListBody(), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_STREQ("Colours", (LPCTSTR)read.m_strName);
    EXPECT_EQ(1, read.m_nFlag);
    EXPECT_EQ(2, (int)read.m_displayStrings.GetSize());
    EXPECT_STREQ("2", (LPCTSTR)read.m_values[1]);
    EXPECT_EQ(0, (int)read.m_itemData.GetSize());
    EXPECT_EQ(0, (int)read.m_request.m_extraLists[0].GetSize());
    ExpectSameRequest(list.m_request, read.m_request, "read back");
    // Storing the loaded list again covers the fields that the checks above leave out.
    EXPECT_EQ(ListBody(), Store(read));
}

// The flag is an int in memory but one byte in the archive: 0x102 loses its high part and comes
// back as 0x02.
TEST(ZKValidStrings, FlagIsOneByte)
{
    CZKValidStrings list;
    list.m_nFlag = 0x102;
    CZKValidStrings read;
    LoadBytes(Store(list), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(2, read.m_nFlag);
}

TEST(ZKValidStrings, GetStringAndGetValue)
{
    CZKValidStrings list;
    list.m_displayStrings.Add("Red");
    list.m_displayStrings.Add("Green");
    list.m_displayStrings.Add("Blue");
    list.m_values.Add("r");
    list.m_values.Add("g");
    list.m_values.Add("b");

    CString text = "x";
    EXPECT_TRUE(list.GetString(text, 1));
    EXPECT_STREQ("Green", (LPCTSTR)text);
    // With three strings, index 3 is one past the end. Both failing calls leave the output alone,
    // so text still holds the string from the successful call.
    EXPECT_FALSE(list.GetString(text, 3));
    EXPECT_FALSE(list.GetString(text, -1));
    EXPECT_STREQ("Green", (LPCTSTR)text);

    DWORD_PTR value = 99;
    EXPECT_TRUE(list.GetValue(&value, 1));
    // Without item data the number handed out is the address of the value string's characters,
    // hence the cast.
    EXPECT_STREQ("g", reinterpret_cast<LPCTSTR>(value));
    // Unlike GetString, a failed lookup does change the output: it is set to 0.
    EXPECT_FALSE(list.GetValue(&value, 3));
    EXPECT_EQ(0u, value);
    EXPECT_FALSE(list.GetValue(&value, -1));

    // Item data comes before the value strings.
    list.m_itemData.Add((void*)0x5000);
    EXPECT_TRUE(list.GetValue(&value, 0));
    EXPECT_EQ(0x5000u, value);
    // There is one item data entry, so index 0 uses it while index 2 falls back to the value
    // strings.
    EXPECT_TRUE(list.GetValue(&value, 2));
    EXPECT_STREQ("b", reinterpret_cast<LPCTSTR>(value));
}

TEST(ZKDatabaseRequest, EmptyRequestBody)
{
    CZKDatabaseRequest request;
    EXPECT_EQ(EmptyRequestBody(), Store(request));
}

// Assignment replaces the three old parameters with the two of the source instead of appending,
// and it leaves the target's extra lists alone: "mine" stays and "not archived" does not arrive.
TEST(ZKDatabaseRequest, AssignmentCopiesParametersAsNewObjects)
{
    CZKValidStrings list;
    FillList(list);
    CZKDatabaseRequest target;
    for (int i = 0; i < 3; ++i)
        target.m_params.Add(NewParam("old", VT_I4, Int4(i)));
    target.m_extraLists[1].Add("mine");
    // Cleared beforehand, so that the 1 found afterwards must come from the assignment.
    target.m_bParamsChanged = 0;
    target = list.m_request;
    ExpectSameRequest(list.m_request, target, "assigned");
    // This compares addresses: the contents are equal, but each request has its own parameter
    // objects.
    EXPECT_NE(list.m_request.m_params[0], target.m_params[0]);
    EXPECT_EQ(0, (int)target.m_extraLists[0].GetSize());
    EXPECT_EQ(1, (int)target.m_extraLists[1].GetSize());
    EXPECT_EQ(1, target.m_bParamsChanged);
    EXPECT_EQ(Store(list.m_request), Store(target));
}

// An assignment that emptied its parameters before copying would lose them here, since source and
// target are the same object.
TEST(ZKDatabaseRequest, SelfAssignmentIsANoOp)
{
    CZKValidStrings list;
    FillList(list);
    const Bytes before = Store(list.m_request);
    CZKDatabaseRequest& request = list.m_request;
    request = request;
    EXPECT_EQ(2, (int)request.m_params.GetSize());
    EXPECT_EQ(before, Store(request));
}

TEST(ZKDatabaseRequest, ClearParamsAndExecution)
{
    CZKDatabaseRequest request;
    request.m_params.Add(NewParam("p", VT_I4, Int4(1)));
    request.ClearParams();
    EXPECT_EQ(0, (int)request.m_params.GetSize());
    EXPECT_EQ(1, request.m_bParamsChanged);

    RecordingSource source;
    request.ExecuteOn(&source);
    request.UpdateOn(&source);
    // A null source is accepted and does nothing.
    request.ExecuteOn(nullptr);
    request.UpdateOn(nullptr);
    ASSERT_EQ(1u, source.m_executed.size());
    EXPECT_EQ(&request, source.m_executed[0]);
    ASSERT_EQ(1u, source.m_updated.size());
}

// Each parameter has to arrive as a newly stored CZKParamInfo. A null object, an object of another
// class and a reference back to an earlier object are refused, the second with badClass and the
// others with badIndex.
TEST(ZKDatabaseRequest, ParametersMustBeNewParamInfoObjects)
{
    struct Case
    {
        const char* name;
        Bytes tail;     // after the parameter count
        DWORD count;
        int cause;
    };
    // Word(0) is the archive's null object. In the last case the class takes index 1 and the first
    // parameter index 2, so Word(2) points back to that parameter, and the count of 2 makes the
    // reader reach it.
    const Case cases[] = {
        { "null parameter", ByteComposer().Word(0), 1, CArchiveException::badIndex },
        { "another class", ByteComposer().NewClass(1, "CZKDateTime").Zeros(16), 1,
          CArchiveException::badClass },
        { "same object twice",
          ByteComposer().NewClass(1, "CZKParamInfo").Word(0).Str("p").Int(0).Word(VT_EMPTY)
              .Word(2), 2, CArchiveException::badIndex },
    };
    for (const Case& c : cases)
    {
        Bytes body = EmptyRequestBody();
        // Drops the zero parameter count, four bytes, so that the count of the case takes its
        // place.
        body.resize(body.size() - 4);
        body = ByteComposer().Append(body).Dword(c.count).Append(c.tail);
        CZKDatabaseRequest request;
        try
        {
            LoadBytes(body, [&](CArchive& ar) { request.Serialize(ar); });
            ADD_FAILURE() << c.name << ": no error";
        }
        catch (CArchiveException& e)
        {
            EXPECT_EQ(c.cause, e.m_cause) << c.name;
        }
    }
}

// Each form is loaded, stored again and assigned, and the bytes must come out the same each time.
TEST(ZKParamInfo, VariantForms)
{
    struct Case
    {
        const char* name;
        VARTYPE type;
        Bytes value;        // the bytes after the type code
    };
    float r4 = 1.5f;
    double r8 = -2.25;
    // The values exercise sign and width: 0xFFFB is -5 as a 16-bit integer, 0xFFFF is
    // VARIANT_TRUE, and the currency is written low half first with a negative high half. The BSTR
    // length 6 counts the bytes of three UTF-16 characters.
    const Case cases[] = {
        { "I2", VT_I2, ByteComposer().Word(0xFFFB) },
        { "BOOL", VT_BOOL, ByteComposer().Word(0xFFFF) },
        { "UI1", VT_UI1, ByteComposer().Byte(200) },
        { "I4", VT_I4, ByteComposer().Int(-70000) },
        { "ERROR", VT_ERROR, ByteComposer().Dword(0x80020004) },
        { "R4", VT_R4, ByteComposer().Float(r4) },
        { "R8", VT_R8, ByteComposer().Double(r8) },
        { "DATE", VT_DATE, ByteComposer().Double(35424.5) },
        { "CY", VT_CY, ByteComposer().Dword(0x89ABCDEF).Dword(0xFFFFFFFE) },
        { "BSTR", VT_BSTR, ByteComposer().Dword(6).Byte('a').Byte(0).Byte('b').Byte(0).Byte('c').Byte(0) },
        { "empty BSTR", VT_BSTR, ByteComposer().Dword(0) },
        { "EMPTY", VT_EMPTY, Bytes() },
        { "NULL", VT_NULL, Bytes() },
    };
    for (const Case& c : cases)
    {
        const Bytes body = ByteComposer().Word(0).Str("n").Int(7).Word(c.type).Append(c.value);
        CZKParamInfo read;
        WORD next = 0;
        // The marker reads back as 0xBEEF if Serialize consumed exactly the value's bytes; one
        // byte more or less would shift it.
        LoadBytes(ByteComposer().Append(body).Word(0xBEEF),
                  [&](CArchive& ar) { read.Serialize(ar); ar >> next; });
        EXPECT_EQ(0xBEEF, next) << c.name;
        EXPECT_EQ(c.type, V_VT(&read.m_value)) << c.name;
        EXPECT_EQ(body, Store(read)) << c.name;

        CZKParamInfo copy;
        copy = read;
        EXPECT_TRUE(SameVariant(read.m_value, copy.m_value)) << c.name;
        EXPECT_EQ(body, Store(copy)) << c.name;
    }
}

// The short is widened with its sign to four bytes, so -2 is stored as FE FF FF FF and not as FE
// FF 00 00.
TEST(ZKParamInfo, TypeIsSignExtendedAndReadBackWhole)
{
    CZKParamInfo param;
    param.m_nType = -2;
    EXPECT_EQ(ByteComposer().Word(0).Str("").Int(-2).Word(VT_EMPTY).bytes(), Store(param));
}

TEST(ZKParamInfo, ByRefArrayAndObjectValues)
{
    // By-reference and array values carry nothing more; embedded objects
    // cannot be read without their class and are refused.
    for (VARTYPE type : { (VARTYPE)(VT_I4 | VT_BYREF), (VARTYPE)(VT_ARRAY | VT_I4), (VARTYPE)VT_I8 })
    {
        CZKParamInfo read;
        WORD next = 0;
        LoadBytes(ByteComposer().Word(0).Str("").Int(0).Word(type).Word(0xBEEF),
                  [&](CArchive& ar) { read.Serialize(ar); ar >> next; });
        EXPECT_EQ(0xBEEF, next) << type;
    }
    for (VARTYPE type : { (VARTYPE)VT_DISPATCH, (VARTYPE)VT_UNKNOWN })
    {
        CZKParamInfo read;
        // The 16 zero bytes ensure that the exception is not caused by the input ending right
        // after the type code.
        EXPECT_THROW(LoadBytes(ByteComposer().Word(0).Str("").Int(0).Word(type).Zeros(16),
                               [&](CArchive& ar) { read.Serialize(ar); }),
                     CArchiveException) << type;
    }
}

TEST(ZKParamInfo, SelfAssignmentKeepsTheValue)
{
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"keep");
    std::unique_ptr<CZKParamInfo> param(NewParam("p", VT_BSTR, text));
    // The source string is gone before the assignment, so the value checked below can come only
    // from the parameter itself.
    VariantClear(&text);
    CZKParamInfo& same = *param;
    *param = same;
    ASSERT_EQ(VT_BSTR, V_VT(&param->m_value));
    EXPECT_EQ(0, wcscmp(L"keep", V_BSTR(&param->m_value)));
    EXPECT_STREQ("p", (LPCTSTR)param->m_strName);
}

// A version word of 3 makes each of the four bodies return without an error and without reading
// further, so the next word in the archive is still the marker.
TEST(ValidStringsBodies, UnknownVersionStopsAfterTheWord)
{
    struct Case
    {
        const char* name;
        // Deleting through CObject works because its destructor is virtual. The unique_ptr also
        // makes a Case impossible to copy, so the loop takes it by reference.
        std::unique_ptr<CObject> object;
    };
    Case cases[] = {
        { "valid strings", std::make_unique<CZKValidStrings>() },
        { "request", std::make_unique<CZKDatabaseRequest>() },
        { "file identifier", std::make_unique<CZKFileIdentifier>() },
        { "parameter", std::make_unique<CZKParamInfo>() },
    };
    for (Case& c : cases)
    {
        WORD next = 0;
        LoadBytes(ByteComposer().Word(3).Word(0xBEEF), [&](CArchive& ar) {
            c.object->Serialize(ar);
            ar >> next;
        });
        EXPECT_EQ(0xBEEF, next) << c.name;
    }
}

TEST(ValidStringsBodies, DamagedBodiesLoadOrThrow)
{
    const Bytes good = ListBody();
    // Each load gets a new list, so what a failed one leaves behind cannot influence the next.
    const int thrown = LoadDamagedForms(good, [](CArchive& ar) {
        CZKValidStrings list;
        list.Serialize(ar);
    });
    EXPECT_GE(thrown, (int)good.size());
}

namespace
{
// A scratch directory under the temporary directory, removed afterwards.
class ResolvePathTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // GetTempPathA returns a path that ends in a backslash, so none is added before the name.
        // The process id keeps test processes running at the same time apart.
        m_root.Format("%szkresolve%lu\\", temp, GetCurrentProcessId());
        CreateDirectoryA(m_root, NULL);
        // CreateDirectoryA makes one level at a time, so "abs" has to come before "abs\sub".
        for (const char* dir : { "abs", "rel", "url", "abs\\sub" })
            MakeDir(dir);
    }
    void TearDown() override
    {
        // Going backwards removes contents before the directory that holds them, since
        // RemoveDirectoryA fails on one that is not empty. DeleteFileA fails on a directory, which
        // is how one list can serve both kinds.
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
        {
            if (!DeleteFileA(*it))
                RemoveDirectoryA(*it);
        }
        RemoveDirectoryA(m_root);
    }
    void MakeDir(const char* name)
    {
        CString path = m_root + name;
        CreateDirectoryA(path, NULL);
        m_made.push_back(path);
    }
    void MakeFile(const char* name)
    {
        CString path = m_root + name;
        // The tests need just the file's existence, so it stays empty. Its directory must have
        // been made before.
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        CloseHandle(file);
        m_made.push_back(path);
    }
    // The directories end in a backslash because ResolvePath joins directory and file name without
    // adding one.
    CZKFileIdentifier Identifier(const char* fileName, int tryFirst)
    {
        CZKFileIdentifier id;
        id.m_strFileName = fileName;
        id.m_strAbsoluteDir = m_root + "abs\\";
        id.m_strRelativeDir = m_root + "rel\\";
        id.m_strURL = m_root + "url\\";
        id.m_nTryFirst = tryFirst;
        return id;
    }

    CString m_root;
    std::vector<CString> m_made;
};
}

TEST_F(ResolvePathTest, TriesTheCandidatesCyclically)
{
    MakeFile("abs\\only.mak");
    MakeFile("abs\\both.mak");
    MakeFile("rel\\both.mak");
    MakeFile("url\\both.mak");
    struct Case
    {
        const char* file;
        int tryFirst;
        const char* expected;   // below the root; "" for none
    };
    // The start values 0, 1 and 2 stand for the absolute directory, the relative one and the URL,
    // and the search wraps around: "only.mak" with 2 tries url and then abs. Values outside that
    // range start at 0 rather than being reduced: 7 modulo 3 would be 1 and give the rel file, but
    // abs is expected.
    const Case cases[] = {
        { "only.mak", 1, "abs\\only.mak" },
        { "only.mak", 2, "abs\\only.mak" },
        { "both.mak", 0, "abs\\both.mak" },
        { "both.mak", 1, "rel\\both.mak" },
        { "both.mak", 2, "url\\both.mak" },
        { "both.mak", 7, "abs\\both.mak" },
        { "both.mak", -1, "abs\\both.mak" },
        { "none.mak", 0, "" },
        { "", 0, "" },
    };
    for (const Case& c : cases)
    {
        const CString expected = *c.expected ? m_root + c.expected : CString();
        EXPECT_STREQ((LPCTSTR)expected, (LPCTSTR)Identifier(c.file, c.tryFirst).ResolvePath())
            << c.file << " " << c.tryFirst;
    }
}

// No separator is inserted: "abs" and "a.mak" give "absa.mak" in the root, not a file inside abs.
TEST_F(ResolvePathTest, DirectoryAndFileNameRunTogether)
{
    MakeFile("absa.mak");
    CZKFileIdentifier id;
    id.m_strFileName = "a.mak";
    id.m_strAbsoluteDir = m_root + "abs";
    EXPECT_STREQ((LPCTSTR)(m_root + "absa.mak"), (LPCTSTR)id.ResolvePath());
}

TEST_F(ResolvePathTest, OnlyAnExistingFileNeverADirectoryOrAPattern)
{
    MakeFile("abs\\a.mak");
    MakeFile("rel\\sub");
    // The patterns are chosen to fit abs\a.mak if the name were passed to a file search; '<' also
    // acts as a wildcard in Windows file searches.
    for (const char* name : { "*.mak", "a.ma?", "?.mak", "a<mak", "sub" })
    {
        // "sub" is a directory under abs and a file under rel: only the file answers.
        const CString expected = CString(name) == "sub" ? m_root + "rel\\sub" : CString();
        EXPECT_STREQ((LPCTSTR)expected, (LPCTSTR)Identifier(name, 0).ResolvePath()) << name;
    }
    CZKFileIdentifier dirOnly;
    dirOnly.m_strFileName = "sub";
    dirOnly.m_strAbsoluteDir = m_root + "abs\\";
    EXPECT_STREQ("", (LPCTSTR)dirOnly.ResolvePath());
}

TEST(ZKFileIdentifier, CopyAssignAndBody)
{
    CZKFileIdentifier id;
    id.m_strFileName = "f";
    id.m_strAbsoluteDir = "a\\";
    id.m_strRelativeDir = "r";
    id.m_strURL = "u";
    id.m_strExtension = "e";
    id.m_nTryFirst = 2;
    // The strings all differ, so two fields swapped in Serialize or in a copy would change the
    // bytes.
    const Bytes expected = ByteComposer().Word(0).Str("f").Str("a\\").Str("r").Str("u").Str("e").Int(2);
    EXPECT_EQ(expected, Store(id));
    CZKFileIdentifier copy(id);
    EXPECT_EQ(expected, Store(copy));
    CZKFileIdentifier assigned;
    assigned = id;
    assigned = assigned;
    EXPECT_EQ(expected, Store(assigned));
    CZKFileIdentifier read;
    LoadBytes(expected, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(expected, Store(read));
}
