#pragma once
// A grid in a popup: the drop-down list of the drop-down grid cell. It lives
// only while it has the focus (CPopup) and shares the grid windows' routing.
//
// Routing differences from CZKGridCtrl: only typing into the new-record row
// tests the input-enabled flag; no Ctrl shortcuts, no record appended from a
// list cell, no default handling after the right-button handlers. Its own
// entries, in front of the shared ones: WM_ERASEBKGND (nothing erased), Tab
// (to the parent's next tab stop), keys and characters without any test,
// focus (default only; losing it ends the popup), the colours of edit and
// list controls, the button cell's notifications through the control cell,
// and "Popup Lost Focus". It does not answer WM_SIZE, "CacheUpdate",
// "SetColWidth", "GetColWidth", "RestoreGridSettings" or the modify-button
// cell's ACCEPT and DELETE buttons.
//
// Dropped by a cell, it tells the cell's CZKPopupGridOwner of Enter and of a
// click on a cell (pick), of Escape, and of its going.

#include "grid/cells/ZKDropDownGrid.h"
#include "grid/windows/Popup.h"
#include "grid/windows/ZKGridWnd.h"

class CZKGridPopup : public CZKGridWnd<CPopup>, public CZKCellPopupGrid
{
    DECLARE_DYNCREATE(CZKGridPopup)
public:
    // The hidden window first (CPopup), then the engine.
    CZKGridPopup();
    ~CZKGridPopup() override;

    // ---- Added operations (fixed order) ----
    // Called by Setup just before the window is shown; empty.
    virtual void OnShown();
    // Arrows and every key, but not Tab.
    UINT GetDlgCode() override;
    // Screen rectangle: this window becomes the engine's, goes there, is
    // initialised, shown and focused.
    virtual BOOL Setup(int left, int top, int right, int bottom);

    // ---- Engine operations ----
    // The cell list is rebuilt also before the engine is initialised.
    void RepaintNow() override;

    // ---- As a cell reaches it ----
    CWnd* GetPopupWnd() override { return this; }
    CZKGridEngine* GetPopupEngine() override { return this; }
    BOOL SetupPopup(int left, int top, int right, int bottom) override { return Setup(left, top, right, bottom); }
    void SetPopupOwner(CZKPopupGridOwner* pOwner) override { m_pPopupOwner = pOwner; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnCellEditChange();
    afx_msg void OnCellButtonClicked();
    afx_msg void OnCellButtonDoubleClicked();
    afx_msg void OnModifyButton();
    afx_msg LRESULT OnUnansweredMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopupLostFocus(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The owner hears of the popup's going once, then no more.
    void TellOwnerGone();

    CZKPopupGridOwner* m_pPopupOwner;   // not owned
};
