/*
 * Copies, archives and frees the settings of a grid. Serialize writes one long fixed sequence of
 * fields and reads it back in the same order, with a branch for the font and the size maps, where
 * the two known versions differ. After a load, the scroll origin is worked out again from the
 * fixed and frozen counts and the current cell is reset. The selection RECTs belong to the object:
 * RemoveAllSelRanges frees them for the destructor and for assignment.
 */
#include "grid/data/ZKGridSettings.h"

#include "grid/data/ArchiveFields.h"

#include <cstring>

IMPLEMENT_SERIAL(CZKGridSettings, CObject, 0)

namespace
{
// The earlier body held the LOGFONT as it lay in memory.
static_assert(sizeof(LOGFONTA) == 60, "version-0 grid settings hold a 60-byte LOGFONT");

// These give the float members the same call form as the other fields; the value passes through
// the archive as a float, with no scaling.
void WriteFloat(CArchive& ar, float value) { ar << value; }
float ReadFloat(CArchive& ar) { float value; ar >> value; return value; }
}

CZKGridSettings::CZKGridSettings()
    : m_bRecordMode(0), m_bFitColumns(0), m_crBack(0), m_bBorder(0), m_nCols(0), m_nRows(0),
      m_bAllowRowResize(0), m_bAllowColResize(0), m_bAllowRowSelect(0), m_bAllowColSelect(0),
      m_nKeepScrollBars(0), m_bAllowDrag(0), m_crHeader(0), m_nFixedCols(0), m_nFixedRows(0),
      m_nFrozenCols(0), m_nFrozenRows(0), m_nFontPointSize(0), m_crGridLine(0),
      m_bShowGridLines(0), m_bShowSelection(0), m_nSelectionStyle(0), m_nVertGridLineWidth(0),
      m_nHorzGridLineWidth(0), m_bReservedOption(0), m_bFocusOption(0), m_bVertScrollBar(0),
      m_bHorzScrollBar(0), m_bShowCurrentFrame(0), m_nResizeZone(0), m_bSplitterSync(0),
      m_crText(0), m_bLiveThumbTrack(0), m_crReserved(0), m_nFirstScrollCol(0),
      m_nFirstScrollRow(0), m_nFirstVisibleCol(0), m_nFirstVisibleRow(0), m_nCurrentCol(0),
      m_nCurrentRow(0), m_nDefRowHeight(0), m_nDefColWidth(0), m_fDefRowHeightPts(0.0f),
      m_fDefColWidthChars(0.0f), m_nSizeUnitMode(0)
{
    // LOGFONTA is a plain struct that no constructor clears, yet assignment and Serialize read it,
    // so it must hold defined bytes from the start. The zeroed face name is an empty string.
    std::memset(&m_logFont, 0, sizeof(m_logFont));
    SetRectEmpty(&m_rcScrollInvalid);
}

CZKGridSettings::~CZKGridSettings()
{
    RemoveAllSelRanges();
}

void CZKGridSettings::RemoveAllSelRanges()
{
    // The array stores void pointers, so the RECTs must be deleted through their real type before
    // RemoveAll drops the only pointers to them.
    for (INT_PTR i = 0; i < m_selRanges.GetSize(); ++i)
        delete static_cast<RECT*>(m_selRanges.GetAt(i));
    m_selRanges.RemoveAll();
}

