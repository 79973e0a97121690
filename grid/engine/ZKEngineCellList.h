#pragma once
// The engine's live cell objects, one per visible cell position, row-major
// in one list; each list row's first cell is remembered as its head.

#include "framework/core/Core.h"

class CZKGridCellObject;
class CZKGridEngine;

class CZKCellList : public CObList
{
public:
    CZKCellList();
    ~CZKCellList() override;

    // Makes the cell of one visible position; the engine's list knows how.
    virtual CZKGridCellObject* CreateCell(int nListRow, int nListCol) = 0;

    int AppendRow();
    void Rebuild();
    int InsertRow(int nListRow);
    int InsertRowRenumber(int nListRow);
    BOOL RemoveRow(int nListRow);
    // NULL for row 0: painters start at the list head and ask for rows 1, 2, ...
    POSITION GetRowHead(int nListRow) const;
    CZKGridCellObject* GetCell(int nListRow, int nListCol) const;
    // Deletes every cell object and empties the list and the row heads.
    void RemoveAll();

    int m_nRowCount;
    int m_nColCount;
    int m_nFirstRow;
    int m_nFirstCol;
    CPtrArray m_rowHeads;   // POSITION of each list row's first cell

protected:
    // One row of cells before the node at pos (at the end for NULL); answers
    // the position of its first cell.
    POSITION MakeRow(int nListRow, POSITION pos);
};

class CZKEngineCellList : public CZKCellList
{
public:
    CZKEngineCellList() : m_pEngine(NULL) {}

    CZKGridCellObject* CreateCell(int nListRow, int nListCol) override;

    CZKGridEngine* m_pEngine;   // set by the engine before every rebuild
};
