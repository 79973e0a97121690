/*
 * Edits a cell's text with an accept and a delete button beside the editor. Edit repeats the base
 * class's opening steps with all three controls and leaves the ending to the base class, which
 * comes back through DestroyEditor to remove them together. Accepting stores the text through the
 * normal ending; deleting and Escape on a button go through CancelEdit.
 */
#include "grid/cells/ZKModBtnCell.h"
#include "grid/cells/ZKCellBitmapButton.h"
#include "grid/cells/ZKModBtnCellEdit.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/engine/ZKGridEngine.h"
#include "grid/res/GridRes.h"

IMPLEMENT_DYNCREATE(CZKModBtnCell, CZKEditCell)

CZKModBtnCell::CZKModBtnCell() : m_pAcceptButton(NULL), m_pDeleteButton(NULL)
{
    InitDefaults();
}

CZKModBtnCell::~CZKModBtnCell()
{
    // Must happen here, while the button members still exist; the base destructor then finds no
    // editor left.
    RemoveControls();
}

void CZKModBtnCell::InitDefaults()
{
    CZKGridCellObject::InitDefaults();
    m_nDrawTextFormat = 0x860;
    m_nEditMode = 2;
    m_dwEditorStyle = ES_WANTRETURN | ES_AUTOHSCROLL;
    m_bWordWrap = FALSE;
    m_nVertAlign = 0;
    m_nHorzAlign = 0;
}

void CZKModBtnCell::LoadValidStrings()
{
}

void CZKModBtnCell::RemoveControls()
{
    RemoveEditor();
    // Neither button is found while the other goes.
    CZKCellBitmapButton* buttons[2] = { m_pAcceptButton, m_pDeleteButton };
    // Both members are cleared before either button is destroyed, because destroying one can move
    // the focus and run other code of the cell.
    m_pAcceptButton = NULL;
    m_pDeleteButton = NULL;
    for (CZKCellBitmapButton* pButton : buttons)
        DestroyInPlaceControl(this, pButton);
}

void CZKModBtnCell::DestroyEditor()
{
    if (m_pEngine->m_bEntryRejected)
        return;
    RemoveControls();
}

void CZKModBtnCell::CreateEditor(CWnd* pParent)
{
    // Without word wrap this is a single-line editor, unlike the base class's, which is multi-line
    // either way.
    const DWORD dwStyle = WS_CHILD | ES_WANTRETURN | (m_bWordWrap ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL);
    if (!CreateEditorWindow(new CZKModBtnCellEdit(this), dwStyle | AlignmentStyle(), pParent))
        return;
    LoadValidStrings();

    struct ButtonSpec
    {
        CZKCellBitmapButton** ppButton;
        LPCTSTR caption;
        UINT nID;
        LPCTSTR up, down, focus, disabled;
    } specs[] = {
        { &m_pAcceptButton, "ACCEPT", IDC_ZK_MODBTN_ACCEPT, "ACCEPTU", "ACCEPTD", "ACCEPTF", "ACCEPTX" },
        { &m_pDeleteButton, "DELETE", IDC_ZK_MODBTN_DELETE, "DELETEU", "DELETED", "DELETEF", "DELETEX" },
    };
    for (const ButtonSpec& spec : specs)
    {
        CZKCellBitmapButton* pButton = new CZKCellBitmapButton(this);
        *spec.ppButton = pButton;
        // Created hidden and without size; PlaceControls gives the button its place and Edit shows
        // it.
        pButton->Create(spec.caption, WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 0, 0), pParent, spec.nID);
        pButton->LoadBitmaps(spec.up, spec.down, spec.focus, spec.disabled);
    }
}

void CZKModBtnCell::SplitEditRect(const RECT& rcText, int w, RECT* pEditor, RECT* pAccept, RECT* pDelete)
{
    RECT rc = rcText;
    ::InflateRect(&rc, -1, -1);
    rc.left += 1;
    rc.top += 1;
    *pEditor = rc;
    // For a text rectangle of (0, 0, 100, 20) and w = 17, the trimmed area is (2, 2, 99, 19): the
    // editor spans 2 to 65, accept 65 to 82, delete 82 to 99.
    pEditor->right = rc.right - 2 * w;
    *pAccept = rc;
    pAccept->left = rc.right - 2 * w;
    pAccept->right = rc.right - w;
    *pDelete = rc;
    pDelete->left = rc.right - w;
}

