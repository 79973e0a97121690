#pragma once
// The grid control the window tests drive: in a dialog over a placeholder,
// on a cell data map, 1 fixed row and column, 6 columns (column 0 40 px,
// the others 60 px), 10 rows of 20 px, edit cells in the data area.

#include "grid/data/CellDataMap.h"
#include "grid/windows/ZKGridCtrl.h"
#include "tests/grid/windows/GridDialog.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CZKGridCellObject;

// New rows get "new<column>" in every column.
class CNewRowDataMap : public CCellDataMap
{
public:
    void GetNewRowText(int row, int col, CString& text, int sheet) override;
};

struct CellNotice
{
    int nRow;
    int nCol;
    int nCode;
};

// Records what the grid tells its hooks and refuses the text "bad".
class CTestGrid : public CZKGridCtrl
{
public:
    void InitCellTypes() override;
    void OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode) override;
    BOOL ValidateCellText(int nRow, int nCol, const CString& text) override;
    void OnGridDraw(CDC* pDC) override;

    std::vector<CellNotice> m_notices;
    int m_nDrawDepth = 0;
    int m_nMaxDrawDepth = 0;
    int m_nDraws = 0;
};

class GridWindowTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // ---- the grid's data ----
    std::string Text(int nRow, int nCol);
    void SetText(int nRow, int nCol, const char* text);
    // Cells of these columns become objects of the class (all rows).
    void SetColumnClass(int nCol, CRuntimeClass* pClass);
    void SetEditMode(int nRow, int nCol, int nMode);

    // ---- input, as the user gives it ----
    POINT CellCentre(int nRow, int nCol);
    void Click(int nRow, int nCol);
    void MakeCurrent(int nRow, int nCol);
    void PostKey(HWND hWnd, UINT nKey);
    void PostChar(HWND hWnd, char ch);
    void Type(HWND hWnd, const char* text);
    // Holds Shift or Ctrl in the thread's key state while it lives.
    struct KeyHeld
    {
        explicit KeyHeld(int nVirtKey);
        ~KeyHeld();
        int m_nVirtKey;
    };

    // ---- what there is to see ----
    HWND Editor();          // child 28038, or NULL
    HWND Button();          // child 28041, or NULL
    std::string WindowText(HWND hWnd);
    DWORD Selection(HWND hEdit);    // EM_GETSEL: start low word, end high word
    CZKGridCellObject* CellObject(int nRow, int nCol);

    CMessageBoxRecorder m_boxes;
    CNewRowDataMap m_data;
    CTestGrid m_grid;
};
