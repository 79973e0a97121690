#pragma once
#include "framework/ui/Layer.h"
// OLE data transfer for drag and drop: COleDataObject reads what another
// side offers, COleDataSource offers global-memory data and runs a drag
// (with COleDropSource, which holds the pre-drag loop), and COleDropTarget
// receives drops on one window. OLE must be initialised on the thread
// (AfxOleInit).

#include "framework/ui/CmdTarget.h"
#include "framework/ui/Rect.h"
#include <vector>

class CWnd;

typedef DWORD DROPEFFECT;

class COleDataObject
{
public:
    COleDataObject();
    ~COleDataObject();

    // Takes over one reference, released at the end unless bAutoRelease is FALSE.
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    void Release();
    // In global memory unless lpFormatEtc says otherwise.
    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);
    // A block of the caller's (GlobalFree); NULL when the data is not there.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = NULL);

    LPDATAOBJECT m_lpDataObject;
    BOOL m_bAutoRelease;

private:
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;
};

class COleDropSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropSource)
public:
    COleDropSource();
    ~COleDropSource() override;

    // The pre-drag loop over pWnd (which holds the capture meanwhile): TRUE
    // when the mouse leaves m_rectStartDrag (screen coordinates) or
    // nDragDelay ms pass, so the drag starts; FALSE when a button goes up or
    // Esc is pressed first. The message that ends the loop is not dispatched.
    virtual BOOL OnBeginDrag(CWnd* pWnd);
    // OLE's questions during the drag: the button that started it going up
    // drops, Esc or the other button cancels.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

    LPUNKNOWN GetInterface(const void* piid);   // IDropSource; no reference added

    CRect m_rectStartDrag;
    BOOL m_bDragStarted;
    DWORD m_dwButtonCancel;
    DWORD m_dwButtonDrop;

    static UINT nDragDelay;
    // The timer that ends the delay, set on the window of OnBeginDrag.
    static const UINT_PTR nDragTimerID = 0xE0F0;

private:
    struct XDropSource : public IDropSource
    {
        COleDropSource* m_pOwner;
        STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
        STDMETHOD_(ULONG, AddRef)() override { return 2; }
        STDMETHOD_(ULONG, Release)() override { return 1; }
        STDMETHOD(QueryContinueDrag)(BOOL fEscapePressed, DWORD grfKeyState) override;
        STDMETHOD(GiveFeedback)(DWORD dwEffect) override;
    } m_xDropSource;
};

class COleDataSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDataSource)
public:
    COleDataSource();
    // The cached blocks go with the data source (or with the last OLE
    // reference to it, when another side still holds one).
    ~COleDataSource() override;

    // The block becomes the data source's; another side gets a copy.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = NULL);
    void Empty();
    // With lpRectStartDrag the pre-drag loop runs first; answers the effect
    // of the drop, DROPEFFECT_NONE when there was none.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = NULL, COleDropSource* pDropSource = NULL);

    LPUNKNOWN GetInterface(const void* piid);   // IDataObject; no reference added

private:
    class CDataObject;
    CDataObject* m_pDataObject;                 // one reference of ours

    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;
};

class COleDropTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    ~COleDropTarget() override;                 // revokes

    // FALSE when the window already has a drop target (or OLE refuses).
    BOOL Register(CWnd* pWnd);
    // Also when the window is destroyed (WM_NCDESTROY).
    virtual void Revoke();

    // Points are in pWnd's client coordinates. OLE's DragOver asks
    // OnDragScroll first and OnDragOver only when it did not answer
    // DROPEFFECT_SCROLL; a drop asks OnDragOver again, then OnDrop, or
    // OnDragLeave when the effect is none. A copy the source does not allow
    // becomes a move and the other way round.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    LPUNKNOWN GetInterface(const void* piid);   // IDropTarget; no reference added

    HWND m_hWnd;                                // NULL while not registered

private:
    CPoint ClientPoint(POINTL pt) const;
    void ReleaseDataObject();

    LPDATAOBJECT m_lpDataObject;                // from DragEnter to DragLeave or Drop
    DWORD m_dwAllowedEffects;                   // the source's, from DragEnter on

    struct XDropTarget : public IDropTarget
    {
        COleDropTarget* m_pOwner;
        STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
        STDMETHOD_(ULONG, AddRef)() override { return 2; }
        STDMETHOD_(ULONG, Release)() override { return 1; }
        STDMETHOD(DragEnter)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        STDMETHOD(DragOver)(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        STDMETHOD(DragLeave)() override;
        STDMETHOD(Drop)(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    } m_xDropTarget;

    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;
};

// The effect a target wants, made one the source allows: copy and move
// stand in for each other; the scroll bit is kept.
DROPEFFECT AFXAPI AfxFilterDropEffect(DROPEFFECT dropEffect, DWORD dwAllowedEffects);
