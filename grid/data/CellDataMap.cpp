/*
 * Keeps a set of sheets in memory: the sheet objects sit in one array and their names in a
 * parallel one, beside a map of named valid-string lists and a set of default grid settings. Calls
 * about one sheet go through GetSheetAt and are passed on to that sheet; with a bad index they do
 * nothing or return a neutral value. The map owns its sheets and lists, and DeleteAll frees them.
 * Serialize writes and reads the content, and both CopyFrom and ImportFile end in it, so a member
 * left out there is neither saved nor copied.
 */
#include "grid/data/CellDataMap.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/CellDataObject.h"
#include "grid/data/Sheet.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/data/ZKValidStrings.h"

#include <memory>
#include <utility>
#include <vector>

// The schema number here belongs to the class record in the archive; the version word that
// SerializeBody writes is a separate one.
IMPLEMENT_SERIAL(CCellDataMap, CZKDataSource, 1)

namespace
{
// The smallest element of the sheet array: a class reference.
const ULONGLONG kMinSheetBytes = 2;
// The smallest list entry: an empty name and a version word.
const ULONGLONG kMinListBytes = 3;

// Nested bodies (cell settings naming their valid strings) find the map
// through the archive's document while its body runs, also when it fails.
class CDocumentScope
{
public:
    CDocumentScope(CArchive& ar, CObject* pDocument) : m_ar(ar), m_pSaved(ar.m_pDocument)
    {
        // The former document is put back by the destructor, so an outer body that uses the same
        // archive finds its own document again afterwards.
        ar.m_pDocument = pDocument;
    }
    ~CDocumentScope() { m_ar.m_pDocument = m_pSaved; }

private:
    // Held by reference: the archive must outlive the scope.
    CArchive& m_ar;
    CObject* m_pSaved;
};
}

CCellDataMap::CCellDataMap()
{
    m_bShowTabs = TRUE;
    m_bLoaded = FALSE;
    // Not the virtual one: a derived map makes its own sheets later.
    CCellDataMap::AddSheet("Sheet1", 0);
}

CCellDataMap::~CCellDataMap()
{
    CCellDataMap::DeleteAll();
}

// The range check that the per-sheet methods rely on. Index -1, as FindSheet returns for an
// unknown name, also ends here as NULL.
CSheet* CCellDataMap::GetSheetAt(int sheet) const
{
    if (sheet < 0 || sheet >= m_sheets.GetSize())
        return NULL;
    return static_cast<CSheet*>(m_sheets.GetAt(sheet));
}

// Takes over the sheet, which DeleteAll or DeleteSheet later deletes. The name is kept twice, in
// the sheet and in m_sheetNames, and both arrays must grow together so that one index serves both.
int CCellDataMap::AppendSheet(CSheet* pSheet, CString name, DWORD_PTR itemData)
{
    pSheet->SetName(name);
    pSheet->SetItemData(itemData);
    int index = m_sheets.Add(pSheet);
    m_sheetNames.Add(name);
    return index;
}

void CCellDataMap::InsertNewSheet(int index, CSheet* pSheet, CString name, DWORD_PTR itemData)
{
    pSheet->SetName(name);
    pSheet->SetItemData(itemData);
    // Beyond the end the arrays would get gaps: no sheet, no name.
    if (index > m_sheets.GetSize())
        index = m_sheets.GetSize();
    // With three sheets, index 9 becomes 3 (append) and index -1 becomes 0 (insert in front).
    if (index < 0)
        index = 0;
    m_sheets.InsertAt(index, pSheet);
    m_sheetNames.InsertAt(index, name);
}

