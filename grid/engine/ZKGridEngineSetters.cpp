// Grid property setters: each takes (value, redraw, sheet), writes the sheet's
// stored settings and, for the current sheet, the live copy.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include <cstring>

namespace
{
// Marks an edge that runs to the end of the sheet whatever the count is. ClampSelection leaves
// such an edge alone, so the range still reaches the end when the count grows again.
const int kToEnd = 0x7FFFFFFE;

// The common pattern: the sheet's settings take the value; the live copy
// too when the sheet is the current one, then an optional redraw.
template <typename T, typename V>
void SetProperty(CZKGridEngine& e, T CZKGridSettings::*pStored, T CZKGridEngine::*pLive, const V& value,
                 BOOL bRedraw, int nSheet)
{
    // A sheet may have no settings object; then only the live copy can take the value. Both member
    // pointers share the type T, so a stored and a live field of different types do not compile as
    // a pair.
    if (CZKGridSettings* pSettings = e.GetSheetGridSettings(nSheet))
        pSettings->*pStored = value;
    if (e.IsCurrentSheet(nSheet))
    {
        // The live copy changes before Redraw, so the repaint already uses the new value. For
        // another sheet neither the live copy nor the screen is touched; RestoreGridSettings
        // brings the stored value in when that sheet is entered.
        e.*pLive = value;
        if (bRedraw)
            e.Redraw();
    }
}

// After a count shrank: the current cell and the ranges stay inside it. A
// range wholly beyond the new end goes; one reaching past it is cut.
void ClampSelection(CPtrArray& ranges, int& nCurRow, int& nCurCol, int nRows, int nCols)
{
    // Counts are one past the last index: a cut from 10 rows to 5 moves current row 7 to 4, and a
    // count of 0 gives -1.
    if (nCurRow >= nRows)
        nCurRow = nRows - 1;
    if (nCurCol >= nCols)
        nCurCol = nCols - 1;
    // The current cell is either present in both directions or absent as -1, -1. Without this, a
    // grid with no rows left could keep column 3 as half a position.
    if (nCurRow < 0 || nCurCol < 0)
        nCurRow = nCurCol = -1;
    // Runs from the back because RemoveAt moves later entries down one place; a forward loop would
    // skip the entry after a removed one.
    for (INT_PTR i = ranges.GetSize() - 1; i >= 0; i--)
    {
        RECT* pRange = (RECT*)ranges[i];
        if (pRange->left == -1 && pRange->top == -1 && pRange->right == -1 && pRange->bottom == -1)
            continue;
        // With 5 columns left, a range over columns 6 to 8 is removed here, while one over columns
        // 3 to 8 passes on and is cut to 3 to 4 below.
        if (pRange->left >= nCols || pRange->top >= nRows)
        {
            // The array holds plain pointers to ranges it owns, so RemoveAt alone would leak the
            // rectangle.
            ranges.RemoveAt(i);
            delete pRange;
            continue;
        }
        if (pRange->right != kToEnd && pRange->right >= nCols)
            pRange->right = nCols - 1;
        if (pRange->bottom != kToEnd && pRange->bottom >= nRows)
            pRange->bottom = nRows - 1;
    }
}

void ClampLiveSelection(CZKGridEngine& e)
{
    // m_nRows and m_nCols must already hold the new counts when this runs. The stored selection is
    // clamped separately, against the counts in its own settings.
    ClampSelection(e.m_selRanges, e.m_nCurrentRow, e.m_nCurrentCol, e.m_nRows, e.m_nCols);
    // A Shift click extends from the anchor: it must not reach past the end.
    if (e.m_nAnchorRow >= e.m_nRows)
        e.m_nAnchorRow = e.m_nRows - 1;
}

void ClampStoredSelection(CZKGridSettings& settings)
{
    ClampSelection(settings.m_selRanges, settings.m_nCurrentRow, settings.m_nCurrentCol, settings.m_nRows,
                   settings.m_nCols);
}

int DesktopPixelsPerInchY()
{
    // A NULL window gives the DC of the whole screen. It is a shared system resource, so the
    // resolution is read first and the DC is released before returning.
    HDC hDC = ::GetDC(NULL);
    int nDpi = ::GetDeviceCaps(hDC, LOGPIXELSY);
    ::ReleaseDC(NULL, hDC);
    return nDpi;
}
}

