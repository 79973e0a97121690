#pragma once
// The push button of a button cell: child 28041 of the grid window, with
// BS_NOTIFY so that double clicks reach the grid as BN_DOUBLECLICKED.

#include "framework/ui/Gui.h"
#include "grid/cells/ZKInPlaceControl.h"

class CZKButtonCell;

class CZKCellButton : public CButton, public CZKInPlaceControl
{
    DECLARE_DYNAMIC(CZKCellButton)
public:
    explicit CZKCellButton(CZKButtonCell* pCell);

    CZKButtonCell* GetCell() const;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()
};
