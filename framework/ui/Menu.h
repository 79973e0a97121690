/*
 * Wraps a menu handle and forwards calls on it to Windows. Creating or loading goes through
 * Attach, which makes the object the owner, so its destructor destroys the menu. FromHandle and
 * GetSubMenu instead return temporaries kept in a per-thread table, which DeleteTempMap frees
 * without destroying the menus.
 */
#pragma once
#include "framework/ui/Layer.h"
// CMenu: owner of one menu handle (destroyed with it when attached).

#include "framework/core/Core.h"
#include "framework/ui/Rect.h"

class CWnd;

class CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)
public:
    CMenu() : m_hMenu(NULL) {}
    ~CMenu() override { DestroyMenu(); }

    HMENU m_hMenu;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    static CMenu* PASCAL FromHandle(HMENU hMenu);
    static void PASCAL DeleteTempMap();

    // Refuses NULL, so the create and load functions return FALSE on failure. The object should be
    // empty beforehand: an old handle is overwritten, not destroyed.
    BOOL Attach(HMENU hMenu) { if (hMenu == NULL) return FALSE; m_hMenu = hMenu; return TRUE; }
    // Needed once a window has taken the menu, since Windows destroys a window's menu along with
    // the window.
    HMENU Detach() { HMENU h = m_hMenu; m_hMenu = NULL; return h; }

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(UINT nIDResource);                 // from AfxGetResourceHandle()
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    // Submenus are destroyed too. Detach clears the member first, so a second call returns FALSE.
    BOOL DestroyMenu() { if (m_hMenu == NULL) return FALSE; return ::DestroyMenu(Detach()); }

    // nIDNewItem is pointer-sized because with MF_POPUP it carries a submenu handle instead of a
    // command id.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    {
        return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    {
        return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    {
        return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
    }
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
    // Unlike DeleteMenu, this leaves an item's submenu alive, and the caller must then destroy or
    // reuse it.
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) { return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable); }
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
    {
        return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
    }
    // A missing item gives 0xFFFFFFFF, which has every flag bit set; test for it before testing
    // flags.
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
    UINT GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
    // An item that opens a submenu has no command id and gives 0xFFFFFFFF.
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
    {
        return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
    }
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // The result is a temporary not to be kept, and NULL when the item has no submenu.
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = NULL);

private:
    // Two copies would destroy the same menu twice.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
};
