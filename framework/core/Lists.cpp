/*
 * Stores the object and string lists as a count followed by the elements from head to tail, and
 * loads them by appending in that order. The plain loads add to whatever the list already holds,
 * while the owning load first deletes its old elements. The owning store goes through the plain
 * one, so both write the same bytes.
 */
#include "framework/core/Lists.h"
#include "framework/core/Archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD)m_nCount);
        for (CNode* p = m_pNodeHead; p != NULL; p = p->pNext)
            ar << p->data;
    }
    else
    {
        DWORD nCount = ar.ReadCount();
        // The count is widened before it is doubled: 0x80000000 elements ask for 0x100000000,
        // where 32-bit arithmetic would wrap to 0.
        ar.CheckAvailable((ULONGLONG)nCount * 2);
        for (DWORD i = 0; i < nCount; i++)
        {
            CObject* pOb;
            ar >> pOb;
            AddTail(pOb);
        }
    }
}

void CObList::SerializeOwned(CArchive& ar, const CRuntimeClass* pElementClass)
{
    if (ar.IsStoring())
    {
        Serialize(ar);
        return;
    }
    while (!IsEmpty())
        delete RemoveHead();
    DWORD nCount = ar.ReadCount();
    ar.CheckAvailable((ULONGLONG)nCount * 2);
    for (DWORD i = 0; i < nCount; i++)
    {
        CObject* pOb = ar.ReadOwnedObject(pElementClass);
        try
        {
            AddTail(pOb);
        }
        catch (...)
        {
            // AddTail failed, so the list does not hold the object and could never give it back
            // for deletion.
            delete pOb;
            throw;
        }
    }
}

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD)m_nCount);
        for (CNode* p = m_pNodeHead; p != NULL; p = p->pNext)
            ar << p->data;
    }
    else
    {
        DWORD nCount = ar.ReadCount();
        ar.CheckAvailable(nCount);
        for (DWORD i = 0; i < nCount; i++)
        {
            CString s;
            ar >> s;
            AddTail(s);
        }
    }
}
