#pragma once

#include "grid/data/CellDataObject.h"

// A cell with an integer beside its text.
class CCellInt : public CCellDataObject
{
    DECLARE_SERIAL(CCellInt)
    DECLARE_FIXED_ALLOC(CCellInt)
public:
    CCellInt();
    explicit CCellInt(int value);
    virtual ~CCellInt();

    // The CCellDataObject body, WORD version 0, DWORD value.
    virtual void Serialize(CArchive& ar);

    // value := the decimal integer at the start of text; text := text.
    virtual void SetText(CString text);
    // When the value is non-zero or the text non-empty the text becomes the
    // value written with "%d".
    virtual CString GetText() const;

    int  GetValue() const { return m_nValue; }
    void SetValue(int value) { m_nValue = value; }

protected:
    int m_nValue;
};
