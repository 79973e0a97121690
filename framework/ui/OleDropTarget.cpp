/*
 * Receives OLE drags for one window. Once Register has succeeded, OLE calls the nested interface
 * object, which converts the point, wraps the data, calls the overridable handlers and filters
 * their answer by what the source allows. DragEnter keeps a counted reference to the data for the
 * DragOver calls, and DragLeave and Drop give it up. The handlers here refuse everything, so a
 * derived class supplies the real behaviour.
 */
#include "framework/ui/Ole.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/Wnd.h"
#include <new>

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

DROPEFFECT AFXAPI AfxFilterDropEffect(DROPEFFECT dropEffect, DWORD dwAllowedEffects)
{
    // The scroll bit is no operation the source could forbid, so it is set aside and put back.
    // Copy and move stand in for each other: COPY (1) against allowed MOVE (2) gives MOVE, while
    // LINK (4) against 3 gives NONE.
    DROPEFFECT scroll = dropEffect & DROPEFFECT_SCROLL;
    DROPEFFECT effect = dropEffect & ~DROPEFFECT_SCROLL;
    if (effect == DROPEFFECT_NONE || (effect & dwAllowedEffects) == effect)
        return effect | scroll;
    if (effect == DROPEFFECT_COPY && (dwAllowedEffects & DROPEFFECT_MOVE) != 0)
        return DROPEFFECT_MOVE | scroll;
    if (effect == DROPEFFECT_MOVE && (dwAllowedEffects & DROPEFFECT_COPY) != 0)
        return DROPEFFECT_COPY | scroll;
    return DROPEFFECT_NONE | scroll;
}

COleDropTarget::COleDropTarget() : m_hWnd(NULL), m_lpDataObject(NULL), m_dwAllowedEffects(0)
{
    m_xDropTarget.m_pOwner = this;
}

COleDropTarget::~COleDropTarget()
{
    // Not the virtual one: a derived target is gone already.
    COleDropTarget::Revoke();
}

LPUNKNOWN COleDropTarget::GetInterface(const void* piid)
{
    const IID& iid = *static_cast<const IID*>(piid);
    return iid == IID_IUnknown || iid == IID_IDropTarget ? static_cast<IDropTarget*>(&m_xDropTarget) : NULL;
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    // One target serves one window and one window has one target, so a second binding on either
    // side is refused.
    if (m_hWnd != NULL || pWnd == NULL || pWnd->m_hWnd == NULL || pWnd->m_pDropTarget != NULL)
        return FALSE;
    if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, &m_xDropTarget)))
        return FALSE;
    // Both links are set only after OLE has accepted the window, so a failed call leaves the
    // target free for another try.
    m_hWnd = pWnd->m_hWnd;
    pWnd->m_pDropTarget = this;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    // Done before the window test, so held data goes even when no window is registered. A second
    // Revoke finds nothing left to do.
    ReleaseDataObject();
    if (m_hWnd == NULL)
        return;
    ::RevokeDragDrop(m_hWnd);
    // The permanent lookup makes no temporary wrapper. The window's link is cleared only if it
    // still points here.
    CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd);
    if (pWnd != NULL && pWnd->m_pDropTarget == this)
        pWnd->m_pDropTarget = NULL;
    m_hWnd = NULL;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

