// The SQL and Parameters dialogs on their objects, with the user played by
// scripts.

#include "grid/windows/ZKParametersDlg.h"
#include "grid/windows/ZKSQLDlg.h"
#include "grid/data/ZKDatabaseRequest.h"
#include "grid/data/ZKDataSource.h"
#include "grid/res/GridRes.h"
#include "tests/grid/windows/ModalScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Runs the SQL and Parameters dialogs modally while a script plays the user. Each script gets the
// dialog's window, types, selects and clicks in it, and ends with OK or Cancel; the caller's
// objects are examined once RunModal has returned. What the tests share is one rule: a dialog
// works on its own copy, so the caller's query or parameters change on OK and at no earlier
// moment, and Cancel leaves them as they were.
CString Caption(HWND hDlg)
{
    char caption[64] = "";
    ::GetWindowText(hDlg, caption, sizeof caption);
    return caption;
}

// Keeps the queries it is handed and answers with one of its own.
class CQueryEditingSource : public CZKDataSource
{
public:
    void EditQuery(CString* query) override
    {
        // Copied before the next line overwrites the text through the same pointer, so m_seen
        // shows what the dialog passed in.
        m_seen.push_back(std::string(*query));
        *query = "SELECT name FROM projects";
    }
    std::vector<std::string> m_seen;
};

TEST(SQLDialog, QBEHandsTheEditToTheDataSourceAndOKReturnsIt)
{
    CQueryEditingSource source;
    CString query = "SELECT 1";
    CZKSQLDlg dlg(&source, &query);
    // The script captures by reference and can therefore watch the caller's query while the dialog
    // is still open.
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        EXPECT_STREQ("Zelkor SQL", Caption(hDlg));
        EXPECT_STREQ("SELECT 1", ScriptText(hDlg, IDC_ZK_SQL_TEXT));
        // Typed before QBE so that the data source is seen to get the control's present text and
        // not the "SELECT 1" the dialog started with.
        ScriptType(hDlg, IDC_ZK_SQL_TEXT, "SELECT 2");
        ScriptClick(hDlg, IDC_ZK_SQL_QBE);
        EXPECT_STREQ("SELECT name FROM projects", ScriptText(hDlg, IDC_ZK_SQL_TEXT));
        // The query is the caller's only after OK.
        EXPECT_STREQ("SELECT 1", query);
        // A further change after QBE: OK must return what stands in the control, not the data
        // source's answer.
        ScriptType(hDlg, IDC_ZK_SQL_TEXT, "SELECT 3");
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // One entry also proves that the data source was asked just once.
    EXPECT_EQ(std::vector<std::string>{ "SELECT 2" }, source.m_seen);
    EXPECT_STREQ("SELECT 3", query);
}

TEST(SQLDialog, CancelKeepsTheOldTextAndNoDataSourceMakesQBEDoNothing)
{
    CString query = "SELECT 1";
    CZKSQLDlg dlg(nullptr, &query);
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        ScriptType(hDlg, IDC_ZK_SQL_TEXT, "SELECT 2");
        // With no data source the click has to leave the typed text alone.
        ScriptClick(hDlg, IDC_ZK_SQL_QBE);
        EXPECT_STREQ("SELECT 2", ScriptText(hDlg, IDC_ZK_SQL_TEXT));
        ScriptClick(hDlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_STREQ("SELECT 1", query);
}

class ParametersDialogTest : public ::testing::Test
{
protected:
    // One number and one string, so that the tests can see both how each type is shown and whether
    // its type survives. The parameters are handed to the request and not deleted here.
    ParametersDialogTest()
    {
        CZKParamInfo* a = new CZKParamInfo;
        a->m_strName = "a";
        a->m_nType = VT_I4;
        a->m_value.vt = VT_I4;
        a->m_value.lVal = 5;
        CZKParamInfo* b = new CZKParamInfo;
        b->m_strName = "b";
        b->m_nType = VT_BSTR;
        b->m_value.vt = VT_BSTR;
        // A BSTR in a VARIANT has to come from this allocator, since VariantClear frees it with
        // the matching call.
        b->m_value.bstrVal = ::SysAllocString(L"x");
        m_request.m_params.Add(a);
        m_request.m_params.Add(b);
    }

    // Reads the request's own parameter, not the dialog's copy. The cast holds because the
    // constructor adds nothing but CZKParamInfo objects.
    CZKParamInfo& Param(int i) { return *static_cast<CZKParamInfo*>(m_request.m_params[i]); }

    // LB_SETCURSEL does not notify the dialog, so the selection change is sent by hand. It is sent
    // and not posted: the name and value fields are up to date on return. An index of -1 takes the
    // selection away.
    static void Select(HWND hDlg, int nIndex)
    {
        HWND hList = ::GetDlgItem(hDlg, IDC_ZK_PARAM_LIST);
        ::SendMessage(hList, LB_SETCURSEL, (WPARAM)nIndex, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ZK_PARAM_LIST, LBN_SELCHANGE), (LPARAM)hList);
    }

    // Another type or a NULL string gives a fixed text that matches no expected value, so the
    // comparison fails readably.
    static CString BstrOf(const VARIANT& v)
    {
        if (v.vt != VT_BSTR || v.bstrVal == NULL)
            return "(not a string)";
        // The length of -1 makes the conversion include the terminating zero.
        char text[64] = "";
        ::WideCharToMultiByte(CP_ACP, 0, v.bstrVal, -1, text, sizeof text, NULL, NULL);
        return text;
    }

    CZKDatabaseRequest m_request;
};

