#pragma once
#include "framework/ui/Layer.h"
// CSplitterWnd: a static splitter that shares its client area among a grid
// of panes (views), each a child with the id AFX_IDW_PANE_FIRST + 16 * row +
// column. The panes lie side by side at their ideal sizes, the last row and
// column taking what is left, with a bar of fixed width between them.

#include "framework/ui/Wnd.h"

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // Rows and columns from 1 to 16.
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // A view of pViewClass in the pane, sizeInit its ideal size.
    BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    // The window in the pane, NULL when there is none.
    CWnd* GetPane(int row, int col) const;
    // The pane's id: AFX_IDW_PANE_FIRST + 16 * row + col.
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    // TRUE when pWnd is a pane of this splitter; its row and column then.
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);

    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    virtual void RecalcLayout();

    // The width of the bar between two panes.
    static const int SPLITTER_GAP = 4;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);

    int m_nRows;
    int m_nCols;
    int m_cyIdeal[16];
    int m_cxIdeal[16];

    DECLARE_MESSAGE_MAP()
};