// Copies field by field into the map's own settings, so the caller keeps its object. A field not
// listed here keeps its former value in the map; a new settings field needs a line of its own.
// NULL and the map's own settings are ignored.
void CCellDataMap::SetDefaultGridSettings(const CZKGridSettings* settings)
{
    if (settings == NULL || settings == &m_defaultGridSettings)
        return;
    CZKGridSettings& d = m_defaultGridSettings;
    const CZKGridSettings& s = *settings;
    d.m_bRecordMode = s.m_bRecordMode;
    d.m_bFitColumns = s.m_bFitColumns;
    d.m_crBack = s.m_crBack;
    d.m_bBorder = s.m_bBorder;
    d.m_nCols = s.m_nCols;
    d.m_nRows = s.m_nRows;
    d.m_bAllowRowResize = s.m_bAllowRowResize;
    d.m_bAllowColResize = s.m_bAllowColResize;
    d.m_bAllowRowSelect = s.m_bAllowRowSelect;
    d.m_bAllowColSelect = s.m_bAllowColSelect;
    d.m_nKeepScrollBars = s.m_nKeepScrollBars;
    d.m_bAllowDrag = s.m_bAllowDrag;
    d.m_crHeader = s.m_crHeader;
    d.m_nFixedCols = s.m_nFixedCols;
    d.m_nFixedRows = s.m_nFixedRows;
    d.m_nFrozenCols = s.m_nFrozenCols;
    d.m_nFrozenRows = s.m_nFrozenRows;
    d.m_logFont = s.m_logFont;
    d.m_nFontPointSize = s.m_nFontPointSize;
    d.m_crGridLine = s.m_crGridLine;
    d.m_bShowGridLines = s.m_bShowGridLines;
    d.m_bShowSelection = s.m_bShowSelection;
    d.m_nSelectionStyle = s.m_nSelectionStyle;
    d.m_nVertGridLineWidth = s.m_nVertGridLineWidth;
    d.m_nHorzGridLineWidth = s.m_nHorzGridLineWidth;
    d.m_bReservedOption = s.m_bReservedOption;
    d.m_bFocusOption = s.m_bFocusOption;
    d.m_bVertScrollBar = s.m_bVertScrollBar;
    d.m_bHorzScrollBar = s.m_bHorzScrollBar;
    d.m_bShowCurrentFrame = s.m_bShowCurrentFrame;
    d.m_nResizeZone = s.m_nResizeZone;
    d.m_bSplitterSync = s.m_bSplitterSync;
    d.m_crText = s.m_crText;
    d.m_bLiveThumbTrack = s.m_bLiveThumbTrack;
    d.m_crReserved = s.m_crReserved;
    d.m_nFirstScrollCol = s.m_nFirstScrollCol;
    d.m_nFirstScrollRow = s.m_nFirstScrollRow;
    d.m_strPrintCaption = s.m_strPrintCaption;
    d.m_nDefRowHeight = s.m_nDefRowHeight;
    d.m_nDefColWidth = s.m_nDefColWidth;
    d.m_fDefRowHeightPts = s.m_fDefRowHeightPts;
    d.m_fDefColWidthChars = s.m_fDefColWidthChars;
    d.m_nSizeUnitMode = s.m_nSizeUnitMode;
    d.m_strDefaultCellClass = s.m_strDefaultCellClass;
}

// The list is filed under the name it has at this moment; renaming it later does not move the
// entry. From here on the map owns it, since DeleteAll deletes what the map holds.
BOOL CCellDataMap::AddValidStrings(CZKValidStrings* list)
{
    if (list == NULL)
        return FALSE;
    // A list it replaces is not deleted: its owner may still use it.
    m_validStrings.SetAt(list->m_strName, list);
    return TRUE;
}

BOOL CCellDataMap::LookupValidStrings(CString name, CObject*& list)
{
    return m_validStrings.Lookup(name, list);
}

POSITION CCellDataMap::GetFirstValidStringsPosition()
{
    return m_validStrings.GetStartPosition();
}

// Start with the position from GetFirstValidStringsPosition and go on until pos is NULL. A NULL
// pos leaves name and list untouched.
void CCellDataMap::GetNextValidStrings(POSITION& pos, CString& name, CObject*& list)
{
    if (pos != NULL)
        m_validStrings.GetNextAssoc(pos, name, list);
}

void CCellDataMap::DataHook() {}

CZKDatabaseRequest* CCellDataMap::GetDatabaseRequest(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetDatabaseRequest() : NULL;
}

void CCellDataMap::SetDatabaseRequest(const CZKDatabaseRequest* request, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetDatabaseRequest(request);
}

