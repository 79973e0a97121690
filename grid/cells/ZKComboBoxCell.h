#pragma once
// An edit cell with a drop button at its right edge. While the cell is
// edited the button opens a list of strings below the cell (a
// CZKCellListBox in a top-most CZKCellListHost, so that it can reach past
// the grid); choosing an item puts its text into the cell. A list with
// LBS_MULTIPLESEL or LBS_EXTENDEDSEL joins the chosen texts with TABs.

#include "grid/cells/ZKCellItemList.h"
#include "grid/cells/ZKEditCell.h"

#include <memory>

class CZKCellListBox;
class CZKCellListHost;

class CZKComboBoxCell : public CZKEditCell
{
    DECLARE_DYNCREATE(CZKComboBoxCell)
public:
    CZKComboBoxCell();
    ~CZKComboBoxCell() override;

    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void OnKillCellFocus() override;
    void EndEdit() override;
    void LoadSettings() override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnSetCursor(UINT nFlags, POINT* pPt) override;
    void LoadValidStrings() override;
    void DestroyEditor() override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void CreateEditor(CWnd* pParent) override;
    // The grid window's LBN_SELCHANGE of list 28047.
    void OnControlNotify2() override { OnListSelChange(); }

    // An item was chosen in the list: its text goes into the editor and the cell.
    virtual void OnListSelChange();
    // Copies the stored items into the list.
    virtual void FillList();
    // Marks the cell's choice (TAB-separated in a multiple-choice list) in the list.
    virtual void SelectListText(CString text);
    virtual int SetVisibleCount(int n);
    // The stored items; item data of a new item is 0.
    virtual int AddString(LPCSTR lpszText);
    virtual void ResetContent();
    virtual void InsertString(int nIndex, LPCSTR lpszText);
    virtual void DeleteString(int nIndex);
    virtual DWORD_PTR GetItemData(int nIndex);
    virtual void SetItemData(int nIndex, DWORD_PTR value);
    virtual void ShowDropList(BOOL bShow);

    // The drop button: at the cell's right edge, as wide as the cell is high
    // but at most a quarter of its width.
    RECT GetDropButtonRect();
    BOOL IsCursorInDropButton();
    BOOL IsMultipleChoice() const { return (m_dwListStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // Escape in the list: the edit ends and the cell keeps the value it had.
    void CancelChoice();

    CZKCellListBox* m_pList;        // owned while the cell is edited
    CZKCellListHost* m_pHost;       // owned; the live editor while it exists
    BOOL m_bButtonPressed;          // the list lost the focus to a press on the drop button
    CZKCellItemList m_items;
    int m_nVisibleLines;
    DWORD m_dwListStyle;            // extra list-box style bits
    int m_nCurrentItem;             // after a single choice; -1 after a multiple one

protected:
    void DrawDropButton(CDC* pDC);
    void PlaceComboEditor();
    void RemoveControls();
    // Cleared by the destructor: a choice that ends in the cell's removal
    // (a record appended in record mode) learns of it.
    std::shared_ptr<BOOL> m_pAlive;
};
