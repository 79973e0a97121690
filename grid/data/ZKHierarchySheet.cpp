/*
 * Keeps a tree of nodes as one flat list, with the tree shape held in each node's parent pointer
 * and the order giving parents before children. A map from node to list position shadows the list,
 * so that operations on a given node can find it without a search. Nodes enter and leave through
 * LinkNode and UnlinkNode, or all at once in DeleteAllNodes, which keep the list, the map and the
 * highest row id in step. Moves and copies collect whole subtrees into a temporary list, unlink or
 * copy them, then insert them before a target. Deleting or removing nodes tells the listener
 * first, while the tree is still whole. Loading appends the nodes and links their parents in a
 * second step.
 */
#include "grid/data/ZKHierarchySheet.h"

#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKNode.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

IMPLEMENT_SERIAL(CZKHierarchySheet, CSheet, 0)

namespace
{
// The smallest element of the node list: a class reference and a node body.
const ULONGLONG kMinNodeBytes = 14;

// Nodes serve only as addresses here; membership tests never read the node behind the pointer.
typedef std::unordered_set<const CZKNode*> NodeSet;

// The position index grows its table with the list: the framework's map
// keeps the 17 buckets it starts with.
const int kPositionBlock = 64;
// Average load at which LinkNode rebuilds the index: with 17 buckets, 34 nodes still fit and the
// 35th triggers a rebuild.
const UINT kPositionsPerBucket = 2;

// The position must be a non-NULL one of this very list; nothing is checked.
CZKNode* NodeAt(const CObList& list, POSITION pos)
{
    return static_cast<CZKNode*>(list.GetAt(pos));
}
}

// An empty list has a known highest row id of INT_MIN, so the first node linked raises it to its
// own id.
CZKHierarchySheet::CZKHierarchySheet()
    : m_nodeList(10), m_nodePositions(kPositionBlock), m_pNodeListener(NULL), m_nMaxRowId(INT_MIN),
      m_bMaxRowIdKnown(TRUE)
{
}

// A listener still set is called from here, so it must outlive the sheet or be cleared with
// SetNodeListener(NULL) before.
CZKHierarchySheet::~CZKHierarchySheet()
{
    DeleteAllNodes();
}

void CZKHierarchySheet::TellRemoving(CZKNode* node)
{
    if (m_pNodeListener != NULL)
        m_pNodeListener->OnNodeRemoving(node);
}

// Works in two passes so that a listener may still follow parent pointers between nodes during the
// first. In the second pass the list holds pointers to freed nodes until RemoveAll, so nothing may
// look at it in between.
void CZKHierarchySheet::DeleteAllNodes()
{
    // Everyone is told while every node is still there.
    POSITION pos = m_nodeList.GetHeadPosition();
    while (pos != NULL)
        TellRemoving(static_cast<CZKNode*>(m_nodeList.GetNext(pos)));
    pos = m_nodeList.GetHeadPosition();
    while (pos != NULL)
        delete m_nodeList.GetNext(pos);
    m_nodeList.RemoveAll();
    m_nodePositions.RemoveAll();
    m_nMaxRowId = INT_MIN;
    m_bMaxRowIdKnown = TRUE;
}

// Looks the pointer up by address and never reads the node, so callers can test a pointer here
// before they dereference it. NULL means not in the list.
POSITION CZKHierarchySheet::FindNode(const CZKNode* node) const
{
    if (node == NULL)
        return NULL;
    void* pos;
    return m_nodePositions.Lookup(const_cast<CZKNode*>(node), pos) ? (POSITION)pos : NULL;
}

BOOL CZKHierarchySheet::IsInList(const CZKNode* node) const
{
    return FindNode(node) != NULL;
}

