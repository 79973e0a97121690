/*
 * Keeps one hidden-from-activation dialog alive for the run and lets tests put grids on it.
 * CreateGrid adds a placeholder, has the grid replace it and pumps the messages this leaves
 * behind. PumpMessages is what makes posted input take effect, so callers run it before they look
 * at a result.
 */
#include "tests/grid/windows/GridDialog.h"
#include "grid/windows/ZKGridCtrl.h"

#include <vector>

namespace
{
// DLGTEMPLATE with no items: each test adds its own placeholder.
std::vector<WORD> EmptyTemplate()
{
    std::vector<WORD> w;
    // A dialog template stores its DWORDs low word first, so each is split in that order.
    auto dword = [&w](DWORD d) {
        w.push_back(LOWORD(d));
        w.push_back(HIWORD(d));
    };
    dword(WS_POPUP);
    dword(0);
    w.push_back(0);                         // items
    for (short s : { 0, 0, 200, 150 })
        w.push_back((WORD)s);
    w.push_back(0);                         // no menu
    w.push_back(0);                         // the dialog class
    w.push_back(0);                         // no title
    return w;
}
} // namespace

void PumpMessages()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (!CWnd::WalkPreTranslateTree(NULL, &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // Temporary CWnd objects may still be in use by a window procedure further up the stack, so
    // they are dropped at depth 0 only.
    if (AfxWndProcDepth() == 0)
        CWnd::DeleteTempMap();
}

CGridDialog& CGridDialog::Shared()
{
    // Never destroyed: the process ends with it.
    static CGridDialog* s_pDialog = new CGridDialog;
    return *s_pDialog;
}

CGridDialog::CGridDialog()
{
    std::vector<WORD> words = EmptyTemplate();
    m_dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(words.data()));
    ::SetWindowPos(m_dlg.m_hWnd, NULL, 0, 0, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    m_dlg.ShowWindow(SW_SHOWNA);
    PumpMessages();
}

HWND CGridDialog::AddPlaceholder(int cx, int cy)
{
    // Created without WS_VISIBLE, since it just holds the place and the id.
    return ::CreateWindowEx(0, "STATIC", "", WS_CHILD, 10, 10, cx, cy, m_dlg.m_hWnd,
                            (HMENU)(UINT_PTR)IDC_PLACEHOLDER, NULL, NULL);
}

BOOL CGridDialog::CreateGrid(CZKGridCtrl& grid, int cx, int cy)
{
    AddPlaceholder(cx, cy);
    BOOL bResult = grid.Create(&m_dlg, IDC_PLACEHOLDER, CRect(0, 0, 0, 0));
    PumpMessages();
    return bResult;
}

HWND OutsideWindow()
{
    static HWND s_hWnd = ::CreateWindowEx(0, "STATIC", "", WS_POPUP, 400, 0, 50, 50, NULL, NULL, NULL, NULL);
    ::ShowWindow(s_hWnd, SW_SHOWNA);
    return s_hWnd;
}
