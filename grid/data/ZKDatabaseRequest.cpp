/*
 * Keeps a query description with its owned parameter objects and hands it to a data source to
 * execute or update. Copying, clearing and loading all go through ClearParams, which frees the old
 * parameters and marks the list as changed. The two halves of Serialize must keep the same field
 * order.
 */
#include "grid/data/ZKDatabaseRequest.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKParamInfo.h"

IMPLEMENT_SERIAL(CZKDatabaseRequest, CObject, 1)

CZKDatabaseRequest::CZKDatabaseRequest()
    : m_nNumber1(0), m_nFlag1(0), m_nFlag2(0), m_nNumber2(0), m_bParamsChanged(0)
{
}

CZKDatabaseRequest::~CZKDatabaseRequest()
{
    // The array holds bare pointers and would not delete the objects itself.
    ClearParams();
}

void CZKDatabaseRequest::ExecuteOn(CZKDataSource* source)
{
    // A null source makes the call do nothing.
    if (source != nullptr)
        source->ExecuteRequest(this);
}

void CZKDatabaseRequest::UpdateOn(CZKDataSource* source)
{
    if (source != nullptr)
        source->UpdateRequest(this);
}

void CZKDatabaseRequest::ClearParams()
{
    for (INT_PTR i = 0; i < m_params.GetSize(); ++i)
        delete m_params.GetAt(i);
    m_params.RemoveAll();
    // Set even when the list was empty, so after an assignment or a completed load the flag is 1
    // whatever it was before.
    m_bParamsChanged = 1;
}

CZKDatabaseRequest& CZKDatabaseRequest::operator=(const CZKDatabaseRequest& other)
{
    // Clearing our own parameters first would delete the source's.
    if (&other == this)
        return *this;
    m_strText1 = other.m_strText1;
    m_dbFile = other.m_dbFile;
    m_strText2 = other.m_strText2;
    m_nNumber1 = other.m_nNumber1;
    m_nFlag1 = other.m_nFlag1;
    m_nFlag2 = other.m_nFlag2;
    m_nNumber2 = other.m_nNumber2;
    m_strText3 = other.m_strText3;
    for (int i = 0; i < 5; ++i)
    {
        // Emptied first, since the strings are appended; otherwise the old ones would stay in
        // front.
        m_lists[i].RemoveAll();
        for (INT_PTR k = 0; k < other.m_lists[i].GetSize(); ++k)
            m_lists[i].Add(other.m_lists[i].GetAt(k));
    }
    ClearParams();
    for (INT_PTR i = 0; i < other.m_params.GetSize(); ++i)
    {
        CZKParamInfo* param = new CZKParamInfo;
        // Added before it is filled, so the list already owns the object if copying the contents
        // throws.
        m_params.Add(param);
        *param = *static_cast<const CZKParamInfo*>(other.m_params.GetAt(i));
    }
    return *this;
}

void CZKDatabaseRequest::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        ar << m_strText1;
        m_dbFile.Serialize(ar);
        ar << m_strText2;
        WriteInt(ar, m_nNumber1);
        WriteFlag(ar, m_nFlag1);
        WriteFlag(ar, m_nFlag2);
        WriteInt(ar, m_nNumber2);
        ar << m_strText3;
        for (CStringArray& list : m_lists)
            list.Serialize(ar);
        ar << (DWORD)m_params.GetSize();
        // Each parameter is stored as an object with its class tag, the counterpart of
        // ReadOwnedObject below.
        for (INT_PTR i = 0; i < m_params.GetSize(); ++i)
            ar.WriteObject(m_params.GetAt(i));
        return;
    }

    if (ReadVersion(ar) != 0)
        return;
    ar >> m_strText1;
    m_dbFile.Serialize(ar);
    ar >> m_strText2;
    m_nNumber1 = ReadInt(ar);
    m_nFlag1 = ReadFlag(ar);
    m_nFlag2 = ReadFlag(ar);
    m_nNumber2 = ReadInt(ar);
    ar >> m_strText3;
    for (CStringArray& list : m_lists)
        list.Serialize(ar);
    // Frees the parameters of an object that is loaded a second time. With an unknown version this
    // point is not reached and they stay.
    ClearParams();
    DWORD count;
    ar >> count;
    // A parameter is at least an object tag.
    ar.CheckAvailable((ULONGLONG)count * 2);
    // A count of 3 has made the check above ask for 6 bytes before the first object is created.
    for (DWORD i = 0; i < count; ++i)
    {
        CObject* param = ReadOwnedObject(ar, RUNTIME_CLASS(CZKParamInfo));
        m_params.Add(param);
    }
}
