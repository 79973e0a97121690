#include "framework/core/FixedAlloc.h"

void CFixedAlloc::NewBlock()
{
    CPlex* pBlock = CPlex::Create(m_pBlocks, m_nBlockSize, m_nAllocSize);
    m_pFresh = (BYTE*)pBlock->data();
    m_pFreshEnd = m_pFresh + (size_t)m_nBlockSize * m_nAllocSize;
}

void CFixedAlloc::FreeAll()
{
    if (m_pBlocks != NULL)
        m_pBlocks->FreeDataChain();
    m_pBlocks = NULL;
    m_pNodeFree = NULL;
    m_pFresh = m_pFreshEnd = NULL;
    m_nLive = 0;
}

void CFixedAlloc::CLock::Wait()
{
    // The holder is moving a pointer or two: spin briefly, then give way
    // (it may be waiting for this very processor).
    for (int i = 0; m_bLocked.load(std::memory_order_relaxed); i++)
    {
        if (i < 64)
            YieldProcessor();
        else
            ::SwitchToThread();
    }
}
