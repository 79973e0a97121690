// Keyboard moves of the current cell on fixture G, through WM_KEYDOWN with
// Shift and Ctrl held in the thread's keyboard state.

#include "tests/grid/engine/MessageFixture.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/engine/ZKGridCellObject.h"

namespace
{
// Drives the grid with simulated clicks and key strokes, then checks which cell is current and
// which selection range is left. Most tests are tables of KeyCase rows that Run replays: reset,
// click the start cell, hide rows or columns, press the keys, compare. The other tests call Click
// and Key directly, because they look at the state between strokes or need cell settings or a cell
// class set up first. Cells are written row first, but RangeText takes left, top, right, bottom,
// so cell {4, 3} alone is the range 3, 4, 3, 4.
struct Stroke
{
    UINT nKey;
    bool bShift;
    bool bCtrl;
};
const Stroke kRight = {VK_RIGHT, false, false};
const Stroke kLeft = {VK_LEFT, false, false};
const Stroke kUp = {VK_UP, false, false};
const Stroke kDown = {VK_DOWN, false, false};
const Stroke kTab = {VK_TAB, false, false};
const Stroke kEnter = {VK_RETURN, false, false};

// One row or column to hide: n is a row index when bRow is set and a column index otherwise, so
// {true, 5} hides row 5 and {false, 4} hides column 4.
struct Hidden
{
    bool bRow;
    int n;
};

struct KeyCase
{
    const char* name;
    std::vector<Hidden> hidden;
    Cell start;                 // pressed first; (-1, -1): no press
    // Pressed in order; only the state after the last stroke is compared.
    std::vector<Stroke> keys;
    Cell current;
    // Selection expected at the end, in the form RangeText gives. The text "none" also switches
    // off Run's check that exactly one range exists.
    std::string range;
};
}

// A cell whose editor refuses its entry when it loses the cell focus.
class CRefusingCell : public CZKGridCellObject
{
    DECLARE_DYNCREATE(CRefusingCell)
public:
    // Static because the grid creates the cell objects itself from the runtime class, which leaves
    // the test no instance to set up. It outlives a test, so whoever sets it must clear it again.
    static bool s_bRefuse;
    // The method returns nothing, so the refusal travels through the engine's m_bEntryRejected
    // flag, which the key handling has to look at before it moves on.
    void OnKillCellFocus() override
    {
        if (s_bRefuse)
            m_pEngine->m_bEntryRejected = TRUE;
    }
};
bool CRefusingCell::s_bRefuse = false;
// Supplies the runtime class that RUNTIME_CLASS(CRefusingCell) refers to when the test registers
// it; it pairs with DECLARE_DYNCREATE inside the class.
IMPLEMENT_DYNCREATE(CRefusingCell, CZKGridCellObject)

class KeyTest : public MessageFixture
{
protected:
    // Checks with EXPECT rather than ASSERT and adds the case name to each message, so one failing
    // case neither stops the later ones nor hides which it was.
    void Run(const KeyCase* pCases, size_t nCount)
    {
        for (size_t i = 0; i < nCount; ++i)
        {
            const KeyCase& c = pCases[i];
            // Done for each case, because the expected cells are worked out from the plain fixture
            // and not from what the case before hid or selected.
            Reset();
            // Pressed before hiding: the press points are those of fixture G.
            if (c.start.nRow >= 0)
                Click(c.start.nRow, c.start.nCol);
            for (const Hidden& h : c.hidden)
                Hide(h.bRow, h.n);
            for (const Stroke& k : c.keys)
                Key(k.nKey, k.bShift, k.bCtrl);
            EXPECT_TRUE(SameCell(c.current, Current())) << c.name;
            EXPECT_EQ(c.range, Range()) << c.name;
            if (c.range != "none")
            {
                // Comparing the text alone would not show an extra range. A move or a Shift stroke
                // has to replace the old range, not add a second one.
                EXPECT_EQ(1, m_pGrid->GetRangeCount()) << c.name;
            }
        }
    }
};

