#include "grid/cells/ZKSpinBtnCell.h"
#include "grid/cells/ZKCellEdit.h"
#include "grid/cells/ZKDropButton.h"
#include "grid/engine/ZKGridEngine.h"
#include <climits>

IMPLEMENT_DYNCREATE(CZKSpinBtnCell, CZKIntCell)

namespace
{
const UINT_PTR kSpinTimer = 28046;
const UINT kSpinPeriod = 150;

// Half, rounded up (toward +infinity also for the negative sizes of a box
// too small to draw in).
int HalfUp(int n)
{
    return n >= 0 ? (n + 1) / 2 : n / 2;
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
} // namespace

CRect CZKSpinBtnCell::GetSpinBoxRect()
{
    RECT rc;
    return CRect(ZKDropButtonRect(*GetCellRect(&rc)));
}

CRect CZKSpinBtnCell::GetEditorRect()
{
    CRect rc = m_pEngine->GetVisibleCellRect(m_nRow, m_nCol, NULL);
    rc.right = GetSpinBoxRect().left;
    return rc;
}

BOOL CZKSpinBtnCell::InSpinRange(long long nValue) const
{
    // Past the int range a step would wrap round.
    if (nValue > INT_MAX || nValue < INT_MIN)
        return FALSE;
    if (m_nMinimum == 0 && m_nMaximum == 0)
        return TRUE;
    return nValue >= m_nMinimum && (nValue <= m_nMaximum || m_nMaximum == 0);
}

void CZKSpinBtnCell::DrawSpinBox(CDC* pDC, const RECT& box, BOOL bDark)
{
    // In a box a few pixels wide the arrows' corners would reach past it.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&box);
    CRect b = ZKDrawDropButtonFrame(pDC, box, bDark);
    // The divider between the two arrows is drawn in the frame's shadow.
    CPen shadow(PS_SOLID, 1, bDark ? RGB(0x80, 0x80, 0x80) : RGB(0xC0, 0xC0, 0xC0));
    b.DeflateRect(3, 3);
    const int mY = b.top + HalfUp(b.bottom - b.top);
    const int mX = b.left + HalfUp(b.right - b.left);

    pDC->SelectObject(&shadow);
    Line(pDC, b.left - 2, mY - 1, b.right + 2, mY - 1);
    pDC->SelectStockObject(WHITE_PEN);
    Line(pDC, b.left - 2, mY, b.right + 2, mY);
    pDC->SelectStockObject(BLACK_PEN);
    Line(pDC, b.left - 2, mY + 1, b.right + 2, mY + 1);

    pDC->SelectStockObject(bDark ? WHITE_PEN : BLACK_PEN);
    pDC->SelectStockObject(bDark ? WHITE_BRUSH : BLACK_BRUSH);
    const int nBase = mY - 3;
    int h = nBase - b.top + 1;
    int w = 2 * (nBase - b.top) + 1;
    int nApex = b.top;
    const int nBoxWidth = b.right - b.left;
    if (nBoxWidth < w)
    {
        // A narrow box: the arrows shrink to its width.
        w = nBoxWidth - 2;
        h = (nBoxWidth - 3) / 2;
        nApex = nBase - h;
    }
    const POINT up[3] = {{mX - w / 2, nBase}, {mX, nApex}, {mX + w / 2, nBase}};
    pDC->Polygon(up, 3);
    const POINT down[3] = {{mX - w / 2, mY + 3}, {mX, mY + 3 + h - 1}, {mX + w / 2, mY + 3}};
    pDC->Polygon(down, 3);

    pDC->SelectStockObject(BLACK_PEN);
    pDC->SelectStockObject(LTGRAY_BRUSH);
    pDC->RestoreDC(nSaved);
}

void CZKSpinBtnCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    const BOOL bPrinting = pDC->IsPrinting();
    if (m_nEditMode == 4 && !bPrinting)
        Edit(TRUE, FALSE);
    // On paper there is no editor to show the number: it prints the text.
    if (bPrinting || (m_pEditor == NULL && m_nEditMode != 4))
    {
        CZKIntCell::DrawText(pDC, nRow, nCol, pFrame, pText);
        return;
    }
    const CRect box = GetSpinBoxRect();
    if (box.IsRectEmpty())
        return;
    const int nSaved = pDC->SaveDC();
    CreateDrawFont(pDC);
    if (m_pDrawFont != NULL && m_pDrawFont->GetSafeHandle() != NULL)
        pDC->SelectObject(m_pDrawFont);
    DrawSpinBox(pDC, box, m_bDarkButtons);
    pDC->RestoreDC(nSaved);
    DeleteDrawFont();
}

