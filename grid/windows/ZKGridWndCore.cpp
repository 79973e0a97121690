/*
 * Turns window messages into calls on grid cells or on the engine, and handles the window side of
 * painting, settings and record entry. Mouse input goes to the pressed cell or the one under the
 * pointer, keys go to the current cell, and the engine's OnGrid methods take over outside the
 * cells or when the current cell is scrolled away. m_pMouseDownCell ties a press to its moves and
 * release, m_pControlCell receives control notifications, and m_routing holds the differences
 * between kinds of window. Several values exist both in a sheet's settings object and in the
 * engine's members, and the two must be kept in step.
 */
#include "grid/windows/ZKGridWndCore.h"
#include "grid/cells/ZKDropDownListCell.h"
#include "grid/cells/ZKInPlaceControl.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/res/GridRes.h"

// Stays zero until the constructor of a CZKGridWnd registers the message.
UINT CZKGridWndCore::s_msgControlCell = 0;

namespace
{
// EndPress stops both timers by these ids, so a timer started under another id would outlive the
// mouse press.
const UINT_PTR TIMER_AUTOSCROLL = 28048;
const UINT_PTR TIMER_SPIN = 28046;

BOOL IsCtrlDown()
{
    // The high bit of the result means the key is down, which makes the SHORT negative.
    // GetKeyState reports the state as of the message being handled, not the present one.
    return ::GetKeyState(VK_CONTROL) < 0;
}

// Clears a flag when the scope ends, also when a handler throws.
class CFlagGuard
{
public:
    // The flag is set to FALSE at the end, not back to its former value, so guards on the same
    // flag must not be nested. RoutePaint tests the flag before it makes one.
    explicit CFlagGuard(BOOL& bFlag) : m_bFlag(bFlag) { m_bFlag = TRUE; }
    ~CFlagGuard() { m_bFlag = FALSE; }

private:
    // A reference to the caller's flag, which must outlive the guard.
    BOOL& m_bFlag;
};
} // namespace

// Only stores the window pointer: the window may have no handle yet, and the destructor leaves it
// alone.
CZKGridWndCore::CZKGridWndCore(CWnd* pWnd)
    : m_pHostWnd(pWnd), m_pMouseDownCell(NULL), m_nDragColOffset(0), m_nDragRowOffset(0), m_bInPaint(FALSE)
{
    m_rcDeferredPaint.SetRectEmpty();
}

CZKGridWndCore::~CZKGridWndCore()
{
}

// ---- engine operations ----

void CZKGridWndCore::InitCellTypes()
{
    // The engine's built-in classes stay registered; a plain grid has no headers.
    m_nFixedCols = 0;
    m_nFixedRows = 0;
    // Without fixed rows and columns, scrolling and the visible part both begin at index 0.
    m_nFirstScrollCol = 0;
    m_nFirstScrollRow = 0;
    m_nFirstVisibleCol = 0;
    m_nFirstVisibleRow = 0;
}

// Brings the grid's measurements up to date with the window. It does nothing before the window
// exists, and the cell list is refreshed only once the grid is initialised.
void CZKGridWndCore::RepaintNow()
{
    if (m_pHostWnd->m_hWnd == NULL)
        return;
    m_pHostWnd->GetClientRect(&m_rcGrid);
    CZKGridDC dc(this);
    if (m_bInitialized)
        RefreshCellList(5, 0);
    RecalcMetrics(&dc);
}

// The engine gets the source first, then sheets without settings receive theirs. A null source
// still reaches the engine but creates no settings.
void CZKGridWndCore::SetDataSource(CZKDataSource* pDataSource)
{
    CZKGridEngine::SetDataSource(pDataSource);
    CreateSheetSettings(pDataSource);
}

void CZKGridWndCore::CreateSheetSettings(CZKDataSource* pDataSource)
{
    if (pDataSource == NULL)
        return;
    // The count is read again after every sheet: handing settings over may add none, but a data source may.
    for (int i = 0; i < pDataSource->GetSheetCount(); ++i)
    {
        // Existing settings are kept, so a repeated call fills only the gaps: with three sheets of
        // which sheet 1 has settings, sheets 0 and 2 get new ones.
        if (GetSheetGridSettings(i) != NULL)
            continue;
        CZKGridSettings* pSettings = new CZKGridSettings;
        SaveGridSettings(pSettings);
        // The address of the pointer is passed, so the callee may change it. It is not used or
        // deleted here after the hand-over.
        SetSheetGridSettings(&pSettings, i);
    }
}

