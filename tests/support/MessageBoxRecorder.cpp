/*
 * Diverts message boxes to the current recorder, which stores each one and returns the preset
 * answer. Each recorder saves the hook and the recorder before it and puts both back when
 * destroyed.
 */
#include "tests/support/MessageBoxRecorder.h"

namespace
{
CMessageBoxRecorder* s_pCurrent = NULL;
}

CMessageBoxRecorder::CMessageBoxRecorder(int nAnswer)
    : m_nAnswer(nAnswer), m_pfnPrevious(AfxSetMessageBoxHook(Hook)), m_pPrevious(s_pCurrent)
{
    s_pCurrent = this;
}

CMessageBoxRecorder::~CMessageBoxRecorder()
{
    s_pCurrent = m_pPrevious;
    AfxSetMessageBoxHook(m_pfnPrevious);
}

int CALLBACK CMessageBoxRecorder::Hook(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CMessageBoxRecorder* p = s_pCurrent;
    // A null text or caption becomes an empty string, because std::string cannot be built from a
    // null pointer.
    p->m_boxes.push_back({ hWndOwner, lpszText != NULL ? lpszText : "", lpszCaption != NULL ? lpszCaption : "", nType });
    return p->m_nAnswer;
}
