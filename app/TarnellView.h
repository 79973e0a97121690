#pragma once

#include "framework/ui/Gui.h"
#include "app/BuildConfiguration.h"
#include "app/res/Resource.h"

class CTarnellDoc;

// The project view: a form on dialog 101 with the project grid's place, the
// "Build All" and "Build" buttons and the "Path Relative to:" field. Every
// initial update collects the build configuration again.
class CTarnellView : public CFormView
{
protected:
    CTarnellView();
    DECLARE_DYNCREATE(CTarnellView)

public:
    enum { IDD = IDD_TARNELL_FORM };

    ~CTarnellView() override;

    CTarnellDoc* GetDocument() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;

    // Positions of the controls for a client area of the given size, in
    // pixels: the buttons 30 pixels above the bottom, centred with one
    // button width between them; the label and the field below the grid.
    struct Layout
    {
        POINT ptBuildAll;
        POINT ptBuild;
        POINT ptLabel;
        POINT ptEdit;
    };
    static Layout ComputeLayout(int cx, int cy, int cxBuildAll, int cxBuild, int cyLabel);

    // The grid window's size for a client area of the given size: it ends
    // 80 pixels above the bottom with its rows whole (not rounded for a row
    // height of 0); never negative.
    static SIZE ComputeGridSize(int cx, int cy, int cyTabStrip, int cyRow);

    CEdit m_editPathRelativeTo;
    CStatic m_staticPathRelativeTo;
    CButton m_btnBuild;
    CButton m_btnBuildAll;
    CString m_strRelativeTo;    // the base directory of all project paths
    CBuildConfiguration m_config;
    BOOL m_bCancelBuild;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LayoutControls();

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