// Keeps three things in step: the list, the position index and the highest row id. The node must
// not be in the list yet, as a second entry would leave the index knowing only the later position.
POSITION CZKHierarchySheet::LinkNode(POSITION pos, BOOL bAfter, CZKNode* node)
{
    POSITION newPos;
    if (pos == NULL)
        newPos = bAfter ? m_nodeList.AddHead(node) : m_nodeList.AddTail(node);
    else
        newPos = bAfter ? m_nodeList.InsertAfter(pos, node) : m_nodeList.InsertBefore(pos, node);
    m_nodePositions.SetAt(node, newPos);
    // Grows the index in jumps so that lookups stay short: the 35th node gives (35 * 2) | 1 = 71
    // buckets, which last until the 143rd node gives 287.
    UINT count = (UINT)m_nodePositions.GetCount();
    if (count > m_nodePositions.GetHashTableSize() * kPositionsPerBucket)
    {
        // Rebuilt from the list itself, which holds every node indexed.
        m_nodePositions.RemoveAll();
        // The table size may only be changed while the map is empty, hence the RemoveAll before
        // it.
        m_nodePositions.InitHashTable((count * 2) | 1);
        for (POSITION pos = m_nodeList.GetHeadPosition(); pos != NULL;)
        {
            // GetNext moves pos on, so the node's own position is kept first.
            POSITION at = pos;
            m_nodePositions.SetAt(m_nodeList.GetNext(pos), at);
        }
    }
    // While the highest id is not known it is left alone; NewRowId counts the whole list, this
    // node included, when it is next needed.
    if (m_bMaxRowIdKnown && node->m_nRowId > m_nMaxRowId)
        m_nMaxRowId = node->m_nRowId;
    return newPos;
}

// The node object stays alive and keeps its parent pointer. Taking out the holder of the highest
// row id only marks that value as unknown, so that removing many nodes does not scan the list each
// time.
void CZKHierarchySheet::UnlinkNode(POSITION pos)
{
    CZKNode* node = NodeAt(m_nodeList, pos);
    m_nodeList.RemoveAt(pos);
    m_nodePositions.RemoveKey(node);
    if (node->m_nRowId >= m_nMaxRowId)
        m_bMaxRowIdKnown = FALSE;
}

// Computes an id without reserving it: two calls with no LinkNode or new row between them give the
// same number. With 10 rows and a highest node row of 12 the answer is 13; with 10 rows and no
// nodes it is 11.
int CZKHierarchySheet::NewRowId()
{
    if (!m_bMaxRowIdKnown)
    {
        m_nMaxRowId = INT_MIN;
        POSITION pos = m_nodeList.GetHeadPosition();
        while (pos != NULL)
        {
            CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
            if (node->m_nRowId > m_nMaxRowId)
                m_nMaxRowId = node->m_nRowId;
        }
        m_bMaxRowIdKnown = TRUE;
    }
    // Above every row in use and every row a node already names, so that
    // two nodes never share a row.
    int highest = GetRowCount();
    if (m_nMaxRowId > highest)
        highest = m_nMaxRowId;
    // Adding 1 to INT_MAX would overflow, so the answer stops there.
    return highest < INT_MAX ? highest + 1 : INT_MAX;
}

// The node is not in the list yet, and its row id counts as used only once LinkNode has run, so
// link it before making another.
CZKNode* CZKHierarchySheet::MakeNode(CZKNode* parent)
{
    CZKNode* node = new CZKNode;
    node->m_pParent = parent;
    node->m_bExpanded = TRUE;
    node->m_nRowId = NewRowId();
    return node;
}

// One forward pass is enough because a parent comes before its children: by the time a child is
// met, its parent is already in the set. The pass runs to the end of the list.
void CZKHierarchySheet::CollectSubtree(POSITION pos, CObList& out) const
{
    // A node's descendants all come after it; in a list kept in pre-order
    // they follow it directly, but a list read from a file may hold them
    // further on, and a subtree must never be split.
    NodeSet inside;
    CZKNode* root = NodeAt(m_nodeList, pos);
    inside.insert(root);
    out.AddTail(root);
    m_nodeList.GetNext(pos);
    while (pos != NULL)
    {
        CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        if (node->m_pParent != NULL && inside.count(node->m_pParent) != 0)
        {
            inside.insert(node);
            out.AddTail(node);
        }
    }
}

