// The drag list box: items dragged into another list or to another place in
// the same list, clicks that toggle the selection, Delete, and the posted
// notifications its parent gets.

#include "grid/windows/ZKDragListBox.h"
#include "grid/res/ValidStringsRes.h"
#include "tests/grid/windows/GridDialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Sets up two list boxes in the shared dialog and drags items by sending mouse messages to the
// source list. Points are in the source's client coordinates even when they lie over the target,
// as they are for a window that has captured the mouse. Drop targets are registered before a drag.
// The outcome is read from the items, the selection and the notifications, which wait in the
// parent's queue until TakeNotices removes them; each case therefore takes its own before the next
// one starts.
const int SOURCE_ID = 2001;
const int TARGET_ID = 2002;

class DragListBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CDialog& parent = CGridDialog::Shared().Dialog();
        // LBS_NOINTEGRALHEIGHT keeps the boxes at the size asked for, and without LBS_SORT the
        // items stay in the order they are added.
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT;
        // The source ends at 110 and the target starts at 200. The gap is where the tests drop on
        // nothing: x = 150 in the source is about 160 in the dialog.
        ASSERT_TRUE(m_source.Create(dwStyle, CRect(10, 10, 110, 150), &parent, SOURCE_ID));
        ASSERT_TRUE(m_target.Create(dwStyle, CRect(200, 10, 300, 150), &parent, TARGET_ID));
        TakeNotices();
    }
    void TearDown() override
    {
        m_source.DestroyWindow();
        m_target.DestroyWindow();
        // The dialog outlives the test, so notices still in its queue would otherwise turn up in
        // the next one.
        TakeNotices();
    }

    static void Fill(CListBox& list, const std::vector<std::string>& items)
    {
        // Also drops the selection and the item data of the case before.
        list.ResetContent();
        for (const std::string& item : items)
            list.AddString(item.c_str());
    }
    static std::vector<std::string> Items(const CListBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            CString text;
            list.GetText(i, text);
            items.push_back(std::string(text));
        }
        return items;
    }
    // GetSel is above zero for a selected item and negative on an error, hence the comparison with
    // zero.
    static std::vector<int> Selected(const CListBox& list)
    {
        std::vector<int> selected;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetSel(i) > 0)
                selected.push_back(i);
        return selected;
    }
    // The centre of an item of a list, in the source list's client coordinates.
    CPoint ItemPoint(const CListBox& list, int nItem)
    {
        // The target lies 190 pixels to the right of the source, so an item centre at x = 49 in
        // the target comes out as 239.
        CRect rc;
        list.GetItemRect(nItem, &rc);
        CPoint point = rc.CenterPoint();
        ::MapWindowPoints(list.m_hWnd, m_source.m_hWnd, &point, 1);
        return point;
    }
    // Sent and not posted, so the list has dealt with the message on return and its state can be
    // checked at once.
    void Press(CPoint point) { m_source.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
    void Move(CPoint point) { m_source.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
    void Release(CPoint point) { m_source.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)); }
    // A single move straight to the goal is enough to start the drag, and the release comes at the
    // same point.
    void Drag(CPoint from, CPoint to)
    {
        Press(from);
        Move(to);
        Release(to);
    }

    // The LBN_SELCHANGE notifications posted to the parent: {control id, sender}.
    std::vector<std::pair<int, HWND>> TakeNotices()
    {
        std::vector<std::pair<int, HWND>> notices;
        MSG msg;
        // Other commands for the dialog are taken out of the queue too, but are not returned.
        while (::PeekMessage(&msg, CGridDialog::Shared().Dialog().m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            if (HIWORD(msg.wParam) == LBN_SELCHANGE)
                notices.push_back({ LOWORD(msg.wParam), (HWND)msg.lParam });
        return notices;
    }
    // The notices expected when the source list itself has changed n times: its own id and its own
    // window.
    std::vector<std::pair<int, HWND>> SourceNotices(size_t n)
    {
        return std::vector<std::pair<int, HWND>>(n, { SOURCE_ID, m_source.m_hWnd });
    }

    CZKDragListBox m_source;
    CListBox m_target;
};
} // namespace

