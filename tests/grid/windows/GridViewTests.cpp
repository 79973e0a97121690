// The grid as a document view: drawing through OnDraw, update hints, the
// initial update alone and in a splitter, the panes kept in step when
// synchronisation is on (and left alone when it is off), and the Paste state.

#include "grid/data/ZKGridSettings.h"
#include "grid/res/GridRes.h"
#include "grid/windows/ZKGridRpt.h"
#include "grid/windows/ZKGridView.h"
#include "tests/grid/windows/ViewFixture.h"
#include "tests/support/ClipboardText.h"
#include "tests/support/grid/DibSurface.h"

#include <algorithm>

namespace
{
// Answers what the tests ask of a view.
class CTestGridView : public CZKGridView
{
    DECLARE_DYNCREATE(CTestGridView)
public:
    BOOL ActivePane() const { return m_bActivePane; }
    BOOL HeadersHiddenAbove() const { return m_bBelowFirstRow; }
    BOOL HeadersHiddenLeft() const { return m_bRightOfFirstCol; }
};
IMPLEMENT_DYNCREATE(CTestGridView, CZKGridView)

class GridViewTest : public ViewFixture
{
protected:
    // One view, or a splitter of nRows x nCols views, each shaped over the
    // one data map, synchronised when asked, and initially updated.
    std::vector<CTestGridView*> Make(int nRows = 0, int nCols = 0, BOOL bSync = FALSE)
    {
        // With no rows and columns given, the frame holds one view and no splitter.
        MakeFrame(RUNTIME_CLASS(CTestGridView), nRows, nCols);
        // Panes come row by row: in a 2 x 2 splitter, 0 and 1 are the upper panes, 2 and 3 the
        // lower ones.
        std::vector<CTestGridView*> views = Views<CTestGridView>();
        for (CTestGridView* pView : views)
        {
            Shape(*pView, m_data);
            // Set before the initial update, so each pane already knows then whether it takes part
            // in synchronisation.
            pView->m_bSplitterSync = bSync;
        }
        // One call is enough, since all panes read the same data map.
        FillTexts(*views[0]);
        InitialUpdate(views);
        return views;
    }
};
} // namespace

TEST_F(GridViewTest, AloneInItsFrame_HasNoCurrentCellAndBothScrollBars)
{
    CTestGridView* pView = Make()[0];
    EXPECT_TRUE(pView->IsInitialized());
    // -1 stands for no current cell; the initial update selects nothing.
    EXPECT_EQ(-1, pView->GetCurrentRow());
    EXPECT_EQ(-1, pView->GetCurrentCol());
    // Both CView and the grid engine have a member of this name, so the cast picks the engine's.
    // The engine must know the same document as the view.
    EXPECT_EQ((void*)m_pDoc, static_cast<CZKGridEngine*>(pView)->m_pDocument);
    const DWORD dwStyle = pView->GetStyle();
    EXPECT_TRUE(dwStyle & WS_VSCROLL);
    EXPECT_TRUE(dwStyle & WS_HSCROLL);
    // Outside a splitter no pane takes part: no header is hidden.
    EXPECT_FALSE(pView->IsRowHidden(0, -1));
    EXPECT_FALSE(pView->IsColumnHidden(0, -1));
}

TEST_F(GridViewTest, Draw_PaintsTheGridOnTheGivenDC)
{
    CTestGridView* pView = Make()[0];
    CDibSurface surface(300, 200);
    // Magenta is a colour the grid does not use here, so a magenta pixel left inside the cell was
    // never painted.
    surface.Fill(RGB(255, 0, 255));
    // Called first, as the framework does before it has a view draw.
    pView->OnPrepareDC(&surface.DC());
    pView->OnDraw(&surface.DC());
    // Cell (1, 1) lies at 60..120, 20..40: its background and its text.
    const CRect cell(62, 22, 118, 38);
    EXPECT_EQ(0, surface.Count(cell, RGB(255, 0, 255)));
    // The last pixel inside the rectangle, since right and bottom are exclusive. It lies clear of
    // the text and shows plain background.
    EXPECT_EQ(pView->m_crBack, surface.Pixel(117, 37));
    // The rectangle holds 56 x 16 = 896 pixels; fewer in the background colour means something was
    // drawn over it.
    EXPECT_LT(surface.Count(cell, pView->m_crBack), cell.Width() * cell.Height()) << "the text r1c1";
}