TEST_F(ParametersDialogTest, ListsTheParametersAndShowsTheSelectedOne)
{
    CZKParametersDlg dlg(&m_request);
    RunModal(dlg, [&](HWND hDlg) {
        EXPECT_STREQ("Parameters", Caption(hDlg));
        HWND hList = ::GetDlgItem(hDlg, IDC_ZK_PARAM_LIST);
        ASSERT_EQ(2, ::SendMessage(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < 2; ++i)
        {
            // Item data is a copy, never the request's own parameter.
            auto* pItem = reinterpret_cast<CZKParamInfo*>(::SendMessage(hList, LB_GETITEMDATA, i, 0));
            ASSERT_NE(nullptr, pItem);
            EXPECT_STREQ(Param(i).m_strName, pItem->m_strName);
            EXPECT_NE(&Param(i), pItem);
        }
        Select(hDlg, 0);
        EXPECT_STREQ("a", ScriptText(hDlg, IDC_ZK_PARAM_NAME));
        // The number 5 appears as text, though the parameter is a VT_I4.
        EXPECT_STREQ("5", ScriptText(hDlg, IDC_ZK_PARAM_VALUE));
        Select(hDlg, 1);
        EXPECT_STREQ("b", ScriptText(hDlg, IDC_ZK_PARAM_NAME));
        EXPECT_STREQ("x", ScriptText(hDlg, IDC_ZK_PARAM_VALUE));
        // With nothing selected both fields must go blank and not keep "b" and "x".
        Select(hDlg, -1);
        EXPECT_STREQ("", ScriptText(hDlg, IDC_ZK_PARAM_NAME));
        EXPECT_STREQ("", ScriptText(hDlg, IDC_ZK_PARAM_VALUE));
        ScriptClick(hDlg, IDOK);
    });
    // Looking changed nothing: "a" keeps its type.
    EXPECT_EQ(VT_I4, Param(0).m_value.vt);
    EXPECT_EQ(5, Param(0).m_value.lVal);
    EXPECT_STREQ("x", BstrOf(Param(1).m_value));
}

TEST_F(ParametersDialogTest, TypedValuesSurviveMovingOnAndReachTheRequestOnOK)
{
    CZKParametersDlg dlg(&m_request);
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        Select(hDlg, 0);
        ScriptType(hDlg, IDC_ZK_PARAM_VALUE, "42");
        // Moving on is what puts "42" into the dialog's copy of "a"; the field itself now shows
        // the value of "b".
        Select(hDlg, 1);
        EXPECT_STREQ("x", ScriptText(hDlg, IDC_ZK_PARAM_VALUE));
        // Apply comes while "b" is selected, and "a" must still have its "42" afterwards.
        ScriptClick(hDlg, IDC_ZK_PARAM_APPLY);
        Select(hDlg, 0);
        EXPECT_STREQ("42", ScriptText(hDlg, IDC_ZK_PARAM_VALUE));
        // The request is not touched before OK.
        EXPECT_EQ(VT_I4, Param(0).m_value.vt);
        // Typed and not moved away from: kept by OK as well.
        Select(hDlg, 1);
        ScriptType(hDlg, IDC_ZK_PARAM_VALUE, "y");
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // A typed value reaches the request as a string: the parameter that was VT_I4 5 now holds the
    // BSTR "42". An untouched one keeps its type.
    EXPECT_STREQ("42", BstrOf(Param(0).m_value));
    EXPECT_STREQ("y", BstrOf(Param(1).m_value));
    EXPECT_STREQ("a", Param(0).m_strName);
}

TEST_F(ParametersDialogTest, CancelLeavesEveryParameter)
{
    CZKParametersDlg dlg(&m_request);
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        Select(hDlg, 0);
        ScriptType(hDlg, IDC_ZK_PARAM_VALUE, "42");
        Select(hDlg, 1);
        ScriptType(hDlg, IDC_ZK_PARAM_VALUE, "y");
        // Leaving "b" puts "y" into the dialog's copy as well, so Cancel has two pending values to
        // drop.
        Select(hDlg, 0);
        ScriptClick(hDlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(VT_I4, Param(0).m_value.vt);
    EXPECT_EQ(5, Param(0).m_value.lVal);
    EXPECT_STREQ("x", BstrOf(Param(1).m_value));
}
} // namespace
