// The engine object: construction values, the registered messages, copying
// and the ownership of what it holds.

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/RecordingDataSource.h"
#include "tests/support/grid/TestGridWnd.h"
#include <gtest/gtest.h>

namespace
{
// An engine without a window: only RepaintNow needs one.
class CBareEngine : public CZKGridEngine
{
public:
    void RepaintNow() override { m_nRepaints++; }
    int m_nRepaints = 0;
};
}

TEST(GridEngine, NewEngineHasTheConstructorValues)
{
    CMessageBoxRecorder boxes;
    CBareEngine engine;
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

    static const char* const expected[] = {
        "CZKGridCellObject",   "CZKEditCell",     "CZKDropDownListCell", "CZKComboBoxCell",
        "CZKCheckBoxCell",     "CZKDialogPromptCell", "CZKButtonCell",   "CZKIntCell",
        "CZKFloatCell",        "CZKOverFlowCell", "CZKDateTimeCell",     "CZKHeaderCell",
        "CZKLetteredHeaderCell", "CZKNumberedHeaderCell", "CZKSpinBtnCell",
    };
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
    EXPECT_EQ(340, rc.Width());
    EXPECT_EQ(200, rc.Height());
    EXPECT_TRUE(::IsWindowVisible(grid.m_hWnd));
}
