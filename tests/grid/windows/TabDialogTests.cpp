// The tab dialogs: a name asked for and given back, and the Arrange Tabs
// list with its move buttons.

#include "grid/windows/ZKArrangeTabsDlg.h"
#include "grid/windows/ZKInsertTabDlg.h"
#include "grid/windows/ZKRenameTabDlg.h"
#include "grid/windows/ZKWindowTab.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What one run of a dialog showed and returned. The window is gone once DoModal returns, so its
// state is copied here while it is still open.
struct NameDialogRun
{
    INT_PTR nResult;
    CString strName;        // the dialog's name afterwards
    CString strShown;       // what the edit showed when it opened
    // The low word is the start of the selection, the high word its end.
    DWORD dwSelection;      // EM_GETSEL then
    BOOL bEditHadFocus;
    CString strCaption;
};

// Opens a name dialog with strName, lets typed (or nothing, when NULL) into
// the edit and presses nButton.
template <class Dialog>
NameDialogRun RunNameDialog(const char* strName, const char* typed, int nButton)
{
    // Cleared first, so a dialog that never opens leaves empty fields rather than leftovers.
    NameDialogRun run = {};
    CDialogDriver driver;
    // Queued before DoModal, which does not return until the dialog closes. The lambda writes into
    // run by reference while the dialog is up, and it reads the edit before it types, since typing
    // changes both text and selection.
    driver.Then([&](HWND hDlg) {
        run.strShown = CDialogDriver::Text(hDlg, IDC_ZK_TAB_NAME);
        run.dwSelection = (DWORD)::SendDlgItemMessage(hDlg, IDC_ZK_TAB_NAME, EM_GETSEL, 0, 0);
        run.bEditHadFocus = ::GetFocus() == ::GetDlgItem(hDlg, IDC_ZK_TAB_NAME);
        char caption[64] = "";
        ::GetWindowText(hDlg, caption, (int)sizeof caption);
        run.strCaption = caption;
        // NULL leaves the edit untouched, while "" is typed and so empties it.
        if (typed != NULL)
            CDialogDriver::Type(hDlg, IDC_ZK_TAB_NAME, typed);
        CDialogDriver::Click(hDlg, nButton);
    });
    Dialog dlg;
    // The name goes in before the dialog opens and is read back from the same member afterwards,
    // whichever button closed it.
    dlg.m_strName = strName;
    run.nResult = dlg.DoModal();
    run.strName = dlg.m_strName;
    EXPECT_EQ(1, driver.Opened());
    return run;
}

// Pairs the expected caption with the RunNameDialog instance for one dialog class, so a test can
// loop over both classes with the same checks.
struct NameDialogKind
{
    const char* caption;
    NameDialogRun (*run)(const char*, const char*, int);
};
const NameDialogKind NAME_DIALOGS[] = {
    { "Rename Tab", &RunNameDialog<CZKRenameTabDlg> },
    { "Insert Tab", &RunNameDialog<CZKInsertTabDlg> },
};
}

