// Sheets: the live copy of a sheet's properties saved into and restored from
// its settings through one table of fields, the cell-class assignments, the
// sheet operations, and the shifts of row- and column-keyed settings.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKGCOMappings.h"
#include <vector>

// ---- The table of sheet-level fields ----

namespace
{
// Tells a transfer which side is the source: toSettings saves the live copy, toEngine restores it.
enum Direction
{
    toSettings,
    toEngine,
};

// The signature names no field type, which lets functions for colours, flags, fonts and strings
// sit in one array.
typedef void (*Transfer)(CZKGridEngine& engine, CZKGridSettings& settings, Direction direction);
typedef void (*EngineCopy)(CZKGridEngine& to, const CZKGridEngine& from);

// The two member pointers are template arguments, so each pair gets its own plain function whose
// address fits Transfer. The casts let the stored and live fields differ in type as long as each
// converts to the other.
template <class T, T CZKGridEngine::*Live, class S, S CZKGridSettings::*Stored>
void TransferField(CZKGridEngine& engine, CZKGridSettings& settings, Direction direction)
{
    if (direction == toSettings)
        settings.*Stored = (S)(engine.*Live);
    else
        engine.*Live = (T)(settings.*Stored);
}

template <class T, T CZKGridEngine::*Live>
void CopyField(CZKGridEngine& to, const CZKGridEngine& from)
{
    to.*Live = from.*Live;
}

// One table row: the spelling of the live member, the function that moves it to or from the
// settings, and the one that copies it between two engines.
struct Field
{
    const char* pszName;
    Transfer transfer;
    EngineCopy copy;
};

// decltype takes the types from the members themselves, so changing a field's type needs no edit
// to the table. A sheet-level property without a row here is neither saved nor restored by the
// loops over s_fields.
#define ZK_FIELD(live, stored) \
    { #live, &TransferField<decltype(CZKGridEngine::live), &CZKGridEngine::live, \
                            decltype(CZKGridSettings::stored), &CZKGridSettings::stored>, \
      &CopyField<decltype(CZKGridEngine::live), &CZKGridEngine::live> }

// Every sheet-level property and its counterpart in the sheet's settings:
// saving, restoring and copying an engine all walk this one table.
const Field s_fields[] = {
    ZK_FIELD(m_bRecordMode, m_bRecordMode),
    ZK_FIELD(m_bFitColumns, m_bFitColumns),
    ZK_FIELD(m_crBack, m_crBack),
    ZK_FIELD(m_bBorder, m_bBorder),
    ZK_FIELD(m_nCols, m_nCols),
    ZK_FIELD(m_nRows, m_nRows),
    ZK_FIELD(m_bAllowRowResize, m_bAllowRowResize),
    ZK_FIELD(m_bAllowColResize, m_bAllowColResize),
    ZK_FIELD(m_bAllowRowSelect, m_bAllowRowSelect),
    ZK_FIELD(m_bAllowColSelect, m_bAllowColSelect),
    ZK_FIELD(m_nSizeUnitMode, m_nSizeUnitMode),
    ZK_FIELD(m_nKeepScrollBars, m_nKeepScrollBars),
    ZK_FIELD(m_bAllowDrag, m_bAllowDrag),
    ZK_FIELD(m_crHeader, m_crHeader),
    ZK_FIELD(m_nFixedCols, m_nFixedCols),
    ZK_FIELD(m_nFixedRows, m_nFixedRows),
    ZK_FIELD(m_nFrozenCols, m_nFrozenCols),
    ZK_FIELD(m_nFrozenRows, m_nFrozenRows),
    ZK_FIELD(m_logFont, m_logFont),
    ZK_FIELD(m_nFontPointSize, m_nFontPointSize),
    ZK_FIELD(m_crGridLine, m_crGridLine),
    ZK_FIELD(m_bShowGridLines, m_bShowGridLines),
    ZK_FIELD(m_bShowSelection, m_bShowSelection),
    ZK_FIELD(m_nSelectionStyle, m_nSelectionStyle),
    ZK_FIELD(m_nVertGridLineWidth, m_nVertGridLineWidth),
    ZK_FIELD(m_nHorzGridLineWidth, m_nHorzGridLineWidth),
    ZK_FIELD(m_strPrintCaption, m_strPrintCaption),
    ZK_FIELD(m_nReservedOption, m_bReservedOption),
    ZK_FIELD(m_nFocusOption, m_bFocusOption),
    ZK_FIELD(m_bVertScrollBar, m_bVertScrollBar),
    ZK_FIELD(m_bHorzScrollBar, m_bHorzScrollBar),
    ZK_FIELD(m_bShowCurrentFrame, m_bShowCurrentFrame),
    ZK_FIELD(m_nResizeZone, m_nResizeZone),
    ZK_FIELD(m_bSplitterSync, m_bSplitterSync),
    ZK_FIELD(m_crText, m_crText),
    ZK_FIELD(m_bLiveThumbTrack, m_bLiveThumbTrack),
    ZK_FIELD(m_crReserved, m_crReserved),
    ZK_FIELD(m_nFirstScrollCol, m_nFirstScrollCol),
    ZK_FIELD(m_nFirstScrollRow, m_nFirstScrollRow),
    ZK_FIELD(m_nFirstVisibleCol, m_nFirstVisibleCol),
    ZK_FIELD(m_nFirstVisibleRow, m_nFirstVisibleRow),
    ZK_FIELD(m_nCurrentCol, m_nCurrentCol),
    ZK_FIELD(m_nCurrentRow, m_nCurrentRow),
    ZK_FIELD(m_rcScrollInvalid, m_rcScrollInvalid),
    ZK_FIELD(m_nDefRowHeight, m_nDefRowHeight),
    ZK_FIELD(m_nDefColWidth, m_nDefColWidth),
    ZK_FIELD(m_fDefRowHeightPts, m_fDefRowHeightPts),
    ZK_FIELD(m_fDefColWidthChars, m_fDefColWidthChars),
};

// The seven per-sheet maps and their counterparts.
struct MapField
{
    // The maps have a table of their own because they are moved with Copy rather than by
    // assignment. ResetSheetState also walks it, to empty the live maps.
    CZKIntMap CZKGridEngine::*live;
    CZKIntMap CZKGridSettings::*stored;
};

const MapField s_maps[] = {
    {&CZKGridEngine::m_hiddenRows, &CZKGridSettings::m_hiddenRows},
    {&CZKGridEngine::m_hiddenCols, &CZKGridSettings::m_hiddenCols},
    {&CZKGridEngine::m_colWidths, &CZKGridSettings::m_colWidths},
    {&CZKGridEngine::m_colWidthsChars, &CZKGridSettings::m_colWidthsChars},
    {&CZKGridEngine::m_rowHeights, &CZKGridSettings::m_rowHeights},
    {&CZKGridEngine::m_rowHeightsPts, &CZKGridSettings::m_rowHeightsPts},
    {&CZKGridEngine::m_layoutColWidths, &CZKGridSettings::m_layoutColWidths},
};

// The array stores untyped pointers, so RemoveAll alone would leak the rectangles; the cast gives
// delete the real type.
void FreeRects(CPtrArray& rects)
{
    for (INT_PTR i = 0; i < rects.GetSize(); i++)
        delete (RECT*)rects[i];
    rects.RemoveAll();
}

// Makes new rectangles, so each array owns its own and can free them independently. The two arrays
// must be different ones: freeing the target first would otherwise empty the source.
void CopyRects(CPtrArray& to, const CPtrArray& from)
{
    FreeRects(to);
    for (INT_PTR i = 0; i < from.GetSize(); i++)
        to.Add(new RECT(*(const RECT*)from[i]));
}
}