void CZKGridWndCore::SetHeaderColumnWidths()
{
    // Header columns are twice as wide as the scroll box of a horizontal bar: a system value of 17
    // gives 34. Without fixed columns the loop does nothing.
    int nWidth = 2 * ::GetSystemMetrics(SM_CXHTHUMB);
    for (int c = 0; c < m_nFixedCols; ++c)
        SetColumnWidth(c, (float)nWidth, FALSE, 0, -1);
}

void CZKGridWndCore::RefreshCellList(int nKind, int nArgument)
{
    // MoveToPressedCell uses this pointer without looking the cell up again, so it is dropped
    // before the cell list changes. A later release then goes to the cell under the pointer.
    m_pMouseDownCell = NULL;
    CZKGridEngine::RefreshCellList(nKind, nArgument);
}

// Puts the grid into one known state of two rows and two columns. Most values go through the
// engine's setters; the default row height and those in ApplyDirectSettings are written straight
// to the fields.
void CZKGridWndCore::ApplyStandardSettings()
{
    SetRecordMode(TRUE, FALSE, -1);
    SetFitColumnsToWidth(TRUE, FALSE, -1);
    SetStyleFlags(5, FALSE, -1);
    SetBackColor(RGB(255, 255, 255), FALSE, -1);
    SetBorder(FALSE, FALSE, -1);
    SetColumnCount(2, FALSE, -1);
    SetAllowColumnSelect(TRUE, FALSE, -1);
    SetAllowColumnResize(TRUE, FALSE, -1);
    SetDefaultColumnWidth(0.0f, FALSE, m_nSizeUnitMode, -1);
    SetKeepScrollBars(3, FALSE, -1);
    SetAllowDrag(TRUE, FALSE, -1);
    SetHeaderColor(RGB(192, 192, 192), FALSE, -1);
    SetFocusOption(0, FALSE, -1);
    SetFontBold(FALSE, FALSE, -1);
    SetFontName("Arial", FALSE, -1);
    SetFontItalic(FALSE, FALSE, -1);
    SetFontSize(10, FALSE, -1);
    SetGridLineColor(RGB(128, 128, 128), FALSE, -1);
    SetShowGridLines(TRUE, FALSE, -1);
    SetShowSelection(TRUE, FALSE, -1);
    SetGridLineWidth(1, FALSE, -1);
    SetPrintCaption("GridView Print Caption", FALSE, -1);
    SetReservedOption(0, FALSE, -1);
    // 0: the font's metrics decide the row height.
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    // No setter is called for the row height, so it is written to the settings object and to the
    // engine's members alike. Changing only one would leave them with different heights.
    if (pSettings != NULL)
        pSettings->m_nDefRowHeight = 0;
    m_nDefRowHeight = 0;
    m_fDefRowHeightPts = 0.0f;
    SetRowCount(2, FALSE, -1);
    SetAllowRowSelect(TRUE, FALSE, -1);
    SetAllowRowResize(TRUE, FALSE, -1);
    SetScrollBars(3, FALSE, -1);
    ApplyDirectSettings(TRUE, 6, RGB(128, 0, 64), FALSE);
}

// Writes each value to the sheet's settings, if there are any, and to the engine's own members.
// Splitter synchronisation is switched off on every call, so a window that wants it must turn it
// on afterwards.
void CZKGridWndCore::ApplyDirectSettings(BOOL bShowCurrentFrame, int nResizeZone, COLORREF crText,
                                         BOOL bLiveThumbTrack)
{
    if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
    {
        pSettings->m_bShowCurrentFrame = bShowCurrentFrame;
        pSettings->m_nResizeZone = nResizeZone;
        pSettings->m_bSplitterSync = FALSE;
        pSettings->m_crText = crText;
        pSettings->m_bLiveThumbTrack = bLiveThumbTrack;
    }
    m_bShowCurrentFrame = bShowCurrentFrame;
    m_nResizeZone = nResizeZone;
    m_bSplitterSync = FALSE;
    m_crText = crText;
    m_bLiveThumbTrack = bLiveThumbTrack;
}

UINT CZKGridWndCore::GetDlgCode()
{
    // In a dialog the arrows, Tab, Enter and Escape thus arrive at the grid instead of moving the
    // focus or closing the dialog.
    return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}

// ---- helpers ----

CZKGridCellObject* CZKGridWndCore::CellAt(POINT point)
{
    // A row or column of -1 means that the point hits no cell. The result may be null, which
    // callers catch with IsLive or a test of their own.
    CZKCellPos pos;
    CellFromPoint(point, &pos, 0);
    if (pos.m_nRow == -1 || pos.m_nCol == -1)
        return NULL;
    return GetCellObjectAt(pos.m_nRow, pos.m_nCol);
}

