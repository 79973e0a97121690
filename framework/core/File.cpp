/*
 * Gives disk files and memory blocks one interface for reading, writing and seeking. The disk
 * version passes each request to Win32 and turns a failure into a CFileException carrying the
 * system error and the path, while Open reports its failure by return value. Its handle, close
 * flag and path are set together by Open and reset together by Close and Abort. The memory version
 * keeps a position, a file size and a buffer size; the file size never exceeds the buffer size,
 * but the position may lie past the end until a write fills the gap.
 */
#include "framework/core/File.h"

#include <stdlib.h>
#include <string.h>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

BOOL AFXAPI AfxFullPath(LPTSTR lpszPathOut, LPCTSTR lpszFileIn)
{
    // A size at or past the buffer's means nothing was written.
    DWORD nFull = lpszFileIn != NULL ? GetFullPathNameA(lpszFileIn, MAX_PATH, lpszPathOut, NULL) : 0;
    if (nFull == 0 || nFull >= MAX_PATH)
    {
        *lpszPathOut = '\0';
        return FALSE;
    }
    return TRUE;
}

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// The handle stays the caller's as far as the destructor goes, but an explicit Close or Abort, or
// a new Open, does close it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
    // Open fills this in on failure, and the throw then copies it. No handle is held at that
    // point, so nothing is left to release although the destructor won't run.
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        throw e;
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

