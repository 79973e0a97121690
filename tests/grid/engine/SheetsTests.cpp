// Sheets: the live properties saved into and restored from a sheet's
// settings, sheet operations with their index checks, settings applied to a
// new cell, and the shifts of row- and column-keyed state.

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/BareEngine.h"
#include "tests/support/grid/GridFixtures.h"
#include "grid/data/CellDataMap.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/engine/ZKGridCellObject.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The engine's sheet-level properties, listed here independently of the
// engine's own table so that a property the table misses shows up.
struct IntProperty
{
    const char* pszName;
    int CZKGridEngine::*member;
};
// Pairs each pointer to member with its own name as text, so the name in a failure message cannot
// drift from the member compared. The three tables below share it because each has the same
// two-field shape.
#define ZK_PROP(m) {#m, &CZKGridEngine::m}
// The order of the entries matters. SetDistinct hands out rising values from front to back, so
// m_nFirstScrollCol and m_nFirstScrollRow must stand before m_nFirstVisibleCol and
// m_nFirstVisibleRow. Swapped, a restore would raise the first visible row and the round trip
// would report a difference that is not one.
const IntProperty s_intProperties[] = {
    ZK_PROP(m_bRecordMode), ZK_PROP(m_bFitColumns), ZK_PROP(m_bBorder), ZK_PROP(m_nCols), ZK_PROP(m_nRows),
    ZK_PROP(m_bAllowRowResize), ZK_PROP(m_bAllowColResize), ZK_PROP(m_bAllowRowSelect),
    ZK_PROP(m_bAllowColSelect), ZK_PROP(m_nSizeUnitMode), ZK_PROP(m_nKeepScrollBars), ZK_PROP(m_bAllowDrag),
    ZK_PROP(m_nFixedCols), ZK_PROP(m_nFixedRows), ZK_PROP(m_nFrozenCols), ZK_PROP(m_nFrozenRows),
    ZK_PROP(m_nFontPointSize), ZK_PROP(m_bShowGridLines), ZK_PROP(m_bShowSelection), ZK_PROP(m_nSelectionStyle),
    ZK_PROP(m_nVertGridLineWidth), ZK_PROP(m_nHorzGridLineWidth), ZK_PROP(m_nReservedOption),
    ZK_PROP(m_nFocusOption), ZK_PROP(m_bVertScrollBar), ZK_PROP(m_bHorzScrollBar), ZK_PROP(m_bShowCurrentFrame),
    ZK_PROP(m_nResizeZone), ZK_PROP(m_bSplitterSync), ZK_PROP(m_bLiveThumbTrack), ZK_PROP(m_nFirstScrollCol),
    ZK_PROP(m_nFirstScrollRow), ZK_PROP(m_nFirstVisibleCol), ZK_PROP(m_nFirstVisibleRow), ZK_PROP(m_nCurrentCol),
    ZK_PROP(m_nCurrentRow), ZK_PROP(m_nDefRowHeight), ZK_PROP(m_nDefColWidth),
};
struct ColorProperty
{
    const char* pszName;
    COLORREF CZKGridEngine::*member;
};
const ColorProperty s_colorProperties[] = {
    ZK_PROP(m_crBack), ZK_PROP(m_crHeader), ZK_PROP(m_crGridLine), ZK_PROP(m_crText), ZK_PROP(m_crReserved),
};
struct MapProperty
{
    const char* pszName;
    CZKIntMap CZKGridEngine::*member;
};
const MapProperty s_mapProperties[] = {
    ZK_PROP(m_hiddenRows), ZK_PROP(m_hiddenCols), ZK_PROP(m_colWidths), ZK_PROP(m_colWidthsChars),
    ZK_PROP(m_rowHeights), ZK_PROP(m_rowHeightsPts), ZK_PROP(m_layoutColWidths),
};
#undef ZK_PROP

