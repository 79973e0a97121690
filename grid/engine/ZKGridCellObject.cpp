// The cell interface and the plain text cell: backgrounds, borders, text.

#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"

// The cell list makes cells through CRuntimeClass::CreateObject, which needs this macro and the
// default constructor; engine, row and column are filled in afterwards.
IMPLEMENT_DYNCREATE(CZKGridCellObject, CObject)

CZKGridCellObject::CZKGridCellObject()
    : m_pEngine(NULL), m_nRow(0), m_nCol(0), m_nItemData(0), m_bFetchItemData(FALSE), m_nEditMode(2),
      m_pDrawFont(NULL), m_pEditFont(NULL), m_bBold(FALSE), m_strFaceName("Arial"), m_bItalic(FALSE),
      m_nPointSize(0), m_bStrikeOut(FALSE), m_bUnderline(FALSE), m_crBack(0), m_crText(0), m_bSharedFont(TRUE),
      m_bGridBack(TRUE), m_bGridText(TRUE), m_bDarkButtons(TRUE), m_nDrawTextFormat(0x860), m_nVertAlign(0),
      m_nHorzAlign(0), m_bWordWrap(FALSE), m_crBorder(0), m_nBitmap(0), m_crBitmap(0), m_pValidStrings(NULL),
      m_pLiveEditor(NULL), m_bOverflowMarker(FALSE), m_bNoInput(FALSE)
{
    m_rcCovered = CRect(0, 0, 0, 0);
    for (int& nBorder : m_nBorders)
        nBorder = 0;
    // The base defaults are applied by qualified name; the derived part of a cell does not exist
    // yet at this point.
    CZKGridCellObject::InitDefaults();
}

CZKGridCellObject::~CZKGridCellObject()
{
    DeleteEditFont();
    DeleteDrawFont();
}

// Resets the face name, edit mode and text layout only; colours, borders, point size and style
// flags keep their values.
void CZKGridCellObject::InitDefaults()
{
    m_strFaceName = "Arial";
    m_nDrawTextFormat = 0x860;
    m_nEditMode = 2;
    m_bWordWrap = FALSE;
    m_nVertAlign = 0;
    m_nHorzAlign = 0;
}