void CZKSpinBtnCell::OnKillCellFocus()
{
    CZKGridEngine* pEngine = m_pEngine;
    if (m_pEditor != NULL)
    {
        POINT pt;
        ::GetCursorPos(&pt);
        pEngine->m_pOwnerWnd->ScreenToClient(&pt);
        // A press on the spin box keeps the edit going.
        if (!GetSpinBoxRect().PtInRect(pt))
            Edit(FALSE, TRUE);
        pEngine->InvalidateCell(m_nRow, m_nCol);
    }
    pEngine->m_pActiveCell = NULL;
}

void CZKSpinBtnCell::LoadSettings()
{
    CZKIntCell::LoadSettings();
    if (m_pEngine == NULL)
        return;
    if (ZKGridWantsDarkButtons(m_pEngine))
        m_bDarkButtons = TRUE;
}

void CZKSpinBtnCell::OnLButtonDown(UINT nFlags, POINT pt)
{
    const CRect box = GetSpinBoxRect();
    if (!box.PtInRect(pt) || m_pEditor == NULL)
    {
        m_pEngine->OnCellLButtonDown(nFlags, pt);
        return;
    }
    CZKGridEngine* pEngine = m_pEngine;
    int nValue = 0;
    pEngine->GetCellInt(m_nRow, m_nCol, &nValue);
    const long long nStepped = pt.y < box.top + box.Height() / 2 ? (long long)nValue + 1 : (long long)nValue - 1;
    if (InSpinRange(nStepped))
    {
        pEngine->SetCellInt(m_nRow, m_nCol, (int)nStepped);
        CString text;
        pEngine->GetCellText(m_nRow, m_nCol, text);
        FormatText(text);
        if (m_pEditor != NULL)
            m_pEditor->SetWindowText(text);
    }
    // Also when the step was refused: the press took the focus to the grid,
    // where Escape would end the edit and keys would type over the text.
    if (m_pEditor != NULL)
        m_pEditor->SetFocus();
    // Held, the grid's timer steps again; the button's release kills it.
    pEngine->m_pOwnerWnd->SetTimer(kSpinTimer, kSpinPeriod, NULL);
}

void CZKSpinBtnCell::OnLButtonDblClk(UINT nFlags, POINT pt)
{
    OnLButtonDown(nFlags, pt);
}

BOOL CZKSpinBtnCell::OnSetCursor(UINT nFlags, POINT* pPt)
{
    if (m_pEditor != NULL && ZKSetCursorOverButton(GetSpinBoxRect(), pPt))
        return TRUE;
    return m_pEngine->OnGridSetCursor(nFlags, pPt);
}

void CZKSpinBtnCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    const BOOL bHadEditor = m_pEditor != NULL;
    const CRect box = GetSpinBoxRect();
    CWnd* pGrid = m_pEngine->m_pOwnerWnd;
    CZKIntCell::Edit(bBegin, bSetFocus);
    // The spin box shows while the editor does.
    const BOOL bHasEditor = m_pEditor != NULL;
    if (bHadEditor != bHasEditor && pGrid != NULL && pGrid->m_hWnd != NULL)
        pGrid->InvalidateRect(&box, FALSE);
}
