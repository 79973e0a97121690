/*
 * Edits a copy of the caller's query text and writes it back only on OK.
 */
#include "grid/windows/ZKSQLDlg.h"
#include "grid/data/ZKDataSource.h"
#include "grid/res/GridRes.h"

BEGIN_MESSAGE_MAP(CZKSQLDlg, CDialog)
    ON_BN_CLICKED(IDC_ZK_SQL_QBE, OnQBE)
END_MESSAGE_MAP()

CZKSQLDlg::CZKSQLDlg(CZKDataSource* pDataSource, CString* pQuery, CWnd* pParentWnd)
    : CDialog(IDD_ZK_SQL, pParentWnd), m_pDataSource(pDataSource), m_pQuery(pQuery)
{
    if (pQuery != NULL)
        m_strQuery = *pQuery;
}

void CZKSQLDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZK_SQL_TEXT, m_strQuery);
}

void CZKSQLDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pQuery != NULL)
        *m_pQuery = m_strQuery;
    EndDialog(IDOK);
}

void CZKSQLDlg::OnQBE()
{
    // Reading the control first hands EditQuery the text as typed so far. The result is then shown
    // but reaches the caller's string only through OnOK.
    if (m_pDataSource == NULL || !UpdateData(TRUE))
        return;
    m_pDataSource->EditQuery(&m_strQuery);
    UpdateData(FALSE);
}