namespace
{
// The first two are the fixed colours of border styles 7 and 8, which ignore m_crBorder.
const COLORREF kRaisedLight = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kRaisedShadow = RGB(0x80, 0x80, 0x80);
const COLORREF kDisabledText = RGB(0xC0, 0xC0, 0xC0);

// The side walk: top, right, bottom, left; the border codes are stored
// left, top, right, bottom.
const int kBorderOfSide[4] = {1, 2, 3, 0};
// Unit step along each side (from its start corner to its end corner) and outward.
const POINT kAlong[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// The entries follow the side walk: side 1, the right one, runs down by (0, 1) and faces outward
// by (1, 0).
const POINT kOutward[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

struct SideStyle
{
    int nStyle;
    BOOL bJoined;
};

// The low 16 bits count: a non-zero upper byte is the style of a joined side.
SideStyle DecodeBorder(int nCode)
{
    // 0x0006 gives style 6, not joined; 0x0600 gives style 6, joined, and then the low byte is
    // ignored.
    const int nLow = nCode & 0xFFFF;
    SideStyle side;
    side.bJoined = (nLow >> 8) != 0;
    side.nStyle = side.bJoined ? (nLow >> 8) : (nLow & 0xFF);
    return side;
}

// No character that DrawText could treat apart from the others.
BOOL IsPlainLine(const CString& text)
{
    // Tabs and line breaks lie below 0x20 and send the text to DrawText; an empty text counts as
    // plain.
    const int nLength = text.GetLength();
    LPCTSTR psz = text;
    for (int i = 0; i < nLength; i++)
        if ((unsigned)(TBYTE)psz[i] < 0x20)
            return FALSE;
    return TRUE;
}

POINT Offset(POINT p, POINT step, int n)
{
    // A negative n steps backwards: from (10, 5) with step (1, 0) and n = -1 the result is (9, 5).
    POINT q = {p.x + step.x * n, p.y + step.y * n};
    return q;
}

// Draws one line; a thin solid one goes through the DC pen, which makes no
// object, any other with a pen made for it alone.
void Line(CDC* pDC, int nPenStyle, int nWidth, COLORREF cr, POINT from, POINT to)
{
    // Leaves NULL_PEN selected and possibly another DC pen colour; DrawBorders puts both back
    // after its walk round the cell.
    const HDC hDC = pDC->m_hDC;
    if (nPenStyle == PS_SOLID && nWidth <= 1)
    {
        ::SetDCPenColor(hDC, cr);
        ::SelectObject(hDC, ::GetStockObject(DC_PEN));
        ::MoveToEx(hDC, from.x, from.y, NULL);
        ::LineTo(hDC, to.x, to.y);
    }
    else
    {
        CPen pen(nPenStyle, nWidth, cr);
        ::SelectObject(hDC, pen.m_hObject);
        ::MoveToEx(hDC, from.x, from.y, NULL);
        ::LineTo(hDC, to.x, to.y);
    }
    ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
}
}

int CZKGridCellObject::FixedRowCount() const
{
    if (m_pEngine == NULL)
        return 0;
    // The sheet's own settings win over the engine's count.
    if (CZKGridSettings* pSettings = m_pEngine->GetSheetGridSettings(-1))
        return pSettings->m_nFixedRows;
    return m_pEngine->m_nFixedRows;
}

int CZKGridCellObject::FixedColCount() const
{
    if (m_pEngine == NULL)
        return 0;
    if (CZKGridSettings* pSettings = m_pEngine->GetSheetGridSettings(-1))
        return pSettings->m_nFixedCols;
    return m_pEngine->m_nFixedCols;
}

// Replaces the DC's clip region, so DrawBackground and DrawText wrap the call in SaveDC and
// RestoreDC.
void CZKGridCellObject::ClipCoveredCell(CDC* pDC, const RECT* pDraw)
{
    if (m_pEngine == NULL)
        return;
    CRect clip;
    clip.IntersectRect(pDraw, &m_pEngine->m_rcGrid);
    const RECT& scroll = m_pEngine->m_rcBands[2];
    // A range that starts among the scrolling cells never paints over the fixed ones.
    if (m_rcCovered.left >= FixedColCount())
        clip.left = pDraw->left < scroll.left ? scroll.left : pDraw->left;
    // As with the columns, the larger edge wins: with a drawing top of 10 and a band top of 40 the
    // clip starts at 40, and the part under the fixed rows is cut off.
    if (m_rcCovered.top >= FixedRowCount())
        clip.top = pDraw->top < scroll.top ? scroll.top : pDraw->top;
    // Regions are in device units, whatever maps the DC.
    ::LPtoDP(pDC->m_hDC, (POINT*)&clip, 2);
    // The mapping can flip an axis and leave top greater than bottom, so the edges are put in
    // order before the region is made.
    clip.NormalizeRect();
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&clip);
    // GDI keeps a copy of the region, so rgn may be destroyed on return.
    pDC->SelectClipRgn(&rgn);
}

// Offers the fill to the engine's queue first and draws only when that declines. In the plain
// branch one Rectangle call paints both the interior, with the brush, and the grid lines, with the
// selected pen; NULL_PEN leaves the outline out. The bitmap branch uses PatBlt, which draws no
// outline.
void CZKGridCellObject::DrawBackground(CDC* pDC, RECT* pFrame)
{
    const HDC hDC = pDC->m_hDC;
    const BOOL bCovered = HasCoveredRange();
    // Can become TRUE only when there is an engine, so the uses of m_pEngine under bGridLines need
    // no test of their own.
    BOOL bGridLines = m_pEngine != NULL ? m_pEngine->m_bShowGridLines : FALSE;
    if (m_pEngine != NULL)
        if (CZKGridSettings* pSettings = m_pEngine->GetSheetGridSettings(-1))
            bGridLines = pSettings->m_bShowGridLines;
    HGDIOBJ hPen = ::GetStockObject(NULL_PEN);
    if (bGridLines)
        hPen = m_pEngine->m_gridPen.m_hObject;
    // While the engine paints, a plain fill may join its neighbours' in one;
    // any other drawing waits for theirs.
    if (m_pEngine != NULL &&
        m_pEngine->QueueCellBackground(this, pDC, pFrame, !bCovered && m_nBitmap == 0 ? hPen : NULL, m_crBack))
        return;

    // Only a covered cell changes the clip; all else is put back by hand.
    const int nSaved = bCovered ? pDC->SaveDC() : 0;
    if (bCovered)
        ClipCoveredCell(pDC, pFrame);
    // Declared at function level so that a pen made below lives until the old pen is back in the
    // DC.
    CPen ownPen;
    if (bGridLines)
    {
        if (hPen == NULL)
        {
            // The drawing objects are made at the first paint; draw lines anyway.
            ownPen.CreatePen(PS_SOLID, 1, m_pEngine->m_crGridLine);
            hPen = ownPen.m_hObject;
        }
    }
    // Selecting costs a lookup even when the object is there already, as the
    // grid pen is while the engine paints.
    const HGDIOBJ hOldPen = ::GetCurrentObject(hDC, OBJ_PEN) != hPen ? ::SelectObject(hDC, hPen) : NULL;

    if (m_nBitmap != 0)
    {
        CBrush brush;
        CBitmap bitmap;
        HGDIOBJ hOldBrush = NULL;
        COLORREF crOldText = 0, crOldBack = 0;
        const BOOL bLoaded = bitmap.LoadBitmap((UINT)m_nBitmap);
        if (bLoaded)
        {
            // A monochrome pattern takes its colours from the DC: 0 bits get the text colour, 1
            // bits the background colour. Both therefore have to be set before the fill.
            crOldText = ::SetTextColor(hDC, m_crBitmap);
            crOldBack = ::SetBkColor(hDC, m_crBack);
            brush.CreatePatternBrush(&bitmap);
            hOldBrush = ::SelectObject(hDC, brush.m_hObject);
        }
        ::PatBlt(hDC, pFrame->left, pFrame->top, pFrame->right - pFrame->left, pFrame->bottom - pFrame->top, PATCOPY);
        if (bLoaded)
        {
            // The pattern brush has to leave the DC before its destructor deletes it at the end of
            // this block.
            if (hOldBrush != NULL)
                ::SelectObject(hDC, hOldBrush);
            ::SetTextColor(hDC, crOldText);
            ::SetBkColor(hDC, crOldBack);
        }
    }
    else
    {
        // The DC brush paints as a solid brush of the colour would, without making one.
        const COLORREF crOldBrush = ::SetDCBrushColor(hDC, m_crBack);
        const HGDIOBJ hDCBrush = ::GetStockObject(DC_BRUSH);
        const HGDIOBJ hOldBrush = ::GetCurrentObject(hDC, OBJ_BRUSH) != hDCBrush ? ::SelectObject(hDC, hDCBrush) : NULL;
        // The mode matters for the outline: with a dotted or dashed pen, OPAQUE fills the gaps
        // with the DC's background colour.
        const int nOldMode = ::SetBkMode(hDC, OPAQUE);
        ::Rectangle(hDC, pFrame->left, pFrame->top, pFrame->right, pFrame->bottom);
        ::SetBkMode(hDC, nOldMode);
        if (hOldBrush != NULL)
            ::SelectObject(hDC, hOldBrush);
        ::SetDCBrushColor(hDC, crOldBrush);
    }
    // NULL here means that the pen was already in the DC, so there is nothing to put back.
    if (hOldPen != NULL)
        ::SelectObject(hDC, hOldPen);
    if (bCovered)
        pDC->RestoreDC(nSaved);
}

void CZKGridCellObject::DrawBorderSide(CDC* pDC, int nSide, const POINT* pCorners)
{
    const POINT S = pCorners[nSide];
    // The corner array repeats its first point as a fifth entry, so side 3 can read nSide + 1 as
    // well.
    const POINT E = pCorners[nSide + 1];
    const SideStyle side = DecodeBorder(m_nBorders[kBorderOfSide[nSide]]);
    switch (side.nStyle)
    {
    case 1:
    case 2:
        // The back colour first hides the grid line under the pattern's gaps.
        Line(pDC, PS_SOLID, 1, m_crBack, S, E);
        Line(pDC, side.nStyle == 1 ? PS_DOT : PS_DASH, 1, m_crBorder, S, E);
        break;
    case 3:
        Line(pDC, PS_SOLID, 1, m_crBorder, S, E);
        break;
    case 4:
    case 5:
        Line(pDC, PS_INSIDEFRAME, side.nStyle == 4 ? 2 : 3, m_crBorder, S, E);
        break;
    case 6:
        DrawDoubleSide(pDC, nSide, pCorners);
        break;
    case 7:
    case 8:
    {
        const BOOL bTopLeft = nSide == 0 || nSide == 3;
        // Style 7 lights the top and left and shades the right and bottom; style 8 does the
        // reverse. For the right side in style 7, bTopLeft is FALSE, TRUE == FALSE fails, and the
        // shadow colour is used.
        const BOOL bLight = (side.nStyle == 7) == bTopLeft;
        Line(pDC, PS_SOLID, 1, bLight ? kRaisedLight : kRaisedShadow, S, E);
        break;
    }
    // Style 0 and unlisted styles draw nothing, but the current position still moves on to E.
    default:
        break;
    }
    pDC->MoveTo(E);
}

// Blanks the side itself with the back colour, then draws one border line a unit outside it and
// one a unit inside. The ends of the two lines are shifted by what the neighbouring sides are, so
// that double lines meet or stay open at the corners.
void CZKGridCellObject::DrawDoubleSide(CDC* pDC, int nSide, const POINT* pCorners)
{
    const POINT S = pCorners[nSide];
    const POINT E = pCorners[nSide + 1];
    const POINT d = kAlong[nSide];
    const POINT n = kOutward[nSide];
    // Adding 4 before the remainder keeps the neighbours in range: before side 0 comes (-1 + 4) %
    // 4 = 3, the left side, and after side 3 comes 0.
    auto sideAt = [this](int nWalkSide) { return DecodeBorder(m_nBorders[kBorderOfSide[(nWalkSide + 4) % 4]]); };
    const SideStyle self = sideAt(nSide);
    const SideStyle prev = sideAt(nSide - 1);
    const SideStyle next = sideAt(nSide + 1);
    const BOOL bPrevDouble = prev.nStyle == 6;
    const BOOL bNextDouble = next.nStyle == 6;

    Line(pDC, PS_SOLID, 1, m_crBack, S, E);

    POINT outerStart, innerStart, outerEnd, innerEnd;
    // At a joined start the outer line begins a unit early and the inner a unit late: for a top
    // side with S at x = 10 they begin at x = 9 and x = 11.
    if (prev.bJoined || self.bJoined)
    {
        outerStart = Offset(S, d, -1);
        innerStart = Offset(S, d, 1);
    }
    else
        outerStart = innerStart = bPrevDouble ? Offset(S, d, 1) : S;
    // A joined side runs both lines a unit past E when the next side is not double; when it is,
    // the next branch lengthens only the outer line and shortens the inner.
    if (self.bJoined && !bNextDouble)
        outerEnd = innerEnd = Offset(E, d, 1);
    else if (next.bJoined || self.bJoined)
    {
        outerEnd = Offset(E, d, 1);
        innerEnd = Offset(E, d, -1);
    }
    else
        outerEnd = innerEnd = bNextDouble ? Offset(E, d, -1) : E;

    // n points out of the cell, so +1 is the outer line and -1 the inner: a top side at y = 5 gets
    // lines at y = 4 and y = 6.
    Line(pDC, PS_INSIDEFRAME, 1, m_crBorder, Offset(outerStart, n, 1), Offset(outerEnd, n, 1));
    Line(pDC, PS_INSIDEFRAME, 1, m_crBorder, Offset(innerStart, n, -1), Offset(innerEnd, n, -1));

    // Extends the blank middle to two units past E, which also cuts through whatever already
    // crosses the corner there.
    if (self.bJoined && !next.bJoined)
        Line(pDC, PS_SOLID, 1, m_crBack, S, Offset(E, d, 2));
    // The top side is already drawn when the right one follows; starting two units above S opens
    // the gap through the top's two lines.
    if (nSide == 1)
    {
        const SideStyle top = sideAt(0);
        if (self.bJoined && !top.bJoined && top.nStyle == 6)
            Line(pDC, PS_SOLID, 1, m_crBack, Offset(S, d, -2), E);
    }
    // The left side comes last, and its own lines may have just closed the gaps of a joined top or
    // bottom. They are blanked again here; n is (-1, 0), so each blank line ends two units left of
    // the cell.
    if (nSide == 3)
    {
        const SideStyle top = sideAt(0);
        const SideStyle bottom = sideAt(2);
        if (top.bJoined && !self.bJoined)
            Line(pDC, PS_SOLID, 1, m_crBack, pCorners[0], Offset(pCorners[0], n, 2));
        if (bottom.bJoined && !self.bJoined && bottom.nStyle == 6)
            Line(pDC, PS_SOLID, 1, m_crBack, pCorners[2], Offset(pCorners[3], n, 2));
    }
    pDC->MoveTo(E);
}

void CZKGridCellObject::DrawBorders(CDC* pDC, RECT* pCell)
{
    const POINT corners[5] = {
        {pCell->left, pCell->top}, {pCell->right, pCell->top}, {pCell->right, pCell->bottom},
        {pCell->left, pCell->bottom}, {pCell->left, pCell->top},
    };
    const HDC hDC = pDC->m_hDC;
    const HGDIOBJ hOldPen = ::GetCurrentObject(hDC, OBJ_PEN);
    const COLORREF crOldPen = ::GetDCPenColor(hDC);
    // TRANSPARENT keeps the back colour drawn first visible in the gaps of the dotted and dashed
    // styles.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->MoveTo(corners[0]);
    // The order is fixed: in DrawDoubleSide the right side counts on the top being there already,
    // and the left side on both top and bottom.
    for (int nSide = 0; nSide < 4; nSide++)
        DrawBorderSide(pDC, nSide, corners);
    pDC->SetBkMode(nOldMode);
    if (hOldPen != NULL)
        ::SelectObject(hDC, hOldPen);
    ::SetDCPenColor(hDC, crOldPen);
}

void CZKGridCellObject::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    // Mode 4 calls Edit from the painting itself, without asking for the focus, except when
    // printing; in this class Edit has an empty body.
    if (m_nEditMode == 4 && !pDC->IsPrinting())
        Edit(TRUE, FALSE);

