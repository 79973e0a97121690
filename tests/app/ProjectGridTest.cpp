// The project grid on its own in a window, on a document's map: the Results
// and Run buttons, the Build tick of a master, and the Project Path cell's
// Identify File.

#include "app/BuildGrid.h"
#include "app/FileOpenDialogCell.h"
#include "app/TarnellDoc.h"
#include "app/ZKRunButton.h"
#include "grid/cells/HierarchyCell.h"
#include "grid/cells/ZKCheckBoxCell.h"
#include "grid/cells/ZKEditCell.h"
#include "grid/cells/ZKHeaderCell.h"
#include "grid/data/ZKFileIdentifier.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/res/GridRes.h"
#include "grid/windows/ZKIdentifyFileDlg.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tools/DemoInstallation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Starts nothing and beeps at nobody; Identify File answers as a browse
// to the given file would, unless the real dialog is asked for.
class CTestBuildGrid : public CBuildGrid
{
public:
    BOOL StartProgram(const CString& strCommandLine) override
    {
        // Keeps the command line for the test to compare and reports success, so the cell behaves
        // as if the program had started.
        m_started.push_back(strCommandLine);
        return TRUE;
    }
    void Beep() override { ++m_nBeeps; }
    BOOL RunIdentifyFile(CZKFileIdentifier& fileId, const CString& strBaseDir) override
    {
        // Noted before the choice below, so a test can check the base directory in the cancelled
        // case too.
        m_strBaseSeen = strBaseDir;
        if (m_bRealDialog)
            return CBuildGrid::RunIdentifyFile(fileId, strBaseDir);
        if (m_strBrowsed.IsEmpty())
            return FALSE;
        // Uses the grid's own path logic to fill fileId, so only the user's choice is replaced and
        // the relative or absolute result is real.
        ZKApplyBrowsedPath(fileId, m_strBrowsed, strBaseDir);
        return TRUE;
    }

    std::vector<CString> m_started;
    int m_nBeeps = 0;
    CString m_strBrowsed;       // empty: the dialog is cancelled
    CString m_strBaseSeen;
    BOOL m_bRealDialog = FALSE;
};
}

class ProjectGridTest : public testing::Test
{
protected:
    ProjectGridTest() : m_demo(_T("C:\\Zelkor\\")) {}

