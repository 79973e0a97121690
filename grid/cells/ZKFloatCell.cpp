/*
 * Reads, checks and formats a floating-point cell's value: GetText reduces the typed text to a
 * plain number, Validate holds that number to the range, and FormatText renders the stored value
 * through the mask.
 */
#include "grid/cells/ZKFloatCell.h"
#include "grid/data/DecimalParse.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKFloatCell, CZKNumEditCell)

CZKFloatCell::CZKFloatCell() : m_fMinimum(0.0), m_fMaximum(0.0)
{
    CZKFloatCell::InitDefaults();
}

void CZKFloatCell::InitDefaults()
{
    InitNumberDefaults();
    m_fMinimum = 0.0;
    m_fMaximum = 0.0;
}

CString CZKFloatCell::GetText(CWnd* pEditor)
{
    if (pEditor == NULL || pEditor->m_hWnd == NULL)
        return CString();
    CString typed;
    pEditor->GetWindowText(typed);
    CString text = StripChars(typed, "$,%+ ");
    // The sign is looked for in the typed text, as stripping has removed it: "50%" becomes "50",
    // then "0.500000", while a plain "50" stays 50.
    if (m_bPercent && typed.Find('%') >= 0)
        text.Format("%f", ZKParseLeadingDouble(text) * 0.01);
    return text;
}

BOOL CZKFloatCell::Validate(CString& text, CWnd* pEditor)
{
    if (!CZKNumEditCell::Validate(text, pEditor))
        return FALSE;
    if (m_fMinimum == 0.0 && m_fMaximum == 0.0)
        return TRUE;
    if (pEditor == NULL || pEditor->m_hWnd == NULL || m_pEngine == NULL)
        return TRUE;
    // The value that is stored: a typed percentage is a hundredth of what
    // the editor shows.
    const double value = ZKParseLeadingDouble(text);
    // Both limits are allowed values: with 0 and 1, "100%" passes as 1.0 and "101%" is refused.
    if (value < m_fMinimum || value > m_fMaximum)
    {
        RefuseEntry(IDS_ZK_NUM_OUT_OF_RANGE, pEditor, FALSE);
        return FALSE;
    }
    pEditor->SendMessage(EM_SETMODIFY, TRUE, 0);
    return TRUE;
}

void CZKFloatCell::FormatText(CString& text)
{
    if (!HasStoredText())
    {
        text.Empty();
        return;
    }
    double value = 0.0;
    m_pEngine->GetCellFloat(m_nRow, m_nCol, &value);
    text = FormatDouble(value);
}
