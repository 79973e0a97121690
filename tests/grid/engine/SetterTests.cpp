// The property setters on Fixture G with three sheets: what reaches the
// named sheet's settings and what the live copy, the counts with their
// refusals and clamping, the fonts and the path.

#include "tests/support/grid/GridFixtures.h"
#include "tests/support/grid/HookRecordingGrid.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include <functional>
#include <string>

namespace
{
// One below INT_MAX, used as the bottom of a range that covers a whole column, so such a range
// prints with 2147483646 as its last number.
const int kToEnd = 0x7FFFFFFE;

// Prints left, top, right, bottom, so columns and rows alternate: "(2,3,5,8)" is columns 2 to 5
// and rows 3 to 8, both ends included.
std::string Str(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom) + ")";
}

// Joins the ranges in array order, so an expected string also pins the order of the selection. An
// empty array gives an empty string.
std::string Ranges(const CPtrArray& ranges)
{
    std::string text;
    // CPtrArray holds untyped pointers, so the cast is right only for arrays whose elements point
    // to RECTs.
    for (INT_PTR i = 0; i < ranges.GetSize(); i++)
        text += Str(*(const RECT*)ranges[i]);
    return text;
}

class SettersG : public GridFixtureG
{
protected:
    // Grid() depends on this override: its static_cast is unchecked and needs the object behind
    // m_pGrid to be a CHookRecordingGrid.
    CTestGridWnd* NewGrid() override { return new CHookRecordingGrid; }

    void SetUp() override
    {
        // The base set-up comes first because the lines below already use m_pData and m_pGrid.
        GridFixtureG::SetUp();
        m_pData->AddSheet("Sheet2", 0);
        m_pData->AddSheet("Sheet3", 0);
        // Runs after both AddSheet calls so that sheets 1 and 2 exist by the time the settings are
        // made.
        m_pGrid->CreateSheetSettings(m_pData.get());
        m_pGrid->RefreshCellList(0, 0);
        ASSERT_EQ(0, m_pGrid->GetCurrentSheet());
        // The tests dereference Stored(0) to Stored(2) without a check. A fatal failure here keeps
        // the test body from running on a NULL pointer.
        for (int i = 0; i < 3; i++)
            ASSERT_TRUE(Stored(i) != NULL) << "sheet " << i;
    }

    CHookRecordingGrid& Grid() { return static_cast<CHookRecordingGrid&>(*m_pGrid); }
    CZKGridSettings* Stored(int nSheet) { return m_pGrid->GetSheetGridSettings(nSheet); }
    // Gives the row first and then the column, the opposite order to Str, which starts with the
    // left column.
    std::string Current()
    {
        return std::to_string(m_pGrid->GetCurrentRow()) + "," + std::to_string(m_pGrid->GetCurrentCol());
    }
};
}

