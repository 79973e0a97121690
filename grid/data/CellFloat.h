#pragma once

#include "grid/data/CellDataObject.h"

// A cell with a double beside its text.
class CCellFloat : public CCellDataObject
{
    DECLARE_SERIAL(CCellFloat)
    DECLARE_FIXED_ALLOC(CCellFloat)
public:
    CCellFloat();
    explicit CCellFloat(double value);
    virtual ~CCellFloat();

    // The CCellDataObject body, WORD version 0, the 8 bytes of the double.
    virtual void Serialize(CArchive& ar);

    // text := text; value := the decimal number at its start (0.0 if none).
    virtual void SetText(CString text);
    // When the value is non-zero or the text non-empty the text becomes the
    // value written with "%f".
    virtual CString GetText() const;

    double GetValue() const { return m_dValue; }
    void   SetValue(double value) { m_dValue = value; }

protected:
    double m_dValue;
};
