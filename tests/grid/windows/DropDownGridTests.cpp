// The drop-down grid cell: its drop button, where its popup grid drops,
// what taking a row of it writes, and that the cell lets go of a popup that
// has gone by itself.

#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKCellEdit.h"
#include "grid/cells/ZKDropDownGrid.h"
#include "grid/engine/ZKGridCellObject.h"

// A drop-down grid whose popup the test fills: "row<n>" in column 0 of the
// given number of rows, with the given selection style.
class CFilledDropDownGrid : public CZKDropDownGrid
{
    // The grid is given this class as a RUNTIME_CLASS and makes the cell objects itself, so the
    // class needs MFC's dynamic creation. A test has no object to configure beforehand, which is
    // why the settings below are static.
    DECLARE_DYNCREATE(CFilledDropDownGrid)
public:
    // Lets the base class build the popup first and then fills the engine behind it. It runs once
    // for each popup made, so a changed static takes effect at the next drop and not in a popup
    // already up.
    CZKCellPopupGrid* CreatePopupGrid() override
    {
        // The engine is asked for only after the base call has succeeded. On failure nothing is
        // filled or counted.
        if (CZKDropDownGrid::CreatePopupGrid() == NULL)
            return NULL;
        ++s_nMade;
        CZKGridEngine* pPopup = GetPopupEngine();
        pPopup->SetDataSource(s_pData);
        pPopup->SetRowCount(s_nRows, FALSE, -1);
        // Only column 0 has texts in the test's data. The second column lets a test put the
        // current cell outside column 0 and still expect column 0's text.
        pPopup->SetColumnCount(2, FALSE, -1);
        pPopup->SetStyleFlags(s_nStyle, FALSE, -1);
        pPopup->Redraw();
        return GetPopupGrid();
    }

    // Borrowed from the running fixture, never freed here. It must be set before the first drop.
    static CCellDataMap* s_pData;
    static int s_nRows;
    static int s_nStyle;
    // Counts the popups really made, so a test can tell a new popup from an old one shown again.
    static int s_nMade;
};

IMPLEMENT_DYNCREATE(CFilledDropDownGrid, CZKDropDownGrid)

CCellDataMap* CFilledDropDownGrid::s_pData = nullptr;
int CFilledDropDownGrid::s_nRows = 10;
int CFilledDropDownGrid::s_nStyle = 2;
int CFilledDropDownGrid::s_nMade = 0;

namespace
{
class DropDownGridTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the lines below already work on its grid.
        GridWindowTest::SetUp();
        for (int r = 0; r < 20; ++r)
        {
            CString text;
            text.Format("row%d", r);
            m_popupData.SetCellText(r, 0, text, 0);
        }
        // Statics outlive the fixture object, so each one is set again here; otherwise a row count
        // or style changed by one test would leak into the next.
        CFilledDropDownGrid::s_pData = &m_popupData;
        CFilledDropDownGrid::s_nRows = 10;
        CFilledDropDownGrid::s_nStyle = 2;
        CFilledDropDownGrid::s_nMade = 0;
        m_grid.RegisterCellClass(RUNTIME_CLASS(CFilledDropDownGrid));
        SetColumnClass(3, RUNTIME_CLASS(CFilledDropDownGrid));
        SetText(2, 3, "start");
    }

    void TearDown() override
    {
        // The base tears down before the pointer is cleared, so a popup still up at that moment
        // keeps its data. m_popupData itself lives until the fixture is destroyed, after this
        // method.
        GridWindowTest::TearDown();
        CFilledDropDownGrid::s_pData = nullptr;
    }

    // Looked up afresh on each call, because the grid may rebuild its cell objects and a kept
    // pointer would then dangle. The result is NULL if the cell has another class.
    CFilledDropDownGrid* Cell(int nRow = 2)
    {
        return dynamic_cast<CFilledDropDownGrid*>(CellObject(nRow, 3));
    }

    // The cell (row, 3) edited by a click.
    HWND BeginEdit(int nRow = 2)
    {
        Click(nRow, 3);
        return Editor();
    }

    // Looks at row 2, the row the tests here edit. NULL means that there is no cell of this class
    // or that it holds no popup at the moment.
    HWND PopupWindow()
    {
        CZKDropDownGrid* pCell = Cell();
        return pCell != NULL && pCell->GetPopupGrid() != NULL ? pCell->GetPopupGrid()->GetPopupWnd()->m_hWnd : NULL;
    }

    // A press and a release on the drop button of cell (row, 3).
    HWND Drop(int nRow = 2)
    {
        RECT rcCell = m_grid.GetCellRect(nRow, 3);
        RECT rcButton = CZKDropDownGrid::DropButtonRect(rcCell);
        // The middle of the button. A cell from (5, 5) to (85, 25) has its button from x = 65 to
        // 85, so the press lands on (75, 15).
        POINT pt = { (rcButton.left + rcButton.right) / 2, (rcButton.top + rcButton.bottom) / 2 };
        // Posted, not sent, so that press and release pass through the message loop in order, as
        // real mouse input does. The popup can be asked for only after the pump.
        m_grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        m_grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        PumpMessages();
        return PopupWindow();
    }

    CCellDataMap m_popupData;
};
} // namespace

