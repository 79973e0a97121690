#include "framework/core/Core.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{
class CPooled : public CObject
{
    DECLARE_FIXED_ALLOC(CPooled)
public:
    explicit CPooled(int nValue, bool bThrow = false) : m_nValue(nValue)
    {
        if (bThrow)
            throw std::runtime_error("refused");
        ++s_nLive;
    }
    ~CPooled() override { --s_nLive; }
    virtual int Value() const { return m_nValue; }

    int m_nValue;
    static int s_nLive;
};

// Larger, without an allocator of its own: it must not come from its base's blocks.
class CPooledLarge : public CPooled
{
public:
    explicit CPooledLarge(int nValue) : CPooled(nValue)
    {
        std::fill(m_nPadding, m_nPadding + 6, ~nValue);
    }
    int Value() const override { return m_nPadding[5] == ~m_nValue ? m_nValue : -1; }

    int m_nPadding[6];
};

int CPooled::s_nLive = 0;
IMPLEMENT_FIXED_ALLOC(CPooled, 4)
} // namespace

TEST(CFixedAlloc, ObjectsOfTheClassAndOfLargerDerivedClassesStayApart)
{
    std::vector<std::unique_ptr<CPooled>> objects;
    for (int i = 0; i < 50; i++)
        objects.emplace_back(i % 3 == 0 ? new CPooledLarge(i) : new CPooled(i));
    // Every other one goes, and new ones take the freed places.
    for (size_t i = 0; i < objects.size(); i += 2)
        objects[i].reset();
    for (size_t i = 0; i < objects.size(); i += 2)
        objects[i].reset(i % 4 == 0 ? new CPooledLarge(100 + (int)i) : new CPooled(100 + (int)i));

    std::set<const void*> addresses;
    for (size_t i = 0; i < objects.size(); i++)
    {
        int expected = i % 2 == 0 ? 100 + (int)i : (int)i;
        EXPECT_EQ(expected, objects[i]->Value()) << "object " << i;
        addresses.insert(objects[i].get());
    }
    EXPECT_EQ(objects.size(), addresses.size());
    objects.clear();
    EXPECT_EQ(0, CPooled::s_nLive);

    // A constructor that throws gives its memory back; the allocator still works.
    EXPECT_THROW(new CPooled(1, true), std::runtime_error);
    std::unique_ptr<CPooled> after(new CPooled(5));
    EXPECT_EQ(5, after->Value());
}

namespace
{
class CThreadPooled
{
    DECLARE_FIXED_ALLOC(CThreadPooled)
public:
    explicit CThreadPooled(int nValue) : m_nValue(nValue), m_nCheck(~nValue) {}
    bool Intact(int nValue) const { return m_nValue == nValue && m_nCheck == ~nValue; }

private:
    int m_nValue;
    int m_nCheck;
};
IMPLEMENT_FIXED_ALLOC(CThreadPooled, 16)

// Makes and frees pooled objects and strings of every pool size, keeping a
// window of them alive, and checks that none was handed out twice.
bool Hammer(int nSeed, int nRounds)
{
    const int nWindow = 64;
    std::vector<std::unique_ptr<CThreadPooled>> objects(nWindow);
    std::vector<CString> strings(nWindow);
    std::vector<int> values(nWindow, 0);
    bool bIntact = true;
    for (int i = 0; i < nRounds; i++)
    {
        int slot = (i * 7 + nSeed) % nWindow;
        if (objects[slot] && !objects[slot]->Intact(values[slot]))
            bIntact = false;
        if (strings[slot].GetLength() > 0 && strings[slot] != CString((char)('a' + values[slot] % 26),
                                                                      strings[slot].GetLength()))
            bIntact = false;
        int value = nSeed * 1000003 + i;
        values[slot] = value;
        objects[slot].reset(new CThreadPooled(value));
        // One string from each pool.
        const int lengths[] = { 20, 50, 100 };
        strings[slot] = CString((char)('a' + value % 26), lengths[i % 3]);
    }
    for (int slot = 0; slot < nWindow; slot++)
        if (objects[slot] && !objects[slot]->Intact(values[slot]))
            bIntact = false;
    return bIntact;
}
} // namespace

TEST(CFixedAlloc, PoolsStayWholeUnderTwoThreads)
{
    bool bOther = false;
    std::thread other([&bOther] { bOther = Hammer(2, 200000); });
    bool bMine = Hammer(1, 200000);
    other.join();
    EXPECT_TRUE(bMine);
    EXPECT_TRUE(bOther);

    // An object made on one thread may be freed on another.
    std::vector<CThreadPooled*> handed;
    for (int i = 0; i < 1000; i++)
        handed.push_back(new CThreadPooled(i));
    std::thread freer([&handed] {
        for (CThreadPooled* p : handed)
            delete p;
    });
    freer.join();
    CThreadPooled* p = new CThreadPooled(5);
    EXPECT_TRUE(p->Intact(5));
    delete p;
}
