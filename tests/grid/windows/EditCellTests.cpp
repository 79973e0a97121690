// Editing a text cell in place: the editor's life, its keys, refusals and
// the focus leaving the grid.

#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKCellEdit.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/engine/ZKGridCellObject.h"

namespace
{
class EditCellTest : public GridWindowTest
{
protected:
    // The current cell (2, 2) holding the text, the editor opened on it by
    // typing the first character of typed.
    HWND OpenByTyping(const char* typed)
    {
        MakeCurrent(2, 2);
        // The characters all go to the grid's window. The first one opens the editor, and the rest
        // must still end up in it, as the three of "bad" do in the refusal tests.
        Type(m_grid.m_hWnd, typed);
        return Editor();
    }
};
} // namespace

TEST_F(EditCellTest, TypingOpensTheEditorWithTheCharacterAndEnterStoresAndMovesDown)
{
    HWND hEditor = OpenByTyping("7");
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), "7");
    // Start in the low word, end in the high word. Both being 1 means a caret and no selection, so
    // the next character is added and does not replace the first.
    EXPECT_EQ(Selection(hEditor), MAKELONG(1, 1)) << "caret after the character";
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_TRUE(m_grid.m_bEditing);
    EXPECT_EQ(m_grid.GetControlCell(), CellObject(2, 2));

    PostKey(hEditor, VK_RETURN);
    EXPECT_EQ(Text(2, 2), "7") << "Enter is not part of the text";
    EXPECT_EQ(m_grid.m_nCurrentRow, 3);
    EXPECT_EQ(m_grid.m_nCurrentCol, 2);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_FALSE(m_grid.m_bEditing);
    // The control cell is released together with the editor; otherwise the grid would go on
    // treating a finished cell as the one being edited.
    EXPECT_EQ(m_grid.GetControlCell(), (CZKGridCellObject*)NULL);
}

TEST_F(EditCellTest, PlainLeftUnwrappedEditorStyle)
{
    // Edit mode 0 keeps the editor hidden, so the visible style does not enter the comparison
    // below, which is of the whole style value.
    SetEditMode(2, 2, 0);
    HWND hEditor = OpenByTyping("x");
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ((DWORD)::GetWindowLongPtr(hEditor, GWL_STYLE), 0x400010C4u);
}

// F2 opens on the stored text, all of it selected. Backspace empties the stored text while
// opening, so Escape afterwards leaves "" and does not bring "abc" back.
TEST_F(EditCellTest, EscapeAfterF2OrBackspaceLeavesWhatWasStored)
{
    struct Case
    {
        const char* name;
        UINT nOpenKey;
        const char* stored;
        DWORD selection;        // right after opening
        const char* afterOpen;  // the stored text once the editor is open
    } cases[] = {
        { "F2", VK_F2, "abc", MAKELONG(0, 3), "abc" },
        { "Backspace", VK_BACK, "abc", MAKELONG(0, 0), "" },
    };
    for (const Case& c : cases)
    {
        SetText(2, 2, c.stored);
        MakeCurrent(2, 2);
        PostKey(m_grid.m_hWnd, c.nOpenKey);
        HWND hEditor = Editor();
        ASSERT_NE(hEditor, (HWND)NULL) << c.name;
        EXPECT_EQ(Selection(hEditor), c.selection) << c.name;
        EXPECT_EQ(Text(2, 2), c.afterOpen) << c.name;
        Type(hEditor, "zz");
        PostKey(hEditor, VK_ESCAPE);
        EXPECT_EQ(Editor(), (HWND)NULL) << c.name;
        EXPECT_EQ(Text(2, 2), c.afterOpen) << c.name;
        EXPECT_EQ(::GetFocus(), m_grid.m_hWnd) << c.name << ": the keys go on to the grid";
    }
}

// Right leaves the cell only with a bare caret behind the last character, position 2 of "ab". In
// the middle it moves the caret, and with a selection or Shift it belongs to the editor as well.
TEST_F(EditCellTest, ArrowsLeaveTheEditorOnlyAtTheTextsEdge)
{
    struct Case
    {
        const char* name;
        DWORD selection;    // EM_SETSEL start, end
        BOOL bShift;
        int nCurrentCol;    // afterwards
        const char* stored;
    } cases[] = {
        { "at the end", MAKELONG(2, 2), FALSE, 3, "ab" },
        { "in the middle", MAKELONG(1, 1), FALSE, 2, "" },
        { "whole text selected", MAKELONG(0, 2), FALSE, 2, "" },
        { "Shift at the end", MAKELONG(2, 2), TRUE, 2, "" },
    };
    for (const Case& c : cases)
    {
        // Emptied first, so that "" afterwards shows that the editor was not left and nothing was
        // stored.
        SetText(2, 2, "");
        HWND hEditor = OpenByTyping("ab");
        ASSERT_NE(hEditor, (HWND)NULL) << c.name;
        ::SendMessage(hEditor, EM_SETSEL, LOWORD(c.selection), HIWORD(c.selection));
        {
            // The key counts as held only while the object exists, that is until the closing
            // brace. An empty pointer holds no key.
            std::unique_ptr<KeyHeld> shift(c.bShift ? new KeyHeld(VK_SHIFT) : NULL);
            PostKey(hEditor, VK_RIGHT);
        }
        EXPECT_EQ(m_grid.m_nCurrentCol, c.nCurrentCol) << c.name;
        EXPECT_EQ(Text(2, 2), c.stored) << c.name;
        EXPECT_EQ(Editor() != NULL, c.nCurrentCol == 2) << c.name;
        if (Editor() != NULL)
            PostKey(Editor(), VK_ESCAPE);
    }
}

