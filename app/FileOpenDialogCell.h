#pragma once

#include "grid/cells/ZKDialogPromptCell.h"

class CZKFileIdentifier;

// The Project Path cell: its " ... " button opens Identify File on the
// cell's path, relative to the grid's base directory or absolute.
class CFileOpenDialogCell : public CZKDialogPromptCell
{
    DECLARE_DYNCREATE(CFileOpenDialogCell)
public:
    CFileOpenDialogCell();

    void OnClicked() override;

    // The identifier Identify File starts from for a cell text; bRelative
    // tells whether the cell keeps a path relative to the base directory.
    static void IdentifierFromText(const CString& strText, CZKFileIdentifier& fileId, BOOL& bRelative);
    // The cell's new text from the identifier the dialog gave back; the old
    // text when the dialog names no file.
    static CString TextFromIdentifier(const CZKFileIdentifier& given, const CZKFileIdentifier& chosen,
                                      BOOL bRelative, const CString& strBaseDir, const CString& strOldText);
};