    // Made anew for this DC, because MakeFont scales the height by the DC's own resolution: a
    // printer needs a much larger font than the screen.
    CreateDrawFont(pDC);
    // Text drawing uses no brush: only the font is selected. Selecting a font,
    // even the one already there, looks the font up again: the shared grid
    // font is usually selected already.
    const HDC hDC = pDC->m_hDC;
    HGDIOBJ hOldFont = NULL;
    if (m_pDrawFont != NULL && m_pDrawFont->GetSafeHandle() != NULL &&
        ::GetCurrentObject(hDC, OBJ_FONT) != m_pDrawFont->m_hObject)
        hOldFont = ::SelectObject(hDC, m_pDrawFont->m_hObject);
    const COLORREF crOldText = pDC->SetTextColor(m_crText);
    const COLORREF crOldBack = pDC->SetBkColor(m_crBack);

    CString text;
    if (m_pEngine != NULL)
    {
        // Fixed rows and columns show the engine's display text. A cell in a covered range reads
        // the text of the range's top left cell, so whichever of its cells is painted shows the
        // same string.
        if (nRow < m_pEngine->m_nFixedRows || nCol < m_pEngine->m_nFixedCols)
            m_pEngine->GetDisplayText(nRow, nCol, text);
        else if (HasCoveredRange())
            m_pEngine->GetCellText(m_rcCovered.top, m_rcCovered.left, text);
        else
            m_pEngine->GetCellText(nRow, nCol, text);
    }
    // Comes before the width test below, so that the text measured is the text drawn.
    FormatText(text);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // Overrides the cell's own text colour; crOldText still holds the colour from before both
    // changes.
    if (m_pEngine != NULL && !m_pEngine->m_bInputEnabled)
        pDC->SetTextColor(kDisabledText);

