#pragma once

#include "framework/ui/Gui.h"

// One tab of a tab strip: a name and the rectangle the strip's layout gives
// it (strip coordinates before scrolling). It draws itself and stores its name.
class CZKWindowTab : public CObject
{
    DECLARE_SERIAL(CZKWindowTab)
public:
    CZKWindowTab();
    explicit CZKWindowTab(const CString& strName);
    ~CZKWindowTab() override;

    // Body: WORD version 0, then the name.
    void Serialize(CArchive& ar) override;

    // Called when the tab becomes the active tab.
    virtual void OnActivate();
    // Asked before the tab stops being the active tab; FALSE refuses.
    virtual BOOL CanDeactivate();
    // Keeps its place among the operations; the strip never calls it.
    virtual void Reserved();
    // As an inactive tab, with the pen, font and mode the strip selected.
    virtual void Draw(CDC* pDC);
    // As the active tab: white, joined to the area above it.
    virtual void DrawSelected(CDC* pDC);

    CString GetName() const { return m_strName; }
    void SetName(CString strName) { m_strName = strName; }
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const RECT& rect) { m_rect = rect; }

    // The outline of a tab laid out at rect: a trapezoid narrowing downwards,
    // closed (five points).
    static void GetOutline(const RECT& rect, POINT points[5]);

protected:
    void DrawName(CDC* pDC);

    CString m_strName;
    CRect m_rect;
};
