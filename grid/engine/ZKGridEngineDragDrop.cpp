// OLE drag and drop of cell blocks.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

COleDataSource* CZKGridEngine::CreateOleDataSource()
{
    return NULL;
}

DROPEFFECT CZKGridEngine::GetAllowedDropEffects()
{
    return 0;
}

BOOL CZKGridEngine::CanAcceptData(COleDataObject* pData)
{
    return 0;
}

void CZKGridEngine::GetDropText(COleDataObject* pData, int* pRows, int* pCols, CString& text)
{
}

DROPEFFECT CZKGridEngine::GetDropEffect(DWORD dwKeyState, POINT point)
{
    return 0;
}

BOOL CZKGridEngine::DropMove(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text)
{
    return 0;
}

BOOL CZKGridEngine::DropCopy(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text)
{
    return 0;
}

BOOL CZKGridEngine::DropText(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text)
{
    return 0;
}

void CZKGridEngine::EnableOleDragDrop()
{
}
