// Row and column operations of CSheet: cells, row or column settings and the
// grid settings' row or column maps move together.

#include "grid/data/Sheet.h"

#include "grid/data/CellDataObject.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKGridSettings.h"
#include "grid/data/ZKIntMap.h"
#include "grid/data/ZKRowSettings.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
typedef std::pair<int, CObject*> Entry;

// Keys are moved with wrap-around arithmetic: a damaged file may hold keys
// near the ends of the int range.
int AddKey(int key, int delta)
{
    return (int)((unsigned)key + (unsigned)delta);
}

// The entries of a map whose keys lie in [from, to], in rising key order.
std::vector<Entry> EntriesInRange(const CSheetMap& map, long long from, long long to)
{
    std::vector<Entry> entries;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        int key;
        CObject* pOb;
        map.GetNextAssoc(pos, key, pOb);
        if (key >= from && key <= to)
            entries.emplace_back(key, pOb);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.first < b.first; });
    return entries;
}

// Moves each entry with a key in [from, to] by delta, one after another in
// the order that never lands on a key still to be moved (rising for a move
// down, falling for a move up). An entry that would land on one that stays
// is given to discard.
template <class Store, class Discard>
size_t ShiftKeys(CSheetMap& map, long long from, long long to, int delta, Store store, Discard discard)
{
    if (from > to)
        return 0;
    std::vector<Entry> entries = EntriesInRange(map, from, to);
    if (delta > 0)
        std::reverse(entries.begin(), entries.end());
    for (const Entry& e : entries)
    {
        map.RemoveKey(e.first);
        int key = AddKey(e.first, delta);
        CObject* pOld;
        if (map.Lookup(key, pOld))
        {
            discard(pOld);
            map.RemoveKey(key);
        }
        store(map, key, e.second);
    }
    return entries.size();
}

void RemoveIntRange(CZKIntMap& map, long long from, long long to)
{
    std::vector<int> keys;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        int key, value;
        map.GetNextAssoc(pos, key, value);
        if (key >= from && key <= to)
            keys.push_back(key);
    }
    for (int key : keys)
        map.RemoveKey(key);
}

typedef std::pair<int, int> IntEntry;

// The entries of an int map whose keys lie in [from, to], in rising order.
std::vector<IntEntry> IntEntriesInRange(const CZKIntMap& map, long long from, long long to)
{
    std::vector<IntEntry> entries;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL)
    {
        int key, value;
        map.GetNextAssoc(pos, key, value);
        if (key >= from && key <= to)
            entries.emplace_back(key, value);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Moves every entry with a key of from or more by delta, in the order that
// never lands on a key still to be moved.
void ShiftIntMap(CZKIntMap& map, long long from, int delta)
{
    std::vector<IntEntry> entries = IntEntriesInRange(map, from, INT_MAX);
    if (delta > 0)
        std::reverse(entries.begin(), entries.end());
    for (const IntEntry& e : entries)
    {
        map.RemoveKey(e.first);
        map.SetAt(AddKey(e.first, delta), e.second);
    }
}

// Takes the entries of [first, first + n) out of a map, keyed from 0.
std::vector<Entry> TakeBlock(CSheetMap& map, int first, int n)
{
    std::vector<Entry> block = EntriesInRange(map, first, (long long)first + n - 1);
    for (Entry& e : block)
    {
        map.RemoveKey(e.first);
        e.first = (int)((long long)e.first - first);
    }
    return block;
}

std::vector<IntEntry> TakeIntBlock(CZKIntMap& map, int first, int n)
{
    std::vector<IntEntry> block = IntEntriesInRange(map, first, (long long)first + n - 1);
    for (IntEntry& e : block)
    {
        map.RemoveKey(e.first);
        e.first = (int)((long long)e.first - first);
    }
    return block;
}

// The sources of a block [first, first + n) copied to dest, after the
// insertion at dest: keys in front of dest stayed, the others moved by n.
// So an overlapping copy reads the original entries, never a copy written
// before. Each source comes keyed by its place k in the block.
bool CopySourceIndex(long long key, int first, int n, int dest, int& k)
{
    long long original = key < dest ? key : key - n;
    if (key >= dest && key < (long long)dest + n)
        return false;    // a row (column) the insertion made
    if (original < first || original >= (long long)first + n)
        return false;
    k = (int)(original - first);
    return true;
}

std::vector<Entry> CopySources(const CSheetMap& map, int first, int n, int dest)
{
    std::vector<Entry> sources;
    // A few lookups beat a walk through a large map.
    if (n <= map.GetCount())
    {
        for (int k = 0; k < n; k++)
        {
            long long key = (long long)first + k;
            if (key >= dest)
                key += n;
            CObject* pOb;
            if (key >= INT_MIN && key <= INT_MAX && map.Lookup((int)key, pOb))
                sources.emplace_back(k, pOb);
        }
        return sources;
    }
    for (const Entry& e : EntriesInRange(map, INT_MIN, INT_MAX))
    {
        int k;
        if (CopySourceIndex(e.first, first, n, dest, k))
            sources.emplace_back(k, e.second);
    }
    return sources;
}

std::vector<IntEntry> IntCopySources(const CZKIntMap& map, int first, int n, int dest)
{
    std::vector<IntEntry> sources;
    for (const IntEntry& e : IntEntriesInRange(map, INT_MIN, INT_MAX))
    {
        int k;
        if (CopySourceIndex(e.first, first, n, dest, k))
            sources.emplace_back(k, e.second);
    }
    return sources;
}

void DeleteEntry(CObject* pOb)
{
    delete pOb;
}

// The row maps of grid settings (hidden rows, heights in pixels and in
// points) and the column maps (hidden columns, widths in pixels and in
// characters, layout widths).
const int kRowMaps = 3;
const int kColMaps = 4;

void RowMaps(CZKGridSettings* settings, CZKIntMap* maps[kRowMaps])
{
    maps[0] = &settings->m_hiddenRows;
    maps[1] = &settings->m_rowHeights;
    maps[2] = &settings->m_rowHeightsPts;
}

void ColMaps(CZKGridSettings* settings, CZKIntMap* maps[kColMaps])
{
    maps[0] = &settings->m_hiddenCols;
    maps[1] = &settings->m_colWidths;
    maps[2] = &settings->m_colWidthsChars;
    maps[3] = &settings->m_layoutColWidths;
}
}

