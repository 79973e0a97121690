// Hit codes of every zone of Fixture G, the permissions that switch them,
// the cursors, drag selection with automatic scrolling, and resize tracking.

#include "tests/support/grid/GridFixtures.h"
#include "tests/support/grid/HookRecordingGrid.h"
#include "grid/res/GridRes.h"
#include <string>

namespace
{
// Feeds points to a real grid window and checks the zone found, the cursor shown, the cells
// selected and the sizes proposed. A hit test result is stored as the grid's last hit, and drag
// selection and resize tracking then work from it, so the hit has to be recorded before either is
// driven. Scroll messages that the grid posts to itself are taken off the queue and compared as
// text instead of being carried out, which keeps the first visible cell fixed. The last test runs
// the same paths through the mouse handlers in their natural order.
class HitTestG : public GridFixtureG
{
protected:
    CTestGridWnd* NewGrid() override { return new CHookRecordingGrid; }

    void SetUp() override
    {
        GridFixtureG::SetUp();
        // Lay out against the client area whether or not the window did.
        m_pGrid->RefreshCellList(0, 0);
        // Laying out may post scroll messages; they are removed so that each test sees its own.
        DropScrollMessages();
    }

    // The cast holds because NewGrid creates exactly this class; change both together.
    CHookRecordingGrid& Grid() { return static_cast<CHookRecordingGrid&>(*m_pGrid); }

    struct HitResult
    {
        // Outside the cells the code is 0 and row and column are -1.
        int m_nHitCode, m_nRow, m_nCol;
        RECT m_rcCell;
    };
    HitResult Hit(int x, int y)
    {
        CZKCellPos pos;
        POINT pt = {x, y};
        const int nCode = m_pGrid->HitTest(pt, &pos);
        return {nCode, pos.m_nRow, pos.m_nCol, pos.m_rcCell};
    }
    // Stores the hit as the grid's last one, which a drag or a resize reads to learn its zone and
    // its row or column.
    void RecordHit(const HitResult& hit)
    {
        m_pGrid->m_lastHit.m_nHitCode = hit.m_nHitCode;
        m_pGrid->m_lastHit.m_nRow = hit.m_nRow;
        m_pGrid->m_lastHit.m_nCol = hit.m_nCol;
        m_pGrid->m_lastHit.m_rcCell = hit.m_rcCell;
    }

    // Removes the scroll messages posted to the grid; returns their codes.
    std::string DropScrollMessages()
    {
        std::string codes;
        MSG msg;
        // WM_HSCROLL and WM_VSCROLL are adjacent values, so this range takes exactly those two.
        // The messages are removed and not dispatched, so the grid does not scroll.
        while (::PeekMessage(&msg, m_pGrid->m_hWnd, WM_HSCROLL, WM_VSCROLL, PM_REMOVE))
        {
            codes += msg.message == WM_VSCROLL ? "V" : "H";
            // The low word is the scroll code: one line down gives "V1 ".
            codes += std::to_string(LOWORD(msg.wParam)) + " ";
        }
        return codes;
    }

    // A press as the button-down handler records it.
    void Press(int x, int y)
    {
        HitResult pos = Hit(x, y);
        RecordHit(pos);
        // Makes the pressed cell current; it is the fixed corner from which a drag extends.
        m_pGrid->RefreshCurrentCell(pos.m_nRow, pos.m_nCol, 0, 0, 0);
    }

    RECT Range(int nIndex)
    {
        RECT rc;
        m_pGrid->GetSelectionRange(&rc, nIndex);
        return rc;
    }
};

struct HitCase
{
    int x, y;
    int nCode, nRow, nCol;
};

// Text in the order left, top, right, bottom, so a failed comparison prints the ranges themselves.
std::string Str(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom) + ")";
}

std::string Name(int x, int y)
{
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}
}

