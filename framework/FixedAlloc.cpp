#include "framework/FixedAlloc.h"

void CFixedAlloc::NewBlock()
{
    CPlex* pBlock = CPlex::Create(m_pBlocks, m_nBlockSize, m_nAllocSize);
    // Handed out in address order: neighbours in a sheet stay neighbours.
    BYTE* pFirst = (BYTE*)pBlock->data();
    for (UINT i = m_nBlockSize; i-- > 0;)
    {
        CNode* pNode = (CNode*)(pFirst + (size_t)i * m_nAllocSize);
        pNode->pNext = m_pNodeFree;
        m_pNodeFree = pNode;
    }
}

void CFixedAlloc::FreeAll()
{
    if (m_pBlocks != NULL)
        m_pBlocks->FreeDataChain();
    m_pBlocks = NULL;
    m_pNodeFree = NULL;
    m_nLive = 0;
}
