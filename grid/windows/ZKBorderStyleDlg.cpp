/*
 * Edits the four border codes and the border colour of a cell's settings in a dialog. The
 * constructor copies the values out of the settings and keeps a second copy of each; the handlers
 * change only the dialog's working copy, and OnOK compares the two and writes back what differs.
 * Two free functions hold the bit rules that turn list positions into bytes of a code, and the
 * list handlers call them with the current selections. The order of the items in both lists
 * therefore carries meaning.
 */
#include "grid/windows/ZKBorderStyleDlg.h"
#include "grid/windows/ZKColorSwatch.h"
#include "grid/data/ZKCellSettings.h"

namespace
{
const char* const BORDER_NAMES[] = { "Outline", "Left", "Right", "Top", "Bottom" };
// Index = style: none, dotted, dashed, solid, 2 and 3 pixels, double.
const char* const LINE_STYLE_NAMES[] = { "None", "Dotted", "Dashed", "Thin", "Medium", "Thick", "Double" };
const int LINE_STYLE_COUNT = (int)(sizeof LINE_STYLE_NAMES / sizeof LINE_STYLE_NAMES[0]);

// The code each side item stands for: left, right, top, bottom.
int SideCode(int nBorder)
{
    // nBorder must be 1 to 4, which both callers check first: 0 would read before the array. Item
    // 2 reads CODES[1] = 2, the third code.
    static const int CODES[] = { 0, 2, 1, 3 };
    return CODES[nBorder - 1];
}

int ListItemOfStyle(int nStyle)
{
    // A style byte past the list, such as 7, gives -1, which clears the selection when passed to
    // SetCurSel.
    return nStyle >= 0 && nStyle < LINE_STYLE_COUNT ? nStyle : -1;
}
}

int ZKBorderLineStyle(const int nCodes[4], int nBorder)
{
    // With all four codes at 0x0302 the outline shows item 3 from the high byte, while each single
    // side shows item 2 from the low byte.
    if (nBorder == 0)
    {
        // An outline of mixed styles has none to show.
        int nStyle = (nCodes[0] >> 8) & 0xFF;
        for (int i = 1; i < 4; ++i)
            if (((nCodes[i] >> 8) & 0xFF) != nStyle)
                return -1;
        return ListItemOfStyle(nStyle);
    }
    if (nBorder < 1 || nBorder > 4)
        return -1;
    return ListItemOfStyle(nCodes[SideCode(nBorder)] & 0xFF);
}

void ZKApplyBorderLineStyle(int nCodes[4], int nBorder, int nLineStyle)
{
    // An item out of range falls back to 0, so the value always fits in one byte and cannot spill
    // into its neighbour.
    const int nStyle = nLineStyle >= 0 && nLineStyle < LINE_STYLE_COUNT ? nLineStyle : 0;
    if (nBorder == 0)
    {
        // Only the high byte is replaced: style 3 turns 0x0102 into 0x0302, and the side's own
        // style 2 survives.
        for (int i = 0; i < 4; ++i)
            nCodes[i] = ((nStyle << 8) | (nCodes[i] & 0xFF)) & 0xFFFF;
    }
    else if (nBorder >= 1 && nBorder <= 4)
    {
        // The reverse of the outline case: style 5 turns 0x0102 into 0x0105, leaving the joined
        // style alone.
        int& nCode = nCodes[SideCode(nBorder)];
        nCode = ((nCode & 0xFF00) | nStyle) & 0xFFFF;
    }
}

BEGIN_MESSAGE_MAP(CZKBorderStyleDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_ZK_COLOR_BUTTON, OnColor)
    ON_LBN_SELCHANGE(IDC_ZK_BORDER_ID, OnBorderSelChange)
    ON_LBN_SELCHANGE(IDC_ZK_BORDER_LINE_STYLE, OnLineStyleSelChange)
END_MESSAGE_MAP()

