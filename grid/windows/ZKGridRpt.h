#pragma once
// The windowless grid that prints a view's grid: a copy of the view's engine
// with printer fonts and pixel sizes, cut into pages that run left to right
// across the columns, then down to the next band of rows. Every page repeats
// the fixed and frozen rows and columns. Cell data is read from the source
// grid while printing, so a view that overrides its getters prints what it
// shows.

#include "grid/engine/ZKGridEngine.h"

// One page of the printout.
class CZKGridRptPage : public CObject
{
public:
    CZKGridRptPage(int nFirstRow, int nFirstCol, int nPage);

    int m_nFirstRow;        // first scrollable row shown (fixed and frozen rows repeat above it)
    int m_nFirstCol;        // first scrollable column shown
    int m_nRowPositions;    // laid-out rows of the page, fixed and frozen included
    int m_nColPositions;    // laid-out columns of the page, fixed and frozen included
    int m_nPage;            // 1-based
    RECT m_rcPage;          // device units of the printing DC: where the page's cells end
};

class CZKGridRpt : public CObject, public CZKGridEngine
{
    DECLARE_DYNCREATE(CZKGridRpt)
public:
    CZKGridRpt();
    ~CZKGridRpt() override;

    // ---- The report's own operations (fixed order) ----
    // Copies the source grid's state; the source grid itself is set apart.
    virtual void AttachGrid(CZKGridEngine* pSource);
    // Printer font, mapping mode and drawing objects; ready to paginate.
    virtual void PrepareDC(CDC* pPrinterDC);
    // Appends the pages of the whole grid inside the drawing rectangle; the
    // pages of the first band are offset by (dx, dy).
    virtual void Paginate(CDC* pPrinterDC, RECT rcDraw, int dx, int dy);
    virtual void PrintPage(CDC* pPrinterDC, CZKGridRptPage* pPage);

    // ---- Engine operations it overrides ----
    void InitCellTypes() override;
    void RepaintNow() override {}
    void RecalcLayout(const RECT* pArea) override;
    void BeginPrinting(CDC* pPrinterDC) override;
    void EndPrinting() override;
    void RefreshCellList(int nKind, int nArgument) override;
    RECT GetCellTextRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC) override;
    void PaintDirect(CDC* pDC) override;
    // The copied header widths stay.
    void SetHeaderColumnWidths() override {}
    void GetDisplayText(int nRow, int nCol, CString& text) override;
    void GetCellText(int nRow, int nCol, CString& text) override;
    void GetCellInt(int nRow, int nCol, int* pValue) override;
    void GetCellItemData(int nRow, int nCol, INT_PTR* pValue) override;
    void GetCellFloat(int nRow, int nCol, double* pValue) override;

    // ---- Source grid and pages ----
    // The engine whose cells are printed; not owned.
    void SetSourceGrid(CZKGridEngine* pSource) { m_pSourceGrid = pSource; }
    CZKGridEngine* GetSourceGrid() const { return m_pSourceGrid; }
    int GetPageCount() const { return (int)m_pages.GetSize(); }
    // NULL outside the table.
    CZKGridRptPage* GetPage(int nIndex) const
    {
        return nIndex >= 0 && nIndex < m_pages.GetSize() ? (CZKGridRptPage*)m_pages[nIndex] : NULL;
    }
    float GetHorzScale() const { return m_fHorzScale; }
    float GetVertScale() const { return m_fVertScale; }

    CZKGridEngine* m_pSourceGrid;
    CObArray m_pages;           // CZKGridRptPage*, owned
    float m_fHorzScale;         // printer pixels per screen pixel
    float m_fVertScale;
};
