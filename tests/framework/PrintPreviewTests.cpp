// Print preview over a frame's view: the view's printing calls in the order
// of a job, one page drawn at a time on a DC with the printer's capabilities,
// paging within the job's pages, and the view back when it ends.

#include "framework/ui/Gui.h"
#include "tests/support/MessageBoxRecorder.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Written by the view's overrides as the job calls them, and compared whole by the tests, so a
// missing, extra or misplaced call fails. Most tests clear it after the preview has started, which
// leaves just the calls of the action under test.
std::vector<std::string> s_calls;
// Not owned: SetUp points it at the fixture's own DC, and NULL stands for no printer.
CDC* s_pPrinter = NULL;
// Read once in OnPreparePrinting, so a test must change it before it starts the preview.
UINT s_nMaxPage = 3;      // 0xFFFF: a job of unknown length

CDC* StandInPrinter()
{
    return s_pPrinter;
}

class CPreviewTestView : public CView
{
    DECLARE_DYNCREATE(CPreviewTestView)
public:
    void OnDraw(CDC*) override {}

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Logged before DoPreparePrinting, so the entry is there even when no printer is found and
        // the job goes no further.
        s_calls.push_back(pInfo->m_bPreview ? "prepare preview" : "prepare");
        pInfo->SetMaxPage(s_nMaxPage);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo*) override
    {
        // The resolution in the entry shows which DC the job was given: 600 comes from the printer
        // set in SetUp, not from the screen.
        s_calls.push_back("begin " + std::to_string(pDC->GetDeviceCaps(LOGPIXELSX)) + " dpi");
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        // The base class goes first because it decides whether a job of unknown length goes on.
        // The page is logged either way, so a refused page leaves "dc 2" with no "print 2" after
        // it.
        CView::OnPrepareDC(pDC, pInfo);
        // A NULL pInfo means the DC is being prepared for ordinary screen painting, which is not
        // part of the job.
        if (pInfo != NULL)
            s_calls.push_back("dc " + std::to_string(pInfo->m_nCurPage));
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        const CRect& r = pInfo->m_rectDraw;
        // For the fixture's printer this gives "print 1 4800x6000". The suffix appears only if the
        // DC denies that it is printing, and then the comparison with the expected calls fails.
        s_calls.push_back("print " + std::to_string(pInfo->m_nCurPage) + " " + std::to_string(r.Width()) + "x" +
                          std::to_string(r.Height()) + (pDC->IsPrinting() ? "" : " not printing"));
        // A thick bar across the page's top, to be found on the sheet.
        CRect bar(r.left, r.top, r.right, r.top + r.Height() / 10);
        // The bar is a tenth of the page, 600 of 6000 units, so it is still several pixels thick
        // once scaled down to the sheet.
        pDC->FillSolidRect(&bar, RGB(0, 0, 0));
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { s_calls.push_back("end"); }

protected:
    // Records the command instead of printing, so a test can see that it arrives after the
    // preview's "end".
    afx_msg void OnPrintCommand() { s_calls.push_back("print command"); }
    DECLARE_MESSAGE_MAP()
};

// The map routes Print to the recorder above and Print Preview to the base class's handler. The
// second entry is what makes the frame enable the preview command for this view.
IMPLEMENT_DYNCREATE(CPreviewTestView, CView)
BEGIN_MESSAGE_MAP(CPreviewTestView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnPrintCommand)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

