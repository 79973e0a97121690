/*
 * Paints one tab of a strip in either of two looks and archives its name. Both drawing methods
 * fill the trapezoid from GetOutline, paint over some of its edges and put the name on last, and
 * both leave the stock black pen selected. The rectangle is not archived, so a loaded tab has an
 * empty one until SetRect gives it a place.
 */
#include "grid/windows/ZKWindowTab.h"

IMPLEMENT_SERIAL(CZKWindowTab, CObject, 0)

namespace
{
const COLORREF SHADOW_GREY = RGB(0x80, 0x80, 0x80);
}

CZKWindowTab::CZKWindowTab()
    : m_rect(0, 0, 0, 0)
{
}

CZKWindowTab::CZKWindowTab(const CString& strName)
    : m_strName(strName), m_rect(0, 0, 0, 0)
{
}

CZKWindowTab::~CZKWindowTab()
{
}

void CZKWindowTab::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << (WORD)0;
        ar << m_strName;
        return;
    }
    WORD wVersion = 0;
    ar >> wVersion;
    if (wVersion == 0)
        ar >> m_strName;
}

void CZKWindowTab::OnActivate()
{
}

BOOL CZKWindowTab::CanDeactivate()
{
    return TRUE;
}

void CZKWindowTab::Reserved()
{
}

// The top edge is at y 0 whatever rect.top is. A rect of (10, 0, 90, 20) gives (10,0), (90,0),
// (82,19), (18,19) and (10,0) again.
void CZKWindowTab::GetOutline(const RECT& rect, POINT points[5])
{
    const LONG bottom = rect.bottom - 1;
    points[0] = { rect.left, 0 };
    points[1] = { rect.right, 0 };
    points[2] = { rect.right - 8, bottom };
    points[3] = { rect.left + 8, bottom };
    points[4] = { rect.left, 0 };
}

void CZKWindowTab::DrawName(CDC* pDC)
{
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rect(m_rect);
    pDC->DrawText(m_strName, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkMode(nOldMode);
}

void CZKWindowTab::Draw(CDC* pDC)
{
    POINT points[5];
    GetOutline(m_rect, points);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    CBrush* pOldBrush = pDC->SelectObject(&face);
    pDC->Polygon(points, 5);

    CPen shadow(PS_SOLID, 1, SHADOW_GREY);
    CPen* pOldPen = pDC->SelectObject(&shadow);
    pDC->MoveTo(m_rect.right - 2, 1);
    pDC->LineTo(m_rect.right - 9, m_rect.bottom - 1);
    pDC->MoveTo(m_rect.right - 9, m_rect.bottom - 2);
    pDC->LineTo(m_rect.left + 7, m_rect.bottom - 2);
    // The local pen must be out of the DC before its destructor deletes it.
    pDC->SelectObject(pOldPen);

    DrawName(pDC);
    pDC->SelectObject(pOldBrush);
    pDC->SelectStockObject(BLACK_PEN);
}

void CZKWindowTab::DrawSelected(CDC* pDC)
{
    POINT points[5];
    GetOutline(m_rect, points);
    CGdiObject* pOldBrush = pDC->SelectStockObject(WHITE_BRUSH);
    pDC->Polygon(points, 5);

    pDC->SelectStockObject(WHITE_PEN);
    // LineTo leaves out its end point, so this whitens the top edge between the two corners.
    pDC->MoveTo(m_rect.left + 1, 0);
    pDC->LineTo(m_rect.right, 0);
    pDC->SelectStockObject(BLACK_PEN);

    DrawName(pDC);
    pDC->SelectObject(pOldBrush);
}
