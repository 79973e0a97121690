#pragma once
// A text cell with a small " ... " button at its right edge while edited;
// the button runs the prompt action, which application cells replace.

#include "grid/cells/ZKButtonCell.h"

class CZKDialogPromptCell : public CZKButtonCell
{
    DECLARE_DYNCREATE(CZKDialogPromptCell)
public:
    CZKDialogPromptCell();

    void OnKillCellFocus() override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void OnClicked() override;
    RECT GetButtonRect() override;
    void OnEscape() override;

    // The prompt button's span in a cell rectangle: a square of the cell's
    // height at the right edge, at most a quarter of the cell's width.
    static RECT PromptButtonRect(const RECT& rcCell);
};
