/*
 * Pins down the bytes an archive writes for strings, counts and objects, and checks that reading
 * them gives the same values back. Most tests store through StoreBytes, compare with bytes written
 * out by hand or composed with ByteComposer, then load through LoadBytes. The object tests follow
 * the index table that classes and objects share, where a repeated object becomes a reference to
 * its index. The last tests drive CArchive over a memory file to check its buffering. Live-object
 * counters show whether loaded objects were all deleted, so each test must free what it read.
 */
#include "tests/framework/ArchiveTestClasses.h"
#include "tests/support/ArchiveBytes.h"

#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace
{
// Capped at the available bytes, so output that is too short shows up as a mismatch and not as a
// read past the end.
Bytes Prefix(const Bytes& bytes, size_t n)
{
    return Bytes(bytes.begin(), bytes.begin() + (std::ptrdiff_t)(n < bytes.size() ? n : bytes.size()));
}

// Deletes each distinct element once (a plain array may hold one object twice).
void DeleteDistinct(CObArray& array)
{
    // CObArray does not delete its elements, and an object read back as a reference stands in it
    // twice. The set reduces these to one pointer each; a NULL element does no harm to delete.
    std::set<CObject*> distinct(array.GetData(), array.GetData() + array.GetSize());
    for (CObject* p : distinct)
        delete p;
    array.RemoveAll();
}

// A root with owned children, a nested node, an owned child, a link that
// refers back to an earlier object, and strings of each length form.
std::unique_ptr<CTestNode> BuildSample()
{
    std::unique_ptr<CTestNode> root(new CTestNode("root"));
    root->m_children.Add(new CTestLeaf(11));
    CTestNode* pInner = new CTestNode("inner");
    pInner->m_children.Add(new CTestLeaf(21));
    pInner->m_children.Add(NULL);
    pInner->m_strings.Add(CString('s', 300));
    root->m_children.Add(pInner);
    root->m_children.Add(new CTestLeaf2());
    root->m_pOwnedChild = new CTestNode("owned");
    root->m_pOwnedChild->m_pLink = pInner;
    root->m_pLink = root->m_children[0];
    root->m_strings.Add("");
    root->m_strings.Add("two");
    return root;
}
} // namespace

TEST(ArchiveString, LengthFormFollowsTheLength)
{
    struct Case
    {
        int length;
        // One byte holds lengths up to 254, since 0xFF announces a word. In that word 0xFFFE marks
        // 16-bit text and 0xFFFF announces a dword, so a length of 0xFFFE already needs the dword.
        // Numbers are stored low byte first: 70000 is 0x00011170, hence 70 11 01 00.
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases)
    {
        CString s('q', c.length);
        Bytes bytes = StoreBytes([&](CArchive& ar) { ar << s; });
        EXPECT_EQ(c.prefix, Prefix(bytes, c.prefix.size())) << "length " << c.length;
        // The prefix and the characters are all there is: no terminating null is stored.
        EXPECT_EQ(c.prefix.size() + (size_t)c.length, bytes.size()) << "length " << c.length;
        CString back;
        LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_TRUE(back == s) << "length " << c.length;
    }
}

TEST(ArchiveString, SixteenBitFormIsReadAsEightBitText)
{
    ByteComposer shortForm;
    // After the 0xFF and 0xFFFE marker the length follows in the usual form, here one byte,
    // counting characters and not bytes. Each character then takes a word.
    shortForm.Byte(0xFF).Word(0xFFFE).Byte(3).Word('a').Word('b').Word('c').Word(0x1234);
    ByteComposer wordLength;
    // The length has its own escape after the marker: 256 does not fit in a byte, so 0xFF and a
    // word follow.
    wordLength.Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(256);
    for (int i = 0; i < 256; i++)
        wordLength.Word('z');
    wordLength.Word(0x1234);

    struct Case
    {
        const char* name;
        Bytes bytes;
        CString expected;
    };
    const Case cases[] = {
        {"byte length", shortForm, "abc"},
        {"word length", wordLength, CString('z', 256)},
    };
    for (const Case& c : cases)
    {
        CString s;
        // Receives the 0x1234 placed after the text. A reader that took one byte per character, or
        // misread the length, would find something else here.
        WORD after = 0;
        LoadBytes(c.bytes, [&](CArchive& ar) { ar >> s >> after; });
        EXPECT_TRUE(s == c.expected) << c.name;
        EXPECT_EQ(0x1234, after) << c.name << ": the next field follows the characters";
    }
}

