// The tab strip's geometry as values: tab layout, tab moves, arranging,
// sharing the bottom edge, scrolling the tabs and hit testing.

#include "grid/windows/ZKTabWnd.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace ZKTabStrip;

// Each tab is its text width plus 16, and the next one starts 6 before its end. For widths 10, 20,
// 10 the first spans 0 to 26, the second starts at 20 and ends at 20 + 20 + 16 = 56, and the third
// runs from 50 to 76. The total is the last right edge plus 6, here 82, and so 6 when there are no
// tabs. The height passed in becomes the bottom of each rectangle.
TEST(TabLayout, TabsOverlapAndTheTotalEndsPastTheLast)
{
    struct Case
    {
        const char* what;
        std::vector<int> widths;
        std::vector<std::pair<int, int>> spans;
        int nTotal;
    } cases[] = {
        { "A BB C", { 10, 20, 10 }, { { 0, 26 }, { 20, 56 }, { 50, 76 } }, 82 },
        { "no tabs", {}, {}, 6 },
        { "one empty name", { 0 }, { { 0, 16 } }, 22 },
    };
    for (const Case& c : cases)
    {
        std::vector<CRect> rects;
        EXPECT_EQ(c.nTotal, LayOutTabs(c.widths, 17, rects)) << c.what;
        // The loop below indexes spans by the number of rectangles, so a size mismatch has to end
        // the test here.
        ASSERT_EQ(c.spans.size(), rects.size()) << c.what;
        for (size_t i = 0; i < rects.size(); ++i)
        {
            EXPECT_EQ(c.spans[i].first, rects[i].left) << c.what << " tab " << i;
            EXPECT_EQ(c.spans[i].second, rects[i].right) << c.what << " tab " << i;
            EXPECT_EQ(0, rects[i].top) << c.what;
            EXPECT_EQ(17, rects[i].bottom) << c.what;
        }
    }
}

namespace
{
// Letters as elements: each letter one object, compared by identity.
class Letters
{
public:
    // Makes a separate tab for each character, even a repeated one: "XXY" gives two different
    // objects that are both named X.
    explicit Letters(const char* letters)
    {
        for (const char* p = letters; *p != '\0'; ++p)
            m_tabs.push_back(std::make_unique<CZKWindowTab>(CString(*p)));
    }
    CZKWindowTab* operator[](size_t i) const { return m_tabs[i].get(); }
    // The array receives plain pointers and CObArray does not delete its elements. The tabs stay
    // owned by this object, which must outlive each array it fills.
    void Fill(CObArray& array) const
    {
        array.RemoveAll();
        for (const auto& tab : m_tabs)
            array.Add(tab.get());
    }

private:
    std::vector<std::unique_ptr<CZKWindowTab>> m_tabs;
};

// Spells the array as a string of names. The cast relies on the array holding nothing but
// CZKWindowTab pointers.
std::string Order(const CObArray& array)
{
    std::string order;
    for (int i = 0; i < array.GetSize(); ++i)
        order += std::string(static_cast<CZKWindowTab*>(array.GetAt(i))->GetName());
    return order;
}
}

// The target index counts in the order before the move: in ABCD, index 0 with delta 2 puts A in
// front of C, giving BACD. Delta 1 therefore changes nothing yet still returns TRUE, and delta 0
// gives the same order as -1. Targets before the start or past the end are clamped, even where 1 +
// 0x7FFFFFFF would overflow an int. An index outside the array returns FALSE and leaves the order
// alone, although -1 + 1 would be a valid target.
TEST(TabMoves, PutTheTabInFrontOfTheOneAtIndexPlusDelta)
{
    struct Case
    {
        int nIndex;
        int nDelta;
        BOOL bMoved;
        const char* order;
    } cases[] = {
        { 0, 2, TRUE, "BACD" },
        { 0, 1, TRUE, "ABCD" },
        { 2, -1, TRUE, "ACBD" },
        { 2, 0, TRUE, "ACBD" },
        { 3, -3, TRUE, "DABC" },
        { 1, -5, TRUE, "BACD" },         // in front of the first
        { 0, 3, TRUE, "BCAD" },
        { 0, 4, TRUE, "BCDA" },
        { 0, 99, TRUE, "BCDA" },         // past the end: last, no hole
        { 1, 0x7FFFFFFF, TRUE, "ACDB" },
        { 2, -0x7FFFFFFF, TRUE, "CABD" },
        { -1, 1, FALSE, "ABCD" },
        { 4, -1, FALSE, "ABCD" },
    };
    for (const Case& c : cases)
    {
        Letters letters("ABCD");
        CObArray tabs;
        letters.Fill(tabs);
        EXPECT_EQ(c.bMoved, MoveElement(tabs, c.nIndex, c.nDelta)) << c.nIndex << " by " << c.nDelta;
        EXPECT_EQ(c.order, Order(tabs)) << c.nIndex << " by " << c.nDelta;
    }
}

