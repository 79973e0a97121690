/*
 * Creates the popup window around a drop list and hands selection changes to the owning cell. The
 * constructor makes the window at once with no size, so it must be placed and shown before it can
 * be seen.
 */
#include "grid/cells/ZKCellListHost.h"
#include "grid/cells/ZKComboBoxCell.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNAMIC(CZKCellListHost, CWnd)

BEGIN_MESSAGE_MAP(CZKCellListHost, CWnd)
    ON_LBN_SELCHANGE(IDC_ZK_CELL_LIST, OnListSelChange)
END_MESSAGE_MAP()

namespace
{
CString s_strHostClass;
}

LPCTSTR CZKCellListHost::WindowClass()
{
    // The name is copied because AfxRegisterWndClass returns a buffer that a later call
    // overwrites.
    if (s_strHostClass.IsEmpty())
        s_strHostClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return s_strHostClass;
}

CZKCellListHost::CZKCellListHost(CZKComboBoxCell* pCell, CZKGridEngine* pEngine)
    : CZKInPlaceControl(pCell), m_pEngine(pEngine)
{
    HWND hOwner = NULL;
    // A popup is owned by a top-level window, so the grid's root is looked up; without a grid
    // window there is no owner.
    if (pEngine != NULL && pEngine->m_pOwnerWnd != NULL && pEngine->m_pOwnerWnd->m_hWnd != NULL)
        hOwner = ::GetAncestor(pEngine->m_pOwnerWnd->m_hWnd, GA_ROOT);
    CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, WindowClass(), "", WS_POPUP | WS_BORDER, 0, 0, 0,
             0, hOwner, NULL);
}

CZKComboBoxCell* CZKCellListHost::GetCell() const
{
    return static_cast<CZKComboBoxCell*>(m_pOwnerCell);
}

void CZKCellListHost::OnListSelChange()
{
    if (CZKComboBoxCell* pCell = GetCell())
        pCell->OnListSelChange();
}
