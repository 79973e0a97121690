// Where the bars, the strip and the tabs go, and how the strip is drawn.
// Part of ZKTabWnd.cpp, where the strip is instantiated once.

#include <algorithm>

template <class TBase>
int CZKTabStripWnd<TBase>::GetTabScrollPos() const
{
    if (m_pTabScroller == NULL || m_pTabScroller->m_hWnd == NULL)
        return 0;
    return m_pTabScroller->GetScrollPos();
}

template <class TBase>
void CZKTabStripWnd<TBase>::RecalcTabLayout()
{
    if (ChildrenMissing())
        return;
    std::vector<int> widths;
    {
        // The device context as it comes: its default font measures the names.
        CClientDC dc(m_hWnd != NULL ? this : NULL);
        for (int i = 0; i < m_tabs.GetSize(); ++i)
            widths.push_back(dc.GetTextExtent(GetTab(i)->GetName()).cx);
    }
    std::vector<CRect> rects;
    m_nTotalTabWidth = ZKTabStrip::LayOutTabs(widths, StripHeight(), rects);
    for (int i = 0; i < m_tabs.GetSize(); ++i)
        GetTab(i)->SetRect(rects[(size_t)i]);

    if (m_hWnd == NULL)
        return;
    CRect strip;
    GetTabStripRect(&strip);
    InvalidateRect(&strip, FALSE);
    UpdateTabScroller();
}

template <class TBase>
void CZKTabStripWnd<TBase>::UpdateTabScroller()
{
    if (m_pTabScroller == NULL || m_pTabScroller->m_hWnd == NULL)
        return;
    CRect strip;
    GetTabStripRect(&strip);
    const int nStripWidth = strip.Width();
    int nPos = GetTabScrollPos();
    if (nStripWidth < m_nTotalTabWidth || nPos != 0)
    {
        m_pTabScroller->EnableScrollBar(ESB_ENABLE_BOTH);
        // Fewer tabs or a wider strip shrink the range: the position must not stay past it.
        const int nLimit = ZKTabStrip::ScrollLimit(m_nTotalTabWidth, nStripWidth);
        m_pTabScroller->SetScrollRange(0, nLimit, TRUE);
        if (nPos > nLimit)
        {
            nPos = nLimit;
            m_pTabScroller->SetScrollPos(nPos, TRUE);
        }
    }
    // One call: each call sets the state of both arrows.
    m_pTabScroller->EnableScrollBar(ZKTabStrip::DisabledArrows(nPos, m_nTotalTabWidth, nStripWidth));
}

template <class TBase>
void CZKTabStripWnd<TBase>::GetClientArea(RECT* pRect)
{
    GetClientRect(pRect);
    if (m_bVScrollShown)
        pRect->right -= ThumbWidth() + 1;
    if (m_bHScrollShown || AreTabsShown())
        pRect->bottom -= StripHeight() + 1;
}

template <class TBase>
void CZKTabStripWnd<TBase>::InvalidateClientArea(BOOL bErase)
{
    CRect area;
    GetClientArea(&area);
    InvalidateRect(&area, bErase);
}

template <class TBase>
void CZKTabStripWnd<TBase>::GetTabStripRect(RECT* pRect)
{
    CRect client;
    GetClientRect(&client);
    if (m_bHScrollShown && m_pHScroll != NULL && m_pHScroll->m_hWnd != NULL)
    {
        CRect bar;
        m_pHScroll->GetWindowRect(&bar);
        ScreenToClient(&bar);
        ::SetRect(pRect, m_nTabScrollerWidth, bar.top, bar.left, bar.bottom);
        return;
    }
    ::SetRect(pRect, m_nTabScrollerWidth, client.bottom - StripHeight(),
              client.right - (m_bSizeBoxShown ? ThumbWidth() : 0), client.bottom);
}

template <class TBase>
void CZKTabStripWnd<TBase>::GetSplitterRect(RECT* pRect)
{
    if (!m_bHScrollShown || !AreTabsShown())
    {
        ::SetRectEmpty(pRect);
        return;
    }
    GetTabStripRect(pRect);
    pRect->left = pRect->right - ZKTabStrip::SPLITTER_WIDTH;
}

