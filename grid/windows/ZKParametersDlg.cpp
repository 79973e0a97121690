/*
 * Edits the values of a request's parameters on private copies and writes them back on OK. The
 * constructor makes the copies, and the list box carries a pointer to each as item data. Selecting
 * an entry first stores the text typed for the previous one, then shows the new one. OnOK stores
 * the last typed text the same way before it copies everything back, so Cancel leaves the request
 * untouched.
 */
#include "grid/windows/ZKParametersDlg.h"
#include "grid/data/ZKDatabaseRequest.h"
#include "grid/res/GridRes.h"

namespace
{
// The value as text, or "" when it has none.
CString ValueText(const VARIANT& value)
{
    // The conversion goes into a separate variant, so the parameter keeps its own type when it is
    // merely shown. A value that can't become a string, such as VT_NULL, gives "".
    VARIANT text;
    ::VariantInit(&text);
    CString result;
    if (SUCCEEDED(::VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)) && text.bstrVal != NULL)
    {
        // The first call only measures. As the length is passed explicitly, n counts no
        // terminator, and ReleaseBuffer(n) sets exactly that length.
        int n = ::WideCharToMultiByte(CP_ACP, 0, text.bstrVal, (int)::SysStringLen(text.bstrVal), NULL, 0, NULL, NULL);
        if (n > 0)
        {
            ::WideCharToMultiByte(CP_ACP, 0, text.bstrVal, (int)::SysStringLen(text.bstrVal), result.GetBuffer(n), n,
                                  NULL, NULL);
            result.ReleaseBuffer(n);
        }
    }
    ::VariantClear(&text);
    return result;
}

// Replaces the value by the text as VT_BSTR; FALSE (value kept) without memory.
BOOL SetValueText(VARIANT& value, const CString& strText)
{
    int n = ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), NULL, 0);
    // Allocated before the old value is cleared, so a failure leaves that value intact. Empty text
    // gives a BSTR of length 0, not an empty variant.
    BSTR bstr = ::SysAllocStringLen(NULL, (UINT)n);
    if (bstr == NULL)
        return FALSE;
    ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), bstr, n);
    ::VariantClear(&value);
    value.vt = VT_BSTR;
    value.bstrVal = bstr;
    return TRUE;
}
}

BEGIN_MESSAGE_MAP(CZKParametersDlg, CDialog)
    ON_BN_CLICKED(IDC_ZK_PARAM_APPLY, OnApply)
    ON_LBN_SELCHANGE(IDC_ZK_PARAM_LIST, OnSelChangeList)
END_MESSAGE_MAP()

CZKParametersDlg::CZKParametersDlg(CZKDatabaseRequest* pRequest, CWnd* pParentWnd)
    : CDialog(IDD_ZK_PARAMETERS, pParentWnd), m_pRequest(pRequest), m_pShown(NULL)
{
    if (pRequest == NULL)
        return;
    for (INT_PTR i = 0; i < pRequest->m_params.GetSize(); ++i)
    {
        CZKParamInfo* pParam = dynamic_cast<CZKParamInfo*>(pRequest->m_params[i]);
        std::unique_ptr<CZKParamInfo> pCopy;
        if (pParam != NULL)
        {
            pCopy.reset(new CZKParamInfo);
            *pCopy = *pParam;
        }
        // An empty pointer is stored too, which keeps index i here equal to index i in the
        // request; OnOK relies on that.
        m_copies.push_back(std::move(pCopy));
    }
}

CZKParametersDlg::~CZKParametersDlg()
{
}

BOOL CZKParametersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND hList = ::GetDlgItem(m_hWnd, IDC_ZK_PARAM_LIST);
    for (const std::unique_ptr<CZKParamInfo>& pCopy : m_copies)
    {
        // Entries without a copy get no list item, so list positions can differ from positions in
        // m_copies. The pointer in the item data makes the link instead. It stays valid because
        // m_copies is filled only in the constructor.
        if (!pCopy)
            continue;
        LRESULT nIndex = ::SendMessage(hList, LB_ADDSTRING, 0, (LPARAM)(LPCTSTR)pCopy->m_strName);
        if (nIndex >= 0)
            ::SendMessage(hList, LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)pCopy.get());
    }
    return TRUE;
}

void CZKParametersDlg::KeepTypedValue()
{
    HWND hValue = ::GetDlgItem(m_hWnd, IDC_ZK_PARAM_VALUE);
    // The edit's own modified flag: showing a value clears it, typing sets it.
    if (m_pShown == NULL || hValue == NULL || !::SendMessage(hValue, EM_GETMODIFY, 0, 0))
        return;
    CString strText;
    GetDlgItemText(IDC_ZK_PARAM_VALUE, strText);
    SetValueText(m_pShown->m_value, strText);
    ::SendMessage(hValue, EM_SETMODIFY, FALSE, 0);
}

void CZKParametersDlg::OnApply()
{
}

void CZKParametersDlg::OnSelChangeList()
{
    // Must come first: it reads the edit and writes through m_pShown, and both are reset just
    // below.
    KeepTypedValue();
    SetDlgItemText(IDC_ZK_PARAM_NAME, "");
    SetDlgItemText(IDC_ZK_PARAM_VALUE, "");
    m_pShown = NULL;
    HWND hList = ::GetDlgItem(m_hWnd, IDC_ZK_PARAM_LIST);
    LRESULT nIndex = ::SendMessage(hList, LB_GETCURSEL, 0, 0);
    if (nIndex < 0)
        return;
    m_pShown = reinterpret_cast<CZKParamInfo*>(::SendMessage(hList, LB_GETITEMDATA, (WPARAM)nIndex, 0));
    if (m_pShown == NULL)
        return;
    SetDlgItemText(IDC_ZK_PARAM_NAME, m_pShown->m_strName);
    SetDlgItemText(IDC_ZK_PARAM_VALUE, ValueText(m_pShown->m_value));
}

void CZKParametersDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // A value typed but not yet left counts too.
    KeepTypedValue();
    if (m_pRequest != NULL)
    {
        // Bounded by both counts, in case the request has gained or lost parameters since the
        // copies were made.
        for (size_t i = 0; i < m_copies.size() && i < (size_t)m_pRequest->m_params.GetSize(); ++i)
        {
            CZKParamInfo* pParam = dynamic_cast<CZKParamInfo*>(m_pRequest->m_params[(INT_PTR)i]);
            // Assigns the whole parameter info, whether or not its value was edited.
            if (pParam != NULL && m_copies[i])
                *pParam = *m_copies[i];
        }
    }
    EndDialog(IDOK);
}
