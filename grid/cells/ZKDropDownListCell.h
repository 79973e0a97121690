#pragma once
// A cell whose text is picked from a fixed list: while it is edited a
// drop-down list box (CZKCellComboBox, child 28129 of the grid window)
// covers it, filled from the cell's valid strings. Leaving the cell stores
// the chosen item's text; nothing can be typed in freely.

#include "grid/cells/ZKCellItemList.h"
#include "grid/engine/ZKGridCellObject.h"

class CZKCellComboBox;

class CZKDropDownListCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKDropDownListCell)
public:
    CZKDropDownListCell();
    ~CZKDropDownListCell() override;

    void OnKillCellFocus() override;
    void OnSetCellFocus() override;
    void EndEdit() override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnLButtonDblClk(UINT nFlags, POINT pt) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void BeginEdit(int) override;
    void LoadValidStrings() override;
    void DestroyEditor() override;
    CString GetText(CWnd* pEditor) override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void CreateEditor(CWnd* pParent) override;
    BOOL IsEditing() override;
    // The list box's CBN_SELENDOK, CBN_DROPDOWN and CBN_CLOSEUP.
    void OnControlNotify1() override { OnSelChange(); }
    void OnControlNotify2() override { SizeDropList(); }
    void OnControlNotify3() override { PositionEditor(); }

    // The selection in the list changed.
    virtual void OnSelChange();
    // The list is about to drop: the window grows to hold it.
    virtual void SizeDropList();
    // The list closed: the window goes back over the cell.
    virtual void PositionEditor();
    // Copies the stored items into the list box.
    virtual void FillList();
    // The stored items (not the list box's); item data of a new item is 0.
    virtual int AddString(LPCSTR lpszText);
    virtual void ResetContent();
    virtual void InsertString(int nIndex, LPCSTR lpszText);
    virtual void DeleteString(int nIndex);
    virtual DWORD_PTR GetItemData(int nIndex);
    virtual int SetItemData(int nIndex, DWORD_PTR value);
    // Lines the dropped list shows; -1 all items.
    virtual int SetVisibleCount(int n);

    // Escape in the list box: the edit ends and the loaded text goes back.
    void CancelEdit();

    CZKCellItemList m_items;
    int m_nVisibleCount;
    int m_nSelectedIndex;           // at the last selection change
    CZKCellComboBox* m_pListBox;    // owned while the cell is edited

protected:
    // The closed list box's place: the cell, its bottom 2 pixels higher.
    RECT ClosedRect();
    void RemoveListBox();
    // The item selected when the edit began: an unchanged choice stores nothing.
    int m_nBeginSelection;
};