template <class TBase>
void CZKTabStripWnd<TBase>::LayoutTabStrip(BOOL bRedraw)
{
    const int cx = ThumbWidth();
    const int cy = StripHeight();
    m_nTabScrollerWidth = 2 * cx;
    m_nMinHScrollWidth = 3 * cx + cx / 4;
    m_nMinTabAreaWidth = 2 * cx + cx / 4;
    if (m_pHScroll == NULL || m_pHScroll->m_hWnd == NULL)
        return;

    CRect client;
    GetClientRect(&client);
    CRect area;
    GetClientArea(&area);
    CRect strip(client.left, client.bottom - cy, area.right, client.bottom);
    if (!AreTabsShown())
    {
        m_pHScroll->MoveWindow(strip.left, strip.top - 1, std::max(strip.Width(), 0), cy + 1, bRedraw);
        ShowChild(m_pTabScroller, FALSE);
        return;
    }

    const int nAreaWidth = area.Width();
    if (!m_bHScrollShown)
    {
        // No bar to share the edge with: the tabs have all of it.
        m_nHScrollWidth = 0;
        m_nTabAreaWidth = nAreaWidth;
    }
    else
    {
        const ZKTabStrip::Split split = ZKTabStrip::SplitStrip(
            nAreaWidth, ZKTabStrip::Split{ m_nHScrollWidth, m_nTabAreaWidth }, m_nTotalTabWidth, m_nMinHScrollWidth);
        m_nHScrollWidth = split.nBarWidth;
        m_nTabAreaWidth = split.nTabAreaWidth;
    }
    m_nVisibleTabWidth = m_nTabAreaWidth - m_nTabScrollerWidth;

    m_pHScroll->MoveWindow(area.right - m_nHScrollWidth, strip.top - 1, std::max(m_nHScrollWidth, 0), cy + 1, bRedraw);
    m_pTabScroller->MoveWindow(0, strip.top, m_nTabScrollerWidth, cy, bRedraw);
    ShowChild(m_pTabScroller, TRUE);
    UpdateTabScroller();
}

