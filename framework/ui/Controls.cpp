/*
 * Holds the control members that need more than one message: reading item text into a CString,
 * finding the furthest scroll position and drawing owner-drawn buttons. A drawing request enters
 * through CButton::OnChildNotify, which calls the virtual DrawItem, so a derived button only
 * overrides that. CBitmapButton's LoadBitmaps fills the bitmaps among which its DrawItem chooses
 * by item state.
 */
#include "framework/ui/Controls.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

void CListBox::GetText(int nIndex, CString& rString) const
{
    int n = GetTextLen(nIndex);
    // A bad index gives LB_ERR, which is -1; the string is then emptied so that no old text stays
    // in it.
    if (n < 0)
    {
        rString.Empty();
        return;
    }
    GetText(nIndex, rString.GetBuffer(n));
    rString.ReleaseBuffer();
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int n = GetLBTextLen(nIndex);
    if (n < 0)
    {
        rString.Empty();
        return;
    }
    GetLBText(nIndex, rString.GetBuffer(n));
    rString.ReleaseBuffer();
}

int CScrollBar::GetScrollLimit()
{
    SCROLLINFO info;
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nLimit = info.nMax;
    // The thumb covers a page, so its position stops short of nMax: a maximum of 100 with a page
    // of 10 gives 100 - 9 = 91.
    if (info.nPage > 1)
        nLimit -= (int)info.nPage - 1;
    return nLimit;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

BOOL CBitmapButton::LoadBitmaps(LPCTSTR lpszBitmapResource, LPCTSTR lpszBitmapResourceSel,
                                LPCTSTR lpszBitmapResourceFocus, LPCTSTR lpszBitmapResourceDisabled)
{
    // The old bitmaps go first, so that a reload does not leave some of the earlier set behind.
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (lpszBitmapResource == NULL || !m_bitmap.LoadBitmap(lpszBitmapResource))
        return FALSE;
    BOOL bAll = TRUE;
    if (lpszBitmapResourceSel != NULL && !m_bitmapSel.LoadBitmap(lpszBitmapResourceSel))
        bAll = FALSE;
    if (lpszBitmapResourceFocus != NULL && !m_bitmapFocus.LoadBitmap(lpszBitmapResourceFocus))
        bAll = FALSE;
    if (lpszBitmapResourceDisabled != NULL && !m_bitmapDisabled.LoadBitmap(lpszBitmapResourceDisabled))
        bAll = FALSE;
    return bAll;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL)
        return;
    CBitmap* pBitmap = &m_bitmap;
    const UINT state = lpDrawItemStruct->itemState;
    // Pressed wins over focused, and focused over disabled. A state whose bitmap is not loaded
    // falls through to the next test, so a pressed and focused button without a pressed bitmap
    // shows the focused one.
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject != NULL)
        pBitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != NULL)
        pBitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != NULL)
        pBitmap = &m_bitmapDisabled;
    if (pBitmap->m_hObject == NULL)
        return;
    HDC hDC = lpDrawItemStruct->hDC;
    HDC hMemDC = ::CreateCompatibleDC(hDC);
    if (hMemDC == NULL)
        return;
    // The previous bitmap is kept and selected back before the memory DC goes, because GDI does
    // not delete a bitmap that is still selected into a DC.
    HGDIOBJ hOld = ::SelectObject(hMemDC, pBitmap->m_hObject);
    BITMAP bm = {};
    pBitmap->GetBitmap(&bm);
    const RECT& rc = lpDrawItemStruct->rcItem;
    // The picture fills the button, whatever size the button has.
    ::StretchBlt(hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hMemDC, 0, 0, bm.bmWidth,
                 bm.bmHeight, SRCCOPY);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
}
