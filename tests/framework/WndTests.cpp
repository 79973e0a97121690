// Window objects: creation hook, message maps, argument cracking, subclassing
// and windows that delete themselves.

#include "framework/ui/Gui.h"
#include "tests/support/MessageBoxRecorder.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace
{
UINT s_msgRegistered = 0;      // registered only after the map has been used

// Records what its handlers receive in public members, so a test can send a message and then read
// how its parameters were unpacked. The log keeps the order of the creation messages.
class CBaseTestWnd : public CWnd
{
public:
    std::vector<std::string> m_log;
    UINT m_nFlags = 0;
    CPoint m_point;
    int m_cx = 0;
    int m_cy = 0;

    // The popup has no parent and is not made visible. lpParam travels through CreateEx and comes
    // back as lpCreateParams in the creation messages.
    BOOL CreatePopup(LPVOID lpParam = NULL)
    {
        return CreateEx(0, AfxRegisterWndClass(0), "test", WS_POPUP, 0, 0, 200, 100, NULL, NULL, lpParam);
    }

protected:
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        // The object is bound before the window's first message.
        m_log.push_back(FromHandlePermanent(m_hWnd) == this ? "nccreate bound" : "nccreate unbound");
        // The base answer must be passed on, because a FALSE from WM_NCCREATE makes Windows
        // abandon the creation.
        return CWnd::OnNcCreate(lpcs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        // 0x1234 is a marker that is compared but not dereferenced.
        m_log.push_back(lpcs->lpCreateParams == (LPVOID)0x1234 ? "create with param" : "create");
        return CWnd::OnCreate(lpcs);
    }
    // The handlers return different numbers, 11 and 12 here and 21 in the derived class, so the
    // result of SendMessage tells which one ran.
    afx_msg LRESULT OnApp1(WPARAM, LPARAM) { return 11; }
    afx_msg LRESULT OnApp2(WPARAM, LPARAM) { return 12; }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        m_nFlags = nFlags;
        m_point = point;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        m_cx = cx;
        m_cy = cy;
        CWnd::OnSize(nType, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_MESSAGE(WM_APP + 1, OnApp1)
    ON_MESSAGE(WM_APP + 2, OnApp2)
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CDerivedTestWnd : public CBaseTestWnd
{
protected:
    afx_msg LRESULT OnApp1Derived(WPARAM, LPARAM) { return 21; }
    // Logs the text first and then lets the window's own procedure store it. Without the Default()
    // call the window text would stay unchanged and the read-back in the test would fail.
    afx_msg LRESULT OnSetTextLogged(WPARAM, LPARAM lParam)
    {
        m_log.push_back(std::string("settext ") + (LPCTSTR)lParam);
        return Default();
    }
    // Packs both parameters into the result, so a swapped or lost one shows: 3 and 5 give 305.
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM lParam) { return (LRESULT)(wParam * 100 + lParam); }
    DECLARE_MESSAGE_MAP()
};

// A derived handler takes precedence by message number, not by method name: OnApp1Derived
// overrides nothing in C++ terms. WM_APP + 2 has no entry here, so the search goes on to the map
// of CBaseTestWnd.
BEGIN_MESSAGE_MAP(CDerivedTestWnd, CBaseTestWnd)
    ON_MESSAGE(WM_APP + 1, OnApp1Derived)
    ON_MESSAGE(WM_SETTEXT, OnSetTextLogged)
    ON_REGISTERED_MESSAGE(s_msgRegistered, OnRegistered)
END_MESSAGE_MAP()

// Destroys and deletes itself on WM_CLOSE; its memory is poisoned when freed,
// so a use of 'this' after the handler would be caught.
class CSelfDeletingWnd : public CWnd
{
public:
    static int s_nDeleted;
    ~CSelfDeletingWnd() override { s_nDeleted++; }
    // Taking the size lets the whole block be overwritten before it is released. The destructor is
    // virtual, so a delete through a base pointer also ends up here with the full size.
    static void operator delete(void* p, size_t n)
    {
        memset(p, 0xDD, n);
        ::operator delete(p);
    }

protected:
    // The object is gone when DestroyWindow returns, because PostNcDestroy runs inside that call.
    // Nothing after it in this handler may use a member.
    afx_msg void OnClose() { DestroyWindow(); }
    // Objects of this class must come from new. One on the stack would be deleted here and
    // destroyed again at the end of its scope.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
int CSelfDeletingWnd::s_nDeleted = 0;

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

class CFailingCreateWnd : public CWnd
{
public:
    static int s_nDeleted;
    ~CFailingCreateWnd() override { s_nDeleted++; }

protected:
    // Answering -1 to WM_CREATE makes Windows destroy the new window and CreateWindowEx return
    // NULL.
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    // The object deletes itself on failure as well, so a caller must not use or delete its pointer
    // after a failed CreateEx.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
int CFailingCreateWnd::s_nDeleted = 0;

BEGIN_MESSAGE_MAP(CFailingCreateWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CCharCountingWnd : public CWnd
{
public:
    int m_nChars = 0;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_nChars++;
        // The base call lets the character reach the edit control's own procedure; counting alone
        // would swallow it.
        CWnd::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCharCountingWnd, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class WndTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture object for each test, so the recorded boxes do not carry over
    // from one test to the next.
    CMessageBoxRecorder m_boxes;
};
}

TEST_F(WndTest, CreationMessagesReachTheObject)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup((LPVOID)0x1234));
    // An assertion that stops the test, because the next lines index the log.
    ASSERT_GE(wnd.m_log.size(), 2u);
    EXPECT_EQ("nccreate bound", wnd.m_log[0]);
    EXPECT_EQ("create with param", wnd.m_log[1]);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
    // DestroyWindow clears m_hWnd, so the handle is kept to show that the handle map has dropped
    // its entry too.
    HWND hWnd = wnd.m_hWnd;
    wnd.DestroyWindow();
    EXPECT_EQ(NULL, wnd.m_hWnd);
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
}

TEST_F(WndTest, MessagesFindTheMostDerivedHandlerThenTheBaseMap)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup());
    struct Case
    {
        const char* name;
        UINT message;
        LRESULT expected;
    } cases[] = {
        { "handled in both maps: the derived one", WM_APP + 1, 21 },
        { "handled in the base map only", WM_APP + 2, 12 },
        { "handled nowhere: default processing", WM_APP + 3, 0 },
    };
    // The third row has no handler in either map, so its 0 comes from the default window
    // procedure.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, wnd.SendMessage(c.message)) << c.name;

    // Default() inside the handler replays the message to the window's own procedure.
    wnd.SetWindowText("replayed");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ("replayed", text);
    EXPECT_EQ("settext replayed", wnd.m_log.back());
}

