// Integer cells in a shown grid: the mask applied to the stored value, the
// numeric editor's filter and checks, ranges, and numbers too wide for
// their column.

#include "tests/grid/windows/NumericCellFixture.h"
#include "grid/cells/ZKIntCell.h"
#include "tests/support/grid/DibSurface.h"

namespace
{
// Integer cells held to a range, as a program derives them.
class CIntCellOneToFive : public CZKIntCell
{
    // RUNTIME_CLASS in SetUp needs the runtime class these macros define, and dynamic creation
    // needs the constructor without arguments.
    DECLARE_DYNCREATE(CIntCellOneToFive)
public:
    CIntCellOneToFive()
    {
        // Both bounds belong to the range: the range test stores 1 and 5 and refuses 0 and 6.
        m_nMinimum = 1;
        m_nMaximum = 5;
    }
};
IMPLEMENT_DYNCREATE(CIntCellOneToFive, CZKIntCell)

class CIntCellFromFive : public CZKIntCell
{
    DECLARE_DYNCREATE(CIntCellFromFive)
public:
    // Only the minimum is set, so the maximum keeps the base class's 0 and no number can satisfy
    // both bounds. A range counts as absent only when both bounds are 0, as in a plain CZKIntCell.
    CIntCellFromFive() { m_nMinimum = 5; }
};
IMPLEMENT_DYNCREATE(CIntCellFromFive, CZKIntCell)

const char kNotANumber[] = "Please enter a number.";
// Used for values outside a cell's range and also for whole numbers that an int cannot hold, even
// in a cell without a range.
const char kOutOfRange[] = "Numeric value is out of valid range for this cell.";

// Gives each kind of integer cell its own column: 2 without a range, 3 held to 1 to 5, 4 with a
// minimum of 5 alone. The tests pick the behaviour they want by column number.
class IntCellTest : public NumericCellTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below already work on m_grid.
        NumericCellTest::SetUp();
        m_grid.RegisterCellClass(RUNTIME_CLASS(CIntCellOneToFive));
        m_grid.RegisterCellClass(RUNTIME_CLASS(CIntCellFromFive));
        SetColumnClass(2, RUNTIME_CLASS(CZKIntCell));
        SetColumnClass(3, RUNTIME_CLASS(CIntCellOneToFive));
        SetColumnClass(4, RUNTIME_CLASS(CIntCellFromFive));
    }
};
} // namespace

TEST_F(IntCellTest, ShowsTheStoredValueThroughItsMask)
{
    // Each case has its own row in column 2. Text is read up to the first character that is no
    // digit, so "12abc" shows 12. A zero under "#" shows nothing, because that mask forces no
    // digit, while "0000" pads 12 to 0012. The percent sign is only appended: 45 shows as 45%, not
    // 4500%.
    struct Case
    {
        int nRow;
        const char* stored;
        const char* mask;   // NULL: the default
        const char* shown;
    } cases[] = {
        { 1, "1234567", NULL, "1,234,567" },
        { 2, "", NULL, "" },
        { 3, "0", NULL, "0" },
        { 4, "12abc", NULL, "12" },
        { 5, "-1234", "$#,##0", "-$1,234" },
        { 6, "12", "0000", "0012" },
        { 7, "0", "#", "" },
        { 8, "45", "#,##0%", "45%" },
    };
    for (const Case& c : cases)
    {
        SetText(c.nRow, 2, c.stored);
        if (c.mask != NULL)
            SetMask(c.nRow, 2, c.mask);
    }
    // Reading starts only after all rows are filled, so a mask that leaked from one cell to
    // another would show: row 1, for example, would pick up the percent sign set last on row 8.
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.nRow, 2), c.shown) << "\"" << c.stored << "\" with mask " << (c.mask ? c.mask : "default");
}

