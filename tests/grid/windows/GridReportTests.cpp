// The print report on a windowless source grid with a cell data map: the
// page table Paginate builds, and what each page draws, recorded in an
// enhanced metafile (texts) or played into a DIB section (pixels). A device
// context with settable resolution stands in for the printer.

#include "grid/data/CellDataMap.h"
#include "grid/windows/ZKGridRpt.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/BareEngine.h"
#include "tests/support/grid/DibSurface.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF GRID_LINE = RGB(0x80, 0x80, 0x80);

// A printer stand-in: a device context (a metafile's or a memory one) that
// prints and answers a resolution of its own.
class CFakePrinterDC : public CDC
{
public:
    // m_bPrinting makes the context count as a printer, although it draws into a metafile or
    // memory.
    explicit CFakePrinterDC(int nDpi) : m_nDpi(nDpi) { m_bPrinting = TRUE; }
    int GetDeviceCaps(int nIndex) const override
    {
        // Just the two resolution values are replaced; other capabilities come from the real
        // context underneath.
        if (nIndex == LOGPIXELSX || nIndex == LOGPIXELSY)
            return m_nDpi;
        return CDC::GetDeviceCaps(nIndex);
    }
    int m_nDpi;
};

// A printer whose pages are recorded: each page is one metafile, its texts
// and rectangles read back from the records.
struct DrawnPage
{
    // The set answers which texts are on a page but drops repeats and positions. The two vectors
    // below keep these, entry i of one belonging to entry i of the other.
    std::set<std::string> texts;
    std::vector<POINT> textOrigins;     // parallel to the order drawn
    std::vector<std::string> textOrder;
    int nRectangles = 0;
};

class CMetafilePrinter
{
public:
    explicit CMetafilePrinter(int nDpi) : m_dc(nDpi)
    {
        // Without a file name the metafile stays in memory, and without a reference context it is
        // based on the display.
        m_dc.Attach(::CreateEnhMetaFileA(NULL, NULL, NULL, NULL));
    }
    ~CMetafilePrinter()
    {
        // Close() has already detached the context when the page was read; this handles a printer
        // that is dropped without it.
        if (m_dc.m_hDC != NULL)
            ::DeleteEnhMetaFile(::CloseEnhMetaFile(m_dc.Detach()));
    }
    CDC& DC() { return m_dc; }

    // Ends the recording and reads it back. It can be called once for each printer, because the
    // context has no handle afterwards.
    DrawnPage Close()
    {
        DrawnPage page;
        HENHMETAFILE hMeta = ::CloseEnhMetaFile(m_dc.Detach());
        ::EnumEnhMetaFile(NULL, hMeta, &Record, &page, NULL);
        ::DeleteEnhMetaFile(hMeta);
        return page;
    }

private:
    static int CALLBACK Record(HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam)
    {
        DrawnPage& page = *(DrawnPage*)lParam;
        // Windows records drawn text as Unicode, also when it was drawn with the ANSI functions,
        // so the W record is the one to look for.
        if (pRecord->iType == EMR_EXTTEXTOUTW)
        {
            const EMREXTTEXTOUTW* pText = (const EMREXTTEXTOUTW*)pRecord;
            // offString counts from the start of the whole record, not from the emrtext member.
            const WCHAR* pChars = (const WCHAR*)((const BYTE*)pRecord + pText->emrtext.offString);
            std::string text;
            // Narrowing each character is enough here because the texts in these tests are plain
            // ASCII.
            for (DWORD i = 0; i < pText->emrtext.nChars; ++i)
                text += (char)pChars[i];
            // Text calls can be used just to fill a rectangle. Their records hold no characters
            // and would otherwise add an empty text to the page.
            if (!text.empty())
            {
                page.texts.insert(text);
                page.textOrder.push_back(text);
                page.textOrigins.push_back(POINT{ pText->emrtext.ptlReference.x, pText->emrtext.ptlReference.y });
            }
        }
        else if (pRecord->iType == EMR_RECTANGLE)
            ++page.nRectangles;
        // A return of 0 would stop the enumeration at this record.
        return 1;
    }

    CFakePrinterDC m_dc;
};

std::string CellName(int nRow, int nCol)
{
    return "R" + std::to_string(nRow) + "C" + std::to_string(nCol);
}

// The texts a page shows: the fixed and frozen rows and columns, and the
// rows and columns of its own.
std::set<std::string> ExpectedTexts(const std::vector<int>& rows, const std::vector<int>& cols)
{
    std::set<std::string> texts;
    for (int nRow : rows)
        for (int nCol : cols)
            texts.insert(CellName(nRow, nCol));
    return texts;
}

// Appends nFirst to nLast, both included, to the leading indexes: Span({ 0 }, 41, 43) gives 0, 41,
// 42, 43. When nLast is below nFirst the lead comes back unchanged.
std::vector<int> Span(std::vector<int> lead, int nFirst, int nLast)
{
    for (int n = nFirst; n <= nLast; ++n)
        lead.push_back(n);
    return lead;
}

// The grid being printed: a windowless engine on a cell data map whose
// every cell holds its own name. It can report page breaks and add a unit
// to the texts it shows.
class CSourceGrid : public CBareEngine
{
public:
    BOOL IsColumnPageBreak(int nCol) override { return m_colBreaks.count(nCol) != 0; }
    BOOL IsRowPageBreak(int nRow) override { return m_rowBreaks.count(nRow) != 0; }
    void GetCellText(int nRow, int nCol, CString& text) override
    {
        CBareEngine::GetCellText(nRow, nCol, text);
        // Fixed rows and columns keep their plain names, so a test can tell a header from a data
        // cell by the suffix.
        if (!m_strSuffix.IsEmpty() && nRow >= m_nFixedRows && nCol >= m_nFixedCols)
            text += m_strSuffix;
    }
    // These values are computed from the position and have nothing to do with the cell's text. A
    // result such as 2001 for cell (2, 1) therefore shows that the source grid's own getter was
    // asked.
    void GetCellInt(int nRow, int nCol, int* pValue) override { *pValue = nRow * 1000 + nCol; }
    void GetCellFloat(int nRow, int nCol, double* pValue) override { *pValue = nRow + nCol / 100.0; }
    // The row is placed at bit 40, so a value cut to 32 bits on its way would lose it.
    void GetCellItemData(int nRow, int nCol, INT_PTR* pValue) override { *pValue = (INT_PTR)nRow << 40 | nCol; }

