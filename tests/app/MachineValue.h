/*
 * Replaces a machine-wide registry value for the lifetime of one object: the constructor opens the
 * key and reads the old data before it writes the new text, and the destructor writes that data
 * back, or deletes the value when none was read.
 */
#pragma once

#include "framework/core/Core.h"

// Sets a string value under HKEY_LOCAL_MACHINE of the test prefix and puts
// back what was there before.
class CMachineValue
{
public:
    CMachineValue(LPCTSTR lpszKey, LPCTSTR lpszValue, LPCTSTR lpszText)
        : m_strValue(lpszValue)
    {
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, lpszKey, 0, NULL, 0, KEY_READ | KEY_WRITE, NULL, &m_hKey, NULL);
        // Goes in as the buffer's size in bytes and comes back as the size of the data read, which
        // the destructor hands on to SetRaw.
        m_dwOldSize = sizeof(m_szOld);
        m_bHadOld = RegQueryValueEx(m_hKey, lpszValue, NULL, &m_dwOldType, (BYTE*)m_szOld, &m_dwOldSize) ==
                    ERROR_SUCCESS;
        Set(lpszText);
    }
    ~CMachineValue()
    {
        if (m_bHadOld)
            SetRaw(m_dwOldType, m_szOld, m_dwOldSize);
        else
            Set(NULL);
        RegCloseKey(m_hKey);
    }
    // NULL deletes the value instead of writing an empty string.
    void Set(LPCTSTR lpszText)
    {
        if (lpszText == NULL)
            RegDeleteValue(m_hKey, m_strValue);
        else
            RegSetValueEx(m_hKey, m_strValue, 0, REG_SZ, (const BYTE*)lpszText, (DWORD)lstrlen(lpszText) + 1);
    }
    void SetRaw(DWORD dwType, const void* pData, DWORD dwSize)
    {
        RegSetValueEx(m_hKey, m_strValue, 0, dwType, (const BYTE*)pData, dwSize);
    }

private:
    HKEY m_hKey = NULL;
    CString m_strValue;
    TCHAR m_szOld[256] = "";
    DWORD m_dwOldType = REG_SZ;
    DWORD m_dwOldSize = 0;
    BOOL m_bHadOld = FALSE;
};
