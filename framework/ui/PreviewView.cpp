/*
 * Shows a print job page by page inside the frame of the view being printed. Start puts the
 * preview in place of the frame's pane and opens the job with OnBeginPrinting. RenderPage has the
 * print view draw one page into a bitmap, using a DC built from the printer DC and a memory DC,
 * and OnDraw copies that bitmap to the screen. EndPreview or OnDestroy closes the job, and
 * m_bJobEnded keeps it from being closed twice. The print view may go first, so it is checked
 * before the job calls it.
 */
#include "framework/ui/PreviewView.h"
#include "framework/ui/FrameWnd.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)
IMPLEMENT_DYNAMIC(CPreviewView, CView)

namespace
{
const int kBarHeight = 30;
const int kMargin = 8;

const struct
{
    UINT nID;
    LPCTSTR lpszText;
} kButtons[] = {
    { AFX_ID_PREVIEW_PRINT, "Print" },
    { AFX_ID_PREVIEW_NEXT, "Next Page" },
    { AFX_ID_PREVIEW_PREV, "Prev Page" },
    { AFX_ID_PREVIEW_CLOSE, "Close" },
};

// A 32-bit DIB: the default bitmap of a memory DC is monochrome.
HBITMAP CreateSheetBitmap(int cx, int cy)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    // A negative height makes the rows run from the top down.
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    return ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
}
}

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnPreviewNext)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPreviewPrev)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(ID_FILE_PRINT, OnPreviewPrint)
END_MESSAGE_MAP()

CPreviewView::CPreviewView(CView* pPrintView, CPrintInfo* pInfo, CDC* pPrinterDC)
    : m_pPrintView(pPrintView), m_hWndPrintView(pPrintView->m_hWnd), m_hWndPane(NULL), m_pInfo(pInfo),
      m_pPrinterDC(pPrinterDC), m_hSheet(NULL), m_sizeSheet(0, 0), m_bBegun(FALSE), m_bJobEnded(FALSE),
      m_nLastPage(0)
{
    // Commands the view's document handles stay available; the preview is not one of its views.
    m_pDocument = pPrintView->GetDocument();
    // Without a DC from the caller, the one in the print dialog data is borrowed. It is attached
    // here and must be detached again in the destructor.
    if (pPrinterDC == NULL)
    {
        m_dcPrinterOwned.Attach(pInfo->m_pPD->m_pd.hDC);
        m_pPrinterDC = &m_dcPrinterOwned;
    }
}

CPreviewView::~CPreviewView()
{
    // Cleared before the base destructor runs, which must not find a document that does not count
    // this view as its own.
    m_pDocument = NULL;
    m_dcPrinterOwned.Detach();     // pInfo deletes the printer DC
    if (m_hSheet != NULL)
        ::DeleteObject(m_hSheet);
}

// Takes over pInfo from the call on: it is deleted on failure and otherwise lives as long as the
// preview. The caller must not use it after NULL.
CPreviewView* CPreviewView::Start(CView* pPrintView, CPrintInfo* pInfo, CDC* pPrinterDC)
{
    CFrameWnd* pFrame = pPrintView->GetParentFrame();
    if (pFrame == NULL)
    {
        delete pInfo;
        return NULL;
    }
    // The frame's pane: the view itself or the splitter that holds it.
    CWnd* pPane = pPrintView;
    // Climbs to the direct child of the frame, since only that window takes part in the frame's
    // layout.
    while (pPane->GetParent() != NULL && pPane->GetParent() != pFrame)
        pPane = pPane->GetParent();
    CRect rect;
    pPane->GetWindowRect(&rect);
    pFrame->ScreenToClient(&rect);

    CPreviewView* pPreview = new CPreviewView(pPrintView, pInfo, pPrinterDC);
    // A view that fails to be created has deleted itself, pInfo with it.
    if (!pPreview->Create(NULL, NULL, WS_CHILD | WS_CLIPCHILDREN, rect, pFrame, AFX_IDW_PANE_LAST, NULL))
        return NULL;
    pPreview->m_pPreviewDC.reset(new CPreviewDC(pPreview->m_pPrinterDC, ::CreateCompatibleDC(NULL)));
    pPrintView->OnBeginPrinting(pPreview->m_pPreviewDC.get(), pInfo);
    // Until this is set OnSize renders nothing and OnDestroy ends no job, which matters while the
    // window is being created and has no preview DC.
    pPreview->m_bBegun = TRUE;

    // The frame lays out its pane by id: the preview takes the pane's place until it ends.
    pPreview->m_hWndPane = pPane->m_hWnd;
    ::SetWindowLongPtr(pPane->m_hWnd, GWLP_ID, AFX_IDW_PANE_SAVE);
    ::SetWindowLongPtr(pPreview->m_hWnd, GWLP_ID, AFX_IDW_PANE_FIRST);
    // Hidden and not destroyed, so that EndPreview can bring it back under its old id.
    pPane->ShowWindow(SW_HIDE);
    pPreview->ShowWindow(SW_SHOW);
    pFrame->SetActiveView(pPreview);
    pFrame->RecalcLayout();
    // Follows the layout because the size of the sheet depends on the final client area.
    pPreview->RenderPage(pInfo->GetMinPage());
    pPreview->UpdateButtons();
    pPreview->SetFocus();
    return pPreview;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    HGDIOBJ hFont = ::GetStockObject(DEFAULT_GUI_FONT);
    int x = kMargin;
    for (const auto& button : kButtons)
    {
        HWND hButton = ::CreateWindowEx(0, "BUTTON", button.lpszText, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 4, 80,
                                        kBarHeight - 8, m_hWnd, (HMENU)(UINT_PTR)button.nID, NULL, NULL);
        if (hButton == NULL)
            return -1;
        ::SendMessage(hButton, WM_SETFONT, (WPARAM)hFont, FALSE);
        // A step of 84 for buttons 80 wide puts them at 8, 92, 176 and 260.
        x += 84;
    }
    return 0;
}

