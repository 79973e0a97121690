#pragma once

#include "framework/ui/Gui.h"
#include "app/res/Resource.h"

// The About box: the icon, the version text and OK.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
