/*
 * Puts node operations, addressed by sheet number, in front of the sheets that carry them out.
 * Each node call fetches its sheet through GetHierarchySheet, which also connects the sheet to the
 * map's listener list, and then forwards its arguments. If the number yields no CZKHierarchySheet,
 * the call does nothing or returns NULL, 0 or FALSE. Cell and row calls go straight to
 * CCellDataMap instead. Reports of nodes being removed come back through CListeners, which passes
 * them to the registered listeners.
 */
#include "grid/data/ZKHierarchyMap.h"

#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKHierarchySheet.h"
#include "grid/data/ZKNode.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZKHierarchyMap, CCellDataMap, 0)

CZKHierarchyMap::CZKHierarchyMap()
{
    // A call from a constructor runs this class's own Initialize, never an override in a derived
    // class.
    Initialize();
}

// The loop is run for the side effect of GetHierarchySheet: it connects sheets that nobody has
// fetched yet, so that DeleteAll can report their nodes too. This has to happen in the body,
// because m_listeners is destroyed as soon as the body ends, before the base destructor runs.
CZKHierarchyMap::~CZKHierarchyMap()
{
    // The sheets go while the listeners can still be told (the base class
    // would delete them after the listeners are gone).
    for (int i = 0; i < m_sheets.GetSize(); i++)
        GetHierarchySheet(i);
    CCellDataMap::DeleteAll();
}

CZKHierarchySheet* CZKHierarchyMap::GetHierarchySheet(int sheet) const
{
    // Sheets come in by insertion, loading and copying alike; every node a
    // holder can get passes here first, so the sheet is joined here.
    CZKHierarchySheet* pSheet = DYNAMIC_DOWNCAST(CZKHierarchySheet, GetSheetAt(sheet));
    // The sheet receives the address of the map's one CListeners object, so listeners added or
    // removed later take effect without connecting again, and repeating the call changes nothing.
    // The sheet must not use that address after the map is gone.
    if (pSheet != NULL)
        pSheet->SetNodeListener(&m_listeners);
    return pSheet;
}

void CZKHierarchyMap::AddNodeListener(CZKNodeListener* pListener)
{
    // NULL and repeated registrations are ignored, so a listener is told once per node and one
    // removal is enough. The map keeps the bare pointer and never deletes it: a listener must
    // unregister before it is destroyed.
    if (pListener != NULL &&
        std::find(m_listeners.m_list.begin(), m_listeners.m_list.end(), pListener) == m_listeners.m_list.end())
        m_listeners.m_list.push_back(pListener);
}

void CZKHierarchyMap::RemoveNodeListener(CZKNodeListener* pListener)
{
    auto& list = m_listeners.m_list;
    // A pointer that was never registered leaves the list unchanged.
    list.erase(std::remove(list.begin(), list.end(), pListener), list.end());
}

void CZKHierarchyMap::CListeners::OnNodeRemoving(CZKNode* node)
{
    // A listener may unregister itself (or another) while it is told.
    std::vector<CZKNodeListener*> listeners = m_list;
    // Walks the copy but checks the live list before each call. With A, B and C registered, if A
    // removes B while being told, B is skipped and C is still told; calling B could reach a
    // destroyed object. A listener added during the round is first told about the next node.
    for (CZKNodeListener* pListener : listeners)
        if (std::find(m_list.begin(), m_list.end(), pListener) != m_list.end())
            pListener->OnNodeRemoving(node);
}

void CZKHierarchyMap::Serialize(CArchive& ar)
{
    // Listeners are not part of the archive; sheets that come in by loading are connected when
    // GetHierarchySheet first returns them.
    CCellDataMap::Serialize(ar);
}

void CZKHierarchyMap::InsertSheet(int index, CString name, DWORD_PTR itemData)
{
    // The sheet must be a CZKHierarchySheet, or the downcast in GetHierarchySheet would give NULL
    // and every node call on it would do nothing. The base class takes over the new object.
    InsertNewSheet(index, new CZKHierarchySheet, name, itemData);
}

int CZKHierarchyMap::AddSheet(CString name, DWORD_PTR itemData)
{
    return AppendSheet(new CZKHierarchySheet, name, itemData);
}

void CZKHierarchyMap::SetCellItemData(int row, int col, const INT_PTR* data, int sheet)
{
    // The explicit base class name is needed in this and the following forwarders: without it the
    // method would call itself without end.
    CCellDataMap::SetCellItemData(row, col, data, sheet);
}

void CZKHierarchyMap::GetCellItemData(int row, int col, INT_PTR* data, int sheet)
{
    CCellDataMap::GetCellItemData(row, col, data, sheet);
}

void CZKHierarchyMap::SetCellText(int row, int col, CString text, int sheet)
{
    CCellDataMap::SetCellText(row, col, text, sheet);
}

void CZKHierarchyMap::GetCellText(int row, int col, CString& text, int sheet)
{
    CCellDataMap::GetCellText(row, col, text, sheet);
}

void CZKHierarchyMap::DeleteRows(int first, int count, int sheet)
{
    CCellDataMap::DeleteRows(first, count, sheet);
}

void CZKHierarchyMap::InsertRows(int at, int count, int sheet)
{
    CCellDataMap::InsertRows(at, count, sheet);
}

void CZKHierarchyMap::OnRowsAppended(int, int) {}

void CZKHierarchyMap::Initialize() {}

void CZKHierarchyMap::GetNodeText(int row, int col, CZKNode* node, CString& out, int sheet)
{
    // Without a hierarchy sheet, out keeps what the caller put there, so it should hold a usable
    // default beforehand. The int, float and time getters below behave the same way.
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->GetNodeText(row, col, node, out);
}

