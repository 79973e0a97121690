#pragma once
// A 32-bit DIB section selected into a memory DC, for pixel tests: colours
// drawn are kept exactly (the default bitmap of a memory DC is monochrome).

#include "framework/ui/Gui.h"

class CDibSurface
{
public:
    // White, with font smoothing off for the text drawn on it.
    CDibSurface(int cx, int cy);
    ~CDibSurface();

    CDC& DC() { return m_dc; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    // The colour at (x, y) as a COLORREF; CLR_INVALID outside.
    COLORREF Pixel(int x, int y) const;
    void Fill(COLORREF cr);
    // Counts the pixels of one colour in a rectangle.
    int Count(const RECT& rc, COLORREF cr) const;

private:
    CDibSurface(const CDibSurface&) = delete;
    CDibSurface& operator=(const CDibSurface&) = delete;

    int m_cx;
    int m_cy;
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    DWORD* m_pBits;
};
