#pragma once
#include "framework/ui/Layer.h"
// CCmdUI: the state of one menu item, tool-bar button or status-bar pane while
// its update handler runs. Derived kinds (buttons, panes) override the setters.

#include "framework/ui/CmdTarget.h"

class CMenu;
class CWnd;

class CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI() {}

    UINT m_nID;
    UINT m_nIndex;           // position in the menu or bar
    CMenu* m_pMenu;          // the menu being updated, or NULL
    CMenu* m_pSubMenu;       // the item's pop-up, or NULL
    CWnd* m_pOther;          // the window being updated (a bar), or NULL
    UINT m_nIndexMax;        // item count of the menu or bar
    BOOL m_bEnableChanged;   // Enable was called
    BOOL m_bContinueRouting;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);     // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the update go on to the next target of the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's route for the update handler; without one, and with
    // bDisableIfNoHndler, the item is enabled exactly when some target on the
    // route handles the command. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
