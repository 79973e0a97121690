#include "grid/windows/ZKGridRpt.h"

IMPLEMENT_DYNCREATE(CZKGridRpt, CObject)

CZKGridRptPage::CZKGridRptPage(int nFirstRow, int nFirstCol, int nPage)
    : m_nFirstRow(nFirstRow), m_nFirstCol(nFirstCol), m_nRowPositions(0), m_nColPositions(0), m_nPage(nPage),
      m_rcPage{ 0, 0, 0, 0 }
{
}

CZKGridRpt::CZKGridRpt() : m_pSourceGrid(NULL), m_fHorzScale(1.0f), m_fVertScale(1.0f)
{
}

CZKGridRpt::~CZKGridRpt()
{
    for (INT_PTR i = 0; i < m_pages.GetSize(); ++i)
        delete m_pages[i];
    m_pages.RemoveAll();
}

void CZKGridRpt::AttachGrid(CZKGridEngine* pSource) {}
void CZKGridRpt::PrepareDC(CDC* pPrinterDC) {}
void CZKGridRpt::Paginate(CDC* pPrinterDC, RECT rcDraw, int dx, int dy) {}
void CZKGridRpt::PrintPage(CDC* pPrinterDC, CZKGridRptPage* pPage) {}
void CZKGridRpt::InitCellTypes() {}
void CZKGridRpt::RecalcLayout(const RECT* pArea) {}
void CZKGridRpt::BeginPrinting(CDC* pPrinterDC) {}
void CZKGridRpt::EndPrinting() {}
void CZKGridRpt::RefreshCellList(int nKind, int nArgument) {}
RECT CZKGridRpt::GetCellTextRect(int nLeft, int nTop, int nRight, int nBottom, CDC* pDC)
{
    return CZKGridEngine::GetCellTextRect(nLeft, nTop, nRight, nBottom, pDC);
}
void CZKGridRpt::PaintDirect(CDC* pDC) {}
void CZKGridRpt::GetDisplayText(int nRow, int nCol, CString& text) {}
void CZKGridRpt::GetCellText(int nRow, int nCol, CString& text) {}
void CZKGridRpt::GetCellInt(int nRow, int nCol, int* pValue) {}
void CZKGridRpt::GetCellItemData(int nRow, int nCol, INT_PTR* pValue) {}
void CZKGridRpt::GetCellFloat(int nRow, int nCol, double* pValue) {}
