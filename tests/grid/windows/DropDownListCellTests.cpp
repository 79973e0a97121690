// Picking a cell's text from a drop-down list box: how it opens, what
// leaving the cell stores, Escape, refusals, the dropped list's size and
// the cell's own item list.

#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKDropDownListCell.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKValidStrings.h"
#include "grid/res/GridRes.h"

#include <initializer_list>

namespace
{
class DropDownListCellTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        GridWindowTest::SetUp();
        // The class is set first, because GiveStrings only adds the strings to settings that must
        // already name it.
        SetColumnClass(3, RUNTIME_CLASS(CZKDropDownListCell));
        GiveStrings({ "Red", "Green", "Blue", "Cyan", "Magenta" });
    }

    // Column 3 offers these strings; item i carries the value 100 + i.
    void GiveStrings(std::initializer_list<const char*> strings)
    {
        // One pointer serves both the grid's data and the column's settings. Nothing in the tests
        // deletes it.
        CZKValidStrings* pList = new CZKValidStrings;
        // The counter gives each list its own name, "colours1", then "colours2", so a second call
        // in one test does not clash with the first.
        pList->m_strName.Format("colours%d", ++m_nLists);
        int i = 0;
        for (const char* s : strings)
        {
            pList->m_displayStrings.Add(s);
            // Text and value are added in the same step, so that index i means the same item in
            // both arrays. The fifth string, index 4, carries 104.
            pList->m_itemData.Add((void*)(INT_PTR)(100 + i++));
        }
        m_data.AddValidStrings(pList);
        // The column's settings also name its cell class: added to, not replaced.
        CZKColumnSettings* pSettings = m_grid.GetColumnSettings(3, -1);
        // In a helper this assertion leaves only the helper. The calling test runs on and fails at
        // its own checks.
        ASSERT_TRUE(pSettings != NULL);
        // The mask bit and the pointer are set together; the bit marks the pointer as given in
        // these settings.
        pSettings->m_settings.m_dwMask |= CZKCellSettings::maskValidStrings;
        pSettings->m_settings.m_pValidStrings = pList;
        // Cell objects already made would keep what they were built with, so the grid is told to
        // make them again.
        m_grid.m_bForceRebuild = TRUE;
        m_grid.Redraw();
        PumpMessages();
    }

    // The list is a child of the grid, found by its control id. NULL therefore means that no list
    // is open.
    HWND DropList() { return ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_DROPLIST); }
    // -1 (CB_ERR) when no item is selected.
    int CurSel(HWND hList) { return (int)::SendMessage(hList, CB_GETCURSEL, 0, 0); }

    // (2, 3) current, its list opened by typing a letter.
    HWND Open(const char* stored)
    {
        SetText(2, 3, stored);
        MakeCurrent(2, 3);
        // 'm' is chosen because it begins "Magenta", item 4. If the letter picked an item, the
        // selection would show it.
        PostChar(m_grid.m_hWnd, 'm');
        return DropList();
    }

    // What a user's pick does: the selection moves and the list says so.
    void Pick(HWND hList, int nItem)
    {
        ::SendMessage(hList, CB_SETCURSEL, nItem, 0);
        ::SendMessage(m_grid.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_ZK_CELL_DROPLIST, CBN_SELENDOK), (LPARAM)hList);
        PumpMessages();
    }

    int m_nLists = 0;
};
} // namespace

