// The grid control as a window: creation over a placeholder, the registered
// messages, input switched off, and the edit commands.

#include "tests/grid/windows/GridFixture.h"
#include "grid/engine/ZKGridCellObject.h"
#include "tests/support/ClipboardText.h"

// The empty rectangle passed to Create leaves the geometry to the placeholder. The grid must come
// out with the placeholder's screen rectangle and control id, and the placeholder's window must be
// gone.
TEST(GridCtrlCreate, ReplacesThePlaceholderWithAGridClassWindow)
{
    // The two expected styles differ by 0x00800000, which is WS_BORDER, so the second case checks
    // that m_bBorder reaches the window as a style bit.
    struct Case
    {
        BOOL bBorder;
        DWORD dwStyle;
    } cases[] = { { FALSE, 0x50030000 }, { TRUE, 0x50830000 } };
    for (const Case& c : cases)
    {
        CGridDialog& dialog = CGridDialog::Shared();
        HWND hPlaceholder = dialog.AddPlaceholder(200, 100);
        // Read before Create, which destroys the placeholder; afterwards its handle could no
        // longer give a rectangle to compare with.
        RECT rcPlaceholder;
        ::GetWindowRect(hPlaceholder, &rcPlaceholder);
        CZKGridCtrl grid;
        // Set before Create because the border becomes part of the window's style there.
        grid.m_bBorder = c.bBorder;
        ASSERT_TRUE(grid.Create(&dialog.Dialog(), CGridDialog::IDC_PLACEHOLDER, CRect(0, 0, 0, 0))) << c.bBorder;
        EXPECT_FALSE(::IsWindow(hPlaceholder)) << c.bBorder;
        EXPECT_EQ(::GetDlgItem(dialog.Dialog().m_hWnd, CGridDialog::IDC_PLACEHOLDER), grid.m_hWnd);
        RECT rc;
        grid.GetWindowRect(&rc);
        EXPECT_TRUE(::EqualRect(&rc, &rcPlaceholder)) << c.bBorder;
        char text[32] = "";
        grid.GetWindowText(text, sizeof(text));
        EXPECT_STREQ(text, "GridClass");
        // The engine adds the scroll bars it shows afterwards.
        EXPECT_EQ(grid.GetStyle() & ~(WS_HSCROLL | WS_VSCROLL), c.dwStyle) << c.bBorder;
        // In an answer to WM_GETDLGCODE, 7 is DLGC_WANTARROWS + DLGC_WANTTAB + DLGC_WANTALLKEYS (1
        // + 2 + 4), so the dialog's keyboard handling leaves the arrows and Tab to the grid.
        EXPECT_EQ(grid.SendMessage(WM_GETDLGCODE), 7);
        EXPECT_EQ(grid.GetOwnerWindow(), (CWnd*)&grid);
        EXPECT_TRUE(grid.IsInitialized());
    }
}