TEST_F(SettersG, APatternSetterForAnotherSheetChangesOnlyThatSheet)
{
    // Each property as a number, stored and live, and its setter.
    struct Case
    {
        const char* pszName;
        // Takes the grid, the value and the sheet number; -1 stands for the current sheet.
        std::function<void(CZKGridEngine&, long long, int)> set;
        std::function<long long(const CZKGridSettings&)> stored;
        std::function<long long(const CZKGridEngine&)> live;
    };
    const Case cases[] = {
        {"back colour", [](CZKGridEngine& g, long long v, int s) { g.SetBackColor((COLORREF)v, FALSE, s); },
         [](const CZKGridSettings& t) { return (long long)t.m_crBack; },
         [](const CZKGridEngine& g) { return (long long)g.m_crBack; }},
        {"header colour", [](CZKGridEngine& g, long long v, int s) { g.SetHeaderColor((COLORREF)v, FALSE, s); },
         [](const CZKGridSettings& t) { return (long long)t.m_crHeader; },
         [](const CZKGridEngine& g) { return (long long)g.m_crHeader; }},
        {"grid lines", [](CZKGridEngine& g, long long v, int s) { g.SetShowGridLines((BOOL)v, FALSE, s); },
         [](const CZKGridSettings& t) { return (long long)t.m_bShowGridLines; },
         [](const CZKGridEngine& g) { return (long long)g.m_bShowGridLines; }},
        {"grid-line width", [](CZKGridEngine& g, long long v, int s) { g.SetGridLineWidth((int)v, FALSE, s); },
         // Both widths take the value: -99 when they differ.
         [](const CZKGridSettings& t) {
             // The test writes only 0 or 1, so -99 can't match a written value, and a setter that
             // changes just one of the two widths fails.
             return t.m_nVertGridLineWidth == t.m_nHorzGridLineWidth ? (long long)t.m_nVertGridLineWidth : -99;
         },
         [](const CZKGridEngine& g) {
             return g.m_nVertGridLineWidth == g.m_nHorzGridLineWidth ? (long long)g.m_nVertGridLineWidth : -99;
         }},
        {"print caption",
         [](CZKGridEngine& g, long long v, int s) { g.SetPrintCaption(std::to_string(v).c_str(), FALSE, s); },
         [](const CZKGridSettings& t) { return t.m_strPrintCaption.IsEmpty() ? -1 : atoll(t.m_strPrintCaption); },
         [](const CZKGridEngine& g) { return g.m_strPrintCaption.IsEmpty() ? -1 : atoll(g.m_strPrintCaption); }},
        {"record mode", [](CZKGridEngine& g, long long v, int s) { g.SetRecordMode((BOOL)v, FALSE, s); },
         [](const CZKGridSettings& t) { return (long long)t.m_bRecordMode; },
         [](const CZKGridEngine& g) { return (long long)g.m_bRecordMode; }},
        {"focus option", [](CZKGridEngine& g, long long v, int s) { g.SetFocusOption((int)v, FALSE, s); },
         [](const CZKGridSettings& t) { return (long long)t.m_bFocusOption; },
         [](const CZKGridEngine& g) { return (long long)g.m_nFocusOption; }},
        {"size unit mode", [](CZKGridEngine& g, long long v, int s) { g.SetSizeUnitMode((int)v, FALSE, s); },
         [](const CZKGridSettings& t) { return (long long)t.m_nSizeUnitMode; },
         [](const CZKGridEngine& g) { return (long long)g.m_nSizeUnitMode; }},
    };
    for (const Case& c : cases)
    {
        // The cases share one grid, so the starting values are read afresh for each case instead
        // of being assumed.
        const long long nLive = c.live(*m_pGrid);
        const long long nStored0 = c.stored(*Stored(0));
        const long long nStored1 = c.stored(*Stored(1));
        // A value that differs from what sheet 2 holds (0 and 1 suit the flags).
        const long long nValue = c.stored(*Stored(2)) == 0 ? 1 : 0;

        // Sheet 0 is current here, so the new value may show up in the stored settings of sheet 2
        // and nowhere else, the live copy included.
        c.set(*m_pGrid, nValue, 2);
        EXPECT_EQ(nValue, c.stored(*Stored(2))) << c.pszName;
        EXPECT_EQ(nStored0, c.stored(*Stored(0))) << c.pszName;
        EXPECT_EQ(nStored1, c.stored(*Stored(1))) << c.pszName;
        EXPECT_EQ(nLive, c.live(*m_pGrid)) << c.pszName;

        c.set(*m_pGrid, nValue, 7);  // a sheet without settings
        EXPECT_EQ(nLive, c.live(*m_pGrid)) << c.pszName;

        // Differs from the live value in every case: 0 becomes 1 and anything else becomes 0. An
        // empty caption reads as -1, so it is set to "0" and then reads as 0.
        const long long nNew = nLive == 0 ? 1 : 0;
        c.set(*m_pGrid, nNew, -1);
        // The live copy and the settings of sheet 0 must move together. Equality alone would also
        // hold if the call did nothing, so the next check demands a change.
        EXPECT_EQ(c.stored(*Stored(0)), c.live(*m_pGrid)) << c.pszName;
        EXPECT_NE(nLive, c.live(*m_pGrid)) << c.pszName;
        EXPECT_EQ(nStored1, c.stored(*Stored(1))) << c.pszName;
    }
}

TEST_F(SettersG, AColourSetForAnotherSheetShowsWhenThatSheetIsEntered)
{
    // Gives sheet 0 a colour of its own first, so the live value can be told apart from the one
    // stored for sheet 2.
    m_pGrid->SetBackColor(0x00FF00, FALSE, -1);
    m_pGrid->SetBackColor(0xFFFFFF, FALSE, 2);
    EXPECT_EQ(0x00FF00u, m_pGrid->m_crBack);
    m_pGrid->SetActiveSheet(2);
    ASSERT_EQ(2, m_pGrid->GetCurrentSheet());
    EXPECT_EQ(0xFFFFFFu, m_pGrid->m_crBack);
    // Going back shows that entering sheet 2 replaced only the live copy and did not overwrite the
    // colour stored for sheet 0.
    m_pGrid->SetActiveSheet(0);
    EXPECT_EQ(0x00FF00u, m_pGrid->m_crBack);
}