void COleDropTarget::OnDragLeave(CWnd*)
{
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

CPoint COleDropTarget::ClientPoint(POINTL pt) const
{
    // OLE passes screen coordinates, while the handlers get client coordinates of the registered
    // window.
    POINT point = { pt.x, pt.y };
    ::ScreenToClient(m_hWnd, &point);
    return CPoint(point.x, point.y);
}

void COleDropTarget::ReleaseDataObject()
{
    if (m_lpDataObject != NULL)
        m_lpDataObject->Release();
    m_lpDataObject = NULL;
}

namespace
{
// OLE calls the target as Windows calls a window procedure: what a handler
// throws is reported here and the drag goes on without an effect.
template <class Handler>
void CallHandler(HWND hWnd, DWORD* pdwEffect, Handler handler)
{
    // Only the window is filled in, because no real message stands behind an OLE call.
    MSG msg = { hWnd, 0, 0, 0 };
    try
    {
        handler();
        return;
    }
    catch (CException& e)
    {
        AfxProcessWndProcException(&e, &msg);
    }
    catch (std::bad_alloc&)
    {
        CMemoryException e;
        AfxProcessWndProcException(&e, &msg);
    }
    // DragLeave has no effect to report and passes NULL.
    if (pdwEffect != NULL)
        *pdwEffect = DROPEFFECT_NONE;
}
}

STDMETHODIMP COleDropTarget::XDropTarget::QueryInterface(REFIID riid, void** ppv)
{
    *ppv = m_pOwner->GetInterface(&riid);
    return *ppv != NULL ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP COleDropTarget::XDropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                                   DWORD* pdwEffect)
{
    COleDropTarget* pThis = m_pOwner;
    // The same DWORD brings in the allowed effects and takes out the answer, so it is read before
    // it is overwritten.
    DWORD dwAllowed = *pdwEffect;
    *pdwEffect = DROPEFFECT_NONE;
    if (pThis->m_hWnd == NULL || pDataObj == NULL)
        return S_OK;
    pThis->ReleaseDataObject();
    pThis->m_lpDataObject = pDataObj;
    pDataObj->AddRef();
    pThis->m_dwAllowedEffects = dwAllowed;
    CallHandler(pThis->m_hWnd, pdwEffect, [&] {
        COleDataObject dataObject;
        // FALSE makes the wrapper a borrower: its destructor leaves the reference count alone. The
        // wrapper ends with this call, so a handler must not keep its address.
        dataObject.Attach(pDataObj, FALSE);
        DROPEFFECT effect = pThis->OnDragEnter(CWnd::FromHandle(pThis->m_hWnd), &dataObject, grfKeyState,
                                               pThis->ClientPoint(pt));
        *pdwEffect = AfxFilterDropEffect(effect, dwAllowed);
    });
    return S_OK;
}

STDMETHODIMP COleDropTarget::XDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    COleDropTarget* pThis = m_pOwner;
    DWORD dwAllowed = *pdwEffect;
    *pdwEffect = DROPEFFECT_NONE;
    if (pThis->m_hWnd == NULL || pThis->m_lpDataObject == NULL)
        return S_OK;
    CallHandler(pThis->m_hWnd, pdwEffect, [&] {
        CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
        CPoint point = pThis->ClientPoint(pt);
        // Scrolling, when the target does it, answers for this step alone.
        DROPEFFECT effect = pThis->OnDragScroll(pWnd, grfKeyState, point);
        if ((effect & DROPEFFECT_SCROLL) == 0)
        {
            COleDataObject dataObject;
            dataObject.Attach(pThis->m_lpDataObject, FALSE);
            effect = pThis->OnDragOver(pWnd, &dataObject, grfKeyState, point);
        }
        *pdwEffect = AfxFilterDropEffect(effect, dwAllowed);
    });
    return S_OK;
}

STDMETHODIMP COleDropTarget::XDropTarget::DragLeave()
{
    COleDropTarget* pThis = m_pOwner;
    if (pThis->m_hWnd != NULL)
        CallHandler(pThis->m_hWnd, NULL, [&] { pThis->OnDragLeave(CWnd::FromHandle(pThis->m_hWnd)); });
    pThis->ReleaseDataObject();
    return S_OK;
}

STDMETHODIMP COleDropTarget::XDropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                              DWORD* pdwEffect)
{
    COleDropTarget* pThis = m_pOwner;
    DWORD dwAllowed = *pdwEffect;
    *pdwEffect = DROPEFFECT_NONE;
    if (pThis->m_hWnd == NULL || pDataObj == NULL)
    {
        pThis->ReleaseDataObject();
        return S_OK;
    }
    CallHandler(pThis->m_hWnd, pdwEffect, [&] {
        CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
        CPoint point = pThis->ClientPoint(pt);
        COleDataObject dataObject;
        dataObject.Attach(pDataObj, FALSE);
        // The last word on the effect is the target's at the drop point itself.
        DROPEFFECT effect = AfxFilterDropEffect(pThis->OnDragOver(pWnd, &dataObject, grfKeyState, point),
                                                dwAllowed) & ~DROPEFFECT_SCROLL;
        // With no effect left at the drop point OnDrop is skipped, and OnDragLeave lets the target
        // undo its drag feedback.
        if (effect != DROPEFFECT_NONE)
        {
            // A refusal is reported to the source as no effect. OnDragLeave is not called in this
            // case, so OnDrop has to clear any feedback itself.
            if (!pThis->OnDrop(pWnd, &dataObject, effect, point))
                effect = DROPEFFECT_NONE;
        }
        else
            pThis->OnDragLeave(pWnd);
        *pdwEffect = effect;
    });
    // CallHandler absorbs CException and bad_alloc, so the reference is given up after those as
    // well.
    pThis->ReleaseDataObject();
    return S_OK;
}
