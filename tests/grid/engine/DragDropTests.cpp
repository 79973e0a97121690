// OLE drag and drop on Fixture G: the drop target's calls made directly with
// our own data objects, the blocks they write, the rows they move or copy,
// the feedback frame, and the hook and target that EnableOleDragDrop installs.

#include "tests/support/grid/DibSurface.h"
#include "tests/support/grid/GridFixtures.h"
#include "grid/engine/ZKGridDropTarget.h"
#include "grid/engine/ZKOleDragHook.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Drives a grid's drop target through the calls OLE would make during a drag (enter, over, scroll,
// leave, drop) and checks the cells, selection and feedback state that result. A data object is
// either built from raw text or taken from the grid's own data source after a selection. OLE has
// to be initialised before the grid window registers its target, and the window has to go before
// OLE is shut down, so the fixture brackets each grid that way. Table-driven tests rebuild the
// grid between cases where a drop or scroll would leak into the next one.
const int kEnd = 0x7FFFFFFE;

// Copies exactly nBytes and adds no terminator, so a caller can build a block that lacks its NUL.
// The handle is returned unlocked and belongs to the caller until it is handed to a data source.
HGLOBAL GlobalBytes(const char* pBytes, size_t nBytes)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    std::memcpy(::GlobalLock(h), pBytes, nBytes);
    ::GlobalUnlock(h);
    return h;
}

// A data source offering one CF_TEXT block, read through a data object as a
// drop target sees it.
class CTextOffer
{
public:
    // The size includes the terminating NUL: "a" gives a block of two bytes.
    explicit CTextOffer(const std::string& text) : CTextOffer(GlobalBytes(text.c_str(), text.size() + 1)) {}
    explicit CTextOffer(HGLOBAL hText)
    {
        // Caching hands the block over to the data source, which frees it; nothing here may free
        // hText afterwards.
        m_source.CacheGlobalData(CF_TEXT, hText);
        // GetInterface adds no reference, so the data object is told with FALSE not to release
        // one. It therefore relies on m_source staying alive.
        m_data.Attach(static_cast<IDataObject*>(m_source.GetInterface(&IID_IDataObject)), FALSE);
    }
    COleDataObject* Data() { return &m_data; }

private:
    COleDataSource m_source;
    // Declared after m_source so that it is destroyed first, while the source it points to still
    // exists.
    COleDataObject m_data;
};

