/*
 * Presents a tree of nodes as grid rows. RefreshTree walks the hierarchy map's visible nodes into
 * m_rowNodes, one entry per row between the fixed rows and the new-record row. The cell getters
 * and setters turn a row into its node through GetRowNode, and the node operations forward to the
 * map. Row numbers hold only until the next rebuild, so code that changes the tree or its
 * expansion looks up its nodes first and calls RefreshTree afterwards. The grid also listens to
 * the map, so a node that goes away leaves an empty entry in the list instead of a dangling
 * pointer.
 */
#include "grid/windows/ZKHierarchyGridCtrl.h"

#include "grid/cells/HierarchyCell.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/data/ZKHierarchySheet.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKHierarchyGridCtrl, CZKTabGridCtrl)

BEGIN_MESSAGE_MAP(CZKHierarchyGridCtrl, CZKTabGridCtrl)
    ON_EN_CHANGE(IDC_ZK_CELL_EDIT, OnEditChange)
END_MESSAGE_MAP()

namespace
{
void ClipboardMessage(UINT nID)
{
    AfxMessageBox(nID, MB_OK, 0);
}
}

// InitCellTypes is virtual, but called from a constructor it runs this class's version, even when
// a derived class is being built.
CZKHierarchyGridCtrl::CZKHierarchyGridCtrl() : m_pListenedMap(NULL)
{
    SetDefaultSettings();
    InitCellTypes();
}

// Left to a base destructor, the messages sent while the window is destroyed would reach an object
// whose tree part is already gone. The permanent-map test makes sure the handle really belongs to
// this object.
CZKHierarchyGridCtrl::~CZKHierarchyGridCtrl()
{
    // The window goes first, while the row list can still answer it.
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    // Takes this grid off the map's listener list, as the map may outlive it and would otherwise
    // notify a dead object.
    Subscribe(NULL);
    m_rowNodes.clear();
}

// ---- the row list ----

CZKHierarchyMap* CZKHierarchyGridCtrl::GetMap() const
{
    // NULL both for no data source and for one that is not a hierarchy map. The node operations
    // below then do nothing or answer NULL, 0 or FALSE.
    return dynamic_cast<CZKHierarchyMap*>(m_pDataSource);
}

void CZKHierarchyGridCtrl::Subscribe(CZKHierarchyMap* pMap)
{
    // Setting the same map again keeps the registration and the row list as they are.
    if (pMap == m_pListenedMap)
        return;
    if (m_pListenedMap != NULL)
        m_pListenedMap->RemoveNodeListener(this);
    // The entries point at nodes of the old map, which no longer reports their removal from here
    // on.
    m_rowNodes.clear();
    m_pListenedMap = pMap;
    if (m_pListenedMap != NULL)
        m_pListenedMap->AddNodeListener(this);
}

// Called by the map while a node is being removed. From then on GetRowNode answers NULL for its
// row, and callers treat it as a row without a node.
void CZKHierarchyGridCtrl::OnNodeRemoving(CZKNode* node)
{
    // The entry stays (rows keep their places until the next refresh) but
    // no longer points at memory another node may take.
    for (CZKNode*& entry : m_rowNodes)
        if (entry == node)
            entry = NULL;
}

BOOL CZKHierarchyGridCtrl::IsNewRecordRow(int nRow) const
{
    // The lower bound keeps a header from passing as the new-record row: with one fixed row and
    // m_nRows 1, row 0 is the last row but still the header.
    return m_bRecordMode && nRow == m_nRows - 1 && nRow >= m_nFixedRows;
}

// NULL for a negative row, a fixed row, the new-record row, a row past the list and a row whose
// node was removed. Callers must expect it.
CZKNode* CZKHierarchyGridCtrl::GetRowNode(int nRow) const
{
    if (nRow < m_nFixedRows || IsNewRecordRow(nRow))
        return NULL;
    // With one fixed row, grid row 3 is entry 2. The test above has ruled out a negative
    // difference, which the cast would turn into a huge index.
    size_t i = (size_t)(nRow - m_nFixedRows);
    return i < m_rowNodes.size() ? m_rowNodes[i] : NULL;
}

void CZKHierarchyGridCtrl::RecalcMetricsNow()
{
    if (m_hWnd == NULL)
        return;
    CZKGridDC dc(this);
    RecalcMetrics(&dc);
}

