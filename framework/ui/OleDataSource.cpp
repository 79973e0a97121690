/*
 * Supplies the sending side of OLE drag and drop. Blocks cached in a data source live in a
 * separately counted IDataObject, which hands out copies. DoDragDrop picks the buttons, runs a
 * wait loop if it is given a start rectangle, and then passes the data object and the drop source
 * to OLE. OLE asks the drop source, through its nested interface object, whether to go on, drop or
 * cancel.
 */
#include "framework/ui/Ole.h"
#include "framework/ui/Wnd.h"
#include <new>
#include <shlobj.h>

IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

// ---- drop source and the pre-drag loop ----

UINT COleDropSource::nDragDelay = 200;

COleDropSource::COleDropSource() : m_bDragStarted(FALSE), m_dwButtonCancel(0), m_dwButtonDrop(0)
{
    m_xDropSource.m_pOwner = this;
}

COleDropSource::~COleDropSource()
{
}

LPUNKNOWN COleDropSource::GetInterface(const void* piid)
{
    // Any other interface gives NULL, which the nested object's QueryInterface turns into
    // E_NOINTERFACE.
    const IID& iid = *static_cast<const IID*>(piid);
    return iid == IID_IUnknown || iid == IID_IDropSource ? static_cast<IDropSource*>(&m_xDropSource) : NULL;
}

namespace
{
bool IsMouseButtonUp(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}
}

// Pumps messages itself until the press is decided. The answer is TRUE once the timer fires or the
// mouse leaves m_rectStartDrag, and FALSE on a button release, Escape, WM_CANCELMODE, WM_QUIT or
// lost capture. The rectangle must be set beforehand, in screen coordinates.
BOOL COleDropSource::OnBeginDrag(CWnd* pWnd)
{
    m_bDragStarted = FALSE;
    HWND hWnd = pWnd != NULL ? pWnd->m_hWnd : NULL;
    if (hWnd != NULL)
        ::SetCapture(hWnd);
    const BOOL bCaptured = hWnd != NULL && ::GetCapture() == hWnd;
    UINT_PTR nTimer = ::SetTimer(hWnd, nDragTimerID, nDragDelay, NULL);
    // A window's timer keeps the ID passed in. Without a window SetTimer makes up an ID and
    // returns it, and the test in the loop and KillTimer need that one.
    if (hWnd != NULL)
        nTimer = nDragTimerID;

    BOOL bStart = FALSE;
    for (;;)
    {
        if (bCaptured && ::GetCapture() != hWnd)
            break;                          // someone else took the mouse
        MSG msg;
        // Zero means WM_QUIT. It is posted again because the outer message loop would otherwise
        // never see it.
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        if (msg.message == WM_TIMER && msg.hwnd == hWnd && msg.wParam == nTimer)
        {
            bStart = TRUE;
            break;
        }
        if (msg.message == WM_MOUSEMOVE)
        {
            // Posted points are the message's own; the cursor may be elsewhere.
            POINT pt = { GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam) };
            if (msg.hwnd != NULL)
                ::ClientToScreen(msg.hwnd, &pt);
            // PtInRect leaves out the right and bottom edges: with left 10 and right 14, x = 13
            // still waits and x = 14 starts the drag.
            if (!m_rectStartDrag.PtInRect(pt))
            {
                bStart = TRUE;
                break;
            }
            continue;
        }
        if (IsMouseButtonUp(msg.message) || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) ||
            msg.message == WM_CANCELMODE)
            break;
        // Other input waits until the drag is decided; the rest goes on.
        if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
            (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    ::KillTimer(hWnd, nTimer);
    // Released only while it is still this window's, so a capture taken by another window is not
    // broken.
    if (bCaptured && ::GetCapture() == hWnd)
        ::ReleaseCapture();
    m_bDragStarted = bStart;
    return bStart;
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    // Cancel is tested first, so it wins over a release in the same step. With drop on MK_LBUTTON
    // (1) and cancel on MK_RBUTTON (2), state 1 goes on, 3 cancels and 0 drops. Masks left at 0
    // would drop at once, so DoDragDrop sets them before OLE calls.
    if (bEscapePressed || (dwKeyState & m_dwButtonCancel) != 0)
        return DRAGDROP_S_CANCEL;
    if ((dwKeyState & m_dwButtonDrop) == 0)
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

STDMETHODIMP COleDropSource::XDropSource::QueryInterface(REFIID riid, void** ppv)
{
    *ppv = m_pOwner->GetInterface(&riid);
    return *ppv != NULL ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState)
{
    return m_pOwner->QueryContinueDrag(fEscapePressed, grfKeyState);
}

STDMETHODIMP COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect)
{
    return m_pOwner->GiveFeedback(dwEffect);
}

