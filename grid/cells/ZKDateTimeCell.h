#pragma once
// An edit cell for dates and times: it shows the cell's date-time value
// through a picture mask (default "m/d/y") and, when an edit ends, stores
// the date-time read from the typed text beside the text itself.

#include "grid/cells/ZKEditCell.h"

class CZKDateTimeCell : public CZKEditCell
{
    DECLARE_DYNCREATE(CZKDateTimeCell)
public:
    CZKDateTimeCell();

    void InitDefaults() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    CString GetText(CWnd* pEditor) override;
    BOOL Validate(CString& text, CWnd* pEditor) override;
    void FormatText(CString& text) override;
    void CreateEditor(CWnd* pParent) override;
    void SetFormat(CString mask) override;
};
