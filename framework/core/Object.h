/*
 * Gives classes a run-time identity through a virtual GetRuntimeClass and one static record each.
 * The DECLARE macros go into the class body and the matching IMPLEMENT macros into one source
 * file, where they define the record and register it. The three levels build on each other: type
 * tests, then creation by record, then reading from an archive.
 */
#pragma once
// CObject, run-time class records and the registry of serial classes.

#include "framework/core/Types.h"

class CObject;
class CArchive;
class CDumpContext;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                            // 0xFFFF: not serializable
    CObject* (PASCAL* m_pfnCreateObject)();    // NULL: not dynamically creatable
    // Followed by IsDerivedFrom; it is NULL at the root, which ends the walk.
    CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;             // NULL when the class has no creator
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The registered class with exactly this (case-sensitive) name, or NULL.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
};

// One static instance per registered class links it into the registry.
struct AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
    CRuntimeClass* m_pClass;
    AFX_CLASSINIT* m_pNext;
};

class CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    static CRuntimeClass classCObject;

protected:
    CObject() {}

private:
    // Copying is deleted here, so a derived class gets no implicit copy either and is passed by
    // pointer or reference.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Pastes the name onto "class", so CObList gives &CObList::classCObList. It names a static record
// and needs no object.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Leaves the access at public, so members written after it in a class body are public until
// another label.
#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name) \
    friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb);

// The base must have a record of its own, since its address is stored here. A template between the
// two is passed over by naming the class above it.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class class_name), wSchema, pfnNew, RUNTIME_CLASS(base_class_name) }; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); } \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));

// Schema 0xFFFF makes IsSerializable answer FALSE, and the NULL creator makes CreateObject return
// NULL.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

// The class needs a constructor that can be called without arguments.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// Needs framework/Archive.h where it is expanded (framework/Core.h has it).
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
    CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb) \
    { pOb = (class_name*)ar.ReadObject(RUNTIME_CLASS(class_name)); return ar; }

// Gives NULL for a NULL pointer or an object of another kind. The argument is evaluated up to
// three times, so it must have no side effects.
#define DYNAMIC_DOWNCAST(class_name, pObject) \
    ((pObject) != NULL && (pObject)->IsKindOf(RUNTIME_CLASS(class_name)) \
        ? static_cast<class_name*>(pObject) : NULL)
// No check is made: the caller must already know the object's class.
#define STATIC_DOWNCAST(class_name, pObject) (static_cast<class_name*>(pObject))
#define ASSERT_KINDOF(class_name, pObject) ASSERT((pObject)->IsKindOf(RUNTIME_CLASS(class_name)))