TEST_F(HitTestG, EveryZoneGivesItsCodeAndCell)
{
    // Column 2 covers x 100 to 159, so 156 is its resize border and 155 still its header. The
    // cells end at 340 by 200: the pixel 339,199 is in cell 9,5, while 340 or 200 is outside.
    static const HitCase cases[] = {
        {155, 10, 28004, 0, 2},  {156, 10, 28001, 0, 2}, {104, 10, 28001, 0, 1}, {105, 10, 28004, 0, 2},
        {37, 10, 28001, 0, 0},   {20, 10, 28005, 0, 0},  {20, 50, 28003, 2, 0},  {20, 57, 28002, 2, 0},
        {20, 43, 28002, 1, 0},   {20, 44, 28002, 2, 0},  {200, 100, 28006, 5, 3}, {345, 50, 0, -1, -1},
        {339, 199, 28006, 9, 5}, {340, 199, 0, -1, -1},  {339, 200, 0, -1, -1},
    };
    for (const HitCase& c : cases)
    {
        HitResult pos = Hit(c.x, c.y);
        EXPECT_EQ(c.nCode, pos.m_nHitCode) << Name(c.x, c.y);
        EXPECT_EQ(c.nRow, pos.m_nRow) << Name(c.x, c.y);
        EXPECT_EQ(c.nCol, pos.m_nCol) << Name(c.x, c.y);
    }
}

TEST_F(HitTestG, BorderZonesOfAHeaderAreTheZoneWideAndTheLeftOneLooksOnePixelFurther)
{
    // Column 2's header spans x 100..159, row 2's header y 40..59.
    for (int x = 100; x < 160; x++)
    {
        HitResult pos = Hit(x, 10);
        // The last four pixels, 156 to 159, resize column 2 itself. The first five, 100 to 104,
        // also resize, but act on column 1, whose right edge they adjoin.
        const int nCode = x >= 156 ? 28001 : x > 104 ? 28004 : 28001;
        const int nCol = x > 104 ? 2 : 1;
        EXPECT_EQ(nCode, pos.m_nHitCode) << Name(x, 10);
        EXPECT_EQ(nCol, pos.m_nCol) << Name(x, 10);
    }
    for (int y = 40; y < 60; y++)
    {
        HitResult pos = Hit(20, y);
        const int nCode = y >= 56 ? 28002 : y > 44 ? 28003 : 28002;
        // The row is looked up four pixels higher: y 43 gives 39 / 20 = 1, but y 44 gives 40 / 20
        // = 2. At 44 the border code therefore comes with row 2.
        const int nRow = y > 44 ? 2 : (y - 4) / 20;
        EXPECT_EQ(nCode, pos.m_nHitCode) << Name(20, y);
        EXPECT_EQ(nRow, pos.m_nRow) << Name(20, y);
    }
}

TEST_F(HitTestG, SwitchedOffActionsTurnIntoTheirFallbacks)
{
    struct Case
    {
        const char* pszName;
        // Which actions the case allows. A border without resize falls back to selecting its
        // header, and to 28009 if selecting is off too. The corner needs both row and column
        // selection.
        BOOL bColResize, bColSelect, bRowResize, bRowSelect;
        int x, y, nCode;
    };
    static const Case cases[] = {
        {"column border without column resize", FALSE, TRUE, TRUE, TRUE, 156, 10, 28004},
        {"left column border without column resize", FALSE, TRUE, TRUE, TRUE, 102, 10, 28004},
        {"column border, no resize, no select", FALSE, FALSE, TRUE, TRUE, 156, 10, 28009},
        {"column header without column select", TRUE, FALSE, TRUE, TRUE, 130, 10, 28009},
        {"column border keeps resize without select", TRUE, FALSE, TRUE, TRUE, 156, 10, 28001},
        {"row border without row resize", TRUE, TRUE, FALSE, TRUE, 20, 57, 28003},
        {"row header without row select", TRUE, TRUE, TRUE, FALSE, 20, 50, 28009},
        {"corner without row select", TRUE, TRUE, TRUE, FALSE, 20, 10, 28009},
        {"corner without column select", TRUE, FALSE, TRUE, TRUE, 20, 10, 28009},
        {"data cell whatever is off", FALSE, FALSE, FALSE, FALSE, 200, 100, 28006},
    };
    for (const Case& c : cases)
    {
        // All four switches are set in every pass, so nothing carries over from the case before.
        m_pGrid->SetAllowColumnResize(c.bColResize, FALSE, -1);
        m_pGrid->SetAllowColumnSelect(c.bColSelect, FALSE, -1);
        m_pGrid->SetAllowRowResize(c.bRowResize, FALSE, -1);
        m_pGrid->SetAllowRowSelect(c.bRowSelect, FALSE, -1);
        EXPECT_EQ(c.nCode, Hit(c.x, c.y).m_nHitCode) << c.pszName;
    }
}

