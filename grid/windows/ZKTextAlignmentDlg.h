#pragma once
// Text Alignment: a cell's horizontal and vertical alignment and word wrap.

#include "framework/ui/Gui.h"
#include "grid/res/FormatDialogsRes.h"

class CZKCellSettings;

class CZKTextAlignmentDlg : public CDialog
{
public:
    // The settings are read now and written on OK only. Without their
    // alignment bit a cell is left and top aligned and does not wrap.
    explicit CZKTextAlignmentDlg(CZKCellSettings* pSettings, CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_TEXT_ALIGNMENT };

    CListBox m_listHorz;        // left, centre, right
    CListBox m_listVert;        // top, centre, bottom
    int m_nHorzAlign;
    int m_nVertAlign;
    BOOL m_bWordWrap;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The three go to the settings together (one mask bit holds them),
    // unless all three are as they were.
    void OnOK() override;

    afx_msg void OnHorzSelChange();
    afx_msg void OnVertSelChange();
    afx_msg void OnWordWrap();

    CZKCellSettings* m_pSettings;
    int m_nOriginalHorz;
    int m_nOriginalVert;
    BOOL m_bOriginalWrap;

    DECLARE_MESSAGE_MAP()
};
