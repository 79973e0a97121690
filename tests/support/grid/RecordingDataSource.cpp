/*
 * Implements a cell data map whose overrides append a text line to the shared m_calls list and
 * then hand the call on to CCellDataMap, so the data behaves as in a plain map while the log
 * grows. The line is added before the base runs, so any recorded call that the base makes on the
 * same object appears after its caller. The two hooks and GetValidationResult are recorded without
 * reaching the base class. Tests read the log through Calls and start afresh with Clear.
 */
#include "tests/support/grid/RecordingDataSource.h"
#include <cstdio>

// Shared by all instances: the m_alive member raises it on construction and lowers it on
// destruction, so a test can tell whether a source has been deleted.
int CRecordingDataSource::s_nAlive = 0;

namespace
{
// Builds one log line from a name and its integer arguments: "MoveRows" with {2, 4, 7, 0} gives
// "MoveRows(2, 4, 7, 0)", and an empty list gives "Name()". The elements are long long so that int
// and pointer-sized values both fit without narrowing.
std::string Call(const char* name, std::initializer_list<long long> args)
{
    std::string s = name;
    s += "(";
    bool first = true;
    for (long long a : args)
    {
        // The separator goes in front of every argument but the first, so there is no trailing
        // comma to remove.
        if (!first)
            s += ", ";
        first = false;
        s += std::to_string(a);
    }
    return s + ")";
}
}

// Returns copies in call order, so the result stays valid after Clear.
std::vector<std::string> CRecordingDataSource::Calls(const std::string& prefix) const
{
    std::vector<std::string> out;
    // The match is by leading characters, not by whole name: "SetRecord" finds both SetRecordState
    // and SetRecordRow. Add the opening parenthesis to get one method only. An empty prefix
    // returns the whole log.
    for (const std::string& c : m_calls)
        if (c.compare(0, prefix.size(), prefix) == 0)
            out.push_back(c);
    return out;
}

void CRecordingDataSource::AttachSheet(int sheet)
{
    m_calls.push_back(Call("AttachSheet", {sheet}));
    CCellDataMap::AttachSheet(sheet);
}

void CRecordingDataSource::SheetHook(int sheet)
{
    // Recorded only; the base class version is not run.
    m_calls.push_back(Call("SheetHook", {sheet}));
}

void CRecordingDataSource::DataHook()
{
    m_calls.push_back("DataHook()");
}

void CRecordingDataSource::SetCellText(int row, int col, CString text, int sheet)
{
    // The text follows the closing parenthesis after one space, unquoted: "SetCellText(1, 2, 0)
    // Red". An empty text therefore leaves a trailing space that an exact comparison must include.
    m_calls.push_back(Call("SetCellText", {row, col, sheet}) + " " + (LPCSTR)text);
    CCellDataMap::SetCellText(row, col, text, sheet);
}

void CRecordingDataSource::GetCellText(int row, int col, CString& text, int sheet)
{
    // The text is not part of the line, because the base fills it in only afterwards.
    m_calls.push_back(Call("GetCellText", {row, col, sheet}));
    CCellDataMap::GetCellText(row, col, text, sheet);
}

void CRecordingDataSource::GetNewRowText(int row, int col, CString& text, int sheet)
{
    m_calls.push_back(Call("GetNewRowText", {row, col, sheet}));
    CCellDataMap::GetNewRowText(row, col, text, sheet);
}

void CRecordingDataSource::SetCellInt(int row, int col, const int* value, int sheet)
{
    // A null pointer is logged as 0, so the log alone cannot tell it from a stored zero; the base
    // still receives the pointer itself.
    m_calls.push_back(Call("SetCellInt", {row, col, value != NULL ? *value : 0, sheet}));
    CCellDataMap::SetCellInt(row, col, value, sheet);
}

void CRecordingDataSource::GetCellInt(int row, int col, int* value, int sheet)
{
    m_calls.push_back(Call("GetCellInt", {row, col, sheet}));
    CCellDataMap::GetCellInt(row, col, value, sheet);
}

void CRecordingDataSource::SetCellFloat(int row, int col, const double* value, int sheet)
{
    // The value is left out, since the log lines hold integers only; a test that needs it has to
    // read the cell back.
    m_calls.push_back(Call("SetCellFloat", {row, col, sheet}));
    CCellDataMap::SetCellFloat(row, col, value, sheet);
}

void CRecordingDataSource::GetCellFloat(int row, int col, double* value, int sheet)
{
    m_calls.push_back(Call("GetCellFloat", {row, col, sheet}));
    CCellDataMap::GetCellFloat(row, col, value, sheet);
}

