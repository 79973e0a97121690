// Clipboard transfer: text blocks measured and pasted, the selection copied
// to the real clipboard byte for byte, cut, paste and their error messages.

#include "tests/support/grid/GridFixtures.h"
#include "grid/engine/ZKGridCellObject.h"

#include "tests/support/ClipboardText.h"

#include <string>
#include <vector>

namespace
{
// One below INT_MAX, passed as a right or bottom edge or as a block size. A size this large cannot
// simply be added to a start position: 9 + kEnd is already past the int range.
const int kEnd = 0x7FFFFFFE;

// Same signature as GlobalAlloc, so CAllocSeam can install it; NULL is how GlobalAlloc reports
// failure.
HGLOBAL WINAPI FailingAlloc(UINT, SIZE_T)
{
    return NULL;
}

// Stands in for GlobalLock, so that the allocation succeeds and only the step after it fails.
LPVOID WINAPI FailingLock(HGLOBAL)
{
    return NULL;
}

// Puts the clipboard's memory calls back whatever a test does.
struct CAllocSeam
{
    // The initializer list saves both current pointers before the body replaces either. NULL for
    // an argument leaves that function as it was, so one call can fail while the other still
    // works.
    CAllocSeam(HGLOBAL(WINAPI* pfnAlloc)(UINT, SIZE_T), LPVOID(WINAPI* pfnLock)(HGLOBAL))
        : m_pfnAlloc(CZKGridEngine::s_pfnClipboardAlloc), m_pfnLock(CZKGridEngine::s_pfnClipboardLock)
    {
        if (pfnAlloc != NULL)
            CZKGridEngine::s_pfnClipboardAlloc = pfnAlloc;
        if (pfnLock != NULL)
            CZKGridEngine::s_pfnClipboardLock = pfnLock;
    }
    // Restores both pointers even if only one was replaced. As a destructor it also runs when an
    // ASSERT leaves the test early; the pointers are static, so a replacement left behind would
    // reach later tests.
    ~CAllocSeam()
    {
        CZKGridEngine::s_pfnClipboardAlloc = m_pfnAlloc;
        CZKGridEngine::s_pfnClipboardLock = m_pfnLock;
    }
    HGLOBAL(WINAPI* m_pfnAlloc)(UINT, SIZE_T);
    LPVOID(WINAPI* m_pfnLock)(HGLOBAL);
};

class ClipboardTest : public GridFixtureG
{
protected:
    // The qualified call binds to CCellDataMap's own version and bypasses virtual dispatch, so
    // preparing cells does not go through an override in the data source's class.
    void Put(int nRow, int nCol, const char* pszText)
    {
        m_pData->CCellDataMap::SetCellText(nRow, nCol, pszText, 0);
    }
    std::string Text(int nRow, int nCol)
    {
        CString text;
        m_pData->CCellDataMap::GetCellText(nRow, nCol, text, 0);
        return (LPCSTR)text;
    }
    // Each data cell holds its own name, "r<row>c<col>"; headers hold "H".
    void FillNames()
    {
        // Ten rows by six columns, with row 0 and column 0 as headers. The temporary string lives
        // until the Put call ends, so its c_str() stays valid long enough.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 6; ++c)
                Put(r, c, r == 0 || c == 0 ? "H" : ("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
        // Drops the recorded calls so that a test sees only its own; the cell texts stay.
        m_pData->Clear();
    }
    // Edges come column first, as in a RECT, while the current cell goes to the grid row first.
    // The lower limit of 1 keeps that cell out of the headers: Select(0, 3, kEnd, 4) makes row 3,
    // column 1 current. A higher nIndex adds a further range.
    void Select(int nLeft, int nTop, int nRight, int nBottom, int nIndex = 0)
    {
        m_pGrid->SetSelectionRange(nLeft, nTop, nRight, nBottom, std::max(nTop, 1), std::max(nLeft, 1), nIndex,
                                   FALSE);
    }
    // The SetCellText calls recorded since the last Clear, in order, so comparing the list also
    // catches extra or misordered writes.
    std::vector<std::string> Writes() const { return m_pData->Calls("SetCellText"); }
};
}

TEST_F(ClipboardTest, CountTextBlockMeasuresLinesEndedByCarriageReturn)
{
    static const struct
    {
        const char* pszText;
        int nRows;
        int nCols;
    } cases[] = {
        {"", 0, 1},
        {"a\tb\r\nc", 2, 2},
        {"a\tb\r\n", 1, 2},     // a final line end adds no row
        {"a\t\tb", 1, 3},
        {"x\ny", 1, 1},         // LF alone is no line end
        {"a\rb", 2, 1},
        {"\r\n\r\n", 2, 1},
        {"a\t", 1, 2},
    };
    for (const auto& c : cases)
    {
        // No case expects -1, so an output that was never written fails the comparison.
        int nRows = -1, nCols = -1;
        m_pGrid->CountTextBlock(c.pszText, &nRows, &nCols);
        EXPECT_EQ(c.nRows, nRows) << '"' << c.pszText << '"';
        EXPECT_EQ(c.nCols, nCols) << '"' << c.pszText << '"';
    }
    // Text after a NUL is not part of the block.
    int nRows = -1, nCols = -1;
    // The explicit length 7 keeps the NUL inside the CString. Reading on past it would find a TAB
    // and a CR, giving two rows and two columns instead of one of each.
    m_pGrid->CountTextBlock(CString("a\0b\tc\rd", 7), &nRows, &nCols);
    EXPECT_EQ(1, nRows);
    EXPECT_EQ(1, nCols);
}

TEST_F(ClipboardTest, PasteTextWritesOnlyTheTargetBlock)
{
    static const struct
    {
        const char* pszText;
        // nRows and nCols are sizes counted from the start cell, headers included: column 0 with
        // two columns ends at column 1, so after skipping the fixed column only one cell is left.
        int nRow, nCol, nRows, nCols;
        std::vector<std::string> writes;
    } cases[] = {
        {"1\t2\t3\r\n4\t5\t6", 2, 2, 2, 2,
         {"SetCellText(2, 2, 0) 1", "SetCellText(2, 3, 0) 2", "SetCellText(3, 2, 0) 4", "SetCellText(3, 3, 0) 5"}},
        // The fixed column is skipped, the block's last column stays where it was.
        {"x\ty", 3, 0, 1, 2, {"SetCellText(3, 1, 0) x"}},
        {"a\rb", 2, 1, 2, 1, {"SetCellText(2, 1, 0) a", "SetCellText(3, 1, 0) b"}},
        // Only the LF right after a CR is skipped: the next cell keeps its first character.
        {"a\r\nbc\r\r\nd", 1, 1, 3, 1,
         {"SetCellText(1, 1, 0) a", "SetCellText(2, 1, 0) bc", "SetCellText(3, 1, 0) "}},
        // A text that ends early leaves the other target rows alone.
        {"a", 4, 4, 3, 2, {"SetCellText(4, 4, 0) a"}},
        // "To the end" sizes stop at the grid's last row and column.
        {"a\tb\r\nc\td", 9, 4, kEnd, kEnd,
         {"SetCellText(9, 4, 0) a", "SetCellText(9, 5, 0) b"}},
        // A TAB at the very end still ends a cell before an empty one.
        {"a\t", 5, 1, 1, 2, {"SetCellText(5, 1, 0) a", "SetCellText(5, 2, 0) "}},
        // A target in the header row starts below it.
        {"h\r\ni", 0, 2, 2, 1, {"SetCellText(1, 2, 0) h"}},
    };
    for (const auto& c : cases)
    {
        // Cell texts from earlier cases stay in the grid, which is why the recorded calls are
        // compared and not the contents.
        m_pData->Clear();
        m_pGrid->PasteText(c.pszText, c.nRow, c.nCol, c.nRows, c.nCols);
        EXPECT_EQ(c.writes, Writes()) << '"' << c.pszText << "\" at (" << c.nRow << "," << c.nCol << ")";
    }
}

TEST_F(ClipboardTest, CopyPutsTheSelectionTextOnTheClipboardExactly)
{
    FillNames();
    static const char* const abc[] = {"a", "b", "c", "d", "e", "f"};
    // Overwrites rows 1 and 2, columns 1 to 3: i = 4 gives row 2, column 2, so "e". This has to
    // come before column3 and all are built, since both read the cells back.
    for (int i = 0; i < 6; ++i)
        Put(1 + i / 3, 1 + i % 3, abc[i]);

    std::string column3;
    // The separator goes in front of each row but the first, so the expected text has no line end
    // after the last row.
    for (int r = 1; r <= 9; ++r)
        column3 += (r > 1 ? "\r\n" : "") + Text(r, 3);
    std::string all;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 5; ++c)
            all += (c > 1 ? "\t" : r > 1 ? "\r\n" : "") + Text(r, c);

