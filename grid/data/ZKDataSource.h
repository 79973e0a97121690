#pragma once

#include "framework/core/Core.h"
#include "grid/data/ZKGridSettings.h"

class CWnd;
class CCellDataObject;
class CZKCellSettings;
class CZKColumnSettings;
class CZKDatabaseRequest;
class CZKDateTime;
class CZKGCOMappings;
class CZKRowSettings;
class CZKValidStrings;

// The one interface through which a grid reaches its data. Cells are
// addressed by row, column and sheet; the sheet comes last, and an index
// outside the sheets (-1 included: the engine substitutes its current sheet)
// makes an operation do nothing. Nearly every operation here is empty, so a
// data source overrides only what it supports. The order of the virtual
// operations is fixed: grids and data sources of other modules rely on it.
class CZKDataSource : public CObject
{
    DECLARE_SERIAL(CZKDataSource)
public:
    CZKDataSource();
    virtual ~CZKDataSource();

    // Writes and reads nothing.
    virtual void Serialize(CArchive& ar);

    virtual CString GetSourceName();
    virtual void SetDefaultGridSettings(const CZKGridSettings* settings);
    // The list becomes the data source's.
    virtual BOOL AddValidStrings(CZKValidStrings* list);
    virtual BOOL LookupValidStrings(CString name, CObject*& list);
    virtual POSITION GetFirstValidStringsPosition();
    virtual void GetNextValidStrings(POSITION& pos, CString& name, CObject*& list);
    virtual void DataHook();
    virtual CZKDatabaseRequest* GetDatabaseRequest(int sheet);
    // The request is copied; the caller keeps its own.
    virtual void SetDatabaseRequest(const CZKDatabaseRequest* request, int sheet);
    // Pointer-sized: a caller may hand an object through it.
    virtual void ReservedDataOp(DWORD_PTR reserved);
    virtual void EditQuery(CString* query);
    virtual void ExecuteRequest(CZKDatabaseRequest* request);
    virtual void UpdateRequest(CZKDatabaseRequest* request);
    virtual void ImportFile(CString path);
    virtual void RecalcAllExtents();
    // TRUE when a validation result is pending; the outputs are then filled.
    virtual BOOL GetValidationResult(int position[2], int* flag, CString* message, int* code);
    virtual int GetSheetCount();
    virtual void AttachSheet(int sheet);
    virtual int GetRowCount(int sheet);
    virtual int GetColCount(int sheet);
    virtual void SetRowCount(int count, int sheet);
    virtual void SetColCount(int count, int sheet);
    virtual CString GetSheetName(int sheet);
    virtual void SetSheetName(int sheet, CString name);
    virtual int FindSheet(CString name);
    virtual void SheetHook(int sheet);
    virtual void InsertSheet(int index, CString name, DWORD_PTR itemData);
    virtual void ReservedNameOp(CString reserved);
    virtual void DeleteSheet(int sheet);
    virtual void MoveSheet(int sheet, int delta);
    virtual int AddSheet(CString name, DWORD_PTR itemData);
    virtual void RecalcSheetExtentsByName(CString name);
    virtual void RecalcSheetExtents(int sheet);
    virtual void DeleteAll();
    virtual void ReservedCellOpA(DWORD reserved1, DWORD reserved2);
    virtual void ReservedCellOpB(int reserved1, CString reserved2);
    virtual void ReservedCellOpC(int reserved1, CString reserved2);
    virtual void ReservedCellOpD(int reserved1, CString reserved2);
    virtual void ReservedCellOpE(int reserved1, CString reserved2);
    virtual void ReservedCellOpF(DWORD reserved1, DWORD reserved2);
    virtual void ReservedCellOpG(DWORD reserved1, DWORD reserved2);
    virtual DWORD_PTR GetSheetItemData(int sheet);
    virtual void SetSheetItemData(DWORD_PTR data, int sheet);
    // Lends the cell (NULL when there is none).
    virtual void GetCell(int row, int col, CCellDataObject** cell, int sheet);
    // Takes the cell over and deletes the one it replaces; NULL removes the cell.
    virtual void SetCell(int row, int col, CCellDataObject* cell, int sheet);
    virtual void SetCellItemData(int row, int col, const INT_PTR* data, int sheet);
    virtual void GetCellItemData(int row, int col, INT_PTR* data, int sheet);
    virtual void SetCellText(int row, int col, CString text, int sheet);
    virtual void GetCellText(int row, int col, CString& text, int sheet);
    virtual void GetNewRowText(int row, int col, CString& text, int sheet);
    virtual void SetCellInt(int row, int col, const int* value, int sheet);
    virtual void GetCellInt(int row, int col, int* value, int sheet);
    virtual void SetCellFloat(int row, int col, const double* value, int sheet);
    virtual void GetCellFloat(int row, int col, double* value, int sheet);
    virtual void SetCellTime(int row, int col, const CZKDateTime* value, int sheet);
    virtual void GetCellTime(int row, int col, CZKDateTime* value, int sheet);
    virtual void DeleteRows(int first, int count, int sheet);
    virtual void InsertRows(int at, int count, int sheet);
    virtual void OnRowsAppended(int count, int sheet);
    virtual void DeleteColumns(int first, int count, int sheet);
    virtual void InsertColumns(int at, int count, int sheet);
    virtual void OnColumnsAppended(int count, int sheet);
    virtual void MoveRows(int first, int last, int dest, int sheet);
    virtual void MoveColumns(int first, int last, int dest, int sheet);
    virtual void CopyRows(int first, int last, int dest, int sheet);
    virtual void CopyColumns(int first, int last, int dest, int sheet);
    virtual void SetColumnMapping(int col, int value, int reserved, int sheet);
    virtual int GetColumnMapping(int col, int reserved, int sheet);
    // The getters lend their pointers, which may be NULL.
    virtual CZKGridSettings* GetSheetGridSettings(int sheet);
    virtual CZKCellSettings* GetCellSettings(int row, int col, int sheet);
    virtual CZKGCOMappings* GetSheetGCOMappings(int sheet);
    virtual CZKRowSettings* GetRowSettings(int row, int sheet);
    virtual CZKColumnSettings* GetColumnSettings(int col, int sheet);
    // The setters take *settings over and delete what it replaces, unless it
    // is the same object; a NULL *settings removes the entry.
    virtual void SetSheetGridSettings(CZKGridSettings** settings, int sheet);
    virtual void SetCellSettings(int row, int col, CZKCellSettings** settings, int sheet);
    virtual void SetSheetGCOMappings(CZKGCOMappings** mappings, int sheet);
    virtual void SetRowSettings(int row, CZKRowSettings** settings, int sheet);
    virtual void SetColumnSettings(int col, CZKColumnSettings** settings, int sheet);
    virtual void SetRecordState(int a, int b);
    virtual void GetRecordState(int* a, int* b);
    virtual void SetRecordRow(int row);
    // TRUE when the data source handled the scroll to the last position.
    virtual BOOL OnScrollToEnd(int sheet);

    // Read and written by the engine directly.
    CZKGridSettings m_defaultGridSettings;  // written at the end of a data map's body
    int   m_nRecordStateA;
    int   m_nRecordStateB;
    int   m_nRecordRow;
    CWnd* m_pGridWnd;                       // the grid that shows this data source; not owned
    BOOL  m_bShowTabs;                      // archived as one byte by the data map
    BOOL  m_bLoaded;                        // set when read from an archive
};