void CSheet::DeleteRows(int first, int count)
{
    if (count < 1)
        return;
    EnsureExtents();
    long long end = (long long)first + count;    // one past the last deleted row

    auto storeCell = [](CSheetMap& map, int key, CObject* pOb) {
        StoreEntry(map, key, pOb);
        CCellDataObject* cell = static_cast<CCellDataObject*>(pOb);
        cell->SetRowCol(key, cell->GetCol());
    };

    POSITION pos = m_cells.GetStartPosition();
    while (pos != NULL)
    {
        int col;
        CObject* pOb;
        m_cells.GetNextAssoc(pos, col, pOb);
        if (col < 0 || col > m_nColExtent)
            continue;
        CSheetMap* inner = static_cast<CSheetMap*>(pOb);
        for (const Entry& e : EntriesInRange(*inner, first, end - 1))
        {
            inner->RemoveKey(e.first);
            delete e.second;
        }
        ShiftKeys(*inner, end, INT_MAX, -count, storeCell, DeleteEntry);
    }

    for (const Entry& e : EntriesInRange(m_rowSettings, first, end - 1))
    {
        m_rowSettings.RemoveKey(e.first);
        delete e.second;
    }
    ShiftKeys(m_rowSettings, end, INT_MAX, -count, StoreEntry, DeleteEntry);

    if (m_pGridSettings != NULL)
    {
        CZKIntMap* maps[kRowMaps];
        RowMaps(m_pGridSettings, maps);
        for (CZKIntMap* map : maps)
        {
            RemoveIntRange(*map, first, end - 1);
            ShiftIntMap(*map, end, -count);
        }
    }
    RecalcExtents(&m_cells);
}

void CSheet::InsertRows(int at, int count)
{
    if (count < 1)
        return;
    EnsureExtents();

    auto storeCell = [](CSheetMap& map, int key, CObject* pOb) {
        StoreEntry(map, key, pOb);
        CCellDataObject* cell = static_cast<CCellDataObject*>(pOb);
        cell->SetRowCol(key, cell->GetCol());
    };

    // Nothing in use lies at or beyond a row past the extent: inserting
    // there (as a new node's row copy does) moves no cell.
    size_t moved = 0;
    if (at <= m_nRowExtent)
    {
        POSITION pos = m_cells.GetStartPosition();
        while (pos != NULL)
        {
            int col;
            CObject* pOb;
            m_cells.GetNextAssoc(pos, col, pOb);
            if (col < 0 || col > m_nColExtent)
                continue;
            moved += ShiftKeys(*static_cast<CSheetMap*>(pOb), at, m_nRowExtent, count, storeCell, DeleteEntry);
        }
        moved += ShiftKeys(m_rowSettings, at, INT_MAX, count, StoreEntry, DeleteEntry);
    }

    if (m_pGridSettings != NULL)
    {
        CZKIntMap* maps[kRowMaps];
        RowMaps(m_pGridSettings, maps);
        for (CZKIntMap* map : maps)
            ShiftIntMap(*map, at, count);
    }
    if (moved != 0)
        RecalcExtents(&m_cells);
}