// Replaces the content with that of a file. The file is first read completely into a separate map,
// so that a file that can't be opened, is damaged or has data after its root object raises an
// exception while this map still has its old content.
void CCellDataMap::ImportFile(CString path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error))
        throw error;

    // Declared outside the archive's block because the object is still needed after the archive is
    // gone; it is freed on every way out.
    std::unique_ptr<CObject> pRoot;
    {
        CArchive ar(&file, CArchive::load, 4096);
        try
        {
            // Read in part, a map would replace the content with what came
            // before the damage: such a file is refused.
            ZKArchive::CRefuseUnknownVersions refuse(ar);
            pRoot.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CCellDataMap)));
            ZKArchive::CheckAtEnd(ar);
            ar.Close();
        }
        catch (...)
        {
            // Abort drops the archive without the further exceptions that closing it could raise,
            // so the first error is the one passed on.
            ar.Abort();
            throw;
        }
    }
    file.Close();
    // A null root holds no map to take.
    if (pRoot == NULL)
        AfxThrowArchiveException(CArchiveException::badClass, path);
    // The content is taken over by another round of writing and reading, so the sheets and lists
    // here are new objects and the temporary map can be freed with its own.
    CopyFrom(static_cast<CCellDataMap*>(pRoot.get()));
}

void CCellDataMap::RecalcAllExtents()
{
    for (int i = 0; i < m_sheets.GetSize(); i++)
        RecalcSheetExtents(i);
}

// Reports no result and leaves the output arguments untouched.
BOOL CCellDataMap::GetValidationResult(int[2], int*, CString*, int*)
{
    return FALSE;
}

// Counts names, not sheet objects; this agrees with the sheets as long as both arrays are changed
// in step.
int CCellDataMap::GetSheetCount()
{
    return m_sheetNames.GetSize();
}

void CCellDataMap::AttachSheet(int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetOwner(this);
}

int CCellDataMap::GetRowCount(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetRowCount() : 0;
}

int CCellDataMap::GetColCount(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetColCount() : 0;
}

// Changes only the number in the sheet's grid settings: no cells are added or deleted here, and a
// sheet without grid settings is left as it is. SetColCount works the same way.
void CCellDataMap::SetRowCount(int count, int sheet)
{
    if (CZKGridSettings* settings = GetSheetGridSettings(sheet))
        settings->m_nRows = count;
}

void CCellDataMap::SetColCount(int count, int sheet)
{
    if (CZKGridSettings* settings = GetSheetGridSettings(sheet))
        settings->m_nCols = count;
}

CString CCellDataMap::GetSheetName(int sheet)
{
    if (sheet < 0 || sheet >= m_sheetNames.GetSize())
        return CString();
    return m_sheetNames.GetAt(sheet);
}

void CCellDataMap::SetSheetName(int sheet, CString name)
{
    CSheet* pSheet = GetSheetAt(sheet);
    // The name is changed in both places or in neither.
    if (pSheet == NULL || sheet >= m_sheetNames.GetSize())
        return;
    pSheet->SetName(name);
    m_sheetNames.SetAt(sheet, name);
}

// The comparison is case-sensitive. Nothing here keeps names unique, so with duplicates the first
// one is found.
int CCellDataMap::FindSheet(CString name)
{
    for (int i = 0; i < m_sheetNames.GetSize(); i++)
        if (m_sheetNames.GetAt(i) == name)
            return i;
    return -1;
}

void CCellDataMap::SheetHook(int) {}

void CCellDataMap::InsertSheet(int index, CString name, DWORD_PTR itemData)
{
    InsertNewSheet(index, new CSheet, name, itemData);
}

void CCellDataMap::ReservedNameOp(CString) {}

void CCellDataMap::DeleteSheet(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet == NULL)
        return;
    // Deleted in its place: whoever its nodes' listeners tell can still read it.
    delete pSheet;
    // The array holds plain pointers, so removing the entry frees nothing; the sheet had to be
    // deleted separately.
    m_sheets.RemoveAt(sheet);
    if (sheet < m_sheetNames.GetSize())
        m_sheetNames.RemoveAt(sheet);
}

