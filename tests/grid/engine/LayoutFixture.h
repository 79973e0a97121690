#pragma once
// Fixture G as the layout sees it: the counts, the font and the initialised
// state that the setters and Initialize give it are stated directly, so that
// these tests hang on the layout alone. Then the cell list is built.

#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "tests/support/grid/GridFixtures.h"

#include <string>
#include <vector>

// Gives a shown grid Fixture G's layout: 1 fixed row and column, 6 columns
// and 10 rows (rows up to 200 are 20 px too, for tests that add rows),
// column 0 40 px and the others 60 px, style 5; then builds its cell list.
inline void StateGridG(CTestGridWnd& g)
{
    g.m_nCols = 6;
    g.m_nRows = 10;
    g.m_nFixedRows = g.m_nFixedCols = 1;
    g.m_nFirstScrollRow = g.m_nFirstVisibleRow = 1;
    g.m_nFirstScrollCol = g.m_nFirstVisibleCol = 1;
    g.m_nSelectionStyle = 5;
    g.m_nResizeZone = 4;
    g.SetColumnWidth(0, 40, FALSE, 0, -1);
    for (int col = 1; col < 6; ++col)
        g.SetColumnWidth(col, 60, FALSE, 0, -1);
    for (int row = 0; row < 200; ++row)
        g.SetRowHeight(row, 20, FALSE, 0, -1);
    if (g.m_font.GetSafeHandle() == NULL)
    {
        CZKGridDC dc(&g);
        g.CreateDrawingObjects(&dc, &g.m_logFont, 0);
    }
    g.m_bInitialized = TRUE;
    g.RefreshCellList(0, 0);
}

class LayoutFixture : public GridFixtureG
{
protected:
    void SetUp() override
    {
        GridFixtureG::SetUp();
        if (!HasFatalFailure())
            StateGridG(Grid());
    }

    CTestGridWnd& Grid() { return *m_pGrid; }

    // Resizes the window so that its client area has this size.
    void SetClientSize(int cx, int cy)
    {
        CTestGridWnd& g = Grid();
        RECT window, client;
        ::GetWindowRect(g.m_hWnd, &window);
        ::GetClientRect(g.m_hWnd, &client);
        int dx = (window.right - window.left) - client.right;
        int dy = (window.bottom - window.top) - client.bottom;
        ::SetWindowPos(g.m_hWnd, NULL, 0, 0, cx + dx, cy + dy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }

    // Adds a selection range {left, top, right, bottom} as the selection
    // code stores it.
    void AddRange(int left, int top, int right, int bottom)
    {
        Grid().m_selRanges.Add(new RECT{ left, top, right, bottom });
    }
};

// The cell list as plain values: one "row,col,class" per cell, in list order,
// then the number of row heads.
inline std::vector<std::string> DescribeCellList(CZKGridEngine& engine)
{
    std::vector<std::string> cells;
    POSITION pos = engine.m_cellList.GetHeadPosition();
    while (pos != NULL)
    {
        CZKGridCellObject* pCell = (CZKGridCellObject*)engine.m_cellList.GetNext(pos);
        char line[96];
        wsprintfA(line, "%d,%d,%s", pCell->m_nRow, pCell->m_nCol, pCell->GetRuntimeClass()->m_lpszClassName);
        cells.push_back(line);
    }
    // Each head must be the first cell of its list row.
    for (int row = 1; POSITION head = engine.m_cellList.GetRowHead(row); ++row)
    {
        CZKGridCellObject* pCell = (CZKGridCellObject*)engine.m_cellList.GetAt(head);
        char line[64];
        wsprintfA(line, "head %d: %d,%d", row, pCell->m_nRow, pCell->m_nCol);
        cells.push_back(line);
    }
    return cells;
}
