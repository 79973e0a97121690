// Spin-button cells in a shown grid: where the spin box and the editor go,
// the steps a press gives within the range, the repeat while the button is
// held, and what the box looks like.

#include "tests/grid/windows/NumericCellFixture.h"
#include "grid/cells/ZKCellEdit.h"
#include "grid/cells/ZKSpinBtnCell.h"
#include "tests/support/grid/DibSurface.h"

#include <climits>

namespace
{
// A spin cell bounded at both ends, for column 4. The steps must stop at 1 and at 5.
class CSpinOneToFive : public CZKSpinBtnCell
{
    // The runtime class made by this macro and its counterpart below lets the grid create such
    // cells itself. It needs a constructor without arguments.
    DECLARE_DYNCREATE(CSpinOneToFive)
public:
    CSpinOneToFive()
    {
        m_nMinimum = 1;
        m_nMaximum = 5;
    }
};
IMPLEMENT_DYNCREATE(CSpinOneToFive, CZKSpinBtnCell)

class CSpinZeroToTen : public CZKSpinBtnCell
{
    DECLARE_DYNCREATE(CSpinZeroToTen)
public:
    // Only the maximum is set. The minimum keeps the base class's value, which the tests for
    // column 5 take as a real bound of 0.
    CSpinZeroToTen() { m_nMaximum = 10; }
};
IMPLEMENT_DYNCREATE(CSpinZeroToTen, CZKSpinBtnCell)

const UINT kSpinTimer = 28046;
// A background that neither the box nor the text uses, so pixels left unpainted can be counted.
const COLORREF kGreen = RGB(0, 128, 0);

// Three columns hold the same kind of cell with different ranges: 3 has no bounds, 4 runs from 1
// to 5 and 5 from 0 to 10. Mouse messages and timer ticks are sent by hand, which makes the number
// of steps exact, while the real mouse cursor is moved where its position matters.
class SpinBtnCellTest : public NumericCellTest
{
protected:
    void SetUp() override
    {
        NumericCellTest::SetUp();
        // The two test classes are made known to the grid before columns are given to them.
        m_grid.RegisterCellClass(RUNTIME_CLASS(CSpinOneToFive));
        m_grid.RegisterCellClass(RUNTIME_CLASS(CSpinZeroToTen));
        SetColumnClass(3, RUNTIME_CLASS(CZKSpinBtnCell));
        SetColumnClass(4, RUNTIME_CLASS(CSpinOneToFive));
        SetColumnClass(5, RUNTIME_CLASS(CSpinZeroToTen));
        ::GetCursorPos(&m_ptCursorBefore);
    }

    // The mouse cursor goes back where the other tests expect it.
    void TearDown() override
    {
        ::SetCursorPos(m_ptCursorBefore.x, m_ptCursorBefore.y);
        NumericCellTest::TearDown();
    }

    POINT m_ptCursorBefore = {};

    CZKSpinBtnCell* Spin(int nRow, int nCol) { return dynamic_cast<CZKSpinBtnCell*>(CellObject(nRow, nCol)); }

    // A point in the upper or lower half of the cell's spin box.
    POINT InBox(int nRow, int nCol, bool bUpper)
    {
        RECT rc = Spin(nRow, nCol)->GetSpinBoxRect();
        // Three pixels in from the top or bottom edge. In a box 20 high these are 3 and 17, well
        // to either side of the middle.
        POINT pt = { (rc.left + rc.right) / 2, bUpper ? rc.top + 3 : rc.bottom - 3 };
        return pt;
    }

    void MoveCursorTo(POINT pt)
    {
        ::ClientToScreen(m_grid.m_hWnd, &pt);
        ::SetCursorPos(pt.x, pt.y);
        PumpMessages();
    }