// Moves a sheet together with its name. A positive delta counts positions as they were before the
// sheet is taken out, so a delta of 1 puts it back where it was.
void CCellDataMap::MoveSheet(int sheet, int delta)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet == NULL)
        return;
    // Read before the removal, after which the index belongs to the next sheet.
    CString name = GetSheetName(sheet);
    m_sheets.RemoveAt(sheet);
    if (sheet < m_sheetNames.GetSize())
        m_sheetNames.RemoveAt(sheet);

    // With sheets A B C D, moving A (0) by 2 leaves B C D and gives target 0 + 2 - 1 = 1, so B A C
    // D. Moving D (3) by -2 gives target 1, so A D B C. The sum is formed in 64 bits so that a
    // huge delta can't overflow before it is limited.
    long long target = delta >= 0 ? (long long)sheet + delta - 1 : (long long)sheet + delta;
    if (target < 0)
        target = 0;
    // The size is already one smaller here, so the limit puts the sheet at the very end.
    if (target > m_sheets.GetSize())
        target = m_sheets.GetSize();
    m_sheetNames.InsertAt((int)target, name);
    m_sheets.InsertAt((int)target, pSheet);
}

int CCellDataMap::AddSheet(CString name, DWORD_PTR itemData)
{
    return AppendSheet(new CSheet, name, itemData);
}

// An unknown name gives index -1, which RecalcSheetExtents ignores.
void CCellDataMap::RecalcSheetExtentsByName(CString name)
{
    RecalcSheetExtents(FindSheet(name));
}

void CCellDataMap::RecalcSheetExtents(int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->RecalcExtents(NULL);
}

// Frees the sheets first, then the lists that their cell settings can name. Pointers to sheets,
// cells or lists that callers got earlier are dead after this. The map has no sheet at all then,
// not even the one the constructor made.
void CCellDataMap::DeleteAll()
{
    for (int i = 0; i < m_sheets.GetSize(); i++)
        delete m_sheets.GetAt(i);
    m_sheets.RemoveAll();
    m_sheetNames.RemoveAll();

    POSITION pos = m_validStrings.GetStartPosition();
    while (pos != NULL)
    {
        CString name;
        CObject* pOb;
        m_validStrings.GetNextAssoc(pos, name, pOb);
        delete pOb;
    }
    // The entries still hold the deleted pointers until this call, so nothing may look up a list
    // in between.
    m_validStrings.RemoveAll();
}

void CCellDataMap::ReservedCellOpA(DWORD, DWORD) {}
void CCellDataMap::ReservedCellOpB(int, CString) {}
void CCellDataMap::ReservedCellOpC(int, CString) {}
void CCellDataMap::ReservedCellOpD(int, CString) {}
void CCellDataMap::ReservedCellOpE(int, CString) {}
void CCellDataMap::ReservedCellOpF(DWORD, DWORD) {}
void CCellDataMap::ReservedCellOpG(DWORD, DWORD) {}

DWORD_PTR CCellDataMap::GetSheetItemData(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetItemData() : 0;
}

void CCellDataMap::SetSheetItemData(DWORD_PTR data, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetItemData(data);
}

// Unlike the value getters below, this one clears the output first, so a missing sheet reads as an
// empty cell.
void CCellDataMap::GetCell(int row, int col, CCellDataObject** cell, int sheet)
{
    if (cell == NULL)
        return;
    *cell = NULL;
    if (CSheet* pSheet = GetSheetAt(sheet))
        *cell = pSheet->GetCell(row, col);
}

void CCellDataMap::SetCell(int row, int col, CCellDataObject* cell, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetCell(row, col, cell);
}

void CCellDataMap::SetCellItemData(int row, int col, const INT_PTR* data, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetCellItemData(row, col, data);
}

void CCellDataMap::GetCellItemData(int row, int col, INT_PTR* data, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->GetCellItemData(row, col, data);
}

void CCellDataMap::SetCellText(int row, int col, CString text, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetCellText(row, col, text);
}

