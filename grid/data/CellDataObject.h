#pragma once

#include "framework/core/Core.h"

class CZKCellSettings;

// The stored value of one cell: its text, item data and own formatting.
class CCellDataObject : public CObject
{
    DECLARE_SERIAL(CCellDataObject)
    DECLARE_FIXED_ALLOC(CCellDataObject)
public:
    CCellDataObject();
    virtual ~CCellDataObject();

    // Body: WORD version 0, DWORD row, DWORD column, CString text, BYTE 1 and
    // the CZKCellSettings body or BYTE 0. Item data is not stored.
    virtual void Serialize(CArchive& ar);

    virtual void SetText(CString text);
    // The text as the cell shows it; a typed cell rewrites its stored text
    // from its value first.
    virtual CString GetText() const;
    virtual void SetItemData(INT_PTR data);
    virtual INT_PTR GetItemData() const;
    // For a newly made plain cell: row, column, the source's text as shown
    // (GetText, so a typed value reaches the copy), a copy of its settings;
    // item data becomes 0. Copying a cell onto itself does nothing.
    virtual void Copy(const CCellDataObject& source);

    int GetRow() const { return m_nRow; }
    int GetCol() const { return m_nCol; }
    void SetRowCol(int row, int col) { m_nRow = row; m_nCol = col; }

    // Lent; may be NULL.
    CZKCellSettings* GetSettings() const { return m_pSettings; }
    // Takes the settings over and deletes the ones they replace (unless the
    // same object); NULL removes the cell's settings.
    void SetSettings(CZKCellSettings* settings);
    // Gives the settings up to the caller; the cell is left without any.
    CZKCellSettings* DetachSettings();

protected:
    int              m_nRow;
    int              m_nCol;
    // Typed cells rewrite it from their value when it is shown.
    mutable CString  m_strText;
    INT_PTR          m_nItemData;   // pointer-sized: a grid owner may keep a pointer here
    CZKCellSettings* m_pSettings;   // owned
};
