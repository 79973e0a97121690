/*
 * Stores one sheet sparsely: m_cells maps a column to an inner map, which maps a row to its cell,
 * and two further maps hold row and column settings. The sheet deletes these objects when it goes.
 * Storing a cell or setting raises the extents at once, while removals and reads just clear
 * m_bExtentsExact, so that the next count request walks the maps again. The typed getters and
 * setters replace a cell by one of the wanted class where needed. Serialize gathers settings and
 * columns in owning lists before it moves them into the maps.
 */
#include "grid/data/Sheet.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/CellDataObject.h"
#include "grid/data/CellFloat.h"
#include "grid/data/CellInt.h"
#include "grid/data/CellTime.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/data/ZKRowSettings.h"

#include <memory>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CSheet, CObject, 1)

namespace
{
void DiscardObject(CObject* pOb)
{
    delete pOb;
}

// Deletes every object a map holds and empties it.
void DeleteValues(CSheetMap& map)
{
    // GetNextAssoc has moved pos on before the object is deleted, so the walk does not depend on
    // the deleted object.
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        int key;
        CObject* pOb;
        map.GetNextAssoc(pos, key, pOb);
        delete pOb;
    }
    map.RemoveAll();
}

// Deletes a column together with its cells; a plain delete of the inner map would leave the cells
// without an owner.
void DiscardCellMap(CObject* pOb)
{
    CSheetMap* inner = static_cast<CSheetMap*>(pOb);
    DeleteValues(*inner);
    delete inner;
}

// Entries read from a body, owned until they are stored.
class CReadEntries
{
public:
    // The discard function says how an entry dies: DiscardObject for settings, DiscardCellMap for
    // a column, whose cells must go with it.
    explicit CReadEntries(void (*discard)(CObject*)) : m_discard(discard) {}
    ~CReadEntries()
    {
        for (const std::pair<int, CObject*>& e : m_entries)
            if (e.second != NULL)
                m_discard(e.second);
    }
    // Owns pOb from the call on, even when the list cannot grow, so the caller can release its own
    // pointer in the argument.
    void Add(int key, CObject* pOb)
    {
        try
        {
            m_entries.emplace_back(key, pOb);
        }
        catch (...)
        {
            m_discard(pOb);
            throw;
        }
    }

    std::vector<std::pair<int, CObject*>> m_entries;

private:
    void (*m_discard)(CObject*);
};

// The smallest row or column settings entry: DWORD index and a version word.
const ULONGLONG kMinSettingsEntryBytes = 6;
// The smallest stored cell: DWORD row, a class reference and a version word.
const UINT kMinCellBytes = 8;
// Chains of consecutive keys: the framework hashes an int key as key >> 4,
// so sixteen neighbouring rows always share a bucket.
const UINT kKeysPerBucket = 16;
const UINT kDefaultTableSize = 17;
// Entries of a column read from a file are allocated this many at a time at most.
const DWORD kMaxLoadBlock = 256;
}

CSheet::CSheet()
    : m_dwItemData(0), m_pOwner(NULL), m_nRowExtent(0), m_nColExtent(0), m_pGridSettings(NULL),
      m_pGCOMappings(NULL), m_bExtentsExact(TRUE)
{
}

// Settings maps are one level deep and need just DeleteValues, but the cells lie two levels down,
// so DeleteAllCells handles them.
CSheet::~CSheet()
{
    delete m_pGridSettings;
    delete m_pGCOMappings;
    DeleteAllCells();
    DeleteValues(m_rowSettings);
    DeleteValues(m_colSettings);
}

// Finds an odd table size that leaves at most 32 entries per bucket on average, two runs of
// sixteen neighbouring keys. The default 17 serves up to 544 entries; for 545 the loop computes
// 545 / 16 = 34, made odd as 35, which serves up to 1120. The 64-bit size keeps the products from
// wrapping.
UINT CSheet::TableSizeFor(UINT count)
{
    ULONGLONG size = kDefaultTableSize;
    while (count > size * 2 * kKeysPerBucket)
        size = ((size * 2 * kKeysPerBucket + 1) / kKeysPerBucket) | 1;
    return (UINT)size;
}