// Brings the row count and the row list in line with the visible nodes, then repaints. It works
// without a window too, leaving out the scrolling and painting.
void CZKHierarchyGridCtrl::RefreshTree()
{
    // One header row, a NewRowCount of 1 and five visible nodes make 7 rows.
    int nWanted = m_nFixedRows + NewRowCount() + GetVisibleNodeCount();
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    int nNow = pSettings != NULL ? pSettings->m_nRows : m_nRows;
    // The sheet's stored count and the live count are both compared, as either may be out of step.
    // AttachSheet zeroes both to force this branch.
    if (nWanted != nNow || nWanted != m_nRows)
    {
        if (pSettings != NULL)
            pSettings->m_nRows = nWanted;
        SetRowCount(nWanted, m_hWnd != NULL, -1);
        if (m_hWnd != NULL)
        {
            // Collapsing a large branch can leave the first visible row beyond the end, so the
            // view goes back to the first row below the header.
            if (m_nFirstVisibleRow >= m_nRows)
                OnGridVScroll(SB_THUMBPOSITION, m_nFixedRows, GetGridScrollBar(SB_VERT));
            if (m_bSelCols)
                RefreshCurrentCell(-1, -1, 0, 0, 0);
            Redraw();
        }
    }
    // Rebuilt even when the count is unchanged, because a move can change the order of the nodes
    // without changing their number.
    m_rowNodes.clear();
    CZKNode* node = NULL;
    for (int nRow = m_nFixedRows; nRow < m_nRows - NewRowCount(); ++nRow)
    {
        // Starting from NULL asks for the first visible node. If the nodes run out early the list
        // stays shorter than the rows, which GetRowNode answers with NULL.
        node = GetNextVisibleNode(node);
        if (node == NULL)
            break;
        m_rowNodes.push_back(node);
    }
    if (m_hWnd == NULL)
        return;
    Invalidate(FALSE);
    // This takes the focus from any other window, an in-place editor of this grid included, so a
    // caller that needs the editor's text must read it before refreshing.
    if (::GetFocus() != m_hWnd && IsWindowVisible())
        SetFocus();
    UpdateWindow();
    // The cells fill the area inside the tab strip and the bars.
    GetClientArea(&m_rcGrid);
}

// ---- node operations: the map's, on the current sheet ----

CZKNode* CZKHierarchyGridCtrl::GetNextVisibleNode(CZKNode* node)
{
    // Without a hierarchy map the NULL returned here also ends RefreshTree's walk at once.
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetNextVisibleNode(node, m_nCurrentSheet) : NULL;
}

CZKNode* CZKHierarchyGridCtrl::GetNextNode(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetNextNode(node, m_nCurrentSheet) : NULL;
}

int CZKHierarchyGridCtrl::GetLevel(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetLevel(node, m_nCurrentSheet) : 0;
}

// Without a map the caller's string stays as it was passed in.
void CZKHierarchyGridCtrl::GetNodeText(int nRow, int nCol, CZKNode* node, CString& out)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->GetNodeText(nRow, nCol, node, out, m_nCurrentSheet);
}

CZKNode* CZKHierarchyGridCtrl::GetPrevNode(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetPrevNode(node, m_nCurrentSheet) : NULL;
}

CZKNode* CZKHierarchyGridCtrl::GetParentNode(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetParentNode(node, m_nCurrentSheet) : NULL;
}

void CZKHierarchyGridCtrl::SetNodeText(int nRow, int nCol, CZKNode* node, CString text)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->SetNodeText(nRow, nCol, node, text, m_nCurrentSheet);
}

int CZKHierarchyGridCtrl::GetVisibleNodeCount()
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetVisibleNodeCount(m_nCurrentSheet) : 0;
}

int CZKHierarchyGridCtrl::GetNodeCount()
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetNodeCount(m_nCurrentSheet) : 0;
}

BOOL CZKHierarchyGridCtrl::HasChildren(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL && pMap->HasChildren(node, m_nCurrentSheet);
}

BOOL CZKHierarchyGridCtrl::IsExpanded(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL && pMap->IsExpanded(node, m_nCurrentSheet);
}

// Changes only the map. The rows follow when the caller runs RefreshTree, as the cell handlers
// below do.
void CZKHierarchyGridCtrl::SetExpanded(CZKNode* node, int how)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->SetExpanded(node, how, m_nCurrentSheet);
}

CZKNode* CZKHierarchyGridCtrl::GetPrevVisibleNode(CZKNode* node)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->GetPrevVisibleNode(node, m_nCurrentSheet) : NULL;
}

CZKNode* CZKHierarchyGridCtrl::InsertNode(CZKNode* parent, CZKNode* after)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->InsertNode(parent, after, m_nCurrentSheet) : NULL;
}

// Operations with an nSheet argument pass it through ResolveSheet, so callers can give -1. Those
// without one work on m_nCurrentSheet.
BOOL CZKHierarchyGridCtrl::IsAncestor(CZKNode* a, CZKNode* b, int nSheet)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL && pMap->IsAncestor(a, b, ResolveSheet(nSheet));
}

