/*
 * Checks the archived bytes and the copying of a hash map from int to int, and the typed access of
 * a sheet map that archives nothing. The integer map writes a count and then its pairs in
 * iteration order, which depends on the bucket and on the order within a bucket. Whole bodies are
 * therefore compared, not just contents: a map that was loaded or copied has to write the same
 * bytes as its source.
 */
#include "grid/data/SheetMap.h"
#include "grid/data/ZKIntMap.h"

#include "tests/support/ArchiveBytes.h"

#include <vector>

#include <gtest/gtest.h>

TEST(CZKIntMap, BodyIsACountAndPairsInIterationOrder)
{
    // Keys 1 and 2 share bucket 0 (newest first), 16 is in bucket 1, -1 in
    // bucket 0x0FFFFFFF % 17 = 15.
    CZKIntMap map;
    map.SetAt(1, 10);
    map.SetAt(16, 160);
    map.SetAt(2, 20);
    map.SetAt(-1, -10);
    Bytes expected = ByteComposer().Int(4).Int(2).Int(20).Int(1).Int(10).Int(16).Int(160).Int(-1).Int(-10);
    EXPECT_EQ(expected, StoreBytes([&](CArchive& ar) { map.Serialize(ar); }));

    CZKIntMap back;
    // A leftover entry that must be gone after loading.
    back.SetAt(99, 99);
    LoadBytes(expected, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(4, back.GetCount());
    int value = 0;
    EXPECT_FALSE(back.Lookup(99, value)) << "loading empties the map first";
    EXPECT_TRUE(back.Lookup(-1, value));
    EXPECT_EQ(-10, value);
}

TEST(CZKIntMap, LoadingEdgeCases)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int count;
        int key;
        int value;
    };
    const Case cases[] = {
        {"no pairs", ByteComposer().Int(0), 0, 0, 0},
        {"negative count is no pairs", ByteComposer().Int(-5), 0, 0, 0},
        {"a key twice keeps the later value", ByteComposer().Int(2).Int(7).Int(1).Int(7).Int(2), 1, 7, 2},
    };
    for (const Case& c : cases)
    {
        CZKIntMap map;
        // Every case starts with a filled map, so the zero counts also show that loading empties
        // it, even when the stored count is negative.
        map.SetAt(5, 5);
        LoadBytes(c.bytes, [&](CArchive& ar) { map.Serialize(ar); });
        EXPECT_EQ(c.count, map.GetCount()) << c.name;
        int value = 0;
        if (c.count > 0)
        {
            EXPECT_TRUE(map.Lookup(c.key, value)) << c.name;
            EXPECT_EQ(c.value, value) << c.name;
        }
    }
    CZKIntMap empty;
    EXPECT_EQ(Bytes(ByteComposer().Int(0)), StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }));

    CZKIntMap map;
    int cause = -1;
    try
    {
        // The count promises 0x7FFFFFFF pairs while the archive holds a single one.
        LoadBytes(ByteComposer().Int(0x7FFFFFFF).Int(1).Int(2), [&](CArchive& ar) { map.Serialize(ar); });
    }
    catch (CArchiveException& e)
    {
        cause = e.m_cause;
    }
    EXPECT_EQ(CArchiveException::endOfFile, cause) << "a count beyond the file fails before reading pairs";
}

// Keys 0 to 15 all hash to bucket 0: a map that read them back by SetAt
// would hold the chain reversed and write other bytes than it read.
TEST(CZKIntMap, WriteReadWrite_KeepsTheOrderOfKeysThatShareABucket)
{
    struct Case
    {
        const char* name;
        std::vector<int> keys;
    };
    // A key's bucket is its unsigned value divided by 16, modulo 17. So 17 * 16 = 272 gives 17 and
    // falls into bucket 0 beside 1 to 5, 290 gives 18 and bucket 1, and 40 gives bucket 2.
    const Case cases[] = {
        {"ascending keys of bucket 0", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"descending keys of bucket 0", {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"several buckets in no order", {3, 40, 1, 17 * 16, 2, 5, 290, -1, 4, 17 * 16 + 1, -17}},
    };
    for (const Case& c : cases)
    {
        CZKIntMap map;
        for (int k : c.keys)
            map.SetAt(k, k * 10);
        Bytes written = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });

        CZKIntMap read;
        LoadBytes(written, [&](CArchive& ar) { read.Serialize(ar); });
        EXPECT_EQ(written, StoreBytes([&](CArchive& ar) { read.Serialize(ar); })) << c.name;

        CZKIntMap copy;
        copy.SetAt(99, 99);
        // Copy must drop key 99 and keep the order within each chain, or the bytes below would
        // differ.
        copy.Copy(map);
        EXPECT_EQ(written, StoreBytes([&](CArchive& ar) { copy.Serialize(ar); })) << c.name << ", copied";
    }
}

TEST(CZKIntMap, CopyAndRemove)
{
    CZKIntMap a;
    a.SetAt(3, 30);
    a.SetAt(4, 40);
    CZKIntMap b;
    b.SetAt(9, 90);
    b.Copy(a);
    EXPECT_EQ(2, b.GetCount());
    int value = 0;
    EXPECT_FALSE(b.Lookup(9, value));
    EXPECT_TRUE(b.RemoveKey(3));
    EXPECT_FALSE(b.RemoveKey(3));
    // Copying a map onto itself must not empty it first; the one remaining pair has to survive.
    b.Copy(b);
    EXPECT_EQ(1, b.GetCount());
}

TEST(CSheetMap, TypedAccessorsAndAnEmptyBody)
{
    CSheetMap map;
    CZKIntMap cellA, cellB;
    // The map holds plain pointers to local objects. They are declared after the map and so
    // destroyed before it, which means that the map must not own or touch them at its end.
    map.SetAt(3, &cellA);
    map.SetAt(-2, &cellB);
    CObject* found = NULL;
    EXPECT_TRUE(map.Lookup(-2, found));
    EXPECT_EQ(&cellB, found);
    int seen = 0;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;)
    {
        int key;
        CObject* value;
        // GetNextAssoc moves pos on and sets it to NULL after the last pair. The order is not
        // fixed, so the check goes by key.
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(key == 3 ? (CObject*)&cellA : (CObject*)&cellB, value);
        seen++;
    }
    EXPECT_EQ(2, seen);
    // Nothing is written although the map holds two entries.
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { map.Serialize(ar); }).empty());
    EXPECT_TRUE(map.RemoveKey(3));
    EXPECT_FALSE(map.Lookup(3, found));
}
