// The registry of cell classes and the choice of the class serving a cell.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKRowSettings.h"

namespace
{
// The built-in classes in registration order. The cell classes live in a
// higher layer: they are found through the framework's class registry.
const char* const s_builtInClasses[] = {
    "CZKEditCell",         "CZKDropDownListCell",   "CZKComboBoxCell",       "CZKCheckBoxCell",
    "CZKDialogPromptCell", "CZKButtonCell",         "CZKIntCell",            "CZKFloatCell",
    "CZKOverFlowCell",     "CZKDateTimeCell",       "CZKHeaderCell",         "CZKLetteredHeaderCell",
    "CZKNumberedHeaderCell", "CZKDateTimeCell",     "CZKOverFlowCell",       "CZKSpinBtnCell",
};
}

// Both fixed counts go to zero first, because the scroll origins at the end are taken from them.
// The base class is registered ahead of the named ones, and the default is chosen only once the
// registry is filled.
void CZKGridEngine::InitCellTypes()
{
    m_nFixedCols = 0;
    m_nFixedRows = 0;
    RegisterCellClass(RUNTIME_CLASS(CZKGridCellObject));
    // A name the framework does not know yields NULL and is passed over, so a missing cell class
    // does not stop the rest. Names listed twice, such as CZKDateTimeCell, still get one entry.
    for (const char* pszName : s_builtInClasses)
        RegisterCellClassByName(pszName);
    SetDefaultCellClass(RUNTIME_CLASS(CZKGridCellObject), FALSE);
    // The default class must be set before this, since its name is what gets written to the
    // current sheet's settings. The -1 stands for the current sheet.
    if (m_pDataSource != NULL && m_pDefaultClass != NULL)
        SetDefaultCellObjectName(m_pDefaultClass->m_lpszClassName, -1);
    m_nFirstScrollCol = m_nFirstVisibleCol = m_nFixedCols;
    m_nFirstScrollRow = m_nFirstVisibleRow = m_nFixedRows;
}

// Keeps one heap copy per class name in the list and maps the name to its list position.
// Registering a name again returns the first copy's position, even if the new record differs. NULL
// comes back for a NULL record or one without a name, and nothing is stored.
POSITION CZKGridEngine::RegisterCellClass(const CRuntimeClass* pRecord)
{
    if (pRecord == NULL || pRecord->m_lpszClassName == NULL)
        return NULL;
    POSITION entry = NULL;
    for (POSITION pos = m_registeredClasses.GetHeadPosition(); pos != NULL;)
    {
        POSITION here = pos;
        const CRuntimeClass* pHeld = (const CRuntimeClass*)m_registeredClasses.GetNext(pos);
        if (strcmp(pHeld->m_lpszClassName, pRecord->m_lpszClassName) == 0)
        {
            entry = here;
            break;
        }
    }
    // The list holds a copy, so a pointer taken from the registry differs from the RUNTIME_CLASS
    // pointer of the same class. Compare registered classes by name, not by address.
    if (entry == NULL)
        entry = m_registeredClasses.AddTail(new CRuntimeClass(*pRecord));
    m_classNames.SetAt(pRecord->m_lpszClassName, entry);
    return entry;
}

POSITION CZKGridEngine::RegisterCellClassByName(LPCSTR lpszClassName)
{
    return RegisterCellClass(CRuntimeClass::FromName(lpszClassName));
}

// A name with any lower-case letter must match exactly, while one in capitals is compared without
// regard to case. So "CZKINTCELL" finds CZKIntCell, but "CZKintCell" finds nothing. The result
// belongs to the registry.
CRuntimeClass* CZKGridEngine::FindCellClass(CString name)
{
    CString upper = name;
    upper.MakeUpper();
    void* entry = NULL;
    if (upper != name)
    {
        if (!m_classNames.Lookup(name, entry))
            return NULL;
    }
    else
    {
        // An all-capitals name matches in any case: the first in the map's order.
        POSITION pos = m_classNames.GetStartPosition();
        BOOL bFound = FALSE;
        while (pos != NULL && !bFound)
        {
            CString key;
            void* value = NULL;
            m_classNames.GetNextAssoc(pos, key, value);
            if (key.CompareNoCase(name) == 0)
            {
                entry = value;
                bFound = TRUE;
            }
        }
        if (!bFound)
            return NULL;
    }
    return (CRuntimeClass*)m_registeredClasses.GetAt((POSITION)entry);
}

