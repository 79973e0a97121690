#pragma once
// A header cell that captions its row with the row's own index (fixed rows
// are not subtracted); no stored text.

#include "grid/cells/ZKHeaderCell.h"

class CZKNumberedHeaderCell : public CZKHeaderCell
{
    DECLARE_DYNCREATE(CZKNumberedHeaderCell)
public:
    CZKNumberedHeaderCell();

    void InitDefaults() override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
};
