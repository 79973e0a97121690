/*
 * Moves typed fields, strings and object graphs between memory and a CFile through one buffer.
 * Classes and objects share one index sequence starting at 1: WriteClass and WriteObject number
 * what they write, and ReadClass and ReadObjectTagged must enter the same things in m_loadArray in
 * the same order, or later references resolve wrongly. While storing, a paged table with an
 * overflow map turns an address back into its index. Flush or Close must run before the file is
 * used elsewhere, since the buffer may hold unwritten or read-ahead bytes.
 */
#include "framework/core/Archive.h"

#include <new>

namespace
{
// Tags of the object stream.
const WORD wNullTag = 0;
const WORD wNewClassTag = 0xFFFF;
// A short class tag is this bit plus the index, so class 5 is 0x8005. Short indexes stop at
// 0x7FFE, which keeps the largest such tag at 0xFFFE, clear of wNewClassTag.
const WORD wClassTag = 0x8000;
const WORD wBigObjectTag = 0x7FFF;
const DWORD dwBigClassTag = 0x80000000;
const DWORD nMaxMapCount = 0x3FFFFFFE;
const UINT nMaxClassNameLength = 64;
} // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_nMode(nMode), m_pFile(pFile), m_nObjectSchema((UINT)-1), m_nStorePages(0),
      m_nLastPage(0), m_pLastIndexes(NULL), m_pLastClass(NULL), m_nLastClassIndex(0), m_pStoreBlocks(NULL),
      m_nStoreBlocksLeft(0), m_nMapCount(1), m_nFileLeft(0), m_bFileLeftKnown(FALSE)
{
    // A caller's buffer below the minimum is not used: the archive would write past it.
    if (nBufSize < 128)
    {
        nBufSize = 128;
        lpBuf = NULL;
    }
    m_nBufSize = (UINT)nBufSize;
    m_bUserBuf = lpBuf != NULL;
    m_lpBufStart = m_bUserBuf ? (BYTE*)lpBuf : new BYTE[m_nBufSize];
    m_lpBufCur = m_lpBufStart;
    // Loading starts with an empty buffer; storing with all of it free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    // Index 0 stands for the null object, so the first class read gets index 1, matching the start
    // of m_nMapCount.
    if (IsLoading())
        m_loadArray.push_back(0);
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
    if (m_pStoreBlocks != NULL)
        m_pStoreBlocks->FreeDataChain();
}

UINT CArchive::GetObjectSchema()
{
    // Answered once per object, as the framework does.
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1;
    return nResult;
}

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

UINT CArchive::FileRead(BYTE* lpBuf, UINT nMax)
{
    UINT nRead = m_pFile->Read(lpBuf, nMax);
    if (m_bFileLeftKnown)
        m_nFileLeft = nRead < m_nFileLeft ? m_nFileLeft - nRead : 0;
    return nRead;
}