// Sets an entry and rebuilds the table once it holds more than 32 entries per bucket. A value
// already under the key is overwritten, not deleted, so callers deal with the old object first. A
// rebuild invalidates any POSITION held on the map.
void CSheet::StoreEntry(CSheetMap& map, int key, CObject* value)
{
    map.SetAt(key, value);
    UINT count = (UINT)map.GetCount();
    if (count <= map.GetHashTableSize() * 2 * kKeysPerBucket)
        return;

    std::vector<std::pair<int, CObject*>> entries;
    entries.reserve(count);
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        int k;
        CObject* pOb;
        map.GetNextAssoc(pos, k, pOb);
        entries.emplace_back(k, pOb);
    }
    // The objects live on in the list; just the map's own entries go, so that the table can be
    // made anew.
    map.RemoveAll();
    map.InitHashTable(TableSizeFor(count));
    // Last first suits a map that puts a new key at the head of its bucket chain, as MFC's CMap
    // does: entries that share a bucket then keep their relative order.
    for (size_t i = entries.size(); i-- > 0;)
        map.SetAt(entries[i].first, entries[i].second);
}

void CSheet::StoreAsWritten(CSheetMap& map, std::vector<std::pair<int, CObject*>>& entries,
                            void (*discard)(CObject*))
{
    if (map.IsEmpty())
    {
        // Sized for the full list beforehand, because the single-entry overload appends without
        // ever growing the table.
        map.InitHashTable(TableSizeFor((UINT)entries.size()));
        for (std::pair<int, CObject*>& e : entries)
        {
            CObject* pOb = e.second;
            // The list lets go first: the call below discards the object itself if it fails, and
            // the list's destructor would otherwise discard it a second time.
            e.second = NULL;
            StoreAsWritten(map, e.first, pOb, discard);
        }
        entries.clear();
        return;
    }
    // Into a map that holds entries already, each entry replaces them.
    for (size_t i = 0; i < entries.size(); i++)
    {
        CObject* pOld;
        if (map.Lookup(entries[i].first, pOld))
            discard(pOld);
        StoreEntry(map, entries[i].first, entries[i].second);
    }
    entries.clear();
}

// Appends one entry and owns value from the call on. If a key comes twice, the later object stays
// and the earlier one is discarded.
void CSheet::StoreAsWritten(CSheetMap& map, int key, CObject* value, void (*discard)(CObject*))
{
    void** pSlot;
    try
    {
        pSlot = &map.AppendAt((void*)(INT_PTR)key);
    }
    catch (...)
    {
        discard(value);
        throw;
    }
    // A new slot holds NULL, and no stored entry is NULL.
    if (*pSlot != NULL)
        discard((CObject*)*pSlot);
    *pSlot = value;
}

// The cast needs no check because m_cells receives nothing but inner maps, from GetOrAddColumnMap
// and from Serialize.
CSheetMap* CSheet::GetColumnMap(int col) const
{
    CObject* pOb;
    if (!m_cells.Lookup(col, pOb))
        return NULL;
    return static_cast<CSheetMap*>(pOb);
}

// Makes the column on demand. SetCell leaves the inner map in place when its last cell is removed;
// an empty one adds nothing to the extents.
CSheetMap* CSheet::GetOrAddColumnMap(int col)
{
    CSheetMap* inner = GetColumnMap(col);
    if (inner == NULL)
    {
        inner = new CSheetMap;
        StoreEntry(m_cells, col, inner);
    }
    return inner;
}

void CSheet::DeleteCellMap(CSheetMap* inner)
{
    if (inner != NULL)
        DiscardCellMap(inner);
}