// The row numbers are ignored; the nodes alone say what moves and where to.
void CZKHierarchyGridCtrl::MoveNodes(int, CZKNode* first, int, CZKNode* last, int, CZKNode* dest, int nSheet)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->MoveNodes(first, last, dest, ResolveSheet(nSheet));
}

void CZKHierarchyGridCtrl::CopyNodes(int, CZKNode* first, int, CZKNode* last, int, CZKNode* dest, int nSheet)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->CopyNodes(first, last, dest, ResolveSheet(nSheet));
}

void CZKHierarchyGridCtrl::DeleteNode(int, CZKNode* node, int nSheet)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->DeleteNode(node, ResolveSheet(nSheet));
}

// Copies the grid's current selection, whatever range, nodes or sheet the caller passes.
void CZKHierarchyGridCtrl::CopySelectionText(int, CZKNode*, int, CZKNode*, CString& out, int)
{
    out.Empty();
    if (m_pDataSource == NULL)
        return;
    BuildSelectedCellList();
    GetSelectionText(out);
}

// Builds the text of the top node's whole subtree, since that is what CutToClipboard deletes. The
// bottom of the range plays no part, and a node that is not in the sheet's list gives an empty
// text.
void CZKHierarchyGridCtrl::CutSelectionText(int, CZKNode* top, int, CZKNode*, CString& out, int nSheet)
{
    out.Empty();
    CZKHierarchyMap* pMap = GetMap();
    CZKHierarchySheet* pSheet = pMap != NULL ? pMap->GetHierarchySheet(ResolveSheet(nSheet)) : NULL;
    if (pSheet == NULL || top == NULL || !pSheet->IsInList(top))
        return;
    CObList subtree;
    pSheet->CollectSubtrees(subtree, top, top);
    // A flag is used because testing out for emptiness would lose the line break after a first row
    // whose only cell is blank. A parent and one child in two columns give "A\tB\r\nC\tD", with no
    // break at the end.
    bool bFirstRow = true;
    for (POSITION pos = subtree.GetHeadPosition(); pos != NULL;)
    {
        CZKNode* node = (CZKNode*)subtree.GetNext(pos);
        if (!bFirstRow)
            out += "\r\n";
        bFirstRow = false;
        for (int nCol = m_nFixedCols; nCol < m_nCols; ++nCol)
        {
            if (nCol > m_nFixedCols)
                out += '\t';
            CString cell;
            // The text is fetched by node, with -1 for the row, so it does not depend on where the
            // node stands in the grid.
            pSheet->GetNodeText(-1, nCol, node, cell);
            out += cell;
        }
    }
}

void CZKHierarchyGridCtrl::PasteNodeText(int, CZKNode*, CString, int)
{
}

CZKNode* CZKHierarchyGridCtrl::AddNode(int nSheet)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL ? pMap->AddNode(ResolveSheet(nSheet)) : NULL;
}

void CZKHierarchyGridCtrl::GetNodeTime(int nRow, int nCol, CZKNode* node, CZKDateTime& out)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->GetNodeTime(nRow, nCol, node, out, m_nCurrentSheet);
}

void CZKHierarchyGridCtrl::SetNodeTime(int nRow, int nCol, CZKNode* node, const CZKDateTime& value)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->SetNodeTime(nRow, nCol, node, value, m_nCurrentSheet);
}

void CZKHierarchyGridCtrl::GetSelectionText(CString& out)
{
    // Goes straight to the engine's version, past any override in the classes between.
    CZKGridEngine::GetSelectionText(out);
}

BOOL CZKHierarchyGridCtrl::CanIndent(CZKNode* node, int nSheet)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL && pMap->CanIndent(node, ResolveSheet(nSheet));
}

BOOL CZKHierarchyGridCtrl::CanOutdent(CZKNode* node, int nSheet)
{
    CZKHierarchyMap* pMap = GetMap();
    return pMap != NULL && pMap->CanOutdent(node, ResolveSheet(nSheet));
}

void CZKHierarchyGridCtrl::Indent(CZKNode* node, int nSheet)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->Indent(node, ResolveSheet(nSheet));
}

void CZKHierarchyGridCtrl::Outdent(CZKNode* node, int nSheet)
{
    if (CZKHierarchyMap* pMap = GetMap())
        pMap->Outdent(node, ResolveSheet(nSheet));
}

BOOL CZKHierarchyGridCtrl::CanIndentNode(CZKNode* node)
{
    return CanIndent(node, -1);
}

BOOL CZKHierarchyGridCtrl::CanOutdentNode(CZKNode* node)
{
    return CanOutdent(node, -1);
}

// Indent changes only the map; this one also rebuilds the row list, so node lookups by row match
// the new tree.
void CZKHierarchyGridCtrl::IndentNode(CZKNode* node)
{
    Indent(node, -1);
    RefreshTree();
}