// A view that offers no preview.
class CPlainTestView : public CView
{
    DECLARE_DYNCREATE(CPlainTestView)
public:
    void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(CPlainTestView, CView)

class PrintPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The statics outlive a test, so each one starts by putting them back to an empty log and
        // three pages.
        s_calls.clear();
        s_nMaxPage = 3;
        // A letter page at 600 dpi, less the margins a printer keeps.
        m_printer.SetDeviceCaps(LOGPIXELSX, 600);
        m_printer.SetDeviceCaps(LOGPIXELSY, 600);
        // At 600 dpi, 4800 x 6000 units are 8 x 10 inches of printable area.
        m_printer.SetDeviceCaps(HORZRES, 4800);
        m_printer.SetDeviceCaps(VERTRES, 6000);
        s_pPrinter = &m_printer;
        // The previous hook is kept so that TearDown can put it back.
        m_pfnPrevious = AfxSetPrinterDCHook(StandInPrinter);
    }
    void TearDown() override
    {
        if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        AfxSetPrinterDCHook(m_pfnPrevious);
    }

    // A captionless frame (it hides at once) of 400 x 500 pixels with one view.
    void MakeFrame(CRuntimeClass* pViewClass)
    {
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(NULL, "Preview", WS_POPUP | WS_CLIPCHILDREN, CRect(0, 0, 400, 500), NULL, NULL,
                                     WS_EX_TOOLWINDOW, &context));
        // Shown without being activated. The frame has to be visible because IsWindowVisible on a
        // child also depends on its parents.
        m_pFrame->ShowWindow(SW_SHOWNA);
        // Has to come before GetActiveView: it is this call that makes the new view the active
        // one.
        m_pFrame->InitialUpdateFrame(NULL, FALSE);
        m_pView = m_pFrame->GetActiveView();
        ASSERT_NE(nullptr, m_pView);
    }

    // Goes through the frame, which routes the command to its active view. SendMessage returns
    // after the command is handled, so the calls are already logged. If no preview started, the
    // ordinary view is still active and the cast gives NULL.
    CPreviewView* StartPreview()
    {
        m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT_PREVIEW, 0), 0);
        return dynamic_cast<CPreviewView*>(m_pFrame->GetActiveView());
    }

    // The button itself turns BM_CLICK into the command its parent receives, so the preview's real
    // handler runs before this returns.
    void Click(CPreviewView* pPreview, UINT nID)
    {
        ::SendMessage(::GetDlgItem(pPreview->m_hWnd, nID), BM_CLICK, 0, 0);
    }

    BOOL ButtonEnabled(CPreviewView* pPreview, UINT nID)
    {
        return ::IsWindowEnabled(::GetDlgItem(pPreview->m_hWnd, nID));
    }

    // The preview is gone and the view is back in its place.
    void ExpectViewBack()
    {
        EXPECT_EQ(m_pView, m_pFrame->GetActiveView());
        // The frame knows its main pane by this ID. The preview holds it while it shows, so the
        // view must have been given it again.
        EXPECT_EQ(m_pView->m_hWnd, ::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_FIRST));
        EXPECT_TRUE(m_pView->IsWindowVisible());
        EXPECT_EQ(nullptr, ::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_LAST)) << "no preview window is left";
    }

    // Captures message boxes, so a test can count them and read their text.
    CMessageBoxRecorder m_boxes;
    CTestDC m_printer;
    AFX_PRINTERDC_HOOK m_pfnPrevious = NULL;
    CFrameWnd* m_pFrame = NULL;
    CView* m_pView = NULL;
};
}

TEST_F(PrintPreviewTest, Start_RunsTheJobsFirstCallsAndShowsPageOneInPlaceOfTheView)
{
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    CPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    // Just page 1 of the three is drawn: pages are made when they are shown, not all at the start.
    const std::vector<std::string> expected = { "prepare preview", "begin 600 dpi", "dc 1", "print 1 4800x6000" };
    EXPECT_EQ(expected, s_calls);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    EXPECT_EQ(pPreview->m_hWnd, ::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_FIRST));
    EXPECT_TRUE(pPreview->IsWindowVisible());
    EXPECT_FALSE(m_pView->IsWindowVisible());
    CRect client, preview;
    m_pFrame->GetClientRect(&client);
    pPreview->GetWindowRect(&preview);
    // The two rectangles are in different coordinates, client and screen, so only their sizes are
    // compared.
    EXPECT_EQ(client.Size(), preview.Size()) << "over the frame's client area";
    const struct
    {
        UINT nID;
        const char* text;
        BOOL bEnabled;
    } buttons[] = {
        { AFX_ID_PREVIEW_PRINT, "Print", TRUE },
        { AFX_ID_PREVIEW_NEXT, "Next Page", TRUE },
        { AFX_ID_PREVIEW_PREV, "Prev Page", FALSE },
        { AFX_ID_PREVIEW_CLOSE, "Close", TRUE },
    };
    for (const auto& b : buttons)
    {
        char text[32] = "";
        ::GetDlgItemText(pPreview->m_hWnd, b.nID, text, sizeof(text));
        EXPECT_STREQ(b.text, text);
        EXPECT_EQ(b.bEnabled, ButtonEnabled(pPreview, b.nID)) << b.text;
    }

    // The sheet keeps the page's shape and shows what the view drew, scaled.
    const CRect sheet = pPreview->GetSheetRect();
    // The page's ratio is 0.8; the tolerance allows for a sheet rounded to whole pixels.
    EXPECT_NEAR(4800.0 / 6000.0, (double)sheet.Width() / sheet.Height(), 0.01);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    BITMAPINFO bmi = {};
    // 32 bits a pixel let the colours be read back exactly, and the negative height puts the top
    // row first.
    bmi.bmiHeader = { sizeof(BITMAPINFOHEADER), client.Width(), -client.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    // A new memory DC holds a one-pixel monochrome bitmap, so nothing useful could be drawn before
    // this.
    HGDIOBJ hOld = dc.SelectObject(hBitmap);
    pPreview->OnDraw(&dc);
    // A twentieth of the height is the middle of the bar: on a sheet 400 pixels high the bar takes
    // 40 and the sample is at 20.
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(sheet.CenterPoint().x, sheet.top + sheet.Height() / 20)) << "the bar";
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(sheet.CenterPoint())) << "white paper below it";
    EXPECT_EQ(::GetSysColor(COLOR_APPWORKSPACE), dc.GetPixel(sheet.left - 4, sheet.CenterPoint().y)) << "the desk";
    // The bitmap must be out of the DC before it can be deleted.
    dc.SelectObject(hOld);
    ::DeleteObject(hBitmap);
}

