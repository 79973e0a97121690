/*
 * Links raw blocks newest first and frees them as a chain, without running element destructors. A
 * failed allocation leaves the chain unchanged.
 */
#include "framework/core/Plex.h"

#include <new>

CPlex* PASCAL CPlex::Create(CPlex*& pHead, size_t nMax, size_t cbElement)
{
    CPlex* p = (CPlex*)::operator new(nHeaderSize + nMax * cbElement);
    p->pNext = pHead;
    pHead = p;
    return p;
}

void CPlex::FreeDataChain()
{
    CPlex* p = this;
    while (p != NULL)
    {
        CPlex* pNext = p->pNext;
        ::operator delete(p);
        p = pNext;
    }
}
