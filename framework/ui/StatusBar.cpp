/*
 * Drives the common-controls status bar from a vector of panes, the master copy of ids, styles,
 * widths and texts. SetIndicators fills the vector, UpdateParts turns the widths into part edges,
 * and ShowPaneText sends one pane's text to the control. In an update pass OnUpdateCmdUI walks the
 * panes, and CStatusCmdUI turns the handlers' answers into style and text changes. PlaceInFrame
 * takes the bar's height off the bottom of the area it is given.
 */
#include "framework/ui/StatusBar.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
// Works on the pane at m_nIndex of the bar in m_pOther, which must be a CStatusBar because Bar()
// casts without a check. Changes go through SetPaneStyle and SetPaneText, which drop unchanged
// values, so repeated update passes send nothing new to the control.
class CStatusCmdUI : public CCmdUI
{
public:
    CStatusBar* Bar() const { return static_cast<CStatusBar*>(m_pOther); }
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT nStyle = Bar()->GetPaneStyle((int)m_nIndex);
        Bar()->SetPaneStyle((int)m_nIndex, bOn ? (nStyle & ~SBPS_DISABLED) : (nStyle | SBPS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        UINT nStyle = Bar()->GetPaneStyle((int)m_nIndex);
        Bar()->SetPaneStyle((int)m_nIndex, nCheck ? (nStyle | SBPS_POPOUT) : (nStyle & ~SBPS_POPOUT));
    }
    void SetText(LPCTSTR lpszText) override { Bar()->SetPaneText((int)m_nIndex, lpszText); }
};

const int cxPaneMargin = 8;
}

CStatusBar::CStatusBar()
{
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_BAR_CLASSES };
    ::InitCommonControlsEx(&icc);
    SetBarStyle(dwStyle);
    // The CBRS_ bits go to SetBarStyle only; in the window style the control would read them as
    // styles of its own.
    DWORD dwWndStyle = dwStyle & ~CBRS_ALL;
    if (pParentWnd != NULL && (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwWndStyle |= SBARS_SIZEGRIP;
    return CWnd::CreateEx(0, STATUSCLASSNAME, NULL, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    m_panes.clear();
    BOOL bResult = TRUE;
    CClientDC dc(this);
    // Texts are measured in the control's own font, as the DC starts with another one. If the
    // control reports no font, SelectObject fails and there is nothing to restore below.
    HGDIOBJ hOldFont = ::SelectObject(dc.m_hDC, (HGDIOBJ)SendMessage(WM_GETFONT, 0, 0));
    for (int i = 0; i < nIDCount; i++)
    {
        Pane pane = { lpIDArray[i], SBPS_NORMAL, 0, CString() };
        if (pane.nID == ID_SEPARATOR)
            pane.nStyle = SBPS_STRETCH | SBPS_NOBORDERS;
        else if (AfxLoadString(pane.nID, pane.strText))
            pane.cxText = dc.GetTextExtent(pane.strText).cx;
        else
            bResult = FALSE;
        // An id without a string still gets a pane, with no text and zero width, so pane indexes
        // keep matching lpIDArray; only the result tells of it.
        m_panes.push_back(pane);
    }
    if (hOldFont != NULL)
        ::SelectObject(dc.m_hDC, hOldFont);
    UpdateParts();
    for (int i = 0; i < (int)m_panes.size(); i++)
        ShowPaneText(i);
    return bResult;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_panes.size(); i++)
    {
        if (m_panes[i].nID == nIDFind)
            return (int)i;
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].nID : ID_SEPARATOR;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    // nIndex must be from 0 to GetCount() - 1 here and in the style methods; GetItemID and the
    // pane text methods accept any index.
    const Pane& pane = m_panes[(size_t)nIndex];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    Pane& pane = m_panes[(size_t)nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = cxWidth;
    UpdateParts();
    ShowPaneText(nIndex);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return m_panes[(size_t)nIndex].nStyle;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (m_panes[(size_t)nIndex].nStyle == nStyle)
        return;
    m_panes[(size_t)nIndex].nStyle = nStyle;
    // Only the text is sent again. A change of SBPS_STRETCH moves no edges until UpdateParts next
    // runs, whereas SetPaneInfo runs it at once.
    ShowPaneText(nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].strText : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    CString text = lpszNewText;
    if (m_panes[(size_t)nIndex].strText == text)
        return TRUE;
    // Stored even while the pane is disabled, so that enabling it later shows the current text.
    m_panes[(size_t)nIndex].strText = text;
    ShowPaneText(nIndex);
    if (bUpdate)
        UpdateWindow();
    return TRUE;
}

// A disabled indicator shows nothing: its key is off.
void CStatusBar::ShowPaneText(int nIndex)
{
    const Pane& pane = m_panes[(size_t)nIndex];
    // SB_SETTEXT takes the drawing type in the same word as the part index, so the framework's own
    // SBPS_DISABLED and SBPS_STRETCH are masked out.
    UINT nFlags = pane.nStyle & (SBT_NOBORDERS | SBT_POPOUT);
    LPCTSTR lpszText = (pane.nStyle & SBPS_DISABLED) ? "" : (LPCTSTR)pane.strText;
    SendMessage(SB_SETTEXT, (WPARAM)nIndex | nFlags, (LPARAM)lpszText);
}

void CStatusBar::UpdateParts()
{
    // Also keeps edges.back() below from running on an empty vector.
    if (m_panes.empty())
        return;
    CRect rect;
    GetClientRect(&rect);
    int cxFixed = 0;
    for (const Pane& pane : m_panes)
    {
        if (!(pane.nStyle & SBPS_STRETCH))
            cxFixed += pane.cxText + cxPaneMargin;
    }
    int cxGrip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    // With a client width of 400, a grip of 17, one stretch pane and two indicators with 30 pixel
    // texts, the fixed panes take 2 * 38 = 76 and the stretch pane gets 307, giving the edges 307,
    // 345 and -1. Each stretch pane is given the whole remainder, so the sum only works out with a
    // single one.
    int cxStretch = rect.Width() - cxGrip - cxFixed;
    if (cxStretch < 0)
        cxStretch = 0;
    std::vector<int> edges;
    int x = 0;
    for (const Pane& pane : m_panes)
    {
        x += (pane.nStyle & SBPS_STRETCH) ? cxStretch : pane.cxText + cxPaneMargin;
        edges.push_back(x);
    }
    // The last pane runs to the edge (under the grip).
    edges.back() = -1;
    SendMessage(SB_SETPARTS, edges.size(), (LPARAM)edges.data());
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    // The control takes its new size first, so that the parts are computed from the new client
    // area.
    Default();
    UpdateParts();
}

void CStatusBar::PlaceInFrame(CRect& rectAvail)
{
    // The status bar sizes itself along the bottom of its parent.
    SendMessage(WM_SIZE, 0, 0);
    CRect rect;
    GetWindowRect(&rect);
    // Only the height the control chose is kept; position and width come from the area still free,
    // which then shrinks for whatever is placed next.
    SetWindowPos(NULL, rectAvail.left, rectAvail.bottom - rect.Height(), rectAvail.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    rectAvail.bottom -= rect.Height();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        state.m_nID = m_panes[state.m_nIndex].nID;
        if (state.m_nID == ID_SEPARATOR)
            continue;
        // Panes are never disabled for want of a handler.
        state.DoUpdate(pTarget, FALSE);
    }
}
