#pragma once
// A cell that shows its integer value through a format mask (default
// "#,##0"), right-aligned, and can hold the value to a range.

#include "grid/cells/ZKNumEditCell.h"

class CZKIntCell : public CZKNumEditCell
{
    DECLARE_DYNCREATE(CZKIntCell)
public:
    CZKIntCell();

    void InitDefaults() override;
    CString GetText(CWnd* pEditor) override;
    BOOL Validate(CString& text, CWnd* pEditor) override;
    void FormatText(CString& text) override;

    // Both 0: no range check. Set by derived cells, never by the library.
    int m_nMinimum;
    int m_nMaximum;
};
