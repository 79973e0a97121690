#pragma once
// An edit cell whose text is not cut at its right edge: a long text runs on
// across the following empty overflow cells of its row, as a spreadsheet
// shows a long label, and stays visible in the first shown column when its
// own cell has scrolled out to the left. The text is drawn on a memory DC
// as wide as the grid and copied onto the cell band, so that it can cross
// cell boundaries; the editor widens to the text.

#include "grid/cells/ZKEditCell.h"

class CZKOverFlowCell : public CZKEditCell
{
    DECLARE_DYNCREATE(CZKOverFlowCell)
public:
    CZKOverFlowCell();

    void InitDefaults() override;
    void DrawBackground(CDC* pDC, RECT* pFrame) override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;

    // The run-on of the last non-empty overflow text drawn in the current
    // row, shared by every overflow cell: x in grid client coordinates,
    // y from the top of the cell band.
    struct CarriedText
    {
        CString text;
        RECT rect;
    };
    static CarriedText& Carried();

    // Where a run-on text starting in this cell must stop: the left edge of
    // the first cell to the right that is not an empty overflow cell, or the
    // grid's right edge.
    int RunOnLimit();

protected:
    // The cell's own text: the display text in a fixed row or column.
    CString OwnText();
    // The text of an overflow cell scrolled off to the left that reaches
    // into this one; the rectangles move to that cell. Empty when none.
    CString TextFromTheLeft(RECT* pFrame, RECT* pText);
    // Whether the cell at (row, col) is served by an overflow cell class.
    BOOL IsOverflowColumn(int nCol);
};
