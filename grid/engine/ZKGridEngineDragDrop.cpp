// OLE drag and drop of cell blocks.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDropTarget.h"
#include "grid/engine/ZKOleDragHook.h"
#include <cstring>

// Serves both ends of an OLE drag of cells, with CF_TEXT as the exchange format. On the source
// side the selected cells become one text block inside a data source that is handed to the caller.
// On the target side the dropped block is read back, bounded and measured, then pasted; when whole
// rows or columns are selected, they can be moved or copied inside the grid instead. The areas in
// m_rcBands decide where a drop is accepted. EnableOleDragDrop ties the drop target to this engine
// and registers it for the window.
COleDataSource* CZKGridEngine::CreateOleDataSource()
{
    BuildSelectedCellList();
    CString text;
    GetSelectionText(text);
    COleDataSource* pSource = new COleDataSource;
    if (text.IsEmpty())
        return pSource;
    // The count takes in the ending NUL that CF_TEXT carries: a text of 5 characters needs 6
    // bytes.
    const SIZE_T nBytes = (SIZE_T)text.GetLength() + 1;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
    if (hText == NULL)
        return pSource;
    void* pBytes = ::GlobalLock(hText);
    if (pBytes == NULL)
    {
        ::GlobalFree(hText);
        return pSource;
    }
    std::memcpy(pBytes, (LPCSTR)text, nBytes);
    ::GlobalUnlock(hText);
    // The data source owns the block from here on, so this method must not free it any more.
    pSource->CacheGlobalData(CF_TEXT, hText);
    return pSource;
}

DROPEFFECT CZKGridEngine::GetAllowedDropEffects()
{
    return DROPEFFECT_SCROLL | DROPEFFECT_COPY | DROPEFFECT_MOVE;
}

BOOL CZKGridEngine::CanAcceptData(COleDataObject* pData)
{
    return pData != NULL && pData->IsDataAvailable(CF_TEXT);
}

void CZKGridEngine::GetDropText(COleDataObject* pData, int* pRows, int* pCols, CString& text)
{
    // The results are cleared before the first early return, so a refused or unreadable drop
    // leaves 0 rows, 0 columns and an empty text.
    if (pRows != NULL)
        *pRows = 0;
    if (pCols != NULL)
        *pCols = 0;
    text.Empty();
    if (!CanAcceptData(pData))
        return;
    HGLOBAL hText = pData->GetGlobalData(CF_TEXT);
    if (hText == NULL)
        return;
    // Another program's block need not end in a NUL: read no further than it.
    const SIZE_T nSize = ::GlobalSize(hText);
    const char* pBytes = (const char*)::GlobalLock(hText);
    if (pBytes != NULL)
    {
        const void* pEnd = std::memchr(pBytes, 0, nSize);
        // Without a NUL the whole block counts as text: 8 bytes with a NUL at offset 3 give 3
        // characters, 8 bytes without one give 8.
        const SIZE_T nLength = pEnd != NULL ? (SIZE_T)((const char*)pEnd - pBytes) : nSize;
        if (nLength < 0x7FFFFFFF)
            text = CString(pBytes, (int)nLength);
        ::GlobalUnlock(hText);
    }
    ::GlobalFree(hText);
    CountTextBlock(text, pRows, pCols);
}

DROPEFFECT CZKGridEngine::GetDropEffect(DWORD dwKeyState, POINT point)
{
    // Selected rows drop below the fixed rows, selected columns right of the fixed columns, other
    // cells in the data area; with both flags set no area limits the drop.
    const RECT* pArea = &m_rcBands[2];
    if (m_bSelRows && m_bSelCols)
        pArea = NULL;
    else if (m_bSelRows)
        pArea = &m_rcBands[1];
    else if (m_bSelCols)
        pArea = &m_rcBands[0];
    if (pArea != NULL && !::PtInRect(pArea, point))
        return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// Rows and columns refused by the move itself (onto themselves) still count
// as handled: the drop must not go on to erase and paste them.
BOOL CZKGridEngine::DropMove(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text)
{
    RECT range;
    // FALSE means that nothing was done here: there is no selection range, or neither whole rows
    // nor whole columns are selected.
    if (!GetSelectionRange(&range, 0))
        return FALSE;
    if (m_bSelRows)
        MoveRows(range.top, range.bottom, nRow, TRUE, m_nCurrentSheet);
    else if (m_bSelCols)
        MoveColumns(range.left, range.right, nCol, TRUE, m_nCurrentSheet);
    else
        return FALSE;
    OnStructureChanged(this, TRUE);
    return TRUE;
}

BOOL CZKGridEngine::DropCopy(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text)
{
    RECT range;
    if (!GetSelectionRange(&range, 0))
        return FALSE;
    if (m_bSelRows)
        CopyRows(range.top, range.bottom, nRow, TRUE, m_nCurrentSheet);
    else if (m_bSelCols)
        CopyColumns(range.left, range.right, nCol, TRUE, m_nCurrentSheet);
    else
        return FALSE;
    OnStructureChanged(this, TRUE);
    return TRUE;
}

BOOL CZKGridEngine::DropText(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text)
{
    PasteText(text, nRow, nCol, nRows, nCols);
    return TRUE;
}

void CZKGridEngine::EnableOleDragDrop()
{
    // The old hook goes whole, and its drop target with it (revoked), so the
    // window can take the new one.
    if (m_pDragHook != NULL)
    {
        m_pDragHook->Cleanup();
        delete m_pDragHook;
        m_pDragHook = NULL;
    }
    delete m_pGridDropTarget;
    m_pGridDropTarget = NULL;

    m_pDragHook = new CZKOleDragHook(this);
    m_pGridDropTarget = new CZKGridDropTarget;
    // The engine is set before Register, because drag callbacks can arrive as soon as the window
    // is registered.
    m_pGridDropTarget->m_pEngine = this;
    if (m_pOwnerWnd != NULL && m_pOwnerWnd->m_hWnd != NULL)
        m_pGridDropTarget->Register(m_pOwnerWnd);
    SetAllowDrag(TRUE, FALSE, -1);
}
