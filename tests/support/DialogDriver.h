#pragma once
// Plays the user in the modal dialogs this thread opens while it lives: each
// dialog runs the next script right after its initialisation, before the
// dialog loop starts. A script ends the dialog (Click IDOK or IDCANCEL); a
// dialog with no script left is cancelled, so no test ever waits on one.
// Meanwhile the program's dialog templates lose WS_VISIBLE, so a dialog
// that a script ends is never shown: hiding a shown captioned window costs
// Wine seconds. (The dialog loop shows a dialog left open by itself.)

#include "framework/ui/Gui.h"
#include <deque>
#include <functional>

class CDialogDriver
{
public:
    typedef std::function<void(HWND hDlg)> Script;

    CDialogDriver();
    ~CDialogDriver();

    void Then(Script script) { m_scripts.push_back(script); }
    // Dialogs opened so far.
    int Opened() const { return m_nOpened; }

    // A button press as the dialog's own button sends it.
    static void Click(HWND hDlg, int nID);
    static CString Text(HWND hDlg, int nID);
    static void Type(HWND hDlg, int nID, const char* text);

private:
    CDialogDriver(const CDialogDriver&) = delete;
    CDialogDriver& operator=(const CDialogDriver&) = delete;

    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);

    std::deque<Script> m_scripts;
    int m_nOpened;
    HHOOK m_hHook;
    CDialogDriver* m_pPrevious;
};