// This and the other one-line setters only choose a pair of members. The pair has to match the one
// in s_fields, because SaveGridSettings and RestoreGridSettings carry values between those same
// two places.
void CZKGridEngine::SetRecordMode(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bRecordMode, &CZKGridEngine::m_bRecordMode, bValue, bRedraw, nSheet);
}

void CZKGridEngine::SetFitColumnsToWidth(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bFitColumns, &CZKGridEngine::m_bFitColumns, bValue, bRedraw, nSheet);
}

void CZKGridEngine::SetBackColor(COLORREF crValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_crBack, &CZKGridEngine::m_crBack, crValue, bRedraw, nSheet);
}

void CZKGridEngine::SetBorder(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bBorder, &CZKGridEngine::m_bBorder, bValue, bRedraw, nSheet);
}

void CZKGridEngine::SetAllowDrag(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bAllowDrag, &CZKGridEngine::m_bAllowDrag, bValue, bRedraw, nSheet);
}

void CZKGridEngine::SetHeaderColor(COLORREF crValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_crHeader, &CZKGridEngine::m_crHeader, crValue, bRedraw, nSheet);
}

void CZKGridEngine::SetFocusOption(int nValue, BOOL bRedraw, int nSheet)
{
    // The stored and live members differ in prefix but are both integers holding the full value;
    // s_fields joins the same two.
    SetProperty(*this, &CZKGridSettings::m_bFocusOption, &CZKGridEngine::m_nFocusOption, nValue, bRedraw, nSheet);
}

void CZKGridEngine::SetGridLineColor(COLORREF crValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_crGridLine, &CZKGridEngine::m_crGridLine, crValue, bRedraw, nSheet);
}

void CZKGridEngine::SetShowGridLines(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bShowGridLines, &CZKGridEngine::m_bShowGridLines, bValue, bRedraw,
                nSheet);
}

void CZKGridEngine::SetShowSelection(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bShowSelection, &CZKGridEngine::m_bShowSelection, bValue, bRedraw,
                nSheet);
}

void CZKGridEngine::SetGridLineWidth(int nValue, BOOL bRedraw, int nSheet)
{
    // No redraw after the first width: the second call redraws once, when both widths are in
    // place.
    SetProperty(*this, &CZKGridSettings::m_nVertGridLineWidth, &CZKGridEngine::m_nVertGridLineWidth, nValue, FALSE,
                nSheet);
    SetProperty(*this, &CZKGridSettings::m_nHorzGridLineWidth, &CZKGridEngine::m_nHorzGridLineWidth, nValue, bRedraw,
                nSheet);
}

void CZKGridEngine::SetPrintCaption(const char* pszValue, BOOL bRedraw, int nSheet)
{
    // NULL clears the caption. The conversion to CString comes first so that the stored and live
    // copies are assigned from one string object.
    CString caption(pszValue != NULL ? pszValue : "");
    SetProperty(*this, &CZKGridSettings::m_strPrintCaption, &CZKGridEngine::m_strPrintCaption, caption, bRedraw,
                nSheet);
}

void CZKGridEngine::SetReservedOption(int nValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bReservedOption, &CZKGridEngine::m_nReservedOption, nValue, bRedraw,
                nSheet);
}

BOOL CZKGridEngine::SetAllowColumnResize(BOOL bValue, BOOL bRedraw, int nSheet)
{
    // Read before SetProperty overwrites it. The result comes from the live copy, whichever sheet
    // nSheet names.
    const BOOL bPrevious = m_bAllowColResize;
    SetProperty(*this, &CZKGridSettings::m_bAllowColResize, &CZKGridEngine::m_bAllowColResize, bValue, bRedraw,
                nSheet);
    return bPrevious;
}

BOOL CZKGridEngine::SetAllowColumnSelect(BOOL bValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_bAllowColSelect, &CZKGridEngine::m_bAllowColSelect, bValue, bRedraw,
                nSheet);
    return bValue;
}

BOOL CZKGridEngine::SetAllowRowSelect(BOOL bValue, BOOL bRedraw, int nSheet)
{
    const BOOL bPrevious = m_bAllowRowSelect;
    SetProperty(*this, &CZKGridSettings::m_bAllowRowSelect, &CZKGridEngine::m_bAllowRowSelect, bValue, bRedraw,
                nSheet);
    return bPrevious;
}

