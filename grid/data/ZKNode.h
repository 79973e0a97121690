#pragma once

#include "framework/core/Core.h"

// One node of a hierarchy sheet's tree; its data lives in the cells of its
// row. Body: DWORD parent row id (-1 for a root), DWORD expanded flag, DWORD
// row id; no version word.
class CZKNode : public CObject
{
    DECLARE_SERIAL(CZKNode)
    DECLARE_FIXED_ALLOC(CZKNode)
public:
    CZKNode();
    virtual ~CZKNode();

    virtual void Serialize(CArchive& ar);

    // All three fields.
    void CopyValues(const CZKNode& other);

    CZKNode* m_pParent;     // NULL for a root
    BOOL     m_bExpanded;
    int      m_nRowId;      // the sheet row that holds the node's cells

private:
    friend class CZKHierarchySheet;

    // The parent row id read from an archive, until the sheet relinks it.
    int      m_nStoredParentId;
    BOOL     m_bParentPending;

    CZKNode(const CZKNode&);
    CZKNode& operator=(const CZKNode&);
};

// A holder of node pointers (a current node, a drag source, a row list):
// told of each node before it leaves a hierarchy sheet (deleted, taken out,
// or with its sheet or map), so that it drops the pointer before the node's
// memory can hold another node.
class CZKNodeListener
{
public:
    virtual ~CZKNodeListener() {}
    virtual void OnNodeRemoving(CZKNode* node) = 0;
};
