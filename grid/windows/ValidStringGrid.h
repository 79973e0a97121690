#pragma once
// The grid in which the strings of a valid-strings list and their item data
// are typed, one string per row, in the columns "Valid String" and "Item
// Data"; the last row is always an empty new row. It keeps its strings in a
// data source of its own.

#include "grid/windows/ZKGridCtrl.h"

class CValidStringGrid : public CZKGridCtrl
{
    DECLARE_DYNCREATE(CValidStringGrid)
public:
    CValidStringGrid();
    ~CValidStringGrid() override;

    // A header row of header cells over edit cells.
    void InitCellTypes() override;
    void SetDefaultSettings() override;
    // Its own default data source, whatever it was given before.
    void Initialize() override;
    // The column titles, whatever the row.
    void GetDisplayText(int nRow, int nCol, CString& text) override;
};