TEST_F(DropDownGridTest, TheDropButtonIsASquareOfTheCellHeightAtMostAQuarterWide)
{
    struct Case
    {
        RECT cell;
        // The smaller of the cell's height and a quarter of its width in whole pixels. 40 wide and
        // 20 high gives 40 / 4 = 10; 100 wide gives 25, cut to the height 20; 3 wide gives 3 / 4 =
        // 0, no button at all.
        int nWidth;
    } cases[] = {
        { { 0, 0, 40, 20 }, 10 }, { { 0, 0, 100, 20 }, 20 }, { { 5, 5, 85, 25 }, 20 }, { { 0, 0, 3, 20 }, 0 },
        { { 10, 0, 210, 16 }, 16 },
    };
    for (const Case& c : cases)
    {
        RECT rc = CZKDropDownGrid::DropButtonRect(c.cell);
        // The button sticks to the right edge, so a narrower one moves its left edge only. The
        // printed number is the cell's width, which tells the cases apart.
        EXPECT_EQ(rc.right, c.cell.right) << c.cell.right - c.cell.left;
        EXPECT_EQ(rc.right - rc.left, c.nWidth) << c.cell.right - c.cell.left;
        EXPECT_EQ(rc.top, c.cell.top);
        EXPECT_EQ(rc.bottom, c.cell.bottom);
    }
}

TEST_F(DropDownGridTest, EditingShowsTheButtonBesideTheEditorAndEndingRemovesBoth)
{
    HWND hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), "start");
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_EQ(PopupWindow(), (HWND)NULL) << "the popup comes when it drops";
    RECT rcCell = m_grid.GetCellRect(2, 3);
    RECT rcButton = CZKDropDownGrid::DropButtonRect(rcCell);
    // GetWindowRect answers in screen coordinates and GetCellRect in the grid's client
    // coordinates. The rectangle is mapped as two points before the two are compared.
    RECT rcEditor;
    ::GetWindowRect(hEditor, &rcEditor);
    ::MapWindowPoints(NULL, m_grid.m_hWnd, (POINT*)&rcEditor, 2);
    EXPECT_EQ(rcEditor.left, rcCell.left + 2);
    EXPECT_EQ(rcEditor.top, rcCell.top + 2);
    EXPECT_EQ(rcEditor.right, rcButton.left) << "the editor ends at the button";

    // The button is painted in the cell's place: dark grey face, a white arrow.
    m_grid.UpdateWindow();
    // The pixels are read from the screen, so the pending paint has to be carried out first; that
    // is what UpdateWindow is for.
    HDC hDC = ::GetDC(m_grid.m_hWnd);
    // Near the button's upper left corner, away from the arrow in the middle.
    COLORREF crFace = ::GetPixel(hDC, rcButton.left + 3, rcButton.top + 4);
    COLORREF crArrow = ::GetPixel(hDC, (rcButton.left + rcButton.right) / 2, (rcButton.top + rcButton.bottom) / 2);
    ::ReleaseDC(m_grid.m_hWnd, hDC);
    EXPECT_LT(GetRValue(crFace), 0x80) << std::hex << crFace;
    EXPECT_EQ(crArrow, RGB(255, 255, 255)) << std::hex << crArrow;

    // The character lands behind the stored text, giving "startx": a click opens the editor
    // without selecting what it would then replace.
    Type(hEditor, "x");
    PostKey(::GetFocus(), VK_RETURN);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "startx");
}