void CSheet::DeleteAllCells()
{
    POSITION pos = m_cells.GetStartPosition();
    while (pos != NULL)
    {
        int col;
        CObject* pOb;
        m_cells.GetNextAssoc(pos, col, pOb);
        DeleteCellMap(static_cast<CSheetMap*>(pOb));
    }
    m_cells.RemoveAll();
    // The extents may now be too high. They are not recomputed here but at the next count request.
    m_bExtentsExact = FALSE;
}

// An extent is the highest index in use: a cell at row 7, column 3 of an empty sheet makes them 7
// and 3. This can raise an extent but not lower it, which is why removals need the full walk.
void CSheet::RaiseExtents(int row, int col)
{
    if (row > m_nRowExtent)
        m_nRowExtent = row;
    if (col > m_nColExtent)
        m_nColExtent = col;
}

void CSheet::EnsureExtents()
{
    if (!m_bExtentsExact)
        RecalcExtents(&m_cells);
}

// Rebuilds both extents from zero out of the given cells, or the sheet's own for NULL, plus the
// row and column settings.
void CSheet::RecalcExtents(CSheetMap* cells)
{
    if (cells == NULL)
        cells = &m_cells;
    m_nRowExtent = 0;
    m_nColExtent = 0;

    POSITION pos = cells->GetStartPosition();
    while (pos != NULL)
    {
        int col;
        CObject* pOb;
        cells->GetNextAssoc(pos, col, pOb);
        CSheetMap* inner = static_cast<CSheetMap*>(pOb);
        POSITION posRow = inner->GetStartPosition();
        while (posRow != NULL)
        {
            int row;
            CObject* pCell;
            inner->GetNextAssoc(posRow, row, pCell);
            // The map keys decide where a cell is; the position inside the cell is a copy, brought
            // into line here.
            static_cast<CCellDataObject*>(pCell)->SetRowCol(row, col);
            RaiseExtents(row, col);
        }
    }

    // Settings count even where no cell exists: settings for column 9 alone give a column extent
    // of 9.
    pos = m_colSettings.GetStartPosition();
    while (pos != NULL)
    {
        int col;
        CObject* pOb;
        m_colSettings.GetNextAssoc(pos, col, pOb);
        RaiseExtents(0, col);
    }
    pos = m_rowSettings.GetStartPosition();
    while (pos != NULL)
    {
        int row;
        CObject* pOb;
        m_rowSettings.GetNextAssoc(pos, row, pOb);
        RaiseExtents(row, 0);
    }
    if (cells == &m_cells)
        m_bExtentsExact = TRUE;
}

// Every cell's row and column are set whenever it is stored, so the extents
// need the walk only after something was removed or read.
int CSheet::GetRowCount()
{
    EnsureExtents();
    return m_nRowExtent;
}

int CSheet::GetColCount()
{
    EnsureExtents();
    return m_nColExtent;
}

// Numbers the columns so that the one at offset maps to 0, making settings where there are none.
// With count 3 and offset 1, columns 0 to 3 get -1, 0, 1 and 2.
void CSheet::InitColumnMapping(int count, int offset)
{
    // Both the sum and the loop counter are 64-bit, so neither overflows when count is close to
    // INT_MAX.
    long long end = (long long)count + offset;
    for (long long c = 0; c < end && c <= INT_MAX; c++)
    {
        CZKColumnSettings* settings = GetColumnSettings((int)c);
        if (settings == NULL)
        {
            settings = new CZKColumnSettings;
            SetColumnSettings((int)c, settings);
        }
        settings->m_nMapping = (int)(c - offset);
    }
}

void CSheet::SetColumnMapping(int col, int value, int)
{
    CZKColumnSettings* settings = GetColumnSettings(col);
    if (settings == NULL)
    {
        settings = new CZKColumnSettings;
        SetColumnSettings(col, settings);
    }
    settings->m_nMapping = value;
}

int CSheet::GetColumnMapping(int col)
{
    CZKColumnSettings* settings = GetColumnSettings(col);
    return settings != NULL ? settings->m_nMapping : -1;
}