    UINT nFormat = m_bWordWrap ? (DT_NOPREFIX | DT_WORDBREAK) : (DT_NOPREFIX | DT_SINGLELINE);
    // Alignment 0 adds no flag, since DT_TOP and DT_LEFT are zero; only then can the single-line
    // shortcut below match.
    if (m_nVertAlign == 1)
        nFormat |= DT_VCENTER;
    else if (m_nVertAlign == 2)
        nFormat |= DT_BOTTOM;
    if (m_nHorzAlign == 1)
        nFormat |= DT_CENTER;
    else if (m_nHorzAlign == 2)
        nFormat |= DT_RIGHT;

    // A text too wide for its rectangle becomes as many # signs as its length: 12345 turns into
    // #####, so a cut-off number is not taken for a whole one.
    if (m_bOverflowMarker && pDC->GetTextExtent(text).cx > pText->right - pText->left)
        text = CString('#', text.GetLength());

    if (HasCoveredRange())
    {
        const int nSaved = pDC->SaveDC();
        ClipCoveredCell(pDC, pText);
        pDC->DrawText(text, -1, pText, nFormat);
        pDC->RestoreDC(nSaved);
    }
    else if (nFormat == (DT_NOPREFIX | DT_SINGLELINE) && IsPlainLine(text) && ::GetTextAlign(hDC) == 0)
    {
        // DrawText draws one top-left line exactly so, after measuring it first.
        ::ExtTextOut(hDC, pText->left, pText->top, ETO_CLIPPED, pText, text, (UINT)text.GetLength(), NULL);
    }
    else
        pDC->DrawText(text, -1, pText, nFormat);