TEST_F(DropDownGridTest, ThePopupDropsBelowTheCellAsManyRowsAsItShows)
{
    struct Case
    {
        int nPopupRows;
        int nShown;
    } cases[] = { { 10, 4 }, { 2, 2 } };
    for (const Case& c : cases)
    {
        // Set before the drop, since CreatePopupGrid reads it while making the popup.
        CFilledDropDownGrid::s_nRows = c.nPopupRows;
        ASSERT_NE(BeginEdit(), (HWND)NULL) << c.nPopupRows;
        HWND hPopup = Drop();
        ASSERT_NE(hPopup, (HWND)NULL) << c.nPopupRows;
        EXPECT_TRUE(::IsWindowVisible(hPopup));
        EXPECT_EQ(::GetFocus(), hPopup);
        EXPECT_TRUE(::GetWindowLongPtr(hPopup, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_NE(Editor(), (HWND)NULL) << "the popup keeps the edit open";
        EXPECT_TRUE(m_grid.m_bEditing);

        // Here the cell goes to screen coordinates, because the popup is a top-level window and is
        // measured there.
        RECT rcCell = m_grid.GetCellRect(2, 3);
        ::MapWindowPoints(m_grid.m_hWnd, NULL, (POINT*)&rcCell, 2);
        RECT rc;
        ::GetWindowRect(hPopup, &rc);
        const int nRowHeight = Cell()->GetPopupEngine()->m_nDefRowHeight;
        EXPECT_GT(nRowHeight, 0);
        // The popup reaches one pixel past the cell on both sides and covers the cell's bottom
        // line. Its height is the rows shown plus two pixels: four rows of 17 would give 4 * 17 +
        // 2 = 70.
        EXPECT_EQ(rc.left, rcCell.left - 1) << c.nPopupRows;
        EXPECT_EQ(rc.right, rcCell.right + 1) << c.nPopupRows;
        EXPECT_EQ(rc.top, rcCell.bottom - 1) << c.nPopupRows;
        EXPECT_EQ(rc.bottom - rc.top, c.nShown * nRowHeight + 2) << c.nPopupRows;
        // The popup's cell area follows its new size.
        RECT rcClient;
        ::GetClientRect(hPopup, &rcClient);
        EXPECT_TRUE(::EqualRect(&rcClient, &Cell()->GetPopupEngine()->GetGridRect()));

        // Escape in the popup: back to the editor, the popup goes.
        PostKey(hPopup, VK_ESCAPE);
        EXPECT_FALSE(::IsWindow(hPopup));
        EXPECT_EQ(PopupWindow(), (HWND)NULL);
        ASSERT_NE(Editor(), (HWND)NULL);
        EXPECT_EQ(::GetFocus(), Editor());
        // The first Escape closed only the popup. This second one ends the edit, so that the next
        // case starts without an editor.
        PostKey(Editor(), VK_ESCAPE);
        EXPECT_EQ(Editor(), (HWND)NULL);
    }
}

TEST_F(DropDownGridTest, TakingARowWritesItsFirstColumnIntoTheCellAndTheEditor)
{
    ASSERT_NE(BeginEdit(), (HWND)NULL);
    HWND hPopup = Drop();
    ASSERT_NE(hPopup, (HWND)NULL);
    CZKGridEngine* pPopup = Cell()->GetPopupEngine();
    // The current cell is put into column 1 on purpose: the text taken must still come from column
    // 0 of row 3.
    pPopup->RefreshCurrentCell(3, 1, 0, 0, 0);
    PostKey(hPopup, VK_RETURN);
    EXPECT_EQ(Text(2, 3), "row3");
    EXPECT_EQ(Cell()->m_nSelectedPopupRow, 3);
    ASSERT_NE(Editor(), (HWND)NULL);
    EXPECT_EQ(WindowText(Editor()), "row3");
    EXPECT_EQ(::GetFocus(), Editor());
    EXPECT_FALSE(::IsWindow(hPopup)) << "the editor took the focus back";
    EXPECT_EQ(PopupWindow(), (HWND)NULL);

    // A click on a row of a new drop takes that row.
    hPopup = Drop();
    ASSERT_NE(hPopup, (HWND)NULL);
    // The second drop made a second popup, and the first engine went with the first popup. That is
    // why pPopup is fetched again before it is used.
    EXPECT_EQ(CFilledDropDownGrid::s_nMade, 2);
    pPopup = Cell()->GetPopupEngine();
    // In the popup's own client coordinates, which is what the mouse messages posted to it need.
    RECT rcRow = pPopup->GetCellRect(1, 0);
    POINT pt = { (rcRow.left + rcRow.right) / 2, (rcRow.top + rcRow.bottom) / 2 };
    ::PostMessage(hPopup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    ::PostMessage(hPopup, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpMessages();
    // The click writes the cell at once, while the editor is still open. The Enter below then
    // stores the same text again.
    EXPECT_EQ(Text(2, 3), "row1");
    EXPECT_EQ(WindowText(Editor()), "row1");
    PostKey(Editor(), VK_RETURN);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Text(2, 3), "row1");
}

// Styles 5 and 9 leave the selected row at -1 and the cell's text alone, although row 4 is current
// in the popup. Style 1 takes row 4 and writes "row4".
TEST_F(DropDownGridTest, WithShiftOrCtrlSelectionTakingOnlyReportsNoRow)
{
    struct Case
    {
        int nStyle;
        int nSelected;
        const char* text;
    } cases[] = { { 5, -1, "start" }, { 9, -1, "start" }, { 1, 4, "row4" } };
    for (const Case& c : cases)
    {
        // Each case starts from the same text, so that "start" afterwards proves that nothing was
        // written.
        SetText(2, 3, "start");
        CFilledDropDownGrid::s_nStyle = c.nStyle;
        ASSERT_NE(BeginEdit(), (HWND)NULL) << c.nStyle;
        HWND hPopup = Drop();
        ASSERT_NE(hPopup, (HWND)NULL) << c.nStyle;
        Cell()->GetPopupEngine()->RefreshCurrentCell(4, 0, 0, 0, 0);
        // Called directly instead of through a key or a click, so that only the selection style
        // decides the outcome.
        Cell()->AcceptPopupValue();
        EXPECT_EQ(Cell()->m_nSelectedPopupRow, c.nSelected) << c.nStyle;
        EXPECT_EQ(Text(2, 3), c.text) << c.nStyle;
        // The popup may or may not have survived the call. Giving the editor the focus takes a
        // remaining one down before Escape is posted.
        if (::IsWindow(hPopup))
            ::SetFocus(Editor());
        PumpMessages();
        PostKey(Editor(), VK_ESCAPE);
        EXPECT_EQ(Editor(), (HWND)NULL) << c.nStyle;
    }
}

TEST_F(DropDownGridTest, LeavingThePopupForAnotherWindowEndsTheEdit)
{
    HWND hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    Type(hEditor, "!");
    HWND hPopup = Drop();
    ASSERT_NE(hPopup, (HWND)NULL);
    ::SetFocus(OutsideWindow());
    PumpMessages();
    EXPECT_FALSE(::IsWindow(hPopup));
    // The popup was destroyed by losing the focus, not by the cell. The cell's pointer has to be
    // NULL by then, or its next use would reach a dead object.
    EXPECT_EQ(Cell()->GetPopupGrid(), (CZKCellPopupGrid*)NULL) << "the cell let go of the popup";
    EXPECT_EQ(Editor(), (HWND)NULL);
    // Losing the focus to a foreign window stores the typed text, unlike Escape, which gives it
    // up.
    EXPECT_EQ(Text(2, 3), "start!");
}

TEST_F(DropDownGridTest, AltDownInTheEditorDropsThePopupAndKeepsTheCurrentCell)
{
    // As a system key (the editor's own) or handed on as a key to the grid.
    const UINT messages[] = { WM_SYSKEYDOWN, WM_KEYDOWN };
    for (UINT nMessage : messages)
    {
        HWND hEditor = BeginEdit();
        ASSERT_NE(hEditor, (HWND)NULL) << nMessage;
        {
            // Alt counts as held only inside these braces. The key is sent, not posted, so that it
            // is handled before the braces end.
            KeyHeld alt(VK_MENU);
            ::SendMessage(hEditor, nMessage, VK_DOWN, 0x20000001);
        }
        PumpMessages();
        HWND hPopup = PopupWindow();
        ASSERT_NE(hPopup, (HWND)NULL) << nMessage;
        EXPECT_EQ(::GetFocus(), hPopup) << nMessage;
        // Without Alt the same key would end the edit and move on to row 3.
        EXPECT_EQ(m_grid.m_nCurrentRow, 2) << nMessage;
        EXPECT_EQ(Editor(), hEditor) << nMessage;

        // Clicking another cell ends the edit and takes the popup down.
        Click(5, 2);
        EXPECT_FALSE(::IsWindow(hPopup)) << nMessage;
        EXPECT_FALSE(::IsWindow(hEditor)) << nMessage;
        EXPECT_EQ(Text(2, 3), "start") << nMessage;
        EXPECT_EQ(m_grid.m_nCurrentRow, 5) << nMessage;
        // Gives up an edit that the click may have opened in the new cell, before the next message
        // is tried.
        PostKey(::GetFocus(), VK_ESCAPE);
    }
}

// The button does not toggle: a second press leaves a popup open, but a new one. The first window
// must be gone and the count must be 2.
TEST_F(DropDownGridTest, PressingTheButtonOfADroppedPopupDropsItAgain)
{
    ASSERT_NE(BeginEdit(), (HWND)NULL);
    HWND hFirst = Drop();
    ASSERT_NE(hFirst, (HWND)NULL);
    HWND hSecond = Drop();
    ASSERT_NE(hSecond, (HWND)NULL);
    EXPECT_FALSE(::IsWindow(hFirst));
    EXPECT_TRUE(::IsWindowVisible(hSecond));
    EXPECT_EQ(::GetFocus(), hSecond);
    EXPECT_EQ(CFilledDropDownGrid::s_nMade, 2);
}

TEST_F(DropDownGridTest, AKeyThatMovesOnEndsTheEditWhereverTheMouseRests)
{
    HWND hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    Type(hEditor, "?");
    // The mouse rests on the drop button, as after dropping the popup with it.
    RECT rcButton = CZKDropDownGrid::DropButtonRect(m_grid.GetCellRect(2, 3));
    POINT pt = { (rcButton.left + rcButton.right) / 2, (rcButton.top + rcButton.bottom) / 2 };
    ::ClientToScreen(m_grid.m_hWnd, &pt);
    ::SetCursorPos(pt.x, pt.y);
    PumpMessages();
    // This moves the real pointer of the desktop. The position is read back and asserted, because
    // without the pointer on the button the test would pass without showing anything.
    POINT ptNow;
    ::GetCursorPos(&ptNow);
    ASSERT_EQ(ptNow.x, pt.x);
    ASSERT_EQ(ptNow.y, pt.y);
    ASSERT_EQ(::GetFocus(), hEditor);
    PostKey(hEditor, VK_DOWN);
    EXPECT_FALSE(::IsWindow(hEditor));
    EXPECT_EQ(Text(2, 3), "start?");
    // The key alone decides: the edit ends and row 3 becomes current, although the pointer rests
    // on the button of row 2.
    EXPECT_EQ(m_grid.m_nCurrentRow, 3);
    EXPECT_FALSE(m_grid.m_bEditing);
    ::SetCursorPos(0, 0);
}

TEST_F(DropDownGridTest, ARebuiltCellListTakesADroppedPopupDown)
{
    ASSERT_NE(BeginEdit(), (HWND)NULL);
    HWND hPopup = Drop();
    ASSERT_NE(hPopup, (HWND)NULL);
    // The cell objects are made again: the old one goes with its popup.
    m_grid.m_bForceRebuild = TRUE;
    m_grid.RefreshCellList(0, 0);
    PumpMessages();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(Editor(), (HWND)NULL);
    // A handle left in this list would make the grid go on treating a destroyed window as part of
    // itself when the focus moves.
    EXPECT_EQ(m_grid.m_cellPopups.GetSize(), 0) << "the grid no longer counts the popup as its own";
}
