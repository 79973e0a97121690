// The tab strip's commands through its dialogs, its context menu and its
// stored state.

#include "tests/grid/windows/TabWndFixture.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/DialogDriver.h"

#include <utility>

// Drives the tab strip through its command IDs and checks the tab names, the active index and the
// log of notifications that the fixture's strip records. A command that opens a dialog does not
// return until the dialog closes, so a test queues its answers on a CDialogDriver before it sends
// the command. The context menu is read through a message hook that closes it again. The stored
// form is checked against bytes composed by hand, in both directions. The table-driven command
// tests refill one strip for each row, so what a row depends on has to be set again inside the
// loop.
TEST_F(TabWndTest, InsertCommandPutsTheNewTabInFrontOfTheActiveOne)
{
    struct Case
    {
        const char* what;
        const char* tabs;
        int nActive;
        // The strip's answer when asked whether the active tab may be left; FALSE vetoes the
        // insertion.
        BOOL bLetGo;
        int nButton;
        const char* names;
        // Used when the insertion goes through; the cancel and refusal rows must end on nActive
        // instead.
        int nNewActive;
        // The expected log, in call order, each entry with an index and a name. In the first row B
        // is asked at index 1, X then takes index 1, and X is activated there.
        const char* calls;
    } cases[] = {
        { "in front of tab 1", "A B C", 1, TRUE, IDOK, "A X B C", 1, "leave? 1 B, inserted 1 X, activated 1 X" },
        { "no tabs", "", 0, TRUE, IDOK, "X", 0, "inserted 0 X, activated 0 X" },
        { "no active tab: first", "A B", -1, TRUE, IDOK, "X A B", 0, "inserted 0 X, activated 0 X" },
        { "cancel", "A B C", 1, TRUE, IDCANCEL, "A B C", 1, "" },
        { "the active tab refuses to be left", "A B C", 1, FALSE, IDOK, "A B C", 1, "leave? 1 B" },
    };
    for (const Case& c : cases)
    {
        m_strip.RemoveAllTabs();
        AddTabs(c.tabs);
        m_strip.SetActiveIndex(c.nActive);
        m_strip.m_bLetGo = c.bLetGo;
        // Cleared after the setup, so that entries logged while filling the strip cannot mix with
        // those of the command.
        m_strip.m_calls.clear();
        CDialogDriver driver;
        driver.Then([&](HWND hDlg) {
            EXPECT_EQ("", std::string(CDialogDriver::Text(hDlg, IDC_ZK_TAB_NAME))) << c.what;
            CDialogDriver::Type(hDlg, IDC_ZK_TAB_NAME, "X");
            CDialogDriver::Click(hDlg, c.nButton);
        });
        Command(ID_ZK_TAB_INSERT);
        // The dialog opens even in the row where the tab refuses to be left. The cancel row logs
        // no "leave?", so the question comes after OK.
        EXPECT_EQ(1, driver.Opened()) << c.what;
        EXPECT_EQ(c.names, Names()) << c.what;
        EXPECT_EQ(c.calls, Calls()) << c.what;
        const int nExpected = c.nButton == IDOK && c.bLetGo ? c.nNewActive : c.nActive;
        EXPECT_EQ(nExpected, m_strip.GetActiveTab()) << c.what;
    }
}

// The index stays put while a tab remains there, and otherwise steps back: deleting C at 2 of
// three gives 1, deleting A at 0 leaves 0, which is now B. Deleting the only tab gives -1.
TEST_F(TabWndTest, DeleteCommandRemovesTheActiveTab)
{
    struct Case
    {
        const char* what;
        const char* tabs;
        int nActive;
        const char* names;
        int nNewActive;
    } cases[] = {
        { "the last of three", "A B C", 2, "A B", 1 },
        { "the first of three", "A B C", 0, "B C", 0 },
        { "the only tab can go", "A", 0, "", -1 },
    };
    for (const Case& c : cases)
    {
        m_strip.RemoveAllTabs();
        AddTabs(c.tabs);
        m_strip.SetActiveIndex(c.nActive);
        Command(ID_ZK_TAB_DELETE);
        EXPECT_EQ(c.names, Names()) << c.what;
        EXPECT_EQ(c.nNewActive, m_strip.GetActiveTab()) << c.what;
        EXPECT_EQ("deleted " + std::to_string(c.nActive), Calls()) << c.what << ": no activation";
    }
    // This part relies on the last row above having emptied the strip, so a new row must not be
    // added after it without emptying the strip here.
    m_strip.m_calls.clear();
    Command(ID_ZK_TAB_DELETE);
    EXPECT_EQ("", Calls()) << "no active tab: nothing to delete";
}