TEST_F(GridViewTest, UpdateHints_InvalidateTheGridOrTheAreaNamed)
{
    CTestGridView* pView = Make()[0];
    struct Case
    {
        const char* name;
        bool bArea;
        bool bOtherObject;
    } cases[] = {
        { "no object: the whole grid", false, false },
        { "an area", true, false },
        { "an object that is no area: the whole grid", false, true },
    };
    for (const Case& c : cases)
    {
        // Empties the update region, so what is read below comes from this hint alone and not from
        // creation or an earlier case.
        pView->ValidateRect(NULL);
        CZKGridHintArea area(CRect(60, 20, 120, 40));
        CViewTestDoc other;
        CObject* pHint = c.bArea ? static_cast<CObject*>(&area) : c.bOtherObject ? &other : NULL;
        // A NULL sender leaves no view out; a view passed here would not be told of its own
        // change.
        m_pDoc->UpdateAllViews(NULL, 0, pHint);
        const CRect rc = UpdateRect(pView);
        // An area is widened by one pixel on each side: 60, 20, 120, 40 becomes 59, 19, 121, 41.
        // For the whole grid, two points far apart must both be invalid.
        if (c.bArea)
            EXPECT_EQ(CRect(59, 19, 121, 41), rc) << c.name;
        else
            EXPECT_TRUE(rc.PtInRect(CPoint(5, 5)) && rc.PtInRect(CPoint(300, 180))) << c.name;
    }
}

TEST_F(GridViewTest, WithoutSynchronisation_PanesAreIndependentGrids)
{
    std::vector<CTestGridView*> panes = Make(2, 2, FALSE);
    ASSERT_EQ(4u, panes.size());
    for (size_t i = 0; i < panes.size(); ++i)
    {
        EXPECT_FALSE(panes[i]->IsRowHidden(0, -1)) << i;
        EXPECT_FALSE(panes[i]->IsColumnHidden(0, -1)) << i;
    }
    panes[0]->SetFocus();
    // Starting at row 2, one Down key gives row 3. The other panes must end with no selected range
    // at all, not merely a different one.
    panes[0]->SelectCell(2, 2, 0, 1, 1);
    Key(panes[0], VK_DOWN);
    EXPECT_EQ(3, panes[0]->GetCurrentRow());
    for (size_t i = 1; i < panes.size(); ++i)
        EXPECT_EQ(0, panes[i]->GetRangeCount()) << i;
}

TEST_F(GridViewTest, SynchronisedSplitter_HidesHeadersOfTheLowerAndRightPanes)
{
    std::vector<CTestGridView*> panes = Make(2, 2, TRUE);
    ASSERT_EQ(4u, panes.size());
    // In pane order. The row of headers is hidden in the lower panes and the column of headers in
    // the right ones, so the last pane hides both.
    const struct
    {
        bool bRowHidden;
        bool bColHidden;
    } expected[] = { { false, false }, { false, true }, { true, false }, { true, true } };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i].bRowHidden, panes[i]->IsRowHidden(0, -1) != FALSE) << "pane " << i;
        EXPECT_EQ(expected[i].bColHidden, panes[i]->IsColumnHidden(0, -1) != FALSE) << "pane " << i;
    }

    // A pane that finds itself in the first row and column again (as after
    // the splitter lost a row and a column) shows its headers on its next size.
    CTestGridView* pLast = panes[3];
    // A splitter knows a pane's place by its control ID alone, so exchanging the IDs of the first
    // and last pane exchanges their places without moving a window.
    pLast->SetDlgCtrlID(m_pFrame->m_splitter.IdFromRowCol(0, 0) + 0);
    panes[0]->SetDlgCtrlID(m_pFrame->m_splitter.IdFromRowCol(1, 1));
    // Changing an ID notifies nobody. Each pane looks up its place when it is sized, so both get a
    // size message by hand.
    pLast->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 150));
    panes[0]->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 150));
    EXPECT_FALSE(pLast->IsRowHidden(0, -1));
    EXPECT_FALSE(pLast->IsColumnHidden(0, -1));
    EXPECT_TRUE(panes[0]->IsRowHidden(0, -1));
    EXPECT_TRUE(panes[0]->IsColumnHidden(0, -1));
}

