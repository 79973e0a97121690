// Button and prompt cells: where their buttons go, the clicks they report
// and how their edit ends.

#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKButtonCell.h"
#include "grid/cells/ZKCellButton.h"
#include "grid/cells/ZKDialogPromptCell.h"
#include "grid/engine/ZKGridCellObject.h"

namespace
{
class ButtonCellTest : public GridWindowTest
{
protected:
    // The base class goes first, because the columns that get their cell classes here belong to
    // the grid it prepares.
    void SetUp() override
    {
        GridWindowTest::SetUp();
        SetColumnClass(3, RUNTIME_CLASS(CZKButtonCell));
        SetColumnClass(4, RUNTIME_CLASS(CZKDialogPromptCell));
    }

    RECT InGrid(HWND hWnd)
    {
        // Screen coordinates at first; the mapping treats the rectangle as two points and turns
        // both corners into grid coordinates.
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        ::MapWindowPoints(NULL, m_grid.m_hWnd, (POINT*)&rc, 2);
        return rc;
    }

    // A real click on the button window, wherever the mouse cursor is.
    void ClickButton(HWND hButton, UINT nDown = WM_LBUTTONDOWN)
    {
        ::PostMessage(hButton, nDown, MK_LBUTTON, MAKELPARAM(3, 3));
        ::PostMessage(hButton, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        // Press and release are both queued before either is handled. Their point (3, 3) is
        // relative to the button, so it hits at any button position.
        PumpMessages();
    }

    // The button of cell (row, 3) shown by a press and a release on the cell.
    HWND ShowButton(int nRow, int nCol = 3)
    {
        // Leaves the wanted cell first, so the click always enters it anew, even when a test has
        // just used it.
        MakeCurrent(2, 1);
        Click(nRow, nCol);
        return Button();
    }
};
} // namespace

TEST_F(ButtonCellTest, ButtonsGoWhereTheirCellsSay)
{
    SetText(2, 3, "Run");
    HWND hButton = ShowButton(2);
    ASSERT_NE(hButton, (HWND)NULL);
    RECT rcCell = m_grid.GetCellRect(2, 3);
    // Two pixels in at the left and top, one at the right and bottom: a 60 x 20 cell gets a 57 x
    // 17 button.
    RECT rcExpected = { rcCell.left + 2, rcCell.top + 2, rcCell.right - 1, rcCell.bottom - 1 };
    RECT rc = InGrid(hButton);
    EXPECT_TRUE(::EqualRect(&rc, &rcExpected));
    EXPECT_EQ(WindowText(hButton), "Run");
    EXPECT_TRUE(::IsWindowVisible(hButton));
    EXPECT_TRUE(::GetWindowLongPtr(hButton, GWL_STYLE) & BS_NOTIFY) << "double clicks reach the grid";

    // A prompt button in a 40 x 20 cell: at its right edge, 10 pixels wide.
    m_grid.SetColumnWidth(4, 40.0f, TRUE, 0, -1);
    PumpMessages();
    HWND hPrompt = ShowButton(2, 4);
    ASSERT_NE(hPrompt, (HWND)NULL);
    RECT rcPromptCell = m_grid.GetCellRect(2, 4);
    RECT rcPrompt = InGrid(hPrompt);
    EXPECT_EQ(rcPrompt.right, rcPromptCell.right);
    // A quarter of the cell's width, taken from the real cell so that the check follows the width
    // the grid has laid out.
    EXPECT_EQ(rcPrompt.right - rcPrompt.left, (rcPromptCell.right - rcPromptCell.left) / 4);
    EXPECT_EQ(WindowText(hPrompt), " ... ");

    struct Case
    {
        RECT cell;
        // A quarter of the cell's width in whole pixels, at most 20: 40 gives 10, 80 gives 20, 100
        // would give 25 and is cut to 20, and 3 gives 0.
        int nWidth;
    } cases[] = {
        { { 0, 0, 40, 20 }, 10 }, { { 0, 0, 100, 20 }, 20 }, { { 5, 5, 85, 25 }, 20 }, { { 0, 0, 3, 20 }, 0 },
    };
    for (const Case& c : cases)
    {
        RECT rcPrompt = CZKDialogPromptCell::PromptButtonRect(c.cell);
        EXPECT_EQ(rcPrompt.right, c.cell.right) << c.cell.right - c.cell.left;
        EXPECT_EQ(rcPrompt.right - rcPrompt.left, c.nWidth) << c.cell.right - c.cell.left;
        EXPECT_EQ(rcPrompt.top, c.cell.top);
        EXPECT_EQ(rcPrompt.bottom, c.cell.bottom);
    }
}

TEST_F(ButtonCellTest, PressMakesTheCellCurrentAndItsButtonNotifies)
{
    SetText(5, 3, "Go");
    HWND hButton = ShowButton(5);
    EXPECT_EQ(m_grid.m_nCurrentRow, 5);
    EXPECT_EQ(m_grid.m_nCurrentCol, 3);
    ASSERT_NE(hButton, (HWND)NULL) << "the release shows the button";
    EXPECT_TRUE(m_grid.m_notices.empty());

    // The mouse cursor is elsewhere: the click still counts for its own cell.
    ::SetCursorPos(0, 0);
    ClickButton(hButton);
    ASSERT_EQ(m_grid.m_notices.size(), 1u);
    EXPECT_EQ(m_grid.m_notices[0].nRow, 5);
    EXPECT_EQ(m_grid.m_notices[0].nCol, 3);
    // The Win32 button code for a click; the double click below is 5.
    EXPECT_EQ(m_grid.m_notices[0].nCode, 0);
    EXPECT_EQ(m_grid.m_nCurrentRow, 5);

    CZKGridCellObject* pControl = m_grid.GetControlCell();
    // Emptied so that a control cell recorded by the double click would show; the saved pointer is
    // put back at the end.
    m_grid.m_pControlCell = NULL;
    ClickButton(Button(), WM_LBUTTONDBLCLK);
    ASSERT_FALSE(m_grid.m_notices.empty());
    EXPECT_EQ(m_grid.m_notices.back().nCode, 5);
    EXPECT_EQ(m_grid.m_notices.back().nRow, 5);
    EXPECT_EQ(m_grid.GetControlCell(), (CZKGridCellObject*)NULL) << "a double click records no control cell";
    m_grid.m_pControlCell = pControl;
}

TEST_F(ButtonCellTest, DoubleClickWithoutALiveEditorDoesNotCrash)
{
    // A stray button with the cells' id over a button cell that shows none.
    RECT rcCell = m_grid.GetCellRect(6, 3);
    HWND hStray = ::CreateWindowEx(0, "BUTTON", "x", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_NOTIFY,
                                   rcCell.left + 2, rcCell.top + 2, 20, 10, m_grid.m_hWnd, (HMENU)28041, NULL, NULL);
    ClickButton(hStray, WM_LBUTTONDBLCLK);
    ASSERT_FALSE(m_grid.m_notices.empty());
    // No cell was clicked and none has an editor here, so row 6 can only be found from where the
    // button lies.
    EXPECT_EQ(m_grid.m_notices.back().nRow, 6);
    EXPECT_EQ(m_grid.m_notices.back().nCode, 5);
    ::DestroyWindow(hStray);
}

TEST_F(ButtonCellTest, EscapeOnAButtonEndsTheEditAndKeepsTheText)
{
    struct Case
    {
        const char* name;
        int nCol;
        const char* caption;
    } cases[] = { { "button", 3, "Run" }, { "prompt", 4, " ... " } };
    // Both cells hold "Run", but the prompt's button reads " ... ", so the last check reads the
    // cell's text and not the caption.
    for (const Case& c : cases)
    {
        SetText(2, c.nCol, "Run");
        HWND hButton = ShowButton(2, c.nCol);
        ASSERT_NE(hButton, (HWND)NULL) << c.name;
        EXPECT_EQ(WindowText(hButton), c.caption) << c.name;
        EXPECT_EQ(::GetFocus(), hButton) << c.name;
        EXPECT_TRUE(m_grid.m_bEditing) << c.name;
        PostKey(hButton, VK_ESCAPE);
        EXPECT_EQ(Button(), (HWND)NULL) << c.name;
        EXPECT_FALSE(m_grid.m_bEditing) << c.name;
        EXPECT_EQ(Text(2, c.nCol), "Run") << c.name;
    }
}

TEST_F(ButtonCellTest, FocusInsideTheGridKeepsTheButtonOutsideEndsIt)
{
    HWND hButton = ShowButton(2);
    ASSERT_NE(hButton, (HWND)NULL);
    // A child of the grid, so focus that moves to it has not left the grid.
    HWND hChild = ::CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, m_grid.m_hWnd, NULL, NULL, NULL);
    ::SetFocus(hChild);
    PumpMessages();
    EXPECT_EQ(Button(), hButton);
    ::DestroyWindow(hChild);

