// Structure editing: append, delete, insert, move and copy rows and columns.
// Rows and columns share one implementation over an axis descriptor; the data
// itself is changed by the data source, the engine keeps its own state in step.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

#include <algorithm>

namespace
{
// "Up to the last row (column)" in a range or a count.
const int kToTheEnd = 0x7FFFFFFE;

// Everything that differs between the row and the column version.
struct ZKAxis
{
    bool bRows;
    int CZKGridEngine::*pCount;
    int CZKGridEngine::*pFixed;
    int CZKGridEngine::*pFrozen;
    int CZKGridEngine::*pFirstVisible;
    int CZKGridEngine::*pFirstScroll;
    int CZKGridEngine::*pVisibleCount;
    CPtrArray CZKGridEngine::*pExtents;
    int CZKGridSettings::*pSetCount;
    int CZKGridSettings::*pSetFixed;
    int CZKGridSettings::*pSetFrozen;
    int CZKGridSettings::*pSetFirstVisible;
    int CZKGridSettings::*pSetFirstScroll;
    int (CZKGridEngine::*ToVisibleIndex)(int);
    void (CZKGridEngine::*SetCount)(int, BOOL, int);
    void (CZKGridEngine::*ShiftSettings)(int, int, int);
    void (CZKGridEngine::*ShiftMappings)(int, int, int);
    int (CZKGridEngine::*InsertData)(int, int, int);
    int (CZKGridEngine::*DeleteData)(int, int, int);
    int (CZKGridEngine::*MoveData)(int, int, int, int);
    int (CZKGridEngine::*CopyData)(int, int, int, int);
    int (CZKGridEngine::*Appended)(int, int);
    BOOL (CZKGridEngine::*SetClasses)(int, int, CString, int);
    void (CZKGridEngine::*Invalidate)(int, int, int);
    void (CZKGridEngine::*Scroll)(UINT, int, CScrollBar*);
    int nScrollBar;
    // Cell-list refresh for one appended or inserted row (column).
    int nAppendKind;
    int nInsertKind;
};

const ZKAxis kRows = {
    true,
    &CZKGridEngine::m_nRows, &CZKGridEngine::m_nFixedRows, &CZKGridEngine::m_nFrozenRows,
    &CZKGridEngine::m_nFirstVisibleRow, &CZKGridEngine::m_nFirstScrollRow, &CZKGridEngine::m_nVisibleRows,
    &CZKGridEngine::m_rowExtents,
    &CZKGridSettings::m_nRows, &CZKGridSettings::m_nFixedRows, &CZKGridSettings::m_nFrozenRows,
    &CZKGridSettings::m_nFirstVisibleRow, &CZKGridSettings::m_nFirstScrollRow,
    &CZKGridEngine::RowToVisibleIndex, &CZKGridEngine::SetRowCount,
    &CZKGridEngine::ShiftRowSettings, &CZKGridEngine::ShiftRowMappings,
    &CZKGridEngine::InsertRowsData, &CZKGridEngine::DeleteRowsData,
    &CZKGridEngine::MoveRowsData, &CZKGridEngine::CopyRowsData,
    &CZKGridEngine::OnRowsAppended, &CZKGridEngine::SetRowsCellObject,
    &CZKGridEngine::InvalidateRows, &CZKGridEngine::OnGridVScroll, SB_VERT,
    3, 4,
};

const ZKAxis kCols = {
    false,
    &CZKGridEngine::m_nCols, &CZKGridEngine::m_nFixedCols, &CZKGridEngine::m_nFrozenCols,
    &CZKGridEngine::m_nFirstVisibleCol, &CZKGridEngine::m_nFirstScrollCol, &CZKGridEngine::m_nVisibleCols,
    &CZKGridEngine::m_colExtents,
    &CZKGridSettings::m_nCols, &CZKGridSettings::m_nFixedCols, &CZKGridSettings::m_nFrozenCols,
    &CZKGridSettings::m_nFirstVisibleCol, &CZKGridSettings::m_nFirstScrollCol,
    &CZKGridEngine::ColToVisibleIndex, &CZKGridEngine::SetColumnCount,
    &CZKGridEngine::ShiftColumnSettings, &CZKGridEngine::ShiftColumnMappings,
    &CZKGridEngine::InsertColumnsData, &CZKGridEngine::DeleteColumnsData,
    &CZKGridEngine::MoveColumnsData, &CZKGridEngine::CopyColumnsData,
    &CZKGridEngine::OnColumnsAppended, &CZKGridEngine::SetColumnsCellObject,
    &CZKGridEngine::InvalidateColumns, &CZKGridEngine::OnGridHScroll, SB_HORZ,
    0, 0,
};

// One sheet's counts along an axis. The current sheet's live copy is always
// up to date; its stored settings may lag until the next save.
struct ZKAxisState
{
    int nSheet;
    bool bCurrent;
    CZKGridSettings* pSettings;
    int nCount;
    int nFixed;
    int nFrozen;
    int nFirstVisible;
    int nFirstScroll;
    BOOL bRecordMode;
    // The sheet argument for the setters: -1 keeps the live copy in step.
    int SetterSheet() const { return bCurrent ? -1 : nSheet; }
};

// FALSE for another sheet without settings: nothing tells its counts.
bool ReadAxis(CZKGridEngine& e, const ZKAxis& a, int nSheet, ZKAxisState& s)
{
    s.nSheet = e.ResolveSheet(nSheet);
    s.bCurrent = s.nSheet == e.m_nCurrentSheet;
    s.pSettings = e.GetSheetGridSettings(s.nSheet);
    if (s.bCurrent)
    {
        s.nCount = e.*a.pCount;
        s.nFixed = e.*a.pFixed;
        s.nFrozen = e.*a.pFrozen;
        s.nFirstVisible = e.*a.pFirstVisible;
        s.nFirstScroll = e.*a.pFirstScroll;
        s.bRecordMode = e.m_bRecordMode;
        return true;
    }
    if (s.pSettings == NULL)
        return false;
    s.nCount = s.pSettings->*a.pSetCount;
    s.nFixed = s.pSettings->*a.pSetFixed;
    s.nFrozen = s.pSettings->*a.pSetFrozen;
    s.nFirstVisible = s.pSettings->*a.pSetFirstVisible;
    s.nFirstScroll = s.pSettings->*a.pSetFirstScroll;
    s.bRecordMode = s.pSettings->m_bRecordMode;
    return true;
}

bool IsShown(CZKGridEngine& e, const ZKAxis& a, int n)
{
    return n >= 0 && (e.*a.ToVisibleIndex)(n) != -1;
}

// The row (column) at the last visible index, -1 when none is shown.
int LastShown(CZKGridEngine& e, const ZKAxis& a)
{
    int nVisible = e.*a.pVisibleCount;
    if (nVisible <= 0)
        return -1;
    int nIndex = nVisible - 1;
    int nLocked = e.*a.pFixed + e.*a.pFrozen;
    return nIndex < nLocked ? nIndex : nIndex + e.*a.pFirstVisible - nLocked;
}

// Whether any row (column) from lo to hi is on the screen.
bool SpanShown(CZKGridEngine& e, const ZKAxis& a, int lo, int hi)
{
    if (e.*a.pVisibleCount <= 0 || hi < lo)
        return false;
    int nLocked = e.*a.pFixed + e.*a.pFrozen;
    if (lo < std::min(nLocked, e.*a.pVisibleCount))
        return true;
    return hi >= e.*a.pFirstVisible && lo <= LastShown(e, a);
}

// The area from row (column) n to the grid's far edges, 1 pixel wider; empty
// when n lies beyond the rows on the screen.
RECT TailRect(CZKGridEngine& e, const ZKAxis& a, int n)
{
    RECT rc = {0, 0, 0, 0};
    const CPtrArray& extents = e.*a.pExtents;
    int nIndex = (e.*a.ToVisibleIndex)(n);
    int nLocked = e.*a.pFixed + e.*a.pFrozen;
    if (nIndex < 0 && n < e.*a.pFirstVisible && n >= nLocked)
        nIndex = nLocked;   // scrolled off above: the whole scrolled band moves
    if (nIndex < 0 || nIndex >= (int)extents.GetSize())
        return rc;
    rc = e.m_rcGrid;
    int nStart = ((const ZKExtent*)extents[nIndex])->nStart;
    if (a.bRows)
        rc.top = nStart;
    else
        rc.left = nStart;
    ::InflateRect(&rc, 1, 1);
    return rc;
}

void InvalidateArea(CZKGridEngine& e, const RECT& rc, BOOL bErase)
{
    CWnd* pOwner = e.GetOwnerWindow();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || ::IsRectEmpty(&rc))
        return;
    pOwner->InvalidateRect(&rc, bErase);
}

