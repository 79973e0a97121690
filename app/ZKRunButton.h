#pragma once

#include "grid/cells/ZKButtonCell.h"

// The cell property a run button asks of its grid: whether the file its
// button opens or starts exists (a VT_BOOL).
#define ZKCP_BUTTONENABLED 101

// A button cell of the project grid (Results, Run) that shows its button
// only while the grid says its target file exists; asked at every repaint.
class CZKRunButton : public CZKButtonCell
{
    DECLARE_DYNCREATE(CZKRunButton)
public:
    CZKRunButton();

    void InitDefaults() override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
};
