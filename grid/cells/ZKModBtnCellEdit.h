#pragma once
// The modify-button cell's editor: the in-cell editor, except that giving
// the focus to the cell's own ACCEPT or DELETE button ends nothing.

#include "grid/cells/ZKCellEdit.h"

class CZKModBtnCell;

class CZKModBtnCellEdit : public CZKCellEdit
{
    DECLARE_DYNAMIC(CZKModBtnCellEdit)
public:
    explicit CZKModBtnCellEdit(CZKModBtnCell* pCell);

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};