// Copies only the fields in s_fields. The maps, the selection ranges and the default cell class
// are left for the caller to handle.
void CZKGridEngine::CopySheetFields(CZKGridEngine& to, const CZKGridEngine& from)
{
    for (const Field& field : s_fields)
        field.copy(to, from);
}

// Writes the live copy into the settings; RestoreGridSettings is its inverse. NULL is ignored, so
// callers can pass the result of GetSheetGridSettings without a test.
void CZKGridEngine::SaveGridSettings(CZKGridSettings* pSettings)
{
    if (pSettings == NULL)
        return;
    for (const Field& field : s_fields)
        field.transfer(*this, *pSettings, toSettings);
    // The class is kept by name, which RestoreGridSettings looks up again among the registered
    // classes. With no default class the name already stored stays.
    if (m_pDefaultClass != NULL)
        pSettings->m_strDefaultCellClass = m_pDefaultClass->m_lpszClassName;
    // The old ranges go first, otherwise every save would add the selection once more. The
    // settings get their own rectangles, independent of the live ones.
    pSettings->RemoveAllSelRanges();
    for (INT_PTR i = 0; i < m_selRanges.GetSize(); i++)
        pSettings->m_selRanges.Add(new RECT(*(const RECT*)m_selRanges[i]));
    for (const MapField& map : s_maps)
        (pSettings->*map.stored).Copy(this->*map.live);
}

