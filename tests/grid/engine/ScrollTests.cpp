// The scroll handlers on fixture G made narrow or short enough to scroll.

#include "tests/grid/engine/MessageFixture.h"

// The two helpers work as a pair: PaintNow empties the update region, then a scroll runs, and
// Pending tells what that scroll alone invalidated.
class ScrollTest : public MessageFixture
{
protected:
    // The part of the client waiting to be painted; empty when none.
    CRect Pending()
    {
        // FALSE keeps the call from erasing the background, so reading the region does not alter
        // the window.
        CRect rc;
        if (!::GetUpdateRect(m_pGrid->m_hWnd, &rc, FALSE))
            rc.SetRectEmpty();
        return rc;
    }
    void PaintNow() { m_pGrid->UpdateWindow(); }
};

TEST_F(ScrollTest, HorizontalCodesMoveTheFirstVisibleColumnWithinTheRange)
{
    struct Case
    {
        const char* name;
        BOOL bLiveTrack;
        UINT nCode;
        int nPosition;
        int nFirst;
    } cases[] = {
        {"thumb beyond the range", FALSE, SB_THUMBPOSITION, 5, 3},
        {"thumb", FALSE, SB_THUMBPOSITION, 2, 2},
        {"thumb before the scrolled columns", FALSE, SB_THUMBPOSITION, 0, 1},
        {"tracking without live tracking", FALSE, SB_THUMBTRACK, 2, 1},
        {"tracking with live tracking", TRUE, SB_THUMBTRACK, 2, 2},
        {"line right", FALSE, SB_LINERIGHT, 0, 2},
        {"line left at the start", FALSE, SB_LINELEFT, 0, 1},
        {"page right", FALSE, SB_PAGERIGHT, 0, 3},
        {"end of scrolling", FALSE, SB_ENDSCROLL, 3, 1},
    };
    for (const Case& c : cases)
    {
        Reset();
        ResizeClient(250, kClientHeight);
        m_pGrid->m_bLiveThumbTrack = c.bLiveTrack;
        m_pGrid->OnGridHScroll(c.nCode, c.nPosition, NULL);
        EXPECT_EQ(c.nFirst, m_pGrid->GetFirstVisibleCol()) << c.name;
        if (c.nCode != SB_ENDSCROLL)
        {
            // The scroll bar has to follow the first visible column in each case that is not the
            // end of scrolling, including those where the column stays at 1.
            EXPECT_EQ(c.nFirst, m_pGrid->GetScrollPos(SB_HORZ)) << c.name;
        }
        if (CZKGridSettings* pSettings = m_pGrid->GetSheetGridSettings(-1))
        {
            // The sheet's settings hold their own copy of the first visible column, which must
            // stay in step with the grid.
            EXPECT_EQ(c.nFirst, pSettings->m_nFirstVisibleCol) << c.name;
        }
    }
}

TEST_F(ScrollTest, LineScrollMovesTheContentsUnlessItSkipsAHiddenColumn)
{
    struct Case
    {
        const char* name;
        int cx;
        int nHidden;
        int nFirst;
        int nPendingLeft;   // the repaint starts here
    } cases[] = {
        // Column 1 leaves: the contents move 60 px and only the strip at the right is new.
        {"plain", 250, -1, 2, 250 - 60 - 2},
        // A skip cannot be moved as a block: everything right of the fixed column repaints.
        {"over a hidden column", 190, 2, 3, 40},
    };
    for (const Case& c : cases)
    {
        Reset();
        ResizeClient(c.cx, kClientHeight);
        if (c.nHidden >= 0)
            Hide(false, c.nHidden);
        // Sizing and hiding invalidate too, so they are painted before the scroll is measured.
        PaintNow();
        m_pGrid->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
        EXPECT_EQ(c.nFirst, m_pGrid->GetFirstVisibleCol()) << c.name;
        EXPECT_EQ(c.nPendingLeft, Pending().left) << c.name;
        // Only the 60 px of column 1 count in both cases: the hidden column 2 adds nothing
        // although the first column goes from 1 to 3.
        EXPECT_EQ(60, m_pGrid->m_nHorzScrollPixels) << c.name;
        PaintNow();
    }
}

TEST_F(ScrollTest, LineLeftNeverEntersTheFixedColumns)
{
    ResizeClient(130, kClientHeight);
    // With columns 1 and 2 hidden, column 3 is the first one that can be shown after the fixed
    // column. A line to the left finds only hidden columns before the fixed one, so it has to
    // stay.
    Hide(false, 1);
    Hide(false, 2);
    m_pGrid->OnGridHScroll(SB_THUMBPOSITION, 3, NULL);
    ASSERT_EQ(3, m_pGrid->GetFirstVisibleCol());
    m_pGrid->OnGridHScroll(SB_LINELEFT, 0, NULL);
    EXPECT_EQ(3, m_pGrid->GetFirstVisibleCol());
    EXPECT_EQ(3, m_pGrid->GetScrollPos(SB_HORZ));
}

