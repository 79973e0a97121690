/*
 * Keeps, for each thread, a table from GDI handles to the temporary objects that wrap them, and
 * creates fonts and bitmaps that need more than one call. FromHandle finds or adds a table entry,
 * deleting a handle removes its entry, and DeleteTempMap empties the rest without touching the
 * handles.
 */
#include "framework/ui/GdiObject.h"
#include "framework/ui/DC.h"
#include "framework/ui/WinApp.h"
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace
{
// Never destroyed: wrappers may be looked up from static destructors.
std::unordered_map<HGDIOBJ, CGdiObject*>& TempMap()
{
    // One table per thread, so lookups need no lock, and a wrapper is found only on the thread
    // that made it.
    thread_local auto* map = new std::unordered_map<HGDIOBJ, CGdiObject*>;
    return *map;
}

// Temporaries whose own handle was deleted through them: freed with the rest.
std::vector<CGdiObject*>& Orphans()
{
    thread_local auto* orphans = new std::vector<CGdiObject*>;
    return *orphans;
}
}

CGdiObject* CGdiObject::LookupTemp(HGDIOBJ hObject)
{
    auto it = TempMap().find(hObject);
    return it != TempMap().end() ? it->second : NULL;
}

void CGdiObject::AddTemp(CGdiObject* pObject)
{
    TempMap()[pObject->m_hObject] = pObject;
}

void CGdiObject::ForgetTemp(CGdiObject* pOwner, HGDIOBJ hObject)
{
    auto& map = TempMap();
    if (map.empty())
        return;
    auto it = map.find(hObject);
    if (it == map.end())
        return;
    CGdiObject* pTemp = it->second;
    map.erase(it);
    // The temporary is itself running DeleteObject, so it cannot be freed here; it waits in
    // Orphans until DeleteTempMap.
    if (pTemp == pOwner)
        Orphans().push_back(pTemp);
    else
    {
        // Cleared first so that the destructor leaves the handle to pOwner, which is about to
        // delete it.
        pTemp->m_hObject = NULL;
        delete pTemp;
    }
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return FromHandleAs<CGdiObject>(hObject);
}

void PASCAL CGdiObject::DeleteTempMap()
{
    std::unordered_map<HGDIOBJ, CGdiObject*> map;
    // Swapped out first, so the thread's table is already empty while the wrappers are destroyed.
    map.swap(TempMap());
    for (auto& entry : map)
    {
        entry.second->m_hObject = NULL;      // the handle belongs to someone else
        delete entry.second;
    }
    std::vector<CGdiObject*> orphans;
    orphans.swap(Orphans());
    for (CGdiObject* pOrphan : orphans)
        delete pOrphan;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Still tenths of a point here; CreatePointFontIndirect converts it.
    logFont.lfHeight = nPointSize;
    lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

// lfHeight is in tenths of a point: convert it to the DC's logical units.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    HDC hDC = pDC != NULL ? pDC->m_hDC : ::GetDC(NULL);
    LOGFONT logFont = *lpLogFont;
    POINT pt;
    pt.x = 0;
    // 720 is 72 points per inch times ten. At 96 dpi a height of 120 (12 points) gives 96 * 120 /
    // 720 = 16 pixels.
    pt.y = ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720);
    ::DPtoLP(hDC, &pt, 1);
    // Converting the origin as well and subtracting it cancels any origin offset of the DC,
    // leaving a pure length.
    POINT ptOrg = { 0, 0 };
    ::DPtoLP(hDC, &ptOrg, 1);
    // A negative lfHeight asks for character height rather than cell height; abs covers mapping
    // modes whose y axis points up.
    logFont.lfHeight = -abs(pt.y - ptOrg.y);
    if (pDC == NULL)
        ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&logFont);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    return Attach(::LoadBitmap(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}
