// The cell interface and the plain text cell: backgrounds, borders, text.

#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridEngine.h"

IMPLEMENT_DYNCREATE(CZKGridCellObject, CObject)

CZKGridCellObject::CZKGridCellObject()
    : m_pEngine(NULL), m_nRow(0), m_nCol(0), m_nItemData(0), m_bFetchItemData(FALSE), m_nEditMode(2),
      m_pDrawFont(NULL), m_pEditFont(NULL), m_bBold(FALSE), m_strFaceName("Arial"), m_bItalic(FALSE),
      m_nPointSize(0), m_bStrikeOut(FALSE), m_bUnderline(FALSE), m_crBack(0), m_crText(0), m_bSharedFont(TRUE),
      m_bGridBack(TRUE), m_bGridText(TRUE), m_bDarkButtons(TRUE), m_nDrawTextFormat(0x860), m_nVertAlign(0),
      m_nHorzAlign(0), m_bWordWrap(FALSE), m_crBorder(0), m_nBitmap(0), m_crBitmap(0), m_pValidStrings(NULL),
      m_pLiveEditor(NULL), m_bOverflowMarker(FALSE), m_bNoInput(FALSE)
{
    m_rcCovered = CRect(0, 0, 0, 0);
    for (int& nBorder : m_nBorders)
        nBorder = 0;
    CZKGridCellObject::InitDefaults();
}

CZKGridCellObject::~CZKGridCellObject()
{
    DeleteEditFont();
    DeleteDrawFont();
}

void CZKGridCellObject::InitDefaults()
{
    m_strFaceName = "Arial";
    m_nDrawTextFormat = 0x860;
    m_nEditMode = 2;
    m_bWordWrap = FALSE;
    m_nVertAlign = 0;
    m_nHorzAlign = 0;
}

void CZKGridCellObject::DrawBackground(CDC* pDC, RECT* pFrame)
{
}

void CZKGridCellObject::DrawBorders(CDC* pDC, RECT* pCell)
{
}

void CZKGridCellObject::DrawText(CDC* pDC, int nRow, int nCol, RECT* pFrame, RECT* pText)
{
}

void CZKGridCellObject::DrawOrderNumber(CDC* pDC, int, int nCol, POINT* pAt, int)
{
}

CZKCellKey CZKGridCellObject::GetOrderKey()
{
    return CZKCellKey(m_nCol, 1);
}

CZKCellKey* CZKGridCellObject::BuildOrderKey(CZKCellKey* pBuffer)
{
    if (pBuffer != NULL)
        *pBuffer = CZKCellKey(m_nCol, 1);
    return pBuffer;
}

void CZKGridCellObject::OnKillCellFocus()
{
    if (m_pEngine != NULL)
        m_pEngine->m_pActiveCell = NULL;
}

void CZKGridCellObject::OnSetCellFocus()
{
    if (m_pEngine != NULL)
        m_pEngine->m_pActiveCell = this;
}

void CZKGridCellObject::EndEdit() {}

void CZKGridCellObject::LoadSettings()
{
    if (m_pEngine == NULL)
        return;
    if (m_bGridBack)
        m_crBack = m_pEngine->m_crBack;
    if (m_bGridText)
        m_crText = m_pEngine->m_crText;
    if (m_bFetchItemData)
        m_pEngine->GetCellItemData(m_nRow, m_nCol, &m_nItemData);
}

void CZKGridCellObject::OnMouseMove(UINT nFlags, POINT pt)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridMouseMove(nFlags, pt);
}

void CZKGridCellObject::OnLButtonDown(UINT nFlags, POINT pt)
{
    if (m_pEngine != NULL)
        m_pEngine->OnCellLButtonDown(nFlags, pt);
}

void CZKGridCellObject::OnLButtonUp(UINT nFlags, POINT pt)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridLButtonUp(nFlags, pt);
}

void CZKGridCellObject::OnRButtonDown(UINT nFlags, POINT pt) {}
void CZKGridCellObject::OnRButtonUp(UINT nFlags, POINT pt) {}

void CZKGridCellObject::OnLButtonDblClk(UINT nFlags, POINT pt)
{
    RECT rc;
    if (m_pLiveEditor == NULL && m_nEditMode == 3 && ::PtInRect(GetCellRect(&rc), pt))
        Edit(TRUE, TRUE);
    if (m_pEngine != NULL)
        m_pEngine->OnGridLButtonDblClk(nFlags, pt);
}

void CZKGridCellObject::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridKeyDown(nChar, nRepCnt, nFlags);
}

void CZKGridCellObject::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridChar(nChar, nRepCnt, nFlags);
}

BOOL CZKGridCellObject::OnSetCursor(UINT nFlags, POINT* pPt)
{
    return m_pEngine != NULL ? m_pEngine->OnGridSetCursor(nFlags, pPt) : FALSE;
}

void CZKGridCellObject::BeginEdit(int) {}
void CZKGridCellObject::LoadValidStrings() {}

void CZKGridCellObject::DestroyEditor()
{
    m_pLiveEditor = NULL;
}

void CZKGridCellObject::OnTimer(UINT nIDEvent)
{
    if (m_pEngine != NULL)
        m_pEngine->OnGridTimer(nIDEvent);
}

CString CZKGridCellObject::GetText(CWnd* pEditor)
{
    return m_strLoadedText;
}

BOOL CZKGridCellObject::Validate(CString& text, CWnd* pEditor)
{
    return m_pEngine != NULL ? m_pEngine->ValidateCellText(m_nRow, m_nCol, text) : TRUE;
}

void CZKGridCellObject::FormatText(CString& text) {}
void CZKGridCellObject::Edit(BOOL bBegin, BOOL bSetFocus) {}
void CZKGridCellObject::CreateEditor(CWnd* pParent) {}

BOOL CZKGridCellObject::IsEditing()
{
    return FALSE;
}

void CZKGridCellObject::SetFormat(CString mask) {}

void CZKGridCellObject::OnControlNotify1() {}
void CZKGridCellObject::OnControlNotify2() {}
void CZKGridCellObject::OnControlNotify3() {}

RECT* CZKGridCellObject::GetCellRect(RECT* pOut)
{
    *pOut = CRect(0, 0, 0, 0);
    return pOut;
}

void CZKGridCellObject::CreateEditFont(CDC* pDC)
{
}

void CZKGridCellObject::CreateDrawFont(CDC* pDC)
{
}

void CZKGridCellObject::DeleteEditFont()
{
    if (!m_bSharedFont || (m_pEngine != NULL && m_pEditFont != &m_pEngine->m_font))
        delete m_pEditFont;
    m_pEditFont = NULL;
}

void CZKGridCellObject::DeleteDrawFont()
{
    if (!m_bSharedFont || (m_pEngine != NULL && m_pDrawFont != &m_pEngine->m_font))
        delete m_pDrawFont;
    m_pDrawFont = NULL;
}

void CZKGridCellObject::ClipCoveredCell(CDC* pDC, const RECT* pDraw)
{
}

void CZKGridCellObject::DrawBorderSide(CDC* pDC, int nSide, const POINT* pCorners)
{
}

void CZKGridCellObject::DrawDoubleSide(CDC* pDC, int nSide, const POINT* pCorners)
{
}
