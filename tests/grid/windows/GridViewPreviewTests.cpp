// Print preview of the grid views: File Print Preview is offered, and the
// pages come from the print report, laid out for the stand-in printer.

#include "grid/windows/ZKGridRpt.h"
#include "grid/windows/ZKGridView.h"
#include "grid/windows/ZKTabGridView.h"
#include "tests/grid/windows/ViewFixture.h"
#include "tests/support/grid/DibSurface.h"

#include <string>

namespace
{
// What each page drawn was: its number and the report's page record.
struct PrintedPage
{
    // Printed page numbers count from 1, as in CPrintInfo::m_nCurPage.
    UINT nPage;
    // Column and row are -1 when the report holds no record for the page.
    int nFirstCol;
    int nFirstRow;
    int nPages;           // the report's page count then
    CRect rectDraw;
};
// Shared by every view of the class, because the frame creates the view itself and the test cannot
// hand it a list. SetUp empties it, so no test sees another's pages.
std::vector<PrintedPage> s_printed;

// Prints exactly as the grid view does and notes each page afterwards, so the tests can check
// pagination without reading pixels.
class CPreviewGridView : public CZKGridView
{
    DECLARE_DYNCREATE(CPreviewGridView)
public:
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // The base class goes first: the report is paginated while its first page prints, so page
        // records and count are read only after this call.
        CZKGridView::OnPrint(pDC, pInfo);
        // A call outside a job, or for a page past the last, draws nothing and must leave no
        // entry, or the count of printed pages would be wrong.
        if (m_pReport == NULL || !pInfo->m_bContinuePrinting)
            return;
        // The report indexes its pages from 0, so page 1 is record 0.
        const CZKGridRptPage* pPage = m_pReport->GetPage((int)pInfo->m_nCurPage - 1);
        s_printed.push_back({ pInfo->m_nCurPage, pPage != NULL ? pPage->m_nFirstCol : -1,
                              pPage != NULL ? pPage->m_nFirstRow : -1, m_pReport->GetPageCount(), pInfo->m_rectDraw });
    }
};
IMPLEMENT_DYNCREATE(CPreviewGridView, CZKGridView)

CDC* s_pPrinter = NULL;

// The hook is a plain function without a context argument, so the fixture's printer reaches it
// through a file-level pointer.
CDC* StandInPrinter()
{
    return s_pPrinter;
}

class GridViewPreviewTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        s_printed.clear();
        // 600 dpi: the grid's 60-pixel columns become 375 printer pixels, so
        // the header column and two data columns fit across 1250.
        m_printer.SetDeviceCaps(LOGPIXELSX, 600);
        m_printer.SetDeviceCaps(LOGPIXELSY, 600);
        // Three columns take 1125 of the 1250 pixels and a fourth would need 1500, which gives
        // five data columns three pages.
        m_printer.SetDeviceCaps(HORZRES, 1250);
        // Ten rows of 20 screen pixels become 1250 printer pixels, so one page is tall enough for
        // all rows and only the columns cause page breaks.
        m_printer.SetDeviceCaps(VERTRES, 8000);
        s_pPrinter = &m_printer;
        m_pfnPrevious = AfxSetPrinterDCHook(StandInPrinter);
    }
    void TearDown() override
    {
        ViewFixture::TearDown();
        AfxSetPrinterDCHook(m_pfnPrevious);
    }

    CTestDC m_printer;
    AFX_PRINTERDC_HOOK m_pfnPrevious = NULL;
};
}

