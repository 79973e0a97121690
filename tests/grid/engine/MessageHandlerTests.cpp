// The smaller handlers: timers, update hints, the inner cell rectangle.

#include "tests/grid/engine/MessageFixture.h"
#include "grid/cells/ZKSpinBtnCell.h"
#include "grid/engine/ZKGridCellObject.h"

namespace
{
// The grid creates the cells itself from their runtime class, so they report through a global
// instead of a pointer handed to them.
std::vector<std::string> g_presses;

// A spin-button cell and a plain one that write down the presses they get.
class CPressedSpinCell : public CZKSpinBtnCell
{
    DECLARE_DYNCREATE(CPressedSpinCell)
public:
    void OnLButtonDown(UINT nFlags, POINT pt) override
    {
        g_presses.push_back("spin " + std::to_string(nFlags) + " " + std::to_string(pt.x) + "," +
                            std::to_string(pt.y));
    }
};
IMPLEMENT_DYNCREATE(CPressedSpinCell, CZKSpinBtnCell)

class CPressedPlainCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CPressedPlainCell)
public:
    void OnLButtonDown(UINT nFlags, POINT pt) override { g_presses.push_back("plain"); }
};
IMPLEMENT_DYNCREATE(CPressedPlainCell, CZKGridCellObject)
}

class MessageHandlerTest : public MessageFixture
{
protected:
    void PutCursor(POINT ptClient)
    {
        // WM_TIMER carries no point, so the tests place the real cursor. Moving it can queue mouse
        // moves of its own; they are drained here so that a later Drain finds just what the timer
        // handler posted.
        m_pGrid->ClientToScreen(&ptClient);
        ::SetCursorPos(ptClient.x, ptClient.y);
        Drain();
    }
    // Removes the moves waiting in the queue; answers the wParam of those at pt.
    std::vector<WPARAM> Drain(POINT pt = {-1, -1})
    {
        std::vector<WPARAM> found;
        MSG msg;
        // The filter takes only this window's mouse moves and leaves other messages queued. The
        // GET_X_LPARAM macros keep the sign, so points left of or above the client compare
        // correctly.
        while (::PeekMessage(&msg, m_pGrid->m_hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE))
            if (GET_X_LPARAM(msg.lParam) == pt.x && GET_Y_LPARAM(msg.lParam) == pt.y)
                found.push_back(msg.wParam);
        return found;
    }
};

TEST_F(MessageHandlerTest, AutoScrollTimerPostsADragMoveAtTheCursor)
{
    const POINT pt = {150, 230};   // below the client: the drag scrolls from there
    PutCursor(pt);
    m_pGrid->SendMessage(WM_TIMER, 28048, 0);
    // Exactly one move is expected, with the left button in its wParam. Draining also empties the
    // queue for the check of the foreign timer below.
    EXPECT_EQ(std::vector<WPARAM>{MK_LBUTTON}, Drain(pt));
    m_pGrid->SendMessage(WM_TIMER, 1, 0);   // not a grid timer
    EXPECT_TRUE(Drain(pt).empty());
}

TEST_F(MessageHandlerTest, SpinTimerRepeatsThePressOfASpinButtonCellOnly)
{
    m_pGrid->RegisterCellClass(RUNTIME_CLASS(CPressedSpinCell));
    m_pGrid->RegisterCellClass(RUNTIME_CLASS(CPressedPlainCell));
    // Columns 2 and 3 differ in cell class only, so the two cases in row 5 show that the class
    // decides whether the press is repeated.
    ASSERT_TRUE(m_pGrid->SetColumnsCellObject(3, 3, "CPressedSpinCell", -1));
    ASSERT_TRUE(m_pGrid->SetColumnsCellObject(2, 2, "CPressedPlainCell", -1));
    m_pGrid->m_bForceRebuild = TRUE;
    m_pGrid->RepaintNow();
    struct Case
    {
        // Centre(5, 3) is (190, 110), and the spin cell must get that client point with flags 0.
        // The last case, x = 350, lies right of the grid, which ends at 340.
        POINT pt;
        std::vector<std::string> presses;
    } cases[] = {
        {Centre(5, 3), {"spin 0 190,110"}},
        {Centre(5, 2), {}},
        {{350, 110}, {}},
    };
    for (const Case& c : cases)
    {
        g_presses.clear();
        PutCursor(c.pt);
        m_pGrid->SendMessage(WM_TIMER, 28046, 0);
        EXPECT_EQ(c.presses, g_presses) << c.pt.x << "," << c.pt.y;
    }
}

