#pragma once
// What the Insert and Rename tab dialogs share: one edit for a tab's name,
// taken as it is, an empty name too.

#include "framework/ui/Gui.h"
#include "grid/res/TabsRes.h"

class CZKTabNameDlg : public CDialog
{
public:
    CZKTabNameDlg(UINT nIDTemplate, CWnd* pParentWnd);

    CEdit m_editName;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The whole name selected, so that typing replaces it.
    BOOL OnInitDialog() override;
};