// All cases start at row 4, column 3. Jumps to the edge end at row 1 or column 1, since index 0 is
// the header, and at row 9 or column 5. Ctrl turns Page Up and Page Down into sideways moves:
// Ctrl+Page Down goes from column 3 to column 5.
TEST_F(KeyTest, ArrowsPagesAndTabMoveTheCurrentCell)
{
    const KeyCase cases[] = {
        {"Right", {}, {4, 3}, {kRight}, {4, 4}, RangeText(4, 4, 4, 4)},
        {"Left", {}, {4, 3}, {kLeft}, {4, 2}, RangeText(2, 4, 2, 4)},
        {"Up", {}, {4, 3}, {kUp}, {3, 3}, RangeText(3, 3, 3, 3)},
        {"Down", {}, {4, 3}, {kDown}, {5, 3}, RangeText(3, 5, 3, 5)},
        {"Tab", {}, {4, 3}, {kTab}, {4, 4}, RangeText(4, 4, 4, 4)},
        {"Enter", {}, {4, 3}, {kEnter}, {5, 3}, RangeText(3, 5, 3, 5)},
        {"Ctrl+Left", {}, {4, 3}, {{VK_LEFT, false, true}}, {4, 1}, RangeText(1, 4, 1, 4)},
        {"Ctrl+Right", {}, {4, 3}, {{VK_RIGHT, false, true}}, {4, 5}, RangeText(5, 4, 5, 4)},
        {"Ctrl+Up", {}, {4, 3}, {{VK_UP, false, true}}, {1, 3}, RangeText(3, 1, 3, 1)},
        {"Ctrl+Down", {}, {4, 3}, {{VK_DOWN, false, true}}, {9, 3}, RangeText(3, 9, 3, 9)},
        {"Page Down", {}, {4, 3}, {{VK_NEXT, false, false}}, {9, 3}, RangeText(3, 9, 3, 9)},
        {"Page Up", {}, {4, 3}, {{VK_PRIOR, false, false}}, {1, 3}, RangeText(3, 1, 3, 1)},
        {"Ctrl+Page Down", {}, {4, 3}, {{VK_NEXT, false, true}}, {4, 5}, RangeText(5, 4, 5, 4)},
        {"Ctrl+Page Up", {}, {4, 3}, {{VK_PRIOR, false, true}}, {4, 1}, RangeText(1, 4, 1, 4)},
        {"Shift+Tab moves without extending", {}, {4, 3}, {{VK_TAB, true, false}}, {4, 2},
         RangeText(2, 4, 2, 4)},
        {"Home is not a move", {}, {4, 3}, {{VK_HOME, false, false}, {VK_END, false, false}}, {4, 3},
         RangeText(3, 4, 3, 4)},
    };
    Run(cases, sizeof(cases) / sizeof(cases[0]));
}

// A move that has nowhere to go leaves both the cell and its range alone. Tab in column 5 does not
// wrap to the next row, and Up in row 1 does not enter the header row.
TEST_F(KeyTest, MovesStopAtTheEdges)
{
    const KeyCase cases[] = {
        {"Tab in the last column", {}, {4, 5}, {kTab}, {4, 5}, RangeText(5, 4, 5, 4)},
        {"Right in the last column", {}, {4, 5}, {kRight}, {4, 5}, RangeText(5, 4, 5, 4)},
        {"Enter in the last row", {}, {9, 3}, {kEnter}, {9, 3}, RangeText(3, 9, 3, 9)},
        {"Up in the first row", {}, {1, 3}, {kUp}, {1, 3}, RangeText(3, 1, 3, 1)},
        {"Left in the first column", {}, {4, 1}, {kLeft}, {4, 1}, RangeText(1, 4, 1, 4)},
        {"Shift+Tab in the first column", {}, {4, 1}, {{VK_TAB, true, false}}, {4, 1}, RangeText(1, 4, 1, 4)},
    };
    Run(cases, sizeof(cases) / sizeof(cases[0]));
}

