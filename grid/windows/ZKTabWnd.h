#pragma once

#include "framework/ui/Gui.h"
#include "grid/res/TabsRes.h"
#include "grid/windows/ZKWindowTab.h"

#include <type_traits>
#include <vector>

// The strip's geometry as values, so it can be worked out without a window.
namespace ZKTabStrip
{
// Tabs overlap their neighbours by this much; the total width ends this far
// past the last tab.
const int TAB_OVERLAP = 6;
// A tab is this much wider than its name.
const int TAB_PADDING = 16;
// The tab area never grows more than this past the last tab.
const int TAB_AREA_SLACK = 64;
const int SPLITTER_WIDTH = 6;
const int SCROLL_STEP = 8;

// Lays tabs out side by side from their names' widths: the first at x 0,
// each next one starting TAB_OVERLAP before the right of the one before.
// Answers the total tab width (TAB_OVERLAP with no tabs).
int LayOutTabs(const std::vector<int>& textWidths, int nHeight, std::vector<CRect>& rects);

// Where a tab taken out at nIndex goes back among nRemaining others: in
// front of the tab that stood at nIndex + nDelta, kept inside 0..nRemaining.
int MoveTarget(int nIndex, int nDelta, int nRemaining);
// Moves the element at nIndex by that rule; FALSE (nothing moved) when
// nIndex names no element.
BOOL MoveElement(CObArray& elements, int nIndex, int nDelta);

// One MoveElement call: element nIndex by nDelta.
struct Move
{
    int nIndex;
    int nDelta;
};
// The moves, in order, that put the elements of current into the order of
// wanted. Elements are followed by identity, so equal names cannot mix
// them up; an element wanted that current does not hold is skipped.
std::vector<Move> ArrangeMoves(const CObArray& current, const CObArray& wanted);

// How the bottom edge is shared between tab area and horizontal bar.
struct Split
{
    int nBarWidth;
    int nTabAreaWidth;
};
// Shares nAreaWidth: spare room goes to the tab area up to the total tab
// width + TAB_AREA_SLACK and the rest to the bar; too little room is taken
// from the tab area while the bar keeps at least nMinBarWidth.
Split SplitStrip(int nAreaWidth, Split current, int nTotalTabWidth, int nMinBarWidth);
// The split the splitter dragged to x asks for (before SplitStrip): the tab
// area keeps at least nMinTabAreaWidth.
Split TrackSplitter(int x, int nAreaLeft, int nAreaRight, int nMinTabAreaWidth);

// The tab scroller's position that brings a tab into the visible width.
int ScrollIntoView(int nPos, int nVisibleWidth, const RECT& tabRect);
// The tab scroller's greatest position.
int ScrollLimit(int nTotalTabWidth, int nStripWidth);
// The arrows of the tab scroller to disable (ESB_DISABLE_xxx flags).
UINT DisabledArrows(int nPos, int nTotalTabWidth, int nStripWidth);

// The index of the first tab whose outline, offset by origin, holds point; -1 when none.
int HitTest(const std::vector<CRect>& rects, CPoint origin, CPoint point);
}

// A window with a strip of sheet tabs along its bottom edge: tab scroller,
// tabs, splitter and horizontal bar, with a vertical bar at the right and a
// size box in the corner, all its own child controls. The rest of the client
// area belongs to a derived class. Every change of the tab list calls a hook,
// so a derived class can mirror the tabs elsewhere. TBase is the framework
// window it is: CWnd for the child window CZKTabWnd, CView for the view
// CZKTabView, which draws the strip in OnDraw and makes its children at its
// initial update.
template <class TBase>
class CZKTabStripWnd : public TBase
{
public:
    CZKTabStripWnd();
    ~CZKTabStripWnd() override;

    // Hooks and tab operations.
    virtual void OnTabActivated(int nIndex, CZKWindowTab* pTab);
    virtual BOOL CanDeactivateTab(int nIndex, CZKWindowTab* pTab);
    virtual void AddTab(CString strName);
    virtual void InsertTab(int nIndex, CString strName);
    virtual void RenameTab(int nIndex, CString strName);
    virtual BOOL AreTabsShown();
    virtual void OnTabAdded(CString strName);
    virtual void OnTabInserted(int nIndex, CString strName);
    virtual void OnTabRenamed(int nIndex, CString strName);
    virtual void OnTabDeleted(int nIndex);
    virtual void OnTabMoved(int nIndex, int nDelta);
    virtual void DrawTabs(CDC* pDC);

    // The own bars, so that scrolling code finds them.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    // Tabs, then WORD version 0 and the vertical-shown, horizontal-shown and
    // active-index words. Loading neither lays out nor shows anything.
    void Serialize(CArchive& ar) override;

    void CreateChildren();
    // Deletes every tab; no hook, no layout.
    void RemoveAllTabs();

    // The client area less the own bars and the strip: a derived class's.
    void GetClientArea(RECT* pRect);
    void InvalidateClientArea(BOOL bErase);
    // The tabs' part of the bottom edge: from the tab scroller to the horizontal bar.
    void GetTabStripRect(RECT* pRect);
    // The strip's last pixels while the horizontal bar is shown; else empty.
    void GetSplitterRect(RECT* pRect);