CZKGridCellObject* CZKGridWndCore::CurrentCell()
{
    // A negative row or column means that there is no current cell.
    if (m_nCurrentRow < 0 || m_nCurrentCol < 0)
        return NULL;
    return GetCellObjectAt(m_nCurrentRow, m_nCurrentCol);
}

// Accepts null, so callers can pass a lookup result straight in. A cell with m_bNoInput set counts
// as not live.
BOOL CZKGridWndCore::IsLive(const CZKGridCellObject* pCell)
{
    return pCell != NULL && !pCell->m_bNoInput;
}

BOOL CZKGridWndCore::CurrentCellVisible()
{
    // Both indexes must be visible: a current cell whose row is shown but whose column is scrolled
    // out gives FALSE, and its keys then go to the engine.
    return RowToVisibleIndex(m_nCurrentRow) >= 0 && ColToVisibleIndex(m_nCurrentCol) >= 0;
}

// Finds the cell to which a control window belongs: an in-place control names its owner, and for
// other windows the cell under the top left corner is taken. Returns null for a handle that is no
// longer a window.
CZKGridCellObject* CZKGridWndCore::CellOfControl(HWND hWndControl)
{
    if (hWndControl == NULL || !::IsWindow(hWndControl))
        return NULL;
    // FromHandlePermanent returns only objects attached to the handle in this thread and makes no
    // temporary one, so the cast sees the control's real class.
    if (CZKInPlaceControl* pControl = dynamic_cast<CZKInPlaceControl*>(CWnd::FromHandlePermanent(hWndControl)))
        return pControl->GetOwnerCell();
    RECT rc;
    ::GetWindowRect(hWndControl, &rc);
    POINT pt = { rc.left, rc.top };
    m_pHostWnd->ScreenToClient(&pt);
    return CellAt(pt);
}

// Starts a new record when text is entered in the last row in record mode, and adds an empty row
// below it. With 5 rows it acts only if the current row is 4; that row becomes the record and row
// 5 is appended. Returns TRUE only if it did so, which tells RouteEditChange to restart the edit.
BOOL CZKGridWndCore::AppendRecordRow(const CString& text, BOOL bWriteText)
{
    if (!m_bRecordMode)
        return FALSE;
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    // The sheet's settings take precedence over the engine's member; the column count below is
    // chosen the same way.
    int nRows = pSettings != NULL ? pSettings->m_nRows : m_nRows;
    if (m_nCurrentRow != nRows - 1)
        return FALSE;
    int a = 0, b = 0;
    GetRecordStateLocal(&a, &b);
    // Nothing typed yet is no record: an emptied editor starts none.
    if (a != 0 || text.IsEmpty())
        return FALSE;

    // The row is kept in a local because the calls that follow may move the current cell. The
    // state is set before any text is written, so a nested call finds a record begun and returns
    // FALSE.
    int nRow = m_nCurrentRow;
    SetRecordStateLocal(1, 0);
    SetRecordRowLocal(nRow);
    for (int c = m_nFixedCols;; ++c)
    {
        // Settings and column count are read again on each pass, since the calls in the loop may
        // change them.
        pSettings = GetSheetGridSettings(-1);
        if (c >= (pSettings != NULL ? pSettings->m_nCols : m_nCols))
            break;
        CString newText;
        GetNewRowText(nRow, c, newText);
        SetCellText(nRow, c, newText);
    }
    SetRecordStateLocal(1, 1);
    // The typed text is written after the loop, otherwise the default text for the current column
    // would replace it.
    if (bWriteText)
        SetCellText(nRow, m_nCurrentCol, text);
    AppendRows(NULL, 1, TRUE, -1);
    // Scrolls down one line to make room for the appended row, then repaints the record row and
    // the row after it at once.
    OnGridVScroll(SB_LINEDOWN, m_nFirstVisibleRow, m_pHostWnd->GetScrollBarCtrl(SB_VERT));
    InvalidateRows(nRow, nRow + 1, TRUE);
    m_pHostWnd->UpdateWindow();
    return TRUE;
}

// ---- painting and size ----