TEST_F(GridViewTest, SynchronisedSplitter_OtherPanesTakeTheSelectionButKeepTheirCurrentCell)
{
    std::vector<CTestGridView*> panes = Make(2, 2, TRUE);
    // Clears what creation left invalid; otherwise the redraw check below would pass even if the
    // selection never reached the other panes.
    for (CTestGridView* pPane : panes)
        pPane->ValidateRect(NULL);
    panes[0]->SetFocus();
    panes[0]->SelectCell(2, 2, 0, 1, 1);
    // Read after the selection and before the key, so the last check shows whether the key alone
    // moved the other pane's current cell.
    const int nOtherRow = panes[1]->GetCurrentRow();
    Key(panes[0], VK_DOWN);
    ASSERT_EQ(3, panes[0]->GetCurrentRow());
    RECT mine;
    ASSERT_TRUE(panes[0]->GetSelectionRange(&mine, 0));
    for (size_t i = 1; i < panes.size(); ++i)
    {
        RECT theirs;
        ASSERT_TRUE(panes[i]->GetSelectionRange(&theirs, 0)) << i;
        // The ranges are compared by value: the other panes take over the whole range, not just
        // the fact that something is selected.
        EXPECT_TRUE(::EqualRect(&mine, &theirs)) << i;
        EXPECT_FALSE(UpdateRect(panes[i]).IsRectEmpty()) << "pane " << i << " redraws";
    }
    EXPECT_EQ(nOtherRow, panes[1]->GetCurrentRow());
}

TEST_F(GridViewTest, SynchronisedSplitter_KeyboardScrollingScrollsTheNeighbour)
{
    std::vector<CTestGridView*> panes = Make(2, 2, TRUE);
    struct Case
    {
        const char* name;
        bool bCtrl;            // Ctrl+Page Down scrolls across the columns
        bool bVertical;
        // Panes side by side share their rows and panes above each other their columns, so
        // vertical scrolling concerns pane 1 and horizontal scrolling pane 2.
        size_t nNeighbour;     // the pane of the same pane row (vertical) or column
        size_t nUntouched;
    } cases[] = {
        { "page down: the pane right of it", false, true, 1, 2 },
        { "ctrl page down: the pane below it", true, false, 2, 1 },
    };
    for (const Case& c : cases)
    {
        // Reads the first visible row or column, whichever the case scrolls, so the same checks
        // serve both directions.
        auto first = [&](CTestGridView* p) { return c.bVertical ? p->GetFirstVisibleRow() : p->GetFirstVisibleCol(); };
        panes[0]->SetFocus();
        // Both cases run on the same panes, so each starts again from cell (1, 1).
        panes[0]->SelectCell(1, 1, 0, 1, 1);
        // Taken from the neighbour, not from pane 0. The two checks after the key then prove
        // together that the neighbour moved: pane 0 is beyond this position and the neighbour
        // equals pane 0.
        const int nBefore = first(panes[c.nNeighbour]);
        const int nUntouched = first(panes[c.nUntouched]);
        Key(panes[0], VK_NEXT, c.bCtrl);
        EXPECT_GT(first(panes[0]), nBefore) << c.name;
        EXPECT_EQ(first(panes[0]), first(panes[c.nNeighbour])) << c.name;
        EXPECT_EQ(nUntouched, first(panes[c.nUntouched])) << c.name;
    }
}

TEST_F(GridViewTest, SynchronisedSplitter_ActivationMovesTheActivePane)
{
    std::vector<CTestGridView*> panes = Make(1, 2, TRUE);
    m_pFrame->SetActiveView(panes[0]);
    ASSERT_TRUE(panes[0]->ActivePane());
    // Any invalid area found later then comes from losing the activation: the old pane must redraw
    // to drop the frame around its current cell.
    panes[0]->ValidateRect(NULL);
    m_pFrame->SetActiveView(panes[1]);
    EXPECT_TRUE(panes[1]->ActivePane());
    EXPECT_FALSE(panes[0]->ActivePane());
    EXPECT_FALSE(UpdateRect(panes[0]).IsRectEmpty());

    // Only the active pane frames its current cell.
    const CRect frame(62, 22, 118, 38);
    for (size_t i = 0; i < panes.size(); ++i)
    {
        // Each pane gets a surface of its own, so an inversion by one cannot show up in, or
        // cancel, that of the other.
        CDibSurface surface(200, 100);
        panes[i]->InvertCellRect(&surface.DC(), &frame, 0);
        // The centre of the rectangle. Inverting turns it black, and a pane that ignores the call
        // leaves it as it was.
        const bool bInverted = surface.Pixel(90, 30) == RGB(0, 0, 0);
        EXPECT_EQ(panes[i]->ActivePane() != FALSE, bInverted) << "pane " << i;
    }
}

