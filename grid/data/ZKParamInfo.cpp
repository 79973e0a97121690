/*
 * Archives a named parameter whose value is a VARIANT and owns what that VARIANT holds. The value
 * travels as a type word followed by a payload whose size depends on the type, so WriteVariant and
 * ReadVariant must stay mirror images, or whatever follows the value is read from the wrong
 * offset. Assignment and loading replace the value through calls that free the old contents first.
 */
#include "grid/data/ZKParamInfo.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKParamInfo, CObject, 1)

namespace
{
void WriteVariant(CArchive& ar, const VARIANT& value)
{
    const VARTYPE type = V_VT(&value);
    ar << (WORD)type;
    // By-reference and array values are stored as the type word alone; ReadVariant stops at the
    // same test, which keeps the two in step.
    if ((type & (VT_BYREF | VT_ARRAY)) != 0)
        return;
    switch (type)
    {
    case VT_I2:    ar << (WORD)V_I2(&value); break;
    case VT_BOOL:  ar << (WORD)V_BOOL(&value); break;
    case VT_UI1:   ar << (BYTE)V_UI1(&value); break;
    case VT_I4:    ar << (DWORD)V_I4(&value); break;
    case VT_ERROR: ar << (DWORD)V_ERROR(&value); break;
    case VT_R4:    ar << V_R4(&value); break;
    case VT_R8:    ar << V_R8(&value); break;
    case VT_DATE:  ar << (double)V_DATE(&value); break;
    case VT_CY:
        ar << (DWORD)V_CY(&value).Lo;
        ar << (DWORD)V_CY(&value).Hi;
        break;
    case VT_BSTR:
    {
        const BSTR text = V_BSTR(&value);
        // The length is in bytes, not characters. A null BSTR is written as length 0 and comes
        // back as an empty, non-null string.
        const DWORD bytes = text != nullptr ? SysStringByteLen(text) : 0;
        ar << bytes;
        if (bytes != 0)
            ar.Write(text, bytes);
        break;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // The framework writes the object's own stream here; this library
        // holds no object classes that could be read back.
        throw CArchiveException(CArchiveException::badClass);
    default:
        break;
    }
}

BSTR ReadBstr(CArchive& ar)
{
    DWORD bytes;
    ar >> bytes;
    // A damaged length ends in end-of-file before anything is allocated.
    ar.CheckAvailable(bytes);
    BSTR text = SysAllocStringByteLen(nullptr, bytes);
    if (text == nullptr)
        throw CMemoryException();
    // No VARIANT owns text yet, so a short read has to free it before throwing.
    if (bytes != 0 && ar.Read(text, bytes) != bytes)
    {
        SysFreeString(text);
        throw CArchiveException(CArchiveException::endOfFile);
    }
    return text;
}

void ReadVariant(CArchive& ar, VARIANT& value)
{
    VariantClear(&value);
    WORD type;
    ar >> type;
    if ((type & (VT_BYREF | VT_ARRAY)) != 0)
        return;     // nothing follows; the value stays empty
    switch (type)
    {
    case VT_EMPTY:
    case VT_NULL:
        V_VT(&value) = type;
        break;
    case VT_I2:    { WORD v; ar >> v; V_I2(&value) = (SHORT)v; V_VT(&value) = type; break; }
    case VT_BOOL:  { WORD v; ar >> v; V_BOOL(&value) = (VARIANT_BOOL)v; V_VT(&value) = type; break; }
    case VT_UI1:   { BYTE v; ar >> v; V_UI1(&value) = v; V_VT(&value) = type; break; }
    case VT_I4:    { DWORD v; ar >> v; V_I4(&value) = (LONG)v; V_VT(&value) = type; break; }
    case VT_ERROR: { DWORD v; ar >> v; V_ERROR(&value) = (SCODE)v; V_VT(&value) = type; break; }
    case VT_R4:    { float v; ar >> v; V_R4(&value) = v; V_VT(&value) = type; break; }
    case VT_R8:    { double v; ar >> v; V_R8(&value) = v; V_VT(&value) = type; break; }
    case VT_DATE:  { double v; ar >> v; V_DATE(&value) = v; V_VT(&value) = type; break; }
    case VT_CY:
    {
        DWORD lo, hi;
        ar >> lo >> hi;
        V_CY(&value).Lo = lo;
        V_CY(&value).Hi = (LONG)hi;
        V_VT(&value) = type;
        break;
    }
    case VT_BSTR:
        // The type is set only after ReadBstr has returned: if it throws, the variant is still
        // VT_EMPTY and a later VariantClear frees nothing.
        V_BSTR(&value) = ReadBstr(ar);
        V_VT(&value) = type;
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // An embedded object needs its own class to be read.
        throw CArchiveException(CArchiveException::badClass);
    default:
        break;      // no value follows; a code we cannot hold stays empty
    }
}
}

CZKParamInfo::CZKParamInfo()
    : m_nType(0)
{
    // VariantClear looks at the type field, so it has to be valid before the first assignment,
    // load or destruction.
    VariantInit(&m_value);
}

CZKParamInfo::~CZKParamInfo()
{
    VariantClear(&m_value);
}

CZKParamInfo& CZKParamInfo::operator=(const CZKParamInfo& other)
{
    if (&other == this)
        return *this;
    m_strName = other.m_strName;
    m_nType = other.m_nType;
    // VariantCopy duplicates a string, so the two objects do not share one BSTR that both would
    // free.
    if (FAILED(VariantCopy(&m_value, const_cast<VARIANT*>(&other.m_value))))
    {
        VariantClear(&m_value);
        throw CMemoryException();
    }
    return *this;
}

void CZKParamInfo::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        ar << m_strName;
        WriteInt(ar, m_nType);
        WriteVariant(ar, m_value);
        return;
    }
    if (ReadVersion(ar) != 0)
        return;
    ar >> m_strName;
    // The archive holds 32 bits; the cast cuts them back, so -1 returns as -1.
    m_nType = (short)ReadInt(ar);
    ReadVariant(ar, m_value);
}