CZKGridSettings& CZKGridSettings::operator=(const CZKGridSettings& other)
{
    // Without this test, RemoveAllSelRanges below would free the very RECTs that are about to be
    // copied.
    if (&other == this)
        return *this;

    // Plain members are copied one by one, so a member added to the class must be added here too,
    // as well as to the constructor and, if it is archived, to both halves of Serialize.
    m_bRecordMode = other.m_bRecordMode;
    m_bFitColumns = other.m_bFitColumns;
    m_crBack = other.m_crBack;
    m_bBorder = other.m_bBorder;
    m_nCols = other.m_nCols;
    m_nRows = other.m_nRows;
    m_bAllowRowResize = other.m_bAllowRowResize;
    m_bAllowColResize = other.m_bAllowColResize;
    m_bAllowRowSelect = other.m_bAllowRowSelect;
    m_bAllowColSelect = other.m_bAllowColSelect;
    m_nKeepScrollBars = other.m_nKeepScrollBars;
    m_bAllowDrag = other.m_bAllowDrag;
    m_crHeader = other.m_crHeader;
    m_nFixedCols = other.m_nFixedCols;
    m_nFixedRows = other.m_nFixedRows;
    m_nFrozenCols = other.m_nFrozenCols;
    m_nFrozenRows = other.m_nFrozenRows;
    m_logFont = other.m_logFont;
    m_nFontPointSize = other.m_nFontPointSize;
    m_crGridLine = other.m_crGridLine;
    m_bShowGridLines = other.m_bShowGridLines;
    m_bShowSelection = other.m_bShowSelection;
    m_nSelectionStyle = other.m_nSelectionStyle;
    m_nVertGridLineWidth = other.m_nVertGridLineWidth;
    m_nHorzGridLineWidth = other.m_nHorzGridLineWidth;
    m_bReservedOption = other.m_bReservedOption;
    m_bFocusOption = other.m_bFocusOption;
    m_bVertScrollBar = other.m_bVertScrollBar;
    m_bHorzScrollBar = other.m_bHorzScrollBar;
    m_bShowCurrentFrame = other.m_bShowCurrentFrame;
    m_nResizeZone = other.m_nResizeZone;
    m_bSplitterSync = other.m_bSplitterSync;
    m_crText = other.m_crText;
    m_bLiveThumbTrack = other.m_bLiveThumbTrack;
    m_crReserved = other.m_crReserved;
    m_nFirstScrollCol = other.m_nFirstScrollCol;
    m_nFirstScrollRow = other.m_nFirstScrollRow;
    m_strPrintCaption = other.m_strPrintCaption;
    // Compares with this object's own m_nFirstScrollCol, so that member must be assigned first.
    // With a first scrollable column of 3, a source value of 1 becomes 3 and a source value of 5
    // stays 5. The row below follows the same rule.
    m_nFirstVisibleCol = other.m_nFirstVisibleCol < m_nFirstScrollCol
        ? m_nFirstScrollCol : other.m_nFirstVisibleCol;
    m_nFirstVisibleRow = other.m_nFirstVisibleRow < m_nFirstScrollRow
        ? m_nFirstScrollRow : other.m_nFirstVisibleRow;
    m_nCurrentCol = other.m_nCurrentCol;
    m_nCurrentRow = other.m_nCurrentRow;
    m_rcScrollInvalid = other.m_rcScrollInvalid;
    m_nDefRowHeight = other.m_nDefRowHeight;
    m_nDefColWidth = other.m_nDefColWidth;
    m_fDefRowHeightPts = other.m_fDefRowHeightPts;
    m_fDefColWidthChars = other.m_fDefColWidthChars;
    m_nSizeUnitMode = other.m_nSizeUnitMode;
    m_strDefaultCellClass = other.m_strDefaultCellClass;

    // Frees the old RECTs, then allocates new ones. Sharing the source's pointers would make both
    // destructors delete the same memory.
    RemoveAllSelRanges();
    for (INT_PTR i = 0; i < other.m_selRanges.GetSize(); ++i)
        m_selRanges.Add(new RECT(*static_cast<const RECT*>(other.m_selRanges.GetAt(i))));

    m_hiddenRows.Copy(other.m_hiddenRows);
    m_rowHeights.Copy(other.m_rowHeights);
    m_rowHeightsPts.Copy(other.m_rowHeightsPts);
    m_hiddenCols.Copy(other.m_hiddenCols);
    m_colWidths.Copy(other.m_colWidths);
    m_colWidthsChars.Copy(other.m_colWidthsChars);
    m_layoutColWidths.Copy(other.m_layoutColWidths);
    return *this;
}

// The version-1 tail, in the order the body stores it.
void CZKGridSettings::SerializeSizeMaps(CArchive& ar)
{
    // One sequence serves saving and loading, so the two cannot drift apart. It is not the order
    // of the members in the class. As all seven maps have the same type, swapping two lines would
    // load old files without an error but put, say, hidden rows into the hidden columns.
    m_hiddenRows.Serialize(ar);
    m_hiddenCols.Serialize(ar);
    m_colWidths.Serialize(ar);
    m_rowHeights.Serialize(ar);
    m_layoutColWidths.Serialize(ar);
    m_colWidthsChars.Serialize(ar);
    m_rowHeightsPts.Serialize(ar);
}

