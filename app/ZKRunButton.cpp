/*
 * Draws a grid cell's button only while the grid engine answers that it is enabled, asking again
 * at each paint and passing the result to the base class through m_nEditMode.
 */
#include "app/ZKRunButton.h"

#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKRunButton, CZKButtonCell)

CZKRunButton::CZKRunButton()
{
}

void CZKRunButton::InitDefaults()
{
    CZKButtonCell::InitDefaults();
    m_bBold = FALSE;
    m_crBack = RGB(255, 255, 255);
    m_bSharedFont = TRUE;
    m_bGridBack = TRUE;
    m_bGridText = TRUE;
    m_strFaceName = "Arial";
    m_bItalic = FALSE;
    m_crText = RGB(0, 0, 0);
    m_nPointSize = 10;
    m_nEditMode = 0;
}

void CZKRunButton::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
    // Starts out as false, so with no engine, or an answer that is not a VT_BOOL, the cell counts
    // as disabled.
    VARIANT value;
    ::VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = VARIANT_FALSE;
    if (m_pEngine != NULL)
        m_pEngine->GetCellProperty(nRow, nCol, &value, ZKCP_BUTTONENABLED);
    BOOL bShown = value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
    ::VariantClear(&value);
    // Set before the base class draws, so this paint already uses the new mode.
    m_nEditMode = bShown ? 4 : 0;
    // A file that went away takes its button with it.
    if (!bShown && m_pButton != NULL && !pDC->IsPrinting())
        Edit(FALSE, FALSE);
    CZKButtonCell::DrawText(pDC, nRow, nCol, pFrame, pText);
}
