// The engine object: construction, destruction, copying, the registered
// messages, the default settings and the settings every sheet starts with.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/res/GridRes.h"

// The ids stay 0 until the first engine is constructed, so code that compares a message with them
// needs an engine to exist first.
UINT CZKGridEngine::s_msgCacheUpdate = 0;
UINT CZKGridEngine::s_msgSetColWidth = 0;
UINT CZKGridEngine::s_msgGetColWidth = 0;
UINT CZKGridEngine::s_msgRestoreGridSettings = 0;

namespace
{
// CPtrArray holds void pointers and frees nothing itself, so the elements are deleted through
// their real type first. Emptying the array afterwards leaves no freed pointer behind, and a
// second call finds nothing to do.
void FreeRects(CPtrArray& rects)
{
    for (INT_PTR i = 0; i < rects.GetSize(); i++)
        delete (RECT*)rects[i];
    rects.RemoveAll();
}

// From the module that holds the program's resources, like the bitmap
// (the core string loader reads the executable's own).
BOOL LoadResourceString(CString& text, UINT nID)
{
    // LoadStringA cuts a longer text to fit, so at most 511 characters plus the terminator arrive.
    char szBuffer[512];
    const int n = ::LoadStringA(AfxGetResourceHandle(), nID, szBuffer, sizeof(szBuffer));
    // A result of 0 means nothing was loaded; the caller's string then keeps its old value.
    if (n <= 0)
        return FALSE;
    text = CString(szBuffer, n);
    return TRUE;
}

// Appends to the target without emptying it, so a caller that wants an exact copy clears it first.
// Each RECT is duplicated because both arrays own and later delete their elements.
void CopyRects(CPtrArray& to, const CPtrArray& from)
{
    for (INT_PTR i = 0; i < from.GetSize(); i++)
        to.Add(new RECT(*(const RECT*)from[i]));
}
}

