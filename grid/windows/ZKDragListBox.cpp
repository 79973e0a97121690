/*
 * Lets the user toggle, reorder and copy list items with the mouse, replacing the list box's own
 * handling of the button press. A press records the item and, when drop targets exist, its text,
 * and takes the mouse capture; moves only change the cursor; the release hands the point to Drop,
 * which decides what happened, and then clears the state. Points arrive in this list's client
 * coordinates and are converted to screen or target coordinates where needed. Drop and the Delete
 * key tell the parent through NotifyParent.
 */
#include "grid/windows/ZKDragListBox.h"
#include "grid/res/ValidStringsRes.h"

IMPLEMENT_DYNAMIC(CZKDragListBox, CListBox)

BEGIN_MESSAGE_MAP(CZKDragListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

namespace
{
HCURSOR DragCursor(UINT nID, LPCTSTR lpszFallback)
{
    HCURSOR hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    return hCursor != NULL ? hCursor : ::LoadCursor(NULL, lpszFallback);
}
}

CZKDragListBox::CZKDragListBox()
    : m_bDragActive(FALSE), m_nPressedItem(-1), m_bTracking(FALSE), m_bAllowDelete(FALSE)
{
}

int CZKDragListBox::ItemAtPoint(const CListBox& list, POINT point)
{
    // GetItemRect fails past the last item, which ends the loop. The test on i also covers a
    // failed GetTopIndex.
    for (int i = list.GetTopIndex(); i >= 0; ++i)
    {
        CRect rc;
        if (list.GetItemRect(i, &rc) == LB_ERR)
            break;
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

CListBox* CZKDragListBox::DropTargetAt(POINT point) const
{
    CPoint screen(point);
    ClientToScreen(&screen);
    for (int i = 0; i < m_targets.GetSize(); ++i)
    {
        CListBox* pTarget = static_cast<CListBox*>(m_targets[i]);
        // Targets may be registered before their windows exist or stay after they are destroyed;
        // those are skipped. The CListBox object itself must still be alive, as its m_hWnd is
        // read.
        if (pTarget == NULL || !::IsWindow(pTarget->m_hWnd))
            continue;
        CRect rc;
        pTarget->GetWindowRect(&rc);
        if (rc.PtInRect(screen))
            return pTarget;
    }
    return NULL;
}

void CZKDragListBox::NotifyParent(int nID)
{
    HWND hParent = ::GetParent(m_hWnd);
    // Posted rather than sent, so the parent's handler runs after the current mouse or key handler
    // has finished with the list.
    if (hParent != NULL)
        ::PostMessage(hParent, WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)m_hWnd);
}

void CZKDragListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetCount() > 0)
        SetFocus();
    m_nPressedItem = ItemAtPoint(*this, point);
    if (m_nPressedItem < 0)
        return;
    m_strDragText.Empty();
    // Tracking starts even without drop targets, so that the release can still toggle the item.
    // The text stays empty then, which keeps OnMouseMove from treating it as a drag.
    m_bTracking = TRUE;
    if (m_targets.GetSize() > 0)
    {
        GetText(m_nPressedItem, m_strDragText);
        if (!m_strDragText.IsEmpty())
            SetCapture();
    }
    // The list's own handling would change the selection on the press.
}

void CZKDragListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking && !m_strDragText.IsEmpty())
    {
        CPoint screen(point);
        ClientToScreen(&screen);
        CRect rcSelf;
        GetWindowRect(&rcSelf);
        BOOL bCanDrop = DropTargetAt(point) != NULL || rcSelf.PtInRect(screen);
        ::SetCursor(bCanDrop ? DragCursor(IDC_ZK_DRAG_DROP, IDC_ARROW) : DragCursor(IDC_ZK_DRAG_NO_DROP, IDC_NO));
        m_bDragActive = TRUE;
    }
    Default();
}

void CZKDragListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Drop reads m_nPressedItem, so it must run before the field is reset.
    if (m_bTracking)
        Drop(point);
    m_nPressedItem = -1;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bTracking)
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    m_bTracking = FALSE;
    m_bDragActive = FALSE;
    Default();
}

void CZKDragListBox::Drop(POINT point)
{
    const int nPressed = m_nPressedItem;
    // Three outcomes follow: outside every target the release is a plain click, on this list it is
    // a click or a move, and on another list it copies the text and leaves the item here.
    CListBox* pTarget = DropTargetAt(point);
    if (pTarget == NULL)
    {
        const int nItem = ItemAtPoint(*this, point);
        if (nItem < 0 || GetCount() == 0)
            return;
        // GetSel is positive for a selected item, so the second argument reverses its state.
        if (nItem == nPressed)
            SetSel(nItem, GetSel(nItem) <= 0);
        NotifyParent(GetDlgCtrlID());
        return;
    }
    if (pTarget->m_hWnd == m_hWnd)
    {
        const int nCount = GetCount();
        if (nPressed < 0 || nPressed >= nCount)
            return;
        const int nItem = ItemAtPoint(*this, point);
        CRect rcLast;
        // Empty space under the last item counts as a drop at the end; any other point off the
        // items cancels the move.
        const BOOL bBelowLast = nCount > 0 && GetItemRect(nCount - 1, &rcLast) != LB_ERR && point.y >= rcLast.bottom;
        if (nItem < 0 && !bBelowLast)
            return;
        if (nItem == nPressed)
            SetSel(nItem, GetSel(nItem) <= 0);
        else
        {
            // A move, not a copy: the item keeps its data.
            DWORD_PTR dwData = GetItemData(nPressed);
            // Data is read before the delete, and the target index is not adjusted after it. In A
            // B C D, dropping B on D deletes index 1 and inserts at 3, giving A C D B; dropping D
            // on B gives A D B C. The item ends at the index it was dropped on.
            DeleteString(nPressed);
            int nAt = InsertString(nItem >= 0 ? nItem : -1, m_strDragText);
            if (nAt >= 0)
                SetItemData(nAt, dwData);
        }
        NotifyParent(GetDlgCtrlID());
        return;
    }
    CPoint inTarget(point);
    MapWindowPoints(pTarget, &inTarget, 1);
    // The text goes in after the item under the mouse, so a drop on item 2 lands at index 3; off
    // the items it goes through AddString.
    const int nItem = ItemAtPoint(*pTarget, inTarget);
    if (nItem >= 0)
        pTarget->InsertString(nItem + 1, m_strDragText);
    else
        pTarget->AddString(m_strDragText);
    NotifyParent(pTarget->GetDlgCtrlID());
}

void CZKDragListBox::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_DELETE && m_bAllowDelete)
    {
        // The count is read anew on each pass because it shrinks. With B and C selected in A B C,
        // deleting B at 1 moves C to 1, and the step back lets the next pass find it.
        for (int i = 0; i < GetCount(); ++i)
        {
            // A deleted item's place is looked at again.
            if (GetSel(i) > 0)
            {
                DeleteString((UINT)i);
                --i;
            }
            NotifyParent(GetDlgCtrlID());
        }
    }
    Default();
}
