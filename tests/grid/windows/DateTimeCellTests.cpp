// Date-time cells in a shown grid: the picture mask applied to the stored
// date, typed dates stored beside their text, and the editor's style.

#include "tests/grid/windows/NumericCellFixture.h"
#include "grid/cells/ZKDateTimeCell.h"
#include "grid/data/ZKDateTime.h"

namespace
{
// Puts date-time cells into column 2 of a shown grid and compares three things: the stored text,
// the date stored beside it, and what the cell shows through its mask. Text goes in either
// directly or by typing into the editor and leaving it with a key; Date then reads the date back
// from the data and Fields makes one string of it. Stored and shown values are checked apart
// because the usual mask leaves out the time of day.
class DateTimeCellTest : public NumericCellTest
{
protected:
    void SetUp() override
    {
        NumericCellTest::SetUp();
        SetColumnClass(2, RUNTIME_CLASS(CZKDateTimeCell));
    }

    // Asks the data and not the cell, so no mask has a part in the result.
    CZKDateTime Date(int nRow, int nCol)
    {
        CZKDateTime value;
        m_data.GetCellTime(nRow, nCol, &value, 0);
        return value;
    }

    // Numbers are written without leading zeros, so 14:05:07 reads "14:5:7" in the expected
    // strings.
    static std::string Fields(const CZKDateTime& v)
    {
        char buffer[64];
        snprintf(buffer, sizeof(buffer), "%u-%u-%u %u:%u:%u", v.m_nYear, v.m_nMonth, v.m_nDay, v.m_nHour, v.m_nMinute,
                 v.m_nSecond);
        return buffer;
    }
};
} // namespace

TEST_F(DateTimeCellTest, ShowsTheStoredDateThroughItsMask)
{
    // Row, stored text, mask and expected display. Without a mask the cell's own "m/d/y" applies.
    // A single y gives the year as 96 and yy as 1996; a minute of 5 is shown without a zero.
    const MaskCase cases[] = {
        { 1, "12/25/1996 14:05:07", NULL, "12/25/96" },
        { 2, "12/25/1996 14:05:07", "m/d/y hh:mm:ss", "12/25/96 14:5:07" },
        { 3, "13:05", "h:mm A", "1:5 PM" },
        { 4, "25-Dec-1996", "d.m.yy", "25.12.1996" },
        { 5, "", NULL, "" },
    };
    ExpectShownThroughMasks(2, cases);

    // Made outside the grid, so its fields are the class's defaults with no column or cell
    // settings over them.
    CZKDateTimeCell cell;
    EXPECT_EQ(std::string(cell.m_strFormat), "m/d/y");
    EXPECT_EQ(cell.m_nHorzAlign, 2);
    EXPECT_EQ(cell.m_nDrawTextFormat, 0x862u);
    EXPECT_EQ(cell.m_dwEditorStyle, 0x1002u);
    EXPECT_FALSE(cell.m_bOverflowMarker) << "a date too wide is cut, not hidden";
}

