#pragma once
// A sheet's int -> CObject* map. It does not own what it holds (the sheet
// deletes it) and its own archive operation writes nothing. The accessors
// are inline: a sheet's cells are reached through two of these maps.

#include "framework/core/Core.h"

class CSheetMap : public CMapPtrToPtr
{
public:
    explicit CSheetMap(int nBlockSize = 10) : CMapPtrToPtr(nBlockSize) {}

    BOOL Lookup(int key, CObject*& value) const
    {
        void* pValue = NULL;
        if (!CMapPtrToPtr::Lookup((void*)(INT_PTR)key, pValue))
            return FALSE;
        value = (CObject*)pValue;
        return TRUE;
    }
    void SetAt(int key, CObject* value) { CMapPtrToPtr::SetAt((void*)(INT_PTR)key, value); }
    BOOL RemoveKey(int key) { return CMapPtrToPtr::RemoveKey((void*)(INT_PTR)key); }
    void GetNextAssoc(POSITION& rNextPosition, int& key, CObject*& value) const
    {
        void* pKey = NULL;
        void* pValue = NULL;
        CMapPtrToPtr::GetNextAssoc(rNextPosition, pKey, pValue);
        key = (int)(INT_PTR)pKey;
        value = (CObject*)pValue;
    }

    void Serialize(CArchive& ar) override;
};
