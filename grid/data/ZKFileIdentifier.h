#pragma once

#include "framework/core/Core.h"

// Where to find a file: its name, three alternative directories and which
// of them to try first.
class CZKFileIdentifier : public CObject
{
    DECLARE_SERIAL(CZKFileIdentifier)
public:
    enum { tryAbsolute = 0, tryRelative = 1, tryURL = 2 };

    CZKFileIdentifier();
    CZKFileIdentifier(const CZKFileIdentifier& other);
    CZKFileIdentifier& operator=(const CZKFileIdentifier& other);
    virtual ~CZKFileIdentifier();

    // Body: WORD version 0, five CStrings, DWORD try first.
    virtual void Serialize(CArchive& ar);

    // The first candidate (directory + file name, no separator added, tried
    // cyclically from the one m_nTryFirst names) that is an existing file,
    // or an empty string. A directory or a wildcard pattern never answers.
    CString ResolvePath() const;

    CString m_strFileName;
    CString m_strAbsoluteDir;   // ends in a backslash
    CString m_strRelativeDir;
    CString m_strURL;
    CString m_strExtension;     // offered when browsing for the file
    int     m_nTryFirst;        // tryAbsolute, tryRelative or tryURL
};
