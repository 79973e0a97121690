#pragma once

#include "grid/windows/ZKTabNameDlg.h"

// Asks for a new name for the active tab; the caller sets the current name
// first. Any name is taken, an empty one too.
class CZKRenameTabDlg : public CZKTabNameDlg
{
public:
    explicit CZKRenameTabDlg(CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_RENAME_TAB };
};
