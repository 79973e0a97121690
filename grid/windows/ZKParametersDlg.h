#pragma once
// The Parameters dialog: shows the parameters of a query request and lets
// the user give each a value, on copies until OK.

#include "framework/ui/Gui.h"
#include "grid/data/ZKParamInfo.h"

#include <memory>
#include <vector>

class CZKDatabaseRequest;

class CZKParametersDlg : public CDialog
{
public:
    CZKParametersDlg(CZKDatabaseRequest* pRequest, CWnd* pParentWnd = NULL);
    ~CZKParametersDlg() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnApply();
    void OnSelChangeList();

    // A changed Value text becomes the shown parameter's value (VT_BSTR).
    void KeepTypedValue();

    CZKDatabaseRequest* m_pRequest;
    // One copy per parameter of the request, in its order; empty where the
    // request holds something else.
    std::vector<std::unique_ptr<CZKParamInfo>> m_copies;
    // The copy whose name and value the edits show, or NULL.
    CZKParamInfo* m_pShown;

    DECLARE_MESSAGE_MAP()
};
