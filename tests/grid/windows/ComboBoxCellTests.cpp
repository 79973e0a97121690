// The combo-box cell: its drop button, the drop list's place and size,
// choosing one or several items, Escape, Alt+Down and the focus leaving.

#include "tests/grid/windows/DibPixels.h"
#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKCellListHost.h"
#include "grid/cells/ZKComboBoxCell.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKValidStrings.h"
#include "grid/res/GridRes.h"

#include <initializer_list>

namespace
{
// Drives a combo-box cell in a shown grid with keys and mouse messages and checks the result in
// the windows, the stored text and the cell's own fields. SetUp puts the cell class on column 3
// and gives it ten strings. Most tests then open the editor on (2, 3), drop the list by the button
// or Alt+Down, and send keys to the list or the editor. The cell, the list's host window and the
// list are looked up anew at each call, because a redraw or a choice can replace the cell objects.
class ComboBoxCellTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        // The base runs first because the lines below already work on its grid and data.
        GridWindowTest::SetUp();
        // The cell asks where the mouse is: nowhere near the grid unless a test says so.
        ::SetCursorPos(0, 0);
        // Has to come before GiveStrings, which asserts that column 3 already has settings.
        SetColumnClass(3, RUNTIME_CLASS(CZKComboBoxCell));
        // Each string's digit is its index in the list, so "S2" is item 2 and selections can be
        // compared as numbers.
        GiveStrings({ "S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9" });
    }

    // A test may call this again to change the choices: the column is then pointed at a new list
    // object, while the earlier one stays added to m_data. The list is handed over and not deleted
    // here.
    void GiveStrings(std::initializer_list<const char*> strings)
    {
        CZKValidStrings* pList = new CZKValidStrings;
        // The counter goes up before it is used: SetUp makes "combo1" and a second call within the
        // same test "combo2", so the names do not clash.
        pList->m_strName.Format("combo%d", ++m_nLists);
        for (const char* s : strings)
            pList->m_displayStrings.Add(s);
        m_data.AddValidStrings(pList);
        // The column's settings also name its cell class: added to, not replaced.
        CZKColumnSettings* pSettings = m_grid.GetColumnSettings(3, -1);
        // A failure here returns from this helper alone. Called from SetUp it keeps the test body
        // from running; called from a test body, the test goes on.
        ASSERT_TRUE(pSettings != NULL);
        pSettings->m_settings.m_dwMask |= CZKCellSettings::maskValidStrings;
        pSettings->m_settings.m_pValidStrings = pList;
        // Set before Redraw so that the cells are made from the changed settings. Do not keep a
        // Cell() pointer across this call.
        m_grid.m_bForceRebuild = TRUE;
        m_grid.Redraw();
        PumpMessages();
    }

    // NULL when the object at (2, 3) is of another class, so a wrong column class shows up as a
    // missing cell.
    CZKComboBoxCell* Cell() { return dynamic_cast<CZKComboBoxCell*>(CellObject(2, 3)); }
    // NULL means that there is no list window at all. A list that was closed but still belongs to
    // an open editor has a host that is merely hidden.
    HWND Host() { return Cell() != NULL && Cell()->m_pHost != NULL ? Cell()->m_pHost->m_hWnd : NULL; }
    HWND List() { return Host() != NULL ? ::GetDlgItem(Host(), IDC_ZK_CELL_LIST) : NULL; }
    // FALSE for a hidden host and for a missing one alike; tests that need the difference look at
    // Host() as well.
    BOOL ListShown() { return Host() != NULL && ::IsWindowVisible(Host()); }

    // (2, 3) current with the stored text, its editor opened with F2.
    HWND OpenEditor(const char* stored)
    {
        // The text is stored before the editor opens, so it is the value that editing begins with
        // and that Escape has to bring back.
        SetText(2, 3, stored);
        MakeCurrent(2, 3);
        PostKey(m_grid.m_hWnd, VK_F2);
        return Editor();
    }

    // In the grid's client coordinates, with the halves rounded down: a button from 45 to 60 gives
    // 52.
    POINT ButtonCentre()
    {
        RECT b = Cell()->GetDropButtonRect();
        POINT pt = { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
        return pt;
    }

    // A click on the drop button with the mouse really there.
    void ClickButton()
    {
        POINT pt = ButtonCentre();
        // The same point is needed twice: the cursor is set in screen coordinates, while the mouse
        // messages carry client ones.
        POINT screen = pt;
        ::ClientToScreen(m_grid.m_hWnd, &screen);
        ::SetCursorPos(screen.x, screen.y);
        // Lets the grid deal with the cursor's move before the press arrives.
        PumpMessages();
        // Press and release are both queued before anything is pumped, so they are handled in turn
        // like one real click.
        m_grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        m_grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        PumpMessages();
    }

    void OpenList()
    {
        // The key goes to the grid even when an editor is open; taking the focus there does not
        // end the edit.
        m_grid.SetFocus();
        // Has to live until the key has been handled, because a posted Down says nothing about Alt
        // in the keyboard state.
        KeyHeld alt(VK_MENU);
        PostKey(m_grid.m_hWnd, VK_DOWN);
    }

    int m_nLists = 0;
};
} // namespace

