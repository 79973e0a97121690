#pragma once
// The cells of the fixed rows and columns: a raised grey face with the
// header's caption. A header cell never edits.

#include "grid/engine/ZKGridCellObject.h"

class CZKHeaderCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKHeaderCell)
public:
    CZKHeaderCell();

    void DrawBackground(CDC* pDC, RECT* pFrame) override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void LoadSettings() override;

protected:
    BOOL GridLinesShown();
};
