#pragma once

#include "framework/core/Core.h"

// Field helpers for the data model's archive bodies. A body field told as
// BYTE holds the low byte of a 32-bit member and is read back zero-extended;
// a DWORD field holds a signed member in two's complement.
namespace ZKArchive
{
inline void WriteInt(CArchive& ar, int value)   { ar << (DWORD)value; }
inline void WriteFlag(CArchive& ar, int value)  { ar << (BYTE)value; }
inline void WriteWord(CArchive& ar, WORD value) { ar << value; }

inline int  ReadInt(CArchive& ar)  { DWORD value; ar >> value; return (int)value; }
inline int  ReadFlag(CArchive& ar) { BYTE value; ar >> value; return (int)value; }
inline WORD ReadWord(CArchive& ar) { WORD value; ar >> value; return value; }

// A body's version word. One above wHighest stops the body (its reader
// returns, as the format says), except while a CRefuseUnknownVersions
// watches the archive: then it is a bad-schema error, so that a document
// holding one is refused rather than opened in part.
WORD ReadVersion(CArchive& ar, WORD wHighest = 0);

// Whole-document readers (opening, importing) hold one over their archive.
class CRefuseUnknownVersions
{
public:
    explicit CRefuseUnknownVersions(CArchive& ar);
    ~CRefuseUnknownVersions();

private:
    CRefuseUnknownVersions(const CRefuseUnknownVersions&) = delete;
    CRefuseUnknownVersions& operator=(const CRefuseUnknownVersions&) = delete;

    friend WORD ReadVersion(CArchive& ar, WORD wHighest);
    CArchive* m_pArchive;
    CRefuseUnknownVersions* m_pOuter;
};

// Throws the bad-index error unless the archive's file ends here (after
// the root object of a document nothing may follow).
void CheckAtEnd(CArchive& ar);

// Reads exactly count bytes; a file that ends first is an end-of-file error.
void ReadBytes(CArchive& ar, void* buffer, UINT count);

// Reads an object pointer for a container that will own the object: a new
// object of the required class; null or a reference to an object read earlier
// is the archive's bad-index error.
CObject* ReadOwnedObject(CArchive& ar, CRuntimeClass* required);
}
