/*
 * Feeds hand-made archive bytes to small reader functions and checks which archive exception comes
 * out. Each row of the main table pairs bytes with a reader and a cause; LoadBytes runs the
 * reader, and the live counts and the largest allocation are checked afterwards. The readers free
 * what they had received before a failure, so an object still counted then was left behind by the
 * load. Two further tests cover archives used in the wrong direction and the plain array form that
 * takes repeated references.
 */
#include "tests/framework/ArchiveTestClasses.h"
#include "tests/support/ArchiveBytes.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
// An owner of its elements, as the data model's arrays and lists are.
struct OwningArray
{
    CObArray array;
    // CObArray does not delete its elements, so this does. It also runs while an exception
    // unwinds, which frees the elements a broken load had already stored.
    ~OwningArray()
    {
        for (int i = 0; i < array.GetSize(); i++)
            delete array[i];
    }
};

struct OwningList
{
    CObList list;
    ~OwningList()
    {
        // RemoveHead unlinks the pointer before the delete, so the list does not hold a dead
        // object.
        while (!list.IsEmpty())
            delete list.RemoveHead();
    }
};

typedef std::function<void(CArchive&)> Reader;

void ReadAny(CArchive& ar)
{
    // Reached only when the read succeeds. If ReadObject throws, there is no pointer to free here,
    // and a half-read object stays in the live counts unless the load frees it.
    delete ar.ReadObject(NULL);
}

void ReadNode(CArchive& ar)
{
    delete ar.ReadObject(RUNTIME_CLASS(CTestNode));
}

void ReadAnyThenNode(CArchive& ar)
{
    // Held by a smart pointer because the second read is expected to throw, and the first object
    // must be freed even then.
    std::unique_ptr<CObject> first(ar.ReadObject(NULL));
    ar.ReadObject(RUNTIME_CLASS(CTestNode));
}

void ReadAnyThenOwnedArray(CArchive& ar)
{
    std::unique_ptr<CObject> first(ar.ReadObject(NULL));
    // The index table carries over from the first read, so an element can name the object that
    // first still holds. If it were accepted, owner and first would both delete it.
    OwningArray owner;
    owner.array.SerializeOwned(ar);
}

void ReadPlainArray(CArchive& ar)
{
    // Elements of the plain form may repeat; each distinct one is deleted once.
    CObArray array;
    try
    {
        array.Serialize(ar);
    }
    catch (...)
    {
        // The plain array owns nothing, so elements read before the failure are freed here. For
        // {A, A}, i = 0 sets entry 1 to NULL and deletes A; at i = 1 the delete of NULL does
        // nothing.
        for (int i = 0; i < array.GetSize(); i++)
        {
            for (int j = i + 1; j < array.GetSize(); j++)
                if (array[j] == array[i])
                    array[j] = NULL;
            delete array[i];
        }
        // Passed on so that the test still sees the cause.
        throw;
    }
}

void ReadOwnedArray(CArchive& ar)
{
    OwningArray owner;
    owner.array.SerializeOwned(ar);
}

void ReadOwnedList(CArchive& ar)
{
    OwningList owner;
    owner.list.SerializeOwned(ar);
}

void ReadString(CArchive& ar)
{
    CString s;
    ar >> s;
}

void ReadStringArray(CArchive& ar)
{
    CStringArray strings;
    strings.Serialize(ar);
}

void ReadWordArray(CArchive& ar)
{
    // An element takes two bytes, so a count of 0x40000000 asks for 0x80000000 bytes, far over the
    // test's limit for one allocation.
    CWordArray words;
    words.Serialize(ar);
}

// Starts a node: index 1 goes to the class and 2 to the node itself. The caller goes on with the
// child count; the next new class gets 3 and its object 4.
ByteComposer NodeHead(const char* name)
{
    return ByteComposer().NewClass(1, "CTestNode").Str(name);
}
} // namespace

