/*
 * Supplies the neutral answer for each operation of the data interface, so that a derived source
 * can override a few and leave the rest. Commands do nothing, counts are 0, pointers are NULL and
 * questions are answered with FALSE. Operations that return values through parameters leave those
 * parameters as the caller set them, so a caller has to initialize them before the call. The data
 * members are not touched by these operations either; the constructor gives them their starting
 * values.
 */
#include "grid/data/ZKDataSource.h"

// Registers the class for run-time type checks; CZKCellSettings relies on them to recognize a data
// source, derived ones included, behind the archive's document pointer.
IMPLEMENT_SERIAL(CZKDataSource, CObject, 1)

CZKDataSource::CZKDataSource()
    : m_nRecordStateA(0), m_nRecordStateB(0), m_nRecordRow(0), m_pGridWnd(NULL), m_bShowTabs(TRUE),
      m_bLoaded(FALSE)
{
}

CZKDataSource::~CZKDataSource()
{
}

// Neither the record state nor the default grid settings are archived here, so a derived source
// that wants them kept has to write them itself.
void CZKDataSource::Serialize(CArchive&)
{
}

CString CZKDataSource::GetSourceName() { return CString(); }
void CZKDataSource::SetDefaultGridSettings(const CZKGridSettings*) {}
// FALSE says that the list was not accepted; the base keeps no reference to it.
BOOL CZKDataSource::AddValidStrings(CZKValidStrings*) { return FALSE; }
// The list argument is not written, so a caller must look at the result before it uses the
// pointer.
BOOL CZKDataSource::LookupValidStrings(CString, CObject*&) { return FALSE; }
// NULL ends a walk over the lists before it starts, so GetNextValidStrings, which does not advance
// the position, is not reached by a loop that tests the position first.
POSITION CZKDataSource::GetFirstValidStringsPosition() { return NULL; }
void CZKDataSource::GetNextValidStrings(POSITION&, CString&, CObject*&) {}
void CZKDataSource::DataHook() {}
CZKDatabaseRequest* CZKDataSource::GetDatabaseRequest(int) { return NULL; }
void CZKDataSource::SetDatabaseRequest(const CZKDatabaseRequest*, int) {}
void CZKDataSource::ReservedDataOp(DWORD_PTR) {}
void CZKDataSource::EditQuery(CString*) {}
// Reached through CZKDatabaseRequest::ExecuteOn, which passes itself; UpdateOn leads to
// UpdateRequest in the same way.
void CZKDataSource::ExecuteRequest(CZKDatabaseRequest*) {}
void CZKDataSource::UpdateRequest(CZKDatabaseRequest*) {}
void CZKDataSource::ImportFile(CString) {}
void CZKDataSource::RecalcAllExtents() {}
// FALSE means that no result is pending, and none of the four outputs is filled.
BOOL CZKDataSource::GetValidationResult(int[2], int*, CString*, int*) { return FALSE; }
int CZKDataSource::GetSheetCount() { return 0; }
void CZKDataSource::AttachSheet(int) {}
int CZKDataSource::GetRowCount(int) { return 0; }
int CZKDataSource::GetColCount(int) { return 0; }
void CZKDataSource::SetRowCount(int, int) {}
void CZKDataSource::SetColCount(int, int) {}
CString CZKDataSource::GetSheetName(int) { return CString(); }
void CZKDataSource::SetSheetName(int, CString) {}
int CZKDataSource::FindSheet(CString) { return 0; }
void CZKDataSource::SheetHook(int) {}
void CZKDataSource::InsertSheet(int, CString, DWORD_PTR) {}
void CZKDataSource::ReservedNameOp(CString) {}
void CZKDataSource::DeleteSheet(int) {}
void CZKDataSource::MoveSheet(int, int) {}
int CZKDataSource::AddSheet(CString, DWORD_PTR) { return 0; }
void CZKDataSource::RecalcSheetExtentsByName(CString) {}
void CZKDataSource::RecalcSheetExtents(int) {}
void CZKDataSource::DeleteAll() {}
void CZKDataSource::ReservedCellOpA(DWORD, DWORD) {}
void CZKDataSource::ReservedCellOpB(int, CString) {}
void CZKDataSource::ReservedCellOpC(int, CString) {}
void CZKDataSource::ReservedCellOpD(int, CString) {}
void CZKDataSource::ReservedCellOpE(int, CString) {}
void CZKDataSource::ReservedCellOpF(DWORD, DWORD) {}
void CZKDataSource::ReservedCellOpG(DWORD, DWORD) {}
DWORD_PTR CZKDataSource::GetSheetItemData(int) { return 0; }
void CZKDataSource::SetSheetItemData(DWORD_PTR, int) {}
// The caller's pointer is not set to NULL here, so an uninitialized one stays uninitialized.
void CZKDataSource::GetCell(int, int, CCellDataObject**, int) {}
// Keeping the new cell and deleting the replaced one is work for the override; the base does
// neither.
void CZKDataSource::SetCell(int, int, CCellDataObject*, int) {}
void CZKDataSource::SetCellItemData(int, int, const INT_PTR*, int) {}
void CZKDataSource::GetCellItemData(int, int, INT_PTR*, int) {}
void CZKDataSource::SetCellText(int, int, CString, int) {}
// The text is not emptied: a caller that passes "abc" gets "abc" back.
void CZKDataSource::GetCellText(int, int, CString&, int) {}
void CZKDataSource::GetNewRowText(int, int, CString&, int) {}
void CZKDataSource::SetCellInt(int, int, const int*, int) {}
void CZKDataSource::GetCellInt(int, int, int*, int) {}
void CZKDataSource::SetCellFloat(int, int, const double*, int) {}
void CZKDataSource::GetCellFloat(int, int, double*, int) {}
void CZKDataSource::SetCellTime(int, int, const CZKDateTime*, int) {}
void CZKDataSource::GetCellTime(int, int, CZKDateTime*, int) {}
void CZKDataSource::DeleteRows(int, int, int) {}
void CZKDataSource::InsertRows(int, int, int) {}
void CZKDataSource::OnRowsAppended(int, int) {}
void CZKDataSource::DeleteColumns(int, int, int) {}
void CZKDataSource::InsertColumns(int, int, int) {}
void CZKDataSource::OnColumnsAppended(int, int) {}
void CZKDataSource::MoveRows(int, int, int, int) {}
void CZKDataSource::MoveColumns(int, int, int, int) {}
void CZKDataSource::CopyRows(int, int, int, int) {}
void CZKDataSource::CopyColumns(int, int, int, int) {}
void CZKDataSource::SetColumnMapping(int, int, int, int) {}
// The one default that depends on its argument: each column maps to itself, so column 3 gives 3 on
// any sheet.
int CZKDataSource::GetColumnMapping(int col, int, int) { return col; }
// NULL rather than the address of m_defaultGridSettings; falling back to the defaults is left to
// the caller.
CZKGridSettings* CZKDataSource::GetSheetGridSettings(int) { return NULL; }
CZKCellSettings* CZKDataSource::GetCellSettings(int, int, int) { return NULL; }
CZKGCOMappings* CZKDataSource::GetSheetGCOMappings(int) { return NULL; }
CZKRowSettings* CZKDataSource::GetRowSettings(int, int) { return NULL; }
CZKColumnSettings* CZKDataSource::GetColumnSettings(int, int) { return NULL; }
void CZKDataSource::SetSheetGridSettings(CZKGridSettings**, int) {}
void CZKDataSource::SetCellSettings(int, int, CZKCellSettings**, int) {}
void CZKDataSource::SetSheetGCOMappings(CZKGCOMappings**, int) {}
void CZKDataSource::SetRowSettings(int, CZKRowSettings**, int) {}
void CZKDataSource::SetColumnSettings(int, CZKColumnSettings**, int) {}
// The record state and row members are not changed by these setters, and GetRecordState does not
// report them.
void CZKDataSource::SetRecordState(int, int) {}
void CZKDataSource::GetRecordState(int*, int*) {}
void CZKDataSource::SetRecordRow(int) {}
// FALSE tells the caller that the scroll was not handled here.
BOOL CZKDataSource::OnScrollToEnd(int) { return FALSE; }
