#include "framework/core/Arrays.h"
#include "framework/core/Archive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)

namespace
{
// Reads a count and makes sure the file still holds that many elements of at
// least nMinElementSize bytes each, before anything is allocated for them.
DWORD ReadCheckedCount(CArchive& ar, UINT nMinElementSize)
{
    DWORD nCount = ar.ReadCount();
    ar.CheckAvailable((ULONGLONG)nCount * nMinElementSize);
    if (nCount > 0x7FFFFFFF)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return nCount;
}

template <class TYPE>
void SerializeRaw(CArchive& ar, std::vector<TYPE>& data)
{
    // The elements are little-endian on disk and in memory alike.
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD)data.size());
        const BYTE* p = (const BYTE*)data.data();
        for (ULONGLONG nLeft = (ULONGLONG)data.size() * sizeof(TYPE); nLeft > 0;)
        {
            UINT n = nLeft > 0x10000000 ? 0x10000000 : (UINT)nLeft;
            ar.Write(p, n);
            p += n;
            nLeft -= n;
        }
    }
    else
    {
        DWORD nCount = ReadCheckedCount(ar, sizeof(TYPE));
        data.assign(nCount, TYPE());
        BYTE* p = (BYTE*)data.data();
        for (ULONGLONG nLeft = (ULONGLONG)nCount * sizeof(TYPE); nLeft > 0;)
        {
            UINT n = nLeft > 0x10000000 ? 0x10000000 : (UINT)nLeft;
            if (ar.Read(p, n) != n)
                AfxThrowArchiveException(CArchiveException::endOfFile);
            p += n;
            nLeft -= n;
        }
    }
}
} // namespace

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD)m_data.size());
        for (CObject* pOb : m_data)
            ar << pOb;
    }
    else
    {
        // An object pointer takes at least its two-byte tag.
        DWORD nCount = ReadCheckedCount(ar, 2);
        SetSize((int)nCount);
        for (DWORD i = 0; i < nCount; i++)
            ar >> m_data[i];
    }
}

void CObArray::SerializeOwned(CArchive& ar, const CRuntimeClass* pElementClass)
{
    if (ar.IsStoring())
    {
        Serialize(ar);
        return;
    }
    for (CObject* pOb : m_data)
        delete pOb;
    m_data.clear();
    DWORD nCount = ReadCheckedCount(ar, 2);
    // Only complete elements are ever in the array, so an owner that deletes
    // its elements after a failed load deletes each exactly once.
    ReserveForLoad(nCount);
    for (DWORD i = 0; i < nCount; i++)
        m_data.push_back(ar.ReadOwnedObject(pElementClass));
}

void CWordArray::Serialize(CArchive& ar)
{
    SerializeRaw(ar, m_data);
}

void CDWordArray::Serialize(CArchive& ar)
{
    SerializeRaw(ar, m_data);
}

void CByteArray::Serialize(CArchive& ar)
{
    SerializeRaw(ar, m_data);
}

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD)m_data.size());
        for (const CString& s : m_data)
            ar << s;
    }
    else
    {
        // A string takes at least its one-byte length.
        DWORD nCount = ReadCheckedCount(ar, 1);
        SetSize((int)nCount);
        for (DWORD i = 0; i < nCount; i++)
            ar >> m_data[i];
    }
}