void CZKHierarchyGridCtrl::OutdentNode(CZKNode* node)
{
    Outdent(node, -1);
    RefreshTree();
}

// ---- Indent and Outdent commands ----

void CZKHierarchyGridCtrl::OnIndent()
{
    CZKNode* node = GetRowNode(m_nCurrentRow);
    if (node == NULL)
        return;
    // Kept before the rebuild, which may call RefreshCurrentCell itself. Afterwards the current
    // cell is set again by row number, not by node.
    int nRow = m_nCurrentRow;
    IndentNode(node);
    RefreshCurrentCell(nRow, -1, 0, 0, 0);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CZKHierarchyGridCtrl::OnOutdent()
{
    CZKNode* node = GetRowNode(m_nCurrentRow);
    if (node == NULL)
        return;
    int nRow = m_nCurrentRow;
    OutdentNode(node);
    RefreshCurrentCell(nRow, -1, 0, 0, 0);
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CZKHierarchyGridCtrl::OnUpdateIndent(CCmdUI* pCmdUI)
{
    // The node is NULL on the header and the new-record row and is passed on as it is, so the
    // map's CanIndent has to accept NULL.
    pCmdUI->Enable(CanIndentNode(GetRowNode(m_nCurrentRow)));
}

void CZKHierarchyGridCtrl::OnUpdateOutdent(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanOutdentNode(GetRowNode(m_nCurrentRow)));
}

// ---- engine operations ----

void CZKHierarchyGridCtrl::InitCellTypes()
{
    // Row 0 is the header and column 0 the tree. No column is fixed, so the tree column scrolls
    // with the others.
    m_nFixedRows = 1;
    m_nFixedCols = 0;
    m_nFirstScrollRow = m_nFirstVisibleRow = 1;
    m_nFirstScrollCol = m_nFirstVisibleCol = 0;
    RegisterCellClass(RUNTIME_CLASS(CZKHeaderCell));
    RegisterCellClass(RUNTIME_CLASS(CHierarchyCell));
    RegisterCellClass(RUNTIME_CLASS(CZKEditCell));
    SetRowsCellClassLive(0, 0, RUNTIME_CLASS(CZKHeaderCell), FALSE);
    SetColumnsCellClassLive(0, 0, RUNTIME_CLASS(CHierarchyCell), FALSE);
    SetDefaultCellClass(RUNTIME_CLASS(CZKEditCell), FALSE);
    // The cell objects are also named in the data source when there is one. Otherwise
    // SetDataSource does it later for each of its sheets.
    if (m_pDataSource != NULL)
    {
        SetRowsCellObject(0, 0, "CZKHeaderCell", -1);
        SetColumnsCellObject(0, 0, "CHierarchyCell", -1);
        SetDefaultCellObjectName("CZKEditCell", -1);
    }
}

void CZKHierarchyGridCtrl::SetDefaultSettings()
{
    SetPathName(CString());
    SetRecordMode(0, FALSE, -1);
    SetFitColumnsToWidth(0, FALSE, -1);
    SetStyleFlags(2, FALSE, -1);
    SetBackColor(RGB(255, 255, 255), FALSE, -1);
    SetBorder(1, FALSE, -1);
    SetColumnCount(10, FALSE, -1);
    SetAllowColumnSelect(0, FALSE, -1);
    SetAllowColumnResize(1, FALSE, -1);
    SetDefaultColumnWidth(0.0f, FALSE, m_nSizeUnitMode, -1);
    SetKeepScrollBars(3, FALSE, -1);
    SetAllowDrag(1, FALSE, -1);
    SetHeaderColor(RGB(192, 192, 192), FALSE, -1);
    SetFocusOption(0, FALSE, -1);
    SetFontBold(0, FALSE, -1);
    SetFontName("Arial", FALSE, -1);
    SetFontItalic(0, FALSE, -1);
    SetFontSize(10, FALSE, -1);
    SetGridLineColor(RGB(128, 128, 128), FALSE, -1);
    SetShowGridLines(1, FALSE, -1);
    SetShowSelection(1, FALSE, -1);
    SetGridLineWidth(1, FALSE, -1);
    SetPrintCaption("GridView Print Caption", FALSE, -1);
    SetReservedOption(0, FALSE, -1);
    SetSizeUnitMode(0, FALSE, -1);
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    if (pSettings != NULL)
    {
        // Row height and row count go into the sheet's settings and the live members alike, so the
        // two start out equal. The one row is the header; RefreshTree adds the rest.
        pSettings->m_nDefRowHeight = 0;
        pSettings->m_fDefRowHeightPts = 0.0f;
        pSettings->m_nRows = 1;
    }
    m_nDefRowHeight = 0;
    m_fDefRowHeightPts = 0.0f;
    SetRowCount(1, FALSE, -1);
    SetAllowRowSelect(1, FALSE, -1);
    SetAllowRowResize(1, FALSE, -1);
    SetScrollBars(3, FALSE, -1);
    ApplyDirectSettings(FALSE, 6, RGB(0, 0, 0), TRUE);
}

// A source that is not a hierarchy map is still passed to the base class, but the grid then
// listens to nothing and has no nodes.
void CZKHierarchyGridCtrl::SetDataSource(CZKDataSource* pDataSource)
{
    CZKHierarchyMap* pMap = dynamic_cast<CZKHierarchyMap*>(pDataSource);
    // A map without m_bLoaded loses every sheet it has, so a map that was filled beforehand must
    // have the flag set when it arrives here.
    if (pMap != NULL && !pMap->m_bLoaded)
    {
        // A new map's plain sheet gives way to a hierarchy sheet.
        while (pMap->GetSheetCount() > 0)
            pMap->DeleteSheet(0);
        pMap->AddSheet("Sheet1", 0);
    }
    // Comes before the base call, so that a row looked up during that call cannot find a node of
    // the previous map.
    Subscribe(pMap);
    CZKTabGridCtrl::SetDataSource(pDataSource);
    // Every sheet is a tree: each tab shows the header and the tree column.
    for (int i = 0; pDataSource != NULL && i < pDataSource->GetSheetCount(); ++i)
    {
        SetRowsCellObject(0, 0, "CZKHeaderCell", i);
        SetColumnsCellObject(0, 0, "CHierarchyCell", i);
        SetDefaultCellObjectName("CZKEditCell", i);
    }
}

void CZKHierarchyGridCtrl::CreateDefaultDataSource()
{
    CZKHierarchyMap* pMap = new CZKHierarchyMap;
    m_pOwnedDataSource = pMap;
    SetDataSource(pMap);
}

// The answer is TRUE even when the first row has no node and nothing was deleted.
BOOL CZKHierarchyGridCtrl::DeleteRows(int nFirst, int nCount, BOOL, int nSheet)
{
    DeleteRowsData(nFirst, nCount, nSheet);
    RecalcMetricsNow();
    return TRUE;
}

BOOL CZKHierarchyGridCtrl::MoveRows(int nFirst, int nLast, int nDest, int, int nSheet)
{
    MoveRowsData(nFirst, nLast, nDest, nSheet);
    RecalcMetricsNow();
    return TRUE;
}

BOOL CZKHierarchyGridCtrl::CopyRows(int nFirst, int nLast, int nDest, int, int nSheet)
{
    CopyRowsData(nFirst, nLast, nDest, nSheet);
    RecalcMetricsNow();
    return TRUE;
}

BOOL CZKHierarchyGridCtrl::OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex)
{
    // Read first, because the base call may change m_nCurrentRow. The whole row that was left is
    // repainted, not just its cell.
    int nOldRow = m_nCurrentRow;
    BOOL bResult = CZKTabGridCtrl::OnCurrentRowChanging(pRow, pCol, pRange, nIndex);
    if (nOldRow >= 0 && m_hWnd != NULL)
    {
        InvalidateRows(nOldRow, nOldRow, 0);
        UpdateWindow();
    }
    return bResult;
}

