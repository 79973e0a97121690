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
    // Makes pEditor the cell's editor and creates its window: it starts
    // unmodified, in the cell's edit font, and the cell becomes the grid's
    // control cell. FALSE when the window could not be made; the editor is
    // then left for the caller to remove.
    BOOL CreateEditorWindow(CZKCellEdit* pEditor, DWORD dwStyle, CWnd* pParent);
    // A multi-line text editor's style for the cell's wrapping and alignment.
    DWORD TextEditorStyle() const;
    // ES_CENTER or ES_RIGHT for a centred or right-aligned cell, else 0.
    DWORD AlignmentStyle() const;
    // Moves the editor to its place only when that changed, so that
    // painting a mode-4 cell moves nothing.
    void PlaceEditor();
    // The editor to the rectangle, and its formatting rectangle after it,
    // when it stands elsewhere; TRUE when it moved.
    BOOL MoveEditorTo(const RECT& rc);
    // A new editor takes the cell's text as the cell formats it; the grid
    // counts as editing from here. Returns the text, also kept as loaded.
    CString LoadEditorText();
    // An open editor asked for the focus: a typed change is read first (the
    // grid hears of it, which may end the edit), then the caret goes to the end.
    void RefocusOpenEditor();
    void CaretToEnd();
    // The edited text checked and stored, or the entry refused; the grid
    // hears of it either way, which may end the edit.
    void StoreEditedText(CString text);
    // A refused entry keeps the editor open, its text selected and marked
    // changed, so that the next attempt checks it again.
    void KeepRefusedEditorOpen();
    // Shared by the destructor and DestroyEditor.
    void RemoveEditor();
};
