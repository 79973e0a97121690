/*
 * Moves CF_TEXT between the real clipboard and strings, and can keep the clipboard open from a
 * second thread. That thread and its creator meet through two manual-reset events: the worker
 * signals ready once it has tried to open the clipboard, then waits for release, which the
 * destructor sets before waiting for the thread to end.
 */
#include "tests/support/ClipboardText.h"

#include <string.h>

std::string ReadClipboardText(SIZE_T* pSize)
{
    // Stays the answer when the clipboard opens but has no CF_TEXT, or its block cannot be locked;
    // *pSize is then left unchanged.
    std::string text = "<no text>";
    if (!::OpenClipboard(NULL))
        return "<cannot open>";
    if (HANDLE h = ::GetClipboardData(CF_TEXT))
    {
        if (LPCSTR p = (LPCSTR)::GlobalLock(h))
        {
            text = p;
            if (pSize != NULL)
                *pSize = ::GlobalSize(h);
            ::GlobalUnlock(h);
        }
    }
    ::CloseClipboard();
    return text;
}

bool WriteClipboardText(HWND hWnd, const std::string& text)
{
    if (!::OpenClipboard(hWnd))
        return false;
    ::EmptyClipboard();
    // One byte more than the text, for the terminating null: "abc" takes 4. Once SetClipboardData
    // succeeds the system owns the block, so it is not freed here.
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(::GlobalLock(h), text.c_str(), text.size() + 1);
    ::GlobalUnlock(h);
    ::SetClipboardData(CF_TEXT, h);
    ::CloseClipboard();
    return true;
}

CClipboardHolder::CClipboardHolder()
{
    m_hReady = ::CreateEvent(NULL, TRUE, FALSE, NULL);
    m_hRelease = ::CreateEvent(NULL, TRUE, FALSE, NULL);
    m_hThread = ::CreateThread(NULL, 0, Hold, this, 0, NULL);
    // The worker writes m_bOpened before it signals, so the flag is read only after the wait has
    // succeeded.
    m_bHolding = Pump(m_hReady) && m_bOpened;
}

CClipboardHolder::~CClipboardHolder()
{
    ::SetEvent(m_hRelease);
    Pump(m_hThread);
    ::CloseHandle(m_hThread);
    ::CloseHandle(m_hReady);
    ::CloseHandle(m_hRelease);
}

bool CClipboardHolder::Pump(HANDLE hWait)
{
    // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to 0.
    DWORD dwStart = ::GetTickCount();
    while (::GetTickCount() - dwStart < 10000)
    {
        if (::MsgWaitForMultipleObjects(1, &hWait, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0)
            return true;
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
    }
    return false;
}

DWORD WINAPI CClipboardHolder::Hold(LPVOID pParam)
{
    CClipboardHolder* p = (CClipboardHolder*)pParam;
    HWND hWnd = ::CreateWindowEx(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    p->m_bOpened = hWnd != NULL && ::OpenClipboard(hWnd);
    ::SetEvent(p->m_hReady);
    ::WaitForSingleObject(p->m_hRelease, 10000);
    // The clipboard must be closed by the thread that opened it, hence here and not in the
    // destructor.
    if (p->m_bOpened)
        ::CloseClipboard();
    if (hWnd != NULL)
        ::DestroyWindow(hWnd);
    return 0;
}