void CZKHierarchySheet::Serialize(CArchive& ar)
{
    CSheet::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteCount((DWORD)m_nodeList.GetCount());
        POSITION pos = m_nodeList.GetHeadPosition();
        // Written in list order, which loading relies on, since a parent is only accepted from an
        // earlier place.
        while (pos != NULL)
            ar.WriteObject(m_nodeList.GetNext(pos));
        return;
    }

    DWORD nCount = ar.ReadCount();
    // The count is widened before multiplying: 400,000,000 nodes times 14 is 5,600,000,000, which
    // would wrap in 32 bits.
    ar.CheckAvailable((ULONGLONG)nCount * kMinNodeBytes);
    for (DWORD i = 0; i < nCount; i++)
    {
        CObject* pOb = ar.ReadOwnedObject(RUNTIME_CLASS(CZKNode));
        if (pOb == NULL)
            AfxThrowArchiveException(CArchiveException::badClass);
        // The sheet owns the node from here on. Parents wait for RelinkParents, which needs the
        // row ids of the complete list.
        LinkNode(NULL, FALSE, static_cast<CZKNode*>(pOb));
    }
    RelinkParents();
}

void CZKHierarchySheet::RelinkParents()
{
    // Every node by row id and place in the list, so that the first node of
    // a row id is found by a search; only an earlier node can be a parent,
    // so no parent cycle can arise.
    struct Entry
    {
        int nRowId;
        int nIndex;
        CZKNode* pNode;
        bool operator<(const Entry& other) const
        {
            // The index breaks ties, so among nodes with the same row id the earliest in the list
            // sorts first.
            return nRowId != other.nRowId ? nRowId < other.nRowId : nIndex < other.nIndex;
        }
    };
    std::vector<Entry> byRow;
    byRow.reserve((size_t)m_nodeList.GetCount());
    int index = 0;
    for (POSITION pos = m_nodeList.GetHeadPosition(); pos != NULL; index++)
    {
        CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        byRow.push_back(Entry{node->m_nRowId, index, node});
    }
    // A list built in memory and saved holds its row ids in ascending order.
    if (!std::is_sorted(byRow.begin(), byRow.end()))
        std::sort(byRow.begin(), byRow.end());

    index = 0;
    for (POSITION pos = m_nodeList.GetHeadPosition(); pos != NULL; index++)
    {
        CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        // Only nodes fresh from a file are pending; those already linked keep their parent when a
        // load appends to a list in use.
        if (!node->m_bParentPending)
            continue;
        node->m_bParentPending = FALSE;
        node->m_pParent = NULL;
        // A stored parent id of -1 marks a root.
        if (node->m_nStoredParentId == -1)
            continue;
        // INT_MIN sorts before every real index, so the search lands on the first node of the row
        // id. With row ids 1, 2, 2, 3 and a stored parent id of 2, the last node gets the node at
        // index 1. The node at index 1 itself, naming 2, would fail the index test and become a
        // root.
        auto it = std::lower_bound(byRow.begin(), byRow.end(), Entry{node->m_nStoredParentId, INT_MIN, NULL});
        if (it != byRow.end() && it->nRowId == node->m_nStoredParentId && it->nIndex < index)
            node->m_pParent = it->pNode;
    }
}

// When last is NULL or is not met among the siblings from first on, all later siblings are taken.
// The pass goes on after last, as its descendants still follow it.
void CZKHierarchySheet::CollectSubtrees(CObList& out, CZKNode* first, CZKNode* last)
{
    POSITION pos = FindNode(first);
    if (pos == NULL)
        return;
    // One pass in list order: first and its later siblings up to last are
    // the roots, and every node whose parent was collected goes with it.
    NodeSet inside;
    CZKNode* parent = first->m_pParent;
    BOOL bRootsDone = FALSE;
    while (pos != NULL)
    {
        CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        BOOL bTake = FALSE;
        if (!bRootsDone && node->m_pParent == parent)
        {
            bTake = TRUE;
            if (node == last)
                bRootsDone = TRUE;
        }
        else if (node->m_pParent != NULL && inside.count(node->m_pParent) != 0)
        {
            bTake = TRUE;
        }
        if (bTake)
        {
            inside.insert(node);
            out.AddTail(node);
        }
    }
}