TEST_F(GridWindowTest, ColumnWidthMessagesInCharactersAndTheirArguments)
{
    // The fourth argument is the unit: 1 gives the width in characters here, while the fixture
    // passes 0 for pixels.
    m_grid.SetColumnWidth(2, 12.7f, FALSE, 1, -1);
    m_grid.m_hiddenCols.SetAt(3, 1);
    // 12.7 characters are answered as 12, cut and not rounded. Column 3 has a width but is hidden,
    // so it answers 0, as do 6, -1 and 1000, which lie outside columns 0 to 5.
    struct Case
    {
        WPARAM nCol;
        LRESULT nWidth;
    } cases[] = { { 2, 12 }, { 3, 0 }, { 6, 0 }, { (WPARAM)-1, 0 }, { 1000, 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(m_grid.SendMessage(CZKGridEngine::s_msgGetColWidth, c.nCol), c.nWidth) << (int)c.nCol;

    // Column 4 still has the fixture's pixel width, so its value in characters is read back
    // instead of being written down as a constant.
    float fBefore = m_grid.GetColumnWidth(4, 1, -1);
    for (LPARAM lWidth : { (LPARAM)-5, (LPARAM)0x7FFFFFFF })
    {
        m_grid.SendMessage(CZKGridEngine::s_msgSetColWidth, 4, lWidth);
        EXPECT_EQ(m_grid.GetColumnWidth(4, 1, -1), fBefore) << "refused width " << (long long)lWidth;
    }
    // Column 9 does not exist in a grid of 6 columns. The message must pass without harm, and the
    // next one, for column 4, must still work.
    m_grid.SendMessage(CZKGridEngine::s_msgSetColWidth, 9, 5);
    m_grid.SendMessage(CZKGridEngine::s_msgSetColWidth, 4, 9);
    EXPECT_EQ(m_grid.SendMessage(CZKGridEngine::s_msgGetColWidth, 4), 9);
}

TEST_F(GridWindowTest, CacheUpdateSetsTheRowCountAndIgnoresNegativeOnes)
{
    // The row count travels in lParam. A negative one leaves the fixture's 10 rows in place.
    m_grid.SendMessage(CZKGridEngine::s_msgCacheUpdate, 0, -3);
    EXPECT_EQ(m_grid.m_nRows, 10);
    m_grid.SendMessage(CZKGridEngine::s_msgCacheUpdate, 0, 40);
    EXPECT_EQ(m_grid.m_nRows, 40);
    // Scrolling to row 20 is possible because the grid has just grown to 40 rows. The assertion
    // after it guards the last step, which would prove nothing if the grid had not scrolled.
    m_grid.OnGridVScroll(SB_THUMBPOSITION, 20, NULL);
    ASSERT_EQ(m_grid.m_nFirstVisibleRow, 20);
    // With 15 rows the last one is row 14, so a view starting at row 20 would lie past the end.
    m_grid.SendMessage(CZKGridEngine::s_msgCacheUpdate, 0, 15);
    EXPECT_EQ(m_grid.m_nRows, 15);
    EXPECT_EQ(m_grid.m_nFirstVisibleRow, m_grid.m_nFirstScrollRow) << "back to the first scrollable row";
}

TEST_F(GridWindowTest, ControlCellAnswersTheOpenEditorsCell)
{
    // Without an open editor the answer is 0. Once a character has opened one, the LRESULT carries
    // the pointer to the cell object being edited.
    EXPECT_EQ(m_grid.SendMessage(CZKGridWndCore::s_msgControlCell), 0);
    MakeCurrent(2, 2);
    PostChar(m_grid.m_hWnd, 'a');
    ASSERT_NE(Editor(), (HWND)NULL);
    EXPECT_EQ((CZKGridCellObject*)m_grid.SendMessage(CZKGridWndCore::s_msgControlCell), CellObject(2, 2));
    PostKey(Editor(), VK_ESCAPE);
}

TEST_F(GridWindowTest, InputSwitchedOffChangesNothing)
{
    SetText(2, 2, "keep");
    SetText(3, 3, "also");
    MakeCurrent(2, 2);
    // This text works as a marker: a Copy or Cut that got through would replace it with "keep",
    // and a Paste would put it into cell (2, 2).
    ASSERT_TRUE(WriteClipboardText(NULL, "pasted"));
    m_grid.m_bInputEnabled = FALSE;
    // Cell (4, 4) is neither the current cell nor next to it, so a press that got through would
    // show as a moved current cell.
    POINT pt = CellCentre(4, 4);
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {
        { "click", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y) },
        { "double click", WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y) },
        { "right click", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y) },
        { "key", WM_KEYDOWN, VK_DOWN, 1 },
        { "Backspace", WM_KEYDOWN, VK_BACK, 1 },
        { "character", WM_CHAR, 'z', 1 },
        { "vertical scroll", WM_VSCROLL, SB_LINEDOWN, 0 },
        { "horizontal scroll", WM_HSCROLL, SB_LINERIGHT, 0 },
        { "Erase", WM_COMMAND, ID_EDIT_CLEAR, 0 },
        { "Cut", WM_COMMAND, ID_EDIT_CUT, 0 },
        { "Copy", WM_COMMAND, ID_EDIT_COPY, 0 },
        { "Paste", WM_COMMAND, ID_EDIT_PASTE, 0 },
        { "button notification", WM_COMMAND, MAKEWPARAM(28041, BN_CLICKED), 0 },
        { "list notification", WM_COMMAND, MAKEWPARAM(28047, LBN_SELCHANGE), 0 },
    };
    // The cases run on one grid without a reset in between, so a change let through by one case
    // can also fail those after it. The first name reported is the one to look at.
    for (const Case& c : cases)
    {
        m_grid.SetFocus();
        m_grid.SendMessage(c.message, c.wParam, c.lParam);
        // Runs whatever a handler may have posted, so that a delayed effect is seen by the checks
        // of its own case.
        PumpMessages();
        EXPECT_EQ(m_grid.m_nCurrentRow, 2) << c.name;
        EXPECT_EQ(m_grid.m_nCurrentCol, 2) << c.name;
        // 1 is the first row after the single fixed one, where the fixture starts. A line scroll
        // that got through would move it.
        EXPECT_EQ(m_grid.m_nFirstVisibleRow, 1) << c.name;
        EXPECT_EQ(m_grid.m_nFirstVisibleCol, 1) << c.name;
        EXPECT_EQ(Text(2, 2), "keep") << c.name;
        EXPECT_EQ(Editor(), (HWND)NULL) << c.name;
        EXPECT_EQ(ReadClipboardText(), "pasted") << c.name;
        EXPECT_NE(::GetCapture(), m_grid.m_hWnd) << c.name;
    }
}

