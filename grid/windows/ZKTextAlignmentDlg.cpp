/*
 * Edits the alignment and wrap settings through two list boxes and a check box. The constructor
 * copies the values into members and remembers them as originals, the notification handlers update
 * the members as the user chooses, and OnOK writes back only if something differs. Leaving the
 * dialog without OK therefore leaves the settings unchanged.
 */
#include "grid/windows/ZKTextAlignmentDlg.h"
#include "grid/data/ZKCellSettings.h"

BEGIN_MESSAGE_MAP(CZKTextAlignmentDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_ZK_ALIGN_HORZ, OnHorzSelChange)
    ON_LBN_SELCHANGE(IDC_ZK_ALIGN_VERT, OnVertSelChange)
    ON_BN_CLICKED(IDC_ZK_ALIGN_WORD_WRAP, OnWordWrap)
END_MESSAGE_MAP()

CZKTextAlignmentDlg::CZKTextAlignmentDlg(CZKCellSettings* pSettings, CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_nHorzAlign(0), m_nVertAlign(0), m_bWordWrap(FALSE), m_pSettings(pSettings)
{
    if (pSettings != NULL && (pSettings->m_dwMask & CZKCellSettings::maskAlignment) != 0)
    {
        m_nHorzAlign = pSettings->m_nHorzAlign;
        m_nVertAlign = pSettings->m_nVertAlign;
        m_bWordWrap = pSettings->m_bWordWrap;
    }
    m_nOriginalHorz = m_nHorzAlign;
    m_nOriginalVert = m_nVertAlign;
    m_bOriginalWrap = m_bWordWrap;
}

void CZKTextAlignmentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_ALIGN_HORZ, m_listHorz);
    DDX_Control(pDX, IDC_ZK_ALIGN_VERT, m_listVert);
}

BOOL CZKTextAlignmentDlg::OnInitDialog()
{
    // The base call comes first: its data exchange attaches m_listHorz and m_listVert, which
    // AddString needs.
    CDialog::OnInitDialog();
    // An item's position is the stored value, Center being 1, so the order matters and the lists
    // must not sort.
    for (const char* name : { "Left", "Center", "Right" })
        m_listHorz.AddString(name);
    for (const char* name : { "Top", "Center", "Bottom" })
        m_listVert.AddString(name);
    // A value outside the lists selects nothing and is kept.
    m_listHorz.SetCurSel(m_nHorzAlign);
    m_listVert.SetCurSel(m_nVertAlign);
    CheckDlgButton(IDC_ZK_ALIGN_WORD_WRAP, m_bWordWrap ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CZKTextAlignmentDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pSettings != NULL &&
        (m_nHorzAlign != m_nOriginalHorz || m_nVertAlign != m_nOriginalVert || m_bWordWrap != m_bOriginalWrap))
    {
        m_pSettings->m_nHorzAlign = m_nHorzAlign;
        m_pSettings->m_nVertAlign = m_nVertAlign;
        m_pSettings->m_bWordWrap = m_bWordWrap;
        m_pSettings->m_dwMask |= CZKCellSettings::maskAlignment;
    }
    EndDialog(IDOK);
}

void CZKTextAlignmentDlg::OnHorzSelChange()
{
    const int nItem = m_listHorz.GetCurSel();
    // GetCurSel answers -1 with nothing selected; the old value then stays.
    if (nItem >= 0)
        m_nHorzAlign = nItem;
}

void CZKTextAlignmentDlg::OnVertSelChange()
{
    const int nItem = m_listVert.GetCurSel();
    if (nItem >= 0)
        m_nVertAlign = nItem;
}

void CZKTextAlignmentDlg::OnWordWrap()
{
    // Read directly, since DoDataExchange does not cover the check box.
    m_bWordWrap = IsDlgButtonChecked(IDC_ZK_ALIGN_WORD_WRAP) == BST_CHECKED;
}
