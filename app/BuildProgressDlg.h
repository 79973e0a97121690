#pragma once

#include "framework/ui/Gui.h"
#include "app/res/Resource.h"

// Sent by the progress dialog's Cancel to its parent, the project view.
#define WM_CANCELBUILD (WM_USER + 13977)

// The modeless dialog a build shows: the project, its file, a blinking
// "BUILDING" and Cancel. Created at once by the constructor.
class CBuildProgressDlg : public CDialog
{
public:
    explicit CBuildProgressDlg(CWnd* pParent);

    enum { IDD = IDD_BUILD_PROGRESS };

    CString m_strFile;
    CString m_strProject;
    CString m_strStatus;
    BOOL m_bCancelled;

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
