// The valid-string grid, and the Valid Strings dialog on a list: what it
// shows, what OK writes back to the list (and Cancel does not).

#include "grid/windows/ValidStringGrid.h"
#include "grid/windows/ZKValidStringsDlg.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/data/CellDataMap.h"
#include "grid/data/ZKDataSource.h"
#include "grid/data/ZKRowSettings.h"
#include "grid/data/ZKValidStrings.h"
#include "tests/grid/windows/GridDialog.h"
#include "tests/grid/windows/ModalScript.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Strings(const CStringArray& array)
{
    std::vector<std::string> strings;
    for (int i = 0; i < array.GetSize(); ++i)
        strings.push_back(std::string(array[i]));
    return strings;
}

std::string CellText(CZKGridEngine& grid, int nRow, int nCol)
{
    CString text;
    grid.GetCellText(nRow, nCol, text);
    return std::string(text);
}

// The dialog itself stays hidden while a script plays it: the control's own style says.
BOOL Shown(HWND hDlg, int nID)
{
    return (::GetWindowLongPtr(::GetDlgItem(hDlg, nID), GWL_STYLE) & WS_VISIBLE) != 0;
}

// A list of three strings with values; item data only when asked.
std::unique_ptr<CZKValidStrings> MakeList(BOOL bItemData)
{
    // Without bItemData the item data array stays empty rather than holding three nulls, and OK is
    // expected to keep it empty. m_nFlag is left as the constructor sets it; the tests count on
    // that being the text strings source.
    std::unique_ptr<CZKValidStrings> list(new CZKValidStrings);
    list->m_strName = "Colours";
    const char* strings[] = { "Red", "Green", "Blue" };
    const char* values[] = { "r", "g", "b" };
    for (int i = 0; i < 3; ++i)
    {
        list->m_displayStrings.Add(strings[i]);
        list->m_values.Add(values[i]);
        if (bItemData)
            list->m_itemData.Add((void*)(INT_PTR)(100 + i));
    }
    list->m_request.m_strText1 = "ODBC;DSN=paint";
    list->m_request.m_dbFile.m_strFileName = "paint.mdb";
    list->m_request.m_strText2 = "Colours";
    return list;
}

// Keeps what it was handed and edits the request the way a query builder would.
class CRequestEditor : public CZKDataSource
{
public:
    // The request's address arrives as an integer. Edits are made in place, so the dialog finds
    // them in its own request as soon as the call returns.
    void ReservedDataOp(DWORD_PTR reserved) override
    {
        CZKDatabaseRequest* pRequest = reinterpret_cast<CZKDatabaseRequest*>(reserved);
        m_seen.push_back(std::string(pRequest->m_strText1) + "|" + std::string(pRequest->m_dbFile.m_strFileName) +
                         "|" + std::string(pRequest->m_strText2));
        pRequest->m_strText2 = "SELECT name FROM colours";
        // A field outside the three texts, to show whether the dialog keeps the rest of the
        // request.
        pRequest->m_nNumber1 = 7;
    }
    std::vector<std::string> m_seen;
};

// The dialog's grid, reached from the script.
CValidStringGrid& GridOf(CZKValidStringsDlg& dlg)
{
    return dlg.m_grid;
}
} // namespace

// ---- the grid ----

