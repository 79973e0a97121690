/*
 * Edits a named list of valid strings whose content is either typed into a grid or described by an
 * external data request. The constructor loads the list into members and a working request, the
 * change handlers keep the members in step with the controls, and OnOK alone writes to the list.
 * m_bShowingMembers marks the time when members are being written to the controls, so that the
 * notifications this causes are not taken for user input.
 */
#include "grid/windows/ZKValidStringsDlg.h"
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKValidStrings.h"
#include "grid/engine/ZKGridCellObject.h"

namespace
{
// The controls only external data needs.
const int EXTERNAL_CONTROLS[] = {
    IDC_ZK_VS_CONNECT_LABEL, IDC_ZK_VS_CONNECT, IDC_ZK_VS_DATABASE_LABEL, IDC_ZK_VS_DATABASE,
    IDC_ZK_VS_RECORD_SOURCE_LABEL, IDC_ZK_VS_RECORD_SOURCE, IDC_ZK_VS_EDIT_REQUEST,
};

// Sets a flag for a scope when asked, and puts it back also on a throw.
class CFlagScope
{
public:
    // Combined with the old value, so an inner scope cannot clear a flag that an outer one has
    // set.
    CFlagScope(BOOL& bFlag, BOOL bSet) : m_bFlag(bFlag), m_bOld(bFlag) { m_bFlag = m_bOld || bSet; }
    ~CFlagScope() { m_bFlag = m_bOld; }

private:
    BOOL& m_bFlag;
    BOOL m_bOld;
};
}

BEGIN_MESSAGE_MAP(CZKValidStringsDlg, CDialog)
    ON_BN_CLICKED(IDC_ZK_VS_EDIT_REQUEST, OnEditRequest)
    ON_CBN_SELCHANGE(IDC_ZK_VS_CONNECT, OnConnectSelChange)
    ON_CBN_EDITCHANGE(IDC_ZK_VS_CONNECT, OnConnectEditChange)
    ON_BN_CLICKED(IDC_ZK_VS_TEXT_STRINGS, OnSourceClicked)
    ON_BN_CLICKED(IDC_ZK_VS_EXTERNAL_DATA, OnSourceClicked)
    ON_EN_CHANGE(IDC_ZK_VS_DATABASE, OnTextChange)
    ON_EN_CHANGE(IDC_ZK_VS_RECORD_SOURCE, OnTextChange)
    ON_EN_CHANGE(IDC_ZK_VS_NAME, OnTextChange)
END_MESSAGE_MAP()

CZKValidStringsDlg::CZKValidStringsDlg(CZKValidStrings* pList, CZKDataSource* pRequestEditor, CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_nSource(SOURCE_TEXT), m_pRequestEditor(pRequestEditor), m_pList(pList),
      m_bShowingMembers(FALSE)
{
    if (pList != NULL)
    {
        m_strName = pList->m_strName;
        // The list's flag tells typed strings (1, a new list's) from external data.
        m_nSource = pList->m_nFlag != 0 ? SOURCE_TEXT : SOURCE_EXTERNAL;
        // Edits go to this member, and it is assigned back to the list on OK.
        m_request = pList->m_request;
    }
    LoadRequestTexts();
}

// The texts live twice, in the members bound to controls and in m_request. This direction is
// needed before the request is used, LoadRequestTexts after it may have changed.
void CZKValidStringsDlg::StoreRequestTexts()
{
    m_request.m_strText1 = m_strConnect;
    m_request.m_dbFile.m_strFileName = m_strDatabase;
    m_request.m_strText2 = m_strRecordSource;
}

void CZKValidStringsDlg::LoadRequestTexts()
{
    m_strConnect = m_request.m_strText1;
    m_strDatabase = m_request.m_dbFile.m_strFileName;
    m_strRecordSource = m_request.m_strText2;
}

void CZKValidStringsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Filling an edit control can send EN_CHANGE at once. Without the flag OnTextChange would read
    // all controls back halfway, replacing members not yet shown with the old texts of their
    // controls.
    CFlagScope scope(m_bShowingMembers, !pDX->m_bSaveAndValidate);
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZK_VS_NAME, m_strName);
    DDX_Radio(pDX, IDC_ZK_VS_TEXT_STRINGS, m_nSource);
    DDX_Text(pDX, IDC_ZK_VS_CONNECT, m_strConnect);
    DDX_Text(pDX, IDC_ZK_VS_DATABASE, m_strDatabase);
    DDX_Text(pDX, IDC_ZK_VS_RECORD_SOURCE, m_strRecordSource);
}

