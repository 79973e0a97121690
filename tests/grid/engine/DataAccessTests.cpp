// Data access through the data source: forwarding with the sheet resolved,
// what happens without a data source, ownership of handed-over settings,
// validation after writes, and attaching a data source.

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/BareEngine.h"
#include "tests/support/grid/GridFixtures.h"
#include "tests/support/grid/RecordingDataSource.h"
#include "grid/data/ZKValidStrings.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKGCOMappings.h"
#include "grid/data/ZKRowSettings.h"
#include <functional>
#include <gtest/gtest.h>

namespace
{
// Kept apart from the settings object so that the count can still be read after that object is
// deleted.
struct DeletionLog
{
    int nDeleted = 0;
};

class CCountedRowSettings : public CZKRowSettings
{
public:
    explicit CCountedRowSettings(DeletionLog& log) : m_log(log) {}
    // The override compiles only because the base destructor is virtual, and that is also what
    // makes a delete through a CZKRowSettings pointer reach this counter.
    ~CCountedRowSettings() override { m_log.nDeleted++; }
    // Held by reference, so the log has to outlive the settings object.
    DeletionLog& m_log;
};
}

TEST(DataAccess, WithoutADataSourceReadsLeaveOutputsAndSettingsAreDeleted)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    // Each output below starts with a recognisable value; a read without a data source must leave
    // it alone rather than store an empty text or zero.
    CString text = "unchanged";
    engine.GetCellText(1, 1, text);
    EXPECT_EQ(CString("unchanged"), text);
    engine.GetNewRowText(1, 1, text);
    EXPECT_EQ(CString("unchanged"), text);
    int nValue = 42;
    engine.GetCellInt(1, 1, &nValue);
    EXPECT_EQ(42, nValue);
    double dValue = 1.5;
    engine.GetCellFloat(1, 1, &dValue);
    EXPECT_EQ(1.5, dValue);
    INT_PTR data = 7;
    engine.GetCellItemData(1, 1, &data);
    EXPECT_EQ(7, data);

    DeletionLog log;
    CZKRowSettings* pRow = new CCountedRowSettings(log);
    // The setters take the address of the caller's pointer because they take over the object: even
    // with nowhere to store it, the engine deletes it once and sets the pointer to NULL.
    engine.SetRowSettings(2, &pRow, -1);
    EXPECT_TRUE(pRow == NULL);
    EXPECT_EQ(1, log.nDeleted);
    CZKCellSettings* pCell = new CZKCellSettings;
    engine.SetCellSettings(1, 1, &pCell, -1);
    EXPECT_TRUE(pCell == NULL);
    CZKGCOMappings* pMappings = new CZKGCOMappings;
    engine.SetSheetGCOMappings(&pMappings, 0);
    EXPECT_TRUE(pMappings == NULL);

    EXPECT_TRUE(engine.GetSheetGridSettings(-1) == NULL);
    EXPECT_EQ(4, engine.GetColumnMapping(4, 0, -1)) << "every column maps to itself";
    // -1 resolves to the current sheet, here 0, while an explicit number comes back unchanged
    // although no such sheet exists.
    EXPECT_EQ(0, engine.AttachSheet(-1));
    EXPECT_EQ(3, engine.AttachSheet(3));
    EXPECT_TRUE(engine.GetFirstValidStringsPosition() == NULL);
    engine.SetCellText(1, 1, "dropped");
    EXPECT_FALSE(engine.IsEntryRejected());
}

