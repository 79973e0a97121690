// Floating-point cells in a shown grid: the mask applied to the stored
// value, percentages typed with '%', ranges, and an editor closed unchanged.

#include "tests/grid/windows/NumericCellFixture.h"
#include "grid/cells/ZKFloatCell.h"

namespace
{
// Both limits belong to the range: the last test stores 0.5 and 1 and has 0.25 and 1.5 refused.
// The DYNCREATE macros give the class the run-time class record that RUNTIME_CLASS names when the
// fixture registers it.
class CFloatCellHalfToOne : public CZKFloatCell
{
    DECLARE_DYNCREATE(CFloatCellHalfToOne)
public:
    CFloatCellHalfToOne()
    {
        m_fMinimum = 0.5;
        m_fMaximum = 1.0;
    }
};
IMPLEMENT_DYNCREATE(CFloatCellHalfToOne, CZKFloatCell)

const char kOutOfRange[] = "Numeric value is out of valid range for this cell.";

class FloatCellTest : public NumericCellTest
{
protected:
    void SetUp() override
    {
        NumericCellTest::SetUp();
        // The grid of the base fixture is used from here on, so the base SetUp has to run first.
        // The local class is registered before column 3 is given it.
        m_grid.RegisterCellClass(RUNTIME_CLASS(CFloatCellHalfToOne));
        SetColumnClass(2, RUNTIME_CLASS(CZKFloatCell));
        SetColumnClass(3, RUNTIME_CLASS(CFloatCellHalfToOne));
    }
};
} // namespace

TEST_F(FloatCellTest, ShowsTheStoredValueThroughItsMask)
{
    // A percent mask multiplies by 100, so 0.125 reads 12.5%. The mask "#.##" has no forced digit,
    // so zero shows as nothing, while "00.00" pads 5.25 to 05.25. A NULL mask and an empty one
    // differ: the first rounds to a whole number with separators, the second gives six decimals.
    const MaskCase cases[] = {
        { 1, "1234.567", NULL, "1,235" },
        { 2, "1234.567", "#,##0.00", "1,234.57" },
        { 3, "", "#,##0.00", "" },
        { 4, "0.125", "#0.0%", "12.5%" },
        { 5, "-1234.5", "$#,##0.00", "-$1,234.50" },
        { 6, "0", "#.##", "" },
        { 7, "2.5", "", "2.500000" },
        { 8, "5.25", "00.00", "05.25" },
    };
    ExpectShownThroughMasks(2, cases);
}

TEST_F(FloatCellTest, AnEditorClosedUnchangedKeepsTheStoredValue)
{
    // The editor shows the value rounded by the mask; storing that would
    // lose the digits the mask does not show.
    struct Case
    {
        const char* name;
        UINT nKey;      // 0: a click on another cell
    } cases[] = {
        { "Enter", VK_RETURN },
        { "Escape", VK_ESCAPE },
        { "Down", VK_DOWN },
        { "a click elsewhere", 0 },
    };
    for (const Case& c : cases)
    {
        // The value and the mask are set afresh for each way of closing, so one that did store the
        // rounded 1234.57 could not spoil the next case.
        SetText(2, 2, "1234.5678");
        SetMask(2, 2, "$#,##0.00");
        HWND hEditor = OpenWithF2(2, 2);
        ASSERT_NE(hEditor, (HWND)NULL) << c.name;
        EXPECT_EQ(WindowText(hEditor), "$1,234.57") << c.name;
        if (c.nKey != 0)
            PostKey(hEditor, c.nKey);
        else
            Click(5, 4);
        EXPECT_FALSE(CellObject(2, 2)->IsEditing()) << c.name;
        EXPECT_DOUBLE_EQ(Float(2, 2), 1234.5678) << c.name;
        // The click may have opened the other cell.
        if (Editor() != NULL)
            PostKey(Editor(), VK_ESCAPE);
    }

    // Changed, the editor's number is what is stored.
    HWND hEditor = OpenWithF2(2, 2);
    ASSERT_NE(hEditor, (HWND)NULL);
    // This is the very text the editor opens with. Typing it still counts as a change, so the
    // stored value becomes 1234.57 and the digits 78 are lost.
    EnterText(hEditor, "$1,234.57");
    EXPECT_DOUBLE_EQ(Float(2, 2), 1234.57);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(FloatCellTest, APercentageTypedWithItsSignStoresAHundredth)
{
    struct Case
    {
        const char* entered;
        double stored;
        const char* shown;
    } cases[] = {
        { "50%", 0.5, "50%" },
        { "12.6 %", 0.126, "13%" },
        // Without the sign the number is taken as it stands.
        { "50", 50.0, "5,000%" },
    };
    SetMask(2, 2, "#,##0%");
    for (const Case& c : cases)
    {
        // Clearing the cell keeps a value from the previous case from passing as this one's
        // result.
        SetText(2, 2, "");
        HWND hEditor = OpenWithF2(2, 2);
        ASSERT_NE(hEditor, (HWND)NULL) << c.entered;
        EnterText(hEditor, c.entered);
        EXPECT_EQ(Editor(), (HWND)NULL) << c.entered;
        EXPECT_DOUBLE_EQ(Float(2, 2), c.stored) << c.entered;
        EXPECT_EQ(Shown(2, 2), c.shown) << c.entered;
    }
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(FloatCellTest, RangeHoldsTheValueThatIsStored)
{
    struct Case
    {
        const char* mask;
        const char* entered;
        BOOL bStored;
        double stored;
    } cases[] = {
        { "#,##0.00", "0.75", TRUE, 0.75 },
        { "#,##0.00", "0.5", TRUE, 0.5 },
        { "#,##0.00", "1", TRUE, 1.0 },
        { "#,##0.00", "1.5", FALSE, 0.0 },
        { "#,##0.00", "0.25", FALSE, 0.0 },
        { "#,##0.00", "", FALSE, 0.0 },
        // A typed percentage is checked as the hundredth that it stores.
        { "#0%", "75%", TRUE, 0.75 },
        { "#0%", "150%", FALSE, 0.0 },
        { "#0%", "0.6", TRUE, 0.6 },
        { "#0%", "60", FALSE, 0.0 },
    };
    for (const Case& c : cases)
    {
        SetMask(2, 3, c.mask);
        // 0.9 lies inside the range and differs from every accepted value in the table, so a
        // refused entry that leaves it in place can be told from a stored one.
        SetText(2, 3, "0.9");
        // Messages left from the setup are dropped here, so the count below covers this entry
        // alone.
        TakeMessages();
        HWND hEditor = OpenWithF2(2, 3);
        ASSERT_NE(hEditor, (HWND)NULL) << c.entered;
        EnterText(hEditor, c.entered);
        const std::string name = std::string(c.mask) + ", \"" + c.entered + "\"";
        const std::vector<std::string> messages = TakeMessages();
        EXPECT_DOUBLE_EQ(Float(2, 3), c.bStored ? c.stored : 0.9) << name;
        // A refused entry leaves the editor open with the old value still in the cell; an accepted
        // one closes it. With 150% the number checked is 1.5, and with 60 it is 60, so both are
        // refused.
        EXPECT_EQ(Editor() == NULL, c.bStored) << name;
        if (c.bStored)
        {
            EXPECT_TRUE(messages.empty()) << name;
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0], kOutOfRange) << name;
        // The refusal left this editor open, and it must be closed before the next case opens its
        // own.
        PostKey(hEditor, VK_ESCAPE);
        EXPECT_EQ(Editor(), (HWND)NULL) << name;
    }
}
