#pragma once
// The cells of the fixed rows and columns: a raised grey face with the
// header's caption. A header cell never edits.

#include "grid/engine/ZKGridCellObject.h"

class CZKHeaderCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKHeaderCell)
public:
    CZKHeaderCell();

    void DrawBackground(CDC* pDC, RECT* pFrame) override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void LoadSettings() override;

protected:
    BOOL GridLinesShown();
    // Draws a caption as the header draws its own: font, colours, grey while
    // the grid's input is off, flags from the alignment members.
    void DrawCaption(CDC* pDC, const CString& caption, RECT* pText);
};
