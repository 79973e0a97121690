#pragma once

#include "grid/data/CellDataObject.h"
#include "grid/data/ZKDateTime.h"

// A cell with a date-time beside its text.
class CCellTime : public CCellDataObject
{
    DECLARE_SERIAL(CCellTime)
    DECLARE_FIXED_ALLOC(CCellTime)
public:
    CCellTime();
    explicit CCellTime(const CZKDateTime& value);
    virtual ~CCellTime();

    // The CCellDataObject body, WORD version 0, the 16-byte CZKDateTime body.
    virtual void Serialize(CArchive& ar);

    // text := text; a non-empty text is parsed into the value.
    virtual void SetText(CString text);
    // When the value is not all zero or the text non-empty the text becomes
    // the value formatted with "m/d/y hh:mm:ss".
    virtual CString GetText() const;

    const CZKDateTime& GetValue() const { return m_value; }
    void SetValue(const CZKDateTime& value) { m_value = value; }

protected:
    CZKDateTime m_value;
};
