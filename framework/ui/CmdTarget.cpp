/*
 * Finds the handler for a message, command or notification by walking the message maps from the
 * most derived class to its bases, and uses the same route to refresh menu items and controls.
 * OnCmdMsg packs the arguments into an AFX_DISPATCH and calls the entry's adaptor.
 * CCmdUI::DoUpdate passes itself through OnCmdMsg as pExtra, and the update handler calls back
 * into Enable, SetCheck or SetText. Those act on m_pMenu if it is set, otherwise on m_pOther, so
 * these fields and m_nID must be filled in before DoUpdate.
 */
#include "framework/ui/CmdTarget.h"
#include "framework/ui/CmdUI.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY _messageEntries[] = { { 0, 0, 0, 0, NULL, NULL } };
    // The NULL base function ends the chain walk in both Find methods; the NULL pfn above ends the
    // entry loop.
    static const AFX_MSGMAP messageMap = { NULL, &_messageEntries[0] };
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const
{
    // A registered-message variable still holding 0 would otherwise match here.
    if (message == 0)
        return NULL;
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL)
    {
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn != NULL; e++)
        {
            if (e->pnRegistered != NULL)
            {
                if (*e->pnRegistered == message)
                    return e;
            }
            else if (e->nMessage == message && message != WM_COMMAND && message != WM_NOTIFY)
                return e;
        }
    }
    return NULL;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL)
    {
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->pfn != NULL; e++)
        {
            // The first match wins, so an earlier entry hides a later overlapping range, and a
            // derived map hides its bases.
            if (e->pnRegistered == NULL && e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID &&
                nID <= e->nLastID)
                return e;
        }
    }
    return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    AFX_NOTIFY* pNotify = nCode == CN_NOTIFY ? static_cast<AFX_NOTIFY*>(pExtra) : NULL;
    const AFX_MSGMAP_ENTRY* e = pNotify != NULL ? FindCommandEntry(WM_NOTIFY, pNotify->pNMHDR->code, nID)
                                                : FindCommandEntry(WM_COMMAND, (UINT)nCode, nID);
    if (e == NULL)
        return FALSE;
    // A query must return before the dispatch below, since DoUpdate relies on the command not
    // being run.
    if (pHandlerInfo != NULL)
    {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pfn = e->pfn;
        return TRUE;
    }

    AFX_DISPATCH d = {};
    d.nID = nID;
    if (pNotify != NULL)
    {
        d.message = WM_NOTIFY;
        d.pExtra = pNotify->pNMHDR;
        e->pfn(this, d);
        *pNotify->pResult = d.lResult;
        return TRUE;
    }
    d.message = WM_COMMAND;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared first so that a TRUE afterwards can only come from this handler, which sets it
        // to pass the update on; the adaptor's lResult is not used here.
        pCmdUI->m_bContinueRouting = FALSE;
        d.pExtra = pCmdUI;
        e->pfn(this, d);
        BOOL bResult = !pCmdUI->m_bContinueRouting;
        pCmdUI->m_bContinueRouting = FALSE;
        return bResult;
    }
    // The handler may have deleted this target: only the local result is used.
    e->pfn(this, d);
    // FALSE comes from an ON_COMMAND_EX handler that declines, and reads to the caller like having
    // no handler.
    return (BOOL)d.lResult;
}

void CCmdTarget::BeginWaitCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
}

// Calls are not counted and no earlier cursor is kept: one call shows the arrow however many Begin
// calls preceded it, whereas CWaitCursor puts back the cursor it saved.
void CCmdTarget::EndWaitCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

void CCmdTarget::RestoreWaitCursor()
{
    ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
}

// ---- CCmdUI -------------------------------------------------------------

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL), m_nIndexMax(0),
      m_bEnableChanged(FALSE), m_bContinueRouting(FALSE)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != NULL)
    {
        if (m_pSubMenu != NULL)
            return;                 // a pop-up follows its first item; it is not changed here
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    }
    else if (m_pOther != NULL)
    {
        m_pOther->EnableWindow(bOn);
    }
    // Tells DoUpdate that the handler decided the state; the pop-up return above leaves it unset.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != NULL)
    {
        if (m_pSubMenu != NULL)
            return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    }
    else if (m_pOther != NULL)
    {
        m_pOther->SendMessage(BM_SETCHECK, nCheck, 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    // Changes this item alone; others in its group need their own update to lose the mark.
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu != NULL)
    {
        if (m_pSubMenu != NULL)
            return;
        // ModifyMenu replaces the item's state along with its text, so the grayed and checked bits
        // are carried over.
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    }
    else if (m_pOther != NULL)
    {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, NULL);
    // A handler that only calls SetCheck leaves the flag FALSE, so the item is then enabled or
    // grayed by whether a CN_COMMAND handler exists.
    if (bDisableIfNoHndler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info = { NULL, NULL };
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}