// Works in order: fields, default class, ranges and maps, then drawing objects, then scrolling and
// painting. The later steps depend on the earlier ones, for example the drawing objects on the
// restored font.
void CZKGridEngine::RestoreGridSettings(CZKGridSettings* pSettings)
{
    if (pSettings == NULL)
        return;
    for (const Field& field : s_fields)
        field.transfer(*this, *pSettings, toEngine);
    // The view may not start inside the columns before the first scrolling one: a stored first
    // visible column of 0 with scrolling from column 2 becomes 2. Rows follow the same rule.
    if (m_nFirstVisibleCol < m_nFirstScrollCol)
        m_nFirstVisibleCol = m_nFirstScrollCol;
    if (m_nFirstVisibleRow < m_nFirstScrollRow)
        m_nFirstVisibleRow = m_nFirstScrollRow;
    m_bEntryRejected = FALSE;

    void* entry = NULL;
    // The map gives the position of the class in the list of registered classes, and
    // GetRegisteredClass turns that into the class. An empty or unregistered name keeps the
    // present default.
    if (!pSettings->m_strDefaultCellClass.IsEmpty() && m_classNames.Lookup(pSettings->m_strDefaultCellClass, entry))
        SetDefaultCellClass(GetRegisteredClass((POSITION)entry), FALSE);

    CopyRects(m_selRanges, pSettings->m_selRanges);
    for (const MapField& map : s_maps)
        (this->*map.live).Copy(pSettings->*map.stored);

    // A device context needs a real window, so an engine without one skips this. The inner block
    // ends the DC's life before the scrolling and painting below.
    if (m_pOwnerWnd != NULL && m_pOwnerWnd->m_hWnd != NULL)
    {
        CZKGridDC dc(this);
        CreateDrawingObjects(&dc, &m_logFont, m_nFontPointSize);
    }
    // ResetSheetState clears this flag around its call, so that loading the defaults does not
    // scroll or paint.
    if (m_bInitialized)
    {
        CScrollBar* pVert = m_pOwnerWnd != NULL ? m_pOwnerWnd->GetScrollBarCtrl(SB_VERT) : NULL;
        CScrollBar* pHorz = m_pOwnerWnd != NULL ? m_pOwnerWnd->GetScrollBarCtrl(SB_HORZ) : NULL;
        // Held in a local so that the wanted column survives whatever the vertical scroll and the
        // first Redraw do to the member.
        const int nFirstCol = m_nFirstVisibleCol;
        // The stored row takes the live value, which may have just been raised, before the scroll
        // handler runs. The column is treated the same way before its own scroll.
        if (CZKGridSettings* pCurrent = GetSheetGridSettings(-1))
            pCurrent->m_nFirstVisibleRow = m_nFirstVisibleRow;
        OnGridVScroll(SB_THUMBPOSITION, m_nFirstVisibleRow, pVert);
        Redraw();
        if (CZKGridSettings* pCurrent = GetSheetGridSettings(-1))
            pCurrent->m_nFirstVisibleCol = nFirstCol;
        OnGridHScroll(SB_THUMBPOSITION, nFirstCol, pHorz);
        Redraw();
    }
}

// ---- Cell-class assignments ----

namespace
{
// The comparison is case-sensitive and the first match wins; -1 means that the name is not listed.
int IndexOfName(const CZKGCOMappings& mappings, const char* pszName)
{
    for (INT_PTR i = 0; i < mappings.m_classNames.GetSize(); i++)
        if (mappings.m_classNames[i] == pszName)
            return (int)i;
    return -1;
}
}

// Live assignments refer to classes by their position in this engine's list, which means nothing
// outside it. They are saved as indexes into a list of class names, which RestoreGCOMappings can
// match against its own registered classes.
void CZKGridEngine::SaveGCOMappings(CZKGCOMappings* pMappings)
{
    if (pMappings == NULL)
        return;
    if (m_pDefaultClass != NULL)
        pMappings->m_strDefaultClass = m_pDefaultClass->m_lpszClassName;
    // The name list is rebuilt first because the indexes below point into it. If the class of row
    // 4 is second in the list, the stored map gets 4 with index 1.
    pMappings->m_classNames.RemoveAll();
    for (POSITION pos = m_registeredClasses.GetHeadPosition(); pos != NULL;)
        pMappings->m_classNames.Add(((const CRuntimeClass*)m_registeredClasses.GetNext(pos))->m_lpszClassName);

    auto saveMap = [this, pMappings](const CZKPtrMap& live, CZKIntMap& stored) {
        stored.RemoveAll();
        for (POSITION pos = live.GetStartPosition(); pos != NULL;)
        {
            int key;
            void* entry;
            live.GetNextAssoc(pos, key, entry);
            const CRuntimeClass* pClass = GetRegisteredClass((POSITION)entry);
            int nIndex = pClass != NULL ? IndexOfName(*pMappings, pClass->m_lpszClassName) : -1;
            // An entry whose class cannot be found is left out, so the stored map holds only
            // indexes that fit the name list.
            if (nIndex >= 0)
                stored.SetAt(key, nIndex);
        }
    };
    saveMap(m_rowClasses, pMappings->m_rowClasses);
    saveMap(m_colClasses, pMappings->m_colClasses);

    pMappings->RemoveAllRanges();
    // A range and its class share an index in two arrays, so the loop stops at the end of the
    // shorter one.
    for (INT_PTR i = 0; i < m_rangeRects.GetSize() && i < m_rangeClasses.GetSize(); i++)
    {
        const CRuntimeClass* pClass = GetRegisteredClass((POSITION)m_rangeClasses[i]);
        int nIndex = pClass != NULL ? IndexOfName(*pMappings, pClass->m_lpszClassName) : -1;
        if (nIndex >= 0)
            pMappings->AddRange(*(const RECT*)m_rangeRects[i], (UINT)nIndex);
    }
}