// Every node is announced before the first is unlinked, so listeners see the tree unchanged. The
// caller's list still holds the objects afterwards, and the sheet no longer deletes them.
void CZKHierarchySheet::RemoveNodes(CObList& list)
{
    POSITION pos = list.GetHeadPosition();
    while (pos != NULL)
    {
        CZKNode* node = static_cast<CZKNode*>(list.GetNext(pos));
        if (IsInList(node))
            TellRemoving(node);
    }
    UnlinkNodes(list);
}

// Entries not in the list are passed over. The objects in the argument must stay alive during the
// call, since their parent pointers are climbed below.
void CZKHierarchySheet::UnlinkNodes(CObList& list)
{
    POSITION pos = list.GetHeadPosition();
    BOOL bAny = FALSE;
    while (pos != NULL)
    {
        POSITION at = FindNode(static_cast<CZKNode*>(list.GetNext(pos)));
        if (at != NULL)
        {
            UnlinkNode(at);
            bAny = TRUE;
        }
    }
    // With nothing taken out no parent can have gone, so the pass over the whole list is saved.
    if (!bAny)
        return;
    // No node may keep a parent that is out of the list (its owner may free
    // it). The nodes taken out are still alive, so their parent chain leads
    // to the nearest ancestor left; the chain is bounded against a cycle.
    int limit = m_nodeList.GetCount() + list.GetCount();
    for (pos = m_nodeList.GetHeadPosition(); pos != NULL;)
    {
        CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        CZKNode* parent = node->m_pParent;
        int steps = limit;
        while (parent != NULL && !IsInList(parent) && steps-- > 0)
            parent = parent->m_pParent;
        // steps falls below 0 only when the bound ran out, which means a cycle; such a node
        // becomes a root. A chain that ends normally gives the ancestor found, or NULL.
        node->m_pParent = steps >= 0 ? parent : NULL;
    }
}

// A target that is NULL or not in the list puts the nodes at the end as roots. The nodes' own
// order is kept, because each goes directly before the same target and so behind the one placed
// before it.
void CZKHierarchySheet::InsertNodes(CObList& list, CZKNode* target)
{
    if (list.IsEmpty())
        return;
    POSITION targetPos = FindNode(target);
    CZKNode* newParent = targetPos != NULL ? target->m_pParent : NULL;
    // Read before the loop, which overwrites the first node's parent. Nodes sharing this parent
    // are the top level and are relinked; deeper ones keep their parent within the group.
    CZKNode* oldParent = static_cast<CZKNode*>(list.GetHead())->m_pParent;

    POSITION pos = list.GetHeadPosition();
    while (pos != NULL)
    {
        CZKNode* node = static_cast<CZKNode*>(list.GetNext(pos));
        // A node can stand in the list only once.
        if (node == NULL || IsInList(node))
            continue;
        if (node->m_pParent == oldParent)
            node->m_pParent = newParent;
        LinkNode(targetPos, FALSE, node);
    }
}

