#pragma once
// The drop list of a combo-box cell: list box 28047 inside the cell's
// CZKCellListHost. Escape cancels the edit, Enter closes the list, and the
// focus leaving the grid ends the edit.

#include "framework/ui/Gui.h"
#include "grid/cells/ZKInPlaceControl.h"

class CZKComboBoxCell;

class CZKCellListBox : public CListBox, public CZKInPlaceControl
{
    DECLARE_DYNAMIC(CZKCellListBox)
public:
    explicit CZKCellListBox(CZKComboBoxCell* pCell);

    CZKComboBoxCell* GetCell() const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()
};
