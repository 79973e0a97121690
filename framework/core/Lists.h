/*
 * One template does the linking and the storage, and the concrete lists add only an element type
 * and a class record. Single insertions go through InsertBefore or InsertAfter, which take a
 * filled node from NewNode and then hook it between its neighbours. Removals go through RemoveAt,
 * which unhooks the node and hands it to FreeNode for reuse. A POSITION therefore stays good while
 * other elements come and go, but not after its own element is removed. Lists of pointers drop the
 * pointers without deleting what they point to.
 */
#pragma once
// The framework's doubly linked lists; a POSITION is a node. Nodes come
// from blocks of the list's block size and all go back to the heap when the
// list empties.

#include "framework/core/Object.h"
#include "framework/core/Plex.h"
#include "framework/core/String.h"
#include <new>

template <class TYPE, class ARG_TYPE>
class CListCore : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    ~CListCore() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return m_pNodeHead->data; }
    const TYPE& GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    const TYPE& GetTail() const { return m_pNodeTail->data; }

    // The list must not be empty. The value is copied out first, because RemoveAt destroys the
    // node's data and, for the last element, frees its block as well.
    TYPE RemoveHead()
    {
        CNode* pOld = m_pNodeHead;
        TYPE value = pOld->data;
        RemoveAt((POSITION)pOld);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* pOld = m_pNodeTail;
        TYPE value = pOld->data;
        RemoveAt((POSITION)pOld);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore((POSITION)m_pNodeHead, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter((POSITION)m_pNodeTail, newElement); }
    void AddHead(const CListCore* pNewList)
    {
        // Walks from the tail so that the added elements keep their order: putting 1, 2 before 3
        // adds 2 and then 1, which gives 1, 2, 3.
        for (CNode* p = pNewList->m_pNodeTail; p != NULL; p = p->pPrev)
            AddHead(p->data);
    }
    void AddTail(const CListCore* pNewList)
    {
        for (CNode* p = pNewList->m_pNodeHead; p != NULL; p = p->pNext)
            AddTail(p->data);
    }
    void RemoveAll()
    {
        // Only linked nodes hold a constructed TYPE, so free nodes are left alone. The nodes'
        // memory lasts until FreeDataChain below, so pNext can still be read after the data is
        // destroyed.
        for (CNode* p = m_pNodeHead; p != NULL; p = p->pNext)
            p->data.~TYPE();
        m_pNodeHead = m_pNodeTail = NULL;
        m_nCount = 0;
        m_pNodeFree = NULL;
        if (m_pBlocks != NULL)
            m_pBlocks->FreeDataChain();
        m_pBlocks = NULL;
    }

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    // Moves the position on before returning, so a caller that kept the old position may remove
    // that element and go on from the new one. The position must not be NULL on entry; it becomes
    // NULL after the tail.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* p = (CNode*)rPosition;
        rPosition = (POSITION)p->pNext;
        return p->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* p = (CNode*)rPosition;
        rPosition = (POSITION)p->pNext;
        return p->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* p = (CNode*)rPosition;
        rPosition = (POSITION)p->pPrev;
        return p->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* p = (CNode*)rPosition;
        rPosition = (POSITION)p->pPrev;
        return p->data;
    }
    TYPE& GetAt(POSITION position) { return ((CNode*)position)->data; }
    const TYPE& GetAt(POSITION position) const { return ((CNode*)position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { ((CNode*)pos)->data = newElement; }
    // The node is unlinked before FreeNode, which calls RemoveAll when the count reaches 0. By
    // then the head is NULL, so RemoveAll finds nothing to destroy a second time.
    void RemoveAt(POSITION position)
    {
        CNode* p = (CNode*)position;
        if (p->pPrev != NULL) p->pPrev->pNext = p->pNext; else m_pNodeHead = p->pNext;
        if (p->pNext != NULL) p->pNext->pPrev = p->pPrev; else m_pNodeTail = p->pPrev;
        FreeNode(p);
    }

    // A NULL position inserts at the head (InsertBefore) or tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = (CNode*)position;
        if (pOld == NULL)
            pOld = m_pNodeHead;
        // NewNode may throw, so it runs before any neighbour is changed and a failure leaves the
        // chain as it was.
        CNode* pNew = NewNode(pOld, pOld != NULL ? pOld->pPrev : NULL, newElement);
        if (pOld != NULL)
        {
            if (pOld->pPrev != NULL) pOld->pPrev->pNext = pNew; else m_pNodeHead = pNew;
            pOld->pPrev = pNew;
        }
        else
            m_pNodeHead = m_pNodeTail = pNew;
        return (POSITION)pNew;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* pOld = (CNode*)position;
        if (pOld == NULL)
            pOld = m_pNodeTail;
        CNode* pNew = NewNode(pOld != NULL ? pOld->pNext : NULL, pOld, newElement);
        if (pOld != NULL)
        {
            // The old successor is reached through pOld->pNext, so its back link must be set
            // before that pointer is overwritten. With X going between A and B, B points back to X
            // first, then A points on to X.
            if (pOld->pNext != NULL) pOld->pNext->pPrev = pNew; else m_pNodeTail = pNew;
            pOld->pNext = pNew;
        }
        else
            m_pNodeHead = m_pNodeTail = pNew;
        return (POSITION)pNew;
    }

    // The search begins behind startAfter, so passing the last result back in finds the next
    // match. After a match at the tail it returns NULL, but passing that NULL in again would start
    // over from the head.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        CNode* p = startAfter == NULL ? m_pNodeHead : ((CNode*)startAfter)->pNext;
        for (; p != NULL; p = p->pNext)
            if (p->data == searchValue)
                return (POSITION)p;
        return NULL;
    }
    POSITION FindIndex(int nIndex) const
    {
        // Valid indexes run from 0 to m_nCount - 1, so an empty list gives NULL for each index.
        // Otherwise the walk takes nIndex steps from the head.
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        CNode* p = m_pNodeHead;
        while (nIndex-- > 0)
            p = p->pNext;
        return (POSITION)p;
    }

