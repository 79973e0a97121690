#pragma once
// An integer cell with an up/down spin box at its right edge while it is
// edited: a click in the upper half adds 1, in the lower half subtracts 1,
// within the cell's range; holding the button repeats the step every 150 ms
// through the grid's timer 28046.

#include "grid/cells/ZKIntCell.h"

class CZKSpinBtnCell : public CZKIntCell
{
    DECLARE_DYNCREATE(CZKSpinBtnCell)
public:
    CZKSpinBtnCell() {}

    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void OnKillCellFocus() override;
    void LoadSettings() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonDblClk(UINT nFlags, POINT pt) override;
    BOOL OnSetCursor(UINT nFlags, POINT* pPt) override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    CRect GetEditorRect() override;

    // The spin box in grid client coordinates: the cell's right end, as wide
    // as the cell is high but at most a quarter of its width.
    CRect GetSpinBoxRect();
    // The spin box's picture in the rectangle, dark or light.
    static void DrawSpinBox(CDC* pDC, const RECT& box, BOOL bDark);
    // Whether a stepped value may be stored: a maximum of 0 sets no upper bound.
    BOOL InSpinRange(long long nValue) const;
};
