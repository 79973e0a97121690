#pragma once
// A cell that shows its floating-point value through a format mask (default
// "#,##0"), right-aligned, and can hold the value to a range. With a percent
// mask, a typed "50%" stores 0.5.

#include "grid/cells/ZKNumEditCell.h"

class CZKFloatCell : public CZKNumEditCell
{
    DECLARE_DYNCREATE(CZKFloatCell)
public:
    CZKFloatCell();

    void InitDefaults() override;
    CString GetText(CWnd* pEditor) override;
    BOOL Validate(CString& text, CWnd* pEditor) override;
    void FormatText(CString& text) override;

    // Both 0: no range check. Set by derived cells, never by the library.
    double m_fMinimum;
    double m_fMaximum;
};