// Copies from the buffer piece by piece, refilling it when it runs empty. The end of the file is
// no error here, so callers must compare the result with nMax.
UINT CArchive::ReadFromFile(void* lpBuf, UINT nMax)
{
    CheckLoading();
    BYTE* pOut = (BYTE*)lpBuf;
    UINT nTotal = 0;
    while (nMax > 0)
    {
        if (m_lpBufCur == m_lpBufMax)
        {
            UINT nRead = FileRead(m_lpBufStart, m_nBufSize);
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

// On return the buffer has at least one free byte, because a full one is written out at once; this
// keeps n above 0 in the loop. The inline Write therefore sends a write that would exactly fill
// the buffer here.
void CArchive::WriteToFile(const void* lpBuf, UINT nMax)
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

// Unlike ReadFromFile this throws at the end of the file, since a field cut short has no value.
// nBytes must not exceed m_nBufSize, which is at least 128.
void CArchive::FillBuffer(UINT nBytes)
{
    CheckLoading();
    UINT nHave = (UINT)(m_lpBufMax - m_lpBufCur);
    if (nHave >= nBytes)
        return;
    // The unread tail moves to the front so that a field split across two reads lies in one piece.
    // With 3 bytes left and a DWORD wanted, those 3 move and the file is asked for up to
    // m_nBufSize - 3 more. The ranges can overlap, hence memmove.
    if (nHave > 0 && m_lpBufCur != m_lpBufStart)
        memmove(m_lpBufStart, m_lpBufCur, nHave);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nHave;
    while (nHave < nBytes)
    {
        UINT nRead = FileRead(m_lpBufMax, m_nBufSize - nHave);
        if (nRead == 0)
            Fail(CArchiveException::endOfFile);
        nHave += nRead;
        m_lpBufMax += nRead;
    }
}

void CArchive::CheckFileAvailable(ULONGLONG nBytes)
{
    CheckLoading();
    ULONGLONG nBuffered = (ULONGLONG)(m_lpBufMax - m_lpBufCur);
    if (nBytes <= nBuffered)
        return;
    if (!m_bFileLeftKnown)
    {
        // Two calls to the system for a real file: asked once per archive.
        ULONGLONG nLength = m_pFile->GetLength();
        ULONGLONG nPosition = m_pFile->GetPosition();
        // The file position already lies past the buffered bytes, so the difference counts what is
        // not yet in the buffer.
        m_nFileLeft = nLength > nPosition ? nLength - nPosition : 0;
        m_bFileLeftKnown = TRUE;
    }
    if (nBytes - nBuffered > m_nFileLeft)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Flush()
{
    if (IsLoading())
    {
        // Give back what was read ahead, so the file stands after the last field read.
        if (m_lpBufMax != m_lpBufCur)
        {
            m_pFile->Seek(-(LONGLONG)(m_lpBufMax - m_lpBufCur), CFile::current);
            // Bytes given back count as unread again, or a later CheckAvailable would reject data
            // that is there.
            if (m_bFileLeftKnown)
                m_nFileLeft += (ULONGLONG)(m_lpBufMax - m_lpBufCur);
        }
        m_lpBufCur = m_lpBufMax;
    }
    else if (m_lpBufCur != m_lpBufStart)
    {
        m_pFile->Write(m_lpBufStart, (UINT)(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
}

void CArchive::Close()
{
    // If this throws, m_pFile stays set, and a storing archive tries again in its destructor
    // unless bNoFlushOnDelete is set.
    Flush();
    m_pFile = NULL;
}

void CArchive::Abort()
{
    m_lpBufCur = IsLoading() ? m_lpBufMax : m_lpBufStart;
    m_pFile = NULL;
}

void CArchive::WriteCount(DWORD dwCount)
{
    // 65535 itself takes the long form, since as a WORD it would read as the escape: it becomes
    // 0xFFFF and the DWORD 0x0000FFFF.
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
    // A length of 300 becomes BYTE 0xFF and WORD 300. 65534 already needs the DWORD form, because
    // a WORD 0xFFFE would announce 16-bit text to the reader.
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
    // Five 16-bit characters arrive as BYTE 0xFF, WORD 0xFFFE, BYTE 5. The length counts
    // characters, not bytes.
    if (wLength == 0xFFFE)
    {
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
    if (nCharSize == 1 && (size_t)(ar.m_lpBufMax - ar.m_lpBufCur) >= nLength)
    {
        // The common case: the whole text is in the buffer.
        string.m_str.assign((const char*)ar.m_lpBufCur, nLength);
        ar.m_lpBufCur += nLength;
        return ar;
    }
    ar.CheckAvailable((ULONGLONG)nLength * nCharSize);
    // Keeps the length within int and, for 16-bit text, nLength * 2 within UINT; the limit is then
    // 0x3FFFFFFF characters.
    if (nLength > 0x7FFFFFFF / nCharSize)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (nCharSize == 1)
    {
        CString strRead;
        LPSTR p = strRead.GetBufferSetLength((int)nLength);
        if (ar.Read(p, nLength) != nLength)
            AfxThrowArchiveException(CArchiveException::endOfFile);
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

namespace
{
const UINT nPageShift = 12;
const UINT nSlotShift = 4;
// Pages of 4096 bytes in slots of 16 give 256 slots. Address 0x12345678 has page 0x12345, kept as
// 0x12346, and slot 0x67.
const UINT nSlotsPerPage = 1u << (nPageShift - nSlotShift);
const size_t nBlocksPerPlex = 64;

// The finaliser of MurmurHash3: neighbouring pages land far apart.
inline size_t PageHash(UINT_PTR nPage)
{
    ULONGLONG h = (ULONGLONG)nPage;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return (size_t)h;
}
} // namespace

// Probes linearly from the hash until it meets the page or an empty entry; AddStorePage leaves at
// least half the entries empty, so the loop ends. Callers pass page numbers from 1 up, so the
// initial m_nLastPage of 0 matches none.
DWORD* CArchive::FindStorePage(UINT_PTR nPage)
{
    if (nPage == m_nLastPage)
        return m_pLastIndexes;
    if (m_storePages.empty())
        return NULL;
    size_t nMask = m_storePages.size() - 1;
    for (size_t i = PageHash(nPage) & nMask;; i = (i + 1) & nMask)
    {
        const CStorePage& entry = m_storePages[i];
        if (entry.nPage == nPage)
        {
            m_nLastPage = nPage;
            m_pLastIndexes = entry.pIndexes;
            return entry.pIndexes;
        }
        if (entry.nPage == 0)
            return NULL;
    }
}

DWORD* CArchive::AddStorePage(UINT_PTR nPage)
{
    // At most half full, so that a miss ends soon.
    if ((m_nStorePages + 1) * 2 > m_storePages.size())
    {
        // With 64 entries the 33rd page triggers growth, since 33 * 2 > 64, and the table doubles
        // to 128. A power of two lets size - 1 serve as the mask. Entries are placed anew but
        // their index blocks stay put, so slot pointers held by callers remain valid.
        std::vector<CStorePage> old(m_storePages.empty() ? 64 : m_storePages.size() * 2, CStorePage{0, NULL});
        old.swap(m_storePages);
        size_t nMask = m_storePages.size() - 1;
        for (const CStorePage& entry : old)
        {
            if (entry.nPage == 0)
                continue;
            size_t i = PageHash(entry.nPage) & nMask;
            while (m_storePages[i].nPage != 0)
                i = (i + 1) & nMask;
            m_storePages[i] = entry;
        }
    }
    if (m_nStoreBlocksLeft == 0)
    {
        CPlex::Create(m_pStoreBlocks, nBlocksPerPlex, nSlotsPerPage * sizeof(DWORD));
        m_nStoreBlocksLeft = nBlocksPerPlex;
    }
    DWORD* pIndexes = (DWORD*)m_pStoreBlocks->data() + (nBlocksPerPlex - m_nStoreBlocksLeft) * nSlotsPerPage;
    m_nStoreBlocksLeft--;
    // Zero marks a free slot; index 0 belongs to the null object and is not entered here.
    memset(pIndexes, 0, nSlotsPerPage * sizeof(DWORD));

    size_t nMask = m_storePages.size() - 1;
    size_t i = PageHash(nPage) & nMask;
    while (m_storePages[i].nPage != 0)
        i = (i + 1) & nMask;
    m_storePages[i] = CStorePage{nPage, pIndexes};
    m_nStorePages++;
    return pIndexes;
}

// Returns 0 for an address not yet written. A slot covers 16 bytes and may hold the index of a
// neighbour, so the index is checked against m_storedObjects, and the overflow map is asked when
// it belongs to another address.
DWORD CArchive::LookupStored(const void* pKey, DWORD** ppSlot)
{
    UINT_PTR nAddress = (UINT_PTR)pKey;
    DWORD* pIndexes = FindStorePage((nAddress >> nPageShift) + 1);
    *ppSlot = NULL;
    if (pIndexes == NULL)
        return 0;
    *ppSlot = &pIndexes[(nAddress >> nSlotShift) & (nSlotsPerPage - 1)];
    DWORD nIndex = **ppSlot;
    if (nIndex == 0 || m_storedObjects[nIndex] == pKey)
        return nIndex;
    auto found = m_storeOverflow.find(pKey);
    return found != m_storeOverflow.end() ? found->second : 0;
}

// nIndex must be the position pKey gets in m_storedObjects, counting the NULL at 0, because
// LookupStored uses it as such.
void CArchive::AddStored(const void* pKey, DWORD nIndex, DWORD* pSlot)
{
    UINT_PTR nAddress = (UINT_PTR)pKey;
    // The earlier lookup found no block for this page. WriteClass may have added one since, so the
    // page is searched again before it is added.
    if (pSlot == NULL)
    {
        UINT_PTR nPage = (nAddress >> nPageShift) + 1;
        DWORD* pIndexes = FindStorePage(nPage);
        if (pIndexes == NULL)
            pIndexes = AddStorePage(nPage);
        pSlot = &pIndexes[(nAddress >> nSlotShift) & (nSlotsPerPage - 1)];
    }
    if (m_storedObjects.size() == 0)
        m_storedObjects.push_back(NULL);
    // Indexes are given out one after another.
    m_storedObjects.push_back(pKey);
    // Tested now rather than at lookup, because the class written in between can have taken the
    // slot.
    if (*pSlot == 0)
        *pSlot = nIndex;
    else
        m_storeOverflow[pKey] = nIndex;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (pClassRef == NULL || pClassRef->m_wSchema == 0xFFFF)
        Fail(CArchiveException::badClass);
    DWORD* pSlot = NULL;
    DWORD nIndex = pClassRef == m_pLastClass ? m_nLastClassIndex : LookupStored(pClassRef, &pSlot);
    if (nIndex != 0)
    {
        m_pLastClass = pClassRef;
        m_nLastClassIndex = nIndex;
        if (nIndex < wBigObjectTag)
            *this << (WORD)(wClassTag | nIndex);
        else
            *this << wBigObjectTag << (DWORD)(dwBigClassTag | nIndex);
        return;
    }
    size_t nLen = strlen(pClassRef->m_lpszClassName);
    // ReadClass holds the name in 64 characters including the terminator, so 63 is the longest it
    // accepts.
    if (nLen >= nMaxClassNameLength)
        Fail(CArchiveException::badClass);
    if (m_nMapCount >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    *this << wNewClassTag << (WORD)pClassRef->m_wSchema << (WORD)nLen;
    Write(pClassRef->m_lpszClassName, (UINT)nLen);
    AddStored(pClassRef, m_nMapCount++, pSlot);
}

// If the bodies write no objects themselves, the first object of a new class writes the class as
// index 1 and takes index 2. A second one writes 0x8001 and takes index 3. Writing the first again
// emits just the WORD 2.
void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (pOb == NULL)
    {
        *this << wNullTag;
        return;
    }
    DWORD* pSlot;
    DWORD nIndex = LookupStored(pOb, &pSlot);
    if (nIndex != 0)
    {
        if (nIndex < wBigObjectTag)
            *this << (WORD)nIndex;
        else
            *this << wBigObjectTag << nIndex;
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    if (m_nMapCount >= nMaxMapCount)
        Fail(CArchiveException::badIndex);
    // The index is taken before the body, so the body may refer to the object.
    AddStored(pOb, m_nMapCount++, pSlot);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

// Returns the class, or NULL with the object index in *pObTag, 0 meaning null. Without pObTag an
// object index, even 0, is a badIndex error.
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
        if (wSchema != pClassRef->m_wSchema)
            Fail(CArchiveException::badSchema);
        if (m_loadArray.size() >= nMaxMapCount)
            Fail(CArchiveException::badIndex);
        // The class takes the next index, as it did when first written. Alignment leaves the low
        // bit of its address free for the class mark.
        m_loadArray.push_back((UINT_PTR)pClassRef | nClassBit);
        nSchema = wSchema;
    }
    else
    {
        // Short tags are brought to the long form, moving the class bit from 15 to 31: 0x8005
        // becomes 0x80000005, while object tag 5 stays 5.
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
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !IsLoadedClass(nClassIndex))
            Fail(CArchiveException::badIndex);
        pClassRef = (CRuntimeClass*)(m_loadArray[nClassIndex] & ~nClassBit);
        // A repeated class carries no schema in the stream; its first mention was accepted because
        // it equalled this one.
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

// A new object enters m_loadArray before its body is read, so references inside the body, even to
// the object itself, resolve. On success the pointer goes to the caller and the archive does not
// delete it later; after a failed body it is deleted here.
CObject* CArchive::ReadObjectTagged(const CRuntimeClass* pClassRefRequested, BOOL bOwned)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (pClassRef == NULL)
    {
        if (obTag == 0)
            return NULL;
        // A class index, an object deleted after a failed body, or (for an
        // owner) any earlier object cannot stand here.
        if (bOwned || obTag >= m_loadArray.size() || IsLoadedClass(obTag) || m_loadArray[obTag] == 0)
            Fail(CArchiveException::badIndex);
        CObject* pOb = (CObject*)m_loadArray[obTag];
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
        m_loadArray.Reserve();
        pOb = pClassRef->CreateObject();
    }
    catch (const std::bad_alloc&)
    {
        pOb = NULL;
    }
    if (pOb == NULL)
        AfxThrowMemoryException();

    size_t nIndex = m_loadArray.size();
    m_loadArray.push_back((UINT_PTR)pOb);
    // The body may read nested objects, which set their own schema; the outer value is put back on
    // every way out.
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    bool bOutOfMemory = false;
    try
    {
        pOb->Serialize(*this);
    }
    catch (const std::bad_alloc&)
    {
        // Just noted here; the cleanup follows outside the handler, and the failure leaves as the
        // framework's memory exception instead of bad_alloc.
        bOutOfMemory = true;
    }
    catch (...)
    {
        // Objects read inside this body belong to it and go with it; nothing
        // may refer to them afterwards.
        for (size_t i = nIndex; i < m_loadArray.size(); i++)
            if (!IsLoadedClass((DWORD)i))
                m_loadArray[i] = 0;
        m_nObjectSchema = nSchemaSave;
        delete pOb;
        throw;
    }
    if (bOutOfMemory)
    {
        // Entries are zeroed rather than removed, so later indexes keep their meaning. Class
        // entries stay, as they do not depend on the deleted object.
        for (size_t i = nIndex; i < m_loadArray.size(); i++)
            if (!IsLoadedClass((DWORD)i))
                m_loadArray[i] = 0;
        m_nObjectSchema = nSchemaSave;
        delete pOb;
        AfxThrowMemoryException();
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}