    if (hOldFont != NULL)
        ::SelectObject(hDC, hOldFont);
    // Comes after the old font is back in the DC, because a font made for this cell is deleted
    // here.
    DeleteDrawFont();
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

void CZKGridCellObject::DrawOrderNumber(CDC* pDC, int, int nCol, POINT* pAt, int)
{
    if (pAt == NULL)
        return;
    int nPosition = 0;
    // The key has the form that GetOrderKey builds, with nCol as the column; without an engine the
    // number printed is 0.
    if (m_pEngine != NULL)
        nPosition = m_pEngine->m_orderList.GetPosition(CZKCellKey(nCol, 1));
    CString text;
    text.Format("%d", nPosition);
    const int nSaved = pDC->SaveDC();
    pDC->SelectStockObject(SYSTEM_FONT);
    pDC->SetBkMode(OPAQUE);
    pDC->SetBkColor(RGB(0xC0, 0xC0, 0xC0));
    pDC->TextOut(pAt->x, pAt->y, text);
    pDC->RestoreDC(nSaved);
}

CZKCellKey CZKGridCellObject::GetOrderKey()
{
    return CZKCellKey(m_nCol, 1);
}

CZKCellKey* CZKGridCellObject::BuildOrderKey(CZKCellKey* pBuffer)
{
    // The same key as GetOrderKey, written to the caller's buffer; a NULL buffer is handed back as
    // NULL.
    if (pBuffer != NULL)
        *pBuffer = CZKCellKey(m_nCol, 1);
    return pBuffer;
}

void CZKGridCellObject::OnKillCellFocus()
{
    // Clears the active cell whichever cell it names, so when the focus moves the old cell has to
    // be told before the new one; the other order would leave no active cell.
    if (m_pEngine != NULL)
        m_pEngine->m_pActiveCell = NULL;
}

void CZKGridCellObject::OnSetCellFocus()
{
    if (m_pEngine != NULL)
        m_pEngine->m_pActiveCell = this;
}

void CZKGridCellObject::EndEdit() {}

// MakeRow calls this once CreateCell has set the engine and applied the cell, row and column
// settings. The engine's colours are taken only where the flags are still TRUE, so a cell's own
// colours survive.
void CZKGridCellObject::LoadSettings()
{
    if (m_pEngine == NULL)
        return;
    if (m_bGridBack)
        m_crBack = m_pEngine->m_crBack;
    if (m_bGridText)
        m_crText = m_pEngine->m_crText;
    if (m_bFetchItemData)
        m_pEngine->GetCellItemData(m_nRow, m_nCol, &m_nItemData);
}

// Apart from the empty right-button handlers, the input handlers below hand their events to the
// engine and drop them when there is none.
void CZKGridCellObject::OnMouseMove(UINT nFlags, POINT pt)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridMouseMove(nFlags, pt);
}

