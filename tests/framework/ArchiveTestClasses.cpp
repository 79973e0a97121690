/*
 * Implements the serial test classes and the allocation watch. Constructors and destructors keep
 * the live counts, CTestNode saves and loads a whole subtree in a fixed field order, and the
 * replaced global operators record the largest request.
 */
#include "tests/framework/ArchiveTestClasses.h"

#include <atomic>
#include <new>
#include <stdlib.h>

IMPLEMENT_SERIAL(CTestLeaf, CObject, 1)
IMPLEMENT_SERIAL(CTestNode, CObject, 1)
IMPLEMENT_SERIAL(CTestLeaf2, CTestLeaf, 2)
IMPLEMENT_SERIAL(CTestTiny, CObject, 1)

int CTestLeaf::s_nLive = 0;
int CTestNode::s_nLive = 0;

CTestLeaf::CTestLeaf(LONG nValue) : m_nValue(nValue), m_pSeenDocument(NULL)
{
    ++s_nLive;
}

CTestLeaf::~CTestLeaf()
{
    --s_nLive;
}

void CTestLeaf::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nValue;
    else
    {
        m_pSeenDocument = ar.m_pDocument;
        ar >> m_nValue;
    }
}

CTestNode::~CTestNode()
{
    for (int i = 0; i < m_children.GetSize(); i++)
        delete m_children[i];
    delete m_pOwnedChild;
    // A link is normally a reference to an object some other node owns; deleting it here would
    // delete that object twice.
    if (m_bOwnsLink)
        delete m_pLink;
    --s_nLive;
}

void CTestNode::Serialize(CArchive& ar)
{
    CObject* pOldDocument = ar.m_pDocument;
    if (ar.IsStoring())
    {
        ar << m_strName;
        m_children.SerializeOwned(ar);
        ar << m_pOwnedChild << m_pLink;
    }
    else
    {
        ar >> m_strName;
        ar.m_pDocument = this;
        m_children.SerializeOwned(ar);
        // Restored before the owned child is read, so only the children in the array see this node
        // as their document.
        ar.m_pDocument = pOldDocument;
        m_pOwnedChild = static_cast<CTestNode*>(ar.ReadOwnedObject(RUNTIME_CLASS(CTestNode)));
        // Tells a new object from a reference: a reference leaves the sum as it was, while a new
        // leaf raises it, say from 3 to 4, and this node must then delete it.
        int nLiveBefore = CTestLeaf::s_nLive + CTestNode::s_nLive;
        m_pLink = ar.ReadObject(NULL);
        m_bOwnsLink = CTestLeaf::s_nLive + CTestNode::s_nLive > nLiveBefore;
    }
    m_strings.Serialize(ar);
}

namespace
{
std::atomic<size_t> g_nLargest{0};

void* Allocate(size_t n)
{
    size_t nOld = g_nLargest.load();
    // A failed exchange reloads nOld, so the loop ends once n is stored or another thread has
    // stored at least as much.
    while (n > nOld && !g_nLargest.compare_exchange_weak(nOld, n))
    {
    }
    // malloc(0) may return NULL, which would look like a lack of memory.
    void* p = malloc(n != 0 ? n : 1);
    if (p == NULL)
        throw std::bad_alloc();
    return p;
}
} // namespace

void ResetLargestAllocation()
{
    g_nLargest = 0;
}

size_t LargestAllocation()
{
    return g_nLargest;
}

void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
// Pairs with the malloc in Allocate; the new and delete forms must be replaced together.
void operator delete(void* p) noexcept { free(p); }
void operator delete[](void* p) noexcept { free(p); }
void operator delete(void* p, size_t) noexcept { free(p); }
void operator delete[](void* p, size_t) noexcept { free(p); }