    void SetUp() override
    {
        m_demo.Remove();
        m_demo.Create(NULL);
        // Held as a plain pointer that the fixture owns; TearDown deletes it.
        m_pDoc = static_cast<CTarnellDoc*>(RUNTIME_CLASS(CTarnellDoc)->CreateObject());
        // Has to succeed before the tests use Map(), which hands out this document's project map.
        ASSERT_TRUE(m_pDoc->OnNewDocument());
        ASSERT_TRUE(m_parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 900, 300, NULL, NULL));
        // The grid gets its base directory and its document before its window exists, so both are
        // there from the first paint on.
        m_grid.m_strSamplesDir = m_demo.GetSamplesDir();
        m_grid.m_pDocument = m_pDoc;
        ASSERT_TRUE(m_grid.Create(&m_parent, 100, CRect(0, 0, 900, 300)));
        // Shows the window without taking the focus. It has to be visible, because UpdateWindow
        // paints nothing in a hidden one and the tests rely on real painting.
        m_parent.ShowWindow(SW_SHOWNA);
    }
    void TearDown() override
    {
        // The grid goes before its parent window, and the document last, since the grid holds a
        // pointer to it.
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
        delete m_pDoc;
        m_demo.Remove();
    }

    CZKHierarchyMap* Map() { return m_pDoc->GetProjectMap(); }
    // A project after the last one (a root, or under the last node at level 1).
    CZKNode* Add(int nLevel, const char* pszName, const char* pszPath, const char* pszBuild, const char* pszOut)
    {
        // Finds the last node in display order, as the new one is always placed after it.
        CZKNode* pLast = NULL;
        for (CZKNode* node = Map()->GetNextNode(NULL, 0); node != NULL; node = Map()->GetNextNode(node, 0))
            pLast = node;
        CZKNode* pParent = pLast;
        // Climbs from the last node to the nearest one above the wanted level. After a grandchild
        // at level 2, a new node at level 1 passes the grandchild and the child and stops at the
        // root; for level 0 the climb ends at NULL, which makes a root.
        while (pParent != NULL && Map()->GetLevel(pParent, 0) >= nLevel)
            pParent = Map()->GetParentNode(pParent, 0);
        CZKNode* node = pLast == NULL ? Map()->AddNode(0) : Map()->InsertNode(pParent, pLast, 0);
        const char* texts[] = {pszName, pszPath, pszBuild, "", "probe.bat", pszOut};
        // Fills columns 0 to 5 only; the seventh, Run, has no text of its own.
        for (int nCol = 0; nCol < 6; ++nCol)
            Map()->SetNodeText(0, nCol, node, texts[nCol], 0);
        // The nodes were put into the map behind the grid's back, so it has to be told before its
        // rows are used.
        m_grid.RefreshTree();
        return node;
    }
    CString Text(int nRow, int nCol)
    {
        CString strText;
        m_grid.GetCellText(nRow, nCol, strText);
        return strText;
    }
    void Paint()
    {
        // Invalidate alone would wait for the message loop, which these tests do not run here;
        // UpdateWindow paints before it returns, so cell objects and buttons are up to date on the
        // next line.
        m_grid.Invalidate(FALSE);
        m_grid.UpdateWindow();
    }
    void Touch(const CString& strFile)
    {
        // Creates every directory on the way. Index 3 skips the drive: for "C:\a\b\f.txt" it makes
        // "C:\a" and then "C:\a\b". One that already exists merely makes the call fail, which does
        // no harm.
        for (int i = 3; i < strFile.GetLength(); ++i)
            if (strFile[i] == '\\')
                ::CreateDirectory(strFile.Left(i), NULL);
        // Creates an empty file, and emptying one that exists is fine too: the tests need only its
        // presence. The destructor closes it at once.
        CFile file(strFile, CFile::modeCreate | CFile::modeWrite);
    }

    CDemoInstallation m_demo;
    CMessageBoxRecorder m_boxes;
    CTarnellDoc* m_pDoc = NULL;
    CWnd m_parent;
    CTestBuildGrid m_grid;
};

TEST_F(ProjectGridTest, ColumnsHaveTheirTitlesAndCellClasses)
{
    const struct
    {
        const char* pszTitle;
        const CRuntimeClass* pClass;
    } columns[] = {
        {"Project//Master", RUNTIME_CLASS(CHierarchyCell)}, {"Project Path", RUNTIME_CLASS(CFileOpenDialogCell)},
        {"Build", RUNTIME_CLASS(CZKCheckBoxCell)},           {"Results", RUNTIME_CLASS(CZKRunButton)},
        {"Cmd File", RUNTIME_CLASS(CZKEditCell)},            {"Output Dir", RUNTIME_CLASS(CZKEditCell)},
        {"Run", RUNTIME_CLASS(CZKRunButton)},
    };
    Add(0, "Grid One", "grid1\\grid1.mak", "1", "Debug");
    ASSERT_EQ(m_grid.GetColCount(), 7);
    ASSERT_EQ(m_grid.GetRowCount(), 3) << "the header, the project and the new-project row";
    // Each column is checked twice: its title in header row 0 and its cell class in project row 1.
    for (int nCol = 0; nCol < 7; ++nCol)
    {
        EXPECT_STREQ(Text(0, nCol), columns[nCol].pszTitle) << nCol;
        const CRuntimeClass* pClass = m_grid.GetCellClass(1, nCol, -1);
        ASSERT_NE(pClass, nullptr) << nCol;
        EXPECT_STREQ(pClass->m_lpszClassName, columns[nCol].pClass->m_lpszClassName) << nCol;
    }
    // The header row has its own class even in a column whose project rows hold buttons.
    EXPECT_STREQ(m_grid.GetCellClass(0, 3, -1)->m_lpszClassName, "CZKHeaderCell");
}

