/*
 * Builds the framework's exceptions and turns them into text for the user. A failed system call
 * comes in as a Windows error code, is reduced to one of the file causes, and travels in the
 * thrown object with the original code and the file name. When a handler asks for the message, the
 * cause picks a format from a table, the file name is filled in, and the result is cut to fit the
 * caller's buffer. The tables are indexed by the cause enums of the header, so the two must stay
 * in the same order.
 */
#include "framework/core/Exception.h"

#include <stdio.h>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace
{
// Shared last step of the messages that have text. The result is FALSE only when there is no
// buffer to fill; a message that had to be cut still gives TRUE.
BOOL CopyMessage(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // Done before the buffer is checked, so the caller's help context is set even when the call
    // returns FALSE.
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    // lstrcpynA counts the terminating null in its limit, so a buffer of 8 receives "Out of " and
    // the null.
    lstrcpynA(lpszError, lpszText, (int)nMaxError);
    return TRUE;
}

// The format may hold at most one %s, since the file name is the only argument. The "No error
// occurred." entries hold none, and the extra argument is then ignored.
BOOL FormatMessageFor(LPCTSTR lpszFormat, const CString& strFileName, LPTSTR lpszError, UINT nMaxError,
                      PUINT pnHelpContext)
{
    CString strText;
    // The cast makes both branches a plain character pointer, which is what a %s in a variable
    // argument list needs; a CString object must not be passed there.
    strText.Format(lpszFormat, strFileName.IsEmpty() ? "an unnamed file" : (LPCTSTR)strFileName);
    return CopyMessage(strText, lpszError, nMaxError, pnHelpContext);
}
} // namespace

// The base has no text of its own, so it leaves an empty string and answers FALSE. Derived classes
// override this to supply a message.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("Unsupported operation was attempted.", lpszError, nMaxError, pnHelpContext);
}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // One entry for each CFileException cause, in enum order. A new cause needs its text at the
    // same position here.
    static const LPCTSTR s_formats[] = {
        "No error occurred.",
        "An unexpected error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an invalid path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An invalid file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s.",
        "A hardware error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "The disk is full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // m_cause is public and may hold any int, so a value outside the table, such as 99 or -1,
    // falls back to generic instead of indexing past the end.
    int cause = m_cause >= 0 && m_cause < (int)(sizeof(s_formats) / sizeof(s_formats[0])) ? m_cause : generic;
    return FormatMessageFor(s_formats[cause], m_strFileName, lpszError, nMaxError, pnHelpContext);
}

// Many Windows codes share one cause, so the mapping can't be reversed; the exact code survives
// only in m_lOsError. An existing file counts as accessDenied, and a code not listed becomes
// generic.
int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError)
    {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_CRC:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return generic;
    }
}

// Callers pass the GetLastError value as an argument, so it is read before any work done here
// could change it.
void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    throw CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    // Indexed by the CArchiveException causes, whose numbers differ from the file ones: endOfFile
    // is 3 here but 14 in CFileException.
    static const LPCTSTR s_formats[] = {
        "No error occurred.",
        "An unexpected error occurred while accessing %s.",
        "An attempt was made to write to %s while reading it.",
        "An unexpected end of file was met while reading %s.",
        "An attempt was made to read from %s while writing it.",
        "%s has an incorrect format.",
        "%s contains an unexpected object.",
        "%s contains an incorrect schema.",
    };
    int cause = m_cause >= 0 && m_cause < (int)(sizeof(s_formats) / sizeof(s_formats[0])) ? m_cause : generic;
    return FormatMessageFor(s_formats[cause], m_strFileName, lpszError, nMaxError, pnHelpContext);
}

void AFXAPI AfxThrowMemoryException()
{
    throw CMemoryException();
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw CNotSupportedException();
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw CFileException(cause, lOsError, lpszFileName);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw CArchiveException(cause, lpszArchiveName);
}
