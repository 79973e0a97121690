#pragma once

#include "framework/ui/Gui.h"
#include "grid/res/TabsRes.h"

// Asks for a new name for the active tab; the caller sets the current name
// first. Any name is taken, an empty one too.
class CZKRenameTabDlg : public CDialog
{
public:
    explicit CZKRenameTabDlg(CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_RENAME_TAB };

    CEdit m_editName;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The whole name selected, so that typing replaces it.
    BOOL OnInitDialog() override;
};