// ArrangeMoves() works from the front: for each position it finds the wanted tab by identity and,
// if it is elsewhere, moves it there. Every index refers to the array as the earlier moves left
// it. Reversing ABCD gives DABC, then DCAB, then DCBA, so the tab to fetch is at index 3 each time
// and the deltas are -3, -2 and -1. A is then in place and needs no move.
TEST(TabMoves, ArrangeFollowsTheTabsThemselves)
{
    struct Case
    {
        const char* what;
        const char* letters;
        std::vector<int> wanted;        // positions in letters
        std::vector<std::pair<int, int>> moves;
    } cases[] = {
        { "A B C to C A B: one move", "ABC", { 2, 0, 1 }, { { 2, -2 } } },
        { "unchanged: no move", "ABC", { 0, 1, 2 }, {} },
        { "reversed", "ABCD", { 3, 2, 1, 0 }, { { 3, -3 }, { 3, -2 }, { 3, -1 } } },
        { "equal names: X X Y to X Y X", "XXY", { 0, 2, 1 }, { { 2, -1 } } },
        { "equal names swapped: the second X first", "XXY", { 1, 0, 2 }, { { 1, -1 } } },
        { "a tab no longer there is skipped", "ABC", { 2, 1 }, { { 2, -2 }, { 2, -1 } } },
    };
    for (const Case& c : cases)
    {
        Letters letters(c.letters);
        CObArray current;
        letters.Fill(current);
        CObArray wanted;
        for (int i : c.wanted)
            wanted.Add(letters[(size_t)i]);

        std::vector<Move> moves = ArrangeMoves(current, wanted);
        ASSERT_EQ(c.moves.size(), moves.size()) << c.what;
        for (size_t i = 0; i < moves.size(); ++i)
        {
            EXPECT_EQ(c.moves[i].first, moves[i].nIndex) << c.what << " move " << i;
            EXPECT_EQ(c.moves[i].second, moves[i].nDelta) << c.what << " move " << i;
        }
        // Replays the moves on the starting order, so ArrangeMoves() must not have rearranged
        // current itself. It also ties the moves to MoveElement()'s way of reading index and
        // delta.
        for (const Move& move : moves)
            MoveElement(current, move.nIndex, move.nDelta);
        // Only the wanted positions are compared. A tab missing from the wanted list, such as A in
        // the last case, simply ends up behind them.
        for (int i = 0; i < wanted.GetSize(); ++i)
            EXPECT_EQ(wanted.GetAt(i), current.GetAt(i)) << c.what << ": position " << i;
    }
}

// The tab area is held to the tabs' total plus 64 only when the strip gets wider: at 500 with a
// total of 82 it becomes 146 and the bar takes the other 354. An exact fit keeps its 200 although
// that is more than 146. When narrowed, the bar gives way first, 300 - 200 = 100, and at 220 it
// stops at 51, leaving 169 for the tabs.
TEST(StripSplit, BarKeepsItsMinimumAndTabAreaStopsPastTheTabs)
{
    const int nMinBar = 51;
    struct Case
    {
        const char* what;
        int nAreaWidth;
        Split current;
        int nTotal;
        Split expected;
    } cases[] = {
        { "exact fit kept", 400, { 200, 200 }, 82, { 200, 200 } },
        { "widened: tab area up to the tabs + 64", 500, { 200, 200 }, 82, { 354, 146 } },
        { "widened with many tabs: the tabs take the room", 500, { 200, 200 }, 900, { 200, 300 } },
        { "narrowed: the bar shrinks first", 300, { 200, 200 }, 82, { 100, 200 } },
        { "narrowed far: the bar keeps its minimum", 220, { 200, 200 }, 82, { 51, 169 } },
    };
    for (const Case& c : cases)
    {
        Split split = SplitStrip(c.nAreaWidth, c.current, c.nTotal, nMinBar);
        EXPECT_EQ(c.expected.nBarWidth, split.nBarWidth) << c.what;
        EXPECT_EQ(c.expected.nTabAreaWidth, split.nTabAreaWidth) << c.what;
    }
}

