// The engine's list of live cell objects.

#include "grid/engine/ZKEngineCellList.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"

CZKCellList::CZKCellList() : m_nRowCount(0), m_nColCount(0), m_nFirstRow(0), m_nFirstCol(0) {}

CZKCellList::~CZKCellList()
{
    RemoveAll();
}

int CZKCellList::AppendRow()
{
    return 0;
}

void CZKCellList::Rebuild()
{
}

int CZKCellList::InsertRow(int nListRow)
{
    return 0;
}

int CZKCellList::InsertRowRenumber(int nListRow)
{
    return 0;
}

BOOL CZKCellList::RemoveRow(int nListRow)
{
    return FALSE;
}

POSITION CZKCellList::GetRowHead(int nListRow) const
{
    return NULL;
}

CZKGridCellObject* CZKCellList::GetCell(int nListRow, int nListCol) const
{
    return NULL;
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
    return NULL;
}