CZKBorderStyleDlg::CZKBorderStyleDlg(CZKCellSettings* pSettings, CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_crColor(0), m_pSettings(pSettings)
{
    // Without their mask bits the cell draws no borders, in black.
    const DWORD dwMask = pSettings != NULL ? pSettings->m_dwMask : 0;
    // A null pSettings leaves dwMask at 0, so none of the tests on it lets the pointer be read.
    for (int i = 0; i < 4; ++i)
        m_nBorders[i] = (dwMask & CZKCellSettings::maskBorders) != 0 ? pSettings->m_nBorders[i] : 0;
    if ((dwMask & CZKCellSettings::maskBorderColor) != 0)
        m_crColor = pSettings->m_crBorder;
    // The starting values include the defaults used for attributes without a mask bit, so OnOK
    // sees a change only when the user made one.
    for (int i = 0; i < 4; ++i)
        m_nOriginalBorders[i] = m_nBorders[i];
    m_crOriginal = m_crColor;
}

void CZKBorderStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_BORDER_ID, m_listBorderId);
    DDX_Control(pDX, IDC_ZK_BORDER_LINE_STYLE, m_listLineStyle);
}

BOOL CZKBorderStyleDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the two list members; they cannot be
    // filled before it.
    CDialog::OnInitDialog();
    for (const char* name : BORDER_NAMES)
        m_listBorderId.AddString(name);
    for (const char* name : LINE_STYLE_NAMES)
        m_listLineStyle.AddString(name);
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_crColor);
    return TRUE;
}

void CZKBorderStyleDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pSettings != NULL)
    {
        // Borders and colour are compared apart, so changing one does not claim the other. Codes
        // changed and then put back count as unchanged.
        if (memcmp(m_nBorders, m_nOriginalBorders, sizeof m_nBorders) != 0)
        {
            for (int i = 0; i < 4; ++i)
                m_pSettings->m_nBorders[i] = m_nBorders[i];
            m_pSettings->m_dwMask |= CZKCellSettings::maskBorders;
        }
        if (m_crColor != m_crOriginal)
        {
            m_pSettings->m_crBorder = m_crColor;
            m_pSettings->m_dwMask |= CZKCellSettings::maskBorderColor;
        }
    }
    EndDialog(IDOK);
}

HBRUSH CZKBorderStyleDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Other controls, and the swatch before its brush exists, keep the base class's brush.
    if (pWnd == NULL || pWnd->GetDlgCtrlID() != IDC_ZK_BORDER_COLOR || m_brush.m_hObject == NULL)
        return hBrush;
    return ZKPaintSwatch(pDC, pWnd, m_brush, m_crColor);
}

void CZKBorderStyleDlg::OnColor()
{
    COLORREF cr = m_crColor;
    if (!PickColor(cr))
        return;
    m_crColor = cr;
    // The old brush must go first, because a CBrush that still holds a handle cannot take a new
    // one.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_crColor);
    CWnd* pSwatch = GetDlgItem(IDC_ZK_BORDER_COLOR);
    if (pSwatch != NULL)
        pSwatch->Invalidate();
}

BOOL CZKBorderStyleDlg::PickColor(COLORREF& cr)
{
    return ZKPickColor(this, cr);
}

void CZKBorderStyleDlg::OnBorderSelChange()
{
    // Setting the style selection from code sends no LBN_SELCHANGE, so showing a border's style
    // does not apply it.
    const int nBorder = m_listBorderId.GetCurSel();
    if (nBorder < 0)
        return;
    // With a line style chosen, picking borders one after another gives
    // each that style.
    if (m_listLineStyle.GetCurSel() >= 0)
        OnLineStyleSelChange();
    else
        m_listLineStyle.SetCurSel(ZKBorderLineStyle(m_nBorders, nBorder));
}

void CZKBorderStyleDlg::OnLineStyleSelChange()
{
    const int nBorder = m_listBorderId.GetCurSel();
    const int nLineStyle = m_listLineStyle.GetCurSel();
    // Both lists need a selection, so a style picked before any border changes nothing until a
    // border is picked too.
    if (nBorder < 0 || nLineStyle < 0)
        return;
    ZKApplyBorderLineStyle(m_nBorders, nBorder, nLineStyle);
}