CZKGridEngine::CZKGridEngine()
{
    m_cellList.m_pEngine = this;
    m_nDropDownLines = 4;
    m_pDataSource = NULL;

    // Loading stops at the first resource that is missing; one box says so.
    BOOL bLoaded = LoadResourceString(m_strSampleText, IDS_ZK_SAMPLE_TEXT) &&
                   LoadResourceString(m_strColumnAlphabet, IDS_ZK_ALPHABET) &&
                   LoadResourceString(m_strTrue, IDS_ZK_TRUE) && LoadResourceString(m_strFalse, IDS_ZK_FALSE) &&
                   m_bitmap.LoadBitmap(IDB_ZK_ENGINE);
    // The && chain skips whatever follows the first failure. If the alphabet is missing, for
    // instance, the true and false strings stay empty and the bitmap is not loaded, yet
    // construction carries on after the message.
    if (!bLoaded)
        AfxMessageBox("Unable to load Zelkor resources. Make sure grid is included in your projects resource file.",
                      MB_OK);

    m_bUseOffscreen = TRUE;
    m_nSizeUnitMode = 0;
    m_pOffscreenBitmap = NULL;
    m_bEditing = FALSE;
    m_nVertScrollPixels = 0;
    m_nHorzScrollPixels = 0;
    m_pOwnedDataSource = NULL;
    m_bForceRebuild = FALSE;
    m_pOwnerWnd = NULL;

    // The members the steps below read or that nothing else sets.
    m_bInitialized = FALSE;
    m_pDefaultClass = NULL;
    m_nCurrentSheet = 0;
    m_pControlCell = NULL;
    m_pActiveCell = NULL;
    m_pTrackingCell = NULL;
    m_nMapMode = MM_TEXT;
    m_rcGrid = CRect(0, 0, 0, 0);
    for (RECT& rc : m_rcBands)
        rc = CRect(0, 0, 0, 0);
    m_bAllRowsFit = FALSE;
    m_bAllColsFit = FALSE;
    m_nListFirstRow = 0;
    m_nListFirstCol = 0;
    m_nSavedDefRowHeight = 0;
    m_nSavedDefColWidth = 0;
    m_lastHit.m_nHitCode = 0;
    m_lastHit.m_nRow = -1;
    m_lastHit.m_nCol = -1;
    m_lastHit.m_rcCell = CRect(0, 0, 0, 0);
    m_bSelCells = FALSE;
    m_nAnchorRow = -1;
    m_bTrackingRow = FALSE;
    m_bTrackingCol = FALSE;
    m_bDragSelecting = FALSE;
    m_bButtonJustPressed = FALSE;
    m_ptLastTrack = CPoint(0, 0);
    m_ptResizeStart = CPoint(0, 0);
    m_nCursorId = 0;
    m_hCustomCursor = NULL;
    m_bEntryRejected = FALSE;
    m_nRejectedRow = -1;
    m_nRejectedCol = -1;
    m_ptDrop = CPoint(0, 0);
    m_pDocument = NULL;
    m_nFixedCols = 0;
    m_nFixedRows = 0;
    m_nFrozenCols = 0;
    m_nFrozenRows = 0;

    // During construction a virtual call cannot reach a derived window's override; the qualified
    // name makes that plain.
    CZKGridEngine::InitCellTypes();

    m_nCols = 100;
    m_nRows = 100;
    m_nVisibleRows = 100;
    m_nVisibleCols = 100;
    // The assignments run from right to left, so both members take the fixed column count, 0 at
    // this point. Scrolling starts at the first column after the fixed ones, which is why the
    // fixed counts are set earlier.
    m_nFirstScrollCol = m_nFirstVisibleCol = m_nFixedCols;
    m_nFirstScrollRow = m_nFirstVisibleRow = m_nFixedRows;
    m_nRecordStateA = 0;
    m_nRecordStateB = 0;
    m_nRecordRow = 0;
    m_bRecordMode = FALSE;
    m_bFitColumns = FALSE;
    m_bBorder = TRUE;
    m_bAllowRowResize = TRUE;
    m_bAllowColResize = TRUE;
    m_bAllowRowSelect = TRUE;
    m_bAllowColSelect = TRUE;
    m_nKeepScrollBars = 3;
    m_bAllowDrag = FALSE;
    m_crGridLine = RGB(0x80, 0x80, 0x80);
    m_bShowGridLines = TRUE;
    m_bShowSelection = TRUE;
    m_nSelectionStyle = 5;
    m_nVertGridLineWidth = 1;
    m_nHorzGridLineWidth = 1;
    m_nReservedOption = 0;
    m_nFocusOption = 0;
    m_bVertScrollBar = TRUE;
    m_bHorzScrollBar = TRUE;
    m_bShowCurrentFrame = TRUE;
    m_nResizeZone = 4;
    m_bSplitterSync = TRUE;
    m_crText = 0;
    m_bLiveThumbTrack = FALSE;
    m_crReserved = RGB(0xFF, 0xFF, 0xFF);
    m_nCurrentCol = -1;
    m_nCurrentRow = -1;
    m_rcScrollInvalid = CRect(0, 0, 0, 0);
    m_nDefRowHeight = 0;
    m_nDefColWidth = 0;
    m_fDefRowHeightPts = 0;
    m_fDefColWidthChars = 0;
    m_nFontPointSize = 0;
    memset(&m_logFont, 0, sizeof(m_logFont));

    m_crBack = ::GetSysColor(COLOR_WINDOW);
    m_crHeader = ::GetSysColor(COLOR_BTNFACE);

    // Sheet -1 addresses the live copy, and no redraw is asked for because there is no owner
    // window yet.
    SetStyleFlags(5, FALSE, -1);

    m_bInputEnabled = TRUE;
    m_bShowTabs = TRUE;
    m_bHasFocus = FALSE;
    m_nCurrentSheet = 0;
    m_pDragHook = NULL;
    m_bListClickMode = FALSE;
    m_nOleFlags = 0;

    // Windows returns the same id for the same string throughout a session, so each further engine
    // just stores equal values in these shared members.
    s_msgCacheUpdate = ::RegisterWindowMessage("CacheUpdate");
    s_msgSetColWidth = ::RegisterWindowMessage("SetColWidth");
    s_msgGetColWidth = ::RegisterWindowMessage("GetColWidth");
    s_msgRestoreGridSettings = ::RegisterWindowMessage("RestoreGridSettings");
    m_bSelRows = FALSE;
    m_bSelCols = FALSE;
}

