// The grid's prepared client device context. Before the owner window exists
// it is the screen's, so that the engine can measure its font.

#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"

CZKGridDC::CZKGridDC(CZKGridEngine* pEngine)
    : CClientDC(pEngine != NULL ? pEngine->m_pOwnerWnd : NULL), m_pEngine(pEngine)
{
    if (pEngine != NULL && m_hDC != NULL)
        pEngine->PrepareDC(this);
}

CZKGridDC::~CZKGridDC()
{
    // The grid's font, pen and brushes must not stay selected in a DC that
    // goes back to the window's pool.
    if (m_hDC != NULL)
    {
        ::SelectObject(m_hDC, ::GetStockObject(SYSTEM_FONT));
        ::SelectObject(m_hDC, ::GetStockObject(GRAY_BRUSH));
        ::SelectObject(m_hDC, ::GetStockObject(BLACK_PEN));
    }
}