BOOL CZKValidStringsDlg::OnInitDialog()
{
    // The choices are added by message, as no control object is attached, and before the base call
    // shows the connect text.
    SendDlgItemMessage(IDC_ZK_VS_CONNECT, CB_ADDSTRING, 0, (LPARAM) "Access");
    SendDlgItemMessage(IDC_ZK_VS_CONNECT, CB_ADDSTRING, 0, (LPARAM) "ODBC;");
    CDialog::OnInitDialog();
    m_grid.Create(this, IDC_ZK_VS_GRID, CRect(0, 0, 0, 0));
    FillGrid();
    // Comes after the grid is created, so that the grid is shown or hidden along with the other
    // controls.
    ShowSourceControls();
    return TRUE;
}

void CZKValidStringsDlg::FillGrid()
{
    // Needs both a list to read and a grid window to fill.
    if (m_pList == NULL || m_grid.m_hWnd == NULL)
        return;
    const int nStrings = (int)m_pList->m_displayStrings.GetSize();
    const BOOL bItemData = m_pList->m_itemData.GetSize() > 0;
    // A header row, the strings, the new row.
    m_grid.SetNumberRows(nStrings + 2, FALSE, -1);
    for (int i = 0; i < nStrings; ++i)
    {
        // Row 0 is the header, so string i sits in row i + 1. Three strings make five rows: the
        // header, rows 1 to 3 and the empty row 4.
        const int nRow = i + 1;
        m_grid.SetCellText(nRow, 0, m_pList->m_displayStrings[i]);
        // The values may be fewer than the display strings; those rows get no value text.
        if (i < m_pList->m_values.GetSize())
            m_grid.SetCellText(nRow, 1, m_pList->m_values[i]);
        // Kept on the value cell in column 1, the same cell OnOK reads it from.
        if (bItemData && i < m_pList->m_itemData.GetSize())
            m_grid.SetCellItemData(nRow, 1, (INT_PTR)m_pList->m_itemData[i]);
    }
    m_grid.Redraw();
}

// Changes visibility only: what was entered for the other source stays in its controls when the
// user switches back and forth.
void CZKValidStringsDlg::ShowSourceControls()
{
    const BOOL bText = m_nSource == SOURCE_TEXT;
    if (m_grid.m_hWnd != NULL)
        m_grid.ShowWindow(bText ? SW_SHOW : SW_HIDE);
    for (int nID : EXTERNAL_CONTROLS)
    {
        HWND hWnd = ::GetDlgItem(m_hWnd, nID);
        if (hWnd != NULL)
            ::ShowWindow(hWnd, bText ? SW_HIDE : SW_SHOW);
    }
}

