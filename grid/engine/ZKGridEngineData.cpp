// Data access: every data operation forwards to the data source with the
// sheet last (-1 resolved to the current sheet). Without a data source reads
// leave their outputs alone, writes are dropped and handed-over settings are
// deleted, so ownership always passes.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/CellDataMap.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/data/ZKValidStrings.h"

namespace
{
// Settings handed over with no data source to take them are deleted.
template <class T>
void DropHandedOver(T** pp)
{
    // A NULL address means there is no pointer to clear, so the call does nothing.
    if (pp == NULL)
        return;
    // Deleting a NULL object is harmless in C++. The caller's pointer is cleared afterwards, so it
    // ends up NULL and not dangling.
    delete *pp;
    *pp = NULL;
}
}

// Settings flow one of two ways. A loaded source overwrites the engine's defaults, while an
// unloaded one receives them and is then filled from a file or sheet by sheet. The previous source
// is not deleted here, so whoever owns it must keep track of it.
void CZKGridEngine::SetDataSource(CZKDataSource* pDataSource)
{
    // Set before anything else, because the sheet settings calls below reach the source through
    // this member.
    m_pDataSource = pDataSource;
    // Detaching stops here: the default settings, the current sheet and the record state keep
    // their values.
    if (pDataSource == NULL)
        return;
    // The window is handed over as it is now; a later change of m_pOwnerWnd is not passed on by
    // this method.
    pDataSource->m_pGridWnd = m_pOwnerWnd;
    if (pDataSource->m_bLoaded)
    {
        m_defaultSettings = pDataSource->m_defaultGridSettings;
        // A document read from a file starts on its first sheet.
        m_nCurrentSheet = 0;
        RestoreGridSettings(GetSheetGridSettings(0));
    }
    else
    {
        pDataSource->SetDefaultGridSettings(&m_defaultSettings);
        // The two parts are joined with nothing between them, so any separator has to come from
        // the parts themselves. Only when both are empty are the sheets set up one by one.
        CString path = GetPathDirectory() + GetPathName();
        if (!path.IsEmpty())
        {
            pDataSource->ImportFile(path);
            ApplyUpdateHint(NULL, 10, NULL);
        }
        else
        {
            // The source and its sheet count are read again on each pass, so the loop also ends
            // properly if a call in its body detaches the source or changes the count.
            for (int nSheet = 0; m_pDataSource != NULL && nSheet < m_pDataSource->GetSheetCount(); nSheet++)
            {
                CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
                // A sheet without settings gets a new object; one that has them gets its own
                // object back, filled again.
                if (pSettings == NULL)
                    pSettings = new CZKGridSettings;
                SaveGridSettings(pSettings);
                InitCellTypes();
                // Ownership passes with this call, so pSettings must not be used after it; the
                // next pass fetches its own.
                SetSheetGridSettings(&pSettings, nSheet);
            }
        }
    }
    // Reached with a loaded, an imported and a newly set up source alike, but not when detaching.
    SetRecordStateLocal(0, 0);
}

// The new map becomes the current source before the old one is deleted, so m_pDataSource does not
// point at a deleted object while SetDataSource runs. A source supplied from outside is replaced
// but not deleted, since only m_pOwnedDataSource belongs to the engine.
void CZKGridEngine::CreateDefaultDataSource()
{
    CZKDataSource* pPrevious = m_pOwnedDataSource;
    CCellDataMap* pMap = new CCellDataMap;
    m_pOwnedDataSource = pMap;
    SetDataSource(pMap);
    // A second default replaces the first: the engine keeps only one of its own.
    if (pPrevious != NULL && pPrevious != m_pDataSource)
        delete pPrevious;
}

// The display text is the cell text, with no formatting added at this level.
void CZKGridEngine::GetDisplayText(int nRow, int nCol, CString& text)
{
    GetCellText(nRow, nCol, text);
}

// Works on the current sheet only. Without a source the old content of text survives, so a caller
// that needs a blank must pass an empty string, as GetSelectionText does with a new CString for
// each cell.
void CZKGridEngine::GetCellText(int nRow, int nCol, CString& text)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetCellText(nRow, nCol, text, m_nCurrentSheet);
}

