// Layout, scrolling and painting: the extents of the visible rows and
// columns, the visible-cell list, the two paint passes through the
// off-screen bitmap, the selection drawn by inversion, the scroll bars,
// invalidation and the sizes while printing.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
// Stands for a line that is not laid out, and in RangeSpan for a range with nothing to show.
// Callers compare with 0, 0 to recognise it.
const ZKExtent kNoExtent = { 0, 0 };

// Stricter than an empty rectangle: 5, 5, 5, 5 is empty but not zero. The paint code takes a zero
// clip box to mean that no clip was given.
BOOL IsZeroRect(const RECT& rc)
{
    return rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0;
}

BOOL HasBorder(const CZKGridCellObject* pCell)
{
    // The low 16 bits of a side decide; a value with just higher bits set counts as no border.
    for (int side = 0; side < 4; ++side)
        if ((pCell->m_nBorders[side] & 0xFFFF) != 0)
            return TRUE;
    return FALSE;
}

void FreeExtentsFrom(CPtrArray& extents, int nKeep)
{
    // The array holds bare pointers to extents it owns, so they must be deleted before SetSize
    // drops them, or they would leak.
    for (INT_PTR i = nKeep; i < extents.GetSize(); ++i)
        delete (ZKExtent*)extents[i];
    if (nKeep < extents.GetSize())
        extents.SetSize(nKeep);
}

// Appends one extent, reusing the block already at that index.
void PutExtent(CPtrArray& extents, int nIndex, int nStart, int nEnd)
{
    // The index may be at most the current size, since a new block goes to the end whatever the
    // index says. RecalcLayout keeps to this by counting up from 0.
    ZKExtent* pExtent;
    if (nIndex < extents.GetSize())
        pExtent = (ZKExtent*)extents[nIndex];
    else
    {
        pExtent = new ZKExtent;
        extents.Add(pExtent);
    }
    pExtent->nStart = nStart;
    pExtent->nEnd = nEnd;
}

// The walk both passes share: along a row while the cells end left of the
// clip's and the grid's right edge, to the next row's head otherwise, and
// no further than the first row below the clip.
template <class Visit>
void WalkCells(CZKCellList& list, const RECT& clip, const RECT& grid, Visit visit)
{
    // Needs the list in row order and the row heads in step with it. A row above the clip costs a
    // single visit, because its first cell already leads on to the next head.
    int nListRow = 0;
    POSITION pos = list.GetHeadPosition();
    while (pos != NULL)
    {
        CZKGridCellObject* pCell = (CZKGridCellObject*)list.GetNext(pos);
        RECT rc;
        pCell->GetCellRect(&rc);
        visit(pCell, rc);
        if (rc.right < clip.right && rc.right < grid.right && rc.bottom >= clip.top)
        {
            if (rc.top >= clip.bottom)
                return;
        }
        else
            pos = list.GetRowHead(++nListRow);
    }
}
}

// ---- Visible indexes and extents ----

namespace
{
// One axis of the visible-index mapping: the fixed and frozen band shows
// from index 0, the scrolled part from the first visible row or column on.
int ToVisibleIndex(int n, int nBand, int nFirstVisible, int nVisible, INT_PTR nExtents)
{
    if (n < 0)
        return -1;
    int nIndex;
    if (n < nBand)
        nIndex = n;
    else if (n < nFirstVisible)
        return -1;
    else
        nIndex = n - nFirstVisible + nBand;
    // Both limits are tested because the visible count and the extent array are changed at
    // different moments of a layout; the index must suit both.
    if (nIndex >= nVisible || nIndex >= nExtents)
        return -1;
    return nIndex;
}
}

int CZKGridEngine::RowToVisibleIndex(int nRow)
{
    return ToVisibleIndex(nRow, m_nFixedRows + m_nFrozenRows, m_nFirstVisibleRow, m_nVisibleRows,
                          m_rowExtents.GetSize());
}

int CZKGridEngine::ColToVisibleIndex(int nCol)
{
    return ToVisibleIndex(nCol, m_nFixedCols + m_nFrozenCols, m_nFirstVisibleCol, m_nVisibleCols,
                          m_colExtents.GetSize());
}

ZKExtent CZKGridEngine::RowExtentAt(int nIndex) const
{
    // An index of -1 from the mapping above is accepted, so callers can chain the two without a
    // test in between.
    if (nIndex < 0 || nIndex >= m_rowExtents.GetSize())
        return kNoExtent;
    return *(const ZKExtent*)m_rowExtents[nIndex];
}

ZKExtent CZKGridEngine::ColExtentAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_colExtents.GetSize())
        return kNoExtent;
    return *(const ZKExtent*)m_colExtents[nIndex];
}

int CZKGridEngine::LastVisibleRow() const
{
    // With 8 visible rows, a band of 2 and first visible row 10, the last index 7 is row 15. This
    // row may be cut off by the window's edge. Without visible rows the result is -1.
    int nIndex = m_nVisibleRows - 1;
    int nBand = m_nFixedRows + m_nFrozenRows;
    return nIndex < nBand ? nIndex : nIndex + m_nFirstVisibleRow - nBand;
}

int CZKGridEngine::LastVisibleCol() const
{
    int nIndex = m_nVisibleCols - 1;
    int nBand = m_nFixedCols + m_nFrozenCols;
    return nIndex < nBand ? nIndex : nIndex + m_nFirstVisibleCol - nBand;
}

BOOL CZKGridEngine::HasOwnerWindow() const
{
    return m_pOwnerWnd != NULL && m_pOwnerWnd->m_hWnd != NULL;
}

// ---- Layout ----

void CZKGridEngine::RecalcLayout(const RECT* pArea)
{
    // A given area is measured without changing m_rcGrid. Without one the client area is used and
    // also becomes the grid rectangle, which RefreshCellList narrows afterwards; with neither area
    // nor window the old layout stays.
    RECT area;
    if (pArea != NULL)
        area = *pArea;
    else
    {
        if (!HasOwnerWindow())
            return;
        GetGridClientRect(&area);
        m_rcGrid = area;
    }
    m_nVisibleRows = 0;
    m_nVisibleCols = 0;
    // Assumed here and taken back by RefreshCellList when the last line turns out to be cut off.
    m_bAllRowsFit = TRUE;
    m_bAllColsFit = TRUE;

    int nBand = m_nFixedCols + m_nFrozenCols;
    int x = area.left;
    for (int index = 0;; ++index)
    {
        // The fixed and frozen columns come first under their own numbers, then the numbering
        // jumps to the first visible column.
        int col = index < nBand ? index : index + m_nFirstVisibleCol - nBand;
        // The test is on where a column starts, so one that is partly visible still counts. In an
        // area from 0 to 100, columns of 40 start at 0, 40 and 80; the next would start at 120 and
        // ends the loop.
        if (col >= m_nCols || x > area.right)
            break;
        int width = (int)GetColumnWidth(col, 0, -1);
        PutExtent(m_colExtents, index, x, x + width);
        x += width;
        ++m_nVisibleCols;
    }

    nBand = m_nFixedRows + m_nFrozenRows;
    int y = area.top;
    for (int index = 0;; ++index)
    {
        int row = index < nBand ? index : index + m_nFirstVisibleRow - nBand;
        if (row >= m_nRows || y > area.bottom)
            break;
        int height = (int)GetRowHeight(row, 0, -1);
        PutExtent(m_rowExtents, index, y, y + height);
        y += height;
        ++m_nVisibleRows;
    }
    // Extents were reused in place, so those left from a longer layout are freed once the new
    // counts are known.
    FreeExtentsFrom(m_colExtents, m_nVisibleCols);
    FreeExtentsFrom(m_rowExtents, m_nVisibleRows);
}

