/*
 * Captions a column from its position alone: DrawText turns the column number into letters and
 * lets the base class draw them.
 */
#include "grid/cells/ZKLetteredHeaderCell.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKLetteredHeaderCell, CZKHeaderCell)

CZKLetteredHeaderCell::CZKLetteredHeaderCell()
{
    CZKLetteredHeaderCell::InitDefaults();
}

void CZKLetteredHeaderCell::InitDefaults()
{
    CZKHeaderCell::InitDefaults();
    m_nDrawTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX;
    m_bWordWrap = FALSE;
    m_nVertAlign = 1;
    m_nHorzAlign = 1;
}

CString CZKLetteredHeaderCell::ColumnLetters(int k, const CString& alphabet)
{
    CString caption;
    const int n = alphabet.GetLength();
    if (k < 0 || n == 0)
        return caption;
    // Bijective base n: after Z comes AA, not BA.
    caption = CString(alphabet[k % n]);
    // Each step takes one off before dividing, as there is no zero letter. With 26 letters, k = 27
    // gives B, then m = 1 puts A before it: "AB"; k = 702 gives "AAA".
    for (int m = k / n; m > 0; m = (m - 1) / n)
        caption.Insert(0, alphabet[(m - 1) % n]);
    return caption;
}

void CZKLetteredHeaderCell::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    DrawCaption(pDC, ColumnLetters(nCol - FixedColCount(), m_pEngine->m_strColumnAlphabet), pText);
}
