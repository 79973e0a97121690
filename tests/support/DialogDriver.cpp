/*
 * Hooks the messages sent on this thread, so that a WM_INITDIALOG runs the next queued script, or
 * a cancel when the queue is empty. The current driver is kept per thread; a new one remembers the
 * driver before it and makes it current again on destruction, so drivers must end in reverse
 * order. Only a driver with none before it hides the dialog templates and restores them.
 */
#include "tests/support/DialogDriver.h"

#include <vector>

namespace
{
thread_local CDialogDriver* t_pDriver = NULL;

// The templates that had WS_VISIBLE: only those get it back.
std::vector<DWORD*> s_visibleTemplates;

// The style word of a dialog template, either form.
DWORD* TemplateStyle(void* pTemplate)
{
    WORD* pWords = static_cast<WORD*>(pTemplate);
    // An extended template starts with the words 1 and 0xFFFF, and its style comes after version,
    // signature, help ID and extended style: 2 + 2 + 4 + 4 = 12 bytes in. A plain template starts
    // with the style itself.
    const BOOL bExtended = pWords[0] == 1 && pWords[1] == 0xFFFF;
    return reinterpret_cast<DWORD*>(static_cast<BYTE*>(pTemplate) + (bExtended ? 12 : 0));
}

void SetStyle(DWORD* pStyle, DWORD dwStyle)
{
    DWORD dwOldProtect = 0;
    // Resource pages are normally read-only, so the page is opened for this one write and then
    // gets its old protection back. If that is refused, the style stays as it was.
    if (!::VirtualProtect(pStyle, sizeof *pStyle, PAGE_READWRITE, &dwOldProtect))
        return;
    *pStyle = dwStyle;
    ::VirtualProtect(pStyle, sizeof *pStyle, dwOldProtect, &dwOldProtect);
}

// Clears WS_VISIBLE in every dialog template of the program's resources,
// where the dialog functions read them, and keeps which ones had it.
BOOL CALLBACK HideTemplate(HMODULE hModule, LPCSTR lpType, LPSTR lpName, LONG_PTR)
{
    HRSRC hResource = ::FindResource(hModule, lpName, lpType);
    HGLOBAL hData = hResource != NULL ? ::LoadResource(hModule, hResource) : NULL;
    void* pTemplate = hData != NULL ? ::LockResource(hData) : NULL;
    // TRUE continues the enumeration, so a template that cannot be loaded does not stop the others
    // from being hidden.
    if (pTemplate == NULL)
        return TRUE;
    DWORD* pStyle = TemplateStyle(pTemplate);
    if ((*pStyle & WS_VISIBLE) == 0)
        return TRUE;
    s_visibleTemplates.push_back(pStyle);
    SetStyle(pStyle, *pStyle & ~WS_VISIBLE);
    return TRUE;
}

void MarkTemplates(BOOL bVisible)
{
    if (!bVisible)
    {
        ::EnumResourceNames(NULL, RT_DIALOG, HideTemplate, 0);
        return;
    }
    for (DWORD* pStyle : s_visibleTemplates)
        SetStyle(pStyle, *pStyle | WS_VISIBLE);
    s_visibleTemplates.clear();
}
}

CDialogDriver::CDialogDriver()
    : m_nOpened(0), m_pPrevious(t_pDriver)
{
    // Sees WM_INITDIALOG after the dialog's own handler has answered it.
    m_hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, Hook, NULL, ::GetCurrentThreadId());
    t_pDriver = this;
    if (m_pPrevious == NULL)
        MarkTemplates(FALSE);
}

CDialogDriver::~CDialogDriver()
{
    ::UnhookWindowsHookEx(m_hHook);
    t_pDriver = m_pPrevious;
    // A driver further out still needs the templates hidden, so they are left alone until it ends.
    if (m_pPrevious == NULL)
        MarkTemplates(TRUE);
}

LRESULT CALLBACK CDialogDriver::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    CDialogDriver* pDriver = t_pDriver;
    const CWPRETSTRUCT* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pDriver != NULL && pMsg->message == WM_INITDIALOG)
    {
        ++pDriver->m_nOpened;
        if (pDriver->m_scripts.empty())
            Click(pMsg->hwnd, IDCANCEL);
        else
        {
            // Copied and taken off the queue before it runs, so that the queue already starts at
            // the next script whatever this one does, such as adding more.
            Script script = pDriver->m_scripts.front();
            pDriver->m_scripts.pop_front();
            script(pMsg->hwnd);
        }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// The command is sent even when the dialog has no such button; the control handle is then null.
void CDialogDriver::Click(HWND hDlg, int nID)
{
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, nID));
}

CString CDialogDriver::Text(HWND hDlg, int nID)
{
    // Text beyond 511 characters is cut, as the last byte is for the null.
    char text[512] = "";
    ::GetDlgItemText(hDlg, nID, text, (int)sizeof text);
    return CString(text);
}

void CDialogDriver::Type(HWND hDlg, int nID, const char* text)
{
    ::SetDlgItemText(hDlg, nID, text);
}