void CZKGridEngine::RefreshCellList(int nKind, int nArgument)
{
    // The cell objects may be deleted or replaced below, so no pointer to one of them may be kept.
    m_pTrackingCell = NULL;
    RecalcLayout(NULL);

    const int W = m_nVisibleCols;
    const int V = m_nVisibleRows;
    const int nRowBand = m_nFixedRows + m_nFrozenRows;
    const int nColBand = m_nFixedCols + m_nFrozenCols;
    CZKEngineCellList& list = m_cellList;
    list.m_pEngine = this;
    // Counted anew at each call, because the loops below change the number of rows while they test
    // it.
    auto heads = [&list] { return (int)list.m_rowHeads.GetSize(); };

    // Row-by-row changes are taken only where they give exactly what a
    // rebuild would: the same columns, the same bands, no rebuild asked for.
    BOOL bSameColumns = !m_bForceRebuild && !list.IsEmpty() && list.m_nColCount == W &&
                        list.m_nFirstCol == m_nFirstVisibleCol && list.m_nRowCount == heads() &&
                        m_nListRowBand == nRowBand && m_nListColBand == nColBand;
    BOOL bDone = FALSE;
    if (nKind == 1 && bSameColumns && V > nRowBand && heads() > nRowBand)
    {
        // Kind 1 is a scroll by one row, and -1 means downwards. The step is taken just when the
        // list really lags by one row, for example first row 10 in the list and 11 in the engine.
        if (nArgument == -1 && list.m_nFirstRow + 1 == m_nFirstVisibleRow)
        {
            // The first scrolled row goes, the band above it stays. As row heights differ, more
            // than one row may then be missing or left over at the bottom.
            list.RemoveRow(nRowBand);
            while (heads() > V)
                list.RemoveRow(heads() - 1);
            while (heads() < V)
                list.AppendRow();
            bDone = TRUE;
        }
        else if (nArgument != -1 && list.m_nFirstRow - 1 == m_nFirstVisibleRow)
        {
            // Room is made before the insertion: one row fewer than needed stays, and the new one
            // follows directly after the band.
            while (heads() > V - 1)
                list.RemoveRow(heads() - 1);
            list.InsertRow(nRowBand);
            while (heads() < V)
                list.AppendRow();
            bDone = TRUE;
        }
    }
    else if (nKind == 3 && bSameColumns && list.m_nFirstRow == m_nFirstVisibleRow && heads() == V - 1)
    {
        // Kind 3 adds one row at the bottom, which is right just when the list is exactly one row
        // short of the layout.
        list.AppendRow();
        bDone = TRUE;
    }
    else if (nKind == 4 && bSameColumns && list.m_nFirstRow == m_nFirstVisibleRow &&
             (heads() == V - 1 || heads() == V))
    {
        // Kind 4 tells that the row in nArgument is new, so the rows after it need new numbers as
        // well as new places.
        int index = RowToVisibleIndex(nArgument);
        // Inside the fixed or frozen band the scrolled rows would shift too.
        if (index >= nRowBand && index <= heads())
        {
            list.InsertRowRenumber(index);
            while (heads() > V)
                list.RemoveRow(heads() - 1);
            RecalcLayout(NULL);
            bDone = heads() == V;
        }
        // The rows moved: whatever could not follow them row by row is rebuilt.
        if (!bDone)
            m_bForceRebuild = TRUE;
    }
    else if (nKind == 4)
        m_bForceRebuild = TRUE;
    // Reached with any kind that had no cheaper step. A list that already matches the layout in
    // counts, first lines and bands is kept as it is.
    if (!bDone)
    {
        BOOL bCurrent = !m_bForceRebuild && !list.IsEmpty() && list.m_nColCount == W && list.m_nRowCount == V &&
                        heads() == V && list.m_nFirstCol == m_nFirstVisibleCol &&
                        list.m_nFirstRow == m_nFirstVisibleRow && m_nListRowBand == nRowBand &&
                        m_nListColBand == nColBand;
        if (!bCurrent)
        {
            list.m_nRowCount = V;
            list.m_nColCount = W;
            list.Rebuild();
        }
    }

    // These values describe the list as it now is; the next call compares them with the engine's
    // to choose between a step and a rebuild. They must be written on all paths, or a later step
    // would start from a wrong state.
    list.m_nRowCount = V;
    list.m_nColCount = W;
    list.m_nFirstRow = m_nListFirstRow = m_nFirstVisibleRow;
    list.m_nFirstCol = m_nListFirstCol = m_nFirstVisibleCol;
    m_nListRowBand = nRowBand;
    m_nListColBand = nColBand;
    m_bForceRebuild = FALSE;

    // Grid rectangle: the visible cells, clipped to the client area.
    if (list.IsEmpty() || V == 0 || W == 0)
        SetRectEmpty(&m_rcGrid);
    else
    {
        m_rcGrid.left = ColExtentAt(0).nStart;
        m_rcGrid.top = RowExtentAt(0).nStart;
        m_rcGrid.right = ColExtentAt(W - 1).nEnd;
        m_rcGrid.bottom = RowExtentAt(V - 1).nEnd;
        if (HasOwnerWindow())
        {
            RECT client;
            GetGridClientRect(&client);
            // A last column ending at 520 in a client area of 500 is cut to 500, and the flag then
            // keeps the horizontal scroll bar in use.
            if (client.right < m_rcGrid.right)
            {
                m_rcGrid.right = client.right;
                m_bAllColsFit = FALSE;
            }
            if (client.bottom < m_rcGrid.bottom)
            {
                m_rcGrid.bottom = client.bottom;
                m_bAllRowsFit = FALSE;
            }
        }
    }
    // The first three areas follow the new right and bottom edges at once. Their left and top
    // edges depend on the header sizes and are left to RecalcMetrics.
    for (int band = 0; band < 3; ++band)
    {
        m_rcBands[band].right = m_rcGrid.right;
        m_rcBands[band].bottom = m_rcGrid.bottom;
    }

    if (m_bHorzScrollBar)
    {
        // With everything in view the bar is hidden, or kept but disabled if m_nKeepScrollBars
        // asks for it. Its values follow the Windows constants: 0 horizontal, 1 vertical, 3 both.
        if (m_bAllColsFit && W >= m_nCols)
            ShowGridScrollBar(SB_HORZ, m_nKeepScrollBars == 3 || m_nKeepScrollBars == 0, FALSE);
        else
            ShowGridScrollBar(SB_HORZ, TRUE, TRUE);
    }
    if (m_bVertScrollBar)
    {
        if (!m_bAllRowsFit || V < m_nRows)
            ShowGridScrollBar(SB_VERT, TRUE, TRUE);
        else
            ShowGridScrollBar(SB_VERT, m_nKeepScrollBars == 3 || m_nKeepScrollBars == 1, FALSE);
    }
}

// Derives the six areas of m_rcBands from m_rcGrid and the sizes of the fixed and frozen lines, so
// it needs an up-to-date grid rectangle. Without a device context the default sizes are kept and
// just the areas are computed.
void CZKGridEngine::RecalcMetrics(CDC* pDC)
{
    if (pDC != NULL && pDC->m_hDC != NULL)
        RecalcDefaultSizes(pDC);

    int nFixedRowsHeight = 0, nBandRowsHeight = 0;
    for (int row = 0; row < m_nFixedRows + m_nFrozenRows; ++row)
    {
        int height = (int)GetRowHeight(row, 0, -1);
        // Fixed lines count in both sums, frozen ones just in the band's.
        if (row < m_nFixedRows)
            nFixedRowsHeight += height;
        nBandRowsHeight += height;
    }
    int nFixedColsWidth = 0, nBandColsWidth = 0;
    for (int col = 0; col < m_nFixedCols + m_nFrozenCols; ++col)
    {
        int width = (int)GetColumnWidth(col, 0, -1);
        if (col < m_nFixedCols)
            nFixedColsWidth += width;
        nBandColsWidth += width;
    }

    RECT& noFixedCols = m_rcBands[0];
    RECT& noFixedRows = m_rcBands[1];
    RECT& data = m_rcBands[2];
    RECT& noBandCols = m_rcBands[3];
    RECT& noBandRows = m_rcBands[4];
    RECT& scrollable = m_rcBands[5];
    // In a grid from 0, 0 to 500, 300 with a fixed row of 20, a frozen row of 15 and a fixed
    // column of 40, the data area starts at 40, 20 and the scrollable one at 40, 35.
    noFixedCols = noFixedRows = noBandCols = noBandRows = m_rcGrid;
    noFixedRows.top += nFixedRowsHeight;
    noBandRows.top += nBandRowsHeight;
    noFixedCols.left += nFixedColsWidth;
    noBandCols.left += nBandColsWidth;
    // Both bands share the grid's right and bottom: their overlap starts at
    // the one's left and the other's top even when one of them is empty.
    data.left = noFixedCols.left;
    data.top = noFixedRows.top;
    data.right = ::IsRectEmpty(&noFixedCols) ? noFixedRows.right : noFixedCols.right;
    data.bottom = ::IsRectEmpty(&noFixedCols) ? noFixedRows.bottom : noFixedCols.bottom;
    if (!::IntersectRect(&scrollable, &noBandCols, &noBandRows))
        SetRectEmpty(&scrollable);
    // The extra pixel comes last, so that the data and scrollable areas computed from these two do
    // not take it over.
    noFixedCols.right += 1;
    noBandCols.right += 1;
}

