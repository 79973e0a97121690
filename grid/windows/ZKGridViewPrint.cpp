#include "grid/windows/ZKGridViewCore.h"

#include "grid/windows/ZKGridRpt.h"

// Printing and print preview of the grid views through a print report: one
// report per job, made at its beginning and deleted at its end.

BOOL CZKGridViewCore::PreparePrinting(CPrintInfo* pInfo)
{
    return View()->DoPreparePrinting(pInfo);
}

void CZKGridViewCore::BeginPrintJob(CDC* pDC, CPrintInfo* pInfo)
{
    // A job that never ended leaves its report: the new one replaces it.
    EndPrintJob();
    m_pReport = new CZKGridRpt;
    m_pReport->AttachGrid(this);
    if (m_nMapMode == MM_TEXT)
        m_pReport->BeginPrinting(pDC);
    m_pReport->PrepareDC(pDC);
    const CZKGridSettings* pSettings = GetSheetGridSettings(-1);
    const int nPoints = pSettings != NULL ? pSettings->m_nFontPointSize : m_nFontPointSize;
    m_pReport->CreateDrawingObjects(pDC, &m_pReport->m_logFont, nPoints);
    m_pReport->SetSourceGrid(this);
}

void CZKGridViewCore::PreparePrintDC(CDC* pDC, CPrintInfo* pInfo)
{
    PreparePrinterDC(pDC);
    // The page loop asks before it starts a page: once the pages are known,
    // one past the last would come out blank.
    if (pInfo != NULL && m_pReport != NULL && m_pReport->GetPageCount() > 0 && pInfo->m_nCurPage > pInfo->GetMaxPage())
        pInfo->m_bContinuePrinting = FALSE;
}

void CZKGridViewCore::PrintJobPage(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pReport == NULL)
        return;
    if (m_pReport->GetPageCount() == 0)
    {
        m_pReport->Paginate(pDC, pInfo->m_rectDraw, 0, 0);
        pInfo->SetMaxPage((UINT)m_pReport->GetPageCount());
    }
    if (pInfo->m_nCurPage > pInfo->GetMaxPage())
    {
        pInfo->m_bContinuePrinting = FALSE;
        return;
    }
    if (CZKGridRptPage* pPage = m_pReport->GetPage((int)pInfo->m_nCurPage - 1))
        m_pReport->PrintPage(pDC, pPage);
}

void CZKGridViewCore::EndPrintJob()
{
    delete m_pReport;
    m_pReport = NULL;
}
