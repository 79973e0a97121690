/*
 * Keeps a document's views, path, title and modified flag, and loads and saves its contents
 * through an archive. The save commands end in DoSave, which settles the file name and calls
 * OnSaveDocument; that one opens the file, runs Serialize and releases the file. With
 * m_bAutoDelete set the document owns itself: when its last view leaves, OnChangedViewList calls
 * OnCloseDocument, which deletes it. Callers of RemoveView and OnCloseDocument must therefore not
 * count on the document afterwards.
 */
#include "framework/ui/Document.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/UserException.h"
#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"
#include <commdlg.h>
#include <exception>
#include <new>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() : m_bAutoDelete(TRUE), m_pDocTemplate(NULL), m_bModified(FALSE)
{
}

CDocument::~CDocument()
{
    // Views that outlive the document must not keep a pointer to it.
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != NULL;)
        ((CView*)m_viewList.GetNext(pos))->m_pDocument = NULL;
    if (m_pDocTemplate != NULL)
        m_pDocTemplate->RemoveDocument(this);
}

namespace
{
void UpdateFrameTitles(const CPtrList& views)
{
    // A frame that holds several of the views is updated once for each of them; views without a
    // frame are skipped.
    for (POSITION pos = views.GetHeadPosition(); pos != NULL;)
    {
        CView* pView = (CView*)views.GetNext(pos);
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameTitles(m_viewList);
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    char szFull[MAX_PATH];
    // Throws before a member has changed, so path and title still match each other.
    if (!AfxFullPath(szFull, lpszPathName))
        AfxThrowFileException(CFileException::badPath, ERROR_FILENAME_EXCED_RANGE, lpszPathName);
    m_strPathName = szFull;
    char szTitle[MAX_PATH];
    if (::GetFileTitle(szFull, szTitle, MAX_PATH) != 0)
    {
        // Fallback when the system gives no title: the text after the last backslash. For
        // "C:\data\notes.txt" n is 7 and the title becomes "notes.txt"; without a backslash the
        // whole name is used.
        CString name = m_strPathName;
        int n = name.ReverseFind('\\');
        lstrcpyn(szTitle, n >= 0 ? (LPCTSTR)name.Mid(n + 1) : (LPCTSTR)name, MAX_PATH);
    }
    SetTitle(szTitle);
    if (bAddToMRU)
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

void CDocument::AddView(CView* pView)
{
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    POSITION pos = m_viewList.Find(pView);
    if (pos == NULL)
        return;
    m_viewList.RemoveAt(pos);
    // Cleared before OnChangedViewList, which may delete this document when the last view is gone.
    pView->m_pDocument = NULL;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.IsEmpty() && m_bAutoDelete)
    {
        OnCloseDocument();
        // The document may be deleted by now, so no member may be touched.
        return;
    }
    UpdateFrameTitles(m_viewList);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on first, so a view may leave the list during its own OnUpdate. The
        // sender is skipped; with a NULL pSender every view is updated.
        CView* pView = (CView*)m_viewList.GetNext(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // Without a path the next save asks for a name.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // The document keeps the full path: a file that has none is refused
    // before anything is read or written.
    char szFull[MAX_PATH];
    // The same test as in SetPathName, made early: otherwise a path that is too long would be
    // noticed there only after the file had been written. The result in szFull is not used
    // further.
    if (!AfxFullPath(szFull, lpszFileName))
    {
        if (pError != NULL)
            *pError = CFileException(CFileException::badPath, ERROR_FILENAME_EXCED_RANGE, lpszFileName);
        return NULL;
    }
    // On success the caller owns the file and gives it back through ReleaseFile.
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError))
    {
        delete pFile;
        return NULL;
    }
    return pFile;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    // Close may throw: then the file is deleted by the caller's abort path.
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    // The file is opened before DeleteContents, so a missing or locked file does not cost the
    // present contents.
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (pFile == NULL)
    {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    BOOL bWasModified = IsModified();
    DeleteContents();
    // The document counts as modified while it is being read; the flag is cleared only after the
    // file has closed without error.
    SetModifiedFlag();
    try
    {
        CWaitCursor wait;
        // An empty file holds no archive: it is not read at all.
        if (pFile->GetLength() != 0)
        {
            // If Serialize throws, the archive is destroyed during unwinding, and bNoFlushOnDelete
            // keeps its destructor from working on the file then.
            CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
            loadArchive.m_pDocument = this;
            Serialize(loadArchive);
            loadArchive.Close();
        }
        ReleaseFile(pFile, FALSE);
    }
    catch (CException& e)
    {
        ReleaseFile(pFile, TRUE);
        // Drops whatever objects were read before the error.
        DeleteContents();
        SetModifiedFlag(bWasModified);
        ReportSaveLoadException(lpszPathName, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    catch (std::bad_alloc&)
    {
        // bad_alloc does not derive from CException and needs its own handler; the
        // CMemoryException made here selects the out of memory message.
        ReleaseFile(pFile, TRUE);
        DeleteContents();
        SetModifiedFlag(bWasModified);
        CMemoryException e;
        ReportSaveLoadException(lpszPathName, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (pFile == NULL)
    {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try
    {
        CWaitCursor wait;
        {
            // The inner block ends the archive's life before ReleaseFile deletes the file it
            // points to.
            CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
            saveArchive.m_pDocument = this;
            Serialize(saveArchive);
            // Writes out the buffered data. The destructor would not do it because of
            // bNoFlushOnDelete, and an error has to surface here, where it can be caught.
            saveArchive.Close();
        }
        ReleaseFile(pFile, FALSE);
    }
    catch (CException& e)
    {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    catch (std::bad_alloc&)
    {
        ReleaseFile(pFile, TRUE);
        CMemoryException e;
        ReportSaveLoadException(lpszPathName, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    // Reached only after both archive and file have closed, so a disk that fills up at the last
    // moment leaves the document modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    // The default stays for a NULL exception and for causes not listed below.
    UINT nIDP = nIDPDefault;
    if (e != NULL)
    {
        if (e->IsKindOf(RUNTIME_CLASS(CUserException)))
            return;                          // the user was told already
        if (CArchiveException* pArchiveException = DYNAMIC_DOWNCAST(CArchiveException, e))
        {
            switch (pArchiveException->m_cause)
            {
            case CArchiveException::badSchema:
            case CArchiveException::badClass:
            case CArchiveException::badIndex:
            case CArchiveException::endOfFile:
                nIDP = AFX_IDP_FAILED_INVALID_FORMAT;
                break;
            default:
                break;
            }
        }
        else if (CFileException* pFileException = DYNAMIC_DOWNCAST(CFileException, e))
        {
            switch (pFileException->m_cause)
            {
            case CFileException::fileNotFound:
            case CFileException::badPath:
                nIDP = AFX_IDP_FAILED_INVALID_PATH;
                break;
            case CFileException::diskFull:
                nIDP = AFX_IDP_FAILED_DISK_FULL;
                break;
            case CFileException::accessDenied:
            case CFileException::sharingViolation:
                // The same cause gives different texts by direction: a sharing violation reports
                // failed write access when saving and failed read access when loading.
                nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
                break;
            case CFileException::endOfFile:
                nIDP = AFX_IDP_FAILED_INVALID_FORMAT;
                break;
            case CFileException::hardIO:
                nIDP = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
                break;
            default:
                break;
            }
        }
        else if (e->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        {
            nIDP = AFX_IDP_FAILED_MEMORY_ALLOC;
        }
    }
    CString prompt;
    AfxFormatString1(prompt, nIDP, lpszPathName);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDP);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    return SaveModified();
}

// TRUE means the caller may go on: nothing was modified, the save worked, or the user chose No, in
// which case the modified flag stays set. FALSE stands for Cancel and for a save that failed or
// was abandoned in the file prompt.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    // A document that was never saved has no path and is named by its title.
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    // INVALID_FILE_ATTRIBUTES has all bits set, the read-only bit included, so it is ruled out
    // before that bit is tested. A file that has vanished is thus written again under its old name
    // instead of causing a prompt.
    DWORD dwAttrib = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(m_strPathName);
    // No name yet, or a file we may not write: ask for a name.
    if (m_strPathName.IsEmpty() || (dwAttrib != INVALID_FILE_ATTRIBUTES && (dwAttrib & FILE_ATTRIBUTE_READONLY)))
        return DoSave(NULL);
    return DoSave(m_strPathName);
}

// An empty or NULL path asks the user for a name. With bReplace the document takes over the name
// it was saved under; without it a copy is written and path and title stay.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName;
    if (newName.IsEmpty())
    {
        CDocTemplate* pTemplate = GetDocTemplate();
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty())
        {
            newName = m_strTitle;
            // A title is no file name: cut it at the first character that cannot be in one.
            int iBad = newName.FindOneOf(" #%;/\\");
            // The title "Plan 3/4" is cut at the space, index 4, to "Plan"; with the filter
            // extension ".txt" the prompt proposes "Plan.txt".
            if (iBad != -1)
                newName = newName.Left(iBad);
            CString strExt;
            if (pTemplate != NULL && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty())
                newName += strExt;
        }
        CWinApp* pApp = AfxGetApp();
        // newName goes in as the proposal and comes back as the user's choice. Cancelling gives
        // FALSE, which SaveModified passes on, so a pending close stops too.
        if (pApp == NULL ||
            !pApp->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                    OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, pTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    if (!OnSaveDocument(newName))
    {
        // A file made by Save As that could not be written is not left behind half-written.
        if (lpszPathName == NULL)
            ::DeleteFile(newName);
        return FALSE;
    }
    // Done after writing, so a failed save does not change the document's name.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;      // the last view going must not delete the document here
    while (!m_viewList.IsEmpty())
    {
        // The head is read anew each round because destroying one frame can remove several views
        // at once. Each round takes at least this view off the list, so the loop ends.
        CView* pView = (CView*)m_viewList.GetHead();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL)
            pFrame->DestroyWindow();
        else
            pView->DestroyWindow();
        // A view that outlived its window leaves the list here.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView)
            RemoveView(pView);
    }
    m_bAutoDelete = bAutoDelete;
    // Called here because a virtual call from the destructor would no longer reach a derived
    // class's override.
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    // May delete the document, so nothing may follow this call.
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    // The result can be dropped: OnSaveDocument reports its own failures.
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // NULL forces the prompt even for a document with a path, which is then the proposed name.
    DoSave(NULL);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first; a command they do not take goes on to the template,
    // if there is one.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != NULL && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