    std::set<int> m_colBreaks;
    std::set<int> m_rowBreaks;
    CString m_strSuffix;
};

struct GridShape
{
    int nFixedRows, nFixedCols, nFrozenRows, nFrozenCols;
    int nRows, nCols;            // in all, fixed included
    int nHeaderWidth, nColWidth; // column 0, the others
    int nRowHeight;
};

class GridReportTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The report goes first because it holds a pointer to the source grid. m_data is declared
        // before both and outlives them.
        m_pReport.reset();
        m_pSource.reset();
    }

    // Makes a new source grid of the given shape and names its cells. m_data is shared by the
    // grids of one test and is not emptied here, so cells outside the new shape keep their earlier
    // text.
    void MakeSource(const GridShape& shape)
    {
        m_pSource.reset(new CSourceGrid);
        CSourceGrid& grid = *m_pSource;
        grid.SetDataSource(&m_data);
        grid.m_nFixedRows = shape.nFixedRows;
        grid.m_nFixedCols = shape.nFixedCols;
        grid.m_nFrozenRows = shape.nFrozenRows;
        grid.m_nFrozenCols = shape.nFrozenCols;
        // Scrolling starts after the fixed and the frozen rows: with one of each, at row 2.
        grid.m_nFirstScrollRow = grid.m_nFirstVisibleRow = shape.nFixedRows + shape.nFrozenRows;
        grid.m_nFirstScrollCol = grid.m_nFirstVisibleCol = shape.nFixedCols + shape.nFrozenCols;
        grid.SetNumberColumns(shape.nCols, FALSE, -1);
        grid.SetNumberRows(shape.nRows, FALSE, -1);
        for (int nCol = 0; nCol < shape.nCols; ++nCol)
            grid.SetColumnWidth(nCol, (float)(nCol == 0 ? shape.nHeaderWidth : shape.nColWidth), FALSE, 0, -1);
        for (int nRow = 0; nRow < shape.nRows; ++nRow)
            grid.SetRowHeight(nRow, (float)shape.nRowHeight, FALSE, 0, -1);
        // Off by default here, so that columns keep the widths given above. The test of fitted
        // columns switches it on before it paginates.
        grid.m_bFitColumns = FALSE;
        grid.m_bBorder = FALSE;
        grid.m_crGridLine = GRID_LINE;
        grid.m_crBack = WHITE;
        grid.m_crText = RGB(0, 0, 0);
        LOGFONT font = {};
        // 10 points are 10 x 96 / 72 = 13.3 pixels on a 96 dpi screen. The height and the point
        // size set below therefore describe the same font.
        font.lfHeight = -13;
        lstrcpyA(font.lfFaceName, "Arial");
        grid.m_logFont = font;
        grid.m_nFontPointSize = 10;
        for (int nRow = 0; nRow < shape.nRows; ++nRow)
            for (int nCol = 0; nCol < shape.nCols; ++nCol)
                m_data.SetCellText(nRow, nCol, CellName(nRow, nCol).c_str(), 0);
    }

    // As the views do it: copy, scale (mapping mode MM_TEXT), prepare, make
    // the drawing objects, read the cells from the source.
    CZKGridRpt& StartReport(CDC& printer)
    {
        m_pReport.reset(new CZKGridRpt);
        CZKGridRpt& report = *m_pReport;
        report.AttachGrid(m_pSource.get());
        if (m_pSource->m_nMapMode == MM_TEXT)
            report.BeginPrinting(&printer);
        report.PrepareDC(&printer);
        report.CreateDrawingObjects(&printer, &report.m_logFont, report.m_nFontPointSize);
        // Comes last because AttachGrid copies the grid without making it the source, and
        // PrepareDC lets a report without a source read from itself. This call points it at the
        // view's grid.
        report.SetSourceGrid(m_pSource.get());
        return report;
    }

    // Lays the pages out at 96 dpi, the screen's resolution, so sizes in the tests stay in plain
    // screen pixels. The returned report belongs to the fixture and is destroyed by the next call.
    CZKGridRpt& Paginate(const RECT& rcDraw, int dx = 0, int dy = 0)
    {
        CMetafilePrinter printer(96);
        CZKGridRpt& report = StartReport(printer.DC());
        report.Paginate(&printer.DC(), rcDraw, dx, dy);
        return report;
    }

    // Records one page on a printer of its own, so texts of different pages do not mix. It needs
    // an earlier Paginate and takes an index from 0.
    DrawnPage Print(int nIndex)
    {
        CMetafilePrinter printer(96);
        m_pReport->PrintPage(&printer.DC(), m_pReport->GetPage(nIndex));
        return printer.Close();
    }

    CMessageBoxRecorder m_boxes;
    CCellDataMap m_data;
    std::unique_ptr<CSourceGrid> m_pSource;
    std::unique_ptr<CZKGridRpt> m_pReport;
};

