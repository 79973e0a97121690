#pragma once
// Border Style: the four border codes of a cell and their colour.

#include "framework/ui/Gui.h"
#include "grid/res/FormatDialogsRes.h"

class CZKCellSettings;

// The border rules of the dialog, as values. The codes are a cell's
// {left, top, right, bottom}; a code's low byte is its side's own style, the
// byte above it the style of a joined side. Border Id items: 0 the outline
// (all four sides joined), 1 left, 2 right, 3 top, 4 bottom.

// The Line Style item that shows the style of a border, or -1 for none: a
// style outside the list (raised, sunken), an unknown item, or an outline
// whose four sides are joined in different styles.
int ZKBorderLineStyle(const int nCodes[4], int nBorder);
// Gives a border the style of a Line Style item (items past the list give
// none); codes keep only their low 16 bits.
void ZKApplyBorderLineStyle(int nCodes[4], int nBorder, int nLineStyle);

class CZKBorderStyleDlg : public CDialog
{
public:
    // The settings are read now and written on OK only.
    explicit CZKBorderStyleDlg(CZKCellSettings* pSettings, CWnd* pParentWnd = NULL);

    enum { IDD = IDD_ZK_BORDER_STYLE };

    CListBox m_listBorderId;
    CListBox m_listLineStyle;
    int m_nBorders[4];
    COLORREF m_crColor;
    CBrush m_brush;             // the swatch, in m_crColor

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The codes and the colour go to the settings; an attribute the user
    // left as it was keeps its mask bit as it was.
    void OnOK() override;

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnColor();
    afx_msg void OnBorderSelChange();
    afx_msg void OnLineStyleSelChange();

    // Runs the Color dialog on cr; TRUE with the chosen colour in cr.
    // Tests replace it to play the user.
    virtual BOOL PickColor(COLORREF& cr);

    CZKCellSettings* m_pSettings;
    int m_nOriginalBorders[4];
    COLORREF m_crOriginal;

    DECLARE_MESSAGE_MAP()
};
