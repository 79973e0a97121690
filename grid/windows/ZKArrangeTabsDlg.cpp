/*
 * Uses the list box as the working copy of the tab order. OnInitDialog fills it from m_tabs with
 * each tab's pointer as item data, the buttons rearrange only the list, and OnOK rebuilds m_tabs
 * from it, so cancelling leaves the caller's array as it was.
 */
#include "grid/windows/ZKArrangeTabsDlg.h"

#include "grid/windows/ZKWindowTab.h"

BEGIN_MESSAGE_MAP(CZKArrangeTabsDlg, CDialog)
    ON_BN_CLICKED(IDC_ZK_TAB_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_ZK_TAB_MOVE_DOWN, OnMoveDown)
    ON_LBN_SELCHANGE(IDC_ZK_TAB_LIST, OnSelChange)
END_MESSAGE_MAP()

CZKArrangeTabsDlg::CZKArrangeTabsDlg(CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_nSelection(0)
{
}

void CZKArrangeTabsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_TAB_MOVE_UP, m_btnMoveUp);
    DDX_Control(pDX, IDC_ZK_TAB_MOVE_DOWN, m_btnMoveDown);
    DDX_Control(pDX, IDC_ZK_TAB_LIST, m_listTabs);
}

BOOL CZKArrangeTabsDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_listTabs; the list can't be filled
    // before that.
    CDialog::OnInitDialog();
    for (int i = 0; i < m_tabs.GetSize(); ++i)
    {
        const CZKWindowTab* pTab = static_cast<const CZKWindowTab*>(m_tabs.GetAt(i));
        const int nItem = m_listTabs.AddString(pTab != NULL ? pTab->GetName() : CString());
        m_listTabs.SetItemData(nItem, (DWORD_PTR)m_tabs.GetAt(i));
    }
    m_listTabs.SetCurSel(m_nSelection);
    UpdateButtons();
    CenterWindow();
    return TRUE;
}

void CZKArrangeTabsDlg::OnOK()
{
    // Drops only the pointers; the tabs live on and are read back from the item data.
    m_tabs.RemoveAll();
    for (int i = 0; i < m_listTabs.GetCount(); ++i)
        m_tabs.Add(reinterpret_cast<CObject*>(m_listTabs.GetItemData(i)));
    m_nSelection = m_listTabs.GetCurSel();
    EndDialog(IDOK);
}

void CZKArrangeTabsDlg::UpdateButtons()
{
    const int nSel = m_listTabs.GetCurSel();
    const int nCount = m_listTabs.GetCount();
    // With three tabs, selection 0 allows only down and selection 2 only up.
    m_btnMoveUp.EnableWindow(nSel > 0);
    // With nothing selected there is nothing to move down.
    m_btnMoveDown.EnableWindow(nSel >= 0 && nSel < nCount - 1);
}

void CZKArrangeTabsDlg::MoveSelected(int nStep)
{
    const int nSel = m_listTabs.GetCurSel();
    const int nTo = nSel + nStep;
    // A disabled button still takes BM_CLICK: check the move itself.
    if (nSel < 0 || nTo < 0 || nTo >= m_listTabs.GetCount())
        return;
    CString strText;
    m_listTabs.GetText(nSel, strText);
    // Text and data must be read before the deletion loses them. nTo needs no correction
    // afterwards: moving B down in A B C deletes index 1, leaving A C, and inserting at 2 gives A
    // C B.
    const DWORD_PTR dwData = m_listTabs.GetItemData(nSel);
    m_listTabs.DeleteString((UINT)nSel);
    const int nItem = m_listTabs.InsertString(nTo, strText);
    m_listTabs.SetItemData(nItem, dwData);
    m_listTabs.SetCurSel(nItem);
    // SetCurSel sends no LBN_SELCHANGE, so the buttons are refreshed here.
    UpdateButtons();
}

void CZKArrangeTabsDlg::OnMoveUp()
{
    MoveSelected(-1);
}

void CZKArrangeTabsDlg::OnMoveDown()
{
    MoveSelected(+1);
}

void CZKArrangeTabsDlg::OnSelChange()
{
    UpdateButtons();
}
