/*
 * Asks the engine for a cell's valid strings by index from 0 and stops at the first index that has
 * none.
 */
#include "grid/cells/ZKForEachValidString.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"

#include <climits>

void ZKForEachValidString(CZKGridCellObject* pCell, const std::function<void(int, const CString&, DWORD_PTR)>& fn)
{
    CString text;
    for (int i = 0; i < INT_MAX; ++i)
    {
        DWORD_PTR value = 0;
        if (!pCell->m_pEngine->GetValidStringEntry(pCell->m_nRow, pCell->m_nCol, text, &value, i))
            break;
        fn(i, text, value);
    }
}