TEST_F(PrintPreviewTest, NextAndPrev_StayWithinTheJobsPages)
{
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    CPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    const struct
    {
        // From page 1 the steps go 2, 3, 3, 2, 1, 1: each end is pressed once more than it allows.
        UINT nButton;
        UINT nPage;           // shown afterwards
        bool bDrawn;          // the page was drawn again
    } steps[] = {
        { AFX_ID_PREVIEW_NEXT, 2, true }, { AFX_ID_PREVIEW_NEXT, 3, true }, { AFX_ID_PREVIEW_NEXT, 3, false },
        { AFX_ID_PREVIEW_PREV, 2, true }, { AFX_ID_PREVIEW_PREV, 1, true }, { AFX_ID_PREVIEW_PREV, 1, false },
    };
    int nStep = 0;
    for (const auto& step : steps)
    {
        s_calls.clear();
        // BM_CLICK clicks a disabled button too: the preview itself refuses.
        Click(pPreview, step.nButton);
        // Stays empty for a refused step, so any drawing at all fails it.
        std::vector<std::string> expected;
        if (step.bDrawn)
            expected = { "dc " + std::to_string(step.nPage), "print " + std::to_string(step.nPage) + " 4800x6000" };
        EXPECT_EQ(expected, s_calls) << "step " << nStep;
        EXPECT_EQ(step.nPage, pPreview->GetPrintInfo()->m_nCurPage) << "step " << nStep;
        EXPECT_EQ(step.nPage < 3, ButtonEnabled(pPreview, AFX_ID_PREVIEW_NEXT)) << "step " << nStep;
        EXPECT_EQ(step.nPage > 1, ButtonEnabled(pPreview, AFX_ID_PREVIEW_PREV)) << "step " << nStep;
        ++nStep;
    }
}

TEST_F(PrintPreviewTest, Next_StopsWhereTheViewEndsAJobOfUnknownLength)
{
    s_nMaxPage = 0xFFFF;
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    CPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_TRUE(ButtonEnabled(pPreview, AFX_ID_PREVIEW_NEXT)) << "the length is not known yet";
    s_calls.clear();
    Click(pPreview, AFX_ID_PREVIEW_NEXT);
    // The framework's OnPrepareDC prints one page of a job of unknown length.
    EXPECT_EQ(std::vector<std::string>{ "dc 2" }, s_calls);
    // Page 2 was tried and refused, so the preview falls back to page 1 and now knows where the
    // job ends.
    EXPECT_EQ(1u, pPreview->GetPrintInfo()->m_nCurPage);
    EXPECT_FALSE(ButtonEnabled(pPreview, AFX_ID_PREVIEW_NEXT));
    s_calls.clear();
    Click(pPreview, AFX_ID_PREVIEW_NEXT);
    EXPECT_TRUE(s_calls.empty()) << "the refused page is not asked for again";
}