DWORD_PTR CSheet::GetItemData() { return m_dwItemData; }
void CSheet::SetItemData(DWORD_PTR data) { m_dwItemData = data; }

CZKDatabaseRequest* CSheet::GetDatabaseRequest() { return &m_request; }

void CSheet::SetDatabaseRequest(const CZKDatabaseRequest* request)
{
    // NULL keeps the present request; otherwise its content is assigned, and the caller's object
    // stays the caller's.
    if (request != NULL)
        m_request = *request;
}

CCellDataObject* CSheet::GetCell(int row, int col)
{
    CSheetMap* inner = GetColumnMap(col);
    CObject* pOb;
    if (inner == NULL || !inner->Lookup(row, pOb))
        return NULL;
    return static_cast<CCellDataObject*>(pOb);
}

// Takes the cell over and deletes the one it replaces, so a pointer from an earlier GetCell may be
// dead afterwards. NULL removes the cell.
void CSheet::SetCell(int row, int col, CCellDataObject* cell)
{
    if (cell == NULL)
    {
        CSheetMap* inner = GetColumnMap(col);
        CObject* pOld;
        if (inner != NULL && inner->Lookup(row, pOld))
        {
            inner->RemoveKey(row);
            delete pOld;
            // The removed cell may have been the one that set an extent.
            m_bExtentsExact = FALSE;
        }
        return;
    }

    RaiseExtents(row, col);
    CSheetMap* inner = GetOrAddColumnMap(col);
    CObject* pOld;
    if (inner->Lookup(row, pOld))
    {
        // Storing the cell already there must not delete it. A different cell takes over the
        // existing key, so the map does not grow and SetAt is enough.
        if (pOld != cell)
        {
            delete pOld;
            inner->SetAt(row, cell);
        }
    }
    else
    {
        StoreEntry(*inner, row, cell);
    }
    cell->SetRowCol(row, col);
}

void CSheet::GetCellItemData(int row, int col, INT_PTR* data)
{
    if (data == NULL)
        return;
    CCellDataObject* cell = GetCell(row, col);
    *data = cell != NULL ? cell->GetItemData() : 0;
}

void CSheet::SetCellItemData(int row, int col, const INT_PTR* data)
{
    // NULL changes nothing and creates no cell; to clear the item data, pass a pointer to 0.
    if (data == NULL)
        return;
    CCellDataObject* cell = GetCell(row, col);
    if (cell == NULL)
    {
        cell = new CCellDataObject;
        SetCell(row, col, cell);
    }
    cell->SetItemData(*data);
}

void CSheet::SetCellText(int row, int col, CString text)
{
    CCellDataObject* cell = GetCell(row, col);
    if (cell == NULL)
    {
        cell = new CCellDataObject;
        SetCell(row, col, cell);
    }
    // The call is virtual: a typed cell keeps its class and parses the text, so "42" put into a
    // CCellInt also sets its value to 42.
    cell->SetText(text);
}

void CSheet::GetCellText(int row, int col, CString& text)
{
    text.Empty();
    CCellDataObject* cell = GetCell(row, col);
    if (cell != NULL)
        text = cell->GetText();
}

// Returns a cell of the wanted class for a caller about to set its value, creating one if the
// place is empty. A cell that already has the class, or one derived from it, is returned as it is.
CCellDataObject* CSheet::MakeTypedCell(int row, int col, CRuntimeClass* pClass)
{
    CCellDataObject* old = GetCell(row, col);
    if (old != NULL && old->IsKindOf(pClass))
        return old;

    CCellDataObject* typed = static_cast<CCellDataObject*>(pClass->CreateObject());
    if (old != NULL)
    {
        // The old text is dropped: the typed value replaces it.
        typed->SetItemData(old->GetItemData());
        // Detached rather than copied: SetCell below deletes the old cell along with any settings
        // it still holds.
        typed->SetSettings(old->DetachSettings());
    }
    SetCell(row, col, typed);
    return typed;
}