TEST_F(GridViewTest, PasteState_FollowsTheClipboardText)
{
    CTestGridView* pView = Make()[0];
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_EDIT_PASTE, "Paste");
    // Opening the menu makes the frame ask its active view for the item's state, so the view is
    // activated first and the state is read back from the menu.
    auto enabled = [&]() {
        m_pFrame->SetActiveView(pView, FALSE);
        m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)menu.m_hMenu, 0);
        return (menu.GetMenuState(ID_EDIT_PASTE, MF_BYCOMMAND) & MF_GRAYED) == 0;
    };
    ASSERT_TRUE(WriteClipboardText(pView->m_hWnd, "text"));
    EXPECT_TRUE(enabled());
    // The clipboard can only be emptied by whoever has it open. Afterwards it holds no text, and
    // Paste must be greyed.
    ASSERT_TRUE(::OpenClipboard(pView->m_hWnd));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(enabled());
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // While the holder keeps the clipboard open, the view cannot open it. The menu update must
    // then report this once, hence exactly one box.
    CClipboardHolder holder;
    ASSERT_TRUE(holder.Holding());
    // Only the message matters here, so the returned state is ignored.
    enabled();
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("Cannot open the Clipboard", m_boxes.Boxes()[0].text);
}

TEST_F(GridViewTest, PasteStateOfAToolBar_ReportsNoClipboardFailure)
{
    CTestGridView* pView = Make()[0];
    m_pFrame->SetActiveView(pView, FALSE);
    CClipboardHolder holder;
    ASSERT_TRUE(holder.Holding());
    // An idle update of a tool-bar button: no menu.
    CCmdUI state;
    state.m_nID = ID_EDIT_PASTE;
    // The frame passes the update on to its active view, which is why the view was activated
    // above.
    state.DoUpdate(m_pFrame, FALSE);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(GridViewTest, InputSwitchedOff_CharactersAndTheHorizontalBarStillWork)
{
    CTestGridView* pView = Make()[0];
    // Wider than the view, so that it scrolls.
    for (int c = 0; c < 6; ++c)
        pView->SetColumnWidth(c, 120, FALSE, 0, -1);
    pView->RepaintNow();
    pView->Redraw();
    // Switched off only after the columns are widened and redrawn, so the scroll range is already
    // in place.
    pView->m_bInputEnabled = FALSE;
    const int nCol = pView->GetFirstVisibleCol();
    // One line to the right is one column. The vertical bar below gets the matching message and
    // must not move while input is off.
    pView->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_EQ(nCol + 1, pView->GetFirstVisibleCol());
    const int nRow = pView->GetFirstVisibleRow();
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(nRow, pView->GetFirstVisibleRow());
    // A right press with input off leaves no capture behind.
    pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 30));
    pView->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(90, 30));
    // A capture left behind would send all later mouse input to this view.
    EXPECT_NE(pView->m_hWnd, ::GetCapture());
}