TEST_F(DropDownListCellTest, ATypedLetterOpensTheListOnTheStoredTextWithoutPicking)
{
    HWND hList = Open("Green");
    ASSERT_NE(hList, (HWND)NULL);
    EXPECT_TRUE(::IsWindowVisible(hList));
    EXPECT_EQ(::GetFocus(), hList);
    EXPECT_EQ(CurSel(hList), 1) << "the stored text's item, not the typed letter's";
    EXPECT_EQ(m_grid.GetControlCell(), CellObject(2, 3));
    EXPECT_TRUE(m_grid.m_bEditing);
    EXPECT_EQ((LRESULT)::SendMessage(hList, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ((LRESULT)::SendMessage(hList, CB_GETITEMDATA, 4, 0), 104) << "the valid strings' item data";
    // Only the bits in the mask are compared, so other style bits may differ.
    EXPECT_EQ((DWORD)::GetWindowLongPtr(hList, GWL_STYLE) & 0x40000003u, 0x40000003u);

    RECT cell = m_grid.GetCellRect(2, 3);
    RECT rc;
    ::GetWindowRect(hList, &rc);
    ::MapWindowPoints(NULL, m_grid.m_hWnd, (POINT*)&rc, 2);
    EXPECT_EQ(rc.left, cell.left);
    EXPECT_EQ(rc.right, cell.right);
    EXPECT_EQ(rc.top, cell.top);

    PostKey(hList, VK_DOWN);
    EXPECT_EQ(m_grid.m_nCurrentRow, 3) << "a closed list hands the arrows to the grid";
    EXPECT_EQ(DropList(), (HWND)NULL);
    EXPECT_FALSE(m_grid.m_bEditing);
    // Nothing was picked, so leaving the cell stored nothing new.
    EXPECT_EQ(Text(2, 3), "Green");
}

TEST_F(DropDownListCellTest, LeavingTheCellStoresThePickedText)
{
    struct Case
    {
        const char* name;
        UINT nKey;
        int nRow, nCol;     // current afterwards
    } cases[] = {
        { "Enter", VK_RETURN, 3, 3 },
        { "Tab", VK_TAB, 2, 4 },
        { "Right", VK_RIGHT, 2, 4 },
    };
    for (const Case& c : cases)
    {
        HWND hList = Open("Green");
        ASSERT_NE(hList, (HWND)NULL) << c.name;
        // CB_SETCURSEL by itself notifies nobody, so Pick also sends the notification of a user's
        // choice. The cell then holds index 2, but its text stays "Green" until the key below
        // leaves the cell.
        Pick(hList, 2);
        CZKDropDownListCell* pCell = dynamic_cast<CZKDropDownListCell*>(CellObject(2, 3));
        ASSERT_TRUE(pCell != NULL);
        EXPECT_EQ(pCell->m_nSelectedIndex, 2) << c.name;
        EXPECT_EQ(Text(2, 3), "Green") << c.name << ": stored when the cell is left";
        PostKey(hList, c.nKey);
        EXPECT_EQ(Text(2, 3), "Blue") << c.name;
        EXPECT_EQ(m_grid.m_nCurrentRow, c.nRow) << c.name;
        EXPECT_EQ(m_grid.m_nCurrentCol, c.nCol) << c.name;
        EXPECT_EQ(DropList(), (HWND)NULL) << c.name;
    }
}

TEST_F(DropDownListCellTest, EscapeWritesTheLoadedTextBack)
{
    HWND hList = Open("Green");
    ASSERT_NE(hList, (HWND)NULL);
    // Item 3 is "Cyan"; it must not reach the cell, because Escape ends the edit with the text the
    // list was opened on.
    Pick(hList, 3);
    PostKey(hList, VK_ESCAPE);
    EXPECT_EQ(DropList(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "Green");
    EXPECT_EQ(::GetFocus(), m_grid.m_hWnd);
    EXPECT_EQ(m_grid.m_nCurrentRow, 2);
}

TEST_F(DropDownListCellTest, PassingThroughKeepsTextsThatAreNotInTheList)
{
    // Edit mode 1 opens the list on every cell the current cell reaches.
    for (int r = 2; r <= 4; ++r)
        SetEditMode(r, 3, 1);
    SetText(2, 3, "Custom");
    SetText(3, 3, "");
    SetText(4, 3, "Re");
    // Starts one row above the first prepared cell, so that the key itself, not the helper, brings
    // the current cell into row 2.
    MakeCurrent(1, 3);
    PostKey(m_grid.m_hWnd, VK_DOWN);
    // DropList() is asked again after each step, because every move closes one cell's list and
    // opens the next one's.
    ASSERT_NE(DropList(), (HWND)NULL);
    EXPECT_EQ(CurSel(DropList()), -1);
    PostKey(DropList(), VK_DOWN);
    ASSERT_NE(DropList(), (HWND)NULL);
    EXPECT_EQ(CurSel(DropList()), -1) << "an empty cell shows no choice";
    PostKey(DropList(), VK_DOWN);
    ASSERT_NE(DropList(), (HWND)NULL);
    EXPECT_EQ(CurSel(DropList()), 0) << "a beginning of an item shows that item";
    PostKey(DropList(), VK_DOWN);
    EXPECT_EQ(Text(2, 3), "Custom");
    EXPECT_EQ(Text(3, 3), "");
    // The list showed item 0, "Red", for the stored "Re". Showing an item is not picking it, so
    // leaving must not turn "Re" into "Red".
    EXPECT_EQ(Text(4, 3), "Re") << "nothing was picked";
}

TEST_F(DropDownListCellTest, RefusedPickKeepsTheListOpenUntilEscape)
{
    GiveStrings({ "good", "bad" });
    HWND hList = Open("good");
    ASSERT_NE(hList, (HWND)NULL);
    // "bad" is a text the grid refuses. The pick itself goes through; the refusal comes only when
    // Enter tries to store it.
    Pick(hList, 1);
    PostKey(hList, VK_RETURN);
    EXPECT_EQ(DropList(), hList);
    EXPECT_EQ(::GetFocus(), hList);
    EXPECT_EQ(m_grid.m_nCurrentRow, 2);
    EXPECT_EQ(Text(2, 3), "good");
    PostKey(hList, VK_ESCAPE);
    EXPECT_EQ(DropList(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "good");
    // Escape also clears the refused state, so that later moves are not held back by it.
    EXPECT_FALSE(m_grid.IsEntryRejected());
}

TEST_F(DropDownListCellTest, FocusLeavingTheGridStoresThePick)
{
    HWND hList = Open("Green");
    ASSERT_NE(hList, (HWND)NULL);
    Pick(hList, 0);
    ::SetFocus(OutsideWindow());
    // SetFocus returns after the focus messages have been handled, so the text is already stored
    // here, before anything is pumped.
    EXPECT_EQ(Text(2, 3), "Red");
    EXPECT_EQ(DropList(), (HWND)NULL);
    MSG msg;
    // The grid posts its notice instead of sending it, so it still waits in the queue. The check
    // has to come before the pump, which would remove it.
    EXPECT_TRUE(::PeekMessage(&msg, m_grid.m_hWnd, m_grid.m_nMsgLostFocus, m_grid.m_nMsgLostFocus, PM_NOREMOVE));
    PumpMessages();
}

TEST_F(DropDownListCellTest, DroppedListShowsAtMostTheGridsLinesAndWidensToItsItems)
{
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> strings;
        // At most 4 lines are shown: five strings give 4, two strings give 2.
        int nLines;
        BOOL bWider;
    } cases[] = {
        { "five strings", { "Red", "Green", "Blue", "Cyan", "Magenta" }, 4, FALSE },
        { "two strings", { "Red", "Green" }, 2, FALSE },
        { "a long string", { "Red", "A colour with a very long name" }, 2, TRUE },
    };
    for (const Case& c : cases)
    {
        GiveStrings(c.strings);
        HWND hList = Open("Red");
        ASSERT_NE(hList, (HWND)NULL) << c.name;
        const RECT cell = m_grid.GetCellRect(2, 3);
        ::SendMessage(hList, CB_SHOWDROPDOWN, TRUE, 0);
        PumpMessages();
        // The structure's first member is its size, which GetComboBoxInfo requires to be filled
        // in.
        COMBOBOXINFO info = { sizeof(info) };
        ASSERT_TRUE(::GetComboBoxInfo(hList, &info)) << c.name;
        RECT dropped;
        ::GetClientRect(info.hwndList, &dropped);
        const int nItem = (int)::SendMessage(hList, CB_GETITEMHEIGHT, 0, 0);
        // Whole lines only: the division drops leftover pixels, so 70 pixels with items of 17
        // still count as 4.
        EXPECT_EQ(dropped.bottom / nItem, c.nLines) << c.name;
        RECT outer;
        ::GetWindowRect(info.hwndList, &outer);
        // Only the dropped part may grow wider than the cell. The closed control is measured again
        // below.
        EXPECT_EQ(outer.right - outer.left > cell.right - cell.left, c.bWider) << c.name;

        ::SendMessage(hList, CB_SHOWDROPDOWN, FALSE, 0);
        PumpMessages();
        RECT closed;
        ::GetWindowRect(hList, &closed);
        EXPECT_EQ(closed.right - closed.left, cell.right - cell.left) << c.name << ": closed, as wide as the cell";
        PostKey(hList, VK_ESCAPE);
    }
}

TEST_F(DropDownListCellTest, EditModeFourKeepsThePickAcrossRepaints)
{
    SetEditMode(2, 3, 4);
    SetText(2, 3, "Green");
    // In edit mode 4 it is the painting that opens the list, with no key or click.
    m_grid.UpdateWindow();
    PumpMessages();
    HWND hList = DropList();
    ASSERT_NE(hList, (HWND)NULL);
    EXPECT_TRUE(::IsWindowVisible(hList));
    EXPECT_NE(::GetFocus(), hList) << "painting takes no focus";
    ::SendMessage(hList, CB_SETCURSEL, 3, 0);
    m_grid.Invalidate(FALSE);
    m_grid.UpdateWindow();
    PumpMessages();
    EXPECT_EQ(DropList(), hList);
    // The stored text is still "Green", item 1. A repaint that loaded the cell again would put the
    // selection back from 3 to 1.
    EXPECT_EQ(CurSel(hList), 3);
}

// The cell stands alone, without a grid, so only its own item arrays are at work.
TEST(DropDownListCellItems, BadIndexesAreRefusedAndTheArraysStayParallel)
{
    CZKDropDownListCell cell;
    EXPECT_EQ(cell.AddString("a"), 0);
    EXPECT_EQ(cell.AddString("b"), 1);
    cell.InsertString(1, "between");
    // Unlike CB_INSERTSTRING, where -1 appends, this index is refused. The count of 3 below
    // confirms that neither this nor the two deletions did anything.
    cell.InsertString(-1, "nowhere");
    cell.DeleteString(7);
    cell.DeleteString(-2);
    // The items are now "a", "between", "b", so the value 42 goes to "b".
    EXPECT_EQ(cell.SetItemData(2, 42), 2);
    EXPECT_EQ(cell.SetItemData(-1, 9), -1);
    EXPECT_EQ(cell.GetItemData(2), 42u);
    EXPECT_EQ(cell.GetItemData(1), 0u) << "an inserted item has no data";
    EXPECT_EQ(cell.GetItemData(99), 0u);
    EXPECT_EQ(cell.GetItemData(-1), 0u);
    ASSERT_EQ(cell.m_items.GetCount(), 3);
    EXPECT_STREQ(cell.m_items.GetText(1), "between");
    // Index 5 lies beyond the three items. Items 3 to 5 are added with empty texts, which makes
    // the count 6.
    EXPECT_EQ(cell.SetItemData(5, 7), 5) << "grows as needed";
    EXPECT_EQ(cell.m_items.GetCount(), 6);
    EXPECT_STREQ(cell.m_items.GetText(4), "");
    cell.DeleteString(0);
    // With item 0 gone, the value 7 set at index 5 is found at index 4.
    EXPECT_EQ(cell.GetItemData(4), 7u) << "texts and data move together";
    EXPECT_EQ(cell.SetVisibleCount(-1), -1);
    cell.ResetContent();
    EXPECT_EQ(cell.m_items.GetCount(), 0);
}