namespace
{
// The registered class named by settings that carry a class, or NULL.
const CRuntimeClass* StoredClass(const CZKCellSettings* pSettings, const CMapStringToPtr& names,
                                 const CPtrList& classes)
{
    // The mask bit decides, not the string: the row and column setters clear only the bit and
    // leave the old name in place.
    if (pSettings == NULL || (pSettings->m_dwMask & CZKCellSettings::maskCellClass) == 0)
        return NULL;
    void* entry = NULL;
    // A stored name that is not registered counts as no class, so the caller goes on to its next
    // source.
    if (!names.Lookup(pSettings->m_strCellClass, entry))
        return NULL;
    return (const CRuntimeClass*)classes.GetAt((POSITION)entry);
}
}

// Tries the most specific source first and ends at m_pDefaultClass. With a data source only the
// stored settings are asked; without one, only the live ranges and the row and column maps.
CRuntimeClass* CZKGridEngine::GetCellClass(int nRow, int nCol, int nSheet)
{
    nSheet = ResolveSheet(nSheet);
    const BOOL bFixedRow = nRow < m_nFixedRows;
    const BOOL bFixedCol = nCol < m_nFixedCols;
    const CRuntimeClass* pClass = NULL;
    if (m_pDataSource != NULL)
    {
        // The three lookups are lambdas so that row and column settings are fetched only when the
        // sources before them gave nothing.
        auto cell = [&]() { return StoredClass(GetCellSettings(nRow, nCol, nSheet), m_classNames, m_registeredClasses); };
        auto row = [&]() {
            CZKRowSettings* p = GetRowSettings(nRow, nSheet);
            return StoredClass(p != NULL ? &p->m_settings : NULL, m_classNames, m_registeredClasses);
        };
        auto col = [&]() {
            CZKColumnSettings* p = GetColumnSettings(nCol, nSheet);
            return StoredClass(p != NULL ? &p->m_settings : NULL, m_classNames, m_registeredClasses);
        };
        pClass = cell();
        if (pClass == NULL)
        {
            // A data cell asks its column before its row, and a corner cell its row before its
            // column. A cell in just one header asks only the side that runs along that header:
            // with one fixed row and one fixed column, row 0, column 4 asks row 0 alone.
            if (!bFixedRow && !bFixedCol)
            {
                pClass = col();
                if (pClass == NULL)
                    pClass = row();
            }
            else if (bFixedRow && !bFixedCol)
                pClass = row();
            else if (!bFixedRow && bFixedCol)
                pClass = col();
            else
            {
                pClass = row();
                if (pClass == NULL)
                    pClass = col();
            }
        }
    }
    else
    {
        // Ranges are searched from the last added, so where two overlap the later one wins. The
        // class array runs parallel to the rectangles, and an index beyond its end gives no class.
        for (INT_PTR i = m_rangeRects.GetSize() - 1; i >= 0 && pClass == NULL; i--)
        {
            const RECT* pRange = (const RECT*)m_rangeRects[i];
            if (pRange->left <= nCol && nCol <= pRange->right && pRange->top <= nRow && nRow <= pRange->bottom &&
                i < m_rangeClasses.GetSize())
                pClass = GetRegisteredClass((POSITION)m_rangeClasses[i]);
        }
        void* entry = NULL;
        // Taken together, the two tests skip the row class only for a cell in a fixed column
        // outside the fixed rows. For data cells the row comes before the column here, the reverse
        // of the order used with a data source.
        if (pClass == NULL && !bFixedCol && m_rowClasses.Lookup(nRow, entry))
            pClass = GetRegisteredClass((POSITION)entry);
        else if (pClass == NULL && bFixedCol && bFixedRow && m_rowClasses.Lookup(nRow, entry))
            pClass = GetRegisteredClass((POSITION)entry);
        if (pClass == NULL && !bFixedRow && m_colClasses.Lookup(nCol, entry))
            pClass = GetRegisteredClass((POSITION)entry);
    }
    if (pClass == NULL)
        pClass = m_pDefaultClass;
    return const_cast<CRuntimeClass*>(pClass);
}