class DragDropTest : public GridFixtureG
{
protected:
    void SetUp() override
    {
        // RegisterDragDrop needs OLE initialised on the calling thread, so this comes before the
        // window is made and the target registered.
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(NULL)));
        GridFixtureG::SetUp();
        Grid().EnableOleDragDrop();
        ASSERT_TRUE(Grid().m_pGridDropTarget != NULL);
    }
    void TearDown() override
    {
        // The grid goes first, then the messages left for this thread are dispatched, and OLE is
        // closed last because revoking a drop target still needs it.
        GridFixtureG::TearDown();
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        ::OleUninitialize();
    }
    // Ends the current grid and starts a fresh one inside a test. The first call closes what the
    // framework's own SetUp opened and the framework's TearDown closes the last, so OleInitialize
    // and OleUninitialize stay paired. Fetch Grid() and Target() anew after it.
    void Reset()
    {
        TearDown();
        SetUp();
    }
    CTestGridWnd& Grid() { return *m_pGrid; }
    // Reads the pointer on each call, because EnableOleDragDrop replaces the target object.
    CZKGridDropTarget& Target() { return *Grid().m_pGridDropTarget; }
    // The middle of a cell of Fixture G.
    static CPoint At(int nRow, int nCol)
    {
        // The header column is 40 pixels wide and the others 60, and rows are 20 high. Cell 3,2
        // gives x = 40 + 60 + 30 = 130 and y = 60 + 10 = 70.
        const int x = nCol == 0 ? 20 : 40 + 60 * (nCol - 1) + 30;
        return CPoint(x, 20 * nRow + 10);
    }
    void Put(int nRow, int nCol, const std::string& text)
    {
        // The qualified name runs CCellDataMap's own version, so an override in the class of
        // m_pData is not entered when a test prepares its cells.
        m_pData->CCellDataMap::SetCellText(nRow, nCol, text.c_str(), 0);
    }
    std::string Text(int nRow, int nCol)
    {
        CString text;
        m_pData->CCellDataMap::GetCellText(nRow, nCol, text, 0);
        return (LPCSTR)text;
    }
    // Returns a selection range with columns in left and right and rows in top and bottom, both
    // ends included.
    RECT Range(int nIndex)
    {
        RECT rc;
        Grid().GetSelectionRange(&rc, nIndex);
        return rc;
    }
    // Enter, one move over the point and the drop there with the effect the
    // target answered; the drop's result.
    BOOL DragAndDrop(COleDataObject* pData, CPoint point, DWORD dwKeys, DROPEFFECT* pEffect = NULL)
    {
        // The answer to the enter call is ignored here; the effect given to the drop is the one
        // from the move, as OLE passes on the last answer.
        Target().OnDragEnter(&Grid(), pData, dwKeys, point);
        const DROPEFFECT effect = Target().OnDragOver(&Grid(), pData, dwKeys, point);
        if (pEffect != NULL)
            *pEffect = effect;
        return Target().OnDrop(&Grid(), pData, effect, point);
    }
    // The client area's pixels as the screen shows them.
    std::vector<COLORREF> Pixels()
    {
        CDibSurface surface(kClientWidth, kClientHeight);
        // Reads the window's own surface instead of asking the grid to paint, so a frame drawn
        // straight onto the window is captured too.
        HDC hDC = ::GetDC(Grid().m_hWnd);
        ::BitBlt(surface.DC().m_hDC, 0, 0, kClientWidth, kClientHeight, hDC, 0, 0, SRCCOPY);
        ::ReleaseDC(Grid().m_hWnd, hDC);
        std::vector<COLORREF> pixels;
        // Pixels are stored row by row, so (x, y) sits at index y * kClientWidth + x and two
        // captures can be compared as whole vectors.
        for (int y = 0; y < kClientHeight; ++y)
            for (int x = 0; x < kClientWidth; ++x)
                pixels.push_back(surface.Pixel(x, y));
        return pixels;
    }
};

bool SameRect(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}

// The counters live outside the hook, so they can still be read after the hook has been deleted.
struct HookLog
{
    int nCleanups = 0;
    int nDestroyed = 0;
};

class CCountingOleHook : public CZKOleDragHook
{
public:
    CCountingOleHook(CZKGridEngine* pEngine, HookLog& log) : CZKOleDragHook(pEngine), m_log(log) {}
    // Counts only when the object is deleted through its virtual destructor, which shows that the
    // derived part was destroyed as well.
    ~CCountingOleHook() override { m_log.nDestroyed++; }
    void Cleanup() override
    {
        // Counts first and then forwards, so the real cleanup still takes place under the counting
        // hook.
        m_log.nCleanups++;
        CZKOleDragHook::Cleanup();
    }
    HookLog& m_log;
};
}