TEST_F(GridViewPreviewTest, Preview_DrawsPageOneThenPageTwoThroughTheReport)
{
    MakeFrame(RUNTIME_CLASS(CPreviewGridView));
    CPreviewGridView* pView = Views<CPreviewGridView>()[0];
    Shape(*pView, m_data);
    FillTexts(*pView);
    InitialUpdate(Views<CPreviewGridView>());
    // The preview command is routed through the frame's active view, so the grid must be active
    // before the command is sent.
    m_pFrame->SetActiveView(pView);

    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT_PREVIEW, 0), 0);
    CPreviewView* pPreview = dynamic_cast<CPreviewView*>(m_pFrame->GetActiveView());
    ASSERT_NE(nullptr, pPreview);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    ASSERT_NE(nullptr, pView->m_pReport) << "the report lives for the whole preview";
    {
        // The page on the sheet, scaled down: grid lines at the top, nothing
        // below the grid's ten rows (1250 of 8000 printer pixels).
        CRect client;
        pPreview->GetClientRect(&client);
        CDibSurface surface(client.Width(), client.Height());
        pPreview->OnDraw(&surface.DC());
        const CRect sheet = pPreview->GetSheetRect();
        // With a sheet 800 pixels high this is 125 + 2 below its top. The two extra pixels leave
        // room for the last grid line after scaling.
        const int nGridBottom = sheet.top + ::MulDiv(sheet.Height(), 1250, 8000) + 2;
        EXPECT_GT(surface.Count(CRect(sheet.left, sheet.top, sheet.right, nGridBottom), RGB(0x80, 0x80, 0x80)), 0);
        const CRect below(sheet.left, nGridBottom, sheet.right, sheet.bottom);
        // The white pixels must equal the whole area, so a single stray pixel below the grid fails
        // the test.
        EXPECT_EQ(below.Width() * below.Height(), surface.Count(below, RGB(255, 255, 255)));
    }
    ::SendMessage(::GetDlgItem(pPreview->m_hWnd, AFX_ID_PREVIEW_NEXT), BM_CLICK, 0, 0);

    // One entry for each page shown. A page drawn twice would add a third, and a missing one would
    // make the loop below read past the end.
    ASSERT_EQ(2u, s_printed.size());
    const struct
    {
        UINT nPage;
        int nFirstCol;
    } expected[] = { { 1, 1 }, { 2, 3 } };
    for (size_t i = 0; i < 2; ++i)
    {
        const PrintedPage& page = s_printed[i];
        EXPECT_EQ(expected[i].nPage, page.nPage) << "page " << i + 1;
        EXPECT_EQ(expected[i].nFirstCol, page.nFirstCol) << "page " << i + 1;
        EXPECT_EQ(1, page.nFirstRow) << "page " << i + 1;
        EXPECT_EQ(3, page.nPages) << "columns 1-2, 3-4 and 5, all rows on each";
        EXPECT_EQ(CRect(0, 0, 1250, 8000), page.rectDraw) << "the printer's printable area";
    }
    EXPECT_EQ(3u, pPreview->GetPrintInfo()->GetMaxPage()) << "the report set the job's length";

    ::SendMessage(::GetDlgItem(pPreview->m_hWnd, AFX_ID_PREVIEW_CLOSE), BM_CLICK, 0, 0);
    EXPECT_EQ(nullptr, pView->m_pReport) << "the job ended";
    EXPECT_EQ(static_cast<CView*>(pView), m_pFrame->GetActiveView());
    EXPECT_TRUE(pView->IsWindowVisible());
}

TEST_F(GridViewPreviewTest, BothGridViews_OfferPrintAndPrintPreview)
{
    const struct
    {
        const char* name;
        CRuntimeClass* pClass;
    } cases[] = {
        { "grid view", RUNTIME_CLASS(CZKGridView) },
        { "multi-sheet grid view", RUNTIME_CLASS(CZKTabGridView) },
    };
    for (const auto& c : cases)
    {
        MakeFrame(c.pClass);
        m_pFrame->InitialUpdateFrame(NULL, FALSE);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        // Both items start greyed, so they can only become enabled through the command update that
        // the popup message triggers.
        menu.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_PRINT, "Print");
        menu.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_PRINT_PREVIEW, "Print Preview");
        // The high word FALSE says this is not the window menu, for which MFC skips the update.
        m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)menu.m_hMenu, MAKELPARAM(0, FALSE));
        for (UINT nID : { (UINT)ID_FILE_PRINT, (UINT)ID_FILE_PRINT_PREVIEW })
            EXPECT_EQ(0u, menu.GetMenuState(nID, MF_BYCOMMAND) & MF_GRAYED) << c.name << " " << nID;
        m_pFrame->DestroyWindow();
        // A frame window deletes itself once destroyed. Clearing the pointer keeps the teardown
        // and the next round from using it.
        m_pFrame = NULL;
    }
}
