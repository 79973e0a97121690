/*
 * Measures texts in the control's own font and returns the largest width in logical units, 0 when
 * there are no texts.
 */
#include "grid/cells/ZKWidestText.h"

int ZKWidestText(CWnd* pControl, int nCount, const std::function<CString(int)>& pfnText)
{
    CDC* pDC = pControl->GetDC();
    if (pDC == NULL)
        return -1;
    // A window's device context need not carry the control's font, so it is selected before
    // anything is measured.
    HGDIOBJ hOld = ::SelectObject(pDC->m_hDC, (HFONT)pControl->SendMessage(WM_GETFONT, 0, 0));
    int nWidest = 0;
    for (int i = 0; i < nCount; ++i)
    {
        const CString text = pfnText(i);
        SIZE size = { 0, 0 };
        ::GetTextExtentPoint32(pDC->m_hDC, text, text.GetLength(), &size);
        if (size.cx > nWidest)
            nWidest = size.cx;
    }
    if (hOld != NULL)
        ::SelectObject(pDC->m_hDC, hOld);
    pControl->ReleaseDC(pDC);
    return nWidest;
}
