/*
 * Keeps an int beside the cell's text: SetText parses the value out of the text, and GetText
 * writes the value back over it.
 */
#include "grid/data/CellInt.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/DecimalParse.h"

IMPLEMENT_SERIAL(CCellInt, CCellDataObject, 1)
IMPLEMENT_FIXED_ALLOC(CCellInt, 64)

CCellInt::CCellInt()
    : m_nValue(0)
{
}

CCellInt::CCellInt(int value)
    : m_nValue(value)
{
}

CCellInt::~CCellInt()
{
}

void CCellInt::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    CCellDataObject::Serialize(ar);
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        WriteInt(ar, m_nValue);
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    m_nValue = ReadInt(ar);
}

void CCellInt::SetText(CString text)
{
    m_nValue = ZKParseLeadingInt(text);
    m_strText = text;
}

CString CCellInt::GetText() const
{
    // "12abc" is shown as "12" and "abc" as "0", while 0 in a cell without text stays blank.
    if (m_nValue != 0 || !m_strText.IsEmpty())
        m_strText.Format("%d", m_nValue);
    return m_strText;
}