TEST(DataAccess, TheCurrentSheetAndMinusOneForwardAlike)
{
    CMessageBoxRecorder boxes;
    CRecordingDataSource data;
    data.AddSheet("Sheet2", 0);
    CBareEngine engine;
    engine.SetDataSource(&data);
    // Sheet 1 differs from both 0 and -1, so a call that forwards an unresolved or default sheet
    // number shows in the recorded text.
    engine.m_nCurrentSheet = 1;
    struct Case
    {
        const char* pszExpected;
        std::function<void(int)> call;   // given the sheet argument
    };
    const Case cases[] = {
        {"DeleteRows(2, 3, 1)", [&](int s) { engine.DeleteRowsData(2, 3, s); }},
        {"DeleteColumns(2, 3, 1)", [&](int s) { engine.DeleteColumnsData(2, 3, s); }},
        {"InsertRows(4, 1, 1)", [&](int s) { engine.InsertRowsData(4, 1, s); }},
        {"InsertColumns(4, 1, 1)", [&](int s) { engine.InsertColumnsData(4, 1, s); }},
        {"MoveRows(1, 2, 5, 1)", [&](int s) { engine.MoveRowsData(1, 2, 5, s); }},
        {"MoveColumns(1, 2, 5, 1)", [&](int s) { engine.MoveColumnsData(1, 2, 5, s); }},
        {"CopyRows(1, 2, 5, 1)", [&](int s) { engine.CopyRowsData(1, 2, 5, s); }},
        {"CopyColumns(1, 2, 5, 1)", [&](int s) { engine.CopyColumnsData(1, 2, 5, s); }},
        {"OnRowsAppended(2, 1)", [&](int s) { engine.OnRowsAppended(2, s); }},
        {"OnColumnsAppended(2, 1)", [&](int s) { engine.OnColumnsAppended(2, s); }},
        {"SetColumnMapping(3, 8, 0, 1)", [&](int s) { engine.SetColumnMapping(3, 8, 0, s); }},
        {"GetColumnMapping(3, 0, 1)", [&](int s) { engine.GetColumnMapping(3, 0, s); }},
        {"AttachSheet(1)", [&](int s) { engine.AttachSheet(s); }},
        {"SheetHook(1)", [&](int s) { engine.SheetHook(s); }},
    };
    for (const Case& c : cases)
    {
        for (int nSheet : {-1, 1})
        {
            // Clearing before each call removes what attaching or the previous call recorded, so
            // the count of one below also proves that nothing extra was forwarded.
            data.Clear();
            c.call(nSheet);
            ASSERT_EQ(1u, data.m_calls.size()) << c.pszExpected << " with sheet " << nSheet;
            EXPECT_EQ(c.pszExpected, data.m_calls[0]) << "with sheet " << nSheet;
        }
    }
    // The cell values always address the current sheet.
    data.Clear();
    CString text;
    engine.GetCellText(2, 3, text);
    engine.SetCellInt(2, 3, 9);
    // One read and one write give three calls: the read asks for no validation, the write is
    // followed by one request.
    ASSERT_EQ(3u, data.m_calls.size());
    EXPECT_EQ("GetCellText(2, 3, 1)", data.m_calls[0]);
    EXPECT_EQ("SetCellInt(2, 3, 9, 1)", data.m_calls[1]);
    EXPECT_EQ("GetValidationResult()", data.m_calls[2]) << "every write asks for the validation result";
}

TEST(DataAccess, APendingValidationResultRejectsTheEntry)
{
    CMessageBoxRecorder boxes;
    CRecordingDataSource data;
    CBareEngine engine;
    engine.SetDataSource(&data);
    data.m_bValidationPending = TRUE;
    data.m_strValidationMessage = "Not a project";

    engine.SetCellInt(1, 1, 5);
    EXPECT_TRUE(engine.IsEntryRejected());
    EXPECT_TRUE(boxes.Boxes().empty()) << "only a text write shows the message";
    // Reset by hand because a write only raises the flag; otherwise the check after SetCellText
    // would pass on the old value.
    engine.m_bEntryRejected = FALSE;
    engine.SetCellText(1, 2, "abc");
    EXPECT_TRUE(engine.IsEntryRejected());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Not a project", boxes.Boxes()[0].text);
    // MB_OK is zero, so the button bits have to be masked out and compared; testing for a set bit
    // could not detect it.
    EXPECT_EQ((UINT)MB_OK, boxes.Boxes()[0].nType & 0xF);
    CString text;
    engine.GetCellText(1, 2, text);
    EXPECT_EQ(CString("abc"), text) << "the value stays written";

    data.m_bValidationPending = FALSE;
    // A valid write after the rejected one leaves the flag set and adds no second box, so whoever
    // handles the rejection has to clear the flag.
    engine.SetCellText(1, 1, "def");
    EXPECT_TRUE(engine.IsEntryRejected()) << "the write never clears the flag";
    EXPECT_EQ(1u, boxes.Boxes().size());
}

