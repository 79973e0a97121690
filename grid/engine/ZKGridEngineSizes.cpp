// Row heights, column widths, hidden rows and columns. Every size is kept in
// pixels and in a unit that does not depend on the device: hundredths of a
// point for rows, hundredths of an average character of the grid font for
// columns.

#include "grid/engine/ZKGridEngine.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/data/ZKColumnSettings.h"
#include "grid/data/ZKRowSettings.h"

#include <cmath>

namespace
{
// A stored 0 counts as a value and is returned as it is; the fallback is used only when the key is
// absent.
int MapValue(const CZKIntMap& map, int key, int fallback)
{
    int value;
    return map.Lookup(key, value) ? value : fallback;
}

// Only the presence of the key counts, not the value stored under it. The hidden-row and
// hidden-column maps therefore work as sets: showing a row again means removing its key, not
// storing 0.
BOOL HasKey(const CZKIntMap& map, int key)
{
    int value;
    return map.Lookup(key, value);
}

// The metrics the conversions use, from the grid's own device context.
struct FontMetrics
{
    TEXTMETRIC tm;
    int nLogPixelsY;
};

// Opens its own DC, so a setter can convert units without being handed one. The metrics are zeroed
// first, so if GetTextMetrics fails the average width reads 0, which SetColumnWidth tests for
// before it divides.
FontMetrics MeasureGridFont(CZKGridEngine* pEngine)
{
    FontMetrics metrics;
    ZeroMemory(&metrics.tm, sizeof metrics.tm);
    CZKGridDC dc(pEngine);
    dc.GetTextMetrics(&metrics.tm);
    metrics.nLogPixelsY = dc.GetDeviceCaps(LOGPIXELSY);
    // The resolution is a divisor in the pixel-to-point conversion, so 0 or less is replaced by
    // 96, the usual Windows screen value.
    if (metrics.nLogPixelsY <= 0)
        metrics.nLogPixelsY = 96;
    return metrics;
}

// Widths and heights arrive as floats from callers and hooks; anything that
// is not a finite size at least 0 is not a size.
BOOL IsSize(float value)
{
    // The upper bound lies below the largest int, 2147483647, so a plain cast of an accepted value
    // to int is defined. NaN and infinity fail the first test.
    return std::isfinite(value) && value >= 0.0f && value < 2.0e9f;
}
}

// The current sheet answers from the live members, another sheet from its stored settings. Both
// branches ask in the same order: hidden, unit, the row's own height, then the default.
float CZKGridEngine::GetRowHeight(int nRow, int nUnits, int nSheet)
{
    if (IsCurrentSheet(nSheet))
    {
        // Hidden is tested before the stored height, so a hidden row reports 0 while its entry in
        // the height map stays untouched.
        if (HasKey(m_hiddenRows, nRow))
            return 0.0f;
        // -1 asks for the sheet's own unit mode. After this, 0 means pixels and anything else
        // means points.
        if (nUnits == -1)
            nUnits = m_nSizeUnitMode;
        if (nUnits == 0)
            return (float)MapValue(m_rowHeights, nRow, m_nDefRowHeight);
        int value;
        // A stored 1250 gives 12.5 points. The default is already kept in points and is not
        // scaled.
        return m_rowHeightsPts.Lookup(nRow, value) ? value * 0.01f : m_fDefRowHeightPts;
    }
    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    if (pSettings == NULL || HasKey(pSettings->m_hiddenRows, nRow))
        return 0.0f;
    // The mode comes from the sheet asked about, so with -1 two sheets may answer in different
    // units.
    if (nUnits == -1)
        nUnits = pSettings->m_nSizeUnitMode;
    if (nUnits == 0)
        return (float)MapValue(pSettings->m_rowHeights, nRow, pSettings->m_nDefRowHeight);
    int value;
    return pSettings->m_rowHeightsPts.Lookup(nRow, value) ? value * 0.01f : pSettings->m_fDefRowHeightPts;
}

float CZKGridEngine::GetColumnWidth(int nCol, int nUnits, int nSheet)
{
    if (IsCurrentSheet(nSheet))
    {
        if (HasKey(m_hiddenCols, nCol))
            return 0.0f;
        if (nUnits == -1)
            nUnits = m_nSizeUnitMode;
        if (nUnits == 0)
            return (float)MapValue(m_colWidths, nCol, m_nDefColWidth);
        int value;
        return m_colWidthsChars.Lookup(nCol, value) ? value * 0.01f : m_fDefColWidthChars;
    }
    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    if (pSettings == NULL || HasKey(pSettings->m_hiddenCols, nCol))
        return 0.0f;
    if (nUnits == -1)
        nUnits = pSettings->m_nSizeUnitMode;
    if (nUnits == 0)
        return (float)MapValue(pSettings->m_colWidths, nCol, pSettings->m_nDefColWidth);
    int value;
    return pSettings->m_colWidthsChars.Lookup(nCol, value) ? value * 0.01f : pSettings->m_fDefColWidthChars;
}