TEST_F(HitTestG, CursorFollowsTheHitAndTheClassCursorComesBackOutsideTheCells)
{
    HWND hWnd = m_pGrid->m_hWnd;
    struct Case
    {
        int x, y;
        // The cursor id equals the hit code in these cases; 0 stands for the class cursor outside
        // the cells.
        UINT nCursor;
    };
    static const Case cases[] = {
        {156, 10, 28001}, {20, 57, 28002}, {20, 50, 28003}, {130, 10, 28004},
        {20, 10, 28005},  {200, 100, 28006}, {345, 50, 0},
    };
    for (const Case& c : cases)
    {
        POINT pt = {c.x, c.y};
        m_pGrid->OnGridSetCursor(0, &pt);
        EXPECT_EQ(c.nCursor, m_pGrid->GetCursorId()) << Name(c.x, c.y);
        // While the grid shows its own cursor the class has none, since Windows would put a class
        // cursor back on each mouse move.
        const HCURSOR hClass = (HCURSOR)::GetClassLongPtr(hWnd, GCLP_HCURSOR);
        if (c.nCursor != 0)
        {
            EXPECT_TRUE(hClass == NULL) << Name(c.x, c.y);
            // LoadCursor returns the same shared handle for the same resource, so handles can be
            // compared.
            EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(c.nCursor)), ::GetCursor())
                << Name(c.x, c.y);
        }
        else
        {
            // This case comes last on purpose: the earlier ones removed the class cursor, and it
            // has to be restored here.
            EXPECT_TRUE(hClass != NULL) << Name(c.x, c.y);
            EXPECT_EQ(hClass, ::GetCursor()) << Name(c.x, c.y);
        }
    }

    // A switched-off header shows the cell cursor.
    m_pGrid->SetAllowColumnSelect(FALSE, FALSE, -1);
    POINT pt = {130, 10};
    m_pGrid->OnGridSetCursor(0, &pt);
    EXPECT_EQ(28009, m_pGrid->GetLastHit().m_nHitCode);
    // The hit code and the cursor differ for this zone, because a header that cannot be selected
    // looks like a cell.
    EXPECT_EQ(28006u, m_pGrid->GetCursorId());
    // With the button held on it, that hit stays while the mouse moves on.
    POINT ptCell = {200, 100};
    m_pGrid->OnGridSetCursor(MK_LBUTTON, &ptCell);
    EXPECT_EQ(28009, m_pGrid->GetLastHit().m_nHitCode);
}

TEST_F(HitTestG, DragBelowTheCellsScrollsDownOncePerStepAndExtendsToTheLastRow)
{
    Press(190, 90);  // cell (4, 3)
    ASSERT_EQ(4, m_pGrid->GetCurrentRow());

    POINT below = {190, kClientHeight + 10};
    m_pGrid->OnMouseDrag(MK_LBUTTON, &below);
    EXPECT_EQ("V" + std::to_string(SB_LINEDOWN) + " ", DropScrollMessages());
    RECT rc = Range(0);
    // The anchor stays at row 4, column 3, and the block reaches down to row 9, the last one.
    EXPECT_EQ(Str(CRect(3, 4, 3, 9)), Str(rc));
    // KillTimer succeeds only if the timer exists, so it serves as the check and also stops ticks
    // from adding scrolls.
    EXPECT_TRUE(::KillTimer(m_pGrid->m_hWnd, 28048)) << "the auto-scroll timer runs";

    // Each further step (a tick of the timer) scrolls once more.
    m_pGrid->OnMouseDrag(MK_LBUTTON, &below);
    m_pGrid->OnMouseDrag(MK_LBUTTON, &below);
    EXPECT_EQ("V" + std::to_string(SB_LINEDOWN) + " V" + std::to_string(SB_LINEDOWN) + " ", DropScrollMessages());
    ::KillTimer(m_pGrid->m_hWnd, 28048);

    // Back inside the cells nothing scrolls.
    POINT inside = {250, 150};  // cell (7, 4)
    m_pGrid->OnMouseDrag(MK_LBUTTON, &inside);
    EXPECT_EQ("", DropScrollMessages());
    EXPECT_FALSE(::KillTimer(m_pGrid->m_hWnd, 28048));
    rc = Range(0);
    // The block is built again from the anchor and the new cell, so it shrinks from row 9 back to
    // row 7 and widens to column 4.
    EXPECT_EQ(Str(CRect(3, 4, 4, 7)), Str(rc));
    EXPECT_EQ(4, m_pGrid->GetCurrentRow()) << "the press keeps the current cell";
    EXPECT_EQ(3, m_pGrid->GetCurrentCol());
}

