/*
 * Lays child windows out in a fixed grid. CreateStatic comes first, as it sets the grid's size and
 * creates the window; CreateView then fills one cell at a time. No pane pointers are stored: a
 * pane's control id encodes its cell, and GetPane and IsChildPane convert between the two.
 * CreateView and OnSize lay the grid out again, while SetRowInfo and SetColumnInfo only record a
 * size for the next RecalcLayout.
 */
#include "framework/ui/SplitterWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
// Tied to the array lengths in the class and to the 16 in the id formula: a column 16 in row 0
// would share its id with column 0 of row 1.
const int MAX_PANES = 16;
}

CSplitterWnd::CSplitterWnd() : m_nRows(0), m_nCols(0)
{
    std::fill(m_cyIdeal, m_cyIdeal + MAX_PANES, 0);
    std::fill(m_cxIdeal, m_cxIdeal + MAX_PANES, 0);
}

CSplitterWnd::~CSplitterWnd()
{
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == NULL || nRows < 1 || nCols < 1 || nRows > MAX_PANES || nCols > MAX_PANES || m_hWnd != NULL)
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    return CreateEx(0, lpszClass, NULL, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (m_hWnd == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == NULL ||
        GetPane(row, col) != NULL)
        return FALSE;
    // A size belongs to the whole row or column, so the pane created last in it decides.
    m_cyIdeal[row] = sizeInit.cy;
    m_cxIdeal[col] = sizeInit.cx;
    CObject* pObject = pViewClass->CreateObject();
    CWnd* pView = dynamic_cast<CWnd*>(pObject);
    if (pView == NULL)
    {
        delete pObject;
        return FALSE;
    }
    // A view that fails to be created has deleted itself.
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, IdFromRowCol(row, col),
                       pContext))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return NULL;
    HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return hPane != NULL ? CWnd::FromHandlePermanent(hPane) : NULL;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    if (pWnd == NULL || pWnd->m_hWnd == NULL || m_hWnd == NULL || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    // Undoes IdFromRowCol: an offset of 18 is row 1, column 2. Negative offsets need their own
    // test, as -1 / 16 is 0 and -1 % 16 is -1, which would pass the upper bounds.
    const int nId = ::GetDlgCtrlID(pWnd->m_hWnd) - AFX_IDW_PANE_FIRST;
    if (nId < 0 || nId / 16 >= m_nRows || nId % 16 >= m_nCols)
        return FALSE;
    if (pRow != NULL)
        *pRow = nId / 16;
    if (pCol != NULL)
        *pCol = nId % 16;
    return TRUE;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row >= 0 && row < m_nRows)
        m_cyIdeal[row] = std::max(cyIdeal, 0);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col >= 0 && col < m_nCols)
        m_cxIdeal[col] = std::max(cxIdeal, 0);
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    int y = 0;
    for (int row = 0; row < m_nRows; ++row)
    {
        const int cy = row == m_nRows - 1 ? std::max((int)client.bottom - y, 0) : m_cyIdeal[row];
        int x = 0;
        for (int col = 0; col < m_nCols; ++col)
        {
            // In a client area 300 wide with two columns, the first 100 wide, the second starts at
            // 104 and gets 196. When the ideal sizes overrun the client area, the last one gets 0
            // instead of a negative size. An empty cell still takes up its space.
            const int cx = col == m_nCols - 1 ? std::max((int)client.right - x, 0) : m_cxIdeal[col];
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetWindowPos(NULL, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
            x += cx + SPLITTER_GAP;
        }
        y += cy + SPLITTER_GAP;
    }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    Default();
    RecalcLayout();
}