    // The press handled at once, so that no real timer tick comes between
    // it and what the test does next.
    void Press(POINT pt, UINT nMessage = WM_LBUTTONDOWN)
    {
        m_grid.SendMessage(nMessage, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    void Release(POINT pt) { m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    // A tick is handled at once, without waiting for the real interval.
    void Tick() { m_grid.SendMessage(WM_TIMER, kSpinTimer, 0); }
    // KillTimer succeeds only if the timer exists, so the question also stops it. A later TRUE
    // means that the timer has been set again in the meantime.
    BOOL TimerRuns() { return ::KillTimer(m_grid.m_hWnd, kSpinTimer); }

    void Step(int nRow, int nCol, bool bUpper)
    {
        // The point is taken once, so the press and the release hit the same spot.
        const POINT pt = InBox(nRow, nCol, bUpper);
        Press(pt);
        Release(pt);
        PumpMessages();
    }
};
} // namespace

TEST_F(SpinBtnCellTest, TheEditorLeavesTheSpinBoxAtTheRightEdge)
{
    // A quarter of 60 is 15 and of 40 is 10, both under the height of 20. For 100 and 200 the
    // quarters are 25 and 50, so the height limits the box to 20.
    struct Case
    {
        float fWidth;
        int nBoxWidth;  // the cell's height (20), at most a quarter of its width
    } cases[] = {
        { 60.0f, 15 },
        { 100.0f, 20 },
        { 40.0f, 10 },
        { 200.0f, 20 },
    };
    for (const Case& c : cases)
    {
        m_grid.SetColumnWidth(3, c.fWidth, TRUE, 0, -1);
        PumpMessages();
        SetText(2, 3, "7");
        HWND hEditor = OpenWithF2(2, 3);
        ASSERT_NE(hEditor, (HWND)NULL) << c.fWidth;
        const RECT rcCell = m_grid.GetCellRect(2, 3);
        const CRect box = Spin(2, 3)->GetSpinBoxRect();
        EXPECT_EQ(box, CRect(rcCell.right - c.nBoxWidth, rcCell.top, rcCell.right, rcCell.bottom)) << c.fWidth;
        CRect rcEditor;
        ::GetWindowRect(hEditor, &rcEditor);
        // GetWindowRect gives screen coordinates, but the cell and the box are in those of the
        // grid's window.
        m_grid.ScreenToClient(&rcEditor);
        // The editor ends exactly where the box begins. In the 60-pixel column it runs from 2 to
        // 45 pixels from the cell's left edge.
        EXPECT_EQ(rcEditor, CRect(rcCell.left + 2, rcCell.top + 2, box.left, rcCell.bottom - 1)) << c.fWidth;
        EXPECT_EQ(WindowText(hEditor), "7") << c.fWidth;

        // Over the box while editing the mouse shows the arrow.
        POINT pt = InBox(2, 3, true);
        ::SetCursor(NULL);
        // The cursor was cleared just before, so the arrow found afterwards was set by this call.
        EXPECT_TRUE(Spin(2, 3)->OnSetCursor(0, &pt)) << c.fWidth;
        EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_ARROW)) << c.fWidth;
        // The editor is closed before the next case changes the width of its column.
        PostKey(hEditor, VK_ESCAPE);
    }
}

TEST_F(SpinBtnCellTest, APressStepsWithinTheRangeAndKeepsEditing)
{
    struct Case
    {
        int nCol;
        const char* start;
        bool bUpper;
        int nPresses;
        int nValue;
        const char* shown;
    } cases[] = {
        { 3, "3", true, 1, 4, "4" },
        { 3, "3", false, 1, 2, "2" },
        // Minimum and maximum 0: no bound either way.
        { 3, "0", false, 2, -2, "-2" },
        { 3, "1234", true, 1, 1235, "1,235" },
        { 3, "", true, 1, 1, "1" },
        // Stepping past the int range would wrap round.
        { 3, "2147483647", true, 1, INT_MAX, "2,147,483,647" },
        { 3, "-2147483648", false, 1, INT_MIN, "-2,147,483,648" },
        // 1 to 5.
        { 4, "5", true, 1, 5, "5" },
        { 4, "1", false, 1, 1, "1" },
        { 4, "3", true, 4, 5, "5" },
        // 0 to 10: a maximum of 0 would mean none, a minimum of 0 is one.
        { 5, "10", true, 1, 10, "10" },
        { 5, "0", false, 1, 0, "0" },
        { 5, "8", true, 3, 10, "10" },
    };
    for (const Case& c : cases)
    {
        const std::string name = "column " + std::to_string(c.nCol) + " from \"" + c.start + "\"";
        SetText(2, c.nCol, c.start);
        HWND hEditor = OpenWithF2(2, c.nCol);
        ASSERT_NE(hEditor, (HWND)NULL) << name;
        // Presses beyond a bound change nothing. From "3" in column 4, four presses give 4, 5, 5
        // and 5. From "8" in column 5, three give 9, 10 and 10.
        for (int i = 0; i < c.nPresses; ++i)
            Step(2, c.nCol, c.bUpper);
        // Each step is stored at once, so the data has the new value while the same editor is
        // still open.
        EXPECT_EQ(Int(2, c.nCol), c.nValue) << name;
        EXPECT_EQ(Editor(), hEditor) << name << ": the edit goes on";
        EXPECT_EQ(WindowText(hEditor), c.shown) << name;
        EXPECT_EQ(::GetFocus(), hEditor) << name;
        PostKey(hEditor, VK_ESCAPE);
    }
    EXPECT_TRUE(m_boxes.Boxes().empty()) << "a step out of range is not reported";
}

TEST_F(SpinBtnCellTest, HoldingTheButtonRepeatsTheStepUntilItIsReleased)
{
    SetText(2, 3, "10");
    HWND hEditor = OpenWithF2(2, 3);
    ASSERT_NE(hEditor, (HWND)NULL);
    const POINT up = InBox(2, 3, true);
    // A timer message carries no mouse position, so the real cursor is put on the box before the
    // ticks are sent.
    MoveCursorTo(up);

    Press(up);
    // The press makes the first step itself, before any tick.
    EXPECT_EQ(Int(2, 3), 11);
    EXPECT_TRUE(TimerRuns()) << "the press starts the repeat";
    // About a second held: six more steps.
    for (int i = 0; i < 6; ++i)
        Tick();
    // The check after the press stopped the timer, so finding it again shows that the ticks set it
    // anew.
    EXPECT_TRUE(TimerRuns());
    // One step from the press and six from the ticks: 10 + 1 + 6 = 17.
    EXPECT_EQ(Int(2, 3), 17);
    Release(up);
    EXPECT_FALSE(TimerRuns()) << "the release ends it";
    PumpMessages();
    EXPECT_EQ(WindowText(hEditor), "17");

    // At the end of the range the steps stop, the repeat goes on.
    SetText(2, 4, "4");
    hEditor = OpenWithF2(2, 4);
    ASSERT_NE(hEditor, (HWND)NULL);
    const POINT upRanged = InBox(2, 4, true);
    MoveCursorTo(upRanged);
    Press(upRanged);
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_TRUE(TimerRuns());
    // The press takes 4 to 5, the maximum, and the three ticks add nothing.
    EXPECT_EQ(Int(2, 4), 5);
    Release(upRanged);
    PumpMessages();

    // A double click is one more step.
    Press(upRanged);
    Release(upRanged);
    // Windows sends this message in place of the second press of a double click, so the cell must
    // treat it as a press. At the maximum it changes nothing, while downwards the pair gives 4 and
    // then 3.
    Press(upRanged, WM_LBUTTONDBLCLK);
    Release(upRanged);
    PumpMessages();
    EXPECT_EQ(Int(2, 4), 5);
    const POINT down = InBox(2, 4, false);
    Press(down);
    Release(down);
    Press(down, WM_LBUTTONDBLCLK);
    Release(down);
    PumpMessages();
    EXPECT_EQ(Int(2, 4), 3);
}

TEST_F(SpinBtnCellTest, OnlyAnOpenEditorsBoxSteps)
{
    // Not edited, the box is part of the cell: the first click opens it.
    SetText(2, 3, "7");
    MakeCurrent(2, 3);
    Click(2, 3);
    // The click that opens the editor landed in the cell but made no step and started no repeat.
    EXPECT_EQ(Int(2, 3), 7);
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_FALSE(TimerRuns());

    Step(2, 3, false);
    EXPECT_EQ(Int(2, 3), 6);

    // A click elsewhere ends the edit.
    Click(5, 1);
    EXPECT_FALSE(Spin(2, 3)->IsEditing());
    // The stepped value is kept when the click on another cell ends the edit.
    EXPECT_EQ(Text(2, 3), "6");
    EXPECT_EQ(m_grid.m_nCurrentRow, 5);
}

TEST_F(SpinBtnCellTest, LosingTheCellFocusKeepsTheEditOnlyWhileTheMouseIsOnTheBox)
{
    SetText(2, 3, "7");
    HWND hEditor = OpenWithF2(2, 3);
    ASSERT_NE(hEditor, (HWND)NULL);
    // This text is only in the editor so far. The stored "7" shows below whether the edit is still
    // open, and "42" that it was ended and saved.
    Type(hEditor, "42");
    CZKSpinBtnCell* pSpin = Spin(2, 3);

    MoveCursorTo(InBox(2, 3, true));
    // The handler is called directly. Only the place of the real mouse cursor differs between this
    // call and the next, so that alone decides whether the edit goes on.
    pSpin->OnKillCellFocus();
    EXPECT_TRUE(pSpin->IsEditing());
    EXPECT_EQ(Text(2, 3), "7");

    MoveCursorTo(CellCentre(6, 1));
    pSpin->OnKillCellFocus();
    EXPECT_FALSE(pSpin->IsEditing());
    EXPECT_EQ(Text(2, 3), "42");
    // The grid must not go on pointing to a cell whose edit has ended.
    EXPECT_EQ(m_grid.m_pActiveCell, (CZKGridCellObject*)NULL);
}

TEST_F(SpinBtnCellTest, TheBoxIsDrawnOnlyWhileTheCellIsEdited)
{
    SetText(2, 3, "7");
    const RECT rcCell = m_grid.GetCellRect(2, 3);
    RECT frame = { rcCell.left, rcCell.top, rcCell.right + 1, rcCell.bottom + 1 };
    RECT text = { rcCell.left + 2, rcCell.top + 2, rcCell.right - 2, rcCell.bottom };
    const CRect box = Spin(2, 3)->GetSpinBoxRect();
    // The face colour of the dark buttons serves as the sign that a box was drawn.
    const COLORREF kDarkFace = RGB(0x40, 0x40, 0x40);

    CDibSurface idle(360, 220);
    idle.Fill(kGreen);
    Spin(2, 3)->DrawText(&idle.DC(), 2, 3, &frame, &text);
    EXPECT_EQ(idle.Count(box, kDarkFace), 0) << "a cell not edited shows its number only";
    EXPECT_GT(idle.Count(text, Spin(2, 3)->m_crText), 0);

    HWND hEditor = OpenWithF2(2, 3);
    ASSERT_NE(hEditor, (HWND)NULL);
    CDibSurface editing(360, 220);
    editing.Fill(kGreen);
    Spin(2, 3)->DrawText(&editing.DC(), 2, 3, &frame, &text);
    EXPECT_GT(editing.Count(box, kDarkFace), 0);
    CRect left = text;
    left.right = box.left;
    // Every pixel left of the box is still green, so the cell draws no number beneath the open
    // editor.
    EXPECT_EQ(editing.Count(left, kGreen), left.Width() * left.Height()) << "the editor shows the text";
    PostKey(hEditor, VK_ESCAPE);

    // Always edited on the screen, it prints its number.
    SetEditMode(2, 3, 4);
    m_grid.RedrawWindow();
    PumpMessages();
    // The cell must really be in edit mode, or the missing box below would prove nothing about
    // printing.
    ASSERT_TRUE(Spin(2, 3)->IsEditing());
    CDibSurface printed(360, 220);
    printed.Fill(kGreen);
    // The flag on the device context outweighs the edit mode: the number is drawn and the box is
    // not.
    printed.DC().m_bPrinting = TRUE;
    Spin(2, 3)->DrawText(&printed.DC(), 2, 3, &frame, &text);
    EXPECT_EQ(printed.Count(box, kDarkFace), 0);
    EXPECT_GT(printed.Count(text, Spin(2, 3)->m_crText), 0);
}

TEST_F(SpinBtnCellTest, SpinBoxFacesAndArrows)
{
    struct Case
    {
        const char* name;
        BOOL bDark;
        COLORREF crOuter, crInner, crFace, crArrow;
    } cases[] = {
        { "dark", TRUE, RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x40, 0x40, 0x40), RGB(255, 255, 255) },
        { "light", FALSE, RGB(0, 0, 0), RGB(255, 255, 255), RGB(0xC0, 0xC0, 0xC0), RGB(0, 0, 0) },
    };
    for (const Case& c : cases)
    {
        // A 15 x 20 box at (10, 10).
        CDibSurface dib(40, 40);
        dib.Fill(kGreen);
        const RECT box = { 10, 10, 25, 30 };
        CZKSpinBtnCell::DrawSpinBox(&dib.DC(), box, c.bDark);
        // The box starts at y = 10, but that row stays green and the outer edge begins at y = 11.
        EXPECT_EQ(dib.Pixel(12, 10), kGreen) << c.name << ": the top line is left to the grid";
        EXPECT_EQ(dib.Pixel(10, 11), c.crOuter) << c.name;
        // The right side of a rectangle is exclusive, so the last column of a box ending at 25 is
        // x = 24.
        EXPECT_EQ(dib.Pixel(24, 20), c.crOuter) << c.name;
        // The inner edge lies one pixel inside the outer one, both from the left and from the top.
        EXPECT_EQ(dib.Pixel(11, 12), c.crInner) << c.name;
        EXPECT_GT(dib.Count(box, c.crFace), 0) << c.name;
        // Arrows in both halves, pointing away from the divider.
        const RECT upper = { 13, 14, 22, 17 };
        const RECT lower = { 13, 24, 22, 27 };
        EXPECT_GT(dib.Count(upper, c.crArrow), 0) << c.name;
        EXPECT_GT(dib.Count(lower, c.crArrow), 0) << c.name;
        RECT outside = { 0, 0, 40, 10 };
        // The strip above the box is 40 by 10 pixels, and all 400 must be untouched.
        EXPECT_EQ(dib.Count(outside, kGreen), 400) << c.name;
    }

