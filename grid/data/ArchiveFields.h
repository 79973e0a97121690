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

// Reads exactly count bytes; a file that ends first is an end-of-file error.
void ReadBytes(CArchive& ar, void* buffer, UINT count);

// Reads an object pointer for a container that will own the object: a new
// object of the required class; null or a reference to an object read earlier
// is the archive's bad-index error.
CObject* ReadOwnedObject(CArchive& ar, CRuntimeClass* required);
}
