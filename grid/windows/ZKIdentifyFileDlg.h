#pragma once
// Identify File: edits a file identifier and lets the user browse for the
// file, keeping its directory both absolute and relative to a base directory.

#include "framework/ui/Gui.h"
#include "grid/data/ZKFileIdentifier.h"

// The path rules of the dialog, as values, so they run without a window.

// The directory with a backslash at its end (one already there, or a '/',
// is kept); an empty directory stays empty.
CString ZKDirectoryWithSeparator(const CString& strDir);
// The part of the absolute directory below the base directory, or "" when
// it is not below it. Letter case does not matter, and the base matches
// whole directory names only: "C:\proj" is no prefix of "C:\proj2\".
CString ZKRelativeDirectory(const CString& strAbsoluteDir, const CString& strBaseDir);
// A browsed full path into the identifier: name, absolute and relative
// directories; the URL is emptied, extension and try-first index are kept.
void ZKApplyBrowsedPath(CZKFileIdentifier& fileId, const CString& strPathName, const CString& strBaseDir);
// The open-file dialog's filter for the extension: "(*.mak)|*.mak||".
CString ZKBrowseFilter(const CString& strExtension);
// The open-file dialog's flags for a version number as GetVersion gives it.
DWORD ZKBrowseFlags(DWORD dwVersion);
// The process's current directory, whatever its length, with the separator.
CString ZKCurrentDirectory();

class CZKIdentifyFileDlg : public CDialog
{
public:
    CZKIdentifyFileDlg(const CZKFileIdentifier& fileId, CWnd* pParentWnd = NULL);

    // The identifier being edited; read it back after OK.
    CZKFileIdentifier m_fileId;
    // Browsed files' relative directories are formed against it; the
    // current directory unless the caller replaces it before DoModal.
    CString m_strBaseDir;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBrowse();
    // Runs the open-file dialog; IDOK with the chosen full path. Tests
    // replace it to play the user.
    virtual INT_PTR BrowseForFile(LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                                  CString& strPathName);

    DECLARE_MESSAGE_MAP()
};
