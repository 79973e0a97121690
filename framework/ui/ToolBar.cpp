/*
 * Wraps the common-controls tool bar, which holds the buttons itself; the class keeps only the
 * button and image sizes. LoadToolBar parses the resource, then calls SetSizes, LoadBitmap and
 * SetButtons in that order, because the image count depends on the image width and the buttons
 * refer to images by position. In an update pass OnUpdateCmdUI walks the buttons, and CToolCmdUI
 * passes the handlers' answers to the control by command id.
 */
#include "framework/ui/ToolBar.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/WinApp.h"
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace
{
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        m_pOther->SendMessage(TB_ENABLEBUTTON, m_nID, MAKELONG(bOn != FALSE, 0));
    }
    void SetCheck(int nCheck) override
    {
        // 1 is checked and 2 is indeterminate. Both messages go out each time, so that moving from
        // one state to another clears the old one.
        m_pOther->SendMessage(TB_CHECKBUTTON, m_nID, MAKELONG(nCheck == 1, 0));
        m_pOther->SendMessage(TB_INDETERMINATE, m_nID, MAKELONG(nCheck == 2, 0));
    }
    void SetText(LPCTSTR) override {}
};

void InitBarControls()
{
    static BOOL bDone = FALSE;
    if (!bDone)
    {
        INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_BAR_CLASSES };
        ::InitCommonControlsEx(&icc);
        bDone = TRUE;
    }
}
}

