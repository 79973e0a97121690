// OLE drag and drop: the data source and data object in one process, the
// drop target's call order (called directly, as OLE would), the pre-drag
// loop and one whole drag onto a registered window.

#include "framework/ui/Gui.h"
#include "tests/support/MessageBoxRecorder.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
HGLOBAL GlobalText(const char* text)
{
    size_t n = strlen(text) + 1;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, n);
    memcpy(::GlobalLock(h), text, n);
    ::GlobalUnlock(h);
    return h;
}

std::string TextOf(HGLOBAL h)
{
    if (h == NULL)
        return "<none>";
    std::string text((const char*)::GlobalLock(h));
    ::GlobalUnlock(h);
    return text;
}

std::string EffectName(DROPEFFECT effect)
{
    std::string name;
    if (effect & DROPEFFECT_COPY)
        name += "copy";
    if (effect & DROPEFFECT_MOVE)
        name += "move";
    if (effect & DROPEFFECT_LINK)
        name += "link";
    if (effect & DROPEFFECT_SCROLL)
        name += name.empty() ? "scroll" : "+scroll";
    return name.empty() ? "none" : name;
}

// Answers as told and writes down every call: "enter 10,20", "scroll",
// "over", "drop copy a\tb", "leave".
class CRecordingTarget : public COleDropTarget
{
public:
    DROPEFFECT m_scrollAnswer = DROPEFFECT_NONE;
    DROPEFFECT m_overAnswer = DROPEFFECT_COPY;
    BOOL m_bDropAnswer = TRUE;
    std::vector<std::string> m_log;

    std::string Log() const
    {
        std::string all;
        for (const std::string& entry : m_log)
            all += (all.empty() ? "" : " | ") + entry;
        return all;
    }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD, CPoint point) override
    {
        m_log.push_back("enter " + std::to_string(point.x) + "," + std::to_string(point.y) +
                        (pDataObject->IsDataAvailable(CF_TEXT) ? " text" : ""));
        return m_overAnswer;
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint) override
    {
        m_log.push_back(pDataObject->IsDataAvailable(CF_TEXT) ? "over text" : "over");
        return m_overAnswer;
    }
    DROPEFFECT OnDragScroll(CWnd*, DWORD, CPoint) override
    {
        m_log.push_back("scroll");
        return m_scrollAnswer;
    }
    BOOL OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint) override
    {
        HGLOBAL h = pDataObject->GetGlobalData(CF_TEXT);
        m_log.push_back("drop " + EffectName(dropEffect) + " " + TextOf(h));
        ::GlobalFree(h);
        return m_bDropAnswer;
    }
    void OnDragLeave(CWnd*) override { m_log.push_back("leave"); }
};

// Counts OLE's questions and answers from a script, the last answer for ever.
class CScriptedDropSource : public COleDropSource
{
public:
    std::vector<SCODE> m_answers;
    int m_nQueries = 0;
    SCODE QueryContinueDrag(BOOL, DWORD) override
    {
        size_t at = (size_t)m_nQueries++;
        return at < m_answers.size() ? m_answers[at] : m_answers.back();
    }
};

class CClickWnd : public CWnd
{
public:
    int m_nButtonUps = 0;
    int m_nKeyDowns = 0;

protected:
    afx_msg void OnLButtonUp(UINT, CPoint) { m_nButtonUps++; }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { m_nKeyDowns++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClickWnd, CWnd)
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class OleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::OleInitialize(NULL))); }
    void TearDown() override
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        ::OleUninitialize();
    }

    // A captionless popup shown without activation: no frame, so its client
    // area starts at its window origin, and hiding it costs nothing.
    static BOOL CreateShown(CWnd& wnd, int x, int y)
    {
        if (!wnd.CreateEx(0, AfxRegisterWndClass(0), "ole", WS_POPUP, x, y, 200, 150, NULL, NULL))
            return FALSE;
        wnd.ShowWindow(SW_SHOWNA);
        return TRUE;
    }

    CMessageBoxRecorder m_boxes;
};
}

TEST(OleDropEffect, CopyAndMoveStandInForEachOther)
{
    struct Case
    {
        DROPEFFECT wanted;
        DWORD allowed;
        DROPEFFECT expected;
    } cases[] = {
        { DROPEFFECT_COPY, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY },
        { DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_MOVE },
        { DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_COPY },
        { DROPEFFECT_MOVE, DROPEFFECT_LINK, DROPEFFECT_NONE },
        { DROPEFFECT_LINK, DROPEFFECT_COPY, DROPEFFECT_NONE },
        { DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_NONE },
        { DROPEFFECT_SCROLL | DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_SCROLL | DROPEFFECT_MOVE },
        { DROPEFFECT_SCROLL, DROPEFFECT_COPY, DROPEFFECT_SCROLL },
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectName(c.expected), EffectName(AfxFilterDropEffect(c.wanted, c.allowed)))
            << EffectName(c.wanted) << " allowed " << EffectName(c.allowed);
}