TEST_F(DragDropTest, OffersAndAcceptsPlainTextOnly)
{
    // The value combines DROPEFFECT_COPY (1), DROPEFFECT_MOVE (2) and DROPEFFECT_SCROLL
    // (0x80000000).
    EXPECT_EQ(0x80000003u, Grid().GetAllowedDropEffects());

    CTextOffer block("a\tb\r\nc\td");
    EXPECT_TRUE(Grid().CanAcceptData(block.Data()));
    int nRows = -1, nCols = -1;
    // The old text and the -1 counts have to be overwritten by the call, not added to or left
    // standing.
    CString text = "old";
    Grid().GetDropText(block.Data(), &nRows, &nCols, text);
    EXPECT_EQ("a\tb\r\nc\td", std::string((LPCSTR)text));
    // One line break separates two rows and one tab in each row separates two columns.
    EXPECT_EQ(2, nRows);
    EXPECT_EQ(2, nCols);

    // Another program's block without its NUL is read no further than it goes.
    CTextOffer unterminated(GlobalBytes("x\ty", 3));
    Grid().GetDropText(unterminated.Data(), &nRows, &nCols, text);
    // GlobalSize may report more than the 3 bytes asked for, so just the first three characters
    // are compared.
    EXPECT_EQ("x\ty", std::string((LPCSTR)text).substr(0, 3));
    EXPECT_EQ(1, nRows);
    EXPECT_EQ(2, nCols);

    // Nothing is cached in this source, so it offers no format. The text and the counts of 1 and 2
    // from the block before must come back empty and zero.
    COleDataSource empty;
    COleDataObject none;
    none.Attach(static_cast<IDataObject*>(empty.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_FALSE(Grid().CanAcceptData(&none));
    Grid().GetDropText(&none, &nRows, &nCols, text);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(0, nRows);
    EXPECT_EQ(0, nCols);
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, Target().OnDragEnter(&Grid(), &none, 0, At(3, 3)));
}

TEST_F(DragDropTest, TextFromElsewhereLandsInsideTheDataAreaAndBecomesTheSelection)
{
    static const struct
    {
        const char* pszName;
        int nRowCount;
        const char* pszText;
        // The block keeps its size where it fits and is shifted back into the grid. Two rows
        // dropped on row 9, the last, start at 9 - 2 + 1 = 8; a drop on row or column 0 starts at
        // 1.
        int nRow, nCol;                     // dropped on
        // A block larger than the data area is cut. Six columns dropped on a grid with five start
        // at column 1 and lose the "f"; three rows on two data rows lose the "e".
        int nTop, nLeft, nRows, nCols;      // written
    } cases[] = {
        {"2x2 on the last row", 10, "a\tb\r\nc\td", 9, 2, 8, 2, 2, 2},
        {"2x2 on the last column", 10, "a\tb\r\nc\td", 3, 5, 3, 4, 2, 2},
        {"on the header row", 10, "a\tb\r\nc\td", 0, 3, 1, 3, 2, 2},
        {"on the header column", 10, "a\tb\r\nc\td", 4, 0, 4, 1, 2, 2},
        {"on the corner", 10, "a", 0, 0, 1, 1, 1, 1},
        {"3 rows onto 2 data rows", 3, "a\r\nc\r\ne", 2, 1, 1, 1, 2, 1},
        {"6 columns onto 5", 10, "a\tb\tc\td\te\tf", 2, 3, 2, 1, 1, 5},
    };
    for (const auto& c : cases)
    {
        Reset();
        // Every case but one uses the fixture's own row count. With three rows in total, row 0 is
        // the header, which leaves rows 1 and 2 for data.
        if (c.nRowCount != Grid().GetRowCount())
        {
            Grid().SetNumberRows(c.nRowCount, FALSE, -1);
            Grid().RepaintNow();
        }
        ::SetFocus(NULL);
        // Read after the rows are set up, so that a higher value later can come from the drop
        // alone.
        const int nChangesBefore = Grid().m_nStructureChanges;
        CTextOffer block(c.pszText);
        EXPECT_TRUE(DragAndDrop(block.Data(), At(c.nRow, c.nCol), 0)) << c.pszName;

        // Expected letters by row and column of the written block. The single-row cases use the
        // first line and the 2x2 cases also use "c" and "d" of the second.
        const char* const letters[2][6] = {{"a", "b", "c", "d", "e", "f"}, {"c", "d", "", "", "", ""}};
        for (int r = 0; r < c.nRows; ++r)
            for (int k = 0; k < c.nCols; ++k)
            {
                // In a block of one column each row holds the next letter of "ace": row 0 gives
                // "a" and row 1 gives "c".
                const std::string expected = c.nCols == 1 && c.nRows > 1 ? std::string(1, "ace"[r])
                                                                         : letters[r][k];
                EXPECT_EQ(expected, Text(c.nTop + r, c.nLeft + k)) << c.pszName << " cell " << r << "," << k;
            }
        // For a block that starts at row 1 this reads the header row, where no text has been
        // stored either.
        EXPECT_EQ("", Text(c.nTop - 1, c.nLeft)) << c.pszName << ": nothing above the block";
        // In the last-row case this is row 8 + 2 = 10, one past the last row of the grid, so a
        // block written too low would show up.
        EXPECT_EQ("", Text(c.nTop + c.nRows, c.nLeft)) << c.pszName << ": nothing below the block";

        EXPECT_EQ(1, Grid().GetRangeCount()) << c.pszName;
        // The bounds are inclusive. The 2x2 block at row 8, column 2 gives left 2, top 8, right 3,
        // bottom 9.
        const RECT expected = {c.nLeft, c.nTop, c.nLeft + c.nCols - 1, c.nTop + c.nRows - 1};
        EXPECT_TRUE(SameRect(expected, Range(0))) << c.pszName;
        EXPECT_EQ(c.nTop, Grid().GetCurrentRow()) << c.pszName;
        EXPECT_EQ(c.nLeft, Grid().GetCurrentCol()) << c.pszName;
        EXPECT_LT(nChangesBefore, Grid().m_nStructureChanges) << c.pszName;
        EXPECT_FALSE(Target().IsFeedbackDrawn()) << c.pszName;
        EXPECT_TRUE(Target().m_strDropText.IsEmpty()) << c.pszName;
    }
}

TEST_F(DragDropTest, WholeRowsDraggedInsideMoveOrWithCtrlCopy)
{
    static const struct
    {
        const char* pszName;
        DWORD dwKeys;
        DROPEFFECT effect;
        // The call the data source should receive, naming the first and last dragged row and then
        // the row dropped on: rows 2 to 3 onto row 7.
        const char* pszCall;
        const char* pszOther;
    } cases[] = {
        {"plain", MK_LBUTTON, DROPEFFECT_MOVE, "MoveRows(2, 3, 7, 0)", "Copy"},
        {"with Ctrl", MK_LBUTTON | MK_CONTROL, DROPEFFECT_COPY, "CopyRows(2, 3, 7, 0)", "Move"},
    };
    for (const auto& c : cases)
    {
        Reset();
        Put(2, 1, "r2");
        // Columns 0 to kEnd select rows 2 and 3 as whole rows instead of a block of cells, which
        // is what leads to MoveRows or CopyRows.
        Grid().SetSelectionRange(0, 2, kEnd, 3, 2, 1, 0, TRUE);
        ASSERT_TRUE(Grid().IsWholeRowSelection()) << c.pszName;
        ::SetFocus(Grid().m_hWnd);
        // SetFocus can fail, and without the focus on the grid this would not be the drag from
        // inside that the case describes.
        ASSERT_EQ(Grid().m_hWnd, ::GetFocus()) << c.pszName;

        // The caller owns the source. The data object attached below holds no reference to it, and
        // being declared later it is destroyed first.
        std::unique_ptr<COleDataSource> pSource(Grid().CreateOleDataSource());
        COleDataObject data;
        data.Attach(static_cast<IDataObject*>(pSource->GetInterface(&IID_IDataObject)), FALSE);
        m_pData->Clear();
        // The steps are written out here instead of using DragAndDrop, because the frame has to be
        // checked between the move and the drop.
        Target().OnDragEnter(&Grid(), &data, c.dwKeys, At(7, 2));
        const DROPEFFECT effect = Target().OnDragOver(&Grid(), &data, c.dwKeys, At(7, 2));
        EXPECT_EQ(c.effect, effect) << c.pszName;
        // Rows go in at an edge: the frame is a bar on the target row's top.
        EXPECT_EQ(140, Target().GetFeedbackRect().top) << c.pszName;
        // Row 7 starts at 20 * 7 = 140. Equal top and bottom make the frame a line and not a box.
        EXPECT_EQ(140, Target().GetFeedbackRect().bottom) << c.pszName;
        EXPECT_TRUE(Target().OnDrop(&Grid(), &data, effect, At(7, 2))) << c.pszName;
        // The filter is the first four letters, "Move" or "Copy", and the whole list is compared,
        // so a repeated call would fail as well.
        EXPECT_EQ(std::vector<std::string>{c.pszCall}, m_pData->Calls(std::string(c.pszCall).substr(0, 4)))
            << c.pszName;
        EXPECT_TRUE(m_pData->Calls(c.pszOther).empty()) << c.pszName;
        EXPECT_TRUE(m_pData->Calls("SetCellText").empty()) << c.pszName << ": nothing pasted";
    }
}

TEST_F(DragDropTest, CellBlockDraggedInsideEmptiesItsSourceUnlessCopied)
{
    static const struct
    {
        const char* pszName;
        DWORD dwKeys;
        // Text expected in the source cell 2,2 after the drop: emptied by a move, still "p" after
        // a copy.
        const char* pszLeftBehind;
    } cases[] = {
        {"moved", MK_LBUTTON, ""},
        {"copied with Ctrl", MK_LBUTTON | MK_CONTROL, "p"},
    };
    for (const auto& c : cases)
    {
        Reset();
        Put(2, 2, "p");
        Put(2, 3, "q");
        // Selects columns 2 to 3 of row 2, a plain block of cells, so its text is pasted and no
        // rows are moved.
        Grid().SetSelectionRange(2, 2, 3, 2, 2, 2, 0, TRUE);
        ::SetFocus(Grid().m_hWnd);

        std::unique_ptr<COleDataSource> pSource(Grid().CreateOleDataSource());
        COleDataObject data;
        data.Attach(static_cast<IDataObject*>(pSource->GetInterface(&IID_IDataObject)), FALSE);
        EXPECT_TRUE(DragAndDrop(&data, At(5, 2), c.dwKeys)) << c.pszName;
        EXPECT_EQ("p", Text(5, 2)) << c.pszName;
        EXPECT_EQ("q", Text(5, 3)) << c.pszName;
        EXPECT_EQ(c.pszLeftBehind, Text(2, 2)) << c.pszName;
        // The selection follows the block: columns 2 to 3 of row 5, where it was dropped.
        const RECT expected = {2, 5, 3, 5};
        EXPECT_TRUE(SameRect(expected, Range(0))) << c.pszName;
    }
}

TEST_F(DragDropTest, AnEmptySelectionOffersNoData)
{
    // The selection is left as the fixture made it. A source object is still returned in that
    // state, so callers test for the format and not for a null pointer.
    std::unique_ptr<COleDataSource> pSource(Grid().CreateOleDataSource());
    ASSERT_TRUE(pSource != NULL);
    COleDataObject data;
    data.Attach(static_cast<IDataObject*>(pSource->GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
}

TEST_F(DragDropTest, FeedbackFrameIsGoneAfterLeavingDroppingOrScrolling)
{
    // Made once for all passes, since the data block is tied to no particular grid and outlasts
    // each Reset.
    CTextOffer block("a\tb\r\nc\td");
    enum End { leave, drop, scroll };
    static const struct
    {
        const char* pszName;
        End end;
    } cases[] = {{"leave", leave}, {"drop", drop}, {"scroll", scroll}};
    for (const auto& c : cases)
    {
        Reset();
        ::SetFocus(NULL);
        Grid().RepaintNow();
        // Taken after pending painting is done, so that a later difference comes from the drag.
        const std::vector<COLORREF> before = Pixels();
        ASSERT_NE((DROPEFFECT)DROPEFFECT_NONE, Target().OnDragEnter(&Grid(), block.Data(), MK_LBUTTON, At(3, 2)))
            << c.pszName;
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, Target().OnDragOver(&Grid(), block.Data(), MK_LBUTTON, At(3, 2)))
            << c.pszName;
        EXPECT_TRUE(Target().IsFeedbackDrawn()) << c.pszName;
        // Cells 3,2 to 4,3: the frame of the 2x2 block.
        const RECT frame = {100, 60, 220, 100};
        // Column 2 starts at 40 + 60 = 100 and two columns end at 220; row 3 starts at 60 and two
        // rows end at 100.
        EXPECT_TRUE(SameRect(frame, Target().GetFeedbackRect())) << c.pszName;
        // Moving within the same cell draws nothing new.
        Target().OnDragOver(&Grid(), block.Data(), MK_LBUTTON, At(3, 2) + CPoint(5, 3));
        // Another cell moves the frame. If the one at 3,2 were not taken away here, the comparison
        // after leaving would find its remains.
        Target().OnDragOver(&Grid(), block.Data(), MK_LBUTTON, At(5, 4));
        EXPECT_NE(before, Pixels()) << c.pszName << ": the frame shows";

        if (c.end == leave)
            Target().OnDragLeave(&Grid());
        else if (c.end == drop)
        {
            Target().OnDrop(&Grid(), block.Data(), DROPEFFECT_MOVE, At(5, 4));
            Grid().RepaintNow();
        }
        else
        {
            // The point lies in the header row, where a scroll is answered, and the frame has to
            // go before the cells move beneath it.
            EXPECT_EQ((DROPEFFECT)DROPEFFECT_SCROLL, Target().OnDragScroll(&Grid(), MK_LBUTTON, CPoint(200, 5)))
                << c.pszName;
        }
        EXPECT_FALSE(Target().IsFeedbackDrawn()) << c.pszName;
        // Pixels are compared for this ending alone, because a drop changes cells and selection
        // and a scroll may change what is shown.
        if (c.end == leave)
        {
            EXPECT_EQ(before, Pixels()) << c.pszName << ": the frame is erased";
        }
    }
}

TEST_F(DragDropTest, DropEffectFollowsTheSelectionKind)
{
    static const struct
    {
        const char* pszName;
        // Left and right are columns, top and bottom rows. A right of kEnd from column 0 means
        // whole rows, and a bottom of kEnd from row 0 means whole columns.
        RECT range;
        // The points are the middles of cells: 130,70 is cell 3,2, while 130,10 lies in the header
        // row and 20,70 in the header column.
        POINT point;
        DWORD dwKeys;
        DROPEFFECT effect;
    } cases[] = {
        {"cells in the data area", {2, 2, 3, 3}, {130, 70}, 0, DROPEFFECT_MOVE},
        {"cells with Ctrl", {2, 2, 3, 3}, {130, 70}, MK_CONTROL, DROPEFFECT_COPY},
        {"cells over the header row", {2, 2, 3, 3}, {130, 10}, 0, DROPEFFECT_NONE},
        {"cells over the header column", {2, 2, 3, 3}, {20, 70}, 0, DROPEFFECT_NONE},
        {"rows over the header column", {0, 2, kEnd, 3}, {20, 70}, 0, DROPEFFECT_MOVE},
        {"rows over the header row", {0, 2, kEnd, 3}, {130, 10}, 0, DROPEFFECT_NONE},
        {"columns over the header row", {2, 0, 3, kEnd}, {130, 10}, MK_CONTROL, DROPEFFECT_COPY},
        {"columns over the header column", {2, 0, 3, kEnd}, {20, 70}, 0, DROPEFFECT_NONE},
    };
    for (const auto& c : cases)
    {
        // No Reset is needed: each case sets its own selection, and the effect is asked for
        // without starting a drag.
        Grid().SetSelectionRange(c.range.left, c.range.top, c.range.right, c.range.bottom, 2, 2, 0, TRUE);
        EXPECT_EQ(c.effect, Grid().GetDropEffect(c.dwKeys, c.point)) << c.pszName;
    }
}

TEST_F(DragDropTest, EnablingAgainReplacesHookAndTargetOnce)
{
    // The hook in place goes whole, once, and takes its registered target along.
    HookLog log;
    {
        // Deleting the hook also revokes its target, which the Register call below depends on,
        // since a window accepts one drop target at a time.
        delete Grid().m_pDragHook;              // the OLE hook frees its target
        EXPECT_TRUE(Grid().m_pGridDropTarget == NULL);
        Grid().m_pDragHook = new CCountingOleHook(&Grid(), log);
        Grid().m_pGridDropTarget = new CZKGridDropTarget;
        // The target is built by hand here, so its engine has to be set before it is registered
        // and can receive calls.
        Grid().m_pGridDropTarget->m_pEngine = &Grid();
        ASSERT_TRUE(Grid().m_pGridDropTarget->Register(&Grid()));
    }
    Grid().EnableOleDragDrop();
    EXPECT_EQ(1, log.nCleanups);
    EXPECT_EQ(1, log.nDestroyed);
    ASSERT_TRUE(Grid().m_pGridDropTarget != NULL);
    EXPECT_EQ(Grid().m_hWnd, Grid().m_pGridDropTarget->m_hWnd) << "the new target is registered";

    Grid().EnableOleDragDrop();
    // The hook deleted by the second call is the one the first call made, so the counting hook's
    // figure must stay at 1.
    EXPECT_EQ(1, log.nDestroyed) << "an old hook is destroyed once";
    ASSERT_TRUE(Grid().m_pGridDropTarget != NULL);
    EXPECT_EQ(Grid().m_hWnd, Grid().m_pGridDropTarget->m_hWnd) << "enabling twice registers again";
    EXPECT_TRUE(Grid().m_bAllowDrag);

    // Exactly one registration: another target is refused, and the window
    // takes one again once ours is revoked.
    CZKGridDropTarget other;
    // GetInterface adds no reference; the object on the stack has to outlast its registration.
    IDropTarget* pOther = static_cast<IDropTarget*>(other.GetInterface(&IID_IDropTarget));
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, ::RegisterDragDrop(Grid().m_hWnd, pOther));
    Grid().m_pGridDropTarget->Revoke();
    EXPECT_EQ(S_OK, ::RegisterDragDrop(Grid().m_hWnd, pOther));
    // This target was registered directly and not through its own Register, so the test revokes it
    // by hand before the object goes out of scope.
    EXPECT_EQ(S_OK, ::RevokeDragDrop(Grid().m_hWnd));
}

TEST_F(DragDropTest, StartDragRunsARealDragOrCompletesTheClick)
{
    static const struct
    {
        const char* pszName;
        UINT nMessage;          // what ends the pre-drag loop
        BOOL bDropped;
    } cases[] = {
        {"button up inside the start rectangle", WM_LBUTTONUP, FALSE},
        {"Esc inside the start rectangle", WM_KEYDOWN, FALSE},
        {"mouse leaving the start rectangle", WM_MOUSEMOVE, TRUE},
    };
    for (const auto& c : cases)
    {
        Reset();
        Put(2, 2, "p");
        Put(2, 3, "q");
        Grid().SetSelectionRange(2, 2, 3, 2, 2, 2, 0, TRUE);
        ::SetFocus(Grid().m_hWnd);
        ASSERT_EQ(Grid().m_hWnd, ::GetFocus()) << c.pszName;
        // The press point, and the cursor where the drop lands: no button is
        // down, so a started drag drops at once under the cursor.
        const CPoint press = At(2, 2);
        // The drop lands on cell 5,2, given in screen coordinates because SetCursorPos takes
        // those.
        CPoint cursor = At(5, 2);
        ::ClientToScreen(Grid().m_hWnd, &cursor);
        ::SetCursorPos(cursor.x, cursor.y);
        MSG msg;
        // Moving the cursor can queue a mouse move. Left in place it would reach the pre-drag loop
        // before the message the case posts.
        while (::PeekMessage(&msg, Grid().m_hWnd, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE))
        {
        }
        // The message is queued before StartDrag, which runs its own loop and would otherwise wait
        // for input. The move case goes from 130,50 to 230,110, well outside the start rectangle.
        if (c.nMessage == WM_KEYDOWN)
            ::PostMessage(Grid().m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
        else if (c.nMessage == WM_LBUTTONUP)
            ::PostMessage(Grid().m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y));
        else
            ::PostMessage(Grid().m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.x + 100, press.y + 60));

        ASSERT_TRUE(Grid().m_pDragHook != NULL);
        EXPECT_EQ(c.bDropped, Grid().m_pDragHook->StartDrag(press.x, press.y)) << c.pszName;
        // In the Esc case the test has posted no button-up, so the one found must have come from
        // StartDrag.
        const BOOL bButtonUp = ::PeekMessage(&msg, Grid().m_hWnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE);
        if (c.bDropped)
        {
            EXPECT_FALSE(bButtonUp) << c.pszName;
            // A finished drag without Ctrl is a move, so the source cell is emptied while both
            // texts arrive in row 5.
            EXPECT_EQ("", Text(2, 2)) << c.pszName;
            EXPECT_EQ("p", Text(5, 2)) << c.pszName;
            EXPECT_EQ("q", Text(5, 3)) << c.pszName;
        }
        else
        {
            ASSERT_TRUE(bButtonUp) << c.pszName << ": the click is completed";
            EXPECT_EQ(MAKELPARAM(press.x, press.y), msg.lParam) << c.pszName;
            EXPECT_EQ("p", Text(2, 2)) << c.pszName;
            EXPECT_EQ("", Text(5, 2)) << c.pszName;
        }
    }
}

