#pragma once
// The date cell's in-cell editor: the edit cell's editor, every character
// admitted (dates are read loosely, month names included).

#include "grid/cells/ZKCellEdit.h"

class CZKDateTimeCell;

class CZKDateCellEdit : public CZKCellEdit
{
    DECLARE_DYNAMIC(CZKDateCellEdit)
public:
    explicit CZKDateCellEdit(CZKDateTimeCell* pCell);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
