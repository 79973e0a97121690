#pragma once
// An int -> int map in the pointer-sized slots of the framework's map, with
// its own archive body (count, then key/value pairs in iteration order).
// Loading and Copy keep the order of the pairs, so a map read or copied
// writes the bytes of the original.

#include "framework/core/Core.h"

class CZKIntMap : public CMapPtrToPtr
{
public:
    CZKIntMap() : CMapPtrToPtr(10) {}

    void SetAt(int key, int value) { CMapPtrToPtr::SetAt(KeyPtr(key), KeyPtr(value)); }
    BOOL Lookup(int key, int& value) const;
    BOOL RemoveKey(int key) { return CMapPtrToPtr::RemoveKey(KeyPtr(key)); }
    void GetNextAssoc(POSITION& rNextPosition, int& key, int& value) const;

    void Copy(const CZKIntMap& other);
    void Serialize(CArchive& ar) override;

private:
    static void* KeyPtr(int n) { return (void*)(INT_PTR)n; }
};