// 1 header row of 20 px and 1 header column of 40 px, 30 data columns of
// 50 px and 50 data rows of 20 px. 660 x 830 holds the header column and 12
// data columns across (the 13th is cut) and the header row and 40 data rows
// down (the 41st is cut).
const GridShape kSheet = { 1, 1, 0, 0, 51, 31, 40, 50, 20 };
// Across, 40 + 12 x 50 = 640 fits into 660 and a 13th column would end at 690. Down, 20 + 40 x 20
// = 820 fits into 830 and a 41st row would end at 840.
const RECT kPage = { 0, 0, 660, 830 };

struct PageCase
{
    // The position counts include the header, so 41 row positions are row 0 and 40 data rows.
    // First and last name data rows and columns, both included.
    int nFirstRow, nFirstCol, nRowPositions, nColPositions;
    RECT rc;
    int nLastRow, nLastCol;
};
} // namespace

TEST_F(GridReportTest, PagesRunAcrossThenDownAndRepeatTheHeaders)
{
    MakeSource(kSheet);
    CZKGridRpt& report = Paginate(kPage);
    // A page that leaves columns over ends one pixel before their sum, 40 + 12 x 50 - 1 = 639. A
    // page that reaches the last column ends at the full sum, 40 + 6 x 50 = 340. The bottom is one
    // pixel less in both cases: 20 + 40 x 20 - 1 = 819 and 20 + 10 x 20 - 1 = 219.
    const PageCase pages[] = {
        { 1, 1, 41, 13, { 0, 0, 639, 819 }, 40, 12 },  { 1, 13, 41, 13, { 0, 0, 639, 819 }, 40, 24 },
        { 1, 25, 41, 7, { 0, 0, 340, 819 }, 40, 30 },   { 41, 1, 11, 13, { 0, 0, 639, 219 }, 50, 12 },
        { 41, 13, 11, 13, { 0, 0, 639, 219 }, 50, 24 }, { 41, 25, 11, 7, { 0, 0, 340, 219 }, 50, 30 },
    };
    ASSERT_EQ(6, report.GetPageCount());
    for (int i = 0; i < 6; ++i)
    {
        const PageCase& expected = pages[i];
        const CZKGridRptPage* pPage = report.GetPage(i);
        ASSERT_TRUE(pPage != NULL) << "page " << i + 1;
        EXPECT_EQ(i + 1, pPage->m_nPage);
        EXPECT_EQ(expected.nFirstRow, pPage->m_nFirstRow) << "page " << i + 1;
        EXPECT_EQ(expected.nFirstCol, pPage->m_nFirstCol) << "page " << i + 1;
        EXPECT_EQ(expected.nRowPositions, pPage->m_nRowPositions) << "page " << i + 1;
        EXPECT_EQ(expected.nColPositions, pPage->m_nColPositions) << "page " << i + 1;
        EXPECT_TRUE(::EqualRect(&expected.rc, &pPage->m_rcPage))
            << "page " << i + 1 << ": " << pPage->m_rcPage.left << "," << pPage->m_rcPage.top << ","
            << pPage->m_rcPage.right << "," << pPage->m_rcPage.bottom;

        const DrawnPage drawn = Print(i);
        EXPECT_EQ(ExpectedTexts(Span({ 0 }, expected.nFirstRow, expected.nLastRow),
                                Span({ 0 }, expected.nFirstCol, expected.nLastCol)),
                  drawn.texts)
            << "page " << i + 1 << " shows its own cells and the headers, nothing else";
    }
    // An index past the last page or below 0 gives NULL, not the nearest page.
    EXPECT_TRUE(report.GetPage(6) == NULL);
    EXPECT_TRUE(report.GetPage(-1) == NULL);
}

TEST_F(GridReportTest, AColumnCutByThePageEdgeIsPrintedWholeOnTheNextPage)
{
    MakeSource(kSheet);
    Paginate(kPage);
    const DrawnPage second = Print(1);
    // Column 13 starts the second page right after the header column, at the
    // text inset of 2 pixels.
    bool bFound = false;
    // The positions are stored in drawing order, so the text has to be searched for; the set could
    // not tell where it stands.
    for (size_t i = 0; i < second.textOrder.size(); ++i)
        if (second.textOrder[i] == "R1C13")
        {
            bFound = true;
            EXPECT_EQ(40 + 2, second.textOrigins[i].x);
            EXPECT_EQ(20 + 2, second.textOrigins[i].y);
        }
    EXPECT_TRUE(bFound);
    EXPECT_EQ(0u, Print(0).texts.count("R1C13")) << "the cut column is left off the first page";
}

TEST_F(GridReportTest, AGridThatFitsGivesOnePageEndingAtItsLastCell)
{
    // 40 + 4 x 50 = 240 across, 20 + 5 x 20 = 120 down.
    MakeSource({ 1, 1, 0, 0, 6, 5, 40, 50, 20 });
    const RECT rcDraw = { 30, 40, 600, 800 };
    struct Case
    {
        const char* pszName;
        int dx, dy;
    } cases[] = { { "in place", 0, 0 }, { "offset", 7, 9 } };
    for (const Case& c : cases)
    {
        CZKGridRpt& report = Paginate(rcDraw, c.dx, c.dy);
        ASSERT_EQ(1, report.GetPageCount()) << c.pszName;
        const CZKGridRptPage& page = *report.GetPage(0);
        // In place this is { 30, 40, 270, 159 }, with the offset { 37, 49, 277, 168 }: the offset
        // moves the page and does not change its size.
        const RECT expected = { 30 + c.dx, 40 + c.dy, 30 + c.dx + 240, 40 + c.dy + 120 - 1 };
        EXPECT_TRUE(::EqualRect(&expected, &page.m_rcPage)) << c.pszName;
        EXPECT_EQ(6, page.m_nRowPositions) << c.pszName;
        EXPECT_EQ(5, page.m_nColPositions) << c.pszName;
        EXPECT_EQ(ExpectedTexts(Span({}, 0, 5), Span({}, 0, 4)), Print(0).texts) << c.pszName;
    }
}