// Gives every property its own value (first visible at or beyond first scrollable).
void SetDistinct(CZKGridEngine& engine, int nSeed)
{
    // One counter runs through all three tables, so two properties of the same kind never get the
    // same value and a save that mixes two of them up is noticed. The step widths differ only by
    // table.
    int n = nSeed;
    // With seed 40 the first entry becomes 43, m_nFirstScrollRow (the 32nd) 136 and
    // m_nFirstVisibleRow (the 34th) 142. The flags get such numbers as well, so a copy that
    // reduced them to 0 or 1 would show.
    for (const IntProperty& p : s_intProperties)
        engine.*p.member = n += 3;
    // RGB keeps only the low byte of each part. Seed 90 reaches 229 at the last colour, so a much
    // larger seed or a longer table could wrap past 255 and make the colours less distinct.
    for (const ColorProperty& p : s_colorProperties)
        engine.*p.member = RGB(n += 5, nSeed, 7);
    // Each map gets a single entry under a key of its own, 0 to 6, so two exchanged maps differ in
    // the key as well as in the value.
    int nKey = 0;
    for (const MapProperty& p : s_mapProperties)
    {
        (engine.*p.member).RemoveAll();
        (engine.*p.member).SetAt(nKey++, n += 11);
    }
    // Halves and quarters are exact in binary, which lets Differences compare these floats with a
    // plain != after a round trip.
    engine.m_fDefRowHeightPts = 12.5f + nSeed;
    engine.m_fDefColWidthChars = 8.25f + nSeed;
    engine.m_strPrintCaption.Format("caption %d", nSeed);
    engine.m_rcScrollInvalid = CRect(nSeed, 2, 3, 4);
    // Zeroed first because Differences compares the whole structure with memcmp, and lstrcpy
    // writes nothing behind the terminator of the face name. Leftover bytes there would count as a
    // difference.
    memset(&engine.m_logFont, 0, sizeof(engine.m_logFont));
    engine.m_logFont.lfHeight = -nSeed;
    lstrcpy(engine.m_logFont.lfFaceName, "Courier New");
    // The array holds pointers to RECTs on the heap. Clearing it first leaves exactly one range,
    // whatever the engine had selected before.
    engine.ClearSelectionRanges();
    engine.m_selRanges.Add(new RECT(CRect(1, nSeed, 3, nSeed + 2)));
}

// Returns the names of the properties in which the two engines differ, in table order, and an
// empty list when they agree. The default cell class is not among them, so a test that cares for
// it checks it separately.
std::vector<std::string> Differences(CZKGridEngine& a, CZKGridEngine& b)
{
    std::vector<std::string> out;
    for (const IntProperty& p : s_intProperties)
        if (a.*p.member != b.*p.member)
            out.push_back(p.pszName);
    for (const ColorProperty& p : s_colorProperties)
        if (a.*p.member != b.*p.member)
            out.push_back(p.pszName);
    for (const MapProperty& p : s_mapProperties)
    {
        const CZKIntMap& ma = a.*p.member;
        const CZKIntMap& mb = b.*p.member;
        // Equal counts plus every entry of one map found in the other with the same value make the
        // maps equal, since keys are unique. Without the count, extra entries in the second map
        // would go unnoticed.
        bool bSame = ma.GetCount() == mb.GetCount();
        for (POSITION pos = ma.GetStartPosition(); pos != NULL && bSame;)
        {
            int key, value, other;
            ma.GetNextAssoc(pos, key, value);
            // The value is read only after a successful Lookup, because other is uninitialised
            // when the key is missing.
            bSame = mb.Lookup(key, other) && other == value;
        }
        if (!bSame)
            out.push_back(p.pszName);
    }
    if (a.m_fDefRowHeightPts != b.m_fDefRowHeightPts)
        out.push_back("m_fDefRowHeightPts");
    if (a.m_fDefColWidthChars != b.m_fDefColWidthChars)
        out.push_back("m_fDefColWidthChars");
    if (a.m_strPrintCaption != b.m_strPrintCaption)
        out.push_back("m_strPrintCaption");
    if (!::EqualRect(&a.m_rcScrollInvalid, &b.m_rcScrollInvalid))
        out.push_back("m_rcScrollInvalid");
    if (memcmp(&a.m_logFont, &b.m_logFont, sizeof(LOGFONT)) != 0)
        out.push_back("m_logFont");
    // The counts are compared first so that the loop indexes both arrays within their bounds.
    // Ranges have to agree in order too, and their contents are compared rather than the pointers.
    bool bSameRanges = a.GetRangeCount() == b.GetRangeCount();
    for (int i = 0; bSameRanges && i < a.GetRangeCount(); i++)
        bSameRanges = ::EqualRect((RECT*)a.m_selRanges[i], (RECT*)b.m_selRanges[i]) != 0;
    if (!bSameRanges)
        out.push_back("m_selRanges");
    return out;
}