void CSheet::DeleteColumns(int first, int count)
{
    if (count < 1)
        return;
    EnsureExtents();
    long long end = (long long)first + count;

    for (const Entry& e : EntriesInRange(m_cells, first, end - 1))
    {
        m_cells.RemoveKey(e.first);
        DeleteCellMap(static_cast<CSheetMap*>(e.second));
    }
    // RecalcExtents below corrects the moved cells' column members.
    ShiftKeys(m_cells, end, m_nColExtent, -count, StoreEntry,
              [this](CObject* pOb) { DeleteCellMap(static_cast<CSheetMap*>(pOb)); });

    for (const Entry& e : EntriesInRange(m_colSettings, first, end - 1))
    {
        m_colSettings.RemoveKey(e.first);
        delete e.second;
    }
    ShiftKeys(m_colSettings, end, INT_MAX, -count, StoreEntry, DeleteEntry);

    if (m_pGridSettings != NULL)
    {
        CZKIntMap* maps[kColMaps];
        ColMaps(m_pGridSettings, maps);
        for (CZKIntMap* map : maps)
        {
            RemoveIntRange(*map, first, end - 1);
            ShiftIntMap(*map, end, -count);
        }
    }
    RecalcExtents(&m_cells);
}

void CSheet::InsertColumns(int at, int count)
{
    if (count < 1)
        return;
    EnsureExtents();

    size_t moved = 0;
    if (at <= m_nColExtent)
    {
        moved += ShiftKeys(m_cells, at, m_nColExtent, count, StoreEntry,
                           [this](CObject* pOb) { DeleteCellMap(static_cast<CSheetMap*>(pOb)); });
        moved += ShiftKeys(m_colSettings, at, INT_MAX, count, StoreEntry, DeleteEntry);
    }

    if (m_pGridSettings != NULL)
    {
        CZKIntMap* maps[kColMaps];
        ColMaps(m_pGridSettings, maps);
        for (CZKIntMap* map : maps)
            ShiftIntMap(*map, at, count);
    }
    if (moved != 0)
        RecalcExtents(&m_cells);
}

void CSheet::MoveColumns(int first, int last, int dest)
{
    long long n64 = (long long)last - first + 1;
    if (n64 < 1 || n64 > INT_MAX)
        return;
    int n = (int)n64;
    EnsureExtents();

    CZKIntMap* maps[kColMaps] = {};
    if (m_pGridSettings != NULL)
        ColMaps(m_pGridSettings, maps);
    std::vector<Entry> columns = TakeBlock(m_cells, first, n);
    std::vector<Entry> settings = TakeBlock(m_colSettings, first, n);
    std::vector<IntEntry> mapEntries[kColMaps];
    for (int m = 0; m < kColMaps; m++)
        if (maps[m] != NULL)
            mapEntries[m] = TakeIntBlock(*maps[m], first, n);
    m_bExtentsExact = FALSE;

    DeleteColumns(first, n);
    int t = first < dest ? AddKey(dest, -n) : dest;
    InsertColumns(t, n);

    for (const Entry& e : columns)
    {
        int col = AddKey(t, e.first);
        DeleteCellMap(GetColumnMap(col));
        m_cells.RemoveKey(col);
        StoreEntry(m_cells, col, e.second);
    }
    for (const Entry& e : settings)
        SetColumnSettings(AddKey(t, e.first), static_cast<CZKColumnSettings*>(e.second));
    for (int m = 0; m < kColMaps; m++)
        for (const IntEntry& e : mapEntries[m])
            maps[m]->SetAt(AddKey(t, e.first), e.second);
    RecalcExtents(&m_cells);
}

