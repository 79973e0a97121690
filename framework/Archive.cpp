/*
 * Moves bytes between a CFile and a buffer, and builds numbers, strings and whole object graphs on
 * top of that. Classes and objects share one numbering that starts at 1: the writer keeps it in
 * m_storeMap, the reader in m_loadArray, and both must take numbers at the same moments or later
 * references point to the wrong entry. WriteObject and ReadObjectTagged call an object's
 * Serialize, which comes back here for its members, so both are recursive. An archive either loads
 * or stores for its whole life, and Close or the destructor must run before stored bytes are sure
 * to reach the file.
 */
#include "framework/Archive.h"

#include <new>

namespace
{
// Tags of the object stream.
const WORD wNullTag = 0;
// The tags sit at the edges of the 16-bit range, so short indexes must stay below 0x7FFF: as an
// object that value would read as wBigObjectTag, and with the class bit set it would become
// 0xFFFF, the tag of a new class.
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
const WORD wBigObjectTag = 0x7FFF;
const DWORD dwBigClassTag = 0x80000000;
// Keeps bit 31 of a long index free for dwBigClassTag.
const DWORD nMaxMapCount = 0x3FFFFFFE;
const UINT nMaxClassNameLength = 64;
} // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_nMode(nMode), m_pFile(pFile), m_nObjectSchema((UINT)-1), m_nMapCount(1)
{
    if (nBufSize < 128)
        nBufSize = 128;
    m_nBufSize = (UINT)nBufSize;
    m_bUserBuf = lpBuf != NULL;
    m_lpBufStart = m_bUserBuf ? (BYTE*)lpBuf : new BYTE[m_nBufSize];
    m_lpBufCur = m_lpBufStart;
    // Loading starts with an empty buffer; storing with all of it free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    // Entry 0 is the null object, so the first class read gets index 1, as m_nMapCount gives it
    // when storing.
    if (IsLoading())
        m_loadArray.push_back(CLoadEntry{NULL, FALSE});
}

CArchive::~CArchive()
{
    // Runs during unwinding too: a failure to write the rest is dropped here,
    // Close reports it.
    if (m_pFile != NULL && IsStoring() && !(m_nMode & bNoFlushOnDelete))
    {
        try
        {
            Flush();
        }
        catch (...)
        {
        }
    }
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
}

UINT CArchive::GetObjectSchema()
{
    // Answered once per object, as the framework does.
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1;
    return nResult;
}

// After Close or Abort there is no file to name, so the exception then carries no path.
void CArchive::Fail(int cause)
{
    throw CArchiveException(cause, m_pFile != NULL ? (LPCTSTR)m_pFile->GetFilePath() : NULL);
}

void CArchive::CheckLoading()
{
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
}

void CArchive::CheckStoring()
{
    if (IsLoading())
        Fail(CArchiveException::readOnly);
}

// Copies piecewise and refills the buffer whenever it runs dry. Running out of file is no error
// here: the caller must compare the returned count with what it asked for.
UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    BYTE* pOut = (BYTE*)lpBuf;
    UINT nTotal = 0;
    while (nMax > 0)
    {
        if (m_lpBufCur == m_lpBufMax)
        {
            UINT nRead = m_pFile->Read(m_lpBufStart, m_nBufSize);
            m_lpBufCur = m_lpBufStart;
            m_lpBufMax = m_lpBufStart + nRead;
            if (nRead == 0)
                break;
        }
        UINT n = (UINT)(m_lpBufMax - m_lpBufCur);
        if (n > nMax)
            n = nMax;
        memcpy(pOut, m_lpBufCur, n);
        m_lpBufCur += n;
        pOut += n;
        nTotal += n;
        nMax -= n;
    }
    return nTotal;
}

// A full buffer is written at once, so there is room at the top of each pass and the loop always
// advances. With 4000 of 4096 bytes used, writing 200 copies 96, writes the buffer out and puts
// the other 104 at its start.
void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    const BYTE* pIn = (const BYTE*)lpBuf;
    while (nMax > 0)
    {
        UINT n = (UINT)(m_lpBufMax - m_lpBufCur);
        if (n > nMax)
            n = nMax;
        memcpy(m_lpBufCur, pIn, n);
        m_lpBufCur += n;
        pIn += n;
        nMax -= n;
        if (m_lpBufCur == m_lpBufMax)
        {
            m_pFile->Write(m_lpBufStart, m_nBufSize);
            m_lpBufCur = m_lpBufStart;
        }
    }
}