// A count that would pass the end sentinel is refused.
bool CountFits(int nCount, int nMore)
{
    return nMore > 0 && nCount >= 0 && (long long)nCount + nMore < kToTheEnd;
}

// Scrolls the current sheet so that its first visible row (column) is n.
void ScrollTo(CZKGridEngine& e, const ZKAxis& a, int n)
{
    (e.*a.Scroll)(SB_THUMBPOSITION, n, e.GetGridScrollBar(a.nScrollBar));
    e.*a.pFirstVisible = n;
    if (CZKGridSettings* pSettings = e.GetSheetGridSettings(-1))
        pSettings->*a.pSetFirstVisible = n;
}

BOOL AppendSpan(CZKGridEngine& e, const ZKAxis& a, const CString* pClassName, int nCount, BOOL bRedraw,
                int nSheet)
{
    ZKAxisState s;
    if (!ReadAxis(e, a, nSheet, s) || !CountFits(s.nCount, nCount))
        return FALSE;
    int nOldLast = s.nCount - 1;
    int nNewCount = s.nCount + nCount;
    (e.*a.SetCount)(nNewCount, s.bCurrent && bRedraw, s.SetterSheet());
    // Rows take a class only when one is named; columns always pass the name
    // on, and an empty one matches no class.
    if (pClassName != NULL || !a.bRows)
        (e.*a.SetClasses)(nNewCount - nCount, nNewCount - 1, pClassName != NULL ? *pClassName : CString(),
                          s.nSheet);
    if (!s.bCurrent)
    {
        (e.*a.Appended)(nCount, s.nSheet);
        return TRUE;
    }
    // Appended below the screen: nothing shown changes, but the data source
    // still has to learn of the rows (a tree adds its nodes there).
    if (nOldLast >= 0 && !IsShown(e, a, nOldLast))
    {
        (e.*a.Appended)(nCount, -1);
        return TRUE;
    }
    e.m_bForceRebuild = TRUE;
    if (bRedraw)
    {
        for (int i = 0; i < nCount && IsShown(e, a, nOldLast + i); ++i)
            e.RefreshCellList(a.nAppendKind, 0);
        e.RepaintNow();
        int nLast = LastShown(e, a);
        if (nLast > nOldLast)
            (e.*a.Invalidate)(nOldLast + 1, nLast, 0);
    }
    e.OnStructureChanged(&e, TRUE);
    (e.*a.Appended)(nCount, -1);
    return TRUE;
}