void CZKValidStringsDlg::OnOK()
{
    // An edit still open in the grid is part of what OK takes.
    if (m_grid.m_hWnd != NULL)
    {
        CZKGridCellObject* pCell = m_grid.CurrentCell();
        if (pCell != NULL)
            pCell->EndEdit();
    }
    if (!UpdateData(TRUE))
        return;
    // Checked before anything is written, so a refused OK leaves the list as it was and the dialog
    // open.
    if (m_strName.IsEmpty())
    {
        AfxMessageBox("Please enter a name for the list.", MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_ZK_VS_NAME)->SetFocus();
        return;
    }
    if (m_pList != NULL)
    {
        StoreRequestTexts();
        m_pList->m_strName = m_strName;
        m_pList->m_nFlag = m_nSource == SOURCE_TEXT ? 1 : 0;
        m_pList->m_request = m_request;
        // With external data chosen, the strings already in the list are left alone.
        if (m_nSource == SOURCE_TEXT && m_grid.m_hWnd != NULL)
        {
            // Item data travels with its row's cell; a list without any keeps none.
            const BOOL bItemData = m_pList->m_itemData.GetSize() > 0;
            // The item data test above has to come before this, since the arrays are emptied here
            // and the test would then always be false.
            m_pList->m_displayStrings.RemoveAll();
            m_pList->m_values.RemoveAll();
            m_pList->m_itemData.RemoveAll();
            for (int nRow = 1; nRow < m_grid.GetRowCount(); ++nRow)
            {
                CString strText, strValue;
                m_grid.GetCellText(nRow, 0, strText);
                m_grid.GetCellText(nRow, 1, strValue);
                // Drops the new row and other blank ones. A row with only one of the two texts is
                // kept, and both are added, so that display strings and values stay matched by
                // index.
                if (strText.IsEmpty() && strValue.IsEmpty())
                    continue;
                m_pList->m_displayStrings.Add(strText);
                m_pList->m_values.Add(strValue);
                if (bItemData)
                {
                    // Starts at 0, so a row whose cell yields nothing still adds an entry and the
                    // indices stay aligned.
                    INT_PTR nData = 0;
                    m_grid.GetCellItemData(nRow, 1, &nData);
                    m_pList->m_itemData.Add((void*)nData);
                }
            }
        }
    }
    EndDialog(IDOK);
}

void CZKValidStringsDlg::OnEditRequest()
{
    if (m_pRequestEditor == NULL)
        return;
    StoreRequestTexts();
    // The editor gets the address of the dialog's own request, not the list's. The texts are
    // stored first so that it sees what was typed, then reloaded and shown in case it changed
    // them.
    m_pRequestEditor->ReservedDataOp((DWORD_PTR)&m_request);
    LoadRequestTexts();
    UpdateData(FALSE);
}

void CZKValidStringsDlg::OnConnectSelChange()
{
    if (m_bShowingMembers)
        return;
    // Collects the other controls first, because the UpdateData(FALSE) at the end writes every
    // member back. The connect text read here is still the old one and is replaced below.
    UpdateData(TRUE);
    // The combo's own text changes only after this notification.
    m_strConnect.Empty();
    const int nItem = (int)SendDlgItemMessage(IDC_ZK_VS_CONNECT, CB_GETCURSEL);
    // -1 stands for no selection, and CB_GETLBTEXTLEN also answers a negative value on failure;
    // the connect string is then left empty.
    const int nLength = nItem >= 0 ? (int)SendDlgItemMessage(IDC_ZK_VS_CONNECT, CB_GETLBTEXTLEN, nItem) : -1;
    if (nLength >= 0)
    {
        SendDlgItemMessage(IDC_ZK_VS_CONNECT, CB_GETLBTEXT, nItem, (LPARAM)m_strConnect.GetBuffer(nLength));
        m_strConnect.ReleaseBuffer();
    }
    UpdateData(FALSE);
}

void CZKValidStringsDlg::OnConnectEditChange()
{
    // What is typed is the connect string: writing the controls back now
    // would undo the keystroke.
    if (!m_bShowingMembers)
        UpdateData(TRUE);
}

void CZKValidStringsDlg::OnSourceClicked()
{
    if (m_bShowingMembers)
        return;
    // Brings m_nSource up to date with the clicked button, which ShowSourceControls relies on.
    UpdateData(TRUE);
    ShowSourceControls();
}

// Keeps the members current with each change, so OnEditRequest can use them without reading the
// controls again.
void CZKValidStringsDlg::OnTextChange()
{
    if (!m_bShowingMembers)
        UpdateData(TRUE);
}