TEST_F(DragListBoxTest, AnItemDroppedOnAnotherListGoesAfterTheItemThereAndStaysHere)
{
    struct Case
    {
        const char* what;
        int nDragged;
        int nTargetItem;        // -1: below the target's items
        std::vector<std::string> target;
    } cases[] = {
        { "onto the second item", 1, 1, { "A", "B", "Size", "C" } },
        { "onto the last item", 0, 2, { "A", "B", "C", "Name" } },
        { "below the items", 2, -1, { "A", "B", "C", "Date" } },
    };
    m_source.AddDropTarget(&m_target);
    for (const Case& c : cases)
    {
        Fill(m_source, { "Name", "Size", "Date" });
        Fill(m_target, { "A", "B", "C" });
        // For a drop below the items, a point 40 pixels under the centre of the last one; the
        // dragged item then goes to the end.
        CPoint to = c.nTargetItem >= 0 ? ItemPoint(m_target, c.nTargetItem)
                                       : ItemPoint(m_target, 2) + CPoint(0, 40);
        Drag(ItemPoint(m_source, c.nDragged), to);
        EXPECT_EQ(c.target, Items(m_target)) << c.what;
        // Dragging to another list copies: the source keeps all three items.
        EXPECT_EQ((std::vector<std::string>{ "Name", "Size", "Date" }), Items(m_source)) << c.what;
        // The target's id, sent by the list the item came from.
        std::vector<std::pair<int, HWND>> expected = { { TARGET_ID, m_source.m_hWnd } };
        EXPECT_EQ(expected, TakeNotices()) << c.what;
    }
}

TEST_F(DragListBoxTest, AnItemDroppedElsewhereInItsOwnListMovesThere)
{
    struct Case
    {
        const char* what;
        int nDragged;
        int nOnto;              // -1: below the last item
        std::vector<std::string> items;
    } cases[] = {
        { "onto a later item", 0, 2, { "B", "C", "A", "D" } },
        { "onto an earlier item", 3, 1, { "A", "D", "B", "C" } },
        { "below the last item", 1, -1, { "A", "C", "D", "B" } },
    };
    m_source.AddDropTarget(&m_target);
    // The list has to be registered as its own target before items can be moved inside it.
    m_source.AddDropTarget(&m_source);
    for (const Case& c : cases)
    {
        Fill(m_source, { "A", "B", "C", "D" });
        // Ties a number to each letter, A to 10 up to D to 13, so that data left behind by a moved
        // item is noticed.
        for (int i = 0; i < 4; ++i)
            m_source.SetItemData(i, (DWORD_PTR)(10 + i));
        CPoint to = c.nOnto >= 0 ? ItemPoint(m_source, c.nOnto) : ItemPoint(m_source, 3) + CPoint(0, 30);
        // The item ends at the index of the one it is dropped on: A dropped on index 2 gives B, C,
        // A, D, and D dropped on index 1 gives A, D, B, C. Seen from the item there, that is after
        // it when moving down and before it when moving up.
        Drag(ItemPoint(m_source, c.nDragged), to);
        EXPECT_EQ(c.items, Items(m_source)) << c.what;
        EXPECT_EQ(SourceNotices(1), TakeNotices()) << c.what;
        // A move keeps the item what it was.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((DWORD_PTR)(10 + (Items(m_source)[i][0] - 'A')), m_source.GetItemData(i)) << c.what << ", " << i;
        EXPECT_EQ(std::vector<std::string>{}, Items(m_target)) << c.what;
    }
}

TEST_F(DragListBoxTest, AClickTogglesTheItemsSelectionWithOrWithoutDropTargets)
{
    for (BOOL bTargets : { FALSE, TRUE })
    {
        // Makes the first pass run with no targets and keeps the second from adding them twice.
        m_source.RemoveDropTargets();
        if (bTargets)
        {
            m_source.AddDropTarget(&m_target);
            m_source.AddDropTarget(&m_source);
        }
        Fill(m_source, { "A", "B", "C" });
        Press(ItemPoint(m_source, 1));
        Release(ItemPoint(m_source, 1));
        EXPECT_EQ(std::vector<int>{ 1 }, Selected(m_source)) << bTargets;
        // A plain extended-selection list would keep the item selected on a second click; this one
        // clears it.
        Press(ItemPoint(m_source, 1));
        Release(ItemPoint(m_source, 1));
        EXPECT_EQ(std::vector<int>{}, Selected(m_source)) << bTargets;
        EXPECT_EQ(SourceNotices(2), TakeNotices()) << bTargets;
        // Press and release at one place must not count as a move, even when the list is its own
        // target.
        EXPECT_EQ((std::vector<std::string>{ "A", "B", "C" }), Items(m_source)) << bTargets;

        // Below the items there is nothing to press.
        CPoint below = ItemPoint(m_source, 2) + CPoint(0, 40);
        Press(below);
        Release(below);
        EXPECT_EQ(std::vector<int>{}, Selected(m_source)) << bTargets;
        EXPECT_TRUE(TakeNotices().empty()) << bTargets;
    }
}

