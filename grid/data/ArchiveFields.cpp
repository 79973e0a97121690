/*
 * Reads archive fields strictly: a short read, an unusable object, trailing data or, while
 * watched, a too new version word ends in a CArchiveException. Watchers form a per-thread stack
 * linked through m_pOuter, which ReadVersion searches for the archive being read.
 */
#include "grid/data/ArchiveFields.h"

namespace ZKArchive
{
void ReadBytes(CArchive& ar, void* buffer, UINT count)
{
    if (ar.Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile);
}
}

namespace ZKArchive
{
CObject* ReadOwnedObject(CArchive& ar, CRuntimeClass* required)
{
    CObject* object = ar.ReadOwnedObject(required);
    if (object == nullptr)
        throw CArchiveException(CArchiveException::badIndex);
    return object;
}
}

namespace ZKArchive
{
namespace
{
// Per thread: another thread's archive is never watched by mistake.
thread_local CRefuseUnknownVersions* t_pWatch = nullptr;
}

CRefuseUnknownVersions::CRefuseUnknownVersions(CArchive& ar) : m_pArchive(&ar), m_pOuter(t_pWatch)
{
    t_pWatch = this;
}

CRefuseUnknownVersions::~CRefuseUnknownVersions()
{
    // Watchers must end in the reverse order of their making, or t_pWatch would point at a dead
    // one.
    t_pWatch = m_pOuter;
}

WORD ReadVersion(CArchive& ar, WORD wHighest)
{
    WORD wVersion = ReadWord(ar);
    if (wVersion > wHighest)
    {
        // An inner watcher may be on another archive, so the outer ones are searched too.
        for (CRefuseUnknownVersions* p = t_pWatch; p != nullptr; p = p->m_pOuter)
            if (p->m_pArchive == &ar)
                throw CArchiveException(CArchiveException::badSchema);
    }
    return wVersion;
}

void CheckAtEnd(CArchive& ar)
{
    BYTE b;
    if (ar.Read(&b, 1) != 0)
        throw CArchiveException(CArchiveException::badIndex);
}
}
