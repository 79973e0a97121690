#include "app/TarnellView.h"

#include "app/TarnellDoc.h"

IMPLEMENT_DYNCREATE(CTarnellView, CFormView)

BEGIN_MESSAGE_MAP(CTarnellView, CFormView)
    ON_WM_TIMER()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CTarnellView::CTarnellView()
    : CFormView(CTarnellView::IDD), m_bCancelBuild(FALSE)
{
}

CTarnellView::~CTarnellView()
{
}

CTarnellDoc* CTarnellView::GetDocument() const
{
    return static_cast<CTarnellDoc*>(m_pDocument);
}

BOOL CTarnellView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFormView::PreCreateWindow(cs);
}

void CTarnellView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PATHRELATIVETO, m_editPathRelativeTo);
    DDX_Control(pDX, IDC_PATHRELATIVETO_LABEL, m_staticPathRelativeTo);
    DDX_Control(pDX, IDC_BUILD, m_btnBuild);
    DDX_Control(pDX, IDC_BUILDALL, m_btnBuildAll);
    DDX_Text(pDX, IDC_PATHRELATIVETO, m_strRelativeTo);
}

void CTarnellView::OnInitialUpdate()
{
    m_config.ReadConfiguration();
    m_strRelativeTo = m_config.m_strSamplesDir;

    CFormView::OnInitialUpdate();
    // Twice: the first change of the frame's size can rewrap its menu bar.
    ResizeParentToFit(FALSE);
    ResizeParentToFit(FALSE);

    LayoutControls();
}

CTarnellView::Layout CTarnellView::ComputeLayout(int cx, int cy, int cxBuildAll, int cxBuild, int cyLabel)
{
    Layout layout;
    layout.ptBuildAll.x = cx / 2 - 3 * cxBuildAll / 2;
    layout.ptBuildAll.y = cy - 30;
    layout.ptBuild.x = cx / 2 + cxBuild / 2;
    layout.ptBuild.y = cy - 30;
    layout.ptLabel.x = 10;
    layout.ptLabel.y = cy - 80;
    layout.ptEdit.x = 10;
    layout.ptEdit.y = layout.ptLabel.y + cyLabel + 2;
    return layout;
}

SIZE CTarnellView::ComputeGridSize(int cx, int cy, int cyTabStrip, int cyRow)
{
    if (cyTabStrip < 0)
        cyTabStrip = 0;
    int cyRows = cy - cyTabStrip - 80;
    if (cyRows < 0)
        cyRows = 0;
    if (cyRow > 0)
        cyRows -= cyRows % cyRow;
    SIZE size;
    size.cx = cx > 0 ? cx : 0;
    size.cy = cyRows + cyTabStrip - 1 > 0 ? cyRows + cyTabStrip - 1 : 0;
    return size;
}

void CTarnellView::LayoutControls()
{
    // Nothing to place before the data exchange has bound the controls.
    if (m_btnBuild.GetSafeHwnd() == NULL)
        return;

    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcBuildAll, rcBuild, rcLabel;
    m_btnBuildAll.GetWindowRect(&rcBuildAll);
    m_btnBuild.GetWindowRect(&rcBuild);
    m_staticPathRelativeTo.GetWindowRect(&rcLabel);

    Layout layout = ComputeLayout(rcClient.Width(), rcClient.Height(), rcBuildAll.Width(), rcBuild.Width(),
                                  rcLabel.Height());
    const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    m_btnBuildAll.SetWindowPos(NULL, layout.ptBuildAll.x, layout.ptBuildAll.y, 0, 0, nFlags);
    m_btnBuild.SetWindowPos(NULL, layout.ptBuild.x, layout.ptBuild.y, 0, 0, nFlags);
    m_staticPathRelativeTo.SetWindowPos(NULL, layout.ptLabel.x, layout.ptLabel.y, 0, 0, nFlags);
    m_editPathRelativeTo.SetWindowPos(NULL, layout.ptEdit.x, layout.ptEdit.y, 0, 0, nFlags);
}

void CTarnellView::OnTimer(UINT_PTR nIDEvent)
{
    CFormView::OnTimer(nIDEvent);
}

void CTarnellView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    LayoutControls();
}
