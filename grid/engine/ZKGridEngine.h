#pragma once
// The window-independent core of every grid. A grid window carries it as its
// second base class and supplies the few operations that need the window.
// The virtual operations form one table in a fixed order: windows override
// some of them, and every override keeps its place.

#include "framework/ui/Gui.h"
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/data/ZKIntMap.h"
#include "grid/engine/ZKCellPos.h"
#include "grid/engine/ZKEngineCellList.h"
#include "grid/engine/ZKOrderList.h"
#include "grid/engine/ZKPtrMap.h"

class CZKGridCellObject;
class CZKGridEngine;
class CZKCellSettings;
class CZKRowSettings;
class CZKColumnSettings;
class CZKGCOMappings;
class CZKDatabaseRequest;
class CZKDateTime;
class CZKValidStrings;
class COleDataSource;
class COleDataObject;
class CZKGridDropTarget;
struct ZKBackgroundRun;
// The framework's name for the DROPEFFECT_ flags (Windows' headers use DWORD).
typedef DWORD DROPEFFECT;

// Asked whether a press on a selected cell starts a drag. The default starts
// none; the OLE hook derives from it.
class CZKGridDragHook
{
public:
    CZKGridDragHook() {}
    virtual void Cleanup() {}
    virtual void OnDragNotify() {}
    virtual BOOL StartDrag(int x, int y) { return FALSE; }
    // Virtual so that a derived hook freed through this class is freed whole.
    virtual ~CZKGridDragHook() {}

private:
    CZKGridDragHook(const CZKGridDragHook&) = delete;
    CZKGridDragHook& operator=(const CZKGridDragHook&) = delete;
};

// One visible row's or column's pixel span.
struct ZKExtent
{
    int nStart;
    int nEnd;
};

class CZKGridEngine
{
public:
    CZKGridEngine();