TEST_F(TabWndTest, RenameCommandOffersTheActiveName)
{
    AddTabs("A Budget C");
    m_strip.SetActiveIndex(1);
    // Each Then answers one dialog, in the order queued: the first rename is confirmed, the second
    // cancelled.
    CDialogDriver driver;
    driver.Then([&](HWND hDlg) {
        EXPECT_EQ("Budget", std::string(CDialogDriver::Text(hDlg, IDC_ZK_TAB_NAME)));
        CDialogDriver::Type(hDlg, IDC_ZK_TAB_NAME, "Plan");
        CDialogDriver::Click(hDlg, IDOK);
    });
    driver.Then([&](HWND hDlg) {
        CDialogDriver::Type(hDlg, IDC_ZK_TAB_NAME, "Ignored");
        CDialogDriver::Click(hDlg, IDCANCEL);
    });
    Command(ID_ZK_TAB_RENAME);
    Command(ID_ZK_TAB_RENAME);
    EXPECT_EQ(2, driver.Opened());
    EXPECT_EQ("A Plan C", Names());
    // One entry for two commands: a cancelled rename is not reported.
    EXPECT_EQ("renamed 1 Plan", Calls());

    m_strip.SetActiveIndex(-1);
    Command(ID_ZK_TAB_RENAME);
    EXPECT_EQ(2, driver.Opened()) << "no active tab: no dialog";
}

namespace
{
// LB_SETCURSEL sends no LBN_SELCHANGE, so the notification is sent by hand; without it the dialog
// would not learn of the new selection. Each click moves the item one place, so item 2 with two
// clicks ends at 0.
void SelectAndMoveUp(HWND hDlg, int nItem, int nTimes)
{
    HWND hList = ::GetDlgItem(hDlg, IDC_ZK_TAB_LIST);
    ::SendMessage(hList, LB_SETCURSEL, nItem, 0);
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZK_TAB_LIST, LBN_SELCHANGE), (LPARAM)hList);
    for (int i = 0; i < nTimes; ++i)
        ::SendDlgItemMessage(hDlg, IDC_ZK_TAB_MOVE_UP, BM_CLICK, 0, 0);
}
}

TEST_F(TabWndTest, ArrangeCommandMovesTheTabsThemselves)
{
    struct Case
    {
        const char* what;
        const char* tabs;
        int nItem;
        int nUp;
        int nButton;
        const char* names;
        // "moved 2 -2" is the old index and the offset. In the first row C goes from 2 to 0, which
        // pushes the active A from 0 to 1; that is why A is asked as index 1 although it started
        // at 0.
        const char* calls;
        int nActive;
        // The question comes after the move, so FALSE does not undo the new order; it keeps A
        // active at its new index 1.
        BOOL bLetGo;
    } cases[] = {
        { "A B C to C A B: one move; A, still active, is asked", "A B C", 2, 2, IDOK, "C A B",
          "moved 2 -2, leave? 1 A, activated 0 C", 0, TRUE },
        { "X X Y to X Y X", "X X Y", 2, 1, IDOK, "X Y X", "moved 2 -1, leave? 0 X, activated 1 Y", 1, TRUE },
        { "cancel: the active tab again", "A B C", 2, 2, IDCANCEL, "A B C", "leave? 0 A, activated 0 A", 0, TRUE },
        { "refused: moved, and the active tab stays active", "A B C", 2, 2, IDOK, "C A B", "moved 2 -2, leave? 1 A",
          1, FALSE },
    };
    for (const Case& c : cases)
    {
        m_strip.RemoveAllTabs();
        AddTabs(c.tabs);
        m_strip.SetActiveIndex(0);
        m_strip.m_bLetGo = c.bLetGo;
        // Names cannot tell the two X tabs apart, so the object itself is remembered before the
        // move.
        CObject* pSecond = m_strip.Tabs().GetAt(1);
        CDialogDriver driver;
        driver.Then([&](HWND hDlg) {
            SelectAndMoveUp(hDlg, c.nItem, c.nUp);
            CDialogDriver::Click(hDlg, c.nButton);
        });
        Command(ID_ZK_TAB_ARRANGE);
        EXPECT_EQ(c.names, Names()) << c.what;
        EXPECT_EQ(c.calls, Calls()) << c.what;
        EXPECT_EQ(c.nActive, m_strip.GetActiveTab()) << c.what;
        // Picks out the "X X Y" row, the one with a single step up. Y passes the second X, which
        // goes from index 1 to 2.
        if (c.nButton == IDOK && c.nUp == 1)
        {
            EXPECT_EQ(pSecond, m_strip.Tabs().GetAt(2)) << c.what << ": the second X went last";
        }
    }
}

namespace
{
// Reads the items of each popup menu this thread opens, then closes it.
class CMenuReader
{
public:
    // The hook procedure gets no user data, so the instance is passed through a static pointer. It
    // is set before the hook goes in, and one reader at a time can collect.
    CMenuReader()
    {
        s_pReader = this;
        m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, Hook, NULL, ::GetCurrentThreadId());
    }
    ~CMenuReader()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pReader = NULL;
    }
    std::vector<std::pair<UINT, std::string>> m_items;
    int m_nMenus = 0;