TEST_F(IntCellTest, EditorOpensWithTheShownTextAndStoresItsNumberBare)
{
    SetText(2, 2, "1234567");
    HWND hEditor = OpenWithF2(2, 2);
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), "1,234,567");
    // WS_VISIBLE is masked out because it tells the window's state. What remains is WS_CHILD
    // (0x40000000) plus 0x1046, the editor style that integer cells start with.
    EXPECT_EQ((DWORD)::GetWindowLongPtr(hEditor, GWL_STYLE) & ~WS_VISIBLE, 0x40001046u)
        << "right-aligned multi-line editor of the cell's own style";
    EXPECT_EQ(m_grid.GetControlCell(), CellObject(2, 2));

    // The dollar sign, the comma and the trailing blank are dropped before storing. The comma seen
    // afterwards comes from the mask, not from the stored text.
    EnterText(hEditor, "$1,234 ");
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Text(2, 2), "1234");
    EXPECT_EQ(Shown(2, 2), "1,234");
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(IntCellTest, TypingKeepsOnlyNumberCharacters)
{
    MakeCurrent(2, 2);
    // The characters go to the grid window, with no F2 before them, so the first one has to open
    // the editor. The letters a and b are filtered out, the comma is let through, and "12,3" is
    // left.
    Type(m_grid.m_hWnd, "1a2b,3");
    HWND hEditor = Editor();
    ASSERT_NE(hEditor, (HWND)NULL);
    EXPECT_EQ(WindowText(hEditor), "12,3");
    // Ctrl+V, Ctrl+X and Enter as characters do nothing in the editor.
    ::SendMessage(hEditor, EM_SETSEL, 0, -1);
    // The whole text is selected at this point, so a cut that got through would empty the editor.
    PostChar(hEditor, 22);
    PostChar(hEditor, 24);
    EXPECT_EQ(WindowText(hEditor), "12,3");
    // Enter as a key ends the edit and stores, although 13 is refused as a character. The comma
    // goes on storing, so "12,3" becomes 123.
    PostKey(hEditor, VK_RETURN);
    EXPECT_EQ(Text(2, 2), "123");

    // A letter typed on the cell opens it, and the letter is dropped.
    MakeCurrent(5, 2);
    PostChar(m_grid.m_hWnd, 'q');
    ASSERT_NE(Editor(), (HWND)NULL);
    EXPECT_EQ(WindowText(Editor()), "");
    PostKey(Editor(), VK_ESCAPE);
}

TEST_F(IntCellTest, TextThatIsNoNumberIsRefusedUntilCorrected)
{
    // An entry passes two checks: it must be a number, then it must fit an int. "1,234" passes
    // because commas are removed first, and an empty entry is stored as empty in this column
    // without a range. 2147483647 is the largest int and still goes in, while 99999999999 is a
    // proper number and so gets the range message.
    struct Case
    {
        const char* entered;
        const char* message;    // NULL: stored
        const char* stored;
    } cases[] = {
        { "12x", kNotANumber, "7" },
        { "1.2.3", kNotANumber, "7" },
        { "-0", kNotANumber, "7" },
        { "(5)", kNotANumber, "7" },
        { "1,234", NULL, "1234" },
        { "+5", NULL, "5" },
        { "", NULL, "" },
        // More than an int holds would be stored as another number.
        { "99999999999", kOutOfRange, "7" },
        { "-99999999999", kOutOfRange, "7" },
        { "2147483647", NULL, "2147483647" },
    };
    for (const Case& c : cases)
    {
        SetText(2, 2, "7");
        // Messages left from an earlier step are dropped, so the count below belongs to this entry
        // alone.
        TakeMessages();
        HWND hEditor = OpenWithF2(2, 2);
        ASSERT_NE(hEditor, (HWND)NULL) << c.entered;
        EnterText(hEditor, c.entered);
        const std::vector<std::string> messages = TakeMessages();
        EXPECT_EQ(Text(2, 2), c.stored) << c.entered;
        if (c.message == NULL)
        {
            EXPECT_TRUE(messages.empty()) << c.entered;
            EXPECT_EQ(Editor(), (HWND)NULL) << c.entered;
            continue;
        }
        // An ASSERT, because the lines below index the first message and the last box.
        ASSERT_EQ(messages.size(), 1u) << c.entered;
        EXPECT_EQ(messages[0], c.message) << c.entered;
        EXPECT_EQ((m_boxes.Boxes().back().nType & MB_TYPEMASK), (UINT)MB_OK) << c.entered;
        EXPECT_EQ(Editor(), hEditor) << c.entered << ": the edit stays open";
        EXPECT_EQ(::GetFocus(), hEditor) << c.entered;
        const int nLength = (int)WindowText(hEditor).size();
        // The refused text is selected as a whole, so the next key typed replaces it. For "12x"
        // the selection runs from 0 to 3, start in the low word and end in the high word.
        EXPECT_EQ(Selection(hEditor), (DWORD)MAKELONG(0, nLength)) << c.entered;
        EXPECT_EQ(m_grid.m_nCurrentRow, 2) << c.entered;

        // Corrected, it goes.
        EnterText(hEditor, "42");
        // Storing the correction also closes the editor, which the next round needs in order to
        // start from a cell not being edited.
        EXPECT_EQ(Text(2, 2), "42") << c.entered;
        EXPECT_EQ(Editor(), (HWND)NULL) << c.entered;
        EXPECT_TRUE(TakeMessages().empty()) << c.entered;
    }
}

