#pragma once
// The numeric cells' in-cell editor: the edit cell's editor with a filter
// that drops every character a number cannot hold.

#include "grid/cells/ZKCellEdit.h"

class CZKNumEditCell;

class CZKNumCellEdit : public CZKCellEdit
{
    DECLARE_DYNAMIC(CZKNumCellEdit)
public:
    explicit CZKNumCellEdit(CZKNumEditCell* pCell);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
