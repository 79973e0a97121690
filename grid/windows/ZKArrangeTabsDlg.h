#pragma once

#include "framework/ui/Gui.h"
#include "grid/res/TabsRes.h"

// Lets the user put the tabs in a new order. The caller fills m_tabs with
// the tabs in display order (not owned) and m_nSelection with the active
// index; after IDOK they hold the new order and the selected position,
// after Cancel what the caller put in.
class CZKArrangeTabsDlg : public CDialog
{
public:
    explicit CZKArrangeTabsDlg(CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_ARRANGE_TABS };

    CButton m_btnMoveUp;
    CButton m_btnMoveDown;
    CListBox m_listTabs;
    CObArray m_tabs;
    int m_nSelection;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void UpdateButtons();
    // Moves the selected item to the neighbouring place nStep away.
    void MoveSelected(int nStep);

    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnSelChange();

    DECLARE_MESSAGE_MAP()
};
