#pragma once
// An edit cell for numbers: its editor admits only number characters, an
// edited text must read as a number, and a format mask such as "#,##0" or
// "$#,##0.00" says how the integer and floating-point cells derived from it
// show their values. The mask is a display and input convention only: the
// stored text never holds its decorations.

#include "grid/cells/ZKEditCell.h"

class CZKNumEditCell : public CZKEditCell
{
    DECLARE_DYNCREATE(CZKNumEditCell)
public:
    CZKNumEditCell();

    BOOL Validate(CString& text, CWnd* pEditor) override;
    void Edit(BOOL bBegin, BOOL bSetFocus) override;
    void CreateEditor(CWnd* pParent) override;
    void SetFormat(CString mask) override;

    // The numeric editor's filter of typed characters.
    static BOOL IsValidChar(UINT nChar);

    // ---- The mask applied to a value (no window needed) ----
    // The display text of an integer; empty for 0 without forced zeros.
    CString FormatInteger(int nValue) const;
    // The display text of a double (a percent mask shows it times 100);
    // empty for 0 when the mask forces no zeros.
    CString FormatDouble(double value) const;
    // The text without any of the characters given.
    static CString StripChars(const CString& text, LPCTSTR lpszChars);
    // Whether the whole text reads as a decimal number, blanks and tabs
    // around it allowed. A value of 0 counts only when written starting
    // with '0', as the framework's data exchange of numbers has it.
    static BOOL IsNumberText(const CString& text);

    // The mask's counts and flags; all 0 until SetFormat runs.
    int  m_nIntDigits;      // '#', '9' and '0' before the first '.'
    int  m_nDecDigits;      // '#', '9' and '0' after a '.'
    int  m_nLeadZeros;      // '0' before the first '.'
    int  m_nTrailZeros;     // '0' after a '.'
    BOOL m_bThousands;      // ','
    BOOL m_bPlus;           // '+'
    BOOL m_bDollar;         // '$'
    BOOL m_bPercent;        // '%'
    BOOL m_bPoint;          // '.'

protected:
    // A refused entry: the engine keeps the edit open, the user is told,
    // and the editor, focused with its text selected when asked, is marked
    // modified so that the next attempt checks it again.
    void RefuseEntry(UINT nIDPrompt, CWnd* pEditor, BOOL bFocusAndSelect);

    // While a refusal's message box is up: the focus it takes from the
    // editor must neither end the edit nor be taken back by the editor.
    BOOL m_bInMessageBox;
};
