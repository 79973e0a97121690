#pragma once
// One scripted run of a modal dialog on top of the shared dialog driver: the
// script plays the user right after the dialog's initialisation and ends it;
// a dialog the script leaves open (a failed assertion returns early) is
// cancelled by a message waiting in its queue, so no test waits on it.

#include "tests/support/DialogDriver.h"
#include <functional>

typedef CDialogDriver::Script ModalScript;

// dlg.DoModal() with the script playing the user; returns DoModal's result.
INT_PTR RunModal(CDialog& dlg, ModalScript script);
// The same around any call that opens one modal dialog (a common dialog).
INT_PTR RunScripted(std::function<INT_PTR()> run, ModalScript script);

inline void ScriptClick(HWND hDlg, int nID) { CDialogDriver::Click(hDlg, nID); }
inline CString ScriptText(HWND hDlg, int nID) { return CDialogDriver::Text(hDlg, nID); }
// Text typed into an edit as keys, so that its modified flag is set.
void ScriptType(HWND hDlg, int nID, const char* text);