TEST_F(IntCellTest, RangeRefusesValuesOutsideIt)
{
    // The fraction is cut off, not rounded: 4.9 is stored as 4. An empty entry is refused in
    // column 3, although the column without a range stores it. In column 4, 7 and 5 lie above the
    // maximum of 0, and 0 lies below the minimum of 5.
    struct Case
    {
        int nCol;
        const char* entered;
        const char* stored;     // NULL: refused
    } cases[] = {
        { 3, "3", "3" },   { 3, "1", "1" },   { 3, "5", "5" },  { 3, "0", NULL },
        { 3, "6", NULL },  { 3, "-2", NULL },  { 3, "", NULL }, { 3, "4.9", "4" },
        // A maximum of 0 is a bound too: nothing passes from 5 up to 0.
        { 4, "7", NULL },  { 4, "5", NULL },   { 4, "0", NULL },
    };
    for (const Case& c : cases)
    {
        // The starting 2 is below column 4's minimum, yet it stays in the cell: setting text from
        // the program does not go through the range check.
        SetText(2, c.nCol, "2");
        TakeMessages();
        HWND hEditor = OpenWithF2(2, c.nCol);
        ASSERT_NE(hEditor, (HWND)NULL) << c.entered;
        EnterText(hEditor, c.entered);
        const std::vector<std::string> messages = TakeMessages();
        const std::string name = std::string("column ") + std::to_string(c.nCol) + ", \"" + c.entered + "\"";
        EXPECT_EQ(Text(2, c.nCol), c.stored != NULL ? c.stored : "2") << name;
        // Compares two truths: the editor must be gone exactly when the entry was stored.
        EXPECT_EQ(Editor() == NULL, c.stored != NULL) << name;
        if (c.stored == NULL)
        {
            ASSERT_EQ(messages.size(), 1u) << name;
            EXPECT_EQ(messages[0], kOutOfRange) << name;
            EXPECT_EQ(::GetFocus(), hEditor) << name;
            PostKey(hEditor, VK_ESCAPE);
            EXPECT_EQ(Editor(), (HWND)NULL) << name << ": Escape gives up the refused entry";
            EXPECT_EQ(Text(2, c.nCol), "2") << name;
        }
        else
            EXPECT_TRUE(messages.empty()) << name;
    }
}

