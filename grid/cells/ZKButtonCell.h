#pragma once
// A cell that is a push button while it is edited: a CZKCellButton (child
// 28041 of the grid window) covers the cell with the cell's text as its
// caption; a press tells the grid through the engine's cell-notify hook.

#include "grid/engine/ZKGridCellObject.h"

class CZKCellButton;

class CZKButtonCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKButtonCell)
public:
    CZKButtonCell();
    ~CZKButtonCell() override;

    void OnKillCellFocus() override;
    void OnSetCellFocus() override;
    void EndEdit() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void DestroyEditor() override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void CreateEditor(CWnd* pParent) override;
    BOOL IsEditing() override;
    // The button's BN_CLICKED and BN_DOUBLECLICKED.
    void OnControlNotify1() override;
    void OnControlNotify2() override;

    // The button was clicked: the press replayed on the cell, notify code 0.
    virtual void OnClicked();
    // The button was double-clicked: notify code 5.
    virtual void OnDoubleClicked();
    // Where the button window goes, in grid client coordinates.
    virtual RECT GetButtonRect();
    // Escape on the button: the edit ends and the loaded text is written back.
    virtual void OnEscape();

    CZKCellButton* m_pButton;   // owned while the button is shown

protected:
    // The button to the rectangle when it is somewhere else; so a mode-4
    // cell painted again moves nothing.
    void PlaceButton();
    // The press of a click replayed at the cursor when it is over the button,
    // else at the button's centre (a click by keyboard).
    POINT ClickPoint();
    // The press replayed on the cell, then the grid told with the code.
    void ReplayPress(int nNotifyCode);
    void RemoveButton();
};
