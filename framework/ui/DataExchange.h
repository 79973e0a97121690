#pragma once
#include "framework/ui/Layer.h"
// Dialog data exchange: DoDataExchange moves members into controls
// (m_bSaveAndValidate FALSE) or reads and checks them (TRUE). A field that
// fails tells the user, puts the focus on it and throws CUserException,
// which UpdateData catches.

#include "framework/ui/Wnd.h"
#include "framework/ui/UserException.h"

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    HWND PrepareCtrl(int nIDC);           // the control; remembered for Fail
    HWND PrepareEditCtrl(int nIDC);
    [[noreturn]] void Fail();

    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;
};

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);     // "Please enter an integer." on bad text
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the group's first radio button; value the index of the checked
// one among the group's radio buttons, -1 for none.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Binds rControl to the control (subclassing it) the first time.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