TEST_F(EditCellTest, RefusedEntryKeepsTheEditorOpenWithItsTextSelected)
{
    HWND hEditor = OpenByTyping("bad");
    ASSERT_NE(hEditor, (HWND)NULL);
    PostKey(hEditor, VK_RETURN);
    EXPECT_EQ(Editor(), hEditor);
    // The whole refused text is selected, so that typing replaces it.
    EXPECT_EQ(Selection(hEditor), MAKELONG(0, 3));
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_EQ(m_grid.m_nCurrentRow, 2);
    EXPECT_EQ(Text(2, 2), "");

    // A click elsewhere would have to store the text first. As it is refused, neither the editor
    // nor the current cell moves.
    Click(5, 4);
    EXPECT_EQ(Editor(), hEditor) << "a click elsewhere does not close it";
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_EQ(m_grid.m_nCurrentRow, 2);
    EXPECT_EQ(m_grid.m_nCurrentCol, 2);

    // Corrected (typed over the selection), it goes.
    Type(hEditor, "good");
    PostKey(hEditor, VK_RETURN);
    EXPECT_EQ(Text(2, 2), "good");
    EXPECT_EQ(Editor(), (HWND)NULL);
}

TEST_F(EditCellTest, EveryAttemptAfterARefusalValidatesTheEditorsText)
{
    struct Case
    {
        const char* name;
        // SetWindowText brings the editor no key messages. A grid that watched only the keys for a
        // change would miss the corrected text.
        bool bSetWindowText;    // else selected all and typed over
    };
    const Case cases[] = {
        {"typed over the selection", false},
        {"set with SetWindowText", true},
    };
    for (const Case& c : cases)
    {
        SetText(2, 2, "");
        HWND hEditor = OpenByTyping("bad");
        ASSERT_NE(hEditor, (HWND)NULL) << c.name;
        PostKey(hEditor, VK_RETURN);
        // The second Enter comes without any change in between. It must be refused like the first,
        // not let through because the text was judged before.
        PostKey(hEditor, VK_RETURN);
        EXPECT_EQ(Editor(), hEditor) << c.name << ": the unchanged text is refused again";
        EXPECT_EQ(::GetFocus(), hEditor) << c.name;
        EXPECT_EQ(Selection(hEditor), MAKELONG(0, 3)) << c.name;
        EXPECT_EQ(Text(2, 2), "") << c.name;

        if (c.bSetWindowText)
            ::SetWindowTextA(hEditor, "good");
        else
        {
            ::SendMessage(hEditor, EM_SETSEL, 0, -1);
            Type(hEditor, "good");
        }
        PostKey(hEditor, VK_RETURN);
        EXPECT_EQ(Text(2, 2), "good") << c.name;
        EXPECT_EQ(Editor(), (HWND)NULL) << c.name;
        // Reached with an editor only if the check above failed; the next case then still starts
        // without one.
        if (Editor() != NULL)
            PostKey(Editor(), VK_ESCAPE);
    }
}

TEST_F(EditCellTest, FocusLeavingTheGridEndsTheEditAndPostsTheWindowHandle)
{
    HWND hEditor = OpenByTyping("42");
    ASSERT_NE(hEditor, (HWND)NULL);
    HWND hOutside = OutsideWindow();
    ::SetFocus(hOutside);
    // Already stored when SetFocus returns; no message has been pumped yet.
    EXPECT_EQ(Text(2, 2), "42");
    EXPECT_EQ(Editor(), (HWND)NULL);
    MSG msg;
    // PM_NOREMOVE leaves the message in the queue, so the grid still receives it in the pump
    // below.
    ASSERT_TRUE(::PeekMessage(&msg, m_grid.m_hWnd, m_grid.m_nMsgLostFocus, m_grid.m_nMsgLostFocus, PM_NOREMOVE));
    EXPECT_EQ((HWND)msg.lParam, hOutside) << "a window handle, not an object pointer";
    PumpMessages();
}