template <class TBase>
void CZKTabStripWnd<TBase>::PositionVScroll(BOOL bRedraw)
{
    if (!m_bVScrollShown || m_pVScroll == NULL || m_pVScroll->m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    CRect area;
    GetClientArea(&area);
    const int cx = ThumbWidth();
    m_pVScroll->MoveWindow(client.right - cx - 1, client.top, cx + 1, std::max((int)(area.bottom - client.top), 0), bRedraw);
}

template <class TBase>
void CZKTabStripWnd<TBase>::PositionSizeBox(BOOL bRedraw)
{
    if (!m_bSizeBoxShown || m_pSizeBox == NULL || m_pSizeBox->m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const int cx = ThumbWidth();
    const int cy = StripHeight();
    m_pSizeBox->MoveWindow(client.right - cx, client.bottom - cy, cx, cy, bRedraw);
}

template <class TBase>
void CZKTabStripWnd<TBase>::ShowScrollBar(UINT nBar, BOOL bShow)
{
    TBase::ShowScrollBar(SB_BOTH, FALSE);
    if (nBar == SB_HORZ || nBar == SB_BOTH)
        m_bHScrollShown = bShow ? 1 : 0;
    if (nBar == SB_VERT || nBar == SB_BOTH)
        m_bVScrollShown = bShow ? 1 : 0;
    m_bSizeBoxShown = m_bVScrollShown && (m_bHScrollShown || AreTabsShown()) ? 1 : 0;

    LayoutTabStrip(TRUE);
    PositionVScroll(TRUE);
    PositionSizeBox(TRUE);
    ShowChild(m_pSizeBox, m_bSizeBoxShown);
    ShowChild(m_pVScroll, m_bVScrollShown);
    ShowChild(m_pHScroll, m_bHScrollShown);
    ShowChild(m_pTabScroller, m_bTabScrollerShown);

    CRect strip;
    GetTabStripRect(&strip);
    InvalidateRect(&strip, FALSE);
}

template <class TBase>
void CZKTabStripWnd<TBase>::EnableScrollBarCtrl(int nBar, UINT nArrowFlags)
{
    if (nBar == SB_HORZ || nBar == SB_BOTH)
        if (m_pHScroll != NULL && m_pHScroll->m_hWnd != NULL)
            m_pHScroll->EnableScrollBar(nArrowFlags);
    if (nBar == SB_VERT || nBar == SB_BOTH)
        if (m_pVScroll != NULL && m_pVScroll->m_hWnd != NULL)
            m_pVScroll->EnableScrollBar(nArrowFlags);
}

template <class TBase>
void CZKTabStripWnd<TBase>::LayoutScrollBars()
{
    LayoutTabStrip(TRUE);
    PositionVScroll(TRUE);
    PositionSizeBox(TRUE);
    ShowChild(m_pVScroll, m_bVScrollShown);
    if (!m_bVScrollShown)
        ShowChild(m_pSizeBox, FALSE);
    ShowChild(m_pHScroll, m_bHScrollShown);
    if (!m_bHScrollShown)
        ShowChild(m_pTabScroller, FALSE);
    else if (AreTabsShown())
        ShowChild(m_pTabScroller, TRUE);
    ShowChild(m_pSizeBox, m_bSizeBoxShown);
    m_bTabScrollerShown = AreTabsShown() ? 1 : 0;
    ShowChild(m_pTabScroller, m_bTabScrollerShown);
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

template <class TBase>
int CZKTabStripWnd<TBase>::HitTestTab(int x, int y)
{
    CRect strip;
    GetTabStripRect(&strip);
    std::vector<CRect> rects;
    for (int i = 0; i < m_tabs.GetSize(); ++i)
        rects.push_back(GetTab(i)->GetRect());
    return ZKTabStrip::HitTest(rects, CPoint(strip.left - GetTabScrollPos(), strip.top), CPoint(x, y));
}

// ---- drawing ----

template <class TBase>
void CZKTabStripWnd<TBase>::DrawTabs(CDC* pDC)
{
    CRect strip;
    GetTabStripRect(&strip);
    if (!AreTabsShown() || !pDC->RectVisible(&strip))
        return;
    const int nPos = GetTabScrollPos();
    const int nHeight = strip.Height();

    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, m_nTotalTabWidth, nHeight);
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    HGDIOBJ hOldPen = pDC->SelectObject(::GetStockObject(BLACK_PEN));
    HGDIOBJ hOldBrush = pDC->SelectObject(face.m_hObject);
    HGDIOBJ hOldMemPen = memDC.SelectObject(::GetStockObject(BLACK_PEN));
    HGDIOBJ hOldMemBrush = memDC.SelectObject(face.m_hObject);
    memDC.PatBlt(0, 0, m_nTotalTabWidth, nHeight, PATCOPY);

    CRect rest(strip.left + m_nTotalTabWidth - nPos, strip.top + 1, strip.right, strip.bottom);
    if (rest.left < rest.right)
        pDC->FillRect(&rest, &face);

    HGDIOBJ hOldFont = memDC.SelectObject(m_fontTab.m_hObject);
    for (int i = 0; i < m_tabs.GetSize(); ++i)
        if (i != m_nActiveTab)
            GetTab(i)->Draw(&memDC);
    memDC.MoveTo(0, 0);
    memDC.LineTo(IS_VIEW ? m_nTotalTabWidth : std::max(m_nTabAreaWidth, m_nTotalTabWidth), 0);
    if (CZKWindowTab* pActive = GetActiveTabObject())
    {
        // Last, so that it lies on top of its neighbours.
        memDC.SelectObject(m_fontActiveTab.m_hObject);
        pActive->DrawSelected(&memDC);
    }
    memDC.SelectObject(hOldFont);

    const int nCopy = IS_VIEW ? m_nTotalTabWidth - nPos : std::min(strip.Width(), m_nTotalTabWidth - nPos);
    if (nCopy > 0)
        pDC->BitBlt(strip.left, strip.top, nCopy, nHeight, &memDC, nPos, 0, SRCCOPY);
    if (m_bHScrollShown)
        DrawSplitter(pDC, strip);

    memDC.SelectObject(hOldMemBrush);
    memDC.SelectObject(hOldMemPen);
    memDC.SelectObject(pOldBitmap);
    pDC->SelectObject(hOldBrush);
    pDC->SelectObject(hOldPen);
}

template <class TBase>
void CZKTabStripWnd<TBase>::DrawSplitter(CDC* pDC, const CRect& strip)
{
    const int R = strip.right;
    const int T = strip.top;
    const int B = strip.bottom;
    // The top edge beyond the tabs, from where the scrolled tabs end.
    pDC->MoveTo(strip.left + m_nTotalTabWidth - GetTabScrollPos() - ZKTabStrip::TAB_OVERLAP, T);
    pDC->LineTo(R, T);
    pDC->MoveTo(0, T);
    pDC->LineTo(m_nTabScrollerWidth, T);
    pDC->MoveTo(R - 4, T);
    pDC->LineTo(R - 4, B);
    pDC->MoveTo(R - 4, T);
    pDC->LineTo(R, T);

    const struct
    {
        int dx;
        COLORREF color;
    } lines[] = {
        { 1, RGB(0x80, 0x80, 0x80) },
        { 2, ::GetSysColor(COLOR_BTNFACE) },
        { 5, ::GetSysColor(COLOR_BTNFACE) },
        { 3, RGB(0xFF, 0xFF, 0xFF) },
    };
    for (const auto& line : lines)
    {
        CPen pen(PS_SOLID, 1, line.color);
        HGDIOBJ hOld = pDC->SelectObject(pen.m_hObject);
        pDC->MoveTo(R - line.dx, T + 1);
        pDC->LineTo(R - line.dx, B);
        pDC->SelectObject(hOld);
    }
}
