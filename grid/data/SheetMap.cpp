#include "grid/data/SheetMap.h"

BOOL CSheetMap::Lookup(int key, CObject*& value) const
{
    void* pValue = NULL;
    if (!CMapPtrToPtr::Lookup((void*)(INT_PTR)key, pValue))
        return FALSE;
    value = (CObject*)pValue;
    return TRUE;
}

void CSheetMap::GetNextAssoc(POSITION& rNextPosition, int& key, CObject*& value) const
{
    void* pKey = NULL;
    void* pValue = NULL;
    CMapPtrToPtr::GetNextAssoc(rNextPosition, pKey, pValue);
    key = (int)(INT_PTR)pKey;
    value = (CObject*)pValue;
}

// The sheet writes its maps' contents itself.
void CSheetMap::Serialize(CArchive&) {}