TEST_F(WndTest, MousePointsAreSignExtended)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup());
    struct Case
    {
        // MAKELPARAM keeps 16 bits of each coordinate, so -5 travels as 0xFFFB. Read back without
        // its sign it would be 65531. The second pair holds the two ends of the signed 16-bit
        // range.
        int x, y;
    } cases[] = { { -5, -7 }, { 32767, -32768 }, { 10, 20 } };
    for (const Case& c : cases)
    {
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(c.x, c.y));
        EXPECT_EQ((UINT)(MK_LBUTTON | MK_SHIFT), wnd.m_nFlags);
        EXPECT_EQ(c.x, wnd.m_point.x) << c.x << "," << c.y;
        EXPECT_EQ(c.y, wnd.m_point.y) << c.x << "," << c.y;
    }
    // The message is sent by hand, so the window keeps its real size; the test covers how width
    // and height are taken out of the low and high words.
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 40));
    EXPECT_EQ(300, wnd.m_cx);
    EXPECT_EQ(40, wnd.m_cy);
}

TEST_F(WndTest, RegisteredMessageIsRoutedByTheIdItGetsAtRunTime)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup());
    // The variable is still 0 here, so its map entry must not match; a match would answer 1 * 100
    // + 2 = 102. This also uses the map once before the number is known.
    EXPECT_EQ(0, wnd.SendMessage(WM_APP + 7, 1, 2));
    // Windows hands out this number at run time. The map entry has to look at the variable when a
    // message arrives, since a value copied earlier would still be 0.
    s_msgRegistered = ::RegisterWindowMessage("ZKFrameworkTestMessage");
    ASSERT_NE(0u, s_msgRegistered);
    EXPECT_EQ(305, wnd.SendMessage(s_msgRegistered, 3, 5));
}

