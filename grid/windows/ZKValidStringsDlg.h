#pragma once
// Valid Strings: names a valid-strings list and chooses where its strings
// come from: typed into a grid (each with its item data), or external data
// described by a connect string, a database name and a record source.

#include "framework/ui/Gui.h"
#include "grid/data/ZKDatabaseRequest.h"
#include "grid/res/ValidStringsRes.h"
#include "grid/windows/ValidStringGrid.h"

class CZKDataSource;
class CZKValidStrings;

class CZKValidStringsDlg : public CDialog
{
public:
    // The list is read now and written on OK only. pRequestEditor edits
    // the database request ("Edit Database Request..."); with NULL the
    // button does nothing. A data source that registers the list keys it
    // by name: a caller that lets the name change registers it again.
    CZKValidStringsDlg(CZKValidStrings* pList, CZKDataSource* pRequestEditor, CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_VALID_STRINGS };
    // The radio buttons, in their order.
    enum { SOURCE_TEXT = 0, SOURCE_EXTERNAL = 1 };

    CString m_strName;
    int m_nSource;
    // The request's texts as the dialog shows them: the connect string its
    // first text, the record source its second, the database its file's name.
    CString m_strConnect;
    CString m_strDatabase;
    CString m_strRecordSource;
    CZKDatabaseRequest m_request;
    CZKDataSource* m_pRequestEditor;
    // Over the placeholder: one row per string, then the empty new row.
    CValidStringGrid m_grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Refuses an empty name (a list without one cannot be found again).
    // Text strings: the list gets the grid's rows, empty ones left out;
    // external data: the list's strings stay as they were.
    void OnOK() override;

    afx_msg void OnEditRequest();
    afx_msg void OnConnectSelChange();
    afx_msg void OnConnectEditChange();
    afx_msg void OnSourceClicked();
    afx_msg void OnTextChange();

    // The grid for text strings, the external-data controls otherwise.
    void ShowSourceControls();
    void FillGrid();
    void StoreRequestTexts();
    void LoadRequestTexts();

    CZKValidStrings* m_pList;
    // Set while members move into the controls: the controls' change
    // notifications then must not read the half-filled controls back.
    BOOL m_bShowingMembers;

    DECLARE_MESSAGE_MAP()
};