// ---- Cell rectangles ----

CZKGridCellObject* CZKGridEngine::GetCellObjectAt(int nRow, int nCol)
{
    // NULL for a cell that is scrolled off or beyond the layout, though the row and column may
    // well exist in the grid.
    int row = RowToVisibleIndex(nRow);
    int col = ColToVisibleIndex(nCol);
    if (row == -1 || col == -1)
        return NULL;
    return m_cellList.GetCell(row, col);
}

RECT CZKGridEngine::GetCellRect(int nRow, int nCol)
{
    // Stays zero for a cell that is not in the visible list; callers test for an empty rectangle.
    RECT rc = { 0, 0, 0, 0 };
    if (CZKGridCellObject* pCell = GetCellObjectAt(nRow, nCol))
        pCell->GetCellRect(&rc);
    return rc;
}

RECT CZKGridEngine::GetVisibleCellRect(int nRow, int nCol, CDC* pDC)
{
    RECT rc = GetCellRect(nRow, nCol);
    RECT result = { 0, 0, 0, 0 };
    if (::IsRectEmpty(&rc))
        return result;
    // Leaves the grid lines out of the current-cell frame: a cell at 100, 50, 180, 70 gives 102,
    // 52, 179, 69. Drawing and removing the frame both use this result, so it must not change
    // between the two.
    rc.left += 2;
    rc.top += 2;
    rc.right -= 1;
    rc.bottom -= 1;
    const RECT* pBound = &m_rcGrid;
    // The frame is kept to the area the selection mode works in, so it does not reach into a
    // header.
    if (m_bSelCells)
        pBound = &m_rcBands[2];
    else if (m_bSelCols)
        pBound = &m_rcBands[0];
    else if (m_bSelRows)
        pBound = &m_rcBands[1];
    if (!::IntersectRect(&result, &rc, pBound))
        SetRectEmpty(&result);
    return result;
}

RECT CZKGridEngine::GetCellFrameRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC)
{
    // GDI leaves out the right and bottom edge, so one more pixel puts the outline on the line
    // shared with the next cell: cells 100 to 180 and 180 to 240 get frames 100 to 181 and 180 to
    // 241, both with column 180.
    RECT rc = { nLeft, nTop, nRight + 1, nBottom + 1 };
    return rc;
}

RECT CZKGridEngine::GetCellTextRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC)
{
    RECT rc = GetCellFrameRect(nLeft, nTop, nRight, nBottom, pDC);
    // Counted from the frame, which is one pixel larger than the cell: a cell at 100, 50, 180, 70
    // leaves 102, 52, 178, 70 for its text.
    rc.left += 2;
    rc.top += 2;
    rc.right -= 3;
    rc.bottom -= 1;
    return rc;
}

// ---- Device contexts and drawing objects ----

void CZKGridEngine::PrepareDC(CDC* pDC)
{
    ::SetMapMode(pDC->m_hDC, m_nMapMode);
    // The font stays selected after the return. It must be selected out again before m_font is
    // deleted, as CreateDrawingObjects does.
    if (m_font.m_hObject != NULL)
        ::SelectObject(pDC->m_hDC, m_font.m_hObject);
}

void CZKGridEngine::PreparePrinterDC(CDC* pDC)
{
    PrepareDC(pDC);
}

void CZKGridEngine::CreateDrawingObjects(CDC* pDC, const LOGFONT* pLogFont, int nPointSize)
{
    m_nVertGridLineWidth = 1;
    m_nHorzGridLineWidth = 1;
    LOGFONT logFont = *pLogFont;   // the caller's may be our own
    ::SelectObject(pDC->m_hDC, ::GetStockObject(SYSTEM_FONT));
    // The stock font selected just before frees m_font from this device context, since a font
    // should not be deleted while it is selected.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&logFont);
    if (m_font.m_hObject != NULL)
        ::SelectObject(pDC->m_hDC, m_font.m_hObject);
    m_gridPen.DeleteObject();
    m_gridPen.CreatePen(PS_SOLID, 1, m_crGridLine);
    m_backBrush.DeleteObject();
    m_backBrush.CreateSolidBrush(m_crBack);
    m_headerBrush.DeleteObject();
    m_headerBrush.CreateSolidBrush(m_crHeader);
    // In this mode column widths are counted in characters of the font, so a default measured with
    // the old font is dropped before the metrics are computed.
    if (m_nSizeUnitMode == 1)
        m_nDefColWidth = 0;
    RecalcMetrics(pDC);
}

// ---- Painting ----

void CZKGridEngine::SetRowMarks()
{
    // One mark for each visible row, present just during a paint: both paint methods fill the
    // array at the start and empty it at the end.
    m_rowMarks.SetSize(m_nVisibleRows);
    for (int i = 0; i < m_nVisibleRows; ++i)
        m_rowMarks[i] = 1;
}

// Returns the part of the clip box inside the client area, and the raw box through pFirstClip,
// which Paint still needs to see whether it reached below the client.
RECT CZKGridEngine::PaintClip(CDC* pDC, RECT* pFirstClip)
{
    RECT client;
    GetGridClientRect(&client);
    RECT clip;
    pDC->GetClipBox(pFirstClip);
    if (!IsZeroRect(*pFirstClip))
    {
        if (!::IntersectRect(&clip, pFirstClip, &client))
            SetRectEmpty(&clip);
    }
    else
        clip = client;
    return clip;
}

// Plain backgrounds of neighbouring cells of one row, one colour and one pen,
// drawn by a single Rectangle and one call for the lines between them: the
// pixels are those of a Rectangle per cell, at a fraction of the calls. Cells
// drawn otherwise end the run first, so that everything lands in list order.
struct ZKBackgroundRun
{
    HDC hDC;
    // Compared by handle, to recognise the thin grid pen among the pens that cells pass in.
    HGDIOBJ hGridPen;
    const CZKGridCellObject* pCell;   // the cell whose background may join
    RECT rc;                          // the union of the frames
    COLORREF crBack;
    HGDIOBJ hPen;
    std::vector<POINT> lines;         // pairs: the edges between the cells
    // One entry of 2 for each line, because PolyPolyline wants the number of points of each piece.
    std::vector<DWORD> counts;

    // Draws what has been gathered and empties the run, so a second call does nothing. It must run
    // before anything else is painted over the same cells, and once more at the end of the pass.
    void Flush()
    {
        if (::IsRectEmpty(&rc))
            return;
        const COLORREF crOldBrush = ::SetDCBrushColor(hDC, crBack);
        const HGDIOBJ hDCBrush = ::GetStockObject(DC_BRUSH);
        // The old object is noted just when a change was needed; NULL later means that there is
        // nothing to select back.
        const HGDIOBJ hOldBrush = ::GetCurrentObject(hDC, OBJ_BRUSH) != hDCBrush ? ::SelectObject(hDC, hDCBrush) : NULL;
        const HGDIOBJ hOldPen = ::GetCurrentObject(hDC, OBJ_PEN) != hPen ? ::SelectObject(hDC, hPen) : NULL;
        ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
        // The rectangle draws the outer edges, these lines the ones between the cells that a
        // separate rectangle for each cell would have drawn.
        if (!lines.empty())
            ::PolyPolyline(hDC, lines.data(), counts.data(), (DWORD)counts.size());
        if (hOldPen != NULL)
            ::SelectObject(hDC, hOldPen);
        if (hOldBrush != NULL)
            ::SelectObject(hDC, hOldBrush);
        ::SetDCBrushColor(hDC, crOldBrush);
        ::SetRectEmpty(&rc);
        lines.clear();
        counts.clear();
    }
};