// Turns the list into one string, so that comparing it with "" prints the offending property names
// when a test fails.
std::string Join(const std::vector<std::string>& names)
{
    std::string s;
    for (const std::string& n : names)
        s += n + " ";
    return s;
}

// Logs the sheet hooks in the order they run, with the index each one receives. Tests use the log
// to see that a refused call raises no hook and that -1 arrives as a real index. The delta of a
// move is not logged.
class CHookEngine : public CBareEngine
{
public:
    void OnSheetMoved(int nIndex, int nDelta) override { m_hooks.push_back("moved " + std::to_string(nIndex)); }
    void OnSheetRenamed(int nIndex, CString name) override
    {
        m_hooks.push_back("renamed " + std::to_string(nIndex) + " " + (LPCSTR)name);
    }
    std::vector<std::string> m_hooks;
};

// Gives each test an engine on a data source with three sheets, all of which have settings, and
// with sheet 0 current.
class Sheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data source starts out with one sheet, so these two additions make the indexes 0 to
        // 2 valid.
        m_data.AddSheet("Sheet2", 0);
        m_data.AddSheet("Sheet3", 0);
        m_engine.SetDataSource(&m_data);
        m_engine.CreateSheetSettings(&m_data);
    }
    // As the multi-sheet windows switch: save the old sheet, then activate.
    void SwitchTo(int nSheet)
    {
        // Both saves name their target through -1, the current sheet. They must therefore run
        // before SetActiveSheet, which changes what -1 means and replaces the live members with
        // those of the new sheet.
        m_engine.SaveGridSettings(m_engine.GetSheetGridSettings(-1));
        m_engine.SaveGCOMappings(m_engine.GetSheetGCOMappings(-1));
        m_engine.SetActiveSheet(nSheet);
    }

    // Members are destroyed in reverse order, so the engine goes before the data source it points
    // to, and the message box recorder outlasts both.
    CMessageBoxRecorder m_boxes;
    CCellDataMap m_data;
    CHookEngine m_engine;
};
}

TEST_F(Sheets, EveryPropertySurvivesSaveSwitchAndRestore)
{
    for (int nSheet = 0; nSheet < 3; nSheet++)
        ASSERT_TRUE(m_engine.GetSheetGridSettings(nSheet) != NULL) << "attaching gives every sheet settings";
    SetDistinct(m_engine, 40);
    // The default cell class is not in the property tables, so it is set and checked by hand. Each
    // of the two sheets gets a different one to tell them apart.
    m_engine.SetDefaultCellClass(CRuntimeClass::FromName("CZKEditCell"), FALSE);
    // A second engine filled from the same seed serves as the reference, because the live members
    // of the tested engine are overwritten by each switch.
    CBareEngine expected;
    SetDistinct(expected, 40);

    SwitchTo(1);
    EXPECT_FALSE(Differences(m_engine, expected).empty()) << "sheet 1 has properties of its own";
    // Sheet 1 gets seed 90 so that no value of sheet 0 is left in the live members. The check
    // after the return to sheet 0 can then pass only if the values really came back from its
    // settings.
    SetDistinct(m_engine, 90);
    m_engine.SetDefaultCellClass(CRuntimeClass::FromName("CZKIntCell"), FALSE);
    SwitchTo(0);
    EXPECT_EQ(0, m_engine.GetCurrentSheet());
    EXPECT_EQ("", Join(Differences(m_engine, expected)));
    EXPECT_STREQ("CZKEditCell", m_engine.GetDefaultCellClass()->m_lpszClassName);

    // The way back to sheet 1 shows that its state was stored as well, and that restoring sheet 0
    // did not write over it.
    CBareEngine second;
    SetDistinct(second, 90);
    SwitchTo(1);
    EXPECT_EQ("", Join(Differences(m_engine, second)));
    EXPECT_STREQ("CZKIntCell", m_engine.GetDefaultCellClass()->m_lpszClassName);
}

TEST_F(Sheets, SaveThenRestoreRaisesOnlyAFirstVisibleRowBelowTheScrollableOnes)
{
    SetDistinct(m_engine, 10);
    // With seed 10 the first scrollable row is 106, so this puts the first visible row at 105. The
    // restore has to lift it to 106, which is what the reference engine is given below, and leave
    // all other listed properties as they were.
    m_engine.m_nFirstVisibleRow = m_engine.m_nFirstScrollRow - 1;
    m_engine.m_bEntryRejected = TRUE;
    CBareEngine before;
    SetDistinct(before, 10);
    before.m_nFirstVisibleRow = m_engine.m_nFirstScrollRow;

    CZKGridSettings settings;
    m_engine.SaveGridSettings(&settings);
    m_engine.RestoreGridSettings(&settings);
    EXPECT_EQ("", Join(Differences(m_engine, before)));
    // A rejected entry is a passing state of the live sheet, and the restore clears the flag.
    EXPECT_FALSE(m_engine.IsEntryRejected());
    // Both calls accept NULL. Nothing is checked after them, so it is enough that they return.
    m_engine.SaveGridSettings(NULL);
    m_engine.RestoreGridSettings(NULL);
}

