/*
 * Sets up a two-column grid with one fixed header row above edit cells. The constructor applies
 * the settings and then the cell classes, while the data source is made later, in Initialize.
 */
#include "grid/windows/ValidStringGrid.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/cells/ZKHeaderCell.h"

IMPLEMENT_DYNCREATE(CValidStringGrid, CZKGridCtrl)

CValidStringGrid::CValidStringGrid()
{
    // Virtual calls made during construction stop at this class, so a derived class's overrides of
    // these two would not run here.
    SetDefaultSettings();
    InitCellTypes();
}

CValidStringGrid::~CValidStringGrid()
{
}

void CValidStringGrid::InitCellTypes()
{
    m_nFixedRows = 1;
    m_nFixedCols = 0;
    RegisterCellClass(RUNTIME_CLASS(CZKHeaderCell));
    SetRowsCellClassLive(0, 0, RUNTIME_CLASS(CZKHeaderCell), FALSE);
    RegisterCellClass(RUNTIME_CLASS(CZKEditCell));
    SetDefaultCellClass(RUNTIME_CLASS(CZKEditCell), FALSE);
    if (m_pDataSource != NULL)
    {
        // These names repeat the classes registered above; a change of cell class has to be made
        // in both places.
        SetRowsCellObject(0, 0, "CZKHeaderCell", -1);
        SetDefaultCellObjectName("CZKEditCell", -1);
    }
    // Scrolling starts just past the fixed part, so these follow m_nFixedCols (0) and m_nFixedRows
    // (1).
    m_nFirstScrollCol = m_nFirstVisibleCol = 0;
    m_nFirstScrollRow = m_nFirstVisibleRow = 1;
}

void CValidStringGrid::SetDefaultSettings()
{
    SetRecordMode(TRUE, FALSE, -1);
    SetFitColumnsToWidth(TRUE, FALSE, -1);
    SetStyleFlags(2, FALSE, -1);
    SetBackColor(RGB(255, 255, 255), FALSE, -1);
    SetBorder(TRUE, FALSE, -1);
    SetColumnCount(2, FALSE, -1);
    SetAllowColumnSelect(FALSE, FALSE, -1);
    SetAllowColumnResize(TRUE, FALSE, -1);
    SetDefaultColumnWidth(0.0f, FALSE, -1, -1);
    SetKeepScrollBars(3, FALSE, -1);
    SetAllowDrag(TRUE, FALSE, -1);
    SetHeaderColor(RGB(192, 192, 192), FALSE, -1);
    SetFocusOption(0, FALSE, -1);
    SetFontBold(TRUE, FALSE, -1);
    SetFontName("Arial", FALSE, -1);
    SetFontItalic(FALSE, FALSE, -1);
    SetFontSize(10, FALSE, -1);
    SetGridLineColor(RGB(128, 128, 128), FALSE, -1);
    SetShowGridLines(TRUE, FALSE, -1);
    SetShowSelection(TRUE, FALSE, -1);
    SetGridLineWidth(1, FALSE, -1);
    SetPrintCaption("GridView Print Caption", FALSE, -1);
    SetReservedOption(0, FALSE, -1);
    // 0 leaves the row height to the font's metrics.
    CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    if (pSettings != NULL)
    {
        // The zeros go into the sheet's settings, when there are any, and into the grid's own
        // members below, so that the two agree.
        pSettings->m_nDefRowHeight = 0;
        pSettings->m_fDefRowHeightPts = 0.0f;
    }
    m_nDefRowHeight = 0;
    m_fDefRowHeightPts = 0.0f;
    // Row 0 is the header, which leaves row 1 as the single row for typing.
    SetRowCount(2, FALSE, -1);
    SetAllowRowSelect(TRUE, FALSE, -1);
    SetAllowRowResize(FALSE, FALSE, -1);
    SetScrollBars(1, FALSE, -1);
    ApplyDirectSettings(FALSE, 4, RGB(0, 0, 0), TRUE);
}

void CValidStringGrid::Initialize()
{
    // Comes first so that the base initialization starts with the grid's own source.
    CreateDefaultDataSource();
    CZKGridCtrl::Initialize();
}

void CValidStringGrid::GetDisplayText(int nRow, int nCol, CString& text)
{
    // The row is not looked at, so a row below the header gets the title too.
    text = nCol == 0 ? "Valid String" : "Item Data";
}