// Fills only the live row map, which GetCellClass reads when there is no data source. Both ends
// are included, and later calls overwrite earlier entries. SetRowsCellObject is the variant that
// also writes stored settings.
void CZKGridEngine::SetRowsCellClassLive(int nFirst, int nLast, const CRuntimeClass* pRecord, BOOL bRedraw)
{
    POSITION entry = RegisterCellClass(pRecord);
    if (entry == NULL)
        return;
    for (int nRow = nFirst; nRow <= nLast; nRow++)
        m_rowClasses.SetAt(nRow, entry);
    m_bForceRebuild = TRUE;
    if (bRedraw)
        ApplyUpdateHint(this, 0, NULL);
}

void CZKGridEngine::SetColumnsCellClassLive(int nFirst, int nLast, const CRuntimeClass* pRecord, BOOL bRedraw)
{
    POSITION entry = RegisterCellClass(pRecord);
    if (entry == NULL)
        return;
    for (int nCol = nFirst; nCol <= nLast; nCol++)
        m_colClasses.SetAt(nCol, entry);
    // The rebuild mark is set whatever bRedraw says; the flag governs only the update hint.
    m_bForceRebuild = TRUE;
    if (bRedraw)
        ApplyUpdateHint(this, 0, NULL);
}

void CZKGridEngine::SetDefaultCellClass(const CRuntimeClass* pRecord, BOOL bRedraw)
{
    m_bForceRebuild = TRUE;
    // The default is always the registry's own copy of the record.
    POSITION entry = RegisterCellClass(pRecord);
    // A NULL record leaves the previous default in force.
    if (entry != NULL)
        m_pDefaultClass = GetRegisteredClass(entry);
    if (bRedraw)
        ApplyUpdateHint(this, 0, NULL);
}

// The name is written to the sheet's grid settings before any check, so FALSE does not mean that
// nothing was stored. For the current sheet, TRUE means the live default was switched as well.
BOOL CZKGridEngine::SetDefaultCellObjectName(CString name, int nSheet)
{
    const int nResolved = ResolveSheet(nSheet);
    const BOOL bCurrent = nSheet == -1 || nResolved == m_nCurrentSheet;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nResolved))
        pSettings->m_strDefaultCellClass = name;
    void* entry = NULL;
    const BOOL bRegistered = m_classNames.Lookup(name, entry);
    if (CZKGCOMappings* pMappings = GetSheetGCOMappings(nResolved))
    {
        BOOL bListed = FALSE;
        for (INT_PTR i = 0; i < pMappings->m_classNames.GetSize() && !bListed; i++)
            bListed = pMappings->m_classNames[i] == name;
        // Where the sheet has mappings, only a name listed there, in exact case, can become its
        // default.
        if (!bListed)
            return FALSE;
        pMappings->m_strDefaultClass = name;
        // Another sheet needs just the stored name; the live default class belongs to the current
        // sheet.
        if (!bCurrent)
            return TRUE;
    }
    else if (!bCurrent)
        return FALSE;
    if (!bRegistered)
        return FALSE;
    SetDefaultCellClass(GetRegisteredClass((POSITION)entry), FALSE);
    return TRUE;
}