void CPreviewView::OnDestroy()
{
    // Destroyed with its frame: the job still ends while the view lives.
    if (m_bBegun && !m_bJobEnded && IsPrintViewAlive())
    {
        // Set before the call, so that a nested end cannot close the job a second time.
        m_bJobEnded = TRUE;
        m_pPrintView->OnEndPrinting(m_pPreviewDC.get(), m_pInfo.get());
        if (::IsWindow(m_hWndPane))
            ::SetWindowLongPtr(m_hWndPane, GWLP_ID, AFX_IDW_PANE_FIRST);
    }
    CView::OnDestroy();
}

BOOL CPreviewView::IsPrintViewAlive() const
{
    // Windows may reuse a handle, so it must also still map to the same view object.
    return ::IsWindow(m_hWndPrintView) && CWnd::FromHandlePermanent(m_hWndPrintView) == m_pPrintView;
}

// Gives the sheet in client coordinates, below the button bar and centred. A client area of 416 x
// 346 leaves 400 x 300; a 2000 x 3000 page would be 600 high at full width, so it becomes 200 x
// 300 at (108, 38).
CRect CPreviewView::GetSheetRect() const
{
    CRect client;
    GetClientRect(&client);
    client.top += kBarHeight;
    client.DeflateRect(kMargin, kMargin);
    const int nPageX = m_pPrinterDC->GetDeviceCaps(HORZRES);
    const int nPageY = m_pPrinterDC->GetDeviceCaps(VERTRES);
    // With no room or no page size the result is an empty rectangle, and the divisions below are
    // never reached with zero.
    if (client.Width() <= 0 || client.Height() <= 0 || nPageX <= 0 || nPageY <= 0)
        return CRect(client.left, client.top, client.left, client.top);
    // The page's shape, as large as fits.
    int cx = client.Width();
    int cy = ::MulDiv(cx, nPageY, nPageX);
    if (cy > client.Height())
    {
        cy = client.Height();
        cx = ::MulDiv(cy, nPageX, nPageY);
    }
    const int x = client.left + (client.Width() - cx) / 2;
    const int y = client.top + (client.Height() - cy) / 2;
    return CRect(x, y, x + std::max(cx, 1), y + std::max(cy, 1));
}

