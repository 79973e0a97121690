/*
 * Declares a small exception hierarchy in which a handler can catch the common base and still get
 * the right message through the virtual GetErrorMessage. The file and archive kinds add a numeric
 * cause and a name, which their messages are built from. The free functions at the end let other
 * code throw each kind without constructing it.
 */
#pragma once
// The exception family. Exceptions are thrown by value and caught by
// reference (catch (CArchiveException& e)), so nothing is leaked however they
// are caught.

#include "framework/core/Object.h"
#include "framework/core/String.h"

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException() {}
    // Throwing a named object by value needs a usable copy constructor. The base holds no fields,
    // so there is nothing to carry over.
    CException(const CException&) : CObject() {}
    CException& operator=(const CException&) { return *this; }
    virtual ~CException() {}

    // Copies a message for the user into lpszError; FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
};

class CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    // The values are positions in the message table of GetErrorMessage, so their order matters.
    enum
    {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszArchiveName = NULL);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;

    static int PASCAL OsErrorToException(LONG lOsError);
    [[noreturn]] static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);

    int m_cause;
    // The Windows error code, or -1 by default when the failure did not come from a system call.
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none,
        generic,
        // Raised for writing to an archive that is being read; writeOnly is the reverse case.
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = NULL);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;

    int m_cause;
    CString m_strFileName;
};

// Because these never return, a caller needs no return statement or fallback value after them.
[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);
[[noreturn]] void AFXAPI AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = NULL);
