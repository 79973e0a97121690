/*
 * Implements a chained hash table once, as a template, and derives from it the maps with pointer
 * and string keys. The traits class supplies the hash and the comparison; the rest is shared.
 * Entries live in blocks and are recycled through a free list, so they never move while they
 * exist, and the table does not grow with the count. Removing the last entry gives back the table
 * and the blocks, and the next insert makes them again with the same table size.
 */
#pragma once
// The framework's hash maps. Iteration order is part of some file formats
// (bodies that write a map's pairs in iteration order), so it follows the
// framework exactly: a table of 17 buckets by default, made at the first
// insert; pointer keys hash as their low 32 bits shifted right by 4, string
// keys as hash = hash * 33 + ch over the (signed) characters; iteration runs
// from bucket 0 upward and, within a bucket, from the newest entry.

#include "framework/Object.h"
#include "framework/String.h"
#include <new>

template <class KEY, class ARG_KEY, class VALUE, class TRAITS>
class CMapCore : public CObject
{
protected:
    struct CAssoc
    {
        CAssoc* pNext;
        // Kept so that iteration can go on to the next bucket without hashing the key again.
        UINT nBucket;
        KEY key;
        VALUE value;
    };

public:
    ~CMapCore() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // A missing key leaves rValue unchanged.
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        const CAssoc* pAssoc = GetAssocAt(key);
        if (pAssoc == NULL)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    // Inserts a missing key with an empty value, NULL for pointers, so even reading through it can
    // add an entry; use Lookup to ask only. The reference stays valid until its entry is removed.
    VALUE& operator[](ARG_KEY key)
    {
        CAssoc* pAssoc = GetAssocAt(key);
        if (pAssoc == NULL)
        {
            if (m_pHashTable == NULL)
                InitHashTable(m_nHashTableSize);
            pAssoc = NewAssoc(key);
            pAssoc->nBucket = TRAITS::Hash(key) % m_nHashTableSize;
            // Linked in at the head of the chain, which gives the newest-first order within a
            // bucket.
            pAssoc->pNext = m_pHashTable[pAssoc->nBucket];
            m_pHashTable[pAssoc->nBucket] = pAssoc;
        }
        return pAssoc->value;
    }
    void SetAt(ARG_KEY key, VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        // ppPrev is the link that leads to p, either the bucket or the previous entry's pNext, so
        // unlinking needs no special case for the first entry.
        CAssoc** ppPrev = &m_pHashTable[TRAITS::Hash(key) % m_nHashTableSize];
        for (CAssoc* p = *ppPrev; p != NULL; ppPrev = &p->pNext, p = p->pNext)
        {
            if (TRAITS::Equal(p->key, key))
            {
                *ppPrev = p->pNext;
                // Must come after the unlinking and be the last step: for the last entry it frees
                // the table that ppPrev points into.
                FreeAssoc(p);
                return TRUE;
            }
        }
        return FALSE;
    }
    // Entries were built in place inside the blocks, so their destructors run one by one before
    // the raw blocks are freed. Objects that pointer values refer to are not deleted.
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
        while (m_pBlocks != NULL)
        {
            CBlock* pNext = m_pBlocks->pNext;
            ::operator delete(m_pBlocks);
            m_pBlocks = pNext;
        }
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    // Needs a position that is not NULL. The next entry is found before returning, so the caller
    // may remove the pair just received, but not the one after it. With entries in buckets 3 and
    // 9, the first call stops at 3 and searches from 4 to find 9; the second sets the position to
    // NULL.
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
        for (UINT n = pAssoc->nBucket + 1; pNext == NULL && n < m_nHashTableSize; n++)
            pNext = m_pHashTable[n];
        rNextPosition = (POSITION)pNext;
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Call while the map is empty; the order of a later iteration depends on it.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        delete[] m_pHashTable;
        m_pHashTable = NULL;
        // The trailing parentheses set the buckets to NULL. Without bAllocNow only the size is
        // noted, and the first insert makes the table.
        if (bAllocNow)
            m_pHashTable = new CAssoc*[hashSize]();
        m_nHashTableSize = hashSize;
    }

protected:
    explicit CMapCore(int nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

    CAssoc* GetAssocAt(ARG_KEY key) const
    {
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* p = m_pHashTable[TRAITS::Hash(key) % m_nHashTableSize]; p != NULL; p = p->pNext)
            if (TRAITS::Equal(p->key, key))
                return p;
        return NULL;
    }

private:
    // Entries come from blocks of nBlockSize, as the framework allocates them.
    struct CBlock
    {
        CBlock* pNext;
    };
    // A free slot holds the link to the next free one in the same bytes that later hold an entry.
    union CSlot
    {
        CSlot* pNextFree;
        alignas(CAssoc) unsigned char storage[sizeof(CAssoc)];
    };

    CAssoc* NewAssoc(ARG_KEY key)
    {
        if (m_pFreeList == NULL)
        {
            // Rounds the block header up so that the slots are aligned: a 4-byte header with
            // 8-byte alignment takes 8 bytes.
            size_t header = (sizeof(CBlock) + alignof(CSlot) - 1) / alignof(CSlot) * alignof(CSlot);
            CBlock* pBlock = (CBlock*)::operator new(header + m_nBlockSize * sizeof(CSlot));
            pBlock->pNext = m_pBlocks;
            m_pBlocks = pBlock;
            CSlot* pSlots = (CSlot*)((unsigned char*)pBlock + header);
            // Runs backwards so that the block's first slot heads the free list and slots are
            // handed out in address order.
            for (int i = m_nBlockSize - 1; i >= 0; i--)
            {
                pSlots[i].pNextFree = m_pFreeList;
                m_pFreeList = &pSlots[i];
            }
        }
        CSlot* pSlot = m_pFreeList;
        m_pFreeList = pSlot->pNextFree;
        // The key is converted to KEY, so a string map keeps its own copy of the text.
        CAssoc* pAssoc = new (pSlot->storage) CAssoc{NULL, 0, KEY(key), VALUE()};
        m_nCount++;
        return pAssoc;
    }
    void FreeAssoc(CAssoc* pAssoc)
    {
        pAssoc->~CAssoc();
        CSlot* pSlot = (CSlot*)(void*)pAssoc;
        pSlot->pNextFree = m_pFreeList;
        m_pFreeList = pSlot;
        // The emptied map returns to its state without a table, which lookups and removals treat
        // as having no entries.
        if (--m_nCount == 0)
            RemoveAll();
    }

    CAssoc** m_pHashTable = NULL;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
    CSlot* m_pFreeList = NULL;
    CBlock* m_pBlocks = NULL;
    int m_nBlockSize;
};

struct CPtrKeyTraits
{
    // Addresses that differ only in their low 4 bits share a bucket: 0x1230 and 0x1238 both give
    // 0x123, which is bucket 2 of 17. Equal compares the whole pointer and tells them apart.
    static UINT Hash(void* key) { return ((UINT)(DWORD)(DWORD_PTR)key) >> 4; }
    static bool Equal(void* a, void* b) { return a == b; }
};

struct CStringKeyTraits
{
    static UINT Hash(LPCTSTR key)
    {
        UINT nHash = 0;
        // The shift by 5 plus one more nHash is the multiplication by 33: "AB" gives 65 * 33 + 66
        // = 2211, bucket 1 of 17. The signed cast makes characters above 127 count as negative
        // whatever the compiler's default for char, and the sum wraps at 32 bits.
        for (; *key != '\0'; key++)
            nHash = (nHash << 5) + nHash + (UINT)(int)(signed char)*key;
        return nHash;
    }
    static bool Equal(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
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
