#pragma once
// CFixedAlloc: objects of one size from blocks of many, for classes that
// have hundreds of thousands of instances (a cell of a large sheet): Wine's
// heap costs a few hundred nanoseconds and a header per allocation. Safe on
// any thread: the build runner and OLE run code beside the main thread, and
// an object may be freed on another thread than the one that made it, so
// the pool is locked rather than kept per thread.

#include "framework/core/Plex.h"

#include <atomic>
#include <new>

class CFixedAlloc
{
public:
    // Constant-initialised, with nothing to do at exit, so that objects made
    // or deleted by other static initialisers or destructors find it ready.
    constexpr CFixedAlloc(UINT nAllocSize, UINT nBlockSize)
        : m_nAllocSize(nAllocSize < sizeof(CNode) ? (UINT)sizeof(CNode) : nAllocSize),
          m_nBlockSize(nBlockSize > 0 ? nBlockSize : 64), m_pBlocks(NULL), m_pNodeFree(NULL), m_pFresh(NULL),
          m_pFreshEnd(NULL), m_nLive(0), m_bLocked(false)
    {
    }

    UINT GetAllocSize() const { return m_nAllocSize; }

    // Freed places first, then the newest block in address order (so that
    // neighbours in a sheet stay neighbours in memory).
    void* Alloc()
    {
        CLock lock(m_bLocked);
        void* p;
        if (m_pNodeFree != NULL)
        {
            p = m_pNodeFree;
            m_pNodeFree = m_pNodeFree->pNext;
        }
        else
        {
            if (m_pFresh == m_pFreshEnd)
                NewBlock();
            p = m_pFresh;
            m_pFresh += m_nAllocSize;
        }
        m_nLive++;
        return p;
    }
    // The blocks go back to the heap when the last object is freed.
    void Free(void* p)
    {
        if (p == NULL)
            return;
        CLock lock(m_bLocked);
        CNode* pNode = (CNode*)p;
        pNode->pNext = m_pNodeFree;
        m_pNodeFree = pNode;
        if (--m_nLive == 0)
            FreeAll();
    }

private:
    struct CNode
    {
        CNode* pNext;
    };
    // Held only for a few pointer moves (or one block allocation), so a spin
    // lock: a system lock costs a call into the system for every object,
    // which shows in loading a large document.
    class CLock
    {
    public:
        explicit CLock(std::atomic<bool>& bLocked) : m_bLocked(bLocked)
        {
            while (m_bLocked.exchange(true, std::memory_order_acquire))
                Wait();
        }
        ~CLock() { m_bLocked.store(false, std::memory_order_release); }

    private:
        void Wait();
        std::atomic<bool>& m_bLocked;
    };

    void NewBlock();
    void FreeAll();

    UINT m_nAllocSize;
    UINT m_nBlockSize;
    CPlex* m_pBlocks;
    CNode* m_pNodeFree;
    BYTE* m_pFresh;               // the part of the newest block never handed out
    BYTE* m_pFreshEnd;
    size_t m_nLive;
    std::atomic<bool> m_bLocked;
};

// Gives a class operator new and delete from a CFixedAlloc of its own size.
// A derived class of another size that does not declare its own goes to the
// heap (the size tells them apart, also on delete through a virtual
// destructor).
#define DECLARE_FIXED_ALLOC(class_name) \
public: \
    static void* operator new(size_t nSize) \
    { \
        return nSize == sizeof(class_name) ? s_alloc##class_name.Alloc() : ::operator new(nSize); \
    } \
    static void operator delete(void* p, size_t nSize) \
    { \
        if (nSize == sizeof(class_name)) \
            s_alloc##class_name.Free(p); \
        else \
            ::operator delete(p); \
    } \
    static void* operator new(size_t, void* p) noexcept { return p; } \
    static void operator delete(void*, void*) noexcept {} \
\
private: \
    static CFixedAlloc s_alloc##class_name;

#define IMPLEMENT_FIXED_ALLOC(class_name, block_size) \
    CFixedAlloc class_name::s_alloc##class_name(sizeof(class_name), block_size);
