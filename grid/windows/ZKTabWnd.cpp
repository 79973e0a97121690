#include "grid/windows/ZKTabWnd.h"

#include "grid/windows/ZKArrangeTabsDlg.h"
#include "grid/windows/ZKInsertTabDlg.h"
#include "grid/windows/ZKRenameTabDlg.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZKTabWnd, CWnd, 0)

// ---- the strip's geometry ---------------------------------------------------

namespace ZKTabStrip
{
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

// ---- the window ---------------------------------------------------------------

CString CZKTabWnd::s_strClassName;
HCURSOR CZKTabWnd::s_hClassCursor = NULL;

namespace
{
int ThumbWidth() { return ::GetSystemMetrics(SM_CXHTHUMB); }
int StripHeight() { return ::GetSystemMetrics(SM_CYVTHUMB); }

const UINT TAB_COMMANDS[4][2] = {
    { IDS_ZK_TAB_INSERT, ID_ZK_TAB_INSERT },
    { IDS_ZK_TAB_DELETE, ID_ZK_TAB_DELETE },
    { IDS_ZK_TAB_RENAME, ID_ZK_TAB_RENAME },
    { IDS_ZK_TAB_ARRANGE, ID_ZK_TAB_ARRANGE },
};
}

BEGIN_MESSAGE_MAP(CZKTabWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_CAPTURECHANGED()
    ON_WM_HSCROLL()
    ON_COMMAND(ID_ZK_TAB_INSERT, OnInsertTab)
    ON_COMMAND(ID_ZK_TAB_DELETE, OnDeleteTab)
    ON_COMMAND(ID_ZK_TAB_RENAME, OnRenameTab)
    ON_COMMAND(ID_ZK_TAB_ARRANGE, OnArrangeTabs)
END_MESSAGE_MAP()

CZKTabWnd::CZKTabWnd()
    : m_pHScroll(NULL), m_pVScroll(NULL), m_pSizeBox(NULL), m_pTabScroller(NULL),
      m_bVScrollShown(0), m_bHScrollShown(0), m_bSizeBoxShown(0), m_bTabScrollerShown(1),
      m_nHScrollWidth(0), m_nMinHScrollWidth(3 * ThumbWidth() + ThumbWidth() / 4), m_nTabAreaWidth(0),
      m_nVisibleTabWidth(-2 * ThumbWidth()), m_nMinTabAreaWidth(2 * ThumbWidth() + ThumbWidth() / 4),
      m_nTabScrollerWidth(2 * ThumbWidth()), m_nTotalTabWidth(0), m_hSplitCursor(NULL), m_bTracking(0),
      m_nActiveTab(0)
{
}

CZKTabWnd::~CZKTabWnd()
{
    // Destroyed here, while the handlers are still this class's.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    RemoveAllTabs();
    DestroyChild(m_pHScroll);
    DestroyChild(m_pVScroll);
    DestroyChild(m_pTabScroller);
    DestroyChild(m_pSizeBox);
}

void CZKTabWnd::DestroyChild(CScrollBar*& pBar)
{
    if (pBar == NULL)
        return;
    if (pBar->m_hWnd != NULL)
        pBar->DestroyWindow();
    delete pBar;
    pBar = NULL;
}

void CZKTabWnd::ShowChild(CWnd* pWnd, BOOL bShow)
{
    if (pWnd != NULL && pWnd->m_hWnd != NULL)
        pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// ---- hooks ----

void CZKTabWnd::OnTabActivated(int nIndex, CZKWindowTab* pTab)
{
}

BOOL CZKTabWnd::CanDeactivateTab(int nIndex, CZKWindowTab* pTab)
{
    return TRUE;
}

BOOL CZKTabWnd::AreTabsShown()
{
    return TRUE;
}

void CZKTabWnd::OnTabAdded(CString strName)
{
}

void CZKTabWnd::OnTabInserted(int nIndex, CString strName)
{
}

void CZKTabWnd::OnTabRenamed(int nIndex, CString strName)
{
}

void CZKTabWnd::OnTabDeleted(int nIndex)
{
}

void CZKTabWnd::OnTabMoved(int nIndex, int nDelta)
{
}

// ---- creation ----

BOOL CZKTabWnd::Create(CWnd* pParentWnd, UINT nID, const RECT& rect)
{
    if (s_strClassName.IsEmpty())
        s_strClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                             (HBRUSH)::GetStockObject(WHITE_BRUSH));
    CRect place(rect);
    if (pParentWnd != NULL && pParentWnd->m_hWnd != NULL)
    {
        HWND hPlaceholder = ::GetDlgItem(pParentWnd->m_hWnd, (int)nID);
        if (hPlaceholder != NULL)
        {
            ::GetWindowRect(hPlaceholder, &place);
            pParentWnd->ScreenToClient(&place);
            ::DestroyWindow(hPlaceholder);
        }
    }
    BOOL bCreated = CWnd::Create(s_strClassName, "ZKTabWnd",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP, place, pParentWnd, nID);
    CreateChildren();
    if (s_hClassCursor == NULL && m_hWnd != NULL)
        s_hClassCursor = (HCURSOR)::GetClassLongPtr(m_hWnd, GCLP_HCURSOR);
    return bCreated;
}

BOOL CZKTabWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The window's own bars would cover the children that stand in for them.
    cs.style &= ~(WS_HSCROLL | WS_VSCROLL);
    return CWnd::PreCreateWindow(cs);
}

void CZKTabWnd::CreateChildren()
{
    // Children need a parent; a failed creation leaves none.
    if (m_hWnd == NULL)
        return;
    if (m_fontTab.m_hObject == NULL)
    {
        CClientDC dc(this);
        LOGFONT lf = {};
        lstrcpyn(lf.lfFaceName, "Arial", LF_FACESIZE);
        lf.lfHeight = (dc.GetDeviceCaps(LOGPIXELSY) * 9) / -72;
        lf.lfWeight = FW_NORMAL;
        m_fontTab.CreateFontIndirect(&lf);
        lf.lfWeight = FW_BOLD;
        m_fontActiveTab.CreateFontIndirect(&lf);
    }
    if (m_pHScroll == NULL)
    {
        const CRect none(0, 0, 0, 0);
        m_pHScroll = new CScrollBar;
        m_pHScroll->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ | SBS_BOTTOMALIGN, none, this, IDC_ZK_TAB_HSCROLL);
        m_pVScroll = new CScrollBar;
        m_pVScroll->Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, none, this, IDC_ZK_TAB_VSCROLL);
        m_pSizeBox = new CScrollBar;
        m_pSizeBox->Create(WS_CHILD | WS_VISIBLE | SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN | SBS_VERT, none, this,
                           IDC_ZK_TAB_SIZEBOX);
        m_pSizeBox->EnableWindow(FALSE);
        m_pTabScroller = new CScrollBar;
        m_pTabScroller->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | SBS_HORZ | SBS_BOTTOMALIGN, none, this,
                               IDC_ZK_TAB_SCROLLER);
    }

    CRect area;
    GetClientArea(&area);
    m_nHScrollWidth = area.Width() / 2;
    m_nTabAreaWidth = area.Width() - m_nHScrollWidth;
    ShowScrollBar(SB_BOTH, TRUE);

    if (m_hSplitCursor == NULL)
        m_hSplitCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZK_TAB_SPLIT_CURSOR));
    if (m_hSplitCursor == NULL)   // a program without the library's resources
        m_hSplitCursor = ::LoadCursor(NULL, IDC_SIZEWE);
    if (s_hClassCursor == NULL)
        s_hClassCursor = (HCURSOR)::GetClassLongPtr(m_hWnd, GCLP_HCURSOR);
}