TEST_F(SettersG, ScrollBarAndStyleSettersForAnotherSheetLeaveTheLiveCopyAlone)
{
    CTestGridWnd& grid = *m_pGrid;
    // Read before the setters run. They are called with redraw TRUE, so a setter that wrongly
    // acted on the window could change this style bit.
    const BOOL bHorzShown = (grid.GetStyle() & WS_HSCROLL) != 0;

    grid.SetKeepScrollBars(2, TRUE, 2);
    grid.SetScrollBars(1, TRUE, 2);
    grid.SetStyleFlags(10, TRUE, 2);

    const CZKGridSettings& other = *Stored(2);
    EXPECT_EQ(2, other.m_nKeepScrollBars);
    // Type 1 means the vertical bar only, so the horizontal switch of sheet 2 goes off.
    EXPECT_TRUE(other.m_bVertScrollBar);
    EXPECT_FALSE(other.m_bHorzScrollBar);
    // Style 10 is stored as given and also sets the two switches below: column selection off, row
    // selection on.
    EXPECT_EQ(10, other.m_nSelectionStyle);
    EXPECT_FALSE(other.m_bAllowColSelect);
    EXPECT_TRUE(other.m_bAllowRowSelect);

    // These are the values from before the calls: keep mode 3, both bars on, style 5 and column
    // selection allowed. Each differs from what sheet 2 was given.
    EXPECT_EQ(3, grid.m_nKeepScrollBars);
    EXPECT_TRUE(grid.m_bVertScrollBar);
    EXPECT_TRUE(grid.m_bHorzScrollBar);
    EXPECT_EQ(5, grid.GetSelectionStyle());
    EXPECT_TRUE(grid.m_bAllowColSelect);
    EXPECT_EQ(bHorzShown, (grid.GetStyle() & WS_HSCROLL) != 0) << "the window's bars are untouched";

    const CZKGridSettings& current = *Stored(0);
    EXPECT_EQ(3, current.m_nKeepScrollBars);
    EXPECT_TRUE(current.m_bHorzScrollBar);
    EXPECT_EQ(5, current.m_nSelectionStyle);
    EXPECT_TRUE(current.m_bAllowColSelect) << "the current sheet keeps its column selection";

    // Entering the sheet brings them in.
    grid.SetActiveSheet(2);
    // Activating the sheet copies its stored values into the live members, including the column
    // switch that style 10 turned off.
    EXPECT_EQ(2, grid.m_nKeepScrollBars);
    EXPECT_FALSE(grid.m_bHorzScrollBar);
    EXPECT_EQ(10, grid.GetSelectionStyle());
    EXPECT_FALSE(grid.m_bAllowColSelect);
}

TEST_F(SettersG, ScrollBarTypesAndRowStylesForTheCurrentSheet)
{
    struct Case
    {
        int nType;
        BOOL bVert, bHorz;
    };
    // The type is not a bit mask: 0 is horizontal only, 1 vertical only, 3 both, and 2 and 9 give
    // neither.
    static const Case cases[] = {{0, FALSE, TRUE}, {1, TRUE, FALSE}, {3, TRUE, TRUE}, {2, FALSE, FALSE}, {9, FALSE, FALSE}};
    for (const Case& c : cases)
    {
        m_pGrid->SetScrollBars(c.nType, FALSE, -1);
        EXPECT_EQ(c.bVert, m_pGrid->m_bVertScrollBar) << "type " << c.nType;
        EXPECT_EQ(c.bHorz, m_pGrid->m_bHorzScrollBar) << "type " << c.nType;
        EXPECT_EQ(c.bVert, Stored(0)->m_bVertScrollBar) << "type " << c.nType;
        EXPECT_EQ(c.bHorz, Stored(0)->m_bHorzScrollBar) << "type " << c.nType;
    }

    m_pGrid->SetKeepScrollBars(1, FALSE, -1);
    EXPECT_EQ(1, m_pGrid->m_nKeepScrollBars);
    EXPECT_EQ(1, Stored(0)->m_nKeepScrollBars);

    // Row selection is switched off first so that the next call can be seen to turn it back on.
    m_pGrid->SetAllowRowSelect(FALSE, FALSE, -1);
    // Style 2 acts on the switches as style 10 does: it forbids column selection and allows row
    // selection, live and stored.
    m_pGrid->SetStyleFlags(2, FALSE, -1);
    EXPECT_EQ(2, m_pGrid->GetSelectionStyle());
    EXPECT_FALSE(m_pGrid->m_bAllowColSelect);
    EXPECT_TRUE(m_pGrid->m_bAllowRowSelect);
    EXPECT_FALSE(Stored(0)->m_bAllowColSelect);
    EXPECT_TRUE(Stored(0)->m_bAllowRowSelect);
    // A cell style leaves the switches as they are.
    m_pGrid->SetStyleFlags(5, FALSE, -1);
    // Column selection was turned off by style 2 and stays off, so going back to style 5 does not
    // undo a row style's effect on the switches.
    EXPECT_FALSE(m_pGrid->m_bAllowColSelect);
}