namespace
{
// Whether a virtual call of DrawBackground reaches the base drawing: GCC
// gives the function of a bound member pointer. A class with a drawing of
// its own is drawn cell by cell.
BOOL DrawsPlainBackground(CZKGridCellObject* pCell)
{
    typedef void (*DrawFn)(CZKGridCellObject*, CDC*, RECT*);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    return (DrawFn)(pCell->*(&CZKGridCellObject::DrawBackground)) == (DrawFn)(&CZKGridCellObject::DrawBackground);
#pragma GCC diagnostic pop
}
}

BOOL CZKGridEngine::QueueCellBackground(CZKGridCellObject* pCell, const CDC* pDC, const RECT* pFrame, HGDIOBJ hPen,
                                        COLORREF crBack)
{
    ZKBackgroundRun* pRun = m_pBackgroundRun;
    // TRUE means that the run has taken the background and will draw it later, FALSE that the
    // caller must draw it now. PaintCells names the one cell that may join, so a call for another
    // cell is refused.
    if (pRun == NULL || pCell == NULL || pRun->pCell != pCell)
        return FALSE;
    // A wide pen's lines spread into the neighbours: only 1-pixel lines or none
    // come out the same; and a frame this small is mostly outline.
    const BOOL bThinPen = hPen != NULL && hPen == pRun->hGridPen && m_nVertGridLineWidth <= 1;
    if ((!bThinPen && (hPen == NULL || hPen != ::GetStockObject(NULL_PEN))) || pDC == NULL ||
        pDC->m_hDC != pRun->hDC || pFrame->right - pFrame->left < 3 || pFrame->bottom - pFrame->top < 3)
    {
        // The caller is about to draw by itself, so the backgrounds gathered so far must land
        // before it.
        pRun->Flush();
        return FALSE;
    }
    RECT& rc = pRun->rc;
    // The next cell's frame starts on the last column of the previous one.
    const BOOL bJoins = !::IsRectEmpty(&rc) && pRun->crBack == crBack && pRun->hPen == hPen &&
                        rc.top == pFrame->top && rc.bottom == pFrame->bottom && pFrame->left == rc.right - 1;
    if (!bJoins)
    {
        // A cell with another colour, pen or height, or one that does not touch the run, ends it
        // and starts a new one with its own frame.
        pRun->Flush();
        rc = *pFrame;
        pRun->crBack = crBack;
        pRun->hPen = hPen;
        return TRUE;
    }
    if (hPen != ::GetStockObject(NULL_PEN))
    {
        POINT top = { pFrame->left, pFrame->top };
        // GDI lines leave out their end point, so ending at the frame's bottom covers exactly its
        // last pixel row.
        POINT bottom = { pFrame->left, pFrame->bottom };
        pRun->lines.push_back(top);
        pRun->lines.push_back(bottom);
        pRun->counts.push_back(2);
    }
    // Frames 100 to 181 and 180 to 241 make one run from 100 to 241 with a line at 180.
    rc.right = pFrame->right;
    return TRUE;
}

void CZKGridEngine::PaintCells(CDC* pDraw, CDC* pTarget, const RECT& clip, BOOL bRuns)
{
    // Backgrounds first, so that no cell's fill covers a neighbour's
    // border or text.
    int nSaved = pTarget->SaveDC();
    ZKBackgroundRun run;
    run.hDC = pDraw->m_hDC;
    run.hGridPen = m_gridPen.m_hObject;
    run.pCell = NULL;
    ::SetRectEmpty(&run.rc);
    run.crBack = 0;
    run.hPen = NULL;
    // Runs are measured in pixels: only an unscaled DC.
    if (bRuns && run.hGridPen != NULL && ::GetMapMode(run.hDC) == MM_TEXT && ::GetGraphicsMode(run.hDC) == GM_COMPATIBLE)
        m_pBackgroundRun = &run;
    // The run is a local variable, while the engine keeps its address. The guard clears that
    // address even if a cell's drawing throws.
    struct RunGuard
    {
        ZKBackgroundRun*& pRun;
        ~RunGuard() { pRun = NULL; }
    } guard = { m_pBackgroundRun };
    WalkCells(m_cellList, clip, m_rcGrid, [&](CZKGridCellObject* pCell, const RECT& rc) {
        // Hidden lines and cells outside the clip are left out here rather than in the walk, which
        // visits some cells beyond the clip.
        if (!::RectVisible(pDraw->m_hDC, &rc) || IsRowHidden(pCell->m_nRow, -1) || IsColumnHidden(pCell->m_nCol, -1))
            return;
        RECT frame = GetCellFrameRect(rc.left, rc.top, rc.right, rc.bottom, pDraw);
        if (m_pBackgroundRun != NULL)
        {
            // A cell with its own drawing may paint at once, so the run is flushed before it to
            // keep the order.
            if (DrawsPlainBackground(pCell))
                run.pCell = pCell;
            else
                run.Flush();
        }
        pCell->DrawBackground(pDraw, &frame);
        // The permission ends with the call, so a background drawn at another time is not taken
        // into the run.
        run.pCell = NULL;
    });
    // The last run has no following cell to end it. It is drawn before the device context is
    // restored, because both may use the same one.
    if (m_pBackgroundRun != NULL)
        run.Flush();
    m_pBackgroundRun = NULL;
    pTarget->RestoreDC(nSaved);

    // The grid's font stays selected across the texts, as PrepareDC leaves it on
    // the window: a cell selecting it again and back then costs no font change.
    const HGDIOBJ hOldFont = m_font.m_hObject != NULL ? ::SelectObject(pDraw->m_hDC, m_font.m_hObject) : NULL;
    WalkCells(m_cellList, clip, m_rcGrid, [&](CZKGridCellObject* pCell, const RECT& rc) {
        BOOL bBorder = HasBorder(pCell);
        // Borders reach one pixel beyond the cell, so a cell just outside the clip may still have
        // a visible border.
        RECT test = rc;
        if (bBorder)
            ::InflateRect(&test, 1, 1);
        if (!::RectVisible(pTarget->m_hDC, &test) || IsRowHidden(pCell->m_nRow, -1) ||
            IsColumnHidden(pCell->m_nCol, -1))
            return;
        // Cells draw on the drawing DC: the target's state needs saving only
        // when it is the one drawn on.
        int nCellSaved = pDraw == pTarget ? pTarget->SaveDC() : 0;
        RECT cell = rc;
        RECT text = GetCellTextRect(rc.left, rc.top, rc.right, rc.bottom, pDraw);
        RECT frame = GetCellFrameRect(rc.left, rc.top, rc.right, rc.bottom, pDraw);
        // Borders go first, so the text is not cut by them.
        if (bBorder)
            pCell->DrawBorders(pDraw, &cell);
        if (::RectVisible(pTarget->m_hDC, &text))
            pCell->DrawText(pDraw, pCell->m_nRow, pCell->m_nCol, &frame, &text);
        if (nCellSaved != 0)
            pTarget->RestoreDC(nCellSaved);
    });
    if (hOldFont != NULL)
        ::SelectObject(pDraw->m_hDC, hOldFont);
}

void CZKGridEngine::FillStrips(CDC* pDC, const RECT& client)
{
    // The strip starts behind the grid's last line, so the line stays. When the cells fill the
    // window the strip comes out empty or inverted, and FillBackground ignores it.
    RECT right = { m_rcGrid.right + m_nVertGridLineWidth, client.top, client.right, client.bottom };
    FillBackground(&right, pDC);
    RECT below = { client.left, m_rcGrid.bottom + m_nHorzGridLineWidth, client.right, client.bottom };
    FillBackground(&below, pDC);
}

