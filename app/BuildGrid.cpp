/*
 * Shows the document's project map as an editable grid, starts the log viewer or the built program
 * from its button columns, and hands the projects to a build one by one. Initialize attaches the
 * map and sets up its sheets; ReleaseMap detaches it before the map goes away. The button columns
 * get their directory from GetRowOutputDirectory, both for the enabled state and for the click.
 * During a build, CProjects turns a running index into a node and remembers its place in the
 * grid's walk members, which must be cleared whenever the map or that node goes.
 */
#include "app/BuildGrid.h"

#include "app/FileOpenDialogCell.h"
#include "app/TarnellDoc.h"
#include "app/TarnellView.h"
#include "app/ZKRunButton.h"
#include "grid/cells/HierarchyCell.h"
#include "grid/cells/ZKCheckBoxCell.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/data/ZKFileIdentifier.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/windows/ZKIdentifyFileDlg.h"

#include <vector>

IMPLEMENT_DYNCREATE(CBuildGrid, CZKHierarchyGridCtrl)

namespace
{
// Indexed by the column enumeration, so the order here must follow it.
const LPCTSTR s_titles[CBuildGrid::nColumns] = {
    _T("Project//Master"), _T("Project Path"), _T("Build"), _T("Results"),
    _T("Cmd File"), _T("Output Dir"), _T("Run"),
};

// Columns 0, 2, 3, 4, 5 and 6 in characters; column 1 takes the rest.
const int s_initialWidths[6] = {35, 7, 10, 15, 15, 7};
// Position i in either width table belongs to column s_fixedWidthColumns[i]: the second entry, 7,
// is the width of column 2, Build.
const int s_shownWidths[6] = {50, 7, 10, 18, 18, 7};
const int s_fixedWidthColumns[6] = {0, 2, 3, 4, 5, 6};

// The project path column never shrinks to nothing on a narrow window.
const int nMinPathWidth = 40;
}

// A walk sheet of -1 with a NULL node means that no place is remembered, and NodeAt then counts
// from the start of the sheet.
CBuildGrid::CBuildGrid() : m_nWalkSheet(-1), m_nWalkIndex(-1), m_pWalkNode(NULL)
{
    SetDefaultSettings();
    InitCellTypes();
}

CBuildGrid::~CBuildGrid()
{
    // The window goes while this class's cells can still ask it.
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

// The cast is unchecked: the view must attach a CTarnellDoc or nothing.
CTarnellDoc* CBuildGrid::GetTarnellDocument() const
{
    return static_cast<CTarnellDoc*>(m_pDocument);
}

CZKHierarchyMap* CBuildGrid::DocumentMap() const
{
    CTarnellDoc* pDoc = GetTarnellDocument();
    return pDoc != NULL ? pDoc->GetProjectMap() : NULL;
}

// ---- settings and cell types ----

namespace
{
// A run of columns, both ends included, that share one cell class.
struct ColumnClass
{
    int nFirst, nLast;
    const CRuntimeClass* pClass;
};

// The one table behind both InitCellTypes and SetDataSource, so the live grid and the sheets of
// the map agree on the classes. Its ranges cover all seven columns; Cmd File and Output Dir share
// an entry.
const ColumnClass* ColumnClasses(int& nCount)
{
    static const ColumnClass columns[] = {
        {CBuildGrid::colProject, CBuildGrid::colProject, RUNTIME_CLASS(CHierarchyCell)},
        {CBuildGrid::colPath, CBuildGrid::colPath, RUNTIME_CLASS(CFileOpenDialogCell)},
        {CBuildGrid::colBuild, CBuildGrid::colBuild, RUNTIME_CLASS(CZKCheckBoxCell)},
        {CBuildGrid::colResults, CBuildGrid::colResults, RUNTIME_CLASS(CZKRunButton)},
        {CBuildGrid::colCmdFile, CBuildGrid::colOutputDir, RUNTIME_CLASS(CZKEditCell)},
        {CBuildGrid::colRun, CBuildGrid::colRun, RUNTIME_CLASS(CZKRunButton)},
    };
    nCount = (int)(sizeof(columns) / sizeof(columns[0]));
    return columns;
}
}

void CBuildGrid::InitCellTypes()
{
    // Row 0 holds the titles and stays in place, so scrolling starts at row 1; no column is fixed.
    m_nFixedRows = 1;
    m_nFixedCols = 0;
    m_nFirstScrollRow = m_nFirstVisibleRow = 1;
    m_nFirstScrollCol = m_nFirstVisibleCol = 0;
    // Holds the classes of the title row, the columns and the default cell; a class newly used in
    // ColumnClasses belongs here as well.
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(CZKHeaderCell), RUNTIME_CLASS(CHierarchyCell), RUNTIME_CLASS(CFileOpenDialogCell),
        RUNTIME_CLASS(CZKCheckBoxCell), RUNTIME_CLASS(CZKRunButton), RUNTIME_CLASS(CZKEditCell),
    };
    for (const CRuntimeClass* pClass : classes)
        RegisterCellClass(pClass);
    int nColumnClasses = 0;
    const ColumnClass* columns = ColumnClasses(nColumnClasses);
    SetRowsCellClassLive(0, 0, RUNTIME_CLASS(CZKHeaderCell), FALSE);
    for (int i = 0; i < nColumnClasses; ++i)
        SetColumnsCellClassLive(columns[i].nFirst, columns[i].nLast, columns[i].pClass, FALSE);
    SetDefaultCellClass(RUNTIME_CLASS(CZKEditCell), FALSE);
    // Recorded in the data source too, so the document keeps the classes.
    if (m_pDataSource != NULL)
    {
        SetRowsCellObject(0, 0, "CZKHeaderCell", -1);
        for (int i = 0; i < nColumnClasses; ++i)
            SetColumnsCellObject(columns[i].nFirst, columns[i].nLast, columns[i].pClass->m_lpszClassName, -1);
        SetDefaultCellObjectName("CZKEditCell", -1);
    }
}

