#pragma once

#include "framework/core/Core.h"
#include "grid/data/SheetMap.h"
#include "grid/data/ZKDatabaseRequest.h"

#include <utility>
#include <vector>

class CCellDataObject;
class CZKCellSettings;
class CZKColumnSettings;
class CZKDataSource;
class CZKDateTime;
class CZKGCOMappings;
class CZKGridSettings;
class CZKIntMap;
class CZKRowSettings;

// The data of one sheet: a sparse store of cells (column -> row -> cell), the
// sheet's row, column and cell formatting, its grid settings, cell-object
// mappings, name, item data and query request. It owns everything it holds
// except its owner. The order of the virtual operations is fixed.
class CSheet : public CObject
{
    DECLARE_SERIAL(CSheet)
public:
    CSheet();
    virtual ~CSheet();

    // Body version 0. A reader of another version still reads the name and
    // the request, then stops. Item data, owner and extents are not stored.
    virtual void Serialize(CArchive& ar);

    // Both recalculate first: the largest row (column) in use.
    virtual int GetRowCount();
    virtual int GetColCount();
    virtual void InitColumnMapping(int count, int offset);
    virtual void SetColumnMapping(int col, int value, int reserved);
    // -1 for a column without column settings.
    virtual int GetColumnMapping(int col);
    virtual DWORD_PTR GetItemData();
    virtual void SetItemData(DWORD_PTR data);
    // Lent; the sheet holds the request by value.
    virtual CZKDatabaseRequest* GetDatabaseRequest();
    // A deep copy of the source.
    virtual void SetDatabaseRequest(const CZKDatabaseRequest* request);
    virtual CCellDataObject* GetCell(int row, int col);
    // Takes the cell over, deletes the one it replaces and sets the cell's
    // row and column; NULL removes (and deletes) the cell at the position.
    virtual void SetCell(int row, int col, CCellDataObject* cell);
    virtual void GetCellItemData(int row, int col, INT_PTR* data);
    virtual void SetCellItemData(int row, int col, const INT_PTR* data);
    virtual void SetCellText(int row, int col, CString text);
    virtual void GetCellText(int row, int col, CString& text);
    // The typed setters replace a cell of another class by a typed one that
    // keeps its item data and settings; the typed getters convert such a cell
    // for good, taking its value from its text as shown.
    virtual void SetCellInt(int row, int col, const int* value);
    virtual void GetCellInt(int row, int col, int* value);
    virtual void SetCellFloat(int row, int col, const double* value);
    virtual void GetCellFloat(int row, int col, double* value);
    virtual void SetCellTime(int row, int col, const CZKDateTime* value);
    // An empty position leaves *value as it was.
    virtual void GetCellTime(int row, int col, CZKDateTime* value);
    virtual int CellHook(int a, int b, int c, int d, int e);
    virtual CString GetName();
    virtual void SetName(CString name);
    // Lent, may be NULL. The setters only store the pointer: the data map
    // deletes what they replace.
    virtual CZKGridSettings* GetGridSettings();
    virtual void SetGridSettings(CZKGridSettings* settings);
    virtual CZKGCOMappings* GetGCOMappings();
    virtual void SetGCOMappings(CZKGCOMappings* mappings);
    virtual CZKCellSettings* GetCellSettings(int row, int col);
    virtual CZKRowSettings* GetRowSettings(int row);
    virtual CZKColumnSettings* GetColumnSettings(int col);
    // Take the object over and delete a different one stored before; NULL
    // removes the entry.
    virtual void SetRowSettings(int row, CZKRowSettings* settings);
    virtual void SetColumnSettings(int col, CZKColumnSettings* settings);
    // Structure operations move cells, row or column settings and the
    // entries of the grid settings' row or column maps together.
    virtual void DeleteRows(int first, int count);
    virtual void InsertRows(int at, int count);
    virtual void DeleteColumns(int first, int count);
    virtual void InsertColumns(int at, int count);
    // The block ends up in front of what was column (row) dest.
    virtual void MoveColumns(int first, int last, int dest);
    virtual void MoveRows(int first, int last, int dest);
    // Inserts plain copies of the block at dest.
    virtual void CopyColumns(int first, int last, int dest);
    virtual void CopyRows(int first, int last, int dest);
    // Makes the extents exact and every cell's row and column equal to its keys.
    virtual void RecalcExtents(CSheetMap* cells);

    CZKDataSource* GetOwner() const { return m_pOwner; }
    void SetOwner(CZKDataSource* owner) { m_pOwner = owner; }

protected:
    CSheetMap* GetColumnMap(int col) const;
    CSheetMap* GetOrAddColumnMap(int col);
    void RaiseExtents(int row, int col);
    // Makes the extents exact unless they are known to be.
    void EnsureExtents();
    void DeleteAllCells();
    void DeleteCellMap(CSheetMap* inner);
    // Converts the cell at a position to a cell of the class pClass.
    CCellDataObject* ConvertCell(int row, int col, CRuntimeClass* pClass);
    // Replaces a cell of another class than pClass by a new one of it.
    CCellDataObject* MakeTypedCell(int row, int col, CRuntimeClass* pClass);

    // Stores into one of the sheet's maps. The framework's maps keep the
    // table they were made with (17 buckets); a sheet's maps can hold a
    // whole column or every row, so they grow their table as they fill.
    static void StoreEntry(CSheetMap& map, int key, CObject* value);
    // The table size a map reaches when it is filled one entry at a time.
    static UINT TableSizeFor(UINT count);
    // Stores entries in the order a map iterated when it was written, into
    // an empty map, so that it iterates in that order again (AppendAt); a
    // key that comes twice keeps its later entry, the earlier goes to discard.
    static void StoreAsWritten(CSheetMap& map, std::vector<std::pair<int, CObject*>>& entries,
                               void (*discard)(CObject*));
    // One entry of a map being filled in the order written; the map owns the
    // value from here on (discard takes it if it cannot be stored).
    static void StoreAsWritten(CSheetMap& map, int key, CObject* value, void (*discard)(CObject*));

    CSheetMap          m_cells;          // column -> CSheetMap (row -> CCellDataObject*)
    CSheetMap          m_rowSettings;    // row -> CZKRowSettings*
    CSheetMap          m_colSettings;    // column -> CZKColumnSettings*
    DWORD_PTR          m_dwItemData;
    CZKDatabaseRequest m_request;
    CZKDataSource*     m_pOwner;         // not owned
    int                m_nRowExtent;
    int                m_nColExtent;
    CString            m_strName;
    CZKGridSettings*   m_pGridSettings;  // owned, may be NULL
    CZKGCOMappings*    m_pGCOMappings;   // owned, may be NULL

private:
    // FALSE after anything was removed or read: the extents may then be
    // larger or smaller than what is in use.
    BOOL               m_bExtentsExact;

    CSheet(const CSheet&);
    CSheet& operator=(const CSheet&);
};
