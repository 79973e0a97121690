#include "tests/grid/windows/ModalScript.h"

INT_PTR RunModal(CDialog& dlg, ModalScript script)
{
    return RunScripted([&dlg] { return dlg.DoModal(); }, script);
}

INT_PTR RunScripted(std::function<INT_PTR()> run, ModalScript script)
{
    CDialogDriver driver;
    driver.Then([script](HWND hDlg) {
        script(hDlg);
        // Read only by a dialog loop that still runs: an ended dialog is
        // destroyed before its queue is looked at.
        ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    return run();
}

void ScriptType(HWND hDlg, int nID, const char* text)
{
    HWND hEdit = ::GetDlgItem(hDlg, nID);
    ::SendMessage(hEdit, EM_SETSEL, 0, -1);
    for (const char* p = text; *p != '\0'; ++p)
        ::SendMessage(hEdit, WM_CHAR, (WPARAM)(unsigned char)*p, 1);
}