void CRecordingDataSource::SetCellItemData(int row, int col, const INT_PTR* data, int sheet)
{
    // The cast gives both branches one type that holds an INT_PTR on 32-bit and 64-bit builds.
    // Null is logged as 0 here too.
    m_calls.push_back(Call("SetCellItemData", {row, col, data != NULL ? (long long)*data : 0, sheet}));
    CCellDataMap::SetCellItemData(row, col, data, sheet);
}

void CRecordingDataSource::GetCellItemData(int row, int col, INT_PTR* data, int sheet)
{
    m_calls.push_back(Call("GetCellItemData", {row, col, sheet}));
    CCellDataMap::GetCellItemData(row, col, data, sheet);
}

void CRecordingDataSource::DeleteRows(int first, int count, int sheet)
{
    m_calls.push_back(Call("DeleteRows", {first, count, sheet}));
    CCellDataMap::DeleteRows(first, count, sheet);
}

void CRecordingDataSource::InsertRows(int at, int count, int sheet)
{
    m_calls.push_back(Call("InsertRows", {at, count, sheet}));
    CCellDataMap::InsertRows(at, count, sheet);
}

void CRecordingDataSource::OnRowsAppended(int count, int sheet)
{
    m_calls.push_back(Call("OnRowsAppended", {count, sheet}));
    CCellDataMap::OnRowsAppended(count, sheet);
}

void CRecordingDataSource::DeleteColumns(int first, int count, int sheet)
{
    m_calls.push_back(Call("DeleteColumns", {first, count, sheet}));
    CCellDataMap::DeleteColumns(first, count, sheet);
}

void CRecordingDataSource::InsertColumns(int at, int count, int sheet)
{
    m_calls.push_back(Call("InsertColumns", {at, count, sheet}));
    CCellDataMap::InsertColumns(at, count, sheet);
}

void CRecordingDataSource::OnColumnsAppended(int count, int sheet)
{
    m_calls.push_back(Call("OnColumnsAppended", {count, sheet}));
    CCellDataMap::OnColumnsAppended(count, sheet);
}

void CRecordingDataSource::MoveRows(int first, int last, int dest, int sheet)
{
    m_calls.push_back(Call("MoveRows", {first, last, dest, sheet}));
    CCellDataMap::MoveRows(first, last, dest, sheet);
}

void CRecordingDataSource::MoveColumns(int first, int last, int dest, int sheet)
{
    m_calls.push_back(Call("MoveColumns", {first, last, dest, sheet}));
    CCellDataMap::MoveColumns(first, last, dest, sheet);
}

void CRecordingDataSource::CopyRows(int first, int last, int dest, int sheet)
{
    m_calls.push_back(Call("CopyRows", {first, last, dest, sheet}));
    CCellDataMap::CopyRows(first, last, dest, sheet);
}

void CRecordingDataSource::CopyColumns(int first, int last, int dest, int sheet)
{
    m_calls.push_back(Call("CopyColumns", {first, last, dest, sheet}));
    CCellDataMap::CopyColumns(first, last, dest, sheet);
}

void CRecordingDataSource::SetColumnMapping(int col, int value, int reserved, int sheet)
{
    m_calls.push_back(Call("SetColumnMapping", {col, value, reserved, sheet}));
    CCellDataMap::SetColumnMapping(col, value, reserved, sheet);
}

int CRecordingDataSource::GetColumnMapping(int col, int reserved, int sheet)
{
    m_calls.push_back(Call("GetColumnMapping", {col, reserved, sheet}));
    return CCellDataMap::GetColumnMapping(col, reserved, sheet);
}

void CRecordingDataSource::SetRecordState(int a, int b)
{
    m_calls.push_back(Call("SetRecordState", {a, b}));
    CCellDataMap::SetRecordState(a, b);
}

void CRecordingDataSource::GetRecordState(int* a, int* b)
{
    m_calls.push_back("GetRecordState()");
    CCellDataMap::GetRecordState(a, b);
}

void CRecordingDataSource::SetRecordRow(int row)
{
    m_calls.push_back(Call("SetRecordRow", {row}));
    CCellDataMap::SetRecordRow(row);
}

BOOL CRecordingDataSource::GetValidationResult(int position[2], int* flag, CString* message, int* code)
{
    // Logged before the pending check, so the query shows up even when there is nothing to report.
    m_calls.push_back("GetValidationResult()");
    if (!m_bValidationPending)
        return FALSE;
    // Both outputs are optional, and a null pointer skips that one. The position and code
    // arguments are not written, so the caller keeps what it had there. The pending flag stays
    // set, so repeated queries give the same answer until the test changes it.
    if (flag != NULL)
        *flag = m_nValidationFlag;
    if (message != NULL)
        *message = m_strValidationMessage;
    return TRUE;
}
