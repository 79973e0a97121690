#pragma once
// A chain of raw blocks for containers that hand out fixed-size elements:
// one allocation per block of elements rather than one per element, and all
// blocks freed together.

#include "framework/core/Types.h"

struct CPlex
{
    CPlex* pNext;

    // Elements start after the header, aligned for any type.
    static const size_t nHeaderSize = (sizeof(CPlex*) + alignof(max_align_t) - 1) / alignof(max_align_t)
                                      * alignof(max_align_t);

    void* data() { return (BYTE*)this + nHeaderSize; }

    // A new block for nMax elements of cbElement bytes, put at the head of
    // the chain; throws std::bad_alloc as operator new does.
    static CPlex* PASCAL Create(CPlex*& pHead, size_t nMax, size_t cbElement);
    // Frees this block and all after it.
    void FreeDataChain();
};