TEST_F(WndTest, WindowDeletingItselfInItsHandler_IsNotTouchedAfterwards)
{
    // The counter is static and outlives the test, so it is set back before use.
    CSelfDeletingWnd::s_nDeleted = 0;
    CSelfDeletingWnd* pWnd = new CSelfDeletingWnd;
    ASSERT_TRUE(pWnd->CreateEx(0, AfxRegisterWndClass(0), "self", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    // pWnd dangles once WM_CLOSE has been handled, so the checks below go through the saved
    // handle.
    HWND hWnd = pWnd->m_hWnd;
    ::SendMessage(hWnd, WM_CLOSE, 0, 0);
    // Exactly one deletion: 0 would mean a leaked object, 2 a double delete.
    EXPECT_EQ(1, CSelfDeletingWnd::s_nDeleted);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
}

TEST_F(WndTest, FailedCreation_CleansUpTheObjectOnce)
{
    CFailingCreateWnd::s_nDeleted = 0;
    CFailingCreateWnd* pWnd = new CFailingCreateWnd;
    // First way to fail: the window exists for a moment, and OnCreate turns it down. The cleanup
    // then comes with the window's destruction.
    EXPECT_FALSE(pWnd->CreateEx(0, AfxRegisterWndClass(0), "fail", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    EXPECT_EQ(1, CFailingCreateWnd::s_nDeleted);

    CFailingCreateWnd::s_nDeleted = 0;
    // The earlier object has already deleted itself, so the pointer is reused without a delete.
    pWnd = new CFailingCreateWnd;
    // Second way to fail: the class is unknown, so no window is made and no destroy message can
    // arrive. The object must be cleaned up all the same, and once.
    EXPECT_FALSE(pWnd->CreateEx(0, "NoSuchWindowClass", "fail", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    EXPECT_EQ(1, CFailingCreateWnd::s_nDeleted);
}

TEST_F(WndTest, SubclassedControlGetsItsMessagesThroughTheMapUntilUnsubclassed)
{
    // Created with the plain Windows call, so no framework object is attached until
    // SubclassWindow.
    HWND hEdit = ::CreateWindow("EDIT", "", WS_POPUP, 0, 0, 100, 20, NULL, NULL, NULL, NULL);
    ASSERT_NE((HWND)NULL, hEdit);
    CCharCountingWnd edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    // The temporary object is turned down and destroyed at the end of this statement. The first
    // object must stay attached, which the next message shows.
    EXPECT_FALSE(CCharCountingWnd().SubclassWindow(hEdit)) << "a window has one object";
    ::SendMessage(hEdit, WM_CHAR, 'a', 1);
    EXPECT_EQ(1, edit.m_nChars);
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ("a", text) << "the edit's own procedure still runs";

    // Unsubclassing returns the handle and leaves the control alive. The 'b' that follows no
    // longer reaches the object, so the count stays at 1.
    EXPECT_EQ(hEdit, edit.UnsubclassWindow());
    ::SendMessage(hEdit, WM_CHAR, 'b', 1);
    EXPECT_EQ(1, edit.m_nChars);
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hEdit));
    // With no permanent object left, FromHandle makes a wrapper. AfxDeleteTempMaps releases such
    // wrappers, so a pointer from here must not be kept beyond that call.
    EXPECT_NE((CWnd*)NULL, CWnd::FromHandle(hEdit)) << "a temporary object";
    AfxDeleteTempMaps();
    ::DestroyWindow(hEdit);
}

namespace
{
// Handlers that let exceptions out, and one that watches the dispatch state
// after a nested handler threw.
class CThrowingWnd : public CWnd
{
public:
    // Has to be set before the window is created, because OnCreate reads it during CreateEx.
    BOOL m_bFailCreate = FALSE;
    // These start values differ from the expected 1, WM_APP + 5 and 0, so a nested handler that
    // did not run cannot pass for one that did.
    int m_nDepthAfterNested = -1;
    UINT m_nMessageAfterNested = 0;
    LRESULT m_lNestedResult = -2;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (m_bFailCreate)
            AfxThrowFileException(CFileException::accessDenied, -1, "settings.ini");
        return CWnd::OnCreate(lpcs);
    }
    // BeginPaint clears the update region, and InvalidateRect marks the window dirty again just
    // before the throw. Windows would then keep sending WM_PAINT unless the framework clears the
    // region after catching the exception.
    afx_msg void OnPaint()
    {
        PAINTSTRUCT ps;
        ::BeginPaint(m_hWnd, &ps);
        ::EndPaint(m_hWnd, &ps);
        ::InvalidateRect(m_hWnd, NULL, FALSE);
        AfxThrowNotSupportedException();
    }
    afx_msg LRESULT OnArchive(WPARAM, LPARAM) { AfxThrowArchiveException(CArchiveException::badIndex, "list.zk"); }
    // A standard exception that does not derive from CException; the application's report sees it
    // as a CMemoryException.
    afx_msg LRESULT OnBadAlloc(WPARAM, LPARAM) { throw std::bad_alloc(); }
    afx_msg LRESULT OnUser(WPARAM, LPARAM) { AfxThrowUserException(); }
    // Thrown as the plain base class, with no text of its own, to reach the general error message.
    afx_msg LRESULT OnBare(WPARAM, LPARAM) { throw CException(); }
    // SendMessage to a window of the same thread calls its procedure directly, so OnArchive throws
    // inside this handler's own dispatch. The exception must be caught at the inner call for this
    // handler to go on and record the depth and the current message.
    afx_msg LRESULT OnNested(WPARAM, LPARAM)
    {
        m_lNestedResult = SendMessage(WM_APP + 1);
        m_nDepthAfterNested = AfxWndProcDepth();
        m_nMessageAfterNested = GetCurrentMessage()->message;
        return 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_APP + 1, OnArchive)
    ON_MESSAGE(WM_APP + 2, OnBadAlloc)
    ON_MESSAGE(WM_APP + 3, OnUser)
    ON_MESSAGE(WM_APP + 4, OnBare)
    ON_MESSAGE(WM_APP + 5, OnNested)
END_MESSAGE_MAP()

BOOL CreateThrowingPopup(CThrowingWnd& wnd)
{
    return wnd.CreateEx(0, AfxRegisterWndClass(0), "throws", WS_POPUP, 0, 0, 60, 40, NULL, NULL);
}

// Takes over the report and says which exception and message it saw.
class CReportingApp : public CWinApp
{
public:
    CReportingApp() : CWinApp("Reporting") {}
    std::vector<std::string> m_reports;
    // Replaces the report without calling the base class, so no message box appears. The 42
    // becomes the result of the failed message, except for WM_CREATE.
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override
    {
        // Writes the class name and the distance from WM_APP, such as "CArchiveException 1".
        // WM_CREATE is 1 and the subtraction is unsigned, so its report ends in 4294934529; the
        // test counts that report but does not compare its text.
        m_reports.push_back(std::string(e->GetRuntimeClass()->m_lpszClassName) + " " +
                            std::to_string(pMsg->message - WM_APP));
        return 42;
    }
};
}

TEST_F(WndTest, HandlerExceptions_StopAtTheWindowProcedureAndAreReported)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateThrowingPopup(wnd));
    struct Case
    {
        const char* name;
        UINT message;
        const char* box;        // NULL: the user is not told again
    } cases[] = {
        { "archive exception", WM_APP + 1, "list.zk has an incorrect format." },
        { "allocation failure", WM_APP + 2, "Out of memory." },
        { "user already told", WM_APP + 3, NULL },
        { "exception without a message", WM_APP + 4, "An internal application error has occurred." },
    };
    for (const Case& c : cases)
    {
        // The recorder keeps the boxes of earlier rows, so the size is taken anew to measure what
        // this row adds.
        size_t nBefore = m_boxes.Boxes().size();
        EXPECT_EQ(0, wnd.SendMessage(c.message)) << c.name;
        // The depth must be back at 0 although the handler left by an exception.
        EXPECT_EQ(0, AfxWndProcDepth()) << c.name;
        // Stops the test on a wrong count, because back() below needs at least one box.
        ASSERT_EQ(nBefore + (c.box != NULL ? 1 : 0), m_boxes.Boxes().size()) << c.name;
        if (c.box != NULL)
        {
            EXPECT_EQ(c.box, m_boxes.Boxes().back().text) << c.name;
        }
    }

    // A throw inside a nested handler leaves the outer handler's state as it was.
    EXPECT_EQ(7, wnd.SendMessage(WM_APP + 5));
    EXPECT_EQ(0, wnd.m_lNestedResult);
    // 1 stands for OnNested's own dispatch. A 2 would mean that the inner call had not undone its
    // step when it threw.
    EXPECT_EQ(1, wnd.m_nDepthAfterNested);
    EXPECT_EQ((UINT)(WM_APP + 5), wnd.m_nMessageAfterNested);
    EXPECT_EQ(0, AfxWndProcDepth());
}

TEST_F(WndTest, ThrowingPaintHandler_IsNotAskedToPaintAgain)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateThrowingPopup(wnd));
    // A hidden window gets no WM_PAINT. SW_SHOWNA shows it without activating it.
    wnd.ShowWindow(SW_SHOWNA);
    wnd.Invalidate(FALSE);
    // UpdateWindow sends WM_PAINT at once when there is an update region, so the handler has
    // thrown and been dealt with when this returns.
    wnd.UpdateWindow();
    // OnPaint left the window invalid, so an empty region here means that the framework validated
    // it.
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, NULL, FALSE));
    ASSERT_FALSE(m_boxes.Boxes().empty());
    EXPECT_EQ("Unsupported operation was attempted.", m_boxes.Boxes().back().text);
    EXPECT_EQ(0, AfxWndProcDepth());
}

