#pragma once
// The SQL dialog: edits a query text; QBE lets the data source edit it.

#include "framework/ui/Gui.h"

class CZKDataSource;

class CZKSQLDlg : public CDialog
{
public:
    // The data source may be NULL (QBE then does nothing). OK puts the
    // edited text into *pQuery, Cancel leaves it.
    CZKSQLDlg(CZKDataSource* pDataSource, CString* pQuery, CWnd* pParentWnd = NULL);

    // The text being edited.
    CString m_strQuery;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnQBE();

    CZKDataSource* m_pDataSource;
    CString* m_pQuery;

    DECLARE_MESSAGE_MAP()
};