CScrollBar* CZKTabWnd::GetScrollBarCtrl(int nBar) const
{
    if (nBar == SB_HORZ)
        return m_pHScroll;
    if (nBar == SB_VERT)
        return m_pVScroll;
    return NULL;
}

// ---- tab list ----

CZKWindowTab* CZKTabWnd::GetTab(int nIndex) const
{
    return NamesTab(nIndex) ? static_cast<CZKWindowTab*>(m_tabs.GetAt(nIndex)) : NULL;
}

void CZKTabWnd::RemoveAllTabs()
{
    for (int i = 0; i < m_tabs.GetSize(); ++i)
        delete m_tabs.GetAt(i);
    m_tabs.RemoveAll();
}

void CZKTabWnd::AddTab(CString strName)
{
    m_tabs.Add(new CZKWindowTab(strName));
    OnTabAdded(strName);
    RecalcTabLayout();
}

void CZKTabWnd::InsertTab(int nIndex, CString strName)
{
    // Beyond either end would leave holes in the array.
    nIndex = std::max(0, std::min(nIndex, m_tabs.GetSize()));
    m_tabs.InsertAt(nIndex, new CZKWindowTab(strName));
    OnTabInserted(nIndex, strName);
    RecalcTabLayout();
}

void CZKTabWnd::DeleteTab(int nIndex)
{
    if (NamesTab(nIndex))
    {
        delete m_tabs.GetAt(nIndex);
        m_tabs.RemoveAt(nIndex);
        RecalcTabLayout();
    }
    OnTabDeleted(nIndex);
}