// Parents must come before their children in source, since a copy's parent is looked up among the
// copies already made. The copies are only appended to dest; the caller has to insert them into
// the sheet or own them.
void CZKHierarchySheet::CopyNodeList(CObList& source, CObList& dest)
{
    std::unordered_map<const CZKNode*, CZKNode*> copies;
    // Rows handed out here are not in the node list yet.
    int highest = INT_MIN;
    POSITION pos = dest.GetHeadPosition();
    while (pos != NULL)
    {
        CZKNode* node = static_cast<CZKNode*>(dest.GetNext(pos));
        if (node != NULL && node->m_nRowId > highest)
            highest = node->m_nRowId;
    }

    pos = source.GetHeadPosition();
    while (pos != NULL)
    {
        CZKNode* node = static_cast<CZKNode*>(source.GetNext(pos));
        if (node == NULL)
            continue;
        CZKNode* copy = new CZKNode;
        copy->CopyValues(*node);
        int rowId = NewRowId();
        // NewRowId does not see the copies made so far. If it answers 6 twice, the first copy gets
        // 6 and the second 7.
        if (highest != INT_MIN && rowId <= highest)
            rowId = highest < INT_MAX ? highest + 1 : INT_MAX;
        highest = rowId;
        copy->m_nRowId = rowId;
        auto it = copies.find(node->m_pParent);
        if (it != copies.end())
            copy->m_pParent = it->second;
        copies[node] = copy;
        dest.AddTail(copy);
        // Uses the source node's row as both ends of the range, so one row of cells is copied for
        // each node.
        CopyRows(node->m_nRowId, node->m_nRowId, rowId);
    }
}

// With a NULL node the row argument is used as given. For a node not in the list, out keeps the
// value the caller had in it; the other node getters below behave the same way.
void CZKHierarchySheet::GetNodeText(int row, int col, CZKNode* node, CString& out)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    GetCellText(row, col, out);
}

// A node not in the list is ignored rather than falling back to the row argument, so a wrong
// pointer cannot write into an unrelated row. The same holds for the other node setters.
void CZKHierarchySheet::SetNodeText(int row, int col, CZKNode* node, CString text)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    SetCellText(row, col, text);
}

void CZKHierarchySheet::SetNodeInt(int row, int col, CZKNode* node, int value)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    SetCellInt(row, col, &value);
}

void CZKHierarchySheet::GetNodeInt(int row, int col, CZKNode* node, int& out)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    GetCellInt(row, col, &out);
}

void CZKHierarchySheet::SetNodeFloat(int row, int col, CZKNode* node, double value)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    SetCellFloat(row, col, &value);
}

void CZKHierarchySheet::GetNodeFloat(int row, int col, CZKNode* node, double& out)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    GetCellFloat(row, col, &out);
}

void CZKHierarchySheet::SetNodeTime(int row, int col, CZKNode* node, const CZKDateTime& value)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    SetCellTime(row, col, &value);
}

void CZKHierarchySheet::GetNodeTime(int row, int col, CZKNode* node, CZKDateTime& out)
{
    if (node != NULL)
    {
        if (!IsInList(node))
            return;
        row = node->m_nRowId;
    }
    GetCellTime(row, col, &out);
}

void CZKHierarchySheet::NodeHookA(int, int, int) {}
void CZKHierarchySheet::NodeHookB(int, int, int) {}
void CZKHierarchySheet::NodeHookC(int, int, int) {}

// Four cases: with neither argument a root at the head; with only after a root behind it, or at
// the end if it is not in the list; with only parent its first child; with both a child of parent
// placed behind after.
CZKNode* CZKHierarchySheet::InsertNode(CZKNode* parent, CZKNode* after)
{
    if (parent == NULL && after == NULL)
    {
        CZKNode* node = MakeNode(NULL);
        LinkNode(NULL, TRUE, node);
        return node;
    }
    if (parent == NULL)
    {
        CZKNode* node = MakeNode(NULL);
        POSITION afterPos = FindNode(after);
        if (afterPos != NULL)
            LinkNode(afterPos, TRUE, node);
        else
            LinkNode(NULL, FALSE, node);
        return node;
    }

    // A node under a parent that is not in the list, or after a node not
    // found from the parent on, would have no place: none is made.
    POSITION parentPos = FindNode(parent);
    if (parentPos == NULL)
        return NULL;
    // The place right after the parent is that of its first child, so after equal to parent means
    // the same as after NULL.
    POSITION afterPos = parentPos;
    if (after != NULL && after != parent)
    {
        afterPos = FindNode(after);
        if (afterPos == NULL)
            return NULL;
        // Walks forward from the parent to make sure after comes behind it; otherwise the new
        // child would stand before its own parent.
        POSITION pos = parentPos;
        while (pos != NULL && pos != afterPos)
            m_nodeList.GetNext(pos);
        if (pos == NULL)
            return NULL;
    }
    // Made only after every check has passed, so a refused call leaves no node to free.
    CZKNode* node = MakeNode(parent);
    LinkNode(afterPos, TRUE, node);
    return node;
}

