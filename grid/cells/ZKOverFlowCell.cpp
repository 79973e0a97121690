#include "grid/cells/ZKOverFlowCell.h"
#include "grid/cells/ZKCellEdit.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"

#include <memory>

IMPLEMENT_DYNCREATE(CZKOverFlowCell, CZKEditCell)

namespace
{
// The drawing surface of one cell: the target when printing, else a memory
// DC as wide as the grid and as high as the cell, with the cell's font,
// brush and colours selected. Everything goes back when it ends.
class CRunOnSurface
{
public:
    CRunOnSurface(CDC* pTarget, CZKGridCellObject& cell, const RECT& grid, int nHeight)
        : m_pTarget(pTarget), m_brush(cell.m_crBack)
    {
        m_bPrinting = pTarget->IsPrinting();
        if (m_bPrinting)
            m_pDC = pTarget;
        else
        {
            m_memDC.CreateCompatibleDC(pTarget);
            const int cx = grid.right > 0 ? grid.right : 1;
            m_bitmap.CreateCompatibleBitmap(pTarget, cx, nHeight > 0 ? nHeight : 1);
            m_hOldBitmap = ::SelectObject(m_memDC.m_hDC, m_bitmap.m_hObject);
            m_pDC = &m_memDC;
        }
        m_nSaved = m_pDC->SaveDC();
        if (cell.m_pDrawFont != NULL && cell.m_pDrawFont->m_hObject != NULL)
            m_pDC->SelectObject(cell.m_pDrawFont);
        m_pDC->SelectObject(&m_brush);
        m_pDC->SetTextColor(cell.m_crText);
        m_pDC->SetBkColor(cell.m_crBack);
        if (!m_bPrinting)
        {
            RECT fill = { 0, 0, grid.right, nHeight };
            ::FillRect(m_memDC.m_hDC, &fill, (HBRUSH)m_brush.m_hObject);
        }
    }
    ~CRunOnSurface()
    {
        m_pDC->RestoreDC(m_nSaved);
        if (!m_bPrinting)
        {
            ::SelectObject(m_memDC.m_hDC, m_hOldBitmap);
            m_memDC.DeleteDC();
        }
    }
    CDC* DC() { return m_pDC; }
    BOOL IsPrinting() const { return m_bPrinting; }
    // Measures on the printer's attribute DC when printing.
    int TextWidth(const CString& text)
    {
        SIZE size = { 0, 0 };
        ::GetTextExtentPoint32(m_pDC->m_hAttribDC, text, text.GetLength(), &size);
        return size.cx;
    }

private:
    CDC* m_pTarget;
    CDC* m_pDC;
    CDC m_memDC;
    CBitmap m_bitmap;
    CBrush m_brush;
    HGDIOBJ m_hOldBitmap = NULL;
    int m_nSaved = 0;
    BOOL m_bPrinting;
};

int Width(const RECT& rc)
{
    return rc.right - rc.left;
}
} // namespace

CZKOverFlowCell::CarriedText& CZKOverFlowCell::Carried()
{
    static CarriedText s_carried = { CString(), { 0, 0, 0, 0 } };
    return s_carried;
}

CZKOverFlowCell::CZKOverFlowCell()
{
    CZKOverFlowCell::InitDefaults();
}

void CZKOverFlowCell::InitDefaults()
{
    CZKEditCell::InitDefaults();
    m_nDrawTextFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP | DT_NOPREFIX;
    m_dwEditorStyle = 0x1084;
    m_bWordWrap = FALSE;
    m_nVertAlign = 0;
    m_nHorzAlign = 0;
}

CString CZKOverFlowCell::OwnText()
{
    CString text;
    if (m_nRow < FixedRowCount() || m_nCol < FixedColCount())
        m_pEngine->GetDisplayText(m_nRow, m_nCol, text);
    else
        m_pEngine->GetCellText(m_nRow, m_nCol, text);
    return text;
}

BOOL CZKOverFlowCell::IsOverflowColumn(int nCol)
{
    if (CZKGridCellObject* pShown = m_pEngine->GetCellObjectAt(m_nRow, nCol))
        return pShown->IsKindOf(RUNTIME_CLASS(CZKOverFlowCell));
    // Scrolled off: a probe of the class that would serve it.
    CRuntimeClass* pClass = m_pEngine->GetCellClass(m_nRow, nCol, -1);
    if (pClass == NULL)
        return FALSE;
    std::unique_ptr<CObject> pProbe(pClass->CreateObject());
    return pProbe != NULL && pProbe->IsKindOf(RUNTIME_CLASS(CZKOverFlowCell));
}