// ---- data source ----

// The IDataObject another side holds: reference-counted on its own, so a
// side that keeps it past the data source's end still reads valid data.
class COleDataSource::CDataObject : public IDataObject
{
public:
    // An entry owns its block: the block is freed when the entry is replaced or the object is
    // emptied.
    struct Entry
    {
        FORMATETC formatEtc;
        HGLOBAL hGlobal;
    };

    virtual ~CDataObject() { Empty(); }

    void Empty()
    {
        for (Entry& e : m_entries)
            ::GlobalFree(e.hGlobal);
        m_entries.clear();
    }

    // Takes over hGlobal, so the caller must not free or change it afterwards. Only format and
    // aspect are compared, which leaves at most one entry for each pair.
    void Cache(const FORMATETC& formatEtc, HGLOBAL hGlobal)
    {
        // A format cached again replaces the older block.
        for (Entry& e : m_entries)
        {
            if (e.formatEtc.cfFormat == formatEtc.cfFormat && e.formatEtc.dwAspect == formatEtc.dwAspect)
            {
                ::GlobalFree(e.hGlobal);
                e.formatEtc = formatEtc;
                e.hGlobal = hGlobal;
                return;
            }
        }
        m_entries.push_back(Entry{ formatEtc, hGlobal });
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDataObject)
        {
            *ppv = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)::InterlockedIncrement(&m_nRef); }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is kept in a local because m_nRef is gone once the object has deleted itself.
        LONG n = ::InterlockedDecrement(&m_nRef);
        if (n == 0)
            delete this;
        return (ULONG)n;
    }

    STDMETHODIMP GetData(FORMATETC* pFormatEtc, STGMEDIUM* pMedium) override
    {
        const Entry* pEntry = NULL;
        HRESULT hr = Find(pFormatEtc, &pEntry);
        if (hr != S_OK)
            return hr;
        // The other side owns what it gets: a copy.
        HGLOBAL hCopy = (HGLOBAL)::OleDuplicateData(pEntry->hGlobal, pFormatEtc->cfFormat, GMEM_MOVEABLE);
        if (hCopy == NULL)
            return E_OUTOFMEMORY;
        pMedium->tymed = TYMED_HGLOBAL;
        pMedium->hGlobal = hCopy;
        // NULL tells the receiver that ReleaseStgMedium is to free the block itself.
        pMedium->pUnkForRelease = NULL;
        return S_OK;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* pFormatEtc) override
    {
        const Entry* pEntry = NULL;
        return Find(pFormatEtc, &pEntry);
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* pIn, FORMATETC* pOut) override
    {
        if (pOut == NULL)
            return E_INVALIDARG;
        *pOut = *pIn;
        // The data does not depend on a target device, so the canonical form names none.
        pOut->ptd = NULL;
        return DATA_S_SAMEFORMATETC;
    }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override
    {
        // The clipboard and other programs list the formats before they ask.
        if (dwDirection != DATADIR_GET)
            return E_NOTIMPL;
        // A C++ exception must not cross the COM boundary, so a failed allocation becomes a result
        // code.
        try
        {
            std::vector<FORMATETC> formats;
            for (const Entry& e : m_entries)
                formats.push_back(e.formatEtc);
            return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? NULL : formats.data(), ppEnum);
        }
        catch (std::bad_alloc&)
        {
            return E_OUTOFMEMORY;
        }
    }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // GetData and QueryGetData both come here, so they agree on what is available. With CF_TEXT
    // cached, asking for it as a stream alone gives DV_E_TYMED, and asking for a format not cached
    // gives DV_E_FORMATETC. The entry pointer holds only until the list changes.
    HRESULT Find(const FORMATETC* pFormatEtc, const Entry** ppEntry) const
    {
        if (pFormatEtc == NULL)
            return E_INVALIDARG;
        for (const Entry& e : m_entries)
        {
            if (e.formatEtc.cfFormat != pFormatEtc->cfFormat || e.formatEtc.dwAspect != pFormatEtc->dwAspect)
                continue;
            if ((pFormatEtc->tymed & TYMED_HGLOBAL) == 0)
                return DV_E_TYMED;
            *ppEntry = &e;
            return S_OK;
        }
        return DV_E_FORMATETC;
    }

    // The first reference belongs to the data source that creates the object, and its destructor
    // gives it up.
    LONG m_nRef = 1;
    std::vector<Entry> m_entries;
};