TEST(StripSplit, SplitterDraggedToEitherEndLeavesTheMinimums)
{
    // The minimums scale with the system's scroll thumb width. With a thumb of 17 they would be 38
    // for the tab area and 55 for the bar.
    const int c = ::GetSystemMetrics(SM_CXHTHUMB);
    const int nMinTab = 2 * c + c / 4;
    const int nMinBar = 3 * c + c / 4;
    const int nRight = 400;
    struct Case
    {
        const char* what;
        int x;
        int nBar;
        int nTab;
    } cases[] = {
        { "far left", -1000, nRight - nMinTab, nMinTab },
        { "far right", 5000, nMinBar, nRight - nMinBar },
        { "in between", 150, nRight - 153, 153 },
    };
    for (const Case& k : cases)
    {
        // The two limits come from different calls: TrackSplitter() is given the tab area's
        // minimum and SplitStrip() the bar's. At x = 150 the tab area becomes 153 wide, and it
        // keeps that width although it exceeds 82 + 64.
        Split split = SplitStrip(nRight, TrackSplitter(k.x, 0, nRight, nMinTab), 82, nMinBar);
        EXPECT_EQ(k.nBar, split.nBarWidth) << k.what;
        EXPECT_EQ(k.nTab, split.nTabAreaWidth) << k.what;
    }
}

// The view is 100 wide. A tab to the left makes its left edge the new position, here 50. A tab to
// the right is brought in with 16 to spare: 340 - 100 + 16 = 256. A right edge at 108 is slightly
// outside but still tolerated, so the position does not change.
TEST(TabScrolling, ActiveTabIsBroughtIntoView)
{
    struct Case
    {
        const char* what;
        int nPos;
        CRect tab;
        int nExpected;
    } cases[] = {
        { "visible: kept", 0, CRect(20, 0, 56, 17), 0 },
        { "right of view", 0, CRect(300, 0, 340, 17), 256 },
        { "left of view", 200, CRect(50, 0, 76, 17), 50 },
        { "just inside the slack", 0, CRect(60, 0, 108, 17), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nExpected, ScrollIntoView(c.nPos, 100, c.tab)) << c.what;
}

// The limit is the total minus the strip width, but never below 0: 400 - 150 = 250. At position 0
// the left arrow is disabled. When the strip has become wider than the tabs while still scrolled,
// the left arrow stays enabled so that the user can get back to the start.
TEST(TabScrolling, ArrowsAndLimitFollowTabsAndStrip)
{
    struct Case
    {
        const char* what;
        int nPos;
        int nTotal;
        int nStrip;
        UINT nDisabled;
        int nLimit;
    } cases[] = {
        { "no tabs", 0, 6, 150, ESB_DISABLE_BOTH, 0 },
        { "tabs wider, at the start", 0, 400, 150, ESB_DISABLE_LTUP, 250 },
        { "tabs wider, scrolled", 30, 400, 150, ESB_ENABLE_BOTH, 250 },
        { "strip wider, still scrolled", 30, 82, 150, ESB_DISABLE_RTDN, 0 },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.nDisabled, DisabledArrows(c.nPos, c.nTotal, c.nStrip)) << c.what;
        EXPECT_EQ(c.nLimit, ScrollLimit(c.nTotal, c.nStrip)) << c.what;
    }
}

// The tabs narrow towards the bottom, so a rectangle test alone is not enough. At x = 23 the point
// lies in both the first rectangle (0 to 26) and the second (20 to 56): near the top the earlier
// tab wins, near the bottom it is outside both slanted edges and gives -1. Points are in the
// coordinates of origin, which is subtracted first.
TEST(TabHitTest, OverlapGoesToTheEarlierTabAndTheGapBelowToNone)
{
    std::vector<CRect> rects;
    LayOutTabs({ 10, 20, 10 }, 17, rects);      // 0-26, 20-56, 50-76
    const CPoint origin(30, 100);
    struct Case
    {
        const char* what;
        CPoint point;
        int nExpected;
    } cases[] = {
        { "inside the first", CPoint(30 + 13, 105), 0 },
        { "overlap at the top", CPoint(30 + 23, 101), 0 },
        { "second, past the overlap", CPoint(30 + 38, 108), 1 },
        { "between the slanted edges at the bottom", CPoint(30 + 23, 115), -1 },
        { "above the strip", CPoint(30 + 13, 99), -1 },
        { "right of the last", CPoint(30 + 80, 105), -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nExpected, HitTest(rects, origin, c.point)) << c.what;
}