TEST_F(WndTest, ThrowingCreateHandler_FailsTheCreationAndTellsWhy)
{
    CThrowingWnd wnd;
    wnd.m_bFailCreate = TRUE;
    EXPECT_FALSE(CreateThrowingPopup(wnd));
    // The failed window is detached from the object, which lives on the stack and goes out of
    // scope normally.
    EXPECT_EQ(NULL, wnd.m_hWnd);
    EXPECT_EQ(0, AfxWndProcDepth());
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("Access to settings.ini was denied.", m_boxes.Boxes()[0].text);
}

TEST_F(WndTest, ApplicationReplacesTheExceptionReport_ButCreationStillFails)
{
    // Built before the windows, so that it is the current application when their handlers throw.
    CReportingApp app;
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateThrowingPopup(wnd));
    // The application's answer becomes the message result in place of the usual 0.
    EXPECT_EQ(42, wnd.SendMessage(WM_APP + 1));
    EXPECT_EQ(42, wnd.SendMessage(WM_APP + 2));
    wnd.DestroyWindow();

    CThrowingWnd failing;
    failing.m_bFailCreate = TRUE;
    EXPECT_FALSE(CreateThrowingPopup(failing)) << "WM_CREATE answers -1 whatever the report says";
    // Two failed messages and one failed creation make three reports.
    ASSERT_EQ(3u, app.m_reports.size());
    EXPECT_EQ("CArchiveException 1", app.m_reports[0]);
    EXPECT_EQ("CMemoryException 2", app.m_reports[1]);
    EXPECT_EQ(0u, m_boxes.Boxes().size());
}

