// The modify-button cell: its editor and its ACCEPT and DELETE buttons go
// together, ACCEPT checks and stores, DELETE and Escape store nothing, and
// the focus may move among the three without ending the edit.

#include "tests/grid/windows/GridFixture.h"
#include "grid/cells/ZKModBtnCell.h"
#include "grid/res/GridRes.h"

namespace
{
// Column 3 holds the modify-button cells, and the tests work on row 2, which starts with "old".
class ModBtnCellTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        GridWindowTest::SetUp();
        m_grid.RegisterCellClass(RUNTIME_CLASS(CZKModBtnCell));
        SetColumnClass(3, RUNTIME_CLASS(CZKModBtnCell));
        SetText(2, 3, "old");
    }

    // A click is enough to open the edit. The result is NULL when no editor opened, so callers
    // check it before using it.
    HWND BeginEdit()
    {
        Click(2, 3);
        return Editor();
    }
    // The buttons are looked up afresh as children of the grid window. NULL therefore means the
    // button does not exist, which is how the tests see that an edit has taken its buttons with
    // it.
    HWND Accept() { return ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_MODBTN_ACCEPT); }
    HWND Delete() { return ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_MODBTN_DELETE); }
    // BM_CLICK acts like a user's click, and pumping afterwards lets work that was posted in
    // answer finish before the test looks at the result.
    void Press(HWND hButton)
    {
        ::SendMessage(hButton, BM_CLICK, 0, 0);
        PumpMessages();
    }
    RECT InGrid(HWND hWnd)
    {
        // GetWindowRect gives screen coordinates. They are mapped to the grid's client area, where
        // GetCellRect's result can be compared with them.
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        ::MapWindowPoints(NULL, m_grid.m_hWnd, (POINT*)&rc, 2);
        return rc;
    }
};
} // namespace