BOOL InsertSpan(CZKGridEngine& e, const ZKAxis& a, const CString* pClassName, int nPosition, int nCount,
                BOOL bRedraw, int nSheet)
{
    ZKAxisState s;
    if (!ReadAxis(e, a, nSheet, s) || !CountFits(s.nCount, nCount))
        return FALSE;
    if (nPosition > s.nCount || nPosition < s.nFixed)
        return FALSE;
    // The engine's maps move before the data source is told: the sheet moves
    // the stored maps itself, and the shift saves the live copy into them
    // first, so that each entry moves exactly once.
    (e.*a.ShiftMappings)(nPosition, nCount, s.nSheet);
    (e.*a.ShiftSettings)(nPosition, nCount, s.nSheet);
    (e.*a.InsertData)(nPosition, nCount, s.nSheet);
    (e.*a.SetCount)(s.nCount + nCount, FALSE, s.SetterSheet());
    if (pClassName != NULL)
        (e.*a.SetClasses)(nPosition, nPosition + nCount - 1, *pClassName, s.nSheet);
    if (!s.bCurrent)
        return TRUE;
    // Rows inserted above the screen move what it shows as well.
    int nLast = LastShown(e, a);
    if (!SpanShown(e, a, nPosition, std::max(nPosition + nCount, nLast)))
        return TRUE;
    if (bRedraw)
    {
        e.m_bForceRebuild = TRUE;
        for (int n = nPosition; n < nPosition + nCount && n <= nLast; ++n)
            if (IsShown(e, a, n))
                e.RefreshCellList(a.nInsertKind, n);
        e.RepaintNow();
        (e.*a.Invalidate)(nPosition, std::max(nPosition, LastShown(e, a)), 0);
    }
    e.OnStructureChanged(&e, TRUE);
    return TRUE;
}