void CBuildGrid::SetDataSource(CZKDataSource* pDataSource)
{
    // The base class attaches the source first, because the loop below writes the class names into
    // it. With NULL the grid is only detached and there is nothing to write to.
    CZKHierarchyGridCtrl::SetDataSource(pDataSource);
    if (pDataSource == NULL)
        return;
    int nColumnClasses = 0;
    const ColumnClass* columns = ColumnClasses(nColumnClasses);
    for (int nSheet = 0; nSheet < pDataSource->GetSheetCount(); ++nSheet)
        for (int i = 0; i < nColumnClasses; ++i)
            SetColumnsCellObject(columns[i].nFirst, columns[i].nLast, columns[i].pClass->m_lpszClassName, nSheet);
}

void CBuildGrid::SetDefaultSettings()
{
    // The hierarchy grid's defaults, with these differences.
    CZKHierarchyGridCtrl::SetDefaultSettings();
    SetRecordMode(1, FALSE, -1);
    SetBorder(0, FALSE, -1);
    SetColumnCount(nColumns, FALSE, -1);
    SetAllowColumnSelect(1, FALSE, -1);
    SetAllowDrag(0, FALSE, -1);
    SetFontSize(8, FALSE, -1);
    // Set in the grid and in the settings record, so that the two do not disagree.
    m_bShowCurrentFrame = TRUE;
    if (CZKGridSettings* pSettings = GetSheetGridSettings(-1))
        pSettings->m_bShowCurrentFrame = TRUE;
}

BOOL CBuildGrid::HasSheet(int nSheet)
{
    // Lets callers run over a fixed range of sheets, as Initialize and ResizeColumns do with 0 to
    // 3, whatever number the map holds. It also refuses every index while no source is attached.
    return m_pDataSource != NULL && nSheet >= 0 && nSheet < m_pDataSource->GetSheetCount();
}

void CBuildGrid::SetFontPoints(int nSheet, int nPoints)
{
    if (!HasSheet(nSheet))
        return;
    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    // Starts from the sheet's own font, so the face and weight stay and the size alone changes.
    LOGFONT lf = pSettings != NULL ? pSettings->m_logFont : m_logFont;
    HDC hDC = ::GetDC(NULL);
    int nPixelsPerInch = ::GetDeviceCaps(hDC, LOGPIXELSY);
    ::ReleaseDC(NULL, hDC);
    // A negative height asks for the character height without the internal leading. At 96 pixels
    // per inch, 8 points give 96 * 8 / 72 = 10, the fraction cut, so the height is -10.
    // Multiplying before dividing keeps the rounding loss below one pixel.
    lf.lfHeight = -(nPixelsPerInch * nPoints / 72);
    ApplyFont(&lf, FALSE, nPoints, nSheet);
}

