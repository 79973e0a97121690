/*
 * Runs a strip that owns its tabs and four child bars, for a plain window and for a view alike.
 * Changes to the tab list are made first, then laid out and reported to a derived class through a
 * hook, in an order that differs between operations. Activation first asks the active tab and then
 * a hook for leave, and only then changes the index, scrolls and notifies. Tabs may be added
 * before the child bars exist, but activating, deleting, moving or renaming one does nothing until
 * CreateChildren has made them.
 */
#include "grid/windows/ZKTabWnd.h"

#include <algorithm>

// Construction, creation, the tab list, activation and the archive; the
// layout and drawing are in ZKTabWndLayout.inl, mouse, scrolling and
// commands in ZKTabWndMessages.inl, the geometry as values in ZKTabWndGeometry.cpp.
// The two parts are included at the end, so the one instantiation of the
// strip for each base sees every member.

IMPLEMENT_SERIAL(CZKTabWnd, CWnd, 0)

CString CZKTabWnd::s_strClassName;

BEGIN_MESSAGE_MAP(CZKTabWnd, CZKTabStripWnd<CWnd>)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

template <class TBase>
CZKTabStripWnd<TBase>::CZKTabStripWnd()
    : m_pHScroll(NULL), m_pVScroll(NULL), m_pSizeBox(NULL), m_pTabScroller(NULL),
      m_bVScrollShown(0), m_bHScrollShown(0), m_bSizeBoxShown(0), m_bTabScrollerShown(1),
      m_nHScrollWidth(0), m_nMinHScrollWidth(3 * ThumbWidth() + ThumbWidth() / 4), m_nTabAreaWidth(0),
      m_nVisibleTabWidth(-2 * ThumbWidth()), m_nMinTabAreaWidth(2 * ThumbWidth() + ThumbWidth() / 4),
      m_nTabScrollerWidth(2 * ThumbWidth()), m_nTotalTabWidth(0), m_hSplitCursor(NULL), m_bTracking(0),
      m_nActiveTab(0)
{
}

template <class TBase>
CZKTabStripWnd<TBase>::~CZKTabStripWnd()
{
    // The window is destroyed only if the handle map still names this object as its owner. Tabs
    // and bars go afterwards, so messages sent during the destruction still find them.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    RemoveAllTabs();
    DestroyChild(m_pHScroll);
    DestroyChild(m_pVScroll);
    DestroyChild(m_pTabScroller);
    DestroyChild(m_pSizeBox);
}

CZKTabWnd::CZKTabWnd()
{
}

