// Sheets: switching, the save and restore of the live properties, shifts.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"

void CZKGridEngine::SaveGridSettings(CZKGridSettings* pSettings)
{
}

void CZKGridEngine::SaveGCOMappings(CZKGCOMappings* pMappings)
{
}

void CZKGridEngine::RestoreGridSettings(CZKGridSettings* pSettings)
{
}

void CZKGridEngine::RestoreGCOMappings(CZKGCOMappings* pMappings)
{
}

void CZKGridEngine::ApplyCellSettings(CZKCellSettings* pCell, CZKCellSettings* pRow, CZKCellSettings* pCol, CZKGridCellObject* pObject)
{
}

void CZKGridEngine::ResetSheetState()
{
}

void CZKGridEngine::OnSheetAdded(CString name)
{
}

void CZKGridEngine::OnSheetDeleted(int nIndex)
{
}

void CZKGridEngine::OnSheetInserted(int nIndex, CString name)
{
}

void CZKGridEngine::OnSheetRenamed(int nIndex, CString name)
{
}

void CZKGridEngine::OnSheetMoved(int nIndex, int nDelta)
{
}

void CZKGridEngine::SetActiveSheet(int nSheet)
{
}

BOOL CZKGridEngine::DeleteSheet(int nSheet)
{
    return 0;
}

void CZKGridEngine::InsertSheet(int nPosition, CString name)
{
}

void CZKGridEngine::MoveSheet(int nSheet, int nDelta)
{
}

int CZKGridEngine::AddSheet(CString name)
{
    return 0;
}

void CZKGridEngine::SetShowTabs(BOOL bShow, BOOL bRedraw)
{
}

void CZKGridEngine::RenameSheet(int nSheet, CString name)
{
}

void CZKGridEngine::ShiftColumnSettings(int nAt, int nDelta, int nSheet)
{
}

void CZKGridEngine::ShiftRowSettings(int nAt, int nDelta, int nSheet)
{
}

void CZKGridEngine::ShiftColumnMappings(int nAt, int nDelta, int nSheet)
{
}

void CZKGridEngine::ShiftRowMappings(int nAt, int nDelta, int nSheet)
{
}