TEST_F(Sheets, DeletingTheCurrentLastOfThreeMakesSheetOneCurrent)
{
    // Index 2 is gone after the first deletion, so the current index has to fall back to 1, the
    // new last sheet. Deleting that one through -1 repeats the step and ends at 0.
    m_engine.SetActiveSheet(2);
    ASSERT_EQ(2, m_engine.GetCurrentSheet());
    EXPECT_TRUE(m_engine.DeleteSheet(2));
    EXPECT_EQ(2, m_data.GetSheetCount());
    EXPECT_EQ(1, m_engine.GetCurrentSheet());
    EXPECT_TRUE(m_engine.DeleteSheet(-1)) << "-1 stands for the current sheet";
    EXPECT_EQ(1, m_data.GetSheetCount());
    EXPECT_EQ(0, m_engine.GetCurrentSheet());
}

TEST_F(Sheets, SheetIndexesAreChecked)
{
    m_engine.SetActiveSheet(1);
    // Set in the live copy only and never saved. A refused call that still reloaded the sheet's
    // settings would bring the stored colour back and be noticed.
    m_engine.m_crBack = RGB(9, 9, 9);
    // The values below the range start at -2 because -1 is a valid way to name the current sheet.
    // Insertion uses 4 because with three sheets 3 is the position behind the last one.
    const struct
    {
        const char* pszWhat;
        std::function<void()> call;
    } cases[] = {
        {"activate 3", [this] { m_engine.SetActiveSheet(3); }},
        {"activate -2", [this] { m_engine.SetActiveSheet(-2); }},
        {"delete 5", [this] { EXPECT_FALSE(m_engine.DeleteSheet(5)); }},
        {"delete -7", [this] { EXPECT_FALSE(m_engine.DeleteSheet(-7)); }},
        {"insert at 4", [this] { m_engine.InsertSheet(4, "x"); }},
        {"move 9", [this] { m_engine.MoveSheet(9, 1); }},
        {"rename 3", [this] { m_engine.RenameSheet(3, "x"); }},
    };
    // All cases run on the same engine, so the state is checked after each one. The first case
    // that changes anything is then named in the message.
    for (const auto& c : cases)
    {
        c.call();
        EXPECT_EQ(3, m_data.GetSheetCount()) << c.pszWhat;
        EXPECT_EQ(1, m_engine.GetCurrentSheet()) << c.pszWhat;
        EXPECT_EQ(RGB(9, 9, 9), m_engine.m_crBack) << c.pszWhat << ": the live copy is untouched";
    }
    // A refused move or rename must not reach the hooks either.
    EXPECT_TRUE(m_engine.m_hooks.empty());
    m_engine.SetActiveSheet(-1);
    EXPECT_EQ(1, m_engine.GetCurrentSheet());
}

TEST_F(Sheets, TheOnlySheetIsNeverDeleted)
{
    // Two of the three sheets may go, which leaves one. The third call has to return FALSE and
    // keep that sheet.
    EXPECT_TRUE(m_engine.DeleteSheet(0));
    EXPECT_TRUE(m_engine.DeleteSheet(0));
    EXPECT_FALSE(m_engine.DeleteSheet(0));
    EXPECT_EQ(1, m_data.GetSheetCount());
    EXPECT_EQ(0, m_engine.GetCurrentSheet());
}

TEST_F(Sheets, DeletingAnotherSheetKeepsTheCurrentSheetsLiveState)
{
    m_engine.SetActiveSheet(0);
    // The colour exists only in the live copy at this point. DeleteSheet has to store it in sheet
    // 0 before another sheet becomes live, otherwise it is lost.
    m_engine.m_crBack = RGB(4, 5, 6);
    EXPECT_TRUE(m_engine.DeleteSheet(2));
    // The sheet at the deleted index becomes current; sheet 0 kept its state.
    m_engine.SaveGridSettings(m_engine.GetSheetGridSettings(-1));
    m_engine.SetActiveSheet(0);
    EXPECT_EQ(RGB(4, 5, 6), m_engine.m_crBack);
}

