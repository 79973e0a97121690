/*
 * Builds a shown grid over a fresh data source for each test, and destroys both afterwards. The
 * window is created first, then the data source is attached, the layout set and saved, and the
 * grid repainted.
 */
#include "tests/support/grid/GridFixtures.h"

void GridFixtureG::SetUp()
{
    m_pData.reset(NewData());
    m_pGrid.reset(NewGrid());
    ASSERT_TRUE(m_pGrid->CreateShown(kClientWidth, kClientHeight));
    CTestGridWnd& grid = *m_pGrid;
    grid.SetDataSource(m_pData.get());
    grid.Initialize();

    grid.m_nFixedRows = 1;
    grid.m_nFixedCols = 1;
    grid.m_nFirstScrollRow = grid.m_nFirstVisibleRow = 1;
    grid.m_nFirstScrollCol = grid.m_nFirstVisibleCol = 1;
    grid.SetNumberColumns(6, FALSE, -1);
    grid.SetNumberRows(10, FALSE, -1);
    // The columns take 40 + 5 x 60 = 340 of 360 pixels and the rows 10 x 20 = 200 of 220, which
    // leaves 20 beyond the cells each way.
    grid.SetColumnWidth(0, 40, FALSE, 0, -1);
    for (int nCol = 1; nCol < 6; nCol++)
        grid.SetColumnWidth(nCol, 60, FALSE, 0, -1);
    for (int nRow = 0; nRow < 10; nRow++)
        grid.SetRowHeight(nRow, 20, FALSE, 0, -1);
    grid.SetStyleFlags(5, FALSE, -1);
    grid.m_nResizeZone = 4;
    if (CZKGridSettings* pSettings = grid.GetSheetGridSettings(-1))
        grid.SaveGridSettings(pSettings);
    grid.RepaintNow();
    // Comes last so that it also covers what the repaint left in the data source.
    m_pData->Clear();
}

void GridFixtureG::TearDown()
{
    // The grid goes first: it refers to its data source.
    m_pGrid.reset();
    m_pData.reset();
}
