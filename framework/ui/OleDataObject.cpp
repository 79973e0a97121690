/*
 * Wraps an IDataObject pointer so that callers can ask for a clipboard format and get a memory
 * block back. The auto-release flag given to Attach decides whether letting go of the pointer also
 * gives up a COM reference. Both queries build their FORMATETC through one helper and answer FALSE
 * or NULL while nothing is attached.
 */
#include "framework/ui/Ole.h"

COleDataObject::COleDataObject() : m_lpDataObject(NULL), m_bAutoRelease(TRUE)
{
}

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    // The old pointer is let go under its own flag, so this must come before the flag is
    // overwritten.
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    LPDATAOBJECT lpDataObject = m_lpDataObject;
    m_lpDataObject = NULL;
    return lpDataObject;
}

void COleDataObject::Release()
{
    if (m_lpDataObject != NULL && m_bAutoRelease)
        m_lpDataObject->Release();
    m_lpDataObject = NULL;
}

namespace
{
FORMATETC GlobalFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (lpFormatEtc != NULL)
    {
        FORMATETC formatEtc = *lpFormatEtc;
        formatEtc.cfFormat = cfFormat;
        return formatEtc;
    }
    FORMATETC formatEtc = { cfFormat, NULL, DVASPECT_CONTENT, -1, TYMED_HGLOBAL };
    return formatEtc;
}
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return FALSE;
    FORMATETC formatEtc = GlobalFormat(cfFormat, lpFormatEtc);
    return m_lpDataObject->QueryGetData(&formatEtc) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == NULL)
        return NULL;
    FORMATETC formatEtc = GlobalFormat(cfFormat, lpFormatEtc);
    // A caller's FORMATETC may name other media, but only a global block can be returned here.
    formatEtc.tymed = TYMED_HGLOBAL;
    STGMEDIUM medium = {};
    if (FAILED(m_lpDataObject->GetData(&formatEtc, &medium)))
        return NULL;
    if (medium.tymed != TYMED_HGLOBAL)
    {
        ::ReleaseStgMedium(&medium);
        return NULL;
    }
    // A block the source keeps (it gave a release object) is copied: the
    // caller always owns what it gets.
    if (medium.pUnkForRelease == NULL)
        return medium.hGlobal;
    HGLOBAL hCopy = (HGLOBAL)::OleDuplicateData(medium.hGlobal, cfFormat, GMEM_MOVEABLE);
    ::ReleaseStgMedium(&medium);
    return hCopy;
}
