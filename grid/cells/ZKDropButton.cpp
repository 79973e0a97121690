/*
 * Holds what cells with a button at the right edge share: its rectangle, its frame, the choice of
 * dark colours and the cursor over it. The rectangle from ZKDropButtonRect serves both drawing and
 * hit tests, so the two agree.
 */
#include "grid/cells/ZKDropButton.h"
#include "grid/engine/ZKGridEngine.h"

RECT ZKDropButtonRect(const RECT& rcCell)
{
    const int nHeight = rcCell.bottom - rcCell.top;
    const int nQuarter = (rcCell.right - rcCell.left) / 4;
    // A cell 100 wide and 20 high gets a button 20 wide; at a width of 60 the quarter wins and it
    // is 15.
    RECT rc = { rcCell.right - (nQuarter < nHeight ? nQuarter : nHeight), rcCell.top, rcCell.right, rcCell.bottom };
    return rc;
}

CRect ZKDrawDropButtonFrame(CDC* pDC, const RECT& rcButton, BOOL bDark)
{
    CRect b = rcButton;
    b.top += 1;
    pDC->SelectStockObject(bDark ? WHITE_PEN : BLACK_PEN);
    pDC->SelectStockObject(bDark ? DKGRAY_BRUSH : LTGRAY_BRUSH);
    pDC->Rectangle(&b);
    b.DeflateRect(1, 1);
    pDC->SelectStockObject(bDark ? BLACK_PEN : WHITE_PEN);
    pDC->Rectangle(&b);

    CPen shadow(PS_SOLID, 1, bDark ? RGB(0x80, 0x80, 0x80) : RGB(0xC0, 0xC0, 0xC0));
    pDC->SelectObject(&shadow);
    pDC->MoveTo(b.left + 1, b.bottom - 1);
    pDC->LineTo(b.right - 1, b.bottom - 1);
    pDC->LineTo(b.right - 1, b.top);
    // Out of the device context before the pen goes.
    pDC->SelectStockObject(bDark ? WHITE_PEN : BLACK_PEN);
    // The inner rectangle, inside the outer border, for the caller to draw its symbol in.
    return b;
}

BOOL ZKGridWantsDarkButtons(CZKGridEngine* pEngine)
{
    const CZKGridSettings* pSettings = pEngine->GetSheetGridSettings(-1);
    // Sheet settings take precedence; the engine's own values serve when there are none.
    const int nStyle = pSettings != NULL ? pSettings->m_nSelectionStyle : pEngine->m_nSelectionStyle;
    const BOOL bFrame = pSettings != NULL ? pSettings->m_bShowCurrentFrame : pEngine->m_bShowCurrentFrame;
    return (nStyle & 2) != 0 || !bFrame;
}

BOOL ZKSetCursorOverButton(const RECT& rcButton, const POINT* pPt)
{
    if (pPt == NULL || !::PtInRect(&rcButton, *pPt))
        return FALSE;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}
