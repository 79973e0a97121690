#pragma once
// A cell data map that also writes down every call the engine makes of it,
// as "Name(arg, arg, ...)" with the sheet last, so tests can check what was
// forwarded and in which order.

#include "grid/data/CellDataMap.h"
#include <string>
#include <vector>

class CRecordingDataSource : public CCellDataMap
{
public:
    CRecordingDataSource() {}

    std::vector<std::string> m_calls;
    // Set to count how many of these objects are alive.
    static int s_nAlive;
    struct CAliveCounter
    {
        CAliveCounter() { s_nAlive++; }
        ~CAliveCounter() { s_nAlive--; }
    } m_alive;

    void Clear() { m_calls.clear(); }
    // The calls whose name starts with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const;

    void AttachSheet(int sheet) override;
    void SheetHook(int sheet) override;
    void DataHook() override;
    void SetCellText(int row, int col, CString text, int sheet) override;
    void GetCellText(int row, int col, CString& text, int sheet) override;
    void GetNewRowText(int row, int col, CString& text, int sheet) override;
    void SetCellInt(int row, int col, const int* value, int sheet) override;
    void GetCellInt(int row, int col, int* value, int sheet) override;
    void SetCellFloat(int row, int col, const double* value, int sheet) override;
    void GetCellFloat(int row, int col, double* value, int sheet) override;
    void SetCellItemData(int row, int col, const INT_PTR* data, int sheet) override;
    void GetCellItemData(int row, int col, INT_PTR* data, int sheet) override;
    void DeleteRows(int first, int count, int sheet) override;
    void InsertRows(int at, int count, int sheet) override;
    void OnRowsAppended(int count, int sheet) override;
    void DeleteColumns(int first, int count, int sheet) override;
    void InsertColumns(int at, int count, int sheet) override;
    void OnColumnsAppended(int count, int sheet) override;
    void MoveRows(int first, int last, int dest, int sheet) override;
    void MoveColumns(int first, int last, int dest, int sheet) override;
    void CopyRows(int first, int last, int dest, int sheet) override;
    void CopyColumns(int first, int last, int dest, int sheet) override;
    void SetColumnMapping(int col, int value, int reserved, int sheet) override;
    int GetColumnMapping(int col, int reserved, int sheet) override;
    void SetRecordState(int a, int b) override;
    void GetRecordState(int* a, int* b) override;
    void SetRecordRow(int row) override;
    BOOL GetValidationResult(int position[2], int* flag, CString* message, int* code) override;

    // When set, GetValidationResult answers a pending result with these.
    BOOL m_bValidationPending = FALSE;
    int m_nValidationFlag = 0;
    CString m_strValidationMessage;
};