// Every failure of a load: the archive exception with its cause, nothing
// left alive, and no allocation sized by a length or count from the file.
TEST(ArchiveFailure, EveryErrorEndsInItsArchiveException)
{
    // The explicit length keeps the zero and the x. Without it the string would stop at the zero
    // and be the registered name CTestLeaf.
    const std::string nameWithZero("CTestLeaf\0x", 11);
    const std::string longName(64, 'C');
    struct Case
    {
        const char* name;
        // Small lengths and counts are widened by escapes. A string length is a byte, or 0xFF and
        // a word, or 0xFF, 0xFFFF and a doubleword; an array count is a word, or 0xFFFF and a
        // doubleword.
        Bytes bytes;
        Reader read;
        int cause;
    };
    // Classes and objects share one numbering. In "second child of a nested node fails" the node
    // class is 1, the root 2, the inner node 3, CTestLeaf 4 and the first leaf 5. Word(0x8004), a
    // class tag by its top bit, starts another leaf, whose four-byte value has only one byte left.
    const Case cases[] = {
        {"empty file", {}, ReadAny, CArchiveException::endOfFile},
        {"tag cut short", {0xFF}, ReadAny, CArchiveException::endOfFile},
        {"class name cut short", ByteComposer().Word(0xFFFF).Word(1).Word(9).Chars("CTest"), ReadAny,
         CArchiveException::endOfFile},
        {"body cut in a field", ByteComposer().NewClass(1, "CTestLeaf").Byte(1).Byte(2), ReadAny,
         CArchiveException::endOfFile},
        {"class name of 64 characters", ByteComposer().NewClass(1, longName).Dword(0), ReadAny,
         CArchiveException::badClass},
        {"unregistered class", ByteComposer().NewClass(1, "CNoSuchClass").Dword(0), ReadAny,
         CArchiveException::badClass},
        {"class name in another case", ByteComposer().NewClass(1, "ctestleaf").Dword(0), ReadAny,
         CArchiveException::badClass},
        {"class name with an embedded zero", ByteComposer().NewClass(1, nameWithZero).Dword(0), ReadAny,
         CArchiveException::badClass},
        {"class that is not serial", ByteComposer().NewClass(0xFFFF, "CPtrArray"), ReadAny,
         CArchiveException::badClass},
        {"another schema", ByteComposer().NewClass(2, "CTestLeaf").Dword(0), ReadAny,
         CArchiveException::badSchema},
        {"object of another class than required", ByteComposer().NewClass(1, "CTestLeaf").Dword(0), ReadNode,
         CArchiveException::badClass},
        {"object index not read yet", ByteComposer().Word(5), ReadAny, CArchiveException::badIndex},
        {"class reference to index 0", ByteComposer().Word(0x8000), ReadAny, CArchiveException::badIndex},
        {"class reference beyond the table", ByteComposer().Word(0x8003), ReadAny, CArchiveException::badIndex},
        {"big object index beyond the table", ByteComposer().Word(0x7FFF).Dword(0x1234), ReadAny,
         CArchiveException::badIndex},
        {"big class index beyond the table", ByteComposer().Word(0x7FFF).Dword(0x80001234), ReadAny,
         CArchiveException::badIndex},
        {"class index given as an object",
         ByteComposer().Word(2).NewClass(1, "CTestLeaf").Dword(1).Word(1), ReadPlainArray,
         CArchiveException::badIndex},
        {"object index given as a class",
         ByteComposer().Word(2).NewClass(1, "CTestLeaf").Dword(1).Word(0x8002).Dword(2), ReadPlainArray,
         CArchiveException::badIndex},
        {"reference of another class than required", ByteComposer().NewClass(1, "CTestLeaf").Dword(1).Word(2),
         ReadAnyThenNode, CArchiveException::badClass},
        {"owned element is the object itself", NodeHead("r").Word(1).Word(2), ReadNode,
         CArchiveException::badIndex},
        {"same object twice in an owning array",
         NodeHead("r").Word(2).NewClass(1, "CTestLeaf").Dword(1).Word(4), ReadNode,
         CArchiveException::badIndex},
        {"class index as an owned element", NodeHead("r").Word(1).Word(1), ReadNode,
         CArchiveException::badIndex},
        {"owned child refers to an earlier object",
         NodeHead("r").Word(1).NewClass(1, "CTestLeaf").Dword(1).Word(4), ReadNode,
         CArchiveException::badIndex},
        {"owning array refers to an object read before it",
         ByteComposer().NewClass(1, "CTestLeaf").Dword(1).Word(1).Word(2), ReadAnyThenOwnedArray,
         CArchiveException::badIndex},
        {"owning list holds the same object twice",
         ByteComposer().Word(2).NewClass(1, "CTestLeaf").Dword(1).Word(2), ReadOwnedList,
         CArchiveException::badIndex},
        {"string longer than the file", ByteComposer().Byte(0xFF).Word(0xFFFF).Dword(0xFFFFFFF0).Chars("abc"),
         ReadString, CArchiveException::endOfFile},
        {"word-length string longer than the file", ByteComposer().Byte(0xFF).Word(0x1000).Chars("abc"),
         ReadString, CArchiveException::endOfFile},
        {"16-bit string longer than the file",
         ByteComposer().Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(0xFFFF).Dword(0x7FFFFFF0).Word('a'), ReadString,
         CArchiveException::endOfFile},
        {"object array count larger than the file", ByteComposer().Word(0xFFFF).Dword(0x10000000).Word(0),
         ReadOwnedArray, CArchiveException::endOfFile},
        {"plain array count larger than the file", ByteComposer().Word(0xFFFF).Dword(0x10000000).Word(0),
         ReadPlainArray, CArchiveException::endOfFile},
        {"list count larger than the file", ByteComposer().Word(0xFFFF).Dword(0xFFFFFFFF).Word(0), ReadOwnedList,
         CArchiveException::endOfFile},
        {"string array count larger than the file", ByteComposer().Word(0xFFFF).Dword(0xFFFFFFFF).Byte(0),
         ReadStringArray, CArchiveException::endOfFile},
        {"word array count larger than the file", ByteComposer().Word(0xFFFF).Dword(0x40000000).Word(1),
         ReadWordArray, CArchiveException::endOfFile},
        {"second child of a nested node fails",
         NodeHead("r").Word(1).Word(0x8001).Str("n").Word(2).NewClass(1, "CTestLeaf").Dword(1)
             .Word(0x8004).Byte(1),
         ReadNode, CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        ResetLargestAllocation();
        // Stays -1 if nothing is thrown, so a load that succeeds fails the comparison below.
        int cause = -1;
        try
        {
            LoadBytes(c.bytes, c.read);
        }
        catch (CArchiveException& e)
        {
            cause = e.m_cause;
        }
        EXPECT_EQ(c.cause, cause) << c.name;
        EXPECT_EQ(0, CTestLeaf::s_nLive) << c.name;
        EXPECT_EQ(0, CTestNode::s_nLive) << c.name;
        EXPECT_LT(LargestAllocation(), (size_t)1 << 20) << c.name;
        // Cleared so that a leak in one case is not reported again by the cases after it.
        CTestLeaf::s_nLive = CTestNode::s_nLive = 0;
    }
}

TEST(ArchiveFailure, WrongDirectionAndUnwritableObjects)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    CArchive loading(&file, CArchive::load);
    CPtrArray notSerial;
    struct Case
    {
        const char* name;
        std::function<void()> act;
        int cause;
    };
    const Case cases[] = {
        {"read from a storing archive", [&] { WORD w; storing >> w; }, CArchiveException::writeOnly},
        {"read an object from a storing archive", [&] { storing.ReadObject(NULL); }, CArchiveException::writeOnly},
        {"write to a loading archive", [&] { loading << (WORD)1; }, CArchiveException::readOnly},
        {"write an object that is not serial", [&] { storing << &notSerial; }, CArchiveException::badClass},
    };
    for (const Case& c : cases)
    {
        int cause = -1;
        try
        {
            c.act();
        }
        catch (CArchiveException& e)
        {
            cause = e.m_cause;
        }
        EXPECT_EQ(c.cause, cause) << c.name;
    }
    // Ends the storing archive without an exception, after the last case broke off a write on it.
    storing.Abort();
}

TEST(ArchiveFailure, PlainArrayAcceptsAnObjectTwice)
{
    // Only owners refuse references; the framework's own array form keeps them.
    Bytes bytes = ByteComposer().Word(2).NewClass(1, "CTestLeaf").Dword(1).Word(2);
    CObArray array;
    LoadBytes(bytes, [&](CArchive& ar) { array.Serialize(ar); });
    ASSERT_EQ(2, array.GetSize());
    EXPECT_EQ(array[0], array[1]);
    // Both entries are the same leaf, so one delete frees everything.
    delete array[0];
}