TEST_F(MessageHandlerTest, UpdateHintInvalidatesTheAreaWidenedByOnePixel)
{
    // Painting what is pending empties the update region; otherwise GetUpdateRect would report
    // older areas together with the hint's.
    m_pGrid->UpdateWindow();
    RECT rcArea = {100, 50, 200, 100};
    m_pGrid->ApplyUpdateHint(NULL, 0, &rcArea);
    CRect rc;
    ASSERT_TRUE(::GetUpdateRect(m_pGrid->m_hWnd, &rc, FALSE));
    EXPECT_EQ(CRect(99, 49, 201, 101), rc);

    // No area: the whole grid.
    m_pGrid->UpdateWindow();
    m_pGrid->ApplyUpdateHint(NULL, 1, NULL);
    ASSERT_TRUE(::GetUpdateRect(m_pGrid->m_hWnd, &rc, FALSE));
    // The grid measures 340 by 200 and gains one pixel on the right and bottom; on the left and
    // top the client edge cuts the rectangle at 0.
    EXPECT_EQ(CRect(0, 0, 341, 201), rc);
}

TEST_F(MessageHandlerTest, SettingsHintRestoresTheSheetsSettings)
{
    CZKGridSettings* pSettings = m_pGrid->GetSheetGridSettings(-1);
    ASSERT_TRUE(pSettings != NULL);
    // The counts are written straight into the sheet's settings object; hint 8 has to bring them
    // into the grid.
    pSettings->m_nCols = 4;
    pSettings->m_nRows = 7;
    m_pGrid->ApplyUpdateHint(NULL, 8, NULL);
    EXPECT_EQ(4, m_pGrid->GetColCount());
    EXPECT_EQ(7, m_pGrid->GetRowCount());
}

TEST_F(MessageHandlerTest, InnerRectangleAllowsForTheGridLines)
{
    // With line width w the cell grows by w on the right and bottom, while the inner rectangle
    // starts 2w in and keeps the old right and bottom. For w = 2, right goes from 100 to 102 and
    // the inner left is 40 + 4 = 44.
    struct Case
    {
        int nWidth;
        RECT cell;
        RECT grown;
        RECT inner;
    } cases[] = {
        {1, {40, 20, 100, 40}, {40, 20, 101, 41}, {42, 22, 100, 40}},
        {2, {40, 20, 100, 40}, {40, 20, 102, 42}, {44, 24, 100, 40}},
    };
    for (const Case& c : cases)
    {
        m_pGrid->m_nVertGridLineWidth = m_pGrid->m_nHorzGridLineWidth = c.nWidth;
        // The call grows the cell rectangle in place, so it works on a copy and the table keeps
        // its values.
        RECT cell = c.cell;
        RECT inner;
        m_pGrid->GetCellInnerRect(0, 0, 0, &cell, &inner);
        EXPECT_TRUE(::EqualRect(&c.grown, &cell)) << c.nWidth;
        EXPECT_TRUE(::EqualRect(&c.inner, &inner)) << c.nWidth;
        // One rectangle for both: the result is still the inner one.
        RECT same = c.cell;
        m_pGrid->GetCellInnerRect(0, 0, 0, &same, &same);
        EXPECT_TRUE(::EqualRect(&c.inner, &same)) << c.nWidth;
    }
}