TEST_F(Sheets, AddAndInsertSaveTheOldSheetAndStartTheNewOneFresh)
{
    // Again a live value that the test itself never saves. Finding it in the stored settings of
    // sheet 0 further down shows that AddSheet saved the old sheet before it switched.
    m_engine.m_crBack = RGB(1, 2, 3);
    EXPECT_EQ(3, m_engine.AddSheet("Added"));
    EXPECT_EQ(3, m_engine.GetCurrentSheet());
    ASSERT_TRUE(m_engine.GetSheetGridSettings(3) != NULL);
    ASSERT_TRUE(m_engine.GetSheetGCOMappings(3) != NULL);
    EXPECT_EQ(RGB(1, 2, 3), m_engine.GetSheetGridSettings(0)->m_crBack);
    // Inserting at 1 makes the new sheet current at that index and brings the count from four to
    // five.
    m_engine.InsertSheet(1, "Inserted");
    EXPECT_EQ(5, m_data.GetSheetCount());
    EXPECT_EQ(1, m_engine.GetCurrentSheet());
    EXPECT_EQ(CString("Inserted"), m_data.GetSheetName(1));
    ASSERT_TRUE(m_engine.GetSheetGridSettings(1) != NULL);

    // Without a data source there is nothing to add to, so AddSheet returns -1, while moving and
    // renaming still call their hooks.
    CHookEngine bare;
    EXPECT_EQ(-1, bare.AddSheet("x"));
    bare.MoveSheet(0, 1);
    // The hook is given 0, not -1, so the index is resolved to the current sheet before the hook
    // runs.
    bare.RenameSheet(-1, "named");
    ASSERT_EQ(2u, bare.m_hooks.size()) << "the hooks run without a data source too";
    EXPECT_EQ("moved 0", bare.m_hooks[0]);
    EXPECT_EQ("renamed 0 named", bare.m_hooks[1]);
}

TEST(SheetSettings, CreateSheetSettingsFillsOnlySheetsWithout)
{
    CMessageBoxRecorder boxes;
    CCellDataMap data;
    data.AddSheet("Sheet2", 0);
    data.AddSheet("Sheet3", 0);
    // Sheet 1 brings settings of its own with 7 rows. They must survive the call that fills the
    // gaps at sheets 0 and 2.
    CZKGridSettings* pOwn = new CZKGridSettings;
    pOwn->m_nRows = 7;
    data.SetSheetGridSettings(&pOwn, 1);
    CBareEngine engine;
    // The default settings are the pattern for sheets that have none. Their values 33 and RGB(3,
    // 3, 3) therefore have to turn up in sheets 0 and 2.
    engine.m_defaultSettings.m_nRows = 33;
    engine.m_defaultSettings.m_crBack = RGB(3, 3, 3);
    engine.m_pDataSource = &data;   // attached without the attach step's own saving
    engine.CreateSheetSettings(&data);
    for (int nSheet : {0, 2})
    {
        ASSERT_TRUE(engine.GetSheetGridSettings(nSheet) != NULL) << nSheet;
        EXPECT_EQ(33, engine.GetSheetGridSettings(nSheet)->m_nRows) << nSheet;
        EXPECT_EQ(RGB(3, 3, 3), engine.GetSheetGridSettings(nSheet)->m_crBack) << nSheet;
        EXPECT_TRUE(engine.GetSheetGCOMappings(nSheet) != NULL) << nSheet;
    }
    EXPECT_EQ(7, engine.GetSheetGridSettings(1)->m_nRows);
    // Undoes the direct assignment above before the engine and the data go out of scope.
    engine.m_pDataSource = NULL;
}

TEST(SheetSettings, LoadedDataSourceMakesSheetZeroLive)
{
    CMessageBoxRecorder boxes;
    CCellDataMap data;
    data.AddSheet("Sheet2", 0);
    for (int nSheet = 0; nSheet < 2; nSheet++)
    {
        CZKGridSettings* p = new CZKGridSettings;
        p->m_nRows = 10 + nSheet;
        data.SetSheetGridSettings(&p, nSheet);
    }
    // Marks the data source as one whose sheets already carry their settings, so attaching has to
    // take the rows from sheet 0 instead of keeping those of the engine.
    data.m_bLoaded = TRUE;
    CBareEngine engine;
    // Starting from sheet 1 shows that attaching resets the index. If it were kept, the row count
    // would come out as 11 instead of 10.
    engine.m_nCurrentSheet = 1;
    engine.SetDataSource(&data);
    EXPECT_EQ(10, engine.GetRowCount());
    EXPECT_EQ(0, engine.GetCurrentSheet());
}