TEST_F(ComboBoxCellTest, EditorStopsAtTheDropButtonAndTheListOpensBelowTheCell)
{
    HWND hEditor = OpenEditor("S2");
    ASSERT_NE(hEditor, (HWND)NULL);
    const RECT cell = m_grid.GetCellRect(2, 3);
    const RECT button = Cell()->GetDropButtonRect();
    EXPECT_EQ(button.right, cell.right);
    EXPECT_EQ(button.right - button.left, 15) << "a quarter of the 60-pixel cell, less than its height";
    RECT rc;
    ::GetWindowRect(hEditor, &rc);
    ::MapWindowPoints(NULL, m_grid.m_hWnd, (POINT*)&rc, 2);
    // One pixel stays free between the two: counted from the cell's left edge, the button runs
    // from 45 to 60 and the editor ends at 44.
    EXPECT_EQ(rc.right, button.left - 1);
    EXPECT_FALSE(ListShown());

    ClickButton();
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(::GetFocus(), List());
    EXPECT_EQ(Editor(), hEditor) << "opening the list does not end the edit";
    EXPECT_EQ((LRESULT)::SendMessage(List(), LB_GETCOUNT, 0, 0), 10);
    EXPECT_EQ((int)::SendMessage(List(), LB_GETCURSEL, 0, 0), 2) << "the cell's text marked";
    // Five style bits are compared: 0x20000, 0x80 and 0x8 must be set, 0x100 and 0x20 must be
    // clear. Other bits may be anything.
    EXPECT_EQ((DWORD)::GetWindowLongPtr(Host(), GWL_EXSTYLE) & 0x201A8u, 0x20088u);

    RECT host;
    ::GetWindowRect(Host(), &host);
    // A copy, because the client rectangle is still needed for the width below.
    RECT screenCell = cell;
    ::MapWindowPoints(m_grid.m_hWnd, NULL, (POINT*)&screenCell, 2);
    // Asked of the list, since the line height depends on the font. With lines of 13 pixels the
    // host would be 4 * 13 + 4 = 56 high.
    const int nItem = (int)::SendMessage(List(), LB_GETITEMHEIGHT, 0, 0);
    // The host overlaps the cell's bottom edge by one pixel and, below, sticks out by one on the
    // left, hence at least two pixels more width than the cell.
    EXPECT_EQ(host.top, screenCell.bottom - 1);
    EXPECT_EQ(host.bottom - host.top, 4 * nItem + 4) << "four of the ten lines and the frame";
    EXPECT_EQ(host.left, screenCell.left - 1);
    EXPECT_GE(host.right - host.left, cell.right - cell.left + 2);
}

TEST_F(ComboBoxCellTest, TheDropButtonTogglesTheList)
{
    ASSERT_NE(OpenEditor("S1"), (HWND)NULL);
    ClickButton();
    EXPECT_TRUE(ListShown()) << "first click";
    // By now the list is open and has taken the focus; the click must close it and not open it a
    // second time.
    ClickButton();
    EXPECT_FALSE(ListShown()) << "second click";
    EXPECT_NE(Editor(), (HWND)NULL);
    ClickButton();
    EXPECT_TRUE(ListShown()) << "third click";
    ::SetCursorPos(0, 0);
}

