// Presses, drags, releases and double clicks on fixture G, through messages.

#include "tests/grid/engine/MessageFixture.h"

namespace
{
const int kAll = 0x7FFFFFFE;

struct Stroke
{
    POINT pt;
    UINT nFlags;
};
}

class ClickTest : public MessageFixture
{
};

TEST_F(ClickTest, PressesSelectByStyleAndKeys)
{
    struct Case
    {
        const char* name;
        int nStyle;
        std::vector<Stroke> presses;
        Cell current;
        std::vector<std::string> ranges;
    } cases[] = {
        {"cell", 5, {{Centre(4, 3), 0}}, {4, 3}, {RangeText(3, 4, 3, 4)}},
        {"Shift extends from the current cell", 5, {{Centre(4, 3), 0}, {Centre(6, 1), MK_SHIFT}}, {4, 3},
         {RangeText(1, 4, 3, 6)}},
        {"column header", 5, {{{190, 10}, 0}}, {1, 3}, {RangeText(3, 0, 3, kAll)}},
        {"corner", 5, {{{20, 10}, 0}}, {1, 1}, {RangeText(0, 0, kAll, kAll)}},
        {"whole rows with Shift", 10, {{Centre(5, 3), 0}, {Centre(9, 3), MK_SHIFT}}, {9, -2},
         {RangeText(0, 5, 5, 5), RangeText(0, 6, 5, 6), RangeText(0, 7, 5, 7), RangeText(0, 8, 5, 8),
          RangeText(0, 9, 5, 9)}},
    };
    for (const Case& c : cases)
    {
        Reset();
        m_pGrid->SetStyleFlags(c.nStyle, FALSE, -1);
        for (const Stroke& p : c.presses)
            Click(p.pt, p.nFlags);
        EXPECT_EQ(c.current.nRow, m_pGrid->GetCurrentRow()) << c.name;
        if (c.current.nCol != -2)
        {
            EXPECT_EQ(c.current.nCol, m_pGrid->GetCurrentCol()) << c.name;
        }
        ASSERT_EQ((int)c.ranges.size(), m_pGrid->GetRangeCount()) << c.name;
        for (size_t i = 0; i < c.ranges.size(); ++i)
            EXPECT_EQ(c.ranges[i], Range((int)i)) << c.name << ", range " << i;
        EXPECT_EQ("none", Range((int)c.ranges.size())) << c.name;
    }
}

TEST_F(ClickTest, ShiftPressSelectsTheBlockOnly)
{
    Click(4, 3);
    Click(6, 1, MK_SHIFT);
    EXPECT_TRUE(m_pGrid->IsCellSelected(6, 1, -1));
    EXPECT_TRUE(m_pGrid->IsCellSelected(4, 3, -1));
    EXPECT_FALSE(m_pGrid->IsCellSelected(7, 3, -1));
    RECT rc;
    EXPECT_FALSE(m_pGrid->GetSelectionRange(&rc, 1));
    EXPECT_EQ(-1, rc.left);
    EXPECT_EQ(-1, rc.bottom);
}

TEST_F(ClickTest, DragFromAPressedCellExtendsTheRange)
{
    Press(Centre(4, 3));
    Move(Centre(6, 4), MK_LBUTTON);
    Release(Centre(6, 4));
    EXPECT_EQ(RangeText(3, 4, 4, 6), Range());
    EXPECT_TRUE(SameCell({4, 3}, Current()));

    // Without a press first a move with the button down drags nothing.
    Reset();
    Move(Centre(6, 4), MK_LBUTTON);
    EXPECT_EQ(0, m_pGrid->GetRangeCount());
}

TEST_F(ClickTest, ReleaseOnTheCurrentCellReportsTheClick)
{
    Click(4, 3);
    Click(6, 1, MK_SHIFT);   // a block: no single current cell to click
    std::vector<std::string> expected = {"Clicked(4, 3)"};
    EXPECT_EQ(expected, Grid().m_hooks);

    Grid().m_hooks.clear();
    Press(Centre(2, 2));
    Release(Centre(2, 4));   // released elsewhere
    EXPECT_TRUE(Grid().m_hooks.empty());

    // Whole rows: a release anywhere in the current row is a click on it.
    Reset();
    m_pGrid->SetStyleFlags(2, FALSE, -1);
    Press(Centre(5, 3));
    Release(Centre(5, 4));
    expected = {"Clicked(5, 3)"};
    EXPECT_EQ(expected, Grid().m_hooks);
}

TEST_F(ClickTest, DoubleClickReportsTheCellUnderThePoint)
{
    m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(130, 50));
    m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(350, 50));   // right of the grid
    std::vector<std::string> expected = {"DblClicked(2, 2)"};
    EXPECT_EQ(expected, Grid().m_hooks);
}

TEST_F(ClickTest, ListClickModeOrdersTheKeysOfTheClickedColumns)
{
    m_pGrid->m_bListClickMode = TRUE;
    // No current cell: the clicks count in the first row below the headers.
    Click(1, 2);
    Click(1, 4);
    Click(3, 5);                 // another row: nothing
    Click(1, 2, MK_CONTROL);     // back to the first place
    Click(1, 5);                 // goes in after it
    struct
    {
        int nCol;
        int nPosition;
    } expected[] = {{2, 1}, {5, 2}, {4, 3}, {3, 0}};
    for (const auto& e : expected)
        EXPECT_EQ(e.nPosition, m_pGrid->m_orderList.GetPosition(CZKCellKey(e.nCol, 1))) << "column " << e.nCol;
}