BOOL CZKGridEngine::EnsureOffscreenBitmap(CDC* pTarget, const RECT& client)
{
    // The 8 spare pixels hold the shift of up to 7 that Paint adds to keep patterns aligned.
    int cx = client.right - client.left + 8;
    int cy = client.bottom - client.top + 8;
    if (m_pOffscreenBitmap != NULL)
    {
        BITMAP bm;
        // A bitmap smaller than the client (a size change that did not come
        // through the size handler) would leave part of the grid unpainted.
        if (m_pOffscreenBitmap->GetBitmap(&bm) != 0 && bm.bmWidth >= cx && bm.bmHeight >= cy)
            return TRUE;
        delete m_pOffscreenBitmap;
        m_pOffscreenBitmap = NULL;
    }
    // Stored in the member just after it was created, so a failure leaves NULL behind and Paint
    // draws directly on the target.
    CBitmap* pBitmap = new CBitmap;
    if (!pBitmap->CreateCompatibleBitmap(pTarget, cx, cy))
    {
        delete pBitmap;
        return FALSE;
    }
    m_pOffscreenBitmap = pBitmap;
    return TRUE;
}

// Draws backgrounds, borders and texts into the off-screen bitmap and copies the clip to the
// target in one step, which avoids flicker. If the memory device context or the bitmap cannot be
// had, the same code draws on the target itself. The selection is not drawn here.
void CZKGridEngine::Paint(CDC* pDC)
{
    if (pDC == NULL || pDC->m_hDC == NULL)
        return;
    SetRowMarks();
    RECT client;
    GetGridClientRect(&client);
    RECT firstClip;
    RECT clip = PaintClip(pDC, &firstClip);

    // Patterns stay aligned to 8 pixels across scrolling.
    m_nVertScrollPixels = std::abs(m_nVertScrollPixels);
    m_nHorzScrollPixels = std::abs(m_nHorzScrollPixels);
    // With 13 pixels scrolled and the clip at 50, 63 % 8 = 7, so the bitmap's first row stands for
    // y = 43 and the clip starts at row 7 in it.
    int dy = (m_nVertScrollPixels + clip.top) % 8;
    int dx = (m_nHorzScrollPixels + clip.left) % 8;
    int originY = clip.top - dy;
    int originX = clip.left - dx;

    CDC memDC;
    HGDIOBJ hOldBitmap = NULL;
    CDC* pDraw = pDC;
    if (m_bUseOffscreen && memDC.CreateCompatibleDC(NULL))
    {
        if (EnsureOffscreenBitmap(pDC, client))
            hOldBitmap = ::SelectObject(memDC.m_hDC, m_pOffscreenBitmap->m_hObject);
        if (hOldBitmap != NULL)
            pDraw = &memDC;
    }

    HDC hDraw = pDraw->m_hDC;
    ::SelectClipRgn(hDraw, NULL);
    if (pDraw == &memDC)
    {
        ::PatBlt(hDraw, 0, 0, clip.right - originX, clip.bottom - originY, WHITENESS);
        ::SetWindowOrgEx(hDraw, originX, originY, NULL);
    }
    // Selected mainly to learn the old brush, which is put back at the end whichever brush is in
    // use by then.
    HGDIOBJ hOldBrush = ::SelectObject(hDraw, ::GetStockObject(NULL_BRUSH));
    HGDIOBJ hOldPen = NULL;
    m_gridPen.DeleteObject();
    if (m_gridPen.CreatePen(PS_SOLID, m_nVertGridLineWidth, m_crGridLine))
        hOldPen = ::SelectObject(hDraw, m_gridPen.m_hObject);
    if (m_backBrush.m_hObject != NULL)
        ::SelectObject(hDraw, m_backBrush.m_hObject);
    ::SetBkColor(hDraw, m_crBack);
    ::SetTextColor(hDraw, m_crText);

    // On a printer each background is drawn by itself, and the white strips around the grid are
    // left out.
    PaintCells(pDraw, pDC, clip, !pDC->IsPrinting());
    if (!pDC->IsPrinting())
        FillStrips(pDraw, client);

    // The pen is recreated by the next paint: it must not stay selected.
    if (hOldPen != NULL)
        ::SelectObject(hDraw, hOldPen);
    ::SelectObject(hDraw, hOldBrush);
    if (pDraw == &memDC)
    {
        // The saved state undoes the clip exclusion below, which keeps the copy from touching what
        // lies under the client area.
        int nSaved = pDC->SaveDC();
        if (firstClip.bottom > client.bottom && !IsZeroRect(firstClip))
            pDC->ExcludeClipRect(firstClip.left, client.bottom, firstClip.right, firstClip.bottom);
        ::SetWindowOrgEx(hDraw, 0, 0, NULL);
        ::BitBlt(pDC->m_hDC, clip.left, clip.top, clip.right - clip.left + dx, clip.bottom - clip.top + dy, hDraw,
                 dx, dy, SRCCOPY);
        ::SelectObject(hDraw, hOldBitmap);
        // The old bitmap was selected back just before, so the engine's bitmap outlives this
        // device context and can be selected again by the next paint.
        memDC.DeleteDC();
        pDC->RestoreDC(nSaved);
    }
    m_rowMarks.RemoveAll();
}

void CZKGridEngine::FillBackground(const RECT* pRect, CDC* pDC)
{
    // Covers the strips that come out empty or with their edges swapped because the grid reaches
    // the window's edge.
    if (pRect->right <= pRect->left || pRect->bottom <= pRect->top)
        return;
    HBRUSH hWhite = ::CreateSolidBrush(RGB(255, 255, 255));
    ::FillRect(pDC->m_hDC, pRect, hWhite);
    ::DeleteObject(hWhite);
}

// Paints the same cells as Paint without the bitmap between, straight on the given device context,
// and adds the outer border. The colours and the brush stay selected afterwards.
void CZKGridEngine::PaintDirect(CDC* pDC)
{
    if (pDC == NULL || pDC->m_hDC == NULL)
        return;
    SetRowMarks();
    RECT client;
    GetGridClientRect(&client);
    RECT firstClip;
    RECT clip = PaintClip(pDC, &firstClip);
    HDC hDC = pDC->m_hDC;
    if (m_backBrush.m_hObject != NULL)
        ::SelectObject(hDC, m_backBrush.m_hObject);
    ::SetBkColor(hDC, m_crBack);
    ::SetTextColor(hDC, m_crText);

    PaintCells(pDC, pDC, clip);
    if (m_bBorder)
    {
        // The null brush keeps the rectangle from filling over the cells. Its outline lies one
        // pixel outside the grid, and with 1-pixel grid lines the strips filled next start beyond
        // it.
        HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(hDC, m_rcGrid.left - 1, m_rcGrid.top - 1, m_rcGrid.right + 1, m_rcGrid.bottom + 1);
        ::SelectObject(hDC, hOldBrush);
    }
    FillStrips(pDC, client);
    m_rowMarks.RemoveAll();
}

// ---- Selection drawn by inversion ----

