#include "grid/windows/ZKTabView.h"

IMPLEMENT_SERIAL(CZKTabView, CView, 0)

CZKTabView::CZKTabView()
{
}

CZKTabView::~CZKTabView()
{
}

void CZKTabView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    CreateChildren();
    // Tabs added before the children existed were never laid out.
    RecalcTabLayout();
}

void CZKTabView::OnDraw(CDC* pDC)
{
    DrawTabs(pDC);
}