protected:
    explicit CListCore(int nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

    CNode* m_pNodeHead = NULL;
    CNode* m_pNodeTail = NULL;
    int m_nCount = 0;

private:
    // A free node keeps the next free one in pNext.
    CNode* NewNode(CNode* pNext, CNode* pPrev, ARG_TYPE newElement)
    {
        if (m_pNodeFree == NULL)
        {
            CPlex* pBlock = CPlex::Create(m_pBlocks, (size_t)m_nBlockSize, sizeof(CNode));
            CNode* pNodes = (CNode*)pBlock->data();
            // Pushed from the last node to the first, so that a new block is handed out in address
            // order: with 10 nodes, node 9 goes in first and node 0 ends on top.
            for (int i = m_nBlockSize - 1; i >= 0; i--)
            {
                pNodes[i].pNext = m_pNodeFree;
                m_pNodeFree = &pNodes[i];
            }
        }
        CNode* pNode = m_pNodeFree;
        ::new ((void*)&pNode->data) TYPE(newElement);
        // The node leaves the free list only after its data is constructed. If the copy of
        // newElement throws, the node is still free and the count is unchanged.
        m_pNodeFree = pNode->pNext;
        pNode->pNext = pNext;
        pNode->pPrev = pPrev;
        ++m_nCount;
        return pNode;
    }
    void FreeNode(CNode* pNode)
    {
        pNode->data.~TYPE();
        pNode->pNext = m_pNodeFree;
        m_pNodeFree = pNode;
        if (--m_nCount == 0)
            RemoveAll();
    }

    CNode* m_pNodeFree = NULL;
    CPlex* m_pBlocks = NULL;
    int m_nBlockSize;
};

class CObList : public CListCore<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : CListCore(nBlockSize) {}
    // Count, then every element as an object pointer; not owned.
    void Serialize(CArchive& ar) override;
    // For lists that own their elements: see CObArray::SerializeOwned.
    void SerializeOwned(CArchive& ar, const CRuntimeClass* pElementClass = NULL);
};

class CPtrList : public CListCore<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : CListCore(nBlockSize) {}
};

// Each node holds its own CString, built from the reference passed in, and the string is destroyed
// with its node.
class CStringList : public CListCore<CString, const CString&>
{
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : CListCore(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};
