/*
 * Pins down the behaviour of the framework's maps, arrays and lists, above all what ends up in
 * archives: the iteration order of maps and the bytes of array and list bodies. The map tests
 * compare whole iteration orders, worked out by hand or taken from another map. The array and list
 * tests store into bytes, compare or reload them, and one runs a pointer list beside std::list
 * through a long mixed sequence of operations.
 */
#include "tests/framework/ArchiveTestClasses.h"
#include "tests/support/ArchiveBytes.h"

#include <iterator>
#include <list>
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
    // Each value is its key plus 1, so the walk below can tell a wrong pairing of key and value.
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
    // Bucket 0 holds 1; bucket 1 holds 0x100000010, 288 and 16, the latest first; bucket 2 holds
    // 32.
    EXPECT_EQ((std::vector<ULONGLONG>{1, 0x100000010ULL, 288, 16, 32}), order());

    map.SetAt((void*)16, (void*)17);
    EXPECT_EQ((std::vector<ULONGLONG>{1, 0x100000010ULL, 288, 16, 32}), order()) << "replacing keeps the place";
    EXPECT_TRUE(map.RemoveKey((void*)288));
    EXPECT_FALSE(map.RemoveKey((void*)288));
    EXPECT_EQ((std::vector<ULONGLONG>{1, 0x100000010ULL, 16, 32}), order());
    void* value = NULL;
    EXPECT_TRUE(map.Lookup((void*)32, value));
    EXPECT_EQ((void*)33, value);
    // 48 falls into bucket 3, which is empty, so this covers a lookup without a chain.
    EXPECT_FALSE(map.Lookup((void*)48, value));

    // 288 is already gone; removing it again just returns FALSE.
    for (ULONGLONG k : keys)
        map.RemoveKey((void*)(ULONG_PTR)k);
    EXPECT_TRUE(map.IsEmpty());
    map.SetAt((void*)288, (void*)289);
    map.SetAt((void*)16, (void*)17);
    EXPECT_EQ((std::vector<ULONGLONG>{16, 288}), order()) << "a map emptied by removal starts afresh";
}

namespace
{
// GetNextAssoc moves pos on and sets it to NULL after the last entry, so an empty map gives an
// empty vector.
std::vector<ULONGLONG> IterationOrder(const CMapPtrToPtr& map)
{
    std::vector<ULONGLONG> seen;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        void* key;
        void* value;
        map.GetNextAssoc(pos, key, value);
        seen.push_back((ULONG_PTR)key);
    }
    return seen;
}
} // namespace