BOOL CZKGridEngine::SetAllowRowResize(BOOL bValue, BOOL bRedraw, int nSheet)
{
    const BOOL bPrevious = m_bAllowRowResize;
    SetProperty(*this, &CZKGridSettings::m_bAllowRowResize, &CZKGridEngine::m_bAllowRowResize, bValue, bRedraw,
                nSheet);
    return bPrevious;
}

void CZKGridEngine::SetKeepScrollBars(int nValue, BOOL bRedraw, int nSheet)
{
    // SetProperty is not used here because the redraw below takes other steps than Redraw, but the
    // order is the same: stored value, sheet test, live value, screen.
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
        pSettings->m_nKeepScrollBars = nValue;
    // Another sheet's value waits in its settings until the sheet is entered.
    if (!IsCurrentSheet(nSheet))
        return;
    m_nKeepScrollBars = nValue;
    if (bRedraw)
    {
        RefreshCellList(5, 0);
        RepaintNow();
        ApplyUpdateHint(this, 0, &m_rcGrid);
        if (HasOwnerWindow())
            m_pOwnerWnd->UpdateWindow();
    }
}

void CZKGridEngine::SetScrollBars(int nValue, BOOL bRedraw, int nSheet)
{
    // 0 horizontal only, 1 vertical only, 3 both, anything else none.
    const BOOL bVert = nValue == 1 || nValue == 3;
    const BOOL bHorz = nValue == 0 || nValue == 3;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_bVertScrollBar = bVert;
        pSettings->m_bHorzScrollBar = bHorz;
    }
    if (!IsCurrentSheet(nSheet))
        return;
    // The flags are applied before the live members change, so during both calls the members still
    // hold the old state. The first argument matches SB_VERT (1) and SB_HORZ (0).
    ApplyScrollBars(1, bVert, bRedraw);
    ApplyScrollBars(0, bHorz, bRedraw);
    m_bVertScrollBar = bVert;
    m_bHorzScrollBar = bHorz;
    if (bRedraw)
        Redraw();
}

void CZKGridEngine::SetStyleFlags(int nValue, BOOL bRedraw, int nSheet)
{
    // Whole-row selection has no use for column selection.
    const BOOL bRowStyle = (nValue & 2) != 0;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        // Bit 2 decides: a value of 3 contains it and forces row selection on and column selection
        // off, a value of 1 does not. Without the bit both flags keep what they had; they are not
        // set back.
        pSettings->m_nSelectionStyle = nValue;
        if (bRowStyle)
        {
            pSettings->m_bAllowColSelect = FALSE;
            pSettings->m_bAllowRowSelect = TRUE;
        }
    }
    if (!IsCurrentSheet(nSheet))
        return;
    m_nSelectionStyle = nValue;
    if (bRowStyle)
    {
        m_bAllowColSelect = FALSE;
        m_bAllowRowSelect = TRUE;
    }
    if (bRedraw)
        Redraw();
}

void CZKGridEngine::SetColumnCount(int nValue, BOOL bRedraw, int nSheet)
{
    // A negative count is ignored before anything is written. Zero is accepted and leaves no
    // current cell and no ranges that start inside the grid.
    if (nValue < 0)
        return;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        // The count goes in before the clamp, which reads it from the same settings. The live copy
        // below follows the same order.
        pSettings->m_nCols = nValue;
        ClampStoredSelection(*pSettings);
    }
    if (!IsCurrentSheet(nSheet))
        return;
    m_nCols = nValue;
    ClampLiveSelection(*this);
    if (bRedraw)
    {
        // Needs the new m_nCols, so it follows the assignment. The cell list is refreshed only
        // once the engine is initialised.
        UpdateScrollRange(SB_HORZ, GetGridScrollBar(SB_HORZ), FALSE);
        if (m_bInitialized)
            RefreshCellList(0, 0);
    }
}

