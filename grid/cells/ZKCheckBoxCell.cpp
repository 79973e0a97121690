/*
 * Draws a tick box in the middle of a cell and flips it on a click or the space key. The cell's
 * text in the engine is the only store of the state: GetCheck reads it when painting, and Toggle
 * writes the opposite and then asks for a repaint.
 */
#include "grid/cells/ZKCheckBoxCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKCheckBoxCell, CZKGridCellObject)

CZKCheckBoxCell::CZKCheckBoxCell() : m_nBoxWidth(0), m_nBoxHeight(0)
{
    // A button face unless the cell's settings say otherwise.
    m_bGridBack = FALSE;
    m_crBack = ::GetSysColor(COLOR_BTNFACE);
}

RECT CZKCheckBoxCell::BoxRect(const RECT& rcFrame, int nCharHeight)
{
    RECT r = { rcFrame.left + 2, rcFrame.top + 2, rcFrame.right - 2, rcFrame.bottom - 2 };
    // The division comes first, so a character height of 16 gives 5 * 2 = 10. In a frame of (0, 0,
    // 60, 20) the box is then (25, 5, 35, 15).
    int s = nCharHeight / 3 * 2;
    int x = r.left + (r.right - s - r.left) / 2;
    int y = r.top + (r.bottom - s - r.top) / 2;
    RECT b = { x, y, x + s, y + s };
    return b;
}

void CZKCheckBoxCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    int nSaved = pDC->SaveDC();
    CreateDrawFont(pDC);
    CFont* pOldFont = m_pDrawFont != NULL && m_pDrawFont->m_hObject != NULL ? pDC->SelectObject(m_pDrawFont) : NULL;
    SIZE size = { 0, 0 };
    ::GetTextExtentPoint32(pDC->m_hDC, "C", 1, &size);
    // The font is selected just for the measurement and must leave the DC before it is deleted.
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    DeleteDrawFont();

    RECT b = BoxRect(*pFrame, size.cy);
    m_nBoxWidth = b.right - b.left;
    m_nBoxHeight = b.bottom - b.top;

    CPen greyPen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80));
    CPen* pOldPen = pDC->SelectObject(&greyPen);
    pDC->MoveTo(b.left - 1, b.bottom);
    pDC->LineTo(b.left - 1, b.top - 1);
    pDC->LineTo(b.right + 1, b.top - 1);
    // Grey at the left and top with white at the right and bottom makes the box look sunken.
    pDC->SelectStockObject(WHITE_PEN);
    pDC->MoveTo(b.left, b.bottom);
    pDC->LineTo(b.right, b.bottom);
    pDC->LineTo(b.right, b.top - 1);
    pDC->SelectStockObject(BLACK_PEN);
    CGdiObject* pOldBrush = pDC->SelectStockObject(WHITE_BRUSH);
    pDC->Rectangle(&b);
    // With input disabled the cross turns grey, while the outline drawn above stays black.
    if (!m_pEngine->m_bInputEnabled)
        pDC->SelectObject(&greyPen);
    if (GetCheck())
    {
        pDC->MoveTo(b.left, b.top);
        pDC->LineTo(b.right, b.bottom);
        pDC->MoveTo(b.right - 1, b.top);
        // LineTo leaves out its end point, so aiming one pixel past the left edge still fills the
        // last corner pixel.
        pDC->LineTo(b.left - 1, b.bottom);
    }
    // The grey pen is a local object and must be out of the DC before it is destroyed.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pDC->RestoreDC(nSaved);
}

void CZKCheckBoxCell::LoadSettings()
{
    CZKGridCellObject::LoadSettings();
}

void CZKCheckBoxCell::Toggle()
{
    SetCheck(!GetCheck());
    RECT rc;
    GetCellRect(&rc);
    // The box repaints its whole area, so the background is not erased, which avoids flicker.
    if (CWnd* pGrid = m_pEngine->m_pOwnerWnd)
        pGrid->InvalidateRect(&rc, FALSE);
}

void CZKCheckBoxCell::OnLButtonUp(UINT nFlags, POINT pt)
{
    m_pEngine->OnGridLButtonUp(nFlags, pt);
    // The release has made a clicked cell the active one: one click ticks.
    if (m_pEngine->m_pActiveCell == this)
        Toggle();
}

void CZKCheckBoxCell::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == ' ')
        Toggle();
}

void CZKCheckBoxCell::SetCheck(BOOL bCheck)
{
    static const CString s_strTicked("1");
    static const CString s_strUnticked("0");
    m_pEngine->SetCellText(m_nRow, m_nCol, bCheck ? s_strTicked : s_strUnticked);
}

BOOL CZKCheckBoxCell::GetCheck()
{
    CString text;
    m_pEngine->GetCellText(m_nRow, m_nCol, text);
    FormatText(text);
    // The formatted text must be exactly "1"; an empty or other text reads as unticked, and the
    // next toggle makes it "1".
    return text == "1";
}
