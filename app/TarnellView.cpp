/*
 * Shows the project grid with its path box and build buttons, lays them out as the window changes
 * size, and runs builds. Run pumps messages, so commands, resizing and closing can all reach the
 * view in the middle of a build; m_pRunner marks that state and OnCmdMsg turns away the commands
 * that would disturb it. A close request during a build is only remembered, and the frame is told
 * to close once the runner is gone.
 */
#include "app/TarnellView.h"

#include "app/BuildProgressDlg.h"
#include "app/BuildRunner.h"
#include "app/TarnellDoc.h"

IMPLEMENT_DYNCREATE(CTarnellView, CFormView)

BEGIN_MESSAGE_MAP(CTarnellView, CFormView)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_COMMAND(ID_PROJECT_BUILDALL, OnBuildAll)
    ON_BN_CLICKED(IDC_BUILDALL, OnBuildAll)
    ON_COMMAND(ID_PROJECT_BUILDPARTIAL, OnBuildPartial)
    ON_BN_CLICKED(IDC_BUILD, OnBuild)
    ON_COMMAND(ID_PROJECT_INDENT, OnIndent)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_INDENT, OnUpdateIndent)
    ON_COMMAND(ID_PROJECT_OUTDENT, OnOutdent)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_OUTDENT, OnUpdateOutdent)
    ON_MESSAGE(WM_CANCELBUILD, OnCancelBuild)
END_MESSAGE_MAP()

CTarnellView::CTarnellView()
    : CFormView(CTarnellView::IDD), m_bCancelBuild(FALSE), m_pRunner(NULL), m_bCloseAfterBuild(FALSE)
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
    // Read before the base class call, whose data exchange puts m_strRelativeTo into the edit box.
    m_grid.ReadConfiguration();
    m_strRelativeTo = m_grid.m_strSamplesDir;

    CFormView::OnInitialUpdate();
    // Twice: the first change of the frame's size can rewrap its menu bar.
    ResizeParentToFit(FALSE);
    ResizeParentToFit(FALSE);

    // Over the placeholder the first time; later a reset onto the new map.
    m_grid.m_pDocument = GetDocument();
    // The empty rectangle is only a start; LayoutControls gives the grid its real size straight
    // away.
    m_grid.Create(this, IDC_GRID, CRect(0, 0, 0, 0));
    LayoutControls();
}

void CTarnellView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The document sends this just before it deletes the old map, so the grid must let go of it
    // now. The usual update is skipped.
    if (lHint == CTarnellDoc::hintReleaseMap)
    {
        m_grid.ReleaseMap();
        return;
    }
    CFormView::OnUpdate(pSender, lHint, pHint);
}

CTarnellView::Layout CTarnellView::ComputeLayout(int cx, int cy, int cxBuildAll, int cxBuild, int cyLabel)
{
    Layout layout;
    // Each button keeps half its own width from the middle. With cx 600 and both widths 100, Build
    // All spans 150 to 250 and Build starts at 350.
    layout.ptBuildAll.x = cx / 2 - 3 * cxBuildAll / 2;
    layout.ptBuildAll.y = cy - 30;
    layout.ptBuild.x = cx / 2 + cxBuild / 2;
    layout.ptBuild.y = cy - 30;
    layout.ptLabel.x = 10;
    layout.ptLabel.y = cy - 80;
    layout.ptEdit.x = 10;
    // The edit box sits 2 pixels under the label: with cy 400 and a label 13 high, the label is at
    // 320 and the box at 335.
    layout.ptEdit.y = layout.ptLabel.y + cyLabel + 2;
    return layout;
}

