#pragma once
// The combo-box cell's editor: the in-cell editor, which also hands Alt+Down
// (a system key, as Alt is held) to the grid window, where the cell opens
// its drop list.

#include "grid/cells/ZKCellEdit.h"

class CZKComboBoxEdit : public CZKCellEdit
{
    DECLARE_DYNAMIC(CZKComboBoxEdit)
public:
    explicit CZKComboBoxEdit(CZKEditCell* pCell);

protected:
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
