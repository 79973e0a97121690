#include "tests/framework/ArchiveTestClasses.h"
#include "tests/support/ArchiveBytes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Bodies that write a map in iteration order depend on this order.
TEST(CMapPtrToPtr, IteratesByBucketThenNewestFirst)
{
    CMapPtrToPtr map;
    EXPECT_EQ(NULL, map.GetStartPosition());
    // Buckets of 17: 16 -> 1, 32 -> 2, 288 -> 1, 1 -> 0; only the low 32 bits hash.
    const ULONGLONG keys[] = {16, 32, 288, 1, 0x100000010ULL};
    for (ULONGLONG k : keys)
        map.SetAt((void*)(ULONG_PTR)k, (void*)(ULONG_PTR)(k + 1));
    EXPECT_EQ(17u, map.GetHashTableSize());

    auto order = [&map] {
        std::vector<ULONGLONG> seen;
        POSITION pos = map.GetStartPosition();
        while (pos != NULL)
        {
            void* key;
            void* value;
            map.GetNextAssoc(pos, key, value);
            EXPECT_EQ((ULONG_PTR)key + 1, (ULONG_PTR)value);
            seen.push_back((ULONG_PTR)key);
        }
        return seen;
    };
    EXPECT_EQ((std::vector<ULONGLONG>{1, 0x100000010ULL, 288, 16, 32}), order());

    map.SetAt((void*)16, (void*)17);
    EXPECT_EQ((std::vector<ULONGLONG>{1, 0x100000010ULL, 288, 16, 32}), order()) << "replacing keeps the place";
    EXPECT_TRUE(map.RemoveKey((void*)288));
    EXPECT_FALSE(map.RemoveKey((void*)288));
    EXPECT_EQ((std::vector<ULONGLONG>{1, 0x100000010ULL, 16, 32}), order());
    void* value = NULL;
    EXPECT_TRUE(map.Lookup((void*)32, value));
    EXPECT_EQ((void*)33, value);
    EXPECT_FALSE(map.Lookup((void*)48, value));

    for (ULONGLONG k : keys)
        map.RemoveKey((void*)(ULONG_PTR)k);
    EXPECT_TRUE(map.IsEmpty());
    map.SetAt((void*)288, (void*)289);
    map.SetAt((void*)16, (void*)17);
    EXPECT_EQ((std::vector<ULONGLONG>{16, 288}), order()) << "a map emptied by removal starts afresh";
}

TEST(CMapStringToOb, StringKeysHashOverSignedCharacters)
{
    // hash = hash * 33 + ch: "ab" -> 1, "\xE9a" -> 2 (0 if the character were
    // unsigned), "q" -> 11, "a" and "r" -> 12.
    CMapStringToOb map;
    CTestLeaf leaf;
    const char* keys[] = {"a", "r", "q", "\xE9" "a", "ab"};
    for (const char* k : keys)
        map.SetAt(k, &leaf);
    std::vector<std::string> seen;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        CString key;
        CObject* value;
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(&leaf, value);
        seen.push_back((LPCTSTR)key);
    }
    EXPECT_EQ((std::vector<std::string>{"ab", "\xE9" "a", "q", "r", "a"}), seen);

    CObject* found = NULL;
    EXPECT_TRUE(map.Lookup(CString("q"), found));
    EXPECT_FALSE(map.Lookup("Q", found)) << "keys compare case-sensitively";

    CMapStringToPtr ptrs;
    ptrs["x"] = &leaf;
    void* p = NULL;
    EXPECT_TRUE(ptrs.Lookup("x", p));
    EXPECT_EQ(&leaf, p);
}

