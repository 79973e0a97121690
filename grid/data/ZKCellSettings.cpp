/*
 * Carries one set of formatting attributes through construction, copying and archiving. Storing
 * and loading are two mirrored halves of one method, so the order of the calls is the archive
 * layout and both halves must change together. The link to a valid-strings list is a borrowed
 * pointer: copies share it, and the archive holds the list's name, which is turned back into a
 * pointer through the data source set as the archive's document.
 */
#include "grid/data/ZKCellSettings.h"

#include "grid/data/ArchiveFields.h"
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKValidStrings.h"

// The schema number 0 belongs to the class tag of objects archived through pointers; the body
// carries its own version word besides.
IMPLEMENT_SERIAL(CZKCellSettings, CObject, 0)

CZKCellSettings::CZKCellSettings()
    : m_dwMask(0), m_nEditMode(0), m_bNoInput(FALSE), m_bBold(FALSE), m_bItalic(FALSE),
      m_nPointSize(0), m_bStrikeOut(FALSE), m_bUnderline(FALSE), m_crBack(0xFFFFFF), m_crText(0),
      m_bSharedFont(TRUE), m_bGridBack(TRUE), m_bGridText(TRUE), m_bSpareFlag(TRUE),
      m_nSpareValue(8), m_nVertAlign(0), m_nHorzAlign(0), m_bWordWrap(TRUE), m_crBorder(0),
      m_nBitmap(0), m_crBitmap(0), m_pValidStrings(nullptr)
{
    // The array and the rectangle are not in the initializer list, so without these steps a new
    // object would hold random borders and a random covered area.
    for (int& border : m_nBorders)
        border = 0;
    SetRectEmpty(&m_rcCovered);
}

// A new field must be added here as well as in Serialize, or copies silently lose it. The list
// pointer is copied as it is, so both objects refer to the same list.
CZKCellSettings::CZKCellSettings(const CZKCellSettings& other)
    : CObject(),
      m_dwMask(other.m_dwMask), m_nEditMode(other.m_nEditMode), m_bNoInput(other.m_bNoInput),
      m_bBold(other.m_bBold), m_strFaceName(other.m_strFaceName), m_bItalic(other.m_bItalic),
      m_nPointSize(other.m_nPointSize), m_bStrikeOut(other.m_bStrikeOut),
      m_bUnderline(other.m_bUnderline), m_crBack(other.m_crBack), m_crText(other.m_crText),
      m_bSharedFont(other.m_bSharedFont), m_bGridBack(other.m_bGridBack),
      m_bGridText(other.m_bGridText), m_bSpareFlag(other.m_bSpareFlag),
      m_nSpareValue(other.m_nSpareValue), m_nVertAlign(other.m_nVertAlign),
      m_nHorzAlign(other.m_nHorzAlign), m_bWordWrap(other.m_bWordWrap),
      m_crBorder(other.m_crBorder), m_nBitmap(other.m_nBitmap), m_crBitmap(other.m_crBitmap),
      m_strFormat(other.m_strFormat), m_strCellClass(other.m_strCellClass),
      m_pValidStrings(other.m_pValidStrings), m_rcCovered(other.m_rcCovered)
{
    for (int i = 0; i < 4; ++i)
        m_nBorders[i] = other.m_nBorders[i];
}

CZKCellSettings::~CZKCellSettings()
{
}

