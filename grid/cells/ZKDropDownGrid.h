#pragma once
// An edit cell that shows a drop button at its right edge while it is
// edited: the button (or Alt+Down on the cell) drops a popup grid below the
// cell, and taking a row of that grid copies the text of the row's first
// column into the cell. Nothing here fills the popup grid: a class derived
// from this one fills it in CreatePopupGrid and sets its selection style.
//
// The popup grid is a window of the layer above the cells. That layer
// implements CZKCellPopupGrid and registers the maker (SetPopupGridMaker).
// A popup destroys itself whenever it loses the focus; it tells the cell
// through its CZKPopupGridOwner before it goes, and the cell makes a new one
// on the next drop.

#include "grid/cells/ZKEditCell.h"

class CZKGridEngine;

// What a popup grid tells the one who dropped it.
class CZKPopupGridOwner
{
public:
    // Enter or a click on a cell: the popup's current row is taken.
    virtual void OnPopupPick() = 0;
    // Escape: the popup is left without taking a row.
    virtual void OnPopupEscape() = 0;
    // The popup's window is being destroyed; its object goes with it.
    virtual void OnPopupGone() = 0;

protected:
    ~CZKPopupGridOwner() {}
};

// A popup grid as a cell reaches it.
class CZKCellPopupGrid
{
public:
    virtual CWnd* GetPopupWnd() = 0;
    virtual CZKGridEngine* GetPopupEngine() = 0;
    // Screen rectangle: the window goes there, is initialised, shown and focused.
    virtual BOOL SetupPopup(int left, int top, int right, int bottom) = 0;
    // Told when the user picks, leaves or loses the popup; NULL: nobody.
    virtual void SetPopupOwner(CZKPopupGridOwner* pOwner) = 0;

protected:
    ~CZKCellPopupGrid() {}
};

// Makes a new hidden popup grid; NULL when there is none to be had.
typedef CZKCellPopupGrid* (*ZKPopupGridMaker)();

class CZKDropDownGrid : public CZKEditCell
{
    DECLARE_DYNCREATE(CZKDropDownGrid)
public:
    CZKDropDownGrid();
    ~CZKDropDownGrid() override;

    // ---- The cell interface ----
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void OnKillCellFocus() override;
    void EndEdit() override;
    void LoadSettings() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonDblClk(UINT nFlags, POINT pt) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnSetCursor(UINT nFlags, POINT* pPt) override;
    void LoadValidStrings() override;
    void DestroyEditor() override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    // The edit cell's editor, of a class that also passes Alt+Down on.
    void CreateEditor(CWnd* pParent) override;
    // The second notification of an in-place control takes the popup's row.
    void OnControlNotify2() override;

    // ---- Added operations (fixed order) ----
    // Takes the popup grid's current row into the cell.
    virtual void AcceptPopupValue();
    // Called with the loaded text when an edit begins; nothing here.
    virtual void SelectPopupText(CString text);
    virtual int SetVisibleCount(int n);
    // The list operations of the other list cells; they keep nothing here.
    virtual int AddString(LPCSTR lpszText);
    virtual void ResetContent();
    virtual void InsertString(int nIndex, LPCSTR lpszText);
    virtual void DeleteString(int nIndex);
    virtual DWORD_PTR GetItemData(int nIndex);
    virtual void SetItemData(int nIndex, DWORD_PTR dwValue);
    // Drops the popup below the cell (a new one when there is none), or hides it.
    virtual void ShowPopup(BOOL bShow);
    // Makes a popup grid, shown at zero size with the focus; NULL when none
    // could be made. A derived class fills the grid here, after this one.
    virtual CZKCellPopupGrid* CreatePopupGrid();

    // The window layer's maker of popup grids.
    static void SetPopupGridMaker(ZKPopupGridMaker pfnMaker);

    // The drop button's place in a cell: a square of the cell's height at
    // the right edge, at most a quarter of the cell wide.
    static RECT DropButtonRect(const RECT& rcCell);
    RECT GetDropButtonRect();

    // The popup grid, while one exists.
    CZKCellPopupGrid* GetPopupGrid() const { return m_pPopup; }
    CZKGridEngine* GetPopupEngine() const;

    int m_nSelectedPopupRow;    // taken by the last acceptance; -1 none
    int m_nVisibleRows;         // popup rows shown when it drops

protected:
    // Destroys the popup, which then tells nobody, and forgets it.
    void RemovePopup();
    void DrawDropButton(CDC* pDC);
    // The editor's place: the cell less its grid lines, up to the button.
    void PlaceEditor();
    // The cursor, in the grid's client coordinates.
    POINT CursorInGrid();

private:
    class COwner : public CZKPopupGridOwner
    {
    public:
        explicit COwner(CZKDropDownGrid* pCell) : m_pCell(pCell) {}
        void OnPopupPick() override;
        void OnPopupEscape() override;
        void OnPopupGone() override;

    private:
        CZKDropDownGrid* m_pCell;
    };
    void PopupGone();

    CZKCellPopupGrid* m_pPopup;
    HWND m_hPopup;      // its window, as registered with the grid
    COwner m_owner;

    static ZKPopupGridMaker s_pfnMakePopupGrid;
};