TEST_F(SettersG, AllowSettersAnswerThePreviousValueExceptColumnSelect)
{
    struct Case
    {
        const char* pszName;
        // The arguments are the new value, redraw and the sheet. Member pointers let one loop
        // drive four setters that share this signature.
        BOOL (CZKGridEngine::*set)(BOOL, BOOL, int);
        BOOL CZKGridEngine::*live;
        // TRUE for a setter that returns the value just passed in, FALSE for one that returns the
        // value it replaced.
        BOOL bAnswersNew;
    };
    static const Case cases[] = {
        {"row resize", &CZKGridEngine::SetAllowRowResize, &CZKGridEngine::m_bAllowRowResize, FALSE},
        {"column resize", &CZKGridEngine::SetAllowColumnResize, &CZKGridEngine::m_bAllowColResize, FALSE},
        {"row select", &CZKGridEngine::SetAllowRowSelect, &CZKGridEngine::m_bAllowRowSelect, FALSE},
        {"column select", &CZKGridEngine::SetAllowColumnSelect, &CZKGridEngine::m_bAllowColSelect, TRUE},
    };
    for (const Case& c : cases)
    {
        CZKGridEngine& grid = *m_pGrid;
        // The switch must start as TRUE; otherwise setting FALSE would give the same answer for
        // the old and the new value.
        ASSERT_TRUE(grid.*c.live) << c.pszName;
        // Going from TRUE to FALSE, the first three setters answer TRUE, the old value, and column
        // select answers FALSE, the new one. The call back to TRUE below reverses both answers.
        EXPECT_EQ(c.bAnswersNew ? FALSE : TRUE, (grid.*c.set)(FALSE, FALSE, -1)) << c.pszName;
        EXPECT_FALSE(grid.*c.live) << c.pszName;
        EXPECT_EQ(c.bAnswersNew ? TRUE : FALSE, (grid.*c.set)(TRUE, FALSE, -1)) << c.pszName << " from FALSE";
        EXPECT_TRUE(grid.*c.live) << c.pszName;
    }
}

TEST_F(SettersG, NegativeCountsAreRefused)
{
    struct Case
    {
        const char* pszName;
        std::function<void(CZKGridEngine&)> set;
    };
    const Case cases[] = {
        {"SetNumberRows", [](CZKGridEngine& g) { g.SetNumberRows(-1, TRUE, -1); }},
        {"SetRowCount", [](CZKGridEngine& g) { g.SetRowCount(-5, TRUE, -1); }},
        {"SetNumberColumns", [](CZKGridEngine& g) { g.SetNumberColumns(-1, TRUE, -1); }},
        {"SetColumnCount", [](CZKGridEngine& g) { g.SetColumnCount(-2, TRUE, -1); }},
        {"SetNumberRows on sheet 2", [](CZKGridEngine& g) { g.SetNumberRows(-3, FALSE, 2); }},
    };
    // Read from the settings, since this count belongs to sheet 2 and need not equal the 10 rows
    // of the current sheet.
    const int nStoredRows = Stored(2)->m_nRows;
    for (const Case& c : cases)
    {
        // A refused call must leave both the live counts and the stored ones alone, whichever
        // sheet it names and whether or not it asks for redraw.
        c.set(*m_pGrid);
        EXPECT_EQ(10, m_pGrid->GetRowCount()) << c.pszName;
        EXPECT_EQ(6, m_pGrid->GetColCount()) << c.pszName;
        EXPECT_EQ(10, Stored(0)->m_nRows) << c.pszName;
        EXPECT_EQ(6, Stored(0)->m_nCols) << c.pszName;
        EXPECT_EQ(nStoredRows, Stored(2)->m_nRows) << c.pszName;
    }
}

