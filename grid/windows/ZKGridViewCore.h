#pragma once
// The engine side of the grid views: what a grid that is a document view
// adds to the routing of the grid windows. Drawing through the view's
// OnPrepareDC and OnDraw, the views' initial update, printing through a
// print report, and the synchronisation of the panes of a splitter in which
// several grid views show one grid. CZKGridView and CZKTabGridView carry it
// (CZKGridWnd<their framework base, CZKGridViewCore>) and state their
// differences in the members below.

#include "grid/windows/ZKGridWndCore.h"

class CZKGridRpt;
class CSplitterWnd;

// The area an update hint asks the grid views to redraw, handed to the
// document's UpdateAllViews as the hint object (grid client coordinates).
class CZKGridHintArea : public CObject
{
public:
    explicit CZKGridHintArea(const RECT& rect) : m_rect(rect) {}
    CRect m_rect;
};

class CZKGridViewCore : public CZKGridWndCore
{
public:
    explicit CZKGridViewCore(CWnd* pWnd);
    ~CZKGridViewCore() override;

    // ---- Engine operations the views answer alike ----
    void OnSelectionRangeChanged(const RECT* pRange, int nIndex) override;
    // Invalidates the cell, by this view's geometry, in the other panes.
    void SyncCellInPanes(int nRow, int nCol) override;
    // The other panes take this view's selection; their current cells stay.
    void OnCurrentCellMoved(int nRow, int nCol, int, int) override;
    // Every other pane takes over the sender's grid.
    void OnStructureChanged(CZKGridEngine* pSender, int nFlag) override;
    // A keyboard scroll is repeated in the pane of the same pane row
    // (vertical) or pane column (horizontal).
    void OnScrolled(BOOL bVertical, int nCode, int nPosition) override;
    void SetDefaultSettings() override;

    // ---- Splitter panes ----
    // The parent when it is a splitter, else NULL.
    CSplitterWnd* GetParentSplitter() const;
    // In a splitter, with synchronisation on.
    BOOL IsSynchronised() const;
    // The grid view in the pane; NULL for a missing pane or another kind of view.
    CZKGridViewCore* GetPaneGrid(int nRow, int nCol) const;

    // 1 in the pane the framework last activated.
    BOOL m_bActivePane;
    // 1 in a pane below the first pane row: the fixed rows are hidden.
    BOOL m_bBelowFirstRow;
    // 1 in a pane right of the first pane column: the fixed columns are hidden.
    BOOL m_bRightOfFirstCol;
    // The print job's report, owned; NULL outside a job.
    CZKGridRpt* m_pReport;

protected:
    // ---- The views' framework operations ----
    // Both views' initial update; the differences are the members below.
    void InitialUpdateGrid();
    // The engine of the view that sent an update, the hint and its area.
    void UpdateGrid(CView* pSender, LPARAM lHint, CObject* pHint);
    // The tab grid view makes its tab children and tabs here (after the
    // fixed columns got their widths).
    virtual void OnInitialUpdateChildren() {}
    // How a scroll repeated from another pane reaches this one.
    virtual void PaneHScroll(UINT nCode, int nPosition);
    virtual void PaneVScroll(UINT nCode, int nPosition);
    // Makes this engine show the source's grid, with this pane's headers.
    void TakeOverPane(const CZKGridEngine& source);
    // Before the current cell moves: the active pane's cell being left, any
    // other pane's cell being entered, is redrawn in the other panes.
    void SyncMovingCell(int nNewRow, int nNewCol);
    // The splitter pane check of WM_SIZE: the headers follow the pane's place.
    void CheckPanePosition();
    // Hides the fixed rows (columns) in a pane below (right of) the first
    // pane row (column), shows them elsewhere; TRUE when any changed.
    BOOL ApplyPaneHeaders();

    // ---- Printing ----
    BOOL PreparePrinting(CPrintInfo* pInfo);
    // A new report, a copy of this grid scaled to the printer.
    void BeginPrintJob(CDC* pDC, CPrintInfo* pInfo);
    // The view's OnPrepareDC: the engine's mapping mode and grid font; a
    // page past the last of a paginated job ends it before it is started.
    void PreparePrintDC(CDC* pDC, CPrintInfo* pInfo);
    // Paginates on the first page, then prints the page asked for; a page
    // past the last ends the job.
    void PrintJobPage(CDC* pDC, CPrintInfo* pInfo);
    void EndPrintJob();

    // ---- Handlers both views route alike ----
    // WM_PAINT: the view's OnPrepareDC and OnDraw, then the selection.
    void DrawWindow(CDC* pDC) override;
    void RouteInitMenu();
    // Paste is enabled while the clipboard holds text.
    void RouteUpdatePaste(CCmdUI* pCmdUI);

    // The view this engine sits behind.
    CView* View() const;
    // The other panes, at most three (the first two rows and columns).
    int GetOtherPanes(CZKGridViewCore* panes[4]) const;

    // ---- Differences between the views ----
    // The active-pane flag the initial update sets.
    BOOL m_bInitialActivePane;
    // Outside a splitter the initial update shows the scroll bars.
    BOOL m_bInitialUpdateShowsBars;
    // A cell synchronised into another pane is invalidated with erasing.
    BOOL m_bEraseSyncedCells;
};
