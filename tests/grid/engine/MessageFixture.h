#pragma once
// Fixture G driven by window messages, as a user drives a grid: the mouse
// moves before it presses, Shift and Ctrl come from the thread's keyboard
// state, timers are sent by the test.

#include "tests/support/grid/GridFixtures.h"
#include <string>
#include <vector>

// Routes a press to the cell under it as a grid window does (the shared test
// window hands every press to the list-click handler), and writes down the
// engine's hooks as "Name(arg, ...)".
class CMessageGridWnd : public CTestGridWnd
{
public:
    std::vector<std::string> m_hooks;

    void OnCellClicked(int nRow, int nCol, CZKGridCellObject* pCell) override;
    void OnCellDblClicked(int nRow, int nCol, CZKGridCellObject* pCell) override;
    void OnScrolled(BOOL bVertical, int nCode, int nPosition) override;
    void OnStructureChanged(CZKGridEngine* pSender, int nFlag) override;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

struct Cell
{
    int nRow;
    int nCol;
};

class MessageFixture : public GridFixtureG
{
protected:
    CTestGridWnd* NewGrid() override { return new CMessageGridWnd; }
    void TearDown() override;
    // A fresh fixture for the next case of a table.
    void Reset()
    {
        TearDown();
        SetUp();
    }

    CMessageGridWnd& Grid() { return static_cast<CMessageGridWnd&>(*m_pGrid); }

    // Fixture G's cell centres and the point that presses them.
    static POINT Centre(int nRow, int nCol);
    void Move(POINT pt, UINT nFlags = 0);
    void Press(POINT pt, UINT nFlags = 0);      // move, then button down
    void Release(POINT pt, UINT nFlags = 0);
    void Click(POINT pt, UINT nFlags = 0);      // move, down, up
    void Click(int nRow, int nCol, UINT nFlags = 0) { Click(Centre(nRow, nCol), nFlags); }
    // A key pressed with Shift and Ctrl held as asked (through the keyboard state).
    void Key(UINT nVirtKey, bool bShift = false, bool bCtrl = false);
    void ResizeClient(int cx, int cy);
    void Hide(bool bRow, int n);                // hides a row or column and lays out again

    Cell Current() { return {m_pGrid->GetCurrentRow(), m_pGrid->GetCurrentCol()}; }
    // "(left, top, right, bottom)" of range i, "none" when there is none.
    std::string Range(int nIndex = 0);
    static std::string RangeText(int l, int t, int r, int b);
};

::testing::AssertionResult SameCell(Cell expected, Cell actual);