// Set *pValue before the call: without a source it is not written and no failure is reported.
void CZKGridEngine::GetCellInt(int nRow, int nCol, int* pValue)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetCellInt(nRow, nCol, pValue, m_nCurrentSheet);
}

void CZKGridEngine::GetCellItemData(int nRow, int nCol, INT_PTR* pValue)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetCellItemData(nRow, nCol, pValue, m_nCurrentSheet);
}

void CZKGridEngine::GetCellFloat(int nRow, int nCol, double* pValue)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetCellFloat(nRow, nCol, pValue, m_nCurrentSheet);
}

void CZKGridEngine::GetCellTime(int nRow, int nCol, CZKDateTime* pValue)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetCellTime(nRow, nCol, pValue, m_nCurrentSheet);
}

void CZKGridEngine::GetNewRowText(int nRow, int nCol, CString& text)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetNewRowText(nRow, nCol, text, m_nCurrentSheet);
}

// The list comes from the cell object and not from the data source. On FALSE *pValue has not been
// written; pValue may be NULL when only the text is wanted.
BOOL CZKGridEngine::GetValidStringEntry(int nRow, int nCol, CString& text, DWORD_PTR* pValue, int nIndex)
{
    CZKGridCellObject* pCell = GetCellObjectAt(nRow, nCol);
    if (pCell == NULL || pCell->m_pValidStrings == NULL)
        return FALSE;
    if (!pCell->m_pValidStrings->GetString(text, nIndex))
        return FALSE;
    if (pValue != NULL)
        pCell->m_pValidStrings->GetValue(pValue, nIndex);
    return TRUE;
}

void CZKGridEngine::GetDropDownLines(int nRow, int nCol, int* pLines, int nCount, int* pFlag, int, int, int, int)
{
    // The smaller of the entry count and the limit: with a limit of 8, 3 entries give 3 lines and
    // 20 give 8.
    if (pLines != NULL)
        *pLines = nCount < m_nDropDownLines ? nCount : m_nDropDownLines;
    if (pFlag != NULL)
        *pFlag = TRUE;
}

namespace
{
// After every write: a pending validation result rejects the entry.
BOOL AskValidation(CZKGridEngine& engine, CString& message, int& nCode)
{
    // Starts from the last rejected cell, so that position is kept if the source reports a
    // rejection without filling in a new one.
    int position[2] = {engine.m_nRejectedRow, engine.m_nRejectedCol};
    int nFlag = 0;
    // Code and message are cleared first, so values from an earlier write cannot be taken for this
    // one's.
    nCode = 0;
    message.Empty();
    if (!engine.GetValidationResult(position, &nFlag, &message, &nCode))
        return FALSE;
    // The flag is only set here. A later write with nothing pending returns earlier and leaves a
    // previous rejection standing.
    engine.m_bEntryRejected = TRUE;
    engine.m_nRejectedRow = position[0];
    engine.m_nRejectedCol = position[1];
    return TRUE;
}
}

// The one setter here that shows the rejection message. Paste and erase call it for each cell, so
// a block with four rejected cells can bring up four message boxes, one after the other.
void CZKGridEngine::SetCellText(int nRow, int nCol, const CString& text)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetCellText(nRow, nCol, text, m_nCurrentSheet);
    CString message;
    int nCode = 0;
    // AskValidation has to run first because it fills nCode. A nonzero code still records the
    // rejection but shows no box.
    if (AskValidation(*this, message, nCode) && nCode == 0)
        AfxMessageBox(message, MB_OK);
}

// A rejection is recorded in the engine without a message; callers find it in m_bEntryRejected.
void CZKGridEngine::SetCellInt(int nRow, int nCol, int nValue)
{
    // The source gets the address of the parameter, which is valid only until this method returns.
    if (m_pDataSource != NULL)
        m_pDataSource->SetCellInt(nRow, nCol, &nValue, m_nCurrentSheet);
    CString message;
    int nCode = 0;
    AskValidation(*this, message, nCode);
}

void CZKGridEngine::SetCellItemData(int nRow, int nCol, INT_PTR nValue)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetCellItemData(nRow, nCol, &nValue, m_nCurrentSheet);
    CString message;
    int nCode = 0;
    AskValidation(*this, message, nCode);
}

