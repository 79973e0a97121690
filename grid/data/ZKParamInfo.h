#pragma once

#include "framework/core/Core.h"
#include <oleauto.h>

// One named, typed parameter of a query with a variant value.
class CZKParamInfo : public CObject
{
    DECLARE_SERIAL(CZKParamInfo)
public:
    CZKParamInfo();
    virtual ~CZKParamInfo();   // clears the variant

    // Copies name, type and a copy of the value; onto itself does nothing.
    CZKParamInfo& operator=(const CZKParamInfo& other);

    // Body: WORD version 0, CString name, DWORD type (sign-extended), then
    // the variant in the framework's variant archive form. Values holding an
    // embedded object (VT_DISPATCH, VT_UNKNOWN) are refused with a bad-class
    // error on reading.
    virtual void Serialize(CArchive& ar);

    CString m_strName;
    short   m_nType;
    VARIANT m_value;    // owned

private:
    CZKParamInfo(const CZKParamInfo&);
};