// Turns an existing cell into the wanted class by way of its text, and returns NULL for an empty
// place without creating a cell. Reading can thus change the sheet: GetCellInt on a plain cell
// "12.7" leaves a CCellInt of value 12, whose text then reads "12".
CCellDataObject* CSheet::ConvertCell(int row, int col, CRuntimeClass* pClass)
{
    CCellDataObject* old = GetCell(row, col);
    if (old == NULL || old->IsKindOf(pClass))
        return old;

    CCellDataObject* typed = static_cast<CCellDataObject*>(pClass->CreateObject());
    // The text as shown: a typed cell that was never shown has no stored text.
    typed->SetText(old->GetText());
    typed->SetItemData(old->GetItemData());
    typed->SetSettings(old->DetachSettings());
    // Deletes the old cell, so its text, item data and settings have to be taken over before this.
    SetCell(row, col, typed);
    return typed;
}

void CSheet::SetCellInt(int row, int col, const int* value)
{
    if (value == NULL)
        return;
    static_cast<CCellInt*>(MakeTypedCell(row, col, RUNTIME_CLASS(CCellInt)))->SetValue(*value);
}

void CSheet::GetCellInt(int row, int col, int* value)
{
    if (value == NULL)
        return;
    *value = 0;
    CCellDataObject* cell = ConvertCell(row, col, RUNTIME_CLASS(CCellInt));
    if (cell != NULL)
        *value = static_cast<CCellInt*>(cell)->GetValue();
}

void CSheet::SetCellFloat(int row, int col, const double* value)
{
    if (value == NULL)
        return;
    static_cast<CCellFloat*>(MakeTypedCell(row, col, RUNTIME_CLASS(CCellFloat)))->SetValue(*value);
}

void CSheet::GetCellFloat(int row, int col, double* value)
{
    if (value == NULL)
        return;
    *value = 0.0;
    CCellDataObject* cell = ConvertCell(row, col, RUNTIME_CLASS(CCellFloat));
    if (cell != NULL)
        *value = static_cast<CCellFloat*>(cell)->GetValue();
}

void CSheet::SetCellTime(int row, int col, const CZKDateTime* value)
{
    if (value == NULL)
        return;
    static_cast<CCellTime*>(MakeTypedCell(row, col, RUNTIME_CLASS(CCellTime)))->SetValue(*value);
}

void CSheet::GetCellTime(int row, int col, CZKDateTime* value)
{
    if (value == NULL)
        return;
    // For an empty place *value stays as the caller set it, whereas GetCellInt and GetCellFloat
    // give 0.
    CCellDataObject* cell = ConvertCell(row, col, RUNTIME_CLASS(CCellTime));
    if (cell != NULL)
        *value = static_cast<CCellTime*>(cell)->GetValue();
}

int CSheet::CellHook(int, int, int, int, int) { return 0; }

CString CSheet::GetName() { return m_strName; }
void CSheet::SetName(CString name) { m_strName = name; }

CZKGridSettings* CSheet::GetGridSettings() { return m_pGridSettings; }
// Just the pointer changes hands: the object replaced is not deleted here, while the destructor
// deletes the one held last. SetGCOMappings works the same way.
void CSheet::SetGridSettings(CZKGridSettings* settings) { m_pGridSettings = settings; }
CZKGCOMappings* CSheet::GetGCOMappings() { return m_pGCOMappings; }
void CSheet::SetGCOMappings(CZKGCOMappings* mappings) { m_pGCOMappings = mappings; }

CZKCellSettings* CSheet::GetCellSettings(int row, int col)
{
    CCellDataObject* cell = GetCell(row, col);
    return cell != NULL ? cell->GetSettings() : NULL;
}

CZKRowSettings* CSheet::GetRowSettings(int row)
{
    CObject* pOb;
    return m_rowSettings.Lookup(row, pOb) ? static_cast<CZKRowSettings*>(pOb) : NULL;
}

CZKColumnSettings* CSheet::GetColumnSettings(int col)
{
    CObject* pOb;
    return m_colSettings.Lookup(col, pOb) ? static_cast<CZKColumnSettings*>(pOb) : NULL;
}

