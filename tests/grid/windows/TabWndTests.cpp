// The tab strip window: its children, geometry, tab operations and hooks,
// mouse, scrolling and painting.

#include "tests/grid/windows/TabWndFixture.h"

#include <algorithm>
#include <cstdlib>

// Checks the window's own style first, then each child bar by its control ID, and last that MFC's
// scroll bar lookup finds the children.
TEST_F(TabWndTest, CreatesItsWindowAndFourOwnBars)
{
    char name[32] = "";
    m_strip.GetWindowText(name, (int)sizeof name);
    EXPECT_STREQ("ZKTabWnd", name);
    // The two clip styles are masked out, so the check holds whether or not they are set.
    EXPECT_EQ(Hex(0x50830000), Hex(m_strip.GetStyle() & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN)));

    struct Case
    {
        int nID;
        DWORD dwStyle;
        BOOL bEnabled;
    } cases[] = {
        { IDC_ZK_TAB_HSCROLL, 0x50000004, TRUE },
        { IDC_ZK_TAB_VSCROLL, 0x50000005, TRUE },
        { IDC_ZK_TAB_SIZEBOX, 0x5000000D, FALSE },
        { IDC_ZK_TAB_SCROLLER, 0x50800004, FALSE },     // no tabs yet: nothing to scroll
    };
    for (const Case& c : cases)
    {
        HWND hBar = ::GetDlgItem(m_strip.m_hWnd, c.nID);
        ASSERT_TRUE(hBar != NULL) << c.nID;
        char className[32] = "";
        ::GetClassName(hBar, className, (int)sizeof className);
        // Window class names do not distinguish case, so neither does the comparison.
        EXPECT_STRCASEEQ("ScrollBar", className) << c.nID;
        // WS_DISABLED is taken out here because the enabled state has its own column in the table.
        EXPECT_EQ(Hex(c.dwStyle), Hex((DWORD)::GetWindowLongPtr(hBar, GWL_STYLE) & ~WS_DISABLED)) << c.nID;
        EXPECT_EQ(c.bEnabled, ::IsWindowEnabled(hBar)) << c.nID;
    }
    // MFC's scroll functions on a window ask GetScrollBarCtrl for the bar to work on. The strip
    // must answer with its children, or calls for SB_HORZ and SB_VERT would miss them.
    EXPECT_EQ(m_strip.HBar(), m_strip.GetScrollBarCtrl(SB_HORZ));
    // FromHandlePermanent finds only a wrapper that is already attached and never makes a
    // temporary one, so the strip has to return its own object for the bar.
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(m_strip.m_hWnd, IDC_ZK_TAB_VSCROLL)),
              m_strip.GetScrollBarCtrl(SB_VERT));
    EXPECT_TRUE(m_strip.GetScrollBarCtrl(SB_CTL) == NULL);
    // With child bars doing the work, the standard bars must be absent, or the window would show
    // two sets.
    EXPECT_FALSE(m_strip.GetStyle() & (WS_HSCROLL | WS_VSCROLL));
}

TEST_F(TabWndTest, TabFontsAreArialNormalAndBoldAtNinePoints)
{
    CClientDC dc(&m_strip);
    const int nDpi = dc.GetDeviceCaps(LOGPIXELSY);
    struct Case
    {
        CFont* pFont;
        LONG nWeight;
    } cases[] = { { &m_strip.TabFont(), 400 }, { &m_strip.ActiveTabFont(), 700 } };
    for (const Case& c : cases)
    {
        LOGFONT lf = {};
        ASSERT_NE(0, c.pFont->GetLogFont(&lf));
        EXPECT_STREQ("Arial", lf.lfFaceName);
        EXPECT_EQ(c.nWeight, lf.lfWeight);
        // A negative height asks for the character height without internal leading. At 96 dpi this
        // is 864 / -72 = -12, at 120 dpi 1080 / -72 = -15.
        EXPECT_EQ(nDpi * 9 / -72, lf.lfHeight);
        // A literal value at the common resolution, so that a mistake shared by the formula above
        // and the strip would still show.
        if (nDpi == 96)
        {
            EXPECT_EQ(-12, lf.lfHeight);
        }
    }
}