TEST_F(ComboBoxCellTest, ChoosingAnItemStoresItsTextAndClosesTheList)
{
    HWND hEditor = OpenEditor("S2");
    ASSERT_NE(hEditor, (HWND)NULL);
    OpenList();
    ASSERT_TRUE(ListShown());
    // The mark moves from item 2 to item 3, and that change alone is the choice: no Enter is
    // needed in the list.
    PostKey(List(), VK_DOWN);
    // Stored at once, while the editor is still open.
    EXPECT_EQ(Text(2, 3), "S3");
    EXPECT_EQ(WindowText(hEditor), "S3");
    EXPECT_EQ(Cell()->m_nCurrentItem, 3);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(::GetFocus(), hEditor);
    PostKey(hEditor, VK_RETURN);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "S3");
    // Enter moves on to the next row, from 2 to 3.
    EXPECT_EQ(m_grid.m_nCurrentRow, 3);
    EXPECT_EQ(Host(), (HWND)NULL) << "the list goes with the editor";
}

TEST_F(ComboBoxCellTest, EscapeInTheListKeepsTheValueEditingBeganWith)
{
    HWND hEditor = OpenEditor("S2");
    ASSERT_NE(hEditor, (HWND)NULL);
    OpenList();
    // A first choice is stored so that the last stored text, "S3", differs from the one editing
    // began with, "S2". Escape must go back to the latter.
    PostKey(List(), VK_DOWN);
    ASSERT_EQ(Text(2, 3), "S3");
    OpenList();
    ASSERT_TRUE(ListShown());
    PostKey(List(), VK_ESCAPE);
    EXPECT_EQ(Text(2, 3), "S2");
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Host(), (HWND)NULL);
    EXPECT_EQ(::GetFocus(), m_grid.m_hWnd);
}

