#pragma once
// The items a list cell offers: texts with one pointer-sized value each,
// kept in two parallel arrays of the same length. Indexes come from callers
// outside the library, so a bad one is refused, never used.

#include "framework/core/Core.h"

class CZKCellItemList
{
public:
    int GetCount() const { return m_texts.GetSize(); }
    BOOL IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }
    // The text of an existing item, else empty.
    CString GetText(int nIndex) const { return IsIndex(nIndex) ? m_texts[nIndex] : CString(); }
    // Appends a text with the value 0; returns its index.
    int Add(LPCSTR lpszText);
    // Inserts a text with the value 0; an index past the end grows the list
    // with empty items first. FALSE for a negative index.
    BOOL Insert(int nIndex, LPCSTR lpszText);
    BOOL Delete(int nIndex);
    // 0 when there is no such item.
    DWORD_PTR GetData(int nIndex) const;
    // Grows the list to reach the index; returns it, or -1 when negative.
    int SetData(int nIndex, DWORD_PTR value);
    void RemoveAll();

private:
    CStringArray m_texts;
    CPtrArray m_data;
};
