#pragma once
// The grid window for hierarchical rows: on a hierarchy map it shows a
// header row and, below it, one row per visible node of the current sheet
// in list order; column 0 draws the tree. Row operations, cell accessors,
// the clipboard and drops become node operations of the map.
//
// A multi-sheet control: one tab per sheet of the map, each sheet its own
// tree. Differences from the grid control: one fixed row, no fixed column; every
// row operation is a node operation; Cut copies the top row's subtree and
// deletes it only once the clipboard took the text; Paste is a hook that
// changes nothing; EN_CHANGE of the in-cell editor appends a node in the
// new-record row before it writes the row's texts.

#include "grid/data/ZKNode.h"
#include "grid/windows/ZKTabGridCtrl.h"

#include <vector>

class CZKHierarchyMap;
class CZKDateTime;

class CZKHierarchyGridCtrl : public CZKTabGridCtrl, public CZKNodeListener
{
    DECLARE_DYNCREATE(CZKHierarchyGridCtrl)
public:
    CZKHierarchyGridCtrl();
    ~CZKHierarchyGridCtrl() override;

    // ---- The control's own operations ----
    virtual void OnOutdent();
    virtual void OnUpdateOutdent(CCmdUI* pCmdUI);
    virtual void OnIndent();
    virtual void OnUpdateIndent(CCmdUI* pCmdUI);
    virtual CZKNode* GetNextVisibleNode(CZKNode* node);
    virtual CZKNode* GetNextNode(CZKNode* node);
    virtual int GetLevel(CZKNode* node);
    virtual void GetNodeText(int nRow, int nCol, CZKNode* node, CString& out);
    virtual CZKNode* GetPrevNode(CZKNode* node);
    virtual CZKNode* GetParentNode(CZKNode* node);
    virtual void SetNodeText(int nRow, int nCol, CZKNode* node, CString text);
    virtual int GetVisibleNodeCount();
    virtual int GetNodeCount();
    virtual BOOL HasChildren(CZKNode* node);
    virtual BOOL IsExpanded(CZKNode* node);
    virtual void SetExpanded(CZKNode* node, int how);
    virtual CZKNode* GetPrevVisibleNode(CZKNode* node);
    virtual CZKNode* InsertNode(CZKNode* parent, CZKNode* after);
    virtual BOOL IsAncestor(CZKNode* a, CZKNode* b, int nSheet);
    virtual void MoveNodes(int nFirstRow, CZKNode* first, int nLastRow, CZKNode* last, int nDestRow, CZKNode* dest,
                           int nSheet);
    virtual void CopySelectionText(int nTopRow, CZKNode* top, int nBottomRow, CZKNode* bottom, CString& out,
                                   int nSheet);
    virtual void CopyNodes(int nFirstRow, CZKNode* first, int nLastRow, CZKNode* last, int nDestRow, CZKNode* dest,
                           int nSheet);
    virtual void DeleteNode(int nRow, CZKNode* node, int nSheet);
    // The text a cut takes: the top node's subtree, every node's row (also
    // of collapsed ones), every column. The deletion is CutToClipboard's,
    // once the clipboard holds this text.
    virtual void CutSelectionText(int nTopRow, CZKNode* top, int nBottomRow, CZKNode* bottom, CString& out,
                                  int nSheet);
    // A hook: the tree takes no pasted text.
    virtual void PasteNodeText(int nRow, CZKNode* node, CString text, int nSheet);
    virtual CZKNode* AddNode(int nSheet);
    virtual void GetNodeTime(int nRow, int nCol, CZKNode* node, CZKDateTime& out);
    virtual void SetNodeTime(int nRow, int nCol, CZKNode* node, const CZKDateTime& value);
    virtual void GetSelectionText(CString& out);
    virtual BOOL CanIndent(CZKNode* node, int nSheet);
    virtual BOOL CanOutdent(CZKNode* node, int nSheet);
    virtual void Indent(CZKNode* node, int nSheet);
    virtual void Outdent(CZKNode* node, int nSheet);

    BOOL CanIndentNode(CZKNode* node);
    BOOL CanOutdentNode(CZKNode* node);
    void IndentNode(CZKNode* node);
    void OutdentNode(CZKNode* node);
    void RefreshTree();

    // The node shown on a row; NULL for the header, the new-record row and
    // rows past the list.
    CZKNode* GetRowNode(int nRow) const;
    CZKHierarchyMap* GetMap() const;

    // ---- Engine operations ----
    void InitCellTypes() override;
    void SetDataSource(CZKDataSource* pDataSource) override;
    void CreateDefaultDataSource() override;
    BOOL DeleteRows(int nFirst, int nCount, BOOL bRedraw, int nSheet) override;
    BOOL MoveRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet) override;
    BOOL CopyRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet) override;
    BOOL OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex) override;
    void OnCellClicked(int nRow, int nCol, CZKGridCellObject* pCell) override;
    void OnCellDblClicked(int nRow, int nCol, CZKGridCellObject* pCell) override;
    void OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode) override;
    int AttachSheet(int nSheet) override;
    void Initialize() override;
    void SetDefaultSettings() override;
    void GetCellText(int nRow, int nCol, CString& text) override;
    void GetCellInt(int nRow, int nCol, int* pValue) override;
    void GetCellItemData(int nRow, int nCol, INT_PTR* pValue) override;
    void GetCellTime(int nRow, int nCol, CZKDateTime* pValue) override;
    void GetCellProperty(int nRow, int nCol, VARIANT* pValue, int nId) override;
    void SetCellText(int nRow, int nCol, const CString& text) override;
    void SetCellTime(int nRow, int nCol, const CZKDateTime& value) override;
    int OnRowsAppended(int nCount, int nSheet) override;
    int DeleteRowsData(int nFirst, int nCount, int nSheet) override;
    int InsertRowsData(int nPosition, int nCount, int nSheet) override;
    int MoveRowsData(int nFirst, int nLast, int nDest, int nSheet) override;
    int CopyRowsData(int nFirst, int nLast, int nDest, int nSheet) override;
    void OnGridVScroll(UINT nCode, int nPosition, CScrollBar* pBar) override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    void CopyToClipboard() override;
    DROPEFFECT GetDropEffect(DWORD dwKeyState, POINT point) override;

    // A node leaving the map leaves the row list.
    void OnNodeRemoving(CZKNode* node) override;

protected:
    afx_msg void OnEditChange();
    DECLARE_MESSAGE_MAP()

private:
    // The rows of the record-mode new row: 1 in record mode, else 0.
    int NewRowCount() const { return m_bRecordMode ? 1 : 0; }
    BOOL IsNewRecordRow(int nRow) const;
    void RecalcMetricsNow();
    // Puts the text on the clipboard as CF_TEXT; TRUE when it took it (an
    // empty text empties the clipboard and counts as taken).
    BOOL PlaceClipboardText(const CString& text);
    void Subscribe(CZKHierarchyMap* pMap);

    std::vector<CZKNode*> m_rowNodes;     // entry i: row fixed rows + i
    CZKHierarchyMap* m_pListenedMap;      // the map the row list listens to
};