TEST(ValidStringGrid, HasTitledColumnsAHeaderRowAndOneNewRow)
{
    CValidStringGrid grid;
    // A data source given before creation gives way to the grid's own.
    CCellDataMap other;
    grid.SetDataSource(&other);
    ASSERT_TRUE(CGridDialog::Shared().CreateGrid(grid, 300, 120));
    EXPECT_NE(static_cast<CZKDataSource*>(&other), grid.GetDataSource());
    EXPECT_NE(static_cast<CZKDataSource*>(NULL), grid.GetDataSource());

    CString title;
    // Row 5 does not exist in a grid of two rows and still gives the titles: they depend on the
    // column alone.
    for (int nRow : { 0, 5 })
    {
        grid.GetDisplayText(nRow, 0, title);
        EXPECT_STREQ("Valid String", title) << nRow;
        grid.GetDisplayText(nRow, 1, title);
        EXPECT_STREQ("Item Data", title) << nRow;
    }
    EXPECT_EQ(2, grid.GetColCount());
    EXPECT_EQ(2, grid.GetRowCount()) << "the header and the empty new row";
    EXPECT_EQ(1, grid.GetFixedRows());
    EXPECT_EQ(0, grid.GetFixedCols());
    EXPECT_EQ(1, grid.GetFirstVisibleRow());
    EXPECT_TRUE(grid.m_bRecordMode);
    // The header row must use a different cell class from the rows below it, or the titles could
    // be edited like strings.
    ASSERT_NE((CRuntimeClass*)NULL, grid.GetCellClass(0, 1, -1));
    EXPECT_STREQ("CZKHeaderCell", grid.GetCellClass(0, 1, -1)->m_lpszClassName);
    ASSERT_NE((CRuntimeClass*)NULL, grid.GetCellClass(1, 1, -1));
    EXPECT_STREQ("CZKEditCell", grid.GetCellClass(1, 1, -1)->m_lpszClassName);
    // The class assignments and the defaults are the sheet's too, so that
    // they survive a sheet's reset.
    CZKGridSettings* pSettings = grid.GetSheetGridSettings(-1);
    ASSERT_NE((CZKGridSettings*)NULL, pSettings);
    // Only this bit is looked at, so other selection flags may change without breaking the test.
    EXPECT_EQ(2, pSettings->m_nSelectionStyle & 2) << "whole rows are selected";
    EXPECT_TRUE(pSettings->m_bVertScrollBar);
    EXPECT_FALSE(pSettings->m_bHorzScrollBar);
    EXPECT_EQ(4, pSettings->m_nResizeZone);
    EXPECT_EQ(4, grid.m_nResizeZone);
    EXPECT_TRUE(grid.m_logFont.lfWeight >= FW_BOLD);
    EXPECT_STREQ("Arial", grid.m_logFont.lfFaceName);
    EXPECT_STREQ("CZKEditCell", pSettings->m_strDefaultCellClass);
    CZKRowSettings* pHeader = grid.GetRowSettings(0, -1);
    ASSERT_NE((CZKRowSettings*)NULL, pHeader);
    EXPECT_STREQ("CZKHeaderCell", pHeader->m_settings.m_strCellClass);
    // The parent dialog is shared between tests, so the grid's window is taken down here and does
    // not stay behind in it.
    grid.DestroyWindow();
}

TEST(ValidStringGrid, IsCreatedByItsClassName)
{
    // FromName finds a class only if it is registered with MFC's runtime, and CreateObject returns
    // NULL unless the class was declared for dynamic creation. Both are needed to make the grid
    // from its name alone.
    CRuntimeClass* pClass = CRuntimeClass::FromName("CValidStringGrid");
    ASSERT_NE((CRuntimeClass*)NULL, pClass);
    std::unique_ptr<CObject> object(pClass->CreateObject());
    EXPECT_NE((CValidStringGrid*)NULL, dynamic_cast<CValidStringGrid*>(object.get()));
}

// ---- the dialog ----