void CZKGridWndCore::RoutePaint()
{
    // Reached when a paint request arrives while DrawWindow is still running.
    if (m_bInPaint)
    {
        // Cells move their windows while the grid paints; a request that
        // comes back now is painted after this paint, never inside it.
        CRect rc;
        if (m_pHostWnd->GetUpdateRect(&rc, FALSE))
        {
            m_rcDeferredPaint.UnionRect(&m_rcDeferredPaint, &rc);
            // Without validating, Windows would keep sending WM_PAINT for the same area. The
            // rectangle has been added to m_rcDeferredPaint, so the request is not lost.
            m_pHostWnd->ValidateRect(&rc);
        }
        return;
    }
    {
        // The block ends the paint DC and then clears the flag, both before the deferred area is
        // invalidated.
        CFlagGuard guard(m_bInPaint);
        CPaintDC dc(m_pHostWnd);
        DrawWindow(&dc);
    }
    if (!m_rcDeferredPaint.IsRectEmpty())
    {
        // The member is emptied before the new request, so the next paint collects from nothing
        // and an area is not repeated endlessly.
        CRect rc = m_rcDeferredPaint;
        m_rcDeferredPaint.SetRectEmpty();
        m_pHostWnd->InvalidateRect(&rc, FALSE);
    }
}

void CZKGridWndCore::DrawWindow(CDC* pDC)
{
    OnGridDraw(pDC);
}

void CZKGridWndCore::RouteSize(UINT nType, int cx, int cy)
{
    OnGridSize(nType, cx, cy);
}

// ---- mouse ----

void CZKGridWndCore::RouteLButtonDown(UINT nFlags, CPoint point)
{
    if (!InputAllowed())
        return;
    // With the capture the release arrives even if the pointer has left the window. Capture and
    // focus are taken before the hit test, so a press beside the cells takes them too.
    m_pHostWnd->SetCapture();
    m_pHostWnd->SetFocus();
    if (m_routing.bDefaultOnLButtonDown)
        m_pHostWnd->Default();
    if (!InGridRect(point))
        return;
    CZKCellPos pos;
    CellFromPoint(point, &pos, 0);
    CZKGridCellObject* pCell = pos.m_nRow != -1 && pos.m_nCol != -1 ? GetCellObjectAt(pos.m_nRow, pos.m_nCol) : NULL;
    // A press on a selected cell may begin a drag instead of a new selection, but not while a row
    // or column is being resized, and with bDragNeedsNoEdit not during an edit.
    if (pCell != NULL && IsCellSelected(pos.m_nRow, pos.m_nCol, -1) && m_bAllowDrag && !m_bTrackingRow &&
        !m_bTrackingCol && !(m_routing.bDragNeedsNoEdit && m_bEditing))
    {
        RECT range;
        GetSelectionRange(&range, 0);
        // Distance from the pressed cell to the top left of the first range: a range starting at
        // column 2, row 3 and pressed at column 4, row 5 gives -2 for both.
        m_nDragColOffset = range.left - pos.m_nCol;
        m_nDragRowOffset = range.top - pos.m_nRow;
        if (m_pDragHook != NULL && m_pDragHook->StartDrag(point.x, point.y))
            return;
    }
    m_pMouseDownCell = pCell;
    // In list click mode the engine handles the press, otherwise the cell does, if it takes input.
    if (m_bListClickMode)
        OnGridLButtonDown(nFlags, point);
    else if (IsLive(pCell))
        pCell->OnLButtonDown(nFlags, point);
}

// Ends what a press may have started. Only this window's own capture is released, and stopping a
// timer that is not running does no harm. Keys are ignored while m_bDragSelecting is set, so it
// must be cleared here.
void CZKGridWndCore::EndPress()
{
    if (::GetCapture() == m_pHostWnd->m_hWnd)
        ::ReleaseCapture();
    m_pHostWnd->KillTimer(TIMER_AUTOSCROLL);
    m_pHostWnd->KillTimer(TIMER_SPIN);
    m_bDragSelecting = FALSE;
}

void CZKGridWndCore::ReleaseToCell(UINT nFlags, CPoint point)
{
    // The pressed cell gets the release even when the pointer is now over another one. The member
    // is cleared before the call, so code run by the cell finds no press pending.
    CZKGridCellObject* pCell = m_pMouseDownCell != NULL ? m_pMouseDownCell : CellAt(point);
    m_pMouseDownCell = NULL;
    if (IsLive(pCell))
        pCell->OnLButtonUp(nFlags, point);
}

void CZKGridWndCore::RouteLButtonUp(UINT nFlags, CPoint point)
{
    // A release always ends the capture and both timers, also with input off.
    EndPress();
    if (!InputAllowed())
        return;
    m_pHostWnd->Default();
    if (!InGridRect(point))
    {
        m_pMouseDownCell = NULL;
        OnGridLButtonUp(nFlags, point);
    }
    ReleaseToCell(nFlags, point);
}

