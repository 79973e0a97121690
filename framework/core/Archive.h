#pragma once
// CArchive: the framework's binary archive, byte for byte as the document
// files need it (little-endian fields, counted strings, class and object tags
// sharing one numbering). Errors throw CArchiveException; file errors
// CFileException.

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/core/File.h"
#include "framework/core/Exception.h"
#include "framework/core/Plex.h"
#include <string.h>
#include <unordered_map>
#include <vector>

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2
    };

    // The file stays open after Close; its owner closes it. A buffer of the
    // caller's smaller than 128 bytes is not used (the archive takes its own).
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the class of the object whose body is being read.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Context for nested bodies (the data map sets itself while its body runs).
    CObject* m_pDocument;

    // Raw bytes. Read answers fewer bytes than asked only at the end of the file.
    // Inline while the buffer holds the bytes: a document is mostly short fields.
    UINT Read(void* lpBuf, UINT nMax)
    {
        if (IsLoading() && (size_t)(m_lpBufMax - m_lpBufCur) >= nMax)
        {
            memcpy(lpBuf, m_lpBufCur, nMax);
            m_lpBufCur += nMax;
            return nMax;
        }
        return ReadFromFile(lpBuf, nMax);
    }
    void Write(const void* lpBuf, UINT nMax)
    {
        if (IsStoring() && (size_t)(m_lpBufMax - m_lpBufCur) > nMax)
        {
            memcpy(m_lpBufCur, lpBuf, nMax);
            m_lpBufCur += nMax;
            return;
        }
        WriteToFile(lpBuf, nMax);
    }

    void Flush();
    void Close();
    void Abort();                                         // drops the buffer, never throws

    // Throws an end-of-file error unless at least nBytes are left to read
    // (buffered plus not yet read from the file); call it before allocating
    // for a length or count read from the file.
    void CheckAvailable(ULONGLONG nBytes)
    {
        if (!IsLoading() || nBytes > (ULONGLONG)(m_lpBufMax - m_lpBufCur))
            CheckFileAvailable(nBytes);
    }

    // Counts of the framework's collections: WORD, or WORD 0xFFFF and a DWORD.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    // Object pointers with their class tags; NULL is written as index 0.
    void WriteObject(const CObject* pOb);
    // Answers NULL, an object read earlier (a reference) or a new object; it
    // must be of pClassRefRequested (when given) or derived from it.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // For owners of what they read (owning arrays, lists, members): answers
    // NULL or a new object only; a reference to an object read earlier is a
    // bad-index error, so one object never gets two owners.
    CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);

    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL,
                             DWORD* pObTag = NULL);

    CArchive& operator<<(BYTE by) { return WritePrimitive(by); }
    CArchive& operator<<(WORD w) { return WritePrimitive(w); }
    CArchive& operator<<(LONG l) { return WritePrimitive(l); }
    CArchive& operator<<(DWORD dw) { return WritePrimitive(dw); }
    CArchive& operator<<(float f) { return WritePrimitive(f); }
    CArchive& operator<<(double d) { return WritePrimitive(d); }
    CArchive& operator<<(int i) { return WritePrimitive((LONG)i); }
    CArchive& operator<<(unsigned u) { return WritePrimitive((DWORD)u); }
    CArchive& operator<<(short w) { return WritePrimitive((WORD)w); }
    CArchive& operator<<(char ch) { return WritePrimitive((BYTE)ch); }
    CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }

    CArchive& operator>>(BYTE& by) { return ReadPrimitive(by); }
    CArchive& operator>>(WORD& w) { return ReadPrimitive(w); }
    CArchive& operator>>(LONG& l) { return ReadPrimitive(l); }
    CArchive& operator>>(DWORD& dw) { return ReadPrimitive(dw); }
    CArchive& operator>>(float& f) { return ReadPrimitive(f); }
    CArchive& operator>>(double& d) { return ReadPrimitive(d); }
    CArchive& operator>>(int& i) { LONG l; ReadPrimitive(l); i = (int)l; return *this; }
    CArchive& operator>>(unsigned& u) { DWORD dw; ReadPrimitive(dw); u = (unsigned)dw; return *this; }
    CArchive& operator>>(short& w) { WORD v; ReadPrimitive(v); w = (short)v; return *this; }
    CArchive& operator>>(char& ch) { BYTE v; ReadPrimitive(v); ch = (char)v; return *this; }
    CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(NULL); return *this; }
    CArchive& operator>>(const CObject*& pOb) { pOb = ReadObject(NULL); return *this; }

    friend CArchive& AFXAPI operator<<(CArchive& ar, const CString& string);
    friend CArchive& AFXAPI operator>>(CArchive& ar, CString& string);

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    template <class T>
    CArchive& WritePrimitive(T value)
    {
        Write(&value, sizeof(T));
        return *this;
    }
    template <class T>
    CArchive& ReadPrimitive(T& value)
    {
        if (!IsLoading() || (size_t)(m_lpBufMax - m_lpBufCur) < sizeof(T))
            FillBuffer((UINT)sizeof(T));
        memcpy(&value, m_lpBufCur, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }

    // The slow paths, out of line: the buffer is full or empty.
    UINT ReadFromFile(void* lpBuf, UINT nMax);
    void WriteToFile(const void* lpBuf, UINT nMax);
    // Makes the buffer hold at least nBytes.
    void FillBuffer(UINT nBytes);
    void CheckFileAvailable(ULONGLONG nBytes);
    // Every read of the file goes through here, to keep m_nFileLeft.
    UINT FileRead(BYTE* lpBuf, UINT nMax);

    CObject* ReadObjectTagged(const CRuntimeClass* pClassRefRequested, BOOL bOwned);
    void CheckLoading();
    void CheckStoring();
    [[noreturn]] void Fail(int cause);

    // The store table: the index of everything written, by address. Each
    // 4 KB page of memory that holds a written object has a block of 256
    // indexes, one per 16 bytes (m_storePages finds the block of a page);
    // objects are written in about the order they lie in memory, so this
    // keeps the lookups of a large document in the caches and needs no
    // rehashing as it grows. m_storedObjects tells two objects of one
    // 16-byte slot apart; the second goes to m_storeOverflow.
    struct CStorePage
    {
        UINT_PTR nPage;                  // page number + 1; 0 for an empty entry
        DWORD* pIndexes;
    };
    // *ppSlot is where the index of pKey goes (NULL while its page has no
    // block); it stays valid when other entries are added.
    DWORD LookupStored(const void* pKey, DWORD** ppSlot);
    void AddStored(const void* pKey, DWORD nIndex, DWORD* pSlot);
    DWORD* FindStorePage(UINT_PTR nPage);
    DWORD* AddStorePage(UINT_PTR nPage);

    // A table by index in chunks that double in size: growing never copies
    // it, so a large document touches its memory once (fresh memory costs
    // Wine a page fault per 4 KB), and the large chunks go back to the
    // system when freed rather than stay with the heap.
    template <class T>
    class CIndexTable
    {
    public:
        CIndexTable() {}
        ~CIndexTable()
        {
            for (T* pChunk : m_chunks)
                delete[] pChunk;
        }
        size_t size() const { return m_nSize; }
        T& operator[](size_t i) { return At(m_chunks.data(), i); }
        const T& operator[](size_t i) const { return At(m_chunks.data(), i); }
        // Makes room for one more entry, so that the next push_back cannot fail.
        void Reserve()
        {
            if (m_nSize < m_nCapacity)
                return;
            size_t nChunk = m_chunks.empty() ? nFirstChunk : m_nCapacity;
            T* pChunk = new T[nChunk];
            try
            {
                m_chunks.push_back(pChunk);
            }
            catch (...)
            {
                delete[] pChunk;
                throw;
            }
            m_nCapacity += nChunk;
        }
        void push_back(T value)
        {
            Reserve();
            (*this)[m_nSize++] = value;
        }

    private:
        CIndexTable(const CIndexTable&) = delete;
        CIndexTable& operator=(const CIndexTable&) = delete;

        // Chunk 0 holds the first nFirstChunk entries, chunk c > 0 the
        // nFirstChunk << (c - 1) entries from there on.
        static const UINT nFirstShift = 12;
        static const size_t nFirstChunk = (size_t)1 << nFirstShift;
        static T& At(T* const* pChunks, size_t i)
        {
            if (i < nFirstChunk)
                return pChunks[0][i];
            UINT nChunk = 64 - (UINT)__builtin_clzll((ULONGLONG)(i >> nFirstShift));
            return pChunks[nChunk][i - (nFirstChunk << (nChunk - 1))];
        }

        std::vector<T*> m_chunks;
        size_t m_nSize = 0;
        size_t m_nCapacity = 0;
    };

    // The load table holds what each index stands for: a CObject*, a
    // CRuntimeClass* with the low bit set, or 0 (null, or an object deleted
    // after its body failed).
    static const UINT_PTR nClassBit = 1;
    BOOL IsLoadedClass(DWORD nIndex) const { return (m_loadArray[nIndex] & nClassBit) != 0; }

    UINT m_nMode;
    CFile* m_pFile;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    UINT m_nBufSize;
    BOOL m_bUserBuf;
    UINT m_nObjectSchema;
    CIndexTable<UINT_PTR> m_loadArray;                    // index 0 is the null object
    std::vector<CStorePage> m_storePages;                 // open addressing; a power of two, or empty
    size_t m_nStorePages;
    UINT_PTR m_nLastPage;                                 // the page last found, and its block
    DWORD* m_pLastIndexes;
    // The class written last and its index: a sheet writes one class for
    // thousands of cells, and its lookup would push their page out of m_nLastPage.
    const CRuntimeClass* m_pLastClass;
    DWORD m_nLastClassIndex;
    CPlex* m_pStoreBlocks;
    size_t m_nStoreBlocksLeft;                            // unused blocks in m_pStoreBlocks
    CIndexTable<const void*> m_storedObjects;             // index -> what was written
    std::unordered_map<const void*, DWORD> m_storeOverflow;
    DWORD m_nMapCount;
    // Loading: what the file holds beyond the buffer, once asked for; the
    // file does not change while an archive reads it.
    ULONGLONG m_nFileLeft;
    BOOL m_bFileLeftKnown;
};