// A map read back from the pairs another map wrote in iteration order must
// iterate (and write) them in that order again; SetAt reverses each chain.
TEST(CMapPtrToPtr, AppendAtRefillsAMapInTheOrderItIterated)
{
    struct Case
    {
        const char* name;
        std::vector<LONG_PTR> keys;    // as SetAt filled the original
    };
    // A bucket is the key divided by 16, modulo 17. Keys 0 to 15 all land in bucket 0, and 17 * 16
    // = 272 gives 17 and so bucket 0 again, next to 1, 2 and 3; 290 gives 18 and bucket 1.
    const Case cases[] = {
        {"ascending keys of one bucket", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"descending keys of one bucket", {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"no order, several buckets", {3, 40, 1, 17 * 16, 2, 0x7FFFFFF0, 5, 290, 4, 17 * 16 + 1}},
        {"negative keys", {-1, -17, 0, -2, 16, -3}},
    };
    for (const Case& c : cases)
    {
        CMapPtrToPtr original;
        for (LONG_PTR k : c.keys)
            original.SetAt((void*)k, (void*)(k + 1));
        // SetAt puts a new entry at the front of its chain, so the keys 0 to 15 come out here as
        // 15 down to 0.
        std::vector<ULONGLONG> order = IterationOrder(original);

        CMapPtrToPtr back;
        // AppendAt puts a new key at the end of its chain and returns a reference to its value.
        // Refilling with SetAt instead would turn 15 to 0 back into 0 to 15.
        for (ULONGLONG k : order)
            back.AppendAt((void*)(ULONG_PTR)k) = (void*)(ULONG_PTR)(k + 1);
        EXPECT_EQ(order, IterationOrder(back)) << c.name;
        EXPECT_EQ(original.GetCount(), back.GetCount()) << c.name;

        // A key that comes again finds its entry.
        back.AppendAt((void*)(ULONG_PTR)order[0]) = (void*)7;
        // An unchanged count shows that the repeated key got no second entry.
        EXPECT_EQ(original.GetCount(), back.GetCount()) << c.name;
        void* value = NULL;
        EXPECT_TRUE(back.Lookup((void*)(ULONG_PTR)order[0], value)) << c.name;
        EXPECT_EQ((void*)7, value) << c.name;
    }
}

// AppendAt remembers the end of the chain it fills; SetAt, RemoveKey and
// RemoveAll change chains behind its back.
TEST(CMapPtrToPtr, AppendAtSeesWhatOtherOperationsDidToItsChain)
{
    // Keys below 16 share bucket 0.
    CMapPtrToPtr map;
    map.AppendAt((void*)1) = (void*)10;
    map.AppendAt((void*)2) = (void*)20;
    // Removes the end of the chain, so 4 must be linked behind 1 and not behind the entry that is
    // gone.
    EXPECT_TRUE(map.RemoveKey((void*)2));
    map.AppendAt((void*)4) = (void*)40;
    EXPECT_EQ((std::vector<ULONGLONG>{1, 4}), IterationOrder(map)) << "the removed last entry is not reused";

    map.AppendAt((void*)5) = (void*)50;
    // 4 is no longer the last entry, as 5 follows it. It must be found by its key and keep its
    // place while its value changes from 40 to 41.
    map.AppendAt((void*)4) = (void*)41;
    EXPECT_EQ((std::vector<ULONGLONG>{1, 4, 5}), IterationOrder(map));
    void* value = NULL;
    EXPECT_TRUE(map.Lookup((void*)4, value));
    EXPECT_EQ((void*)41, value);

    map.RemoveAll();
    map.AppendAt((void*)1) = (void*)10;
    map.AppendAt((void*)2) = (void*)20;
    // SetAt puts 3 before 1 and 2, so the end of the chain is still 2. The next AppendAt must look
    // at the whole chain, or 3 would be entered twice.
    map.SetAt((void*)3, (void*)30);
    map.AppendAt((void*)3) = (void*)31;
    EXPECT_EQ((std::vector<ULONGLONG>{3, 1, 2}), IterationOrder(map)) << "a key SetAt put first is found";
    EXPECT_TRUE(map.Lookup((void*)3, value));
    EXPECT_EQ((void*)31, value);

    map.RemoveAll();
    map.AppendAt((void*)6) = (void*)60;
    map.AppendAt((void*)2) = (void*)20;
    EXPECT_EQ((std::vector<ULONGLONG>{6, 2}), IterationOrder(map));
    // Empties the map one key at a time, which is a different way to lose the chain end than
    // RemoveAll.
    EXPECT_TRUE(map.RemoveKey((void*)6));
    EXPECT_TRUE(map.RemoveKey((void*)2));
    map.AppendAt((void*)1) = (void*)10;
    EXPECT_EQ((std::vector<ULONGLONG>{1}), IterationOrder(map)) << "a map emptied by removal starts afresh";
}

TEST(CMapStringToOb, StringKeysHashOverSignedCharacters)
{
    // hash = hash * 33 + ch: "ab" -> 1, "\xE9a" -> 2 (0 if the character were
    // unsigned), "q" -> 11, "a" and "r" -> 12.
    CMapStringToOb map;
    CTestLeaf leaf;
    // The literal is split because a hex escape takes in each hex digit that follows, and the
    // letter a is one.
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
    // Buckets 1, 2 and 11 hold one key each; in bucket 12 the later r comes before a. With
    // unsigned characters the accented key would move to the front.
    EXPECT_EQ((std::vector<std::string>{"ab", "\xE9" "a", "q", "r", "a"}), seen);

    CObject* found = NULL;
    EXPECT_TRUE(map.Lookup(CString("q"), found));
    EXPECT_FALSE(map.Lookup("Q", found)) << "keys compare case-sensitively";

    CMapStringToPtr ptrs;
    // The index operator adds a missing key and returns a reference to its value.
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
    // Size 3 becomes 6: 1, 2, 3, 0, 0, 9.
    a.InsertAt(5, 9);        // beyond the end: grows with zeros first
    EXPECT_EQ(6, a.GetSize());
    EXPECT_EQ(0u, a[3]);
    EXPECT_EQ(9u, a[5]);
    a.RemoveAt(3, 10);       // a count past the end removes to the end
    EXPECT_EQ(3, a.GetSize());
    // Index 4 lies past the three remaining elements, so the array grows to five with a zero at
    // index 3.
    a.SetAtGrow(4, 5);
    EXPECT_EQ(5, a.GetSize());
    EXPECT_EQ(4, a.GetUpperBound());

    CStringArray s;
    s.Add("x");
    // Puts in two copies, so s is w, w, x and t, copied and then appended, is w, w, x, w, w, x.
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
    // 255 is the first length that does not fit the one-byte form, since the byte 0xFF announces a
    // word.
    strings.Add(CString('z', 255));
    // The four bodies follow each other with no marks between them, so the load below must read
    // them in this order.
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
    // Would be left in front, or the size would be 3, if loading added to the array.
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
    // The position stays valid while neighbours are added on both sides, as the checks below rely
    // on.
    POSITION posB = list.AddTail(b);
    list.AddHead(a);
    list.InsertAfter(posB, c);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(posB, list.Find(b));
    EXPECT_EQ(posB, list.FindIndex(1));
    EXPECT_EQ(NULL, list.FindIndex(3));

    Bytes written = StoreBytes([&](CArchive& ar) { list.SerializeOwned(ar); });
    // The first element brings its class along, which takes index 1; the later two name it with
    // 0x8001.
    EXPECT_EQ(Bytes(ByteComposer().Word(3).NewClass(1, "CTestLeaf").Dword(1).Word(0x8001).Dword(2)
                        .Word(0x8001).Dword(3)),
              written);

    // Loading an owned list deletes what it held before.
    LoadBytes(written, [&](CArchive& ar) { list.SerializeOwned(ar); });
    // Six would be alive if the three old leaves had not been deleted by the load.
    EXPECT_EQ(3, CTestLeaf::s_nLive);
    std::vector<LONG> values;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        values.push_back(static_cast<CTestLeaf*>(list.GetNext(pos))->m_nValue);
    EXPECT_EQ((std::vector<LONG>{1, 2, 3}), values);
    delete list.RemoveTail();
    delete list.RemoveHead();
    // GetHead leaves the pointer in the list, so RemoveAll must follow to drop it. RemoveAll
    // itself does not delete elements.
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

// Nodes come from blocks of the list's block size and go back to a free list;
// a run of mixed operations must leave the same list as a plain linked list.
TEST(CPtrList, NodesFromBlocksBehaveAsAList)
{
    // A block of three nodes makes the list need new blocks and reuse freed nodes often.
    CPtrList list(3);
    std::list<UINT_PTR> model;
    unsigned seed = 12345;
    // Returns a value from 0 to n - 1; n must not be 0, hence the check for an empty model below.
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 2000; step++)
    {
        // Differs in each step and is not 0, so a mixed-up element is noticed.
        UINT_PTR value = (UINT_PTR)step + 1;
        unsigned op = next(9);
        size_t at = model.empty() ? 0 : next((unsigned)model.size());
        // it and pos name the same place in both lists. With an empty list they are end() and
        // NULL, and inserting there must give a list of one element.
        auto it = model.begin();
        std::advance(it, (std::ptrdiff_t)at);
        POSITION pos = list.FindIndex((int)at);
        switch (op)
        {
        case 0: list.AddHead((void*)value); model.push_front(value); break;
        case 1: case 2: list.AddTail((void*)value); model.push_back(value); break;
        case 3: list.InsertBefore(pos, (void*)value); model.insert(it, value); break;
        // std::next must not be applied to end(), so an empty model inserts at it directly.
        case 4: list.InsertAfter(pos, (void*)value); model.insert(it == model.end() ? it : std::next(it), value); break;
        case 5: case 6:
            if (pos != NULL) { list.RemoveAt(pos); model.erase(it); }
            break;
        case 7:
            if (!model.empty()) { EXPECT_EQ(model.front(), (UINT_PTR)list.RemoveHead()); model.pop_front(); }
            break;
        default:
            // Operation 8 clears the list only when the step is a multiple of 50, so that it has
            // time to grow; otherwise it removes the tail.
            if (step % 50 == 0) { list.RemoveAll(); model.clear(); }
            else if (!model.empty()) { EXPECT_EQ(model.back(), (UINT_PTR)list.RemoveTail()); model.pop_back(); }
            break;
        }
        ASSERT_EQ((int)model.size(), list.GetCount()) << "step " << step;
        std::vector<UINT_PTR> forward;
        for (POSITION p = list.GetHeadPosition(); p != NULL;)
            forward.push_back((UINT_PTR)list.GetNext(p));
        ASSERT_EQ(std::vector<UINT_PTR>(model.begin(), model.end()), forward) << "step " << step;
        // Walking back checks the links to the previous node, which the forward walk does not use.
        std::vector<UINT_PTR> backward;
        for (POSITION p = list.GetTailPosition(); p != NULL;)
            backward.push_back((UINT_PTR)list.GetPrev(p));
        ASSERT_EQ(std::vector<UINT_PTR>(model.rbegin(), model.rend()), backward) << "step " << step;
    }

    // Elements with destructors are destroyed and copied, never shared.
    CStringList strings(2);
    for (int i = 0; i < 7; i++)
        strings.AddTail(CString('a' + i, 20 + i));
    // Index 3 is the string of 23 d characters. RemoveHead then drops the 20 a characters, and the
    // new head can take over a freed node.
    strings.RemoveAt(strings.FindIndex(3));
    strings.RemoveHead();
    strings.AddHead(CString('z', 40));
    std::vector<std::string> texts;
    for (POSITION p = strings.GetHeadPosition(); p != NULL;)
        texts.push_back((LPCTSTR)strings.GetNext(p));
    EXPECT_EQ((std::vector<std::string>{std::string(40, 'z'), std::string(21, 'b'), std::string(22, 'c'),
                                        std::string(24, 'e'), std::string(25, 'f'), std::string(26, 'g')}),
              texts);
}

TEST(CMapPtrToPtr, InitHashTableOfZeroIsIgnored)
{
    CMapPtrToPtr map;
    map.InitHashTable(0);
    EXPECT_EQ(17u, map.GetHashTableSize());
    map.SetAt((void*)5, (void*)6);
    // The second call comes when an entry is stored, which must survive it.
    map.InitHashTable(0);
    void* value = NULL;
    ASSERT_TRUE(map.Lookup((void*)5, value));
    EXPECT_EQ((void*)6, value);
}
