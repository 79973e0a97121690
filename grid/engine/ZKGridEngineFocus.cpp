#include "grid/engine/ZKGridEngine.h"

// Which windows count as inside the grid when the focus moves: an edit ends
// only when the focus leaves the grid, its descendants and the popups of its
// own cells (a drop list, a popup grid), which are top-level windows.

BOOL CZKGridEngine::IsWindowInsideGrid(HWND hWnd) const
{
    if (hWnd == NULL || m_pOwnerWnd == NULL || m_pOwnerWnd->m_hWnd == NULL)
        return FALSE;
    HWND hGrid = m_pOwnerWnd->m_hWnd;
    if (hWnd == hGrid || ::IsChild(hGrid, hWnd))
        return TRUE;
    for (int i = 0; i < m_cellPopups.GetSize(); ++i)
    {
        HWND hPopup = (HWND)m_cellPopups.GetAt(i);
        if (hWnd == hPopup || ::IsChild(hPopup, hWnd))
            return TRUE;
    }
    return FALSE;
}

void CZKGridEngine::RegisterCellPopup(HWND hWnd)
{
    if (hWnd == NULL)
        return;
    for (int i = 0; i < m_cellPopups.GetSize(); ++i)
        if ((HWND)m_cellPopups.GetAt(i) == hWnd)
            return;
    m_cellPopups.Add(hWnd);
}

void CZKGridEngine::UnregisterCellPopup(HWND hWnd)
{
    for (int i = m_cellPopups.GetSize() - 1; i >= 0; --i)
        if ((HWND)m_cellPopups.GetAt(i) == hWnd)
            m_cellPopups.RemoveAt(i);
}
