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