    ::SetFocus(hButton);
    HWND hOutside = OutsideWindow();
    ::SetFocus(hOutside);
    MSG msg;
    // The grid learns of the lost focus through a posted message. PM_NOREMOVE leaves it in the
    // queue for PumpMessages, which then ends the edit.
    ASSERT_TRUE(::PeekMessage(&msg, m_grid.m_hWnd, m_grid.m_nMsgLostFocus, m_grid.m_nMsgLostFocus, PM_NOREMOVE));
    // The message carries the window that received the focus, from which inside and outside can be
    // told apart.
    EXPECT_EQ((HWND)msg.lParam, hOutside);
    PumpMessages();
    EXPECT_EQ(Button(), (HWND)NULL);
}

TEST_F(ButtonCellTest, AlwaysShownButtonsStayOneEachAndPaintsNeverNest)
{
    for (int r = 1; r <= 4; ++r)
    {
        SetText(r, 3, "B");
        // With this mode the four cells show their buttons although none of them is clicked.
        SetEditMode(r, 3, 4);
    }
    // Repeated full paints: a paint that made new buttons each time would leave more than four.
    for (int i = 0; i < 4; ++i)
    {
        m_grid.RedrawWindow();
        PumpMessages();
    }
    int nButtons = 0;
    for (HWND h = ::GetWindow(m_grid.m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
        nButtons += ::GetDlgCtrlID(h) == 28041;
    EXPECT_EQ(nButtons, 4);
    // A depth of 1 means that no draw began while another was still running.
    EXPECT_EQ(m_grid.m_nMaxDrawDepth, 1);
    // Nothing left to paint: a paint moved no window again.
    int nDraws = m_grid.m_nDraws;
    // A button moved during the last paint would invalidate part of the grid and bring one more
    // draw here.
    PumpMessages();
    m_grid.UpdateWindow();
    EXPECT_EQ(m_grid.m_nDraws, nDraws);
}
