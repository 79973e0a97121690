#pragma once
// Fill Pattern: a cell's background pattern bitmap and its colour.

#include "framework/ui/Gui.h"
#include "grid/res/FormatDialogsRes.h"

class CZKCellSettings;

class CZKFillPatternDlg : public CDialog
{
public:
    // The settings are read now and written on OK only. The swatch shows
    // the pattern on the settings' back colour (white without one).
    explicit CZKFillPatternDlg(CZKCellSettings* pSettings, CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_FILL_PATTERN };

    CListBox m_listPattern;     // item data: a pattern bitmap's id, 0 for none
    int m_nPattern;             // 0: a solid background
    COLORREF m_crFore;          // the pattern's colour
    COLORREF m_crBack;
    CBrush m_brush;             // the swatch

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The pattern and its colour go to the settings, unless both are as
    // they were.
    void OnOK() override;

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnPatternSelChange();
    afx_msg void OnColor();

    // The swatch brush for the pattern and colour, and the swatch repainted.
    void RebuildBrush();
    // Runs the Color dialog on cr; TRUE with the chosen colour in cr.
    // Tests replace it to play the user.
    virtual BOOL PickColor(COLORREF& cr);

    CZKCellSettings* m_pSettings;
    int m_nOriginalPattern;
    COLORREF m_crOriginalFore;

    DECLARE_MESSAGE_MAP()
};
