/*
 * Works out the tab strip's geometry on plain numbers and rectangles, with no window and no stored
 * state, so each result depends on the arguments alone. LayOutTabs supplies the rectangles and the
 * total width that the splitting and scrolling functions take as input. Reordering rests on
 * MoveTarget: MoveElement applies it to a real array, and ArrangeMoves replays it on a copy to
 * plan a whole new order.
 */
#include "grid/windows/ZKTabWnd.h"

#include <algorithm>

namespace ZKTabStrip
{
// Each tab starts TAB_OVERLAP before the previous right edge: widths 40 and 30 give 0..56 and
// 50..96, and a total of 102.
int LayOutTabs(const std::vector<int>& textWidths, int nHeight, std::vector<CRect>& rects)
{
    rects.clear();
    int x = 0;
    for (int nWidth : textWidths)
    {
        rects.push_back(CRect(x, 0, x + nWidth + TAB_PADDING, nHeight));
        x = rects.back().right - TAB_OVERLAP;
    }
    return rects.empty() ? TAB_OVERLAP : rects.back().right + TAB_OVERLAP;
}

// nIndex counts with the element still in the list, the result with it taken out, hence the - 1
// when moving right. Of five tabs, index 1 moved by 2 goes to 2, in front of the old tab 3; a
// delta of 1 leaves it in place.
int MoveTarget(int nIndex, int nDelta, int nRemaining)
{
    // Wide arithmetic: a caller's delta may be anything.
    long long target = nDelta >= 0 ? (long long)nIndex + nDelta - 1 : (long long)nIndex + nDelta;
    if (target < 0)
        target = 0;
    if (target > nRemaining)
        target = nRemaining;
    return (int)target;
}

BOOL MoveElement(CObArray& elements, int nIndex, int nDelta)
{
    if (nIndex < 0 || nIndex >= elements.GetSize())
        return FALSE;
    CObject* pElement = elements.GetAt(nIndex);
    elements.RemoveAt(nIndex);
    elements.InsertAt(MoveTarget(nIndex, nDelta, elements.GetSize()), pElement);
    return TRUE;
}

// Places before nPlace are settled, so a match is found at or after it and the deltas are
// negative, which MoveTarget turns into exactly nPlace. A B C arranged as C A B needs the single
// move { 2, -2 }.
std::vector<Move> ArrangeMoves(const CObArray& current, const CObArray& wanted)
{
    std::vector<Move> moves;
    CObArray order;
    order.Copy(current);
    int nPlace = 0;
    for (int i = 0; i < wanted.GetSize() && nPlace < order.GetSize(); ++i)
    {
        int nFound = -1;
        for (int j = nPlace; j < order.GetSize() && nFound < 0; ++j)
            if (order.GetAt(j) == wanted.GetAt(i))
                nFound = j;
        if (nFound < 0)
            continue;
        if (nFound != nPlace)
        {
            moves.push_back(Move{ nFound, nPlace - nFound });
            // The copy must follow each move, because later indices refer to the list as the
            // earlier moves left it.
            MoveElement(order, nFound, nPlace - nFound);
        }
        ++nPlace;
    }
    return moves;
}

Split SplitStrip(int nAreaWidth, Split current, int nTotalTabWidth, int nMinBarWidth)
{
    Split split;
    if (current.nBarWidth + current.nTabAreaWidth < nAreaWidth)
    {
        // With area 500, bar 100 and tabs totalling 150, the tab area stops at 214 and the bar
        // gets 286.
        split.nTabAreaWidth = std::min(nAreaWidth - current.nBarWidth, nTotalTabWidth + TAB_AREA_SLACK);
        split.nBarWidth = nAreaWidth - split.nTabAreaWidth;
    }
    else
    {
        split.nBarWidth = std::max(nAreaWidth - current.nTabAreaWidth, nMinBarWidth);
        split.nTabAreaWidth = nAreaWidth - split.nBarWidth;
    }
    return split;
}

Split TrackSplitter(int x, int nAreaLeft, int nAreaRight, int nMinTabAreaWidth)
{
    const int nAreaWidth = nAreaRight - nAreaLeft;
    Split split;
    // The tab area ends 3 past x, half of SPLITTER_WIDTH, which centres the splitter on the
    // pointer.
    split.nBarWidth = nAreaRight - x - 3;
    split.nTabAreaWidth = nAreaWidth - split.nBarWidth;
    if (split.nTabAreaWidth <= nMinTabAreaWidth)
    {
        split.nTabAreaWidth = nMinTabAreaWidth;
        split.nBarWidth = nAreaWidth - nMinTabAreaWidth;
    }
    return split;
}

int ScrollIntoView(int nPos, int nVisibleWidth, const RECT& tabRect)
{
    if (nPos + nVisibleWidth + SCROLL_STEP < tabRect.right)
        nPos = tabRect.right - nVisibleWidth + 2 * SCROLL_STEP;
    // Tested last so that the left edge wins when a tab is wider than the visible width. The
    // result is not held to ScrollLimit here.
    if (tabRect.left < nPos)
        nPos = tabRect.left;
    return nPos;
}

int ScrollLimit(int nTotalTabWidth, int nStripWidth)
{
    return std::max(nTotalTabWidth - nStripWidth, 0);
}

UINT DisabledArrows(int nPos, int nTotalTabWidth, int nStripWidth)
{
    UINT nFlags = ESB_ENABLE_BOTH;
    if (nStripWidth > nTotalTabWidth)
        nFlags |= ESB_DISABLE_RTDN;
    if (nPos == 0)
        nFlags |= ESB_DISABLE_LTUP;
    return nFlags;
}

int HitTest(const std::vector<CRect>& rects, CPoint origin, CPoint point)
{
    // Where neighbours overlap, the lower index wins.
    for (size_t i = 0; i < rects.size(); ++i)
    {
        POINT outline[5];
        CZKWindowTab::GetOutline(rects[i], outline);
        for (POINT& p : outline)
        {
            p.x += origin.x;
            p.y += origin.y;
        }
        HRGN hRgn = ::CreatePolygonRgn(outline, 5, ALTERNATE);
        const BOOL bInside = hRgn != NULL && ::PtInRegion(hRgn, point.x, point.y);
        if (hRgn != NULL)
            ::DeleteObject(hRgn);
        if (bInside)
            return (int)i;
    }
    return -1;
}
}