// Draws into a new bitmap and swaps it in only on success, so a failure leaves the shown page and
// its number as they were.
BOOL CPreviewView::RenderPage(UINT nPage)
{
    if (!IsPrintViewAlive() || m_pPreviewDC == NULL)
        return FALSE;
    const CSize size = GetSheetRect().Size();
    HBITMAP hSheet = CreateSheetBitmap(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    if (hSheet == NULL)
        return FALSE;
    CPreviewDC& dc = *m_pPreviewDC;
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hSheet);
    ::PatBlt(dc.m_hDC, 0, 0, size.cx, size.cy, WHITENESS);
    // Paired with RestoreDC below, so that one page's mapping mode, origins and world transform do
    // not reach the next.
    const int nSaved = dc.SaveDC();

    const UINT nShown = m_pInfo->m_nCurPage;
    m_pInfo->m_nCurPage = nPage;
    // Reset for each page, because the view clears it in OnPrepareDC to say that the page does not
    // exist.
    m_pInfo->m_bContinuePrinting = TRUE;
    m_pPrintView->OnPrepareDC(&dc, m_pInfo.get());
    BOOL bPage = m_pInfo->m_bContinuePrinting;
    if (bPage)
    {
        // Set after OnPrepareDC chose the mapping mode: the world transform
        // takes printer units to the sheet, and a metric mode, which GDI
        // maps at the screen's resolution, is brought to the printer's.
        const int nPageX = dc.GetDeviceCaps(HORZRES);
        const int nPageY = dc.GetDeviceCaps(VERTRES);
        // On a sheet 200 wide for a page of 2000 units the factor is 0.1, so printer x = 1000
        // lands at 100.
        XFORM xf = { (float)size.cx / (float)std::max(nPageX, 1), 0.0f, 0.0f,
                     (float)size.cy / (float)std::max(nPageY, 1), 0.0f, 0.0f };
        const int nMapMode = dc.GetMapMode();
        if (nMapMode >= MM_LOMETRIC && nMapMode <= MM_TWIPS)
        {
            // At 600 dpi against a screen of 96 the factor is 6.25: an inch, mapped to 96 units,
            // becomes the printer's 600 before it is scaled down to the sheet.
            xf.eM11 *= (float)dc.GetDeviceCaps(LOGPIXELSX) / (float)::GetDeviceCaps(dc.m_hDC, LOGPIXELSX);
            xf.eM22 *= (float)dc.GetDeviceCaps(LOGPIXELSY) / (float)::GetDeviceCaps(dc.m_hDC, LOGPIXELSY);
        }
        ::SetGraphicsMode(dc.m_hDC, GM_ADVANCED);
        ::SetWorldTransform(dc.m_hDC, &xf);
        if (nMapMode == MM_TEXT)
        {
            // As DPtoLP on the printer answers the printable area.
            m_pInfo->m_rectDraw.SetRect(0, 0, nPageX, nPageY);
            // Logical is device minus viewport origin plus window origin: with a window origin of
            // (0, 3000) and no viewport shift, the rectangle starts at y = 3000.
            const CPoint org = dc.GetWindowOrg() - dc.GetViewportOrg();
            m_pInfo->m_rectDraw.OffsetRect(org);
        }
        else
        {
            // In other modes the sheet's own pixels are taken back through the mapping and the
            // world transform, so both must be set by now.
            m_pInfo->m_rectDraw.SetRect(0, 0, size.cx, size.cy);
            dc.DPtoLP(&m_pInfo->m_rectDraw);
        }
        m_pPrintView->OnPrint(&dc, m_pInfo.get());
        bPage = m_pInfo->m_bContinuePrinting;
    }

    dc.RestoreDC(nSaved);
    ::SelectObject(dc.m_hDC, hOld);
    // The bitmap has been selected out by now: GDI cannot delete one still held by a DC, and
    // OnDraw has to select it into another.
    if (!bPage)
    {
        m_pInfo->m_nCurPage = nShown;
        ::DeleteObject(hSheet);
        return FALSE;
    }
    if (m_hSheet != NULL)
        ::DeleteObject(m_hSheet);
    m_hSheet = hSheet;
    // Kept so that OnSize and OnDraw can tell when the bitmap no longer fits.
    m_sizeSheet = size;
    Invalidate(FALSE);
    return TRUE;
}

void CPreviewView::UpdateButtons()
{
    const UINT nPage = m_pInfo->m_nCurPage;
    // m_nLastPage stays 0 until a page beyond the current one has failed to render.
    const BOOL bNext = nPage < m_pInfo->GetMaxPage() && (m_nLastPage == 0 || nPage < m_nLastPage);
    ::EnableWindow(::GetDlgItem(m_hWnd, AFX_ID_PREVIEW_NEXT), bNext);
    ::EnableWindow(::GetDlgItem(m_hWnd, AFX_ID_PREVIEW_PREV), nPage > m_pInfo->GetMinPage());
}