TEST_F(SettersG, ShrinkingACountClampsTheCurrentCellAndTheRanges)
{
    CTestGridWnd& grid = *m_pGrid;
    grid.RefreshCurrentCell(8, 5, 0, 0, 0);
    // The Shift click extends from row 8, column 5 to row 3, column 2, which gives (2,3,5,8). The
    // current cell stays at the anchor, 8,5.
    grid.RefreshCurrentCell(3, 2, MK_SHIFT, 0, 0);
    grid.SetSelectionRange(1, 9, 1, 9, 8, 5, 1, FALSE);
    grid.SetSelectionRange(3, 0, 3, kToEnd, 8, 5, 2, FALSE);
    ASSERT_EQ("(2,3,5,8)(1,9,1,9)(3,0,3,2147483646)", Ranges(grid.m_selRanges));
    ASSERT_EQ("8,5", Current());

    // Six rows make row 5 the last. (2,3,5,8) is cut to end at row 5, (1,9,1,9) lies wholly below
    // and is dropped, and the whole-column range keeps its open end. The current row goes from 8
    // to 5.
    grid.SetNumberRows(6, FALSE, -1);
    EXPECT_EQ("(2,3,5,5)(3,0,3,2147483646)", Ranges(grid.m_selRanges));
    EXPECT_EQ("5,5", Current());
    // Column 3 is now the last, so the first range ends there instead of at 5. The range on column
    // 3 still fits, and the current column goes from 5 to 3.
    grid.SetNumberColumns(4, FALSE, -1);
    EXPECT_EQ("(2,3,3,5)(3,0,3,2147483646)", Ranges(grid.m_selRanges));
    EXPECT_EQ("5,3", Current());
    // Column 3 no longer exists, so its whole-column range goes, while the first range shrinks to
    // the single column 2.
    grid.SetNumberColumns(3, FALSE, -1);
    EXPECT_EQ("(2,3,2,5)", Ranges(grid.m_selRanges));
    EXPECT_EQ("5,2", Current());

    // A Shift click of whole rows extends from an anchor inside the rows.
    grid.RefreshCurrentCell(-1, -1, 0, 0, 0);
    grid.SetStyleFlags(10, FALSE, -1);
    grid.SetNumberRows(10, FALSE, -1);
    grid.RefreshCurrentCell(8, 2, 0, 0, 0);
    grid.SetNumberRows(6, FALSE, -1);
    grid.RefreshCurrentCell(4, 2, MK_SHIFT, 0, 0);
    // The anchor was row 8 and now counts as row 5, the last of six. The extension to row 4 leaves
    // one range for each row, across columns 0 to 2.
    EXPECT_EQ("(0,5,2,5)(0,4,2,4)", Ranges(grid.m_selRanges));
    grid.SetStyleFlags(5, FALSE, -1);

    // Another sheet's stored selection is clamped the same way.
    CZKGridSettings& other = *Stored(2);
    // Six columns keep the range below and the current column 3 inside the sheet, so only the rows
    // need clamping.
    other.m_nCols = 6;
    // The array keeps the pointer and not a copy, so the RECT has to be on the heap to outlive
    // this statement.
    other.m_selRanges.Add(new RECT{1, 2, 3, 9});
    other.m_nCurrentRow = 9;
    other.m_nCurrentCol = 3;
    // With five rows the last is row 4, so the range's bottom and the current row both go from 9
    // to 4. The live grid keeps its six rows.
    grid.SetNumberRows(5, FALSE, 2);
    EXPECT_EQ(5, other.m_nRows);
    EXPECT_EQ("(1,2,3,4)", Ranges(other.m_selRanges));
    EXPECT_EQ(4, other.m_nCurrentRow);
    EXPECT_EQ(3, other.m_nCurrentCol);
    EXPECT_EQ(6, grid.GetRowCount());
}

