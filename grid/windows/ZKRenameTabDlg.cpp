/*
 * Supplies the rename-tab template; everything else comes from the base class.
 */
#include "grid/windows/ZKRenameTabDlg.h"

CZKRenameTabDlg::CZKRenameTabDlg(CWnd* pParentWnd)
    : CZKTabNameDlg(IDD, pParentWnd)
{
}