void CBuildGrid::WriteColumnTitles(int nSheet)
{
    if (!HasSheet(nSheet))
        return;
    for (int nCol = 0; nCol < nColumns; ++nCol)
        m_pDataSource->SetCellText(0, nCol, s_titles[nCol], nSheet);
}

void CBuildGrid::SetColumnWidths(int nSheet, const int* pnChars)
{
    if (!HasSheet(nSheet))
        return;
    int nOthers = 0;
    for (int i = 0; i < 6; ++i)
    {
        // Widths are set in characters (unit 1) and read back in pixels (unit 0), as their sum is
        // compared with the client area.
        SetColumnWidth(s_fixedWidthColumns[i], (float)pnChars[i], FALSE, 1, nSheet);
        nOthers += (int)GetColumnWidth(s_fixedWidthColumns[i], 0, nSheet);
    }
    // Without a window there is no client area to measure, so the path column keeps the width it
    // has.
    if (m_hWnd == NULL)
        return;
    RECT rc;
    GetGridClientRect(&rc);
    int nPath = (rc.right - rc.left) - nOthers - rc.left;
    SetColumnWidth(colPath, (float)(nPath > nMinPathWidth ? nPath : nMinPathWidth), FALSE, 0, nSheet);
}

void CBuildGrid::SetColumnCountOn(int nSheet)
{
    if (HasSheet(nSheet))
        SetColumnCount(nColumns, FALSE, nSheet);
}

// Runs again whenever a map is to be shown. The steps depend on their order: the walk is forgotten
// because its node may belong to an earlier map, a loaded map's settings are taken over before it
// is attached, and the per-sheet setup follows once HasSheet can see the sheets. The base class
// initializes last, with all of that in place.
void CBuildGrid::Initialize()
{
    m_bInitialized = FALSE;
    m_nWalkSheet = -1;
    m_pWalkNode = NULL;
    CZKHierarchyMap* pMap = DocumentMap();
    if (pMap == NULL)
    {
        // A document that has no map yet shows an empty grid.
        SetDataSource(NULL);
        CZKHierarchyGridCtrl::Initialize();
        return;
    }
    if (pMap->m_bLoaded)
    {
        m_defaultSettings = pMap->m_defaultGridSettings;
        SaveGridSettings(&m_defaultSettings);
    }
    SetDataSource(pMap);

    // A map that was not loaded from a file has no layout of its own, so its first sheet gets the
    // font, titles, widths and column count here.
    if (!pMap->m_bLoaded)
    {
        SetFontPoints(0, 8);
        WriteColumnTitles(0);
        SetColumnWidths(0, s_initialWidths);
        SetColumnCountOn(0);
    }
    // Runs for loaded maps too, so the titles and widths stored for sheets 0 and 1 are replaced.
    // Sheets 0 to 2 get the column count, the font and dragging, which SetDefaultSettings turned
    // off; sheet 3 gets the font and titles. Sheets the map lacks are skipped.
    for (int nSheet = 0; nSheet < 4; ++nSheet)
    {
        if (nSheet < 3)
        {
            SetColumnCountOn(nSheet);
            SetFontPoints(nSheet, 8);
            if (HasSheet(nSheet))
                SetAllowDrag(TRUE, FALSE, nSheet);
        }
        if (nSheet < 2)
        {
            SetFontPoints(nSheet, 8);
            WriteColumnTitles(nSheet);
            SetColumnWidths(nSheet, s_initialWidths);
        }
        if (HasSheet(nSheet))
            SetColumnsValue(colResults, colResults, 2, nSheet);
        if (nSheet == 3)
        {
            SetFontPoints(nSheet, 8);
            WriteColumnTitles(nSheet);
        }
    }

    CZKHierarchyGridCtrl::Initialize();
    // Drag and drop is tied to a window, so it waits until there is one.
    if (m_hWnd != NULL)
        EnableOleDragDrop();
    if (HasSheet(0) && GetActiveTab() != 0)
        SetActiveTab(0);
    SaveGridSettings(&m_defaultSettings);
}

