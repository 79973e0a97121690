/*
 * Wraps a GDI device context so that drawing, mapping, text and printing calls go through one
 * object, mostly straight to the API function of the same name. A CDC deletes the handle it holds
 * when destroyed, unless Detach has taken the handle away first. The derived classes get their
 * handle in the constructor; those tied to a window detach it in the destructor and give it back
 * by the matching call. Wrappers from FromHandle are temporary and borrow their handle. Selected
 * objects and drawing modes stay in the DC until changed, so callers put back what they replace.
 */
#pragma once
#include "framework/ui/Layer.h"
// CDC and the device contexts tied to a window: CClientDC, CWindowDC and
// CPaintDC release or end themselves when they go out of scope.

#include "framework/ui/GdiObject.h"
#include <map>

class CWnd;

class CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}
    // DeleteDC suits DCs that were created, not those obtained from a window; a class with another
    // way of release must detach in its own destructor.
    ~CDC() override { if (m_hDC != NULL) ::DeleteDC(Detach()); }

    HDC m_hDC;
    HDC m_hAttribDC;       // the same as m_hDC here
    // A mark for drawing code to query; the drawing calls here do not depend on it.
    BOOL m_bPrinting;

    // Lets a CDC be passed where an API function wants an HDC; ownership stays with the object.
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    // NULL is refused, which is how the Create members report failure. A handle already held is
    // replaced without being deleted, so attach to an empty CDC.
    BOOL Attach(HDC hDC) { if (hDC == NULL) return FALSE; m_hDC = m_hAttribDC = hDC; return TRUE; }
    // Hands the handle to the caller, who must then free it; the destructor has nothing left to
    // delete.
    HDC Detach() { HDC h = m_hDC; m_hDC = m_hAttribDC = NULL; return h; }
    BOOL IsPrinting() const { return m_bPrinting; }

    // Finds or makes a temporary wrapper for a handle that someone else owns; NULL gives NULL.
    static CDC* PASCAL FromHandle(HDC hDC);
    // Deletes this thread's temporary wrappers but not their DCs. Pointers from FromHandle are
    // invalid afterwards.
    static void PASCAL DeleteTempMap();

    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
    {
        return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
    }
    // NULL means compatible with the screen. A new memory DC holds a one-by-one monochrome bitmap,
    // so select a real bitmap before drawing.
    BOOL CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC != NULL ? pDC->m_hDC : NULL)); }
    // Detaching first keeps the destructor from deleting the handle again; a second call finds
    // NULL and returns FALSE.
    BOOL DeleteDC() { if (m_hDC == NULL) return FALSE; return ::DeleteDC(Detach()); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    // Takes the number SaveDC returned, or a negative one counted back from now: -1 restores the
    // latest save. States saved after the restored one are dropped.
    BOOL RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
    // From the attribute DC, as a printer's capabilities are; CTestDC answers
    // from a table of its own.
    virtual int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }
    CWnd* GetWindow() const;

    // Selection answers the object that was selected before (a temporary wrapper).
    CPen* SelectObject(CPen* pPen) { return CPen::FromHandle((HPEN)::SelectObject(m_hDC, pPen->m_hObject)); }
    // The argument must not be NULL. Select the returned object back before deleting the new one,
    // as an object in use by a DC must not be destroyed.
    CBrush* SelectObject(CBrush* pBrush) { return CBrush::FromHandle((HBRUSH)::SelectObject(m_hDC, pBrush->m_hObject)); }
    CFont* SelectObject(CFont* pFont) { return CFont::FromHandle((HFONT)::SelectObject(m_hDC, pFont->m_hObject)); }
    CBitmap* SelectObject(CBitmap* pBitmap) { return CBitmap::FromHandle((HBITMAP)::SelectObject(m_hDC, pBitmap->m_hObject)); }
    CGdiObject* SelectObject(CGdiObject* pObject) { return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject)); }
    HGDIOBJ SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
    // Stock objects belong to the system and need no deletion, so selecting one is a simple way to
    // free an object of your own from the DC.
    CGdiObject* SelectStockObject(int nIndex) { return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex))); }
    // NULL removes the clip region. GDI works on a copy, so pRgn may be changed or deleted
    // afterwards.
    int SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, pRgn != NULL ? (HRGN)pRgn->m_hObject : NULL); }
    // A NULL region is allowed with RGN_COPY alone, where it removes the clipping.
    int SelectClipRgn(CRgn* pRgn, int nMode) { return ::ExtSelectClipRgn(m_hDC, pRgn != NULL ? (HRGN)pRgn->m_hObject : NULL, nMode); }
    CPen* GetCurrentPen() const { return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN)); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
    CFont* GetCurrentFont() const { return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT)); }
    CBitmap* GetCurrentBitmap() const { return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    // Returns the colour before the call, to be set back later, or CLR_INVALID on failure.
    COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
    int GetROP2() const { return ::GetROP2(m_hDC); }
    int SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
    UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hDC); }
    COLORREF GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hDC, crColor); }

    int GetMapMode() const { return ::GetMapMode(m_hDC); }
    int SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
    CPoint GetViewportOrg() const { POINT p; ::GetViewportOrgEx(m_hDC, &p); return p; }
    // Takes device units and returns the old origin. In MM_TEXT, an origin of (10, 20) puts
    // logical (0, 0) at device (10, 20).
    CPoint SetViewportOrg(int x, int y) { POINT p; ::SetViewportOrgEx(m_hDC, x, y, &p); return p; }
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int nWidth, int nHeight) { POINT p; ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &p); return p; }
    CSize GetViewportExt() const { SIZE s; ::GetViewportExtEx(m_hDC, &s); return s; }
    // Has an effect in MM_ISOTROPIC and MM_ANISOTROPIC alone, so call SetMapMode first. In
    // MM_ISOTROPIC set the window extent before this one, as GDI adjusts the viewport to keep both
    // axes equal.
    CSize SetViewportExt(int cx, int cy) { SIZE s; ::SetViewportExtEx(m_hDC, cx, cy, &s); return s; }
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CPoint GetWindowOrg() const { POINT p; ::GetWindowOrgEx(m_hDC, &p); return p; }
    // Takes logical units: the point given here maps to the viewport origin. In MM_TEXT, a window
    // origin of (0, 100) shows logical y 100 at the top.
    CPoint SetWindowOrg(int x, int y) { POINT p; ::SetWindowOrgEx(m_hDC, x, y, &p); return p; }
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight) { POINT p; ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &p); return p; }
    CSize GetWindowExt() const { SIZE s; ::GetWindowExtEx(m_hDC, &s); return s; }
    CSize SetWindowExt(int cx, int cy) { SIZE s; ::SetWindowExtEx(m_hDC, cx, cy, &s); return s; }
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hDC, lpPoints, nCount); }
    // A RECT has the layout of two POINTs, so both corners convert in one call. In mapping modes
    // whose y axis points up, top comes out greater than bottom.
    void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hDC, (LPPOINT)lpRect, 2); }
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hDC, lpPoints, nCount); }
    void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hDC, (LPPOINT)lpRect, 2); }
    void LPtoDP(LPSIZE lpSize) const;

    int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }
    // Clipping can just shrink here. To widen it again, bracket the call with SaveDC and RestoreDC
    // or select a new region.
    int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
    int IntersectClipRect(LPCRECT lpRect) { return ::IntersectClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
    int ExcludeClipRect(LPCRECT lpRect) { return ::ExcludeClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }

    CPoint GetCurrentPosition() const { POINT p; ::GetCurrentPositionEx(m_hDC, &p); return p; }
    // Returns the position before the move; LineTo starts from the new one.
    CPoint MoveTo(int x, int y) { POINT p; ::MoveToEx(m_hDC, x, y, &p); return p; }
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // The end point is not drawn: a one-pixel line from (0, 0) to (10, 0) covers x 0 to 9. It
    // becomes the new current position.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return ::LineTo(m_hDC, point.x, point.y); }
    BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
    // Closes the figure from the last point to the first and fills it with the current brush;
    // Polyline does neither.
    BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
    // Outlined with the current pen and filled with the current brush. The right and bottom edges
    // are excluded, so (0, 0, 10, 10) covers pixels 0 to 9 in MM_TEXT.
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT lpRect) { return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) { return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3); }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(LPCRECT lpRect) { return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Gives CLR_INVALID for a point outside the clip region.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
    COLORREF SetPixel(POINT point, COLORREF crColor) { return ::SetPixel(m_hDC, point.x, point.y, crColor); }

    void FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, (HBRUSH)pBrush->m_hObject); }
    void FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, (HBRUSH)pBrush->m_hObject); }
    void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
    // Drawn by XOR, so a second call with the same rectangle removes it.
    void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    BOOL DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }
    // With BF_ADJUST the rectangle is shrunk to the area inside the edge, which is why it is not
    // const.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) { return ::DrawFrameControl(m_hDC, lpRect, nType, nState); }
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);

    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) { return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop); }
    // pSrcDC may be NULL for raster operations that use no source, such as BLACKNESS.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
    {
        return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc, ySrc, dwRop);
    }
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop)
    {
        return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc, ySrc,
                            nSrcWidth, nSrcHeight, dwRop);
    }

    // nCount is a number of characters without the terminator. The meaning of x and y depends on
    // SetTextAlign.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOut(m_hDC, x, y, lpszString, nCount); }
    BOOL TextOut(int x, int y, const CString& str) { return ::TextOut(m_hDC, x, y, str, str.GetLength()); }
    // NULL for lpDxWidths keeps the font's own spacing; otherwise it holds one advance for each
    // character.
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths)
    {
        return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
    }
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
    {
        return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, str, (UINT)str.GetLength(), lpDxWidths);
    }
    // A count of -1 means the string is null-terminated. With DT_CALCRECT nothing is drawn and
    // lpRect receives the size needed.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
    {
        return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
    }
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) { return ::DrawText(m_hDC, str, str.GetLength(), lpRect, nFormat); }
    // Measures a single line in the selected font, in logical units. Line breaks are not obeyed,
    // so use DrawText with DT_CALCRECT for several lines.
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const { SIZE s; ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &s); return s; }
    CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const { return GetTextExtent(lpszString, nCount); }
    CSize GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hDC, lpMetrics); }
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hDC, lpMetrics); }
    int GetTextFace(int nCount, LPTSTR lpszFacename) const { return ::GetTextFace(m_hDC, nCount, lpszFacename); }
    int GetTextFace(CString& rString) const;
    // The buffer needs nLastChar - nFirstChar + 1 entries: 26 for A to Z.
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const { return ::GetCharWidth32(m_hDC, nFirstChar, nLastChar, lpBuffer); }

    // Printing runs StartDoc, then StartPage and EndPage around each page, then EndDoc. A result
    // of zero or less means failure.
    int StartDoc(LPDOCINFO lpDocInfo) { return ::StartDoc(m_hDC, lpDocInfo); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    // Ends the job without EndDoc and discards what it can of the output.
    int AbortDoc() { return ::AbortDoc(m_hDC); }

private:
    // Copying is barred, as two objects holding one HDC would both delete it.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
};

// Draws in a window's client area outside WM_PAINT, with the origin at the client corner.
class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

// Covers the whole window, caption and borders included, with the origin at the window's top left
// corner.
class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    // Kept because the destructor must name the same window when it releases the DC.
    HWND m_hWnd;
};

class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    // Filled by BeginPaint and needed again by EndPaint. Its rcPaint tells the painting code which
    // area needs drawing.
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

// A memory DC compatible with the screen whose device capabilities come from
// a table the caller fills; indexes not set answer as the screen does. It
// stands in for a printer, which Wine does not have.
class CTestDC : public CDC
{
    DECLARE_DYNAMIC(CTestDC)
public:
    // The DC is created and not borrowed from a window, so the CDC destructor frees it and no
    // destructor is needed here.
    CTestDC() { CreateCompatibleDC(NULL); }

    void SetDeviceCaps(int nIndex, int nValue) { m_caps[nIndex] = nValue; }
    // Overrides the virtual, so code that holds a plain CDC pointer gets the values from the table
    // too.
    int GetDeviceCaps(int nIndex) const override;
    void SetPrinting(BOOL bPrinting) { m_bPrinting = bPrinting; }

private:
    std::map<int, int> m_caps;
};
