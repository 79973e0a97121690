// The engine object: construction values, the registered messages, copying
// and the ownership of what it holds.

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/RecordingDataSource.h"
#include "tests/support/grid/BareEngine.h"
#include "tests/support/grid/TestGridWnd.h"
#include "grid/res/GridRes.h"
#include <gtest/gtest.h>

// Checks a grid engine on its own, mostly without a window: its state after construction, what a
// copy shares with its source, and what destruction frees. Ownership is observed from outside
// through counters in a hook log and a static count of live data sources, read before and after an
// inner scope ends the engine. A message box recorder stands in each test that builds an engine
// and is created first, because construction reports missing resources through a message box.
TEST(GridEngine, NewEngineHasTheConstructorValues)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    // The constructor shows a box when it cannot load its strings, so an empty list also vouches
    // for the string checks below.
    EXPECT_TRUE(boxes.Boxes().empty()) << "the grid resources are linked in";
    EXPECT_EQ(100, engine.GetColCount());
    EXPECT_EQ(100, engine.GetRowCount());
    EXPECT_EQ(0, engine.GetFixedCols());
    EXPECT_EQ(0, engine.GetFixedRows());
    EXPECT_EQ(0, engine.GetFrozenCols());
    EXPECT_EQ(0, engine.GetFrozenRows());
    EXPECT_EQ(-1, engine.GetCurrentRow());
    EXPECT_EQ(-1, engine.GetCurrentCol());
    EXPECT_EQ(5, engine.GetSelectionStyle());
    EXPECT_FALSE(engine.m_bAllowDrag);
    EXPECT_TRUE(engine.IsInputEnabled());
    EXPECT_EQ(4, engine.m_nDropDownLines);
    EXPECT_EQ(CString("Some String"), engine.m_strSampleText);
    EXPECT_EQ(CString("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), engine.m_strColumnAlphabet);
    EXPECT_TRUE(engine.m_bitmap.GetSafeHandle() != NULL);
    ASSERT_TRUE(engine.GetDefaultCellClass() != NULL);
    EXPECT_STREQ("CZKGridCellObject", engine.GetDefaultCellClass()->m_lpszClassName);

    // The order counts: the registry is walked from its head and compared name by name.
    static const char* const expected[] = {
        "CZKGridCellObject",   "CZKEditCell",     "CZKDropDownListCell", "CZKComboBoxCell",
        "CZKCheckBoxCell",     "CZKDialogPromptCell", "CZKButtonCell",   "CZKIntCell",
        "CZKFloatCell",        "CZKOverFlowCell", "CZKDateTimeCell",     "CZKHeaderCell",
        "CZKLetteredHeaderCell", "CZKNumberedHeaderCell", "CZKSpinBtnCell",
    };
    // Asserted and not merely expected, because GetNext on a shorter list would be called with a
    // null position.
    ASSERT_EQ(15, engine.GetRegisteredClassCount());
    POSITION pos = engine.m_registeredClasses.GetHeadPosition();
    for (const char* pszName : expected)
        EXPECT_STREQ(pszName, ((const CRuntimeClass*)engine.m_registeredClasses.GetNext(pos))->m_lpszClassName);
}

TEST(GridEngine, TestGridWindowIsTheOwnerWithTheClientSizeAskedFor)
{
    CMessageBoxRecorder boxes;
    CTestGridWnd grid;
    ASSERT_TRUE(grid.CreateShown(340, 200));
    EXPECT_EQ(&grid, grid.GetOwnerWindow());
    CRect rc;
    grid.GetClientRect(&rc);
    // The size asked for is that of the client area, so borders must not reduce it.
    EXPECT_EQ(340, rc.Width());
    EXPECT_EQ(200, rc.Height());
    EXPECT_TRUE(::IsWindowVisible(grid.m_hWnd));
}

TEST(GridEngine, RegisteredMessagesAreTheSameForEveryEngine)
{
    CMessageBoxRecorder boxes;
    CBareEngine first;
    // Copied before the second engine is made, so that an id changed by its constructor would
    // differ from the values read afterwards.
    const UINT ids[4] = {CZKGridEngine::s_msgCacheUpdate, CZKGridEngine::s_msgSetColWidth,
                         CZKGridEngine::s_msgGetColWidth, CZKGridEngine::s_msgRestoreGridSettings};
    CBareEngine second;
    const UINT again[4] = {CZKGridEngine::s_msgCacheUpdate, CZKGridEngine::s_msgSetColWidth,
                           CZKGridEngine::s_msgGetColWidth, CZKGridEngine::s_msgRestoreGridSettings};
    const char* const names[4] = {"CacheUpdate", "SetColWidth", "GetColWidth", "RestoreGridSettings"};
    for (int i = 0; i < 4; i++)
    {
        // Registered messages lie from 0xC000 up; a failed registration would give 0 and be caught
        // here.
        EXPECT_GE(ids[i], 0xC000u) << names[i];
        EXPECT_EQ(ids[i], again[i]) << names[i];
        // Windows returns the same id for the same string, which ties each static to its message
        // name.
        EXPECT_EQ(::RegisterWindowMessage(names[i]), ids[i]) << names[i];
    }
}

TEST(GridEngine, CursorsOfTheHitCodesLoadFromTheLibrary)
{
    const UINT ids[] = {IDC_ZK_RESIZE_COL, IDC_ZK_RESIZE_ROW, IDC_ZK_SELECT_ROW,
                        IDC_ZK_SELECT_COL, IDC_ZK_SELECT_ALL, IDC_ZK_CELL};
    for (UINT id : ids)
    {
        HCURSOR hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
        EXPECT_TRUE(hCursor != NULL) << id;
        ICONINFO info = {};
        if (hCursor != NULL && ::GetIconInfo(hCursor, &info))
        {
            // A false fIcon means the resource is a cursor, for which the hot spot fields apply.
            EXPECT_FALSE(info.fIcon) << id;
            EXPECT_GT(info.xHotspot, 0u) << id;
            // GetIconInfo creates both bitmaps for the caller, who has to delete them; the colour
            // one is null for a monochrome cursor.
            if (info.hbmMask != NULL)
                ::DeleteObject(info.hbmMask);
            if (info.hbmColor != NULL)
                ::DeleteObject(info.hbmColor);
        }
    }
}

namespace
{
// Kept outside the engine's scope so that the counts outlive the hook.
struct HookLog
{
    int nCleanups = 0;
    int nDestroyed = 0;
};

class CCountingDragHook : public CZKGridDragHook
{
public:
    explicit CCountingDragHook(HookLog& log) : m_log(log) {}
    ~CCountingDragHook() override { m_log.nDestroyed++; }
    // Counts without calling the base version, as this hook has nothing of its own to release.
    void Cleanup() override { m_log.nCleanups++; }
    HookLog& m_log;
};
}

TEST(GridEngine, DestructionCleansUpAndFreesADerivedDragHookWhole)
{
    CMessageBoxRecorder boxes;
    HookLog log;
    {
        CBareEngine engine;
        EXPECT_TRUE(engine.m_pDragHook == NULL);
        // The engine takes over the hook: the end of this scope has to call Cleanup and then
        // delete it, once each.
        engine.m_pDragHook = new CCountingDragHook(log);
    }
    EXPECT_EQ(1, log.nCleanups);
    EXPECT_EQ(1, log.nDestroyed);
    CZKGridDragHook plain;
    // The base class starts no drag, so an engine with a plain hook goes on treating the press as
    // a click.
    EXPECT_FALSE(plain.StartDrag(10, 10));
}

TEST(GridEngine, DeletesOnlyTheDataSourceItMade)
{
    CMessageBoxRecorder boxes;
    // The counter is static and shared by all tests, so the checks are relative to its value here.
    const int nBefore = CRecordingDataSource::s_nAlive;
    // Lives on the stack; an engine that deleted a source handed to it would corrupt this object
    // and lower the count.
    CRecordingDataSource handed;
    {
        CBareEngine engine;
        engine.SetDataSource(&handed);
    }
    EXPECT_EQ(nBefore + 1, CRecordingDataSource::s_nAlive) << "a data source handed in stays alive";
    {
        CBareEngine engine;
        engine.CreateDefaultDataSource();
        ASSERT_TRUE(engine.GetDataSource() != NULL);
        EXPECT_TRUE(engine.GetDataSource()->IsKindOf(RUNTIME_CLASS(CCellDataMap)));
        EXPECT_EQ(engine.GetDataSource(), engine.m_pOwnedDataSource);
        // Swap in a counted one of the engine's own to watch it go.
        delete engine.m_pOwnedDataSource;
        // The default source has just been deleted, so both of the engine's pointers are replaced:
        // the owning one here and the one in use by SetDataSource.
        engine.m_pOwnedDataSource = new CRecordingDataSource;
        engine.SetDataSource(engine.m_pOwnedDataSource);
        // Two more than at the start: the one on the stack and the engine's own.
        EXPECT_EQ(nBefore + 2, CRecordingDataSource::s_nAlive);
    }
    EXPECT_EQ(nBefore + 1, CRecordingDataSource::s_nAlive) << "the engine's own data source goes with it";
}

TEST(GridEngine, CopyFromGivesIndependentRangesAndLeavesTheLayoutWidths)
{
    CMessageBoxRecorder boxes;
    CBareEngine source;
    const RECT ranges[3] = {{1, 1, 2, 2}, {3, 4, 5, 6}, {0, 7, 0x7FFFFFFE, 7}};
    // The array stores pointers, so each range is a separate heap rectangle; a copy has to
    // allocate its own.
    for (const RECT& rc : ranges)
        source.m_selRanges.Add(new RECT(rc));
    source.m_colWidths.SetAt(2, 55);
    source.m_layoutColWidths.SetAt(2, 55);
    source.m_crBack = RGB(1, 2, 3);
    source.m_nFixedRows = 2;
    source.SetRowsCellClassLive(4, 4, CRuntimeClass::FromName("CZKEditCell"), FALSE);

    CBareEngine copy;
    // Column 1 gets a layout width in the target alone. It must survive the copy, while the
    // source's entry for column 2 must not appear.
    copy.m_layoutColWidths.SetAt(1, 33);
    copy.CopyFrom(source);

    ASSERT_EQ(3, copy.GetRangeCount());
    for (int i = 0; i < 3; i++)
    {
        // Different addresses with equal contents show a deep copy; shared rectangles would be
        // freed by both engines.
        EXPECT_NE(copy.m_selRanges[i], source.m_selRanges[i]) << i;
        EXPECT_TRUE(::EqualRect((RECT*)copy.m_selRanges[i], &ranges[i])) << i;
    }
    ((RECT*)copy.m_selRanges[1])->left = 99;
    // The change to 99 was made through the copy, so the source must still hold its 3.
    EXPECT_EQ(3, ((RECT*)source.m_selRanges[1])->left);

    int nWidth = 0;
    EXPECT_TRUE(copy.m_colWidths.Lookup(2, nWidth));
    EXPECT_EQ(55, nWidth);
    EXPECT_FALSE(copy.m_layoutColWidths.Lookup(2, nWidth)) << "the layout widths are not copied";
    EXPECT_TRUE(copy.m_layoutColWidths.Lookup(1, nWidth));
    EXPECT_EQ(RGB(1, 2, 3), copy.m_crBack);
    EXPECT_EQ(2, copy.GetFixedRows());

    // The registry is copied anew: own records, the same assignments.
    EXPECT_EQ(source.GetRegisteredClassCount(), copy.GetRegisteredClassCount());
    // The list entries differ in address while the lookups below give the same classes for row 4
    // and for the default.
    EXPECT_NE(source.m_registeredClasses.GetHead(), copy.m_registeredClasses.GetHead());
    EXPECT_STREQ("CZKEditCell", copy.GetCellClass(4, 1, -1)->m_lpszClassName);
    ASSERT_TRUE(copy.GetDefaultCellClass() != NULL);
    EXPECT_STREQ("CZKGridCellObject", copy.GetDefaultCellClass()->m_lpszClassName);
}

TEST(GridEngine, MissingResourcesAreReportedOnceAndConstructionGoesOn)
{
    CMessageBoxRecorder boxes;
    HINSTANCE hPrevious = AfxGetResourceHandle();
    // A module that holds none of the grid's resources.
    AfxSetResourceHandle(::GetModuleHandle("kernel32.dll"));
    {
        CBareEngine engine;
        // Put back at once, before the first assertion that could leave the test early and make
        // later tests load from the wrong module.
        AfxSetResourceHandle(hPrevious);
        // Strings and the bitmap are all missing, yet a single box is expected.
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Unable to load Zelkor resources. Make sure grid is included in your projects resource file.",
                  boxes.Boxes()[0].text);
        EXPECT_TRUE(engine.m_strSampleText.IsEmpty());
        EXPECT_TRUE(engine.m_strFalse.IsEmpty());
        EXPECT_TRUE(engine.m_bitmap.GetSafeHandle() == NULL);
        EXPECT_EQ(100, engine.GetRowCount()) << "construction goes on";
        // The registry is filled from runtime classes and not from resources, so it is complete
        // even here.
        EXPECT_EQ(15, engine.GetRegisteredClassCount());
    }
    AfxSetResourceHandle(hPrevious);
}
