#pragma once
// The drop-down list of a drop-down list cell: a CBS_DROPDOWNLIST combo box,
// child 28129 of the grid window. Navigation keys go on to the grid while
// its list is closed; losing the focus to a window outside the grid ends its
// cell's edit.

#include "framework/ui/Gui.h"
#include "grid/cells/ZKInPlaceControl.h"

class CZKDropDownListCell;

class CZKCellComboBox : public CComboBox, public CZKInPlaceControl
{
    DECLARE_DYNAMIC(CZKCellComboBox)
public:
    explicit CZKCellComboBox(CZKDropDownListCell* pCell);

    CZKDropDownListCell* GetCell() const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()
};