void CZKGridCellObject::OnLButtonDown(UINT nFlags, POINT pt)
{
    if (m_pEngine != NULL)
        m_pEngine->OnCellLButtonDown(nFlags, pt);
}

void CZKGridCellObject::OnLButtonUp(UINT nFlags, POINT pt)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridLButtonUp(nFlags, pt);
}

void CZKGridCellObject::OnRButtonDown(UINT nFlags, POINT pt) {}
void CZKGridCellObject::OnRButtonUp(UINT nFlags, POINT pt) {}

void CZKGridCellObject::OnLButtonDblClk(UINT nFlags, POINT pt)
{
    RECT rc;
    // Mode 3 calls Edit on a double click, but only inside the cell's rectangle and with no live
    // editor; the engine gets the click afterwards in either case.
    if (m_pLiveEditor == NULL && m_nEditMode == 3 && ::PtInRect(GetCellRect(&rc), pt))
        Edit(TRUE, TRUE);
    if (m_pEngine != NULL)
        m_pEngine->OnGridLButtonDblClk(nFlags, pt);
}

void CZKGridCellObject::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridKeyDown(nChar, nRepCnt, nFlags);
}

void CZKGridCellObject::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridChar(nChar, nRepCnt, nFlags);
}

BOOL CZKGridCellObject::OnSetCursor(UINT nFlags, POINT* pPt)
{
    return m_pEngine != NULL ? m_pEngine->OnGridSetCursor(nFlags, pPt) : FALSE;
}

