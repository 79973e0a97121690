/*
 * Fills an OPENFILENAME in the constructor, runs the system's open or save dialog on it in
 * DoModal, and then takes the chosen path apart. The structure points into the object's own
 * buffers and strings, so these must stay in place while the dialog runs.
 */
#include "framework/ui/FileDialog.h"
#include "framework/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog)
{
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    m_ofn.lStructSize = sizeof(m_ofn);
    CWnd* pOwner = pParentWnd != NULL ? pParentWnd : AfxGetMainWnd();
    m_ofn.hwndOwner = pOwner != NULL ? pOwner->m_hWnd : NULL;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    if (lpszDefExt != NULL)
    {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    // A longer name is cut to MAX_PATH - 1 characters and still terminated.
    if (lpszFileName != NULL)
        lstrcpyn(m_szFileName, lpszFileName, MAX_PATH);
    if (lpszFilter != NULL)
    {
        m_strFilter = lpszFilter;
        // "Text (*.txt)|*.txt||" ends in two zeros, which is how the dialog finds the end of the
        // list.
        m_strFilter.Replace('|', '\0');
        m_ofn.lpstrFilter = m_strFilter;
    }
}

INT_PTR CFileDialog::DoModal()
{
    // Zero means cancelled or failed; both become IDCANCEL.
    BOOL bResult = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    return bResult ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const
{
    CString path = m_ofn.lpstrFile;
    int n = path.ReverseFind('\\');
    return n >= 0 ? path.Mid(n + 1) : path;
}

CString CFileDialog::GetFileExt() const
{
    // For "a.tar.gz" this gives "gz", while GetFileTitle gives "a.tar".
    CString name = GetFileName();
    int n = name.ReverseFind('.');
    return n >= 0 ? name.Mid(n + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int n = name.ReverseFind('.');
    return n >= 0 ? name.Left(n) : name;
}