int CZKOverFlowCell::RunOnLimit()
{
    RECT own;
    GetCellRect(&own);
    int nLimit = own.right;
    const int nLastCol = m_pEngine->LastVisibleCol();
    for (int nCol = m_nCol + 1; nCol <= nLastCol; ++nCol)
    {
        CZKOverFlowCell* pNext = dynamic_cast<CZKOverFlowCell*>(m_pEngine->GetCellObjectAt(m_nRow, nCol));
        if (pNext == NULL)
        {
            // A hidden column adds nothing and stops nothing.
            if (m_pEngine->ColToVisibleIndex(nCol) >= 0 && m_pEngine->GetColumnWidthPixels(nCol) > 0)
                break;
            continue;
        }
        if (!pNext->OwnText().IsEmpty())
            break;
        RECT next;
        pNext->GetCellRect(&next);
        if (next.right > nLimit)
            nLimit = next.right;
    }
    if (nLimit > m_pEngine->m_rcGrid.right)
        nLimit = m_pEngine->m_rcGrid.right;
    return nLimit;
}

CString CZKOverFlowCell::TextFromTheLeft(RECT* pFrame, RECT* pText)
{
    // Not only in the first shown column: a repaint of this cell alone (a
    // column scrolled into view) must show the run-on that reaches it.
    CString text;
    const int nFirst = FixedColCount();
    if (m_nCol < nFirst + 1)
        return text;
    RECT rc;
    GetCellRect(&rc);
    for (int nCol = m_nCol - 1; nCol >= nFirst && text.IsEmpty(); --nCol)
    {
        if (!IsOverflowColumn(nCol))
            break;
        const int nWidth = (int)m_pEngine->GetColumnWidth(nCol, 0, -1);
        ::OffsetRect(&rc, -nWidth, 0);
        m_pEngine->GetCellText(m_nRow, nCol, text);
    }
    if (!text.IsEmpty())
    {
        *pFrame = rc;
        *pText = rc;
        ::InflateRect(pText, -2, -2);
    }
    return text;
}

void CZKOverFlowCell::DrawBackground(CDC* pDC, RECT* pFrame)
{
    CreateDrawFont(pDC);
    CarriedText& carried = Carried();
    // The first overflow cell of each row in a paint starts the row afresh.
    const int nVisRow = m_pEngine->RowToVisibleIndex(m_nRow);
    if (nVisRow >= 0 && nVisRow < m_pEngine->m_rowMarks.GetSize() && m_pEngine->m_rowMarks[nVisRow] != 0)
    {
        carried.text.Empty();
        ::SetRectEmpty(&carried.rect);
        m_pEngine->m_rowMarks[nVisRow] = 0;
    }
    const CString own = OwnText();
    // The back colour and the grid lines, as every cell draws them.
    CZKGridCellObject::DrawBackground(pDC, pFrame);

    if (own.IsEmpty() && !carried.text.IsEmpty())
    {
        const int nHeight = pFrame->bottom - pFrame->top;
        RECT band = { pFrame->left, 0, pFrame->right, nHeight };
        RECT overlap;
        if (::IntersectRect(&overlap, &band, &carried.rect))
        {
            RECT cell;
            GetCellRect(&cell);
            CRunOnSurface surface(pDC, *this, m_pEngine->m_rcGrid, nHeight);
            if (surface.IsPrinting())
            {
                RECT at = carried.rect;
                ::OffsetRect(&at, 0, pFrame->top);
                pDC->DrawText(carried.text, -1, &at, m_nDrawTextFormat | DT_NOCLIP);
            }
            else
            {
                RECT at = carried.rect;
                surface.DC()->DrawText(carried.text, -1, &at, m_nDrawTextFormat);
                // Inside the cell's grid lines.
                ::BitBlt(pDC->m_hDC, cell.left, cell.top + 1, Width(carried.rect), nHeight - 2,
                         surface.DC()->m_hDC, cell.left - 1, 0, SRCCOPY);
            }
        }
    }
    DeleteDrawFont();
}

void CZKOverFlowCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    if (m_nEditMode == 4 && !pDC->IsPrinting())
        Edit(TRUE, FALSE);
    CreateDrawFont(pDC);
    RECT frame = *pFrame;
    RECT text = *pText;
    CString drawn = OwnText();
    const BOOL bFromLeft = drawn.IsEmpty();
    if (bFromLeft)
        drawn = TextFromTheLeft(&frame, &text);
    if (!drawn.IsEmpty())
    {
        RECT cell;
        GetCellRect(&cell);
        const int nHeight = pFrame->bottom - pFrame->top;
        CarriedText& carried = Carried();
        CRunOnSurface surface(pDC, *this, m_pEngine->m_rcGrid, nHeight);
        const int w = surface.TextWidth(drawn);
        const int t = text.top - frame.top - 1;
        carried.text = drawn;
        carried.rect = { text.left - 1, t, text.left + w, t + (text.bottom - text.top) };
        // From this cell to the text's end, stopping before the first cell
        // that shows something of its own.
        int nRight = RunOnLimit();
        if (carried.rect.right < nRight)
            nRight = carried.rect.right;
        if (surface.IsPrinting())
        {
            const int nSaved = pDC->SaveDC();
            pDC->IntersectClipRect(cell.left, cell.top, nRight, cell.bottom);
            pDC->SetBkMode(OPAQUE);
            pDC->DrawText(drawn, -1, &text, m_nDrawTextFormat | DT_NOCLIP);
            pDC->RestoreDC(nSaved);
        }
        else
        {
            surface.DC()->SetBkMode(OPAQUE);
            RECT at = carried.rect;
            surface.DC()->DrawText(drawn, -1, &at, m_nDrawTextFormat | DT_NOCLIP);
            // One pixel right of where it was drawn, inside the row's grid
            // lines: the band's first and last lines stay. A run-on from the
            // left covers this cell's left line too, as its own cell's does.
            const int nFrom = bFromLeft ? cell.left : cell.left + 1;
            const int nWidth = nRight - nFrom;
            if (nWidth > 0)
                ::BitBlt(pDC->m_hDC, nFrom, cell.top + 1, nWidth, nHeight - 2, surface.DC()->m_hDC, nFrom - 1, 0,
                         SRCCOPY);
        }
    }
    DeleteDrawFont();
}

void CZKOverFlowCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    const int nRow = m_nRow;
    if (!bBegin)
    {
        const BOOL bHadEditor = m_pEditor != NULL;
        CZKEditCell::Edit(FALSE, bSetFocus);
        // The text may have reached into other cells: the whole row again.
        if (bHadEditor && !pEngine->m_bEntryRejected && !pEngine->m_bEditing)
            pEngine->InvalidateRows(nRow, nRow, TRUE);
        return;
    }
    if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
        return;
    if (m_pEditor != NULL)
    {
        pEngine->m_bEditing = TRUE;
        if (!bSetFocus)
            return;
        if (m_pEditor->GetModify())
        {
            m_pEditor->SetModify(FALSE);
            GetText(m_pEditor);
            pEngine->OnCurrentCellMoved(m_nRow, m_nCol, 2, 2);
            if (m_pEditor == NULL)
                return;
        }
        m_pEditor->SetFocus();
        CaretToEnd();
        m_pEditor->SetModify(FALSE);
        return;
    }
    CZKEditCell::CreateEditor(pEngine->m_pOwnerWnd);
    if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
    {
        RemoveEditor();
        return;
    }
    const CString text = LoadEditorText();
    RECT rc;
    {
        CZKGridDC dc(pEngine);
        rc = pEngine->GetVisibleCellRect(m_nRow, m_nCol, &dc);
        SIZE size = { 0, 0 };
        HGDIOBJ hOld = m_pEditFont != NULL && m_pEditFont->m_hObject != NULL
                           ? ::SelectObject(dc.m_hDC, m_pEditFont->m_hObject)
                           : NULL;
        ::GetTextExtentPoint32(dc.m_hDC, text, text.GetLength(), &size);
        if (hOld != NULL)
            ::SelectObject(dc.m_hDC, hOld);
        // The editor's margins and caret need a few pixels beyond the text.
        const int nWanted = size.cx + 2 * ::GetSystemMetrics(SM_CXBORDER) + 4;
        if (nWanted > Width(rc))
            rc.right = rc.left + nWanted;
    }
    m_pEditor->MoveWindow(&rc, TRUE);
    CRect rcClient;
    m_pEditor->GetClientRect(&rcClient);
    SetEditRect(&rcClient);
    if (m_nEditMode != 0)
        m_pEditor->ShowWindow(SW_SHOW);
    if (bSetFocus)
        m_pEditor->SetFocus();
    CaretToEnd();
    m_pEditor->SetModify(FALSE);
}
