/*
 * Keeps int keys in MFC's pointer map by casting them through INT_PTR, so that GetNextAssoc casts
 * back to the same int, negative keys included. The map never deletes the objects its values point
 * to.
 */
#pragma once
// An int -> pointer map (the engine's row and column keyed assignments).

#include "framework/core/Core.h"

class CZKPtrMap : public CMapPtrToPtr
{
public:
    CZKPtrMap() : CMapPtrToPtr(10) {}

    void SetAt(int key, void* value) { CMapPtrToPtr::SetAt((void*)(INT_PTR)key, value); }
    BOOL Lookup(int key, void*& value) const { return CMapPtrToPtr::Lookup((void*)(INT_PTR)key, value); }
    BOOL RemoveKey(int key) { return CMapPtrToPtr::RemoveKey((void*)(INT_PTR)key); }
    void GetNextAssoc(POSITION& rNextPosition, int& key, void*& value) const
    {
        void* pKey = NULL;
        CMapPtrToPtr::GetNextAssoc(rNextPosition, pKey, value);
        key = (int)(INT_PTR)pKey;
    }
};