namespace
{
// Stands its own scroll-bar controls in for its bars, as the tab strip does.
class CBarOwnerWnd : public CWnd
{
public:
    CScrollBar m_wndHorz;
    CScrollBar m_wndVert;
    CScrollBar* m_pHScrollBar = NULL;
    // (UINT)-1 marks that no scroll message has arrived, since 0 is a real scroll code.
    UINT m_nHScrollCode = (UINT)-1;

    // WS_HSCROLL and WS_VSCROLL give the window bars of its own beside the two controls, so a test
    // can tell which of them a wrapper changed. The window comes first because the controls are
    // its children and need its handle.
    BOOL CreateWithBars()
    {
        if (!CreateEx(0, AfxRegisterWndClass(0), "bars", WS_POPUP | WS_HSCROLL | WS_VSCROLL, 0, 0, 300, 200,
                      NULL, NULL))
            return FALSE;
        return m_wndHorz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 150, 200, 166), this, 1) &&
               m_wndVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(250, 0, 266, 140), this, 2);
    }
    // The framework's scroll wrappers ask this method which control stands for a bar. The method
    // is const but hands out a changeable control, hence the casts; another bar number gives NULL.
    CScrollBar* GetScrollBarCtrl(int nBar) const override
    {
        if (nBar == SB_HORZ)
            return const_cast<CScrollBar*>(&m_wndHorz);
        return nBar == SB_VERT ? const_cast<CScrollBar*>(&m_wndVert) : NULL;
    }

protected:
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        m_nHScrollCode = nSBCode;
        m_pHScrollBar = pScrollBar;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarOwnerWnd, CWnd)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()
}