TEST_F(GridViewTest, PrintJob_HasAReportOfThisGridFromBeginningToEnd)
{
    CTestGridView* pView = Make()[0];
    CDibSurface surface(800, 1000);
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, 800, 1000);

    // Without a job's beginning there is nothing to print.
    pView->OnPrint(&surface.DC(), &info);
    // A fresh CPrintInfo allows printing to go on and has 0xFFFF as its last page, meaning an
    // unknown length. Both must be untouched by a call without a report.
    EXPECT_TRUE(info.m_bContinuePrinting);
    EXPECT_EQ(0xFFFFu, info.GetMaxPage());

    pView->OnBeginPrinting(&surface.DC(), &info);
    ASSERT_NE(nullptr, pView->m_pReport);
    // The report knows its source as a grid engine, so the view is converted to that base before
    // the pointers are compared.
    EXPECT_EQ(static_cast<CZKGridEngine*>(pView), pView->m_pReport->GetSourceGrid());
    // A new CPrintInfo starts at page 1. Printing it paginates the report and replaces 0xFFFF by
    // the real page count.
    pView->OnPrint(&surface.DC(), &info);
    EXPECT_EQ((UINT)pView->m_pReport->GetPageCount(), info.GetMaxPage()) << "paginated on the first page";
    // With two pages this asks for page 3, which must stop the job instead of drawing.
    info.m_nCurPage = info.GetMaxPage() + 1;
    pView->OnPrint(&surface.DC(), &info);
    EXPECT_FALSE(info.m_bContinuePrinting) << "a page past the last ends the job";
    // The report belongs to the job: the view gives it up here, and the next job starts with a new
    // one.
    pView->OnEndPrinting(&surface.DC(), &info);
    EXPECT_EQ(nullptr, pView->m_pReport);
}

TEST_F(GridViewTest, PrintPages_PrintsNoPagePastTheLast)
{
    CTestGridView* pView = Make()[0];
    CDibSurface surface(800, 1000);
    CPrintInfo info;
    // Runs a whole job in one call, beginning and end included, so no report may be left
    // afterwards.
    const int nPrinted = pView->PrintPages(&surface.DC(), &info);
    // The first page starts before the pages are known; none follows the last.
    EXPECT_EQ(std::max(1u, info.GetMaxPage()), (UINT)nPrinted);
    EXPECT_EQ(nullptr, pView->m_pReport);
}

TEST_F(GridViewTest, RecordMode_ADropDownListChoiceAppendsARowAndOtherListsDoNot)
{
    struct Case
    {
        const char* name;
        const char* lpszClass;
        UINT nID;
        UINT nCode;
        // The number of rows the notification must add: a choice in the drop-down list or typing
        // starts a record, a selection in a cell's list does not.
        int nAppended;
        const char* text;     // the new record's cell
        int nSecond;          // second notification operation
    } cases[] = {
        { "drop-down list's combo box", "COMBOBOX", 28129, CBN_SELENDOK, 1, "Apple", 0 },
        { "combo-box cell's list", "LISTBOX", 28047, LBN_SELCHANGE, 0, "", 1 },
        // Typing: the restarted editor keeps the text until its edit ends.
        { "editor", "EDIT", 28038, EN_CHANGE, 1, "", 0 },
    };
    CTestGridView* pView = Make()[0];
    for (const Case& c : cases)
    {
        // New for each case, so the notification recorded by one case cannot pass for that of the
        // next.
        CNotedCell cell;
        CString text;
        EXPECT_EQ(c.nAppended, NotifyInNewRecordRow(*pView, pView, c.lpszClass, c.nID, c.nCode, cell, text)) << c.name;
        // Converted to std::string so that the contents are compared and shown on failure.
        EXPECT_EQ(c.text, std::string(text)) << c.name;
        EXPECT_EQ(c.nSecond, cell.m_nSecond) << c.name;
    }
}

TEST_F(GridViewTest, CtrlLetters_AreKeysForTheCellsNotEditCommands)
{
    CTestGridView* pView = Make()[0];
    // The clipboard and the cell hold different texts on purpose: a copy would replace "kept" with
    // "r1c1", and a paste would put "kept" into the cell.
    ASSERT_TRUE(WriteClipboardText(pView->m_hWnd, "kept"));
    pView->SetFocus();
    // Makes (1, 1) the current cell, the one that a copy or paste would act on.
    pView->SelectCell(1, 1, 0, 1, 1);
    Key(pView, 'C', true);
    EXPECT_EQ("kept", ReadClipboardText()) << "Ctrl+C copied nothing";
    Key(pView, 'V', true);
    CString text;
    pView->GetCellText(1, 1, text);
    EXPECT_STREQ("r1c1", text) << "Ctrl+V pasted nothing";
}

TEST_F(GridViewTest, RecordMode_MovingTheCurrentRowCommitsNothing)
{
    CTestGridView* pView = Make()[0];
    EXPECT_EQ(std::make_pair(1, 1), RecordStateAfterLeavingTheRecord(*pView));
    // The move itself must have gone through, so the record state above is that after really
    // leaving the row.
    EXPECT_EQ(5, pView->GetCurrentRow());
}