void CZKGridCellObject::BeginEdit(int) {}
void CZKGridCellObject::LoadValidStrings() {}

void CZKGridCellObject::DestroyEditor()
{
    // Only the pointer is dropped: this class makes no editor window that it would have to
    // destroy.
    m_pLiveEditor = NULL;
}

void CZKGridCellObject::OnTimer(UINT nIDEvent)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridTimer(nIDEvent);
}

CString CZKGridCellObject::GetText(CWnd* pEditor)
{
    // pEditor goes unused, as the plain cell has no editor to read from.
    return m_strLoadedText;
}

BOOL CZKGridCellObject::Validate(CString& text, CWnd* pEditor)
{
    // With no engine to ask, any text is accepted.
    return m_pEngine != NULL ? m_pEngine->ValidateCellText(m_nRow, m_nCol, text) : TRUE;
}

void CZKGridCellObject::FormatText(CString& text) {}
void CZKGridCellObject::Edit(BOOL bBegin, BOOL bSetFocus) {}
void CZKGridCellObject::CreateEditor(CWnd* pParent) {}

BOOL CZKGridCellObject::IsEditing()
{
    return FALSE;
}

void CZKGridCellObject::SetFormat(CString mask) {}

void CZKGridCellObject::OnControlNotify1() {}
void CZKGridCellObject::OnControlNotify2() {}
void CZKGridCellObject::OnControlNotify3() {}

BOOL CZKGridCellObject::IsCurrentCell() const
{
    return m_pEngine != NULL && m_pEngine->m_nCurrentRow == m_nRow && m_pEngine->m_nCurrentCol == m_nCol;
}

