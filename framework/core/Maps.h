#pragma once
// The framework's hash maps. Iteration order is part of some file formats
// (bodies that write a map's pairs in iteration order), so it follows the
// framework exactly: a table of 17 buckets by default, made at the first
// insert; pointer keys hash as their low 32 bits shifted right by 4, string
// keys as hash = hash * 33 + ch over the (signed) characters; iteration runs
// from bucket 0 upward and, within a bucket, from the newest entry (SetAt
// puts an entry first in its chain; AppendAt last, for maps read back).

#include "framework/core/Object.h"
#include "framework/core/Plex.h"
#include "framework/core/String.h"
#include <new>

template <class KEY, class ARG_KEY, class VALUE, class TRAITS>
class CMapCore : public CObject
{
protected:
    // No cached hash: iteration rehashes a key only at the end of a chain.
    struct CAssoc
    {
        CAssoc* pNext;
        KEY key;
        VALUE value;
    };

public:
    ~CMapCore() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const CAssoc* pAssoc = GetAssocAt(key);
        if (pAssoc == NULL)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        UINT nBucket = BucketOf(TRAITS::Hash(key));
        for (CAssoc* p = m_pHashTable[nBucket]; p != NULL; p = p->pNext)
            if (TRAITS::Equal(p->key, key))
                return p->value;
        CAssoc* pAssoc = NewAssoc(key);
        pAssoc->pNext = m_pHashTable[nBucket];
        m_pHashTable[nBucket] = pAssoc;
        m_pAppendTail = NULL;
        return pAssoc->value;
    }
    void SetAt(ARG_KEY key, VALUE newValue) { (*this)[key] = newValue; }
    // As operator[], but a new entry goes last in its chain instead of first.
    // Storing pairs in the order a map iterated them (a body being read,
    // another map being copied) so gives a map that iterates them in that
    // order again, where SetAt would reverse every chain. A new entry holds
    // VALUE(); a key that comes again finds its entry where it first went.
    VALUE& AppendAt(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize);
        UINT nBucket = BucketOf(TRAITS::Hash(key));
        // The chain that AppendAt began last has held its keys in strict
        // order so far (as a body written from a map filled in order does):
        // a key beyond its last one is new and goes in without a walk.
        if (m_pAppendTail != NULL && nBucket == m_nAppendBucket)
        {
            int nOrder = TRAITS::Compare(m_pAppendTail->key, key);
            if (nOrder != 0 && (m_nAppendOrder == 0 || nOrder == m_nAppendOrder))
            {
                CAssoc* pAssoc = NewAssoc(key);
                m_pAppendTail->pNext = pAssoc;
                m_pAppendTail = pAssoc;
                m_nAppendOrder = nOrder;
                return pAssoc->value;
            }
        }
        CAssoc** ppLast = &m_pHashTable[nBucket];
        BOOL bNewChain = *ppLast == NULL;
        for (; *ppLast != NULL; ppLast = &(*ppLast)->pNext)
            if (TRAITS::Equal((*ppLast)->key, key))
                return (*ppLast)->value;
        CAssoc* pAssoc = NewAssoc(key);
        *ppLast = pAssoc;
        if (bNewChain)
        {
            m_pAppendTail = pAssoc;
            m_nAppendBucket = nBucket;
            m_nAppendOrder = 0;
        }
        else if (nBucket == m_nAppendBucket)
        {
            m_pAppendTail = NULL;
        }
        return pAssoc->value;
    }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        CAssoc** ppPrev = &m_pHashTable[BucketOf(TRAITS::Hash(key))];
        for (CAssoc* p = *ppPrev; p != NULL; ppPrev = &p->pNext, p = p->pNext)
        {
            if (TRAITS::Equal(p->key, key))
            {
                *ppPrev = p->pNext;
                m_pAppendTail = NULL;
                FreeAssoc(p);
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        if (m_pHashTable != NULL)
        {
            for (UINT n = 0; n < m_nHashTableSize; n++)
                for (CAssoc* p = m_pHashTable[n]; p != NULL;)
                {
                    CAssoc* pNext = p->pNext;
                    p->~CAssoc();
                    p = pNext;
                }
            delete[] m_pHashTable;
            m_pHashTable = NULL;
        }
        m_nCount = 0;
        m_pFreeList = NULL;
        m_pAppendTail = NULL;
        if (m_pBlocks != NULL)
            m_pBlocks->FreeDataChain();
        m_pBlocks = NULL;
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* pAssoc = (CAssoc*)rNextPosition;
        if (pAssoc == (CAssoc*)BEFORE_START_POSITION)
        {
            pAssoc = NULL;
            for (UINT n = 0; n < m_nHashTableSize && pAssoc == NULL; n++)
                pAssoc = m_pHashTable[n];
        }
        CAssoc* pNext = pAssoc->pNext;
        if (pNext == NULL)
        {
            UINT n = BucketOf(TRAITS::Hash(pAssoc->key)) + 1;
            for (; pNext == NULL && n < m_nHashTableSize; n++)
                pNext = m_pHashTable[n];
        }
        rNextPosition = (POSITION)pNext;
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Call while the map is empty; the order of a later iteration depends on it.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        // A table of no buckets has no remainder to take: the old size stays.
        if (hashSize == 0)
            return;
        delete[] m_pHashTable;
        m_pHashTable = NULL;
        m_pAppendTail = NULL;
        if (bAllocNow)
            m_pHashTable = new CAssoc*[hashSize]();
        m_nHashTableSize = hashSize;
        m_nBucketMagic = MagicFor(hashSize);
    }

protected:
    explicit CMapCore(int nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

    // hash % table size without a division (Lemire's remainder by
    // multiplication, exact for 32-bit values): every lookup of a cell
    // takes two of them.
    static ULONGLONG MagicFor(UINT nDivisor) { return ~0ull / nDivisor + 1; }
    UINT BucketOf(UINT nHash) const
    {
        return (UINT)(((unsigned __int128)(m_nBucketMagic * nHash) * m_nHashTableSize) >> 64);
    }

    CAssoc* GetAssocAt(ARG_KEY key) const
    {
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* p = m_pHashTable[BucketOf(TRAITS::Hash(key))]; p != NULL; p = p->pNext)
            if (TRAITS::Equal(p->key, key))
                return p;
        return NULL;
    }

private:
    // Entries come from blocks of nBlockSize, as the framework allocates them;
    // a free slot holds the next free one.
    union CSlot
    {
        CSlot* pNextFree;
        alignas(CAssoc) unsigned char storage[sizeof(CAssoc)];
    };

    CAssoc* NewAssoc(ARG_KEY key)
    {
        if (m_pFreeList == NULL)
        {
            CPlex* pBlock = CPlex::Create(m_pBlocks, (size_t)m_nBlockSize, sizeof(CSlot));
            CSlot* pSlots = (CSlot*)pBlock->data();
            for (int i = m_nBlockSize - 1; i >= 0; i--)
            {
                pSlots[i].pNextFree = m_pFreeList;
                m_pFreeList = &pSlots[i];
            }
        }
        CSlot* pSlot = m_pFreeList;
        m_pFreeList = pSlot->pNextFree;
        CAssoc* pAssoc;
        try
        {
            pAssoc = new (pSlot->storage) CAssoc{NULL, KEY(key), VALUE()};
        }
        catch (...)
        {
            pSlot->pNextFree = m_pFreeList;
            m_pFreeList = pSlot;
            throw;
        }
        m_nCount++;
        return pAssoc;
    }
    void FreeAssoc(CAssoc* pAssoc)
    {
        pAssoc->~CAssoc();
        CSlot* pSlot = (CSlot*)(void*)pAssoc;
        pSlot->pNextFree = m_pFreeList;
        m_pFreeList = pSlot;
        if (--m_nCount == 0)
            RemoveAll();
    }

    CAssoc** m_pHashTable = NULL;
    UINT m_nHashTableSize = 17;
    ULONGLONG m_nBucketMagic = MagicFor(17);
    int m_nCount = 0;
    CSlot* m_pFreeList = NULL;
    CPlex* m_pBlocks = NULL;
    int m_nBlockSize;
    // The tail of the chain AppendAt began last, while its keys are in
    // strict order (m_nAppendOrder: the sign of each key against the next,
    // 0 while it holds one); NULL when no chain is known to be.
    CAssoc* m_pAppendTail = NULL;
    UINT m_nAppendBucket = 0;
    int m_nAppendOrder = 0;
};