// One axis of a range's screen rectangle. The rows and the columns follow
// the same cases; the columns differ in where they add the extra pixels.
ZKExtent CZKGridEngine::RangeSpan(BOOL bRows, int nFirst, int nLast)
{
    // F counts the fixed lines, Z the frozen ones, and S is the first scrolled line in view.
    const int F = bRows ? m_nFixedRows : m_nFixedCols;
    const int Z = bRows ? m_nFrozenRows : m_nFrozenCols;
    const int S = bRows ? m_nFirstVisibleRow : m_nFirstVisibleCol;
    const int nVisible = bRows ? m_nVisibleRows : m_nVisibleCols;
    const int nLastVisible = bRows ? LastVisibleRow() : LastVisibleCol();
    const BOOL bRowStyle = (m_nSelectionStyle & 2) != 0;
    // The first line that can show a selection below the headers: a frozen one if there are any,
    // otherwise the first scrolled one.
    const int R0 = Z > 0 ? F : S;
    auto extentOf = [&](int n) {
        return bRows ? RowExtentAt(RowToVisibleIndex(n)) : ColExtentAt(ColToVisibleIndex(n));
    };
    auto firstExtent = [&] { return bRows ? RowExtentAt(0) : ColExtentAt(0); };
    auto lastExtent = [&] { return bRows ? RowExtentAt(nVisible - 1) : ColExtentAt(nVisible - 1); };
    // Rows lose their 2 extra pixels in row style; columns only in the
    // frozen cases.
    const int nRowExtra = bRowStyle ? 0 : 2;
    const int nFrozenExtra = nRowExtra;
    const int nPlainExtra = bRows ? nRowExtra : 2;

    ZKExtent span = kNoExtent;
    // A range ending directly before R0 is let through, because its extra pixels still reach into
    // the first line.
    if (nVisible <= 0 || nLast < R0 - 1 || nFirst > nLastVisible)
        return span;
    // A range that starts in a header, as whole rows and columns do with their 0, spans the full
    // visible length.
    if (nFirst < F)
    {
        span.nStart = firstExtent().nStart;
        span.nEnd = lastExtent().nEnd;
        return span;
    }
    // What is left of a range ending one line before the view is its overlap: with S = 10, a range
    // 6 to 9 and row 10 starting at 20, the rows give 20 to 22.
    if (Z == 0 && nLast == S - 1)
    {
        span.nStart = extentOf(S).nStart;
        span.nEnd = span.nStart + nPlainExtra;
        return span;
    }
    if (Z > 0 && nFirst >= F + Z)
    {
        if (nLast == S - 1)
        {
            span.nStart = extentOf(S).nStart;
            span.nEnd = span.nStart + nFrozenExtra;
            return span;
        }
        // Wholly scrolled off behind the frozen band: nothing to show.
        if (nLast < S - 1)
            return span;
        if (nFirst < S)
        {
            // The start is scrolled off, so the visible part begins where the scrolled lines
            // begin.
            span.nStart = extentOf(S).nStart;
            span.nEnd = nLast < nLastVisible ? extentOf(nLast).nEnd + nFrozenExtra
                                              : lastExtent().nEnd + (bRows ? 1 : 0);
            return span;
        }
    }
    // One pixel before the first line takes in the grid line shared with the line before. Rows 12
    // to 14 lying at 60 to 120, with S = 10, nothing frozen and no row style, give 59 to 122; in
    // row style they give 60 to 120.
    if (nFirst > R0)
        span.nStart = extentOf(nFirst).nStart - (bRows ? (bRowStyle ? 0 : 1) : 1);
    else
        span.nStart = extentOf(R0).nStart;
    if (nLast < nLastVisible)
    {
        // A range that ends among the scrolled-off rows ends with the
        // frozen band.
        int nEndRow = Z > 0 && nLast >= F + Z && nLast < S ? F + Z - 1 : nLast;
        span.nEnd = extentOf(nEndRow).nEnd + nPlainExtra;
    }
    else
        span.nEnd = lastExtent().nEnd + (bRows ? 1 : 0);
    return span;
}

ZKExtent CZKGridEngine::GetRowSpan(const RECT* pRange, CDC* pDC)
{
    return RangeSpan(TRUE, pRange->top, pRange->bottom);
}

ZKExtent CZKGridEngine::GetColumnSpan(const RECT* pRange, CDC* pDC)
{
    return RangeSpan(FALSE, pRange->left, pRange->right);
}

RECT CZKGridEngine::GetRangeRect(CDC* pDC, int nIndex)
{
    RECT result = { 0, 0, 0, 0 };
    if (nIndex < 0 || nIndex >= m_selRanges.GetSize() || m_selRanges[nIndex] == NULL)
        return result;
    const RECT* pRange = (const RECT*)m_selRanges[nIndex];
    // A range of four -1 values stands for no cells at all.
    if (pRange->left == -1 && pRange->top == -1 && pRange->right == -1 && pRange->bottom == -1)
        return result;
    ZKExtent rows = GetRowSpan(pRange, pDC);
    ZKExtent cols = GetColumnSpan(pRange, pDC);
    // A range is shown just when it has a part in view on both axes; otherwise the caller gets an
    // empty rectangle.
    if ((rows.nStart == 0 && rows.nEnd == 0) || (cols.nStart == 0 && cols.nEnd == 0))
        return result;
    result.left = cols.nStart;
    result.top = rows.nStart;
    result.right = cols.nEnd;
    result.bottom = rows.nEnd;
    return result;
}

// Stores the new range and inverts just the pixels that changed. This relies on the old range
// being inverted on the screen at this moment; the stored value must not be changed separately
// from its drawing.
void CZKGridEngine::SetRangeRect(const RECT* pRange, int nIndex)
{
    if (pRange == NULL || nIndex < 0 || nIndex >= m_selRanges.GetSize() || m_selRanges[nIndex] == NULL)
        return;
    if (!HasOwnerWindow())
    {
        *(RECT*)m_selRanges[nIndex] = *pRange;
        return;
    }
    CZKGridDC dc(this);
    RECT oldRect = GetRangeRect(&dc, nIndex);
    *(RECT*)m_selRanges[nIndex] = *pRange;
    // The rectangle is computed from the stored range, so it has to be taken once before and once
    // after the assignment.
    RECT newRect = GetRangeRect(&dc, nIndex);
    if (!m_bShowSelection || ::EqualRect(&oldRect, &newRect))
        return;
    RECT both;
    ::UnionRect(&both, &oldRect, &newRect);
    const RECT* pLarger = NULL;
    const RECT* pSmaller = NULL;
    // When the union equals one of the two, that one contains the other, and the change may be a
    // single rectangle. Growing from 0 to 100 to 0 to 140 at the same height leaves 100 to 140.
    if (::EqualRect(&both, &newRect))
        pLarger = &newRect, pSmaller = &oldRect;
    else if (::EqualRect(&both, &oldRect))
        pLarger = &oldRect, pSmaller = &newRect;
    RECT diff;
    if (pLarger != NULL)
    {
        ::SubtractRect(&diff, pLarger, pSmaller);
        // SubtractRect returns the larger rectangle unchanged when the rest is no rectangle. That
        // result is right just when the smaller one is empty.
        if (::IsRectEmpty(pSmaller) || !::EqualRect(&diff, pLarger))
        {
            InvertSelectionRect(&dc, &diff, 0);
            return;
        }
    }
    // The change is not one rectangle (grown in both directions, or moved):
    // the larger one inverted whole would leave the other's pixels wrong.
    // Both inverted give exactly the change, the overlap inverted twice.
    InvertSelectionRect(&dc, &oldRect, 0);
    InvertSelectionRect(&dc, &newRect, 0);
}

void CZKGridEngine::InvertSelectionRect(CDC* pDC, const RECT* pRect, int nFlag)
{
    if (!m_bShowSelection || pRect == NULL)
        return;
    RECT rc;
    // Cut to the grid, so the extra pixels of a range never invert anything outside it. A second
    // call with the same rectangle takes the selection away again.
    if (::IntersectRect(&rc, pRect, &m_rcGrid))
        ::InvertRect(pDC->m_hDC, &rc);
}

void CZKGridEngine::InvertCellRect(CDC* pDC, const RECT* pRect, int nFlag)
{
    // The frame has a switch of its own, which DragSelectSingleRow turns off while it changes the
    // row.
    if (!m_bShowCurrentFrame || pRect == NULL || !::RectVisible(pDC->m_hDC, pRect))
        return;
    RECT rc;
    if (::IntersectRect(&rc, pRect, &m_rcGrid))
        ::InvertRect(pDC->m_hDC, &rc);
}

// Inverts the ranges and then the current cell on top of freshly painted cells. On cells that are
// already inverted it would remove the selection instead.
void CZKGridEngine::DrawSelection(CDC* pDC)
{
    for (int i = 0; i < (int)m_selRanges.GetSize(); ++i)
    {
        RECT rc = GetRangeRect(pDC, i);
        if (!::IsRectEmpty(&rc) && ::RectVisible(pDC->m_hDC, &rc))
            InvertSelectionRect(pDC, &rc, 0);
    }
    // The frame shows while the grid has the focus or m_pControlCell is set.
    if (m_bHasFocus || m_pControlCell != NULL)
    {
        RECT frame = GetVisibleCellRect(m_nCurrentRow, m_nCurrentCol, pDC);
        if (!::IsRectEmpty(&frame) && ::RectVisible(pDC->m_hDC, &frame))
            InvertCellRect(pDC, &frame, 0);
    }
}

