#pragma once

#include "grid/windows/ZKTabNameDlg.h"

// Asks for the name of a new tab. Any name is taken, an empty one too.
class CZKInsertTabDlg : public CZKTabNameDlg
{
public:
    explicit CZKInsertTabDlg(CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_INSERT_TAB };
};
