/*
 * Decides how each kind of device context is given back, and holds the longer drawing helpers.
 * Wrappers from CDC::FromHandle borrow their HDC, while the window classes release or end theirs
 * in the way they got it. These paths call Detach so that the CDC destructor, which would call
 * DeleteDC, finds no handle.
 */
#include "framework/ui/DC.h"
#include "framework/ui/Wnd.h"
#include <unordered_map>

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CTestDC, CDC)

namespace
{
// Each thread has its own map, so no lock is needed and DeleteTempMap clears just the calling
// thread's wrappers.
std::unordered_map<HDC, CDC*>& TempMap()
{
    thread_local auto* map = new std::unordered_map<HDC, CDC*>;
    return *map;
}
}

// Repeated calls for one HDC give the same wrapper until DeleteTempMap runs, so the pointer must
// not be kept beyond that.
CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    if (hDC == NULL)
        return NULL;
    auto& map = TempMap();
    auto it = map.find(hDC);
    if (it != map.end())
        return it->second;
    CDC* pDC = new CDC;
    pDC->Attach(hDC);
    map[hDC] = pDC;
    return pDC;
}

void PASCAL CDC::DeleteTempMap()
{
    std::unordered_map<HDC, CDC*> map;
    map.swap(TempMap());
    for (auto& entry : map)
    {
        // The HDC is borrowed; without Detach, deleting the wrapper would delete the DC as well.
        entry.second->Detach();
        delete entry.second;
    }
}

CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    // A size has no position, so two points are converted and subtracted, which cancels the
    // origin: with a viewport origin of 10 in MM_TEXT, cx 50 gives 40 - (-10) = 50.
    POINT pts[2] = { { 0, 0 }, { lpSize->cx, lpSize->cy } };
    ::DPtoLP(m_hDC, pts, 2);
    lpSize->cx = pts[1].x - pts[0].x;
    lpSize->cy = pts[1].y - pts[0].y;
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    POINT pts[2] = { { 0, 0 }, { lpSize->cx, lpSize->cy } };
    ::LPtoDP(m_hDC, pts, 2);
    lpSize->cx = pts[1].x - pts[0].x;
    lpSize->cy = pts[1].y - pts[0].y;
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // ETO_OPAQUE with no text fills the rectangle in the background colour, so no brush is needed;
    // the old colour is put back afterwards.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT rect = { x, y, x + cx, y + cy };
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The width of -1 runs back from the edge: with x 0 and cx 10 it spans 10 to 9, the last
    // column inside the rectangle.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

int CDC::GetTextFace(CString& rString) const
{
    int n = ::GetTextFace(m_hDC, 0, NULL);
    int nResult = ::GetTextFace(m_hDC, n + 1, rString.GetBuffer(n));
    rString.ReleaseBuffer();
    return nResult;
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->m_hWnd : NULL)
{
    // A NULL window gives the DC of the whole screen, and ReleaseDC later gets the same NULL.
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->m_hWnd : NULL)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

// Needs a window, and belongs in a WM_PAINT handler, since BeginPaint also validates the update
// region.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already released the HDC, so the handle is just dropped.
    Detach();
}

int CTestDC::GetDeviceCaps(int nIndex) const
{
    auto it = m_caps.find(nIndex);
    return it != m_caps.end() ? it->second : CDC::GetDeviceCaps(nIndex);
}
