#include "app/TarnellDoc.h"

#include "grid/data/ZKHierarchyMap.h"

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
    delete m_pProjectMap;
    m_pProjectMap = pMap;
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
        // map stays until a whole new one is there.
        CZKHierarchyMap* pMap = static_cast<CZKHierarchyMap*>(ar.ReadObject(RUNTIME_CLASS(CZKHierarchyMap)));
        ReplaceProjectMap(pMap != NULL ? pMap : new CZKHierarchyMap);
        m_bMapRead = TRUE;
    }
}
