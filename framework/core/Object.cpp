/*
 * Keeps the registry of class records and answers questions about an object's class. Each
 * AFX_CLASSINIT links itself in at the front during static initialisation, and FromName walks that
 * chain. Kinship is found by following base pointers from an object's own record up to CObject,
 * whose base is NULL.
 */
#include "framework/core/Object.h"

#include <string.h>

// Constant-initialised, so registrations from any translation unit's static
// initialisers find it ready whatever the order of initialisation.
static AFX_CLASSINIT* g_pFirstClassInit = NULL;

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass), m_pNext(g_pFirstClassInit)
{
    g_pFirstClassInit = this;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != NULL ? (*m_pfnCreateObject)() : NULL;
}

// Records are compared by address, not by name. A class counts as derived from itself, and a NULL
// base gives FALSE because the walk stops before comparing NULL.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != NULL; pClass = pClass->m_pBaseClass)
        if (pClass == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    // The newest registration comes first, so of two classes with the same name the one registered
    // later is found.
    for (AFX_CLASSINIT* p = g_pFirstClassInit; p != NULL; p = p->m_pNext)
        if (strcmp(p->m_pClass->m_lpszClassName, lpszClassName) == 0)
            return p->m_pClass;
    return NULL;
}

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, NULL, NULL};
static const AFX_CLASSINIT _init_CObject(&CObject::classCObject);

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}

CObject::~CObject() {}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}