// nBytesNeeded counts only what is missing beyond the buffered bytes. For a DWORD with 1 byte left
// it is 3: that byte moves to the front and reading goes on until at least 4 are there. The file
// may deliver more, up to the free room, which later reads then use. The buffer holds at least 128
// bytes, so a primitive always fits.
void CArchive::FillBuffer(UINT nBytesNeeded)
{
    CheckLoading();
    UINT nHave = (UINT)(m_lpBufMax - m_lpBufCur);
    if (nHave > 0 && m_lpBufCur != m_lpBufStart)
        memmove(m_lpBufStart, m_lpBufCur, nHave);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nHave;
    UINT nWanted = nHave + nBytesNeeded;
    while (nHave < nWanted)
    {
        UINT nRead = m_pFile->Read(m_lpBufMax, m_nBufSize - nHave);
        if (nRead == 0)
            Fail(CArchiveException::endOfFile);
        nHave += nRead;
        m_lpBufMax += nRead;
    }
}

// The file position is already past the buffered bytes, so these are added to the rest of the
// file. With 100 bytes buffered, a length of 5000 and a position of 4096, 1004 bytes are left.
void CArchive::CheckAvailable(ULONGLONG nBytes)
{
    CheckLoading();
    ULONGLONG nBuffered = (ULONGLONG)(m_lpBufMax - m_lpBufCur);
    if (nBytes <= nBuffered)
        return;
    ULONGLONG nLength = m_pFile->GetLength();
    ULONGLONG nPosition = m_pFile->GetPosition();
    ULONGLONG nLeft = nBuffered + (nLength > nPosition ? nLength - nPosition : 0);
    if (nBytes > nLeft)
        Fail(CArchiveException::endOfFile);
}