TEST_F(ProjectGridTest, TickingAMasterTicksEveryDescendantButNotItsNextSibling)
{
    // Gives rows 1 to 5 in this order: rows 2 to 4 lie below the master, and row 5 is the next
    // root.
    Add(0, "Master", "m\\m.mak", "0", "");
    Add(1, "Child", "c\\c.mak", "0", "");
    Add(2, "Grandchild", "g\\g.mak", "0", "");
    Add(1, "Second child", "s\\s.mak", "0", "");
    Add(0, "Sibling", "n\\n.mak", "0", "");
    Paint();
    // The tick goes through the real check box cell, as a click would, and not through the cell's
    // text. The cell object is fetched after painting.
    CZKCheckBoxCell* pBox = dynamic_cast<CZKCheckBoxCell*>(m_grid.GetCellObjectAt(1, CBuildGrid::colBuild));
    ASSERT_NE(pBox, nullptr);
    // Ticking and clearing are both passed on. The second pass also leaves every row at "0" for
    // the check that follows.
    for (const char* pszTick : {"1", "0"})
    {
        pBox->SetCheck(pszTick[0] == '1');
        for (int nRow = 1; nRow <= 4; ++nRow)
            EXPECT_STREQ(Text(nRow, CBuildGrid::colBuild), pszTick) << "row " << nRow;
        EXPECT_STREQ(Text(5, CBuildGrid::colBuild), "0") << "the next sibling";
    }
    // A sub-project's tick stays its own.
    m_grid.SetCellText(2, CBuildGrid::colBuild, "1");
    // The tick of row 2 goes down to its own child in row 3, but not sideways to row 4 or up to
    // the master in row 1.
    EXPECT_STREQ(Text(3, CBuildGrid::colBuild), "1");
    EXPECT_STREQ(Text(4, CBuildGrid::colBuild), "0");
    EXPECT_STREQ(Text(1, CBuildGrid::colBuild), "0");
}