TEST_F(DragDropTest, DraggingNearTheEdgesScrollsOneLine)
{
    static const struct
    {
        const char* pszName;
        int nFirstRow;          // shown first before
        POINT point;
        DROPEFFECT effect;
        int nFirstRowAfter;
    } cases[] = {
        {"inside", 1, {130, 100}, DROPEFFECT_NONE, 1},
        {"at the bottom edge", 1, {130, kClientHeight - 2}, DROPEFFECT_SCROLL, 2},
        {"over the header row", 5, {130, 10}, DROPEFFECT_SCROLL, 4},
    };
    for (const auto& c : cases)
    {
        Reset();
        // Forty rows do not fit the window, so there is something to scroll in both directions.
        Grid().SetNumberRows(40, FALSE, -1);
        Grid().RepaintNow();
        // Scrolls line by line with a limit of ten steps, so a grid that fails to scroll ends at
        // the assertion below and not in an endless loop.
        for (int i = 0; i < 10 && Grid().GetFirstVisibleRow() < c.nFirstRow; ++i)
            Grid().OnGridVScroll(SB_LINEDOWN, Grid().GetFirstVisibleRow(), NULL);
        ASSERT_EQ(c.nFirstRow, Grid().GetFirstVisibleRow()) << c.pszName;
        EXPECT_EQ(c.effect, Target().OnDragScroll(&Grid(), MK_LBUTTON, c.point)) << c.pszName;
        EXPECT_EQ(c.nFirstRowAfter, Grid().GetFirstVisibleRow()) << c.pszName;
    }
}

