#pragma once
// The drop-down grid's editor: the in-cell editor, which also hands Alt+Down
// (a system key, as Alt is held) to the grid window, where the cell drops
// its popup grid.

#include "grid/cells/ZKCellEdit.h"

class CZKDropDownGridEdit : public CZKCellEdit
{
    DECLARE_DYNAMIC(CZKDropDownGridEdit)
public:
    explicit CZKDropDownGridEdit(CZKEditCell* pCell);

protected:
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};
