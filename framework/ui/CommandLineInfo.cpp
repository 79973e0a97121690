/*
 * Turns command-line arguments, fed in one at a time, into a shell command, run flags and up to
 * four names.
 */
#include "framework/ui/CommandLineInfo.h"

CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_nShellCommand(FileNew)
{
}

// Bare arguments fill the file name first and then, once /pt has been seen, the printer, driver
// and port in that order: "/pt a.txt P D O" fills all four. Further bare arguments and unknown
// switches are ignored.
void CCommandLineInfo::ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
    {
        if (lstrcmpi(lpszParam, "pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (lstrcmpi(lpszParam, "p") == 0)
            m_nShellCommand = FilePrint;
        else if (lstrcmpi(lpszParam, "Unregister") == 0 || lstrcmpi(lpszParam, "Unregserver") == 0)
            m_nShellCommand = AppUnregister;
        else if (lstrcmpi(lpszParam, "dde") == 0)
            m_nShellCommand = FileDDE;
        else if (lstrcmpi(lpszParam, "Embedding") == 0)
        {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        }
        else if (lstrcmpi(lpszParam, "Automation") == 0)
        {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        }
    }
    else if (m_strFileName.IsEmpty())
        m_strFileName = lpszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = lpszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = lpszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = lpszParam;

    if (bLast)
    {
        // Decided at the last argument, because a switch such as /p may follow the file name and
        // must keep its own command.
        if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
            m_nShellCommand = FileOpen;
        m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
    }
}
