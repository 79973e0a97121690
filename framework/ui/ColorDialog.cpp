/*
 * Shows the Windows colour picker from a CHOOSECOLOR that the constructor fills and DoModal passes
 * on, so the chosen colour is read back from the same m_cc.
 */
#include "framework/ui/ColorDialog.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CColorDialog, CObject)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
{
    memset(&m_cc, 0, sizeof(m_cc));
    m_cc.lStructSize = sizeof(m_cc);
    CWnd* pOwner = pParentWnd != NULL ? pParentWnd : AfxGetMainWnd();
    m_cc.hwndOwner = pOwner != NULL ? pOwner->m_hWnd : NULL;
    m_cc.rgbResult = clrInit;
    // The picker writes edited custom colours back into this static array, so they carry over to
    // the next dialog.
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    // ChooseColor gives FALSE both for a cancel and for an error, so either one comes back as
    // IDCANCEL.
    return ::ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    static COLORREF s_colors[16] = { 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                     0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF };
    return s_colors;
}
