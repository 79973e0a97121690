#pragma once
// The tab strip as a document view: the strip window's tabs, bars, splitter,
// commands and stored state in a view that its frame creates. The children
// are made at the initial update; the strip is drawn in OnDraw.

#include "grid/windows/ZKTabWnd.h"

class CZKTabView : public CZKTabStripWnd<CView>
{
    DECLARE_SERIAL(CZKTabView)
public:
    CZKTabView();
    ~CZKTabView() override;

    // The framework's initial update, then the children (again for every
    // new document of a single-document frame: they are reused).
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
};