TEST_F(PrintPreviewTest, ResizingTheFrame_ResizesThePreviewAndDrawsTheShownPageAgain)
{
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    CPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    // Off page 1, so that a redraw which started over from the first page would be noticed.
    Click(pPreview, AFX_ID_PREVIEW_NEXT);
    const CRect before = pPreview->GetSheetRect();
    s_calls.clear();
    m_pFrame->SetWindowPos(NULL, 0, 0, 600, 700, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    CRect client, preview;
    m_pFrame->GetClientRect(&client);
    pPreview->GetWindowRect(&preview);
    EXPECT_EQ(client.Size(), preview.Size());
    EXPECT_GT(pPreview->GetSheetRect().Height(), before.Height());
    // The page is still 4800x6000: a larger window changes the scale of the sheet, not the page
    // the view prints on.
    EXPECT_EQ((std::vector<std::string>{ "dc 2", "print 2 4800x6000" }), s_calls);
}

TEST_F(PrintPreviewTest, CloseAndEscape_EndTheJobAndGiveTheViewBack)
{
    const struct
    {
        const char* name;
        bool bEscape;
    } cases[] = { { "Close", false }, { "Escape", true } };
    for (const auto& c : cases)
    {
        MakeFrame(RUNTIME_CLASS(CPreviewTestView));
        CPreviewView* pPreview = StartPreview();
        ASSERT_NE(nullptr, pPreview) << c.name;
        s_calls.clear();
        // Escape is sent straight to the preview, so the test does not depend on which window has
        // the focus.
        if (c.bEscape)
            pPreview->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        else
            Click(pPreview, AFX_ID_PREVIEW_CLOSE);
        EXPECT_EQ(std::vector<std::string>{ "end" }, s_calls) << c.name;
        ExpectViewBack();
        m_pFrame->DestroyWindow();
    }
}

TEST_F(PrintPreviewTest, Print_ClosesThePreviewThenRunsTheViewsPrintCommand)
{
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    CPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    s_calls.clear();
    Click(pPreview, AFX_ID_PREVIEW_PRINT);
    // The job must have ended before the print command runs, and the view must be active again to
    // receive it.
    EXPECT_EQ((std::vector<std::string>{ "end", "print command" }), s_calls);
    ExpectViewBack();
}

TEST_F(PrintPreviewTest, PreviewAgain_WhileOneShows_StartsNoSecondJob)
{
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    CPreviewView* pPreview = StartPreview();
    ASSERT_NE(nullptr, pPreview);
    s_calls.clear();
    // The view's own command, as a direct message would bring it.
    m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT_PREVIEW, 0), 0);
    EXPECT_TRUE(s_calls.empty());
    EXPECT_EQ(pPreview, m_pFrame->GetActiveView());
    // Closing still works, so the refused command left the first preview intact.
    Click(pPreview, AFX_ID_PREVIEW_CLOSE);
    ExpectViewBack();
}

TEST_F(PrintPreviewTest, DestroyingTheFrame_EndsTheJob)
{
    MakeFrame(RUNTIME_CLASS(CPreviewTestView));
    ASSERT_NE(nullptr, StartPreview());
    s_calls.clear();
    m_pFrame->DestroyWindow();
    // The job ends exactly once even though no button closed the preview.
    EXPECT_EQ(std::vector<std::string>{ "end" }, s_calls);
}

TEST_F(PrintPreviewTest, NoPrinter_GivesTheMessageAndNoJob)
{
    const struct
    {
        const char* name;
        bool bHook;           // a hook that answers no printer, or Wine's default printer (none)
    } cases[] = { { "hook", true }, { "default printer", false } };
    for (const auto& c : cases)
    {
        s_calls.clear();
        s_pPrinter = NULL;
        // Replaces the hook that SetUp installed: the first case keeps a hook that returns NULL,
        // the second has none.
        AfxSetPrinterDCHook(c.bHook ? StandInPrinter : NULL);
        MakeFrame(RUNTIME_CLASS(CPreviewTestView));
        // The recorder keeps its boxes through both cases, so each case checks for one more than
        // before.
        const size_t nBoxes = m_boxes.Boxes().size();
        EXPECT_EQ(nullptr, StartPreview()) << c.name;
        // Neither begin nor end follows, since the job failed while being prepared.
        EXPECT_EQ(std::vector<std::string>{ "prepare preview" }, s_calls) << c.name;
        ASSERT_EQ(nBoxes + 1, m_boxes.Boxes().size()) << c.name;
        CString text;
        AfxLoadString(AFX_IDP_NO_PRINTER, text);
        EXPECT_EQ(std::string(text), m_boxes.Boxes().back().text) << c.name;
        ExpectViewBack();
        m_pFrame->DestroyWindow();
    }
}

TEST_F(PrintPreviewTest, Command_IsEnabledOnlyForAViewThatMapsIt)
{
    const struct
    {
        const char* name;
        CRuntimeClass* pClass;
        bool bEnabled;
    } cases[] = {
        { "preview view", RUNTIME_CLASS(CPreviewTestView), true },
        { "plain view", RUNTIME_CLASS(CPlainTestView), false },
    };
    for (const auto& c : cases)
    {
        MakeFrame(c.pClass);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        // Added grayed, so it can only become enabled through the frame's update when the menu
        // opens.
        menu.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_PRINT_PREVIEW, "Print Preview");
        // The zero is the popup's position and FALSE says it is not the window menu.
        m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)menu.m_hMenu, MAKELPARAM(0, FALSE));
        EXPECT_EQ(c.bEnabled, (menu.GetMenuState(ID_FILE_PRINT_PREVIEW, MF_BYCOMMAND) & MF_GRAYED) == 0) << c.name;
        m_pFrame->DestroyWindow();
    }
}