// The current cell after rows were deleted from first on: the first data
// cell of that row, or of the new last row; none when no data row is left.
void PlaceCurrentAfterDelete(CZKGridEngine& e, int nFirst)
{
    int nRow = std::min(nFirst, e.m_nRows - 1);
    int nCol = e.m_nFixedCols;
    if (nRow < e.m_nFixedRows || nCol >= e.m_nCols)
        e.RefreshCurrentCell(-1, -1, 0, 0, 0);
    else
        e.RefreshCurrentCell(nRow, nCol, 0, 0, 0);
}

BOOL DeleteSpan(CZKGridEngine& e, const ZKAxis& a, int nFirst, int nCount, BOOL bRedraw, int nSheet)
{
    ZKAxisState s;
    if (!ReadAxis(e, a, nSheet, s) || nCount <= 0 || nFirst >= s.nCount)
        return FALSE;
    // The block is cut to the data rows (columns): the end sentinel and counts
    // past the end reach the last one, the fixed ones are never deleted.
    long long nEnd = std::min<long long>((long long)nFirst + nCount - 1, s.nCount - 1);
    int lo = std::max(nFirst, s.nFixed);
    int hi = (int)nEnd;
    // In record mode the last row holds the new record and stays.
    if (a.bRows && s.bRecordMode && hi == s.nCount - 1)
        --hi;
    if (hi < lo)
        return FALSE;
    int n = hi - lo + 1;
    int nNewCount = s.nCount - n;

    // A pending validation result refuses the deletion before anything is
    // deleted, so the data and the counts never disagree.
    if (a.bRows && s.bCurrent)
    {
        int position[2] = {e.m_nRejectedRow, e.m_nRejectedCol};
        int nOk = 0, nCode = 0;
        CString message;
        if (e.GetValidationResult(position, &nOk, &message, &nCode))
        {
            if (!message.IsEmpty() && nCode == 0)
                AfxMessageBox(message, MB_OK);
            e.m_bForceRebuild = TRUE;
            e.RefreshCellList(0, 0);
            e.RepaintNow();
            if (CWnd* pOwner = e.GetOwnerWindow())
                if (pOwner->GetSafeHwnd() != NULL)
                    pOwner->Invalidate(FALSE);
            return FALSE;
        }
    }

    (e.*a.ShiftMappings)(lo, -n, s.nSheet);
    (e.*a.ShiftSettings)(lo, -n, s.nSheet);
    (e.*a.DeleteData)(lo, n, s.nSheet);

    // A first visible row (column) past the new end would show nothing.
    int nNewFirstVisible = -1;
    if (s.nFirstVisible > nNewCount - 1)
        nNewFirstVisible = std::max(s.nFirstScroll, nNewCount - 1);

    if (!s.bCurrent)
    {
        (e.*a.SetCount)(nNewCount, FALSE, s.nSheet);
        if (nNewFirstVisible >= 0)
            s.pSettings->*a.pSetFirstVisible = nNewFirstVisible;
        return TRUE;
    }

    RECT rcTail = TailRect(e, a, lo);
    if (nNewFirstVisible >= 0 && nNewFirstVisible != e.*a.pFirstVisible)
    {
        ScrollTo(e, a, nNewFirstVisible);
        e.Redraw();
    }
    (e.*a.SetCount)(nNewCount, TRUE, -1);
    if (bRedraw)
    {
        e.m_bForceRebuild = TRUE;
        e.RefreshCellList(0, 0);
        e.RepaintNow();
        InvalidateArea(e, rcTail, FALSE);
    }
    if (a.bRows && e.m_nDeleteBatch == 0)
        PlaceCurrentAfterDelete(e, lo);
    e.OnStructureChanged(&e, TRUE);
    return TRUE;
}

