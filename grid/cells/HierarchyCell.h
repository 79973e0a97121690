#pragma once
// The tree column's cell: an edit cell that indents its text by the row's
// level, draws an expand box for rows whose node has children and, on
// request, dotted tree lines. It learns the tree through the engine's
// accessors: the cell's integer is the level, property 1 whether the node
// has children, property 2 whether it is expanded.

#include "grid/cells/ZKEditCell.h"

class CHierarchyCell : public CZKEditCell
{
    DECLARE_SERIAL(CHierarchyCell)
public:
    CHierarchyCell();
    ~CHierarchyCell() override;

    void InitDefaults() override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    BOOL OnSetCursor(UINT nFlags, POINT* pPt) override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void SetEditRect(RECT* pRect) override;

    virtual void DrawTreeGlyph(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText);

    // The expand box of the cell, in grid client coordinates.
    void GetBoxRect(RECT* pOut);
    void SetAlignmentFlags(UINT nFlags, BOOL bRedraw);

    int  m_nCharWidth;      // tmMaxCharWidth of the grid font; -1 before drawing
    BOOL m_bTreeLines;
    BOOL m_bBoxColumn;      // a 20-pixel column for the box

    // The column the box takes in front of the text.
    static const int kBoxColumn = 20;

private:
    int Level();
    BOOL Property(int nId);
};
