/*
 * Builds a small grid with known sizes for each test and turns test steps into window messages.
 * SetUp creates the window first and then gives it data, cell classes and sizes, and TearDown
 * destroys it. The input helpers post a message and pump until the queue is empty, so its effects
 * can be checked on return. CTestGrid records notifications and drawing on the way.
 */
#include "tests/grid/windows/GridFixture.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/res/GridRes.h"

void CNewRowDataMap::GetNewRowText(int, int col, CString& text, int)
{
    text.Format("new%d", col);
}

void CTestGrid::InitCellTypes()
{
    // The base class goes first, so that the counts set below are the ones that remain. With one
    // fixed row and column, scrolling starts at index 1.
    CZKGridCtrl::InitCellTypes();
    m_nFixedRows = 1;
    m_nFixedCols = 1;
    m_nFirstScrollRow = m_nFirstVisibleRow = 1;
    m_nFirstScrollCol = m_nFirstVisibleCol = 1;
}

void CTestGrid::OnCellNotify(int nRow, int nCol, CZKGridCellObject*, int nCode)
{
    m_notices.push_back({ nRow, nCol, nCode });
}

BOOL CTestGrid::ValidateCellText(int, int, const CString& text)
{
    return text != "bad";
}

void CTestGrid::OnGridDraw(CDC* pDC)
{
    ++m_nDraws;
    // The depth is 1 during a plain draw. A draw started from within another raises it to 2, and
    // m_nMaxDrawDepth keeps that after both have ended.
    ++m_nDrawDepth;
    if (m_nDrawDepth > m_nMaxDrawDepth)
        m_nMaxDrawDepth = m_nDrawDepth;
    CZKGridCtrl::OnGridDraw(pDC);
    --m_nDrawDepth;
}

void GridWindowTest::SetUp()
{
    m_grid.m_bBorder = FALSE;
    ASSERT_TRUE(CGridDialog::Shared().CreateGrid(m_grid, 360, 220));
    m_grid.SetDataSource(&m_data);
    m_grid.SetColumnCount(6, FALSE, -1);
    m_grid.SetRowCount(10, FALSE, -1);
    m_grid.SetDefaultCellObjectName("CZKEditCell", -1);
    // Row 0 and column 0 get header cells after the default is set, which leaves edit cells from
    // (1, 1) on.
    m_grid.SetRowsCellObject(0, 0, "CZKHeaderCell", -1);
    m_grid.SetColumnsCellObject(0, 0, "CZKHeaderCell", -1);
    m_grid.SetColumnWidth(0, 40.0f, FALSE, 0, -1);
    for (int c = 1; c < 6; ++c)
        m_grid.SetColumnWidth(c, 60.0f, FALSE, 0, -1);
    for (int r = 0; r < 10; ++r)
        m_grid.SetRowHeight(r, 20.0f, FALSE, 0, -1);
    // The sheet was saved before the grid set its fixed rows and columns.
    if (CZKGridSettings* pSettings = m_grid.GetSheetGridSettings(-1))
        m_grid.SaveGridSettings(pSettings);
    m_grid.Redraw();
    m_grid.UpdateWindow();
    PumpMessages();
}

void GridWindowTest::TearDown()
{
    m_grid.DestroyWindow();
    PumpMessages();
}

std::string GridWindowTest::Text(int nRow, int nCol)
{
    CString text;
    m_data.GetCellText(nRow, nCol, text, 0);
    return (LPCTSTR)text;
}

void GridWindowTest::SetText(int nRow, int nCol, const char* text)
{
    m_data.SetCellText(nRow, nCol, text, 0);
    m_grid.Invalidate(FALSE);
}

void GridWindowTest::SetColumnClass(int nCol, CRuntimeClass* pClass)
{
    m_grid.SetColumnsCellObject(nCol, nCol, pClass->m_lpszClassName, -1);
    m_grid.Redraw();
    PumpMessages();
}

void GridWindowTest::SetEditMode(int nRow, int nCol, int nMode)
{
    CZKCellSettings* pSettings = new CZKCellSettings;
    // The mask names the one setting this object carries; the edit mode counts through it.
    pSettings->m_dwMask = CZKCellSettings::maskEditMode;
    pSettings->m_nEditMode = nMode;
    m_grid.SetCellSettings(nRow, nCol, &pSettings, -1);
    m_grid.Redraw();
    PumpMessages();
}

POINT GridWindowTest::CellCentre(int nRow, int nCol)
{
    RECT rc = m_grid.GetCellRect(nRow, nCol);
    POINT pt = { (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    return pt;
}

void GridWindowTest::Click(int nRow, int nCol)
{
    POINT pt = CellCentre(nRow, nCol);
    // Posted rather than sent, so that the click passes through the same message loop as real
    // input.
    m_grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    m_grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpMessages();
}

void GridWindowTest::MakeCurrent(int nRow, int nCol)
{
    m_grid.SetFocus();
    m_grid.RefreshCurrentCell(nRow, nCol, 0, 0, 0);
    PumpMessages();
}

void GridWindowTest::PostKey(HWND hWnd, UINT nKey)
{
    ::PostMessage(hWnd, WM_KEYDOWN, nKey, 1);
    PumpMessages();
}

// The cast to BYTE keeps a character above 127 from being sign-extended into a huge wParam.
void GridWindowTest::PostChar(HWND hWnd, char ch)
{
    ::PostMessage(hWnd, WM_CHAR, (BYTE)ch, 1);
    PumpMessages();
}

void GridWindowTest::Type(HWND hWnd, const char* text)
{
    // The focus is looked up again for each character, because the first one may open an editor
    // that takes it. hWnd is used when nothing has the focus.
    for (; *text != '\0'; ++text)
        PostChar(::GetFocus() != NULL ? ::GetFocus() : hWnd, *text);
}

GridWindowTest::KeyHeld::KeyHeld(int nVirtKey) : m_nVirtKey(nVirtKey)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // The high bit of a key's byte means that it is down. The destructor clears that bit alone and
    // keeps the toggle state in the low bit.
    keys[nVirtKey] |= 0x80;
    ::SetKeyboardState(keys);
}

GridWindowTest::KeyHeld::~KeyHeld()
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[m_nVirtKey] &= ~0x80;
    ::SetKeyboardState(keys);
}

HWND GridWindowTest::Editor()
{
    return ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_EDIT);
}

HWND GridWindowTest::Button()
{
    return ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_BUTTON);
}

std::string GridWindowTest::WindowText(HWND hWnd)
{
    char buffer[256] = "";
    ::GetWindowText(hWnd, buffer, sizeof(buffer));
    return buffer;
}

DWORD GridWindowTest::Selection(HWND hEdit)
{
    return (DWORD)::SendMessage(hEdit, EM_GETSEL, 0, 0);
}

CZKGridCellObject* GridWindowTest::CellObject(int nRow, int nCol)
{
    return m_grid.GetCellObjectAt(nRow, nCol);
}
