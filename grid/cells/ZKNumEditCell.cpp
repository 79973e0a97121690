/*
 * Turns a format mask into counts and flags, prints integers and doubles by them, and checks an
 * edited text before it is accepted. The two formatting methods read what SetFormat left behind.
 * Validate strips the decorations, tests the rest with IsNumberText and hands a bad entry to
 * RefuseEntry. While the refusal's box is up, m_bInMessageBox turns Edit into a no-op, so the
 * focus change cannot end the edit through it.
 */
#include "grid/cells/ZKNumEditCell.h"
#include "grid/cells/ZKNumCellEdit.h"
#include "grid/data/DecimalParse.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKNumEditCell, CZKEditCell)

namespace
{
// What the numeric check takes off an edited text before reading it.
const char kDecorations[] = "$,+% ";

BOOL IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

BOOL IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// Puts ',' between every three digits from the right.
CString GroupThousands(const CString& digits)
{
    const int n = digits.GetLength();
    CString grouped;
    for (int i = 0; i < n; ++i)
    {
        // n - i digits are still to come: 1234567 gets its commas at i = 1 and i = 4, giving
        // 1,234,567. Without i > 0, 123456 would start with a comma.
        if (i > 0 && (n - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
} // namespace

CZKNumEditCell::CZKNumEditCell()
    : m_nIntDigits(0), m_nDecDigits(0), m_nLeadZeros(0), m_nTrailZeros(0), m_bThousands(FALSE), m_bPlus(FALSE),
      m_bDollar(FALSE), m_bPercent(FALSE), m_bPoint(FALSE), m_bInMessageBox(FALSE)
{
    // A number too wide for its cell shows as '#' characters, never cut.
    m_bOverflowMarker = TRUE;
}

void CZKNumEditCell::SetFormat(CString mask)
{
    // The loop below only adds and raises, so the traces of an earlier mask must go first.
    m_nIntDigits = m_nDecDigits = m_nLeadZeros = m_nTrailZeros = 0;
    m_bThousands = m_bPlus = m_bDollar = m_bPercent = m_bPoint = FALSE;
    m_strFormat = mask;
    // As an example, "$#,##0.00" gives 4 integer digits with 1 forced zero, and 2 decimals, both
    // forced.
    const int nLength = mask.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        switch (mask[i])
        {
        case '.':
            m_bPoint = TRUE;
            break;
        case ',':
            m_bThousands = TRUE;
            break;
        case '+':
            m_bPlus = TRUE;
            break;
        case '%':
            m_bPercent = TRUE;
            break;
        case '$':
            m_bDollar = TRUE;
            break;
        case '0':
            if (m_bPoint)
                ++m_nTrailZeros;
            else
                ++m_nLeadZeros;
            // A forced zero is a digit too.
            [[fallthrough]];
        case '#':
        case '9':
            if (m_bPoint)
                ++m_nDecDigits;
            else
                ++m_nIntDigits;
            break;
        default:
            break;
        }
    }
}

CString CZKNumEditCell::FormatInteger(int nValue) const
{
    if (nValue == 0 && m_nLeadZeros == 0)
        return CString();
    CString digits;
    digits.Format("%d", nValue);
    // Cutting the printed sign off, instead of negating the value, also works for INT_MIN, whose
    // positive counterpart does not fit an int.
    if (nValue < 0)
        digits = digits.Mid(1);
    CString result;
    if (nValue < 0)
        result += '-';
    else if (m_bPlus)
        result += '+';
    if (m_bDollar)
        result += '$';
    // The fill zeros stand before the grouped digits and take no commas.
    const int n = digits.GetLength();
    // With the mask "0000,000", 1234 becomes 0001,234.
    if (n < m_nLeadZeros)
        result += CString('0', m_nLeadZeros - n);
    result += m_bThousands ? GroupThousands(digits) : digits;
    if (m_bPercent)
        result += '%';
    return result;
}

CString CZKNumEditCell::FormatDouble(double value) const
{
    // Scaled before printing, so that rounding applies to the percent figure: 0.12345 under "0.0%"
    // shows 12.3%.
    if (m_bPercent)
        value *= 100.0;
    CString printed;
    if (m_strFormat.IsEmpty())
        printed.Format("%f", value);
    else
    {
        // The sign always printed so that the width counts a place for it.
        CString format;
        // "00.00" gives "%+06.2f", which prints 3.5 as +03.50. One forced zero needs no zero
        // padding, since %f prints a digit before the point anyway.
        format.Format("%%+%s%d.%df", m_nLeadZeros > 1 ? "0" : "",
                      m_nIntDigits + m_nDecDigits + (m_bPoint ? 1 : 0) + 1, m_nDecDigits);
        printed.Format(format, value);
    }
    if (value == 0.0 && m_nLeadZeros == 0 && m_nTrailZeros == 0)
        return CString();
    // Sign and padding blanks go; the sign returns below, ahead of the '$': -1234.5 under
    // "$#,##0.00" shows -$1,234.50.
    printed = StripChars(printed, "$,%-+ ");
    if (m_bThousands)
    {
        // Padding zeros are already in the text and are grouped too: 1234 under "0000,000" shows
        // 0,001,234, unlike in FormatInteger.
        const int nPoint = printed.Find('.');
        CString whole = nPoint >= 0 ? printed.Left(nPoint) : printed;
        if (whole.GetLength() > 3)
            printed = GroupThousands(whole) + (nPoint >= 0 ? printed.Mid(nPoint) : CString());
    }
    CString result;
    if (value < 0.0)
        result += '-';
    else if (m_bPlus)
        result += '+';
    if (m_bDollar)
        result += '$';
    result += printed;
    if (m_bPercent)
        result += '%';
    return result;
}

CString CZKNumEditCell::StripChars(const CString& text, LPCTSTR lpszChars)
{
    CString result;
    const int nLength = text.GetLength();
    // strchr also finds the list's terminator, so a NUL in the text must be let through before the
    // call.
    for (int i = 0; i < nLength; ++i)
        if (text[i] == '\0' || strchr(lpszChars, text[i]) == NULL)
            result += text[i];
    return result;
}

BOOL CZKNumEditCell::IsNumberText(const CString& text)
{
    // Decimal only: the runtime's conversion would also take "inf", "nan"
    // and hexadecimal numbers, which no stored cell value reads back.
    const int nLength = text.GetLength();
    int i = 0;
    while (i < nLength && IsBlank(text[i]))
        ++i;
    const int nFirst = i;
    if (i < nLength && (text[i] == '+' || text[i] == '-'))
        ++i;
    int nDigits = 0;
    while (i < nLength && IsDigit(text[i]))
        ++i, ++nDigits;
    if (i < nLength && text[i] == '.')
    {
        ++i;
        while (i < nLength && IsDigit(text[i]))
            ++i, ++nDigits;
    }
    if (nDigits == 0)
        return FALSE;
    if (i < nLength && (text[i] == 'e' || text[i] == 'E'))
    {
        // An exponent counts only with digits: in "1e+" i stays on the 'e' and the end test below
        // refuses the text.
        int j = i + 1;
        if (j < nLength && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < nLength && IsDigit(text[j]))
        {
            while (j < nLength && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    while (i < nLength && IsBlank(text[i]))
        ++i;
    if (i != nLength)
        return FALSE;
    // So "0.00" passes, while ".00" and "-0" are refused.
    return ZKParseLeadingDouble(text) != 0.0 || text[nFirst] == '0';
}

BOOL CZKNumEditCell::IsValidChar(UINT nChar)
{
    static const char kAdmitted[] = "01234567890#$%*+(),.-";
    static const UINT kCodes[] = {8, 9, 12, 16, 17, 18, 27, 35, 36, 37, 39, 45, 46, 47};
    // Zero would match the terminator, and strchr narrows its argument to a char, so 0x131 would
    // pass as '1' without the upper bound.
    if (nChar != 0 && nChar < 0x80 && strchr(kAdmitted, (int)nChar) != NULL)
        return TRUE;
    for (UINT nCode : kCodes)
        if (nChar == nCode)
            return TRUE;
    return FALSE;
}

void CZKNumEditCell::RefuseEntry(UINT nIDPrompt, CWnd* pEditor, BOOL bFocusAndSelect)
{
    m_pEngine->m_bEntryRejected = TRUE;
    // The box runs a message loop: the editor may be gone when it returns.
    const HWND hEditor = pEditor->m_hWnd;
    m_bInMessageBox = TRUE;
    AfxMessageBox(nIDPrompt, MB_OK);
    m_bInMessageBox = FALSE;
    // From here on only the handle is used, as pEditor may point to a deleted object.
    if (!::IsWindow(hEditor))
        return;
    if (bFocusAndSelect)
    {
        ::SetFocus(hEditor);
        ::SendMessage(hEditor, EM_SETSEL, 0, -1);
    }
    ::SendMessage(hEditor, EM_SETMODIFY, TRUE, 0);
}

BOOL CZKNumEditCell::Validate(CString& text, CWnd* pEditor)
{
    // The text argument is neither read nor changed: the entry is taken from the editor's window
    // and written back there.
    if (pEditor == NULL || pEditor->m_hWnd == NULL || m_pEngine == NULL)
        return TRUE;
    CString typed;
    pEditor->GetWindowText(typed);
    // Noted before the strip removes the sign: under a percent mask "1,250%" is checked as "1250"
    // and goes back as "1250%".
    const BOOL bPercentTyped = m_bPercent && typed.Find('%') >= 0;
    const CString stripped = StripChars(typed, kDecorations);
    if (stripped != typed)
        pEditor->SetWindowText(stripped);
    // An empty entry skips the number test and is accepted.
    if (!stripped.IsEmpty())
    {
        // Raised before the box: the focus it takes must not end the edit.
        m_pEngine->m_bEntryRejected = TRUE;
        if (!IsNumberText(stripped))
        {
            RefuseEntry(AFX_IDP_PARSE_REAL, pEditor, TRUE);
            return FALSE;
        }
    }
    m_pEngine->m_bEntryRejected = FALSE;
    if (bPercentTyped)
        pEditor->SetWindowText(stripped + "%");
    // SetWindowText clears the control's modified flag, so it is set after the last rewrite.
    pEditor->SendMessage(EM_SETMODIFY, TRUE, 0);
    return TRUE;
}

void CZKNumEditCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    // The edit that is refusing is still running: it goes on after the box.
    if (m_bInMessageBox)
        return;
    CZKEditCell::Edit(bBegin, bSetFocus);
}

void CZKNumEditCell::CreateEditor(CWnd* pParent)
{
    m_pEditor = new CZKNumCellEdit(this);
    m_pLiveEditor = m_pEditor;
    // On failure m_pEditor still holds an object without a window, so callers must test m_hWnd as
    // well as the pointer.
    if (!m_pEditor->Create(m_dwEditorStyle | WS_CHILD, CRect(0, 0, 0, 0), pParent, IDC_ZK_CELL_EDIT))
        return;
    m_pEditor->SetModify(FALSE);
    {
        CZKGridDC dc(m_pEngine);
        CreateEditFont(&dc);
        // The control keeps the handle without copying the font, so the font must outlast its use;
        // NULL selects the system font.
        m_pEditor->SendMessage(WM_SETFONT, (WPARAM)(m_pEditFont != NULL ? m_pEditFont->m_hObject : NULL), FALSE);
    }
    m_pEngine->m_pControlCell = this;
}