TEST_F(ModBtnCellTest, TheButtonsShareTheCellsRightEndWithTheEditor)
{
    // The text rectangle first loses 2 pixels at the left and top and 1 at the right and bottom.
    // Then DELETE takes w pixels from the right end, ACCEPT the next w, and the editor keeps the
    // rest. In the first case 59 - 17 = 42 starts DELETE, 42 - 17 = 25 starts ACCEPT, and the
    // editor runs from 2 to 25.
    struct Case
    {
        RECT text;
        int w;
        RECT editor, accept, remove;
    } cases[] = {
        { { 0, 0, 60, 20 }, 17, { 2, 2, 25, 19 }, { 25, 2, 42, 19 }, { 42, 2, 59, 19 } },
        { { 10, 20, 110, 36 }, 16, { 12, 22, 77, 35 }, { 77, 22, 93, 35 }, { 93, 22, 109, 35 } },
    };
    for (const Case& c : cases)
    {
        RECT rcEditor, rcAccept, rcDelete;
        CZKModBtnCell::SplitEditRect(c.text, c.w, &rcEditor, &rcAccept, &rcDelete);
        EXPECT_TRUE(::EqualRect(&rcEditor, &c.editor)) << c.text.left << " editor";
        EXPECT_TRUE(::EqualRect(&rcAccept, &c.accept)) << c.text.left << " accept";
        EXPECT_TRUE(::EqualRect(&rcDelete, &c.remove)) << c.text.left << " delete";
    }

    HWND hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    ASSERT_NE(Accept(), (HWND)NULL);
    ASSERT_NE(Delete(), (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), "old");
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_EQ(WindowText(Accept()), "ACCEPT");
    EXPECT_EQ(WindowText(Delete()), "DELETE");
    for (HWND hButton : { Accept(), Delete() })
    {
        EXPECT_TRUE(::IsWindowVisible(hButton));
        EXPECT_EQ(::GetWindowLongPtr(hButton, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    }
    EXPECT_FALSE(::GetWindowLongPtr(hEditor, GWL_STYLE) & ES_MULTILINE) << "no wrap: one line";
    RECT rcCell = m_grid.GetCellRect(2, 3);
    // The button width comes from the system's scroll bar metrics, so it is asked for here and not
    // written as a number.
    const int w = ::GetSystemMetrics(SM_CXHSCROLL);
    RECT rcDelete = InGrid(Delete());
    RECT rcAccept = InGrid(Accept());
    RECT rcEditor = InGrid(hEditor);
    EXPECT_EQ(rcDelete.right - rcDelete.left, w);
    EXPECT_EQ(rcAccept.right, rcDelete.left);
    EXPECT_EQ(rcEditor.right, rcAccept.left);
    // Only an upper bound: the buttons must stay inside the cell, whatever the grid leaves between
    // text and cell edge.
    EXPECT_LE(rcDelete.right, rcCell.right);
    EXPECT_EQ(rcEditor.top, rcAccept.top);
    EXPECT_EQ(rcEditor.bottom, rcDelete.bottom);
}

TEST_F(ModBtnCellTest, TheButtonsDrawTheirBitmaps)
{
    ASSERT_NE(BeginEdit(), (HWND)NULL);
    struct Case
    {
        const char* name;
        HWND hButton;
        // A colour that must appear in the button's picture. The two differ, so swapped bitmaps
        // would fail.
        COLORREF crMark;
    } cases[] = { { "ACCEPT", Accept(), RGB(0, 0x80, 0) }, { "DELETE", Delete(), RGB(0xC0, 0, 0) } };
    for (const Case& c : cases)
    {
        RECT rc;
        ::GetClientRect(c.hButton, &rc);
        // The negative height makes the bitmap's first row the top one. With 32 bits per pixel and
        // BI_RGB no colour table is read, so the header alone can be passed as BITMAPINFO.
        BITMAPINFOHEADER info = { sizeof(info), rc.right, -rc.bottom, 1, 32, BI_RGB };
        void* pBits = NULL;
        HDC hMemDC = ::CreateCompatibleDC(NULL);
        HBITMAP hBitmap = ::CreateDIBSection(hMemDC, (BITMAPINFO*)&info, DIB_RGB_COLORS, &pBits, NULL, 0);
        // The button paints into this bitmap through WM_PRINTCLIENT, so the result does not depend
        // on what covers the window on screen.
        HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
        ::SendMessage(c.hButton, WM_PRINTCLIENT, (WPARAM)hMemDC, PRF_CLIENT);
        int nMarked = 0;
        for (int y = 0; y < rc.bottom; ++y)
            for (int x = 0; x < rc.right; ++x)
                nMarked += ::GetPixel(hMemDC, x, y) == c.crMark;
        ::SelectObject(hMemDC, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hMemDC);
        // A handful of pixels is enough to show the bitmap was drawn, without tying the test to
        // its exact size or shape.
        EXPECT_GT(nMarked, 5) << c.name;
    }
}

TEST_F(ModBtnCellTest, AcceptChecksAndStoresTheTextTypedOrNot)
{
    HWND hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    // The editor opens with the caret at the end, so "er" typed after "old" makes "older".
    Type(hEditor, "er");
    Press(Accept());
    EXPECT_EQ(Text(2, 3), "older");
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Accept(), (HWND)NULL);
    EXPECT_EQ(Delete(), (HWND)NULL);
    EXPECT_FALSE(m_grid.m_bEditing);

    // Nothing typed: the text is still checked, and a refusal keeps the edit.
    SetText(2, 3, "bad");
    hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    // The text is unchanged since the edit began, yet ACCEPT must not take that as a reason to
    // skip the check.
    Press(Accept());
    EXPECT_TRUE(m_grid.IsEntryRejected());
    EXPECT_EQ(Editor(), hEditor);
    EXPECT_NE(Accept(), (HWND)NULL);
    EXPECT_EQ(::GetFocus(), hEditor);
    EXPECT_EQ(Selection(hEditor), (DWORD)MAKELONG(0, 3)) << "the refused text is selected";

    // DELETE throws the refused edit away.
    Press(Delete());
    EXPECT_FALSE(m_grid.IsEntryRejected());
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Delete(), (HWND)NULL);
    // DELETE gives up the edit, not the cell's contents: "bad" was there before the edit and
    // stays.
    EXPECT_EQ(Text(2, 3), "bad");
}

