#pragma once
#include "framework/ui/Layer.h"
// CColorDialog: the common Color dialog.

#include "framework/ui/Wnd.h"

class CColorDialog : public CObject
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    // Opens on clrInit (CC_RGBINIT is added).
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

    CHOOSECOLOR m_cc;

    virtual INT_PTR DoModal();            // IDOK or IDCANCEL
    COLORREF GetColor() const { return m_cc.rgbResult; }

    // The sixteen custom colours every Color dialog of the program shares.
    static COLORREF* PASCAL GetSavedCustomColors();
};
