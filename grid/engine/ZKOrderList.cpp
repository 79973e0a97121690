/*
 * Holds the keys in one array and their order in another, as indexes into the first, so reordering
 * never touches a key object. A key must be added with AddKey before Insert can place it.
 */
#include "grid/engine/ZKOrderList.h"

CZKOrderList::~CZKOrderList()
{
    Clear();
}

int CZKOrderList::AddKey(CZKCellKey* pKey)
{
    return m_keys.Add(pKey);
}

int CZKOrderList::GetPosition(const CZKCellKey& key) const
{
    int nIndex = FindKey(key);
    return nIndex < 0 ? 0 : IndexToPosition(nIndex);
}

int CZKOrderList::Insert(int nPosition, const CZKCellKey& key)
{
    int nIndex = FindKey(key);
    if (nIndex < 0 || nPosition < 1)
        return 0;
    int nOld = IndexToPosition(nIndex);
    // Taking the old entry out first keeps each index in the order at most once. With A B C,
    // inserting A at 4 leaves B C, limits the position to 3 and gives B C A.
    if (nOld > 0)
        RemoveAt(nOld);
    // Limited only now: removing the old entry may have shortened the order.
    if (nPosition > m_order.GetSize() + 1)
        nPosition = m_order.GetSize() + 1;
    m_order.InsertAt(nPosition - 1, (UINT)nIndex);
    return nPosition;
}

int CZKOrderList::RemoveAt(int nPosition)
{
    if (nPosition < 1 || nPosition > m_order.GetSize())
        return 0;
    m_order.RemoveAt(nPosition - 1);
    // Removing position 3 of three answers 2; removing the only entry answers 0, just as a refused
    // position does.
    return nPosition < m_order.GetSize() ? nPosition : m_order.GetSize();
}

int CZKOrderList::FindKey(const CZKCellKey& key) const
{
    for (int i = 0; i < m_keys.GetSize(); i++)
        if (key.IsEqual(static_cast<const CZKCellKey*>(m_keys[i])))
            return i;
    return -1;
}

int CZKOrderList::IndexToPosition(int nIndex) const
{
    for (int p = 0; p < m_order.GetSize(); p++)
        if (m_order[p] == (UINT)nIndex)
            return p + 1;
    return 0;
}

void CZKOrderList::Clear()
{
    for (int i = 0; i < m_keys.GetSize(); i++)
        delete m_keys[i];
    m_keys.RemoveAll();
    m_order.RemoveAll();
}