TEST_F(DateTimeCellTest, ATypedDateIsStoredWithItsText)
{
    // Dates longer than the cell is wide are typed in full too.
    struct Case
    {
        // A year typed as 3 is stored as 2003, and the time in "2:30 PM" is stored as 14:30
        // although the mask does not show it.
        const char* typed;
        const char* date;
        const char* shown;
    } cases[] = {
        { "25-Dec-1996", "1996-12-25 0:0:0", "12/25/96" },
        { "1/2/3 2:30 PM", "2003-1-2 14:30:0", "1/2/03" },
        // Whatever cannot be read is not refused.
        { "soon", "2000-0-0 0:0:0", "0/0/00" },
    };
    for (const Case& c : cases)
    {
        MakeCurrent(2, 2);
        // Typed at the grid with no editor open: the typing itself has to open one.
        Type(m_grid.m_hWnd, c.typed);
        HWND hEditor = Editor();
        ASSERT_NE(hEditor, (HWND)NULL) << c.typed;
        EXPECT_EQ(WindowText(hEditor), c.typed) << "every character is admitted";
        PostKey(hEditor, VK_RETURN);
        EXPECT_EQ(Editor(), (HWND)NULL) << c.typed;
        EXPECT_EQ(Fields(Date(2, 2)), c.date) << c.typed;
        // Each pass uses the same cell, so a date that was not stored would show up as the one
        // before it.
        EXPECT_EQ(Shown(2, 2), c.shown) << c.typed;
    }
    // Even the unreadable "soon" brought up no message box.
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(DateTimeCellTest, EmptyingTheCellEmptiesItsDate)
{
    struct Case
    {
        const char* name;
        bool bBackspace;    // else the editor's text deleted and Enter
    } cases[] = {
        { "Backspace on the cell", true },
        { "an emptied editor", false },
    };
    for (const Case& c : cases)
    {
        // Put back in each pass, so a date left behind by either way of emptying would be found.
        SetText(2, 2, "12/25/1996 14:05:07");
        MakeCurrent(2, 2);
        HWND hEditor = NULL;
        if (c.bBackspace)
        {
            // Backspace goes to the grid, not to an editor. It opens an empty one, and Enter is
            // still needed to store the empty text.
            PostKey(m_grid.m_hWnd, VK_BACK);
            hEditor = Editor();
            ASSERT_NE(hEditor, (HWND)NULL) << c.name;
            EXPECT_EQ(WindowText(hEditor), "") << c.name << ": the editor opens empty";
            PostKey(hEditor, VK_RETURN);
        }
        else
        {
            hEditor = OpenWithF2(2, 2);
            ASSERT_NE(hEditor, (HWND)NULL) << c.name;
            EnterText(hEditor, "");
        }
        EXPECT_EQ(Editor(), (HWND)NULL) << c.name;
        EXPECT_EQ(Text(2, 2), "") << c.name;
        // The date has to go along with the text. An unreadable text is another matter: "soon"
        // shows as 0/0/00, an emptied cell shows nothing.
        EXPECT_TRUE(Date(2, 2).IsZero()) << c.name;
        EXPECT_EQ(Shown(2, 2), "") << c.name;
    }
}

TEST_F(DateTimeCellTest, AnEditorClosedUnchangedKeepsTheTimeOfDay)
{
    // The editor shows the date only; reading that back would lose the time.
    const UINT keys[] = { VK_RETURN, VK_ESCAPE, VK_UP };
    // Two keys that store or give up the edit, and an arrow that closes the editor as well.
    for (UINT nKey : keys)
    {
        SetText(3, 2, "12/25/1996 14:05:07");
        HWND hEditor = OpenWithF2(3, 2);
        ASSERT_NE(hEditor, (HWND)NULL) << nKey;
        // Reading this text back would store 1996-12-25 with a time of 0:0:0.
        EXPECT_EQ(WindowText(hEditor), "12/25/96") << nKey;
        PostKey(hEditor, nKey);
        EXPECT_FALSE(CellObject(3, 2)->IsEditing()) << nKey;
        EXPECT_EQ(Fields(Date(3, 2)), "1996-12-25 14:5:7") << nKey;
    }
}

TEST_F(DateTimeCellTest, EditorStyleFollowsTheAlignment)
{
    struct Case
    {
        int nHorzAlign;
        DWORD dwStyle;
    } cases[] = {
        { 0, 0x40001080 },  // single line, scrolling sideways
        { 1, 0x40001081 },  // centred, single line
        { 2, 0x40001046 },  // right-aligned, multi-line, scrolling down
    };
    for (const Case& c : cases)
    {
        CZKCellSettings* pSettings = new CZKCellSettings;
        // Only the alignment is marked as given, so the column's cell class and the rest stay in
        // force.
        pSettings->m_dwMask = CZKCellSettings::maskAlignment;
        pSettings->m_nHorzAlign = c.nHorzAlign;
        // The object is handed over by the address of the pointer and is not used or deleted here
        // afterwards.
        m_grid.SetCellSettings(2, 2, &pSettings, -1);
        m_grid.Redraw();
        PumpMessages();
        HWND hEditor = OpenWithF2(2, 2);
        ASSERT_NE(hEditor, (HWND)NULL) << c.nHorzAlign;
        // WS_VISIBLE is left out of the comparison; the other style bits must match exactly.
        EXPECT_EQ((DWORD)::GetWindowLongPtr(hEditor, GWL_STYLE) & ~WS_VISIBLE, c.dwStyle) << c.nHorzAlign;
        // However it is aligned, it takes more than fits the cell.
        Type(hEditor, "12/25/1996 14:05:07");
        EXPECT_EQ(WindowText(hEditor), "12/25/1996 14:05:07") << c.nHorzAlign;
        // Gives up the typed text, so the next alignment starts with no editor open.
        PostKey(hEditor, VK_ESCAPE);
    }
}
