#pragma once
// The borderless top-most popup that holds a combo-box cell's drop list, so
// that the list can reach past the grid window. It passes the list's
// selection changes to the cell.

#include "framework/ui/Gui.h"
#include "grid/cells/ZKInPlaceControl.h"

class CZKComboBoxCell;
class CZKGridEngine;

class CZKCellListHost : public CWnd, public CZKInPlaceControl
{
    DECLARE_DYNAMIC(CZKCellListHost)
public:
    // Creates the hidden window at once, owned by the grid's top-level window.
    CZKCellListHost(CZKComboBoxCell* pCell, CZKGridEngine* pEngine);

    CZKComboBoxCell* GetCell() const;
    // The window class, registered on first use.
    static LPCTSTR WindowClass();

    CZKGridEngine* m_pEngine;

protected:
    afx_msg void OnListSelChange();

    DECLARE_MESSAGE_MAP()
};
