#pragma once
// The in-cell editor: a multi-line edit control over the cell, child 28038
// of the grid window. It moves the grid's current cell with the arrow keys
// once the caret stands at the text's edge, and ends its cell's edit when
// the focus leaves the grid.

#include "framework/ui/Gui.h"
#include "grid/cells/ZKInPlaceControl.h"

class CZKEditCell;

class CZKCellEdit : public CEdit, public CZKInPlaceControl
{
    DECLARE_DYNAMIC(CZKCellEdit)
public:
    explicit CZKCellEdit(CZKEditCell* pCell);

    CZKEditCell* GetCell() const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()
};