// The nodes leave the list and return within the call, so the listener is not told and pointers to
// them stay valid. Only the top-level nodes change parent, to that of dest.
void CZKHierarchySheet::MoveNodes(CZKNode* first, CZKNode* last, CZKNode* dest)
{
    if (first == dest || !IsInList(first) || (dest != NULL && !IsInList(dest)))
        return;
    CObList moved;
    // Must run before unlinking, as it finds first and its siblings through the list.
    CollectSubtrees(moved, first, last);
    // Onto a node inside the moved subtrees there is no place to go.
    if (dest != NULL && moved.Find(dest) != NULL)
        return;
    UnlinkNodes(moved);
    InsertNodes(moved, dest);
}

void CZKHierarchySheet::CopyNodes(CZKNode* first, CZKNode* last, CZKNode* dest)
{
    if (!IsInList(first) || (dest != NULL && !IsInList(dest)))
        return;
    CObList collected;
    CollectSubtrees(collected, first, last);
    CObList copies;
    // Copies are complete before any is inserted, so dest may lie inside the copied subtrees
    // without the copying meeting its own results.
    CopyNodeList(collected, copies);
    InsertNodes(copies, dest);
}

void CZKHierarchySheet::DeleteNode(CZKNode* node)
{
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return;
    // Collected before anything is freed, because finding descendants reads the parents' pointers.
    CObList doomed;
    CollectSubtree(pos, doomed);
    // Everyone is told while the whole subtree is still there.
    POSITION p = doomed.GetHeadPosition();
    while (p != NULL)
        TellRemoving(static_cast<CZKNode*>(doomed.GetNext(p)));
    p = doomed.GetHeadPosition();
    while (p != NULL)
    {
        CZKNode* n = static_cast<CZKNode*>(doomed.GetNext(p));
        // Unlinking reads the node's row id, so it has to come before the delete. No other node
        // needs a new parent, as all descendants go too.
        UnlinkNode(FindNode(n));
        delete n;
    }
}

CZKNode* CZKHierarchySheet::AddNode()
{
    CZKNode* node = MakeNode(NULL);
    LinkNode(NULL, FALSE, node);
    return node;
}

int CZKHierarchySheet::GetNodeCount()
{
    return m_nodeList.GetCount();
}

// Keeps the open or closed state of the current branch on a stack instead of climbing from each
// node. Take A expanded, its child B collapsed, C under B, and D under A: C finds B closed and is
// hidden, D pops C and B and finds A open, so the count is 3.
int CZKHierarchySheet::GetVisibleNodeCount()
{
    if (m_nodeList.IsEmpty())
        return 0;
    // The steps of GetNextVisibleNode from NULL, in one pass: a node is
    // visible when its parent is open (visible and expanded). In pre-order
    // the parent is on the path of the nodes just passed.
    struct Step
    {
        const CZKNode* pNode;
        bool bOpen;
    };
    std::vector<Step> path;
    int count = 0;
    BOOL bFirst = TRUE;
    for (POSITION pos = m_nodeList.GetHeadPosition(); pos != NULL;)
    {
        CZKNode* node = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        // A root's NULL parent matches no entry, so this empties the stack before a new tree
        // starts.
        while (!path.empty() && path.back().pNode != node->m_pParent)
            path.pop_back();
        bool visible;
        if (node->m_pParent == NULL)
            visible = true;
        else if (!path.empty())
            visible = path.back().bOpen;
        else
            visible = IsVisible(node) != FALSE;
        // The first node counts in any case, just as GetNextVisibleNode answers the head for NULL
        // without testing it.
        if (visible || bFirst)
            count++;
        bFirst = FALSE;
        path.push_back(Step{node, visible && node->m_bExpanded});
    }
    return count;
}