TEST_F(ComboBoxCellTest, MultipleChoiceJoinsTheTextsWithTabsAndReopensWithThemSelected)
{
    GiveStrings({ "A", "B", "C", "D" });
    SetText(2, 3, "");
    MakeCurrent(2, 3);
    // Set on the cell object and not in the column's settings, and before F2 creates the list.
    // That is why it is set again before the second opening.
    Cell()->m_dwListStyle = LBS_MULTIPLESEL;
    PostKey(m_grid.m_hWnd, VK_F2);
    OpenList();
    // LB_SETSEL notifies nobody, so after selecting items 0 and 2 the test itself sends the host
    // the LBN_SELCHANGE that a user's click would cause.
    ASSERT_TRUE(ListShown());
    ::SendMessage(List(), LB_SETSEL, TRUE, 0);
    ::SendMessage(List(), LB_SETSEL, TRUE, 2);
    ::SendMessage(Host(), WM_COMMAND, MAKEWPARAM(IDC_ZK_CELL_LIST, LBN_SELCHANGE), (LPARAM)List());
    PumpMessages();
    EXPECT_EQ(Text(2, 3), "A\tC");
    // No single index can stand for two chosen items.
    EXPECT_EQ(Cell()->m_nCurrentItem, -1);
    EXPECT_TRUE(ListShown()) << "a multiple choice goes on";

    ::SetFocus(Editor());
    PostKey(Editor(), VK_RETURN);
    // The first list must be gone: the selection found after reopening can then come only from the
    // stored text "A\tC", taken apart at the tab.
    ASSERT_EQ(Editor(), (HWND)NULL);
    MakeCurrent(2, 3);
    Cell()->m_dwListStyle = LBS_MULTIPLESEL;
    PostKey(m_grid.m_hWnd, VK_F2);
    ASSERT_NE(List(), (HWND)NULL);
    EXPECT_EQ((int)::SendMessage(List(), LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_GT((int)::SendMessage(List(), LB_GETSEL, 0, 0), 0);
    // LB_GETSEL answers 0 for an unselected item and a negative value for a bad index, so this
    // also proves that item 1 exists.
    EXPECT_EQ((int)::SendMessage(List(), LB_GETSEL, 1, 0), 0);
    EXPECT_GT((int)::SendMessage(List(), LB_GETSEL, 2, 0), 0);
}

TEST_F(ComboBoxCellTest, AltDownOpensTheListAndMovesNothing)
{
    struct Case
    {
        const char* name;
        BOOL bFromEditor;   // else the grid has the focus
        UINT message;
    } cases[] = {
        { "in the editor", TRUE, WM_SYSKEYDOWN },
        { "on the grid", FALSE, WM_KEYDOWN },
    };
    for (const Case& c : cases)
    {
        HWND hEditor = OpenEditor("S0");
        ASSERT_NE(hEditor, (HWND)NULL) << c.name;
        HWND hTarget = c.bFromEditor ? hEditor : m_grid.m_hWnd;
        ::SetFocus(hTarget);
        {
            // The posted message has bit 29 set, which says Alt is down, and this makes the
            // keyboard state agree. Both must hold until the message has been pumped.
            KeyHeld alt(VK_MENU);
            ::PostMessage(hTarget, c.message, VK_DOWN, 1 | (1 << 29));
            PumpMessages();
        }
        EXPECT_TRUE(ListShown()) << c.name;
        // Down taken as a cursor movement would have made this 3.
        EXPECT_EQ(m_grid.m_nCurrentRow, 2) << c.name;
        EXPECT_EQ(Editor(), hEditor) << c.name;
        // A case whose list did not open must not post to a NULL window. Escape also ends the
        // edit, so the next case starts with a fresh editor.
        if (List() != NULL)
            PostKey(List(), VK_ESCAPE);
        EXPECT_EQ(Editor(), (HWND)NULL) << c.name;
    }
}

TEST_F(ComboBoxCellTest, FocusLeavingTheGridFromTheListEndsTheEdit)
{
    HWND hEditor = OpenEditor("S0");
    ASSERT_NE(hEditor, (HWND)NULL);
    ::SendMessage(hEditor, EM_SETSEL, 2, 2);
    // The caret was put at 2, behind both characters of "S0", so the text becomes "S0x".
    Type(hEditor, "x");
    OpenList();
    ASSERT_EQ(::GetFocus(), List());
    ::SetFocus(OutsideWindow());
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Host(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "S0x");
    MSG msg;
    // Only looked at and left in the queue: the edit has already ended above without any pumping,
    // and the grid's message about it is still waiting. The pump below delivers it.
    EXPECT_TRUE(::PeekMessage(&msg, m_grid.m_hWnd, m_grid.m_nMsgLostFocus, m_grid.m_nMsgLostFocus, PM_NOREMOVE));
    PumpMessages();
}

TEST_F(ComboBoxCellTest, ListIsCutAtTheScreensEdges)
{
    HWND hDialog = CGridDialog::Shared().Dialog().m_hWnd;
    RECT before;
    ::GetWindowRect(hDialog, &before);
    HDC hScreen = ::GetDC(NULL);
    const int cx = ::GetDeviceCaps(hScreen, HORZRES), cy = ::GetDeviceCaps(hScreen, VERTRES);
    ::ReleaseDC(NULL, hScreen);
    // The cell's bottom right 20 pixels from the screen's corner.
    const RECT cell = m_grid.GetCellRect(2, 3);
    // Mapped to the screen, this tells how far the dialog has to move: with cx 1920 and the corner
    // at 500, a dialog at 100 goes to 100 + 1920 - 20 - 500 = 1500, which puts the corner at 1900.
    POINT corner = { cell.right, cell.bottom };
    ::ClientToScreen(m_grid.m_hWnd, &corner);
    ::SetWindowPos(hDialog, NULL, before.left + cx - 20 - corner.x, before.top + cy - 20 - corner.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    ASSERT_NE(OpenEditor("S0"), (HWND)NULL);
    OpenList();
    ASSERT_TRUE(ListShown());
    RECT host;
    ::GetWindowRect(Host(), &host);
    EXPECT_EQ(host.bottom, cy);
    EXPECT_LE(host.right, cx);
    // The top stays where it would be with room enough: on a screen 1080 high the cell ends at
    // 1060, the host starts at 1059, and 21 pixels are left of it.
    EXPECT_EQ(host.top, cy - 20 - 1) << "cut, not moved";
    PostKey(List(), VK_ESCAPE);
    ::SetWindowPos(hDialog, NULL, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
}

TEST_F(ComboBoxCellTest, DropButtonIsDarkInRowSelectionOrWithoutACurrentFrame)
{
    struct Case
    {
        const char* name;
        int nStyle;
        BOOL bFrame;
        COLORREF face;
        COLORREF arrow;
    } cases[] = {
        { "cell selection", 5, TRUE, RGB(0xC0, 0xC0, 0xC0), RGB(0, 0, 0) },
        { "row selection", 2, TRUE, RGB(0x40, 0x40, 0x40), RGB(0xFF, 0xFF, 0xFF) },
        { "no current frame", 5, FALSE, RGB(0x40, 0x40, 0x40), RGB(0xFF, 0xFF, 0xFF) },
    };
    SetEditMode(2, 3, 4);
    for (const Case& c : cases)
    {
        CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1);
        pSettings->m_nSelectionStyle = c.nStyle;
        pSettings->m_bShowCurrentFrame = c.bFrame;
        m_grid.m_bForceRebuild = TRUE;
        m_grid.Redraw();
        PumpMessages();
        // Fetched in each pass, after the rebuild that the changed settings need.
        CZKComboBoxCell* pCell = Cell();
        ASSERT_TRUE(pCell != NULL) << c.name;
        // The fill is a colour that no expected part of the button has, so a pixel the cell did
        // not draw can be told from a drawn one.
        CDibPixels pixels(360, 220, 0x123456);
        RECT frame = m_grid.GetCellRect(2, 3);
        RECT text = frame;
        pCell->DrawText(&pixels.DC(), 2, 3, &frame, &text);
        const RECT b = pCell->GetDropButtonRect();
        // The drawn button begins one pixel below the top of its rectangle.
        const int nTop = b.top + 1;
        EXPECT_EQ(pixels.At(b.left, (nTop + b.bottom) / 2), c.arrow == 0 ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF))
            << c.name << ": outer frame";
        EXPECT_EQ(pixels.At(b.left + 3, nTop + 3), c.face) << c.name << ": face";
        // The arrow's tip row, halfway across.
        const int mX = b.left + 3 + (b.right - b.left - 6 + 1) / 2;
        // Half of what remains inside a border of three pixels on each side, rounded up: a button
        // 15 wide gives 3 + (15 - 6 + 1) / 2 = 8 pixels from its left edge.
        const int mY = nTop + 3 + (b.bottom - nTop - 6 + 1) / 2;
        EXPECT_EQ(pixels.At(mX, mY), c.arrow) << c.name << ": arrow";
        EXPECT_EQ(pixels.At(frame.left + 1, frame.top + 1), 0x123456u) << c.name << ": the editor shows the text";
    }
}

TEST_F(ComboBoxCellTest, ChoiceInTheNewRecordRowAppendsARecord)
{
    m_grid.SetRecordMode(TRUE, FALSE, -1);
    m_grid.Redraw();
    PumpMessages();
    // In record mode the last row is the one for a new record.
    const int nLast = m_grid.m_nRows - 1;
    MakeCurrent(nLast, 3);
    PostKey(m_grid.m_hWnd, VK_F2);
    ASSERT_NE(Editor(), (HWND)NULL);
    CZKComboBoxCell* pCell = dynamic_cast<CZKComboBoxCell*>(CellObject(nLast, 3));
    ASSERT_TRUE(pCell != NULL);
    pCell->ShowDropList(TRUE);
    PumpMessages();
    // Host() and List() look at (2, 3) only, so the list of this cell is reached through the
    // focus.
    ASSERT_NE(::GetFocus(), (HWND)NULL);
    // The cell list is rebuilt while the choice is made: the cell must not
    // go on with itself.
    PostKey(::GetFocus(), VK_DOWN);
    // There were nLast + 1 rows before the choice. The cell pointer from above is not used again
    // from here on.
    EXPECT_EQ(m_grid.m_nRows, nLast + 2) << "one row appended";
    // The cell had no item marked, so Down chose the first one.
    EXPECT_EQ(Text(nLast, 3), "S0");
    EXPECT_EQ(Text(nLast, 2), "new2");
    if (Editor() != NULL)
        PostKey(Editor(), VK_ESCAPE);
}

TEST_F(ComboBoxCellTest, RefusedChoiceStaysInTheEditorAndIsNotStored)
{
    // The order matters: Down from "good" lands on "bad", the text the grid refuses.
    GiveStrings({ "good", "bad" });
    HWND hEditor = OpenEditor("good");
    ASSERT_NE(hEditor, (HWND)NULL);
    OpenList();
    ASSERT_TRUE(ListShown());
    PostKey(List(), VK_DOWN);
    EXPECT_TRUE(m_grid.IsEntryRejected());
    EXPECT_EQ(Text(2, 3), "good");
    EXPECT_EQ(WindowText(hEditor), "bad") << "the refused text stays to be corrected";
    EXPECT_EQ(Editor(), hEditor);
    ::SetFocus(hEditor);
    // Escape gives up the refused text and with it the rejected state, which the last line checks.
    PostKey(hEditor, VK_ESCAPE);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "good");
    EXPECT_FALSE(m_grid.IsEntryRejected());
}
