#pragma once

#include "framework/ui/Gui.h"

// The application: always opens the project list of the grid library's
// installation named in "zelkor3.ini".
class CTarnellApp : public CWinApp
{
public:
    CTarnellApp();

    BOOL InitInstance() override;

    // The install directory + "profile\\" + the document name, both read
    // from section "General Info" of "zelkor3.ini" in the Windows directory.
    // No separator is added: the install directory ends in a backslash.
    static CString GetStartupDocumentPath();

protected:
    afx_msg void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