// Translates the framework's flags into CreateFile arguments. The access mode is in the low two
// bits and the sharing mode in bits 4 to 6; the type flags are not looked at.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // A file still open is closed, never leaked with its sharing locks.
    Abort();

    char szFullPath[MAX_PATH];
    // The full path is stored so that later messages and GetFilePath don't depend on the current
    // directory. If it can't be formed, the name is kept as given.
    m_strFileName = AfxFullPath(szFullPath, lpszFileName) ? szFullPath : lpszFileName;

    DWORD dwAccess = 0;
    switch (nOpenFlags & 3)
    {
    case modeRead: dwAccess = GENERIC_READ; break;
    case modeWrite: dwAccess = GENERIC_WRITE; break;
    default: dwAccess = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD dwShareMode = 0;
    switch (nOpenFlags & 0x70)
    {
    case shareDenyWrite: dwShareMode = FILE_SHARE_READ; break;
    case shareDenyRead: dwShareMode = FILE_SHARE_WRITE; break;
    case shareDenyNone: dwShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    // Both shareCompat (0) and shareExclusive (0x10) end up here and let nobody else open the
    // file.
    default: dwShareMode = 0; break;
    }
    // The third member makes the handle inheritable by child processes unless modeNoInherit is
    // set.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, (nOpenFlags & modeNoInherit) == 0};
    DWORD dwCreateFlag = OPEN_EXISTING;
    // modeNoTruncate matters only together with modeCreate: the pair opens an existing file with
    // its contents kept or creates a missing one, while modeCreate alone empties an existing file.
    if (nOpenFlags & modeCreate)
        dwCreateFlag = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

    HANDLE hFile = ::CreateFileA(lpszFileName, dwAccess, dwShareMode, &sa, dwCreateFlag,
                                 FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        if (pError != NULL)
        {
            // Read first, because the string assignments below could change the thread's last
            // error.
            LONG lOsError = (LONG)::GetLastError();
            pError->m_lOsError = lOsError;
            pError->m_cause = CFileException::OsErrorToException(lOsError);
            pError->m_strFileName = lpszFileName;
        }
        m_strFileName.Empty();
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// Takes what follows the last separator, so "C:\a\b.txt" gives "b.txt". The colon counts as one
// too, which handles a drive-relative name such as "C:b.txt".
CString CFile::GetFileName() const
{
    CString strPath = GetFilePath();
    int nSep = -1;
    for (int i = 0; i < strPath.GetLength(); i++)
        if (strPath[i] == '\\' || strPath[i] == '/' || strPath[i] == ':')
            nSep = i;
    return nSep < 0 ? strPath : strPath.Mid(nSep + 1);
}

// Only the last extension is dropped: "a.tar.gz" becomes "a.tar".
CString CFile::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind('.');
    return nDot < 0 ? strName : strName.Left(nDot);
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

namespace
{
void FillStatus(const WIN32_FILE_ATTRIBUTE_DATA& data, CFileStatus& rStatus)
{
    rStatus.m_ctime = data.ftCreationTime;
    rStatus.m_atime = data.ftLastAccessTime;
    rStatus.m_mtime = data.ftLastWriteTime;
    // The size comes in two 32-bit halves. The high half is widened before the shift, so high 1
    // and low 5 give 4294967301.
    rStatus.m_size = ((ULONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    // Only the low eight bits fit; these include the CFile::Attribute flags, and higher Windows
    // attributes are dropped.
    rStatus.m_attribute = (BYTE)data.dwFileAttributes;
}
} // namespace

// Asks the open handle rather than the path. Without a handle, as in a CMemFile, it returns FALSE
// with just the name filled in.
BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    memset(&rStatus, 0, sizeof(rStatus));
    lstrcpynA(rStatus.m_szFullName, m_strFileName, MAX_PATH);
    if (m_hFile == hFileNull)
        return FALSE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    // Repacked in the member order of the by-name structure, so that FillStatus serves both forms
    // of GetStatus.
    WIN32_FILE_ATTRIBUTE_DATA data = {info.dwFileAttributes, info.ftCreationTime, info.ftLastAccessTime,
                                      info.ftLastWriteTime, info.nFileSizeHigh, info.nFileSizeLow};
    FillStatus(data, rStatus);
    return TRUE;
}

BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    // By attributes rather than by a directory search, so that a name with
    // wildcards never matches some other file.
    memset(&rStatus, 0, sizeof(rStatus));
    if (lpszFileName == NULL || *lpszFileName == '\0')
        return FALSE;
    if (!AfxFullPath(rStatus.m_szFullName, lpszFileName))
        lstrcpynA(rStatus.m_szFullName, lpszFileName, MAX_PATH);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data))
        return FALSE;
    FillStatus(data, rStatus);
    return TRUE;
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!::MoveFileA(lpszOldName, lpszNewName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!::DeleteFileA(lpszFileName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}

ULONGLONG CFile::GetPosition() const
{
    // Moving by zero from the current position changes nothing and reports where the file pointer
    // is.
    LARGE_INTEGER zero = {};
    LARGE_INTEGER pos;
    if (!::SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)pos.QuadPart;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    static const DWORD s_methods[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
    LARGE_INTEGER off;
    off.QuadPart = lOff;
    LARGE_INTEGER pos;
    // The range check must come first, since it keeps a bad nFrom from indexing past s_methods. It
    // is reported as ERROR_SEEK, which maps to badSeek, because no system call has set an error.
    if (nFrom > end || !::SetFilePointerEx(m_hFile, off, &pos, s_methods[nFrom]))
        CFileException::ThrowOsError(nFrom > end ? ERROR_SEEK : (LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)pos.QuadPart;
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(m_hFile, &size))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)size.QuadPart;
}

// SetEndOfFile cuts or extends at the file pointer, so the pointer has to be moved first. It stays
// at the new end afterwards, unlike in CMemFile.
void CFile::SetLength(ULONGLONG dwNewLen)
{
    Seek((LONGLONG)dwNewLen, begin);
    if (!::SetEndOfFile(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD nRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &nRead, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (UINT)nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD nWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &nWritten, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // A write that succeeds but falls short is treated as a full disk. There is no system error to
    // report, hence the -1.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Close()
{
    // The error code and name are saved and the members reset before anything is thrown, so the
    // object is already closed when the exception leaves and the destructor won't close the handle
    // again.
    BOOL bError = FALSE;
    if (m_hFile != hFileNull)
        bError = !::CloseHandle(m_hFile);
    LONG lOsError = bError ? (LONG)::GetLastError() : 0;
    CString strName = m_strFileName;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (bError)
        CFileException::ThrowOsError(lOsError, strName);
}

// Used by Open and the destructor because it ignores a failing CloseHandle, where Close would
// throw.
void CFile::Abort()
{
    if (m_hFile != hFileNull)
        ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL),
      m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL), m_bAutoDelete(TRUE)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        free(m_lpBuffer);
}

// Frees a buffer the object owns, then borrows the caller's. With nGrowBytes 0 the whole buffer
// counts as file content ready to read; otherwise the file starts empty and writes fill the buffer
// from its start.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        free(m_lpBuffer);
    m_lpBuffer = lpBuffer;
    m_nBufferSize = nBufferSize;
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_nPosition = 0;
    m_nGrowBytes = nGrowBytes;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = NULL;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    // The object no longer holds a borrowed block, so a buffer it allocates in later writes is its
    // own to free.
    m_bAutoDelete = TRUE;
    return lpBuffer;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_nPosition;
}

// Positions past the end are allowed: Read then returns 0, and Write fills the gap. A negative
// result or unknown nFrom throws with the position unchanged.
ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG nBase = nFrom == begin ? 0 : nFrom == current ? (LONGLONG)m_nPosition : (LONGLONG)m_nFileSize;
    LONGLONG nNewPos = nBase + lOff;
    if (nFrom > end || nNewPos < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = (SIZE_T)nNewPos;
    return m_nPosition;
}

ULONGLONG CMemFile::GetLength() const
{
    return m_nFileSize;
}

// Growing comes first so that the zero fill stays inside the buffer, and so that a failed
// allocation leaves size and position as they were. Shrinking keeps the buffer and pulls the
// position back only if it lies past the new end.
void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    if (dwNewLen > m_nBufferSize)
        GrowFile((SIZE_T)dwNewLen);
    if (dwNewLen > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, (SIZE_T)dwNewLen - m_nFileSize);
    if (dwNewLen < m_nPosition)
        m_nPosition = (SIZE_T)dwNewLen;
    m_nFileSize = (SIZE_T)dwNewLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    if (m_nPosition >= m_nFileSize || nCount == 0)
        return 0;
    SIZE_T nRead = m_nFileSize - m_nPosition;
    if (nRead > nCount)
        nRead = nCount;
    memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return (UINT)nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    SIZE_T nEnd = m_nPosition + nCount;
    if (nEnd > m_nBufferSize)
        GrowFile(nEnd);
    // Clears the gap left by a seek past the end, as the buffer may hold old or uninitialized
    // bytes there. With 10 bytes in the file, writing 5 at position 20 zeroes bytes 10 to 19 and
    // makes the size 25.
    if (m_nPosition > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = nEnd;
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

void CMemFile::GrowFile(SIZE_T dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    // Without a growth step the buffer is fixed in size, so needing more room is reported as
    // running out of memory.
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    // Doubling keeps a long run of small writes linear.
    SIZE_T nNewBufferSize = (dwNewLen + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    // With a step of 1024 and a full 2048-byte buffer, needing 2049 bytes rounds up to 3072, and
    // doubling raises that to 4096.
    if (nNewBufferSize < m_nBufferSize * 2)
        nNewBufferSize = m_nBufferSize * 2;
    BYTE* lpNew = (BYTE*)realloc(m_lpBuffer, nNewBufferSize);
    // A failed realloc leaves the old block intact, and m_lpBuffer still points to it, so the
    // contents survive the exception.
    if (lpNew == NULL)
        AfxThrowMemoryException();
    m_lpBuffer = lpNew;
    m_nBufferSize = nNewBufferSize;
}

void CMemFile::Flush() {}

// Closing discards the contents: an owned buffer is freed and a borrowed one just let go. Call
// Detach first to keep the data of an owned buffer.
void CMemFile::Close()
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        free(m_lpBuffer);
    m_lpBuffer = NULL;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
}

void CMemFile::Abort()
{
    Close();
}