void CZKTabWnd::MoveTab(int nIndex, int nDelta)
{
    if (!ZKTabStrip::MoveElement(m_tabs, nIndex, nDelta))
        return;
    RecalcTabLayout();
    OnTabMoved(nIndex, nDelta);
}

void CZKTabWnd::RenameTab(int nIndex, CString strName)
{
    CZKWindowTab* pTab = GetTab(nIndex);
    if (pTab == NULL)
        return;
    pTab->SetName(strName);
    RecalcTabLayout();
    OnTabRenamed(nIndex, strName);
}

BOOL CZKTabWnd::ActiveTabCanDeactivate()
{
    CZKWindowTab* pActive = GetActiveTabObject();
    if (pActive == NULL)
        return TRUE;
    return pActive->CanDeactivate() && CanDeactivateTab(m_nActiveTab, pActive);
}

BOOL CZKTabWnd::SetActiveTab(int nIndex)
{
    if (m_pTabScroller == NULL)
        return FALSE;
    CZKWindowTab* pTab = GetTab(nIndex);
    if (pTab == NULL)
        return TRUE;
    if (!ActiveTabCanDeactivate())
        return FALSE;

    m_nActiveTab = nIndex;
    const int nPos = ZKTabStrip::ScrollIntoView(GetTabScrollPos(), m_nVisibleTabWidth, pTab->GetRect());
    if (m_pTabScroller->m_hWnd != NULL)
        m_pTabScroller->SetScrollPos(std::max(nPos, 0), TRUE);

    pTab->OnActivate();
    OnTabActivated(nIndex, pTab);
    RecalcTabLayout();
    return TRUE;
}

// ---- layout ----

int CZKTabWnd::GetTabScrollPos() const
{
    if (m_pTabScroller == NULL || m_pTabScroller->m_hWnd == NULL)
        return 0;
    return m_pTabScroller->GetScrollPos();
}

void CZKTabWnd::RecalcTabLayout()
{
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

void CZKTabWnd::UpdateTabScroller()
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

void CZKTabWnd::GetClientArea(RECT* pRect)
{
    GetClientRect(pRect);
    if (m_bVScrollShown)
        pRect->right -= ThumbWidth() + 1;
    if (m_bHScrollShown || AreTabsShown())
        pRect->bottom -= StripHeight() + 1;
}

void CZKTabWnd::InvalidateClientArea(BOOL bErase)
{
    CRect area;
    GetClientArea(&area);
    InvalidateRect(&area, bErase);
}

void CZKTabWnd::GetTabStripRect(RECT* pRect)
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

void CZKTabWnd::GetSplitterRect(RECT* pRect)
{
    if (!m_bHScrollShown || !AreTabsShown())
    {
        ::SetRectEmpty(pRect);
        return;
    }
    GetTabStripRect(pRect);
    pRect->left = pRect->right - ZKTabStrip::SPLITTER_WIDTH;
}

void CZKTabWnd::LayoutTabStrip(BOOL bRedraw)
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

void CZKTabWnd::PositionVScroll(BOOL bRedraw)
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

void CZKTabWnd::PositionSizeBox(BOOL bRedraw)
{
    if (!m_bSizeBoxShown || m_pSizeBox == NULL || m_pSizeBox->m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const int cx = ThumbWidth();
    const int cy = StripHeight();
    m_pSizeBox->MoveWindow(client.right - cx, client.bottom - cy, cx, cy, bRedraw);
}

void CZKTabWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    CWnd::ShowScrollBar(SB_BOTH, FALSE);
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

void CZKTabWnd::EnableScrollBarCtrl(int nBar, UINT nArrowFlags)
{
    if (nBar == SB_HORZ || nBar == SB_BOTH)
        if (m_pHScroll != NULL && m_pHScroll->m_hWnd != NULL)
            m_pHScroll->EnableScrollBar(nArrowFlags);
    if (nBar == SB_VERT || nBar == SB_BOTH)
        if (m_pVScroll != NULL && m_pVScroll->m_hWnd != NULL)
            m_pVScroll->EnableScrollBar(nArrowFlags);
}

void CZKTabWnd::LayoutScrollBars()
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

int CZKTabWnd::HitTestTab(int x, int y)
{
    CRect strip;
    GetTabStripRect(&strip);
    std::vector<CRect> rects;
    for (int i = 0; i < m_tabs.GetSize(); ++i)
        rects.push_back(GetTab(i)->GetRect());
    return ZKTabStrip::HitTest(rects, CPoint(strip.left - GetTabScrollPos(), strip.top), CPoint(x, y));
}

// ---- drawing ----

void CZKTabWnd::DrawTabs(CDC* pDC)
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
    memDC.LineTo(std::max(m_nTabAreaWidth, m_nTotalTabWidth), 0);
    if (CZKWindowTab* pActive = GetActiveTabObject())
    {
        // Last, so that it lies on top of its neighbours.
        memDC.SelectObject(m_fontActiveTab.m_hObject);
        pActive->DrawSelected(&memDC);
    }
    memDC.SelectObject(hOldFont);

    const int nCopy = std::min(strip.Width(), m_nTotalTabWidth - nPos);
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

void CZKTabWnd::DrawSplitter(CDC* pDC, const CRect& strip)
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

// ---- messages ----

int CZKTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return (int)Default();
}

void CZKTabWnd::OnDestroy()
{
    // The class cursor is shared: a window going away over its splitter gives it back.
    if (s_hClassCursor != NULL && ::GetClassLongPtr(m_hWnd, GCLP_HCURSOR) == 0)
        SetClassCursor(s_hClassCursor);
    Default();
}

void CZKTabWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawTabs(&dc);
}

