#pragma once

#include "framework/core/Core.h"

class CZKValidStrings;

// Formatting attributes of a cell, a row or a column; the attribute mask
// tells which of them apply.
class CZKCellSettings : public CObject
{
    DECLARE_SERIAL(CZKCellSettings)
public:
    // Attribute-mask bits. 0x2 and 0x20 have no member.
    enum
    {
        maskNoInput     = 0x1,
        maskBackColor   = 0x4,
        maskTextColor   = 0x8,
        maskBorders     = 0x10,
        maskBitmap      = 0x40,
        maskCellClass   = 0x80,
        maskGridBack    = 0x100,
        maskGridText    = 0x200,
        maskSharedFont  = 0x400,
        maskBorderColor = 0x800,
        maskAlignment   = 0x1000,   // both alignments and word wrap
        maskFormat      = 0x2000,
        maskValidStrings = 0x4000,
        maskEditMode    = 0x8000,
        maskBold        = 0x10000,
        maskFaceName    = 0x20000,
        maskItalic      = 0x40000,
        maskPointSize   = 0x80000,
        maskStrikeOut   = 0x100000,
        maskUnderline   = 0x200000,
    };

    CZKCellSettings();
    CZKCellSettings(const CZKCellSettings& other);
    virtual ~CZKCellSettings();

    // Body version 0. The valid-strings link travels as its list's name and
    // is resolved through the archive's document (the data map being read).
    virtual void Serialize(CArchive& ar);

    // The cell-object class that serves the cell; counts only with its bit.
    void SetCellObjectName(CString name)
    {
        m_strCellClass = name;
        m_dwMask |= maskCellClass;
    }

    DWORD    m_dwMask;
    int      m_nEditMode;
    BOOL     m_bNoInput;
    BOOL     m_bBold;
    CString  m_strFaceName;
    BOOL     m_bItalic;
    int      m_nPointSize;
    BOOL     m_bStrikeOut;
    BOOL     m_bUnderline;
    COLORREF m_crBack;          // 0xFFFFFF
    COLORREF m_crText;
    BOOL     m_bSharedFont;     // TRUE
    BOOL     m_bGridBack;       // TRUE
    BOOL     m_bGridText;       // TRUE
    BOOL     m_bSpareFlag;      // TRUE; archived and copied, never applied
    int      m_nSpareValue;     // 8; archived and copied, never applied
    int      m_nVertAlign;
    int      m_nHorzAlign;
    BOOL     m_bWordWrap;       // TRUE
    int      m_nBorders[4];     // left, top, right, bottom border codes
    COLORREF m_crBorder;
    int      m_nBitmap;
    COLORREF m_crBitmap;
    CString  m_strFormat;
    CString  m_strCellClass;
    CZKValidStrings* m_pValidStrings;   // not owned: the data source owns its lists
    RECT     m_rcCovered;       // {left column, top row, right column, bottom row}

private:
    CZKCellSettings& operator=(const CZKCellSettings&);
};