void CSheet::MoveRows(int first, int last, int dest)
{
    long long n64 = (long long)last - first + 1;
    if (n64 < 1 || n64 > INT_MAX)
        return;
    int n = (int)n64;
    EnsureExtents();
    int colExtent = m_nColExtent;

    struct AsideCell
    {
        int col;
        int k;
        CObject* cell;
    };
    std::vector<AsideCell> cells;
    POSITION pos = m_cells.GetStartPosition();
    while (pos != NULL)
    {
        int col;
        CObject* pOb;
        m_cells.GetNextAssoc(pos, col, pOb);
        if (col < 0 || col > colExtent)
            continue;
        for (const Entry& e : TakeBlock(*static_cast<CSheetMap*>(pOb), first, n))
            cells.push_back(AsideCell{col, e.first, e.second});
    }
    CZKIntMap* maps[kRowMaps] = {};
    if (m_pGridSettings != NULL)
        RowMaps(m_pGridSettings, maps);
    std::vector<Entry> settings = TakeBlock(m_rowSettings, first, n);
    std::vector<IntEntry> mapEntries[kRowMaps];
    for (int m = 0; m < kRowMaps; m++)
        if (maps[m] != NULL)
            mapEntries[m] = TakeIntBlock(*maps[m], first, n);
    m_bExtentsExact = FALSE;

    DeleteRows(first, n);
    int t = first < dest ? AddKey(dest, -n) : dest;
    InsertRows(t, n);

    // Cells go back in the order they were taken, rising rows per column.
    for (const AsideCell& a : cells)
        SetCell(AddKey(t, a.k), a.col, static_cast<CCellDataObject*>(a.cell));
    for (const Entry& e : settings)
        SetRowSettings(AddKey(t, e.first), static_cast<CZKRowSettings*>(e.second));
    for (int m = 0; m < kRowMaps; m++)
        for (const IntEntry& e : mapEntries[m])
            maps[m]->SetAt(AddKey(t, e.first), e.second);
    RecalcExtents(&m_cells);
}

void CSheet::CopyColumns(int first, int last, int dest)
{
    long long n64 = (long long)last - first + 1;
    if (n64 < 1 || n64 > INT_MAX)
        return;
    int n = (int)n64;
    EnsureExtents();
    InsertColumns(dest, n);

    for (const Entry& e : CopySources(m_cells, first, n, dest))
    {
        int target = AddKey(dest, e.first);
        CSheetMap* sourceMap = static_cast<CSheetMap*>(e.second);
        for (const Entry& c : EntriesInRange(*sourceMap, INT_MIN, INT_MAX))
        {
            CCellDataObject* copy = new CCellDataObject;
            copy->Copy(*static_cast<CCellDataObject*>(c.second));
            SetCell(c.first, target, copy);
        }
        GetOrAddColumnMap(target);
    }
    for (const Entry& e : CopySources(m_colSettings, first, n, dest))
        SetColumnSettings(AddKey(dest, e.first),
                          new CZKColumnSettings(*static_cast<CZKColumnSettings*>(e.second)));
    if (m_pGridSettings != NULL)
    {
        CZKIntMap* maps[kColMaps];
        ColMaps(m_pGridSettings, maps);
        for (CZKIntMap* map : maps)
            for (const IntEntry& e : IntCopySources(*map, first, n, dest))
                map->SetAt(AddKey(dest, e.first), e.second);
    }
    // Copies only add: the extents stay exact.
    EnsureExtents();
}

void CSheet::CopyRows(int first, int last, int dest)
{
    long long n64 = (long long)last - first + 1;
    if (n64 < 1 || n64 > INT_MAX)
        return;
    int n = (int)n64;
    EnsureExtents();
    InsertRows(dest, n);

    for (const Entry& c : EntriesInRange(m_cells, 0, m_nColExtent))
    {
        for (const Entry& e : CopySources(*static_cast<CSheetMap*>(c.second), first, n, dest))
        {
            CCellDataObject* copy = new CCellDataObject;
            copy->Copy(*static_cast<CCellDataObject*>(e.second));
            SetCell(AddKey(dest, e.first), c.first, copy);
        }
    }
    for (const Entry& e : CopySources(m_rowSettings, first, n, dest))
        SetRowSettings(AddKey(dest, e.first), new CZKRowSettings(*static_cast<CZKRowSettings*>(e.second)));
    if (m_pGridSettings != NULL)
    {
        CZKIntMap* maps[kRowMaps];
        RowMaps(m_pGridSettings, maps);
        for (CZKIntMap* map : maps)
            for (const IntEntry& e : IntCopySources(*map, first, n, dest))
                map->SetAt(AddKey(dest, e.first), e.second);
    }
    EnsureExtents();
}
