#pragma once
#include "framework/ui/Layer.h"
// CFormView: a view that is a child dialog made from a dialog template; its
// controls are exchanged with members through DoDataExchange. The form does
// not scroll: its frame is sized to fit it (ResizeParentToFit).

#include "framework/ui/View.h"

class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)
protected:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCTSTR lpszTemplateName);

public:
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // Moves the members into the controls (UpdateData(FALSE)), then the view's initial update.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override {}
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The form's size in pixels, as the template made it.
    CSize GetTotalSize() const { return m_totalSize; }
    // Resizes the parent frame so that the view's client area is the form's size.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    LPCTSTR m_lpszTemplateName;
    CCreateContext* m_pCreateContext;     // while Create runs
    CSize m_totalSize;

    DECLARE_MESSAGE_MAP()
};
