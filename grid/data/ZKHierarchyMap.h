#pragma once

#include "grid/data/CellDataMap.h"
#include "grid/data/ZKNode.h"

#include <vector>

class CZKHierarchySheet;

// The data source of a grid whose rows form a tree: a cell data map whose
// sheets are hierarchy sheets. Its body is the cell data map's. Every tree
// operation on a sheet index outside the sheets, or on a sheet that is not
// a hierarchy sheet (the plain "Sheet1" a new map starts with), does
// nothing and answers NULL, 0 or FALSE.
class CZKHierarchyMap : public CCellDataMap
{
    DECLARE_SERIAL(CZKHierarchyMap)
public:
    CZKHierarchyMap();
    virtual ~CZKHierarchyMap();

    virtual void Serialize(CArchive& ar);
    // The new sheet is a hierarchy sheet.
    virtual void InsertSheet(int index, CString name, DWORD_PTR itemData);
    virtual int AddSheet(CString name, DWORD_PTR itemData);
    virtual void SetCellItemData(int row, int col, const INT_PTR* data, int sheet);
    virtual void GetCellItemData(int row, int col, INT_PTR* data, int sheet);
    virtual void SetCellText(int row, int col, CString text, int sheet);
    virtual void GetCellText(int row, int col, CString& text, int sheet);
    virtual void DeleteRows(int first, int count, int sheet);
    virtual void InsertRows(int at, int count, int sheet);
    // Does nothing: the hierarchy grid adds the nodes itself.
    virtual void OnRowsAppended(int count, int sheet);

    virtual void Initialize();
    virtual void GetNodeText(int row, int col, CZKNode* node, CString& out, int sheet);
    virtual void SetNodeText(int row, int col, CZKNode* node, CString text, int sheet);
    virtual void SetNodeInt(int row, int col, CZKNode* node, int value, int sheet);
    virtual void GetNodeInt(int row, int col, CZKNode* node, int& out, int sheet);
    virtual void SetNodeFloat(int row, int col, CZKNode* node, double value, int sheet);
    virtual void GetNodeFloat(int row, int col, CZKNode* node, double& out, int sheet);
    virtual void SetNodeTime(int row, int col, CZKNode* node, const CZKDateTime& value, int sheet);
    virtual void GetNodeTime(int row, int col, CZKNode* node, CZKDateTime& out, int sheet);
    virtual int HierarchyHookA(int a, int b, int c, int d);
    virtual int HierarchyHookB(int a, int b, int c, int d);
    // The cell data map's row move on sheet 0.
    virtual void MoveFirstSheetRows(int first, int last, int dest);
    virtual int HierarchyHookC(int a, int b, int c, int d);
    virtual CZKNode* InsertNode(CZKNode* parent, CZKNode* after, int sheet);
    virtual void MoveNodes(CZKNode* first, CZKNode* last, CZKNode* dest, int sheet);
    virtual void CopyNodes(CZKNode* first, CZKNode* last, CZKNode* dest, int sheet);
    virtual void DeleteNode(CZKNode* node, int sheet);
    virtual CZKNode* AddNode(int sheet);
    virtual int GetNodeCount(int sheet);
    virtual int GetVisibleNodeCount(int sheet);
    virtual int GetLevel(CZKNode* node, int sheet);
    virtual BOOL IsExpanded(CZKNode* node, int sheet);
    virtual void SetExpanded(CZKNode* node, int how, int sheet);
    virtual BOOL HasChildren(CZKNode* node, int sheet);
    virtual BOOL IsAncestor(CZKNode* a, CZKNode* b, int sheet);
    virtual BOOL CanIndent(CZKNode* node, int sheet);
    virtual BOOL CanOutdent(CZKNode* node, int sheet);
    virtual void Indent(CZKNode* node, int sheet);
    virtual void Outdent(CZKNode* node, int sheet);

    CZKNode* GetPrevNode(CZKNode* node, int sheet);
    CZKNode* GetNextNode(CZKNode* node, int sheet);
    CZKNode* GetPrevVisibleNode(CZKNode* node, int sheet);
    CZKNode* GetNextVisibleNode(CZKNode* node, int sheet);
    CZKNode* GetParentNode(CZKNode* node, int sheet);

    // The hierarchy sheet of an index; NULL when the index is outside the
    // sheets or the sheet is a plain one.
    CZKHierarchySheet* GetHierarchySheet(int sheet) const;

    // Holders of node pointers (not owned), told of every node before it
    // leaves one of the map's sheets: deleted, taken out, or going with its
    // sheet or the map. A listener stays registered until it is removed.
    void AddNodeListener(CZKNodeListener* pListener);
    void RemoveNodeListener(CZKNodeListener* pListener);

private:
    // Every hierarchy sheet the map hands out reports to this one.
    class CListeners : public CZKNodeListener
    {
    public:
        void OnNodeRemoving(CZKNode* node) override;
        std::vector<CZKNodeListener*> m_list;
    };
    mutable CListeners m_listeners;
};
