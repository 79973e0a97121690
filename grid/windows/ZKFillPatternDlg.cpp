/*
 * Lets the user choose a cell's background pattern and its colour, with a swatch that previews
 * both. The constructor reads the settings into working values and keeps the starting pattern and
 * colour for comparison. Each choice updates a working value and calls RebuildBrush, which makes
 * the brush that OnCtlColor then paints with. Nothing reaches the settings until OnOK, and then
 * only if the pattern or its colour differs from the start.
 */
#include "grid/windows/ZKFillPatternDlg.h"
#include "grid/windows/ZKColorSwatch.h"
#include "grid/data/ZKCellSettings.h"

namespace
{
// In the order of the bitmaps, from the first pattern id on.
const char* const PATTERN_NAMES[] = {
    "Horizontal", "Vertical", "Forward Diagonal", "Backward Diagonal", "Cross", "Diagonal Cross",
    "50% Gray", "25% Gray", "12.5% Gray", "75% Gray", "Thick Horizontal", "Thick Vertical",
    "Bricks", "Weave", "Checkerboard", "Dotted Grid",
};
// OnInitDialog pairs names and bitmap ids by position, so a missing name would read past the
// array.
static_assert(sizeof PATTERN_NAMES / sizeof PATTERN_NAMES[0] == IDB_ZK_PATTERN_LAST - IDB_ZK_PATTERN_FIRST + 1,
              "one name per pattern bitmap");
}

BEGIN_MESSAGE_MAP(CZKFillPatternDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_LBN_SELCHANGE(IDC_ZK_PATTERN_LIST, OnPatternSelChange)
    ON_BN_CLICKED(IDC_ZK_COLOR_BUTTON, OnColor)
END_MESSAGE_MAP()

CZKFillPatternDlg::CZKFillPatternDlg(CZKCellSettings* pSettings, CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_nPattern(0), m_crFore(0), m_crBack(RGB(255, 255, 255)), m_pSettings(pSettings)
{
    // A null pSettings gives an empty mask, so the pointer is not read and the defaults stand.
    const DWORD dwMask = pSettings != NULL ? pSettings->m_dwMask : 0;
    if ((dwMask & CZKCellSettings::maskBitmap) != 0)
    {
        m_nPattern = pSettings->m_nBitmap;
        m_crFore = pSettings->m_crBitmap;
    }
    if ((dwMask & CZKCellSettings::maskBackColor) != 0)
        m_crBack = pSettings->m_crBack;
    // The back colour has no starting copy because the dialog only displays it and does not write
    // it.
    m_nOriginalPattern = m_nPattern;
    m_crOriginalFore = m_crFore;
}

void CZKFillPatternDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZK_PATTERN_LIST, m_listPattern);
}

BOOL CZKFillPatternDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // AddString returns where the item landed, so the id is attached to the right item even if the
    // list sorts its entries. Later code looks up the id and does not rely on the position.
    m_listPattern.SetItemData(m_listPattern.AddString("None"), 0);
    for (int i = 0; i <= IDB_ZK_PATTERN_LAST - IDB_ZK_PATTERN_FIRST; ++i)
        m_listPattern.SetItemData(m_listPattern.AddString(PATTERN_NAMES[i]), (DWORD_PTR)(IDB_ZK_PATTERN_FIRST + i));
    // A pattern of the program's own that the list lacks stays, unselected.
    for (int i = 0; i < m_listPattern.GetCount(); ++i)
        if ((int)m_listPattern.GetItemData(i) == m_nPattern)
            m_listPattern.SetCurSel(i);
    // Needs the starting pattern and the dialog's controls, so it comes last. Until it has run,
    // OnCtlColor returns the base class's brush.
    RebuildBrush();
    return TRUE;
}

void CZKFillPatternDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Pattern and colour share one mask bit, so a change to either writes both. With the pattern
    // still 0, a new colour stores 0 with that colour and sets the bit.
    if (m_pSettings != NULL && (m_nPattern != m_nOriginalPattern || m_crFore != m_crOriginalFore))
    {
        m_pSettings->m_nBitmap = m_nPattern;
        m_pSettings->m_crBitmap = m_crFore;
        m_pSettings->m_dwMask |= CZKCellSettings::maskBitmap;
    }
    EndDialog(IDOK);
}

HBRUSH CZKFillPatternDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base call comes first so that the colours set on the DC afterwards are the ones in force
    // when the swatch is drawn.
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd == NULL || pWnd->GetDlgCtrlID() != IDC_ZK_PATTERN_COLOR || m_brush.m_hObject == NULL)
        return hBrush;
    // A monochrome pattern draws its set bits in the text colour.
    pDC->SetTextColor(m_crFore);
    return ZKPaintSwatch(pDC, pWnd, m_brush, m_crBack);
}

void CZKFillPatternDlg::OnPatternSelChange()
{
    const int nItem = m_listPattern.GetCurSel();
    // Without a selection GetCurSel is negative, and the pattern becomes 0, the same as None.
    m_nPattern = nItem >= 0 ? (int)m_listPattern.GetItemData(nItem) : 0;
    RebuildBrush();
}

void CZKFillPatternDlg::OnColor()
{
    COLORREF cr = m_crFore;
    if (!PickColor(cr))
        return;
    m_crFore = cr;
    RebuildBrush();
}

void CZKFillPatternDlg::RebuildBrush()
{
    // Deleting also clears m_hObject, and the test further down relies on that to see whether a
    // pattern brush was made.
    m_brush.DeleteObject();
    if (m_nPattern != 0)
    {
        // The brush keeps its own copy: the bitmap goes at the end of the scope.
        CBitmap bitmap;
        if (bitmap.LoadBitmap((UINT)m_nPattern))
            m_brush.CreatePatternBrush(&bitmap);
    }
    // No pattern, or one the resources lack: the colour alone.
    if (m_brush.m_hObject == NULL)
        m_brush.CreateSolidBrush(m_crFore);
    CWnd* pSwatch = GetDlgItem(IDC_ZK_PATTERN_COLOR);
    // The new brush shows only after a repaint, when the control asks OnCtlColor again.
    if (pSwatch != NULL && pSwatch->m_hWnd != NULL)
        pSwatch->Invalidate();
}

BOOL CZKFillPatternDlg::PickColor(COLORREF& cr)
{
    return ZKPickColor(this, cr);
}
