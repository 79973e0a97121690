/*
 * Drives a grid window with mouse and key messages and keeps the hooks the engine calls as lines
 * of text. The helpers build on one another: a click is a press and a release, and a press begins
 * with a move. That input goes through SendMessage, so the grid has handled it by the time a
 * helper returns. Shift and Ctrl are set on the thread around a key message and cleared after it.
 */
#include "tests/grid/engine/MessageFixture.h"
#include "grid/engine/ZKGridCellObject.h"

BEGIN_MESSAGE_MAP(CMessageGridWnd, CTestGridWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
std::string Hook(const char* pszName, std::initializer_list<int> args)
{
    std::string s = pszName;
    s += "(";
    // The last character is '(' only before the first argument, so {2, 3} gives "Clicked(2, 3)"
    // and an empty list gives "()".
    for (int a : args)
        s += (s.back() == '(' ? "" : ", ") + std::to_string(a);
    return s + ")";
}

void HoldKeys(bool bShift, bool bCtrl)
{
    // The whole table is read first so that the other keys keep their state; 0x80 is the bit that
    // marks a key as down.
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = bShift ? 0x80 : 0;
    keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
}
}

void CMessageGridWnd::OnCellClicked(int nRow, int nCol, CZKGridCellObject*)
{
    m_hooks.push_back(Hook("Clicked", {nRow, nCol}));
}

void CMessageGridWnd::OnCellDblClicked(int nRow, int nCol, CZKGridCellObject*)
{
    m_hooks.push_back(Hook("DblClicked", {nRow, nCol}));
}

void CMessageGridWnd::OnScrolled(BOOL bVertical, int nCode, int nPosition)
{
    m_hooks.push_back(Hook("Scrolled", {bVertical, nCode, nPosition}));
}

void CMessageGridWnd::OnStructureChanged(CZKGridEngine*, int nFlag)
{
    m_hooks.push_back(Hook("StructureChanged", {nFlag}));
}

void CMessageGridWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bListClickMode)
    {
        OnGridLButtonDown(nFlags, point);
        return;
    }
    CZKCellPos pos;
    CellFromPoint(point, &pos, 0);
    CZKGridCellObject* pCell = NULL;
    // A negative row or column is not looked up; pCell then stays NULL and the press reaches no
    // cell.
    if (pos.m_nRow >= 0 && pos.m_nCol >= 0)
        pCell = GetCellObjectAt(pos.m_nRow, pos.m_nCol);
    if (pCell != NULL && !pCell->m_bNoInput)
        pCell->OnLButtonDown(nFlags, point);
}

void MessageFixture::TearDown()
{
    // A test may end with keys still held, and the thread's keyboard state outlives the grid.
    HoldKeys(false, false);
    GridFixtureG::TearDown();
}

POINT MessageFixture::Centre(int nRow, int nCol)
{
    // Column 0 is 40 wide, the others 60, and rows are 20 high: cell (5, 3) gives x = 40 + 120 +
    // 30 = 190 and y = 110.
    POINT pt = {nCol == 0 ? 20 : 40 + 60 * (nCol - 1) + 30, 20 * nRow + 10};
    return pt;
}

void MessageFixture::Move(POINT pt, UINT nFlags)
{
    m_pGrid->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(pt.x, pt.y));
}

void MessageFixture::Press(POINT pt, UINT nFlags)
{
    // The button is not down yet during the move, so its flag is taken out.
    Move(pt, nFlags & ~MK_LBUTTON);
    m_pGrid->SendMessage(WM_LBUTTONDOWN, nFlags | MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

void MessageFixture::Release(POINT pt, UINT nFlags)
{
    m_pGrid->SendMessage(WM_LBUTTONUP, nFlags & ~MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

void MessageFixture::Click(POINT pt, UINT nFlags)
{
    Press(pt, nFlags);
    Release(pt, nFlags);
}

void MessageFixture::Key(UINT nVirtKey, bool bShift, bool bCtrl)
{
    HoldKeys(bShift, bCtrl);
    m_pGrid->SendMessage(WM_KEYDOWN, nVirtKey, 1);
    HoldKeys(false, false);
}

void MessageFixture::ResizeClient(int cx, int cy)
{
    // Window size less client size is the frame, which is added to the size asked for.
    CRect rcWindow;
    CRect rcClient;
    m_pGrid->GetWindowRect(&rcWindow);
    m_pGrid->GetClientRect(&rcClient);
    ::SetWindowPos(m_pGrid->m_hWnd, NULL, 0, 0, rcWindow.Width() + cx - rcClient.Width(),
                   rcWindow.Height() + cy - rcClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    m_pGrid->UpdateWindow();
}

void MessageFixture::Hide(bool bRow, int n)
{
    (bRow ? m_pGrid->m_hiddenRows : m_pGrid->m_hiddenCols).SetAt(n, 1);
    m_pGrid->m_bForceRebuild = TRUE;
    m_pGrid->RepaintNow();
}

std::string MessageFixture::RangeText(int l, int t, int r, int b)
{
    return "(" + std::to_string(l) + ", " + std::to_string(t) + ", " + std::to_string(r) + ", " +
           std::to_string(b) + ")";
}

std::string MessageFixture::Range(int nIndex)
{
    RECT rc;
    if (!m_pGrid->GetSelectionRange(&rc, nIndex))
        return "none";
    return RangeText(rc.left, rc.top, rc.right, rc.bottom);
}

::testing::AssertionResult SameCell(Cell expected, Cell actual)
{
    if (expected.nRow == actual.nRow && expected.nCol == actual.nCol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "current cell (" << actual.nRow << ", " << actual.nCol
                                         << "), expected (" << expected.nRow << ", " << expected.nCol << ")";
}
