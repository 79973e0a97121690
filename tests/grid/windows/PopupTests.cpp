// The popup window and the popup grid: they go, window and object, once
// they lose the focus; the popup grid works with the input switched off and
// tells the one who dropped it of picks, Escape and its going.

#include "tests/grid/windows/GridFixture.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/windows/Popup.h"
#include "grid/windows/ZKGridPopup.h"
#include "grid/res/GridRes.h"

namespace
{
// Popups that report their deletion.
class CTracedPopup : public CPopup
{
public:
    explicit CTracedPopup(bool* pDeleted) : m_pDeleted(pDeleted) {}
    // Once the popup has deleted itself its members can't be read, so the sign goes to a variable
    // of the test. That variable must outlive the popup.
    ~CTracedPopup() override { *m_pDeleted = true; }
    bool* m_pDeleted;
};

class CTracedGridPopup : public CZKGridPopup
{
public:
    explicit CTracedGridPopup(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~CTracedGridPopup() override { *m_pDeleted = true; }
    void OnShown() override { m_bVisibleWhenShown = IsWindowVisible(); ++m_nShown; }
    bool* m_pDeleted;
    // It starts as TRUE so that FALSE can only come from a call of OnShown.
    BOOL m_bVisibleWhenShown = TRUE;
    int m_nShown = 0;
};

// Counts the calls a grid popup makes to its owner. The popup is given its address, so it must
// live until the popup has gone.
struct CRecordingOwner : public CZKPopupGridOwner
{
    void OnPopupPick() override { ++nPicks; }
    void OnPopupEscape() override { ++nEscapes; }
    void OnPopupGone() override { ++nGone; }
    int nPicks = 0;
    int nEscapes = 0;
    int nGone = 0;
};

class PopupTest : public GridWindowTest
{
protected:
    // A popup grid of 5 x 3 cells of 20 x 16 pixels at the screen rectangle.
    CTracedGridPopup* MakeGridPopup(bool* pDeleted, CCellDataMap* pData)
    {
        // Nobody deletes the popup after a normal run: it goes with its window, and the tests end
        // it by moving the focus away or destroying the window. Without data it keeps its default
        // rows and columns and has no data source.
        CTracedGridPopup* pPopup = new CTracedGridPopup(pDeleted);
        if (pData != NULL)
        {
            pPopup->SetDataSource(pData);
            pPopup->SetRowCount(5, FALSE, -1);
            pPopup->SetColumnCount(3, FALSE, -1);
            for (int c = 0; c < 3; ++c)
                pPopup->SetColumnWidth(c, 20.0f, FALSE, 0, -1);
            for (int r = 0; r < 5; ++r)
                pPopup->SetRowHeight(r, 16.0f, FALSE, 0, -1);
        }
        return pPopup;
    }

