/*
 * Keeps a double beside the cell's text: SetText parses the value out of the text, and GetText
 * writes the value back over the text.
 */
#include "grid/data/CellFloat.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/DecimalParse.h"

IMPLEMENT_SERIAL(CCellFloat, CCellDataObject, 1)
IMPLEMENT_FIXED_ALLOC(CCellFloat, 64)

CCellFloat::CCellFloat()
    : m_dValue(0.0)
{
}

CCellFloat::CCellFloat(double value)
    : m_dValue(value)
{
}

CCellFloat::~CCellFloat()
{
}

void CCellFloat::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    CCellDataObject::Serialize(ar);
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        ar << m_dValue;
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    ar >> m_dValue;
}

void CCellFloat::SetText(CString text)
{
    m_strText = text;
    m_dValue = ZKParseLeadingDouble(text);
}

// After SetText("2.5 kg") the value is 2.5 and this returns "2.500000"; a new cell still returns
// an empty text.
CString CCellFloat::GetText() const
{
    // -0.0 compares equal to 0.0 and so counts as zero.
    if (m_dValue != 0.0 || !m_strText.IsEmpty())
        m_strText.Format("%f", m_dValue);
    return m_strText;
}