TEST_F(GridWindowTest, ButtonUpEndsCaptureAndTimersEvenWithInputOff)
{
    for (BOOL bInput : { FALSE, TRUE })
    {
        m_grid.m_bInputEnabled = bInput;
        // Capture and timers are set up by hand, without a press before them, so the test depends
        // on the release handler alone.
        m_grid.SetCapture();
        // Long periods: the release must kill them, nothing waits for them.
        m_grid.SetTimer(28048, 100000);
        m_grid.SetTimer(28046, 100000);
        // The point (500, 500) is outside the 360 x 220 grid: a release there has to end the drag
        // as well.
        m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
        EXPECT_NE(::GetCapture(), m_grid.m_hWnd) << bInput;
        // KillTimer returns FALSE when the window has no such timer, so FALSE here means the
        // release had already killed it.
        EXPECT_FALSE(m_grid.KillTimer(28048)) << bInput << ": already gone";
        EXPECT_FALSE(m_grid.KillTimer(28046)) << bInput;
        EXPECT_FALSE(m_grid.m_bDragSelecting);
    }
}

TEST_F(GridWindowTest, KeysDuringASelectionDragAreIgnored)
{
    MakeCurrent(2, 2);
    // Stands in for a real press and move. The flag is cleared again at the end, so the grid is
    // not torn down in the middle of a drag.
    m_grid.m_bDragSelecting = TRUE;
    PostKey(m_grid.m_hWnd, VK_DOWN);
    PostChar(m_grid.m_hWnd, 'k');
    EXPECT_EQ(m_grid.m_nCurrentRow, 2);
    EXPECT_EQ(Editor(), (HWND)NULL);
    m_grid.m_bDragSelecting = FALSE;
}

TEST_F(GridWindowTest, CtrlShortcutsActOnTheSelectionOrOnTheFocusedEditor)
{
    SetText(2, 2, "cell");
    MakeCurrent(2, 2);
    {
        // Ctrl counts as held until the end of this block. It must be released before 'w' is typed
        // below, since a character typed with Ctrl opens no editor.
        KeyHeld ctrl(VK_CONTROL);
        // Emptied first, so that "cell" can come from nowhere but the copy.
        ASSERT_TRUE(WriteClipboardText(NULL, ""));
        PostKey(m_grid.m_hWnd, 'C');
        EXPECT_EQ(ReadClipboardText(), "cell") << "Ctrl+C copies the selection";
        // The steps build on each other: Cut fills the clipboard and empties the cell, Paste needs
        // that text, and Clear leaves the cell empty for the editor part below.
        PostKey(m_grid.m_hWnd, 'X');
        EXPECT_EQ(Text(2, 2), "") << "Ctrl+X cuts it";
        PostKey(m_grid.m_hWnd, 'V');
        EXPECT_EQ(Text(2, 2), "cell") << "Ctrl+V pastes it back";
        PostKey(m_grid.m_hWnd, VK_CLEAR);
        EXPECT_EQ(Text(2, 2), "") << "Ctrl+Clear erases";
        PostChar(m_grid.m_hWnd, 'v');
        EXPECT_EQ(Editor(), (HWND)NULL) << "a character typed with Ctrl opens nothing";
    }

    // With an editor focused the same commands work on its text.
    PostChar(m_grid.m_hWnd, 'w');
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    // The 'w' that opened the editor is already its first character, so the text becomes "wxyz".
    Type(hEditor, "xyz");
    ::SendMessage(hEditor, EM_SETSEL, 0, -1);
    ASSERT_TRUE(WriteClipboardText(NULL, ""));
    // The command is sent to the grid and not to the editor. The grid has to pass it on to the
    // editor because that has the focus.
    m_grid.SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ(ReadClipboardText(), "wxyz");
    m_grid.SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ(WindowText(hEditor), "");
    m_grid.SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(WindowText(hEditor), "wxyz");
    EXPECT_EQ(Text(2, 2), "") << "the grid's cells are left alone";
    PostKey(hEditor, VK_ESCAPE);
}

