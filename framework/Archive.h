#pragma once
// CArchive: the framework's binary archive, byte for byte as the document
// files need it (little-endian fields, counted strings, class and object tags
// sharing one numbering). Errors throw CArchiveException; file errors
// CFileException.

#include "framework/Object.h"
#include "framework/String.h"
#include "framework/File.h"
#include "framework/Exception.h"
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

    // The file stays open after Close; its owner closes it.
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
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    void Flush();
    void Close();
    void Abort();                                         // drops the buffer, never throws

    // Throws an end-of-file error unless at least nBytes are left to read
    // (buffered plus not yet read from the file); call it before allocating
    // for a length or count read from the file.
    void CheckAvailable(ULONGLONG nBytes);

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
        if (!IsLoading())
            Fail(CArchiveException::writeOnly);
        if ((size_t)(m_lpBufMax - m_lpBufCur) < sizeof(T))
            FillBuffer((UINT)(sizeof(T) - (m_lpBufMax - m_lpBufCur)));
        memcpy(&value, m_lpBufCur, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }

    void FillBuffer(UINT nBytesNeeded);
    CObject* ReadObjectTagged(const CRuntimeClass* pClassRefRequested, BOOL bOwned);
    void CheckLoading();
    void CheckStoring();
    [[noreturn]] void Fail(int cause);

    // The load table holds what each index stands for.
    struct CLoadEntry
    {
        void* p;                 // CRuntimeClass* or CObject*; NULL for a deleted object
        BOOL bClass;
    };

    UINT m_nMode;
    CFile* m_pFile;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    UINT m_nBufSize;
    BOOL m_bUserBuf;
    UINT m_nObjectSchema;
    std::vector<CLoadEntry> m_loadArray;                  // index 0 is the null object
    std::unordered_map<const void*, DWORD> m_storeMap;
    DWORD m_nMapCount;
};
