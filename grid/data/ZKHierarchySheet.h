#pragma once

#include "grid/data/Sheet.h"

class CZKDateTime;
class CZKNode;
class CZKNodeListener;

// A sheet whose rows form a tree: beside its cells it keeps a list of nodes
// in pre-order (every node followed first by its descendants, then by its
// next sibling), and each node names the row that holds its cells. A node's
// parent is always an earlier node of the list. The sheet owns its nodes.
// Operations given a NULL node or one that is not in the list do nothing
// and answer NULL, 0 or FALSE.
class CZKHierarchySheet : public CSheet
{
    DECLARE_SERIAL(CZKHierarchySheet)
public:
    CZKHierarchySheet();
    virtual ~CZKHierarchySheet();

    // The sheet body, then the node list (count, CZKNode objects), whatever
    // the sheet body's version was; loading appends and relinks the nodes.
    virtual void Serialize(CArchive& ar);

    // Appends the subtrees of first and of its following siblings, up to
    // the sibling last, in list order.
    virtual void CollectSubtrees(CObList& out, CZKNode* first, CZKNode* last);
    // Takes the nodes out of the node list; the objects stay, the listener
    // is told of each. A node left in the list whose parent went is linked
    // to its nearest ancestor still there, or becomes a root.
    virtual void RemoveNodes(CObList& list);
    // Places the nodes right before target (at the end for NULL); the
    // top-level ones take target's parent.
    virtual void InsertNodes(CObList& list, CZKNode* target);
    // Appends to dest a copy of every source node, each on a new row holding
    // copies of the source row's cells.
    virtual void CopyNodeList(CObList& source, CObList& dest);
    // A node given replaces the row argument by its row id.
    virtual void GetNodeText(int row, int col, CZKNode* node, CString& out);
    virtual void SetNodeText(int row, int col, CZKNode* node, CString text);
    virtual void SetNodeInt(int row, int col, CZKNode* node, int value);
    virtual void GetNodeInt(int row, int col, CZKNode* node, int& out);
    virtual void SetNodeFloat(int row, int col, CZKNode* node, double value);
    virtual void GetNodeFloat(int row, int col, CZKNode* node, double& out);
    virtual void SetNodeTime(int row, int col, CZKNode* node, const CZKDateTime& value);
    virtual void GetNodeTime(int row, int col, CZKNode* node, CZKDateTime& out);
    virtual void NodeHookA(int a, int b, int c);
    virtual void NodeHookB(int a, int b, int c);
    virtual void NodeHookC(int a, int b, int c);
    // A new node under parent (may be NULL): right after after when given,
    // else as parent's first child (at the head for no parent).
    virtual CZKNode* InsertNode(CZKNode* parent, CZKNode* after);
    // Moves the subtrees (first to last) before dest as its siblings (to the
    // end for NULL); nothing when dest lies inside them. Rows stay.
    virtual void MoveNodes(CZKNode* first, CZKNode* last, CZKNode* dest);
    virtual void CopyNodes(CZKNode* first, CZKNode* last, CZKNode* dest);
    // Deletes the node with its subtree; their rows keep their cells.
    virtual void DeleteNode(CZKNode* node);
    // A new root at the end of the list.
    virtual CZKNode* AddNode();
    virtual int GetNodeCount();
    virtual int GetVisibleNodeCount();
    virtual int GetLevel(CZKNode* node);
    // TRUE when every ancestor is expanded.
    virtual BOOL IsVisible(CZKNode* node);
    // TRUE when a lies on b's parent chain (never for a == b).
    virtual BOOL IsAncestor(CZKNode* a, CZKNode* b);
    virtual BOOL IsExpanded(CZKNode* node);
    // how: 0 or 1 collapses, 2 expands, 3 toggles; other values do nothing.
    virtual void SetExpanded(CZKNode* node, int how);
    virtual BOOL HasChildren(CZKNode* node);
    virtual BOOL CanIndent(CZKNode* node);
    virtual BOOL CanOutdent(CZKNode* node);
    // The node before it becomes its parent; it keeps its place.
    virtual void Indent(CZKNode* node);
    // Its grandparent becomes its parent and its later siblings become its
    // children, so the list order (and the row order) stays.
    virtual void Outdent(CZKNode* node);

    // For NULL the first node.
    CZKNode* GetPrevNode(CZKNode* node);
    CZKNode* GetNextNode(CZKNode* node);
    CZKNode* GetPrevVisibleNode(CZKNode* node);
    // The next later visible node in list order; for NULL the first node.
    CZKNode* GetNextVisibleNode(CZKNode* node);
    CZKNode* GetParentNode(CZKNode* node);
    CZKNode* GetNextSibling(CZKNode* node);
    // Links each node to the parent row id it was read with: the first node
    // of that row id, when it comes earlier in the list; else it is a root.
    void RelinkParents();

    BOOL IsInList(const CZKNode* node) const;

    // Told before a node leaves the list (not owned; NULL: nobody).
    void SetNodeListener(CZKNodeListener* pListener) { m_pNodeListener = pListener; }

protected:
    POSITION FindNode(const CZKNode* node) const;
    // Links the node before (bAfter FALSE) or after pos; a NULL pos stands
    // for the end (before) or the head (after) of the list.
    POSITION LinkNode(POSITION pos, BOOL bAfter, CZKNode* node);
    void UnlinkNode(POSITION pos);
    // 1 + the larger of the row count and the largest row id of the list.
    int NewRowId();
    CZKNode* MakeNode(CZKNode* parent);
    // The node at pos and all its descendants, in list order.
    void CollectSubtree(POSITION pos, CObList& out) const;
    void DeleteAllNodes();
    // RemoveNodes without telling anyone: the nodes come back at once.
    void UnlinkNodes(CObList& list);
    void TellRemoving(CZKNode* node);

    CObList m_nodeList;     // CZKNode*, owned, in pre-order

private:
    // Where each node of the list sits (node -> POSITION), so that list
    // operations need no search through the list. Freed nodes' memory is
    // reused for new nodes, so a stale pointer can find a live node: holders
    // learn of removals through the listener instead.
    CMapPtrToPtr m_nodePositions;
    CZKNodeListener* m_pNodeListener;
    int  m_nMaxRowId;
    BOOL m_bMaxRowIdKnown;
};
