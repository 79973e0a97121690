/*
 * Saves and loads a tree node with its parent link replaced by a row id, since a pointer means
 * nothing in an archive. Loading only notes the id and flags it as pending; m_pParent stays NULL
 * until the sheet relinks it.
 */
#include "grid/data/ZKNode.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKNode, CObject, 0)
IMPLEMENT_FIXED_ALLOC(CZKNode, 128)

CZKNode::CZKNode()
    : m_pParent(NULL), m_bExpanded(TRUE), m_nRowId(-1), m_nStoredParentId(-1), m_bParentPending(FALSE)
{
}

CZKNode::~CZKNode()
{
}

void CZKNode::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        // The parent goes by its row id: the sheet relinks it after loading.
        WriteInt(ar, m_pParent != NULL ? m_pParent->m_nRowId : -1);
        WriteInt(ar, m_bExpanded);
        WriteInt(ar, m_nRowId);
        return;
    }
    m_pParent = NULL;
    m_nStoredParentId = ReadInt(ar);
    // Set for a root too, whose stored id is -1.
    m_bParentPending = TRUE;
    m_bExpanded = ReadInt(ar);
    m_nRowId = ReadInt(ar);
}

void CZKNode::CopyValues(const CZKNode& other)
{
    m_pParent = other.m_pParent;
    m_bExpanded = other.m_bExpanded;
    m_nRowId = other.m_nRowId;
}