TEST_F(OleTest, DataSourceOffersItsTextThroughTheDataObject)
{
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_TEXT, GlobalText("a\tb\r\nc\td"));
    IDataObject* pData = static_cast<IDataObject*>(pSource->GetInterface(&IID_IDataObject));
    ASSERT_NE(nullptr, pData);

    COleDataObject data;
    pData->AddRef();
    data.Attach(pData);
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    HGLOBAL h = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ("a\tb\r\nc\td", TextOf(h));
    ::GlobalFree(h);
    EXPECT_EQ(nullptr, data.GetGlobalData(CF_BITMAP));

    // Programs list the formats before they ask for one.
    IEnumFORMATETC* pEnum = NULL;
    ASSERT_EQ(S_OK, pData->EnumFormatEtc(DATADIR_GET, &pEnum));
    FORMATETC formats[4];
    ULONG nFetched = 0;
    pEnum->Next(4, formats, &nFetched);
    pEnum->Release();
    ASSERT_EQ(1u, nFetched);
    EXPECT_EQ(CF_TEXT, formats[0].cfFormat);
    EXPECT_EQ((DWORD)TYMED_HGLOBAL, formats[0].tymed);

    // Another side that still holds the data object reads it after the source is gone.
    delete pSource;
    h = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ("a\tb\r\nc\td", TextOf(h));
    ::GlobalFree(h);

    COleDataSource empty;
    data.Attach(static_cast<IDataObject*>(empty.GetInterface(&IID_IDataObject)), FALSE);
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(nullptr, data.GetGlobalData(CF_TEXT));
}

TEST_F(OleTest, DropTargetCallsItsHandlersInOleOrder)
{
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, GlobalText("a\tb"));
    IDataObject* pData = static_cast<IDataObject*>(source.GetInterface(&IID_IDataObject));
    enum Call { over, drop };
    struct Case
    {
        const char* name;
        Call call;
        DROPEFFECT scroll, overAnswer;
        BOOL bDropAnswer;
        DWORD allowed;
        const char* log;
        DROPEFFECT effect;
    } cases[] = {
        { "over, scrolling", over, DROPEFFECT_SCROLL, DROPEFFECT_COPY, TRUE, 0x80000003, "scroll", DROPEFFECT_SCROLL },
        { "over, no scrolling", over, DROPEFFECT_NONE, DROPEFFECT_MOVE, TRUE, 3, "scroll | over text",
          DROPEFFECT_MOVE },
        { "over, copy where only move is allowed", over, DROPEFFECT_NONE, DROPEFFECT_COPY, TRUE, DROPEFFECT_MOVE,
          "scroll | over text", DROPEFFECT_MOVE },
        { "drop", drop, DROPEFFECT_SCROLL, DROPEFFECT_COPY, TRUE, 3, "over text | drop copy a\tb", DROPEFFECT_COPY },
        { "drop, moved where only copy is allowed", drop, DROPEFFECT_NONE, DROPEFFECT_MOVE, TRUE, DROPEFFECT_COPY,
          "over text | drop copy a\tb", DROPEFFECT_COPY },
        { "drop with effect none", drop, DROPEFFECT_NONE, DROPEFFECT_NONE, TRUE, 3, "over text | leave",
          DROPEFFECT_NONE },
        { "drop refused", drop, DROPEFFECT_NONE, DROPEFFECT_COPY, FALSE, 3, "over text | drop copy a\tb",
          DROPEFFECT_NONE },
    };
    for (const Case& c : cases)
    {
        CWnd wnd;
        ASSERT_TRUE(CreateShown(wnd, 100, 100));
        CRecordingTarget target;
        ASSERT_TRUE(target.Register(&wnd)) << c.name;
        IDropTarget* pTarget = static_cast<IDropTarget*>(target.GetInterface(&IID_IDropTarget));
        POINTL pt = { 110, 120 };
        DWORD dwEffect = c.allowed;
        ASSERT_EQ(S_OK, pTarget->DragEnter(pData, MK_LBUTTON, pt, &dwEffect)) << c.name;
        EXPECT_EQ("enter 10,20 text", target.Log()) << c.name;
        target.m_log.clear();
        target.m_scrollAnswer = c.scroll;
        target.m_overAnswer = c.overAnswer;
        target.m_bDropAnswer = c.bDropAnswer;
        dwEffect = c.allowed;
        if (c.call == over)
            pTarget->DragOver(MK_LBUTTON, pt, &dwEffect);
        else
            pTarget->Drop(pData, 0, pt, &dwEffect);
        EXPECT_EQ(c.log, target.Log()) << c.name;
        EXPECT_EQ(EffectName(c.effect), EffectName(dwEffect)) << c.name;
        wnd.DestroyWindow();
    }
}

