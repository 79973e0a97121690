#pragma once

#include "framework/core/Core.h"
#include "grid/data/ZKIntMap.h"

// Every grid-wide property of one sheet (and the defaults of a data source
// and of the engine). Plain data: it only copies and archives itself.
class CZKGridSettings : public CObject
{
    DECLARE_SERIAL(CZKGridSettings)
public:
    CZKGridSettings();
    virtual ~CZKGridSettings();

    // Assignment to itself does nothing. The first visible column and row are
    // raised to the first scrollable ones; selection RECTs are copied anew.
    CZKGridSettings& operator=(const CZKGridSettings& other);

    // Writes version 1; reads versions 1 and 0 (the earlier layout with the
    // whole LOGFONT and no maps); any other version stops after its word.
    virtual void Serialize(CArchive& ar);

    // Deletes the selection RECTs and empties the array.
    void RemoveAllSelRanges();

    BOOL     m_bRecordMode;
    BOOL     m_bFitColumns;
    COLORREF m_crBack;
    BOOL     m_bBorder;
    int      m_nCols;               // fixed columns included
    int      m_nRows;               // fixed rows included
    BOOL     m_bAllowRowResize;
    BOOL     m_bAllowColResize;
    BOOL     m_bAllowRowSelect;
    BOOL     m_bAllowColSelect;
    int      m_nKeepScrollBars;     // 3 both, 1 vertical, 0 horizontal, 2 none
    BOOL     m_bAllowDrag;
    COLORREF m_crHeader;
    int      m_nFixedCols;
    int      m_nFixedRows;
    int      m_nFrozenCols;
    int      m_nFrozenRows;
    LOGFONTA m_logFont;
    int      m_nFontPointSize;
    COLORREF m_crGridLine;
    BOOL     m_bShowGridLines;
    BOOL     m_bShowSelection;
    int      m_nSelectionStyle;     // bits: 1 cell, 2 whole row, 4 Shift extends, 8 Ctrl adds
    int      m_nVertGridLineWidth;  // archived together with the next member as 8 bytes
    int      m_nHorzGridLineWidth;
    BOOL     m_bReservedOption;     // stored and archived; nothing reads it
    BOOL     m_bFocusOption;
    BOOL     m_bVertScrollBar;
    BOOL     m_bHorzScrollBar;
    BOOL     m_bShowCurrentFrame;
    int      m_nResizeZone;
    BOOL     m_bSplitterSync;
    COLORREF m_crText;
    BOOL     m_bLiveThumbTrack;
    COLORREF m_crReserved;          // stored and archived; nothing reads it
    int      m_nFirstScrollCol;     // fixed + frozen columns
    int      m_nFirstScrollRow;     // fixed + frozen rows
    CString  m_strPrintCaption;
    int      m_nFirstVisibleCol;
    int      m_nFirstVisibleRow;
    int      m_nCurrentCol;         // -1 none; not archived
    int      m_nCurrentRow;         // -1 none; not archived
    RECT     m_rcScrollInvalid;     // not archived
    int      m_nDefRowHeight;       // pixels
    int      m_nDefColWidth;        // pixels
    float    m_fDefRowHeightPts;
    float    m_fDefColWidthChars;
    int      m_nSizeUnitMode;       // 0 pixels, 1 characters and points
    CPtrArray m_selRanges;          // RECT*, owned; not archived
    CZKIntMap m_hiddenRows;
    CZKIntMap m_rowHeights;         // pixels
    CZKIntMap m_rowHeightsPts;      // 1/100 point
    CZKIntMap m_hiddenCols;
    CZKIntMap m_colWidths;          // pixels, as set
    CZKIntMap m_colWidthsChars;     // 1/100 character
    CZKIntMap m_layoutColWidths;    // pixels, used for layout
    CString  m_strDefaultCellClass;

private:
    CZKGridSettings(const CZKGridSettings&);
    void SerializeSizeMaps(CArchive& ar);
};
