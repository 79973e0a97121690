/*
 * Holds one list of class names and the tables that refer to it by position, and archives them
 * together. A block of cells is kept as a RECT in m_ranges with its name index at the same
 * position in m_rangeClasses, so AddRange and RemoveAllRanges change both arrays at once.
 * GetClassNameAt turns such an index back into a name and is where a bad one is caught.
 */
#include "grid/data/ZKGCOMappings.h"

#include "grid/data/ArchiveFields.h"

IMPLEMENT_SERIAL(CZKGCOMappings, CObject, 0)

CZKGCOMappings::CZKGCOMappings()
{
}

CZKGCOMappings::~CZKGCOMappings()
{
    RemoveAllRanges();
}

BOOL CZKGCOMappings::GetClassNameAt(int index, CString& name) const
{
    // Both ends are tested because loaded indexes are stored unchecked: 0xFFFFFFFF passed as an
    // int arrives as -1.
    if (index < 0 || index >= (int)m_classNames.GetSize())
        return FALSE;
    name = m_classNames.GetAt(index);
    return TRUE;
}

void CZKGCOMappings::RemoveAllRanges()
{
    // CPtrArray holds bare void pointers and frees nothing itself; the cast gives delete the real
    // type.
    for (INT_PTR i = 0; i < m_ranges.GetSize(); ++i)
        delete static_cast<RECT*>(m_ranges.GetAt(i));
    m_ranges.RemoveAll();
    m_rangeClasses.RemoveAll();
}

void CZKGCOMappings::AddRange(const RECT& range, UINT classIndex)
{
    m_ranges.Add(new RECT(range));
    m_rangeClasses.Add(classIndex);
}

void CZKGCOMappings::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        WriteWord(ar, 0);
        // GetSize may be eight bytes wide; the cast keeps the stored count at four on every
        // platform.
        ar << (DWORD)m_classNames.GetSize();
        for (INT_PTR i = 0; i < m_classNames.GetSize(); ++i)
            ar << m_classNames.GetAt(i);
        // The spare maps hold a fixed place in the body, so they must be written and read even
        // when empty.
        m_spareMapA.Serialize(ar);
        m_rowClasses.Serialize(ar);
        m_spareMapB.Serialize(ar);
        m_colClasses.Serialize(ar);
        ar << m_strDefaultClass;
        ar << (DWORD)m_ranges.GetSize();
        for (INT_PTR i = 0; i < m_ranges.GetSize(); ++i)
        {
            const RECT* range = static_cast<const RECT*>(m_ranges.GetAt(i));
            WriteInt(ar, range->left);
            WriteInt(ar, range->top);
            WriteInt(ar, range->right);
            WriteInt(ar, range->bottom);
        }
        ar << (DWORD)m_rangeClasses.GetSize();
        for (INT_PTR i = 0; i < m_rangeClasses.GetSize(); ++i)
            ar << (DWORD)m_rangeClasses.GetAt(i);
        return;
    }

    if (ReadVersion(ar) != 0)
        return;
    // Elements are appended one by one, never sized from a count first: a
    // damaged count then ends in end-of-file, not in a huge allocation.
    DWORD count;
    ar >> count;
    m_classNames.RemoveAll();
    for (DWORD i = 0; i < count; ++i)
    {
        CString name;
        ar >> name;
        m_classNames.Add(name);
    }
    m_spareMapA.Serialize(ar);
    m_rowClasses.Serialize(ar);
    m_spareMapB.Serialize(ar);
    m_colClasses.Serialize(ar);
    ar >> m_strDefaultClass;

    DWORD rangeCount;
    ar >> rangeCount;
    // Frees the blocks from before the load, so that old and loaded ones do not mix.
    RemoveAllRanges();
    for (DWORD i = 0; i < rangeCount; ++i)
    {
        RECT range;
        range.left = ReadInt(ar);
        range.top = ReadInt(ar);
        range.right = ReadInt(ar);
        range.bottom = ReadInt(ar);
        m_ranges.Add(new RECT(range));
    }
    DWORD classCount;
    ar >> classCount;
    // Ranges and their classes are parallel; any other count is damage.
    if (classCount != rangeCount)
        throw CArchiveException(CArchiveException::badClass);
    for (DWORD i = 0; i < classCount; ++i)
    {
        DWORD index;
        ar >> index;
        m_rangeClasses.Add((UINT)index);
    }
}