private:
    // WM_INITMENUPOPUP is sent before the menu is shown, so the items can be read by position
    // here. EndMenu then ends the menu's modal loop, which would otherwise keep the test waiting
    // for a choice.
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        // The structure is meaningful for HC_ACTION, so nCode is tested first in the condition
        // below.
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && pMsg->message == WM_INITMENUPOPUP && s_pReader != NULL)
        {
            HMENU hMenu = (HMENU)pMsg->wParam;
            ++s_pReader->m_nMenus;
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
            {
                char text[64] = "";
                ::GetMenuString(hMenu, (UINT)i, text, (int)sizeof text, MF_BYPOSITION);
                s_pReader->m_items.push_back({ ::GetMenuItemID(hMenu, i), text });
            }
            ::EndMenu();
        }
        // The first argument is ignored by Windows, so the hook handle is not needed here.
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static CMenuReader* s_pReader;
    HHOOK m_hHook;
};
CMenuReader* CMenuReader::s_pReader = NULL;
}

TEST_F(TabWndTest, RightClickInTheStripOffersTheTabCommands)
{
    AddTabs("A B");
    {
        // The inner block ends this reader before the next one takes over s_pReader, so each
        // counts its own menus.
        CMenuReader menu;
        Mouse(WM_RBUTTONUP, CPoint(50, 20));
        EXPECT_EQ(0, menu.m_nMenus) << "outside the strip";
    }
    CMenuReader menu;
    Mouse(WM_RBUTTONUP, TabCentre(1));
    ASSERT_EQ(1, menu.m_nMenus);
    // The IDs are written as numbers, so a renumbered command fails here even where the ID names
    // still agree.
    const std::vector<std::pair<UINT, std::string>> expected = {
        { 40001, "Insert ..." }, { 40002, "Delete" }, { 40003, "Rename..." }, { 40004, "Arrange Tabs ..." }
    };
    EXPECT_EQ(expected, menu.m_items);
    EXPECT_EQ("A B", Names()) << "closing the menu runs no command";
}

namespace
{
// Assigns the index directly, so no tab is asked or activated and values such as -1 or 7 can be
// planted. The local struct derives from CZKTabWnd to reach the member.
void SetActive(CZKTabWnd& wnd, int nIndex)
{
    struct CAccess : CZKTabWnd
    {
        static void Set(CZKTabWnd& w, int n) { static_cast<CAccess&>(w).m_nActiveTab = n; }
    };
    CAccess::Set(wnd, nIndex);
}
}

TEST(TabWndArchive, StoresTabsAndStateWordsAndReadsTheIndexBackUnsigned)
{
    CZKTabWnd stored;
    stored.AddTab("Sheet1");
    stored.AddTab("Notes");
    SetActive(stored, -1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    // The count comes first, then the tabs, then four words that end with the active index. The
    // first tab carries its class name; the second refers back to it with 0x8001, the class flag
    // plus archive index 1. An active index of -1 is stored as 0xFFFF.
    const Bytes expected = ByteComposer()
                               .Word(2)
                               .NewClass(0, "CZKWindowTab").Word(0).Str("Sheet1")
                               .Word(0x8001).Word(0).Str("Notes")
                               .Word(0).Word(0).Word(0).Word(0xFFFF);
    EXPECT_EQ(expected, bytes);

    CZKTabWnd loaded;
    // A tab already there must be replaced by loading, not added to: the count below is 2, not 3.
    loaded.AddTab("old");
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(2, loaded.GetTabCount());
    EXPECT_STREQ("Sheet1", loaded.GetTab(0)->GetName());
    EXPECT_STREQ("Notes", loaded.GetTab(1)->GetName());
    // The stored word 0xFFFF is widened without a sign, so -1 does not survive the round trip.
    EXPECT_EQ(65535, loaded.GetActiveTab());
}

// What follows an unreadable part must still line up. In the last row the tab's body has version 3
// and no name after it, so the next four words belong to the window and give index 0.
TEST(TabWndArchive, OtherVersionsAndDamageKeepWhatCannotBeRead)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        int nTabs;
        int nActive;
        const char* firstName;
    } cases[] = {
        { "window body of another version", ByteComposer().Word(0).Word(1).Word(1).Word(1).Word(5), 0, 7, NULL },
        { "a stored null is dropped", ByteComposer().Word(1).Word(0).Word(0).Word(1).Word(1).Word(3), 0, 3, NULL },
        { "a tab body of another version keeps its name",
          ByteComposer().Word(1).NewClass(0, "CZKWindowTab").Word(3).Word(0).Word(1).Word(1).Word(0), 1, 0, "" },
    };
    for (const Case& c : cases)
    {
        CZKTabWnd loaded;
        // No row stores 7, so finding it afterwards proves that the index was not read. The first
        // row holds 5 but has window version 1, and so it stays at 7.
        SetActive(loaded, 7);
        LoadBytes(c.bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.nTabs, loaded.GetTabCount()) << c.what;
        EXPECT_EQ(c.nActive, loaded.GetActiveTab()) << c.what;
        if (c.firstName != NULL && loaded.GetTabCount() > 0)
        {
            EXPECT_STREQ(c.firstName, loaded.GetTab(0)->GetName()) << c.what;
        }
    }
}