TEST_F(SettersG, ACountBelowTheFirstVisibleRowOrColumnScrollsBackWithRedraw)
{
    CHookRecordingGrid& grid = Grid();
    struct Case
    {
        const char* pszName;
        BOOL bVertical;
        BOOL bRedraw;
        // The counts shrink to 5, so 20 lies past the new end and 3 is still inside it.
        int nFirstVisible;
        size_t nScrolls;
    };
    static const Case cases[] = {
        {"rows with redraw", TRUE, TRUE, 20, 1},
        {"rows without redraw", TRUE, FALSE, 20, 0},
        {"rows still shown", TRUE, TRUE, 3, 0},
        {"columns with redraw", FALSE, TRUE, 20, 1},
        {"columns without redraw", FALSE, FALSE, 20, 0},
    };
    for (const Case& c : cases)
    {
        // The previous case left one count at 5. Growing both first makes a first visible index of
        // 20 valid before the shrink under test.
        grid.SetNumberRows(40, FALSE, -1);
        grid.SetNumberColumns(40, FALSE, -1);
        if (c.bVertical)
            grid.m_nFirstVisibleRow = c.nFirstVisible;
        else
            grid.m_nFirstVisibleCol = c.nFirstVisible;
        // Drops anything recorded while the grid was being prepared, so only the shrinking call is
        // counted.
        grid.m_scrollCalls.clear();
        if (c.bVertical)
            grid.SetNumberRows(5, c.bRedraw, -1);
        else
            grid.SetNumberColumns(5, c.bRedraw, -1);
        // Fatal on a mismatch, because the checks below read element 0 of the recorded calls.
        ASSERT_EQ(c.nScrolls, grid.m_scrollCalls.size()) << c.pszName;
        if (c.nScrolls != 0)
        {
            EXPECT_EQ(c.bVertical, grid.m_scrollCalls[0].bVertical) << c.pszName;
            EXPECT_EQ((UINT)SB_THUMBPOSITION, grid.m_scrollCalls[0].nCode) << c.pszName;
            EXPECT_EQ(1, grid.m_scrollCalls[0].nPosition) << c.pszName;
        }
        // Puts both positions back, so that a case without redraw can't hand its index of 20 on to
        // the next one.
        grid.m_nFirstVisibleRow = grid.m_nFirstVisibleCol = 1;
    }
}

TEST_F(SettersG, FewerRowsWithWholeColumnsSelectedClearTheCurrentCell)
{
    // Row 0 with column 3 selects the whole of column 3, as the next line confirms, and the
    // current cell ends up at row 1 of that column.
    m_pGrid->RefreshCurrentCell(0, 3, 0, 0, 0);
    ASSERT_TRUE(m_pGrid->IsWholeColSelection());
    m_pGrid->SetNumberRows(8, FALSE, -1);
    EXPECT_EQ("1,3", Current()) << "without redraw";
    // With redraw the shrink from 8 to 7 rows drops the selection altogether, although row 1 would
    // still fit. The call above, without redraw, kept it.
    m_pGrid->SetNumberRows(7, TRUE, -1);
    EXPECT_EQ("-1,-1", Current());
    EXPECT_EQ(0, m_pGrid->GetRangeCount());
}

TEST_F(SettersG, FontSettersChangeTheNamedSheetsFont)
{
    struct SizeCase
    {
        int nPoints;
        LONG nHeight;
    };
    // The height is minus points times 96 / 72, cut towards zero: 8 points give 10.67 and so -10,
    // where rounding would give -11. 10 points give 13.33 and so -13, and 12 give exactly -16.
    static const SizeCase sizes[] = {{8, -10}, {10, -13}, {12, -16}};
    HDC hScreen = ::GetDC(NULL);
    const int nDpi = ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(NULL, hScreen);
    ASSERT_EQ(96, nDpi) << "the heights below are for 96 dpi";
    for (const SizeCase& c : sizes)
    {
        m_pGrid->SetFontSize(c.nPoints, FALSE, -1);
        EXPECT_EQ(c.nHeight, m_pGrid->m_logFont.lfHeight) << c.nPoints << " points";
        EXPECT_EQ(c.nHeight, Stored(0)->m_logFont.lfHeight) << c.nPoints << " points";
        EXPECT_EQ(c.nPoints, m_pGrid->m_nFontPointSize) << c.nPoints << " points";
    }

    const char* pszLong = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40 characters
    m_pGrid->SetFontName(pszLong, FALSE, -1);
    // lfFaceName has room for 32 characters including the closing null, so 31 of the 40 remain.
    EXPECT_STREQ(std::string(pszLong, 31).c_str(), m_pGrid->m_logFont.lfFaceName);

    m_pGrid->SetFontBold(TRUE, FALSE, 2);
    m_pGrid->SetFontItalic(TRUE, FALSE, 2);
    m_pGrid->SetFontName("Arial", FALSE, 2);
    EXPECT_EQ(FW_BOLD, Stored(2)->m_logFont.lfWeight);
    EXPECT_EQ(TRUE, Stored(2)->m_logFont.lfItalic);
    EXPECT_STREQ("Arial", Stored(2)->m_logFont.lfFaceName);
    // Sheet 0 is current, so making sheet 2 bold and italic must not reach the live font.
    EXPECT_NE(FW_BOLD, m_pGrid->m_logFont.lfWeight) << "the live font is the current sheet's";
    EXPECT_FALSE(m_pGrid->m_logFont.lfItalic);
    m_pGrid->SetFontBold(FALSE, FALSE, 2);
    EXPECT_EQ(FW_NORMAL, Stored(2)->m_logFont.lfWeight);
}