TEST_F(ModBtnCellTest, DeleteAndEscapeLeaveTheCellAsItWas)
{
    // bAccept picks the button that receives Escape and has no meaning in the first case, where
    // DELETE is pressed.
    struct Case
    {
        const char* name;
        bool bEscapeOnButton;
        bool bAccept;
    } cases[] = { { "DELETE", false, false }, { "Escape on ACCEPT", true, true }, { "Escape on DELETE", true, false } };
    for (const Case& c : cases)
    {
        // No case stores anything, so every round starts again from "old" without setting it.
        HWND hEditor = BeginEdit();
        ASSERT_NE(hEditor, (HWND)NULL) << c.name;
        Type(hEditor, "new");
        if (c.bEscapeOnButton)
        {
            HWND hButton = c.bAccept ? Accept() : Delete();
            ::SetFocus(hButton);
            PumpMessages();
            // Must hold before Escape is sent: had the focus change already ended the edit, the
            // typed text would have been stored.
            ASSERT_EQ(Editor(), hEditor) << c.name << ": the focus moved inside the cell";
            PostKey(hButton, VK_ESCAPE);
        }
        else
            Press(Delete());
        EXPECT_EQ(Text(2, 3), "old") << c.name;
        EXPECT_EQ(Editor(), (HWND)NULL) << c.name;
        EXPECT_EQ(Accept(), (HWND)NULL) << c.name;
        EXPECT_EQ(Delete(), (HWND)NULL) << c.name;
        EXPECT_FALSE(m_grid.m_bEditing) << c.name;
    }
}

TEST_F(ModBtnCellTest, TheFocusMovesAmongTheThreeAndLeavingThemEndsTheEdit)
{
    HWND hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    Type(hEditor, "!");
    HWND hAccept = Accept();
    HWND hDelete = Delete();
    // The order covers editor to button, button to button and button to editor, and ends on
    // DELETE, which has the focus for the key sent next.
    for (HWND hTo : { hAccept, hDelete, hAccept, hEditor, hDelete })
    {
        ::SetFocus(hTo);
        PumpMessages();
        EXPECT_EQ(Editor(), hEditor);
        EXPECT_EQ(::GetFocus(), hTo);
    }
    // A moving key on a button goes to the grid, which moves on and ends the edit.
    PostKey(hDelete, VK_DOWN);
    EXPECT_EQ(Editor(), (HWND)NULL);
    // Leaving by a moving key stores the typed text, unlike DELETE and Escape.
    EXPECT_EQ(Text(2, 3), "old!");
    EXPECT_EQ(m_grid.m_nCurrentRow, 3);

    // From a button to a window outside the grid: the edit ends, the grid hears of it.
    hEditor = BeginEdit();
    ASSERT_NE(hEditor, (HWND)NULL);
    Type(hEditor, "?");
    ::SetFocus(Accept());
    PumpMessages();
    ::SetFocus(OutsideWindow());
    MSG msg;
    // Looked for before messages are pumped, since pumping would consume it. It is left in the
    // queue so that the grid handles it below and ends the edit.
    ASSERT_TRUE(::PeekMessage(&msg, m_grid.m_hWnd, m_grid.m_nMsgLostFocus, m_grid.m_nMsgLostFocus, PM_NOREMOVE));
    EXPECT_EQ(msg.lParam, 0);
    PumpMessages();
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Accept(), (HWND)NULL);
    // The second edit opened on the stored "old!", so the typed "?" lands behind it and both
    // changes are kept.
    EXPECT_EQ(Text(2, 3), "old!?");
}