// The current cell is the fixed corner and stays at {4, 3}; only the opposite corner travels. Two
// Shift+Right strokes give columns 3 to 5, and a Shift+Left then takes the right edge back to 4.
// Moving left from the start puts the current cell at the right end instead, as in columns 1 to 3.
TEST_F(KeyTest, ShiftArrowsGrowAndShrinkTheRangeFromTheCurrentCell)
{
    const Stroke shiftRight = {VK_RIGHT, true, false};
    const Stroke shiftLeft = {VK_LEFT, true, false};
    const Stroke shiftDown = {VK_DOWN, true, false};
    const Stroke shiftUp = {VK_UP, true, false};
    const KeyCase cases[] = {
        {"once", {}, {4, 3}, {shiftRight}, {4, 3}, RangeText(3, 4, 4, 4)},
        {"twice", {}, {4, 3}, {shiftRight, shiftRight}, {4, 3}, RangeText(3, 4, 5, 4)},
        {"back again", {}, {4, 3}, {shiftRight, shiftRight, shiftLeft}, {4, 3}, RangeText(3, 4, 4, 4)},
        {"to the left of the current cell", {}, {4, 3}, {shiftLeft, shiftLeft}, {4, 3}, RangeText(1, 4, 3, 4)},
        {"down and up", {}, {4, 3}, {shiftDown, shiftDown, shiftUp}, {4, 3}, RangeText(3, 4, 3, 5)},
        {"both ways", {}, {4, 3}, {shiftUp, shiftRight}, {4, 3}, RangeText(3, 3, 4, 4)},
    };
    Run(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(KeyTest, ShiftRightShrinksFromTheLeftWhenTheCurrentCellIsTheRightCorner)
{
    // Column 5 is the last one, so the range can only grow to the left. Two strokes make it
    // columns 3 to 5, and Shift+Right must then move the left edge to 4 and leave the right edge
    // at 5.
    Click(4, 5);
    Key(VK_LEFT, true);
    Key(VK_LEFT, true);
    EXPECT_EQ(RangeText(3, 4, 5, 4), Range());
    Key(VK_RIGHT, true);
    EXPECT_EQ(RangeText(4, 4, 5, 4), Range());
    EXPECT_TRUE(SameCell({4, 5}, Current()));
}

// Enter and Down differ here: with row 5 hidden, Enter from row 4 still lands on row 5, while Down
// goes on to row 6. When everything on one side is hidden the search finds no target, and the cell
// must stay put instead of ending in header column 0.
TEST_F(KeyTest, HiddenRowsAndColumnsAreSkippedButNeverIntoTheHeaders)
{
    const KeyCase cases[] = {
        {"Enter stops on a hidden row", {{true, 5}}, {4, 3}, {kEnter}, {5, 3}, RangeText(3, 5, 3, 5)},
        {"Down skips it", {{true, 5}}, {4, 3}, {kDown}, {6, 3}, RangeText(3, 6, 3, 6)},
        {"Up skips it", {{true, 5}}, {6, 3}, {kUp}, {4, 3}, RangeText(3, 4, 3, 4)},
        {"Right skips a hidden column", {{false, 4}}, {4, 3}, {kRight}, {4, 5}, RangeText(5, 4, 5, 4)},
        {"Tab skips it", {{false, 4}}, {4, 3}, {kTab}, {4, 5}, RangeText(5, 4, 5, 4)},
        {"Left skips it", {{false, 2}}, {4, 3}, {kLeft}, {4, 1}, RangeText(1, 4, 1, 4)},
        // Everything before the current cell hidden: the move does nothing.
        {"Left with the columns before hidden", {{false, 1}, {false, 2}}, {4, 3}, {kLeft}, {4, 3},
         RangeText(3, 4, 3, 4)},
        {"Shift+Tab with the columns before hidden", {{false, 1}, {false, 2}}, {4, 3},
         {{VK_TAB, true, false}}, {4, 3}, RangeText(3, 4, 3, 4)},
        {"Shift+Left with the columns before hidden", {{false, 1}, {false, 2}}, {4, 3},
         {{VK_LEFT, true, false}}, {4, 3}, RangeText(3, 4, 3, 4)},
        {"Up with the rows above hidden", {{true, 1}, {true, 2}, {true, 3}}, {4, 3}, {kUp}, {4, 3},
         RangeText(3, 4, 3, 4)},
        {"Right with the columns after hidden", {{false, 4}, {false, 5}}, {4, 3}, {kRight}, {4, 3},
         RangeText(3, 4, 3, 4)},
    };
    Run(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(KeyTest, BeforeAnyClickOnlyEscapeAndDeleteAreHandled)
{
    const Stroke keys[] = {kRight, kLeft, kUp, kDown, kTab, kEnter, {VK_NEXT, false, false},
                           {VK_PRIOR, false, false}, {VK_RIGHT, false, true}, {VK_DOWN, true, false},
                           {VK_TAB, true, false}};
    // Without a current cell a move has no starting point. Each stroke is checked separately, so a
    // key that wrongly picks a first cell is named in the message.
    for (const Stroke& k : keys)
    {
        Key(k.nKey, k.bShift, k.bCtrl);
        EXPECT_TRUE(SameCell({-1, -1}, Current())) << "key " << k.nKey;
        EXPECT_EQ(0, m_pGrid->GetRangeCount()) << "key " << k.nKey;
    }
    Key(VK_ESCAPE);
    Key(VK_DELETE);
    EXPECT_TRUE(SameCell({-1, -1}, Current()));
}

TEST_F(KeyTest, EscapeClearsTheCurrentCellAndTheSelection)
{
    Click(4, 3);
    // The Shift click stretches the selection from row 4, column 3 to row 6, column 1, so Escape
    // has more than a single cell to clear.
    Click(6, 1, MK_SHIFT);
    Key(VK_ESCAPE);
    EXPECT_TRUE(SameCell({-1, -1}, Current()));
    EXPECT_EQ(0, m_pGrid->GetRangeCount());
    // Shows that Escape leaves the same state as before any click: an arrow key again has no cell
    // to start from.
    Key(VK_RIGHT);
    EXPECT_TRUE(SameCell({-1, -1}, Current()));
}

TEST_F(KeyTest, LockedCellRefusesTheMove)
{
    CZKCellSettings* pSettings = new CZKCellSettings;
    pSettings->m_dwMask = CZKCellSettings::maskNoInput;
    pSettings->m_bNoInput = TRUE;
    // Locks only the cell to the right of the start. The move down to {5, 3} afterwards shows that
    // a refused move does not block the next one.
    m_pGrid->SetCellSettings(4, 4, &pSettings, -1);
    Click(4, 3);
    Key(VK_RIGHT);
    EXPECT_TRUE(SameCell({4, 3}, Current()));
    Key(VK_DOWN);
    EXPECT_TRUE(SameCell({5, 3}, Current()));
}

TEST_F(KeyTest, AnEditorHoldingARefusedEntryKeepsTheCurrentCell)
{
    // The class has to be registered first, since the next call asks for it by name.
    m_pGrid->RegisterCellClass(RUNTIME_CLASS(CRefusingCell));
    ASSERT_TRUE(m_pGrid->SetColumnsCellObject(3, 3, "CRefusingCell", -1));
    // A repaint alone could keep the cell objects already in the list. The forced rebuild makes
    // new ones, so that column 3 consists of CRefusingCell objects before the click.
    m_pGrid->m_bForceRebuild = TRUE;
    m_pGrid->RepaintNow();
    Click(4, 3);
    // Set by hand: the test needs the grid to believe an edit is under way, not a real edit
    // control.
    m_pGrid->m_bEditing = TRUE;
    CRefusingCell::s_bRefuse = true;
    Key(VK_RIGHT);
    EXPECT_TRUE(SameCell({4, 3}, Current()));
    // The flag raised in OnKillCellFocus must be down again once the key is dealt with; if it
    // stayed up, it could hold back the later move that nobody refuses.
    EXPECT_FALSE(m_pGrid->IsEntryRejected()) << "the refusal is answered once";

    // Ends the refusal for the second stroke and also restores the static for whatever test runs
    // next.
    CRefusingCell::s_bRefuse = false;
    Key(VK_RIGHT);
    EXPECT_TRUE(SameCell({4, 4}, Current()));
}