BOOL MoveSpan(CZKGridEngine& e, const ZKAxis& a, int nFirst, int nLast, int nDest, int nSheet, bool bCopy)
{
    // Swapped before the overlap test, so a block given backwards is refused
    // just the same when the destination lies inside it.
    if (nLast < nFirst)
        std::swap(nFirst, nLast);
    ZKAxisState s;
    if (!ReadAxis(e, a, nSheet, s))
        return FALSE;
    if (nLast >= kToTheEnd)
        nLast = s.nCount - 1;
    if (nFirst < s.nFixed || nLast >= s.nCount || nDest < s.nFixed || nDest > s.nCount)
        return FALSE;
    if (nFirst <= nDest && nDest <= nLast)
        return FALSE;
    int n = nLast - nFirst + 1;
    if (bCopy && !CountFits(s.nCount, n))
        return FALSE;

    if (e.GetDataSource() != NULL)
    {
        // The data source moves the stored maps with the cells: the live copy
        // goes there first and comes back moved.
        CZKGridSettings* pSettings = s.bCurrent ? e.GetSheetGridSettings(-1) : NULL;
        if (pSettings != NULL)
            e.SaveGridSettings(pSettings);
        if (bCopy)
        {
            (e.*a.CopyData)(nFirst, nLast, nDest, s.nSheet);
            (e.*a.SetCount)(s.nCount + n, FALSE, s.SetterSheet());
        }
        else
            (e.*a.MoveData)(nFirst, nLast, nDest, s.nSheet);
        if (pSettings != NULL)
            e.RestoreGridSettings(pSettings);
    }
    if (!s.bCurrent)
        return TRUE;

    e.RefreshCurrentCell(-1, -1, 0, 0, 0);
    // Everything between the block and the destination changes place; a copy
    // pushes everything from the destination on.
    int lo = std::min(nFirst, nDest);
    int hi = bCopy ? std::max(nLast, e.*a.pCount - 1) : std::max(nLast, nDest - 1);
    if (!SpanShown(e, a, lo, hi))
        return TRUE;
    e.m_bForceRebuild = TRUE;
    e.RepaintNow();
    e.Redraw();
    e.OnStructureChanged(&e, TRUE);
    return TRUE;
}
}

BOOL CZKGridEngine::AppendColumns(const CString* pClassName, int nCount, BOOL bRedraw, int nSheet)
{
    return AppendSpan(*this, kCols, pClassName, nCount, bRedraw, nSheet);
}

BOOL CZKGridEngine::AppendRows(const CString* pClassName, int nCount, BOOL bRedraw, int nSheet)
{
    return AppendSpan(*this, kRows, pClassName, nCount, bRedraw, nSheet);
}

BOOL CZKGridEngine::DeleteColumns(int nFirst, int nCount, BOOL bRedraw, int nSheet)
{
    return DeleteSpan(*this, kCols, nFirst, nCount, bRedraw, nSheet);
}

BOOL CZKGridEngine::DeleteRows(int nFirst, int nCount, BOOL bRedraw, int nSheet)
{
    return DeleteSpan(*this, kRows, nFirst, nCount, bRedraw, nSheet);
}

BOOL CZKGridEngine::InsertColumns(const CString* pClassName, int nPosition, int nCount, BOOL bRedraw, int nSheet)
{
    return InsertSpan(*this, kCols, pClassName, nPosition, nCount, bRedraw, nSheet);
}

BOOL CZKGridEngine::InsertRows(const CString* pClassName, int nPosition, int nCount, BOOL bRedraw, int nSheet)
{
    return InsertSpan(*this, kRows, pClassName, nPosition, nCount, bRedraw, nSheet);
}

BOOL CZKGridEngine::MoveColumns(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return MoveSpan(*this, kCols, nFirst, nLast, nDest, nSheet, false);
}

BOOL CZKGridEngine::MoveRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return MoveSpan(*this, kRows, nFirst, nLast, nDest, nSheet, false);
}

BOOL CZKGridEngine::CopyColumns(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return MoveSpan(*this, kCols, nFirst, nLast, nDest, nSheet, true);
}

BOOL CZKGridEngine::CopyRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet)
{
    return MoveSpan(*this, kRows, nFirst, nLast, nDest, nSheet, true);
}
