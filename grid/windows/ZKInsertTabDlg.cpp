/*
 * Supplies the insert-tab template; everything else comes from the base class.
 */
#include "grid/windows/ZKInsertTabDlg.h"

CZKInsertTabDlg::CZKInsertTabDlg(CWnd* pParentWnd)
    : CZKTabNameDlg(IDD, pParentWnd)
{
}