void CZKGridWndCore::RouteLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!InputAllowed() || !InGridRect(point))
        return;
    CZKGridCellObject* pCell = CellAt(point);
    if (IsLive(pCell))
        pCell->OnLButtonDblClk(nFlags, point);
}

void CZKGridWndCore::RouteRButtonDown(UINT nFlags, CPoint point)
{
    // With bRButtonCaptureFirst the window takes capture and focus even when input is not allowed;
    // otherwise only after that check.
    if (m_routing.bRButtonCaptureFirst)
    {
        m_pHostWnd->SetCapture();
        m_pHostWnd->SetFocus();
    }
    if (!InputAllowed())
        return;
    if (!m_routing.bRButtonCaptureFirst)
    {
        m_pHostWnd->SetCapture();
        m_pHostWnd->SetFocus();
    }
    if (!InGridRect(point))
        return;
    CZKGridCellObject* pCell = CellAt(point);
    if (IsLive(pCell))
        pCell->OnRButtonDown(nFlags, point);
    if (m_routing.bDefaultAfterRButton)
        m_pHostWnd->Default();
}

void CZKGridWndCore::RouteRButtonUp(UINT nFlags, CPoint point)
{
    // Mirrors the press: a capture taken before the input check must be released before it, or it
    // would remain when input is off. The second test below then finds nothing to release.
    if (m_routing.bRButtonCaptureFirst && ::GetCapture() == m_pHostWnd->m_hWnd)
        ::ReleaseCapture();
    if (!InputAllowed())
        return;
    if (::GetCapture() == m_pHostWnd->m_hWnd)
        ::ReleaseCapture();
    m_pHostWnd->SetFocus();
    if (!InGridRect(point))
        return;
    CZKGridCellObject* pCell = CellAt(point);
    if (IsLive(pCell))
        pCell->OnRButtonUp(nFlags, point);
    // The default handling of a right-button release is what sends WM_CONTEXTMENU, so this flag
    // decides whether that message follows from here.
    if (m_routing.bDefaultAfterRButton)
        m_pHostWnd->Default();
}

void CZKGridWndCore::RouteMouseMove(UINT nFlags, CPoint point)
{
    if (!InputAllowed())
        return;
    if (m_routing.bDefaultOnMouseMove)
        m_pHostWnd->Default();
    if (!MoveToPressedCell(nFlags, point))
        MoveToCells(nFlags, point);
}

// Sends moves to the pressed cell wherever the pointer is, and returns FALSE if another receiver
// must be found. During a row or column resize the pressed cell is passed over unless m_routing
// gives it those moves.
BOOL CZKGridWndCore::MoveToPressedCell(UINT nFlags, CPoint point)
{
    if (m_pMouseDownCell == NULL ||
        (!m_routing.bPressedCellTakesResizeMoves && (m_bTrackingRow || m_bTrackingCol)))
        return FALSE;
    m_pMouseDownCell->OnMouseMove(nFlags, point);
    return TRUE;
}

void CZKGridWndCore::MoveToCells(UINT nFlags, CPoint point)
{
    // Outside the cells, or over one without input, the engine sees the move itself.
    if (!InGridRect(point))
    {
        OnGridMouseMove(nFlags, point);
        return;
    }
    CZKGridCellObject* pCell = CellAt(point);
    if (IsLive(pCell))
        pCell->OnMouseMove(nFlags, point);
    else
        OnGridMouseMove(nFlags, point);
}

// ---- keys ----

void CZKGridWndCore::RouteKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys are ignored during a drag selection, until EndPress clears the flag.
    if (!InputAllowed() || m_bDragSelecting)
        return;
    // Letter keys have their capital as key code, so Shift and Caps Lock make no difference. Other
    // keys pressed with Ctrl go on to the current cell.
    if (m_routing.bCtrlShortcuts && IsCtrlDown())
    {
        switch (nChar)
        {
        case VK_CLEAR:
            RouteEditCommand(ID_EDIT_CLEAR);
            return;
        case 'C':
            RouteEditCommand(ID_EDIT_COPY);
            return;
        case 'V':
            RouteEditCommand(ID_EDIT_PASTE);
            return;
        case 'X':
            RouteEditCommand(ID_EDIT_CUT);
            return;
        }
    }
    KeyToCurrentCell(nChar, nRepCnt, nFlags);
}