TEST(ArchiveCount, WordBelow65535ThenEscapeAndDword)
{
    struct Case
    {
        DWORD count;
        Bytes bytes;
    };
    // 0xFFFF in the word is the escape, so a count of 65535 cannot be written as a word even
    // though it would fit; it takes six bytes.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {65534, {0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bytes, StoreBytes([&](CArchive& ar) { ar.WriteCount(c.count); })) << c.count;
        DWORD back = 0;
        LoadBytes(c.bytes, [&](CArchive& ar) { back = ar.ReadCount(); });
        EXPECT_EQ(c.count, back);
    }
}

TEST(ArchiveCount, StringArrayOf65535ElementsWritesTheDwordCount)
{
    for (int n : {65534, 65535})
    {
        CStringArray strings;
        strings.SetSize(n);
        Bytes bytes = StoreBytes([&](CArchive& ar) { strings.Serialize(ar); });
        // Each empty string adds a single 0x00 byte, so the totals are 2 + 65534 and 6 + 65535.
        // The two sizes lie on either side of the escape.
        Bytes head = n < 65535 ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00};
        EXPECT_EQ(head, Prefix(bytes, head.size())) << n;
        EXPECT_EQ(head.size() + (size_t)n, bytes.size()) << n;
        CStringArray back;
        LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(n, back.GetSize());
    }
}

TEST(ArchiveObjects, SecondObjectOfAClassCarriesAClassReference)
{
    CObArray array;
    array.Add(new CTestLeaf(5));
    array.Add(new CTestLeaf(6));
    Bytes bytes = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
    // Frees the originals and empties the array before it is reused for loading, so the live count
    // at the end covers the loaded leaves as well.
    DeleteDistinct(array);

    // Class index 1, first object 2; the second object's class is 0x8000 + 1.
    Bytes expected = ByteComposer().Word(2).NewClass(1, "CTestLeaf").Dword(5).Word(0x8001).Dword(6);
    EXPECT_EQ(expected, bytes);

    LoadBytes(bytes, [&](CArchive& ar) { array.Serialize(ar); });
    ASSERT_EQ(2, array.GetSize());
    EXPECT_NE(array[0], array[1]);
    EXPECT_EQ(5, static_cast<CTestLeaf*>(array[0])->m_nValue);
    EXPECT_EQ(6, static_cast<CTestLeaf*>(array[1])->m_nValue);
    DeleteDistinct(array);
    EXPECT_EQ(0, CTestLeaf::s_nLive);
}

TEST(ArchiveObjects, ObjectWrittenTwiceIsWrittenAsItsIndex)
{
    CObArray array;
    CTestLeaf leaf(7);
    array.Add(&leaf);
    array.Add(&leaf);
    array.Add(NULL);
    Bytes bytes = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
    // Three elements: the leaf in full, which takes index 2 after its class, then the bare index 2
    // for its repetition, and 0 for NULL.
    EXPECT_EQ(Bytes(ByteComposer().Word(3).NewClass(1, "CTestLeaf").Dword(7).Word(2).Word(0)), bytes);

    CObArray back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(3, back.GetSize());
    EXPECT_EQ(back[0], back[1]);
    EXPECT_EQ(NULL, back[2]);
    // One is the leaf on the stack, the other the single object read back for the two references.
    EXPECT_EQ(2, CTestLeaf::s_nLive);
    // Only the loaded array is passed: the first one points to the leaf on the stack, which must
    // not be deleted.
    DeleteDistinct(back);
}