TEST_F(ScrollTest, VerticalLineScrollMovesOneRowAndTheAccumulatorFollows)
{
    ResizeClient(kClientWidth, 120);
    PaintNow();
    m_pGrid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(2, m_pGrid->GetFirstVisibleRow());
    EXPECT_EQ(2, m_pGrid->GetScrollPos(SB_VERT));
    // Rows are 20 px high, so one line adds 20 and the line back up returns the sum to 0. The
    // repaint after the first line starts at 120 - 20 - 2 = 98.
    EXPECT_EQ(20, m_pGrid->m_nVertScrollPixels);
    EXPECT_EQ(120 - 20 - 2, Pending().top);
    PaintNow();
    m_pGrid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(1, m_pGrid->GetFirstVisibleRow());
    EXPECT_EQ(0, m_pGrid->m_nVertScrollPixels) << "back at the fixed rows";
}

TEST_F(ScrollTest, ThumbToTheEndAsksTheDataSourceFirst)
{
    struct CEndSource : CRecordingDataSource
    {
        BOOL OnScrollToEnd(int sheet) override
        {
            m_calls.push_back("OnScrollToEnd(" + std::to_string(sheet) + ")");
            return m_bHandled;
        }
        BOOL m_bHandled = FALSE;
    };
    for (BOOL bHandled : {TRUE, FALSE})
    {
        Reset();
        CEndSource source;
        source.m_bHandled = bHandled;
        // The source lives for one pass of the loop, so the grid's pointer is set back to m_pData
        // at the end of the pass, before the source is destroyed.
        m_pGrid->m_pDataSource = &source;
        ResizeClient(kClientWidth, 120);
        // The returned value is the last vertical position, which makes the thumb below land
        // exactly on the end.
        const int nMax = m_pGrid->UpdateScrollRange(1, NULL, FALSE);
        m_pGrid->OnGridVScroll(SB_THUMBPOSITION, nMax, NULL);
        EXPECT_EQ(std::vector<std::string>{"OnScrollToEnd(0)"}, source.Calls("OnScrollToEnd")) << bHandled;
        // TRUE from the source means it has dealt with the scroll, and the grid stays at row 1.
        // FALSE lets the grid go to nMax itself. In both cases it is asked just once.
        EXPECT_EQ(bHandled ? 1 : nMax, m_pGrid->GetFirstVisibleRow()) << bHandled;
        m_pGrid->m_pDataSource = m_pData.get();
    }
}

TEST_F(ScrollTest, KeysScrollTowardsARowOrColumnThatIsNotShown)
{
    // The last row or column laid out may reach past the client: it counts as
    // shown, the one after it does not.
    struct Case
    {
        const char* name;
        int cx;
        int cy;
        POINT start;
        UINT nKey;
        Cell current;
        int nFirstRow;
        int nFirstCol;
        std::string hook;
    } cases[] = {
        {"Down below the last row laid out", kClientWidth, 130, {130, 125}, VK_DOWN, {7, 2}, 2, 1,
         "Scrolled(1, 1, -1)"},
        {"Enter below it", kClientWidth, 130, {130, 125}, VK_RETURN, {7, 2}, 2, 1, "Scrolled(1, 1, -1)"},
        {"Tab right of the last column laid out", 230, kClientHeight, {225, 50}, VK_TAB, {2, 5}, 1, 2,
         "Scrolled(0, 1, -1)"},
        {"Right inside the columns laid out", 250, kClientHeight, Centre(2, 2), VK_RIGHT, {2, 3}, 1, 1, ""},
    };
    for (const Case& c : cases)
    {
        Reset();
        ResizeClient(c.cx, c.cy);
        Click(c.start);
        // The click may record hooks of its own; only those of the key are compared.
        Grid().m_hooks.clear();
        Key(c.nKey);
        EXPECT_TRUE(SameCell(c.current, Current())) << c.name;
        EXPECT_EQ(c.nFirstRow, m_pGrid->GetFirstVisibleRow()) << c.name;
        EXPECT_EQ(c.nFirstCol, m_pGrid->GetFirstVisibleCol()) << c.name;
        // Joining the hooks makes one extra call fail the comparison, and an empty text stands for
        // no scroll at all.
        std::string hooks;
        for (const std::string& h : Grid().m_hooks)
            hooks += h;
        EXPECT_EQ(c.hook, hooks) << c.name;
    }
}

TEST_F(ScrollTest, EnterScrollsOneLineTowardsTheNewRowWithoutFixedRows)
{
    // The row tested is the new one: with no fixed rows a test of the old row
    // would never scroll, and the new row would jump to the top instead.
    m_pGrid->m_nFixedRows = 0;
    // Both row indices have to follow the fixed count down to 0, and the forced rebuild below lays
    // the rows out again before the click relies on them.
    m_pGrid->m_nFirstScrollRow = m_pGrid->m_nFirstVisibleRow = 0;
    ResizeClient(kClientWidth, 130);
    m_pGrid->m_bForceRebuild = TRUE;
    m_pGrid->RepaintNow();
    Click(POINT{130, 125});
    ASSERT_TRUE(SameCell({6, 2}, Current()));
    Key(VK_RETURN);
    // The click at y = 125 hit row 6, the last one laid out. Row 7 comes into view by moving the
    // first row from 0 to 1, not by placing row 7 at the top.
    EXPECT_TRUE(SameCell({7, 2}, Current()));
    EXPECT_EQ(1, m_pGrid->GetFirstVisibleRow());
}
