#include "grid/windows/ZKInsertTabDlg.h"

CZKInsertTabDlg::CZKInsertTabDlg(CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd)
{
}

void CZKInsertTabDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_TAB_NAME, m_editName);
    DDX_Text(pDX, IDC_ZK_TAB_NAME, m_strName);
}

BOOL CZKInsertTabDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    m_editName.SetFocus();
    m_editName.SetSel(0, -1);
    return FALSE;
}