TEST_F(EditCellTest, FocusToARegisteredPopupOrAChildOfTheGridKeepsTheEdit)
{
    HWND hEditor = OpenByTyping("42");
    ASSERT_NE(hEditor, (HWND)NULL);
    HWND hPopup = OutsideWindow();
    // Must come before the focus moves: the grid decides on losing the focus whether the new
    // window counts as its own.
    m_grid.RegisterCellPopup(hPopup);
    ::SetFocus(hPopup);
    PumpMessages();
    EXPECT_EQ(Editor(), hEditor);
    // The cell is still empty, so the edit was really kept open and not stored and opened again.
    EXPECT_EQ(Text(2, 2), "");
    m_grid.UnregisterCellPopup(hPopup);
    ::SetFocus(hEditor);

    // A child of the grid needs no registration, because the window tree already shows that it
    // belongs to the grid.
    HWND hChild = ::CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, m_grid.m_hWnd, NULL, NULL, NULL);
    ::SetFocus(hChild);
    PumpMessages();
    EXPECT_EQ(Editor(), hEditor);
    ::DestroyWindow(hChild);
}

TEST_F(EditCellTest, EditModeZeroEditsInAHiddenEditor)
{
    SetEditMode(2, 2, 0);
    HWND hEditor = OpenByTyping("5");
    ASSERT_NE(hEditor, (HWND)NULL);
    // Hidden or not, the editor has the focus, so the characters typed go to it.
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_FALSE(::IsWindowVisible(hEditor));
    Type(hEditor, "6");
    EXPECT_FALSE(::IsWindowVisible(hEditor));
    PostKey(hEditor, VK_RETURN);
    EXPECT_EQ(Text(2, 2), "56");
}

// Guards against an editor that acts on the grid's current or last edited cell instead of the one
// that made it.
TEST_F(EditCellTest, EachEditorActsOnItsOwnCell)
{
    // Two cells whose editors are always shown: both open when painted.
    SetEditMode(2, 2, 4);
    SetEditMode(2, 3, 4);
    m_grid.RedrawWindow();
    PumpMessages();
    CZKEditCell* pFirst = dynamic_cast<CZKEditCell*>(CellObject(2, 2));
    CZKEditCell* pSecond = dynamic_cast<CZKEditCell*>(CellObject(2, 3));
    ASSERT_TRUE(pFirst != NULL && pSecond != NULL);
    ASSERT_TRUE(pFirst->m_pEditor != NULL && pSecond->m_pEditor != NULL);
    HWND hFirst = pFirst->m_pEditor->m_hWnd;
    HWND hSecond = pSecond->m_pEditor->m_hWnd;

    ::SetFocus(hSecond);
    Type(hSecond, "two");
    ::SetFocus(hFirst);
    Type(hFirst, "one");
    // Escape gives up the first edit alone. The second editor keeps its text and its modified
    // flag, so "two" is still waiting to be stored.
    PostKey(hFirst, VK_ESCAPE);
    EXPECT_EQ(Text(2, 2), "") << "the first cell stored nothing";
    EXPECT_EQ(Text(2, 3), "");
    EXPECT_EQ(WindowText(hSecond), "two") << "the second editor is left alone";
    EXPECT_TRUE(::IsWindow(hSecond));
    EXPECT_TRUE(::SendMessage(hSecond, EM_GETMODIFY, 0, 0));
}

TEST_F(EditCellTest, AnOpenEditorKeepsItsTextAndTheFocusThroughRepaints)
{
    SetEditMode(2, 2, 4);
    SetEditMode(2, 3, 4);
    m_grid.RedrawWindow();
    PumpMessages();
    CZKEditCell* pCell = dynamic_cast<CZKEditCell*>(CellObject(2, 2));
    ASSERT_TRUE(pCell != NULL && pCell->m_pEditor != NULL);
    HWND hEditor = pCell->m_pEditor->m_hWnd;
    ::SetFocus(hEditor);
    Type(hEditor, "kept");
    // The focus goes to the neighbour, so that a repaint taking it for the first editor would be
    // noticed.
    HWND hOther = dynamic_cast<CZKEditCell*>(CellObject(2, 3))->m_pEditor->m_hWnd;
    ::SetFocus(hOther);
    for (int i = 0; i < 3; ++i)
        m_grid.RedrawWindow();
    PumpMessages();
    EXPECT_EQ(::GetFocus(), hOther) << "a repaint takes no focus";
    EXPECT_EQ(WindowText(hEditor), "kept");
    // The flag matters as much as the text: without it the edit would look unchanged and the
    // closing below would store nothing.
    EXPECT_TRUE(::SendMessage(hEditor, EM_GETMODIFY, 0, 0)) << "still to be stored";
    // Ends the edit from code, and the text that came through the repaints is stored.
    pCell->Edit(FALSE, TRUE);
    EXPECT_EQ(Text(2, 2), "kept");
}

