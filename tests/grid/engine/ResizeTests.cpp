// Dragging a column or row border on fixture G, and fitting columns to a width.

#include "tests/grid/engine/MessageFixture.h"
#include "tests/support/grid/DibSurface.h"

class ResizeTest : public MessageFixture
{
};

TEST_F(ResizeTest, DroppedColumnBorderSetsTheWidthWithItsMinimum)
{
    // (160, 10) lies in the left zone of column 3's header: it resizes column 2 (100-160).
    struct Case
    {
        int x;
        float fWidth;
    } cases[] = {{110, 16}, {115, 15}, {200, 100}, {400, 260}};
    for (const Case& c : cases)
    {
        Reset();
        Move({160, 10});
        ASSERT_EQ(28001, m_pGrid->GetLastHit().m_nHitCode);
        ASSERT_EQ(2, m_pGrid->GetLastHit().m_nCol);
        Press({160, 10});
        Move({c.x, 10}, MK_LBUTTON);
        Release({c.x, 10});
        EXPECT_EQ(c.fWidth, m_pGrid->GetColumnWidth(2, 0, -1)) << "released at " << c.x;
        EXPECT_EQ(60, m_pGrid->GetColumnWidth(3, 0, -1)) << "released at " << c.x;
        EXPECT_EQ(std::vector<std::string>{"StructureChanged(1)"}, Grid().m_hooks) << "released at " << c.x;
        EXPECT_EQ(0, m_pGrid->GetRangeCount()) << "a resize selects nothing";
    }
}

TEST_F(ResizeTest, DroppedRowBorderSetsTheHeightWithItsMinimum)
{
    // (20, 60) lies in the top zone of row 3's header: it resizes row 2 (40-60).
    struct Case
    {
        int y;
        float fHeight;
    } cases[] = {{45, 16}, {55, 15}, {90, 50}};
    for (const Case& c : cases)
    {
        Reset();
        Move({20, 60});
        ASSERT_EQ(28002, m_pGrid->GetLastHit().m_nHitCode);
        Press({20, 60});
        Release({20, c.y});
        EXPECT_EQ(c.fHeight, m_pGrid->GetRowHeight(2, 0, -1)) << "released at " << c.y;
        EXPECT_EQ(20, m_pGrid->GetRowHeight(3, 0, -1)) << "released at " << c.y;
    }
}

TEST_F(ResizeTest, ReleaseAfterAResizeLeavesTheSelectionDrawnOnce)
{
    // The selection is hidden while the changed part repaints and drawn again
    // after: the window then shows what a fresh paint of the same state shows.
    Click(4, 3);
    Move({160, 10});
    Press({160, 10});
    Release({200, 10});
    m_pGrid->UpdateWindow();

    CDibSurface fresh(kClientWidth, kClientHeight);
    m_pGrid->OnGridDraw(&fresh.DC());
    CDibSurface shown(kClientWidth, kClientHeight);
    {
        CClientDC dc(m_pGrid.get());
        ::BitBlt(shown.DC().m_hDC, 0, 0, kClientWidth, kClientHeight, dc.m_hDC, 0, 0, SRCCOPY);
    }
    int nDiffer = 0;
    for (int y = 0; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x)
            nDiffer += fresh.Pixel(x, y) != shown.Pixel(x, y);
    EXPECT_EQ(0, nDiffer);
}

TEST_F(ResizeTest, FitColumnsToWidthSpreadsTheRemainderToTheLastColumn)
{
    struct Case
    {
        int nCols;
        int nWidth;
        std::vector<int> widths;
    } cases[] = {
        {3, 100, {33, 33, 34}},
        {4, 250, {62, 62, 62, 64}},
        {3, 8, {40, 60, 60}},   // under 3 px a column: nothing changes
    };
    for (const Case& c : cases)
    {
        Reset();
        m_pGrid->SetNumberColumns(c.nCols, FALSE, -1);
        RECT rc = {0, 0, c.nWidth, kClientHeight};
        m_pGrid->FitColumnsToWidth(&rc);
        for (int i = 0; i < c.nCols; ++i)
        {
            EXPECT_EQ(c.widths[i], m_pGrid->GetColumnWidth(i, 0, -1)) << c.nWidth << " px, column " << i;
            EXPECT_EQ(c.widths[i], m_pGrid->GetColumnWidthPixels(i)) << c.nWidth << " px, column " << i;
        }
    }
}

TEST_F(ResizeTest, SizingTheWindowFitsTheColumnsWhenAsked)
{
    m_pGrid->SetNumberColumns(3, FALSE, -1);
    m_pGrid->m_bFitColumns = TRUE;
    ResizeClient(100, kClientHeight);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(i < 2 ? 33 : 34, m_pGrid->GetColumnWidth(i, 0, -1)) << "column " << i;
}
