#pragma once
// A header cell that captions its column with letters (A ... Z, AA, AB ...)
// counted from the first column after the fixed ones; no stored text.

#include "grid/cells/ZKHeaderCell.h"

class CZKLetteredHeaderCell : public CZKHeaderCell
{
    DECLARE_DYNCREATE(CZKLetteredHeaderCell)
public:
    CZKLetteredHeaderCell();

    void InitDefaults() override;
    void DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText) override;

    // The caption of the k-th scrolling column (0-based) in the alphabet's
    // letters, the alphabet's length being the base; empty for k < 0 or an
    // empty alphabet.
    static CString ColumnLetters(int k, const CString& alphabet);
};
