/*
 * Moves values between a dialog's members and its controls, in the direction m_bSaveAndValidate
 * gives. The DDX functions look their control up through PrepareCtrl or PrepareEditCtrl, which
 * record it in the exchange object; Fail and DDV_MaxChars then act on that recorded control. A
 * check therefore belongs directly after the transfer of its own field. A value that does not pass
 * ends the exchange with an exception, so the fields after it are not reached.
 */
#include "framework/ui/DataExchange.h"
#include "framework/ui/WinApp.h"
#include <climits>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    // PrepareCtrl clears m_bEditLastControl, so the flag can only be set after this call.
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    // The focus moves only when reading; while filling controls this just throws. Selecting 0 to
    // -1 marks the whole text, so typing replaces it.
    if (m_bSaveAndValidate && m_hWndLastControl != NULL)
    {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace
{
CString ControlText(HWND hWnd)
{
    CString text;
    int n = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, text.GetBuffer(n), n + 1);
    // The length asked for beforehand is an upper bound; ReleaseBuffer takes the real one from the
    // terminating zero.
    text.ReleaseBuffer();
    return text;
}

// Setting the same text again would make the control flicker and lose its selection.
void SetControlText(HWND hWnd, LPCTSTR lpszNew)
{
    if (ControlText(hWnd) != lpszNew)
        ::SetWindowText(hWnd, lpszNew);
}

// Blanks around the number are allowed, nothing else; FALSE on overflow.
BOOL ParseInt(const CString& text, int& value)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    BOOL bNegative = FALSE;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return FALSE;
    long long n = 0;
    while (*p >= '0' && *p <= '9')
    {
        n = n * 10 + (*p++ - '0');
        // Stopping here keeps n from overflowing on a long run of digits. One more than INT_MAX
        // has to pass for the negative side: "-2147483648" reaches 2147483648 here and becomes
        // INT_MIN below.
        if (n > (long long)INT_MAX + 1)
            return FALSE;
    }
    while (*p == ' ' || *p == '\t')
        p++;
    if (*p != '\0')
        return FALSE;
    if (bNegative)
        n = -n;
    // Catches 2147483648 without a minus sign, which the loop let through.
    if (n > INT_MAX || n < INT_MIN)
        return FALSE;
    value = (int)n;
    return TRUE;
}
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = ControlText(hWnd);
    else
        SetControlText(hWnd, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // ParseInt writes value only on success, so bad text leaves the member unchanged.
        if (!ParseInt(ControlText(hWnd), value))
        {
            AfxMessageBox(AFX_IDP_PARSE_INT);
            pDX->Fail();
        }
    }
    else
    {
        CString text;
        text.Format("%d", value);
        SetControlText(hWnd, text);
    }
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessage(hWnd, BM_GETCHECK, 0, 0);
    else
        ::SendMessage(hWnd, BM_SETCHECK, (WPARAM)value, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == NULL)
        return;
    // Stays -1 when the loop finds no checked button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group runs to the next control that starts one; other controls
    // inside it are not counted.
    int nIndex = 0;
    // The group test comes at the bottom because the first button itself usually carries WS_GROUP.
    // With radio, label, radio, radio and the second radio checked, the label is skipped and value
    // becomes 1.
    do
    {
        if (::SendMessage(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        {
            if (pDX->m_bSaveAndValidate)
            {
                if (::SendMessage(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = nIndex;
            }
            else
                ::SendMessage(hWnd, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
            ++nIndex;
        }
        hWnd = ::GetWindow(hWnd, GW_HWNDNEXT);
    } while (hWnd != NULL && !(::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs again for each UpdateData; once bound, the control must not be subclassed
    // a second time.
    if (rControl.m_hWnd != NULL)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd != NULL)
        rControl.SubclassWindow(hWnd);
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate)
    {
        // With nChars 5, "abcde" passes and "abcdef" is refused.
        if (value.GetLength() > nChars)
        {
            CString number;
            number.Format("%d", nChars);
            CString prompt;
            AfxFormatString1(prompt, AFX_IDP_PARSE_STRING_SIZE, number);
            AfxMessageBox(prompt, MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
            pDX->Fail();
        }
    }
    else if (pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl)
    {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
    }
}