SIZE CTarnellView::ComputeGridSize(int cx, int cy, int cyTabStrip, int cyRow)
{
    if (cyTabStrip < 0)
        cyTabStrip = 0;
    // The 80 pixels kept free at the bottom match the label's offset in ComputeLayout, so the two
    // must change together.
    int cyRows = cy - cyTabStrip - 80;
    if (cyRows < 0)
        cyRows = 0;
    // Only whole rows are shown. With cy 500, a tab strip of 20 and rows of 17, the 400 left
    // shrink to 391 and the grid becomes 410 high. A row height of zero skips the remainder, which
    // would divide by zero.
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
    if (m_grid.GetSafeHwnd() != NULL)
    {
        CRect rcTabs;
        m_grid.GetTabStripRect(&rcTabs);
        int nRowHeight = (int)m_grid.GetRowHeight(0, 0, -1);
        SIZE size = ComputeGridSize(rcClient.Width(), rcClient.Height(), rcTabs.Height(), nRowHeight);
        m_grid.MoveWindow(0, 0, size.cx, size.cy, TRUE);
    }
    CRect rcBuildAll, rcBuild, rcLabel;
    m_btnBuildAll.GetWindowRect(&rcBuildAll);
    m_btnBuild.GetWindowRect(&rcBuild);
    m_staticPathRelativeTo.GetWindowRect(&rcLabel);

    Layout layout = ComputeLayout(rcClient.Width(), rcClient.Height(), rcBuildAll.Width(), rcBuild.Width(),
                                  rcLabel.Height());
    // SWP_NOSIZE makes the zero widths and heights below count for nothing; the controls only
    // move.
    const UINT nFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    m_btnBuildAll.SetWindowPos(NULL, layout.ptBuildAll.x, layout.ptBuildAll.y, 0, 0, nFlags);
    m_btnBuild.SetWindowPos(NULL, layout.ptBuild.x, layout.ptBuild.y, 0, 0, nFlags);
    m_staticPathRelativeTo.SetWindowPos(NULL, layout.ptLabel.x, layout.ptLabel.y, 0, 0, nFlags);
    m_editPathRelativeTo.SetWindowPos(NULL, layout.ptEdit.x, layout.ptEdit.y, 0, 0, nFlags);
    // Done after the move, so the columns are fitted to the grid's new size.
    if (m_grid.GetSafeHwnd() != NULL)
        m_grid.ResizeColumns();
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

// ---- Indent and Outdent ----

void CTarnellView::OnIndent()
{
    m_grid.OnIndent();
}

void CTarnellView::OnUpdateIndent(CCmdUI* pCmdUI)
{
    m_grid.OnUpdateIndent(pCmdUI);
}

void CTarnellView::OnOutdent()
{
    m_grid.OnOutdent();
}

void CTarnellView::OnUpdateOutdent(CCmdUI* pCmdUI)
{
    m_grid.OnUpdateOutdent(pCmdUI);
}

// ---- building ----

BOOL CTarnellView::IsRefusedWhileBuilding(UINT nID)
{
    switch (nID)
    {
    // New, Open and the recent files would replace the map under the running build, and the build
    // commands would ask for a second run.
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_APP_EXIT:
    case ID_PROJECT_INDENT:
    case ID_PROJECT_OUTDENT:
    case ID_PROJECT_BUILDALL:
    case ID_PROJECT_BUILDPARTIAL:
    case IDC_BUILDALL:
    case IDC_BUILD:
        return TRUE;
    default:
        return nID >= ID_FILE_MRU_FIRST && nID <= ID_FILE_MRU_LAST;
    }
}

BOOL CTarnellView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // An update request is answered by disabling the item, and TRUE keeps later handlers from
    // enabling it again. For a command, a NULL pHandlerInfo means real execution, so TRUE swallows
    // it; otherwise the caller is only looking for a handler and FALSE says there is none.
    if (IsBuilding() && IsRefusedWhileBuilding(nID))
    {
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra != NULL)
        {
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
            return TRUE;
        }
        // A key or a queued message may still bring it: it is refused.
        if (nCode == CN_COMMAND)
            return pHandlerInfo == NULL;
    }
    return CFormView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CTarnellView::OnBuildAll()
{
    // Only the full build asks first; the partial one starts at once.
    if (AfxMessageBox(_T("This could take a considerable amount of time. Are you Sure?"), MB_YESNO) == IDYES)
        BuildProjects(TRUE);
}

void CTarnellView::OnBuildPartial()
{
    BuildProjects(FALSE);
}

void CTarnellView::OnBuild()
{
    BuildProjects(FALSE);
}

CBuildRunner* CTarnellView::CreateRunner()
{
    return new CBuildRunner(this, m_grid.GetBuildSettings());
}

void CTarnellView::BuildProjects(BOOL bAll)
{
    // A build request can arrive through the runner's own message loop, and a second runner would
    // overwrite the pointer to the first.
    if (m_pRunner != NULL || m_grid.GetSafeHwnd() == NULL)
        return;
    m_bCancelBuild = FALSE;
    m_bCloseAfterBuild = FALSE;
    // Stored before Run is called, because CancelBuildAndClose needs it while Run is still pumping
    // messages.
    m_pRunner = CreateRunner();
    m_btnBuildAll.EnableWindow(FALSE);
    m_btnBuild.EnableWindow(FALSE);

    CBuildGrid::CProjects projects(m_grid);
    CString strError;
    // Whatever ends the run, the view is idle again afterwards.
    auto endBuild = [this]() {
        // The runner is freed only after Run has returned or thrown, never from a message handled
        // inside it.
        delete m_pRunner;
        m_pRunner = NULL;
        m_btnBuildAll.EnableWindow(TRUE);
        m_btnBuild.EnableWindow(TRUE);
    };
    try
    {
        m_pRunner->Run(projects, bAll);
    }
    catch (CFileException& e)
    {
        char szMessage[512] = "";
        // Falls back to a fixed text when the exception has none, since an empty strError would
        // mean that nothing is shown.
        if (!e.GetErrorMessage(szMessage, sizeof(szMessage)) || szMessage[0] == '\0')
            lstrcpy(szMessage, "envset.bat could not be written.");
        strError = szMessage;
    }
    catch (...)
    {
        // Other exceptions go on to the caller, but the buttons and the runner pointer are put
        // right first.
        endBuild();
        throw;
    }
    endBuild();

    if (!strError.IsEmpty())
        AfxMessageBox(strError, MB_ICONEXCLAMATION);
    if (m_bCloseAfterBuild)
    {
        // The flag is cleared before the close is requested. WM_CLOSE is posted rather than sent,
        // so this method returns before the frame and this view can be destroyed.
        m_bCloseAfterBuild = FALSE;
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->PostMessage(WM_CLOSE);
    }
}

void CTarnellView::CancelBuildAndClose()
{
    if (m_pRunner == NULL)
        return;
    // Cancel merely sets the dialog's flag. The runner ends the child at its next tick, and
    // BuildProjects then finds m_bCloseAfterBuild set and posts the close.
    m_bCloseAfterBuild = TRUE;
    m_pRunner->Cancel();
}

LRESULT CTarnellView::OnCancelBuild(WPARAM, LPARAM)
{
    m_bCancelBuild = TRUE;
    return 0;
}