// When loading, a buffer of 4096 bytes of which 100 were used moves the file back by 3996. When
// storing, only the filled part is written.
void CArchive::Flush()
{
    if (IsLoading())
    {
        // Give back what was read ahead, so the file stands after the last field read.
        if (m_lpBufMax != m_lpBufCur)
            m_pFile->Seek(-(LONGLONG)(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax;
    }
    else if (m_lpBufCur != m_lpBufStart)
    {
        m_pFile->Write(m_lpBufStart, (UINT)(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
}

// If Flush throws, m_pFile stays set and the destructor tries once more, this time without
// reporting a failure.
void CArchive::Close()
{
    Flush();
    m_pFile = NULL;
}

// Clearing m_pFile also keeps the destructor from flushing. A loading file is left where the
// read-ahead ended.
void CArchive::Abort()
{
    m_lpBufCur = IsLoading() ? m_lpBufMax : m_lpBufStart;
    m_pFile = NULL;
}

void CArchive::WriteCount(DWORD dwCount)
{
    // 0xFFFF itself needs the long form, since as a WORD it announces the DWORD.
    if (dwCount < 0xFFFF)
        *this << (WORD)dwCount;
    else
        *this << (WORD)0xFFFF << dwCount;
}

DWORD CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

CArchive& AFXAPI operator<<(CArchive& ar, const CString& string)
{
    DWORD n = (DWORD)string.GetLength();
    // The WORD form ends below 0xFFFE because ReadStringLength takes 0xFFFE as the mark of 16-bit
    // characters. A length of 254 takes one byte, 255 takes three and 0xFFFE takes seven.
    if (n < 255)
        ar << (BYTE)n;
    else if (n < 0xFFFE)
        ar << (BYTE)0xFF << (WORD)n;
    else
        ar << (BYTE)0xFF << (WORD)0xFFFF << n;
    ar.Write((LPCTSTR)string, n);
    return ar;
}

namespace
{
// BYTE below 255; else WORD below 0xFFFF; else DWORD. A WORD 0xFFFE announces
// 16-bit characters, whose length follows by the same rules.
DWORD ReadStringLength(CArchive& ar, UINT& nCharSize)
{
    nCharSize = 1;
    BYTE bLength;
    ar >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength;
    ar >> wLength;
    if (wLength == 0xFFFE)
    {
        // The length starts over with a BYTE after the mark and counts characters, not bytes.
        nCharSize = 2;
        ar >> bLength;
        if (bLength < 0xFF)
            return bLength;
        ar >> wLength;
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength;
    ar >> dwLength;
    return dwLength;
}
} // namespace

CArchive& AFXAPI operator>>(CArchive& ar, CString& string)
{
    UINT nCharSize;
    DWORD nLength = ReadStringLength(ar, nCharSize);
    // Checked before the buffers below are allocated, so a damaged length fails here instead of
    // asking for a huge block.
    ar.CheckAvailable((ULONGLONG)nLength * nCharSize);
    // Keeps the length within an int and, for 16-bit characters, nLength * 2 within a DWORD.
    if (nLength > 0x7FFFFFFF / nCharSize)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (nCharSize == 1)
    {
        CString strRead;
        LPSTR p = strRead.GetBufferSetLength((int)nLength);
        if (ar.Read(p, nLength) != nLength)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        // The target is assigned only after a full read, so a short file leaves it as it was.
        string = std::move(strRead);
    }
    else
    {
        std::vector<WCHAR> wide(nLength);
        if (nLength > 0 && ar.Read(wide.data(), nLength * 2) != nLength * 2)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        string = CString(wide.data(), (int)nLength);
    }
    return ar;
}

// The first use of a class writes its schema and name and takes a number; later uses write only
// that number with the class bit, so class 1 becomes 0x8001. Schema 0xFFFF marks a class that
// cannot be stored.
void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF)
        Fail(CArchiveException::badClass);
    auto found = m_storeMap.find(pClassRef);
    if (found != m_storeMap.end())
    {
        DWORD nIndex = found->second;
        if (nIndex < wBigObjectTag)
            *this << (WORD)(wClassTag | nIndex);
        else
            *this << wBigObjectTag << (DWORD)(dwBigClassTag | nIndex);
        return;
    }
    size_t nLen = strlen(pClassRef->m_lpszClassName);
    if (nLen >= nMaxClassNameLength)
        Fail(CArchiveException::badClass);
    if (m_nMapCount >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    *this << wNewClassTag << (WORD)pClassRef->m_wSchema << (WORD)nLen;
    Write(pClassRef->m_lpszClassName, (UINT)nLen);
    m_storeMap[pClassRef] = m_nMapCount++;
}

// Objects are recognised by address, so each must stay alive until storing ends: another object
// later created at the same address would be written as a reference to the first.
void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (pOb == NULL)
    {
        *this << wNullTag;
        return;
    }
    auto found = m_storeMap.find(pOb);
    if (found != m_storeMap.end())
    {
        DWORD nIndex = found->second;
        if (nIndex < wBigObjectTag)
            *this << (WORD)nIndex;
        else
            *this << wBigObjectTag << nIndex;
        return;
    }
    // The class comes first and may take a number of its own. The first object of a class gets
    // class 1 and object 2; a second one reuses class 1 and becomes object 3.
    WriteClass(pOb->GetRuntimeClass());
    if (m_nMapCount >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    // The index is taken before the body, so the body may refer to the object.
    m_storeMap[pOb] = m_nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// Answers a class, or NULL with the object's index in pObTag when the stream holds a reference or
// null instead. A caller that passes no pObTag accepts classes only.
CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    WORD wTag;
    *this >> wTag;

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag)
    {
        WORD wSchema, nLen;
        *this >> wSchema >> nLen;
        // At most 63 characters, which leaves room for the terminating zero.
        if (nLen >= nMaxClassNameLength)
            Fail(CArchiveException::badClass);
        char szClassName[nMaxClassNameLength];
        if (Read(szClassName, nLen) != nLen)
            Fail(CArchiveException::endOfFile);
        szClassName[nLen] = '\0';
        // An embedded zero must not shorten the name into another class's.
        pClassRef = strlen(szClassName) == nLen ? CRuntimeClass::FromName(szClassName) : NULL;
        if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF || pClassRef->m_pfnCreateObject == NULL)
            Fail(CArchiveException::badClass);
        // Only the exact schema is accepted, so later uses of the class can take the schema from
        // the class itself.
        if (wSchema != pClassRef->m_wSchema)
            Fail(CArchiveException::badSchema);
        if (m_loadArray.size() >= nMaxMapCount)
            Fail(CArchiveException::badIndex);
        m_loadArray.push_back(CLoadEntry{pClassRef, TRUE});
        nSchema = wSchema;
    }
    else
    {
        // Short tags are widened to the long form, so one test serves both: 0x8003 becomes
        // 0x80000003, a class, while 0x0005 stays 5, an object.
        DWORD obTag;
        if (wTag == wBigObjectTag)
            *this >> obTag;
        else
            obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
        if (!(obTag & dwBigClassTag))
        {
            // An object index where only a class may stand.
            if (pObTag == NULL)
                Fail(CArchiveException::badIndex);
            *pObTag = obTag;
            return NULL;
        }
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        // The entry must be a class, or the cast below would treat an object as a CRuntimeClass.
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].bClass)
            Fail(CArchiveException::badIndex);
        pClassRef = (CRuntimeClass*)m_loadArray[nClassIndex].p;
        nSchema = pClassRef->m_wSchema;
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        Fail(CArchiveException::badClass);
    if (pSchema != NULL)
        *pSchema = nSchema;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    return ReadObjectTagged(pClassRefRequested, FALSE);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested)
{
    return ReadObjectTagged(pClassRefRequested, TRUE);
}

// Either resolves a reference to an earlier object or creates a new one and reads its body. On
// failure the new object is deleted and the exception goes on to the caller.
CObject* CArchive::ReadObjectTagged(const CRuntimeClass* pClassRefRequested, BOOL bOwned)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (pClassRef == NULL)
    {
        // Index 0 is the null object, which owners may receive too.
        if (obTag == 0)
            return NULL;
        // A class index, an object deleted after a failed body, or (for an
        // owner) any earlier object cannot stand here.
        if (bOwned || obTag >= m_loadArray.size() || m_loadArray[obTag].bClass || m_loadArray[obTag].p == NULL)
            Fail(CArchiveException::badIndex);
        CObject* pOb = (CObject*)m_loadArray[obTag].p;
        if (pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            Fail(CArchiveException::badClass);
        return pOb;
    }

    if (m_loadArray.size() >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    CObject* pOb = NULL;
    try
    {
        // Room for the entry first, so that recording it cannot fail and leak the object.
        if (m_loadArray.size() == m_loadArray.capacity())
            m_loadArray.reserve(m_loadArray.size() * 2 + 16);
        pOb = pClassRef->CreateObject();
    }
    catch (const std::bad_alloc&)
    {
        pOb = NULL;
    }
    if (pOb == NULL)
        AfxThrowMemoryException();

    // Recorded before the body is read, as WriteObject does, so the body can refer back to its own
    // object and nested objects get the following numbers.
    size_t nIndex = m_loadArray.size();
    m_loadArray.push_back(CLoadEntry{pOb, FALSE});
    // Reading a nested object overwrites the schema, so the outer object's value is put back on
    // each way out.
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    bool bOutOfMemory = false;
    try
    {
        pOb->Serialize(*this);
    }
    catch (const std::bad_alloc&)
    {
        // Only noted here; the cleanup follows below and the failure leaves as the framework's
        // memory exception.
        bOutOfMemory = true;
    }
    catch (...)
    {
        // Objects read inside this body belong to it and go with it; nothing
        // may refer to them afterwards.
        for (size_t i = nIndex; i < m_loadArray.size(); i++)
            if (!m_loadArray[i].bClass)
                m_loadArray[i].p = NULL;
        m_nObjectSchema = nSchemaSave;
        delete pOb;
        throw;
    }
    if (bOutOfMemory)
    {
        // Class entries stay, since a class outlives the failed object. Cleared object entries
        // keep their places, so the numbering does not shift.
        for (size_t i = nIndex; i < m_loadArray.size(); i++)
            if (!m_loadArray[i].bClass)
                m_loadArray[i].p = NULL;
        m_nObjectSchema = nSchemaSave;
        delete pOb;
        AfxThrowMemoryException();
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}
