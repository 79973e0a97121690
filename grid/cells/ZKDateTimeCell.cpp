#include "grid/cells/ZKDateTimeCell.h"
#include "grid/cells/ZKDateCellEdit.h"
#include "grid/data/ZKDateTime.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKDateTimeCell, CZKEditCell)

CZKDateTimeCell::CZKDateTimeCell()
{
    CZKDateTimeCell::InitDefaults();
}

void CZKDateTimeCell::InitDefaults()
{
    m_dwEditorStyle = 0x1002;
    m_nDrawTextFormat = 0x862;
    m_bWordWrap = FALSE;
    m_nVertAlign = 0;
    m_nHorzAlign = 2;
    CZKDateTimeCell::SetFormat("m/d/y");
}

void CZKDateTimeCell::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Backspace empties the cell: an empty text alone keeps the stored date,
    // which the cell would show again.
    if (nChar == VK_BACK && m_pEngine != NULL)
        m_pEngine->SetCellTime(m_nRow, m_nCol, CZKDateTime());
    CZKEditCell::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZKDateTimeCell::SetFormat(CString mask)
{
    m_strFormat = mask;
}

void CZKDateTimeCell::FormatText(CString& text)
{
    if (m_pEngine == NULL)
        return;
    m_pEngine->GetCellText(m_nRow, m_nCol, text);
    // An empty cell shows nothing, whatever date it holds.
    if (text.IsEmpty())
        return;
    CZKDateTime value;
    m_pEngine->GetCellTime(m_nRow, m_nCol, &value);
    text = value.Format(m_strFormat);
}

CString CZKDateTimeCell::GetText(CWnd* pEditor)
{
    CString text;
    if (pEditor == NULL || pEditor->m_hWnd == NULL || m_pEngine == NULL)
        return text;
    pEditor->GetWindowText(text);
    CZKDateTime value;
    if (!text.IsEmpty())
        value.Parse(text);
    m_pEngine->SetCellTime(m_nRow, m_nCol, value);
    return text;
}

BOOL CZKDateTimeCell::Validate(CString& text, CWnd* pEditor)
{
    if (pEditor != NULL && pEditor->m_hWnd != NULL)
        pEditor->SendMessage(EM_SETMODIFY, TRUE, 0);
    return TRUE;
}

void CZKDateTimeCell::CreateEditor(CWnd* pParent)
{
    // Without scrolling the editor takes no more characters than fit the
    // cell, and a date with its time rarely does. A right-aligned multi-line
    // editor always wraps, so it scrolls down instead of sideways.
    DWORD dwStyle = WS_CHILD | ES_WANTRETURN;
    if (m_nHorzAlign == 1)
        dwStyle |= ES_CENTER | ES_AUTOHSCROLL;
    else if (m_nHorzAlign == 2)
        dwStyle |= ES_MULTILINE | ES_RIGHT | ES_AUTOVSCROLL;
    else
        dwStyle |= ES_AUTOHSCROLL;
    CreateEditorWindow(new CZKDateCellEdit(this), dwStyle, pParent);
}