TEST(CArrays, InsertRemoveAndGrow)
{
    CUIntArray a;
    a.Add(1);
    a.Add(3);
    a.InsertAt(1, 2);
    a.InsertAt(5, 9);        // beyond the end: grows with zeros first
    EXPECT_EQ(6, a.GetSize());
    EXPECT_EQ(0u, a[3]);
    EXPECT_EQ(9u, a[5]);
    a.RemoveAt(3, 10);       // a count past the end removes to the end
    EXPECT_EQ(3, a.GetSize());
    a.SetAtGrow(4, 5);
    EXPECT_EQ(5, a.GetSize());
    EXPECT_EQ(4, a.GetUpperBound());

    CStringArray s;
    s.Add("x");
    s.InsertAt(0, "w", 2);
    CStringArray t;
    t.Copy(s);
    t.Append(s);
    EXPECT_EQ(6, t.GetSize());
    EXPECT_STREQ("w", t[3]);
    EXPECT_STREQ("x", t[5]);
}

TEST(CArrays, BodiesAreACountAndTheElements)
{
    CWordArray words;
    words.Add(0x1234);
    words.Add(0xFFFF);
    CDWordArray dwords;
    dwords.Add(0x01020304);
    CByteArray bytes;
    bytes.Add(0xAB);
    CStringArray strings;
    strings.Add("ab");
    strings.Add(CString('z', 255));
    Bytes written = StoreBytes([&](CArchive& ar) {
        words.Serialize(ar);
        dwords.Serialize(ar);
        bytes.Serialize(ar);
        strings.Serialize(ar);
    });
    ByteComposer expected;
    expected.Word(2).Word(0x1234).Word(0xFFFF).Word(1).Dword(0x01020304).Word(1).Byte(0xAB);
    expected.Word(2).Str("ab").Byte(0xFF).Word(255).Chars(std::string(255, 'z'));
    EXPECT_EQ(expected.bytes(), written);

    CWordArray words2;
    CDWordArray dwords2;
    CByteArray bytes2;
    CStringArray strings2;
    strings2.Add("stale");
    LoadBytes(written, [&](CArchive& ar) {
        words2.Serialize(ar);
        dwords2.Serialize(ar);
        bytes2.Serialize(ar);
        strings2.Serialize(ar);
    });
    ASSERT_EQ(2, words2.GetSize());
    EXPECT_EQ(0xFFFF, words2[1]);
    EXPECT_EQ(0x01020304u, dwords2[0]);
    EXPECT_EQ(0xAB, bytes2[0]);
    ASSERT_EQ(2, strings2.GetSize()) << "loading replaces the elements";
    EXPECT_EQ(255, strings2[1].GetLength());
}

TEST(CObList, ListOperationsAndTheOwnedBody)
{
    CObList list;
    CTestLeaf* a = new CTestLeaf(1);
    CTestLeaf* b = new CTestLeaf(2);
    CTestLeaf* c = new CTestLeaf(3);
    POSITION posB = list.AddTail(b);
    list.AddHead(a);
    list.InsertAfter(posB, c);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(posB, list.Find(b));
    EXPECT_EQ(posB, list.FindIndex(1));
    EXPECT_EQ(NULL, list.FindIndex(3));

    Bytes written = StoreBytes([&](CArchive& ar) { list.SerializeOwned(ar); });
    EXPECT_EQ(Bytes(ByteComposer().Word(3).NewClass(1, "CTestLeaf").Dword(1).Word(0x8001).Dword(2)
                        .Word(0x8001).Dword(3)),
              written);

    // Loading an owned list deletes what it held before.
    LoadBytes(written, [&](CArchive& ar) { list.SerializeOwned(ar); });
    EXPECT_EQ(3, CTestLeaf::s_nLive);
    std::vector<LONG> values;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        values.push_back(static_cast<CTestLeaf*>(list.GetNext(pos))->m_nValue);
    EXPECT_EQ((std::vector<LONG>{1, 2, 3}), values);
    delete list.RemoveTail();
    delete list.RemoveHead();
    delete list.GetHead();
    list.RemoveAll();
    EXPECT_EQ(0, CTestLeaf::s_nLive);

    CStringList strings;
    strings.AddTail("one");
    strings.AddHead("zero");
    CStringList back;
    LoadBytes(StoreBytes([&](CArchive& ar) { strings.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(2, back.GetCount());
    EXPECT_STREQ("zero", back.GetHead());
    EXPECT_STREQ("one", back.GetTail());
}
