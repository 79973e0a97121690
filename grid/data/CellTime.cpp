/*
 * Keeps a date-time beside the cell's text: SetText parses a text into the value, and GetText
 * formats the value back over the text.
 */
#include "grid/data/CellTime.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CCellTime, CCellDataObject, 1)
IMPLEMENT_FIXED_ALLOC(CCellTime, 64)

CCellTime::CCellTime()
{
}

CCellTime::CCellTime(const CZKDateTime& value)
    : m_value(value)
{
}

CCellTime::~CCellTime()
{
}

void CCellTime::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    CCellDataObject::Serialize(ar);
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        m_value.Serialize(ar);
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    m_value.Serialize(ar);
}

void CCellTime::SetText(CString text)
{
    m_strText = text;
    // Empty text leaves the value alone, so a value that is not zero reappears at the next
    // GetText.
    if (!text.IsEmpty())
        m_value.Parse(text);
}

CString CCellTime::GetText() const
{
    if (!m_value.IsZero() || !m_strText.IsEmpty())
        m_strText = m_value.Format("m/d/y hh:mm:ss");
    return m_strText;
}