TEST_F(DragListBoxTest, ADropOutsideEveryTargetChangesNothing)
{
    m_source.AddDropTarget(&m_target);
    Fill(m_source, { "A", "B" });
    Fill(m_target, { "X" });
    // Between the two lists.
    CPoint between(150, 20);
    Drag(ItemPoint(m_source, 0), between);
    EXPECT_EQ((std::vector<std::string>{ "A", "B" }), Items(m_source));
    EXPECT_EQ(std::vector<std::string>{ "X" }, Items(m_target));
    EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(DragListBoxTest, ADragShowsWhereItCanDropAndTheReleaseEndsIt)
{
    m_source.AddDropTarget(&m_target);
    Fill(m_source, { "A", "B" });
    Press(ItemPoint(m_source, 0));
    // The press alone records the item and its text and takes the capture, before any move.
    EXPECT_EQ(0, m_source.m_nPressedItem);
    EXPECT_TRUE(m_source.m_bTracking);
    EXPECT_STREQ("A", m_source.m_strDragText);
    // With the capture, the source goes on getting the mouse messages while the pointer is over
    // the target or the gap.
    EXPECT_EQ(m_source.m_hWnd, ::GetCapture());

    Move(ItemPoint(m_target, 0));
    EXPECT_TRUE(m_source.m_bDragActive);
    // LoadCursor gives the same handle each time for the same resource, so handles can be compared
    // directly.
    EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZK_DRAG_DROP)), ::GetCursor());
    Move(CPoint(150, 20));
    EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZK_DRAG_NO_DROP)), ::GetCursor());
    // If neither resource could be loaded, the comparisons above would hold with NULL on both
    // sides.
    EXPECT_NE((HCURSOR)NULL, ::GetCursor()) << "the cursor resources exist";
    // The source was not registered as a target here, yet its own area shows the drop cursor.
    Move(ItemPoint(m_source, 1));
    EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZK_DRAG_DROP)), ::GetCursor())
        << "over the list itself";

    // Released over the gap, so the drag ends without a drop; -1 stands for no pressed item.
    Release(CPoint(150, 20));
    EXPECT_EQ(-1, m_source.m_nPressedItem);
    EXPECT_FALSE(m_source.m_bTracking);
    EXPECT_FALSE(m_source.m_bDragActive);
    EXPECT_NE(m_source.m_hWnd, ::GetCapture());
    TakeNotices();
}

TEST_F(DragListBoxTest, DeleteRemovesTheSelectedItemsWhenAllowed)
{
    for (BOOL bAllowed : { FALSE, TRUE })
    {
        m_source.SetAllowDelete(bAllowed);
        Fill(m_source, { "A", "B", "C", "D", "E" });
        // Two neighbours and a single item: deleting A moves B to index 0, and B must still be
        // found.
        for (int i : { 0, 1, 3 })
            m_source.SetSel(i, TRUE);
        // The list acts when the key is released, so the key-up message is enough.
        m_source.SendMessage(WM_KEYUP, VK_DELETE, 0);
        if (bAllowed)
        {
            EXPECT_EQ((std::vector<std::string>{ "C", "E" }), Items(m_source));
            // One per item looked at: each deleted one and each kept one.
            EXPECT_EQ(SourceNotices(5), TakeNotices());
        }
        else
        {
            // Without permission the key changes nothing and tells the parent nothing.
            EXPECT_EQ(5, m_source.GetCount());
            EXPECT_TRUE(TakeNotices().empty());
        }
    }
}
