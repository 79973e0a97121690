/*
 * Reads, checks and formats an integer cell's value. Validate works on the editor's own text,
 * first against what an int can hold and then against the cell's range.
 */
#include "grid/cells/ZKIntCell.h"
#include "grid/data/DecimalParse.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"
#include <climits>
#include <cmath>

IMPLEMENT_DYNCREATE(CZKIntCell, CZKNumEditCell)

CZKIntCell::CZKIntCell() : m_nMinimum(0), m_nMaximum(0)
{
    CZKIntCell::InitDefaults();
}

void CZKIntCell::InitDefaults()
{
    InitNumberDefaults();
    m_nMinimum = 0;
    m_nMaximum = 0;
}

CString CZKIntCell::GetText(CWnd* pEditor)
{
    if (pEditor == NULL || pEditor->m_hWnd == NULL)
        return CString();
    CString typed;
    pEditor->GetWindowText(typed);
    // "$1,234" gives "1234". A percent sign is dropped without scaling, so "50%" reads as 50.
    return StripChars(typed, "$,%+ ");
}

BOOL CZKIntCell::Validate(CString& text, CWnd* pEditor)
{
    if (!CZKNumEditCell::Validate(text, pEditor))
        return FALSE;
    if (pEditor == NULL || pEditor->m_hWnd == NULL || m_pEngine == NULL)
        return TRUE;
    CString typed;
    pEditor->GetWindowText(typed);
    const CString stripped = StripChars(typed, "$,+% ");
    // A number the cell cannot hold would be stored as the nearest int.
    const double whole = std::trunc(ZKParseLeadingDouble(stripped));
    BOOL bRefused = whole > (double)INT_MAX || whole < (double)INT_MIN;
    if (!bRefused && (m_nMinimum != 0 || m_nMaximum != 0))
    {
        // Parsed as an int only once the value is known to fit one; both limits are allowed
        // values.
        const int nValue = ZKParseLeadingInt(stripped);
        bRefused = nValue < m_nMinimum || nValue > m_nMaximum;
    }
    if (bRefused)
    {
        RefuseEntry(IDS_ZK_NUM_OUT_OF_RANGE, pEditor, TRUE);
        return FALSE;
    }
    pEditor->SendMessage(EM_SETMODIFY, TRUE, 0);
    return TRUE;
}

void CZKIntCell::FormatText(CString& text)
{
    if (!HasStoredText())
    {
        text.Empty();
        return;
    }
    int nValue = 0;
    m_pEngine->GetCellInt(m_nRow, m_nCol, &nValue);
    text = FormatInteger(nValue);
}