TEST_F(EditCellTest, EditingFlagOnlyOnceThereIsAnEditor)
{
    // A cell below the rows shown opens nothing.
    m_grid.SetRowCount(40, TRUE, -1);
    PumpMessages();
    // Built by hand with only its engine and position, because the grid itself has no reason to
    // make a cell for a row that is not shown.
    CZKEditCell hidden;
    hidden.m_pEngine = &m_grid;
    hidden.m_nRow = 30;
    hidden.m_nCol = 2;
    // A negative index means that the row is not visible. Asserted first, since the rest proves
    // something only for a hidden row.
    ASSERT_LT(m_grid.RowToVisibleIndex(30), 0);
    hidden.Edit(TRUE, TRUE);
    // If the flag were set before the editor existed, the grid would stay in an edit that nothing
    // could end.
    EXPECT_FALSE(m_grid.m_bEditing);
    EXPECT_EQ(hidden.m_pEditor, (CZKCellEdit*)NULL);
}

// ---- the new-record row ----

namespace
{
class RecordModeTest : public EditCellTest
{
protected:
    void SetUp() override
    {
        EditCellTest::SetUp();
        // Set after the base SetUp, as the mode belongs to a grid that already exists.
        m_grid.SetRecordMode(TRUE, FALSE, -1);
        m_grid.Redraw();
        PumpMessages();
    }
};
} // namespace

TEST_F(RecordModeTest, FirstCharacterInTheLastRowAppendsARecord)
{
    int nLast = m_grid.m_nRows - 1;
    int nFirstVisible = m_grid.m_nFirstVisibleRow;
    MakeCurrent(nLast, 2);
    PostChar(m_grid.m_hWnd, 'x');
    // nLast is an index, one less than the count. With 10 rows it is 9, and one appended row makes
    // 11, which is nLast + 2.
    EXPECT_EQ(m_grid.m_nRows, nLast + 2) << "one row appended";
    EXPECT_EQ(m_grid.m_nFirstVisibleRow, nFirstVisible + 1) << "scrolled one line";
    // The typed column holds the character; the other columns of the new record get their own
    // starting texts, "new1", "new3" and so on.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(Text(nLast, c), c == 2 ? "x" : "new" + std::to_string(c)) << "column " << c;
    // Looked up again, because appending and scrolling happened during the keystroke.
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL) << "the edit goes on";
    EXPECT_EQ(WindowText(hEditor), "x");
    EXPECT_EQ(Selection(hEditor), MAKELONG(1, 1));
    Type(hEditor, "y");
    PostKey(hEditor, VK_ESCAPE);
}

TEST_F(RecordModeTest, PasteIntoTheLastRowKeepsTheWholeText)
{
    int nLast = m_grid.m_nRows - 1;
    MakeCurrent(nLast, 2);
    PostKey(m_grid.m_hWnd, VK_F2);
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    // What a paste does: the whole text arrives in one change.
    ::SendMessage(hEditor, EM_REPLACESEL, TRUE, (LPARAM) "abc");
    // Only now may the handle be read again: the record was started by the change, and the editor
    // seen before need not be the one open now.
    PumpMessages();
    hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), "abc");
    EXPECT_EQ(Selection(hEditor), MAKELONG(3, 3));
    // In the new-record row the text is in the cell while the edit is still open, whereas in other
    // rows it waits for the editor to be left.
    EXPECT_EQ(Text(nLast, 2), "abc");
    EXPECT_EQ(m_grid.m_nRows, nLast + 2);
}

TEST_F(RecordModeTest, OtherRowsAndEmptyTextsStartNoRecord)
{
    int nRows = m_grid.m_nRows;
    HWND hEditor = OpenByTyping("q");
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(m_grid.m_nRows, nRows);
    // Outside the last row the typed character stays an ordinary change, marked as modified and
    // not yet stored.
    EXPECT_TRUE(::SendMessage(hEditor, EM_GETMODIFY, 0, 0));
    PostKey(hEditor, VK_ESCAPE);

    // An emptied editor in the last row: no record, and no NUL typed anywhere.
    MakeCurrent(nRows - 1, 2);
    PostKey(m_grid.m_hWnd, VK_F2);
    hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    // The change notice is sent by hand while the editor is empty. A record must be started by a
    // character, not by the notice alone.
    m_grid.SendMessage(WM_COMMAND, MAKEWPARAM(28038, EN_CHANGE), (LPARAM)hEditor);
    PumpMessages();
    EXPECT_EQ(m_grid.m_nRows, nRows);
    // A missing first character must not be passed on as a NUL, which would show up here as a
    // length above 0.
    EXPECT_EQ(::GetWindowTextLength(Editor()), 0);
    EXPECT_EQ(Text(nRows - 1, 2), "");
}
