#pragma once

#include "framework/ui/Gui.h"
#include "app/BuildGrid.h"
#include "app/res/Resource.h"

class CTarnellDoc;
class CBuildRunner;

// The project view: a form on dialog 101 with the project grid's place, the
// "Build All" and "Build" buttons and the "Path Relative to:" field. Every
// initial update collects the build configuration again and shows the
// document's project map in the grid; the view hosts the build runner.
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
    // The document's hint that its map is about to go: the grid lets go first.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // While a build runs, the commands that could replace or free what it
    // uses (or start another build) are disabled and refused.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    static BOOL IsRefusedWhileBuilding(UINT nID);

    // bAll: every project, else the ticked ones.
    void BuildProjects(BOOL bAll);
    BOOL IsBuilding() const { return m_pRunner != NULL; }
    // Closing the window during a build: the build is cancelled and the
    // window closed once it has ended.
    void CancelBuildAndClose();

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
    CBuildGrid m_grid;
    BOOL m_bCancelBuild;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LayoutControls();

    // The runner of one build, on the grid's configuration.
    CBuildRunner* CreateRunner();

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnBuildAll();
    afx_msg void OnBuildPartial();
    afx_msg void OnBuild();
    afx_msg void OnIndent();
    afx_msg void OnUpdateIndent(CCmdUI* pCmdUI);
    afx_msg void OnOutdent();
    afx_msg void OnUpdateOutdent(CCmdUI* pCmdUI);
    afx_msg LRESULT OnCancelBuild(WPARAM wParam, LPARAM lParam);

    CBuildRunner* m_pRunner;        // while a build runs
    BOOL m_bCloseAfterBuild;

    DECLARE_MESSAGE_MAP()
};
