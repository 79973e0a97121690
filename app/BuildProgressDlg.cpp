/*
 * Creates a modeless progress dialog from its constructor and copies its text members to the
 * controls through data exchange. Cancel tells the parent window first, then leaves a flag that
 * the build's waiting loop reads at its next timer tick.
 */
#include "app/BuildProgressDlg.h"

BEGIN_MESSAGE_MAP(CBuildProgressDlg, CDialog)
END_MESSAGE_MAP()

CBuildProgressDlg::CBuildProgressDlg(CWnd* pParent)
    : CDialog(CBuildProgressDlg::IDD, pParent), m_bCancelled(FALSE)
{
    Create(CBuildProgressDlg::IDD, pParent);
}

void CBuildProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROGRESS_FILE, m_strFile);
    DDX_Text(pDX, IDC_PROGRESS_NAME, m_strProject);
    DDX_Text(pDX, IDC_PROGRESS_STATUS, m_strStatus);
}

BOOL CBuildProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CBuildProgressDlg::OnCancel()
{
    if (m_pParentWnd != NULL && ::IsWindow(m_pParentWnd->m_hWnd))
        m_pParentWnd->SendMessage(WM_CANCELBUILD, 0, 0);
    CDialog::OnCancel();
    m_bCancelled = TRUE;
}
