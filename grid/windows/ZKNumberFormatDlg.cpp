/*
 * Lets the user pick a format mask from category lists or type one, and writes it to the cell
 * settings on OK. The constructor fills the lists and reads the current format. Choosing a
 * category refills the format combo from those lists. The text travels through m_strFormat, and a
 * copy of its starting value tells OnOK whether anything changed.
 */
#include "grid/windows/ZKNumberFormatDlg.h"
#include "grid/data/ZKCellSettings.h"

namespace
{
const char* const CATEGORY_NAMES[] = { "All", "Number", "Currency", "Percent", "Date", "Time", "Date and Time" };

// Masks of the numeric cells ('#' '9' digits, '0' forced digits, ',' '.'
// '$' '+' '%') and picture masks of the date cell.
const char* const NUMBER_FORMATS[] = { "0", "0.00", "#,##0", "#,##0.00", "+#,##0.00", NULL };
const char* const CURRENCY_FORMATS[] = { "$#,##0", "$#,##0.00", "+$#,##0.00", NULL };
const char* const PERCENT_FORMATS[] = { "0%", "0.00%", "#,##0%", NULL };
const char* const DATE_FORMATS[] = { "m/d/y", "m-d-y", "d.m.y", "y-m-d", NULL };
const char* const TIME_FORMATS[] = { "h:mm", "h:mm A", "hh:mm:ss", NULL };
const char* const DATE_TIME_FORMATS[] = { "m/d/y h:mm", "m/d/y hh:mm:ss", NULL };
// Entry i belongs to CATEGORY_NAMES[i + 1], since name 0 stands for all lists together. Both
// tables must keep the same order, and this one needs CATEGORY_COUNT entries, each list ending in
// NULL.
const char* const* const DEFAULT_FORMATS[] = { NUMBER_FORMATS, CURRENCY_FORMATS, PERCENT_FORMATS,
                                                DATE_FORMATS, TIME_FORMATS, DATE_TIME_FORMATS };
}

BEGIN_MESSAGE_MAP(CZKNumberFormatDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_ZK_FORMAT_CATEGORY, OnCategorySelChange)
    ON_CBN_SELCHANGE(IDC_ZK_FORMAT_STRING, OnFormatSelChange)
END_MESSAGE_MAP()

CZKNumberFormatDlg::CZKNumberFormatDlg(CZKCellSettings* pSettings, CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_pSettings(pSettings)
{
    for (int i = 0; i < CATEGORY_COUNT; ++i)
        for (const char* const* p = DEFAULT_FORMATS[i]; *p != NULL; ++p)
            m_formats[i].Add(*p);
    // The stored string counts only while its mask bit is set; otherwise the dialog starts with an
    // empty format.
    if (pSettings != NULL && (pSettings->m_dwMask & CZKCellSettings::maskFormat) != 0)
        m_strFormat = pSettings->m_strFormat;
    m_strOriginal = m_strFormat;
}

int CZKNumberFormatDlg::FindCategory(const CString& strFormat) const
{
    // The first list holding the exact string wins. "0.00%" is in list 2 of the defaults, so the
    // result is 3, the item of "Percent" in the category combo.
    for (int i = 0; i < CATEGORY_COUNT; ++i)
        for (int j = 0; j < m_formats[i].GetSize(); ++j)
            if (m_formats[i][j] == strFormat)
                return i + 1;
    return 0;
}

void CZKNumberFormatDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_FORMAT_CATEGORY, m_comboCategory);
    DDX_Control(pDX, IDC_ZK_FORMAT_STRING, m_comboFormat);
    // Bound to the same combo as m_comboFormat, so a typed format is read as well as a listed one.
    DDX_Text(pDX, IDC_ZK_FORMAT_STRING, m_strFormat);
}

BOOL CZKNumberFormatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const char* name : CATEGORY_NAMES)
        m_comboCategory.AddString(name);
    m_comboCategory.SetCurSel(FindCategory(m_strFormat));
    // SetCurSel sends no CBN_SELCHANGE, so the format list has to be filled by a direct call.
    OnCategorySelChange();
    // Again: emptying the format combo may empty its text too.
    UpdateData(FALSE);
    return TRUE;
}

void CZKNumberFormatDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pSettings != NULL && m_strFormat != m_strOriginal)
    {
        m_pSettings->m_strFormat = m_strFormat;
        if (m_strFormat.IsEmpty())
            m_pSettings->m_dwMask &= ~(DWORD)CZKCellSettings::maskFormat;
        else
            m_pSettings->m_dwMask |= CZKCellSettings::maskFormat;
    }
    EndDialog(IDOK);
}

void CZKNumberFormatDlg::OnCategorySelChange()
{
    const int nCategory = m_comboCategory.GetCurSel();
    m_comboFormat.ResetContent();
    for (int i = 0; i < CATEGORY_COUNT; ++i)
    {
        // Item 0 lets every list through, while item 3 passes only i == 2. With no selection the
        // index is -1, nothing passes and the combo stays empty.
        if (nCategory != 0 && nCategory != i + 1)
            continue;
        for (int j = 0; j < m_formats[i].GetSize(); ++j)
            m_comboFormat.AddString(m_formats[i][j]);
    }
}

void CZKNumberFormatDlg::OnFormatSelChange()
{
}