// Without such a sheet the text keeps what the caller had in it, so set a default before the call.
// The getters for item data, int, float and time behave alike.
void CCellDataMap::GetCellText(int row, int col, CString& text, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->GetCellText(row, col, text);
}

void CCellDataMap::GetNewRowText(int, int, CString&, int) {}

void CCellDataMap::SetCellInt(int row, int col, const int* value, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetCellInt(row, col, value);
}

void CCellDataMap::GetCellInt(int row, int col, int* value, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->GetCellInt(row, col, value);
}

void CCellDataMap::SetCellFloat(int row, int col, const double* value, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetCellFloat(row, col, value);
}

void CCellDataMap::GetCellFloat(int row, int col, double* value, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->GetCellFloat(row, col, value);
}

void CCellDataMap::SetCellTime(int row, int col, const CZKDateTime* value, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetCellTime(row, col, value);
}

void CCellDataMap::GetCellTime(int row, int col, CZKDateTime* value, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->GetCellTime(row, col, value);
}

void CCellDataMap::DeleteRows(int first, int count, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->DeleteRows(first, count);
}

void CCellDataMap::InsertRows(int at, int count, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->InsertRows(at, count);
}

void CCellDataMap::OnRowsAppended(int, int) {}

void CCellDataMap::DeleteColumns(int first, int count, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->DeleteColumns(first, count);
}

void CCellDataMap::InsertColumns(int at, int count, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->InsertColumns(at, count);
}

void CCellDataMap::OnColumnsAppended(int, int) {}

void CCellDataMap::MoveRows(int first, int last, int dest, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->MoveRows(first, last, dest);
}

void CCellDataMap::MoveColumns(int first, int last, int dest, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->MoveColumns(first, last, dest);
}

void CCellDataMap::CopyRows(int first, int last, int dest, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->CopyRows(first, last, dest);
}

void CCellDataMap::CopyColumns(int first, int last, int dest, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->CopyColumns(first, last, dest);
}

void CCellDataMap::SetColumnMapping(int col, int value, int reserved, int sheet)
{
    if (CSheet* pSheet = GetSheetAt(sheet))
        pSheet->SetColumnMapping(col, value, reserved);
}

// Without such a sheet a column maps to itself. The second argument is not used.
int CCellDataMap::GetColumnMapping(int col, int, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetColumnMapping(col) : col;
}

CZKGridSettings* CCellDataMap::GetSheetGridSettings(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetGridSettings() : NULL;
}

CZKCellSettings* CCellDataMap::GetCellSettings(int row, int col, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetCellSettings(row, col) : NULL;
}

CZKGCOMappings* CCellDataMap::GetSheetGCOMappings(int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetGCOMappings() : NULL;
}

CZKRowSettings* CCellDataMap::GetRowSettings(int row, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetRowSettings(row) : NULL;
}

CZKColumnSettings* CCellDataMap::GetColumnSettings(int col, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    return pSheet != NULL ? pSheet->GetColumnSettings(col) : NULL;
}

// Takes over *settings and deletes the settings it replaces, so the caller must pass an object
// made with new and must not delete it. Passing the current object again changes nothing; without
// that check it would be deleted and then stored. A NULL in *settings removes the sheet's
// settings, while a NULL settings argument is ignored.
void CCellDataMap::SetSheetGridSettings(CZKGridSettings** settings, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet == NULL || settings == NULL || pSheet->GetGridSettings() == *settings)
        return;
    delete pSheet->GetGridSettings();
    pSheet->SetGridSettings(*settings);
}

void CCellDataMap::SetCellSettings(int row, int col, CZKCellSettings** settings, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet == NULL || settings == NULL)
        return;
    CCellDataObject* cell = pSheet->GetCell(row, col);
    if (cell == NULL)
    {
        // Removing the settings of an empty position leaves it empty.
        if (*settings == NULL)
            return;
        cell = new CCellDataObject;
        // The settings are put on this object after it is handed over, so the sheet must store the
        // object itself and not a copy.
        pSheet->SetCell(row, col, cell);
    }
    cell->SetSettings(*settings);
}

