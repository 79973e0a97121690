#include "grid/cells/ZKInPlaceControl.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"

void DestroyInPlaceControl(CZKGridCellObject* pCell, CWnd* pWnd, CZKInPlaceControl* pControl)
{
    pControl->ReleaseOwnerCell();
    CZKGridEngine* pEngine = pCell->m_pEngine;
    if (pWnd->m_hWnd != NULL)
    {
        CWnd* pGrid = pEngine != NULL ? pEngine->m_pOwnerWnd : NULL;
        if (pGrid != NULL && pGrid->m_hWnd != NULL && ::GetFocus() == pWnd->m_hWnd)
            pGrid->SetFocus();
        pWnd->DestroyWindow();
    }
    delete pControl;
    pCell->DeleteEditFont();
    if (pEngine != NULL && pEngine->m_pControlCell == pCell)
        pEngine->m_pControlCell = NULL;
    pCell->m_pLiveEditor = NULL;
}
