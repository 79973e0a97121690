/*
 * Keeps the parts from which a file's path can be built, copies and archives them, and turns them
 * into the path of a file that exists at the time of asking. ResolvePath joins the directories one
 * after another to the file name and puts each result to IsExistingFile, so its answer can change
 * with the disk between two calls. The extension is copied and archived but takes no part in the
 * search.
 */
#include "grid/data/ZKFileIdentifier.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKFileIdentifier, CObject, 1)

namespace
{
// FindFirstFile, under CFile::GetStatus, takes these as wildcards (the last
// three are the DOS forms NT still honours).
BOOL HasWildcard(const CString& path)
{
    return path.FindOneOf("*?<>\"") >= 0;
}

BOOL IsExistingFile(const CString& path)
{
    // A pattern such as *.txt could otherwise match some unrelated file and pass for an existing
    // path.
    if (path.IsEmpty() || HasWildcard(path))
        return FALSE;
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        return FALSE;
    return (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
}

CZKFileIdentifier::CZKFileIdentifier()
    : m_nTryFirst(tryAbsolute)
{
}

CZKFileIdentifier::CZKFileIdentifier(const CZKFileIdentifier& other)
    : CObject(),
      m_strFileName(other.m_strFileName), m_strAbsoluteDir(other.m_strAbsoluteDir),
      m_strRelativeDir(other.m_strRelativeDir), m_strURL(other.m_strURL),
      m_strExtension(other.m_strExtension), m_nTryFirst(other.m_nTryFirst)
{
}

CZKFileIdentifier& CZKFileIdentifier::operator=(const CZKFileIdentifier& other)
{
    if (&other == this)
        return *this;
    m_strFileName = other.m_strFileName;
    m_strAbsoluteDir = other.m_strAbsoluteDir;
    m_strRelativeDir = other.m_strRelativeDir;
    m_strURL = other.m_strURL;
    m_strExtension = other.m_strExtension;
    m_nTryFirst = other.m_nTryFirst;
    return *this;
}

CZKFileIdentifier::~CZKFileIdentifier()
{
}

void CZKFileIdentifier::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        ar << m_strFileName << m_strAbsoluteDir << m_strRelativeDir << m_strURL << m_strExtension;
        WriteInt(ar, m_nTryFirst);
        return;
    }
    // A body of another version leaves all the fields as they were.
    if (ReadVersion(ar) != 0)
        return;
    ar >> m_strFileName >> m_strAbsoluteDir >> m_strRelativeDir >> m_strURL >> m_strExtension;
    m_nTryFirst = ReadInt(ar);
}

CString CZKFileIdentifier::ResolvePath() const
{
    if (m_strFileName.IsEmpty())
        return CString();

    const CString* const dirs[3] = { &m_strAbsoluteDir, &m_strRelativeDir, &m_strURL };
    // Loading does not check m_nTryFirst, so every value but 1 and 2 counts as 0 here; a -1 would
    // otherwise index dirs[-1].
    const int first = (m_nTryFirst == tryRelative || m_nTryFirst == tryURL) ? m_nTryFirst : tryAbsolute;
    for (int k = 0; k < 3; ++k)
    {
        // With first = 1 the indexes run 1, 2, 0: relative, URL, absolute.
        const CString candidate = *dirs[(first + k) % 3] + m_strFileName;
        if (IsExistingFile(candidate))
            return candidate;
    }
    return CString();
}