    static const struct
    {
        const char* pszName;
        std::vector<RECT> ranges;
    } selections[] = {
        {"block", {{1, 1, 3, 2}}},
        {"column 3", {{3, 0, 3, kEnd}}},
        {"everything", {{0, 0, kEnd, kEnd}}},
        {"overlapping", {{1, 1, 2, 2}, {2, 1, 3, 2}}},
    };
    // Matched to selections by index, so both lists must keep the same order. The two overlapping
    // ranges together cover columns 1 to 3 of rows 1 and 2, and the shared column 2 may appear
    // only once, which gives the same text as the plain block.
    const std::string expected[] = {"a\tb\tc\r\nd\te\tf", column3, all, "a\tb\tc\r\nd\te\tf"};
    for (size_t i = 0; i < 4; ++i)
    {
        m_pGrid->RefreshCurrentCell(-1, -1, 0, 0, 0);
        int nIndex = 0;
        for (const RECT& rc : selections[i].ranges)
            Select(rc.left, rc.top, rc.right, rc.bottom, nIndex++);
        m_pGrid->CopyToClipboard();
        EXPECT_EQ(expected[i], ReadClipboardText()) << selections[i].pszName;
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(ClipboardTest, CopyOfMoreThan64KilobytesGoesWhole)
{
    std::string expected;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 5; ++c)
        {
            // Neighbouring cells get different letters, so a lost or shifted piece shows up: row
            // 1, column 1 gives 6 and so 'g', the next cell 'h'.
            std::string cell(2000, (char)('a' + (r * 5 + c) % 26));
            Put(r, c, cell.c_str());
            expected += (c > 1 ? "\t" : r > 1 ? "\r\n" : "") + cell;
        }
    // Guards the premise of the test: 45 cells of 2000 characters plus 52 separator characters
    // make 90052, more than a 16-bit length can hold.
    ASSERT_GT(expected.size(), 65535u);
    Select(1, 1, 5, 9);
    m_pGrid->CopyToClipboard();
    EXPECT_EQ(expected, ReadClipboardText());
}

// One cell is selected for two cells of text. Yes cuts the text to the selection, No writes past
// it, and Cancel writes nothing.
TEST_F(ClipboardTest, PasteIntoASmallerRegionAsksBeforeTruncating)
{
    static const struct
    {
        int nAnswer;
        std::vector<std::string> writes;
    } cases[] = {
        {IDYES, {"SetCellText(2, 2, 0) p"}},
        {IDNO, {"SetCellText(2, 2, 0) p", "SetCellText(2, 3, 0) q"}},
        {IDCANCEL, {}},
    };
    for (const auto& c : cases)
    {
        CMessageBoxRecorder boxes(c.nAnswer);
        ASSERT_TRUE(WriteClipboardText(m_pGrid->m_hWnd, "p\tq"));
        Select(2, 2, 2, 2);
        m_pData->Clear();
        m_pGrid->PasteFromClipboard();
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.nAnswer;
        EXPECT_EQ("The dimensions of the data on the clipboard is larger than the selected region. "
                  "Truncate clipboard data?",
                  boxes.Boxes()[0].text);
        // The mask leaves only the button set, so an icon or default button flag does not affect
        // the comparison.
        EXPECT_EQ((UINT)MB_YESNOCANCEL, boxes.Boxes()[0].nType & MB_TYPEMASK);
        EXPECT_EQ(c.writes, Writes()) << c.nAnswer;
    }
}

TEST_F(ClipboardTest, PasteIntoARangeStartingInTheFixedColumnWritesFromTheFirstDataColumn)
{
    // The final line end adds no row, so this counts as one row of two cells. It fits the selected
    // row, and no question may appear.
    ASSERT_TRUE(WriteClipboardText(m_pGrid->m_hWnd, "p\tq\r\n"));
    Select(0, 2, kEnd, 2);
    m_pData->Clear();
    m_pGrid->PasteFromClipboard();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ((std::vector<std::string>{"SetCellText(2, 1, 0) p", "SetCellText(2, 2, 0) q"}), Writes());
}

TEST_F(ClipboardTest, CutEmptiesTheCopiedCells)
{
    FillNames();
    // Columns 2 to 3 of rows 3 to 4, while Text below takes the row first. The last two checks
    // look just right of the block and just below it.
    Select(2, 3, 3, 4);
    m_pGrid->CutToClipboard();
    EXPECT_EQ("r3c2\tr3c3\r\nr4c2\tr4c3", ReadClipboardText());
    EXPECT_EQ("", Text(3, 2));
    EXPECT_EQ("", Text(4, 3));
    EXPECT_EQ("r3c4", Text(3, 4));
    EXPECT_EQ("r5c2", Text(5, 2));
}

TEST_F(ClipboardTest, ClipboardHeldElsewhereStopsCopyCutAndPaste)
{
    FillNames();
    ASSERT_TRUE(WriteClipboardText(m_pGrid->m_hWnd, "before"));
    Select(1, 1, 2, 2);
    static const struct
    {
        const char* pszName;
        // The three commands share one signature, so a member pointer lets a single loop run the
        // same checks on them.
        void (CZKGridEngine::*pfn)();
    } commands[] = {
        {"copy", &CZKGridEngine::CopyToClipboard},
        {"cut", &CZKGridEngine::CutToClipboard},
        {"paste", &CZKGridEngine::PasteFromClipboard},
    };
    for (const auto& c : commands)
    {
        CMessageBoxRecorder boxes;
        {
            // The inner block ends the hold before ReadClipboardText needs the clipboard, while
            // the message box recorder outside it survives for the checks.
            CClipboardHolder holder;
            ASSERT_TRUE(holder.Holding());
            m_pData->Clear();
            (m_pGrid.get()->*c.pfn)();
        }
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.pszName;
        EXPECT_EQ("Cannot open the Clipboard", boxes.Boxes()[0].text) << c.pszName;
        EXPECT_TRUE(Writes().empty()) << c.pszName;
        EXPECT_EQ("before", ReadClipboardText()) << c.pszName;
    }
    // Looks at the stored text as well as the call log: a cut that could not copy must not erase.
    EXPECT_EQ("r1c1", Text(1, 1));
}

TEST_F(ClipboardTest, FailedAllocationPutsNothingOnTheClipboardAndCutErasesNothing)
{
    FillNames();
    static const struct
    {
        const char* pszName;
        HGLOBAL(WINAPI* pfnAlloc)(UINT, SIZE_T);
        LPVOID(WINAPI* pfnLock)(HGLOBAL);
    } seams[] = {
        {"GlobalAlloc", FailingAlloc, NULL},
        {"GlobalLock", NULL, FailingLock},
    };
    for (const auto& s : seams)
    {
        CMessageBoxRecorder boxes;
        // Installed before the helper writes "before", and that write must still succeed, so only
        // the grid's own copy may depend on these pointers.
        CAllocSeam seam(s.pfnAlloc, s.pfnLock);
        ASSERT_TRUE(WriteClipboardText(m_pGrid->m_hWnd, "before"));
        Select(1, 1, 2, 2);
        m_pData->Clear();
        m_pGrid->CutToClipboard();
        ASSERT_EQ(1u, boxes.Boxes().size()) << s.pszName;
        EXPECT_EQ("Cannot copy to the Clipboard.", boxes.Boxes()[0].text) << s.pszName;
        // Emptying the clipboard would lose this text, so the copy must have its memory allocated
        // and locked before it empties anything.
        EXPECT_EQ("before", ReadClipboardText()) << s.pszName;
        EXPECT_TRUE(Writes().empty()) << s.pszName;
    }
    EXPECT_EQ("r1c1", Text(1, 1));
}

TEST_F(ClipboardTest, DeleteSelectionByKind)
{
    FillNames();
    // A cell block is erased.
    Select(2, 2, 3, 2);
    m_pGrid->DeleteSelection();
    EXPECT_EQ("", Text(2, 2));
    EXPECT_EQ("", Text(2, 3));
    EXPECT_EQ("r2c4", Text(2, 4));
    EXPECT_EQ(10, m_pGrid->GetRowCount());

    // Whole columns go.
    Select(2, 0, 3, kEnd);
    m_pGrid->DeleteSelection();
    EXPECT_EQ(4, m_pGrid->GetColCount());
    // With columns 2 and 3 gone, the old column 4 moves to index 2.
    EXPECT_EQ("r1c4", Text(1, 2));
    EXPECT_EQ(10, m_pGrid->GetRowCount());
}

TEST_F(ClipboardTest, DeleteSelection_DeletesEveryBlockOfSeveralRows)
{
    FillNames();
    Select(0, 3, kEnd, 4, 0);
    Select(0, 7, kEnd, 7, 1);
    // Together the three ranges cover rows 3, 4 and 7. Row 4 is selected twice but must be deleted
    // once, leaving 10 - 3 = 7 rows.
    Select(0, 4, kEnd, 4, 2);   // overlaps the first block
    ASSERT_TRUE(m_pGrid->IsWholeRowSelection());
    m_pGrid->DeleteSelection();
    EXPECT_EQ(7, m_pGrid->GetRowCount());
    const char* const left[] = {"H", "r1c1", "r2c1", "r5c1", "r6c1", "r8c1", "r9c1"};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(left[r], Text(r, r == 0 ? 0 : 1)) << r;
    // Arguments are first row, count and sheet. The lower block goes first because deleting rows 3
    // and 4 would move row 7 up to 5 and make its index stale.
    EXPECT_EQ((std::vector<std::string>{"DeleteRows(7, 1, 0)", "DeleteRows(3, 2, 0)"}), m_pData->Calls("DeleteRows"));
    // The last Select made row 4 current. That row is gone, and the current cell lands on row 3,
    // which now holds the old row 5.
    EXPECT_EQ(3, m_pGrid->GetCurrentRow());
    EXPECT_EQ(1, m_pGrid->GetCurrentCol());
}

TEST_F(ClipboardTest, DeleteSelection_OfEverythingKeepsTheHeaderRow)
{
    FillNames();
    Select(0, 0, kEnd, kEnd);
    // A selection of everything removes rows, not columns: the six columns and row 0 stay, and
    // with no data row left there is no current row.
    m_pGrid->DeleteSelection();
    EXPECT_EQ(1, m_pGrid->GetRowCount());
    EXPECT_EQ(6, m_pGrid->GetColCount());
    EXPECT_EQ("H", Text(0, 3));
    EXPECT_EQ(-1, m_pGrid->GetCurrentRow());
}

TEST_F(ClipboardTest, PasteRegionIsTheRangesPartOutsideTheFixedColumns)
{
    // A whole row offers five data columns: six cells do not fit.
    CMessageBoxRecorder boxes(IDYES);
    ASSERT_TRUE(WriteClipboardText(m_pGrid->m_hWnd, "1\t2\t3\t4\t5\t6"));
    Select(0, 2, kEnd, 2);
    m_pData->Clear();
    m_pGrid->PasteFromClipboard();
    EXPECT_EQ(1u, boxes.Boxes().size());
    // Column 0 does not count towards the region, so Yes keeps five cells and drops the "6".
    EXPECT_EQ((std::vector<std::string>{"SetCellText(2, 1, 0) 1", "SetCellText(2, 2, 0) 2", "SetCellText(2, 3, 0) 3",
                                        "SetCellText(2, 4, 0) 4", "SetCellText(2, 5, 0) 5"}),
              Writes());
}