void CZKCellSettings::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        // The body version; the loading half accepts no other value than this 0.
        WriteWord(ar, 0);
        WriteInt(ar, m_nEditMode);
        WriteInt(ar, m_nPointSize);
        WriteFlag(ar, m_bBold);
        WriteFlag(ar, m_bItalic);
        WriteFlag(ar, m_bStrikeOut);
        WriteFlag(ar, m_bUnderline);
        ar << m_strFaceName;
        ar << (DWORD)m_crBack;
        ar << (DWORD)m_crText;
        WriteFlag(ar, m_bSharedFont);
        WriteFlag(ar, m_bGridBack);
        WriteFlag(ar, m_bGridText);
        WriteFlag(ar, m_bSpareFlag);
        WriteInt(ar, m_nSpareValue);
        for (int border : m_nBorders)
            WriteInt(ar, border);
        ar << (DWORD)m_crBorder;
        // The bitmap number is part of the layout twice, here and after the word-wrap flag.
        // Leaving out either copy would shift the fields that follow it.
        WriteInt(ar, m_nBitmap);
        ar << m_strFormat;
        ar << m_strCellClass;
        ar << m_dwMask;
        WriteInt(ar, m_nVertAlign);
        WriteInt(ar, m_nHorzAlign);
        WriteFlag(ar, m_bWordWrap);
        WriteInt(ar, m_nBitmap);
        ar << (DWORD)m_crBitmap;
        CString validName;
        // The mask bit decides, not the pointer alone: with a list set but bit 0x4000 clear, an
        // empty name is stored and the link is gone after loading.
        if ((m_dwMask & maskValidStrings) != 0 && m_pValidStrings != nullptr)
            validName = m_pValidStrings->m_strName;
        // Written even when empty, because the loading half reads a string at this place without
        // asking the mask.
        ar << validName;
        WriteFlag(ar, m_bNoInput);
        WriteInt(ar, m_rcCovered.left);
        WriteInt(ar, m_rcCovered.top);
        WriteInt(ar, m_rcCovered.right);
        WriteInt(ar, m_rcCovered.bottom);
        return;
    }

    // Another version ends the read at once: the fields keep their former values and the rest of
    // the body stays unread in the archive.
    if (ReadVersion(ar) != 0)
        return;
    m_nEditMode = ReadInt(ar);
    m_nPointSize = ReadInt(ar);
    m_bBold = ReadFlag(ar);
    m_bItalic = ReadFlag(ar);
    m_bStrikeOut = ReadFlag(ar);
    m_bUnderline = ReadFlag(ar);
    ar >> m_strFaceName;
    // Colours are stored as a DWORD and come back through ReadInt, so the cast restores the
    // unsigned type.
    m_crBack = (COLORREF)ReadInt(ar);
    m_crText = (COLORREF)ReadInt(ar);
    m_bSharedFont = ReadFlag(ar);
    m_bGridBack = ReadFlag(ar);
    m_bGridText = ReadFlag(ar);
    m_bSpareFlag = ReadFlag(ar);
    m_nSpareValue = ReadInt(ar);
    for (int& border : m_nBorders)
        border = ReadInt(ar);
    m_crBorder = (COLORREF)ReadInt(ar);
    m_nBitmap = ReadInt(ar);
    ar >> m_strFormat;
    ar >> m_strCellClass;
    ar >> m_dwMask;
    m_nVertAlign = ReadInt(ar);
    m_nHorzAlign = ReadInt(ar);
    m_bWordWrap = ReadFlag(ar);
    m_nBitmap = ReadInt(ar);     // the second copy wins
    m_crBitmap = (COLORREF)ReadInt(ar);
    CString validName;
    ar >> validName;
    m_bNoInput = ReadFlag(ar);
    m_rcCovered.left = ReadInt(ar);
    m_rcCovered.top = ReadInt(ar);
    m_rcCovered.right = ReadInt(ar);
    m_rcCovered.bottom = ReadInt(ar);

    // The data map archives its lists before its sheets, so the name of a
    // list resolves while the cells are read.
    m_pValidStrings = nullptr;
    // The link stays null when the name is empty, when the archive has no document or a document
    // of another kind, and when the list is not found. The mask bit 0x4000 read above is not
    // cleared then, so code that uses the list must test the pointer too.
    CObject* document = ar.m_pDocument;
    if (!validName.IsEmpty() && document != nullptr
        && document->IsKindOf(RUNTIME_CLASS(CZKDataSource)))
    {
        // Starts as null because a lookup may return without writing it, as the base data source
        // does.
        CObject* list = nullptr;
        if (static_cast<CZKDataSource*>(document)->LookupValidStrings(validName, list)
            && list != nullptr && list->IsKindOf(RUNTIME_CLASS(CZKValidStrings)))
        {
            // The type check above makes this cast valid, as the lookup hands out a plain CObject.
            // The list is only borrowed, which is why the destructor leaves it alone.
            m_pValidStrings = static_cast<CZKValidStrings*>(list);
        }
    }
}
