#pragma once
#include "framework/ui/Layer.h"
// CFileDialog: the common Open and Save As dialogs.

#include "framework/ui/Wnd.h"

class CFileDialog : public CObject
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter's pairs are separated by '|' ("Text (*.txt)|*.txt||").
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL);

    OPENFILENAME m_ofn;

    virtual INT_PTR DoModal();            // IDOK or IDCANCEL

    CString GetPathName() const { return m_szFileName; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

protected:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;                  // '|' turned into '\0'
    CString m_strDefExt;
    TCHAR m_szFileTitle[64];
    TCHAR m_szFileName[MAX_PATH];
};