// ---- Settings onto a new cell ----

namespace
{
// Fills both colours whatever the mask says, so a test can tell whether the mask is obeyed. The
// caller owns the result.
CZKCellSettings* Colors(DWORD mask, COLORREF crBack, COLORREF crText)
{
    CZKCellSettings* p = new CZKCellSettings;
    p->m_dwMask = mask;
    p->m_crBack = crBack;
    p->m_crText = crText;
    return p;
}
}

TEST(ApplyCellSettings, FixedRowsIgnoreColumnsAndFixedColumnsIgnoreRows)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    engine.m_nFixedRows = 1;
    engine.m_nFixedCols = 1;
    // The colour none is put into the object beforehand and is what remains when no setting
    // applies.
    const COLORREF colBack = RGB(1, 0, 0), rowText = RGB(0, 2, 0), cellBack = RGB(0, 0, 3), none = RGB(9, 9, 9);
    // The column sets only the background and the row only the text, so each resulting colour
    // tells which of the two was used. The cell competes with the column for the background.
    std::unique_ptr<CZKCellSettings> col(Colors(CZKCellSettings::maskBackColor, colBack, 0));
    std::unique_ptr<CZKCellSettings> row(Colors(CZKCellSettings::maskTextColor, 0, rowText));
    std::unique_ptr<CZKCellSettings> cell(Colors(CZKCellSettings::maskBackColor, cellBack, 0));
    // The covered range is given without any mask bit for it, since it has to be taken over
    // regardless.
    cell->m_rcCovered = CRect(2, 2, 4, 2);
    struct Case
    {
        const char* pszWhat;
        int nRow, nCol;
        bool bCell;
        COLORREF crBack, crText;
    };
    // In the corner cell both the row and the column are ignored, so its background comes from its
    // own settings and its text colour stays at none.
    const Case cases[] = {
        {"data cell takes column and row", 3, 3, false, colBack, rowText},
        {"cell settings override the column", 3, 3, true, cellBack, rowText},
        {"fixed row ignores the column", 0, 3, false, none, rowText},
        {"fixed column ignores the row", 3, 0, false, colBack, none},
        {"corner takes only its own", 0, 0, true, cellBack, none},
    };
    for (const Case& c : cases)
    {
        CZKGridCellObject object;
        object.m_pEngine = &engine;
        object.m_nRow = c.nRow;
        object.m_nCol = c.nCol;
        object.m_crBack = none;
        object.m_crText = none;
        // A NULL for the first argument stands for a cell without settings of its own.
        engine.ApplyCellSettings(c.bCell ? cell.get() : NULL, row.get(), col.get(), &object);
        EXPECT_EQ(c.crBack, object.m_crBack) << c.pszWhat;
        EXPECT_EQ(c.crText, object.m_crText) << c.pszWhat;
        EXPECT_EQ(c.bCell, object.HasCoveredRange() != FALSE) << c.pszWhat << ": the covered range comes whatever the mask";
    }
}

// ---- Shifts ----