TEST_F(GridReportTest, OnlyThePagesOfTheFirstBandAreOffset)
{
    MakeSource(kSheet);
    CZKGridRpt& report = Paginate(kPage, 5, 8);
    ASSERT_EQ(6, report.GetPageCount());
    for (int i = 0; i < 6; ++i)
    {
        const RECT& rc = report.GetPage(i)->m_rcPage;
        // There are three pages across, so indexes 0 to 2 are the first band. The later ones start
        // at the drawing rectangle's own corner.
        const int nLeft = i < 3 ? 5 : 0;
        const int nTop = i < 3 ? 8 : 0;
        EXPECT_EQ(nLeft, rc.left) << "page " << i + 1;
        EXPECT_EQ(nTop, rc.top) << "page " << i + 1;
    }
    // The first band's rows are laid out from the offset top: still 40 data rows.
    EXPECT_EQ(41, report.GetPage(0)->m_nRowPositions);
}

TEST_F(GridReportTest, FrozenRowsAndColumnsRepeatOnEveryPage)
{
    // Row 1 and column 1 frozen; data rows 2-20, data columns 2-12.
    MakeSource({ 1, 1, 1, 1, 21, 13, 40, 50, 20 });
    // Across: 40 + 50 (frozen) + 4 x 50 = 290 in full, the fifth cut.
    // Down: 20 + 20 (frozen) + 8 x 20 = 200 in full, the ninth cut.
    CZKGridRpt& report = Paginate({ 0, 0, 300, 210 });
    struct Band
    {
        int nFirst, nLast;
    };
    // 19 data rows at 8 to a page give bands of 8, 8 and 3 rows. 11 data columns at 4 to a page
    // give 4, 4 and 3.
    const Band rowBands[] = { { 2, 9 }, { 10, 17 }, { 18, 20 } };
    const Band colBands[] = { { 2, 5 }, { 6, 9 }, { 10, 12 } };
    ASSERT_EQ(9, report.GetPageCount());
    for (int i = 0; i < 9; ++i)
    {
        // Pages run across first, so the quotient picks the row band and the remainder the column
        // band: page 6, index 5, has rows 10-17 and columns 10-12.
        const Band& rows = rowBands[i / 3];
        const Band& cols = colBands[i % 3];
        EXPECT_EQ(rows.nFirst, report.GetPage(i)->m_nFirstRow) << "page " << i + 1;
        EXPECT_EQ(cols.nFirst, report.GetPage(i)->m_nFirstCol) << "page " << i + 1;
        EXPECT_EQ(ExpectedTexts(Span({ 0, 1 }, rows.nFirst, rows.nLast), Span({ 0, 1 }, cols.nFirst, cols.nLast)),
                  Print(i).texts)
            << "page " << i + 1;
    }
}

TEST_F(GridReportTest, FitColumnsToWidthSpreadsTheColumnsAndRunsDownOnly)
{
    MakeSource(kSheet);
    // Set on the source before Paginate, because the report takes over the grid's settings when it
    // is attached.
    m_pSource->m_bFitColumns = TRUE;
    // 31 columns over 620 pixels: 20 each.
    CZKGridRpt& report = Paginate({ 0, 0, 620, 830 });
    // All 31 columns fit across, so just the rows are split: 1-40 and 41-50.
    ASSERT_EQ(2, report.GetPageCount());
    for (int i = 0; i < 2; ++i)
    {
        const CZKGridRptPage& page = *report.GetPage(i);
        EXPECT_EQ(1, page.m_nFirstCol) << "page " << i + 1;
        EXPECT_EQ(31, page.m_nColPositions) << "page " << i + 1;
        EXPECT_EQ(620, page.m_rcPage.right) << "page " << i + 1;
    }
    EXPECT_EQ(41, report.GetPage(1)->m_nFirstRow);
    // The header column is spread like the others: it shrinks from 40 to 20 pixels along with the
    // data columns, which come down from 50.
    EXPECT_EQ(20.0f, report.GetColumnWidth(0, 0, -1));
    EXPECT_EQ(20.0f, report.GetColumnWidth(30, 0, -1));
    EXPECT_EQ(50.0f, m_pSource->GetColumnWidth(30, 0, -1)) << "the view's grid keeps its widths";
    EXPECT_EQ(ExpectedTexts(Span({ 0 }, 41, 50), Span({}, 0, 30)), Print(1).texts);

    // Less than 3 pixels a column: the widths stay and the pages run across.
    CZKGridRpt& narrow = Paginate({ 0, 0, 90, 830 });
    // 90 / 31 is about 2.9 pixels. The second Paginate has replaced the fixture's report, so the
    // earlier reference must not be used from here on.
    EXPECT_EQ(50.0f, narrow.GetColumnWidth(30, 0, -1));
    EXPECT_GT(narrow.GetPageCount(), 2);
}