// Rebuilds the live assignments in two steps: each saved name is matched to a registered class,
// then each saved index is replaced by that class's position. Whatever the live maps and ranges
// held before is discarded.
void CZKGridEngine::RestoreGCOMappings(CZKGCOMappings* pMappings)
{
    if (pMappings == NULL)
        return;
    // Each listed name matched to its registered class (NULL: none).
    std::vector<POSITION> matched;
    for (INT_PTR i = 0; i < pMappings->m_classNames.GetSize(); i++)
    {
        POSITION found = NULL;
        for (POSITION pos = m_registeredClasses.GetHeadPosition(); pos != NULL;)
        {
            // Kept because GetNext moves pos on to the following class, and the position of this
            // one is what the maps store.
            POSITION here = pos;
            const CRuntimeClass* pClass = (const CRuntimeClass*)m_registeredClasses.GetNext(pos);
            // Tested before the break below, so when the default class is itself among the listed
            // names, its own pass is sure to reach it. Setting it again in another pass changes
            // nothing.
            if (pMappings->m_strDefaultClass == pClass->m_lpszClassName)
                SetDefaultCellClass(pClass, FALSE);
            if (pMappings->m_classNames[i] == pClass->m_lpszClassName)
            {
                found = here;
                break;
            }
        }
        // A name without a class is added as NULL too, so that position i here still belongs to
        // name i. With the second of three names unknown, index 2 must still find the third.
        matched.push_back(found);
    }
    // An index outside the name list is treated like an unknown class: both give NULL, and the
    // callers drop the entry.
    auto classAt = [&matched](int nIndex) -> POSITION {
        return nIndex >= 0 && nIndex < (int)matched.size() ? matched[nIndex] : NULL;
    };
    auto restoreMap = [&classAt](const CZKIntMap& stored, CZKPtrMap& live) {
        live.RemoveAll();
        for (POSITION pos = stored.GetStartPosition(); pos != NULL;)
        {
            int key, nIndex;
            stored.GetNextAssoc(pos, key, nIndex);
            if (POSITION entry = classAt(nIndex))
                live.SetAt(key, entry);
        }
    };
    restoreMap(pMappings->m_rowClasses, m_rowClasses);
    restoreMap(pMappings->m_colClasses, m_colClasses);

    // The rectangles and their classes are emptied together, since the two arrays are read by the
    // same index.
    FreeRects(m_rangeRects);
    m_rangeClasses.RemoveAll();
    for (INT_PTR i = 0; i < pMappings->m_ranges.GetSize() && i < pMappings->m_rangeClasses.GetSize(); i++)
    {
        POSITION entry = classAt((int)pMappings->m_rangeClasses[i]);
        if (entry == NULL)
            continue;  // ranges and classes stay parallel
        m_rangeRects.Add(new RECT(*(const RECT*)pMappings->m_ranges[i]));
        m_rangeClasses.Add(entry);
    }
}

// ---- Settings onto a new cell ----