// Switches the drawn selection on or off. It is called in pairs around a change of the ranges:
// once with the old ones, once with the new.
void CZKGridEngine::InvertAllRanges()
{
    if (!HasOwnerWindow())
        return;
    CZKGridDC dc(this);
    for (int i = 0; i < (int)m_selRanges.GetSize(); ++i)
    {
        RECT rc = GetRangeRect(&dc, i);
        if (!::IsRectEmpty(&rc))
            InvertSelectionRect(&dc, &rc, 0);
    }
}

void CZKGridEngine::InvertFocusCell()
{
    // Comes in pairs too: before the current cell changes, to remove the frame, and after it, to
    // draw the new one.
    if (!m_bShowCurrentFrame || !m_bHasFocus || !HasOwnerWindow())
        return;
    CZKGridDC dc(this);
    RECT frame = GetVisibleCellRect(m_nCurrentRow, m_nCurrentCol, &dc);
    if (!::IsRectEmpty(&frame))
        InvertCellRect(&dc, &frame, 0);
}

// ---- Scroll bars ----

void CZKGridEngine::ShowGridScrollBar(int nBar, BOOL bShow, BOOL bEnable)
{
    if (!HasOwnerWindow())
        return;
    UINT nArrows = bEnable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
    // A scroll bar control supplied by the window is used in preference to the window's own bar.
    if (CScrollBar* pBar = GetGridScrollBar(nBar))
    {
        pBar->ShowScrollBar(bShow);
        pBar->EnableScrollBar(nArrows);
    }
    else
    {
        m_pOwnerWnd->ShowScrollBar(nBar, bShow);
        m_pOwnerWnd->EnableScrollBar(nBar, nArrows);
    }
}

void CZKGridEngine::ApplyScrollBars(int nWhich, BOOL bValue, BOOL bRedraw)
{
    // The values are again 0 for horizontal, 1 for vertical and 3 for both; a bar that is not
    // named keeps its setting.
    if (nWhich == 0 || nWhich == 3)
        m_bHorzScrollBar = bValue;
    if (nWhich == 1 || nWhich == 3)
        m_bVertScrollBar = bValue;
    if (bRedraw)
    {
        ShowGridScrollBar(SB_VERT, m_bVertScrollBar, m_nKeepScrollBars == 3 || m_nKeepScrollBars == 1);
        ShowGridScrollBar(SB_HORZ, m_bHorzScrollBar, m_nKeepScrollBars == 3 || m_nKeepScrollBars == 0);
    }
    if (!HasOwnerWindow())
        return;
    // A window that is hidden or not to be redrawn still gets its cell list renewed, so that the
    // layout suits the new bars.
    if (m_pOwnerWnd->IsWindowVisible() && bRedraw)
    {
        RepaintNow();
        RECT grid = m_rcGrid;
        ApplyUpdateHint(this, 0, &grid);
        m_pOwnerWnd->UpdateWindow();
    }
    else
        RefreshCellList(0, 0);
}

// Works out the highest first visible line the bar may reach, sets the range if it changed and
// returns that limit. Without a window the result is 0.
int CZKGridEngine::UpdateScrollRange(int nBar, CScrollBar* pControl, BOOL bRedraw)
{
    if (!HasOwnerWindow())
        return 0;
    BOOL bVert = nBar == SB_VERT;
    const int nMin = bVert ? m_nFirstScrollRow : m_nFirstScrollCol;
    const int S = bVert ? m_nFirstVisibleRow : m_nFirstVisibleCol;
    const int nCount = bVert ? m_nRows : m_nCols;
    const int nBand = bVert ? m_nFixedRows + m_nFrozenRows : m_nFixedCols + m_nFrozenCols;
    const int nVisible = bVert ? m_nVisibleRows : m_nVisibleCols;
    const BOOL bAllFit = bVert ? m_bAllRowsFit : m_bAllColsFit;
    const int nLastVisible = bVert ? LastVisibleRow() : LastVisibleCol();
    // Kept as the limit when the last line is already the first visible one, or when the end is
    // reached and the last line fits.
    int nMax = S;
    if (nCount != S + 1)
    {
        // If all lines are in view there is nothing to scroll, unless the last one is cut off;
        // then one step is allowed.
        if (nCount == nVisible)
            nMax = bAllFit ? nMin : nMin + 1;
        else if (nLastVisible < nCount - 1 || !bAllFit)
        {
            // The 1 makes up for a last line that may be cut off: 100 rows with a band of 1 and 20
            // visible give 100 + 1 - 20 + 1 = 82.
            nMax = nCount + nBand - nVisible + 1;
            if (nMax < nMin)
                nMax = nMin;
        }
    }
    // The range lives in the bar; it is read back each time, never kept.
    int nOldMin = 0, nOldMax = 0;
    if (pControl != NULL)
        pControl->GetScrollRange(&nOldMin, &nOldMax);
    else
        m_pOwnerWnd->GetScrollRange(nBar, &nOldMin, &nOldMax);
    // Setting the same range again is avoided, as it could redraw the bar for nothing.
    if (nOldMin != nMin || nOldMax != nMax)
    {
        if (pControl != NULL)
            pControl->SetScrollRange(nMin, nMax, bRedraw);
        else
            m_pOwnerWnd->SetScrollRange(nBar, nMin, nMax, bRedraw);
    }
    return nMax;
}

void CZKGridEngine::GetGridClientRect(RECT* pRect)
{
    if (HasOwnerWindow())
        m_pOwnerWnd->GetClientRect(pRect);
    else
        SetRectEmpty(pRect);
}

CScrollBar* CZKGridEngine::GetGridScrollBar(int nBar)
{
    return HasOwnerWindow() ? m_pOwnerWnd->GetScrollBarCtrl(nBar) : NULL;
}

// ---- Repaint and invalidation ----

void CZKGridEngine::Redraw()
{
    if (!m_bInitialized)
        return;
    // Makes the next RefreshCellList build the list anew, even if counts and first lines still
    // match.
    m_bForceRebuild = TRUE;
    RECT client;
    if (m_bFitColumns)
    {
        RefreshCellList(0, 0);
        // Read after the refresh, because showing or hiding a scroll bar changes the client area
        // that the columns are to fill.
        GetGridClientRect(&client);
        FitColumnsToWidth(&client);
    }
    else
        RepaintNow();
    GetGridClientRect(&client);
    ApplyUpdateHint(this, 0, &client);
}

void CZKGridEngine::InvalidateCell(int nRow, int nCol)
{
    // A cell out of view has no pixels to repaint, so nothing is done for it.
    if (!HasOwnerWindow() || RowToVisibleIndex(nRow) == -1 || ColToVisibleIndex(nCol) == -1)
        return;
    ZKExtent row = RowExtentAt(RowToVisibleIndex(nRow));
    ZKExtent col = ColExtentAt(ColToVisibleIndex(nCol));
    RECT rc = { col.nStart, row.nStart, col.nEnd, row.nEnd };
    // A cell that covers others draws over them too.
    RECT covered = GetCellRect(nRow, nCol);
    ::UnionRect(&rc, &rc, &covered);
    m_pOwnerWnd->InvalidateRect(&rc, FALSE);
}

// One axis of InvalidateRows and InvalidateColumns: the first and last
// lines clamped to what is shown; FALSE when nothing of them is.
BOOL CZKGridEngine::ClampInvalidSpan(BOOL bRows, int& nFirst, int& nLast)
{
    const int F = bRows ? m_nFixedRows : m_nFixedCols;
    const int Z = bRows ? m_nFrozenRows : m_nFrozenCols;
    const int S = bRows ? m_nFirstVisibleRow : m_nFirstVisibleCol;
    if (Z == 0)
    {
        if (nLast >= F && nLast < S)
        {
            if (nFirst >= F)
                return FALSE;
            nLast = F - 1;
        }
        if (nFirst >= F && nFirst < S)
            nFirst = S;
    }
    int nFirstShown = F > 0 || Z > 0 ? 0 : S;
    if (nFirst <= nFirstShown)
        nFirst = nFirstShown;
    int nLastShown = bRows ? LastVisibleRow() : LastVisibleCol();
    // One past the last visible line is allowed on purpose: InvalidateLines reads a line that is
    // not shown as the far edge of the grid.
    if (nLast >= nLastShown + 1)
        nLast = nLastShown + 1;
    return TRUE;
}