TEST_F(GridReportTest, TheSourceGridsPageBreaksStartNewPages)
{
    // A break makes its column or row the first of a new page, and the count starts again there.
    // With a break at column 5 the pages hold columns 1-4, 5-16, 17-28 and 29-30; with one at row
    // 4 the bands hold rows 1-3, 4-43 and 44-50.
    struct Case
    {
        const char* pszName;
        std::set<int> colBreaks, rowBreaks;
        std::vector<int> firstCols, firstRows;  // of the pages of the first band, of the bands
    } cases[] = {
        { "a column break", { 5 }, {}, { 1, 5, 17, 29 }, { 1, 41 } },
        { "a row break", {}, { 4 }, { 1, 13, 25 }, { 1, 4, 44 } },
        { "breaks at the first data column and row make no page", { 1 }, { 1 }, { 1, 13, 25 }, { 1, 41 } },
        { "a break at the last column or row keeps it on its page", { 30 }, { 50 }, { 1, 13, 25 }, { 1, 41 } },
    };
    for (const Case& c : cases)
    {
        MakeSource(kSheet);
        m_pSource->m_colBreaks = c.colBreaks;
        m_pSource->m_rowBreaks = c.rowBreaks;
        CZKGridRpt& report = Paginate(kPage);
        const int nAcross = (int)c.firstCols.size();
        // Each row band repeats the whole set of column pages, so the counts multiply: the column
        // break gives 4 x 2 = 8 pages.
        ASSERT_EQ(nAcross * (int)c.firstRows.size(), report.GetPageCount()) << c.pszName;
        // Collects the texts of the pages together, so that a row or column skipped at a break
        // shows up as missing.
        std::set<std::string> printed;
        for (int i = 0; i < report.GetPageCount(); ++i)
        {
            EXPECT_EQ(c.firstCols[i % nAcross], report.GetPage(i)->m_nFirstCol) << c.pszName << ", page " << i + 1;
            EXPECT_EQ(c.firstRows[i / nAcross], report.GetPage(i)->m_nFirstRow) << c.pszName << ", page " << i + 1;
            const DrawnPage drawn = Print(i);
            printed.insert(drawn.texts.begin(), drawn.texts.end());
        }
        EXPECT_EQ(ExpectedTexts(Span({}, 0, 50), Span({}, 0, 30)), printed) << c.pszName << ": every cell printed";
    }
}

TEST_F(GridReportTest, PrinterResolutionScalesTheFontAndThePixelSizes)
{
    MakeSource({ 1, 1, 0, 0, 6, 5, 20, 20, 20 });
    m_pSource->m_nDefRowHeight = 18;
    m_pSource->m_nDefColWidth = 64;
    // Known in points and characters too: nothing derives them from the font again.
    m_pSource->m_fDefRowHeightPts = 13.0f;
    m_pSource->m_fDefColWidthChars = 8.0f;
    // A memory context is enough, since this test looks at the scaled sizes and draws no page.
    CFakePrinterDC printer(600);
    printer.CreateCompatibleDC(NULL);
    CZKGridRpt& report = StartReport(printer);
    // 10 x 600 / 72 = 83.3, rounded to 83. The sign is negative because the height is that of the
    // characters, without the internal leading.
    EXPECT_EQ(-83, report.m_logFont.lfHeight) << "10 points at 600 dpi";
    // 20 x 600 / 96 = 125. The default column width goes the same way, 64 x 6.25 = 400, and the
    // default row height of 18 becomes 112.5, which MulDiv rounds to 113.
    EXPECT_EQ(125.0f, report.GetColumnWidth(1, 0, -1)) << "20 screen pixels at 600 dpi";
    EXPECT_EQ(125.0f, report.GetRowHeight(1, 0, -1));
    EXPECT_EQ(::MulDiv(18, 600, 96), report.m_nDefRowHeight);
    EXPECT_EQ(400, report.m_nDefColWidth);
    LOGFONT created = {};
    // Asks Windows for the font that was really created, since a correct m_logFont alone would not
    // show that the font was made from it.
    ASSERT_NE(0, ::GetObject(report.m_font.m_hObject, sizeof(created), &created));
    EXPECT_EQ(-83, created.lfHeight) << "the printer font is made at that height";
    EXPECT_EQ(20.0f, m_pSource->GetColumnWidth(1, 0, -1)) << "the view's grid is not scaled";
    EXPECT_TRUE(report.GetSourceGrid() == m_pSource.get());

    // Ending the printing gives the screen sizes back exactly.
    report.EndPrinting();
    // The comparison is exact, so sizes that came back with a rounding error from the scaling
    // would fail.
    EXPECT_EQ(20.0f, report.GetColumnWidth(1, 0, -1));
    EXPECT_EQ(20.0f, report.GetRowHeight(1, 0, -1));
    EXPECT_EQ(18, report.m_nDefRowHeight);
    EXPECT_EQ(64, report.m_nDefColWidth);
    printer.DeleteDC();
}

TEST_F(GridReportTest, AFontWithoutAPointSizeIsScaledFromTheScreen)
{
    // With a point size the height comes from the points: 12 x 600 / 72 = 100. Without one the
    // screen height is scaled by 600 / 96: 13 x 6.25 = 81.25, which gives 81. A height of 0 stays
    // 0, which leaves the choice of height to Windows.
    struct Case
    {
        int nPointSize;
        LONG lScreenHeight;
        LONG lPrinted;
    } cases[] = { { 10, -13, -83 }, { 12, -16, -100 }, { 0, -13, -81 }, { 0, 0, 0 } };
    for (const Case& c : cases)
    {
        MakeSource({ 1, 1, 0, 0, 3, 3, 40, 50, 20 });
        m_pSource->m_nFontPointSize = c.nPointSize;
        m_pSource->m_logFont.lfHeight = c.lScreenHeight;
        CFakePrinterDC printer(600);
        printer.CreateCompatibleDC(NULL);
        EXPECT_EQ(c.lPrinted, StartReport(printer).m_logFont.lfHeight)
            << c.nPointSize << " points, " << c.lScreenHeight << " on the screen";
        // The report is released while the context it was prepared for still exists.
        m_pReport.reset();
        printer.DeleteDC();
    }
}