TEST_F(TabWndTest, TakesThePlaceOfAPlaceholder)
{
    CWnd placeholder;
    ASSERT_TRUE(placeholder.Create("STATIC", "", WS_CHILD, CRect(20, 30, 220, 130), &m_parent, 200));
    CZKTabWnd strip;
    // The parent already has a child with ID 200, and Create takes over that child's position and
    // destroys its window. The 10 x 10 rectangle passed here is therefore not used.
    ASSERT_TRUE(strip.Create(&m_parent, 200, CRect(0, 0, 10, 10)));
    EXPECT_TRUE(placeholder.m_hWnd == NULL);
    CRect rect;
    strip.GetWindowRect(&rect);
    m_parent.ScreenToClient(&rect);
    EXPECT_EQ(CRect(20, 30, 220, 130), rect);
    EXPECT_EQ(200, strip.GetDlgCtrlID());
}

// The client area and the bars are separated by one pixel. With a client of 398 x 198 and metrics
// of 17, the area ends at 380, 180 and the size box starts at 381, 181, while the vertical bar
// starts at 380 and covers the extra pixel itself.
TEST_F(TabWndTest, BottomEdgeIsSharedInHalvesWithTheVerticalBarAtTheRight)
{
    const CRect client = Client();
    CRect area;
    m_strip.GetClientArea(&area);
    EXPECT_EQ(CRect(0, 0, client.right - THUMB_CX - 1, client.bottom - STRIP_CY - 1), area);

    EXPECT_EQ(CRect(client.right - THUMB_CX - 1, 0, client.right, area.bottom), ChildRect(IDC_ZK_TAB_VSCROLL));
    EXPECT_EQ(CRect(client.right - THUMB_CX, client.bottom - STRIP_CY, client.right, client.bottom),
              ChildRect(IDC_ZK_TAB_SIZEBOX));
    EXPECT_EQ(CRect(0, client.bottom - STRIP_CY, 2 * THUMB_CX, client.bottom), ChildRect(IDC_ZK_TAB_SCROLLER));
    const CRect bar = ChildRect(IDC_ZK_TAB_HSCROLL);
    EXPECT_EQ(area.right, bar.right);
    EXPECT_EQ(area.bottom, bar.top);
    EXPECT_EQ(client.bottom, bar.bottom);
    // Only roughly half is asked for, with a tolerance of one thumb and a pixel, so that rounding
    // and the room for the scroller do not matter.
    EXPECT_LE(std::abs(bar.Width() - area.Width() / 2), THUMB_CX + 1) << "about half of the edge";

    CRect strip;
    m_strip.GetTabStripRect(&strip);
    EXPECT_EQ(CRect(2 * THUMB_CX, bar.top, bar.left, bar.bottom), strip);
    CRect splitter;
    m_strip.GetSplitterRect(&splitter);
    // The splitter has no room of its own: it lies over the last six pixels of the tab strip,
    // directly left of the bar.
    EXPECT_EQ(CRect(bar.left - 6, bar.top, bar.left, bar.bottom), splitter);
}

