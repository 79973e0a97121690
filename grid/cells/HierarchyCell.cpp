/*
 * Paints a tree column's cell by moving its text right by one character width per level and
 * putting the expand box, with tree lines on request, in front of it. DrawText measures that width
 * and stores it, and GetBoxRect uses the stored value to find where a press or the cursor meets
 * the box. Edit measures again and moves the base class's editor to the text part. The level and
 * the two node properties are read from the engine at each call, so the cell holds no copy of the
 * tree that could go stale.
 */
#include "grid/cells/HierarchyCell.h"

#include "grid/cells/ZKCellEdit.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/HierarchyRes.h"

IMPLEMENT_SERIAL(CHierarchyCell, CZKEditCell, 0xFFFF)

CHierarchyCell::CHierarchyCell() : m_nCharWidth(-1), m_bTreeLines(FALSE), m_bBoxColumn(TRUE)
{
    InitDefaults();
}

CHierarchyCell::~CHierarchyCell()
{
}

void CHierarchyCell::InitDefaults()
{
    m_bBold = FALSE;
    m_strFaceName = "Arial";
    m_bItalic = FALSE;
    m_nPointSize = 10;
    m_crBack = RGB(255, 255, 255);
    m_crText = RGB(0, 0, 0);
    m_bSharedFont = TRUE;
    m_bGridBack = TRUE;
    m_bGridText = TRUE;
    m_bDarkButtons = FALSE;
    // None of the wrap, bottom, right or centring bits is set in 0x860, so the text is one
    // unwrapped run at the top left. No redraw is asked for, as the constructor also comes through
    // here.
    SetAlignmentFlags(0x860, FALSE);
    m_bTreeLines = FALSE;
    m_bBoxColumn = TRUE;
    m_nEditMode = 2;
    m_dwEditorStyle = 0x1084;
    m_nCharWidth = -1;
}

void CHierarchyCell::SetAlignmentFlags(UINT nFlags, BOOL bRedraw)
{
    m_nDrawTextFormat = nFlags;
    m_bWordWrap = (nFlags & DT_WORDBREAK) != 0;
    // Bottom is tested before centre, and right before centre below, so the stronger bit wins:
    // DT_BOTTOM with DT_VCENTER gives 2.
    m_nVertAlign = (nFlags & DT_BOTTOM) ? 2 : (nFlags & DT_VCENTER) ? 1 : 0;
    m_nHorzAlign = (nFlags & DT_RIGHT) ? 2 : (nFlags & DT_CENTER) ? 1 : 0;
    if (bRedraw && m_pEngine != NULL)
        m_pEngine->InvalidateCell(m_nRow, m_nCol);
}

int CHierarchyCell::Level()
{
    int nLevel = 0;
    if (m_pEngine != NULL)
        m_pEngine->GetCellInt(m_nRow, m_nCol, &nLevel);
    // A hostile level must not push the text out of every coordinate range.
    return nLevel < 0 ? 0 : (nLevel > 1000 ? 1000 : nLevel);
}

BOOL CHierarchyCell::Property(int nId)
{
    VARIANT v;
    ::VariantInit(&v);
    // The engine must be set here, while Level also works without one and then gives 0.
    m_pEngine->GetCellProperty(m_nRow, m_nCol, &v, nId);
    // Read before VariantClear, which empties the variant. A value of another type than VT_BOOL
    // counts as FALSE.
    BOOL bResult = v.vt == VT_BOOL && v.boolVal != VARIANT_FALSE;
    ::VariantClear(&v);
    return bResult;
}

void CHierarchyCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    int nLevel = Level();
    TEXTMETRIC tm;
    // A printer's metrics never replace the stored width, since GetBoxRect needs the one that fits
    // the screen. Until a first measurement succeeds the width is -1, which counts as no indent.
    if (!pDC->IsPrinting() && pDC->GetTextMetrics(&tm))
        m_nCharWidth = tm.tmMaxCharWidth;
    RECT rcText = *pText;
    // With a width of 12 and level 3 the text moves 36 pixels, and the box column below brings
    // that to 56.
    rcText.left += (m_nCharWidth > 0 ? m_nCharWidth : 0) * nLevel;
    if (m_bBoxColumn)
    {
        // The glyph gets the rectangle after the indent but before the box column is taken off, so
        // it lands just in front of the text.
        DrawTreeGlyph(pDC, nRow, nCol, pFrame, &rcText);
        rcText.left += kBoxColumn;
    }
    CZKGridCellObject::DrawText(pDC, nRow, nCol, pFrame, &rcText);
}

