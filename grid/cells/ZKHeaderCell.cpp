/*
 * Paints the fixed cells in two steps, face and caption. LoadSettings picks the face colour,
 * DrawBackground lays the face with its edges, and DrawText fetches the caption and hands it to
 * DrawCaption, which derived headers can call with a caption of their own. GDI objects selected on
 * the way are put back before they are destroyed.
 */
#include "grid/cells/ZKHeaderCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKHeaderCell, CZKGridCellObject)

namespace
{
const COLORREF GREY = RGB(0x80, 0x80, 0x80);
}

CZKHeaderCell::CZKHeaderCell()
{
}

BOOL CZKHeaderCell::GridLinesShown()
{
    CZKGridSettings* pSettings = m_pEngine->GetSheetGridSettings(-1);
    // The sheet's own settings win; the engine's flag counts only where the sheet has none.
    return pSettings != NULL ? pSettings->m_bShowGridLines : m_pEngine->m_bShowGridLines;
}

void CZKHeaderCell::DrawBackground(CDC* pDC, RECT* pFrame)
{
    CZKGridCellObject::DrawBackground(pDC, pFrame);
    CBrush brush(m_crBack);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    const RECT& r = *pFrame;
    if (!pDC->IsPrinting())
    {
        CPen greyPen(PS_SOLID, 1, GREY);
        CPen* pOldPen = pDC->SelectObject(&greyPen);
        pDC->Rectangle(pFrame);
        pDC->SelectStockObject(WHITE_PEN);
        // The white highlight runs one pixel inside the frame, up the left side and along the top,
        // over the rectangle just filled.
        pDC->MoveTo(r.left + 1, r.bottom - 2);
        pDC->LineTo(r.left + 1, r.top + 1);
        pDC->LineTo(r.right, r.top + 1);
        // Without grid lines the face needs its own shadow.
        if (!GridLinesShown())
        {
            pDC->SelectObject(&greyPen);
            pDC->MoveTo(r.left, r.bottom - 2);
            pDC->LineTo(r.right - 2, r.bottom - 2);
            pDC->LineTo(r.right - 2, r.top);
        }
        // The grey pen is destroyed at the end of this block and must not still be selected then.
        pDC->SelectObject(pOldPen);
    }
    else
    {
        // On paper the face gets black lines only, with no white highlight, and the shadow is
        // drawn whether or not grid lines are shown.
        CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
        pDC->Rectangle(pFrame);
        pDC->MoveTo(r.left, r.bottom - 2);
        pDC->LineTo(r.right - 2, r.bottom - 2);
        pDC->LineTo(r.right - 2, r.top);
        pDC->SelectObject(pOldPen);
    }
    pDC->SelectObject(pOldBrush);
}

void CZKHeaderCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    CString caption;
    m_pEngine->GetDisplayText(nRow, nCol, caption);
    DrawCaption(pDC, caption, pText);
}

void CZKHeaderCell::DrawCaption(CDC* pDC, const CString& caption, RECT* pText)
{
    CreateDrawFont(pDC);
    CFont* pOldFont = m_pDrawFont != NULL && m_pDrawFont->m_hObject != NULL ? pDC->SelectObject(m_pDrawFont) : NULL;
    CBrush brush(m_crBack);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->SetTextColor(m_crText);
    pDC->SetBkColor(m_crBack);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);

    if (!m_pEngine->m_bInputEnabled)
        pDC->SetTextColor(GREY);
    // DT_VCENTER and DT_BOTTOM work only with DT_SINGLELINE, so a wrapped caption stays at the top
    // whatever its vertical alignment.
    UINT nFormat = DT_NOPREFIX | (m_bWordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    if (m_nVertAlign == 1)
        nFormat |= DT_VCENTER;
    else if (m_nVertAlign == 2)
        nFormat |= DT_BOTTOM;
    if (m_nHorzAlign == 1)
        nFormat |= DT_CENTER;
    else if (m_nHorzAlign == 2)
        nFormat |= DT_RIGHT;
    pDC->DrawText(caption, -1, pText, nFormat);

    // Deselected before DeleteDrawFont, as GDI must not delete a font that a device context still
    // holds.
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldBrush);
    DeleteDrawFont();
    pDC->SetBkMode(nOldMode);
}

void CZKHeaderCell::LoadSettings()
{
    CZKGridCellObject::LoadSettings();
    // Without m_bGridBack the cell keeps the back colour the base class loaded.
    if (m_bGridBack)
    {
        CZKGridSettings* pSettings = m_pEngine->GetSheetGridSettings(-1);
        m_crBack = pSettings != NULL ? pSettings->m_crHeader : m_pEngine->m_crHeader;
    }
}