void CZKGridEngine::SetNumberColumns(int nValue, BOOL bRedraw, int nSheet)
{
    if (nValue < 0)
        return;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_nCols = nValue;
        ClampStoredSelection(*pSettings);
    }
    if (IsCurrentSheet(nSheet))
    {
        // The sheet is known to be the current one here, and -1 stands for it. The call sets the
        // live count and clamps the live selection.
        SetColumnCount(nValue, bRedraw, -1);
        // Tested after SetColumnCount because it needs the new count. With column 12 first in view
        // and the count cut to 8, the view would start past the end, so it scrolls back to the
        // first column after the fixed ones.
        if (m_nFirstVisibleCol >= m_nCols && HasOwnerWindow() && bRedraw)
            OnGridHScroll(SB_THUMBPOSITION, m_nFixedCols, GetGridScrollBar(SB_HORZ));
    }
    if (bRedraw)
        Redraw();
}

void CZKGridEngine::SetRowCount(int nValue, BOOL bRedraw, int nSheet)
{
    if (nValue < 0)
        return;
    // Comes before m_nRows changes, so the control cell is still called under the old live row
    // count. It is called whichever sheet the new count is for.
    if (m_pControlCell != NULL)
        m_pControlCell->Edit(FALSE, TRUE);
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_nRows = nValue;
        ClampStoredSelection(*pSettings);
    }
    if (!IsCurrentSheet(nSheet))
        return;
    m_nRows = nValue;
    ClampLiveSelection(*this);
    if (bRedraw)
    {
        if (m_bInitialized)
            RefreshCellList(0, 0);
        UpdateScrollRange(SB_VERT, GetGridScrollBar(SB_VERT), bRedraw);
    }
}

void CZKGridEngine::SetNumberRows(int nValue, BOOL bRedraw, int nSheet)
{
    if (nValue < 0)
        return;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_nRows = nValue;
        ClampStoredSelection(*pSettings);
    }
    if (IsCurrentSheet(nSheet))
    {
        SetRowCount(nValue, bRedraw, -1);
        // The row counterpart of the column case: a first visible row past the new end sends the
        // view back to the first row after the fixed ones.
        if (m_nFirstVisibleRow >= m_nRows && HasOwnerWindow() && bRedraw)
            OnGridVScroll(SB_THUMBPOSITION, m_nFixedRows, GetGridScrollBar(SB_VERT));
        if (m_bSelCols && bRedraw)
            RefreshCurrentCell(-1, -1, 0, 0, 0);
    }
    if (bRedraw)
        Redraw();
}

void CZKGridEngine::SetFontBold(BOOL bValue, BOOL bRedraw, int nSheet)
{
    const LONG nWeight = bValue ? FW_BOLD : FW_NORMAL;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_logFont.lfWeight = nWeight;
        // ApplyFont gets a pointer to a local copy, so it never works on the stored font through
        // an alias. With settings present it is called even when bRedraw is FALSE; the flag is
        // passed on to it.
        LOGFONT lf = pSettings->m_logFont;
        ApplyFont(&lf, bRedraw, pSettings->m_nFontPointSize, nSheet);
    }
    else if (IsCurrentSheet(nSheet))
    {
        // Without a settings object the live font is the only place to keep the weight, and
        // ApplyFont runs only when a redraw is wanted.
        m_logFont.lfWeight = nWeight;
        if (bRedraw)
        {
            LOGFONT lf = m_logFont;
            ApplyFont(&lf, bRedraw, m_nFontPointSize, nSheet);
        }
    }
}

void CZKGridEngine::SetFontItalic(BOOL bValue, BOOL bRedraw, int nSheet)
{
    const BYTE bItalic = (BYTE)(bValue ? TRUE : FALSE);
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_logFont.lfItalic = bItalic;
        LOGFONT lf = pSettings->m_logFont;
        ApplyFont(&lf, bRedraw, pSettings->m_nFontPointSize, nSheet);
    }
    else if (IsCurrentSheet(nSheet))
    {
        m_logFont.lfItalic = bItalic;
        if (bRedraw)
        {
            LOGFONT lf = m_logFont;
            ApplyFont(&lf, bRedraw, m_nFontPointSize, nSheet);
        }
    }
}