// Fills pOut and returns the same pointer, so that the call can stand as an argument. The
// rectangle stays empty when the cell has no engine or no extent in the current layout.
RECT* CZKGridCellObject::GetCellRect(RECT* pOut)
{
    *pOut = CRect(0, 0, 0, 0);
    if (m_pEngine == NULL)
        return pOut;
    const int nVisRow = m_pEngine->RowToVisibleIndex(m_nRow);
    const int nVisCol = m_pEngine->ColToVisibleIndex(m_nCol);
    if (nVisRow < 0 || nVisCol < 0 || nVisRow >= m_pEngine->m_rowExtents.GetSize() ||
        nVisCol >= m_pEngine->m_colExtents.GetSize())
        return pOut;
    const ZKExtent* pRow = (const ZKExtent*)m_pEngine->m_rowExtents[nVisRow];
    const ZKExtent* pCol = (const ZKExtent*)m_pEngine->m_colExtents[nVisCol];
    if (pRow == NULL || pCol == NULL)
        return pOut;
    pOut->left = pCol->nStart;
    pOut->right = pCol->nEnd;
    pOut->top = pRow->nStart;
    pOut->bottom = pRow->nEnd;
    // The extents cover this cell alone, so the rest of the range is added outwards from it. For
    // column 3 in a range of columns 2 to 5, the widths of 4 and 5 move the right edge out and the
    // width of 2 moves the left one.
    if (HasCoveredRange())
    {
        // Each size truncated on its own, as the columns are laid out.
        for (int nCol = m_nCol + 1; nCol <= m_rcCovered.right; nCol++)
            pOut->right += (int)m_pEngine->GetColumnWidth(nCol, 0, -1);
        // Columns scrolled out of view count as well, so the left edge may lie outside the
        // scrolling band.
        for (int nCol = m_nCol - 1; nCol >= m_rcCovered.left; nCol--)
            pOut->left -= (int)m_pEngine->GetColumnWidth(nCol, 0, -1);
        for (int nRow = m_nRow + 1; nRow <= m_rcCovered.bottom; nRow++)
            pOut->bottom += (int)m_pEngine->GetRowHeight(nRow, 0, -1);
        for (int nRow = m_nRow - 1; nRow >= m_rcCovered.top; nRow--)
            pOut->top -= (int)m_pEngine->GetRowHeight(nRow, 0, -1);
    }
    return pOut;
}

CFont* CZKGridCellObject::MakeFont(CDC* pDC)
{
    const int nDpi = pDC != NULL ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    LOGFONT lf = {};
    // Converts points to device units: 10 points at 96 dpi give 960 / 72 = 13, stored as -13. The
    // minus sign asks for character height, not cell height; size 0 leaves the height to the font
    // mapper.
    lf.lfHeight = -(nDpi * m_nPointSize / 72);
    lf.lfWeight = m_bBold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (BYTE)(m_bItalic ? 1 : 0);
    lf.lfUnderline = (BYTE)(m_bUnderline ? 1 : 0);
    lf.lfStrikeOut = (BYTE)(m_bStrikeOut ? 1 : 0);
    lf.lfCharSet = ANSI_CHARSET;
    // Cuts a longer name to LF_FACESIZE - 1 characters and still ends it with a zero.
    lstrcpyn(lf.lfFaceName, m_strFaceName, LF_FACESIZE);
    // The caller takes ownership; DeleteDrawFont and DeleteEditFont free it.
    CFont* pFont = new CFont;
    pFont->CreateFontIndirect(&lf);
    return pFont;
}

BOOL CZKGridCellObject::IsSharedFontObject(const CFont* pFont) const
{
    // Ownership is told by address alone, so m_pEngine must not be changed or cleared while the
    // cell holds the shared font: the font would then pass for the cell's own and be deleted.
    return m_pEngine != NULL && pFont == &m_pEngine->m_font;
}

void CZKGridCellObject::CreateEditFont(CDC* pDC)
{
    // An edit font is kept until DeleteEditFont, so a new face or size does not show before that.
    if (m_pEditFont != NULL)
        return;
    if (m_bSharedFont)
        m_pEditFont = m_pEngine != NULL ? &m_pEngine->m_font : NULL;
    else
        m_pEditFont = MakeFont(pDC);
}

void CZKGridCellObject::CreateDrawFont(CDC* pDC)
{
    // The old font may be scaled for another DC, and overwriting an owned pointer would leak it.
    DeleteDrawFont();
    if (m_bSharedFont)
        m_pDrawFont = m_pEngine != NULL ? &m_pEngine->m_font : NULL;
    else
        m_pDrawFont = MakeFont(pDC);
}

void CZKGridCellObject::DeleteEditFont()
{
    // The engine's font is left alone, and deleting NULL does nothing, so a repeated call is
    // harmless.
    if (!IsSharedFontObject(m_pEditFont))
        delete m_pEditFont;
    m_pEditFont = NULL;
}

void CZKGridCellObject::DeleteDrawFont()
{
    if (!IsSharedFontObject(m_pDrawFont))
        delete m_pDrawFont;
    // Without this the destructor would delete the same font again.
    m_pDrawFont = NULL;
}