void CZKTabWnd::OnSize(UINT nType, int cx, int cy)
{
    Default();
    if (m_pTabScroller == NULL)
        return;
    PositionVScroll(TRUE);
    LayoutTabStrip(TRUE);
    PositionSizeBox(TRUE);
    // The strip moves with the bottom edge; only the newly exposed part would be painted.
    CRect strip;
    GetTabStripRect(&strip);
    InvalidateRect(&strip, FALSE);
}

void CZKTabWnd::SetClassCursor(HCURSOR hCursor)
{
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, (LONG_PTR)hCursor);
}

void CZKTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect splitter;
    GetSplitterRect(&splitter);
    if (splitter.PtInRect(point))
    {
        SetCapture();
        m_bTracking = 1;
    }
    else if (!m_bTracking && AreTabsShown())
    {
        const int nHit = HitTestTab(point.x, point.y);
        if (nHit >= 0)
            SetActiveTab(nHit);
    }
    Default();
}

void CZKTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    const BOOL bWasTracking = m_bTracking;
    m_bTracking = 0;
    if (bWasTracking && GetCapture() == this)
        ::ReleaseCapture();
    Default();
}

void CZKTabWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Capture taken away mid-drag: the drag is over.
    m_bTracking = 0;
    Default();
}

void CZKTabWnd::TrackSplitter(int x)
{
    CRect area;
    GetClientArea(&area);
    const ZKTabStrip::Split split = ZKTabStrip::TrackSplitter(x, area.left, area.right, m_nMinTabAreaWidth);
    m_nHScrollWidth = split.nBarWidth;
    m_nTabAreaWidth = split.nTabAreaWidth;
    LayoutTabStrip(FALSE);
    if (m_pHScroll != NULL && m_pHScroll->m_hWnd != NULL)
        m_pHScroll->Invalidate(FALSE);
    CRect strip;
    GetTabStripRect(&strip);
    InvalidateRect(&strip, FALSE);
}

void CZKTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking)
        TrackSplitter(point.x);
    else
    {
        CRect splitter;
        GetSplitterRect(&splitter);
        if (splitter.PtInRect(point))
        {
            ::SetCursor(m_hSplitCursor);
            // Else the system would put the class cursor back at every move.
            SetClassCursor(NULL);
            // The class cursor is every such window's: it must come back
            // even when the pointer leaves this window straight from here.
            TRACKMOUSEEVENT tme = { sizeof(tme), TME_LEAVE, m_hWnd, 0 };
            ::TrackMouseEvent(&tme);
        }
        else if (s_hClassCursor != NULL)
        {
            ::SetCursor(s_hClassCursor);
            SetClassCursor(s_hClassCursor);
        }
    }
    Default();
}

LRESULT CZKTabWnd::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    if (!m_bTracking && s_hClassCursor != NULL)
        SetClassCursor(s_hClassCursor);
    return Default();
}

void CZKTabWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    CRect strip;
    GetTabStripRect(&strip);
    if (!AreTabsShown() || !strip.PtInRect(point))
    {
        Default();
        return;
    }
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (const UINT* pCommand : TAB_COMMANDS)
    {
        CString strText;
        strText.LoadString(pCommand[0]);
        menu.AppendMenu(MF_STRING, pCommand[1], strText);
    }
    CPoint screen(point);
    ClientToScreen(&screen);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, screen.x, screen.y, this);
    menu.DestroyMenu();
}

void CZKTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == NULL || pScrollBar != m_pTabScroller)
    {
        Default();
        return;
    }
    int nMin = 0;
    int nMax = 0;
    m_pTabScroller->GetScrollRange(&nMin, &nMax);
    int nNewPos = m_pTabScroller->GetScrollPos();
    switch (nSBCode)
    {
    case SB_LINELEFT:
        nNewPos -= ZKTabStrip::SCROLL_STEP;
        break;
    case SB_LINERIGHT:
        nNewPos += ZKTabStrip::SCROLL_STEP;
        break;
    case SB_THUMBPOSITION:
        nNewPos = (int)LOWORD(nPos);
        break;
    case SB_LEFT:
        m_pTabScroller->EnableScrollBar(ESB_DISABLE_LTUP);
        break;
    case SB_RIGHT:
        m_pTabScroller->EnableScrollBar(ESB_DISABLE_RTDN);
        return;
    default:
        break;
    }
    nNewPos = std::max(std::min(nNewPos, nMax), 0);
    m_pTabScroller->SetScrollPos(nNewPos, TRUE);
    RecalcTabLayout();
}

// ---- commands ----

void CZKTabWnd::OnInsertTab()
{
    // The new tab goes in front of the active one; with none, first.
    const BOOL bHadActive = NamesTab(m_nActiveTab);
    const int nAt = bHadActive ? m_nActiveTab : 0;
    CZKInsertTabDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // A tab that may not be left (an entry refused in it) keeps everything as it was.
    if (bHadActive && !ActiveTabCanDeactivate())
        return;
    InsertTab(nAt, dlg.m_strName);
    m_nActiveTab = -1;
    SetActiveTab(nAt);
    RecalcTabLayout();
}

void CZKTabWnd::OnDeleteTab()
{
    if (!NamesTab(m_nActiveTab))
        return;
    DeleteTab(m_nActiveTab);
    if (m_nActiveTab >= m_tabs.GetSize())
        m_nActiveTab = m_tabs.GetSize() - 1;
    RecalcTabLayout();
}

void CZKTabWnd::OnRenameTab()
{
    CZKWindowTab* pActive = GetActiveTabObject();
    if (pActive == NULL)
        return;
    CZKRenameTabDlg dlg(this);
    dlg.m_strName = pActive->GetName();
    if (dlg.DoModal() == IDOK)
        RenameTab(m_nActiveTab, dlg.m_strName);
}

void CZKTabWnd::OnArrangeTabs()
{
    CZKArrangeTabsDlg dlg(this);
    dlg.m_tabs.Copy(m_tabs);
    dlg.m_nSelection = m_nActiveTab;
    if (dlg.DoModal() == IDOK)
    {
        for (const ZKTabStrip::Move& move : ZKTabStrip::ArrangeMoves(m_tabs, dlg.m_tabs))
            MoveTab(move.nIndex, move.nDelta);
        RecalcTabLayout();
    }
    SetActiveTab(dlg.m_nSelection);
}

// ---- archive ----

void CZKTabWnd::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_tabs.Serialize(ar);
        ar << (WORD)0 << (WORD)m_bVScrollShown << (WORD)m_bHScrollShown << (WORD)m_nActiveTab;
        return;
    }
    m_tabs.SerializeOwned(ar, RUNTIME_CLASS(CZKWindowTab));
    // A stored null would leave a hole every tab operation trips over.
    for (int i = m_tabs.GetSize() - 1; i >= 0; --i)
        if (m_tabs.GetAt(i) == NULL)
            m_tabs.RemoveAt(i);
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion != 0)
        return;
    WORD wVScroll = 0;
    WORD wHScroll = 0;
    WORD wActive = 0;
    ar >> wVScroll >> wHScroll >> wActive;
    m_bVScrollShown = wVScroll;
    m_bHScrollShown = wHScroll;
    m_nActiveTab = wActive;
}