// The defaults leave the same 7 pixel margin around the image as LoadToolBar does: 16 + 7 = 23 and
// 15 + 7 = 22.
CToolBar::CToolBar() : m_sizeImage(16, 15), m_sizeButton(23, 22)
{
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    InitBarControls();
    SetBarStyle(dwStyle);
    // The bar bits share the low word with the control's own styles: they stay out of the window.
    DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | TBSTYLE_TOOLTIPS | CCS_TOP;
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAME, NULL, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // The control must know the size of TBBUTTON before any button is added, as it tells the
    // structure's version by it.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszResourceName, RT_TOOLBAR);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hResource);
    const WORD* pData = hGlobal != NULL ? (const WORD*)::LockResource(hGlobal) : NULL;
    DWORD cbData = ::SizeofResource(hInst, hResource);
    if (pData == NULL)
        return FALSE;
    // windres writes DWORDs: width, height, count, then one id per item; the
    // Microsoft compiler writes WORDs: version 1, width, height, count, ids.
    UINT cx = 0, cy = 0;
    std::vector<UINT> ids;
    const DWORD* pDwords = (const DWORD*)pData;
    // The two layouts are told apart by size: three items take (3 + 3) * 4 = 24 bytes as DWORDs
    // and (4 + 3) * 2 = 14 as WORDs. The DWORD form must match exactly, while the WORD form may
    // have bytes left over. Keeping the count under 0x10000 stops the multiplication from
    // overflowing.
    if (cbData >= 3 * sizeof(DWORD) && pDwords[2] < 0x10000 && cbData == (3 + pDwords[2]) * sizeof(DWORD))
    {
        cx = pDwords[0];
        cy = pDwords[1];
        ids.assign(pDwords + 3, pDwords + 3 + pDwords[2]);
    }
    else if (cbData >= 4 * sizeof(WORD) && pData[0] == 1 && cbData >= (4u + pData[3]) * sizeof(WORD))
    {
        cx = pData[1];
        cy = pData[2];
        ids.assign(pData + 4, pData + 4 + pData[3]);
    }
    else
        return FALSE;
    if (cx == 0 || cy == 0 || cx > 256 || cy > 256)
        return FALSE;
    SetSizes(CSize((int)cx + 7, (int)cy + 7), CSize((int)cx, (int)cy));
    if (!LoadBitmap(lpszResourceName))
        return FALSE;
    return SetButtons(ids.data(), (int)ids.size());
}
BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HBITMAP hBitmap = ::LoadBitmap(hInst, lpszResourceName);
    if (hBitmap == NULL)
        return FALSE;
    BITMAP bm;
    ::GetObject(hBitmap, sizeof(bm), &bm);
    // The images lie side by side, so a bitmap 64 wide with images 16 wide holds 4; a partial
    // image at the end is not counted.
    int nImages = m_sizeImage.cx > 0 ? bm.bmWidth / m_sizeImage.cx : 0;
    TBADDBITMAP tbab;
    if (IS_INTRESOURCE(lpszResourceName))
    {
        // By resource id the tool bar maps the bitmap's greys to the system colours.
        ::DeleteObject(hBitmap);
        // The bitmap was loaded only to be measured; the control loads its own copy from the
        // module and id.
        tbab.hInst = hInst;
        tbab.nID = (UINT_PTR)lpszResourceName;
    }
    else
    {
        // With a NULL instance nID is a bitmap handle, which is not deleted here because the
        // control goes on using it.
        tbab.hInst = NULL;
        tbab.nID = (UINT_PTR)hBitmap;
    }
    return SendMessage(TB_ADDBITMAP, nImages, (LPARAM)&tbab) != -1;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // The remaining buttons move down after each deletion, so index 0 is deleted until the message
    // fails on an empty bar.
    while (SendMessage(TB_DELETEBUTTON, 0, 0))
        ;
    std::vector<TBBUTTON> buttons((size_t)nIDCount);
    int iImage = 0;
    for (int i = 0; i < nIDCount; i++)
    {
        TBBUTTON& b = buttons[(size_t)i];
        memset(&b, 0, sizeof(b));
        if (lpIDArray[i] == ID_SEPARATOR)
        {
            b.fsStyle = TBSTYLE_SEP;
            b.iBitmap = 6;           // the separator's width
        }
        else
        {
            // Separators use up no image: the ids 100, 0, 101 get image 0, a gap and image 1.
            b.iBitmap = iImage++;
            b.idCommand = (int)lpIDArray[i];
            b.fsState = TBSTATE_ENABLED;
            b.fsStyle = TBSTYLE_BUTTON;
        }
    }
    // An empty list counts as success without asking the control.
    return nIDCount == 0 || SendMessage(TB_ADDBUTTONS, nIDCount, (LPARAM)buttons.data()) != 0;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON b = {};
    // An index out of range and a separator give the same answer, so callers need a single test to
    // skip both.
    if (!SendMessage(TB_GETBUTTON, nIndex, (LPARAM)&b) || (b.fsStyle & TBSTYLE_SEP))
        return ID_SEPARATOR;
    return (UINT)b.idCommand;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON b = {};
    if (!SendMessage(TB_GETBUTTON, nIndex, (LPARAM)&b))
        return 0;
    // The style is in the low word and the state in the high word. SetButtonStyle takes the same
    // packing but applies only the state, so a value read here can be changed and passed back.
    return MAKELONG(b.fsStyle, b.fsState);
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    UINT nID = GetItemID(nIndex);
    // TB_SETSTATE finds its button by command id, which a separator does not have.
    if (nID != ID_SEPARATOR)
        SendMessage(TB_SETSTATE, nID, MAKELONG(HIWORD(nStyle), 0));
}

void CToolBar::PlaceInFrame(CRect& rectAvail)
{
    // The tool bar sizes itself along the top of its parent.
    SendMessage(TB_AUTOSIZE, 0, 0);
    CRect rect;
    GetWindowRect(&rect);
    // The height comes from the control's own sizing, the position and width from the free area.
    // Moving the top down afterwards puts the next bar below this one.
    SetWindowPos(NULL, rectAvail.left, rectAvail.top, rectAvail.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    rectAvail.top += rect.Height();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++)
    {
        UINT nID = GetItemID((int)state.m_nIndex);
        if (nID == ID_SEPARATOR)
            continue;
        state.m_nID = nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
