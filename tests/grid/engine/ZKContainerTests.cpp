/*
 * Tests, without any window, the list that puts cell keys in order, the copying of cell positions
 * and keys, and the map from int to pointer. List positions count from 1, and 0 means not placed
 * or refused. A key must be added before it can be placed, so the tests fill the list first and
 * then insert by position. The steps of a table case share one list, so each builds on the order
 * the step before it left.
 */
#include "grid/engine/ZKCellPos.h"
#include "grid/engine/ZKOrderList.h"
#include "grid/engine/ZKPtrMap.h"

#include <vector>

#include <gtest/gtest.h>

namespace
{
// A list holding keys (1,1) .. (n,1), none placed.
void Fill(CZKOrderList& list, int n)
{
    for (int i = 1; i <= n; i++)
        list.AddKey(new CZKCellKey(i, 1));
}

std::vector<int> Order(const CZKOrderList& list, int nKeys)
{
    // The key first of each position, read back through GetPosition.
    std::vector<int> order;
    // A key that is not placed has position 0 and is left out, as p starts at 1. A hole makes the
    // result shorter and a doubled position makes it longer, so either one fails the comparison.
    for (int p = 1; p <= nKeys; p++)
        for (int k = 1; k <= nKeys; k++)
            if (list.GetPosition(CZKCellKey(k, 1)) == p)
                order.push_back(k);
    return order;
}
} // namespace

TEST(CZKOrderList, InsertAndRemoveByPosition)
{
    struct Step
    {
        enum { insert, remove } op;
        int position;
        int key;
        // What the call answers: the position where the key landed, or 0 when nothing changed. A
        // removal answers the smaller of its position and the count left, so removing 3 of 3 gives
        // 2.
        int result;
        std::vector<int> order;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"insert in order", {{Step::insert, 1, 1, 1, {1}}, {Step::insert, 2, 2, 2, {1, 2}}, {Step::insert, 1, 3, 1, {3, 1, 2}}}},
        {"beyond the end places last", {{Step::insert, 1, 1, 1, {1}}, {Step::insert, 9, 2, 2, {1, 2}}}},
        {"unknown key changes nothing", {{Step::insert, 1, 1, 1, {1}}, {Step::insert, 1, 7, 0, {1}}}},
        {"position below 1 is ignored", {{Step::insert, 1, 1, 1, {1}}, {Step::insert, 0, 2, 0, {1}}, {Step::insert, -3, 1, 0, {1}}}},
        {"placed key moves", {{Step::insert, 1, 1, 1, {1}}, {Step::insert, 2, 2, 2, {1, 2}}, {Step::insert, 2, 1, 2, {2, 1}}}},
        {"remove answers the smaller of position and count",
         {{Step::insert, 1, 1, 1, {1}}, {Step::insert, 2, 2, 2, {1, 2}}, {Step::insert, 3, 3, 3, {1, 2, 3}},
          {Step::remove, 3, 0, 2, {1, 2}}, {Step::remove, 1, 0, 1, {2}}}},
        {"remove outside the entries is ignored",
         {{Step::insert, 1, 1, 1, {1}}, {Step::remove, 2, 0, 0, {1}}, {Step::remove, 0, 0, 0, {1}}}},
    };
    for (const Case& c : cases)
    {
        CZKOrderList list;
        // Four keys are known but not placed; key 7 in the table is therefore unknown.
        Fill(list, 4);
        for (const Step& s : c.steps)
        {
            int result = s.op == Step::insert ? list.Insert(s.position, CZKCellKey(s.key, 1)) : list.RemoveAt(s.position);
            EXPECT_EQ(s.result, result) << c.name << ", step at " << s.position;
            EXPECT_EQ(s.order, Order(list, 4)) << c.name << ", step at " << s.position;
        }
    }
}

TEST(CZKOrderList, Insert_ClampsThePositionAfterRemovingTheOldEntry)
{
    // Three placed keys; moving the first to "one past the end" (4) must land
    // it last at 3 once its own entry is gone, not leave a hole.
    CZKOrderList list;
    Fill(list, 3);
    for (int k = 1; k <= 3; k++)
        list.Insert(k, CZKCellKey(k, 1));
    EXPECT_EQ(3, list.Insert(4, CZKCellKey(1, 1)));
    EXPECT_EQ((std::vector<int>{2, 3, 1}), Order(list, 3));
    // Three keys are held, so index 7 has no position.
    EXPECT_EQ(0, list.IndexToPosition(7));
    // Absence is -1 here, not 0 as for positions. The key differs from the held (1, 1) only in its
    // second number.
    EXPECT_EQ(-1, list.FindKey(CZKCellKey(1, 2)));
    EXPECT_EQ(2, list.FindKey(CZKCellKey(3, 1)));
    list.Clear();
    EXPECT_EQ(0, list.GetPosition(CZKCellKey(1, 1)));
}

TEST(CZKCellPos, CopyLeavesTheRectangle)
{
    CZKCellPos a, b;
    a.m_nHitCode = 28001;
    a.m_nRow = 4;
    a.m_nCol = 5;
    a.m_rcCell = RECT{1, 2, 3, 4};
    // Differs from the source in all four sides, so a copied rectangle would show.
    b.m_rcCell = RECT{10, 20, 30, 40};
    b.Copy(a);
    EXPECT_EQ(28001, b.m_nHitCode);
    EXPECT_EQ(4, b.m_nRow);
    EXPECT_EQ(5, b.m_nCol);
    EXPECT_EQ(10, b.m_rcCell.left);
    EXPECT_EQ(40, b.m_rcCell.bottom);

    CZKCellKey k(3, 1);
    CZKCellKey copy(k);
    // The copy is another object, so equality must come from the values; one different number is
    // enough to break it.
    EXPECT_TRUE(copy.IsEqual(&k));
    copy = CZKCellKey(3, 2);
    EXPECT_FALSE(copy.IsEqual(&k));
}

TEST(CZKPtrMap, IntKeysIncludingNegatives)
{
    CZKPtrMap map;
    int a = 0, b = 0;
    map.SetAt(-1, &a);
    map.SetAt(7, &b);
    void* p = NULL;
    EXPECT_TRUE(map.Lookup(-1, p));
    EXPECT_EQ(&a, p);
    EXPECT_FALSE(map.Lookup(8, p));
    int n = 0;
    // The map promises no order, so each value is checked by its key, and n shows that both pairs
    // were visited.
    for (POSITION pos = map.GetStartPosition(); pos != NULL; n++)
    {
        int key;
        map.GetNextAssoc(pos, key, p);
        EXPECT_EQ(key == -1 ? (void*)&a : (void*)&b, p) << key;
    }
    EXPECT_EQ(2, n);
}