// Ownership follows the same rules as in SetSheetGridSettings.
void CCellDataMap::SetSheetGCOMappings(CZKGCOMappings** mappings, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet == NULL || mappings == NULL || pSheet->GetGCOMappings() == *mappings)
        return;
    delete pSheet->GetGCOMappings();
    pSheet->SetGCOMappings(*mappings);
}

// Here nothing is compared or deleted: what becomes of the former settings is left to the sheet.
// SetColumnSettings does the same.
void CCellDataMap::SetRowSettings(int row, CZKRowSettings** settings, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet != NULL && settings != NULL)
        pSheet->SetRowSettings(row, *settings);
}

void CCellDataMap::SetColumnSettings(int col, CZKColumnSettings** settings, int sheet)
{
    CSheet* pSheet = GetSheetAt(sheet);
    if (pSheet != NULL && settings != NULL)
        pSheet->SetColumnSettings(col, *settings);
}

// The record state and the record row live only in memory: SerializeBody does not write them, so
// CopyFrom and ImportFile leave them as they are.
void CCellDataMap::SetRecordState(int a, int b)
{
    m_nRecordStateA = a;
    m_nRecordStateB = b;
}

// Either pointer may be NULL when only the other value is wanted.
void CCellDataMap::GetRecordState(int* a, int* b)
{
    if (a != NULL)
        *a = m_nRecordStateA;
    if (b != NULL)
        *b = m_nRecordStateB;
}

void CCellDataMap::SetRecordRow(int row)
{
    m_nRecordRow = row;
}

// Stops at the shorter of the two arrays, so a name without a sheet gives NULL. With duplicate
// names the first one wins.
CSheet* CCellDataMap::GetSheet(CString name)
{
    for (int i = 0; i < m_sheetNames.GetSize() && i < m_sheets.GetSize(); i++)
        if (m_sheetNames.GetAt(i) == name)
            return static_cast<CSheet*>(m_sheets.GetAt(i));
    return NULL;
}

int CCellDataMap::ReservedSheetOp(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    return 0;
}

// Makes a deep copy by writing the source to memory and reading it back here. The former content
// is deleted on the way, and m_bLoaded becomes TRUE as after loading a file.
void CCellDataMap::CopyFrom(const CCellDataMap* source)
{
    if (source == NULL)
        return;
    CMemFile file(1024);
    {
        CArchive ar(&file, CArchive::store, 4096);
        // Named with its class, as is the reading call below, so both sides use the same format
        // even when either map is of a derived class. Storing changes only the archive, but
        // Serialize is not const, hence the cast.
        const_cast<CCellDataMap*>(source)->CCellDataMap::Serialize(ar);
        ar.Close();
    }
    // Reading must start where the writing began; the file position is at the end after storing.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, 4096);
    CCellDataMap::Serialize(ar);
    ar.Close();
}

void CCellDataMap::Serialize(CArchive& ar)
{
    CDocumentScope scope(ar, this);
    SerializeBody(ar);
}