// The base destructor then finds no window and goes straight on to the tabs and bars.
CZKTabWnd::~CZKTabWnd()
{
    // Destroyed here, while the handlers are still this class's.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

// The pointer is taken by reference and set to NULL, so a second call does nothing and
// CreateChildren can tell that the bar is gone.
template <class TBase>
void CZKTabStripWnd<TBase>::DestroyChild(CScrollBar*& pBar)
{
    if (pBar == NULL)
        return;
    if (pBar->m_hWnd != NULL)
        pBar->DestroyWindow();
    delete pBar;
    pBar = NULL;
}

template <class TBase>
void CZKTabStripWnd<TBase>::ShowChild(CWnd* pWnd, BOOL bShow)
{
    if (pWnd != NULL && pWnd->m_hWnd != NULL)
        pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// ---- hooks ----

template <class TBase>
void CZKTabStripWnd<TBase>::OnTabActivated(int nIndex, CZKWindowTab* pTab)
{
}

// FALSE from an override makes SetActiveTab leave the active tab as it is.
template <class TBase>
BOOL CZKTabStripWnd<TBase>::CanDeactivateTab(int nIndex, CZKWindowTab* pTab)
{
    return TRUE;
}

template <class TBase>
BOOL CZKTabStripWnd<TBase>::AreTabsShown()
{
    return TRUE;
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnTabAdded(CString strName)
{
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnTabInserted(int nIndex, CString strName)
{
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnTabRenamed(int nIndex, CString strName)
{
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnTabDeleted(int nIndex)
{
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnTabMoved(int nIndex, int nDelta)
{
}

// ---- creation ----

BOOL CZKTabWnd::Create(CWnd* pParentWnd, UINT nID, const RECT& rect)
{
    // Registered on the first creation and reused through the static name. CS_DBLCLKS is what
    // makes Windows send double-click messages.
    if (s_strClassName.IsEmpty())
        s_strClassName = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                             (HBRUSH)::GetStockObject(WHITE_BRUSH));
    CRect place(rect);
    if (pParentWnd != NULL && pParentWnd->m_hWnd != NULL)
    {
        // A child that already has the id serves as a placeholder: its position replaces rect, and
        // it is destroyed so that the id names just the new window.
        HWND hPlaceholder = ::GetDlgItem(pParentWnd->m_hWnd, (int)nID);
        if (hPlaceholder != NULL)
        {
            ::GetWindowRect(hPlaceholder, &place);
            // GetWindowRect gives screen coordinates, but a child is placed in those of its
            // parent.
            pParentWnd->ScreenToClient(&place);
            ::DestroyWindow(hPlaceholder);
        }
    }
    BOOL bCreated = CWnd::Create(s_strClassName, "ZKTabWnd",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP, place, pParentWnd, nID);
    // Also called after a failed creation, where it returns at once for want of a window; the
    // caller still gets FALSE.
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

int CZKTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return (int)Default();
}

void CZKTabWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawTabs(&dc);
}

// Can be called again for the same window: fonts, bars and cursors are made only where they are
// missing. The split between tabs and horizontal bar, however, goes back to half and half on each
// call.
template <class TBase>
void CZKTabStripWnd<TBase>::CreateChildren()
{
    // Children need a parent; a failed creation leaves none.
    if (m_hWnd == NULL)
        return;
    if (m_fontTab.m_hObject == NULL)
    {
        CClientDC dc(this);
        LOGFONT lf = {};
        lstrcpyn(lf.lfFaceName, "Arial", LF_FACESIZE);
        // A negative height asks for the character height without internal leading. Nine points at
        // 96 dots per inch give 864 / -72 = -12.
        lf.lfHeight = (dc.GetDeviceCaps(LOGPIXELSY) * 9) / -72;
        lf.lfWeight = FW_NORMAL;
        m_fontTab.CreateFontIndirect(&lf);
        lf.lfWeight = FW_BOLD;
        m_fontActiveTab.CreateFontIndirect(&lf);
    }
    // One pointer is tested for all four bars, as they are made together here and destroyed
    // together in the destructor.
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
        // Disabled, so it takes no mouse input.
        m_pSizeBox->EnableWindow(FALSE);
        m_pTabScroller = new CScrollBar;
        m_pTabScroller->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | SBS_HORZ | SBS_BOTTOMALIGN, none, this,
                               IDC_ZK_TAB_SCROLLER);
    }

    CRect area;
    GetClientArea(&area);
    m_nHScrollWidth = area.Width() / 2;
    // The remainder and not a second half, so an odd width loses no pixel: 401 gives 200 for the
    // bar and 201 for the tabs.
    m_nTabAreaWidth = area.Width() - m_nHScrollWidth;
    ShowScrollBar(SB_BOTH, TRUE);

    if (m_hSplitCursor == NULL)
        m_hSplitCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_ZK_TAB_SPLIT_CURSOR));
    if (m_hSplitCursor == NULL)   // a program without the library's resources
        m_hSplitCursor = ::LoadCursor(NULL, IDC_SIZEWE);
    if (s_hClassCursor == NULL)
        s_hClassCursor = (HCURSOR)::GetClassLongPtr(m_hWnd, GCLP_HCURSOR);
}

template <class TBase>
CScrollBar* CZKTabStripWnd<TBase>::GetScrollBarCtrl(int nBar) const
{
    if (nBar == SB_HORZ)
        return m_pHScroll;
    if (nBar == SB_VERT)
        return m_pVScroll;
    return NULL;
}

// ---- tab list ----

template <class TBase>
CZKWindowTab* CZKTabStripWnd<TBase>::GetTab(int nIndex) const
{
    return NamesTab(nIndex) ? static_cast<CZKWindowTab*>(m_tabs.GetAt(nIndex)) : NULL;
}

template <class TBase>
void CZKTabStripWnd<TBase>::RemoveAllTabs()
{
    // The array holds plain pointers, and emptying it would not free the tabs.
    for (int i = 0; i < m_tabs.GetSize(); ++i)
        delete m_tabs.GetAt(i);
    m_tabs.RemoveAll();
}

template <class TBase>
void CZKTabStripWnd<TBase>::AddTab(CString strName)
{
    m_tabs.Add(new CZKWindowTab(strName));
    OnTabAdded(strName);
    // Laid out after the hook, which may change the list itself, as it can in a grid that rebuilds
    // its tabs from the data source.
    RecalcTabLayout();
}

template <class TBase>
void CZKTabStripWnd<TBase>::InsertTab(int nIndex, CString strName)
{
    // Beyond either end would leave holes in the array.
    nIndex = std::max(0, std::min(nIndex, m_tabs.GetSize()));
    // The hook below gets the limited index as well: with three tabs, 9 becomes 3 and appends,
    // while -2 becomes 0.
    m_tabs.InsertAt(nIndex, new CZKWindowTab(strName));
    OnTabInserted(nIndex, strName);
    RecalcTabLayout();
}

template <class TBase>
void CZKTabStripWnd<TBase>::DeleteTab(int nIndex)
{
    if (ChildrenMissing())
        return;
    if (NamesTab(nIndex))
    {
        delete m_tabs.GetAt(nIndex);
        m_tabs.RemoveAt(nIndex);
        RecalcTabLayout();
    }
    OnTabDeleted(nIndex);
}

template <class TBase>
void CZKTabStripWnd<TBase>::MoveTab(int nIndex, int nDelta)
{
    if (ChildrenMissing())
        return;
    // A move that MoveElement turns down causes neither a layout nor a hook call, so the sheets
    // behind the tabs keep their order too.
    if (!ZKTabStrip::MoveElement(m_tabs, nIndex, nDelta))
        return;
    RecalcTabLayout();
    OnTabMoved(nIndex, nDelta);
}

template <class TBase>
void CZKTabStripWnd<TBase>::RenameTab(int nIndex, CString strName)
{
    if (ChildrenMissing())
        return;
    CZKWindowTab* pTab = GetTab(nIndex);
    if (pTab == NULL)
        return;
    pTab->SetName(strName);
    RecalcTabLayout();
    OnTabRenamed(nIndex, strName);
}

template <class TBase>
BOOL CZKTabStripWnd<TBase>::ActiveTabCanDeactivate()
{
    CZKWindowTab* pActive = GetActiveTabObject();
    if (pActive == NULL)
        return TRUE;
    // The tab answers first; the hook, which in the grid ends the edit and saves the sheet, runs
    // only if the tab agrees.
    return pActive->CanDeactivate() && CanDeactivateTab(m_nActiveTab, pActive);
}

// FALSE means the child bars are missing or the active tab may not be left. An index without a tab
// gives TRUE and changes nothing. Choosing the tab that is already active runs through all the
// steps, the question included.
template <class TBase>
BOOL CZKTabStripWnd<TBase>::SetActiveTab(int nIndex)
{
    if (m_pTabScroller == NULL)
        return FALSE;
    CZKWindowTab* pTab = GetTab(nIndex);
    if (pTab == NULL)
        return TRUE;
    if (!ActiveTabCanDeactivate())
        return FALSE;

    // Set before the notifications, so that both of them already see the new index.
    m_nActiveTab = nIndex;
    const int nPos = ZKTabStrip::ScrollIntoView(GetTabScrollPos(), m_nVisibleTabWidth, pTab->GetRect());
    if (m_pTabScroller->m_hWnd != NULL)
        m_pTabScroller->SetScrollPos(std::max(nPos, 0), TRUE);

    pTab->OnActivate();
    OnTabActivated(nIndex, pTab);
    // The hook may have replaced the tab objects, so pTab is not used after it.
    RecalcTabLayout();
    return TRUE;
}

// ---- archive ----

template <class TBase>
void CZKTabStripWnd<TBase>::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_tabs.Serialize(ar);
        // Loading reads these words in the same order, with the version first so that it can
        // decide about the rest.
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
    // With an unknown version the tabs just loaded stay, while the bar flags and the active index
    // keep their present values.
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

#include "grid/windows/ZKTabWndLayout.inl"
#include "grid/windows/ZKTabWndMessages.inl"

// A strip over another base class needs its own line here, after the two included parts.
template class CZKTabStripWnd<CWnd>;
template class CZKTabStripWnd<CView>;