namespace
{
// Copies only the values whose mask bit is set; the others keep what the cell already has. This is
// what lets ApplyCellSettings lay several settings over one another.
void ApplyOne(const CZKCellSettings& s, CZKGridCellObject& cell)
{
    const DWORD mask = s.m_dwMask;
    if (mask & CZKCellSettings::maskNoInput)
        cell.m_bNoInput = s.m_bNoInput;
    if (mask & CZKCellSettings::maskBackColor)
        cell.m_crBack = s.m_crBack;
    if (mask & CZKCellSettings::maskTextColor)
        cell.m_crText = s.m_crText;
    if (mask & CZKCellSettings::maskBorders)
        for (int i = 0; i < 4; i++)
            cell.m_nBorders[i] = s.m_nBorders[i];
    if (mask & CZKCellSettings::maskBitmap)
    {
        cell.m_nBitmap = s.m_nBitmap;
        cell.m_crBitmap = s.m_crBitmap;
    }
    if (mask & CZKCellSettings::maskGridBack)
        cell.m_bGridBack = s.m_bGridBack;
    if (mask & CZKCellSettings::maskGridText)
        cell.m_bGridText = s.m_bGridText;
    if (mask & CZKCellSettings::maskSharedFont)
        cell.m_bSharedFont = s.m_bSharedFont;
    if (mask & CZKCellSettings::maskBorderColor)
        cell.m_crBorder = s.m_crBorder;
    // One bit covers both alignments and word wrap, so settings that set it have to carry all
    // three values.
    if (mask & CZKCellSettings::maskAlignment)
    {
        cell.m_nVertAlign = s.m_nVertAlign;
        cell.m_nHorzAlign = s.m_nHorzAlign;
        cell.m_bWordWrap = s.m_bWordWrap;
    }
    if (mask & CZKCellSettings::maskFormat)
        cell.SetFormat(s.m_strFormat);
    if (mask & CZKCellSettings::maskValidStrings)
        cell.m_pValidStrings = s.m_pValidStrings;
    if (mask & CZKCellSettings::maskEditMode)
        cell.m_nEditMode = s.m_nEditMode;
    if (mask & CZKCellSettings::maskBold)
        cell.m_bBold = s.m_bBold;
    if (mask & CZKCellSettings::maskFaceName)
        cell.m_strFaceName = s.m_strFaceName;
    if (mask & CZKCellSettings::maskItalic)
        cell.m_bItalic = s.m_bItalic;
    if (mask & CZKCellSettings::maskPointSize)
        cell.m_nPointSize = s.m_nPointSize;
    if (mask & CZKCellSettings::maskStrikeOut)
        cell.m_bStrikeOut = s.m_bStrikeOut;
    if (mask & CZKCellSettings::maskUnderline)
        cell.m_bUnderline = s.m_bUnderline;
}
}

// Applies the layers from general to specific: column, row, then the cell's own, the later one
// winning. If the column and the row both set a back colour and the cell does not, the row's
// colour stays.
void CZKGridEngine::ApplyCellSettings(CZKCellSettings* pCell, CZKCellSettings* pRow, CZKCellSettings* pCol,
                                      CZKGridCellObject* pObject)
{
    if (pObject == NULL)
        return;
    // The covered area has no mask bit and is taken over whenever the cell has settings.
    if (pCell != NULL)
        pObject->m_rcCovered = pCell->m_rcCovered;
    // Fixed rows do not take column settings: with one fixed row, row 0 is skipped. Fixed columns
    // likewise ignore row settings, but the cell's own settings apply everywhere.
    if (pCol != NULL && pObject->m_nRow >= m_nFixedRows)
        ApplyOne(*pCol, *pObject);
    if (pRow != NULL && pObject->m_nCol >= m_nFixedCols)
        ApplyOne(*pRow, *pObject);
    if (pCell != NULL)
        ApplyOne(*pCell, *pObject);
}

// ---- Sheet state and operations ----

void CZKGridEngine::ResetSheetState()
{
    // Everything belonging to the former sheet is cleared before the defaults are loaded, so none
    // of its cells, selection or sizes pass into the new state.
    ClearAll();
    ClearSelectionRanges();
    m_nCurrentRow = -1;
    m_nCurrentCol = -1;
    ClearSelectedCells();
    for (const MapField& map : s_maps)
        (this->*map.live).RemoveAll();
    // The qualified call is bound to this class's own InitCellTypes, so it runs even where a
    // derived class replaces it; the unqualified call follows.
    CZKGridEngine::InitCellTypes();
    InitCellTypes();
    // An engine not yet initialised stays so.
    const BOOL bWasInitialized = m_bInitialized;
    // With the flag down, RestoreGridSettings loads the defaults but skips its scrolling and
    // painting. The saved value is put back straight after, and a single repaint ends the method.
    m_bInitialized = FALSE;
    RestoreGridSettings(&m_defaultSettings);
    m_bInitialized = bWasInitialized;
    if (m_pOwnerWnd != NULL && m_pOwnerWnd->m_hWnd != NULL)
    {
        CZKGridDC dc(this);
        CreateDrawingObjects(&dc, &m_logFont, 0);
        SetHeaderColumnWidths();
    }
    RepaintNow();
}

namespace
{
// TRUE when index names a sheet of the data source (or sheet 0 without one).
BOOL IsSheetIndex(CZKDataSource* pDataSource, int nSheet)
{
    if (pDataSource == NULL)
        return nSheet == 0;
    return nSheet >= 0 && nSheet < pDataSource->GetSheetCount();
}
}