TEST_F(Sheets, DeletingColumnsMovesTheirWidthsOnceLiveAndStored)
{
    m_engine.m_colWidths.SetAt(2, 22);
    m_engine.m_colWidths.SetAt(5, 77);
    m_engine.m_layoutColWidths.SetAt(5, 77);
    m_engine.m_colWidthsChars.SetAt(4, 400);
    m_engine.m_hiddenCols.SetAt(6, 1);
    // What deleting columns 3 and 4 does: shift, then tell the data source.
    m_engine.ShiftColumnSettings(3, -2, -1);
    // This call must not shift the keys again. A second shift by the same amounts would remove the
    // width that has just arrived at 3.
    m_engine.DeleteColumnsData(3, 2, -1);

    struct Expect
    {
        const char* pszMap;
        CZKIntMap CZKGridEngine::*live;
        CZKIntMap CZKGridSettings::*stored;
        int nKey, nValue;   // nValue 0: no entry
    };
    const Expect expects[] = {
        {"width of column 5 now at 3", &CZKGridEngine::m_colWidths, &CZKGridSettings::m_colWidths, 3, 77},
        {"width of column 2 stays", &CZKGridEngine::m_colWidths, &CZKGridSettings::m_colWidths, 2, 22},
        {"nothing left at 5", &CZKGridEngine::m_colWidths, &CZKGridSettings::m_colWidths, 5, 0},
        {"layout width moves too", &CZKGridEngine::m_layoutColWidths, &CZKGridSettings::m_layoutColWidths, 3, 77},
        {"a deleted column's width goes", &CZKGridEngine::m_colWidthsChars, &CZKGridSettings::m_colWidthsChars, 4, 0},
        {"hidden column 6 now at 4", &CZKGridEngine::m_hiddenCols, &CZKGridSettings::m_hiddenCols, 4, 1},
    };
    auto check = [&](const char* pszWhen) {
        for (const Expect& e : expects)
        {
            // Lookup leaves its output alone when the key is missing, so the 0 set here stands for
            // "no entry".
            int nLive = 0, nStored = 0;
            (m_engine.*e.live).Lookup(e.nKey, nLive);
            (m_engine.GetSheetGridSettings(0)->*e.stored).Lookup(e.nKey, nStored);
            EXPECT_EQ(e.nValue, nLive) << pszWhen << ", live: " << e.pszMap;
            EXPECT_EQ(e.nValue, nStored) << pszWhen << ", stored: " << e.pszMap;
        }
    };
    check("after the deletion");
    // Leaving saves the live maps and returning loads the stored ones, so a mismatch between the
    // two copies would surface now.
    SwitchTo(1);
    SwitchTo(0);
    check("after leaving the sheet and coming back");
}