void CPreviewView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CRect bar(client.left, client.top, client.right, client.top + kBarHeight);
    pDC->FillSolidRect(&bar, ::GetSysColor(COLOR_BTNFACE));
    const CRect sheet = GetSheetRect();
    // The desk around the sheet, then the sheet with a frame and a shadow.
    CRgn desk, paper;
    // The sheet is cut out of the desk, so its area is not painted twice and does not flicker.
    desk.CreateRectRgn(client.left, bar.bottom, client.right, client.bottom);
    paper.CreateRectRgnIndirect(&sheet);
    ::CombineRgn((HRGN)desk.m_hObject, (HRGN)desk.m_hObject, (HRGN)paper.m_hObject, RGN_DIFF);
    ::FillRgn(pDC->m_hDC, (HRGN)desk.m_hObject, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    // A bitmap of another size is not copied; a blank sheet stands in.
    if (m_hSheet != NULL && m_sizeSheet == sheet.Size())
    {
        CDC mem;
        mem.CreateCompatibleDC(pDC);
        HGDIOBJ hOld = ::SelectObject(mem.m_hDC, m_hSheet);
        pDC->BitBlt(sheet.left, sheet.top, sheet.Width(), sheet.Height(), &mem, 0, 0, SRCCOPY);
        ::SelectObject(mem.m_hDC, hOld);
    }
    else
        pDC->FillSolidRect(&sheet, RGB(255, 255, 255));
    CRect frame = sheet;
    frame.InflateRect(1, 1);
    pDC->Draw3dRect(&frame, RGB(0, 0, 0), RGB(0, 0, 0));
    pDC->FillSolidRect(frame.right, frame.top + 3, 3, frame.Height(), RGB(0, 0, 0));
    pDC->FillSolidRect(frame.left + 3, frame.bottom, frame.Width(), 3, RGB(0, 0, 0));
}

BOOL CPreviewView::OnEraseBkgnd(CDC*)
{
    return TRUE;        // OnDraw covers all of it
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Only a change in the sheet's size costs a new rendering; a wider window whose height limits
    // the sheet keeps its bitmap.
    if (m_bBegun && !m_bJobEnded && GetSheetRect().Size() != m_sizeSheet)
        RenderPage(m_pInfo->m_nCurPage);
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_ESCAPE: OnPreviewClose(); break;
    case VK_NEXT: OnPreviewNext(); break;
    case VK_PRIOR: OnPreviewPrev(); break;
    default: CView::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

void CPreviewView::OnPreviewNext()
{
    const UINT nPage = m_pInfo->m_nCurPage;
    if (nPage >= m_pInfo->GetMaxPage() || (m_nLastPage != 0 && nPage >= m_nLastPage))
        return;
    // A page that does not render fixes the current one as the last. If page 5 fails from page 4,
    // m_nLastPage becomes 4 and UpdateButtons turns Next off.
    if (!RenderPage(nPage + 1))
        m_nLastPage = nPage;
    UpdateButtons();
    // A clicked button has taken the focus; it comes back here so that the keys reach OnKeyDown.
    SetFocus();
}

void CPreviewView::OnPreviewPrev()
{
    const UINT nPage = m_pInfo->m_nCurPage;
    if (nPage > m_pInfo->GetMinPage())
        RenderPage(nPage - 1);
    UpdateButtons();
    SetFocus();
}

// Closes the job while its DC and info still exist, gives the pane its id and place back, and
// makes the print view active before this window goes.
void CPreviewView::EndPreview()
{
    if (!m_bJobEnded && IsPrintViewAlive())
    {
        m_bJobEnded = TRUE;
        m_pPrintView->OnEndPrinting(m_pPreviewDC.get(), m_pInfo.get());
        CFrameWnd* pFrame = GetParentFrame();
        ::SetWindowLongPtr(m_hWnd, GWLP_ID, AFX_IDW_PANE_LAST);
        if (::IsWindow(m_hWndPane))
        {
            ::SetWindowLongPtr(m_hWndPane, GWLP_ID, AFX_IDW_PANE_FIRST);
            ::ShowWindow(m_hWndPane, SW_SHOW);
        }
        if (pFrame != NULL)
        {
            pFrame->SetActiveView(m_pPrintView);
            pFrame->RecalcLayout();
        }
    }
    // Set even when the print view is gone, so OnDestroy does not try to end the job.
    m_bJobEnded = TRUE;
    // No member may be touched after this, here or in the callers.
    DestroyWindow();     // deletes this
}

void CPreviewView::OnPreviewClose()
{
    EndPreview();
}

void CPreviewView::OnPreviewPrint()
{
    // Read before EndPreview, which deletes this object. The command goes to the print view only
    // if it was alive.
    const HWND hWndView = IsPrintViewAlive() ? m_hWndPrintView : NULL;
    EndPreview();
    if (hWndView != NULL)
        ::SendMessage(hWndView, WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
}