// Makes a sheet current and loads its stored state into the live copy. The sheet being left is not
// saved here, so live values that should survive must be in its settings before the call.
void CZKGridEngine::SetActiveSheet(int nSheet)
{
    nSheet = ResolveSheet(nSheet);
    if (!IsSheetIndex(m_pDataSource, nSheet))
        return;
    // Set before the restore below, because RestoreGridSettings asks for the settings of sheet -1,
    // the current one, while it scrolls.
    m_nCurrentSheet = nSheet;
    if (m_pDataSource != NULL)
    {
        // On a first visit the engine is reset and the defaults are saved as the sheet's settings;
        // without the reset the sheet would take over the state of the one before it. The restore
        // below then finds settings in either case.
        if (GetSheetGridSettings(nSheet) == NULL)
        {
            ResetSheetState();
            CZKGridSettings* pSettings = new CZKGridSettings;
            SaveGridSettings(pSettings);
            SetSheetGridSettings(&pSettings, nSheet);
        }
        if (GetSheetGCOMappings(nSheet) == NULL)
        {
            // Mappings are created separately, as a sheet may have settings but no mappings yet.
            // They start as a copy of the live assignments.
            CZKGCOMappings* pMappings = new CZKGCOMappings;
            SaveGCOMappings(pMappings);
            SetSheetGCOMappings(&pMappings, nSheet);
        }
        AttachSheet(nSheet);
        RestoreGridSettings(GetSheetGridSettings(nSheet));
        RestoreGCOMappings(GetSheetGCOMappings(nSheet));
    }
    m_bEntryRejected = FALSE;
    Redraw();
}

BOOL CZKGridEngine::DeleteSheet(int nSheet)
{
    nSheet = ResolveSheet(nSheet);
    // The last remaining sheet cannot be deleted, so the source still has a valid sheet to show
    // afterwards.
    if (m_pDataSource == NULL || !IsSheetIndex(m_pDataSource, nSheet) || m_pDataSource->GetSheetCount() < 2)
        return FALSE;
    // Another sheet's deletion must not lose the current sheet's live state.
    if (nSheet != m_nCurrentSheet)
    {
        SaveGridSettings(GetSheetGridSettings(-1));
        SaveGCOMappings(GetSheetGCOMappings(-1));
    }
    m_pDataSource->DeleteSheet(nSheet);
    // The sheet that moved into the freed place is taken next. If the last one went, for example
    // index 2 of 3, the index drops to the new last one, 1.
    if (nSheet >= m_pDataSource->GetSheetCount())
        nSheet = m_pDataSource->GetSheetCount() - 1;
    RestoreGridSettings(GetSheetGridSettings(nSheet));
    m_nCurrentSheet = nSheet;
    SetActiveSheet(nSheet);
    return TRUE;
}

void CZKGridEngine::InsertSheet(int nPosition, CString name)
{
    // A position equal to the sheet count is allowed and puts the new sheet at the end.
    if (m_pDataSource == NULL || nPosition < 0 || nPosition > m_pDataSource->GetSheetCount())
        return;
    // Saved before the source changes, while -1 still names the sheet being left; afterwards the
    // indexes may have moved.
    SaveGridSettings(GetSheetGridSettings(-1));
    SaveGCOMappings(GetSheetGCOMappings(-1));
    m_pDataSource->InsertSheet(nPosition, name, 0);
    OnSheetInserted(nPosition, name);
    m_nCurrentSheet = nPosition;
    // The new sheet starts from the defaults, not from the state of the sheet just left. That
    // reset state is then saved into the new sheet's settings and mappings.
    ResetSheetState();
    CreateSheetSettings(m_pDataSource);
    SaveGridSettings(GetSheetGridSettings(nPosition));
    SaveGCOMappings(GetSheetGCOMappings(nPosition));
    AttachSheet(nPosition);
}

// Works like InsertSheet, except that the source chooses the index. Returns that index, or -1
// without a data source.
int CZKGridEngine::AddSheet(CString name)
{
    if (m_pDataSource == NULL)
        return -1;
    SaveGridSettings(GetSheetGridSettings(-1));
    SaveGCOMappings(GetSheetGCOMappings(-1));
    const int nSheet = m_pDataSource->AddSheet(name, 0);
    OnSheetAdded(name);
    // The index is handed back to the caller as it is, but the current sheet and its live state
    // stay untouched.
    if (!IsSheetIndex(m_pDataSource, nSheet))
        return nSheet;
    m_nCurrentSheet = nSheet;
    ResetSheetState();
    CreateSheetSettings(m_pDataSource);
    SaveGridSettings(GetSheetGridSettings(nSheet));
    SaveGCOMappings(GetSheetGCOMappings(nSheet));
    AttachSheet(nSheet);
    return nSheet;
}

void CZKGridEngine::MoveSheet(int nSheet, int nDelta)
{
    nSheet = ResolveSheet(nSheet);
    if (m_pDataSource != NULL)
    {
        if (!IsSheetIndex(m_pDataSource, nSheet))
            return;
        m_pDataSource->MoveSheet(nSheet, nDelta);
    }
    // Reached without a data source as well, so a derived class can react in both cases; an index
    // the source does not have returns earlier.
    OnSheetMoved(nSheet, nDelta);
}

