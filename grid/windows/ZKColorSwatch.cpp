/*
 * Runs the colour picker and paints the colour swatch for the format dialogs.
 */
#include "grid/windows/ZKColorSwatch.h"

BOOL ZKPickColor(CWnd* pParentWnd, COLORREF& cr)
{
    CColorDialog dlg(cr, 0, pParentWnd);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // A cancelled dialog returns earlier, so cr keeps the caller's colour.
    cr = dlg.GetColor();
    return TRUE;
}

HBRUSH ZKPaintSwatch(CDC* pDC, CWnd* pWnd, CBrush& brush, COLORREF crBack)
{
    pDC->SetBkMode(OPAQUE);
    pDC->SetBkColor(crBack);
    CRect rc;
    pWnd->GetClientRect(&rc);
    pDC->FillRect(&rc, &brush);
    return (HBRUSH)brush.m_hObject;
}