// Reads the live layout map, so it answers for the current sheet only. SetColumnWidth writes this
// map together with m_colWidths.
int CZKGridEngine::GetColumnWidthPixels(int nCol)
{
    if (HasKey(m_hiddenCols, nCol))
        return 0;
    return MapValue(m_layoutColWidths, nCol, m_nDefColWidth);
}

void CZKGridEngine::SetRowHeight(int nRow, float fValue, BOOL bRedraw, int nUnits, int nSheet)
{
    // The hook receives a pointer to the height and may replace it, so the value is checked after
    // the call. It also sees the unit as the caller passed it, possibly still -1.
    OnRowHeightChanged(nRow, &fValue, nUnits);
    if (!IsSize(fValue))
        return;
    if (nUnits == -1)
        nUnits = m_nSizeUnitMode;

    int nLogPixelsY = MeasureGridFont(this).nLogPixelsY;
    int nWhole = (int)fValue;
    int nPixels, nHundredths;
    if (nUnits != 0)
    {
        nHundredths = nWhole * 100;
        // At 96 pixels per inch, 15 points become 15 * 96 / 72 = 20 pixels, stored beside 1500
        // hundredths.
        nPixels = ::MulDiv(nWhole, nLogPixelsY, 72);
    }
    else
    {
        nPixels = nWhole;
        // Multiplied by 100 before the division to keep two decimals: 20 pixels at 96 per inch
        // give 2000 * 72 / 96 = 1500, which is 15 points.
        nHundredths = ::MulDiv(nWhole * 100, 72, nLogPixelsY);
    }

    // For the current sheet both the stored settings and the live copy are written, so they agree
    // on this row. Another sheet has only its stored settings to change.
    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_rowHeights.SetAt(nRow, nPixels);
        pSettings->m_rowHeightsPts.SetAt(nRow, nHundredths);
    }
    if (IsCurrentSheet(nSheet))
    {
        m_rowHeights.SetAt(nRow, nPixels);
        m_rowHeightsPts.SetAt(nRow, nHundredths);
    }
    if (bRedraw)
        Redraw();
}

void CZKGridEngine::SetColumnWidth(int nCol, float fValue, BOOL bRedraw, int nUnits, int nSheet)
{
    // Unlike the row version, the hook is not called until m_bInitialized is set.
    if (m_bInitialized)
        OnColumnWidthChanged(nCol, &fValue, nUnits);
    if (!IsSize(fValue))
        return;
    if (nUnits == -1)
        nUnits = m_nSizeUnitMode;

    BOOL bFont = m_font.m_hObject != NULL;
    int nAveChar = bFont ? MeasureGridFont(this).tm.tmAveCharWidth : 0;
    // Without the font only the unit given can be stored.
    BOOL bPixels = nUnits == 0 || (bFont && nAveChar > 0);
    BOOL bChars = nUnits != 0 || (bFont && nAveChar > 0);
    int nPixels = 0, nHundredths = 0;
    if (nUnits != 0)
    {
        nHundredths = (int)fValue * 100;
        // With an average character of 7 pixels, a width of 10 gives 70 pixels and 1000
        // hundredths.
        nPixels = (int)(nAveChar * fValue);
    }
    else
    {
        nPixels = (int)fValue;
        if (nAveChar > 0)
            nHundredths = (int)(fValue / nAveChar * 100);
    }

    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    // One line of targets for the stored settings, one for the live copy. Slots 0 and 1 take
    // pixels and slot 2 takes hundredths of a character; a NULL in slot 0 means that the whole
    // line is absent.
    CZKIntMap* maps[2][3] = {
        { pSettings != NULL ? &pSettings->m_colWidths : NULL, pSettings != NULL ? &pSettings->m_layoutColWidths : NULL,
          pSettings != NULL ? &pSettings->m_colWidthsChars : NULL },
        { IsCurrentSheet(nSheet) ? &m_colWidths : NULL, IsCurrentSheet(nSheet) ? &m_layoutColWidths : NULL,
          IsCurrentSheet(nSheet) ? &m_colWidthsChars : NULL },
    };
    for (auto& target : maps)
    {
        if (target[0] == NULL)
            continue;
        if (bPixels)
        {
            target[0]->SetAt(nCol, nPixels);
            target[1]->SetAt(nCol, nPixels);
        }
        if (bChars)
            target[2]->SetAt(nCol, nHundredths);
    }
    if (bRedraw)
        Redraw();
}

