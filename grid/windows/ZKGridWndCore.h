#pragma once
// The message routing every grid window shares: the engine as it sits behind
// a window, with one handler per message. The window classes bind these
// handlers to their message maps through CZKGridWnd (ZKGridWnd.h) and state
// their differences in ZKGridRouting, so the routing is written once.

#include "grid/engine/ZKGridEngine.h"

class CZKGridCellObject;

// What one kind of grid window does differently from the grid control.
struct ZKGridRouting
{
    // Mouse, key, scroll, timer, command and control handlers drop their
    // message while the engine's input is switched off.
    BOOL bInputCheck = TRUE;
    // Ctrl+C, X, V and Clear run the edit commands; a character typed with
    // Ctrl held goes nowhere.
    BOOL bCtrlShortcuts = TRUE;
    // A selection in a cell's list in the new-record row appends a record.
    BOOL bListAppend = TRUE;
    // A press on a selected cell may start a drag only while no cell edits.
    BOOL bDragNeedsNoEdit = FALSE;
    // The right-button handlers end with the default window procedure.
    BOOL bDefaultAfterRButton = TRUE;
    // Characters are dropped while input is switched off.
    BOOL bCharInputCheck = TRUE;
    // The right-button handlers take (press) and release (release) the
    // capture before the input check, so a switched-off grid keeps none.
    BOOL bRButtonCaptureFirst = FALSE;
    // A left press runs the default window procedure.
    BOOL bDefaultOnLButtonDown = TRUE;
    // Typing into the new-record row writes the editor's text into the cell
    // (else the restarted editor keeps it until its edit ends).
    BOOL bEditChangeWritesText = TRUE;
    // A mouse move runs the default window procedure.
    BOOL bDefaultOnMouseMove = TRUE;
    // The cell that took the press gets the moves also while a row or column
    // is being resized.
    BOOL bPressedCellTakesResizeMoves = TRUE;
};

class CZKGridWndCore : public CZKGridEngine
{
public:
    // pWnd: the window this engine sits behind (the object itself).
    explicit CZKGridWndCore(CWnd* pWnd);
    ~CZKGridWndCore() override;

    // ---- Engine operations every grid window answers alike ----
    void InitCellTypes() override;
    void RepaintNow() override;
    void SetDataSource(CZKDataSource* pDataSource) override;
    void CreateSheetSettings(CZKDataSource* pDataSource) override;
    void SetHeaderColumnWidths() override;
    // A rebuilt cell list deletes the cell that took the press.
    void RefreshCellList(int nKind, int nArgument) override;

    // The answer to WM_GETDLGCODE: every key, also inside a dialog.
    virtual UINT GetDlgCode();

    // The id of "ControlCell", shared by every grid window class.
    static UINT s_msgControlCell;

    // ---- Helpers the window classes build their differences from ----
    // The cell object under a client point, or NULL.
    CZKGridCellObject* CellAt(POINT point);
    // The cell object at the current cell, or NULL.
    CZKGridCellObject* CurrentCell();
    // A cell that exists and takes input.
    static BOOL IsLive(const CZKGridCellObject* pCell);
    BOOL InGridRect(POINT point) const { return ::PtInRect(&m_rcGrid, point); }
    BOOL InputAllowed() const { return !m_routing.bInputCheck || m_bInputEnabled; }
    BOOL CurrentCellVisible();
    // Record-mode append: the text reached the new-record row, which gets
    // the data source's new-row texts (and the text at the current column
    // with bWriteText), and one empty row follows. Returns TRUE when a
    // record was started.
    BOOL AppendRecordRow(const CString& text, BOOL bWriteText = TRUE);
    // The settings every multi-sheet grid and grid view starts from, through
    // the per-sheet setters of the current sheet.
    void ApplyStandardSettings();
    // The settings with no setter of their own, into the current sheet's
    // settings and the live copy alike; splitter synchronisation goes off.
    void ApplyDirectSettings(BOOL bShowCurrentFrame, int nResizeZone, COLORREF crText, BOOL bLiveThumbTrack);

protected:
    // The paint handler's drawing on the window's paint DC.
    virtual void DrawWindow(CDC* pDC);

    // ---- The handlers (one per message the map routes) ----
    void RoutePaint();
    void RouteSize(UINT nType, int cx, int cy);
    void RouteLButtonDown(UINT nFlags, CPoint point);
    void RouteLButtonUp(UINT nFlags, CPoint point);
    void RouteLButtonDblClk(UINT nFlags, CPoint point);
    void RouteRButtonDown(UINT nFlags, CPoint point);
    void RouteRButtonUp(UINT nFlags, CPoint point);
    void RouteMouseMove(UINT nFlags, CPoint point);
    void RouteKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void RouteChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void RouteHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void RouteVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void RouteTimer(UINT_PTR nIDEvent);
    void RouteSetFocus(CWnd* pOldWnd);
    void RouteKillFocus(CWnd* pNewWnd);
    HBRUSH RouteCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // The four edit commands: the grid's selection when the grid has the
    // focus, else the focus window's own text (an in-place editor's).
    void RouteEditCommand(UINT nID);
    void RouteEditChange();
    void RouteComboNotify(int nSlot);
    void RouteListSelChange();
    void RouteButtonNotify(int nSlot);
    void RouteModifyButton(UINT nID);
    LRESULT RouteControlCell(WPARAM wParam, LPARAM lParam);
    LRESULT RouteLostFocus(WPARAM wParam, LPARAM lParam);
    LRESULT RouteSetColWidth(WPARAM wParam, LPARAM lParam);
    LRESULT RouteGetColWidth(WPARAM wParam, LPARAM lParam);
    LRESULT RouteRestoreGridSettings(WPARAM wParam, LPARAM lParam);
    LRESULT RouteCacheUpdate(WPARAM wParam, LPARAM lParam);

    // ---- Pieces of the handlers, for windows that route around them ----
    // A release ends the capture, the grid's timers and a drag selection.
    void EndPress();
    // The release goes to the cell that took the press, else the one under the point.
    void ReleaseToCell(UINT nFlags, CPoint point);
    // The move goes to the cell that took the press; FALSE when none takes it.
    BOOL MoveToPressedCell(UINT nFlags, CPoint point);
    // The move goes to the live cell under the point, else to the engine.
    void MoveToCells(UINT nFlags, CPoint point);
    // The key (character) goes to the current cell, or to the engine while
    // that cell is scrolled out of sight.
    void KeyToCurrentCell(UINT nChar, UINT nRepCnt, UINT nFlags);
    void CharToCurrentCell(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The cell under the middle of an in-place control, or NULL.
    CZKGridCellObject* CellUnderControl(CWnd* pWnd);
    // WM_CTLCOLOR's answer in the cell's colours (the brush is the engine's spare one).
    HBRUSH CellColours(CDC* pDC, const CZKGridCellObject* pCell);

    // The cell a control notification is meant for: the control's own cell
    // when it knows one, else the cell under its top-left corner.
    CZKGridCellObject* CellOfControl(HWND hWndControl);
    CWnd* m_pHostWnd;
    ZKGridRouting m_routing;

public:
    // Window state kept beside the engine's, public as the engine's is.
    // The cell object that took the last left-button press.
    CZKGridCellObject* m_pMouseDownCell;
    // A drag's offset from the pressed cell to its range's top left.
    int m_nDragColOffset;
    int m_nDragRowOffset;

private:
    BOOL m_bInPaint;
    CRect m_rcDeferredPaint;
};