    // ---- The table of virtual operations (fixed order) ----
    virtual void InitCellTypes();
    virtual CZKGridCellObject* GetControlCell();
    virtual void OnSelectionRangeChanged(const RECT* pRange, int nIndex);
    virtual void EmptyHookA(int);
    virtual void SyncCellInPanes(int nRow, int nCol);
    virtual void RepaintNow() = 0;
    virtual void RecalcLayout(const RECT* pArea);
    virtual void ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable);
    virtual ~CZKGridEngine();
    virtual void EmptyHookB(int, int);
    virtual BOOL OnGridSetCursor(UINT nFlags, POINT* pPoint);
    virtual void BeginPrinting(CDC* pPrinterDC);
    virtual void EndPrinting();
    virtual void SetDataSource(CZKDataSource* pDataSource);
    virtual void CreateDefaultDataSource();
    virtual BOOL AppendColumns(const CString* pClassName, int nCount, BOOL bRedraw, int nSheet);
    virtual BOOL AppendRows(const CString* pClassName, int nCount, BOOL bRedraw, int nSheet);
    virtual BOOL DeleteColumns(int nFirst, int nCount, BOOL bRedraw, int nSheet);
    virtual BOOL DeleteRows(int nFirst, int nCount, BOOL bRedraw, int nSheet);
    virtual BOOL InsertColumns(const CString* pClassName, int nPosition, int nCount, BOOL bRedraw, int nSheet);
    virtual BOOL InsertRows(const CString* pClassName, int nPosition, int nCount, BOOL bRedraw, int nSheet);
    virtual BOOL MoveColumns(int nFirst, int nLast, int nDest, int nUnused, int nSheet);
    virtual BOOL MoveRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet);
    virtual BOOL CopyColumns(int nFirst, int nLast, int nDest, int nUnused, int nSheet);
    virtual BOOL CopyRows(int nFirst, int nLast, int nDest, int nUnused, int nSheet);
    virtual void SaveGridSettings(CZKGridSettings* pSettings);
    virtual void SaveGCOMappings(CZKGCOMappings* pMappings);
    virtual void RestoreGridSettings(CZKGridSettings* pSettings);
    virtual void RestoreGCOMappings(CZKGCOMappings* pMappings);
    virtual void ApplyCellSettings(CZKCellSettings* pCell, CZKCellSettings* pRow, CZKCellSettings* pCol,
                                   CZKGridCellObject* pObject);
    virtual void RefreshCellList(int nKind, int nArgument);
    virtual RECT GetCellFrameRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC);
    virtual RECT GetCellTextRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC);
    virtual void OnCurrentCellMoved(int nRow, int nCol, int, int);
    virtual void OnStructureChanged(CZKGridEngine* pSender, int nFlag);
    virtual void OnScrolled(BOOL bVertical, int nCode, int nPosition);
    virtual void InvertCellRect(CDC* pDC, const RECT* pRect, int nFlag);
    virtual void InvertSelectionRect(CDC* pDC, const RECT* pRect, int nFlag);
    virtual void CreateDrawingObjects(CDC* pDC, const LOGFONT* pLogFont, int nPointSize);
    virtual void GetCellInnerRect(int, int, int, RECT* pCell, RECT* pOut);
    virtual void SetModifiedPosition(int nRow, int nCol);
    virtual void ResetSheetState();
    virtual void OnColumnWidthChanged(int nCol, float* pWidth, int nUnits);
    virtual void OnRowHeightChanged(int nRow, float* pHeight, int nUnits);
    virtual BOOL OnCurrentRowChanging(int* pRow, int* pCol, RECT* pRange, int nIndex);
    virtual void OnCellClicked(int nRow, int nCol, CZKGridCellObject* pCell);
    virtual void OnCellDblClicked(int nRow, int nCol, CZKGridCellObject* pCell);
    virtual void OnCellSelChanged(int nRow, int nCol, CZKGridCellObject* pCell);
    virtual void EmptyHookC(int, int, int);
    virtual void OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode);
    virtual BOOL ValidateCellText(int nRow, int nCol, const CString& text);
    virtual int AttachSheet(int nSheet);
    virtual void OnSheetAdded(CString name);
    virtual void OnSheetDeleted(int nIndex);
    virtual void OnSheetInserted(int nIndex, CString name);
    virtual void OnSheetRenamed(int nIndex, CString name);
    virtual void OnSheetMoved(int nIndex, int nDelta);
    virtual CString GetPathName();
    virtual CString GetPathDirectory();
    virtual void Initialize();
    virtual void Paint(CDC* pDC);
    virtual void FillBackground(const RECT* pRect, CDC* pDC);
    virtual void PaintDirect(CDC* pDC);
    virtual void SetDefaultSettings();
    virtual void SetHeaderColumnWidths();
    virtual BOOL IsColumnPageBreak(int nCol);
    virtual BOOL IsRowPageBreak(int nRow);
    virtual void GetDisplayText(int nRow, int nCol, CString& text);
    virtual void GetCellText(int nRow, int nCol, CString& text);
    virtual void GetCellInt(int nRow, int nCol, int* pValue);
    virtual void GetCellItemData(int nRow, int nCol, INT_PTR* pValue);
    virtual void GetCellFloat(int nRow, int nCol, double* pValue);
    virtual void GetCellTime(int nRow, int nCol, CZKDateTime* pValue);
    virtual void GetCellProperty(int nRow, int nCol, VARIANT* pValue, int nId);
    virtual void GetNewRowText(int nRow, int nCol, CString& text);
    virtual BOOL GetValidStringEntry(int nRow, int nCol, CString& text, DWORD_PTR* pValue, int nIndex);
    virtual void GetDropDownLines(int nRow, int nCol, int* pLines, int nCount, int* pFlag, int, int, int, int);
    virtual void SetCellText(int nRow, int nCol, const CString& text);
    virtual void SetCellInt(int nRow, int nCol, int nValue);
    virtual void SetCellItemData(int nRow, int nCol, INT_PTR nValue);
    virtual void SetCellFloat(int nRow, int nCol, const double& value);
    virtual void SetCellTime(int nRow, int nCol, const CZKDateTime& value);
    virtual void EmptyHookD(int, int, int, int);
    virtual void SetSheetGridSettings(CZKGridSettings** ppSettings, int nSheet);
    virtual void SetCellSettings(int nRow, int nCol, CZKCellSettings** ppSettings, int nSheet);
    virtual void SetSheetGCOMappings(CZKGCOMappings** ppMappings, int nSheet);
    virtual void SetRowSettings(int nRow, CZKRowSettings** ppSettings, int nSheet);
    virtual void SetColumnSettings(int nCol, CZKColumnSettings** ppSettings, int nSheet);
    virtual CZKGridSettings* GetSheetGridSettings(int nSheet);
    virtual CZKCellSettings* GetCellSettings(int nRow, int nCol, int nSheet);
    virtual CZKGCOMappings* GetSheetGCOMappings(int nSheet);
    virtual CZKRowSettings* GetRowSettings(int nRow, int nSheet);
    virtual CZKColumnSettings* GetColumnSettings(int nCol, int nSheet);
    virtual int SheetHook(int nSheet);
    virtual CZKDatabaseRequest* GetDatabaseRequest(int nSheet);
    virtual int SetDatabaseRequest(const CZKDatabaseRequest* pRequest, int nSheet);
    virtual int OnRowsAppended(int nCount, int nSheet);
    virtual int OnColumnsAppended(int nCount, int nSheet);
    virtual int DeleteRowsData(int nFirst, int nCount, int nSheet);
    virtual int DeleteColumnsData(int nFirst, int nCount, int nSheet);
    virtual int InsertRowsData(int nPosition, int nCount, int nSheet);
    virtual int InsertColumnsData(int nPosition, int nCount, int nSheet);
    virtual int MoveRowsData(int nFirst, int nLast, int nDest, int nSheet);
    virtual int MoveColumnsData(int nFirst, int nLast, int nDest, int nSheet);
    virtual int SetColumnMapping(int nCol, int nValue, int nReserved, int nSheet);
    virtual int GetColumnMapping(int nCol, int nReserved, int nSheet);
    virtual int CopyRowsData(int nFirst, int nLast, int nDest, int nSheet);
    virtual int CopyColumnsData(int nFirst, int nLast, int nDest, int nSheet);
    virtual BOOL AddValidStrings(CZKValidStrings* pList);
    virtual BOOL LookupValidStrings(const CString& name, CObject*& pFound);
    virtual POSITION GetFirstValidStringsPosition();
    virtual void GetNextValidStrings(POSITION& pos, CString& name, CObject*& pList);
    virtual void DataHook();
    virtual void SetRecordState(int nState, int nSubState);
    virtual void GetRecordState(int* pState, int* pSubState);
    virtual void SetRecordRow(int nRow);
    virtual BOOL GetValidationResult(int position[2], int* pOk, CString* pMessage, int* pCode);
    virtual void OnGridHScroll(UINT nCode, int nPosition, CScrollBar* pBar);
    virtual void OnGridSize(UINT nType, int cx, int cy);
    virtual void OnGridVScroll(UINT nCode, int nPosition, CScrollBar* pBar);
    virtual void OnGridDraw(CDC* pDC);
    virtual void OnGridMouseMove(UINT nFlags, POINT point);
    virtual void OnCellLButtonDown(UINT nFlags, POINT point);
    virtual void OnGridLButtonDown(UINT nFlags, POINT point);
    virtual void OnGridLButtonUp(UINT nFlags, POINT point);
    virtual void OnGridTimer(UINT nIDEvent);
    virtual void OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void EmptyHookE();
    virtual void OnGridLButtonDblClk(UINT nFlags, POINT point);
    virtual void OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void GetGridClientRect(RECT* pRect);
    virtual CScrollBar* GetGridScrollBar(int nBar);
    virtual void ApplyUpdateHint(CZKGridEngine* pSender, int nHint, const RECT* pArea);
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();
    virtual void CopyToClipboard();
    virtual void EraseSelection();
    virtual void DeleteSelection();
    virtual void CountTextBlock(const CString& text, int* pRows, int* pCols);
    virtual void ClearRect(RECT* pRect);
    virtual void PasteText(const CString& text, int nRow, int nCol, int nRows, int nCols);
    virtual COleDataSource* CreateOleDataSource();
    virtual DROPEFFECT GetAllowedDropEffects();
    virtual BOOL CanAcceptData(COleDataObject* pData);
    virtual void GetDropText(COleDataObject* pData, int* pRows, int* pCols, CString& text);
    virtual DROPEFFECT GetDropEffect(DWORD dwKeyState, POINT point);
    virtual BOOL DropMove(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text);
    virtual BOOL DropCopy(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text);
    virtual BOOL DropText(int nRow, int nCol, int nRows, int nCols, DROPEFFECT effect, CString& text);
    virtual void CreateSheetSettings(CZKDataSource* pDataSource);
    virtual void SetActiveSheet(int nSheet);
    virtual BOOL DeleteSheet(int nSheet);
    virtual void InsertSheet(int nPosition, CString name);
    virtual void MoveSheet(int nSheet, int nDelta);
    virtual int AddSheet(CString name);
    virtual void SetShowTabs(BOOL bShow, BOOL bRedraw);
    // ---- end of the table ----

    // ---- Construction, copying, release ----
    void CopyFrom(const CZKGridEngine& source);
    void ClearAll();
    void ClearSelectionRanges();
    void ClearSelectedCells();
    void TrimExtentArrays(int nRows, int nCols);

    // The ids of the registered messages shared by all grids.
    static UINT s_msgCacheUpdate;
    static UINT s_msgSetColWidth;
    static UINT s_msgGetColWidth;
    static UINT s_msgRestoreGridSettings;

    // ---- Hit testing, cursors and mouse tracking ----
    void CellFromPoint(POINT point, CZKCellPos* pOut, int nUnused);
    int HitTest(POINT point, CZKCellPos* pOut);
    void OnMouseDrag(UINT nFlags, POINT* pPoint);
    int ClampDragPoint(POINT* pPoint, int* pRow, int* pCol);
    // The hit cell clamped into the data area; a point past an edge starts
    // the auto-scroll that way.
    void ClampDragTarget(POINT* pPoint, const CZKCellPos& hit, int* pRow, int* pCol);
    void StartAutoScroll(int nCode);
    void ExtendSelectionDrag(UINT nFlags, POINT* pPoint);
    void DragScrollOnly(UINT nFlags, POINT* pPoint);
    void DragSelectRows(UINT nFlags, POINT* pPoint);
    void DragMoveCurrentRow(UINT nFlags, POINT* pPoint);
    void DragSelectSingleRow(UINT nFlags, POINT* pPoint);
    void TrackRowHeight(POINT* pPoint);
    void TrackColumnWidth(POINT* pPoint);

    // ---- Selection and current cell ----
    void RefreshCurrentCell(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode);
    void SetSelectionRange(int nLeft, int nTop, int nRight, int nBottom, int nCurRow, int nCurCol, int nIndex,
                           BOOL bRedraw);
    BOOL GetSelectionRange(RECT* pOut, int nIndex);
    BOOL IsCellSelected(int nRow, int nCol, int nSheet);
    BOOL IsRowSelected(int nRow, int nSheet);
    int FindSelectionRange(int nRow, int nCol);
    void SelectCell(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode);
    void SelectCellRange(int nRow, int nCol, UINT nFlags, int nVertMode, int nHorzMode);
    void SelectRowByClick(int nRow, UINT nFlags, int nVertMode);
    void ToggleRowSelection(int nRow, int nVertMode);
    void SelectSingleRow(int nRow, int nVertMode);
    void SelectWholeRow(int nRow, int nIndex, BOOL bRedraw, BOOL bMakeCurrent);
    void DeselectRow(int nRow, int nUnused, BOOL bMakeCurrent);
    void DeselectRowSpan(int nA, int nB);
    void SelectRowsFromAnchor(int nRow);
    void ToggleRowAndAnchor(int nRow);
    void SnapshotSelectionRanges();
    void TrimDragRows(int nRow, int nAnchor);
    void InvalidateSelection();
    void SetRecordStateLocal(int nState, int nSubState);
    void GetRecordStateLocal(int* pState, int* pSubState);
    void SetRecordRowLocal(int nRow);
    // The first row (column) after the fixed ones that is on screen: the
    // first frozen one, else the first visible one.
    int GetFirstDataRow() const;
    int GetFirstDataCol() const;
    void ScrollRowIntoView(int nRow, int nMode);
    void ScrollColIntoView(int nCol, int nMode);
    // Inverts range nIndex or the current-cell frame where painting draws them.
    void InvertRange(CDC* pDC, int nIndex);
    void InvertCurrentFrame(CDC* pDC);
    // Removes every range holding a row of first..last at a shown column.
    void RemoveRowRanges(int nFirst, int nLast);
    void DeselectAllRows();

    // ---- Layout, scrolling and painting ----
    void RecalcMetrics(CDC* pDC);
    RECT GetCellRect(int nRow, int nCol);
    CZKGridCellObject* GetCellObjectAt(int nRow, int nCol);
    RECT GetVisibleCellRect(int nRow, int nCol, CDC* pDC);
    void PreparePrinterDC(CDC* pDC);
    RECT GetRangeRect(CDC* pDC, int nIndex);
    // The pixel span {start, end} of a range; {0, 0} when it is not shown.
    ZKExtent GetRowSpan(const RECT* pRange, CDC* pDC);
    ZKExtent GetColumnSpan(const RECT* pRange, CDC* pDC);
    void SetRangeRect(const RECT* pRange, int nIndex);
    void InvertAllRanges();
    void InvertFocusCell();
    void DrawSelection(CDC* pDC);
    void ApplyScrollBars(int nWhich, BOOL bValue, BOOL bRedraw);
    int UpdateScrollRange(int nBar, CScrollBar* pControl, BOOL bRedraw);
    void Redraw();
    void InvalidateCell(int nRow, int nCol);
    void InvalidateRows(int nFirst, int nLast, int nUnused);
    void InvalidateColumns(int nFirst, int nLast, int nUnused);
    void InvalidateCells(int nRow1, int nCol1, int nRow2, int nCol2, int nUnused);
    // Visible index of a row or column; -1 when it is not shown.
    int RowToVisibleIndex(int nRow);
    int ColToVisibleIndex(int nCol);
    // Prepares a device context of the owner window (mapping mode, grid font).
    void PrepareDC(CDC* pDC);
    // The extent at a visible index; {0, 0} for an index not laid out.
    ZKExtent RowExtentAt(int nIndex) const;
    ZKExtent ColExtentAt(int nIndex) const;
    // The rows and columns of the last visible index.
    int LastVisibleRow() const;
    int LastVisibleCol() const;
    BOOL HasOwnerWindow() const;
    // Helpers of painting, selection drawing and invalidation.
    void SetRowMarks();
    RECT PaintClip(CDC* pDC, RECT* pFirstClip);
    void PaintCells(CDC* pDraw, CDC* pTarget, const RECT& clip, BOOL bRuns = FALSE);
    void FillStrips(CDC* pDC, const RECT& client);
    BOOL EnsureOffscreenBitmap(CDC* pTarget, const RECT& client);
    // While the screen is painted, the plain backgrounds of neighbouring cells
    // of a row are drawn together: TRUE when the engine took this one (a solid
    // fill with the pen, NULL when the cell draws another kind); otherwise the
    // cell draws it itself, after what the engine holds.
    BOOL QueueCellBackground(CZKGridCellObject* pCell, const CDC* pDC, const RECT* pFrame, HGDIOBJ hPen,
                             COLORREF crBack);
    ZKBackgroundRun* m_pBackgroundRun = nullptr;   // only during the first pass
    ZKExtent RangeSpan(BOOL bRows, int nFirst, int nLast);
    BOOL ClampInvalidSpan(BOOL bRows, int& nFirst, int& nLast);
    void InvalidateLines(BOOL bRows, int nFirst, int nLast);
    BOOL BlockEdges(BOOL bRows, int nFirst, int nLast, int& nLow, int& nHigh);

    // ---- Row heights, column widths, hidden rows and columns ----
    float GetRowHeight(int nRow, int nUnits, int nSheet);
    float GetColumnWidth(int nCol, int nUnits, int nSheet);
    int GetColumnWidthPixels(int nCol);
    void SetRowHeight(int nRow, float fValue, BOOL bRedraw, int nUnits, int nSheet);
    void SetColumnWidth(int nCol, float fValue, BOOL bRedraw, int nUnits, int nSheet);
    void SetDefaultColumnWidth(float fValue, BOOL bRedraw, int nUnits, int nSheet);
    BOOL IsRowHidden(int nRow, int nSheet);
    BOOL IsColumnHidden(int nCol, int nSheet);
    BOOL IsCellLocked(int nRow, int nCol, int nSheet);
    BOOL IsRowLocked(int nRow, int nSheet);
    BOOL IsColumnLocked(int nCol, int nSheet);
    // Applies a font to the sheet (and the live font when it is current).
    void ApplyFont(const LOGFONT* pLogFont, BOOL bRedraw, int nPointSize, int nSheet);
    // -1 and the current sheet's index address the live copy.
    BOOL IsCurrentSheet(int nSheet) const { return nSheet == -1 || nSheet == m_nCurrentSheet; }
    // The default sizes still unknown, from the metrics of a prepared DC.
    void RecalcDefaultSizes(CDC* pDC);
    // The default sizes a newly selected font gives.
    void DeriveDefaultSizes(CDC* pDC, int& nRowPixels, int& nColPixels, float& fRowPoints, float& fColChars);

    // ---- Grid property setters ----
    void SetRecordMode(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetFitColumnsToWidth(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetBackColor(COLORREF crValue, BOOL bRedraw, int nSheet);
    void SetBorder(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetAllowDrag(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetHeaderColor(COLORREF crValue, BOOL bRedraw, int nSheet);
    void SetFocusOption(int nValue, BOOL bRedraw, int nSheet);
    void SetGridLineColor(COLORREF crValue, BOOL bRedraw, int nSheet);
    void SetShowGridLines(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetShowSelection(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetGridLineWidth(int nValue, BOOL bRedraw, int nSheet);
    void SetPrintCaption(const char* pszValue, BOOL bRedraw, int nSheet);
    void SetReservedOption(int nValue, BOOL bRedraw, int nSheet);
    BOOL SetAllowColumnResize(BOOL bValue, BOOL bRedraw, int nSheet);
    BOOL SetAllowColumnSelect(BOOL bValue, BOOL bRedraw, int nSheet);
    BOOL SetAllowRowSelect(BOOL bValue, BOOL bRedraw, int nSheet);
    BOOL SetAllowRowResize(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetKeepScrollBars(int nValue, BOOL bRedraw, int nSheet);
    void SetScrollBars(int nValue, BOOL bRedraw, int nSheet);
    void SetStyleFlags(int nValue, BOOL bRedraw, int nSheet);
    void SetColumnCount(int nValue, BOOL bRedraw, int nSheet);
    void SetNumberColumns(int nValue, BOOL bRedraw, int nSheet);
    void SetRowCount(int nValue, BOOL bRedraw, int nSheet);
    void SetNumberRows(int nValue, BOOL bRedraw, int nSheet);
    void SetFontBold(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetFontItalic(BOOL bValue, BOOL bRedraw, int nSheet);
    void SetFontName(const char* pszValue, BOOL bRedraw, int nSheet);
    void SetFontSize(int nPoints, BOOL bRedraw, int nSheet);
    void SetSizeUnitMode(int nValue, BOOL bRedraw, int nSheet);
    void SetPathName(CString path);
    void SetColumnsValue(int nFirst, int nLast, int nEditMode, int nSheet);

    // ---- Data access through the data source ----
    // The sheet a call addresses: -1 stands for the current one.
    int ResolveSheet(int nSheet) const { return nSheet == -1 ? m_nCurrentSheet : nSheet; }
    void ShiftColumnSettings(int nAt, int nDelta, int nSheet);
    void ShiftRowSettings(int nAt, int nDelta, int nSheet);
    void ShiftColumnMappings(int nAt, int nDelta, int nSheet);
    void ShiftRowMappings(int nAt, int nDelta, int nSheet);
    CZKDataSource* GetDataSource() const { return m_pDataSource; }

    // ---- Structure editing ----
    // While above 0, DeleteRows leaves the current cell to its caller: a
    // deletion of several blocks sets it once, after the last block.
    int m_nDeleteBatch = 0;

    // ---- Sheets and per-sheet settings ----
    void RenameSheet(int nSheet, CString name);
    int GetCurrentSheet() const { return m_nCurrentSheet; }
    // Copies every sheet-level property of the save and restore table.
    static void CopySheetFields(CZKGridEngine& to, const CZKGridEngine& from);

    // ---- Cell-class registry and assignment ----
    POSITION RegisterCellClass(const CRuntimeClass* pRecord);
    // Registers a class known to the framework by its name; NULL when unknown.
    POSITION RegisterCellClassByName(LPCSTR lpszClassName);
    CRuntimeClass* FindCellClass(CString name);
    CRuntimeClass* GetCellClass(int nRow, int nCol, int nSheet);
    void SetRowsCellClassLive(int nFirst, int nLast, const CRuntimeClass* pRecord, BOOL bRedraw);
    void SetColumnsCellClassLive(int nFirst, int nLast, const CRuntimeClass* pRecord, BOOL bRedraw);
    void SetDefaultCellClass(const CRuntimeClass* pRecord, BOOL bRedraw);
    BOOL SetDefaultCellObjectName(CString name, int nSheet);
    BOOL SetRowsCellObject(int nFirst, int nLast, CString className, int nSheet);
    BOOL SetColumnsCellObject(int nFirst, int nLast, CString className, int nSheet);
    int GetRegisteredClassCount() const { return (int)m_registeredClasses.GetCount(); }
    const CRuntimeClass* GetRegisteredClass(POSITION entry) const
    {
        return entry != NULL ? (const CRuntimeClass*)m_registeredClasses.GetAt(entry) : NULL;
    }
    const CRuntimeClass* GetDefaultCellClass() const { return m_pDefaultClass; }

    // ---- Message handlers ----
    void FitColumnsToWidth(const RECT* pArea);
    // Where list-click mode places the next clicked key (1-based).
    int m_nListClickPos = 1;

    // ---- Clipboard transfer ----
    void BuildSelectedCellList();
    void GetSelectionText(CString& text);
    // Set by CopyToClipboard when the selection text went onto the clipboard,
    // so that a cut erases only what was copied.
    BOOL m_bCopyPlacedText = FALSE;
    // The clipboard text's memory block; tests replace them to make it fail.
    static HGLOBAL (WINAPI* s_pfnClipboardAlloc)(UINT uFlags, SIZE_T dwBytes);
    static LPVOID (WINAPI* s_pfnClipboardLock)(HGLOBAL hMem);

    // ---- OLE drag and drop ----
    void EnableOleDragDrop();
    // Owned; the OLE drag hook's Cleanup deletes it.
    CZKGridDropTarget* m_pGridDropTarget = nullptr;

    // ---- Read-only accessors (tests and windows) ----
    int GetColCount() const { return m_nCols; }
    int GetRowCount() const { return m_nRows; }
    int GetFixedCols() const { return m_nFixedCols; }
    int GetFixedRows() const { return m_nFixedRows; }
    int GetFrozenCols() const { return m_nFrozenCols; }
    int GetFrozenRows() const { return m_nFrozenRows; }
    int GetCurrentRow() const { return m_nCurrentRow; }
    int GetCurrentCol() const { return m_nCurrentCol; }
    int GetSelectionStyle() const { return m_nSelectionStyle; }
    int GetVisibleRowCount() const { return m_nVisibleRows; }
    int GetVisibleColCount() const { return m_nVisibleCols; }
    int GetFirstVisibleRow() const { return m_nFirstVisibleRow; }
    int GetFirstVisibleCol() const { return m_nFirstVisibleCol; }
    int GetFirstScrollRow() const { return m_nFirstScrollRow; }
    int GetFirstScrollCol() const { return m_nFirstScrollCol; }
    const RECT& GetGridRect() const { return m_rcGrid; }
    // Band 0 without fixed columns, 1 without fixed rows, 2 the data area,
    // 3 without fixed and frozen columns, 4 without fixed and frozen rows,
    // 5 the scrollable area.
    const RECT& GetBandRect(int nBand) const { return m_rcBands[nBand]; }
    BOOL AllRowsFit() const { return m_bAllRowsFit; }
    BOOL AllColsFit() const { return m_bAllColsFit; }
    int GetRangeCount() const { return (int)m_selRanges.GetSize(); }
    BOOL IsCellBlockSelection() const { return m_bSelCells; }
    BOOL IsWholeRowSelection() const { return m_bSelRows; }
    BOOL IsWholeColSelection() const { return m_bSelCols; }
    const CZKCellPos& GetLastHit() const { return m_lastHit; }
    UINT GetCursorId() const { return m_nCursorId; }
    BOOL IsEntryRejected() const { return m_bEntryRejected; }
    BOOL IsInputEnabled() const { return m_bInputEnabled; }
    BOOL IsInitialized() const { return m_bInitialized; }
    CWnd* GetOwnerWindow() const { return m_pOwnerWnd; }

    // ======== State ========
    // Kept public in the framework's manner: the windows and the cells read
    // and set it directly (each concern's own members at the end of its group).

    // ---- Sheet-level properties (the live copy of the current sheet) ----
    BOOL     m_bRecordMode;
    BOOL     m_bFitColumns;
    COLORREF m_crBack;
    BOOL     m_bBorder;
    int      m_nCols;
    int      m_nRows;
    BOOL     m_bAllowRowResize;
    BOOL     m_bAllowColResize;
    BOOL     m_bAllowRowSelect;
    BOOL     m_bAllowColSelect;
    int      m_nSizeUnitMode;
    int      m_nKeepScrollBars;
    BOOL     m_bAllowDrag;
    COLORREF m_crHeader;
    int      m_nFixedCols;
    int      m_nFixedRows;
    int      m_nFrozenCols;
    int      m_nFrozenRows;
    LOGFONTA m_logFont;
    int      m_nFontPointSize;
    COLORREF m_crGridLine;
    BOOL     m_bShowGridLines;
    BOOL     m_bShowSelection;
    int      m_nSelectionStyle;
    int      m_nVertGridLineWidth;
    int      m_nHorzGridLineWidth;
    CString  m_strPrintCaption;
    int      m_nReservedOption;
    int      m_nFocusOption;
    BOOL     m_bVertScrollBar;
    BOOL     m_bHorzScrollBar;
    BOOL     m_bShowCurrentFrame;
    int      m_nResizeZone;
    BOOL     m_bSplitterSync;
    COLORREF m_crText;
    BOOL     m_bLiveThumbTrack;
    COLORREF m_crReserved;
    int      m_nFirstScrollCol;
    int      m_nFirstScrollRow;
    int      m_nFirstVisibleCol;
    int      m_nFirstVisibleRow;
    int      m_nCurrentCol;
    int      m_nCurrentRow;
    RECT     m_rcScrollInvalid;
    int      m_nDefRowHeight;       // pixels; 0 not yet known
    int      m_nDefColWidth;        // pixels; 0 not yet known
    float    m_fDefRowHeightPts;
    float    m_fDefColWidthChars;
    CPtrArray m_selRanges;          // RECT*, owned {left, top, right, bottom}

    // ---- Per-sheet maps (live copy) ----
    CZKIntMap m_hiddenRows;
    CZKIntMap m_hiddenCols;
    CZKIntMap m_colWidths;          // pixels
    CZKIntMap m_colWidthsChars;     // 1/100 character
    CZKIntMap m_rowHeights;         // pixels
    CZKIntMap m_rowHeightsPts;      // 1/100 point
    CZKIntMap m_layoutColWidths;    // pixels; printing does not rescale it
    CZKIntMap m_printColWidths;     // backups while printing
    CZKIntMap m_printRowHeights;

    // The engine's own defaults: copied into sheets that have none.
    CZKGridSettings m_defaultSettings;

    // ---- Layout, scrolling and painting ----
    RECT     m_rcGrid;
    int      m_nVisibleRows;
    int      m_nVisibleCols;
    CPtrArray m_rowExtents;         // ZKExtent*, owned, one per visible row
    CPtrArray m_colExtents;         // ZKExtent*, owned, one per visible column
    BOOL     m_bAllRowsFit;
    BOOL     m_bAllColsFit;
    RECT     m_rcBands[6];
    int      m_nListFirstRow;
    int      m_nListFirstCol;
    BOOL     m_bForceRebuild;
    CZKGridCellObject* m_pTrackingCell;
    int      m_nMapMode;
    int      m_nVertScrollPixels;
    int      m_nHorzScrollPixels;
    int      m_nSavedDefRowHeight;  // during printing
    int      m_nSavedDefColWidth;
    BOOL     m_bInitialized;
    CWordArray m_rowMarks;          // one per visible row, only while painting
    // The fixed and frozen counts the cell list was built for.
    int      m_nListRowBand = -1;
    int      m_nListColBand = -1;

    // ---- Cell objects ----
    CZKEngineCellList m_cellList;
    CZKGridCellObject* m_pControlCell;
    CZKGridCellObject* m_pActiveCell;   // last had the cell focus
    BOOL     m_bEditing;

    // ---- Interaction state ----
    CZKCellPos m_lastHit;
    BOOL     m_bSelCells;
    BOOL     m_bSelRows;
    BOOL     m_bSelCols;
    int      m_nAnchorRow;
    CPtrArray m_snapshotRanges;     // RECT*, owned
    CPtrList m_selectedCells;       // owned entries
    CZKOrderList m_orderList;       // list-click keys
    BOOL     m_bTrackingRow;
    BOOL     m_bTrackingCol;
    BOOL     m_bDragSelecting;
    BOOL     m_bButtonJustPressed;
    POINT    m_ptLastTrack;
    POINT    m_ptResizeStart;
    UINT     m_nCursorId;
    HCURSOR  m_hCustomCursor;       // not owned
    BOOL     m_bHasFocus;
    BOOL     m_bInputEnabled;
    BOOL     m_bEntryRejected;
    int      m_nRejectedRow;
    int      m_nRejectedCol;

    // ---- Record state ----
    int      m_nRecordStateA;
    int      m_nRecordStateB;
    int      m_nRecordRow;
    BOOL     m_bListClickMode;

    // ---- Collaborators ----
    CZKDataSource* m_pDataSource;       // not owned unless it is the next one
    CZKDataSource* m_pOwnedDataSource;  // made by the engine, deleted with it
    int      m_nCurrentSheet;
    CZKGridDragHook* m_pDragHook;
    CWnd*    m_pOwnerWnd;
    int      m_nOleFlags;
    POINT    m_ptDrop;
    void*    m_pDocument;               // the application's; stored and copied only
    int      m_nDropDownLines;
    CString  m_strPathName;
    CString  m_strPathDirectory;
    BOOL     m_bShowTabs;

    // ---- Cell-class registry ----
    CPtrList m_registeredClasses;       // CRuntimeClass*, owned copies; an entry is its POSITION
    CMapStringToPtr m_classNames;       // name -> entry
    CZKPtrMap m_rowClasses;             // row -> entry (live)
    CZKPtrMap m_colClasses;             // column -> entry (live)
    CZKPtrMap m_spareClassesA;          // nothing fills these two
    CZKPtrMap m_spareClassesB;
    CPtrArray m_rangeRects;             // RECT*, owned {left col, top row, right col, bottom row}
    CPtrArray m_rangeClasses;           // entries, parallel to m_rangeRects
    const CRuntimeClass* m_pDefaultClass;

    // ---- Drawing objects ----
    CFont    m_font;
    CPen     m_gridPen;
    CBrush   m_backBrush;
    CBrush   m_headerBrush;
    CBrush   m_spareBrush;
    CBitmap* m_pOffscreenBitmap;
    BOOL     m_bUseOffscreen;

    // ---- Resources ----
    CString  m_strSampleText;
    CString  m_strColumnAlphabet;
    CString  m_strTrue;
    CString  m_strFalse;
    CBitmap  m_bitmap;

    // ---- Grid windows ----
    // The id of "GCOLostFocus" that the window registered and its cells post.
    UINT     m_nMsgLostFocus = 0;
    // Whether a window that takes the focus is still the grid's own: the
    // grid window, a descendant, or a registered popup of one of its cells
    // (a drop list, a popup grid: top-level windows) or its descendant.
    BOOL IsWindowInsideGrid(HWND hWnd) const;
    void RegisterCellPopup(HWND hWnd);
    void UnregisterCellPopup(HWND hWnd);
    CPtrArray m_cellPopups;             // HWND

private:
    CZKGridEngine(const CZKGridEngine&) = delete;
    CZKGridEngine& operator=(const CZKGridEngine&) = delete;
};
