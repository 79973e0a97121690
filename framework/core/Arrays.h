#pragma once
// The framework's typed arrays. Indexes are ints as in the framework; the
// elements live in one contiguous block (GetData).

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include <vector>

template <class TYPE, class ARG_TYPE>
class CArrayCore : public CObject
{
public:
    int GetSize() const { return (int)m_data.size(); }
    int GetCount() const { return (int)m_data.size(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    int GetUpperBound() const { return (int)m_data.size() - 1; }
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        m_data.resize(nNewSize > 0 ? (size_t)nNewSize : 0, TYPE());
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    TYPE GetAt(int nIndex) const { return m_data[(size_t)nIndex]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data[(size_t)nIndex] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data[(size_t)nIndex]; }
    const TYPE& ElementAt(int nIndex) const { return m_data[(size_t)nIndex]; }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        m_data[(size_t)nIndex] = newElement;
    }
    int Add(ARG_TYPE newElement) { m_data.push_back(newElement); return GetSize() - 1; }
    int Append(const CArrayCore& src)
    {
        int nOldSize = GetSize();
        if (&src == this)
        {
            std::vector<TYPE> copy(src.m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        }
        else
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        return nOldSize;
    }
    void Copy(const CArrayCore& src) { if (&src != this) m_data = src.m_data; }

    TYPE operator[](int nIndex) const { return m_data[(size_t)nIndex]; }
    TYPE& operator[](int nIndex) { return m_data[(size_t)nIndex]; }

    // Inserting beyond the end grows the array first, as the framework does.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        if (nCount <= 0)
            return;
        TYPE value(newElement);
        if (nIndex >= GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, (size_t)nCount, value);
    }
    void InsertAt(int nStartIndex, const CArrayCore* pNewArray)
    {
        if (pNewArray == NULL || pNewArray->GetSize() == 0)
            return;
        std::vector<TYPE> copy(pNewArray->m_data);
        if (nStartIndex >= GetSize())
            SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(int nIndex, int nCount = 1)
    {
        if (nIndex < 0 || nCount <= 0 || nIndex >= GetSize())
            return;
        int nEnd = nIndex + nCount > GetSize() ? GetSize() : nIndex + nCount;
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nEnd);
    }

protected:
    CArrayCore() {}
    // Reserves room for a count read from an archive, after the archive has
    // checked that the file holds that many elements.
    void ReserveForLoad(DWORD nCount) { m_data.clear(); m_data.reserve(nCount); }

    std::vector<TYPE> m_data;
    int m_nGrowBy = 0;
};

class CObArray : public CArrayCore<CObject*, CObject*>
{
    DECLARE_SERIAL(CObArray)
public:
    CObArray() {}
    // Count, then every element as an object pointer; the elements are not
    // owned and may be references to objects read earlier.
    void Serialize(CArchive& ar) override;
    // For arrays that own their elements: loading deletes the current
    // elements and accepts only new objects (or null) of pElementClass, so a
    // damaged file cannot make two owners of one object (bad index).
    void SerializeOwned(CArchive& ar, const CRuntimeClass* pElementClass = NULL);
};

class CPtrArray : public CArrayCore<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() {}
};

class CUIntArray : public CArrayCore<UINT, UINT>
{
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() {}
};

class CWordArray : public CArrayCore<WORD, WORD>
{
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() {}
    void Serialize(CArchive& ar) override;
};

class CDWordArray : public CArrayCore<DWORD, DWORD>
{
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray() {}
    void Serialize(CArchive& ar) override;
};

class CByteArray : public CArrayCore<BYTE, BYTE>
{
    DECLARE_SERIAL(CByteArray)
public:
    CByteArray() {}
    void Serialize(CArchive& ar) override;
};

class CStringArray : public CArrayCore<CString, const CString&>
{
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() {}
    void Serialize(CArchive& ar) override;
};