void CZKGridWndCore::KeyToCurrentCell(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A current cell that is scrolled out of view gets no keys; the engine handles them instead. A
    // visible cell without input drops them.
    if (!CurrentCellVisible())
    {
        OnGridKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    CZKGridCellObject* pCell = CurrentCell();
    if (IsLive(pCell))
        pCell->OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZKGridWndCore::RouteChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((m_routing.bCharInputCheck && !InputAllowed()) || m_bDragSelecting)
        return;
    // Ctrl with a letter also produces a control character, such as 3 for Ctrl+C, which would
    // otherwise be passed to the cell as typed text.
    if (m_routing.bCtrlShortcuts && IsCtrlDown())
        return;
    CharToCurrentCell(nChar, nRepCnt, nFlags);
}

void CZKGridWndCore::CharToCurrentCell(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!CurrentCellVisible())
    {
        OnGridChar(nChar, nRepCnt, nFlags);
        return;
    }
    CZKGridCellObject* pCell = CurrentCell();
    if (IsLive(pCell))
        pCell->OnChar(nChar, nRepCnt, nFlags);
}

// ---- scrolling and timers ----

void CZKGridWndCore::RouteHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (InputAllowed())
        OnGridHScroll(nSBCode, (int)nPos, pScrollBar);
}

void CZKGridWndCore::RouteVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (InputAllowed())
        OnGridVScroll(nSBCode, (int)nPos, pScrollBar);
}

void CZKGridWndCore::RouteTimer(UINT_PTR nIDEvent)
{
    if (InputAllowed())
        OnGridTimer((UINT)nIDEvent);
}

// ---- focus ----

void CZKGridWndCore::RouteSetFocus(CWnd* pOldWnd)
{
    // The flag follows the focus even while an entry is being rejected; only the repaint and
    // default handling are skipped then.
    m_bHasFocus = TRUE;
    if (m_bEntryRejected)
        return;
    // The old window is null when the focus comes from another application, and then the selection
    // is not repainted. It is not repainted while m_pControlCell is set either.
    if (pOldWnd != NULL && m_pControlCell == NULL)
        InvalidateSelection();
    m_pHostWnd->Default();
}

void CZKGridWndCore::RouteKillFocus(CWnd* pNewWnd)
{
    m_bHasFocus = FALSE;
    if (m_bEntryRejected)
        return;
    if (pNewWnd != NULL && m_pControlCell == NULL)
        InvalidateSelection();
    m_pHostWnd->Default();
}

// ---- colours of in-place controls ----

HBRUSH CZKGridWndCore::RouteCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Read-only and disabled edit controls ask with CTLCOLOR_STATIC, so that type is accepted as
    // well.
    if ((nCtlColor != CTLCOLOR_EDIT && nCtlColor != CTLCOLOR_LISTBOX && nCtlColor != CTLCOLOR_STATIC) ||
        pWnd == NULL || pDC == NULL)
        return (HBRUSH)m_pHostWnd->Default();
    CZKGridCellObject* pCell = CellUnderControl(pWnd);
    // A drop-down list keeps the system's colours.
    if (pCell == NULL || dynamic_cast<CZKDropDownListCell*>(pCell) != NULL)
        return (HBRUSH)m_pHostWnd->Default();
    return CellColours(pDC, pCell);
}

// Uses the centre of the control, which stays within its cell even if the borders overlap a
// neighbour slightly: a client area of 100 by 20 gives the point 50, 10, which is then mapped to
// the grid window.
CZKGridCellObject* CZKGridWndCore::CellUnderControl(CWnd* pWnd)
{
    CRect rc;
    pWnd->GetClientRect(&rc);
    POINT pt = { rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2 };
    pWnd->MapWindowPoints(m_pHostWnd, &pt, 1);
    return CellAt(pt);
}

HBRUSH CZKGridWndCore::CellColours(CDC* pDC, const CZKGridCellObject* pCell)
{
    // Windows paints with the returned brush after this method has ended, so it is kept in a
    // member. The previous brush must be deleted first, because a CBrush can hold only one handle.
    m_spareBrush.DeleteObject();
    m_spareBrush.CreateSolidBrush(pCell->m_crBack);
    pDC->SetBkColor(pCell->m_crBack);
    pDC->SetTextColor(pCell->m_crText);
    return (HBRUSH)m_spareBrush.m_hObject;
}

// ---- commands and in-place controls ----