COleDataSource::COleDataSource() : m_pDataObject(new CDataObject)
{
}

COleDataSource::~COleDataSource()
{
    m_pDataObject->Release();
}

LPUNKNOWN COleDataSource::GetInterface(const void* piid)
{
    const IID& iid = *static_cast<const IID*>(piid);
    return iid == IID_IUnknown || iid == IID_IDataObject ? static_cast<IDataObject*>(m_pDataObject) : NULL;
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    FORMATETC formatEtc = { cfFormat, NULL, DVASPECT_CONTENT, -1, TYMED_HGLOBAL };
    if (lpFormatEtc != NULL)
    {
        formatEtc = *lpFormatEtc;
        formatEtc.cfFormat = cfFormat;
        // The block is a global handle whatever medium the caller's FORMATETC names.
        formatEtc.tymed = TYMED_HGLOBAL;
    }
    m_pDataObject->Cache(formatEtc, hGlobal);
}

void COleDataSource::Empty()
{
    // This clears the shared object itself, so another side still holding it finds no formats from
    // then on.
    m_pDataObject->Empty();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource)
{
    // The fallback can live on the stack because ::DoDragDrop returns only when the drag is over.
    COleDropSource dropSource;
    if (pDropSource == NULL)
        pDropSource = &dropSource;
    // The button that started the drag drops; the other one cancels.
    pDropSource->m_dwButtonDrop = ::GetKeyState(VK_RBUTTON) < 0 && ::GetKeyState(VK_LBUTTON) >= 0 ? MK_RBUTTON
                                                                                                   : MK_LBUTTON;
    // A right press alone gives MK_RBUTTON to drop and MK_LBUTTON to cancel. In every other state,
    // even with both buttons down, the left one drops.
    pDropSource->m_dwButtonCancel = pDropSource->m_dwButtonDrop == MK_LBUTTON ? MK_RBUTTON : MK_LBUTTON;
    if (lpRectStartDrag != NULL)
    {
        pDropSource->m_rectStartDrag = *lpRectStartDrag;
        // The wait loop needs a window for the capture and the timer: the one with the focus, or
        // else the active one.
        HWND hWnd = ::GetFocus();
        if (hWnd == NULL)
            hWnd = ::GetActiveWindow();
        if (!pDropSource->OnBeginDrag(CWnd::FromHandle(hWnd)))
            return DROPEFFECT_NONE;
    }
    DWORD dwEffect = DROPEFFECT_NONE;
    HRESULT hr = ::DoDragDrop(static_cast<IDataObject*>(m_pDataObject),
                              static_cast<IDropSource*>(pDropSource->GetInterface(&IID_IDropSource)), dwEffects,
                              &dwEffect);
    // A cancelled or failed drag reports no effect, so a caller that deletes its data after a move
    // does so only after a real drop.
    return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}