void CZKGridEngine::RenameSheet(int nSheet, CString name)
{
    nSheet = ResolveSheet(nSheet);
    if (m_pDataSource != NULL)
    {
        if (!IsSheetIndex(m_pDataSource, nSheet))
            return;
        m_pDataSource->SetSheetName(nSheet, name);
    }
    OnSheetRenamed(nSheet, name);
}

void CZKGridEngine::SetShowTabs(BOOL bShow, BOOL bRedraw)
{
    if (m_pDataSource != NULL)
        m_pDataSource->m_bShowTabs = bShow;
    m_bShowTabs = bShow;
    if (bRedraw)
        Redraw();
}

// These handlers do nothing here. Those for an added or inserted sheet are called when the source
// already has the sheet but before m_nCurrentSheet points to it.
void CZKGridEngine::OnSheetAdded(CString name) {}
void CZKGridEngine::OnSheetDeleted(int nIndex) {}
void CZKGridEngine::OnSheetInserted(int nIndex, CString name) {}
void CZKGridEngine::OnSheetRenamed(int nIndex, CString name) {}
void CZKGridEngine::OnSheetMoved(int nIndex, int nDelta) {}

// ---- Shifts of row- and column-keyed state ----

namespace
{
// Has to equal kToEnd in the setters, since both files work on the same selection ranges and treat
// this edge as open.
const int kToTheEnd = 0x7FFFFFFE;

// Where key k goes: insertion (delta > 0) moves keys at or beyond at up;
// deletion (delta < 0) drops the block [at, at - delta) and moves the rest down.
BOOL ShiftedKey(int k, int at, int delta, int& out)
{
    // Deleting two at 5 has at = 5 and delta = -2: key 4 stays, 5 and 6 are dropped, and 7 becomes
    // 5. Inserting two at 5 turns 5 into 7.
    if (k < at)
        out = k;
    else if (delta > 0)
        out = k + delta;
    else if (k < at - delta)
        return FALSE;
    else
        out = k + delta;
    return TRUE;
}

// Serves the integer maps and, with void* as Value, the live class maps. A key dropped by
// ShiftedKey loses its entry.
template <class Map, class Value>
void ShiftMap(Map& map, int at, int delta)
{
    if (delta == 0)
        return;
    // Through a temporary copy, so that no entry moves twice.
    std::vector<int> keys;
    std::vector<Value> values;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;)
    {
        int key;
        Value value;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
        values.push_back(value);
    }
    map.RemoveAll();
    for (size_t i = 0; i < keys.size(); i++)
    {
        int to;
        if (ShiftedKey(keys[i], at, delta, to))
            map.SetAt(to, values[i]);
    }
}

// One edge pair of a range (left and right, or top and bottom); FALSE when
// the range lies wholly inside a deleted block.
BOOL ShiftSpan(LONG& first, LONG& last, int at, int delta)
{
    // Each edge moves on its own. Inserting two at 4 turns 4 to 6 into 6 to 8, but 2 to 6 into 2
    // to 8: a range grows when the insertion falls inside it. An open edge stays open.
    if (delta > 0)
    {
        if (first != kToTheEnd && first >= at)
            first += delta;
        if (last != kToTheEnd && last >= at)
            last += delta;
        return TRUE;
    }
    const int end = at - delta;  // one past the deleted block
    // Deleting two at 3 removes 3 and 4, so end is 5. A range 4 to 8 starts inside the block and
    // reaches past it: its start becomes 3 and its end 6.
    if (first >= at && first < end && (last == kToTheEnd || last >= end))
        first = at;  // the surviving part starts after the block
    else if (first >= end && first != kToTheEnd)
        first += delta;
    if (last != kToTheEnd)
    {
        // With the same deletion, 1 to 8 shrinks to 1 to 6, and 1 to 4 is cut back to 1 to 2.
        if (last >= end)
            last += delta;
        else if (last >= at)
            last = at - 1;  // cut back to the part before the block
    }
    // A range wholly inside the block ends up reversed: 3 to 4 becomes 3 to 2, which tells the
    // caller to drop it.
    return last == kToTheEnd || first <= last;
}

// nCount must be the count before the deletion. With 10 columns and two deleted at 3, current
// column 4 becomes 3; with two deleted at 8, column 9 becomes 7, the new last one. Deleting all of
// them gives -1.
int ShiftCurrent(int current, int at, int delta, int nCount)
{
    if (current < at)
        return current;
    if (delta > 0 || current >= at - delta)
        return current + delta;
    // Inside the deleted block: the first one after it, at most the new last.
    const int nNewLast = nCount + delta - 1;
    return at < nNewLast ? at : nNewLast;
}
}