    // Both messages are posted and then pumped, so the press and the release are handled in that
    // order before this returns.
    void PostClick(HWND hWnd, POINT pt)
    {
        ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        ::PostMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        PumpMessages();
    }
};
} // namespace

TEST_F(PopupTest, APopupIsBornHiddenAndGoesWhenItLosesTheFocus)
{
    bool bDeleted = false;
    CTracedPopup* pPopup = new CTracedPopup(&bDeleted);
    // The handle is copied because pPopup can't be used once the popup has deleted itself, while
    // IsWindow can still be asked about the handle.
    HWND hPopup = pPopup->m_hWnd;
    ASSERT_NE(hPopup, (HWND)NULL);
    EXPECT_FALSE(::IsWindowVisible(hPopup));
    // The mask also holds the child and caption styles, so the comparison proves that they are
    // absent.
    EXPECT_EQ((DWORD)::GetWindowLongPtr(hPopup, GWL_STYLE) & (WS_POPUP | WS_BORDER | WS_CHILD | WS_CAPTION),
              (DWORD)(WS_POPUP | WS_BORDER));
    EXPECT_EQ(::GetParent(hPopup), (HWND)NULL);
    EXPECT_EQ(::GetWindow(hPopup, GW_OWNER), (HWND)NULL);
    RECT rc;
    ::GetWindowRect(hPopup, &rc);
    EXPECT_EQ(rc.right - rc.left, 112);
    EXPECT_EQ(rc.bottom - rc.top, 96);
    EXPECT_TRUE(::GetClassLong(hPopup, GCL_STYLE) & CS_SAVEBITS);

    pPopup->ShowWindow(SW_SHOW);
    pPopup->SetFocus();
    PumpMessages();
    // Losing the focus is what ends the popup, so it must really have it first.
    ASSERT_EQ(::GetFocus(), hPopup);
    EXPECT_FALSE(bDeleted);

    m_grid.SetFocus();
    // The window outlives the focus change itself and goes only when the queue is pumped.
    EXPECT_TRUE(::IsWindow(hPopup)) << "the end waits for the queue";
    PumpMessages();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_TRUE(bDeleted);
}

TEST_F(PopupTest, DestroyingAPopupDeletesItAndDeletingOneDestroysItsWindow)
{
    bool bDeleted = false;
    CTracedPopup* pPopup = new CTracedPopup(&bDeleted);
    HWND hPopup = pPopup->m_hWnd;
    // The object is deleted within this call, so pPopup must not be used after it.
    pPopup->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_TRUE(bDeleted);

    // A grid popup deleted by its maker while the window lives: one deletion.
    bool bGridDeleted = false;
    CTracedGridPopup* pGridPopup = MakeGridPopup(&bGridDeleted, NULL);
    HWND hGridPopup = pGridPopup->m_hWnd;
    CRecordingOwner owner;
    pGridPopup->SetPopupOwner(&owner);
    // Here the order is turned round: the destructor runs first and takes the window with it. The
    // count of 1 shows that the owner isn't told twice, once for the window and once for the
    // object.
    delete pGridPopup;
    EXPECT_FALSE(::IsWindow(hGridPopup));
    EXPECT_TRUE(bGridDeleted);
    EXPECT_EQ(owner.nGone, 1);
}

TEST_F(PopupTest, SetupShowsTheGridAtTheRectangleWithTheFocus)
{
    bool bDeleted = false;
    CCellDataMap data;
    CTracedGridPopup* pPopup = MakeGridPopup(&bDeleted, &data);
    HWND hPopup = pPopup->m_hWnd;
    // The arguments are left, top, right and bottom in screen coordinates, so the window is 60 by
    // 50 pixels.
    ASSERT_TRUE(pPopup->Setup(100, 120, 160, 170));
    PumpMessages();
    RECT rc;
    ::GetWindowRect(hPopup, &rc);
    RECT rcExpected = { 100, 120, 160, 170 };
    EXPECT_TRUE(::EqualRect(&rc, &rcExpected));
    EXPECT_TRUE(::IsWindowVisible(hPopup));
    EXPECT_EQ(::GetFocus(), hPopup);
    EXPECT_EQ(pPopup->m_nShown, 1);
    EXPECT_FALSE(pPopup->m_bVisibleWhenShown) << "OnShown comes just before the window shows";
    EXPECT_EQ(pPopup->GetOwnerWindow(), (CWnd*)pPopup);
    EXPECT_TRUE(pPopup->IsInitialized());
    EXPECT_EQ(::SendMessage(hPopup, WM_GETDLGCODE, 0, 0), (LRESULT)(DLGC_WANTARROWS | DLGC_WANTALLKEYS));
    // No headers: every cell is a data cell of the plain class.
    EXPECT_EQ(pPopup->GetFixedRows(), 0);
    EXPECT_EQ(pPopup->GetFixedCols(), 0);
    CZKGridCellObject* pCell = pPopup->GetCellObjectAt(0, 0);
    ASSERT_NE(pCell, (CZKGridCellObject*)NULL);
    EXPECT_STREQ(pCell->GetRuntimeClass()->m_lpszClassName, "CZKGridCellObject");

    // The registered messages of the grid control go unanswered here.
    EXPECT_EQ(::SendMessage(hPopup, CZKGridEngine::s_msgGetColWidth, 1, 0), 0);
    ::SendMessage(hPopup, CZKGridEngine::s_msgSetColWidth, 1, 30);
    // The message asked for a width of 30, but the column keeps the 20 given by MakeGridPopup.
    EXPECT_EQ(pPopup->GetColumnWidthPixels(1), 20);
    ::SendMessage(hPopup, CZKGridEngine::s_msgCacheUpdate, 0, 2);
    EXPECT_EQ(pPopup->GetRowCount(), 5);

    // Tab: the popup has no parent to find a next tab stop in.
    ::SendMessage(hPopup, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(::GetFocus(), hPopup);

    ::SetFocus(OutsideWindow());
    PumpMessages();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_TRUE(bDeleted);
}

TEST_F(PopupTest, APopupGridWithoutDataShowsTheEmptyDefaultGrid)
{
    bool bDeleted = false;
    CTracedGridPopup* pPopup = MakeGridPopup(&bDeleted, NULL);
    HWND hPopup = pPopup->m_hWnd;
    ASSERT_TRUE(pPopup->Setup(100, 120, 200, 200));
    pPopup->RedrawWindow();
    PumpMessages();
    // A text that is not empty shows whether GetCellText wrote anything: with no data source the
    // "x" must survive.
    CString text = "x";
    pPopup->GetCellText(0, 0, text);
    EXPECT_EQ(std::string((LPCTSTR)text), "x") << "no data source: nothing is read";
    EXPECT_GT(pPopup->GetVisibleRowCount(), 0);
    EXPECT_NE(pPopup->GetCellObjectAt(0, 0), (CZKGridCellObject*)NULL);
    ::DestroyWindow(hPopup);
    EXPECT_TRUE(bDeleted);
}

TEST_F(PopupTest, ClicksAndKeysWorkWithTheInputSwitchedOff)
{
    bool bDeleted = false;
    CCellDataMap data;
    CTracedGridPopup* pPopup = MakeGridPopup(&bDeleted, &data);
    HWND hPopup = pPopup->m_hWnd;
    ASSERT_TRUE(pPopup->Setup(100, 120, 170, 210));
    // The popup and the grid behind it are both switched off, so neither switch can be what lets
    // the click and the key through.
    pPopup->m_bInputEnabled = FALSE;
    m_grid.m_bInputEnabled = FALSE;
    PumpMessages();

    // The click goes to the middle of cell (1, 1), and Down must then move on from row 1 to row 2.
    RECT rcCell = pPopup->GetCellRect(1, 1);
    POINT pt = { (rcCell.left + rcCell.right) / 2, (rcCell.top + rcCell.bottom) / 2 };
    PostClick(hPopup, pt);
    EXPECT_EQ(pPopup->GetCurrentRow(), 1);
    EXPECT_EQ(pPopup->GetCurrentCol(), 1);
    EXPECT_NE(::GetCapture(), hPopup) << "the release ends the capture";
    ::SendMessage(hPopup, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(pPopup->GetCurrentRow(), 2);

    // The switch goes back on before the popup is destroyed, so the grid is left as it was found.
    m_grid.m_bInputEnabled = TRUE;
    ::DestroyWindow(hPopup);
    EXPECT_TRUE(bDeleted);
}

TEST_F(PopupTest, TheOwnerHearsOfPicksEscapeAndTheEnd)
{
    bool bDeleted = false;
    CCellDataMap data;
    CTracedGridPopup* pPopup = MakeGridPopup(&bDeleted, &data);
    HWND hPopup = pPopup->m_hWnd;
    // The owner is told of the popup's end as the last thing in this test, so it must still exist
    // then.
    CRecordingOwner owner;
    pPopup->SetPopupOwner(&owner);
    ASSERT_TRUE(pPopup->Setup(100, 120, 170, 210));
    // This gives the keys a known starting cell: the one Down below must end on row 1.
    pPopup->RefreshCurrentCell(0, 0, 0, 0, 0);
    PumpMessages();

    // The counts are running totals, so the order of the cases matters. Enter brings the picks to
    // 1, Escape adds one escape and leaves the picks alone, and Down changes neither.
    struct Case
    {
        const char* name;
        UINT nKey;
        int nPicks;
        int nEscapes;
    } cases[] = { { "Enter", VK_RETURN, 1, 0 }, { "Escape", VK_ESCAPE, 1, 1 }, { "Down", VK_DOWN, 1, 1 } };
    for (const Case& c : cases)
    {
        ::SendMessage(hPopup, WM_KEYDOWN, c.nKey, 1);
        EXPECT_EQ(owner.nPicks, c.nPicks) << c.name;
        EXPECT_EQ(owner.nEscapes, c.nEscapes) << c.name;
    }
    EXPECT_EQ(pPopup->GetCurrentRow(), 1) << "Down still moves the current cell";

    // A click on a cell picks; a release that follows no press in the popup does not.
    RECT rcCell = pPopup->GetCellRect(3, 0);
    POINT pt = { (rcCell.left + rcCell.right) / 2, (rcCell.top + rcCell.bottom) / 2 };
    PostClick(hPopup, pt);
    // One pick came from Enter and one from this click. The lone release below must leave the
    // total at 2.
    EXPECT_EQ(owner.nPicks, 2);
    EXPECT_EQ(pPopup->GetCurrentRow(), 3);
    ::PostMessage(hPopup, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpMessages();
    EXPECT_EQ(owner.nPicks, 2);

    // Neither the picks nor Escape have ended the popup: it stays until the focus leaves it.
    EXPECT_EQ(owner.nGone, 0);
    ::SetFocus(OutsideWindow());
    PumpMessages();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(owner.nGone, 1);
}

TEST_F(PopupTest, OnlyTypingIntoTheNewRecordRowHeedsTheInputSwitch)
{
    bool bDeleted = false;
    CCellDataMap data;
    CTracedGridPopup* pPopup = MakeGridPopup(&bDeleted, &data);
    HWND hPopup = pPopup->m_hWnd;
    // The edit control carries the id of the cell editor, so the popup takes its notifications for
    // those of its own editor. As a child window it is destroyed together with the popup.
    HWND hEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 20, 10, hPopup, (HMENU)IDC_ZK_CELL_EDIT, NULL, NULL);
    struct Case
    {
        BOOL bInput;
        BOOL bMarked;
    } cases[] = { { FALSE, FALSE }, { TRUE, TRUE } };
    for (const Case& c : cases)
    {
        // In each round the modified flag is cleared and a change notification is sent by hand.
        // The popup's handler must set the flag again only when input is on. As the message is
        // sent, the answer can be read straight afterwards.
        pPopup->m_bInputEnabled = c.bInput;
        ::SendMessage(hEdit, EM_SETMODIFY, FALSE, 0);
        ::SendMessage(hPopup, WM_COMMAND, MAKEWPARAM(IDC_ZK_CELL_EDIT, EN_CHANGE), (LPARAM)hEdit);
        EXPECT_EQ((BOOL)::SendMessage(hEdit, EM_GETMODIFY, 0, 0), c.bMarked) << "input " << c.bInput;
    }
    ::DestroyWindow(hPopup);
    EXPECT_TRUE(bDeleted);
}