void CHierarchyCell::DrawTreeGlyph(CDC* pDC, int, int, RECT*, RECT* pText)
{
    if (pDC->IsPrinting())
        return;
    int x0 = pText->left + 2;
    // Centres the 9-pixel box: in a row 21 pixels high it starts 6 pixels down.
    int y0 = pText->top + (pText->bottom - pText->top - 9) / 2;
    if (m_bTreeLines)
    {
        // The patterns start at the lines, wherever the row lies.
        POINT ptOldOrg;
        ::SetBrushOrgEx(pDC->m_hDC, x0 + 4, y0 + 4, &ptOldOrg);
        CBitmap vert, horz;
        if (vert.LoadBitmap(IDB_ZK_TREE_VLINE))
        {
            CBrush brush;
            brush.CreatePatternBrush(&vert);
            // Four pixels in is the middle of the 9-pixel box, so both lines run through its
            // centre.
            RECT rc = {x0 + 4, pText->top, x0 + 5, pText->bottom};
            ::FillRect(pDC->m_hDC, &rc, (HBRUSH)brush.m_hObject);
        }
        if (horz.LoadBitmap(IDB_ZK_TREE_HLINE))
        {
            CBrush brush;
            brush.CreatePatternBrush(&horz);
            RECT rc = {x0 + 4, y0 + 4, x0 + 19, y0 + 5};
            ::FillRect(pDC->m_hDC, &rc, (HBRUSH)brush.m_hObject);
        }
        ::SetBrushOrgEx(pDC->m_hDC, ptOldOrg.x, ptOldOrg.y, NULL);
    }
    // The box comes after the lines because it has to cover them where they cross. A node without
    // children keeps just its lines.
    if (!Property(1))
        return;
    CBitmap box;
    if (!box.LoadBitmap(Property(2) ? IDB_ZK_TREE_MINUS : IDB_ZK_TREE_PLUS))
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = mem.SelectObject(&box);
    pDC->BitBlt(x0, y0, 9, 9, &mem, 0, 0, SRCCOPY);
    // The box bitmap must leave the memory DC before the two are destroyed, as GDI does not delete
    // a bitmap that is still selected.
    mem.SelectObject(pOld);
}

void CHierarchyCell::GetBoxRect(RECT* pOut)
{
    RECT rc;
    GetCellRect(&rc);
    // Repeats the indent of DrawText, so a change to one needs the same change in the other. The
    // area is 11 pixels wide, two more than the drawn box.
    pOut->left = rc.left + (m_nCharWidth > 0 ? m_nCharWidth : 0) * Level() + 2;
    pOut->right = pOut->left + 11;
    pOut->top = rc.top + (rc.bottom - rc.top - 9) / 2;
    pOut->bottom = pOut->top + 9;
}

void CHierarchyCell::OnLButtonDown(UINT nFlags, POINT pt)
{
    RECT rcBox;
    GetBoxRect(&rcBox);
    if (::PtInRect(&rcBox, pt))
        m_pEngine->OnCellNotify(m_nRow, m_nCol, this, 1);
    else
        m_pEngine->OnCellLButtonDown(nFlags, pt);
}

BOOL CHierarchyCell::OnSetCursor(UINT nFlags, POINT* pPt)
{
    RECT rcBox;
    GetBoxRect(&rcBox);
    if (pPt != NULL && ::PtInRect(&rcBox, *pPt))
    {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return TRUE;
    }
    return m_pEngine->OnGridSetCursor(nFlags, pPt);
}

void CHierarchyCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKEditCell::Edit(bBegin, bSetFocus);
    if (!bBegin || m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
        return;
    // The editor covers only the text part of the tree cell; the edit cell
    // placed it over the whole cell, so every begin moves it back.
    {
        // The inner block destroys this DC before the editor is moved.
        CZKGridDC dc(m_pEngine);
        TEXTMETRIC tm;
        if (dc.GetTextMetrics(&tm))
            m_nCharWidth = tm.tmMaxCharWidth;
    }
    RECT rcCell;
    GetCellRect(&rcCell);
    CRect rc(rcCell.left + 2, rcCell.top + 2, rcCell.right - 1, rcCell.bottom - 1);
    rc.left += (m_nCharWidth > 0 ? m_nCharWidth : 0) * Level() + kBoxColumn;
    // A deep level in a narrow column would turn the rectangle inside out. In a cell 100 pixels
    // wide, with its left edge at 0, an indent of 200 puts the left at 222 and the right at 99, so
    // both become 99 and the editor has no width.
    if (rc.left > rc.right)
        rc.left = rc.right;
    CRect rcNow;
    m_pEditor->GetWindowRect(&rcNow);
    m_pEngine->m_pOwnerWnd->ScreenToClient(&rcNow);
    if (!rcNow.EqualRect(&rc))
    {
        m_pEditor->MoveWindow(&rc, TRUE);
        CRect rcClient;
        // Read after the move, so that the edit rectangle follows the new window size.
        m_pEditor->GetClientRect(&rcClient);
        SetEditRect(&rcClient);
    }
    // Shown in every edit mode, also in mode 0.
    if (!m_pEditor->IsWindowVisible())
        m_pEditor->ShowWindow(SW_SHOW);
}

void CHierarchyCell::SetEditRect(RECT* pRect)
{
    CZKEditCell::SetEditRect(pRect);
}