// Roots are level 0, their children 1. As 0 is also the answer for a node not in the list, test
// with IsInList where that matters. The node count bounds the climb against a cycle.
int CZKHierarchySheet::GetLevel(CZKNode* node)
{
    if (!IsInList(node))
        return 0;
    int level = 0;
    int limit = m_nodeList.GetCount();
    for (CZKNode* p = node->m_pParent; p != NULL && level < limit; p = p->m_pParent)
        level++;
    return level;
}

// The node's own expanded flag plays no part: a collapsed node is itself visible, only its
// descendants are not.
BOOL CZKHierarchySheet::IsVisible(CZKNode* node)
{
    if (!IsInList(node))
        return FALSE;
    int limit = m_nodeList.GetCount();
    for (CZKNode* p = node->m_pParent; p != NULL && limit-- > 0; p = p->m_pParent)
        if (!p->m_bExpanded)
            return FALSE;
    return TRUE;
}

// The ancestor is only compared by address, so only b has to be looked up in the list.
BOOL CZKHierarchySheet::IsAncestor(CZKNode* a, CZKNode* b)
{
    if (a == NULL || a == b || !IsInList(b))
        return FALSE;
    int limit = m_nodeList.GetCount();
    for (CZKNode* p = b->m_pParent; p != NULL && limit-- > 0; p = p->m_pParent)
        if (p == a)
            return TRUE;
    return FALSE;
}

BOOL CZKHierarchySheet::IsExpanded(CZKNode* node)
{
    return IsInList(node) && node->m_bExpanded;
}

// Changes this node's flag alone. Descendants keep theirs, so expanding the node again shows the
// branch as it was.
void CZKHierarchySheet::SetExpanded(CZKNode* node, int how)
{
    if (!IsInList(node))
        return;
    switch (how)
    {
    case 0:
    case 1:
        node->m_bExpanded = FALSE;
        break;
    case 2:
        node->m_bExpanded = TRUE;
        break;
    case 3:
        node->m_bExpanded = !node->m_bExpanded;
        break;
    default:
        break;
    }
}

// Relies on pre-order, where a first child stands directly behind its parent, so looking at one
// node is enough.
BOOL CZKHierarchySheet::HasChildren(CZKNode* node)
{
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return FALSE;
    m_nodeList.GetNext(pos);
    return pos != NULL && NodeAt(m_nodeList, pos)->m_pParent == node;
}

// A first child follows its own parent, which is one level higher, so it cannot go deeper. With
// levels 0, 1, 1 the second node gets FALSE (0 >= 1) and the third TRUE (1 >= 1).
BOOL CZKHierarchySheet::CanIndent(CZKNode* node)
{
    CZKNode* prev = GetPrevNode(node);
    if (prev == NULL)
        return FALSE;
    return GetLevel(prev) >= GetLevel(node);
}

BOOL CZKHierarchySheet::CanOutdent(CZKNode* node)
{
    return IsInList(node) && node->m_pParent != NULL;
}

// The new parent is the node before in the list, not the previous sibling: under A, with B holding
// C and then D, indenting D puts it under C, from level 1 to 3. For a first child that node is
// already the parent, so nothing changes.
void CZKHierarchySheet::Indent(CZKNode* node)
{
    CZKNode* prev = GetPrevNode(node);
    if (prev != NULL)
        node->m_pParent = prev;
}