namespace
{
// How far a row or column assignment reaches into single cells: the grid's
// count of the sheet or the data's extent, whichever is larger (cell
// settings may lie beyond the cells that hold data).
int SheetExtent(CZKGridEngine* pEngine, CZKDataSource* pDataSource, int nSheet, BOOL bRows)
{
    int n = bRows ? pDataSource->GetRowCount(nSheet) : pDataSource->GetColCount(nSheet);
    int nGrid = 0;
    if (CZKGridSettings* pSettings = pEngine->GetSheetGridSettings(nSheet))
        nGrid = bRows ? pSettings->m_nRows : pSettings->m_nCols;
    // The current sheet's live count can be ahead of its stored one. With 100 data rows, 200
    // stored and 250 live, the extent is 250.
    if (nSheet == pEngine->m_nCurrentSheet)
    {
        const int nLive = bRows ? pEngine->m_nRows : pEngine->m_nCols;
        if (nLive > nGrid)
            nGrid = nLive;
    }
    return n > nGrid ? n : nGrid;
}
}

// An unregistered name changes nothing. Otherwise the class goes into the live map for the current
// sheet and, with a data source, into the settings of each row from nFirst to nLast.
BOOL CZKGridEngine::SetRowsCellObject(int nFirst, int nLast, CString className, int nSheet)
{
    void* entry = NULL;
    if (!m_classNames.Lookup(className, entry))
        return FALSE;
    const int nResolved = ResolveSheet(nSheet);
    const BOOL bCurrent = nSheet == -1 || nResolved == m_nCurrentSheet;
    for (int nRow = nFirst; nRow <= nLast; nRow++)
    {
        if (bCurrent)
            m_rowClasses.SetAt(nRow, entry);
        if (m_pDataSource == NULL)
            continue;
        CZKRowSettings* pStored = GetRowSettings(nRow, nResolved);
        CZKRowSettings* pRow = pStored != NULL ? pStored : new CZKRowSettings;
        pRow->m_settings.SetCellObjectName(className);
        SetRowSettings(nRow, &pRow, nResolved);
        // A row's class replaces the classes of its single cells.
        const int nCols = SheetExtent(this, m_pDataSource, nResolved, FALSE);
        // GetCellClass asks the cell's own settings first, so a bit left set here would hide the
        // row's new class.
        for (int nCol = 0; nCol < nCols; nCol++)
            if (CZKCellSettings* pCell = GetCellSettings(nRow, nCol, nResolved))
                pCell->m_dwMask &= ~(DWORD)CZKCellSettings::maskCellClass;
    }
    m_bForceRebuild = TRUE;
    RefreshCellList(0, 0);
    InvalidateRows(nFirst, nLast, 0);
    return TRUE;
}

BOOL CZKGridEngine::SetColumnsCellObject(int nFirst, int nLast, CString className, int nSheet)
{
    void* entry = NULL;
    if (!m_classNames.Lookup(className, entry))
        return FALSE;
    const int nResolved = ResolveSheet(nSheet);
    const BOOL bCurrent = nSheet == -1 || nResolved == m_nCurrentSheet;
    for (int nCol = nFirst; nCol <= nLast; nCol++)
    {
        // The live map describes the current sheet only; an entry made for another sheet would
        // change the cells now shown.
        if (bCurrent)
            m_colClasses.SetAt(nCol, entry);
        if (m_pDataSource == NULL)
            continue;
        CZKColumnSettings* pStored = GetColumnSettings(nCol, nResolved);
        CZKColumnSettings* pColumn = pStored != NULL ? pStored : new CZKColumnSettings;
        pColumn->m_settings.SetCellObjectName(className);
        SetColumnSettings(nCol, &pColumn, nResolved);
        const int nRows = SheetExtent(this, m_pDataSource, nResolved, TRUE);
        // Clearing the cells' own class bits lets the column's class take effect, as it is the
        // next source GetCellClass asks for a data cell.
        for (int nRow = 0; nRow < nRows; nRow++)
            if (CZKCellSettings* pCell = GetCellSettings(nRow, nCol, nResolved))
                pCell->m_dwMask &= ~(DWORD)CZKCellSettings::maskCellClass;
    }
    m_bForceRebuild = TRUE;
    RefreshCellList(0, 0);
    InvalidateColumns(nFirst, nLast, 0);
    return TRUE;
}