CZKGridEngine::~CZKGridEngine()
{
    delete m_pOffscreenBitmap;
    m_pOffscreenBitmap = NULL;
    ClearAll();
    ClearSelectionRanges();
    ClearSelectedCells();
    FreeRects(m_snapshotRanges);
    if (m_pOwnedDataSource != NULL)
    {
        // The engine's own source may also be the one in use. The second pointer is cleared before
        // the delete so that it does not dangle; a source supplied from outside is left alone.
        if (m_pDataSource == m_pOwnedDataSource)
            m_pDataSource = NULL;
        delete m_pOwnedDataSource;
        m_pOwnedDataSource = NULL;
    }
    if (m_pDragHook != NULL)
    {
        // Cleanup has to run while the hook is still whole: called from the base destructor, it
        // would no longer reach the derived version, which deletes the drop target.
        m_pDragHook->Cleanup();
        delete m_pDragHook;
        m_pDragHook = NULL;
    }
    // DeleteObject merely returns FALSE when no GDI object is attached, so members that were never
    // created need no check.
    m_font.DeleteObject();
    m_gridPen.DeleteObject();
    m_backBrush.DeleteObject();
    m_headerBrush.DeleteObject();
    m_spareBrush.DeleteObject();
}

// Releases the cells, the extents and the class registry with everything that refers to it. The
// selection is left out on purpose: CopyFrom calls this after it has copied the selection ranges,
// and they must survive.
void CZKGridEngine::ClearAll()
{
    m_cellList.RemoveAll();
    m_pControlCell = NULL;
    m_pActiveCell = NULL;
    m_pTrackingCell = NULL;
    TrimExtentArrays(0, 0);
    // The name, row, column and range tables hold positions in this list, not records of their
    // own. Once the list is emptied those positions are invalid, so the tables must be emptied
    // together with it.
    POSITION pos = m_registeredClasses.GetHeadPosition();
    while (pos != NULL)
        delete (CRuntimeClass*)m_registeredClasses.GetNext(pos);
    m_registeredClasses.RemoveAll();
    m_classNames.RemoveAll();
    m_rowClasses.RemoveAll();
    m_colClasses.RemoveAll();
    m_spareClassesA.RemoveAll();
    m_spareClassesB.RemoveAll();
    FreeRects(m_rangeRects);
    m_rangeClasses.RemoveAll();
    // The default class pointed into the freed copies.
    m_pDefaultClass = NULL;
}

void CZKGridEngine::ClearSelectionRanges()
{
    FreeRects(m_selRanges);
}

// GetNext moves the position on before the key is deleted, so the walk never depends on freed
// memory.
void CZKGridEngine::ClearSelectedCells()
{
    POSITION pos = m_selectedCells.GetHeadPosition();
    while (pos != NULL)
        delete (CZKCellKey*)m_selectedCells.GetNext(pos);
    m_selectedCells.RemoveAll();
}

// Only ever shortens the arrays. With 10 row extents and nRows 7, entries 7, 8 and 9 are deleted
// and the size becomes 7; with nRows 12 nothing changes. Negative counts are treated as 0.
void CZKGridEngine::TrimExtentArrays(int nRows, int nCols)
{
    if (nRows < 0)
        nRows = 0;
    if (nCols < 0)
        nCols = 0;
    for (INT_PTR i = nRows; i < m_rowExtents.GetSize(); i++)
        delete (ZKExtent*)m_rowExtents[i];
    // Without this test SetSize could lengthen the array and fill it with null pointers.
    if (nRows < m_rowExtents.GetSize())
        m_rowExtents.SetSize(nRows);
    for (INT_PTR i = nCols; i < m_colExtents.GetSize(); i++)
        delete (ZKExtent*)m_colExtents[i];
    if (nCols < m_colExtents.GetSize())
        m_colExtents.SetSize(nCols);
}