    // nBar SB_HORZ, SB_VERT or SB_BOTH: the own bars.
    void ShowScrollBar(UINT nBar, BOOL bShow);
    void EnableScrollBarCtrl(int nBar, UINT nArrowFlags);
    void LayoutScrollBars();

    void DeleteTab(int nIndex);
    void MoveTab(int nIndex, int nDelta);
    // FALSE before the children exist or when the active tab refuses to be left.
    BOOL SetActiveTab(int nIndex);
    int GetActiveTab() const { return m_nActiveTab; }
    CZKWindowTab* GetActiveTabObject() const { return GetTab(m_nActiveTab); }
    int GetTabCount() const { return m_tabs.GetSize(); }
    // NULL when nIndex names no tab.
    CZKWindowTab* GetTab(int nIndex) const;
    void RecalcTabLayout();
    int HitTestTab(int x, int y);

    // The base's names, found in the member definitions.
    using TBase::m_hWnd;
    using TBase::GetClientRect;
    using TBase::InvalidateRect;
    using TBase::ScreenToClient;
    using TBase::ClientToScreen;
    using TBase::SetCapture;
    using TBase::GetCapture;
    using TBase::RedrawWindow;
    using TBase::FromHandlePermanent;
    using TBase::DestroyWindow;
    using TBase::Default;

protected:
    // The view makes its children at its initial update: before that, the
    // operations that lay the tabs out change nothing.
    static constexpr bool IS_VIEW = std::is_base_of<CView, TBase>::value;
    BOOL ChildrenMissing() const { return IS_VIEW && m_pTabScroller == NULL; }


    static int ThumbWidth() { return ::GetSystemMetrics(SM_CXHTHUMB); }
    // The strip's height.
    static int StripHeight() { return ::GetSystemMetrics(SM_CYVTHUMB); }
    BOOL NamesTab(int nIndex) const { return nIndex >= 0 && nIndex < m_tabs.GetSize(); }
    // TRUE when the active tab, if any, lets itself be left.
    BOOL ActiveTabCanDeactivate();
    void LayoutTabStrip(BOOL bRedraw);
    void PositionVScroll(BOOL bRedraw);
    void PositionSizeBox(BOOL bRedraw);
    void TrackSplitter(int x);
    // Range, position and arrows of the tab scroller for the current layout.
    void UpdateTabScroller();
    int GetTabScrollPos() const;
    void SetClassCursor(HCURSOR hCursor);
    void DrawSplitter(CDC* pDC, const CRect& strip);
    static void ShowChild(CWnd* pWnd, BOOL bShow);
    static void DestroyChild(CScrollBar*& pBar);

    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnInsertTab();
    afx_msg void OnDeleteTab();
    afx_msg void OnRenameTab();
    afx_msg void OnArrangeTabs();

    CScrollBar* m_pHScroll;
    CScrollBar* m_pVScroll;
    CScrollBar* m_pSizeBox;
    CScrollBar* m_pTabScroller;
    int m_bVScrollShown;
    int m_bHScrollShown;
    int m_bSizeBoxShown;
    int m_bTabScrollerShown;
    int m_nHScrollWidth;
    int m_nMinHScrollWidth;
    int m_nTabAreaWidth;            // tab scroller included
    int m_nVisibleTabWidth;
    int m_nMinTabAreaWidth;
    int m_nTabScrollerWidth;
    int m_nTotalTabWidth;
    CFont m_fontTab;
    CFont m_fontActiveTab;
    HCURSOR m_hSplitCursor;
    int m_bTracking;
    CObArray m_tabs;                // owned CZKWindowTab objects, in display order
    int m_nActiveTab;

public:
    // The class cursor the first window of the kind had; the splitter takes
    // it away while the pointer is over it.
    static inline HCURSOR s_hClassCursor = NULL;

protected:
    DECLARE_MESSAGE_MAP()
};

// BEGIN_MESSAGE_MAP for a class template, written out.
template <class TBase>
const AFX_MSGMAP* CZKTabStripWnd<TBase>::GetMessageMap() const
{
    return GetThisMessageMap();
}

template <class TBase>
const AFX_MSGMAP* PASCAL CZKTabStripWnd<TBase>::GetThisMessageMap()
{
    typedef CZKTabStripWnd<TBase> ThisClass;
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
        ON_WM_DESTROY()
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
        { 0, 0, 0, 0, NULL, NULL }
    };
    static const AFX_MSGMAP messageMap = { &TBase::GetThisMessageMap, &_messageEntries[0] };
    return &messageMap;
}

// Instantiated once, in ZKTabWnd.cpp, which sees every member's definition.
extern template class CZKTabStripWnd<CWnd>;
extern template class CZKTabStripWnd<CView>;

// The strip as a child window, placed over a placeholder control of its
// parent and created with the window name "ZKTabWnd".
class CZKTabWnd : public CZKTabStripWnd<CWnd>
{
    DECLARE_SERIAL(CZKTabWnd)
public:
    CZKTabWnd();
    ~CZKTabWnd() override;

    using CWnd::Create;
    // Takes the place and id of a placeholder child of pParentWnd when there is one.
    virtual BOOL Create(CWnd* pParentWnd, UINT nID, const RECT& rect);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();

    static CString s_strClassName;

    DECLARE_MESSAGE_MAP()
};