void CZKGridEngine::InvalidateLines(BOOL bRows, int nFirst, int nLast)
{
    if (!HasOwnerWindow() || !ClampInvalidSpan(bRows, nFirst, nLast))
        return;
    auto extentOf = [&](int n) {
        return bRows ? RowExtentAt(RowToVisibleIndex(n)) : ColExtentAt(ColToVisibleIndex(n));
    };
    auto isShown = [&](int n) { return (bRows ? RowToVisibleIndex(n) : ColToVisibleIndex(n)) != -1; };
    const int S = bRows ? m_nFirstVisibleRow : m_nFirstVisibleCol;
    if (!isShown(nFirst))
    {
        // Scrolled off behind frozen lines: the shown part starts at S.
        if (nFirst >= S || !isShown(S))
            return;
        nFirst = S;
    }
    // One pixel more on both sides takes in the grid lines shared with the neighbours.
    int nStart = extentOf(nFirst).nStart - 1;
    // A last line that is not shown stands for the grid's far edge.
    int nEnd = isShown(nLast) ? extentOf(nLast).nEnd + 1 : (bRows ? m_rcGrid.bottom : m_rcGrid.right) + 1;
    // The first line in view on the other axis; from it to the last visible one the strip runs
    // across the grid.
    int nAcross = bRows ? (m_nFixedCols > 0 || m_nFrozenCols > 0 ? 0 : m_nFirstVisibleCol)
                        : (m_nFixedRows > 0 || m_nFrozenRows > 0 ? 0 : m_nFirstVisibleRow);
    ZKExtent first = bRows ? ColExtentAt(ColToVisibleIndex(nAcross)) : RowExtentAt(RowToVisibleIndex(nAcross));
    ZKExtent last = bRows ? ColExtentAt(m_nVisibleCols - 1) : RowExtentAt(m_nVisibleRows - 1);
    RECT rc;
    if (bRows)
        ::SetRect(&rc, first.nStart - 1, nStart, last.nEnd + 1, nEnd);
    else
        ::SetRect(&rc, nStart, first.nStart - 1, nEnd, last.nEnd + 1);
    m_pOwnerWnd->InvalidateRect(&rc, FALSE);
}

void CZKGridEngine::InvalidateRows(int nFirst, int nLast, int nUnused)
{
    InvalidateLines(TRUE, nFirst, nLast);
}

void CZKGridEngine::InvalidateColumns(int nFirst, int nLast, int nUnused)
{
    InvalidateLines(FALSE, nFirst, nLast);
}

// One axis of InvalidateCells: the edges of lines first..last, 0 or the
// grid's edge for a part scrolled off; FALSE when the whole block is off.
BOOL CZKGridEngine::BlockEdges(BOOL bRows, int nFirst, int nLast, int& nLow, int& nHigh)
{
    const int nBand = bRows ? m_nFixedRows + m_nFrozenRows : m_nFixedCols + m_nFrozenCols;
    const int S = bRows ? m_nFirstVisibleRow : m_nFirstVisibleCol;
    const int nLastShown = bRows ? LastVisibleRow() : LastVisibleCol();
    auto indexOf = [&](int n) { return bRows ? RowToVisibleIndex(n) : ColToVisibleIndex(n); };
    auto extentAt = [&](int index) { return bRows ? RowExtentAt(index) : ColExtentAt(index); };
    // Out of view means starting after the last visible line, or lying wholly between the band and
    // the first scrolled line.
    if (nFirst > nLastShown || (nFirst >= nBand && nLast < S))
        return FALSE;
    nLow = indexOf(nFirst) != -1 ? extentAt(indexOf(nFirst)).nStart : 0;
    if (indexOf(nLast) != -1)
        nHigh = extentAt(indexOf(nLast)).nEnd;
    else if (nLast > nLastShown)
        nHigh = bRows ? m_rcGrid.bottom : m_rcGrid.right;
    else
        nHigh = extentAt(nBand - 1).nEnd;   // ends among lines scrolled off: with the band
    return TRUE;
}

void CZKGridEngine::InvalidateCells(int nRow1, int nCol1, int nRow2, int nCol2, int nUnused)
{
    int top, bottom, left, right;
    // Both axes must have a part in view, otherwise there is nothing to invalidate.
    if (!HasOwnerWindow() || !BlockEdges(TRUE, nRow1, nRow2, top, bottom) ||
        !BlockEdges(FALSE, nCol1, nCol2, left, right))
        return;
    // Each corner is a pixel of its own.
    RECT rc = { left, top, right + 1, bottom + 1 };
    m_pOwnerWnd->InvalidateRect(&rc, TRUE);
}

// ---- Printing ----

void CZKGridEngine::BeginPrinting(CDC* pPrinterDC)
{
    // Turns the stored sizes from screen into printer pixels until EndPrinting puts them back. The
    // two must be called in turn: a second start would save the scaled sizes as the originals.
    if (pPrinterDC == NULL)
        return;
    m_nSavedDefRowHeight = m_nDefRowHeight;
    m_nSavedDefColWidth = m_nDefColWidth;
    m_printColWidths.RemoveAll();
    m_printRowHeights.RemoveAll();
    int nScreenX = 96, nScreenY = 96;
    {
        // The block releases the screen's device context as soon as both resolutions are read.
        CClientDC screen(NULL);
        nScreenX = screen.GetDeviceCaps(LOGPIXELSX);
        nScreenY = screen.GetDeviceCaps(LOGPIXELSY);
    }
    int nPrinterX = pPrinterDC->GetDeviceCaps(LOGPIXELSX);
    int nPrinterY = pPrinterDC->GetDeviceCaps(LOGPIXELSY);
    // The scaling divides by these values. When one is unusable the sizes stay as they are, and
    // EndPrinting then restores identical defaults.
    if (nScreenX <= 0 || nScreenY <= 0 || nPrinterX <= 0 || nPrinterY <= 0)
        return;

    // Saved first, scaled after: the map is not changed while it is walked.
    struct Scale
    {
        CZKIntMap& sizes;
        CZKIntMap& backup;
        int nTo, nFrom;
    } scales[] = { { m_colWidths, m_printColWidths, nPrinterX, nScreenX },
                   { m_rowHeights, m_printRowHeights, nPrinterY, nScreenY } };
    for (Scale& scale : scales)
    {
        scale.backup.Copy(scale.sizes);
        POSITION pos = scale.backup.GetStartPosition();
        while (pos != NULL)
        {
            int key, value;
            scale.backup.GetNextAssoc(pos, key, value);
            // MulDiv rounds and avoids overflow in between: a width of 20 at 96 dpi becomes 125 on
            // a 600 dpi printer.
            scale.sizes.SetAt(key, ::MulDiv(value, scale.nTo, scale.nFrom));
        }
    }
    m_nDefRowHeight = ::MulDiv(m_nDefRowHeight, nPrinterY, nScreenY);
    m_nDefColWidth = ::MulDiv(m_nDefColWidth, nPrinterX, nScreenX);
}

void CZKGridEngine::EndPrinting()
{
    struct Restore
    {
        CZKIntMap& sizes;
        CZKIntMap& backup;
    } restores[] = { { m_colWidths, m_printColWidths }, { m_rowHeights, m_printRowHeights } };
    for (Restore& restore : restores)
    {
        // The backup is walked and the live map written, so the walk is not disturbed by its own
        // changes.
        POSITION pos = restore.backup.GetStartPosition();
        while (pos != NULL)
        {
            int key, value;
            restore.backup.GetNextAssoc(pos, key, value);
            restore.sizes.SetAt(key, value);
        }
        // Emptied after use, so these sizes cannot be put back a second time over later changes.
        restore.backup.RemoveAll();
    }
    m_nDefRowHeight = m_nSavedDefRowHeight;
    m_nDefColWidth = m_nSavedDefColWidth;
}
