/*
 * Keeps a list of texts and a list of values in step by making each change of length to both.
 */
#include "grid/cells/ZKCellItemList.h"

int CZKCellItemList::Add(LPCSTR lpszText)
{
    m_data.Add((void*)NULL);
    return m_texts.Add(CString(lpszText));
}

BOOL CZKCellItemList::Insert(int nIndex, LPCSTR lpszText)
{
    if (nIndex < 0)
        return FALSE;
    m_texts.InsertAt(nIndex, CString(lpszText));
    m_data.InsertAt(nIndex, (void*)NULL);
    return TRUE;
}

BOOL CZKCellItemList::Delete(int nIndex)
{
    if (!IsIndex(nIndex))
        return FALSE;
    m_texts.RemoveAt(nIndex);
    m_data.RemoveAt(nIndex);
    return TRUE;
}

DWORD_PTR CZKCellItemList::GetData(int nIndex) const
{
    return IsIndex(nIndex) ? (DWORD_PTR)m_data[nIndex] : 0;
}

int CZKCellItemList::SetData(int nIndex, DWORD_PTR value)
{
    if (nIndex < 0)
        return -1;
    if (nIndex >= GetCount())
    {
        // Both arrays grow before the write: with 2 items, setting index 4 gives 5 items, the new
        // ones with empty texts and, apart from the one set, the value 0.
        m_texts.SetSize(nIndex + 1);
        m_data.SetSize(nIndex + 1);
    }
    m_data[nIndex] = (void*)value;
    return nIndex;
}

void CZKCellItemList::RemoveAll()
{
    m_texts.RemoveAll();
    m_data.RemoveAll();
}
