#pragma once
// An edit cell whose editor comes with two small bitmap buttons at the right
// end of the cell: ACCEPT (28126) ends the edit and stores the text, DELETE
// (28127) throws the edit away. The buttons exist only while the cell is
// edited; the grid windows route their clicks to the control cell.

#include "grid/cells/ZKEditCell.h"

class CZKCellBitmapButton;

class CZKModBtnCell : public CZKEditCell
{
    DECLARE_DYNCREATE(CZKModBtnCell)
public:
    CZKModBtnCell();
    ~CZKModBtnCell() override;

    void InitDefaults() override;
    void LoadValidStrings() override;
    void DestroyEditor() override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void CreateEditor(CWnd* pParent) override;
    void OnControlAccept() override { OnAccept(); }
    void OnControlDelete() override { OnDelete(); }

    // ACCEPT: the editor's text is checked and stored, typed into or not.
    void OnAccept();
    // DELETE: the edit ends and nothing is stored.
    void OnDelete();
    // Escape on a button: the edit ends and the loaded text is written back.
    void OnButtonEscape();

    // The editor's and the two buttons' places in a text rectangle: the
    // buttons are w wide at the right end, the editor takes the rest.
    static void SplitEditRect(const RECT& rcText, int w, RECT* pEditor, RECT* pAccept, RECT* pDelete);

    CZKCellBitmapButton* m_pAcceptButton;   // owned while editing
    CZKCellBitmapButton* m_pDeleteButton;   // owned while editing

protected:
    // The three windows to their places when they are elsewhere.
    void PlaceControls();
    void RemoveControls();
};