TEST_F(Sheets, ShiftsMoveTheCurrentCellAndTheSelectionRanges)
{
    // A right or bottom edge with this value means "up to the end" and must stay put when columns
    // or rows are shifted.
    const int kEnd = 0x7FFFFFFE;
    struct Case
    {
        const char* pszWhat;
        // A positive delta inserts that many before nAt, a negative one deletes that many from nAt
        // on.
        int nAt, nDelta;
        int nCurrent, nCurrentAfter;
        RECT range;          // {left, top, right, bottom}
        bool bKept;
        RECT rangeAfter;
    };
    // Deleting three at 2 removes 2 to 4. From the range 3 to 7 the columns 5 to 7 remain, and
    // they now sit at 2 to 4. Deleting three at 4 leaves 2 and 3 of the range 2 to 5. A range that
    // lies wholly in the deleted block is dropped.
    const Case cases[] = {
        {"insert two at 2", 2, 2, 2, 4, {1, 1, 3, 4}, true, {1, 1, 5, 4}},
        {"insert before everything", 0, 1, 0, 1, {0, 0, 0, 9}, true, {1, 0, 1, 9}},
        {"insert keeps the end sentinel", 2, 3, 1, 1, {3, 0, kEnd, kEnd}, true, {6, 0, kEnd, kEnd}},
        {"delete column 3 alone", 3, -1, 2, 2, {3, 1, 3, 8}, false, {}},
        {"delete inside a range cuts it", 3, -2, 7, 5, {2, 0, 6, 1}, true, {2, 0, 4, 1}},
        {"delete over a range's start", 2, -3, 3, 2, {3, 0, 7, 0}, true, {2, 0, 4, 0}},
        {"delete over a range's end", 4, -3, 1, 1, {2, 5, 5, 5}, true, {2, 5, 3, 5}},
        {"delete keeps the end sentinel", 1, -2, 9, 7, {2, 0, kEnd, kEnd}, true, {1, 0, kEnd, kEnd}},
        {"current in the block goes to the next one", 4, -2, 5, 4, {0, 0, 0, 0}, true, {0, 0, 0, 0}},
        {"current in a block at the end goes to the new last", 8, -2, 9, 7, {0, 0, 0, 0}, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        // The count is the one before the deletion. With 10 columns and two deleted at 8, the last
        // one left is 10 - 2 - 1 = 7, where the current column has to end up.
        m_engine.m_nCols = 10;
        m_engine.m_nCurrentCol = c.nCurrent;
        m_engine.ClearSelectionRanges();
        m_engine.m_selRanges.Add(new RECT(c.range));
        m_engine.ShiftColumnSettings(c.nAt, c.nDelta, -1);
        EXPECT_EQ(c.nCurrentAfter, m_engine.GetCurrentCol()) << c.pszWhat;
        // An ASSERT, because the next check reads element 0 and would run past an empty array.
        ASSERT_EQ(c.bKept ? 1 : 0, m_engine.GetRangeCount()) << c.pszWhat;
        if (c.bKept)
        {
            EXPECT_TRUE(::EqualRect((RECT*)m_engine.m_selRanges[0], &c.rangeAfter)) << c.pszWhat;
        }

        // The row twin, on the same numbers turned by a quarter.
        m_engine.m_nRows = 10;
        m_engine.m_nCurrentRow = c.nCurrent;
        m_engine.ClearSelectionRanges();
        // Swapping left with top and right with bottom turns a column range into the matching row
        // range, so one table covers both directions.
        RECT turned = {c.range.top, c.range.left, c.range.bottom, c.range.right};
        RECT turnedAfter = {c.rangeAfter.top, c.rangeAfter.left, c.rangeAfter.bottom, c.rangeAfter.right};
        m_engine.m_selRanges.Add(new RECT(turned));
        m_engine.ShiftRowSettings(c.nAt, c.nDelta, -1);
        EXPECT_EQ(c.nCurrentAfter, m_engine.GetCurrentRow()) << c.pszWhat << " (rows)";
        ASSERT_EQ(c.bKept ? 1 : 0, m_engine.GetRangeCount()) << c.pszWhat << " (rows)";
        if (c.bKept)
        {
            EXPECT_TRUE(::EqualRect((RECT*)m_engine.m_selRanges[0], &turnedAfter)) << c.pszWhat << " (rows)";
        }
    }
}

TEST_F(Sheets, MappingShiftsMoveTheStoredAssignments)
{
    CZKGCOMappings* pMappings = m_engine.GetSheetGCOMappings(-1);
    ASSERT_TRUE(pMappings != NULL);
    // The mappings are saved first and then edited in their stored form. The shift has to work on
    // that stored form and afterwards refresh the live map, which knows nothing of these two
    // entries yet.
    m_engine.SaveGCOMappings(pMappings);
    pMappings->m_colClasses.SetAt(5, 1);   // CZKEditCell
    pMappings->m_colClasses.SetAt(3, 1);
    m_engine.ShiftColumnMappings(3, -1, -1);
    int nIndex = -1;
    EXPECT_FALSE(pMappings->m_colClasses.Lookup(3, nIndex)) << "the deleted column's class goes";
    EXPECT_TRUE(pMappings->m_colClasses.Lookup(4, nIndex)) << "column 5's class moves to 4";
    // The stored map holds class indexes, the live one pointers, so only the presence of the key
    // is compared.
    void* entry = NULL;
    EXPECT_TRUE(m_engine.m_colClasses.Lookup(4, entry)) << "the current sheet's mappings are applied again";
    EXPECT_FALSE(m_engine.m_colClasses.Lookup(3, entry));
    EXPECT_FALSE(m_engine.m_colClasses.Lookup(5, entry));
}

// On a shown, initialised grid a restored sheet scrolls to its first visible row and column.
TEST_F(GridFixtureG, ASheetComesBackScrolledWhereItWasLeft)
{
    CTestGridWnd& grid = *m_pGrid;
    ASSERT_TRUE(grid.IsInitialized());
    grid.m_nRows = 40;
    grid.m_nCols = 12;
    grid.SaveGridSettings(grid.GetSheetGridSettings(-1));
    EXPECT_EQ(1, grid.AddSheet("Two"));
    // AddSheet has made sheet 1 current, so changing the stored settings of sheet 0 here does not
    // touch the live grid until the sheet is activated.
    CZKGridSettings* pFirst = grid.GetSheetGridSettings(0);
    ASSERT_TRUE(pFirst != NULL);
    pFirst->m_nFirstVisibleRow = 6;
    pFirst->m_nFirstVisibleCol = 3;
    grid.SetActiveSheet(0);
    EXPECT_EQ(0, grid.GetCurrentSheet());
    EXPECT_EQ(6, grid.GetFirstVisibleRow());
    EXPECT_EQ(3, grid.GetFirstVisibleCol());
    EXPECT_EQ(6, pFirst->m_nFirstVisibleRow);
    // Row 6 takes index 1 as the first scrolled row, and row 7 follows it at 2.
    EXPECT_EQ(2, grid.RowToVisibleIndex(7)) << "the rows are laid out from there";
}