void CZKGridEngine::ShiftColumnSettings(int nAt, int nDelta, int nSheet)
{
    const int nResolved = ResolveSheet(nSheet);
    if (nResolved != m_nCurrentSheet || nDelta == 0)
        return;  // another sheet's stored maps are moved by the sheet itself
    CZKGridSettings* pSettings = GetSheetGridSettings(nResolved);
    // The sheet's own column operation moves its stored maps: they get the
    // live values first and the engine moves only its live copy.
    SaveGridSettings(pSettings);
    // These are the live maps keyed by column; the row maps do not change when columns move.
    ShiftMap<CZKIntMap, int>(m_hiddenCols, nAt, nDelta);
    ShiftMap<CZKIntMap, int>(m_colWidths, nAt, nDelta);
    ShiftMap<CZKIntMap, int>(m_colWidthsChars, nAt, nDelta);
    ShiftMap<CZKIntMap, int>(m_layoutColWidths, nAt, nDelta);
    // A current column of -1 means none and must not be shifted into a real one.
    if (m_nCurrentCol >= 0)
        m_nCurrentCol = ShiftCurrent(m_nCurrentCol, nAt, nDelta, m_nCols);
    for (INT_PTR i = m_selRanges.GetSize() - 1; i >= 0; i--)
    {
        RECT* pRange = (RECT*)m_selRanges[i];
        // Only the left and right edges take part. A range that loses all its columns is deleted
        // and removed, and the backward loop keeps the remaining indexes right.
        if (!ShiftSpan(pRange->left, pRange->right, nAt, nDelta))
        {
            delete pRange;
            m_selRanges.RemoveAt(i);
        }
    }
    if (pSettings != NULL)
        RepaintNow();
}

// The row counterpart of ShiftColumnSettings, with the same order: the live values are saved
// before the live copy is shifted, so the stored maps hold the unshifted state for the sheet's own
// row operation.
void CZKGridEngine::ShiftRowSettings(int nAt, int nDelta, int nSheet)
{
    const int nResolved = ResolveSheet(nSheet);
    if (nResolved != m_nCurrentSheet || nDelta == 0)
        return;
    CZKGridSettings* pSettings = GetSheetGridSettings(nResolved);
    SaveGridSettings(pSettings);
    ShiftMap<CZKIntMap, int>(m_hiddenRows, nAt, nDelta);
    ShiftMap<CZKIntMap, int>(m_rowHeights, nAt, nDelta);
    ShiftMap<CZKIntMap, int>(m_rowHeightsPts, nAt, nDelta);
    if (m_nCurrentRow >= 0)
        m_nCurrentRow = ShiftCurrent(m_nCurrentRow, nAt, nDelta, m_nRows);
    for (INT_PTR i = m_selRanges.GetSize() - 1; i >= 0; i--)
    {
        RECT* pRange = (RECT*)m_selRanges[i];
        // Uses the top and bottom edges; a range that loses all its rows is dropped.
        if (!ShiftSpan(pRange->top, pRange->bottom, nAt, nDelta))
        {
            delete pRange;
            m_selRanges.RemoveAt(i);
        }
    }
    if (pSettings != NULL)
        RepaintNow();
}

// Unlike ShiftColumnSettings, this moves the stored map itself, and does so for any sheet that has
// mappings.
void CZKGridEngine::ShiftColumnMappings(int nAt, int nDelta, int nSheet)
{
    const int nResolved = ResolveSheet(nSheet);
    if (CZKGCOMappings* pMappings = GetSheetGCOMappings(nResolved))
    {
        ShiftMap<CZKIntMap, int>(pMappings->m_colClasses, nAt, nDelta);
        // For the current sheet the live assignments are rebuilt from the shifted stored ones, so
        // they are not shifted a second time here.
        if (nResolved == m_nCurrentSheet)
            RestoreGCOMappings(pMappings);
    }
    else if (nResolved == m_nCurrentSheet)
        ShiftMap<CZKPtrMap, void*>(m_colClasses, nAt, nDelta);
}

// Moves the row classes by the same rule: stored mappings first with a reload for the current
// sheet, or the live map directly when the current sheet has no stored mappings.
void CZKGridEngine::ShiftRowMappings(int nAt, int nDelta, int nSheet)
{
    const int nResolved = ResolveSheet(nSheet);
    if (CZKGCOMappings* pMappings = GetSheetGCOMappings(nResolved))
    {
        ShiftMap<CZKIntMap, int>(pMappings->m_rowClasses, nAt, nDelta);
        if (nResolved == m_nCurrentSheet)
            RestoreGCOMappings(pMappings);
    }
    else if (nResolved == m_nCurrentSheet)
        ShiftMap<CZKPtrMap, void*>(m_rowClasses, nAt, nDelta);
}
