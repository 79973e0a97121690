#pragma once

#include "grid/data/ZKDataSource.h"

class CSheet;

// The data source of the grid library: a multi-sheet store of typed cell
// data with per-sheet formatting, sheet names and named valid-string lists.
// Per-sheet operations go to the sheet of that index; the map owns its
// sheets and lists. A new map holds one plain sheet, "Sheet1".
class CCellDataMap : public CZKDataSource
{
    DECLARE_SERIAL(CCellDataMap)
public:
    CCellDataMap();
    virtual ~CCellDataMap();

    // Body version 1: tabs flag, lists, sheets, sheet names, default grid
    // settings. Reading first deletes everything and sets the loaded flag.
    virtual void Serialize(CArchive& ar);

    virtual void SetDefaultGridSettings(const CZKGridSettings* settings);
    virtual BOOL AddValidStrings(CZKValidStrings* list);
    virtual BOOL LookupValidStrings(CString name, CObject*& list);
    virtual POSITION GetFirstValidStringsPosition();
    virtual void GetNextValidStrings(POSITION& pos, CString& name, CObject*& list);
    virtual void DataHook();
    virtual CZKDatabaseRequest* GetDatabaseRequest(int sheet);
    virtual void SetDatabaseRequest(const CZKDatabaseRequest* request, int sheet);
    // Replaces the content by that of the data map stored in an archive
    // file; on any failure the exception leaves the content unchanged. A
    // body of a version not known here, or bytes after the map, refuse the
    // file (bad schema, bad index).
    virtual void ImportFile(CString path);
    virtual void RecalcAllExtents();
    virtual BOOL GetValidationResult(int position[2], int* flag, CString* message, int* code);
    virtual int GetSheetCount();
    virtual void AttachSheet(int sheet);
    virtual int GetRowCount(int sheet);
    virtual int GetColCount(int sheet);
    virtual void SetRowCount(int count, int sheet);
    virtual void SetColCount(int count, int sheet);
    virtual CString GetSheetName(int sheet);
    virtual void SetSheetName(int sheet, CString name);
    // The first sheet with exactly this name (case-sensitive); -1 when none.
    virtual int FindSheet(CString name);
    virtual void SheetHook(int sheet);
    // An index beyond the end appends.
    virtual void InsertSheet(int index, CString name, DWORD_PTR itemData);
    virtual void ReservedNameOp(CString reserved);
    virtual void DeleteSheet(int sheet);
    // Target sheet + delta - 1 for delta >= 0 (so 0 moves one place
    // forward), sheet + delta for delta < 0; limited to the sheets there are.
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
    virtual void GetCell(int row, int col, CCellDataObject** cell, int sheet);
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
    // col itself for an invalid sheet, -1 for a column without settings.
    virtual int GetColumnMapping(int col, int reserved, int sheet);
    virtual CZKGridSettings* GetSheetGridSettings(int sheet);
    virtual CZKCellSettings* GetCellSettings(int row, int col, int sheet);
    virtual CZKGCOMappings* GetSheetGCOMappings(int sheet);
    virtual CZKRowSettings* GetRowSettings(int row, int sheet);
    virtual CZKColumnSettings* GetColumnSettings(int col, int sheet);
    virtual void SetSheetGridSettings(CZKGridSettings** settings, int sheet);
    // Creates a plain cell for the settings where there is none.
    virtual void SetCellSettings(int row, int col, CZKCellSettings** settings, int sheet);
    virtual void SetSheetGCOMappings(CZKGCOMappings** mappings, int sheet);
    virtual void SetRowSettings(int row, CZKRowSettings** settings, int sheet);
    virtual void SetColumnSettings(int col, CZKColumnSettings** settings, int sheet);
    virtual void SetRecordState(int a, int b);
    virtual void GetRecordState(int* a, int* b);
    virtual void SetRecordRow(int row);

    // The first sheet whose name is exactly name; NULL when none.
    virtual CSheet* GetSheet(CString name);
    virtual int ReservedSheetOp(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e, DWORD f);

    // Makes this map's content a copy of the source's, through its body.
    void CopyFrom(const CCellDataMap* source);

    // The sheet of an index, NULL when the index is outside the sheets.
    CSheet* GetSheetAt(int sheet) const;

protected:
    // Appends a new sheet of the given class to both arrays; answers its index.
    int AppendSheet(CSheet* pSheet, CString name, DWORD_PTR itemData);
    void InsertNewSheet(int index, CSheet* pSheet, CString name, DWORD_PTR itemData);
    void SerializeBody(CArchive& ar);

    CObArray         m_sheets;        // CSheet*, owned, in tab order
    CStringArray     m_sheetNames;    // element i is the name of sheet i
    CMapStringToOb   m_validStrings;  // name -> CZKValidStrings*, owned
};
