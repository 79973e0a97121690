#pragma once
// The grid as a child control, placed in a dialog or a form over a
// placeholder control and created with the window name "GridClass".

#include "grid/windows/ZKGridWnd.h"

class CZKGridCtrl : public CZKGridWnd<CWnd>
{
    DECLARE_DYNCREATE(CZKGridCtrl)
public:
    CZKGridCtrl();
    ~CZKGridCtrl() override;

    using CWnd::Create;
    // Over the parent's child with the id, when there is one (which goes),
    // else at the rectangle; on an existing window it lays the grid out again.
    virtual BOOL Create(CWnd* pParentWnd, UINT nID, const RECT& rect);
    // Called once the window exists and the engine knows its size.
    virtual void OnCreated();

    // The window class, registered by the first grid control.
    static CString s_strClassName;
};
