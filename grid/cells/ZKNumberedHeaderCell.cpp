/*
 * Draws the row index it is handed as a centred, single-line caption.
 */
#include "grid/cells/ZKNumberedHeaderCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKNumberedHeaderCell, CZKHeaderCell)

CZKNumberedHeaderCell::CZKNumberedHeaderCell()
{
    CZKNumberedHeaderCell::InitDefaults();
}

void CZKNumberedHeaderCell::InitDefaults()
{
    // The base defaults come first; called later, they could overwrite the values set here.
    CZKHeaderCell::InitDefaults();
    m_nDrawTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX;
    m_bWordWrap = FALSE;
    m_nVertAlign = 1;
    m_nHorzAlign = 1;
}

void CZKNumberedHeaderCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    CString caption;
    caption.Format("%d", nRow);
    DrawCaption(pDC, caption, pText);
}