TEST_F(GridReportTest, TextInsetsAreTheScreensInPrinterPixels)
{
    MakeSource({ 1, 1, 0, 0, 3, 3, 40, 50, 20 });
    CZKGridRpt& report = Paginate({ 0, 0, 500, 500 });
    // At 96 dpi the text lies 2, 2, 3 and 1 pixels inside the frame (left, top, right, bottom).
    // These distances grow with the resolution and are cut to whole pixels: at 600 dpi they are
    // 12.5, 12.5, 18.75 and 6.25, so 12, 12, 18 and 6, which gives { 12, 12, 101 - 18, 21 - 6 }.
    struct Case
    {
        int nDpi;
        RECT expected;  // for the cell (0, 0, 100, 20): frame (0, 0, 101, 21)
    } cases[] = { { 96, { 2, 2, 98, 20 } }, { 192, { 4, 4, 95, 19 } }, { 600, { 12, 12, 83, 15 } } };
    for (const Case& c : cases)
    {
        CMetafilePrinter printer(c.nDpi);
        // The report was paginated at 96 dpi. Printing on this context is what gives it the new
        // scale, so it has to come before the checks.
        report.PrintPage(&printer.DC(), report.GetPage(0));
        EXPECT_FLOAT_EQ(c.nDpi / 96.0f, report.GetHorzScale()) << c.nDpi;
        EXPECT_FLOAT_EQ(c.nDpi / 96.0f, report.GetVertScale()) << c.nDpi;
        const RECT rc = report.GetCellTextRect(0, 0, 100, 20, &printer.DC());
        EXPECT_TRUE(::EqualRect(&c.expected, &rc))
            << c.nDpi << " dpi: " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
    }
}

TEST_F(GridReportTest, CellsAreReadFromTheViewsGrid)
{
    MakeSource({ 1, 1, 0, 0, 3, 3, 40, 50, 20 });
    m_pSource->m_strSuffix = " kg";
    CZKGridRpt& report = Paginate({ 0, 0, 500, 500 });
    const DrawnPage drawn = Print(0);
    EXPECT_EQ(1u, drawn.texts.count("R1C1 kg")) << "what the view shows is printed";
    EXPECT_EQ(1u, drawn.texts.count("R0C1")) << "headers through the display text";

    int nValue = 0;
    report.GetCellInt(2, 1, &nValue);
    // 2 x 1000 + 1 from the source grid's override. The text in the cell is "R2C1", so reading the
    // data map as a number could not give this.
    EXPECT_EQ(2001, nValue);
    double dValue = 0;
    report.GetCellFloat(2, 1, &dValue);
    EXPECT_DOUBLE_EQ(2.01, dValue);
    INT_PTR data = 0;
    report.GetCellItemData(2, 1, &data);
    EXPECT_EQ((INT_PTR)2 << 40 | 1, data);
    CString text;
    report.GetDisplayText(1, 2, text);
    EXPECT_EQ(CString("R1C2 kg"), text);
}

TEST_F(GridReportTest, AReportWithoutAViewReadsItsOwnCopyOfTheData)
{
    MakeSource({ 1, 1, 0, 0, 3, 3, 40, 50, 20 });
    m_pSource->m_strSuffix = " kg";
    m_pReport.reset(new CZKGridRpt);
    CZKGridRpt& report = *m_pReport;
    // StartReport is not used here, because it would set the source grid, which this test has to
    // leave out.
    report.AttachGrid(m_pSource.get());
    EXPECT_TRUE(report.GetSourceGrid() == NULL) << "copying the grid does not make it the source";
    CMetafilePrinter printer(96);
    report.PrepareDC(&printer.DC());
    EXPECT_TRUE(report.GetSourceGrid() == &report);

    CString text;
    report.GetCellText(1, 2, text);
    // The suffix is added by the view's override and is not in the data map, so its absence shows
    // that the view was passed over.
    EXPECT_EQ(CString("R1C2"), text) << "the data source, not the view's getters";

    report.Paginate(&printer.DC(), RECT{ 0, 0, 500, 500 }, 0, 0);
    ASSERT_EQ(1, report.GetPageCount());
    report.PrintPage(&printer.DC(), report.GetPage(0));
    EXPECT_EQ(ExpectedTexts(Span({}, 0, 2), Span({}, 0, 2)), printer.Close().texts);

    // Changed after the grid was attached and still seen below: the report copies the grid's
    // settings but keeps reading the same data source.
    m_data.SetCellText(2, 2, "17", 0);
    // Starts at a value other than the expected one, so a getter that leaves it untouched would be
    // noticed.
    int nValue = 5;
    report.GetCellInt(2, 2, &nValue);
    EXPECT_EQ(17, nValue) << "numbers from the data source too";
}