TEST_F(ProjectGridTest, ResultsAndRunButtonsShowOnceTheirFilesExistAndStartThem)
{
    // The files are looked for in the project file's directory plus the output directory, with one
    // separator although "\Debug" brings its own. The program is named after grid1.mak, not after
    // the title "Grid One".
    Add(0, "Grid One", "grid1\\grid1.mak", "1", "\\Debug");
    Add(0, "No path", "", "1", "Debug");
    Paint();
    const struct
    {
        int nCol;
        CString strFile;
        CString strCommand;
    } buttons[] = {
        {CBuildGrid::colResults, m_demo.GetSamplesDir() + "grid1\\Debug\\log.txt",
         "Notepad \"" + m_demo.GetSamplesDir() + "grid1\\Debug\\log.txt\""},
        {CBuildGrid::colRun, m_demo.GetSamplesDir() + "grid1\\Debug\\grid1.exe",
         "\"" + m_demo.GetSamplesDir() + "grid1\\Debug\\grid1.exe\""},
    };
    for (const auto& b : buttons)
    {
        RECT rcCell = m_grid.GetCellRect(1, b.nCol);
        POINT ptCentre = {(rcCell.left + rcCell.right) / 2, (rcCell.top + rcCell.bottom) / 2};
        // Without the file: no button, and a press only beeps.
        Paint();
        // Gives the grid itself when no visible child lies at the point, which is how the absence
        // of a button is told.
        HWND hChild = ::ChildWindowFromPointEx(m_grid.m_hWnd, ptCentre, CWP_SKIPINVISIBLE);
        EXPECT_TRUE(hChild == m_grid.m_hWnd || hChild == NULL) << b.nCol << ": a button without its file";
        int nBeeps = m_grid.m_nBeeps;
        // Calls the notification directly, since there is no button to click. The grid has to
        // check for the file itself and not count on the button being hidden.
        m_grid.OnCellNotify(1, b.nCol, NULL, 0);
        EXPECT_EQ(m_grid.m_nBeeps, nBeeps + 1) << b.nCol;
        EXPECT_TRUE(m_grid.m_started.empty()) << b.nCol;

        // At the first repaint after the file appears.
        Touch(b.strFile);
        Paint();
        hChild = ::ChildWindowFromPointEx(m_grid.m_hWnd, ptCentre, CWP_SKIPINVISIBLE);
        ASSERT_NE(hChild, m_grid.m_hWnd) << b.nCol << ": no button once the file exists";
        // The ID shows that the child at the cell's centre is the cell's button and not, for
        // example, an open editor.
        ASSERT_EQ(::GetDlgCtrlID(hChild), IDC_ZK_CELL_BUTTON) << b.nCol;
        ::SendMessage(hChild, BM_CLICK, 0, 0);
        ASSERT_EQ(m_grid.m_started.size(), 1u) << b.nCol;
        EXPECT_STREQ(m_grid.m_started[0], b.strCommand) << b.nCol;
        // Emptied so that the second button again starts from no started programs.
        m_grid.m_started.clear();

        // And goes at the first repaint after the file went.
        ::DeleteFile(b.strFile);
        Paint();
        EXPECT_EQ(::ChildWindowFromPointEx(m_grid.m_hWnd, ptCentre, CWP_SKIPINVISIBLE), m_grid.m_hWnd) << b.nCol;
    }
    // A row without a project path has no output directory: never a button.
    Touch(m_demo.GetSamplesDir() + "Debug\\log.txt");
    // The log now exists where "Debug" directly below the samples directory would put it, so the
    // disabled button comes from the empty project path and not from a missing file.
    VARIANT value;
    ::VariantInit(&value);
    m_grid.GetCellProperty(2, CBuildGrid::colResults, &value, ZKCP_BUTTONENABLED);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.boolVal, VARIANT_FALSE);
    int nBeeps = m_grid.m_nBeeps;
    m_grid.OnCellNotify(2, CBuildGrid::colResults, NULL, 0);
    EXPECT_EQ(m_grid.m_nBeeps, nBeeps + 1);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(ProjectGridTest, IdentifyFileWritesTheChosenFileRelativeOrAbsolute)
{
    CString strBase = m_demo.GetSamplesDir();
    CString strExisting = m_demo.GetInstallDir() + "other\\p.mak";
    // Makes the file and its directory, because the absolute case needs a file that really exists.
    Touch(strExisting);
    const struct
    {
        const char* pszCase;
        CString strText;
        CString strBrowsed;     // empty: Cancel
        CString strExpected;
    } cases[] = {
        {"relative, below the base", "grid1\\old.mak", strBase + "grid\\demo.mak", "grid\\demo.mak"},
        {"relative, outside the base", "grid1\\old.mak", "D:\\x\\p.mak", "D:\\x\\p.mak"},
        {"empty, in the base itself", "", strBase + "top.mak", "top.mak"},
        {"absolute, an existing file", "D:\\old\\p.mak", strExisting, strExisting},
        {"cancelled", "grid1\\old.mak", "", "grid1\\old.mak"},
    };
    // One row serves all cases; each writes its own start text into the path cell first.
    Add(0, "Grid One", "", "1", "Debug");
    for (const auto& c : cases)
    {
        m_grid.SetCellText(1, CBuildGrid::colPath, c.strText);
        Paint();
        CFileOpenDialogCell* pCell =
            dynamic_cast<CFileOpenDialogCell*>(m_grid.GetCellObjectAt(1, CBuildGrid::colPath));
        ASSERT_NE(pCell, nullptr) << c.pszCase;
        m_grid.m_strBrowsed = c.strBrowsed;
        // Runs the whole exchange before it returns: cell text into an identifier, the replaced
        // dialog, and the result back into the cell. A file below the base loses the base, so only
        // "grid\demo.mak" remains; one on another drive keeps its full path.
        pCell->OnClicked();
        EXPECT_STREQ(Text(1, CBuildGrid::colPath), c.strExpected) << c.pszCase;
        // The base is the samples directory even when the cell held an absolute path.
        EXPECT_STREQ(m_grid.m_strBaseSeen, strBase) << c.pszCase;
    }
}

