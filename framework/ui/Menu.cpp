/*
 * Looks up and creates the temporary CMenu objects for handles owned elsewhere, and loads, reads
 * and shows menus. The table is per thread; a wrapper stays in it until DeleteTempMap.
 */
#include "framework/ui/Menu.h"
#include "framework/ui/Wnd.h"
#include "framework/ui/WinApp.h"
#include <unordered_map>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace
{
std::unordered_map<HMENU, CMenu*>& TempMap()
{
    thread_local auto* map = new std::unordered_map<HMENU, CMenu*>;
    return *map;
}
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == NULL)
        return NULL;
    auto& map = TempMap();
    auto it = map.find(hMenu);
    if (it != map.end())
        return it->second;
    CMenu* pMenu = new CMenu;
    pMenu->m_hMenu = hMenu;
    map[hMenu] = pMenu;
    return pMenu;
}

void PASCAL CMenu::DeleteTempMap()
{
    std::unordered_map<HMENU, CMenu*> map;
    map.swap(TempMap());
    for (auto& entry : map)
    {
        // Without this the destructor would destroy a menu that belongs to someone else.
        entry.second->m_hMenu = NULL;
        delete entry.second;
    }
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCE(nIDResource));
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    return Attach(::LoadMenu(AfxGetResourceHandle(), lpszResourceName));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call only measures. The length leaves out the terminating null, so a text of 5
    // characters needs the count of 6 passed below.
    int n = ::GetMenuString(m_hMenu, nIDItem, NULL, 0, nFlags);
    int nResult = ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(n), n + 1, nFlags);
    rString.ReleaseBuffer();
    return nResult;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // With TPM_RETURNCMD in nFlags the result is the chosen command id, not a plain success flag.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->m_hWnd, lpRect);
}