TEST_F(GridReportTest, ItemsLargerThanAPageStillEndThePrintout)
{
    // On a page of 300 x 200 the wide column 3 splits the columns into 1-2, 3 and 4-5, which makes
    // three pages; the tall row 3 does the same to the rows. A header that alone exceeds the page
    // leaves no room for data, and pagination must stop after one page instead of trying again
    // without end.
    struct Case
    {
        const char* pszName;
        GridShape shape;
        int nWideCol;       // given 500 px, -1 for none
        int nTallRow;       // given 400 px, -1 for none
        int nPages;
        bool bAllPrinted;   // every cell on some page
    } cases[] = {
        { "a data column wider than the page", { 1, 1, 0, 0, 4, 6, 40, 50, 20 }, 3, -1, 3, true },
        { "a data row taller than the page", { 1, 1, 0, 0, 6, 4, 40, 50, 20 }, -1, 3, 3, true },
        { "a header column wider than the page", { 1, 1, 0, 0, 4, 6, 40, 50, 20 }, 0, -1, 1, false },
        { "a header row taller than the page", { 1, 1, 0, 0, 6, 4, 40, 50, 20 }, -1, 0, 1, false },
        { "no data rows or columns", { 1, 1, 0, 0, 1, 1, 40, 50, 20 }, -1, -1, 1, true },
    };
    for (const Case& c : cases)
    {
        MakeSource(c.shape);
        if (c.nWideCol >= 0)
            m_pSource->SetColumnWidth(c.nWideCol, 500, FALSE, 0, -1);
        if (c.nTallRow >= 0)
            m_pSource->SetRowHeight(c.nTallRow, 400, FALSE, 0, -1);
        CZKGridRpt& report = Paginate({ 0, 0, 300, 200 });
        ASSERT_EQ(c.nPages, report.GetPageCount()) << c.pszName;
        std::set<std::string> printed;
        for (int i = 0; i < report.GetPageCount(); ++i)
        {
            const DrawnPage drawn = Print(i);
            printed.insert(drawn.texts.begin(), drawn.texts.end());
        }
        // With an oversized header the data cells cannot be printed, so the check asks just for
        // the corner cell.
        if (c.bAllPrinted)
            EXPECT_EQ(ExpectedTexts(Span({}, 0, c.shape.nRows - 1), Span({}, 0, c.shape.nCols - 1)), printed)
                << c.pszName;
        else
            EXPECT_EQ(1u, printed.count("R0C0")) << c.pszName;
    }

    // The wide column goes alone on the second page, cut at the page's edge.
    MakeSource(cases[0].shape);
    // MakeSource has built a new grid with the plain widths, so the wide column has to be set
    // again.
    m_pSource->SetColumnWidth(3, 500, FALSE, 0, -1);
    CZKGridRpt& report = Paginate({ 0, 0, 300, 200 });
    ASSERT_EQ(3, report.GetPageCount());
    EXPECT_EQ(3, report.GetPage(1)->m_nFirstCol);
    // The header column and the wide one. Together they would need 40 + 500 pixels, but the page
    // ends at 300.
    EXPECT_EQ(2, report.GetPage(1)->m_nColPositions);
    EXPECT_EQ(300, report.GetPage(1)->m_rcPage.right);
    EXPECT_EQ(4, report.GetPage(2)->m_nFirstCol);
}

TEST_F(GridReportTest, AnEmptyPageDrawsAtMostTheBorder)
{
    MakeSource({ 1, 1, 0, 0, 3, 3, 40, 50, 20 });
    Paginate({ 0, 0, 500, 500 });
    for (BOOL bBorder : { FALSE, TRUE })
    {
        m_pReport->m_bBorder = bBorder;
        // Built by hand and not by Paginate, so no rows or columns have been counted into it.
        CZKGridRptPage empty(1, 1, 1);
        CMetafilePrinter printer(96);
        m_pReport->PrintPage(&printer.DC(), &empty);
        const DrawnPage drawn = printer.Close();
        EXPECT_TRUE(drawn.texts.empty()) << bBorder;
        // The border is drawn as a single Rectangle call, which leaves one record in the metafile.
        EXPECT_EQ(bBorder ? 1 : 0, drawn.nRectangles) << "border " << bBorder;
    }
    CMetafilePrinter printer(96);
    // A NULL page, which GetPage returns for a bad index, must print nothing.
    m_pReport->PrintPage(&printer.DC(), NULL);
    EXPECT_TRUE(printer.Close().texts.empty());
}

TEST_F(GridReportTest, APageIsDrawnInsideItsRectangleWithGridLinesAndBorder)
{
    // Two data columns of 50 px fit in 150, the third is cut; 3 data rows in 90.
    MakeSource({ 1, 1, 0, 0, 6, 5, 40, 50, 20 });
    m_pSource->m_bBorder = TRUE;
    CZKGridRpt& report = Paginate({ 10, 10, 160, 100 });
    // Checked first because the test needs a page with something cut off. Here columns 3-4 and
    // rows 4-5 are left for later pages.
    ASSERT_LE(2, report.GetPageCount());
    const RECT rc = report.GetPage(0)->m_rcPage;
    // 149 and 89. The rectangle starts at 10, so these are the last pixels before the lines at 150
    // and 90.
    ASSERT_EQ(10 + 40 + 2 * 50 - 1, rc.right);
    ASSERT_EQ(10 + 20 + 3 * 20 - 1, rc.bottom);

    // A printer drawing straight into a DIB section.
    CDibSurface surface(240, 160);
    CFakePrinterDC printer(96);
    // The surface keeps owning this context. It is detached again after the page, so the printer
    // object does not delete it.
    printer.Attach(surface.DC().m_hDC);
    report.PrintPage(&printer, report.GetPage(0));
    printer.Detach();

    // Lines lie where the next cell begins: x = 10 + 40 = 50, then 100 and 150, and y = 10 + 20 +
    // 20 = 50 between rows 1 and 2.
    EXPECT_EQ(GRID_LINE, surface.Pixel(50, 40)) << "between the header column and column 1";
    EXPECT_EQ(GRID_LINE, surface.Pixel(100, 40)) << "between columns 1 and 2";
    EXPECT_EQ(GRID_LINE, surface.Pixel(150, 40)) << "the right side of column 2";
    EXPECT_EQ(GRID_LINE, surface.Pixel(120, 50)) << "between rows 1 and 2";
    // Column 2 begins at 100 and its short text just after that, so x = 140 is in the cell but
    // beyond the text.
    EXPECT_EQ(WHITE, surface.Pixel(140, 40 + 8)) << "inside a cell, clear of its text";
    EXPECT_NE(WHITE, surface.Pixel(9, 60)) << "the border frame, 1 pixel outside the page";
    EXPECT_NE(WHITE, surface.Pixel(80, 9));
    // The cut column 3 and the cut row 4 are not printed, nor anything else.
    const RECT right = { rc.right + 2, 0, 240, 160 };
    const RECT below = { 0, rc.bottom + 2, 240, 160 };
    const RECT left = { 0, 0, 9, 160 };
    const RECT above = { 0, 0, 240, 9 };
    for (const RECT& outside : { right, below, left, above })
        EXPECT_EQ((outside.right - outside.left) * (outside.bottom - outside.top), surface.Count(outside, WHITE))
            << outside.left << "," << outside.top << "," << outside.right << "," << outside.bottom;
}

