// Mouse, scrolling of the tabs and the tab commands.
// Part of ZKTabWnd.cpp, where the strip is instantiated once.

#include "grid/windows/ZKArrangeTabsDlg.h"
#include "grid/windows/ZKInsertTabDlg.h"
#include "grid/windows/ZKRenameTabDlg.h"

#include <algorithm>

namespace
{
const UINT TAB_COMMANDS[4][2] = {
    { IDS_ZK_TAB_INSERT, ID_ZK_TAB_INSERT },
    { IDS_ZK_TAB_DELETE, ID_ZK_TAB_DELETE },
    { IDS_ZK_TAB_RENAME, ID_ZK_TAB_RENAME },
    { IDS_ZK_TAB_ARRANGE, ID_ZK_TAB_ARRANGE },
};
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnDestroy()
{
    // The class cursor is shared: a window going away over its splitter gives it back.
    if (s_hClassCursor != NULL && ::GetClassLongPtr(m_hWnd, GCLP_HCURSOR) == 0)
        SetClassCursor(s_hClassCursor);
    TBase::OnDestroy();
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnSize(UINT nType, int cx, int cy)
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

template <class TBase>
void CZKTabStripWnd<TBase>::SetClassCursor(HCURSOR hCursor)
{
    ::SetClassLongPtr(m_hWnd, GCLP_HCURSOR, (LONG_PTR)hCursor);
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnLButtonDown(UINT nFlags, CPoint point)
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

template <class TBase>
void CZKTabStripWnd<TBase>::OnLButtonUp(UINT nFlags, CPoint point)
{
    const BOOL bWasTracking = m_bTracking;
    m_bTracking = 0;
    if (bWasTracking && GetCapture() == this)
        ::ReleaseCapture();
    Default();
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnCaptureChanged(CWnd* pWnd)
{
    // Capture taken away mid-drag: the drag is over.
    m_bTracking = 0;
    Default();
}

template <class TBase>
void CZKTabStripWnd<TBase>::TrackSplitter(int x)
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

template <class TBase>
void CZKTabStripWnd<TBase>::OnMouseMove(UINT nFlags, CPoint point)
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

template <class TBase>
LRESULT CZKTabStripWnd<TBase>::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    if (!m_bTracking && s_hClassCursor != NULL)
        SetClassCursor(s_hClassCursor);
    return Default();
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnRButtonUp(UINT nFlags, CPoint point)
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

template <class TBase>
void CZKTabStripWnd<TBase>::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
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

template <class TBase>
void CZKTabStripWnd<TBase>::OnInsertTab()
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

template <class TBase>
void CZKTabStripWnd<TBase>::OnDeleteTab()
{
    if (!NamesTab(m_nActiveTab))
        return;
    DeleteTab(m_nActiveTab);
    if (m_nActiveTab >= m_tabs.GetSize())
        m_nActiveTab = m_tabs.GetSize() - 1;
    RecalcTabLayout();
    // A view shows the tab that takes the deleted one's place.
    if (IS_VIEW)
        SetActiveTab(m_nActiveTab);
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnRenameTab()
{
    CZKWindowTab* pActive = GetActiveTabObject();
    if (pActive == NULL)
        return;
    CZKRenameTabDlg dlg(this);
    dlg.m_strName = pActive->GetName();
    if (dlg.DoModal() == IDOK)
        RenameTab(m_nActiveTab, dlg.m_strName);
}

template <class TBase>
void CZKTabStripWnd<TBase>::OnArrangeTabs()
{
    CZKArrangeTabsDlg dlg(this);
    dlg.m_tabs.Copy(m_tabs);
    dlg.m_nSelection = m_nActiveTab;
    if (dlg.DoModal() == IDOK)
    {
        CObject* pActive = GetActiveTabObject();
        for (const ZKTabStrip::Move& move : ZKTabStrip::ArrangeMoves(m_tabs, dlg.m_tabs))
            MoveTab(move.nIndex, move.nDelta);
        // The active tab is asked before it is left, wherever it went.
        for (int i = 0; i < m_tabs.GetSize() && pActive != NULL; ++i)
            if (m_tabs.GetAt(i) == pActive)
                m_nActiveTab = i;
        RecalcTabLayout();
    }
    SetActiveTab(dlg.m_nSelection);
}
