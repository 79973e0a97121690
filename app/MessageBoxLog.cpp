/*
 * Installs a message box hook that appends each text to a log file and answers with the default
 * button without showing anything. The path is kept in a static buffer because the hook's
 * parameters have no room for it.
 */
#include "app/MessageBoxLog.h"

#include "framework/ui/Gui.h"

namespace
{
char s_szLogPath[MAX_PATH];

int DefaultButton(UINT nType)
{
    // The buttons of each MB_OK ... MB_CANCELTRYCONTINUE type, in order.
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},
        {IDOK, IDCANCEL, IDCANCEL},
        {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO, IDNO},
        {IDRETRY, IDCANCEL, IDCANCEL},
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
    };
    UINT nButtons = nType & MB_TYPEMASK;
    // MB_DEFBUTTON2 is 0x100, so the shift gives index 1, and MB_YESNO with it answers IDNO.
    UINT nDefault = (nType & MB_DEFMASK) >> 8;
    if (nButtons >= sizeof(buttons) / sizeof(buttons[0]) || nDefault > 2)
        return IDOK;
    return buttons[nButtons][nDefault];
}

int CALLBACK LogMessageBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT nType)
{
    CString strLine;
    for (LPCTSTR p = lpszText; p != NULL && *p != '\0'; ++p)
    {
        // Doubling backslashes keeps a real one followed by n apart from a written line feed.
        if (*p == '\\')
            strLine += "\\\\";
        else if (*p == '\n')
            strLine += "\\n";
        else if (*p != '\r')
            strLine += *p;
    }
    strLine += "\r\n";
    HANDLE hFile = CreateFile(s_szLogPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile != INVALID_HANDLE_VALUE)
    {
        DWORD dwWritten = 0;
        WriteFile(hFile, (LPCTSTR)strLine, (DWORD)strLine.GetLength(), &dwWritten, NULL);
        CloseHandle(hFile);
    }
    return DefaultButton(nType);
}
}

void InstallMessageBoxLog()
{
    DWORD nLength = GetEnvironmentVariable(_T("TARNELL_MESSAGE_BOX_LOG"), s_szLogPath, MAX_PATH);
    // A path that does not fit yields the size needed, so no hook is set on a missing or oversized
    // value.
    if (nLength == 0 || nLength >= MAX_PATH)
        return;
    AfxSetMessageBoxHook(LogMessageBox);
}
