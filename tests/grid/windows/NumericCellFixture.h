#pragma once
// The shown grid with numeric cells: what a cell shows, its mask set through
// cell settings, its editor opened with F2 and its text typed over.

#include "tests/grid/windows/GridFixture.h"
#include "grid/data/ZKCellSettings.h"
#include "grid/engine/ZKGridCellObject.h"

class NumericCellTest : public GridWindowTest
{
protected:
    // What the cell object at (row, column) shows for the stored value.
    std::string Shown(int nRow, int nCol)
    {
        CZKGridCellObject* pCell = CellObject(nRow, nCol);
        if (pCell == NULL)
            return "<no cell>";
        CString text;
        pCell->FormatText(text);
        return (LPCTSTR)text;
    }

    void SetMask(int nRow, int nCol, const char* mask)
    {
        CZKCellSettings* pSettings = new CZKCellSettings;
        pSettings->m_dwMask = CZKCellSettings::maskFormat;
        pSettings->m_strFormat = mask;
        m_grid.SetCellSettings(nRow, nCol, &pSettings, -1);
        m_grid.Redraw();
        PumpMessages();
    }

    // A stored text, its mask (NULL: the cell's default) and what the cell shows.
    struct MaskCase
    {
        int nRow;
        const char* stored;
        const char* mask;
        const char* shown;
    };

    // Stores every case in its row of the column, then checks what each
    // cell shows: one case's mask must not change another row's text.
    template <size_t N>
    void ExpectShownThroughMasks(int nCol, const MaskCase (&cases)[N])
    {
        for (const MaskCase& c : cases)
        {
            SetText(c.nRow, nCol, c.stored);
            if (c.mask != NULL)
                SetMask(c.nRow, nCol, c.mask);
        }
        for (const MaskCase& c : cases)
            EXPECT_EQ(Shown(c.nRow, nCol), c.shown)
                << "\"" << c.stored << "\" with mask " << (c.mask ? c.mask : "default");
    }

    // F2 on the cell made current: the editor with its whole text selected.
    HWND OpenWithF2(int nRow, int nCol)
    {
        MakeCurrent(nRow, nCol);
        PostKey(m_grid.m_hWnd, VK_F2);
        return Editor();
    }

    // The editor's text replaced as a paste would, then Enter.
    void EnterText(HWND hEditor, const char* text)
    {
        ::SendMessage(hEditor, EM_SETSEL, 0, -1);
        ::SendMessage(hEditor, EM_REPLACESEL, TRUE, (LPARAM)text);
        PostKey(hEditor, VK_RETURN);
    }

    double Float(int nRow, int nCol)
    {
        double value = -999.0;
        m_data.GetCellFloat(nRow, nCol, &value, 0);
        return value;
    }

    int Int(int nRow, int nCol)
    {
        int nValue = -999;
        m_data.GetCellInt(nRow, nCol, &nValue, 0);
        return nValue;
    }

    // The messages shown since the last call.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> texts;
        for (size_t i = m_nMessagesSeen; i < m_boxes.Boxes().size(); ++i)
            texts.push_back(m_boxes.Boxes()[i].text);
        m_nMessagesSeen = m_boxes.Boxes().size();
        return texts;
    }

    size_t m_nMessagesSeen = 0;
};