    // In a box narrower than its arrows would be, they shrink to fit.
    const int widths[] = { 5, 8, 11 };
    for (int nWidth : widths)
    {
        CDibSurface dib(40, 60);
        dib.Fill(kGreen);
        const RECT box = { 10, 5, 10 + nWidth, 55 };
        CZKSpinBtnCell::DrawSpinBox(&dib.DC(), box, TRUE);
        const RECT all = { 0, 0, 40, 60 };
        // The top row doesn't count because it is left unpainted. For a width of 5 that gives 5 *
        // 49 = 245 painted pixels and 2400 - 245 = 2155 green ones. The exact match also means
        // that no green gap is left within the box.
        const int nInside = (box.right - box.left) * (box.bottom - box.top - 1);
        EXPECT_EQ(dib.Count(all, kGreen), 40 * 60 - nInside) << nWidth << ": nothing outside the box";
    }
}

TEST_F(SpinBtnCellTest, WholeRowSelectionOrAHiddenFrameGivesTheDarkButtons)
{
    // Styles 2 and 6 give dark buttons even with the frame shown, whereas style 5 gives them only
    // when the frame is hidden.
    struct Case
    {
        int nSelectionStyle;
        BOOL bShowFrame;
        BOOL bDark;     // from a light start
    } cases[] = {
        { 5, TRUE, FALSE },
        { 2, TRUE, TRUE },
        { 6, TRUE, TRUE },
        { 5, FALSE, TRUE },
    };
    CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1);
    ASSERT_TRUE(pSettings != NULL);
    // The settings belong to the grid and are changed in place, so the old values are kept and put
    // back after the loop.
    const int nStyle = pSettings->m_nSelectionStyle;
    const BOOL bFrame = pSettings->m_bShowCurrentFrame;
    for (const Case& c : cases)
    {
        pSettings->m_nSelectionStyle = c.nSelectionStyle;
        pSettings->m_bShowCurrentFrame = c.bShowFrame;
        CZKSpinBtnCell cell;
        EXPECT_TRUE(cell.m_bDarkButtons) << "dark from construction";
        // This cell is built by the test and not by the grid, so it has to be told its grid and
        // its place before it can load settings.
        cell.m_pEngine = &m_grid;
        cell.m_nRow = 2;
        cell.m_nCol = 3;
        // A new cell is already dark. Starting from light makes a TRUE afterwards the work of
        // LoadSettings, and a FALSE shows that it left the buttons light.
        cell.m_bDarkButtons = FALSE;
        cell.LoadSettings();
        EXPECT_EQ(cell.m_bDarkButtons, c.bDark) << c.nSelectionStyle << ", frame " << c.bShowFrame;
    }
    pSettings->m_nSelectionStyle = nStyle;
    pSettings->m_bShowCurrentFrame = bFrame;
}