void CBuildGrid::ReleaseMap()
{
    if (m_pDataSource == NULL)
        return;
    // The edit ends while the map is still attached, so the cell's row still has its node behind
    // it.
    if (CZKGridCellObject* pCell = CurrentCell())
        pCell->EndEdit();
    m_nWalkSheet = -1;
    m_pWalkNode = NULL;
    SetDataSource(NULL);
    // Follows the detaching, so the rows are rebuilt without the old map's nodes.
    RefreshTree();
}

void CBuildGrid::ResizeColumns()
{
    for (int nSheet = 0; nSheet < 4; ++nSheet)
        SetColumnWidths(nSheet, s_shownWidths);
    if (m_hWnd != NULL)
        Redraw();
}

// ---- the cells' behaviour ----

CString CBuildGrid::GetBaseDirectory() const
{
    // Only a parent that is a CTarnellView supplies the base. Without a window, or under any other
    // parent, the cast gives NULL and the samples directory is used; that one is empty until an
    // install directory has been read.
    HWND hParent = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (CTarnellView* pView = dynamic_cast<CTarnellView*>(CWnd::FromHandlePermanent(hParent)))
        return pView->m_strRelativeTo;
    return m_strSamplesDir;
}

CBuildSettings CBuildGrid::GetBuildSettings() const
{
    // The settings are a copy, so a later change to the configuration or the base does not reach a
    // build that already holds them.
    CBuildSettings settings;
    settings.m_strRelativeTo = GetBaseDirectory();
    settings.m_strCompiler32Dir = m_strCompiler32Dir;
    settings.m_strCompiler16Path = m_strCompiler16Path;
    settings.m_strInstallDir = m_strInstallDir;
    settings.m_strProfileDir = m_strProfileDir;
    settings.m_bWindows95 = m_bWindows95;
    return settings;
}

BOOL CBuildGrid::GetRowOutputDirectory(int nRow, CString& strDir)
{
    // Title rows and rows without a node belong to no project, and are refused before any text is
    // read.
    if (nRow < m_nFixedRows || GetRowNode(nRow) == NULL)
        return FALSE;
    CString strPath, strOut;
    GetCellText(nRow, colPath, strPath);
    GetCellText(nRow, colOutputDir, strOut);
    return CBuildCommand::OutputDirectory(GetBaseDirectory(), strPath, strOut, strDir);
}

void CBuildGrid::OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode)
{
    if (nCol != colResults && nCol != colRun)
    {
        CZKHierarchyGridCtrl::OnCellNotify(nRow, nCol, pCell, nCode);
        return;
    }
    CString strDir, strFile;
    // The file is looked up afresh at the click and not inferred from the button's enabled state,
    // as it may have been deleted since the button was drawn.
    BOOL bFound = GetRowOutputDirectory(nRow, strDir);
    if (bFound && nCol == colResults)
    {
        strFile = CBuildCommand::LogFilePath(strDir);
        bFound = CBuildCommand::FileExists(strFile);
    }
    else if (bFound)
        bFound = CBuildCommand::FindRunProgram(strDir, strFile);
    if (!bFound)
    {
        Beep();
        return;
    }
    StartProgram(nCol == colResults ? CBuildCommand::LogViewerCommand(strFile)
                                    : CBuildCommand::RunProgramCommand(strFile));
}

void CBuildGrid::GetCellProperty(int nRow, int nCol, VARIANT* pValue, int nId)
{
    if (nId != ZKCP_BUTTONENABLED)
    {
        CZKHierarchyGridCtrl::GetCellProperty(nRow, nCol, pValue, nId);
        return;
    }
    ::VariantClear(pValue);
    // The answer starts as FALSE, so the early return for other columns or a row without a
    // directory leaves the button disabled. Each query that gets past it goes to the disk, which
    // counts when many rows are painted.
    pValue->vt = VT_BOOL;
    pValue->boolVal = VARIANT_FALSE;
    CString strDir, strFile;
    if ((nCol != colResults && nCol != colRun) || !GetRowOutputDirectory(nRow, strDir))
        return;
    BOOL bExists = nCol == colResults ? CBuildCommand::FileExists(CBuildCommand::LogFilePath(strDir))
                                      : CBuildCommand::FindRunProgram(strDir, strFile);
    if (bExists)
        pValue->boolVal = VARIANT_TRUE;
}