void CZKModBtnCell::PlaceControls()
{
    RECT rcCell = m_pEngine->GetCellRect(m_nRow, m_nCol);
    RECT rcText;
    {
        // The block gives the device context back before any window is moved.
        CZKGridDC dc(m_pEngine);
        rcText = m_pEngine->GetCellTextRect(rcCell.left, rcCell.top, rcCell.right, rcCell.bottom, &dc);
    }
    RECT rcEditor, rcAccept, rcDelete;
    SplitEditRect(rcText, ::GetSystemMetrics(SM_CXHSCROLL), &rcEditor, &rcAccept, &rcDelete);
    MoveEditorTo(rcEditor);
    if (m_pAcceptButton != NULL && m_pAcceptButton->m_hWnd != NULL)
        m_pAcceptButton->MoveWindow(&rcAccept, TRUE);
    if (m_pDeleteButton != NULL && m_pDeleteButton->m_hWnd != NULL)
        m_pDeleteButton->MoveWindow(&rcDelete, TRUE);
}

void CZKModBtnCell::Edit(BOOL bBegin, BOOL bSetFocus)
{
    CZKGridEngine* pEngine = m_pEngine;
    if (!bBegin)
    {
        // The base class closes through the virtual DestroyEditor, so the buttons go with the
        // editor, or stay with it after a refusal.
        CZKEditCell::Edit(FALSE, bSetFocus);
        return;
    }
    if (pEngine->RowToVisibleIndex(m_nRow) < 0 || pEngine->ColToVisibleIndex(m_nCol) < 0)
        return;
    if (m_pEditor != NULL)
    {
        pEngine->m_bEditing = TRUE;
        PlaceControls();
        if (bSetFocus)
            RefocusOpenEditor();
        return;
    }

    CreateEditor(pEngine->m_pOwnerWnd);
    if (m_pEditor == NULL || m_pEditor->m_hWnd == NULL)
    {
        // Clears away an editor object whose window could not be made, so that a later attempt
        // starts with none.
        RemoveControls();
        return;
    }
    LoadEditorText();
    // Placed while still hidden, so the controls first appear where they belong.
    PlaceControls();
    if (m_nEditMode != 0)
    {
        m_pEditor->ShowWindow(SW_SHOW);
        if (m_pAcceptButton != NULL && m_pAcceptButton->m_hWnd != NULL)
            m_pAcceptButton->ShowWindow(SW_SHOW);
        if (m_pDeleteButton != NULL && m_pDeleteButton->m_hWnd != NULL)
            m_pDeleteButton->ShowWindow(SW_SHOW);
    }
    if (bSetFocus)
        m_pEditor->SetFocus();
    CaretToEnd();
    m_pEditor->SetModify(FALSE);
}

void CZKModBtnCell::OnAccept()
{
    if (m_pEditor == NULL)
        return;
    // Marks even an untouched text as changed, so that accepting it sends it through Validate and
    // SetCellText unless a refusal is still pending.
    m_pEditor->SetModify(TRUE);
    Edit(FALSE, TRUE);
}

void CZKModBtnCell::OnDelete()
{
    // The loaded text back and the edit ended unstored, also after a refused entry.
    CancelEdit();
}

void CZKModBtnCell::OnButtonEscape()
{
    CZKGridEngine* pEngine = m_pEngine;
    const int nRow = m_nRow;
    const int nCol = m_nCol;
    // Copied, like the position, before CancelEdit runs, so the write below does not depend on the
    // cell's members.
    CString loaded = m_strLoadedText;
    CancelEdit();
    // Unlike OnDelete, this also writes the loaded text back to the grid, but only once the edit
    // has really ended.
    if (m_pEditor == NULL)
        pEngine->SetCellText(nRow, nCol, loaded);
}