void CZKGridEngine::SetCellFloat(int nRow, int nCol, const double& value)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetCellFloat(nRow, nCol, &value, m_nCurrentSheet);
    CString message;
    int nCode = 0;
    AskValidation(*this, message, nCode);
}

void CZKGridEngine::SetCellTime(int nRow, int nCol, const CZKDateTime& value)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetCellTime(nRow, nCol, &value, m_nCurrentSheet);
    CString message;
    int nCode = 0;
    AskValidation(*this, message, nCode);
}

// The caller gives up the object either way and must not use it afterwards. Without a source it is
// deleted and the caller's pointer becomes NULL.
void CZKGridEngine::SetSheetGridSettings(CZKGridSettings** ppSettings, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetSheetGridSettings(ppSettings, ResolveSheet(nSheet));
    else
        DropHandedOver(ppSettings);
}

void CZKGridEngine::SetCellSettings(int nRow, int nCol, CZKCellSettings** ppSettings, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetCellSettings(nRow, nCol, ppSettings, ResolveSheet(nSheet));
    else
        DropHandedOver(ppSettings);
}

void CZKGridEngine::SetSheetGCOMappings(CZKGCOMappings** ppMappings, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetSheetGCOMappings(ppMappings, ResolveSheet(nSheet));
    else
        DropHandedOver(ppMappings);
}

void CZKGridEngine::SetRowSettings(int nRow, CZKRowSettings** ppSettings, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetRowSettings(nRow, ppSettings, ResolveSheet(nSheet));
    else
        DropHandedOver(ppSettings);
}

void CZKGridEngine::SetColumnSettings(int nCol, CZKColumnSettings** ppSettings, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetColumnSettings(nCol, ppSettings, ResolveSheet(nSheet));
    else
        DropHandedOver(ppSettings);
}

// Callers must be ready for NULL, as SetDataSource is when it creates settings for a sheet that
// has none.
CZKGridSettings* CZKGridEngine::GetSheetGridSettings(int nSheet)
{
    return m_pDataSource != NULL ? m_pDataSource->GetSheetGridSettings(ResolveSheet(nSheet)) : NULL;
}

CZKCellSettings* CZKGridEngine::GetCellSettings(int nRow, int nCol, int nSheet)
{
    return m_pDataSource != NULL ? m_pDataSource->GetCellSettings(nRow, nCol, ResolveSheet(nSheet)) : NULL;
}

CZKGCOMappings* CZKGridEngine::GetSheetGCOMappings(int nSheet)
{
    return m_pDataSource != NULL ? m_pDataSource->GetSheetGCOMappings(ResolveSheet(nSheet)) : NULL;
}

CZKRowSettings* CZKGridEngine::GetRowSettings(int nRow, int nSheet)
{
    return m_pDataSource != NULL ? m_pDataSource->GetRowSettings(nRow, ResolveSheet(nSheet)) : NULL;
}

CZKColumnSettings* CZKGridEngine::GetColumnSettings(int nCol, int nSheet)
{
    return m_pDataSource != NULL ? m_pDataSource->GetColumnSettings(nCol, ResolveSheet(nSheet)) : NULL;
}

// Returns the resolved sheet even without a source: -1 while sheet 2 is current gives 2.
int CZKGridEngine::AttachSheet(int nSheet)
{
    nSheet = ResolveSheet(nSheet);
    if (m_pDataSource != NULL)
        m_pDataSource->AttachSheet(nSheet);
    return nSheet;
}

int CZKGridEngine::SheetHook(int nSheet)
{
    nSheet = ResolveSheet(nSheet);
    if (m_pDataSource != NULL)
        m_pDataSource->SheetHook(nSheet);
    return nSheet;
}

CZKDatabaseRequest* CZKGridEngine::GetDatabaseRequest(int nSheet)
{
    return m_pDataSource != NULL ? m_pDataSource->GetDatabaseRequest(ResolveSheet(nSheet)) : NULL;
}