void CZKHierarchyMap::SetNodeText(int row, int col, CZKNode* node, CString text, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->SetNodeText(row, col, node, text);
}

void CZKHierarchyMap::SetNodeInt(int row, int col, CZKNode* node, int value, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->SetNodeInt(row, col, node, value);
}

void CZKHierarchyMap::GetNodeInt(int row, int col, CZKNode* node, int& out, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->GetNodeInt(row, col, node, out);
}

void CZKHierarchyMap::SetNodeFloat(int row, int col, CZKNode* node, double value, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->SetNodeFloat(row, col, node, value);
}

void CZKHierarchyMap::GetNodeFloat(int row, int col, CZKNode* node, double& out, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->GetNodeFloat(row, col, node, out);
}

void CZKHierarchyMap::SetNodeTime(int row, int col, CZKNode* node, const CZKDateTime& value, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->SetNodeTime(row, col, node, value);
}

void CZKHierarchyMap::GetNodeTime(int row, int col, CZKNode* node, CZKDateTime& out, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->GetNodeTime(row, col, node, out);
}

// The hooks hand back their fourth argument and ignore the rest: (1, 2, 3, 7) gives 7.
int CZKHierarchyMap::HierarchyHookA(int, int, int, int d) { return d; }
int CZKHierarchyMap::HierarchyHookB(int, int, int, int d) { return d; }

void CZKHierarchyMap::MoveFirstSheetRows(int first, int last, int dest)
{
    // The sheet is fixed at 0; rows of other sheets cannot be moved through this method.
    CCellDataMap::MoveRows(first, last, dest, 0);
}

int CZKHierarchyMap::HierarchyHookC(int, int, int, int d) { return d; }

CZKNode* CZKHierarchyMap::InsertNode(CZKNode* parent, CZKNode* after, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    // NULL tells the caller that no sheet could take the node, so the result must be tested before
    // use.
    return pSheet != NULL ? pSheet->InsertNode(parent, after) : NULL;
}

void CZKHierarchyMap::MoveNodes(CZKNode* first, CZKNode* last, CZKNode* dest, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->MoveNodes(first, last, dest);
}

void CZKHierarchyMap::CopyNodes(CZKNode* first, CZKNode* last, CZKNode* dest, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->CopyNodes(first, last, dest);
}

void CZKHierarchyMap::DeleteNode(CZKNode* node, int sheet)
{
    // Fetching the sheet connects it to the listeners before the deletion starts, so even the
    // first call on a newly loaded sheet can report the removal.
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->DeleteNode(node);
}

CZKNode* CZKHierarchyMap::AddNode(int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->AddNode() : NULL;
}

int CZKHierarchyMap::GetNodeCount(int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    // 0 stands for an empty sheet and for a missing one alike; a caller that must tell them apart
    // has to ask GetHierarchySheet.
    return pSheet != NULL ? pSheet->GetNodeCount() : 0;
}

int CZKHierarchyMap::GetVisibleNodeCount(int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->GetVisibleNodeCount() : 0;
}

int CZKHierarchyMap::GetLevel(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->GetLevel(node) : 0;
}

BOOL CZKHierarchyMap::IsExpanded(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->IsExpanded(node) : FALSE;
}

void CZKHierarchyMap::SetExpanded(CZKNode* node, int how, int sheet)
{
    // The value of how is passed on unchanged; the sheet decides what it means.
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->SetExpanded(node, how);
}

BOOL CZKHierarchyMap::HasChildren(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->HasChildren(node) : FALSE;
}

BOOL CZKHierarchyMap::IsAncestor(CZKNode* a, CZKNode* b, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    // The order of a and b matters and is kept as given.
    return pSheet != NULL ? pSheet->IsAncestor(a, b) : FALSE;
}

BOOL CZKHierarchyMap::CanIndent(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    // FALSE for a missing sheet agrees with Indent, which does nothing there; CanOutdent and
    // Outdent pair up in the same way.
    return pSheet != NULL ? pSheet->CanIndent(node) : FALSE;
}

BOOL CZKHierarchyMap::CanOutdent(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->CanOutdent(node) : FALSE;
}

void CZKHierarchyMap::Indent(CZKNode* node, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->Indent(node);
}

void CZKHierarchyMap::Outdent(CZKNode* node, int sheet)
{
    if (CZKHierarchySheet* pSheet = GetHierarchySheet(sheet))
        pSheet->Outdent(node);
}

CZKNode* CZKHierarchyMap::GetPrevNode(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->GetPrevNode(node) : NULL;
}

CZKNode* CZKHierarchyMap::GetNextNode(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    // A missing sheet gives NULL, so a loop that runs until NULL simply stops. The same holds for
    // the other three stepping methods.
    return pSheet != NULL ? pSheet->GetNextNode(node) : NULL;
}

CZKNode* CZKHierarchyMap::GetPrevVisibleNode(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->GetPrevVisibleNode(node) : NULL;
}

CZKNode* CZKHierarchyMap::GetNextVisibleNode(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    return pSheet != NULL ? pSheet->GetNextVisibleNode(node) : NULL;
}

CZKNode* CZKHierarchyMap::GetParentNode(CZKNode* node, int sheet)
{
    CZKHierarchySheet* pSheet = GetHierarchySheet(sheet);
    // NULL may also mean that the sheet is missing, so it does not by itself prove that the node
    // has no parent.
    return pSheet != NULL ? pSheet->GetParentNode(node) : NULL;
}