void CZKGridEngine::SetDefaultColumnWidth(float fValue, BOOL bRedraw, int nUnits, int nSheet)
{
    if (!IsSize(fValue))
        return;
    if (nUnits == -1)
        nUnits = m_nSizeUnitMode;
    float fPerChar = 0.0f;
    if (m_pOwnerWnd != NULL)
    {
        FontMetrics metrics = MeasureGridFont(this);
        // A default width counts the overhang and one extra pixel per character: an average of 7
        // with no overhang gives 8, so 10 characters make 80 pixels.
        fPerChar = (float)(metrics.tm.tmAveCharWidth + metrics.tm.tmOverhang + 1);
    }
    float fPixels, fChars;
    if (nUnits == 0)
    {
        fPixels = fValue;
        // Without an owner window the character width is unknown and the result is 0, which
        // RecalcDefaultSizes takes as not yet set.
        fChars = fPerChar > 0.0f ? fValue / fPerChar : 0.0f;
    }
    else
    {
        fChars = fValue;
        fPixels = fValue * fPerChar;
    }

    if (CZKGridSettings* pSettings = GetSheetGridSettings(nSheet))
    {
        pSettings->m_nDefColWidth = (int)fPixels;
        pSettings->m_fDefColWidthChars = fChars;
    }
    if (IsCurrentSheet(nSheet))
    {
        m_nDefColWidth = (int)fPixels;
        m_fDefColWidthChars = fChars;
        if (bRedraw)
        {
            RepaintNow();
            Redraw();
        }
    }
}

BOOL CZKGridEngine::IsRowHidden(int nRow, int nSheet)
{
    if (IsCurrentSheet(nSheet))
        return HasKey(m_hiddenRows, nRow);
    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    return pSettings != NULL && HasKey(pSettings->m_hiddenRows, nRow);
}

BOOL CZKGridEngine::IsColumnHidden(int nCol, int nSheet)
{
    if (IsCurrentSheet(nSheet))
        return HasKey(m_hiddenCols, nCol);
    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    return pSettings != NULL && HasKey(pSettings->m_hiddenCols, nCol);
}

BOOL CZKGridEngine::IsCellLocked(int nRow, int nCol, int nSheet)
{
    CZKCellSettings* pSettings = GetCellSettings(nRow, nCol, nSheet);
    // A cell that carries its own lock setting decides alone, even when that setting says
    // unlocked, so an open cell can sit in a locked row. Otherwise a lock on either the row or the
    // column is enough.
    if (pSettings != NULL && (pSettings->m_dwMask & CZKCellSettings::maskNoInput) != 0)
        return pSettings->m_bNoInput;
    return IsRowLocked(nRow, nSheet) || IsColumnLocked(nCol, nSheet);
}

BOOL CZKGridEngine::IsRowLocked(int nRow, int nSheet)
{
    CZKRowSettings* pSettings = GetRowSettings(nRow, nSheet);
    // m_bNoInput counts only when its mask bit is set; without the bit the row has no lock setting
    // of its own.
    return pSettings != NULL && (pSettings->m_settings.m_dwMask & CZKCellSettings::maskNoInput) != 0 &&
           pSettings->m_settings.m_bNoInput;
}

BOOL CZKGridEngine::IsColumnLocked(int nCol, int nSheet)
{
    CZKColumnSettings* pSettings = GetColumnSettings(nCol, nSheet);
    return pSettings != NULL && (pSettings->m_settings.m_dwMask & CZKCellSettings::maskNoInput) != 0 &&
           pSettings->m_settings.m_bNoInput;
}