namespace
{
// Answers every drag request as told and remembers where it was asked.
class CRecordingDragHook : public CZKGridDragHook
{
public:
    // bStart is the answer given to each request: TRUE takes the press over as a drag, FALSE
    // leaves it to the cell.
    explicit CRecordingDragHook(BOOL bStart) : m_bStart(bStart) {}
    BOOL StartDrag(int x, int y) override
    {
        m_asked.push_back({ x, y });
        return m_bStart;
    }
    BOOL m_bStart;
    std::vector<POINT> m_asked;
};
} // namespace

TEST_F(GridWindowTest, PressOnASelectedCellAsksTheDragHookFirst)
{
    for (BOOL bStart : { TRUE, FALSE })
    {
        MakeCurrent(2, 2);
        m_grid.m_bAllowDrag = TRUE;
        // A new hook for each pass starts with an empty list, so a size of 1 means exactly one
        // question for this press.
        CRecordingDragHook* pHook = new CRecordingDragHook(bStart);
        // The grid's own hook is put back before the recording one is deleted, so the grid is not
        // left pointing at a deleted object.
        CZKGridDragHook* pOld = m_grid.m_pDragHook;
        m_grid.m_pDragHook = pHook;
        POINT pt = CellCentre(2, 2);
        // Sent without its release, unlike in Click(), because m_pMouseDownCell has to be looked
        // at while the button is still down.
        m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        ASSERT_EQ(pHook->m_asked.size(), 1u) << bStart;
        EXPECT_EQ(pHook->m_asked[0].x, pt.x);
        EXPECT_EQ(pHook->m_asked[0].y, pt.y);
        // Only a refused drag lets the cell see the press.
        EXPECT_EQ(m_grid.m_pMouseDownCell == CellObject(2, 2), !bStart) << bStart;
        m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        m_grid.m_pDragHook = pOld;
        delete pHook;
        // A press that reached the cell can leave an editor open; it is closed so that the next
        // pass starts from the same state.
        if (Editor() != NULL)
            PostKey(Editor(), VK_ESCAPE);
    }
}

TEST_F(GridWindowTest, InPlaceControlsTakeTheirCellsColours)
{
    MakeCurrent(2, 2);
    PostChar(m_grid.m_hWnd, 'c');
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    CZKGridCellObject* pCell = CellObject(2, 2);
    // The colours are changed after the editor has opened, so the grid must take them from the
    // cell when WM_CTLCOLOREDIT arrives and not when it creates the control.
    pCell->m_crBack = RGB(10, 20, 30);
    pCell->m_crText = RGB(200, 100, 50);
    HDC hDC = ::GetDC(hEditor);
    // The answer has two parts: the text and background colours set on the DC, and the returned
    // brush that fills the rest of the control. Both are checked.
    HBRUSH hBrush = (HBRUSH)m_grid.SendMessage(WM_CTLCOLOREDIT, (WPARAM)hDC, (LPARAM)hEditor);
    EXPECT_EQ(::GetBkColor(hDC), RGB(10, 20, 30));
    EXPECT_EQ(::GetTextColor(hDC), RGB(200, 100, 50));
    LOGBRUSH lb = {};
    ASSERT_TRUE(::GetObject(hBrush, sizeof(lb), &lb));
    EXPECT_EQ(lb.lbColor, RGB(10, 20, 30));
    // Buttons keep the system's answer.
    EXPECT_NE((HBRUSH)m_grid.SendMessage(WM_CTLCOLORBTN, (WPARAM)hDC, (LPARAM)hEditor), hBrush);
    ::ReleaseDC(hEditor, hDC);
    PostKey(hEditor, VK_ESCAPE);
}