void CZKGridEngine::SetFontName(const char* pszValue, BOOL bRedraw, int nSheet)
{
    if (pszValue == NULL)
        return;
    // The face name field holds 31 characters and the terminator.
    char szFace[LF_FACESIZE];
    ::strncpy(szFace, pszValue, LF_FACESIZE - 1);
    // strncpy writes no terminator when the name has 31 characters or more, so it is set by hand.
    // The whole buffer can then be copied into the font.
    szFace[LF_FACESIZE - 1] = '\0';
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        ::memcpy(pSettings->m_logFont.lfFaceName, szFace, sizeof(szFace));
        LOGFONT lf = pSettings->m_logFont;
        ApplyFont(&lf, bRedraw, pSettings->m_nFontPointSize, nSheet);
    }
    else if (IsCurrentSheet(nSheet))
    {
        ::memcpy(m_logFont.lfFaceName, szFace, sizeof(szFace));
        if (bRedraw)
        {
            LOGFONT lf = m_logFont;
            ApplyFont(&lf, bRedraw, m_nFontPointSize, nSheet);
        }
    }
}

// Turns points into a LOGFONT height, where a negative value asks for character height rather than
// cell height. At 96 pixels per inch, 10 points give 960 / -72 = -13 and 12 points give -16. The
// point size is kept beside the height because ApplyFont takes both.
void CZKGridEngine::SetFontSize(int nPoints, BOOL bRedraw, int nSheet)
{
    // Integer arithmetic, the quotient truncated toward zero.
    const LONG nHeight = (LONG)(nPoints * DesktopPixelsPerInchY() / -72);
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_logFont.lfHeight = nHeight;
        pSettings->m_nFontPointSize = nPoints;
        LOGFONT lf = pSettings->m_logFont;
        ApplyFont(&lf, bRedraw, pSettings->m_nFontPointSize, nSheet);
    }
    else if (IsCurrentSheet(nSheet))
    {
        m_logFont.lfHeight = nHeight;
        m_nFontPointSize = nPoints;
        if (bRedraw)
        {
            LOGFONT lf = m_logFont;
            ApplyFont(&lf, bRedraw, m_nFontPointSize, nSheet);
        }
    }
}

void CZKGridEngine::SetSizeUnitMode(int nValue, BOOL bRedraw, int nSheet)
{
    SetProperty(*this, &CZKGridSettings::m_nSizeUnitMode, &CZKGridEngine::m_nSizeUnitMode, nValue, bRedraw, nSheet);
}

void CZKGridEngine::SetPathName(CString path)
{
    // Only a path with a drive is split: "C:\data\a.txt" gives the directory "C:\data\", with its
    // final backslash, and the name "a.txt". Any other path is stored whole as the name and leaves
    // the directory member unchanged.
    if (path.Find(":\\") >= 0)
    {
        const int nSlash = path.ReverseFind('\\');
        m_strPathDirectory = path.Left(nSlash + 1);
        path = path.Mid(nSlash + 1);
    }
    m_strPathName = path;
}

void CZKGridEngine::SetColumnsValue(int nFirst, int nLast, int nEditMode, int nSheet)
{
    for (int nCol = nFirst; nCol <= nLast; nCol++)
    {
        CZKColumnSettings* pColumn = GetColumnSettings(nCol, nSheet);
        if (pColumn == NULL)
            pColumn = new CZKColumnSettings;
        // The mask bit is what makes the value count: ApplyOne copies m_nEditMode to a cell only
        // when the bit is set. The other bits stay, so the column keeps its other settings.
        pColumn->m_settings.m_dwMask |= CZKCellSettings::maskEditMode;
        pColumn->m_settings.m_nEditMode = nEditMode;
        // The same object handed back stays; a new one becomes the source's.
        SetColumnSettings(nCol, &pColumn, nSheet);
        if (m_pDataSource != NULL)
        {
            // The column's value applies only where no cell has its own.
            const int nRows = m_pDataSource->GetRowCount(ResolveSheet(nSheet));
            for (int nRow = 0; nRow <= nRows; nRow++)
            {
                // ApplyCellSettings applies the cell's settings after the column's, so a cell with
                // this bit would override the new value. Clearing the bit is enough; the old
                // m_nEditMode left behind is no longer read by ApplyOne.
                if (CZKCellSettings* pCell = GetCellSettings(nRow, nCol, nSheet))
                    pCell->m_dwMask &= ~(DWORD)CZKCellSettings::maskEditMode;
            }
        }
    }
    // Set before the refresh so that it is in force while RefreshCellList runs.
    m_bForceRebuild = TRUE;
    RefreshCellList(0, 0);
    // One column more on either side is invalidated: a change to columns 2 to 4 covers 1 to 5.
    InvalidateColumns(nFirst - 1, nLast + 1, 0);
}
