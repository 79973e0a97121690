#pragma once
// A modify-button cell's ACCEPT or DELETE button: an owner-drawn bitmap
// button, child of the grid window, that keeps the edit going while the
// focus stays in the grid and passes the moving keys on to the grid.

#include "framework/ui/Gui.h"
#include "grid/cells/ZKInPlaceControl.h"

class CZKModBtnCell;

class CZKCellBitmapButton : public CBitmapButton, public CZKInPlaceControl
{
    DECLARE_DYNAMIC(CZKCellBitmapButton)
public:
    explicit CZKCellBitmapButton(CZKModBtnCell* pCell);

    CZKModBtnCell* GetCell() const;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()
};