TEST_F(GridReportTest, HiddenRowsAndColumnsAreNotPrinted)
{
    MakeSource({ 1, 1, 0, 0, 6, 5, 40, 50, 20 });
    // Setting an entry in these maps hides the column or row. Its stored size stays, so the report
    // has to look at the map as well as the widths.
    m_pSource->m_hiddenCols.SetAt(2, 1);
    m_pSource->m_hiddenRows.SetAt(3, 1);
    CZKGridRpt& report = Paginate({ 0, 0, 600, 600 });
    ASSERT_EQ(1, report.GetPageCount());
    EXPECT_EQ(40 + 3 * 50, report.GetPage(0)->m_rcPage.right) << "a hidden column takes no width";
    // Five data rows less the hidden one: 20 + 4 x 20 - 1 = 99. The right edge is 40 + 3 x 50 =
    // 190.
    EXPECT_EQ(20 + 4 * 20 - 1, report.GetPage(0)->m_rcPage.bottom);
    EXPECT_EQ(ExpectedTexts({ 0, 1, 2, 4, 5 }, { 0, 1, 3, 4 }), Print(0).texts);
}

TEST_F(GridReportTest, TheSheetTheViewShowsIsPrinted)
{
    MakeSource({ 1, 1, 0, 0, 3, 3, 40, 50, 20 });
    m_data.AddSheet("Second", 0);
    // The leading "S" tells the second sheet's cells from those of the first, so a report that
    // reads sheet 0 would fail.
    for (int nRow = 0; nRow < 3; ++nRow)
        for (int nCol = 0; nCol < 3; ++nCol)
            m_data.SetCellText(nRow, nCol, ("S" + CellName(nRow, nCol)).c_str(), 1);
    // Set before Paginate, so that the report takes the sheet number over with the other settings.
    // The second half of the test depends on that copy.
    m_pSource->m_nCurrentSheet = 1;
    Paginate({ 0, 0, 500, 500 });
    std::set<std::string> expected;
    for (const std::string& name : ExpectedTexts(Span({}, 0, 2), Span({}, 0, 2)))
        expected.insert("S" + name);
    EXPECT_EQ(expected, Print(0).texts) << "through the view's grid";

    // Makes the report its own source. It now has to find the sheet by its own number instead of
    // asking the view's grid.
    m_pReport->SetSourceGrid(m_pReport.get());
    EXPECT_EQ(expected, Print(0).texts) << "through the report's own copy";
}

TEST_F(GridReportTest, PaginatingAgainAppendsPagesNumberedOn)
{
    MakeSource(kSheet);
    CZKGridRpt& report = Paginate(kPage);
    CMetafilePrinter printer(96);
    // Called on the same report, unlike the fixture's Paginate, which would make a new one. The
    // page table is not emptied, so a caller that wants a fresh layout needs a new report.
    report.Paginate(&printer.DC(), kPage, 0, 0);
    ASSERT_EQ(12, report.GetPageCount());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i + 1, report.GetPage(i)->m_nPage);
    // Index 6 is page 7. The numbers run on, but the second layout starts again at the first data
    // row and column.
    EXPECT_EQ(1, report.GetPage(6)->m_nFirstRow);
    EXPECT_EQ(1, report.GetPage(6)->m_nFirstCol);
}

TEST_F(GridReportTest, AnEmptyDrawingRectangleGivesOneEmptyPage)
{
    // Empty in three ways: no size at all, a right edge left of the left one with a good height,
    // and a bottom above the top with a good width. One bad direction is enough to give a page
    // without rows and columns.
    const RECT empties[] = { { 0, 0, 0, 0 }, { 100, 100, 50, 400 }, { 0, 0, 400, -5 } };
    for (const RECT& rcDraw : empties)
    {
        MakeSource(kSheet);
        CZKGridRpt& report = Paginate(rcDraw);
        ASSERT_EQ(1, report.GetPageCount()) << rcDraw.right << "," << rcDraw.bottom;
        EXPECT_EQ(0, report.GetPage(0)->m_nColPositions);
        EXPECT_EQ(0, report.GetPage(0)->m_nRowPositions);
        EXPECT_TRUE(Print(0).texts.empty());
    }
}

TEST_F(GridReportTest, ANewReportHasItsOwnDefaultsAndNoPages)
{
    // Made without AttachGrid, which would replace these defaults with the settings of the grid it
    // copies.
    CZKGridRpt report;
    EXPECT_TRUE(report.GetSourceGrid() == NULL);
    EXPECT_EQ(0, report.GetPageCount());
    EXPECT_EQ(1.0f, report.GetHorzScale());
    EXPECT_EQ(1.0f, report.GetVertScale());
    EXPECT_EQ(10, report.m_logFont.lfHeight);
    EXPECT_STREQ("System", report.m_logFont.lfFaceName);
    EXPECT_EQ(6, report.m_nResizeZone);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), report.m_crHeader);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), report.m_crBack);
    EXPECT_EQ(5, report.GetSelectionStyle());
    EXPECT_EQ(0, report.GetFixedRows());
    EXPECT_EQ(0, report.GetFixedCols());
    // Creates the class through its runtime information, which needs a constructor without
    // arguments. The object comes from the heap and belongs to the caller, so the test deletes it.
    CObject* pMade = RUNTIME_CLASS(CZKGridRpt)->CreateObject();
    ASSERT_TRUE(pMade != NULL);
    EXPECT_TRUE(pMade->IsKindOf(RUNTIME_CLASS(CZKGridRpt)));
    delete pMade;
}