void CZKHierarchyGridCtrl::OnCellClicked(int, int, CZKGridCellObject*)
{
}

// A double click in any column changes the expansion. The header and the new-record row have no
// node and are passed over.
void CZKHierarchyGridCtrl::OnCellDblClicked(int nRow, int, CZKGridCellObject*)
{
    CZKNode* node = GetRowNode(nRow);
    if (node == NULL)
        return;
    SetExpanded(node, 3);
    RefreshTree();
}

void CZKHierarchyGridCtrl::OnCellNotify(int nRow, int nCol, CZKGridCellObject*, int nCode)
{
    // Only code 1 from column 0, where the tree cells sit, changes the expansion.
    if (nCode != 1 || nCol != 0)
        return;
    CZKNode* node = GetRowNode(nRow);
    if (node == NULL)
        return;
    SetExpanded(node, 3);
    RefreshTree();
}

// Two sheets may have equally many visible nodes. Zeroing both counts makes RefreshTree see a
// difference, as it wants at least the header row, so SetRowCount runs for the new sheet.
int CZKHierarchyGridCtrl::AttachSheet(int nSheet)
{
    int nResult = CZKTabGridCtrl::AttachSheet(nSheet);
    if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
        pSettings->m_nRows = 0;
    m_nRows = 0;
    RefreshTree();
    return nResult;
}

void CZKHierarchyGridCtrl::Initialize()
{
    CZKTabGridCtrl::Initialize();
    RefreshTree();
    SyncTabsWithDataSource(m_pDataSource);
    // Comes after the tabs were matched to the data source, and runs RefreshTree again for the
    // first sheet.
    AttachSheet(0);
}

