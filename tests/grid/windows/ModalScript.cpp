#include "tests/grid/windows/ModalScript.h"

namespace
{
struct Pending
{
    ModalScript script;
    HHOOK hHook;
};
thread_local Pending* t_pPending = NULL;

// Sees WM_INITDIALOG after the dialog's own handler has answered it.
LRESULT CALLBACK AfterInitDialog(int nCode, WPARAM wParam, LPARAM lParam)
{
    Pending* pPending = t_pPending;
    const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    HHOOK hHook = pPending != NULL ? pPending->hHook : NULL;
    if (nCode == HC_ACTION && pPending != NULL && pMsg->message == WM_INITDIALOG)
    {
        // Once only: dialogs the script opens run unscripted.
        t_pPending = NULL;
        HWND hDlg = pMsg->hwnd;
        pPending->script(hDlg);
        // Read only by a dialog loop that is still running: an ended
        // dialog is gone before the queue is looked at.
        ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}
}

INT_PTR RunModal(CDialog& dlg, ModalScript script)
{
    return RunScripted([&dlg] { return dlg.DoModal(); }, script);
}

INT_PTR RunScripted(std::function<INT_PTR()> run, ModalScript script)
{
    Pending pending = { script, ::SetWindowsHookEx(WH_CALLWNDPROCRET, AfterInitDialog, NULL, ::GetCurrentThreadId()) };
    t_pPending = &pending;
    INT_PTR nResult = run();
    t_pPending = NULL;
    ::UnhookWindowsHookEx(pending.hHook);
    return nResult;
}

void ScriptClick(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, nID));
}

CString ScriptText(HWND hDlg, int nID)
{
    HWND hItem = ::GetDlgItem(hDlg, nID);
    CString text;
    int n = ::GetWindowTextLength(hItem);
    ::GetWindowText(hItem, text.GetBuffer(n), n + 1);
    text.ReleaseBuffer();
    return text;
}

void ScriptType(HWND hDlg, int nID, const char* text)
{
    HWND hEdit = ::GetDlgItem(hDlg, nID);
    ::SendMessage(hEdit, EM_SETSEL, 0, -1);
    for (const char* p = text; *p != '\0'; ++p)
        ::SendMessage(hEdit, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
}