TEST(TabNameDialogs, OpenWithTheWholeNameSelectedInTheFocusedEdit)
{
    // Lives through the whole test, so a message box raised in any run is caught by the check at
    // the end.
    CMessageBoxRecorder boxes;
    for (const NameDialogKind& kind : NAME_DIALOGS)
    {
        NameDialogRun run = kind.run("Budget 2026", NULL, IDCANCEL);
        EXPECT_EQ(kind.caption, std::string(run.strCaption)) << kind.caption;
        EXPECT_EQ("Budget 2026", std::string(run.strShown)) << kind.caption;
        EXPECT_EQ(0u, LOWORD(run.dwSelection)) << kind.caption;
        // "Budget 2026" has 11 characters, so a selection from 0 to 11 covers the whole name.
        EXPECT_EQ(11u, HIWORD(run.dwSelection)) << kind.caption << ": typing must replace the name";
        EXPECT_TRUE(run.bEditHadFocus) << kind.caption;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The dialogs do not judge the name: an empty one and one already in use come back with IDOK, and
// no message box appears. On cancel "Notes" was typed as well, yet the member still holds
// "Sheet1".
TEST(TabNameDialogs, GiveBackWhatWasTypedOnOkOnly)
{
    CMessageBoxRecorder boxes;
    struct Case
    {
        const char* what;
        const char* typed;
        int nButton;
        INT_PTR nResult;
        const char* name;
    } cases[] = {
        { "a new name", "Notes", IDOK, IDOK, "Notes" },
        { "an empty name is taken", "", IDOK, IDOK, "" },
        { "a name another tab has is taken", "Sheet1", IDOK, IDOK, "Sheet1" },
        { "cancel keeps the caller's name", "Notes", IDCANCEL, IDCANCEL, "Sheet1" },
    };
    // Two dialogs with four cases each give eight runs, each with a fresh dialog object.
    for (const NameDialogKind& kind : NAME_DIALOGS)
        for (const Case& c : cases)
        {
            NameDialogRun run = kind.run("Sheet1", c.typed, c.nButton);
            EXPECT_EQ(c.nResult, run.nResult) << kind.caption << ": " << c.what;
            EXPECT_EQ(c.name, std::string(run.strName)) << kind.caption << ": " << c.what;
        }
    EXPECT_TRUE(boxes.Boxes().empty());
}

namespace
{
// Tabs named by the letters of names, owned here.
class TabSet
{
public:
    explicit TabSet(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            m_tabs.push_back(std::make_unique<CZKWindowTab>(CString(name.c_str())));
    }
    // Hands out plain pointers, and CObArray does not delete its elements. The set must therefore
    // outlive the array, which holds in these tests because it is declared before the dialog.
    void FillArray(CObArray& array) const
    {
        array.RemoveAll();
        for (const auto& tab : m_tabs)
            array.Add(tab.get());
    }
    // The i-th tab as created, wherever the dialog has moved it since; tests use it to check
    // identity.
    CZKWindowTab* operator[](size_t i) const { return m_tabs[i].get(); }

private:
    std::vector<std::unique_ptr<CZKWindowTab>> m_tabs;
};

// Reads the order from the array the caller gets back, while ListNames reads what the list box
// shows. Both join with single spaces, so the same literal can be compared with either.
std::string Names(const CObArray& tabs)
{
    std::string names;
    for (int i = 0; i < tabs.GetSize(); ++i)
        names += (i > 0 ? " " : "") + std::string(static_cast<CZKWindowTab*>(tabs.GetAt(i))->GetName());
    return names;
}

std::string ListNames(HWND hDlg)
{
    std::string names;
    const int nCount = (int)::SendDlgItemMessage(hDlg, IDC_ZK_TAB_LIST, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        // LB_GETTEXT takes no buffer size, so the names used in these tests must stay shorter than
        // 64 characters.
        char text[64] = "";
        ::SendDlgItemMessage(hDlg, IDC_ZK_TAB_LIST, LB_GETTEXT, i, (LPARAM)text);
        names += (i > 0 ? " " : "") + std::string(text);
    }
    return names;
}

BOOL Enabled(HWND hDlg, int nID)
{
    return ::IsWindowEnabled(::GetDlgItem(hDlg, nID));
}

// The click is sent, not posted, so the button's handler has finished when this returns and the
// list can be read at once.
void Press(HWND hDlg, int nID)
{
    ::SendDlgItemMessage(hDlg, nID, BM_CLICK, 0, 0);
}
}

// Up needs an item above the selection, Down one below it. With four items, index 3 gives Up
// alone, 0 gives Down alone and 1 gives both; a single item, no selection and an empty list give
// neither.
TEST(ArrangeTabsDialog, MoveButtonsFollowTheSelection)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> names;
        int nSelection;
        BOOL bUp;
        BOOL bDown;
    } cases[] = {
        { "one item", { "A" }, 0, FALSE, FALSE },
        { "first of four", { "A", "B", "C", "D" }, 0, FALSE, TRUE },
        { "last of four", { "A", "B", "C", "D" }, 3, TRUE, FALSE },
        { "inside", { "A", "B", "C", "D" }, 1, TRUE, TRUE },
        { "nothing selected", { "A", "B" }, -1, FALSE, FALSE },
        { "no items", {}, 0, FALSE, FALSE },
    };
    for (const Case& c : cases)
    {
        TabSet tabs(c.names);
        CZKArrangeTabsDlg dlg;
        tabs.FillArray(dlg.m_tabs);
        // Set before DoModal, so the checks inside the driver see the buttons as the dialog opens
        // them, before any selection message.
        dlg.m_nSelection = c.nSelection;
        CDialogDriver driver;
        driver.Then([&](HWND hDlg) {
            EXPECT_EQ(c.bUp, Enabled(hDlg, IDC_ZK_TAB_MOVE_UP)) << c.what;
            EXPECT_EQ(c.bDown, Enabled(hDlg, IDC_ZK_TAB_MOVE_DOWN)) << c.what;
            CDialogDriver::Click(hDlg, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal()) << c.what;
    }
}

// Here the selection changes while the dialog is open. Moving to index 2 of three, the last item,
// must enable Up and disable Down.
TEST(ArrangeTabsDialog, SelectingAnotherItemUpdatesTheButtons)
{
    TabSet tabs({ "A", "B", "C" });
    CZKArrangeTabsDlg dlg;
    tabs.FillArray(dlg.m_tabs);
    CDialogDriver driver;
    driver.Then([&](HWND hDlg) {
        HWND hList = ::GetDlgItem(hDlg, IDC_ZK_TAB_LIST);
        ::SendMessage(hList, LB_SETCURSEL, 2, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZK_TAB_LIST, LBN_SELCHANGE), (LPARAM)hList);
        EXPECT_TRUE(Enabled(hDlg, IDC_ZK_TAB_MOVE_UP));
        EXPECT_FALSE(Enabled(hDlg, IDC_ZK_TAB_MOVE_DOWN));
        CDialogDriver::Click(hDlg, IDCANCEL);
    });
    dlg.DoModal();
}

// D starts at 3. Two steps up give A B D C and then A D B C with D at 1; one down and one up
// return to the same order. The selection has to follow D, or the later presses would move another
// tab.
TEST(ArrangeTabsDialog, MovesCarryTheTabsAndTheSelectionBackOnOk)
{
    TabSet tabs({ "A", "B", "C", "D" });
    CZKArrangeTabsDlg dlg;
    tabs.FillArray(dlg.m_tabs);
    dlg.m_nSelection = 3;
    CDialogDriver driver;
    driver.Then([&](HWND hDlg) {
        EXPECT_EQ("A B C D", ListNames(hDlg));
        Press(hDlg, IDC_ZK_TAB_MOVE_UP);
        Press(hDlg, IDC_ZK_TAB_MOVE_UP);
        EXPECT_EQ("A D B C", ListNames(hDlg));
        EXPECT_EQ(1, (int)::SendDlgItemMessage(hDlg, IDC_ZK_TAB_LIST, LB_GETCURSEL, 0, 0));
        Press(hDlg, IDC_ZK_TAB_MOVE_DOWN);
        Press(hDlg, IDC_ZK_TAB_MOVE_UP);
        CDialogDriver::Click(hDlg, IDOK);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ("A D B C", Names(dlg.m_tabs));
    EXPECT_EQ(1, dlg.m_nSelection);
    // The caller needs its own objects back in the new order, so pointers are compared, not names.
    EXPECT_EQ(tabs[3], dlg.m_tabs.GetAt(1)) << "the tab itself, not a copy";
}

TEST(ArrangeTabsDialog, MovesPastTheEndsChangeNothing)
{
    // The buttons are disabled there, but a click message still arrives.
    struct Case
    {
        const char* what;
        // With -1 a step down would aim at index 0, which exists, so a range check on the target
        // alone would not stop it.
        int nSelection;
        int nButton;
    } cases[] = {
        { "first item up", 0, IDC_ZK_TAB_MOVE_UP },
        { "last item down", 2, IDC_ZK_TAB_MOVE_DOWN },
        { "nothing selected down", -1, IDC_ZK_TAB_MOVE_DOWN },
    };
    for (const Case& c : cases)
    {
        TabSet tabs({ "A", "B", "C" });
        CZKArrangeTabsDlg dlg;
        tabs.FillArray(dlg.m_tabs);
        dlg.m_nSelection = c.nSelection;
        CDialogDriver driver;
        driver.Then([&](HWND hDlg) {
            Press(hDlg, c.nButton);
            CDialogDriver::Click(hDlg, IDOK);
        });
        ASSERT_EQ(IDOK, dlg.DoModal()) << c.what;
        // Checked after OK, since on cancel the caller's order comes back anyway and a wrong move
        // would go unnoticed.
        EXPECT_EQ("A B C", Names(dlg.m_tabs)) << c.what;
    }
}

// The press really moves C up in the open dialog, so cancel has something to discard: both the
// order and the selection, which would otherwise be A C B and 1.
TEST(ArrangeTabsDialog, CancelReturnsWhatTheCallerPutIn)
{
    TabSet tabs({ "A", "B", "C" });
    CZKArrangeTabsDlg dlg;
    tabs.FillArray(dlg.m_tabs);
    dlg.m_nSelection = 2;
    CDialogDriver driver;
    driver.Then([&](HWND hDlg) {
        Press(hDlg, IDC_ZK_TAB_MOVE_UP);
        CDialogDriver::Click(hDlg, IDCANCEL);
    });
    ASSERT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ("A B C", Names(dlg.m_tabs));
    EXPECT_EQ(2, dlg.m_nSelection);
}

TEST(ArrangeTabsDialog, ListKeepsTheCallersOrderUnsorted)
{
    // Names that sorting would rearrange to alpha, Mid, Zeta.
    TabSet tabs({ "Zeta", "alpha", "Mid" });
    CZKArrangeTabsDlg dlg;
    tabs.FillArray(dlg.m_tabs);
    CDialogDriver driver;
    driver.Then([&](HWND hDlg) {
        EXPECT_EQ("Zeta alpha Mid", ListNames(hDlg));
        const LONG_PTR style = ::GetWindowLongPtr(::GetDlgItem(hDlg, IDC_ZK_TAB_LIST), GWL_STYLE);
        // In a sorted list box the positions would no longer match the caller's array, and a move
        // by index would pick the wrong tab.
        EXPECT_EQ(0, style & LBS_SORT);
        // Without LBS_NOTIFY the list box would not tell the dialog when the user selects another
        // item, and the move buttons would go stale.
        EXPECT_NE(0, style & LBS_NOTIFY);
        CDialogDriver::Click(hDlg, IDOK);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ("Zeta alpha Mid", Names(dlg.m_tabs));
}

TEST(TabResources, DialogTemplatesMenuTextsAndSplitterCursorAreThere)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    EXPECT_TRUE(::LoadCursor(hInst, MAKEINTRESOURCE(IDC_ZK_TAB_SPLIT_CURSOR)) != NULL);

    struct Text
    {
        UINT nID;
        const char* text;
    } texts[] = {
        { IDS_ZK_TAB_INSERT, "Insert ..." },
        { IDS_ZK_TAB_DELETE, "Delete" },
        { IDS_ZK_TAB_RENAME, "Rename..." },
        { IDS_ZK_TAB_ARRANGE, "Arrange Tabs ..." },
    };
    for (const Text& t : texts)
    {
        CString text;
        EXPECT_TRUE(text.LoadString(t.nID)) << t.nID;
        EXPECT_EQ(t.text, std::string(text)) << t.nID;
    }

    // The whole style word is compared, so an extra bit fails as well as a missing one.
    const DWORD dwStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    struct Template
    {
        UINT nID;
        // Width and height in dialog units, as stored in the template, not in pixels.
        short cx;
        short cy;
    } templates[] = { { IDD_ZK_RENAME_TAB, 187, 42 }, { IDD_ZK_INSERT_TAB, 187, 42 }, { IDD_ZK_ARRANGE_TABS, 187, 86 } };
    for (const Template& t : templates)
    {
        LPCDLGTEMPLATE pTemplate = AfxLoadDialogTemplate(MAKEINTRESOURCE(t.nID));
        ASSERT_TRUE(pTemplate != NULL) << t.nID;
        // DLGTEMPLATE begins with the style. An extended template begins with a version and a
        // signature instead, so this comparison also fails if a dialog is changed to DIALOGEX.
        EXPECT_EQ(dwStyle, pTemplate->style) << t.nID;
        EXPECT_EQ(t.cx, pTemplate->cx) << t.nID;
        EXPECT_EQ(t.cy, pTemplate->cy) << t.nID;
    }
}
