#pragma once

#include "framework/ui/Gui.h"
#include "grid/res/TabsRes.h"

// Asks for the name of a new tab. Any name is taken, an empty one too.
class CZKInsertTabDlg : public CDialog
{
public:
    explicit CZKInsertTabDlg(CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_INSERT_TAB };

    CEdit m_editName;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The whole name selected, so that typing replaces it.
    BOOL OnInitDialog() override;
};
