#pragma once
// A memory DC on a 32-bit DIB section, the one reliable pixel target for
// drawing tests; pixels read back as RGB COLORREFs.

#include "framework/ui/Gui.h"

class CDibPixels
{
public:
    CDibPixels(int cx, int cy, COLORREF crFill) : m_cx(cx), m_cy(cy)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = cx;
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        m_hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, (void**)&m_pBits, NULL, 0);
        m_dc.Attach(::CreateCompatibleDC(NULL));
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        Fill(crFill);
    }
    ~CDibPixels()
    {
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteDC(m_dc.m_hDC);
        m_dc.m_hDC = m_dc.m_hAttribDC = NULL;
        ::DeleteObject(m_hBitmap);
    }
    void Fill(COLORREF cr)
    {
        RECT rc = { 0, 0, m_cx, m_cy };
        HBRUSH hBrush = ::CreateSolidBrush(cr);
        ::FillRect(m_dc.m_hDC, &rc, hBrush);
        ::DeleteObject(hBrush);
    }
    CDC& DC() { return m_dc; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        DWORD v = m_pBits[y * m_cx + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Pixels of the colour inside [left, right) x [top, bottom).
    int Count(COLORREF cr, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += At(x, y) == cr;
        return n;
    }
    int Count(COLORREF cr) const { return Count(cr, 0, 0, m_cx, m_cy); }
    // Pixels that differ from the other bitmap of the same size.
    int Differences(const CDibPixels& other) const
    {
        int n = 0;
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < m_cx; ++x)
                n += At(x, y) != other.At(x, y);
        return n;
    }

private:
    CDibPixels(const CDibPixels&) = delete;
    CDibPixels& operator=(const CDibPixels&) = delete;

    int m_cx;
    int m_cy;
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    DWORD* m_pBits = NULL;
};

// The rectangles the engine hands a cell of cx x cy pixels drawn at the
// DIB's origin: the frame takes in the grid lines round the cell, the text
// rectangle its inside.
inline RECT CellFrameAtOrigin(int cx, int cy)
{
    return RECT{ 0, 0, cx + 1, cy + 1 };
}
inline RECT CellTextAtOrigin(int cx, int cy)
{
    return RECT{ 2, 2, cx - 2, cy };
}