TEST(DataAccess, AttachingANewDataSourceGivesEverySheetTheLiveProperties)
{
    CMessageBoxRecorder boxes;
    CRecordingDataSource data;
    data.AddSheet("Sheet2", 0);
    data.AddSheet("Sheet3", 0);
    CBareEngine engine;
    // Two separate routes are set up before attaching: the live back colour must reach the
    // settings of the sheets, and the engine's default settings must reach the data source's
    // defaults.
    engine.m_crBack = RGB(7, 8, 9);
    engine.m_defaultSettings.m_nFixedRows = 77;
    engine.SetDataSource(&data);
    // The data source starts with one sheet, and the two added make indexes 0 to 2.
    for (int nSheet = 0; nSheet < 3; nSheet++)
    {
        ASSERT_TRUE(engine.GetSheetGridSettings(nSheet) != NULL) << nSheet;
        EXPECT_EQ(RGB(7, 8, 9), engine.GetSheetGridSettings(nSheet)->m_crBack) << nSheet;
    }
    EXPECT_EQ(engine.m_defaultSettings.m_nRows, data.m_defaultGridSettings.m_nRows)
        << "the data source takes the engine's defaults";
    EXPECT_EQ(77, data.m_defaultGridSettings.m_nFixedRows);
}

TEST(DataAccess, DropDownLinesAreLimited)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
    struct Case
    {
        int nCount, nLines;
    };
    // The line count follows the entry count up to a limit of 4, so 9 entries give 4 lines and an
    // empty list gives 0. The flag is set even then.
    const Case cases[] = {{2, 2}, {4, 4}, {9, 4}, {0, 0}};
    for (const Case& c : cases)
    {
        int nLines = -1, nFlag = 0;
        engine.GetDropDownLines(1, 1, &nLines, c.nCount, &nFlag, 0, 0, 0, 0);
        EXPECT_EQ(c.nLines, nLines) << c.nCount;
        EXPECT_TRUE(nFlag) << c.nCount;
    }
}

// The valid-string entries come from the cell placed on the visible position.
TEST_F(GridFixtureG, ValidStringEntriesComeFromTheVisibleCell)
{
    CTestGridWnd& grid = *m_pGrid;
    grid.m_bInitialized = TRUE;
    // Cell objects belong to visible positions, so the grid is painted before GetCellObjectAt is
    // asked for one.
    grid.RepaintNow();
    CZKGridCellObject* pCell = grid.GetCellObjectAt(2, 2);
    ASSERT_TRUE(pCell != NULL) << "the fixture shows (2, 2)";
    // Two display strings but only one value, so that index 1 tests an entry whose value is
    // absent.
    CZKValidStrings list;
    list.m_displayStrings.Add("One");
    list.m_displayStrings.Add("Two");
    list.m_values.Add("1");
    // The cell only borrows the address of a local object, so it must be taken back before the
    // test ends.
    pCell->m_pValidStrings = &list;

    struct Case
    {
        int nRow, nCol, nIndex;
        BOOL bFound;
        const char* pszText;
    };
    const Case cases[] = {
        {2, 2, 0, TRUE, "One"},
        {2, 2, 1, TRUE, "Two"},      // found, though the list has no value there
        {2, 2, 2, FALSE, "keep"},    // beyond the display strings
        {2, 3, 0, FALSE, "keep"},    // a cell without a list
        {60, 2, 0, FALSE, "keep"},   // not visible
    };
    for (const Case& c : cases)
    {
        // A failed lookup must leave the caller's text alone, which "keep" makes visible.
        CString text = "keep";
        DWORD_PTR value = 0;
        EXPECT_EQ(c.bFound, grid.GetValidStringEntry(c.nRow, c.nCol, text, &value, c.nIndex))
            << c.nRow << "," << c.nCol << " #" << c.nIndex;
        EXPECT_EQ(CString(c.pszText), text) << c.nRow << "," << c.nCol << " #" << c.nIndex;
    }
    CString text;
    DWORD_PTR value = 0;
    grid.GetValidStringEntry(2, 2, text, &value, 0);
    // The value comes back as a pointer to the entry's text carried in a DWORD_PTR, hence the cast
    // before comparing.
    EXPECT_STREQ("1", (LPCSTR)value);
    // The grid belongs to the fixture and outlives the local list. The checks since the assignment
    // are EXPECTs, which do not leave the test, so this line is reached even when one fails.
    pCell->m_pValidStrings = NULL;
}