// The store table keeps an index per 16 bytes of memory; objects closer
// together than that must still be told apart.
TEST(ArchiveObjects, NeighboursWithinSixteenBytesKeepTheirOwnIndexes)
{
    // The alignment puts both members into one 16-byte block, at offsets 0 and 8. Without it they
    // could fall into different blocks and the test would prove nothing.
    struct alignas(16) CPair
    {
        CTestTiny first;
        CTestTiny second;
    } pair;
    ASSERT_EQ((BYTE*)&pair.first + 8, (BYTE*)&pair.second);
    CObArray array;
    array.Add(&pair.first);
    array.Add(&pair.second);
    array.Add(&pair.second);
    array.Add(&pair.first);
    Bytes bytes = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });
    // The first object gets index 2. The second refers to the class by 0x8001 and gets 3. The
    // repetitions then appear as 3 and 2, in the order they were added; an object of this class
    // adds no bytes of its own.
    EXPECT_EQ(Bytes(ByteComposer().Word(4).NewClass(1, "CTestTiny").Word(0x8001).Word(3).Word(2)), bytes);

    CObArray back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(4, back.GetSize());
    EXPECT_NE(back[0], back[1]);
    EXPECT_EQ(back[1], back[2]);
    EXPECT_EQ(back[0], back[3]);
    DeleteDistinct(back);
}

TEST(ArchiveObjects, IndexesFrom0x7FFFUseTheEscapeTag)
{
    // Class 1, objects 2..0x8001; the class of CTestLeaf2 takes 0x8002.
    const int nLeaves = 0x8000;
    CObArray array;
    for (int i = 0; i < nLeaves; i++)
        array.Add(new CTestLeaf(i));
    array.Add(array[0]);
    array.Add(array[nLeaves - 1]);
    array.Add(new CTestLeaf2());
    array.Add(new CTestLeaf2());
    Bytes bytes = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });

    ByteComposer expected;
    // The count is 0x8004, still below 0xFFFF, so it is a plain word.
    expected.Word(nLeaves + 4).NewClass(1, "CTestLeaf").Dword(0);
    for (int i = 1; i < nLeaves; i++)
        expected.Word(0x8001).Dword((DWORD)i);
    // The first leaf has index 2 and still fits the short tag.
    expected.Word(2);
    // The last leaf has index 0x8001. As a word that would read as a reference to class 1, so
    // 0x7FFF announces a dword with the index.
    expected.Word(0x7FFF).Dword(0x8001);
    expected.NewClass(2, "CTestLeaf2").Dword(0);
    // The class reference needs the long form too, with its class flag moved to the top bit:
    // 0x80000000 + 0x8002.
    expected.Word(0x7FFF).Dword(0x80008002).Dword(0);
    EXPECT_TRUE(expected.bytes() == bytes);

    CObArray back;
    LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(nLeaves + 4, back.GetSize());
    EXPECT_EQ(back[0], back[nLeaves]);
    EXPECT_EQ(back[nLeaves - 1], back[nLeaves + 1]);
    EXPECT_TRUE(back[nLeaves + 3]->IsKindOf(RUNTIME_CLASS(CTestLeaf2)));
    EXPECT_NE(back[nLeaves + 2], back[nLeaves + 3]);
    // Storing the loaded array again gives the same bytes only if shared elements came back as
    // shared objects, beyond the few compared above.
    EXPECT_TRUE(bytes == StoreBytes([&](CArchive& ar) { back.Serialize(ar); }));
    DeleteDistinct(back);
    // The original leaves are on the heap as well; the count reaches 0 only after both arrays are
    // freed.
    DeleteDistinct(array);
    EXPECT_EQ(0, CTestLeaf::s_nLive);
}

TEST(ArchiveObjects, WriteReadWriteGivesTheSameObjectsAndBytes)
{
    std::unique_ptr<CTestNode> root = BuildSample();
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << root.get(); });

    // The head as composed from the tags: root class 1, root 2, name, three children.
    Bytes head = ByteComposer().NewClass(1, "CTestNode").Str("root").Word(3).NewClass(1, "CTestLeaf").Dword(11);
    EXPECT_EQ(head, Prefix(bytes, head.size()));

    CTestNode* pBack = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> pBack; });
    std::unique_ptr<CTestNode> back(pBack);
    ASSERT_TRUE(back != NULL);
    EXPECT_TRUE(back->m_strName == "root");
    ASSERT_EQ(3, back->m_children.GetSize());
    EXPECT_EQ(11, static_cast<CTestLeaf*>(back->m_children[0])->m_nValue);
    EXPECT_EQ(back.get(), static_cast<CTestLeaf*>(back->m_children[0])->m_pSeenDocument)
        << "the node is the document pointer while its children are read";
    CTestNode* pInner = static_cast<CTestNode*>(back->m_children[1]);
    EXPECT_TRUE(pInner->m_strings[0] == CString('s', 300));
    EXPECT_EQ(NULL, pInner->m_children[1]);
    EXPECT_TRUE(back->m_children[2]->IsKindOf(RUNTIME_CLASS(CTestLeaf2)));
    // Compares pointers: the link must lead to the child itself, not to a second leaf with the
    // same value.
    EXPECT_EQ(back->m_children[0], back->m_pLink);
    ASSERT_TRUE(back->m_pOwnedChild != NULL);
    EXPECT_EQ(pInner, back->m_pOwnedChild->m_pLink);
    EXPECT_FALSE(back->m_bOwnsLink);

    // A link that came back as a copy would now be written as a full object and not as an index,
    // so equal bytes confirm the whole graph of references.
    EXPECT_EQ(bytes, StoreBytes([&](CArchive& ar) { ar << back.get(); }));
}

