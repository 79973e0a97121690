#pragma once
// A sheet's int -> CObject* map. It does not own what it holds (the sheet
// deletes it) and its own archive operation writes nothing.

#include "framework/Core.h"

class CSheetMap : public CMapPtrToPtr
{
public:
    CSheetMap() {}

    BOOL Lookup(int key, CObject*& value) const;
    void SetAt(int key, CObject* value) { CMapPtrToPtr::SetAt((void*)(INT_PTR)key, value); }
    BOOL RemoveKey(int key) { return CMapPtrToPtr::RemoveKey((void*)(INT_PTR)key); }
    void GetNextAssoc(POSITION& rNextPosition, int& key, CObject*& value) const;

    void Serialize(CArchive& ar) override;
};