void CZKGridWndCore::RouteEditCommand(UINT nID)
{
    // Commands act on whatever has the focus: the grid itself works on its selection, while
    // another window, such as an in-place editor, receives the matching clipboard message.
    if (!InputAllowed())
        return;
    HWND hFocus = ::GetFocus();
    if (hFocus == m_pHostWnd->m_hWnd)
    {
        switch (nID)
        {
        case ID_EDIT_CLEAR:
            EraseSelection();
            break;
        case ID_EDIT_COPY:
            CopyToClipboard();
            break;
        case ID_EDIT_CUT:
            CutToClipboard();
            break;
        case ID_EDIT_PASTE:
            PasteFromClipboard();
            break;
        }
        return;
    }
    if (hFocus == NULL)
        return;
    // An id that is none of the first three becomes WM_PASTE.
    UINT message = nID == ID_EDIT_CLEAR ? WM_CLEAR : nID == ID_EDIT_COPY ? WM_COPY : nID == ID_EDIT_CUT ? WM_CUT : WM_PASTE;
    ::SendMessage(hFocus, message, 0, 0);
}

// Typing in the last row can start a record. AppendRecordRow decides that from the editor's whole
// text, and if it adds a row, the edit is started again in the current cell.
void CZKGridWndCore::RouteEditChange()
{
    if (!InputAllowed())
        return;
    // The editor that changed, not whatever has the focus: mode-4 editors change unfocused.
    HWND hEdit = (HWND)CWnd::GetCurrentMessage()->lParam;
    if (hEdit == NULL || !::IsWindow(hEdit))
        return;
    ::SendMessage(hEdit, EM_SETMODIFY, TRUE, 0);
    CString text;
    int nLength = ::GetWindowTextLength(hEdit);
    ::GetWindowText(hEdit, text.GetBuffer(nLength), nLength + 1);
    text.ReleaseBuffer();
    // FALSE is the usual result while an existing record is edited, and the editor then simply
    // carries on.
    if (!AppendRecordRow(text, m_routing.bEditChangeWritesText))
        return;

    // The scroll ended the edit: the current cell starts it again with the
    // whole text (a paste brings more than one character), caret at the end.
    CZKGridCellObject* pCell = CurrentCell();
    if (pCell == NULL)
        return;
    m_pActiveCell = pCell;
    // The text cannot be empty here, since AppendRecordRow refuses empty text. The cast to BYTE
    // keeps characters above 127 from becoming huge values through sign extension.
    pCell->OnChar((BYTE)text[0], 1, 0);
    HWND hRestarted = ::GetFocus();
    // The cell may have opened no editor, so the focus window must be a child of the grid with the
    // editor's id. For "abc" the cell was given "a", and "bc" is inserted at position 1.
    if (text.GetLength() > 1 && hRestarted != NULL && ::GetParent(hRestarted) == m_pHostWnd->m_hWnd &&
        ::GetDlgCtrlID(hRestarted) == IDC_ZK_CELL_EDIT)
    {
        CString rest = text.Mid(1);
        ::SendMessage(hRestarted, EM_SETSEL, 1, 1);
        ::SendMessage(hRestarted, EM_REPLACESEL, FALSE, (LPARAM)(LPCTSTR)rest);
    }
}

void CZKGridWndCore::RouteComboNotify(int nSlot)
{
    // The notification goes to the cell in m_pControlCell, and without one it is dropped.
    if (!InputAllowed() || m_pControlCell == NULL)
        return;
    switch (nSlot)
    {
    case 1:
        m_pControlCell->OnControlNotify1();
        break;
    case 2:
        m_pControlCell->OnControlNotify2();
        break;
    default:
        m_pControlCell->OnControlNotify3();
        break;
    }
}