TEST(ValidStringsDialog, ShowsTheListAndItsSource)
{
    std::unique_ptr<CZKValidStrings> list = MakeList(FALSE);
    CZKValidStringsDlg dlg(list.get(), NULL);
    // The script runs while the dialog is open and has to end by closing it, since RunModal
    // returns only then.
    RunModal(dlg, [&](HWND hDlg) {
        char caption[64] = "";
        ::GetWindowText(hDlg, caption, sizeof caption);
        EXPECT_STREQ("Valid Strings", caption);
        EXPECT_STREQ("Colours", ScriptText(hDlg, IDC_ZK_VS_NAME));
        EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(hDlg, IDC_ZK_VS_TEXT_STRINGS));
        // Filled while the dialog opened: no control's change notification
        // read the others back before they were filled.
        EXPECT_STREQ("ODBC;DSN=paint", ScriptText(hDlg, IDC_ZK_VS_CONNECT));
        EXPECT_STREQ("paint.mdb", ScriptText(hDlg, IDC_ZK_VS_DATABASE));
        EXPECT_STREQ("Colours", ScriptText(hDlg, IDC_ZK_VS_RECORD_SOURCE));
        EXPECT_EQ(2, ::SendDlgItemMessage(hDlg, IDC_ZK_VS_CONNECT, CB_GETCOUNT, 0, 0));

        CValidStringGrid& grid = GridOf(dlg);
        ASSERT_EQ(::GetDlgItem(hDlg, IDC_ZK_VS_GRID), grid.m_hWnd) << "the grid took the placeholder's place";
        ASSERT_EQ(5, grid.GetRowCount()) << "header, three strings, the new row";
        // The last pair is the empty new row. Row 0 is the header, so entry i is compared with row
        // i + 1.
        const char* expected[][2] = { { "Red", "r" }, { "Green", "g" }, { "Blue", "b" }, { "", "" } };
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(expected[i][c], CellText(grid, i + 1, c)) << "row " << i + 1 << ", column " << c;

        // Text strings show the grid; external data the request's controls.
        EXPECT_TRUE(Shown(hDlg, IDC_ZK_VS_GRID));
        EXPECT_FALSE(Shown(hDlg, IDC_ZK_VS_CONNECT));
        EXPECT_FALSE(Shown(hDlg, IDC_ZK_VS_EDIT_REQUEST));
        ::SendDlgItemMessage(hDlg, IDC_ZK_VS_EXTERNAL_DATA, BM_CLICK, 0, 0);
        // BM_CLICK is sent and not posted, so the dialog has already switched its source and its
        // controls when this line runs.
        EXPECT_EQ(CZKValidStringsDlg::SOURCE_EXTERNAL, dlg.m_nSource);
        EXPECT_FALSE(Shown(hDlg, IDC_ZK_VS_GRID));
        for (int nID : { IDC_ZK_VS_CONNECT, IDC_ZK_VS_DATABASE, IDC_ZK_VS_RECORD_SOURCE, IDC_ZK_VS_EDIT_REQUEST })
            EXPECT_TRUE(Shown(hDlg, nID)) << nID;
        ScriptClick(hDlg, IDCANCEL);
    });
}

TEST(ValidStringsDialog, OkWritesTheEditedStringsAndKeepsItemDataWithItsRow)
{
    std::unique_ptr<CZKValidStrings> list = MakeList(TRUE);
    CZKValidStringsDlg dlg(list.get(), NULL);
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        CValidStringGrid& grid = GridOf(dlg);
        // Green goes, Red is renamed, a new one is typed into the new row.
        grid.DeleteRows(2, 1, TRUE, -1);
        grid.SetCellText(1, 0, "Scarlet");
        // Header, Scarlet, Blue and the empty new row.
        ASSERT_EQ(4, grid.GetRowCount());
        // Row 3 was the empty new row. With one more row appended, it can be filled with Black
        // while an empty row still follows it.
        grid.AppendRows(NULL, 1, TRUE, -1);
        grid.SetCellText(3, 0, "Black");
        grid.SetCellText(3, 1, "k");
        ScriptType(hDlg, IDC_ZK_VS_NAME, "Paints");
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_STREQ("Paints", list->m_strName);
    EXPECT_EQ(1, list->m_nFlag);
    // The empty last row must not turn into a fourth string.
    EXPECT_EQ((std::vector<std::string>{ "Scarlet", "Blue", "Black" }), Strings(list->m_displayStrings));
    EXPECT_EQ((std::vector<std::string>{ "r", "b", "k" }), Strings(list->m_values));
    ASSERT_EQ(3, list->m_itemData.GetSize());
    EXPECT_EQ((void*)100, list->m_itemData[0]);
    // Item data matched by position would give Blue 101, which belonged to the deleted Green.
    // Renaming Red leaves its 100 in place, and a row that never had data gets null.
    EXPECT_EQ((void*)102, list->m_itemData[1]) << "Blue's data moved up with it";
    EXPECT_EQ((void*)0, list->m_itemData[2]);
}