// The new-record row leaves the text untouched. The header, and a row whose node was removed, get
// the base class's answer.
void CZKHierarchyGridCtrl::GetCellText(int nRow, int nCol, CString& text)
{
    if (IsNewRecordRow(nRow))
        return;
    if (CZKNode* node = GetRowNode(nRow))
        GetNodeText(-1, nCol, node, text);
    else
        CZKTabGridCtrl::GetCellText(nRow, nCol, text);
}

void CZKHierarchyGridCtrl::GetCellTime(int nRow, int nCol, CZKDateTime* pValue)
{
    if (IsNewRecordRow(nRow))
        return;
    if (CZKNode* node = GetRowNode(nRow))
        GetNodeTime(-1, nCol, node, *pValue);
    else
        CZKTabGridCtrl::GetCellTime(nRow, nCol, pValue);
}

// Answers the node's level in every column, and 0 for the header or a row without a node.
void CZKHierarchyGridCtrl::GetCellInt(int nRow, int, int* pValue)
{
    if (IsNewRecordRow(nRow))
        return;
    CZKNode* node = GetRowNode(nRow);
    *pValue = node != NULL ? GetLevel(node) : 0;
}

// For the tree column, hands out the next visible node as an integer. It is 0 after the last node
// and on rows without one, and it is usable only while that node exists.
void CZKHierarchyGridCtrl::GetCellItemData(int nRow, int nCol, INT_PTR* pValue)
{
    if (nCol != 0 || IsNewRecordRow(nRow))
        return;
    CZKNode* node = GetRowNode(nRow);
    *pValue = node != NULL ? (INT_PTR)GetNextVisibleNode(node) : 0;
}

// The caller's VARIANT must be initialised, since clearing it releases whatever it holds. An nId
// other than 1 or 2 answers false.
void CZKHierarchyGridCtrl::GetCellProperty(int nRow, int, VARIANT* pValue, int nId)
{
    ::VariantClear(pValue);
    pValue->vt = VT_BOOL;
    pValue->boolVal = VARIANT_FALSE;
    CZKNode* node = GetRowNode(nRow);
    BOOL bValue = FALSE;
    if (nId == 1)
        bValue = HasChildren(node);
    else if (nId == 2)
        bValue = IsExpanded(node);
    // VARIANT_TRUE is -1, so a BOOL of 1 is translated rather than stored directly.
    if (bValue)
        pValue->boolVal = VARIANT_TRUE;
}

// Header text goes to the base class. Text for the new-record row is dropped, because no node
// stands behind it yet; OnEditChange therefore appends before it writes.
void CZKHierarchyGridCtrl::SetCellText(int nRow, int nCol, const CString& text)
{
    if (nRow < m_nFixedRows)
    {
        CZKTabGridCtrl::SetCellText(nRow, nCol, text);
        return;
    }
    if (CZKNode* node = GetRowNode(nRow))
        SetNodeText(-1, nCol, node, text);
}

void CZKHierarchyGridCtrl::SetCellTime(int nRow, int nCol, const CZKDateTime& value)
{
    if (CZKNode* node = GetRowNode(nRow))
        SetNodeTime(-1, nCol, node, value);
    else
        CZKTabGridCtrl::SetCellTime(nRow, nCol, value);
}

int CZKHierarchyGridCtrl::OnRowsAppended(int nCount, int nSheet)
{
    // The node exists and is in the row list before the base class handles the append.
    AddNode(nSheet);
    RefreshTree();
    return CZKTabGridCtrl::OnRowsAppended(nCount, nSheet);
}

int CZKHierarchyGridCtrl::DeleteRowsData(int nFirst, int, int nSheet)
{
    // Only the first row's node goes, with its subtree: the rows after it
    // are the subtree's own or stay.
    CZKNode* node = GetRowNode(nFirst);
    if (node != NULL)
        DeleteNode(nFirst, node, nSheet);
    RefreshTree();
    RecalcMetricsNow();
    return 0;
}

int CZKHierarchyGridCtrl::InsertRowsData(int nPosition, int, int)
{
    CZKNode* node = GetRowNode(nPosition);
    if (node == NULL)
        return 0;
    // The new node becomes a sibling of the row's node, placed after whatever GetPrevNode returns,
    // NULL included.
    CZKNode* pNew = InsertNode(GetParentNode(node), GetPrevNode(node));
    if (pNew != NULL)
        SetNodeText(-1, 0, pNew, "New Node");
    RefreshTree();
    RecalcMetricsNow();
    return 0;
}