// Row and column settings share the replacement rule: NULL removes, the same
// object stays, a different one replaces and deletes the old.
static BOOL ReplaceSetting(CSheetMap& map, int key, CObject* settings, void (*store)(CSheetMap&, int, CObject*))
{
    CObject* pOld = NULL;
    BOOL bHad = map.Lookup(key, pOld);
    if (settings == NULL)
    {
        if (bHad)
        {
            map.RemoveKey(key);
            delete pOld;
        }
        // TRUE reports that an entry was removed, the one outcome that can lower an extent; the
        // callers then mark the extents inexact.
        return bHad;
    }
    if (bHad && pOld == settings)
        return FALSE;
    if (bHad)
    {
        delete pOld;
        // The key exists, so the table cannot outgrow its size here; a new key goes through store,
        // which may rebuild it.
        map.SetAt(key, settings);
    }
    else
    {
        store(map, key, settings);
    }
    return FALSE;
}

void CSheet::SetRowSettings(int row, CZKRowSettings* settings)
{
    if (settings != NULL)
        RaiseExtents(row, 0);
    if (ReplaceSetting(m_rowSettings, row, settings, &CSheet::StoreEntry))
        m_bExtentsExact = FALSE;
}

void CSheet::SetColumnSettings(int col, CZKColumnSettings* settings)
{
    if (settings != NULL)
        RaiseExtents(0, col);
    if (ReplaceSetting(m_colSettings, col, settings, &CSheet::StoreEntry))
        m_bExtentsExact = FALSE;
}