TEST_F(TabWndTest, HidingTheBarsGivesTheirRoomBack)
{
    m_strip.ShowScrollBar(SB_VERT, FALSE);
    const CRect client = Client();
    CRect area;
    m_strip.GetClientArea(&area);
    EXPECT_EQ(client.right, area.right);
    // The style bit is read because IsWindowVisible also looks at the parents, and with a hidden
    // parent it would be FALSE for every child. The size box has to go together with the vertical
    // bar.
    EXPECT_FALSE(::GetWindowLongPtr(::GetDlgItem(m_strip.m_hWnd, IDC_ZK_TAB_VSCROLL), GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(::GetWindowLongPtr(::GetDlgItem(m_strip.m_hWnd, IDC_ZK_TAB_SIZEBOX), GWL_STYLE) & WS_VISIBLE);

    m_strip.ShowScrollBar(SB_HORZ, FALSE);
    CRect strip;
    m_strip.GetTabStripRect(&strip);
    EXPECT_EQ(CRect(2 * THUMB_CX, client.bottom - STRIP_CY, client.right, client.bottom), strip) << "the tabs have the edge";
    CRect splitter;
    m_strip.GetSplitterRect(&splitter);
    // Without a horizontal bar there is nothing to divide, so the splitter must be empty and
    // cannot be hit.
    EXPECT_TRUE(splitter.IsRectEmpty());
    m_strip.GetClientArea(&area);
    EXPECT_EQ(client.bottom - STRIP_CY - 1, area.bottom) << "the tabs still take the bottom edge";
}

TEST_F(TabWndTest, SplitterDragStopsAtTheMinimumsAndReleasesTheMouse)
{
    // The quarters are integer divisions: with 17-pixel thumbs the smallest tab area is 34 + 4 =
    // 38 pixels, scroller included, and the narrowest bar 51 + 4 = 55.
    const int nMinTab = 2 * THUMB_CX + THUMB_CX / 4;
    const int nMinBar = 3 * THUMB_CX + THUMB_CX / 4;
    CRect splitter;
    m_strip.GetSplitterRect(&splitter);
    Mouse(WM_LBUTTONDOWN, splitter.CenterPoint(), MK_LBUTTON);
    // The strip must hold the capture during a drag, since a real pointer soon leaves a splitter
    // six pixels wide.
    EXPECT_EQ(&m_strip, CWnd::GetCapture());

    Mouse(WM_MOUSEMOVE, CPoint(-2000, splitter.top), MK_LBUTTON);
    EXPECT_EQ(nMinTab, ChildRect(IDC_ZK_TAB_HSCROLL).left) << "far left: the smallest tab area";
    Mouse(WM_MOUSEMOVE, CPoint(5000, splitter.top), MK_LBUTTON);
    EXPECT_EQ(nMinBar, ChildRect(IDC_ZK_TAB_HSCROLL).Width()) << "far right: the narrowest bar";
    Mouse(WM_MOUSEMOVE, CPoint(200, splitter.top), MK_LBUTTON);
    // The splitter stays centred on the pointer: at 200 it covers 197 to 203, and the bar begins
    // at its right edge.
    EXPECT_EQ(200 + 3, ChildRect(IDC_ZK_TAB_HSCROLL).left);

    Mouse(WM_LBUTTONUP, CPoint(200, splitter.top));
    EXPECT_NE(&m_strip, CWnd::GetCapture());
    // A move after the button is released must change nothing, even to a place where a live drag
    // would have pushed the bar to its limit.
    Mouse(WM_MOUSEMOVE, CPoint(20, splitter.top));
    EXPECT_EQ(200 + 3, ChildRect(IDC_ZK_TAB_HSCROLL).left) << "the drag is over";
}

TEST_F(TabWndTest, WideningWithFewTabsStopsTheTabAreaPastTheTabs)
{
    AddTabs("A BB C");
    CRect rect;
    m_strip.GetWindowRect(&rect);
    // The size passed is that of the whole window, border included, so the client area widens by
    // exactly 80 pixels.
    m_strip.SetWindowPos(NULL, 0, 0, rect.Width() + 80, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    // The row of tabs is counted as six pixels longer than the last tab's right edge; the scroll
    // range uses the same total.
    const int nTotal = m_strip.GetTab(2)->GetRect().right + 6;
    // The limit counts from the window's left edge, scroller included. With 17-pixel thumbs the
    // strip itself is nTotal + 64 - 34 wide, 30 pixels more than the tabs need.
    EXPECT_EQ(nTotal + 64, ChildRect(IDC_ZK_TAB_HSCROLL).left);
    CRect area;
    m_strip.GetClientArea(&area);
    // The bar must still reach the client area's right edge, so it takes the width the tabs leave
    // over.
    EXPECT_EQ(area.right, ChildRect(IDC_ZK_TAB_HSCROLL).right);
}

// A tab is its text plus 16 pixels, and each tab starts six pixels before the previous one ends.
// Text widths of 9 and 18 give tabs from 0 to 25 and from 19 to 53.
TEST_F(TabWndTest, TabsAreLaidOutFromTheirMeasuredNames)
{
    AddTabs("A BB C");
    std::vector<int> widths;
    {
        // The test selects no font into this context, so the expected widths are those of its
        // default font and not of TabFont().
        CClientDC dc(&m_strip);
        for (const char* name : { "A", "BB", "C" })
            widths.push_back(dc.GetTextExtent(name).cx);
    }
    int x = 0;
    for (int i = 0; i < 3; ++i)
    {
        const CRect& tab = m_strip.GetTab(i)->GetRect();
        EXPECT_EQ(CRect(x, 0, x + widths[(size_t)i] + 16, STRIP_CY), tab) << i;
        x = tab.right - 6;
    }
}

TEST_F(TabWndTest, TabScrollerRangeAndArrowsFollowTheTabs)
{
    Arrows arrows = ArrowState(m_strip.TabScroller());
    EXPECT_TRUE(arrows.bLeftOff && arrows.bRightOff) << "no tabs: both arrows off";

    AddTabs(MONTHS);
    CRect strip;
    m_strip.GetTabStripRect(&strip);
    const int nTotal = m_strip.GetTab(11)->GetRect().right + 6;
    // The tabs have to overhang the strip, or the range would be empty and the steps below would
    // prove nothing.
    ASSERT_GT(nTotal, strip.Width());
    int nMin = -1;
    int nMax = -1;
    m_strip.TabScroller()->GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(0, nMin);
    // The range is exactly the overhang: 700 pixels of tabs in a strip of 150 can scroll by 550,
    // which puts the end of the last tab at the strip's right edge.
    EXPECT_EQ(nTotal - strip.Width(), nMax);
    arrows = ArrowState(m_strip.TabScroller());
    EXPECT_TRUE(arrows.bLeftOff);
    EXPECT_FALSE(arrows.bRightOff);

    // The steps share one bar and each starts where the last one stopped. An arrow moves by 8
    // pixels, a thumb position is taken as it is but held to the range, and a page code moves
    // nothing. The position thus runs 8, 16, 8, 30, then nMax three times, then 0 twice.
    struct Step
    {
        UINT nCode;
        UINT nPos;
        int nExpected;
    } steps[] = {
        { SB_LINERIGHT, 0, 8 },
        { SB_LINERIGHT, 0, 16 },
        { SB_LINELEFT, 0, 8 },
        { SB_THUMBPOSITION, 30, 30 },
        { SB_THUMBPOSITION, 60000, nMax },
        { SB_LINERIGHT, 0, nMax },
        { SB_PAGELEFT, 0, nMax },
        { SB_THUMBPOSITION, 0, 0 },
        { SB_LINELEFT, 0, 0 },
    };
    for (const Step& s : steps)
    {
        ScrollTabs(s.nCode, s.nPos);
        EXPECT_EQ(s.nExpected, m_strip.TabScroller()->GetScrollPos()) << s.nCode << " " << s.nPos;
    }
    // Another bar's message is not the tabs'.
    m_strip.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), (LPARAM)m_strip.HBar()->m_hWnd);
    EXPECT_EQ(0, m_strip.TabScroller()->GetScrollPos());
}

TEST_F(TabWndTest, ScrollPositionComesBackInsideAfterTabsGoAndTheStripWidens)
{
    AddTabs(MONTHS);
    ScrollTabs(SB_THUMBPOSITION, 60000);
    ASSERT_GT(m_strip.TabScroller()->GetScrollPos(), 100);
    // Each deletion moves the next tab into slot 3, so nine of them remove April to December and
    // leave the first three.
    for (int i = 0; i < 9; ++i)
        m_strip.DeleteTab(3);
    CRect rect;
    m_strip.GetWindowRect(&rect);
    m_strip.SetWindowPos(NULL, 0, 0, rect.Width() + 60, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);

    CRect strip;
    m_strip.GetTabStripRect(&strip);
    const int nTotal = m_strip.GetTab(2)->GetRect().right + 6;
    // Once the tabs fit, the difference is negative and the only valid position is 0.
    const int nLimit = std::max(nTotal - (int)strip.Width(), 0);
    // A position left over from the twelve tabs would keep the remaining three scrolled out of
    // sight.
    EXPECT_LE(m_strip.TabScroller()->GetScrollPos(), nLimit);
    EXPECT_GE(m_strip.TabScroller()->GetScrollPos(), 0);
    int nMin = -1;
    int nMax = -1;
    m_strip.TabScroller()->GetScrollRange(&nMin, &nMax);
    EXPECT_LE(nMax, nLimit);
}

TEST_F(TabWndTest, ActivationAsksTheActiveTabAndScrollsTheNewOneIntoView)
{
    // This object has no window and no child bars yet, so the call has to report failure before it
    // reaches for them.
    CZKTabWnd unborn;
    EXPECT_FALSE(unborn.SetActiveTab(0)) << "before the children";

    AddTabs(MONTHS);
    // Index 12 is one past the last tab. An index without a tab counts as success, but neither the
    // active index nor the log may change.
    EXPECT_TRUE(m_strip.SetActiveTab(12));
    EXPECT_TRUE(m_strip.SetActiveTab(-1));
    EXPECT_EQ(0, m_strip.GetActiveTab());
    EXPECT_EQ("", Calls()) << "no tab named: nothing happens";

    m_strip.m_bLetGo = FALSE;
    EXPECT_FALSE(m_strip.SetActiveTab(5));
    EXPECT_EQ(0, m_strip.GetActiveTab());
    // The refusal ends the change after the question: no activation is logged and the index stays.
    EXPECT_EQ("leave? 0 January", Calls());

    m_strip.m_bLetGo = TRUE;
    m_strip.m_calls.clear();
    EXPECT_TRUE(m_strip.SetActiveTab(11));
    EXPECT_EQ(11, m_strip.GetActiveTab());
    // The question goes to the tab being left, and the activation hook names the new one only
    // after consent.
    EXPECT_EQ("leave? 0 January, activated 11 December", Calls());
    CRect strip;
    m_strip.GetTabStripRect(&strip);
    const int nPos = m_strip.TabScroller()->GetScrollPos();
    // Less the scroll position, the tab's right edge is measured from the strip's left, so it must
    // not exceed the strip's width.
    EXPECT_LE(m_strip.GetTab(11)->GetRect().right - nPos, strip.Width()) << "the last tab in view";

    EXPECT_TRUE(m_strip.SetActiveTab(0));
    EXPECT_EQ(0, m_strip.TabScroller()->GetScrollPos()) << "back to the first";
}

TEST_F(TabWndTest, TabThatRefusesKeepsItsPlace)
{
    CStubbornTab* pTab = new CStubbornTab("Stuck");
    // AddTab takes only a name and could not bring in this class, so the tab goes directly into
    // the strip's array. The test keeps the pointer just to change the answer and read the
    // counter.
    m_strip.Tabs().Add(pTab);
    m_strip.AddTab("Other");
    m_strip.m_calls.clear();
    EXPECT_FALSE(m_strip.SetActiveTab(1));
    EXPECT_EQ(0, m_strip.GetActiveTab());
    // An empty log shows that the tab is asked before the window's CanDeactivateTab, and that its
    // refusal stops the window from being asked.
    EXPECT_EQ("", Calls()) << "the tab's own refusal comes first";
    pTab->m_bLetGo = TRUE;
    EXPECT_TRUE(m_strip.SetActiveTab(1));
    EXPECT_TRUE(m_strip.SetActiveTab(0));
    // Only the return to index 0 counts: neither the refused attempt nor leaving the tab calls
    // OnActivate.
    EXPECT_EQ(1, pTab->m_nActivated);
}

TEST_F(TabWndTest, ClickActivatesTheTabUnderThePointer)
{
    AddTabs("A BB C");
    Mouse(WM_LBUTTONDOWN, TabCentre(2), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, TabCentre(2));
    EXPECT_EQ(2, m_strip.GetActiveTab());
    Mouse(WM_LBUTTONDOWN, CPoint(50, 20), MK_LBUTTON);
    EXPECT_EQ(2, m_strip.GetActiveTab()) << "above the strip";
    // One pair of calls for the whole test: neither the button's release nor the click outside the
    // strip adds anything.
    EXPECT_EQ("leave? 0 A, activated 2 C", Calls());
}

TEST_F(TabWndTest, TabOperationsCallTheirHooks)
{
    AddTabs("A B C D");
    // The steps build on each other, and names is the order after each one. A move's delta counts
    // places in the old order: 0 by 2 puts A in front of the old tab 2, so it ends up at index 1,
    // and 0 by 1 puts a tab in front of its right neighbour, where it already is. The lambdas
    // capture nothing, so they convert to plain function pointers.
    struct Step
    {
        const char* what;
        void (*run)(CZKTabWnd&);
        const char* names;
        const char* calls;
    } steps[] = {
        { "move 0 by 2", [](CZKTabWnd& s) { s.MoveTab(0, 2); }, "B A C D", "moved 0 2" },
        { "move by 1 keeps the order", [](CZKTabWnd& s) { s.MoveTab(0, 1); }, "B A C D", "moved 0 1" },
        { "move 2 by -1", [](CZKTabWnd& s) { s.MoveTab(2, -1); }, "B C A D", "moved 2 -1" },
        { "move a tab that is not there", [](CZKTabWnd& s) { s.MoveTab(4, -1); }, "B C A D", "" },
        { "rename", [](CZKTabWnd& s) { s.RenameTab(3, "Dee"); }, "B C A Dee", "renamed 3 Dee" },
        { "rename past the end", [](CZKTabWnd& s) { s.RenameTab(4, "E"); }, "B C A Dee", "" },
        { "insert", [](CZKTabWnd& s) { s.InsertTab(1, "N"); }, "B N C A Dee", "inserted 1 N" },
        { "insert past the end: appended", [](CZKTabWnd& s) { s.InsertTab(99, "Z"); }, "B N C A Dee Z",
          "inserted 5 Z" },
        { "delete", [](CZKTabWnd& s) { s.DeleteTab(0); }, "N C A Dee Z", "deleted 0" },
        { "delete a tab that is not there: hook only", [](CZKTabWnd& s) { s.DeleteTab(7); }, "N C A Dee Z",
          "deleted 7" },
        { "remove all: no hook", [](CZKTabWnd& s) { s.RemoveAllTabs(); }, "", "" },
    };
    for (const Step& s : steps)
    {
        m_strip.m_calls.clear();
        s.run(m_strip);
        EXPECT_EQ(s.names, Names()) << s.what;
        EXPECT_EQ(s.calls, Calls()) << s.what;
    }
    // The active index is a position and does not follow a tab: it stays 0 while A, B and N stand
    // there in turn, and even when no tabs are left.
    EXPECT_EQ(0, m_strip.GetActiveTab()) << "the tab operations leave the active index";
}

TEST_F(TabWndTest, ClassCursorComesBackWhenThePointerLeavesTheSplitter)
{
    // The cursor belongs to the window class and is shared by all its windows. The second window
    // makes the change visible from outside and can still be asked after the strip is gone.
    CZKTabWnd other;
    ASSERT_TRUE(other.Create(&m_parent, 101, CRect(0, 220, 300, 290)));
    const LONG_PTR arrow = (LONG_PTR)::LoadCursor(NULL, IDC_ARROW);
    ASSERT_EQ(arrow, (LONG_PTR)::GetClassLongPtr(other.m_hWnd, GCLP_HCURSOR));

    CRect splitter;
    m_strip.GetSplitterRect(&splitter);
    // Over the splitter the class cursor must be null, since otherwise the system would keep
    // putting the arrow back. The last step leaves it that way on purpose for the check after the
    // loop.
    struct Step
    {
        const char* what;
        UINT message;
        CPoint point;
        LONG_PTR cursor;
    } steps[] = {
        { "over the splitter", WM_MOUSEMOVE, splitter.CenterPoint(), 0 },
        { "moved off inside the window", WM_MOUSEMOVE, CPoint(20, 20), arrow },
        { "over the splitter again", WM_MOUSEMOVE, splitter.CenterPoint(), 0 },
        { "left the window from there", WM_MOUSELEAVE, CPoint(0, 0), arrow },
        { "over the splitter, then the window goes", WM_MOUSEMOVE, splitter.CenterPoint(), 0 },
    };
    for (const Step& s : steps)
    {
        Mouse(s.message, s.point);
        EXPECT_EQ(s.cursor, (LONG_PTR)::GetClassLongPtr(other.m_hWnd, GCLP_HCURSOR)) << s.what;
    }
    // The strip is destroyed while the class has no cursor. Unless it restores the arrow on its
    // way out, the other window is left without one.
    m_strip.DestroyWindow();
    EXPECT_EQ(arrow, (LONG_PTR)::GetClassLongPtr(other.m_hWnd, GCLP_HCURSOR)) << "given back by the window that went";
}

TEST_F(TabWndTest, PaintsTheActiveTabWhiteOverTheButtonFace)
{
    AddTabs("Alpha Beta Gamma");
    m_strip.SetActiveTab(1);
    const CRect client = Client();
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = client.Width();
    // A negative height stores the rows from the top down, so y = 0 is the first row in memory. At
    // 32 bits a pixel the rows have no padding, and Pixel can index by y * width + x.
    bmi.bmiHeader.biHeight = -client.Height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ASSERT_TRUE(hBitmap != NULL);
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = dc.SelectObject(hBitmap);
    // Black is neither of the colours looked for, so a pixel that DrawTabs leaves alone reads as
    // 0.
    dc.FillRect(&client, CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH)));
    // The strip draws into the bitmap directly, because a window in a hidden parent gets no
    // painting of its own to look at.
    m_strip.DrawTabs(&dc);
    auto Pixel = [&](CPoint p) { return ((const DWORD*)pBits)[p.y * client.Width() + p.x] & 0xFFFFFF; };
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // A COLORREF keeps red in its low byte, a bitmap pixel keeps blue there, so the two are
    // swapped: RGB(212, 208, 200) becomes 0xD4D0C8.
    const DWORD faceBits = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);

    const CRect& active = m_strip.GetTab(1)->GetRect();
    CRect strip;
    m_strip.GetTabStripRect(&strip);
    EXPECT_EQ(0xFFFFFFu, Pixel(CPoint(strip.left + active.left + 4, strip.top + 2))) << "active tab";
    // Sampled near the right end, since the first six pixels of this tab lie under the end of the
    // active one.
    EXPECT_EQ(faceBits, Pixel(CPoint(strip.left + m_strip.GetTab(2)->GetRect().right - 5, strip.top + 2)))
        << "inactive tab";
    EXPECT_EQ(faceBits, Pixel(CPoint(strip.right - 10, strip.top + 5))) << "right of the tabs";
    EXPECT_EQ(0xFFFFFFu, Pixel(CPoint(strip.right - 3, strip.top + 5))) << "the splitter's light line";
    EXPECT_EQ(0u, Pixel(CPoint(20, 20))) << "nothing drawn above the strip";
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    dc.SelectObject(hOld);
    ::DeleteObject(hBitmap);
}