void CBuildGrid::SetCellText(int nRow, int nCol, const CString& text)
{
    // The base class stores the text first; the tick is then read back, so the sub-projects
    // receive what the grid actually holds.
    CZKHierarchyGridCtrl::SetCellText(nRow, nCol, text);
    BOOL bNewRow = m_bRecordMode && nRow == m_nRows - 1 && nRow >= m_nFixedRows;
    // The last row in record mode is the one for adding a project, so it is not treated as a
    // master.
    CZKNode* master = bNewRow ? NULL : GetRowNode(nRow);
    // With A holding A1 and A2, A2 holding A2a, and B next to A, a tick on A reaches A1, A2 and
    // A2a and stops at B. Writing by node instead of by row also reaches sub-projects in collapsed
    // branches.
    if (nCol == colBuild && master != NULL && HasChildren(master))
    {
        CString strTick;
        GetCellText(nRow, colBuild, strTick);
        // The descendants follow their master in the list, up to its next sibling.
        for (CZKNode* node = GetNextNode(master); node != NULL && IsAncestor(master, node, -1);
             node = GetNextNode(node))
            SetNodeText(-1, colBuild, node, strTick);
    }
    // The whole grid is repainted because the change can touch other cells: the ticks of
    // sub-projects, or the Results and Run buttons, which depend on the path and output directory.
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CBuildGrid::OnNodeRemoving(CZKNode* node)
{
    // The remembered node is about to go, so the pointer is dropped first; the next NodeAt counts
    // from the start of the sheet.
    if (node == m_pWalkNode)
    {
        m_pWalkNode = NULL;
        m_nWalkSheet = -1;
    }
    CZKHierarchyGridCtrl::OnNodeRemoving(node);
}

BOOL CBuildGrid::RunIdentifyFile(CZKFileIdentifier& fileId, const CString& strBaseDir)
{
    CZKIdentifyFileDlg dlg(fileId, this);
    dlg.m_strBaseDir = strBaseDir;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // The caller's identifier takes over the dialog's answer only after OK.
    fileId = dlg.m_fileId;
    return TRUE;
}

BOOL CBuildGrid::StartProgram(const CString& strCommandLine)
{
    STARTUPINFO si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION pi = {};
    // CreateProcess may write into the command line, so it gets a writable copy; the + 1 includes
    // the terminating zero.
    std::vector<char> commandLine((LPCTSTR)strCommandLine, (LPCTSTR)strCommandLine + strCommandLine.GetLength() + 1);
    // With no program name given, the program is the first token of the command line, which is why
    // RunProgramCommand quotes its path. TRUE means that the process was started; nothing waits
    // for it, and closing the two handles does not end it.
    if (!::CreateProcess(NULL, commandLine.data(), NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return FALSE;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return TRUE;
}

void CBuildGrid::Beep()
{
    ::MessageBeep((UINT)-1);
}

// ---- the build's walk ----

CBuildGrid::CProjects::CProjects(CBuildGrid& grid) : m_grid(grid), m_nSheetBefore(-1)
{
}

void CBuildGrid::CProjects::BeginBuild()
{
    // Remembered because NodeAt changes the active sheet during the walk; EndBuild goes back to
    // it.
    m_nSheetBefore = m_grid.GetCurrentSheet();
    m_grid.m_nWalkSheet = -1;
    m_grid.m_pWalkNode = NULL;
    // An open edit ends before input is switched off and before a row is read.
    if (CZKGridCellObject* pCell = m_grid.CurrentCell())
        pCell->EndEdit();
    // Keeps the user from changing the list while the build walks it. EndBuild is what turns input
    // on again, so each BeginBuild needs its EndBuild.
    m_grid.m_bInputEnabled = FALSE;
    if (m_grid.m_hWnd != NULL)
        m_grid.Redraw();
}

void CBuildGrid::CProjects::EndBuild()
{
    m_grid.m_nWalkSheet = -1;
    m_grid.m_pWalkNode = NULL;
    m_grid.m_bInputEnabled = TRUE;
    if (m_grid.m_hWnd != NULL)
        m_grid.Redraw();
    // The sheet may have gone during the build, so it is checked before its tab is activated.
    if (m_nSheetBefore >= 0 && m_nSheetBefore != m_grid.GetCurrentSheet() && m_grid.HasSheet(m_nSheetBefore))
        m_grid.SetActiveTab(m_nSheetBefore);
}

int CBuildGrid::CProjects::GetRowCount()
{
    // The total over all sheets, matching the running index that NodeAt takes apart again.
    CZKHierarchyMap* pMap = m_grid.GetMap();
    if (pMap == NULL)
        return 0;
    int nCount = 0;
    for (int nSheet = 0; nSheet < pMap->GetSheetCount(); ++nSheet)
        nCount += pMap->GetNodeCount(nSheet);
    return nCount;
}

CZKNode* CBuildGrid::CProjects::NodeAt(int nIndex)
{
    CZKHierarchyMap* pMap = m_grid.GetMap();
    if (pMap == NULL || nIndex < 0)
        return NULL;
    // Turns the running index into a sheet and an index within it: with 3 and 5 nodes on two
    // sheets, index 4 becomes index 1 on sheet 1.
    int nSheet = 0;
    for (; nSheet < pMap->GetSheetCount(); ++nSheet)
    {
        int nCount = pMap->GetNodeCount(nSheet);
        if (nIndex < nCount)
            break;
        nIndex -= nCount;
    }
    if (nSheet >= pMap->GetSheetCount())
        return NULL;
    // GetNextNode is given no sheet, so the node's sheet is made current before any stepping.
    if (nSheet != m_grid.GetCurrentSheet())
    {
        m_grid.SetActiveTab(nSheet);
        if (nSheet != m_grid.GetCurrentSheet())
            m_grid.SetActiveSheet(nSheet);
    }
    CBuildGrid& g = m_grid;
    // The same index again, as when GetRow and SelectRow ask for one project, costs no step.
    if (g.m_nWalkSheet == nSheet && g.m_pWalkNode != NULL && g.m_nWalkIndex == nIndex)
        return g.m_pWalkNode;
    CZKNode* node = NULL;
    // The following index takes one step from the remembered node. Any other index counts from the
    // start, where a NULL node leads to the first one: index 2 takes three steps.
    if (g.m_nWalkSheet == nSheet && g.m_pWalkNode != NULL && g.m_nWalkIndex == nIndex - 1)
        node = g.GetNextNode(g.m_pWalkNode);
    else
        for (int i = 0; i <= nIndex; ++i)
            if ((node = g.GetNextNode(node)) == NULL)
                break;
    // The index kept is the one within the sheet, so it counts only together with the sheet. A
    // failed search stores -1 and NULL, which neither shortcut accepts.
    g.m_nWalkSheet = node != NULL ? nSheet : -1;
    g.m_nWalkIndex = nIndex;
    g.m_pWalkNode = node;
    return node;
}

BOOL CBuildGrid::CProjects::GetRow(int nIndex, CBuildRow& row)
{
    CZKNode* node = NodeAt(nIndex);
    // A list that lost nodes under the walk ends it.
    if (node == NULL)
        return FALSE;
    // The texts are read from the node, not from a grid row, so a project in a collapsed branch is
    // read like the others; the caller's row is untouched when there is no node.
    m_grid.GetNodeText(-1, colProject, node, row.m_strName);
    m_grid.GetNodeText(-1, colPath, node, row.m_strProjectPath);
    m_grid.GetNodeText(-1, colBuild, node, row.m_strBuild);
    m_grid.GetNodeText(-1, colCmdFile, node, row.m_strCmdFile);
    m_grid.GetNodeText(-1, colOutputDir, node, row.m_strOutputDir);
    return TRUE;
}

void CBuildGrid::CProjects::SelectRow(int nIndex)
{
    CZKNode* node = NodeAt(nIndex);
    if (node == NULL)
        return;
    // List indexes and grid rows do not match, as the title row, collapsed branches and earlier
    // sheets shift them, so the row is found by comparing nodes.
    for (int nRow = m_grid.GetFixedRows(); nRow < m_grid.GetRowCount(); ++nRow)
        if (m_grid.GetRowNode(nRow) == node)
        {
            m_grid.RefreshCurrentCell(nRow, -1, 0, 0, 0);
            return;
        }
}