TEST(ArchiveObjects, DerivedObjectIsAcceptedWhereTheBaseIsRequired)
{
    CTestLeaf2 leaf;
    Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &leaf; });
    CTestLeaf* pBack = NULL;
    // The object is created from the class named in the archive, not from the type of the pointer,
    // which sets only the least class accepted.
    LoadBytes(bytes, [&](CArchive& ar) { ar >> pBack; });
    ASSERT_TRUE(pBack != NULL);
    EXPECT_TRUE(pBack->IsKindOf(RUNTIME_CLASS(CTestLeaf2)));
    delete pBack;
}

TEST(ArchiveBuffer, FieldsAcrossBufferBoundariesAndTheFileAfterClose)
{
    // A 128-byte buffer (the smallest) and odd-sized fields straddle refills.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 128);
        // Each round writes 1 + 4 + 8 bytes and a string of up to 297 characters, more than twice
        // the buffer, so both fields and single strings get split.
        for (int i = 0; i < 100; i++)
            ar << (BYTE)i << (DWORD)(i * 1000) << (double)i / 3 << CString('x', i * 3);
        // Flushes the rest of the buffer to the file; the tail written directly to the file below
        // must come after it.
        ar.Close();
    }
    file.Write("tail", 4);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 128);
    for (int i = 0; i < 100; i++)
    {
        BYTE b;
        DWORD dw;
        double d;
        CString s;
        ar >> b >> dw >> d >> s;
        ASSERT_EQ((BYTE)i, b);
        ASSERT_EQ((DWORD)(i * 1000), dw);
        ASSERT_EQ((double)i / 3, d);
        ASSERT_EQ(i * 3, s.GetLength());
    }
    // The last refill may already have taken the tail into the buffer, so closing has to set the
    // file position back to the first unread byte.
    ar.Close();
    char tail[4];
    ASSERT_EQ(4u, file.Read(tail, 4)) << "closing a loading archive leaves the file after the last field";
    EXPECT_EQ(0, memcmp(tail, "tail", 4));
}

TEST(ArchiveBuffer, CallersBufferBelowTheMinimumIsNotWrittenPast)
{
    BYTE block[64];
    memset(block, 0xCC, sizeof(block));
    // The 16 bytes passed to the archive have 24 bytes on each side within the block. The checks
    // cover all 64, so the caller's buffer itself must stay untouched too, not just its
    // surroundings.
    BYTE* pUserBuffer = block + 24;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 16, pUserBuffer);
        for (int i = 0; i < 100; i++)
            ar << (DWORD)i;
        ar.Close();
    }
    for (size_t i = 0; i < sizeof(block); i++)
        ASSERT_EQ(0xCC, block[i]) << "byte " << i << " of the caller's block";
    // 100 values of 4 bytes each: nothing was lost although the caller's buffer was not used.
    ASSERT_EQ(400u, file.GetLength());

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 16, pUserBuffer);
    for (int i = 0; i < 100; i++)
    {
        DWORD dw = 0;
        ar >> dw;
        ASSERT_EQ((DWORD)i, dw);
    }
    for (size_t i = 0; i < sizeof(block); i++)
        ASSERT_EQ(0xCC, block[i]) << "byte " << i << " after loading";
}
