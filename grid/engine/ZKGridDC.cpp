// The grid's prepared client device context.

#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"

CZKGridDC::CZKGridDC(CZKGridEngine* pEngine) : CClientDC(pEngine != NULL ? pEngine->m_pOwnerWnd : NULL), m_pEngine(pEngine)
{
}

CZKGridDC::~CZKGridDC()
{
}