// The order is version word, tab flag, lists, sheets, sheet names and default grid settings. The
// storing and loading halves must stay in step, and a change of the format needs a new version
// number in both.
void CCellDataMap::SerializeBody(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 1);
        WriteFlag(ar, m_bShowTabs);
        // A plain 32-bit count, while sheets and names use WriteCount; the reader has to use the
        // matching call for each.
        WriteInt(ar, m_validStrings.GetCount());
        POSITION pos = m_validStrings.GetStartPosition();
        while (pos != NULL)
        {
            CString name;
            CObject* pOb;
            m_validStrings.GetNextAssoc(pos, name, pOb);
            ar << name;
            // Only the list's body is written, without a class record, which is why the reader
            // makes the CZKValidStrings itself. Sheets go through WriteObject and carry their
            // class.
            pOb->Serialize(ar);
        }

        ar.WriteCount((DWORD)m_sheets.GetSize());
        for (int i = 0; i < m_sheets.GetSize(); i++)
            ar.WriteObject(m_sheets.GetAt(i));

        ar.WriteCount((DWORD)m_sheetNames.GetSize());
        for (int i = 0; i < m_sheetNames.GetSize(); i++)
            ar << m_sheetNames.GetAt(i);

        m_defaultGridSettings.Serialize(ar);
        return;
    }

    // Set before anything is read, so it stays TRUE even when the reading fails.
    m_bLoaded = TRUE;
    // The old content goes before the first field is read. An exception further down therefore
    // leaves the map partly filled; ImportFile avoids this by reading into a separate map.
    DeleteAll();
    m_sheetNames.RemoveAll();

    WORD wVersion = ReadVersion(ar, 1);
    // An unknown version that ReadVersion did not refuse leaves the map without sheets and lists,
    // and the rest of the body unread.
    if (wVersion != 0 && wVersion != 1)
        return;
    m_bShowTabs = ReadFlag(ar);

    // The lists are stored once all are read, in the order read (AppendAt),
    // so that the map iterates (and writes) them in that order again. A name
    // that comes twice keeps its later list; the earlier belongs to nobody.
    std::vector<std::pair<CString, CZKValidStrings*>> lists;
    // Owns the lists read so far: if a later one fails, they are deleted with it. Once a list is
    // in the map its pointer here is set to NULL, so the guard passes over it.
    struct CListsGuard
    {
        std::vector<std::pair<CString, CZKValidStrings*>>& lists;
        ~CListsGuard()
        {
            for (auto& e : lists)
                delete e.second;
        }
    } guard{lists};
    DWORD nLists = (DWORD)ReadInt(ar);
    // Checked before the loop, so that a damaged count is not taken at its word. The product is
    // formed in 64 bits: a count of 2,000,000,000 asks for 6,000,000,000 bytes, which would wrap
    // in 32 bits.
    ar.CheckAvailable((ULONGLONG)nLists * kMinListBytes);
    for (DWORD i = 0; i < nLists; i++)
    {
        CString name;
        ar >> name;
        std::unique_ptr<CZKValidStrings> list(new CZKValidStrings);
        // Set before Serialize, so the list already knows its map while its body is read.
        list->m_pOwner = this;
        list->m_nFlag = 1;
        list->Serialize(ar);
        lists.emplace_back(name, list.get());
        // Released only after the vector holds the pointer; if emplace_back throws, the unique_ptr
        // still frees the list.
        list.release();
    }
    for (auto& e : lists)
    {
        CObject*& slot = m_validStrings.AppendAt(e.first);
        // Frees the earlier list when the same name comes a second time.
        delete slot;
        slot = e.second;
        e.second = NULL;
    }

    DWORD nSheets = ar.ReadCount();
    ar.CheckAvailable((ULONGLONG)nSheets * kMinSheetBytes);
    for (DWORD i = 0; i < nSheets; i++)
    {
        // A null, a reference or anything but a sheet cannot stand here.
        CObject* pOb = ar.ReadOwnedObject(RUNTIME_CLASS(CSheet));
        if (pOb == NULL)
            AfxThrowArchiveException(CArchiveException::badClass);
        // Stored at once, so that a failure in a later sheet leaves this one to DeleteAll.
        m_sheets.Add(pOb);
    }

    DWORD nNames = ar.ReadCount();
    // Even an empty name takes one byte for its length, so there can't be more names than bytes.
    ar.CheckAvailable(nNames);
    for (DWORD i = 0; i < nNames; i++)
    {
        CString name;
        ar >> name;
        m_sheetNames.Add(name);
    }

    // Version 0 ends before the default settings; the map then keeps the ones it had.
    if (wVersion == 1)
        m_defaultGridSettings.Serialize(ar);

    // Sheet i must have name i: missing names are taken from the sheets,
    // names without a sheet are dropped.
    while (m_sheetNames.GetSize() > m_sheets.GetSize())
        m_sheetNames.RemoveAt(m_sheetNames.GetSize() - 1);
    // With three sheets and the names A and B, only i = 2 runs and adds the third sheet's own
    // name. Without this the index from FindSheet could miss a sheet.
    for (int i = m_sheetNames.GetSize(); i < m_sheets.GetSize(); i++)
        m_sheetNames.Add(static_cast<CSheet*>(m_sheets.GetAt(i))->GetName());
}
