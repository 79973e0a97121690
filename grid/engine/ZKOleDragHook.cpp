// Starting an OLE drag from a grid.

#include "grid/engine/ZKOleDragHook.h"
#include "grid/engine/ZKGridDropTarget.h"

void CZKOleDragHook::Cleanup()
{
    if (m_pEngine != NULL)
    {
        delete m_pEngine->m_pGridDropTarget;
        // Clearing the pointer lets Cleanup run again, as it does when the destructor follows an
        // explicit call, without deleting the target twice.
        m_pEngine->m_pGridDropTarget = NULL;
    }
}

CZKOleDragHook::~CZKOleDragHook()
{
    // Reaches through m_pEngine, so a non-NULL engine must still be alive when the hook is
    // destroyed.
    Cleanup();
}

BOOL CZKOleDragHook::StartDrag(int x, int y)
{
    if (m_pEngine == NULL)
        return FALSE;
    COleDataSource* pSource = m_pEngine->CreateOleDataSource();
    const DROPEFFECT allowed = m_pEngine->GetAllowedDropEffects();
    POINT cursor;
    ::GetCursorPos(&cursor);
    // Screen coordinates, as DoDragDrop expects: a cursor at (100, 50) gives the box (96, 46) to
    // (104, 54).
    const CRect start(cursor.x - 4, cursor.y - 4, cursor.x + 4, cursor.y + 4);
    DROPEFFECT effect = DROPEFFECT_NONE;
    if (pSource != NULL)
        effect = pSource->DoDragDrop(allowed, &start);
    delete pSource;
    if (effect != DROPEFFECT_NONE)
        return TRUE;
    // The pre-drag loop swallowed the button-up that ended it.
    CWnd* pOwner = m_pEngine->GetOwnerWindow();
    if (pOwner != NULL && pOwner->m_hWnd != NULL)
        pOwner->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    return FALSE;
}
