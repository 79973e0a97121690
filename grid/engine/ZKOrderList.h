#pragma once
// An ordered subset of key objects, positions counted from 1 (the engine's
// list-click order; cells ask it for their position).

#include "framework/core/Core.h"

class CZKCellKey : public CObject
{
public:
    explicit CZKCellKey(int nFirst = 0, int nSecond = 0) : m_nFirst(nFirst), m_nSecond(nSecond) {}
    CZKCellKey(const CZKCellKey& other) : CObject(), m_nFirst(other.m_nFirst), m_nSecond(other.m_nSecond) {}
    CZKCellKey& operator=(const CZKCellKey& other)
    {
        m_nFirst = other.m_nFirst;
        m_nSecond = other.m_nSecond;
        return *this;
    }
    ~CZKCellKey() override {}

    virtual BOOL IsEqual(const CZKCellKey* pOther) const
    {
        return m_nFirst == pOther->m_nFirst && m_nSecond == pOther->m_nSecond;
    }

    int m_nFirst;
    int m_nSecond;
};

class CZKOrderList : public CObject
{
public:
    CZKOrderList() {}
    ~CZKOrderList() override;

    // Takes ownership of the key; answers its index in the keys. The key has
    // no position until it is inserted.
    int AddKey(CZKCellKey* pKey);

    // 1-based position of the held key equal to key; 0 when none or unplaced.
    int GetPosition(const CZKCellKey& key) const;
    // Places the held key equal to key at the position (limited to one past
    // the end once its old entry is removed); 0 when no held key is equal or
    // the position is below 1, and then nothing changes.
    int Insert(int nPosition, const CZKCellKey& key);
    // Answers the smaller of the position and the new number of entries; a
    // position outside 1..count changes nothing and answers 0.
    int RemoveAt(int nPosition);
    // Index into the keys of the first held key k with key.IsEqual(k); -1 when none.
    int FindKey(const CZKCellKey& key) const;
    int IndexToPosition(int nIndex) const;
    void Clear();

private:
    CObArray m_keys;       // owned CZKCellKey objects
    CUIntArray m_order;    // element p-1: index into m_keys of the key at position p
};