TEST_F(HitTestG, DragOverTheAnchorFlipsTheBlockAndDragsOffEveryEdgeScrollThatWay)
{
    Press(190, 90);  // cell (4, 3)
    POINT downRight = {300, 130};  // cell (6, 5)
    m_pGrid->OnMouseDrag(MK_LBUTTON, &downRight);
    RECT rc = Range(0);
    EXPECT_EQ(Str(CRect(3, 4, 5, 6)), Str(rc));
    POINT upLeft = {70, 50};  // cell (2, 1): over the anchor both ways
    m_pGrid->OnMouseDrag(MK_LBUTTON, &upLeft);
    rc = Range(0);
    // The anchor, cell 4,3, is now the bottom right corner. Left and top must still be the smaller
    // values.
    EXPECT_EQ(Str(CRect(1, 2, 3, 4)), Str(rc));
    EXPECT_EQ(1, m_pGrid->GetRangeCount());
    EXPECT_EQ("", DropScrollMessages());

    struct Case
    {
        const char* pszName;
        int x, y;
        // Scroll messages expected, in the form DropScrollMessages returns; empty means none.
        std::string scrolls;
        RECT range;
    };
    const std::string up = "V" + std::to_string(SB_LINEUP) + " ";
    const std::string left = "H" + std::to_string(SB_LINELEFT) + " ";
    const std::string right = "H" + std::to_string(SB_LINERIGHT) + " ";
    const Case cases[] = {
        {"into the column headers", 190, 5, up, {3, 1, 3, 4}},
        {"into the row headers", 20, 90, left, {1, 4, 3, 4}},
        {"past the client's right edge", kClientWidth + 5, 90, right, {3, 4, 5, 4}},
        {"right of the cells inside the client", 350, 90, "", {3, 4, 5, 4}},
    };
    for (const Case& c : cases)
    {
        // Every case starts from a new press, which puts the anchor back on cell 4,3.
        Press(190, 90);
        DropScrollMessages();
        POINT pt = {c.x, c.y};
        m_pGrid->OnMouseDrag(MK_LBUTTON, &pt);
        EXPECT_EQ(c.scrolls, DropScrollMessages()) << c.pszName;
        // A point beyond the cells selects up to the nearest data cell. At x 350 that is column 5,
        // although no scroll is asked for while the point is still inside the client area.
        rc = Range(0);
        EXPECT_EQ(Str(c.range), Str(rc)) << c.pszName;
        ::KillTimer(m_pGrid->m_hWnd, 28048);
    }
}

