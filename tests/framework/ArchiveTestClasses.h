#pragma once
// Small serial classes for the archive tests. Each counts its live
// instances, so a test sees a leak (count above zero) or a double delete
// (count below zero) after a failed load.

#include "framework/core/Core.h"

class CTestLeaf : public CObject
{
    DECLARE_SERIAL(CTestLeaf)
public:
    explicit CTestLeaf(LONG nValue = 0);
    ~CTestLeaf() override;
    // Body: DWORD value.
    void Serialize(CArchive& ar) override;

    LONG m_nValue;
    CObject* m_pSeenDocument;     // the archive's document pointer when loaded
    static int s_nLive;
};

class CTestNode : public CObject
{
    DECLARE_SERIAL(CTestNode)
public:
    CTestNode() { ++s_nLive; }
    explicit CTestNode(LPCTSTR lpszName) : m_strName(lpszName) { ++s_nLive; }
    ~CTestNode() override;
    // Body: name, owned children (CObArray), owned child node, a link that is
    // not owned (any object or a reference), the strings (CStringArray). The
    // node is the document pointer while its children are read.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    CObArray m_children;
    CTestNode* m_pOwnedChild = NULL;
    CObject* m_pLink = NULL;
    BOOL m_bOwnsLink = FALSE;     // a damaged file may give a new object as the link
    CStringArray m_strings;
    static int s_nLive;
};

// A derived class with a schema of its own, for the class checks.
class CTestLeaf2 : public CTestLeaf
{
    DECLARE_SERIAL(CTestLeaf2)
public:
    CTestLeaf2() {}
};

// An object with no members and an empty body: two of them can lie within
// 16 bytes of each other.
class CTestTiny : public CObject
{
    DECLARE_SERIAL(CTestTiny)
public:
    CTestTiny() {}
};

// Largest single allocation since the last reset (the test program replaces
// the global operator new to watch for allocations sized by hostile input).
void ResetLargestAllocation();
size_t LargestAllocation();