TEST_F(ProjectGridTest, IdentifyFileOkNeverEmptiesTheCell)
{
    const struct
    {
        const char* pszCase;
        const char* pszText;
        int nTryFirst;          // the radio button the dialog shows checked
    } cases[] = {
        {"absolute, no such file", "D:\\nowhere\\p.mak", CZKFileIdentifier::tryAbsolute},
        {"relative, no such file", "nowhere\\p.mak", CZKFileIdentifier::tryRelative},
    };
    Add(0, "Grid One", "", "1", "Debug");
    // From here on the real dialog opens, so the driver has to press OK or OnClicked would not
    // return.
    m_grid.m_bRealDialog = TRUE;
    for (const auto& c : cases)
    {
        m_grid.SetCellText(1, CBuildGrid::colPath, c.pszText);
        Paint();
        CFileOpenDialogCell* pCell =
            dynamic_cast<CFileOpenDialogCell*>(m_grid.GetCellObjectAt(1, CBuildGrid::colPath));
        ASSERT_NE(pCell, nullptr) << c.pszCase;
        CString strShownName;
        BOOL bChecked = FALSE;
        CDialogDriver driver;
        // Registered before the click, because the dialog is modal: the steps run inside
        // OnClicked, and what they saw is kept in the captured variables and checked after it
        // returns.
        driver.Then([&](HWND hDlg) {
            strShownName = CDialogDriver::Text(hDlg, IDC_ZK_IDF_FILENAME);
            // The radio button's ID is computed from the choice, so the buttons' IDs have to
            // follow the order of the tryAbsolute and tryRelative values.
            bChecked = ::IsDlgButtonChecked(hDlg, IDC_ZK_IDF_TRY_ABSOLUTE + c.nTryFirst) == BST_CHECKED;
            CDialogDriver::Click(hDlg, IDOK);
        });
        pCell->OnClicked();
        // Without this a dialog that never opened would go unnoticed in the last check, as the
        // cell would keep its text anyway.
        EXPECT_EQ(driver.Opened(), 1) << c.pszCase;
        EXPECT_STREQ(strShownName, "p.mak") << c.pszCase;
        EXPECT_TRUE(bChecked) << c.pszCase;
        EXPECT_STREQ(Text(1, CBuildGrid::colPath), c.pszText) << c.pszCase;
    }
}

TEST(FileOpenDialogCellTest, CellTextIntoTheIdentifierAndBack)
{
    const struct
    {
        const char* pszCase;
        const char* pszText;
        BOOL bRelative;
        int nTryFirst;
        const char* pszName;
        const char* pszAbsolute;
        const char* pszRelative;
    } cases[] = {
        {"empty", "", TRUE, CZKFileIdentifier::tryRelative, "", "", ""},
        {"relative", "grid1\\grid1.mak", TRUE, CZKFileIdentifier::tryRelative, "grid1.mak", "", "grid1\\"},
        {"name only", "grid1.mak", TRUE, CZKFileIdentifier::tryRelative, "grid1.mak", "", ""},
        {"absolute", "C:\\p\\\\q\\p.mak", FALSE, CZKFileIdentifier::tryAbsolute, "p.mak", "C:\\p\\q\\", ""},
        {"network", "\\\\srv\\share\\\\p.mak", FALSE, CZKFileIdentifier::tryAbsolute, "p.mak", "\\\\srv\\share\\", ""},
    };
    for (const auto& c : cases)
    {
        CZKFileIdentifier fileId;
        // Neither TRUE nor FALSE, so a call that forgets to set it fails in both kinds of case.
        BOOL bRelative = -1;
        CFileOpenDialogCell::IdentifierFromText(c.pszText, fileId, bRelative);
        EXPECT_EQ(bRelative, c.bRelative) << c.pszCase;
        EXPECT_EQ(fileId.m_nTryFirst, c.nTryFirst) << c.pszCase;
        EXPECT_STREQ(fileId.m_strFileName, c.pszName) << c.pszCase;
        // Doubled separators inside the path become single, but the pair that begins a network
        // path stays: "\\srv\share\\p.mak" gives the directory "\\srv\share\".
        EXPECT_STREQ(fileId.m_strAbsoluteDir, c.pszAbsolute) << c.pszCase;
        EXPECT_STREQ(fileId.m_strRelativeDir, c.pszRelative) << c.pszCase;
        // OK with nothing changed writes the text back (with single separators).
        if (*c.pszText != '\0' && c.bRelative)
        {
            // The same identifier is passed twice to stand for an unchanged dialog. The text has
            // to be built again from its parts: "grid1\" and "grid1.mak" give "grid1\grid1.mak",
            // and "old" must not come back.
            EXPECT_STREQ(CFileOpenDialogCell::TextFromIdentifier(fileId, fileId, bRelative, "C:\\base\\", "old"),
                         c.pszText)
                << c.pszCase;
        }
    }
}