TEST_F(DragDropTest, BlockFrameIsCutToWhatIsShownAndOpenAboveIt)
{
    // The bottom of the last row shown, partly hidden as it is.
    const int kLastShown = -2;
    static const struct
    {
        const char* pszName;
        int nFirstRow;          // shown first
        bool bWholeRows;
        const char* pszText;
        int nRow, nCol;         // pointed at
        // A top of -1 lies above the client area, which leaves the frame open there. With row 2
        // shown first, a block on rows 1 to 3 ends at 20 + 2 * 20 = 60; one wholly above the view
        // ends at the header's bottom, 20.
        RECT frame;
    } cases[] = {
        {"2x2 in the data area", 1, false, "a\tb\r\nc\td", 3, 2, {100, 60, 220, 100}},
        {"past the last row shown", 1, false, "a\r\nb\r\nc\r\nd\r\ne", 8, 2, {100, 160, 160, kLastShown}},
        {"on the header row, scrolled past the first row", 2, false, "a\r\nb\r\nc", 0, 2, {100, -1, 160, 60}},
        {"ending above the first row shown", 5, false, "a\r\nb", 0, 2, {100, -1, 160, 20}},
        {"whole rows: the target row's top edge", 1, true, "a\r\nb", 4, 2, {100, 80, 160, 80}},
    };
    for (const auto& c : cases)
    {
        Reset();
        Grid().SetNumberRows(40, FALSE, -1);
        Grid().RepaintNow();
        for (int i = 0; i < 10 && Grid().GetFirstVisibleRow() < c.nFirstRow; ++i)
            Grid().OnGridVScroll(SB_LINEDOWN, Grid().GetFirstVisibleRow(), NULL);
        ASSERT_EQ(c.nFirstRow, Grid().GetFirstVisibleRow()) << c.pszName;
        // With whole rows selected the same call gives the insertion line: row 4 yields 80 for top
        // and bottom.
        if (c.bWholeRows)
            Grid().SetSelectionRange(0, 2, kEnd, 3, 2, 1, 0, TRUE);
        CTextOffer block(c.pszText);
        ASSERT_NE((DROPEFFECT)DROPEFFECT_NONE, Target().OnDragEnter(&Grid(), block.Data(), 0, At(3, 2)))
            << c.pszName;
        // A copy, because the marker for the last shown row is replaced by a height known only
        // once the grid has been laid out.
        RECT expected = c.frame;
        if (expected.bottom == kLastShown)
            expected.bottom = Grid().RowExtentAt(Grid().GetVisibleRowCount() - 1).nEnd;
        // No expected frame contains -5, so a rectangle left unfilled fails the comparison.
        RECT frame = {-5, -5, -5, -5};
        Target().GetBlockRect(&frame, block.Data(), At(c.nRow, c.nCol));
        EXPECT_TRUE(SameRect(expected, frame))
            << c.pszName << ": " << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
        Target().OnDragLeave(&Grid());
    }
}