TEST_F(IntCellTest, ANumberTooWideForItsColumnDrawsAsHashMarks)
{
    // The text rectangle below is 26 pixels wide, too narrow for "1,234,567" but wide enough for
    // "12". The nine marks expected are as many as the characters of the masked text.
    m_grid.SetColumnWidth(2, 30.0f, TRUE, 0, -1);
    PumpMessages();
    CZKGridCellObject* pCell = CellObject(2, 2);
    ASSERT_TRUE(pCell != NULL);
    struct Case
    {
        const char* stored;
        const char* drawn;
    } cases[] = {
        { "1234567", "#########" },
        { "12", "12" },
    };
    for (const Case& c : cases)
    {
        SetText(2, 2, c.stored);
        RECT frame = { 0, 0, 31, 21 };
        RECT text = { 2, 2, 28, 20 };
        CDibSurface drawnByCell(31, 21);
        pCell->DrawText(&drawnByCell.DC(), 2, 2, &frame, &text);

        // The expected picture is drawn with the grid's own font and the cell's colour, so the
        // comparison holds whatever font the machine supplies.
        CDibSurface expected(31, 21);
        CDC& dc = expected.DC();
        CFont* pOld = dc.SelectObject(&m_grid.m_font);
        dc.SetTextColor(pCell->m_crText);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(c.drawn, -1, &text, DT_NOPREFIX | DT_SINGLELINE | DT_RIGHT);
        // The old font goes back in before the surface and its DC are destroyed, so the grid's
        // font is not left selected there.
        dc.SelectObject(pOld);

        int nDiffering = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 31; ++x)
                nDiffering += drawnByCell.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(nDiffering, 0) << c.stored << " drawn as " << c.drawn;
        // Two blank surfaces would also be equal, so some pixels must carry the text colour.
        EXPECT_GT(drawnByCell.Count(text, pCell->m_crText), 0) << c.stored;
    }
}

namespace
{
// A message box as Windows shows one: it takes the focus and runs messages.
struct FocusTakingBox
{
    // A hook is a plain function pointer, so this is static and leaves what it saw in static
    // members for the test to read.
    static int CALLBACK Show(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
    {
        s_text = lpszText;
        ::SetFocus(OutsideWindow());
        // Messages posted by the focus change are handled while the box is still up. An editor
        // that took the focus back in answer to them would be caught by the next line.
        PumpMessages();
        s_hFocusWhileShown = ::GetFocus();
        return IDOK;
    }
    static std::string s_text;
    static HWND s_hFocusWhileShown;
};
std::string FocusTakingBox::s_text;
HWND FocusTakingBox::s_hFocusWhileShown = NULL;
} // namespace

TEST_F(IntCellTest, TheRefusalsMessageBoxKeepsTheFocusWhileItIsShown)
{
    SetText(2, 2, "7");
    HWND hEditor = OpenWithF2(2, 2);
    // EM_REPLACESEL puts text in without WM_CHAR messages, so the x gets past the filter that
    // stops it when typed.
    ASSERT_NE(hEditor, (HWND)NULL);
    ::SendMessage(hEditor, EM_SETSEL, 0, -1);
    ::SendMessage(hEditor, EM_REPLACESEL, TRUE, (LPARAM) "12x");
    // The earlier hook is kept and put back right after the key, so that only this refusal runs
    // through the focus-taking box.
    AFX_MSGBOX_HOOK pfnPrevious = AfxSetMessageBoxHook(FocusTakingBox::Show);
    PostKey(hEditor, VK_RETURN);
    AfxSetMessageBoxHook(pfnPrevious);

    EXPECT_EQ(FocusTakingBox::s_text, kNotANumber);
    EXPECT_EQ(FocusTakingBox::s_hFocusWhileShown, OutsideWindow()) << "the editor did not take the focus back";
    EXPECT_EQ(Editor(), hEditor);
    EXPECT_EQ(::GetFocus(), hEditor) << "after the box the user corrects the text";
    EXPECT_EQ(Selection(hEditor), (DWORD)MAKELONG(0, 3));
    EXPECT_EQ(Text(2, 2), "7");
    MSG msg;
    // A lost-focus message still waiting here would be handled later and could end the edit the
    // user is correcting. PM_NOREMOVE only looks at the queue.
    EXPECT_FALSE(::PeekMessage(&msg, m_grid.m_hWnd, m_grid.m_nMsgLostFocus, m_grid.m_nMsgLostFocus, PM_NOREMOVE))
        << "the edit has not lost its focus for good";

    EnterText(hEditor, "12");
    EXPECT_EQ(Text(2, 2), "12");
    EXPECT_EQ(Editor(), (HWND)NULL);
}
