/*
 * Takes one valid archive and loads many damaged variants of it: cut at each length, with bits
 * flipped at each byte, and with pairs of bytes overwritten. SampleArchive builds the bytes, and
 * LoadVariant loads each variant, counts the failures and checks for leaks, double deletes and
 * large allocations. Only the intact archive and the cuts have a fixed outcome; the other variants
 * may load or throw.
 */
#include "tests/framework/ArchiveTestClasses.h"
#include "tests/support/ArchiveBytes.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
// The root lies on the stack and frees the tree when it goes out of scope, after the bytes are
// made. Both links point to children already written, so they are stored as references.
Bytes SampleArchive()
{
    CTestNode root("root");
    root.m_children.Add(new CTestLeaf(1));
    CTestNode* pInner = new CTestNode("inner");
    pInner->m_children.Add(new CTestLeaf(2));
    pInner->m_children.Add(new CTestLeaf2());
    pInner->m_children.Add(NULL);
    // 260 characters do not fit a one-byte length, so the longer form is in the sample too.
    pInner->m_strings.Add(CString('w', 260));
    root.m_children.Add(pInner);
    root.m_pOwnedChild = new CTestNode("owned");
    root.m_pOwnedChild->m_pLink = pInner;
    root.m_pLink = root.m_children[0];
    root.m_strings.Add("alpha");
    root.m_strings.Add("");
    return StoreBytes([&](CArchive& ar) { ar << &root; });
}

// Loads one variant: success, or a file or archive exception; any other
// outcome, a leak or a double delete fails with the variant's name.
void LoadVariant(const Bytes& bytes, const std::string& name, int& nFailed)
{
    ResetLargestAllocation();
    try
    {
        CTestNode* pRoot = NULL;
        LoadBytes(bytes, [&](CArchive& ar) { ar >> pRoot; });
        delete pRoot;
    }
    catch (CArchiveException&)
    {
        ++nFailed;
    }
    catch (CFileException&)
    {
        ++nFailed;
    }
    catch (CException&)
    {
        // The base class is caught last; placed earlier, it would take the two expected exceptions
        // as well.
        ADD_FAILURE() << name << ": another framework exception";
    }
    EXPECT_EQ(0, CTestLeaf::s_nLive) << name;
    EXPECT_EQ(0, CTestNode::s_nLive) << name;
    EXPECT_LT(LargestAllocation(), (size_t)1 << 20) << name;
    CTestLeaf::s_nLive = CTestNode::s_nLive = 0;
}
} // namespace

TEST(ArchiveRobustness, CutAndFlippedArchivesLoadOrThrow)
{
    const Bytes good = SampleArchive();
    ASSERT_GT(good.size(), 300u);
    int nFailed = 0;
    LoadVariant(good, "intact", nFailed);
    ASSERT_EQ(0, nFailed);

    for (size_t cut = 0; cut < good.size(); cut++)
        LoadVariant(Bytes(good.begin(), good.begin() + (std::ptrdiff_t)cut), "cut at " + std::to_string(cut),
                    nFailed);
    // The counter was 0 after the intact load, so it now equals the number of cuts, one for each
    // length from 0 to size - 1.
    EXPECT_EQ((int)good.size(), nFailed) << "every cut ends in the middle of a field";

    for (size_t at = 0; at < good.size(); at++)
        for (BYTE mask : {0xFF, 0x80, 0x01})
        {
            Bytes flipped = good;
            flipped[at] ^= mask;
            LoadVariant(flipped, "flip " + std::to_string(mask) + " at " + std::to_string(at), nFailed);
        }

    // Pairs of damaged bytes from a fixed pseudo-random sequence.
    unsigned seed = 12345;
    // Steps the seed, then returns its bits 8 to 23. Unsigned overflow wraps, so a run can be
    // repeated.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int i = 0; i < 500; i++)
    {
        Bytes damaged = good;
        // Both positions may coincide, or a byte may get its old value; LoadVariant accepts a load
        // that succeeds.
        size_t a = next() % good.size();
        size_t b = next() % good.size();
        damaged[a] = (BYTE)next();
        damaged[b] = (BYTE)next();
        LoadVariant(damaged, "pair " + std::to_string(i), nFailed);
    }
}
