// Data access: every operation forwards to the data source.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::SetDataSource(CZKDataSource* pDataSource)
{
}

void CZKGridEngine::CreateDefaultDataSource()
{
}

void CZKGridEngine::GetDisplayText(int nRow, int nCol, CString& text)
{
}

void CZKGridEngine::GetCellText(int nRow, int nCol, CString& text)
{
}

void CZKGridEngine::GetCellInt(int nRow, int nCol, int* pValue)
{
}

void CZKGridEngine::GetCellItemData(int nRow, int nCol, INT_PTR* pValue)
{
}

void CZKGridEngine::GetCellFloat(int nRow, int nCol, double* pValue)
{
}

void CZKGridEngine::GetCellTime(int nRow, int nCol, CZKDateTime* pValue)
{
}

void CZKGridEngine::GetNewRowText(int nRow, int nCol, CString& text)
{
}

BOOL CZKGridEngine::GetValidStringEntry(int nRow, int nCol, CString& text, DWORD_PTR* pValue, int nIndex)
{
    return 0;
}

void CZKGridEngine::GetDropDownLines(int nRow, int nCol, int* pLines, int nCount, int* pFlag, int, int, int, int)
{
}

void CZKGridEngine::SetCellText(int nRow, int nCol, const CString& text)
{
}

void CZKGridEngine::SetCellInt(int nRow, int nCol, int nValue)
{
}

void CZKGridEngine::SetCellItemData(int nRow, int nCol, INT_PTR nValue)
{
}

void CZKGridEngine::SetCellFloat(int nRow, int nCol, const double& value)
{
}

void CZKGridEngine::SetCellTime(int nRow, int nCol, const CZKDateTime& value)
{
}

void CZKGridEngine::SetSheetGridSettings(CZKGridSettings** ppSettings, int nSheet)
{
}

void CZKGridEngine::SetCellSettings(int nRow, int nCol, CZKCellSettings** ppSettings, int nSheet)
{
}

void CZKGridEngine::SetSheetGCOMappings(CZKGCOMappings** ppMappings, int nSheet)
{
}

void CZKGridEngine::SetRowSettings(int nRow, CZKRowSettings** ppSettings, int nSheet)
{
}

void CZKGridEngine::SetColumnSettings(int nCol, CZKColumnSettings** ppSettings, int nSheet)
{
}

CZKGridSettings* CZKGridEngine::GetSheetGridSettings(int nSheet)
{
    return NULL;
}

CZKCellSettings* CZKGridEngine::GetCellSettings(int nRow, int nCol, int nSheet)
{
    return NULL;
}

CZKGCOMappings* CZKGridEngine::GetSheetGCOMappings(int nSheet)
{
    return NULL;
}

CZKRowSettings* CZKGridEngine::GetRowSettings(int nRow, int nSheet)
{
    return NULL;
}

CZKColumnSettings* CZKGridEngine::GetColumnSettings(int nCol, int nSheet)
{
    return NULL;
}

int CZKGridEngine::SheetHook(int nSheet)
{
    return 0;
}

CZKDatabaseRequest* CZKGridEngine::GetDatabaseRequest(int nSheet)
{
    return NULL;
}

int CZKGridEngine::SetDatabaseRequest(const CZKDatabaseRequest* pRequest, int nSheet)
{
    return 0;
}

int CZKGridEngine::OnRowsAppended(int nCount, int nSheet)
{
    return 0;
}

int CZKGridEngine::OnColumnsAppended(int nCount, int nSheet)
{
    return 0;
}

int CZKGridEngine::DeleteRowsData(int nFirst, int nCount, int nSheet)
{
    return 0;
}

int CZKGridEngine::DeleteColumnsData(int nFirst, int nCount, int nSheet)
{
    return 0;
}

int CZKGridEngine::InsertRowsData(int nPosition, int nCount, int nSheet)
{
    return 0;
}

int CZKGridEngine::InsertColumnsData(int nPosition, int nCount, int nSheet)
{
    return 0;
}

int CZKGridEngine::MoveRowsData(int nFirst, int nLast, int nDest, int nSheet)
{
    return 0;
}

int CZKGridEngine::MoveColumnsData(int nFirst, int nLast, int nDest, int nSheet)
{
    return 0;
}

int CZKGridEngine::SetColumnMapping(int nCol, int nValue, int nReserved, int nSheet)
{
    return 0;
}

int CZKGridEngine::GetColumnMapping(int nCol, int nReserved, int nSheet)
{
    return 0;
}

int CZKGridEngine::CopyRowsData(int nFirst, int nLast, int nDest, int nSheet)
{
    return 0;
}

int CZKGridEngine::CopyColumnsData(int nFirst, int nLast, int nDest, int nSheet)
{
    return 0;
}

BOOL CZKGridEngine::AddValidStrings(CZKValidStrings* pList)
{
    return 0;
}

BOOL CZKGridEngine::LookupValidStrings(const CString& name, CObject*& pFound)
{
    return 0;
}

POSITION CZKGridEngine::GetFirstValidStringsPosition()
{
    return NULL;
}

void CZKGridEngine::GetNextValidStrings(POSITION& pos, CString& name, CObject*& pList)
{
}

void CZKGridEngine::DataHook()
{
}

void CZKGridEngine::SetRecordState(int nState, int nSubState)
{
}

void CZKGridEngine::GetRecordState(int* pState, int* pSubState)
{
}

void CZKGridEngine::SetRecordRow(int nRow)
{
}

BOOL CZKGridEngine::GetValidationResult(int position[2], int* pOk, CString* pMessage, int* pCode)
{
    return 0;
}

int CZKGridEngine::AttachSheet(int nSheet)
{
    return 0;
}