TEST(ValidStringsDialog, TypingIntoTheNewRowAddsAString)
{
    std::unique_ptr<CZKValidStrings> list(new CZKValidStrings);
    list->m_strName = "Sizes";
    CZKValidStringsDlg dlg(list.get(), NULL);
    RunModal(dlg, [&](HWND hDlg) {
        CValidStringGrid& grid = GridOf(dlg);
        ASSERT_EQ(2, grid.GetRowCount());
        // The click on the middle of the new row's first cell makes it the current cell, so the
        // characters below land there.
        RECT rc = grid.GetCellRect(1, 0);
        LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
        for (char ch : std::string("XL"))
        {
            // The first character may open an editor that takes the focus. The focus is therefore
            // looked up again for each character, with the grid as the fallback when no window has
            // it.
            HWND hFocus = ::GetFocus();
            ::SendMessage(hFocus != NULL ? hFocus : grid.m_hWnd, WM_CHAR, (WPARAM)ch, 1);
        }
        EXPECT_EQ(3, grid.GetRowCount()) << "a new empty row follows";
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(std::vector<std::string>{ "XL" }, Strings(list->m_displayStrings));
    // Nothing was typed in the second column, yet the value is added as an empty string so that
    // both arrays keep the same length.
    EXPECT_EQ(std::vector<std::string>{ "" }, Strings(list->m_values));
    EXPECT_EQ(0, list->m_itemData.GetSize()) << "a list without item data gets none";
}

TEST(ValidStringsDialog, ExternalDataWritesTheRequestAndLeavesTheStrings)
{
    std::unique_ptr<CZKValidStrings> list = MakeList(FALSE);
    CZKValidStringsDlg dlg(list.get(), NULL);
    RunModal(dlg, [&](HWND hDlg) {
        // Changed while the grid is still the chosen source. Once external data is chosen, OK must
        // drop this edit and leave the list's strings alone.
        GridOf(dlg).SetCellText(1, 0, "typed but not taken");
        ::SendDlgItemMessage(hDlg, IDC_ZK_VS_EXTERNAL_DATA, BM_CLICK, 0, 0);
        ScriptType(hDlg, IDC_ZK_VS_DATABASE, "colours.mdb");
        ScriptType(hDlg, IDC_ZK_VS_RECORD_SOURCE, "Palette");
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(0, list->m_nFlag);
    // The connect string was not touched in the dialog and has to come through OK unchanged.
    EXPECT_STREQ("ODBC;DSN=paint", list->m_request.m_strText1);
    EXPECT_STREQ("colours.mdb", list->m_request.m_dbFile.m_strFileName);
    EXPECT_STREQ("Palette", list->m_request.m_strText2);
    EXPECT_EQ((std::vector<std::string>{ "Red", "Green", "Blue" }), Strings(list->m_displayStrings));
}

TEST(ValidStringsDialog, TheConnectStringIsTheChosenItemOrWhatIsTyped)
{
    std::unique_ptr<CZKValidStrings> list = MakeList(FALSE);
    CZKValidStringsDlg dlg(list.get(), NULL);
    RunModal(dlg, [&](HWND hDlg) {
        // Setting the selection from code sends no CBN_SELCHANGE, so the script sends the
        // notification itself, as a user's choice would.
        HWND hCombo = ::GetDlgItem(hDlg, IDC_ZK_VS_CONNECT);
        ::SendMessage(hCombo, CB_SETCURSEL, 0, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZK_VS_CONNECT, CBN_SELCHANGE), (LPARAM)hCombo);
        EXPECT_STREQ("Access", dlg.m_strConnect);
        EXPECT_STREQ("Access", ScriptText(hDlg, IDC_ZK_VS_CONNECT));
        // Typing with an item still selected keeps what was typed.
        ::SetWindowText(hCombo, "Access;PWD=x");
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZK_VS_CONNECT, CBN_EDITCHANGE), (LPARAM)hCombo);
        EXPECT_STREQ("Access;PWD=x", dlg.m_strConnect);
        // The dialog must not write the selected item's text back over what was typed.
        EXPECT_STREQ("Access;PWD=x", ScriptText(hDlg, IDC_ZK_VS_CONNECT));
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_STREQ("Access;PWD=x", list->m_request.m_strText1);
}

TEST(ValidStringsDialog, EditDatabaseRequestHandsTheCurrentRequestToTheEditor)
{
    std::unique_ptr<CZKValidStrings> list = MakeList(FALSE);
    CRequestEditor editor;
    CZKValidStringsDlg dlg(list.get(), &editor);
    RunModal(dlg, [&](HWND hDlg) {
        ::SendDlgItemMessage(hDlg, IDC_ZK_VS_EXTERNAL_DATA, BM_CLICK, 0, 0);
        // Typed just before the button is pressed: the editor has to receive this name and not the
        // list's paint.mdb.
        ScriptType(hDlg, IDC_ZK_VS_DATABASE, "new.mdb");
        ScriptClick(hDlg, IDC_ZK_VS_EDIT_REQUEST);
        // The editor's change must show in the control; otherwise OK could read the old text back
        // over it.
        EXPECT_STREQ("SELECT name FROM colours", ScriptText(hDlg, IDC_ZK_VS_RECORD_SOURCE));
        // The list is the caller's until OK.
        EXPECT_STREQ("Colours", list->m_request.m_strText2);
        ScriptClick(hDlg, IDOK);
    });
    // Exactly one call, made with the texts as they stood in the dialog at that moment.
    EXPECT_EQ(std::vector<std::string>{ "ODBC;DSN=paint|new.mdb|Colours" }, editor.m_seen);
    EXPECT_STREQ("SELECT name FROM colours", list->m_request.m_strText2);
    EXPECT_EQ(7, list->m_request.m_nNumber1) << "what the editor changed beyond the texts stays";
}

TEST(ValidStringsDialog, CancelLeavesTheListAsItWas)
{
    std::unique_ptr<CZKValidStrings> list = MakeList(TRUE);
    CZKValidStringsDlg dlg(list.get(), NULL);
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        // The script changes the strings, the name, the source and the request, so that each kind
        // of data would show if it reached the list before OK.
        GridOf(dlg).SetCellText(1, 0, "Scarlet");
        ScriptType(hDlg, IDC_ZK_VS_NAME, "Paints");
        ::SendDlgItemMessage(hDlg, IDC_ZK_VS_EXTERNAL_DATA, BM_CLICK, 0, 0);
        ScriptType(hDlg, IDC_ZK_VS_DATABASE, "other.mdb");
        ScriptClick(hDlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_STREQ("Colours", list->m_strName);
    // Still the text strings source, although external data was chosen when the dialog was
    // cancelled.
    EXPECT_EQ(1, list->m_nFlag);
    EXPECT_STREQ("paint.mdb", list->m_request.m_dbFile.m_strFileName);
    EXPECT_EQ((std::vector<std::string>{ "Red", "Green", "Blue" }), Strings(list->m_displayStrings));
    EXPECT_EQ(3, list->m_itemData.GetSize());
}

TEST(ValidStringsDialog, RefusesAnEmptyName)
{
    // Has to exist before the dialog runs: it takes the message box that would otherwise wait for
    // a user and stop the script.
    CMessageBoxRecorder boxes;
    std::unique_ptr<CZKValidStrings> list = MakeList(FALSE);
    CZKValidStringsDlg dlg(list.get(), NULL);
    BOOL bStillOpen = FALSE;
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        ::SetDlgItemText(hDlg, IDC_ZK_VS_NAME, "");
        ScriptClick(hDlg, IDOK);
        // Read right after OK, since by the end of the script the window is closed in any case.
        bStillOpen = ::IsWindow(hDlg);
        // The focus goes to the name field, where the user has to correct the entry.
        EXPECT_EQ(::GetDlgItem(hDlg, IDC_ZK_VS_NAME), ::GetFocus());
        // The refused OK leaves the modal loop running, so the script must cancel to end it.
        ScriptClick(hDlg, IDCANCEL);
    });
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(IDCANCEL, nResult);
    // Just one box: Cancel closes the dialog without asking for a name, even though the field is
    // still empty.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Please enter a name for the list.", boxes.Boxes()[0].text);
    EXPECT_STREQ("Colours", list->m_strName);
}