// For P with children N and S, and X under N, the list is P N X S. X is passed as part of N's
// subtree, S becomes a child of N, and N takes P's parent. The list is not reordered.
void CZKHierarchySheet::Outdent(CZKNode* node)
{
    POSITION pos = FindNode(node);
    if (pos == NULL || node->m_pParent == NULL)
        return;
    CZKNode* parent = node->m_pParent;

    // The later siblings follow the node's own subtree inside the parent's
    // subtree; as the node's children they keep their places in the list.
    NodeSet inside;
    inside.insert(node);
    m_nodeList.GetNext(pos);
    while (pos != NULL)
    {
        CZKNode* next = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        // Compared with the old parent first, so that a later sibling joins the set and its own
        // descendants are passed over as well.
        if (next->m_pParent == parent)
            next->m_pParent = node;
        else if (next->m_pParent == NULL || inside.count(next->m_pParent) == 0)
            break;
        inside.insert(next);
    }
    node->m_pParent = parent->m_pParent;
}

// NULL answers NULL here, while GetNextNode starts at the head for NULL. The first node has no
// previous one.
CZKNode* CZKHierarchySheet::GetPrevNode(CZKNode* node)
{
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return NULL;
    m_nodeList.GetPrev(pos);
    return pos != NULL ? NodeAt(m_nodeList, pos) : NULL;
}

CZKNode* CZKHierarchySheet::GetNextNode(CZKNode* node)
{
    if (node == NULL)
        return m_nodeList.IsEmpty() ? NULL : static_cast<CZKNode*>(m_nodeList.GetHead());
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return NULL;
    m_nodeList.GetNext(pos);
    return pos != NULL ? NodeAt(m_nodeList, pos) : NULL;
}

// A hidden node is first replaced by its nearest visible ancestor, and the search begins before
// that one. With B inside collapsed A, the answer for B is the visible node before A.
CZKNode* CZKHierarchySheet::GetPrevVisibleNode(CZKNode* node)
{
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return NULL;
    int limit = m_nodeList.GetCount();
    while (!IsVisible(node) && node->m_pParent != NULL && limit-- > 0)
        node = node->m_pParent;
    pos = FindNode(node);
    if (pos == NULL)
        return NULL;
    m_nodeList.GetPrev(pos);
    while (pos != NULL)
    {
        CZKNode* prev = static_cast<CZKNode*>(m_nodeList.GetPrev(pos));
        if (IsVisible(prev))
            return prev;
    }
    return NULL;
}

// Calling it with NULL and then with each answer walks the visible nodes until NULL comes back.
CZKNode* CZKHierarchySheet::GetNextVisibleNode(CZKNode* node)
{
    if (m_nodeList.IsEmpty())
        return NULL;
    if (node == NULL)
        return static_cast<CZKNode*>(m_nodeList.GetHead());
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return NULL;
    m_nodeList.GetNext(pos);

    // Nodes under a closed node (hidden, or collapsed) are hidden too: a
    // collapsed branch is passed without climbing each node's parents.
    NodeSet closed;
    while (pos != NULL)
    {
        CZKNode* next = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        CZKNode* parent = next->m_pParent;
        if (parent == NULL)
            return next;
        if (!closed.empty() && closed.count(parent) != 0)
        {
            closed.insert(next);
            continue;
        }
        if (IsVisible(next))
            return next;
        // A hidden node's parent is collapsed or hidden itself, so all its other children are
        // hidden too and need no climb of their own.
        closed.insert(parent);
        closed.insert(next);
    }
    return NULL;
}

CZKNode* CZKHierarchySheet::GetParentNode(CZKNode* node)
{
    return IsInList(node) ? node->m_pParent : NULL;
}

// Scans to the end of the list when there is no later sibling, so its cost grows with the list.
// Roots share the NULL parent and so count as siblings of each other.
CZKNode* CZKHierarchySheet::GetNextSibling(CZKNode* node)
{
    POSITION pos = FindNode(node);
    if (pos == NULL)
        return NULL;
    m_nodeList.GetNext(pos);
    while (pos != NULL)
    {
        CZKNode* next = static_cast<CZKNode*>(m_nodeList.GetNext(pos));
        if (next->m_pParent == node->m_pParent)
            return next;
    }
    return NULL;
}