TEST_F(SettersG, PathNameSplitsOffTheDirectoryOfAFullPath)
{
    struct Case
    {
        const char* pszPath;
        const char* pszName;
        const char* pszDirectory;
    };
    // The order matters: the last two paths have no drive and expect the "D:\" left by the second
    // one. The directory keeps its closing backslash, and a relative path stays whole as the name.
    static const Case cases[] = {
        {"C:\\a\\b\\f.tnl", "f.tnl", "C:\\a\\b\\"},
        {"D:\\f.tnl", "f.tnl", "D:\\"},
        {"f.tnl", "f.tnl", "D:\\"},  // no drive: the directory stays
        {"a\\b\\g.tnl", "a\\b\\g.tnl", "D:\\"},
    };
    for (const Case& c : cases)
    {
        m_pGrid->SetPathName(c.pszPath);
        EXPECT_EQ(CString(c.pszName), m_pGrid->GetPathName()) << c.pszPath;
        EXPECT_EQ(CString(c.pszDirectory), m_pGrid->GetPathDirectory()) << c.pszPath;
    }
}

TEST_F(SettersG, ColumnEditModeReplacesTheCellsOwn)
{
    CZKCellSettings* pCell = new CZKCellSettings;
    // The mask bit marks the edit mode as set on the cell itself; the checks below look at this
    // bit to see whether the cell still has its own.
    pCell->m_dwMask |= CZKCellSettings::maskEditMode;
    pCell->m_nEditMode = 4;
    m_pGrid->SetCellSettings(5, 3, &pCell, -1);
    // A control cell in the same row but in column 4, which must keep its mask bit when column 3
    // is changed.
    CZKCellSettings* pOtherColumn = new CZKCellSettings;
    pOtherColumn->m_dwMask |= CZKCellSettings::maskEditMode;
    m_pGrid->SetCellSettings(5, 4, &pOtherColumn, -1);

    // The first two arguments are the first and last column, so this sets edit mode 2 on column 3
    // alone.
    m_pGrid->SetColumnsValue(3, 3, 2, -1);
    CZKColumnSettings* pColumn = m_pGrid->GetColumnSettings(3, -1);
    ASSERT_TRUE(pColumn != NULL);
    EXPECT_TRUE(pColumn->m_settings.m_dwMask & CZKCellSettings::maskEditMode);
    EXPECT_EQ(2, pColumn->m_settings.m_nEditMode);
    ASSERT_TRUE(m_pGrid->GetCellSettings(5, 3, -1) != NULL);
    // The cell's settings object survives; only its edit-mode bit is cleared, so the column's
    // value is no longer overridden by the cell.
    EXPECT_FALSE(m_pGrid->GetCellSettings(5, 3, -1)->m_dwMask & CZKCellSettings::maskEditMode);
    EXPECT_TRUE(m_pGrid->GetCellSettings(5, 4, -1)->m_dwMask & CZKCellSettings::maskEditMode);
    EXPECT_TRUE(m_pGrid->GetColumnSettings(4, -1) == NULL);

    // Setting it again keeps the same column settings object.
    m_pGrid->SetColumnsValue(3, 3, 1, -1);
    // Callers may hold this pointer across a second call: the object is updated in place, and the
    // new mode 1 can be read through the old pointer.
    EXPECT_EQ(pColumn, m_pGrid->GetColumnSettings(3, -1));
    EXPECT_EQ(1, pColumn->m_settings.m_nEditMode);
}
