#pragma once
// The dialog the grid window tests place their grids in, over a placeholder
// control, and the message pump they drive it with.

#include "framework/ui/Gui.h"

class CZKGridCtrl;

// Runs every message waiting on this thread, through the dialog's keyboard
// handling as a modal loop would, then lets temporary window objects go as
// the application's idle time does.
void PumpMessages();

// One captionless dialog for the whole run: Wine under Xvfb waits two
// seconds whenever an activated top-level window is hidden, child windows
// come and go at once.
class CGridDialog
{
public:
    enum { IDC_PLACEHOLDER = 1000 };

    static CGridDialog& Shared();

    CDialog& Dialog() { return m_dlg; }
    // A placeholder control 1000 at (10, 10) of the given size.
    HWND AddPlaceholder(int cx, int cy);
    // Creates the grid over a new placeholder.
    BOOL CreateGrid(CZKGridCtrl& grid, int cx, int cy);

private:
    CGridDialog();
    CDialog m_dlg;
};

// A shown top-level window outside the grid, to take the focus away; made
// once, as hiding it would cost the same wait.
HWND OutsideWindow();