TEST_F(OleTest, DropTargetRegistersOncePerWindowAndGoesWithTheWindow)
{
    CWnd wnd;
    ASSERT_TRUE(CreateShown(wnd, 0, 0));
    CRecordingTarget first, second;
    ASSERT_TRUE(first.Register(&wnd));
    EXPECT_EQ(wnd.m_hWnd, first.m_hWnd);
    EXPECT_FALSE(second.Register(&wnd)) << "a window has one drop target";
    first.Revoke();
    EXPECT_EQ(NULL, first.m_hWnd);
    ASSERT_TRUE(second.Register(&wnd)) << "a revoked target leaves the window free";

    wnd.DestroyWindow();
    EXPECT_EQ(NULL, second.m_hWnd) << "revoked when the window went";
    CWnd other;
    ASSERT_TRUE(CreateShown(other, 0, 0));
    EXPECT_TRUE(second.Register(&other));
    {
        CRecordingTarget shortLived;
        CWnd third;
        ASSERT_TRUE(CreateShown(third, 0, 0));
        ASSERT_TRUE(shortLived.Register(&third));
    }
}

TEST_F(OleTest, PreDragLoop_CancelsOnButtonUpOrEscapeAndStartsOutsideTheRectangle)
{
    CClickWnd wnd;
    ASSERT_TRUE(CreateShown(wnd, 300, 300));
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;           // client point
        BOOL bStarts;
    } cases[] = {
        { "button up inside", WM_LBUTTONUP, 0, MAKELPARAM(50, 50), FALSE },
        { "escape", WM_KEYDOWN, VK_ESCAPE, 0, FALSE },
        { "moves inside, then up", WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(52, 47), FALSE },
        { "moved out", WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 50), TRUE },
        { "the delay passed", WM_TIMER, COleDropSource::nDragTimerID, 0, TRUE },
    };
    for (const Case& c : cases)
    {
        ::SetFocus(wnd.m_hWnd);
        COleDataSource source;
        source.CacheGlobalData(CF_TEXT, GlobalText("x"));
        CScriptedDropSource dropSource;
        dropSource.m_answers = { DRAGDROP_S_CANCEL };
        wnd.m_nButtonUps = wnd.m_nKeyDowns = 0;
        wnd.PostMessage(c.message, c.wParam, c.lParam);
        if (c.message == WM_MOUSEMOVE && !c.bStarts)
            wnd.PostMessage(WM_LBUTTONUP, 0, c.lParam);
        CRect rectStart(346, 346, 355, 355);     // the press at client (50, 50), widened by 4
        EXPECT_EQ(DROPEFFECT_NONE, source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &rectStart, &dropSource))
            << c.name;
        EXPECT_EQ(c.bStarts, dropSource.m_bDragStarted) << c.name;
        EXPECT_EQ(c.bStarts, dropSource.m_nQueries > 0) << c.name << ": the system drag ran";
        EXPECT_EQ(0, wnd.m_nButtonUps) << c.name << ": the message that ended the loop is swallowed";
        EXPECT_EQ(0, wnd.m_nKeyDowns) << c.name;
        EXPECT_NE(wnd.m_hWnd, ::GetCapture()) << c.name;
    }
}

TEST_F(OleTest, DragOntoARegisteredWindowDropsTheText)
{
    CWnd wnd;
    ASSERT_TRUE(CreateShown(wnd, 400, 200));
    CRecordingTarget target;
    target.m_overAnswer = DROPEFFECT_MOVE;
    ASSERT_TRUE(target.Register(&wnd));
    ::SetCursorPos(450, 260);

    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, GlobalText("a\tb\r\nc\td"));
    CScriptedDropSource dropSource;
    dropSource.m_answers = { S_OK, DRAGDROP_S_DROP };
    EXPECT_EQ(DROPEFFECT_MOVE, source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, NULL, &dropSource));
    ASSERT_GE(target.m_log.size(), 2u) << target.Log();
    EXPECT_EQ("enter 50,60 text", target.m_log.front());
    EXPECT_EQ("drop move a\tb\r\nc\td", target.m_log.back());
}

namespace
{
class CThrowingTarget : public CRecordingTarget
{
public:
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override
    {
        CRecordingTarget::OnDrop(pWnd, pDataObject, dropEffect, point);
        AfxThrowMemoryException();
    }
};
}

TEST_F(OleTest, DropHandlerThatThrows_IsReportedAndDropsNothing)
{
    CWnd wnd;
    ASSERT_TRUE(CreateShown(wnd, 100, 100));
    CThrowingTarget target;
    ASSERT_TRUE(target.Register(&wnd));
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, GlobalText("x"));
    IDataObject* pData = static_cast<IDataObject*>(source.GetInterface(&IID_IDataObject));
    IDropTarget* pTarget = static_cast<IDropTarget*>(target.GetInterface(&IID_IDropTarget));
    POINTL pt = { 120, 120 };
    DWORD dwEffect = DROPEFFECT_COPY;
    pTarget->DragEnter(pData, MK_LBUTTON, pt, &dwEffect);
    dwEffect = DROPEFFECT_COPY;
    EXPECT_EQ(S_OK, pTarget->Drop(pData, 0, pt, &dwEffect));
    EXPECT_EQ(DROPEFFECT_NONE, dwEffect);
    EXPECT_EQ("enter 20,20 text | over text | drop copy x", target.Log());
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("Out of memory.", m_boxes.Boxes()[0].text);
}