void CZKGridEngine::RecalcDefaultSizes(CDC* pDC)
{
    // Sizes are left alone once all four are nonzero; a single 0 is enough to start the
    // calculation again.
    if (m_nDefRowHeight != 0 && m_nDefColWidth != 0 && m_fDefRowHeightPts != 0.0f && m_fDefColWidthChars != 0.0f)
        return;
    int nLogPixelsY = pDC->GetDeviceCaps(LOGPIXELSY);
    if (nLogPixelsY <= 0)
        nLogPixelsY = 96;
    if (m_nSizeUnitMode == 1)
    {
        TEXTMETRIC tm;
        ZeroMemory(&tm, sizeof tm);
        pDC->GetTextMetrics(&tm);
        if (m_fDefColWidthChars == 0.0f)
            m_fDefColWidthChars = m_nDefColWidth != 0 ? (float)m_nDefColWidth : 10.0f;
        // With 8 pixels per character and 10 characters this gives 8 * 10 + 3 = 83 pixels.
        m_nDefColWidth = (int)((tm.tmAveCharWidth + tm.tmOverhang + 1) * m_fDefColWidthChars) + 3;
        if (m_fDefRowHeightPts == 0.0f)
        {
            // A text height of 16 with no external leading gives 19 pixels, which MulDiv rounds to
            // 14 points at 96 per inch.
            m_nDefRowHeight = tm.tmHeight + tm.tmExternalLeading + 3;
            m_fDefRowHeightPts = (float)::MulDiv(m_nDefRowHeight, 72, nLogPixelsY);
        }
        else if (m_nDefRowHeight == 0)
        {
            // Points known but no pixels (a sheet saved in the other mode):
            // rows of no height would make every row fit.
            m_nDefRowHeight = ::MulDiv((int)m_fDefRowHeightPts, nLogPixelsY, 72);
        }
        return;
    }
    CSize extent(0, 0);
    if (!m_strSampleText.IsEmpty())
        extent = pDC->GetTextExtent(m_strSampleText);
    // In pixel mode the sample text sets all four defaults. If it is empty, both sizes are 3
    // pixels and the character count is 0, so the next call measures again.
    m_nDefRowHeight = extent.cy + 3;
    m_nDefColWidth = extent.cx + 3;
    m_fDefRowHeightPts = (float)::MulDiv(m_nDefRowHeight, 72, nLogPixelsY);
    m_fDefColWidthChars = (float)m_strSampleText.GetLength();
}

void CZKGridEngine::ApplyFont(const LOGFONT* pLogFont, BOOL bRedraw, int nPointSize, int nSheet)
{
    CZKGridSettings* pSettings = GetSheetGridSettings(nSheet);
    if (pSettings != NULL)
    {
        // The caller may pass the sheet's own stored font, in which case there is nothing to copy.
        if (pLogFont != &pSettings->m_logFont)
            pSettings->m_logFont = *pLogFont;
        pSettings->m_nFontPointSize = nPointSize;
        if (m_pOwnerWnd != NULL)
        {
            CZKGridDC dc(this);
            // Must come before DeriveDefaultSizes, which measures whatever font is selected in
            // this DC.
            CreateDrawingObjects(&dc, &pSettings->m_logFont, nPointSize);
            DeriveDefaultSizes(&dc, pSettings->m_nDefRowHeight, pSettings->m_nDefColWidth,
                               pSettings->m_fDefRowHeightPts, pSettings->m_fDefColWidthChars);
        }
    }
    if (!IsCurrentSheet(nSheet))
        return;
    if (pLogFont != &m_logFont)
        m_logFont = *pLogFont;
    m_nFontPointSize = nPointSize;
    {
        // The inner block ends the life of this DC before the repaint below begins.
        CZKGridDC dc(this);
        CreateDrawingObjects(&dc, &m_logFont, nPointSize);
        DeriveDefaultSizes(&dc, m_nDefRowHeight, m_nDefColWidth, m_fDefRowHeightPts, m_fDefColWidthChars);
    }
    if (bRedraw)
    {
        RepaintNow();
        RefreshCellList(0, 0);
        if (m_pOwnerWnd != NULL && m_pOwnerWnd->m_hWnd != NULL)
            m_pOwnerWnd->Invalidate(FALSE);
    }
}

// The defaults a new font gives, on a DC with that font selected.
void CZKGridEngine::DeriveDefaultSizes(CDC* pDC, int& nRowPixels, int& nColPixels, float& fRowPoints,
                                       float& fColChars)
{
    TEXTMETRIC tm;
    ZeroMemory(&tm, sizeof tm);
    pDC->GetTextMetrics(&tm);
    int nLogPixelsY = pDC->GetDeviceCaps(LOGPIXELSY);
    if (nLogPixelsY <= 0)
        nLogPixelsY = 96;
    // The added 1 keeps the divisor above 0 even when GetTextMetrics fails and the metrics stay
    // zero.
    int nPerChar = tm.tmAveCharWidth + tm.tmOverhang + 1;
    if (m_nSizeUnitMode == 1)
    {
        // In unit mode 1 the column keeps its character count and the pixels follow the new font,
        // while the row height is taken afresh from the font.
        nRowPixels = tm.tmExternalLeading + tm.tmHeight + 3;
        nColPixels = (int)fColChars * nPerChar + 3;
        fRowPoints = (float)::MulDiv(nRowPixels, 72, nLogPixelsY);
    }
    else
    {
        // In pixel mode the pixel sizes stay and the other units are worked out again: 20 pixels
        // at 96 per inch are 15 points, and 80 pixels at 8 per character are 10 characters.
        fRowPoints = (float)::MulDiv(nRowPixels, 72, nLogPixelsY);
        fColChars = (float)nColPixels / (float)nPerChar;
    }
}
