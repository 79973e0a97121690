#pragma once
// The real clipboard as tests see it: its CF_TEXT read and written, and a
// second thread holding it open as another program would.

#include <windows.h>
#include <string>

// The clipboard's text ("<no text>" without one, "<cannot open>" when it is
// held) and, when asked, the size of its memory block.
std::string ReadClipboardText(SIZE_T* pSize = NULL);
// Puts the text on the clipboard as CF_TEXT; FALSE when it cannot be opened.
bool WriteClipboardText(HWND hWnd, const std::string& text);

// Holds the clipboard open from a second thread while it lives, so that the
// grid's own OpenClipboard fails. This thread keeps its messages flowing
// while it waits: the clipboard waits on the thread owning its contents.
class CClipboardHolder
{
public:
    CClipboardHolder();
    ~CClipboardHolder();
    bool Holding() const { return m_bHolding; }

private:
    static bool Pump(HANDLE hWait);
    static DWORD WINAPI Hold(LPVOID pParam);

    HANDLE m_hReady;
    HANDLE m_hRelease;
    HANDLE m_hThread;
    volatile bool m_bOpened = false;
    bool m_bHolding;
};