// Makes this engine show what the source shows. Owned rectangles and class records are duplicated,
// while the data source, document and cursor are shared as plain pointers. Ownership of the data
// source does not move: m_pOwnedDataSource is untouched on both sides.
void CZKGridEngine::CopyFrom(const CZKGridEngine& source)
{
    // Copying onto itself would clear the ranges and the registry before they were read.
    if (&source == this)
        return;
    // The sheet-level properties go through the table that saving and
    // restoring a sheet use, so a copy shows the same grid.
    CopySheetFields(*this, source);
    m_pDataSource = source.m_pDataSource;
    m_nCurrentSheet = source.m_nCurrentSheet;
    m_nMapMode = source.m_nMapMode;
    m_nVisibleRows = source.m_nVisibleRows;
    m_nVisibleCols = source.m_nVisibleCols;
    m_nCursorId = source.m_nCursorId;
    // CopyRects appends, so the old ranges must go first. The individually selected cells are
    // cleared but not copied.
    ClearSelectionRanges();
    ClearSelectedCells();
    CopyRects(m_selRanges, source.m_selRanges);
    m_hCustomCursor = source.m_hCustomCursor;
    m_bEntryRejected = source.m_bEntryRejected;
    m_pDocument = source.m_pDocument;
    m_strSampleText = source.m_strSampleText;
    m_strColumnAlphabet = source.m_strColumnAlphabet;
    m_strTrue = source.m_strTrue;
    m_strFalse = source.m_strFalse;
    m_hiddenRows.Copy(source.m_hiddenRows);
    m_hiddenCols.Copy(source.m_hiddenCols);
    // Sizes are kept both in pixels and in hundredths of a character or point, so both forms are
    // copied to stay in step.
    m_colWidths.Copy(source.m_colWidths);
    m_rowHeights.Copy(source.m_rowHeights);
    m_colWidthsChars.Copy(source.m_colWidthsChars);
    m_rowHeightsPts.Copy(source.m_rowHeightsPts);

    // The registry again, as fresh copies of the source's records.
    CString defaultName;
    // The source's default points to a record the source owns, so it is remembered by name and
    // looked up again among this engine's records.
    if (source.m_pDefaultClass != NULL)
        defaultName = source.m_pDefaultClass->m_lpszClassName;
    ClearAll();
    POSITION pos = source.m_registeredClasses.GetHeadPosition();
    while (pos != NULL)
        RegisterCellClass((const CRuntimeClass*)source.m_registeredClasses.GetNext(pos));

    // An entry of the source maps to the new entry with the same class name.
    auto match = [this, &source](void* sourceEntry) -> POSITION {
        if (sourceEntry == NULL)
            return NULL;
        // A position is valid only in the list it came from, so the translation goes from the
        // source's position to its record, to the class name, to the entry here.
        const CRuntimeClass* pRecord = (const CRuntimeClass*)source.m_registeredClasses.GetAt((POSITION)sourceEntry);
        void* entry = NULL;
        return m_classNames.Lookup(pRecord->m_lpszClassName, entry) ? (POSITION)entry : NULL;
    };
    pos = source.m_rowClasses.GetStartPosition();
    while (pos != NULL)
    {
        int key;
        void* value;
        source.m_rowClasses.GetNextAssoc(pos, key, value);
        // A row whose class has no counterpart here gets no entry, rather than a null one.
        if (POSITION entry = match(value))
            m_rowClasses.SetAt(key, entry);
    }
    pos = source.m_colClasses.GetStartPosition();
    while (pos != NULL)
    {
        int key;
        void* value;
        source.m_colClasses.GetNextAssoc(pos, key, value);
        if (POSITION entry = match(value))
            m_colClasses.SetAt(key, entry);
    }
    // The bound is the shorter of the two arrays, so no index runs past either. If the second of
    // three ranges has no match, the first and third become entries 0 and 1 in both arrays.
    for (INT_PTR i = 0; i < source.m_rangeRects.GetSize() && i < source.m_rangeClasses.GetSize(); i++)
    {
        POSITION entry = match(source.m_rangeClasses[i]);
        if (entry == NULL)
            continue;  // ranges and classes stay parallel
        m_rangeRects.Add(new RECT(*(const RECT*)source.m_rangeRects[i]));
        m_rangeClasses.Add(entry);
    }
    void* entry = NULL;
    if (!defaultName.IsEmpty() && m_classNames.Lookup(defaultName, entry))
        SetDefaultCellClass(GetRegisteredClass((POSITION)entry), FALSE);
}