TEST_F(HitTestG, ResizeTrackingProposesTheDraggedSizeWithAMinimumOf16Pixels)
{
    CHookRecordingGrid& grid = Grid();
    struct Case
    {
        int nPos;         // x for the column, y for the row
        BOOL bCalled;
        int nTracked;     // where the point ends up
        // The old size plus the distance moved, less one: from x 158 to 170 a width of 60 becomes
        // 60 + 12 - 1 = 71.
        float fProposed;
    };
    // Column 2 (x 100..159) pressed at its right border, x 158.
    static const Case colCases[] = {
        {170, TRUE, 170, 60 + 12 - 1},
        {110, TRUE, 116, 60 + (116 - 158) - 1},
        {115, TRUE, 115, 60 + (115 - 158) - 1},
        {339, TRUE, 339, 340 - 100 - 1},  // at most the grid's right edge
        {kClientWidth, FALSE, kClientWidth, 0},
    };
    for (const Case& c : colCases)
    {
        HitResult pos = Hit(158, 10);
        ASSERT_EQ(28001, pos.m_nHitCode);
        // The column to resize comes from the last hit, which is why index 2 is expected in the
        // recorded call.
        RecordHit(pos);
        // The grid is reused for all cases, so both tracking points are set afresh. The width
        // stays 60 meanwhile, which every expected value builds on.
        grid.m_ptResizeStart = CPoint(158, 10);
        grid.m_ptLastTrack = CPoint(0, 0);
        grid.m_widthCalls.clear();
        POINT pt = {c.nPos, 10};
        grid.TrackColumnWidth(&pt);
        const std::string name = "column to x " + std::to_string(c.nPos);
        // Tracking may change the point it is given, so the limited position is read back from it.
        EXPECT_EQ(c.nTracked, pt.x) << name;
        // Asserted, because the checks below read the first recorded call.
        ASSERT_EQ(c.bCalled ? 1u : 0u, grid.m_widthCalls.size()) << name;
        if (c.bCalled)
        {
            EXPECT_EQ(2, grid.m_widthCalls[0].nIndex) << name;
            EXPECT_FLOAT_EQ(c.fProposed, grid.m_widthCalls[0].fValue) << name;
            EXPECT_EQ(0, grid.m_widthCalls[0].nUnits) << name;
        }
    }

    // Row 2 (y 40..59) pressed at its bottom border, y 58.
    static const Case rowCases[] = {
        {70, TRUE, 70, 20 + 12 - 1},
        {50, TRUE, 56, 20 + (56 - 58) - 1},
        {55, TRUE, 55, 20 + (55 - 58) - 1},
        {kClientHeight, FALSE, kClientHeight, 0},
    };
    for (const Case& c : rowCases)
    {
        HitResult pos = Hit(20, 58);
        ASSERT_EQ(28002, pos.m_nHitCode);
        RecordHit(pos);
        grid.m_ptResizeStart = CPoint(20, 58);
        grid.m_ptLastTrack = CPoint(0, 0);
        grid.m_heightCalls.clear();
        POINT pt = {20, c.nPos};
        grid.TrackRowHeight(&pt);
        const std::string name = "row to y " + std::to_string(c.nPos);
        EXPECT_EQ(c.nTracked, pt.y) << name;
        ASSERT_EQ(c.bCalled ? 1u : 0u, grid.m_heightCalls.size()) << name;
        if (c.bCalled)
        {
            EXPECT_EQ(2, grid.m_heightCalls[0].nIndex) << name;
            EXPECT_FLOAT_EQ(c.fProposed, grid.m_heightCalls[0].fValue) << name;
        }
    }
}

TEST_F(HitTestG, PressDragAndReleaseThroughTheHandlers)
{
    CTestGridWnd& grid = *m_pGrid;
    grid.OnCellLButtonDown(MK_LBUTTON, CPoint(190, 90));  // cell (4, 3)
    // Moving below the client area extends the block to the last row, posts one scroll and starts
    // the timer that the release has to stop.
    grid.OnGridMouseMove(MK_LBUTTON, CPoint(190, kClientHeight + 10));
    RECT rc = Range(0);
    EXPECT_EQ("(3,4,3,9)", Str(rc));
    EXPECT_EQ("V" + std::to_string(SB_LINEDOWN) + " ", DropScrollMessages());
    grid.OnGridLButtonUp(0, CPoint(190, kClientHeight + 10));
    EXPECT_FALSE(::KillTimer(grid.m_hWnd, 28048)) << "the release ends the automatic scrolling";
    EXPECT_FALSE(grid.m_bDragSelecting);

    // A border press found by the cursor's hit test starts a resize.
    POINT pt = {158, 10};
    // The cursor handler runs before the press here, because the button-down handler takes the
    // border hit it recorded.
    grid.OnGridSetCursor(0, &pt);
    Grid().m_widthCalls.clear();
    grid.OnCellLButtonDown(MK_LBUTTON, CPoint(158, 10));
    grid.OnGridMouseMove(MK_LBUTTON, CPoint(190, 10));
    ASSERT_EQ(1u, Grid().m_widthCalls.size());
    // The move from x 158 to 190 is 32 pixels, so tracking proposes 60 + 32 - 1 = 91.
    EXPECT_FLOAT_EQ(60 + 32 - 1, Grid().m_widthCalls[0].fValue);
    grid.OnGridLButtonUp(0, CPoint(190, 10));
    // The release sets the full 60 + 32 = 92, without the one pixel that tracking takes off.
    EXPECT_EQ(92, (int)grid.GetColumnWidth(2, 0, -1));
}
