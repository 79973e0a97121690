#pragma once
// A cell whose text "1" shows as a ticked box and anything else as an empty
// one; a click or the space bar writes "1" or "0".

#include "grid/engine/ZKGridCellObject.h"

class CZKCheckBoxCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CZKCheckBoxCell)
public:
    CZKCheckBoxCell();

    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;
    void LoadSettings() override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    virtual void SetCheck(BOOL bCheck);
    virtual BOOL GetCheck();

    // The box drawn for a frame, given the font's height of "C".
    static RECT BoxRect(const RECT& rcFrame, int nCharHeight);

    int m_nBoxWidth;
    int m_nBoxHeight;

protected:
    void Toggle();
};