namespace
{
// A derived window that switches its tabs off, as a grid without tabs does.
class CNoTabsWnd : public CZKTabWnd
{
public:
    BOOL m_bShowTabs = TRUE;
    BOOL AreTabsShown() override { return m_bShowTabs; }
};
}

TEST_F(TabWndTest, WithoutTabsTheBarTakesTheWholeStripAndNothingTabLikeAnswers)
{
    CNoTabsWnd wnd;
    ASSERT_TRUE(wnd.Create(&m_parent, 102, CRect(10, 10, 410, 210)));
    wnd.AddTab("A");
    // Changing the answer moves nothing by itself; the bars follow only when LayoutScrollBars
    // runs, here and again when the tabs come back.
    wnd.m_bShowTabs = FALSE;
    wnd.LayoutScrollBars();

    CRect client;
    wnd.GetClientRect(&client);
    CRect area;
    wnd.GetClientArea(&area);
    CRect bar;
    ::GetWindowRect(::GetDlgItem(wnd.m_hWnd, IDC_ZK_TAB_HSCROLL), &bar);
    wnd.ScreenToClient(&bar);
    // The bar starts at 0, where the tab scroller was, because the scroller is hidden along with
    // the tabs.
    EXPECT_EQ(CRect(0, area.bottom, area.right, client.bottom), bar) << "the bar has the whole bottom edge";
    EXPECT_FALSE(::GetWindowLongPtr(::GetDlgItem(wnd.m_hWnd, IDC_ZK_TAB_SCROLLER), GWL_STYLE) & WS_VISIBLE);
    CRect splitter;
    wnd.GetSplitterRect(&splitter);
    EXPECT_TRUE(splitter.IsRectEmpty());

    // Where the tab would be, a click and a right click do nothing.
    const CPoint point(2 * THUMB_CX + 5, client.bottom - 3);
    wnd.SetActiveTab(-1);
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(0, wnd.GetActiveTab());

    wnd.m_bShowTabs = TRUE;
    wnd.LayoutScrollBars();
    EXPECT_TRUE(::GetWindowLongPtr(::GetDlgItem(wnd.m_hWnd, IDC_ZK_TAB_SCROLLER), GWL_STYLE) & WS_VISIBLE);
    wnd.GetSplitterRect(&splitter);
    EXPECT_FALSE(splitter.IsRectEmpty()) << "tabs back: the splitter too";
}
