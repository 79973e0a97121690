/*
 * Turns a browsed full path into the name, absolute directory and relative directory of a file
 * identifier, and lets the user edit them. The free functions do the string work and need no
 * window. On Browse the dialog reads its controls, runs the open-file dialog, splits the path with
 * those functions and writes the controls back. The base directory is taken from the process when
 * the dialog object is constructed.
 */
#include "grid/windows/ZKIdentifyFileDlg.h"
#include "grid/res/GridRes.h"

#include <vector>

namespace
{
BOOL IsSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}
}

CString ZKDirectoryWithSeparator(const CString& strDir)
{
    // The length is tested first because strDir[n - 1] has no valid index in an empty string.
    int n = strDir.GetLength();
    if (n == 0 || IsSeparator(strDir[n - 1]))
        return strDir;
    return strDir + "\\";
}

CString ZKRelativeDirectory(const CString& strAbsoluteDir, const CString& strBaseDir)
{
    // No base directory: nothing is relative to it.
    CString strBase = ZKDirectoryWithSeparator(strBaseDir);
    int n = strBase.GetLength();
    if (n == 0 || strAbsoluteDir.GetLength() < n)
        return CString();
    // The base ends in a separator by now, which keeps partial names out: "C:\proj" becomes the
    // eight characters "C:\proj\", and "C:\proj2\" differs in the eighth. "C:\Proj\src\" matches
    // and gives "src\". The base directory itself also gives "", just like a directory outside it.
    if (strAbsoluteDir.Left(n).CompareNoCase(strBase) != 0)
        return CString();
    return strAbsoluteDir.Mid(n);
}

void ZKApplyBrowsedPath(CZKFileIdentifier& fileId, const CString& strPathName, const CString& strBaseDir)
{
    // Stays -1 when the path has no separator, so the whole text becomes the name and the
    // directory is empty. For "C:\a\b.mak" it ends at 4: the name is Mid(5), "b.mak", and the
    // directory is Left(5), "C:\a\", separator included.
    int nLast = -1;
    for (int i = 0; i < strPathName.GetLength(); ++i)
        if (IsSeparator(strPathName[i]))
            nLast = i;
    fileId.m_strFileName = strPathName.Mid(nLast + 1);
    fileId.m_strAbsoluteDir = strPathName.Left(nLast + 1);
    fileId.m_strRelativeDir = ZKRelativeDirectory(fileId.m_strAbsoluteDir, strBaseDir);
    fileId.m_strURL.Empty();
}

CString ZKBrowseFilter(const CString& strExtension)
{
    // Without an extension every file is offered rather than none.
    CString strPattern = strExtension.IsEmpty() ? CString("*.*") : "*." + strExtension;
    return "(" + strPattern + ")|" + strPattern + "||";
}

DWORD ZKBrowseFlags(DWORD dwVersion)
{
    // GetVersion keeps the major version in the low byte of the low word. The Explorer-style flags
    // are left out below major version 4.
    if (LOBYTE(LOWORD(dwVersion)) < 4)
        return OFN_NOCHANGEDIR;
    return OFN_EXPLORER | OFN_LONGNAMES | OFN_NOCHANGEDIR;
}

CString ZKCurrentDirectory()
{
    DWORD nSize = MAX_PATH;
    // The directory may change between the two calls: ask until it fits.
    for (;;)
    {
        std::vector<char> buffer(nSize + 1);
        DWORD n = ::GetCurrentDirectory((DWORD)buffer.size(), buffer.data());
        if (n == 0)
            return CString();
        // On success the result is the length without the terminator, so it is below the buffer
        // size. When the buffer is too small it is the size needed, terminator included, and the
        // loop retries with that.
        if (n < buffer.size())
            return ZKDirectoryWithSeparator(CString(buffer.data()));
        nSize = n;
    }
}

BEGIN_MESSAGE_MAP(CZKIdentifyFileDlg, CDialog)
    ON_BN_CLICKED(IDC_ZK_IDF_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CZKIdentifyFileDlg::CZKIdentifyFileDlg(const CZKFileIdentifier& fileId, CWnd* pParentWnd)
    : CDialog(IDD_IDENTIFYFILE, pParentWnd), m_fileId(fileId), m_strBaseDir(ZKCurrentDirectory())
{
}

void CZKIdentifyFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZK_IDF_FILENAME, m_fileId.m_strFileName);
    DDX_Text(pDX, IDC_ZK_IDF_ABSOLUTE, m_fileId.m_strAbsoluteDir);
    DDX_Text(pDX, IDC_ZK_IDF_RELATIVE, m_fileId.m_strRelativeDir);
    DDX_Text(pDX, IDC_ZK_IDF_URL, m_fileId.m_strURL);
    DDX_Radio(pDX, IDC_ZK_IDF_TRY_ABSOLUTE, m_fileId.m_nTryFirst);
}

BOOL CZKIdentifyFileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CZKIdentifyFileDlg::OnBrowse()
{
    // What the user typed or chose so far survives the browsed file being
    // shown: the controls are read before they are written again.
    if (!UpdateData(TRUE))
        return;
    const CString& strExt = m_fileId.m_strExtension;
    CString strFileName = strExt.IsEmpty() ? CString("*.*") : "*." + strExt;
    CString strPathName;
    if (BrowseForFile(strExt.IsEmpty() ? NULL : (LPCTSTR)strExt, strFileName, ZKBrowseFlags(::GetVersion()),
                      ZKBrowseFilter(strExt), strPathName) != IDOK)
        return;
    // Cancelling returned above, so the identifier then keeps what UpdateData read from the
    // controls.
    ZKApplyBrowsedPath(m_fileId, strPathName, m_strBaseDir);
    UpdateData(FALSE);
}

INT_PTR CZKIdentifyFileDlg::BrowseForFile(LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                          LPCTSTR lpszFilter, CString& strPathName)
{
    // No parent: the open-file dialog belongs to the application's window.
    CFileDialog dlg(TRUE, lpszDefExt, lpszFileName, dwFlags, lpszFilter, NULL);
    INT_PTR nResult = dlg.DoModal();
    if (nResult == IDOK)
        strPathName = dlg.GetPathName();
    return nResult;
}