void CZKGridSettings::Serialize(CArchive& ar)
{
    using namespace ZKArchive;
    if (ar.IsStoring())
    {
        // Every write from here on needs its matching read at the same place below; the fields
        // carry no tags, so one extra or missing value shifts all that follow.
        WriteWord(ar, 1);
        // The only BOOL that goes through WriteInt; the others use WriteFlag. The reading half
        // makes the same distinction.
        WriteInt(ar, m_bRecordMode);
        WriteFlag(ar, m_bFitColumns);
        ar << (DWORD)m_crBack;
        WriteFlag(ar, m_bBorder);
        WriteInt(ar, m_nCols);
        WriteInt(ar, m_nRows);
        WriteFlag(ar, m_bAllowRowResize);
        WriteFlag(ar, m_bAllowColResize);
        WriteFlag(ar, m_bAllowRowSelect);
        WriteFlag(ar, m_bAllowColSelect);
        WriteInt(ar, m_nKeepScrollBars);
        WriteFlag(ar, m_bAllowDrag);
        ar << (DWORD)m_crHeader;
        WriteInt(ar, m_nFixedCols);
        WriteInt(ar, m_nFixedRows);
        WriteInt(ar, m_nFrozenCols);
        WriteInt(ar, m_nFrozenRows);
        // Version 1 keeps only the height, weight, three style flags and face name of the font.
        // The other LOGFONT fields are not stored and come back as 0.
        WriteInt(ar, m_logFont.lfHeight);
        WriteInt(ar, m_logFont.lfWeight);
        WriteFlag(ar, m_logFont.lfItalic);
        WriteFlag(ar, m_logFont.lfStrikeOut);
        WriteFlag(ar, m_logFont.lfUnderline);
        // The length is bounded because a face name may fill all LF_FACESIZE characters with no
        // terminator; a plain string conversion would then run past the array.
        ar << CString(m_logFont.lfFaceName,
                      (int)strnlen(m_logFont.lfFaceName, LF_FACESIZE));
        WriteInt(ar, m_nFontPointSize);
        ar << (DWORD)m_crGridLine;
        WriteFlag(ar, m_bShowGridLines);
        WriteFlag(ar, m_bShowSelection);
        WriteInt(ar, m_nSelectionStyle);
        WriteInt(ar, m_nVertGridLineWidth);
        WriteInt(ar, m_nHorzGridLineWidth);
        WriteFlag(ar, m_bReservedOption);
        WriteFlag(ar, m_bFocusOption);
        WriteFlag(ar, m_bVertScrollBar);
        WriteFlag(ar, m_bHorzScrollBar);
        WriteFlag(ar, m_bShowCurrentFrame);
        WriteInt(ar, m_nResizeZone);
        WriteFlag(ar, m_bSplitterSync);
        ar << (DWORD)m_crText;
        WriteFlag(ar, m_bLiveThumbTrack);
        ar << (DWORD)m_crReserved;
        WriteInt(ar, m_nFirstScrollCol);
        WriteInt(ar, m_nFirstScrollRow);
        ar << m_strPrintCaption;
        WriteInt(ar, m_nFirstVisibleCol);
        WriteInt(ar, m_nFirstVisibleRow);
        WriteInt(ar, m_nDefRowHeight);
        WriteInt(ar, m_nDefColWidth);
        WriteFloat(ar, m_fDefRowHeightPts);
        WriteFloat(ar, m_fDefColWidthChars);
        WriteInt(ar, m_nSizeUnitMode);
        ar << m_strDefaultCellClass;
        SerializeSizeMaps(ar);
        return;
    }

    const WORD version = ReadVersion(ar, 1);
    // An unknown version leaves the settings as they were.
    if (version != 0 && version != 1)
        return;

    m_bRecordMode = ReadInt(ar);
    m_bFitColumns = ReadFlag(ar);
    // Colours are written as DWORDs and read as ints; the cast brings back the unsigned value even
    // when the top bit is set.
    m_crBack = (COLORREF)ReadInt(ar);
    m_bBorder = ReadFlag(ar);
    m_nCols = ReadInt(ar);
    m_nRows = ReadInt(ar);
    m_bAllowRowResize = ReadFlag(ar);
    m_bAllowColResize = ReadFlag(ar);
    m_bAllowRowSelect = ReadFlag(ar);
    m_bAllowColSelect = ReadFlag(ar);
    m_nKeepScrollBars = ReadInt(ar);
    m_bAllowDrag = ReadFlag(ar);
    m_crHeader = (COLORREF)ReadInt(ar);
    m_nFixedCols = ReadInt(ar);
    m_nFixedRows = ReadInt(ar);
    m_nFrozenCols = ReadInt(ar);
    m_nFrozenRows = ReadInt(ar);

    if (version == 1)
    {
        // Clears the LOGFONT fields that version 1 does not carry, so none keeps a value from
        // before the load.
        std::memset(&m_logFont, 0, sizeof(m_logFont));
        m_logFont.lfHeight = ReadInt(ar);
        m_logFont.lfWeight = ReadInt(ar);
        m_logFont.lfItalic = (BYTE)ReadFlag(ar);
        m_logFont.lfStrikeOut = (BYTE)ReadFlag(ar);
        m_logFont.lfUnderline = (BYTE)ReadFlag(ar);
        CString faceName;
        ar >> faceName;
        // At most 31 characters are taken, which leaves room for the terminator: a 40-character
        // name is cut to 31 and the zero goes to index 31, while a 5-character name puts it at
        // index 5.
        const int length = faceName.GetLength() < LF_FACESIZE - 1
            ? faceName.GetLength() : LF_FACESIZE - 1;
        std::memcpy(m_logFont.lfFaceName, (LPCTSTR)faceName, length);
        m_logFont.lfFaceName[length] = '\0';
    }
    else
    {
        // Version 0 fills the whole structure from the file, so it needs no clearing first.
        ReadBytes(ar, &m_logFont, sizeof(m_logFont));
        // An old file may fill all 32 bytes; the name must end inside them.
        m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    }

    m_nFontPointSize = ReadInt(ar);
    m_crGridLine = (COLORREF)ReadInt(ar);
    m_bShowGridLines = ReadFlag(ar);
    m_bShowSelection = ReadFlag(ar);
    m_nSelectionStyle = ReadInt(ar);
    m_nVertGridLineWidth = ReadInt(ar);
    m_nHorzGridLineWidth = ReadInt(ar);
    m_bReservedOption = ReadFlag(ar);
    m_bFocusOption = ReadFlag(ar);
    m_bVertScrollBar = ReadFlag(ar);
    m_bHorzScrollBar = ReadFlag(ar);
    m_bShowCurrentFrame = ReadFlag(ar);
    m_nResizeZone = ReadInt(ar);
    m_bSplitterSync = ReadFlag(ar);
    m_crText = (COLORREF)ReadInt(ar);
    m_bLiveThumbTrack = ReadFlag(ar);
    m_crReserved = (COLORREF)ReadInt(ar);
    // Read to keep the stream in step; these two and the first visible pair are overwritten at the
    // end.
    m_nFirstScrollCol = ReadInt(ar);
    m_nFirstScrollRow = ReadInt(ar);
    ar >> m_strPrintCaption;
    m_nFirstVisibleCol = ReadInt(ar);
    m_nFirstVisibleRow = ReadInt(ar);
    m_nDefRowHeight = ReadInt(ar);
    m_nDefColWidth = ReadInt(ar);
    m_fDefRowHeightPts = ReadFloat(ar);
    m_fDefColWidthChars = ReadFloat(ar);
    m_nSizeUnitMode = ReadInt(ar);
    ar >> m_strDefaultCellClass;

    // A version-0 body ends with the class name, so reading maps here would consume the bytes of
    // whatever comes next.
    if (version == 1)
        SerializeSizeMaps(ar);

    // The archived first-scrollable and first-visible values are replaced.
    // Unsigned sums: a damaged file must not make this undefined.
    m_nFirstScrollCol = (int)((unsigned)m_nFixedCols + (unsigned)m_nFrozenCols);
    // With 1 fixed and 2 frozen columns both values become 3: the view starts unscrolled, whatever
    // position was saved.
    m_nFirstVisibleCol = m_nFirstScrollCol;
    m_nFirstScrollRow = (int)((unsigned)m_nFixedRows + (unsigned)m_nFrozenRows);
    m_nFirstVisibleRow = m_nFirstScrollRow;
    // No cell is current after a load, as the body holds no current position.
    m_nCurrentCol = -1;
    m_nCurrentRow = -1;
}
