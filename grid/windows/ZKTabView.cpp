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
}

void CZKTabView::OnDraw(CDC* pDC)
{
    DrawTabs(pDC);
}