// The result is 0 whether or not a source took the request, so it cannot serve as a success test.
// The row and column operations below do the same.
int CZKGridEngine::SetDatabaseRequest(const CZKDatabaseRequest* pRequest, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetDatabaseRequest(pRequest, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::OnRowsAppended(int nCount, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->OnRowsAppended(nCount, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::OnColumnsAppended(int nCount, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->OnColumnsAppended(nCount, ResolveSheet(nSheet));
    return 0;
}

// Forwards to the data source only; the engine's own row count is not touched here.
int CZKGridEngine::DeleteRowsData(int nFirst, int nCount, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->DeleteRows(nFirst, nCount, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::DeleteColumnsData(int nFirst, int nCount, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->DeleteColumns(nFirst, nCount, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::InsertRowsData(int nPosition, int nCount, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->InsertRows(nPosition, nCount, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::InsertColumnsData(int nPosition, int nCount, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->InsertColumns(nPosition, nCount, ResolveSheet(nSheet));
    return 0;
}

// The block is given by its first and last row, whereas the delete and insert calls take a start
// and a count.
int CZKGridEngine::MoveRowsData(int nFirst, int nLast, int nDest, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->MoveRows(nFirst, nLast, nDest, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::MoveColumnsData(int nFirst, int nLast, int nDest, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->MoveColumns(nFirst, nLast, nDest, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::SetColumnMapping(int nCol, int nValue, int nReserved, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetColumnMapping(nCol, nValue, nReserved, ResolveSheet(nSheet));
    return 0;
}

// Without a source each column maps to itself, so column 5 gives 5; returning 0 would name a
// different column.
int CZKGridEngine::GetColumnMapping(int nCol, int nReserved, int nSheet)
{
    if (m_pDataSource != NULL)
        return m_pDataSource->GetColumnMapping(nCol, nReserved, ResolveSheet(nSheet));
    return nCol;
}

int CZKGridEngine::CopyRowsData(int nFirst, int nLast, int nDest, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->CopyRows(nFirst, nLast, nDest, ResolveSheet(nSheet));
    return 0;
}

int CZKGridEngine::CopyColumnsData(int nFirst, int nLast, int nDest, int nSheet)
{
    if (m_pDataSource != NULL)
        m_pDataSource->CopyColumns(nFirst, nLast, nDest, ResolveSheet(nSheet));
    return 0;
}

// Unlike the settings, a list refused for lack of a source is not deleted: on that path it stays
// with the caller.
BOOL CZKGridEngine::AddValidStrings(CZKValidStrings* pList)
{
    return m_pDataSource != NULL ? m_pDataSource->AddValidStrings(pList) : 0;
}

// Test the result before using pFound, which is left unchanged when there is no source.
BOOL CZKGridEngine::LookupValidStrings(const CString& name, CObject*& pFound)
{
    return m_pDataSource != NULL ? m_pDataSource->LookupValidStrings(name, pFound) : 0;
}

POSITION CZKGridEngine::GetFirstValidStringsPosition()
{
    return m_pDataSource != NULL ? m_pDataSource->GetFirstValidStringsPosition() : NULL;
}

// Without a source pos does not advance. Start the walk with GetFirstValidStringsPosition, which
// then returns NULL, so a loop that tests pos never gets here.
void CZKGridEngine::GetNextValidStrings(POSITION& pos, CString& name, CObject*& pList)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetNextValidStrings(pos, name, pList);
}

void CZKGridEngine::DataHook()
{
    if (m_pDataSource != NULL)
        m_pDataSource->DataHook();
}

void CZKGridEngine::SetRecordState(int nState, int nSubState)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetRecordState(nState, nSubState);
}

// Both outputs keep their values without a source, so give them defaults first.
void CZKGridEngine::GetRecordState(int* pState, int* pSubState)
{
    if (m_pDataSource != NULL)
        m_pDataSource->GetRecordState(pState, pSubState);
}

void CZKGridEngine::SetRecordRow(int nRow)
{
    if (m_pDataSource != NULL)
        m_pDataSource->SetRecordRow(nRow);
}

// Without a source the result is 0, which AskValidation takes as nothing pending. The position
// holds the row first, then the column.
BOOL CZKGridEngine::GetValidationResult(int position[2], int* pOk, CString* pMessage, int* pCode)
{
    return m_pDataSource != NULL ? m_pDataSource->GetValidationResult(position, pOk, pMessage, pCode) : 0;
}
