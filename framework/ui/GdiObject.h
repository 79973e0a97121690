/*
 * Wraps GDI handles in objects whose destructor deletes them. The create functions pass the new
 * handle to Attach, which turns a NULL from GDI into FALSE. A handle owned elsewhere goes through
 * FromHandle instead, which returns one temporary per handle and thread from a table kept in
 * GdiObject.cpp. DeleteObject and the destructor remove the handle's entry from that table before
 * the handle goes, while DeleteTempMap frees the temporaries and spares their handles.
 */
#pragma once
#include "framework/ui/Layer.h"
// CGdiObject and its kinds: owners of one GDI handle each, deleted with them.
// FromHandle wraps a handle the caller does not own in a temporary object
// that the framework deletes at idle time (the handle itself is kept).

#include "framework/core/Core.h"
#include "framework/ui/Rect.h"

// Only pointers to it are used here, so the header does not need DC.h.
class CDC;

class CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject() : m_hObject(NULL) {}
    ~CGdiObject() override { DeleteObject(); }

    // No flag tells an owner from a temporary: whatever handle is still here is deleted by the
    // destructor. Code that frees a temporary must therefore set this to NULL first.
    HGDIOBJ m_hObject;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Takes ownership. The object should be empty beforehand, since a handle already held is
    // overwritten, not deleted. NULL is refused and leaves the member as it was.
    BOOL Attach(HGDIOBJ hObject) { if (hObject == NULL) return FALSE; m_hObject = hObject; return TRUE; }
    // Gives up ownership: the caller must delete the handle, and the destructor then has nothing
    // to do.
    HGDIOBJ Detach() { HGDIOBJ h = m_hObject; m_hObject = NULL; return h; }
    // A temporary wrapping the handle goes with it, so that none outlives
    // its handle or is handed out again for another object given its value.
    BOOL DeleteObject()
    {
        if (m_hObject == NULL) return FALSE;
        // Must come before Detach, because the table is searched by the handle. Select the object
        // out of any DC first: GDI refuses to delete a selected object, yet m_hObject is NULL
        // afterwards either way.
        ForgetTemp(this, m_hObject);
        return ::DeleteObject(Detach());
    }
    int GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }
    UINT GetObjectType() const { return (UINT)::GetObjectType(m_hObject); }
    // Stock objects belong to the system; the later DeleteObject on one does no harm.
    BOOL CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }
    BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    // Ends the life of the temporaries of the calling thread, so pointers from FromHandle must not
    // be kept across it.
    static void PASCAL DeleteTempMap();

protected:
    // A temporary wrapper of class T for a handle nobody here owns.
    template <class T>
    static T* FromHandleAs(HGDIOBJ hObject);
    static CGdiObject* LookupTemp(HGDIOBJ hObject);
    static void AddTemp(CGdiObject* pObject);
    // Drops the table entry for hObject. The temporary is freed at once, or set aside when it is
    // pOwner itself.
    static void ForgetTemp(CGdiObject* pOwner, HGDIOBJ hObject);

private:
    // A copy would hold the same handle, and both destructors would delete it.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
};

// Returns the wrapper already in the table, or makes one of class T. Repeated calls with one
// handle give the same pointer until the entry is dropped; NULL gives NULL and adds no entry.
template <class T>
T* CGdiObject::FromHandleAs(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return NULL;
    if (CGdiObject* p = LookupTemp(hObject))
        return static_cast<T*>(p);
    T* p = new T;
    // Set before AddTemp, which takes the table key from this member. It is stored directly
    // because the handle is not owned.
    p->m_hObject = hObject;
    AddTemp(p);
    return p;
}

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen() {}
    // A constructor cannot report failure: when GDI returns NULL the object stays empty, so check
    // GetSafeHandle before use.
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { Attach(::CreatePen(nPenStyle, nWidth, crColor)); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor) { return Attach(::CreatePen(nPenStyle, nWidth, crColor)); }
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }
    operator HPEN() const { return (HPEN)m_hObject; }
    int GetLogPen(LOGPEN* pLogPen) { return ::GetObject(m_hObject, sizeof(LOGPEN), pLogPen); }
    static CPen* PASCAL FromHandle(HPEN hPen) { return FromHandleAs<CPen>(hPen); }
};

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() {}
    explicit CBrush(COLORREF crColor) { Attach(::CreateSolidBrush(crColor)); }
    CBrush(int nIndex, COLORREF crColor) { Attach(::CreateHatchBrush(nIndex, crColor)); }
    BOOL CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush(nIndex, crColor)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
    // Defined after CBitmap, because its body reads a member of that class.
    BOOL CreatePatternBrush(class CBitmap* pBitmap);
    BOOL CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }
    operator HBRUSH() const { return (HBRUSH)m_hObject; }
    int GetLogBrush(LOGBRUSH* pLogBrush) { return ::GetObject(m_hObject, sizeof(LOGBRUSH), pLogBrush); }
    static CBrush* PASCAL FromHandle(HBRUSH hBrush) { return FromHandleAs<CBrush>(hBrush); }
};

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    // lfHeight is passed on unchanged, in logical units; CreatePointFontIndirect is the one that
    // takes tenths of a point.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
    {
        return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                   cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                   nPitchAndFamily, lpszFacename));
    }
    // Point size in tenths of a point, on pDC (the screen when NULL).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);
    operator HFONT() const { return (HFONT)m_hObject; }
    int GetLogFont(LOGFONT* pLogFont) { return ::GetObject(m_hObject, sizeof(LOGFONT), pLogFont); }
    static CFont* PASCAL FromHandle(HFONT hFont) { return FromHandleAs<CFont>(hFont); }
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    // From the resources of AfxGetResourceHandle().
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // A NULL instance makes Windows look among its own predefined bitmaps instead of the program's
    // resources.
    BOOL LoadOEMBitmap(UINT nIDBitmap) { return Attach(::LoadBitmap(NULL, MAKEINTRESOURCE(nIDBitmap))); }
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
    {
        return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
    }
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }
    // Pass the DC the bitmap is meant for: a fresh memory DC holds a monochrome bitmap, so the
    // result would be monochrome too.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    operator HBITMAP() const { return (HBITMAP)m_hObject; }
    int GetBitmap(BITMAP* pBitMap) { return ::GetObject(m_hObject, sizeof(BITMAP), pBitMap); }
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap) { return FromHandleAs<CBitmap>(hBitmap); }
};

inline BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) { return Attach(::CreatePatternBrush((HBITMAP)pBitmap->m_hObject)); }

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
    BOOL CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
    // Writes the result into this region, which must already exist; create it first, for instance
    // as an empty rectangle. The result is the region's kind, or ERROR.
    int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode)
    {
        return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgn1->m_hObject, (HRGN)pRgn2->m_hObject, nCombineMode);
    }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }
    int GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox((HRGN)m_hObject, lpRect); }
    // Reshapes the existing region in place, so the handle stays the same and must not be NULL.
    void SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn((HRGN)m_hObject, x1, y1, x2, y2); }
    operator HRGN() const { return (HRGN)m_hObject; }
    static CRgn* PASCAL FromHandle(HRGN hRgn) { return FromHandleAs<CRgn>(hRgn); }
};
