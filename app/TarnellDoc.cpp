#include "app/TarnellDoc.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/ZKHierarchyMap.h"

#include <memory>

IMPLEMENT_DYNCREATE(CTarnellDoc, CDocument)

BEGIN_MESSAGE_MAP(CTarnellDoc, CDocument)
END_MESSAGE_MAP()

CTarnellDoc::CTarnellDoc()
    : m_pProjectMap(NULL), m_bMapRead(FALSE)
{
}

CTarnellDoc::~CTarnellDoc()
{
    delete m_pProjectMap;
}

void CTarnellDoc::ReplaceProjectMap(CZKHierarchyMap* pMap)
{
    if (pMap == m_pProjectMap)
        return;
    CZKHierarchyMap* pOld = m_pProjectMap;
    if (pOld != NULL)
        UpdateAllViews(NULL, hintReleaseMap, NULL);
    m_pProjectMap = pMap;
    delete pOld;
}

BOOL CTarnellDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    ReplaceProjectMap(new CZKHierarchyMap);
    return TRUE;
}

BOOL CTarnellDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    m_bMapRead = FALSE;
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    // The framework does not read an empty file at all.
    if (!m_bMapRead)
        ReplaceProjectMap(new CZKHierarchyMap);
    return TRUE;
}

void CTarnellDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_pProjectMap == NULL)
            m_pProjectMap = new CZKHierarchyMap;
        ar << m_pProjectMap;
    }
    else
    {
        // The archive deletes an object whose reading fails, so the current
        // map stays until a whole new one is there. A file read in part would
        // be written back as that part at the next save: one holding a body
        // of a version not known here, or anything after the map, is refused.
        std::unique_ptr<CZKHierarchyMap> pMap;
        {
            ZKArchive::CRefuseUnknownVersions refuse(ar);
            pMap.reset(static_cast<CZKHierarchyMap*>(ar.ReadObject(RUNTIME_CLASS(CZKHierarchyMap))));
            ZKArchive::CheckAtEnd(ar);
        }
        ReplaceProjectMap(pMap != NULL ? pMap.release() : new CZKHierarchyMap);
        m_bMapRead = TRUE;
    }
}
