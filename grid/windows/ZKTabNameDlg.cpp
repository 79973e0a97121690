/*
 * Moves a tab's name between the edit and m_strName, and opens with it selected.
 */
#include "grid/windows/ZKTabNameDlg.h"

CZKTabNameDlg::CZKTabNameDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd)
{
}

void CZKTabNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_TAB_NAME, m_editName);
    DDX_Text(pDX, IDC_ZK_TAB_NAME, m_strName);
}

BOOL CZKTabNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    m_editName.SetFocus();
    m_editName.SetSel(0, -1);
    // FALSE keeps the focus set above; TRUE would let the dialog manager choose.
    return FALSE;
}