int CZKHierarchyGridCtrl::MoveRowsData(int nFirst, int nLast, int nDest, int nSheet)
{
    // All three rows are turned into nodes before anything moves, as the same numbers can mean
    // other nodes after the refresh.
    MoveNodes(nFirst, GetRowNode(nFirst), nLast, GetRowNode(nLast), nDest, GetRowNode(nDest), nSheet);
    RefreshTree();
    RepaintNow();
    return 0;
}

int CZKHierarchyGridCtrl::CopyRowsData(int nFirst, int nLast, int nDest, int nSheet)
{
    CopyNodes(nFirst, GetRowNode(nFirst), nLast, GetRowNode(nLast), nDest, GetRowNode(nDest), nSheet);
    RefreshTree();
    RecalcMetricsNow();
    return 0;
}

void CZKHierarchyGridCtrl::OnGridVScroll(UINT nCode, int nPosition, CScrollBar* pBar)
{
    CZKTabGridCtrl::OnGridVScroll(nCode, nPosition, pBar);
}

// ---- clipboard ----

BOOL CZKHierarchyGridCtrl::PlaceClipboardText(const CString& text)
{
    if (!::OpenClipboard(m_hWnd))
    {
        ClipboardMessage(IDS_ZK_CLIPBOARD_OPEN);
        return FALSE;
    }
    // The result speaks of the text alone. Failing to empty or close the clipboard brings a
    // message but still returns TRUE, and so does an empty text, which leaves nothing but the
    // emptied clipboard.
    BOOL bPlaced = TRUE;
    if (!::EmptyClipboard())
        ClipboardMessage(IDS_ZK_CLIPBOARD_CLEAR);
    if (!text.IsEmpty())
    {
        // CF_TEXT data ends with a zero byte, which is copied along: "abc" takes 4 bytes.
        SIZE_T nBytes = (SIZE_T)text.GetLength() + 1;
        HGLOBAL hMem = s_pfnClipboardAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nBytes);
        void* pMem = hMem != NULL ? s_pfnClipboardLock(hMem) : NULL;
        if (pMem != NULL)
        {
            memcpy(pMem, (LPCSTR)text, nBytes);
            ::GlobalUnlock(hMem);
        }
        // Once SetClipboardData succeeds the system owns the block, so it must not be freed or
        // changed after that.
        if (pMem == NULL || ::SetClipboardData(CF_TEXT, hMem) == NULL)
        {
            // Not taken: the block is still ours.
            if (hMem != NULL)
                ::GlobalFree(hMem);
            ClipboardMessage(IDS_ZK_CLIPBOARD_COPY);
            bPlaced = FALSE;
        }
    }
    if (!::CloseClipboard())
        ClipboardMessage(IDS_ZK_CLIPBOARD_CLOSE);
    return bPlaced;
}

void CZKHierarchyGridCtrl::CopyToClipboard()
{
    CString text;
    RECT rc;
    if (GetSelectionRange(&rc, 0))
        CopySelectionText(rc.top, GetRowNode(rc.top), rc.bottom, GetRowNode(rc.bottom), text, -1);
    // Runs without a selection too; the text is then empty and the clipboard is only emptied.
    PlaceClipboardText(text);
    RefreshTree();
    RecalcMetricsNow();
}

void CZKHierarchyGridCtrl::CutToClipboard()
{
    // What goes onto the clipboard is exactly what is deleted, and nothing
    // is deleted that the clipboard did not take.
    CString text;
    CZKNode* top = NULL;
    RECT rc;
    if (GetSelectionRange(&rc, 0))
    {
        top = GetRowNode(rc.top);
        CutSelectionText(rc.top, top, rc.bottom, GetRowNode(rc.bottom), text, -1);
    }
    // The order of the tests matters: the text must be on the clipboard before the node goes, and
    // rc.top is read only when top shows that a selection filled rc.
    if (PlaceClipboardText(text) && top != NULL)
        DeleteNode(rc.top, top, -1);
    RefreshTree();
    RecalcMetricsNow();
}

void CZKHierarchyGridCtrl::PasteFromClipboard()
{
    RECT rc;
    if (!GetSelectionRange(&rc, 0))
        return;
    CZKNode* node = GetRowNode(rc.top);
    if (!::OpenClipboard(m_hWnd))
    {
        ClipboardMessage(IDS_ZK_CLIPBOARD_OPEN);
        return;
    }
    CString text;
    // The handle belongs to the clipboard, so it is unlocked but never freed, and its text is
    // copied out before the clipboard closes.
    if (HANDLE hData = ::GetClipboardData(CF_TEXT))
    {
        if (LPCSTR p = (LPCSTR)::GlobalLock(hData))
        {
            // The block may lack its terminator: read no further than its size.
            SIZE_T nSize = ::GlobalSize(hData);
            SIZE_T n = 0;
            while (n < nSize && p[n] != '\0')
                ++n;
            text = CString(p, (int)n);
            ::GlobalUnlock(hData);
        }
    }
    if (!::CloseClipboard())
        ClipboardMessage(IDS_ZK_CLIPBOARD_CLOSE);
    PasteNodeText(rc.top, node, text, -1);
    RefreshTree();
    RecalcMetricsNow();
}

