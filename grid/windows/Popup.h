#pragma once
// A small borderless top-level window that lives only while it has the
// focus: it is created hidden, shown by its user, and destroys and deletes
// itself as soon as it loses the focus. Whoever made one must not use the
// pointer after that; it is always allocated with new.

#include "framework/ui/Gui.h"

class CPopup : public CWnd
{
    DECLARE_DYNCREATE(CPopup)
public:
    // Creates the hidden window at once: no parent, no owner, 112 x 96 at
    // (0, 0). When that fails the object stays, without a window (m_hWnd
    // NULL), for its maker to delete.
    CPopup();
    ~CPopup() override;

    // The window class every popup uses, registered by the first one.
    static LPCTSTR GetPopupClassName();
    // The id of "Popup Lost Focus", posted by a popup to itself.
    static UINT GetLostFocusMessage();

protected:
    // The window is gone: the object goes with it.
    void PostNcDestroy() override;

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnPopupLostFocus(WPARAM wParam, LPARAM lParam);

    static UINT s_msgPopupLostFocus;

    DECLARE_MESSAGE_MAP()
};