void CZKGridWndCore::RouteListSelChange()
{
    if (!InputAllowed())
        return;
    // The cell is told first; the record is started afterwards and only where bListAppend is set.
    if (m_pControlCell != NULL)
        m_pControlCell->OnControlNotify2();
    if (!m_routing.bListAppend)
        return;
    HWND hList = (HWND)CWnd::GetCurrentMessage()->lParam;
    if (hList == NULL || !::IsWindow(hList))
        return;
    int nSel = (int)::SendMessage(hList, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL returns -1 when nothing is selected, and the text length below is negative on
    // an error too.
    if (nSel < 0)
        return;
    int nLength = (int)::SendMessage(hList, LB_GETTEXTLEN, nSel, 0);
    if (nLength < 0)
        return;
    CString text;
    ::SendMessage(hList, LB_GETTEXT, nSel, (LPARAM)text.GetBuffer(nLength));
    text.ReleaseBuffer();
    AppendRecordRow(text);
}

void CZKGridWndCore::RouteButtonNotify(int nSlot)
{
    if (!InputAllowed())
        return;
    // The cell is found from the button's own window, so it need not be the one in m_pControlCell.
    CZKGridCellObject* pCell = CellOfControl((HWND)CWnd::GetCurrentMessage()->lParam);
    if (pCell == NULL)
        return;
    if (nSlot == 1)
        pCell->OnControlNotify1();
    else
        pCell->OnControlNotify2();
}

void CZKGridWndCore::RouteModifyButton(UINT nID)
{
    // The button must exist as a child of the grid window at this moment, and a cell must be there
    // to receive the call.
    if (!InputAllowed() || m_pControlCell == NULL || ::GetDlgItem(m_pHostWnd->m_hWnd, (int)nID) == NULL)
        return;
    if (nID == IDC_ZK_MODBTN_ACCEPT)
        m_pControlCell->OnControlAccept();
    else
        m_pControlCell->OnControlDelete();
}

// ---- registered messages ----

LRESULT CZKGridWndCore::RouteControlCell(WPARAM, LPARAM)
{
    // The pointer travels as the message result, so it means something only within this process.
    // Zero stands for no such cell.
    return (LRESULT)m_pControlCell;
}

LRESULT CZKGridWndCore::RouteLostFocus(WPARAM, LPARAM lParam)
{
    // The edit ends wherever the focus goes, even to a window inside the grid.
    if (CZKGridCellObject* pCell = CurrentCell())
        pCell->EndEdit();
    HWND hFocus = (HWND)lParam;
    if (hFocus != NULL && ::IsWindow(hFocus) && !IsWindowInsideGrid(hFocus))
    {
        // Pending painting is finished first, so that it does not draw over the ranges after they
        // have been inverted.
        m_pHostWnd->UpdateWindow();
        InvertAllRanges();
    }
    return 0;
}

LRESULT CZKGridWndCore::RouteSetColWidth(WPARAM wParam, LPARAM lParam)
{
    int nCol = (int)wParam;
    // On 64-bit Windows a wParam of 0x100000003 would shrink to column 3; comparing it with the
    // original value rejects it. Widths from 0 to 32767 are accepted.
    if ((INT_PTR)wParam != nCol || nCol < 0 || nCol >= m_nCols || lParam < 0 || lParam > 0x7FFF)
        return 0;
    SetColumnWidth(nCol, (float)lParam, TRUE, 1, -1);
    return 0;
}

LRESULT CZKGridWndCore::RouteGetColWidth(WPARAM wParam, LPARAM)
{
    int nCol = (int)wParam;
    // The result 0 can mean an invalid column as well as a width of zero. A fraction is cut off,
    // so 80.6 is returned as 80.
    if ((INT_PTR)wParam != nCol || nCol < 0 || nCol >= m_nCols)
        return 0;
    return (LRESULT)(int)GetColumnWidth(nCol, 1, -1);
}

LRESULT CZKGridWndCore::RouteRestoreGridSettings(WPARAM, LPARAM)
{
    if (CZKGridSettings* pSettings = GetSheetGridSettings(m_nCurrentSheet))
        RestoreGridSettings(pSettings);
    // Redraws even when the current sheet has no settings to restore.
    Redraw();
    return 0;
}

// Takes a new row count from lParam and returns to the first scrollable row if the old position no
// longer exists.
LRESULT CZKGridWndCore::RouteCacheUpdate(WPARAM, LPARAM lParam)
{
    // The upper limit is one below the largest int, so adding one to the count cannot overflow.
    if (lParam < 0 || lParam > 0x7FFFFFFE)
        return 0;
    int nRows = (int)lParam;
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    if (pSettings != NULL)
        pSettings->m_nRows = nRows;
    SetRowCount(nRows, FALSE, -1);
    // Fetched again because SetRowCount may have changed the settings.
    pSettings = GetSheetGridSettings(-1);
    // With first visible row 20, a new count of 50 needs nothing more, but a count of 10 leaves
    // that row beyond the end and the grid scrolls back.
    if ((pSettings != NULL ? pSettings->m_nRows : m_nRows) > m_nFirstVisibleRow)
        return 0;
    if (pSettings != NULL)
        pSettings->m_nFirstVisibleRow = m_nFirstScrollRow;
    OnGridVScroll(SB_THUMBPOSITION, m_nFirstScrollRow, m_pHostWnd->GetScrollBarCtrl(SB_VERT));
    Redraw();
    return 0;
}