struct CPtrKeyTraits
{
    static UINT Hash(void* key) { return ((UINT)(DWORD)(DWORD_PTR)key) >> 4; }
    static bool Equal(void* a, void* b) { return a == b; }
    static int Compare(void* a, void* b) { return (UINT_PTR)a < (UINT_PTR)b ? -1 : (UINT_PTR)a > (UINT_PTR)b ? 1 : 0; }
};

struct CStringKeyTraits
{
    static UINT Hash(LPCTSTR key)
    {
        UINT nHash = 0;
        for (; *key != '\0'; key++)
            nHash = (nHash << 5) + nHash + (UINT)(int)(signed char)*key;
        return nHash;
    }
    static bool Equal(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
    static int Compare(const CString& a, LPCTSTR b)
    {
        int n = a.Compare(b);
        return n < 0 ? -1 : n > 0 ? 1 : 0;
    }
};

class CMapPtrToPtr : public CMapCore<void*, void*, void*, CPtrKeyTraits>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : CMapCore(nBlockSize) {}
};

class CMapStringToPtr : public CMapCore<CString, LPCTSTR, void*, CStringKeyTraits>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : CMapCore(nBlockSize) {}
};

// Holds the pointers only; an owner deletes the objects itself.
class CMapStringToOb : public CMapCore<CString, LPCTSTR, CObject*, CStringKeyTraits>
{
    DECLARE_DYNAMIC(CMapStringToOb)
public:
    explicit CMapStringToOb(int nBlockSize = 10) : CMapCore(nBlockSize) {}
};
