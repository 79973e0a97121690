// Structure editing: append, delete, insert, move and copy rows and columns.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

BOOL CZKGridEngine::AppendColumns(const CString* pClassName, int nCount, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::AppendRows(const CString* pClassName, int nCount, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::DeleteColumns(int nFirst, int nCount, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::DeleteRows(int nFirst, int nCount, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::InsertColumns(const CString* pClassName, int nPosition, int nCount, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::InsertRows(const CString* pClassName, int nPosition, int nCount, BOOL bRedraw, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::MoveColumns(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::MoveRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::CopyColumns(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::CopyRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return 0;
}

