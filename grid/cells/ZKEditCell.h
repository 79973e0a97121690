#pragma once
// The text cell the user edits in place, and the base of most cells with an
// editor: a CZKCellEdit child of the grid window lies over the cell while it
// is edited; ending the edit validates the text and writes it through the
// engine, or keeps the editor open when the entry is refused.

#include "grid/engine/ZKGridCellObject.h"

class CZKCellEdit;

class CZKEditCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKEditCell)
public:
    CZKEditCell();
    ~CZKEditCell() override;

    void OnKillCellFocus() override;
    void OnSetCellFocus() override;
    void EndEdit() override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnLButtonDblClk(UINT nFlags, POINT pt) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void BeginEdit(int) override;
    void DestroyEditor() override;
    CString GetText(CWnd* pEditor) override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void CreateEditor(CWnd* pParent) override;
    BOOL IsEditing() override;

    // Makes the rectangle the editor's formatting rectangle and reads back
    // the one the editor took.
    virtual void SetEditRect(RECT* pRect);

    // Escape in the editor: the loaded text back, the edit ended unstored.
    void CancelEdit();

    CZKCellEdit* m_pEditor;     // owned while the cell is edited
    DWORD m_dwEditorStyle;      // for derived cells' editors

    // Where the editor goes, in grid client coordinates: the cell less its
    // grid lines. Cells with a control beside the editor make room for it.
    virtual CRect GetEditorRect();

protected:
    // Moves the editor to its place only when that changed, so that
    // painting a mode-4 cell moves nothing.
    void PlaceEditor();
    // Shared by the destructor and DestroyEditor.
    void RemoveEditor();
};
