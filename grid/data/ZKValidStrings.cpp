/*
 * Holds the choices of list cells and looks them up by index. GetString reads the display strings,
 * while GetValue prefers the item data and falls back to the value strings, checking each array's
 * own size because the lengths may differ. Item data is not archived, so loading leaves that array
 * as it was.
 */
#include "grid/data/ZKValidStrings.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKValidStrings, CObject, 1)

CZKValidStrings::CZKValidStrings()
    : m_pOwner(nullptr), m_nFlag(1)
{
}

CZKValidStrings::~CZKValidStrings()
{
}

void CZKValidStrings::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        ar << m_strName;
        WriteFlag(ar, m_nFlag);
        m_request.Serialize(ar);
        m_displayStrings.Serialize(ar);
        m_values.Serialize(ar);
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    ar >> m_strName;
    m_nFlag = ReadFlag(ar);
    m_request.Serialize(ar);
    m_displayStrings.Serialize(ar);
    m_values.Serialize(ar);
}

BOOL CZKValidStrings::GetString(CString& text, int index) const
{
    if (index < 0 || index >= (int)m_displayStrings.GetSize())
        return FALSE;
    text = m_displayStrings.GetAt(index);
    return TRUE;
}

BOOL CZKValidStrings::GetValue(DWORD_PTR* value, int index) const
{
    *value = 0;
    if (index < 0)
        return FALSE;
    // With 2 item data and 5 value strings, index 1 yields item data and index 3 a string pointer.
    if (index < (int)m_itemData.GetSize())
    {
        *value = (DWORD_PTR)m_itemData.GetAt(index);
        return TRUE;
    }
    if (index < (int)m_values.GetSize())
    {
        *value = (DWORD_PTR)(LPCTSTR)m_values.ElementAt(index);
        return TRUE;
    }
    return FALSE;
}