// ---- drops ----

DROPEFFECT CZKHierarchyGridCtrl::GetDropEffect(DWORD dwKeyState, POINT point)
{
    if (!::PtInRect(&GetBandRect(2), point))
        return DROPEFFECT_NONE;
    // Answered before the ancestor test, which restricts moves only.
    if (dwKeyState & MK_CONTROL)
        return DROPEFFECT_COPY;
    CZKCellPos pos;
    // Preset to -1, so that if no cell is filled in, GetRowNode finds no node.
    pos.m_nRow = -1;
    pos.m_nCol = -1;
    CellFromPoint(point, &pos, 0);
    CZKNode* target = GetRowNode(pos.m_nRow);
    // The current row stands for the one being dragged. Moving it below its own descendant would
    // cut the branch off from the tree.
    if (IsAncestor(GetRowNode(m_nCurrentRow), target, -1))
        return DROPEFFECT_NONE;
    return DROPEFFECT_MOVE;
}

// ---- the in-cell editor ----

void CZKHierarchyGridCtrl::OnEditChange()
{
    if (!m_bInputEnabled)
        return;
    // The editor's handle is the lParam of the WM_COMMAND being handled, so this works only as a
    // message handler, not as a direct call.
    HWND hEdit = (HWND)CWnd::GetCurrentMessage()->lParam;
    if (hEdit == NULL || !::IsWindow(hEdit))
        return;
    ::SendMessage(hEdit, EM_SETMODIFY, TRUE, 0);
    // In other rows a change only marks the editor as modified. Only typing into the last row in
    // record mode starts a record.
    if (!m_bRecordMode || m_nCurrentRow != m_nRows - 1)
        return;
    int a = 0, b = 0;
    GetRecordStateLocal(&a, &b);
    // A non-zero first value means the record was already started, so later keystrokes in it stop
    // here.
    if (a != 0)
        return;
    CString text;
    // Read before the append, which can rebuild the rows and take the focus from the editor. For
    // "ab" the length is 2, and the size passed is 3 to include the terminator.
    int nLength = ::GetWindowTextLength(hEdit);
    ::GetWindowText(hEdit, text.GetBuffer(nLength), nLength + 1);
    text.ReleaseBuffer();

    int nRow = m_nCurrentRow;
    // Set before the append and before the editor restarts, so that a further EN_CHANGE raised by
    // those steps ends at the state check above.
    SetRecordStateLocal(1, 0);
    SetRecordRowLocal(nRow);
    // The appended row's node is the new record's: the texts go to it.
    AppendRows(NULL, 1, TRUE, -1);
    // Has to follow AppendRows: until row nRow has a node, SetCellText would drop these texts.
    for (int c = m_nFixedCols; c < m_nCols; ++c)
    {
        CString newText;
        GetNewRowText(nRow, c, newText);
        SetCellText(nRow, c, newText);
    }
    SetRecordStateLocal(1, 1);
    OnGridVScroll(SB_LINEDOWN, m_nFirstVisibleRow, GetGridScrollBar(SB_VERT));
    // Row nRow has become the record and nRow + 1 the empty row after it, so both are repainted.
    InvalidateRows(nRow, nRow + 1, TRUE);
    UpdateWindow();
    // Fetched only now, because a rebuilt cell list deletes its old cell objects and an earlier
    // pointer might be dead.
    CZKGridCellObject* pCell = CurrentCell();
    if (pCell == NULL || text.IsEmpty())
        return;
    m_pActiveCell = pCell;
    // The first character goes in as if typed, which restarts the editor. The cast keeps
    // characters above 127 positive: a char of -23 arrives as 233, not as a huge UINT.
    pCell->OnChar((BYTE)text[0], 1, 0);
    // The restarted editor gets the whole text (a paste brings more than
    // one character), caret at the end.
    HWND hRestarted = ::GetFocus();
    // The rest is sent only if the focus is in this grid's own cell editor, so it cannot land in
    // another window.
    if (text.GetLength() > 1 && hRestarted != NULL && ::GetParent(hRestarted) == m_hWnd &&
        ::GetDlgCtrlID(hRestarted) == IDC_ZK_CELL_EDIT)
    {
        // For a pasted "abc", OnChar has entered "a"; "bc" is inserted at position 1 and the caret
        // ends up after it.
        CString rest = text.Mid(1);
        ::SendMessage(hRestarted, EM_SETSEL, 1, 1);
        ::SendMessage(hRestarted, EM_REPLACESEL, FALSE, (LPARAM)(LPCTSTR)rest);
    }
}
