/*
 * Stores int pairs by widening each int to a pointer-sized slot and casting it back on the way
 * out. Copy and the loading half of Serialize both empty the map first and then append the pairs
 * in iteration order instead of going through SetAt.
 */
#include "grid/data/ZKIntMap.h"

BOOL CZKIntMap::Lookup(int key, int& value) const
{
    void* pValue = NULL;
    // On a miss, value keeps what the caller had in it.
    if (!CMapPtrToPtr::Lookup(KeyPtr(key), pValue))
        return FALSE;
    value = (int)(INT_PTR)pValue;
    return TRUE;
}

void CZKIntMap::GetNextAssoc(POSITION& rNextPosition, int& key, int& value) const
{
    void* pKey = NULL;
    void* pValue = NULL;
    CMapPtrToPtr::GetNextAssoc(rNextPosition, pKey, pValue);
    key = (int)(INT_PTR)pKey;
    value = (int)(INT_PTR)pValue;
}

void CZKIntMap::Copy(const CZKIntMap& other)
{
    // Without this test RemoveAll would empty the source before it is read.
    if (&other == this)
        return;
    RemoveAll();
    // The same table and the same chain order: the copy writes the same bytes.
    InitHashTable(other.GetHashTableSize(), FALSE);
    POSITION pos = other.GetStartPosition();
    while (pos != NULL)
    {
        int key, value;
        other.GetNextAssoc(pos, key, value);
        AppendAt(KeyPtr(key)) = KeyPtr(value);
    }
}

void CZKIntMap::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << (LONG)GetCount();
        POSITION pos = GetStartPosition();
        while (pos != NULL)
        {
            int key, value;
            GetNextAssoc(pos, key, value);
            ar << (LONG)key << (LONG)value;
        }
    }
    else
    {
        LONG nCount;
        ar >> nCount;
        RemoveAll();
        if (nCount <= 0)
            return;
        // A pair takes two 4-byte LONGs, so 3 pairs need 24 bytes; the cast keeps the product from
        // overflowing 32 bits.
        ar.CheckAvailable((ULONGLONG)nCount * 8);
        // In the order written, so that the map writes the same bytes again.
        for (LONG i = 0; i < nCount; i++)
        {
            LONG key, value;
            ar >> key >> value;
            AppendAt(KeyPtr((int)key)) = KeyPtr((int)value);
        }
    }
}