TEST_F(WndTest, ScrollWrappersUseTheBarControlTheWindowNames)
{
    CBarOwnerWnd wnd;
    ASSERT_TRUE(wnd.CreateWithBars());
    struct Case
    {
        const char* name;
        int nBar;
        CScrollBar* pBar;
    } cases[] = {
        { "horizontal", SB_HORZ, &wnd.m_wndHorz },
        { "vertical", SB_VERT, &wnd.m_wndVert },
    };
    for (const Case& c : cases)
    {
        wnd.SetScrollRange(c.nBar, 0, 50, FALSE);
        // SIF_PAGE limits the change to the page size of 11, so the zeros given for the range are
        // ignored and 0 to 50 stays.
        SCROLLINFO page = { sizeof(page), SIF_PAGE, 0, 0, 11 };
        wnd.SetScrollInfo(c.nBar, &page, FALSE);
        wnd.SetScrollPos(c.nBar, 7, FALSE);

        // Starting at -1 shows that the call really wrote both values.
        int nMin = -1, nMax = -1;
        c.pBar->GetScrollRange(&nMin, &nMax);
        EXPECT_EQ(0, nMin) << c.name;
        EXPECT_EQ(50, nMax) << c.name;
        EXPECT_EQ(7, c.pBar->GetScrollPos()) << c.name;
        EXPECT_EQ(7, wnd.GetScrollPos(c.nBar)) << c.name;
        wnd.GetScrollRange(c.nBar, &nMin, &nMax);
        EXPECT_EQ(50, nMax) << c.name;
        SCROLLINFO info;
        // info is passed without being initialised, so the wrapper has to fill in its size and
        // mask itself.
        ASSERT_TRUE(wnd.GetScrollInfo(c.nBar, &info, SIF_ALL)) << c.name;
        EXPECT_EQ(11u, info.nPage) << c.name;
        // The last position that can be reached leaves a full page in view: 50 - 11 + 1 = 40.
        EXPECT_EQ(40, wnd.GetScrollLimit(c.nBar)) << c.name;
        EXPECT_EQ(0, ::GetScrollPos(wnd.m_hWnd, c.nBar)) << c.name << ": the window's own bar is left alone";
    }
}

TEST_F(WndTest, HScrollFromABarControl_BringsItsPermanentObject)
{
    CBarOwnerWnd wnd;
    ASSERT_TRUE(wnd.CreateWithBars());
    wnd.ShowWindow(SW_SHOWNA);
    wnd.m_wndHorz.SetScrollRange(0, 10, FALSE);
    // A click on the right arrow: the bar's own loop runs until the button-up.
    LPARAM lArrow = MAKELPARAM(195, 8);
    // The control is 200 wide and 16 high, so (195, 8) lies on the right arrow. Both messages are
    // posted before either is dispatched, because a button-down sent directly would enter the
    // bar's loop with no button-up waiting to end it.
    wnd.m_wndHorz.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lArrow);
    wnd.m_wndHorz.PostMessage(WM_LBUTTONUP, 0, lArrow);
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    // The handler must get the member object itself and not a temporary wrapper around the same
    // handle.
    EXPECT_EQ(&wnd.m_wndHorz, wnd.m_pHScrollBar);
    EXPECT_NE((UINT)-1, wnd.m_nHScrollCode);
}

TEST_F(WndTest, RegisterWndClass_GivesOneClassForEqualParameters)
{
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    HCURSOR hCross = ::LoadCursor(NULL, IDC_CROSS);
    // Copied into a std::string, so the names are compared by their text and later calls cannot
    // alter this one.
    std::string first = AfxRegisterWndClass(CS_DBLCLKS, hArrow);
    EXPECT_EQ(first, AfxRegisterWndClass(CS_DBLCLKS, hArrow));
    struct Case
    {
        const char* name;
        std::string other;
    } cases[] = {
        { "another style", AfxRegisterWndClass(0, hArrow) },
        { "another cursor", AfxRegisterWndClass(CS_DBLCLKS, hCross) },
        { "a background", AfxRegisterWndClass(CS_DBLCLKS, hArrow, (HBRUSH)::GetStockObject(WHITE_BRUSH)) },
    };
    for (const Case& c : cases)
        EXPECT_NE(first, c.other) << c.name;

    // A class cursor changed through one window is the class's: every window of it sees it.
    CWnd one, two;
    // Both windows pass the same parameters and so share one class, which the cursor check below
    // relies on.
    ASSERT_TRUE(one.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, hArrow), "one", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    ASSERT_TRUE(two.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, hArrow), "two", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    ::SetClassLongPtr(one.m_hWnd, GCLP_HCURSOR, (LONG_PTR)hCross);
    // Read through the other window. The cursor is then put back, because the class can serve
    // later windows with the same parameters.
    EXPECT_EQ((LONG_PTR)hCross, ::GetClassLongPtr(two.m_hWnd, GCLP_HCURSOR));
    ::SetClassLongPtr(one.m_hWnd, GCLP_HCURSOR, (LONG_PTR)hArrow);
}