// Both directions follow one order: name, request, flagged grid settings, flagged mappings, row
// settings, column settings, then each column with its cells. A change to one branch needs the
// same change in the other.
void CSheet::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        ar << m_strName;
        m_request.Serialize(ar);

        WriteFlag(ar, m_pGridSettings != NULL);
        if (m_pGridSettings != NULL)
            m_pGridSettings->Serialize(ar);
        WriteFlag(ar, m_pGCOMappings != NULL);
        if (m_pGCOMappings != NULL)
            m_pGCOMappings->Serialize(ar);

        WriteInt(ar, m_rowSettings.GetCount());
        POSITION pos = m_rowSettings.GetStartPosition();
        while (pos != NULL)
        {
            int row;
            CObject* pOb;
            m_rowSettings.GetNextAssoc(pos, row, pOb);
            WriteInt(ar, row);
            pOb->Serialize(ar);
        }

        WriteInt(ar, m_colSettings.GetCount());
        pos = m_colSettings.GetStartPosition();
        while (pos != NULL)
        {
            int col;
            CObject* pOb;
            m_colSettings.GetNextAssoc(pos, col, pOb);
            WriteInt(ar, col);
            pOb->Serialize(ar);
        }

        WriteInt(ar, m_cells.GetCount());
        pos = m_cells.GetStartPosition();
        while (pos != NULL)
        {
            int col;
            CObject* pOb;
            m_cells.GetNextAssoc(pos, col, pOb);
            CSheetMap* inner = static_cast<CSheetMap*>(pOb);
            WriteInt(ar, col);
            WriteInt(ar, inner->GetCount());
            POSITION posRow = inner->GetStartPosition();
            while (posRow != NULL)
            {
                int row;
                CObject* pCell;
                inner->GetNextAssoc(posRow, row, pCell);
                WriteInt(ar, row);
                // WriteObject records the class with the cell, so a CCellInt comes back as a
                // CCellInt.
                ar.WriteObject(pCell);
            }
        }
        return;
    }

    // Cells are dropped before the read, but row and column settings stay and are replaced key by
    // key.
    DeleteAllCells();
    WORD wVersion = ReadVersion(ar);
    ar >> m_strName;
    m_request.Serialize(ar);
    // Name and request are read whatever the version; the remaining parts are read for version 0.
    if (wVersion != 0)
        return;

    if (ReadFlag(ar) != 0)
    {
        // Settings already present are read into, so a pointer lent out by GetGridSettings stays
        // valid.
        if (m_pGridSettings == NULL)
            m_pGridSettings = new CZKGridSettings;
        m_pGridSettings->Serialize(ar);
    }
    if (ReadFlag(ar) != 0)
    {
        if (m_pGCOMappings == NULL)
            m_pGCOMappings = new CZKGCOMappings;
        m_pGCOMappings->Serialize(ar);
    }

    // What has been read is owned by a list until it is stored, so that a
    // failure further on leaves nothing behind.
    CReadEntries rowSettings(&DiscardObject);
    DWORD nCount = (DWORD)ReadInt(ar);
    // Tests the count against the least room its entries can take before any is read: 1000 entries
    // need 6000 bytes. The product is 64-bit so that a huge count cannot wrap to a small one.
    ar.CheckAvailable((ULONGLONG)nCount * kMinSettingsEntryBytes);
    for (DWORD i = 0; i < nCount; i++)
    {
        int row = ReadInt(ar);
        // Owns the settings while their Serialize may throw; release then hands them to Add, which
        // discards them if it fails.
        std::unique_ptr<CZKRowSettings> settings(new CZKRowSettings);
        settings->Serialize(ar);
        rowSettings.Add(row, settings.release());
    }
    StoreAsWritten(m_rowSettings, rowSettings.m_entries, &DiscardObject);

    CReadEntries colSettings(&DiscardObject);
    nCount = (DWORD)ReadInt(ar);
    ar.CheckAvailable((ULONGLONG)nCount * kMinSettingsEntryBytes);
    for (DWORD i = 0; i < nCount; i++)
    {
        int col = ReadInt(ar);
        std::unique_ptr<CZKColumnSettings> settings(new CZKColumnSettings);
        settings->Serialize(ar);
        colSettings.Add(col, settings.release());
    }
    StoreAsWritten(m_colSettings, colSettings.m_entries, &DiscardObject);

    CReadEntries columns(&DiscardCellMap);
    DWORD nCols = (DWORD)ReadInt(ar);
    // A column entry is at least its number and its cell count.
    ar.CheckAvailable((ULONGLONG)nCols * 8);
    for (DWORD i = 0; i < nCols; i++)
    {
        int col = ReadInt(ar);
        DWORD nCells = (DWORD)ReadInt(ar);
        ar.CheckAvailable((ULONGLONG)nCells * kMinCellBytes);
        // The count is known: the entries come in blocks that fit it. The
        // column map is new, so the cells go straight in, in the order
        // written (and belong to the column's entry if a later one fails).
        CSheetMap* inner = new CSheetMap(nCells < kMaxLoadBlock ? (int)nCells : (int)kMaxLoadBlock);
        columns.Add(col, inner);
        // Has to come before the first cell, since StoreAsWritten does not enlarge the table as it
        // fills.
        inner->InitHashTable(TableSizeFor(nCells));
        for (DWORD j = 0; j < nCells; j++)
        {
            int row = ReadInt(ar);
            CObject* pOb = ar.ReadOwnedObject(RUNTIME_CLASS(CCellDataObject));
            // A NULL must not get in: StoreAsWritten takes NULL to mean a new slot, and the walks
            // over the cells call through each pointer.
            if (pOb == NULL)
                AfxThrowArchiveException(CArchiveException::badClass);
            // The row and column keys of the sheet body override the position the cell read from
            // its own body.
            static_cast<CCellDataObject*>(pOb)->SetRowCol(row, col);
            StoreAsWritten(*inner, row, pOb, &DiscardObject);
        }
    }
    // DeleteAllCells has emptied m_cells, so the columns go in as written; if a column number
    // comes twice, the earlier one is discarded with its cells.
    StoreAsWritten(m_cells, columns.m_entries, &DiscardCellMap);
    // Cells and settings were stored without raising the extents, so the next count request has to
    // walk them.
    m_bExtentsExact = FALSE;
}
