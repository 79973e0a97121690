/*
 * Lets tests draw through a memory DC into a 32-bit bitmap and read the results straight from its
 * memory.
 */
#include "tests/support/grid/DibSurface.h"

CDibSurface::CDibSurface(int cx, int cy) : m_cx(cx), m_cy(cy), m_hBitmap(NULL), m_hOld(NULL), m_pBits(NULL)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top row first
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_pBits = (DWORD*)pBits;
    m_dc.CreateCompatibleDC(NULL);
    // The DC's first bitmap is kept because a bitmap cannot be deleted while selected; the
    // destructor selects it back before deleting ours.
    m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
    Fill(RGB(255, 255, 255));
}

CDibSurface::~CDibSurface()
{
    ::SelectObject(m_dc.m_hDC, m_hOld);
    m_dc.DeleteDC();
    ::DeleteObject(m_hBitmap);
}

COLORREF CDibSurface::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_cx || y >= m_cy || m_pBits == NULL)
        return CLR_INVALID;
    ::GdiFlush();
    // The flush makes batched drawing reach the memory first. Rows of 32-bit pixels have no
    // padding, so (2, 1) on a surface 10 wide is index 12.
    DWORD v = m_pBits[y * m_cx + x];
    // A DIB pixel has blue in its low byte, a COLORREF red, so the two trade places: 0x00FF0000
    // gives RGB(255, 0, 0).
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void CDibSurface::Fill(COLORREF cr)
{
    CRect rc(0, 0, m_cx, m_cy);
    m_dc.FillSolidRect(&rc, cr);
}

// Right and bottom are exclusive: a rectangle from (0, 0) to (3, 2) covers 6 pixels.
int CDibSurface::Count(const RECT& rc, COLORREF cr) const
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; y++)
        for (int x = rc.left; x < rc.right; x++)
            if (Pixel(x, y) == cr)
                n++;
    return n;
}