CZKGridCellObject* CZKGridEngine::GetControlCell()
{
    return m_pControlCell;
}

CString CZKGridEngine::GetPathName()
{
    return m_strPathName;
}

CString CZKGridEngine::GetPathDirectory()
{
    return m_strPathDirectory;
}

void CZKGridEngine::SetDefaultSettings()
{
    m_hiddenRows.RemoveAll();
    m_hiddenCols.RemoveAll();
    m_colWidths.RemoveAll();
    m_rowHeights.RemoveAll();
    m_layoutColWidths.RemoveAll();
}

// Gives each sheet the settings and mappings it lacks and keeps those it has, so a repeated call
// does not overwrite a sheet's own values.
void CZKGridEngine::CreateSheetSettings(CZKDataSource* pDataSource)
{
    if (pDataSource == NULL || pDataSource->GetSheetCount() <= 0)
        return;
    for (int nSheet = 0; nSheet < pDataSource->GetSheetCount(); nSheet++)
    {
        if (GetSheetGridSettings(nSheet) == NULL)
        {
            CZKGridSettings* pSettings = new CZKGridSettings;
            *pSettings = m_defaultSettings;
            // The pointer is handed over by address, and this method neither uses nor frees the
            // object afterwards.
            SetSheetGridSettings(&pSettings, nSheet);
        }
        if (GetSheetGCOMappings(nSheet) == NULL)
        {
            CZKGCOMappings* pMappings = new CZKGCOMappings;
            // Unlike the grid settings, which are copied from the stored defaults, the mappings
            // are filled by this engine's own save routine.
            SaveGCOMappings(pMappings);
            SetSheetGCOMappings(&pMappings, nSheet);
        }
    }
}

// ---- Hooks and answers with no behaviour of their own ----

void CZKGridEngine::OnSelectionRangeChanged(const RECT* pRange, int nIndex) {}
void CZKGridEngine::EmptyHookA(int) {}
void CZKGridEngine::SyncCellInPanes(int nRow, int nCol) {}
void CZKGridEngine::EmptyHookB(int, int) {}
void CZKGridEngine::OnCurrentCellMoved(int nRow, int nCol, int, int) {}
void CZKGridEngine::OnStructureChanged(CZKGridEngine* pSender, int nFlag) {}
void CZKGridEngine::OnScrolled(BOOL bVertical, int nCode, int nPosition) {}
void CZKGridEngine::OnColumnWidthChanged(int nCol, float* pWidth, int nUnits) {}
void CZKGridEngine::OnRowHeightChanged(int nRow, float* pHeight, int nUnits) {}
void CZKGridEngine::OnCellClicked(int nRow, int nCol, CZKGridCellObject* pCell) {}
void CZKGridEngine::OnCellDblClicked(int nRow, int nCol, CZKGridCellObject* pCell) {}
void CZKGridEngine::OnCellSelChanged(int nRow, int nCol, CZKGridCellObject* pCell) {}
void CZKGridEngine::EmptyHookC(int, int, int) {}
void CZKGridEngine::OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode) {}
// Accepts every text unless a derived class overrides it.
BOOL CZKGridEngine::ValidateCellText(int nRow, int nCol, const CString& text) { return TRUE; }
void CZKGridEngine::SetHeaderColumnWidths() {}
BOOL CZKGridEngine::IsColumnPageBreak(int nCol) { return FALSE; }
BOOL CZKGridEngine::IsRowPageBreak(int nRow) { return FALSE; }
// The VARIANT is left as it was, so a caller must initialise it before asking.
void CZKGridEngine::GetCellProperty(int nRow, int nCol, VARIANT* pValue, int nId) {}
void CZKGridEngine::EmptyHookD(int, int, int, int) {}
void CZKGridEngine::EmptyHookE() {}

void CZKGridEngine::ClearRect(RECT* pRect)
{
    if (pRect != NULL)
        *pRect = CRect(0, 0, 0, 0);
}
