// The engine's list of live cell objects: one per visible cell position,
// row-major, with the position of each list row's first cell kept as its
// head. List nodes stay where they are across inserts and removals, so the
// heads of the other rows stay valid.

#include "grid/engine/ZKEngineCellList.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKRowSettings.h"

CZKCellList::CZKCellList() : CObList(10), m_nRowCount(0), m_nColCount(0), m_nFirstRow(0), m_nFirstCol(0) {}

CZKCellList::~CZKCellList()
{
    RemoveAll();
}

// Makes one row of cells and puts it before the node at pos (at the end
// for NULL); answers the position of its first cell.
POSITION CZKCellList::MakeRow(int nListRow, POSITION pos)
{
    POSITION head = NULL;
    for (int col = 0; col < m_nColCount; ++col)
    {
        CZKGridCellObject* pCell = CreateCell(nListRow, col);
        if (pCell == NULL)
            continue;
        POSITION at = pos != NULL ? InsertBefore(pos, pCell) : AddTail(pCell);
        if (head == NULL)
            head = at;
        pCell->LoadSettings();
    }
    return head;
}

int CZKCellList::AppendRow()
{
    int nRow = (int)m_rowHeads.GetSize();
    m_rowHeads.Add(MakeRow(nRow, NULL));
    return nRow;
}

void CZKCellList::Rebuild()
{
    RemoveAll();
    if (m_nColCount == 0)
        return;
    for (int row = 0; row < m_nRowCount; ++row)
        AppendRow();
}

int CZKCellList::InsertRow(int nListRow)
{
    int nHeads = (int)m_rowHeads.GetSize();
    if (nListRow < 0 || nListRow > nHeads)
        return nListRow;
    POSITION before = nListRow < nHeads ? (POSITION)m_rowHeads[nListRow] : NULL;
    m_rowHeads.InsertAt(nListRow, MakeRow(nListRow, before));
    return nListRow;
}

int CZKCellList::InsertRowRenumber(int nListRow)
{
    InsertRow(nListRow);
    if (nListRow + 1 < (int)m_rowHeads.GetSize())
    {
        POSITION pos = (POSITION)m_rowHeads[nListRow + 1];
        while (pos != NULL)
            ++((CZKGridCellObject*)GetNext(pos))->m_nRow;
    }
    return nListRow;
}

BOOL CZKCellList::RemoveRow(int nListRow)
{
    if (nListRow < 0 || nListRow >= (int)m_rowHeads.GetSize())
        return TRUE;
    POSITION pos = (POSITION)m_rowHeads[nListRow];
    for (int col = 0; col < m_nColCount && pos != NULL; ++col)
    {
        POSITION at = pos;
        delete (CZKGridCellObject*)GetNext(pos);
        RemoveAt(at);
    }
    m_rowHeads.RemoveAt(nListRow);
    return TRUE;
}

POSITION CZKCellList::GetRowHead(int nListRow) const
{
    if (nListRow < 1 || nListRow >= (int)m_rowHeads.GetSize())
        return NULL;
    return (POSITION)m_rowHeads[nListRow];
}

CZKGridCellObject* CZKCellList::GetCell(int nListRow, int nListCol) const
{
    if ((unsigned)nListRow >= (unsigned)m_rowHeads.GetSize() || (unsigned)nListCol >= (unsigned)m_nColCount)
        return NULL;
    POSITION pos = (POSITION)m_rowHeads[nListRow];
    for (int col = 0; col < nListCol && pos != NULL; ++col)
        GetNext(pos);
    return pos != NULL ? (CZKGridCellObject*)GetAt(pos) : NULL;
}

void CZKCellList::RemoveAll()
{
    POSITION pos = GetHeadPosition();
    while (pos != NULL)
        delete (CZKGridCellObject*)GetNext(pos);
    CObList::RemoveAll();
    m_rowHeads.RemoveAll();
}

CZKGridCellObject* CZKEngineCellList::CreateCell(int nListRow, int nListCol)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (pEngine == NULL)
        return NULL;
    int nFixedRows = pEngine->m_nFixedRows + pEngine->m_nFrozenRows;
    int nFixedCols = pEngine->m_nFixedCols + pEngine->m_nFrozenCols;
    int nRow = nListRow >= nFixedRows ? nListRow + (pEngine->m_nFirstVisibleRow - nFixedRows) : nListRow;
    int nCol = nListCol >= nFixedCols ? nListCol + (pEngine->m_nFirstVisibleCol - nFixedCols) : nListCol;

    CRuntimeClass* pClass = pEngine->GetCellClass(nRow, nCol, -1);
    CObject* pObject = pClass != NULL ? pClass->CreateObject() : NULL;
    CZKGridCellObject* pCell = pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CZKGridCellObject))
                                   ? static_cast<CZKGridCellObject*>(pObject)
                                   : NULL;
    if (pCell == NULL)
    {
        // A class that is not a cell (or cannot be made) still gets a plain cell:
        // every visible position must have one.
        delete pObject;
        pCell = new CZKGridCellObject;
    }
    pCell->m_pEngine = pEngine;
    pCell->m_nRow = nRow;
    pCell->m_nCol = nCol;

    CZKCellSettings* pCellSettings = pEngine->GetCellSettings(nRow, nCol, -1);
    CZKRowSettings* pRowSettings = pEngine->GetRowSettings(nRow, -1);
    CZKColumnSettings* pColSettings = pEngine->GetColumnSettings(nCol, -1);
    pEngine->ApplyCellSettings(pCellSettings, pRowSettings != NULL ? &pRowSettings->m_settings : NULL,
                               pColSettings != NULL ? &pColSettings->m_settings : NULL, pCell);
    return pCell;
}
