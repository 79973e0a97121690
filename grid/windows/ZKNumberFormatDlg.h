#pragma once
// Number Format: a cell's format mask, picked from lists by category or typed.

#include "framework/ui/Gui.h"
#include "grid/res/FormatDialogsRes.h"

class CZKCellSettings;

class CZKNumberFormatDlg : public CDialog
{
public:
    // The settings are read now and written on OK only.
    explicit CZKNumberFormatDlg(CZKCellSettings* pSettings, CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_NUMBER_FORMAT };
    enum { CATEGORY_COUNT = 6 };

    // The format strings of categories 1 to 6 (Category item 0 lists them
    // all); a program may replace them before the dialog opens.
    CStringArray m_formats[CATEGORY_COUNT];
    CComboBox m_comboCategory;
    CComboBox m_comboFormat;
    CString m_strFormat;

    // The category (1 to 6) whose list holds the format, 0 when none does.
    int FindCategory(const CString& strFormat) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A format goes to the settings; an emptied one takes the settings'
    // mask away, so that the cell's own default applies. Nothing changes
    // when the text is what the settings had.
    void OnOK() override;

    afx_msg void OnCategorySelChange();
    afx_msg void OnFormatSelChange();

    CZKCellSettings* m_pSettings;
    CString m_strOriginal;

    DECLARE_MESSAGE_MAP()
};
