#pragma once
// Plays the user in the next modal dialog this thread opens: the script runs
// right after the dialog's initialisation, before its loop starts, and ends
// it. A dialog the script leaves open is cancelled, so nothing waits. The
// grid's templates lack WS_VISIBLE, so a dialog ended this way is never shown
// (hiding a shown captioned window costs Wine seconds).

#include "framework/ui/Gui.h"
#include <functional>

typedef std::function<void(HWND hDlg)> ModalScript;

// dlg.DoModal() with the script playing the user; returns DoModal's result.
INT_PTR RunModal(CDialog& dlg, ModalScript script);
// The same around any call that opens a modal dialog (a common dialog).
INT_PTR RunScripted(std::function<INT_PTR()> run, ModalScript script);

// A button press as the dialog's own button sends it.
void ScriptClick(HWND hDlg, int nID);
CString ScriptText(HWND hDlg, int nID);
// Text typed into an edit as keys, so its modified flag is set.
void ScriptType(HWND hDlg, int nID, const char* text);
