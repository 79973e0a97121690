// The project view of the program running in this process: a new document,
// typing a project in, the commands' states, the grid's layout, and the
// grid letting go of a map before the document deletes it.

#include "tests/app/InProcessProgram.h"

#include "app/BuildGrid.h"
#include "app/MainFrame.h"
#include "app/TarnellDoc.h"
#include "app/TarnellView.h"
#include "app/res/Resource.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/res/GridRes.h"

#include <functional>

// A project map that counts what a grid asks of it, and tells of its deletion
// while it is still whole.
class CWatchedMap : public CZKHierarchyMap
{
    // Serial support lets an archive record this class by name, so a document file written from a
    // CWatchedMap is loaded again as a CWatchedMap.
    DECLARE_SERIAL(CWatchedMap)
public:
    // The hook runs before the base destructor, so the map's nodes and settings can still be read.
    // With no hook set, instances such as the temporary that writes a file go quietly.
    ~CWatchedMap() override
    {
        if (s_onDelete)
            s_onDelete(this);
    }
    // This and the four overrides below count the call and then forward it unchanged, so the grid
    // behaves as it would with a plain map.
    void GetCellText(int row, int col, CString& text, int sheet) override
    {
        ++s_nCalls;
        CZKHierarchyMap::GetCellText(row, col, text, sheet);
    }
    CZKGridSettings* GetSheetGridSettings(int sheet) override
    {
        ++s_nCalls;
        return CZKHierarchyMap::GetSheetGridSettings(sheet);
    }
    CZKCellSettings* GetCellSettings(int row, int col, int sheet) override
    {
        ++s_nCalls;
        return CZKHierarchyMap::GetCellSettings(row, col, sheet);
    }
    CZKColumnSettings* GetColumnSettings(int col, int sheet) override
    {
        ++s_nCalls;
        return CZKHierarchyMap::GetColumnSettings(col, sheet);
    }
    CZKRowSettings* GetRowSettings(int row, int sheet) override
    {
        ++s_nCalls;
        return CZKHierarchyMap::GetRowSettings(row, sheet);
    }

    // Both members are static because the archive creates the instance under test, and the test
    // never constructs it itself.
    static int s_nCalls;
    static std::function<void(CWatchedMap*)> s_onDelete;
};
int CWatchedMap::s_nCalls = 0;
std::function<void(CWatchedMap*)> CWatchedMap::s_onDelete;
IMPLEMENT_SERIAL(CWatchedMap, CZKHierarchyMap, 0)

class ProjectViewTest : public InProcessTest
{
protected:
    // Reads through the grid, so the result is what a cell shows and not merely what the map
    // holds.
    CString Text(int nRow, int nCol)
    {
        CString strText;
        Grid().GetCellText(nRow, nCol, strText);
        return strText;
    }
    void MakeCurrent(int nRow, int nCol)
    {
        Grid().SetFocus();
        Grid().RefreshCurrentCell(nRow, nCol, 0, 0, 0);
        PumpMessages();
    }
    // Leaves the map with one fresh sheet holding a single top-level node named pszProject, then
    // stores it at strPath, replacing any file there.
    void WriteMap(CZKHierarchyMap& map, const CString& strPath, const char* pszProject)
    {
        map.DeleteSheet(0);
        map.AddSheet("Sheet1", 0);
        map.SetNodeText(0, 0, map.AddNode(0), pszProject, 0);
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // Storing through a pointer writes the runtime class ahead of the data, which is how the
        // loader knows to create a CWatchedMap or a plain CZKHierarchyMap.
        ar << &map;
        // Closing flushes the archive's buffer while the file is still open.
        ar.Close();
    }
};

TEST_F(ProjectViewTest, NewDocumentShowsTheTitlesAndOneEmptyRowThatTypingMakesAProject)
{
    WriteProjects({{g_gridOne}});
    ASSERT_TRUE(Start());
    // SendMessage returns only when the command has been handled; the pump then deals with
    // whatever was posted meanwhile.
    Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
    PumpMessages();
    CBuildGrid& grid = Grid();
    ASSERT_EQ(grid.GetDataSource(), Document()->GetProjectMap());
    ASSERT_EQ(grid.GetRowCount(), 2) << "the header and the new-project row";
    for (int nCol = 0; nCol < CDemoInstallation::nColumns; ++nCol)
        EXPECT_STREQ(Text(0, nCol), CDemoInstallation::GetColumnTitle(nCol)) << nCol;
    // The new-project row has no node behind it until a name is entered.
    EXPECT_EQ(grid.GetRowNode(1), nullptr);
    EXPECT_STREQ(Text(1, 0), "");

    MakeCurrent(1, 0);
    CZKGridCellObject* pCell = grid.GetCellObjectAt(1, 0);
    ASSERT_NE(pCell, nullptr);
    // Opens the cell's edit control, which is then found by its id as a child window of the grid.
    pCell->Edit(TRUE, TRUE);
    HWND hEdit = ::GetDlgItem(grid.m_hWnd, IDC_ZK_CELL_EDIT);
    ASSERT_NE(hEdit, nullptr);
    ::SendMessage(hEdit, EM_REPLACESEL, TRUE, (LPARAM) "Grid One");
    PumpMessages();
    ASSERT_NE(grid.m_pControlCell, nullptr);
    // Ends the edit through the cell that owns the open control. The typed text must reach the map
    // here, as the node checks below require.
    grid.m_pControlCell->Edit(FALSE, TRUE);
    PumpMessages();

    CZKHierarchyMap* pMap = Document()->GetProjectMap();
    // This has to hold before the first node is fetched, since the text is read from whatever
    // GetNextNode(NULL, 0) returns.
    ASSERT_EQ(pMap->GetNodeCount(0), 1);
    CString strName;
    pMap->GetNodeText(0, 0, pMap->GetNextNode(NULL, 0), strName, 0);
    EXPECT_STREQ(strName, "Grid One");
    EXPECT_EQ(grid.GetRowCount(), 3) << "the project's row and a new empty one";
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(ProjectViewTest, EditAndPrintCommandsAreGreyedAndIndentOutdentFollowTheRow)
{
    // The leading number is the depth: Child at 1 lies under Master, and Root at 0 starts a new
    // top-level node. With the header in row 0, they fill rows 1 to 3.
    WriteProjects({{
        {0, "Master", "m\\m.mak", "1", "probe.bat", ""},
        {1, "Child", "c\\c.mak", "1", "probe.bat", ""},
        {0, "Root", "r\\r.mak", "1", "probe.bat", ""},
    }});
    ASSERT_TRUE(Start());
    // As the menus show them when they open.
    CMenu* pMenu = Frame()->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    const struct
    {
        // Position of the popup in the menu bar: 0 is File, 1 is Edit and 2 is Project.
        int nMenu;
        UINT nID;
        BOOL bEnabled;
    } items[] = {
        {0, ID_FILE_NEW, TRUE},       {0, ID_FILE_OPEN, TRUE},           {0, ID_FILE_SAVE, TRUE},
        {0, ID_FILE_PRINT, FALSE},    {0, ID_FILE_PRINT_PREVIEW, FALSE}, {0, ID_APP_EXIT, TRUE},
        {1, ID_EDIT_UNDO, FALSE},     {1, ID_EDIT_CUT, FALSE},           {1, ID_EDIT_COPY, FALSE},
        {1, ID_EDIT_PASTE, FALSE},    {2, ID_PROJECT_BUILDALL, TRUE},    {2, ID_PROJECT_BUILDPARTIAL, TRUE},
    };
    for (const auto& item : items)
    {
        HMENU hSub = ::GetSubMenu(pMenu->m_hMenu, item.nMenu);
        // The frame refreshes a popup's items on this message, so the states must be read after
        // it. The FALSE in the high word says that this is not the window menu.
        Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hSub, MAKELPARAM(item.nMenu, FALSE));
        UINT nState = ::GetMenuState(hSub, item.nID, MF_BYCOMMAND);
        // GetMenuState returns -1 for an item that does not exist. All its bits are set, so
        // without this check a missing command would pass as greyed.
        ASSERT_NE(nState, (UINT)-1) << item.nID;
        EXPECT_EQ((nState & (MF_GRAYED | MF_DISABLED)) == 0, item.bEnabled) << item.nID;
        EXPECT_EQ(IsCommandEnabled(item.nID), item.bEnabled) << item.nID;
    }

    const struct
    {
        int nRow;
        BOOL bIndent, bOutdent;
    } rows[] = {
        {1, FALSE, FALSE},      // the first node of the list, a root
        {2, FALSE, TRUE},       // a first child: no sibling to go under
        {3, TRUE, FALSE},       // a root after a sibling
    };
    for (const auto& r : rows)
    {
        // The answer depends on the current row, so the row is moved before the commands are
        // asked.
        MakeCurrent(r.nRow, 0);
        EXPECT_EQ(IsCommandEnabled(ID_PROJECT_INDENT), r.bIndent) << "row " << r.nRow;
        EXPECT_EQ(IsCommandEnabled(ID_PROJECT_OUTDENT), r.bOutdent) << "row " << r.nRow;
    }
    // The command reaches the grid: the node before the root becomes its parent.
    MakeCurrent(3, 0);
    Frame()->SendMessage(WM_COMMAND, ID_PROJECT_INDENT);
    CZKHierarchyMap* pMap = Document()->GetProjectMap();
    // The expected parent is the node in row 2, directly above, and the moved node stays current
    // in row 3.
    EXPECT_EQ(pMap->GetParentNode(Grid().GetRowNode(3), 0), Grid().GetRowNode(2));
    EXPECT_EQ(Grid().GetCurrentRow(), 3);
}

TEST_F(ProjectViewTest, GridFillsTheWidthAndEndsAboveTheFieldInWholeRows)
{
    WriteProjects({{g_gridOne}});
    ASSERT_TRUE(Start());
    const SIZE sizes[] = {{700, 500}, {640, 433}, {520, 300}};
    for (const SIZE& size : sizes)
    {
        Frame()->MoveWindow(0, 0, size.cx, size.cy);
        PumpMessages();
        CRect rcView, rcGrid, rcLabel, rcBuild;
        View()->GetClientRect(&rcView);
        // Window rectangles come in screen coordinates; each is converted to the view's client
        // area so that it can be compared with rcView.
        Grid().GetWindowRect(&rcGrid);
        View()->ScreenToClient(&rcGrid);
        ::GetWindowRect(::GetDlgItem(View()->m_hWnd, IDC_PATHRELATIVETO_LABEL), &rcLabel);
        View()->ScreenToClient(&rcLabel);
        ::GetWindowRect(::GetDlgItem(View()->m_hWnd, IDC_BUILD), &rcBuild);
        View()->ScreenToClient(&rcBuild);
        CRect rcTabs;
        Grid().GetTabStripRect(&rcTabs);
        int nRow = (int)Grid().GetRowHeight(0, 0, -1);
        ASSERT_GT(nRow, 0);
        EXPECT_EQ(rcGrid.TopLeft(), CPoint(0, 0)) << size.cx;
        EXPECT_EQ(rcGrid.Width(), rcView.Width()) << size.cx;
        // The rows' area plus one pixel must be a multiple of the row height. With rows of 20 and
        // a tab strip of 17, a grid 216 high passes: 216 - 17 + 1 = 200, ten rows.
        EXPECT_EQ((rcGrid.Height() - rcTabs.Height() + 1) % nRow, 0) << size.cx << ": rows not whole";
        EXPECT_LE(rcGrid.bottom, rcLabel.top) << size.cx;
        EXPECT_GT(rcGrid.bottom + nRow, rcView.bottom - 80) << size.cx << ": more than a row left over";
        EXPECT_EQ(rcBuild.top, rcView.bottom - 30) << size.cx;
    }
}

TEST_F(ProjectViewTest, TheGridLetsGoOfTheOldMapBeforeTheDocumentDeletesIt)
{
    const struct
    {
        const char* pszCase;
        BOOL bOpen;
    } cases[] = {{"File New", FALSE}, {"File Open", TRUE}};
    for (const auto& c : cases)
    {
        {
            // This map is destroyed at the end of the block, while the hook is still empty, so
            // only the document's own map is reported later.
            CWatchedMap map;
            WriteMap(map, m_demo.GetDocumentPath(), "Old");
        }
        ASSERT_TRUE(Start()) << c.pszCase;
        CWatchedMap* pOld = dynamic_cast<CWatchedMap*>(Document()->GetProjectMap());
        ASSERT_NE(pOld, nullptr) << c.pszCase;
        ASSERT_EQ(Grid().GetDataSource(), pOld) << c.pszCase;
        // Row 1 must hold a node now, or finding it without one in the hook would prove nothing.
        ASSERT_NE(Grid().GetRowNode(1), nullptr) << c.pszCase;

        // Deleted after the document took the new map and before the view's
        // initial update: a paint then must not touch it.
        BOOL bDeleted = FALSE;
        // These flags start at the failing values, so the checks also fail if the hook never runs.
        BOOL bGridOnIt = TRUE;
        BOOL bRowsKept = TRUE;
        BOOL bReplaced = FALSE;
        int nCalls = -1;
        // Runs inside the old map's destructor, at the moment when a grid still attached would be
        // left with a dangling pointer.
        CWatchedMap::s_onDelete = [&](CWatchedMap* pMap) {
            bDeleted = TRUE;
            bReplaced = Document()->GetProjectMap() != pMap && Document()->GetProjectMap() != NULL;
            bGridOnIt = Grid().GetDataSource() == pMap;
            bRowsKept = Grid().GetRowNode(1) != NULL;
            // Zeroed here so that only the calls made by the forced paint below are counted.
            CWatchedMap::s_nCalls = 0;
            Grid().Invalidate(FALSE);
            // UpdateWindow paints at once, before the destructor goes on; Invalidate alone would
            // leave the paint until after the deletion.
            Grid().UpdateWindow();
            nCalls = CWatchedMap::s_nCalls;
        };
        // Only the File Open case creates this file; for File New the delete at the end of the
        // loop finds nothing.
        CString strOther = m_demo.GetProfileDir() + "other.tnl";
        if (c.bOpen)
        {
            CZKHierarchyMap other;
            WriteMap(other, strOther, "New");
            EXPECT_NE(m_pApp->OpenDocumentFile(strOther), nullptr) << c.pszCase;
        }
        else
            Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
        // The hook refers to locals of this iteration, so it is cleared before they go out of
        // scope and before closing the program destroys more maps.
        CWatchedMap::s_onDelete = nullptr;
        PumpMessages();

        EXPECT_TRUE(bDeleted) << c.pszCase;
        EXPECT_TRUE(bReplaced) << c.pszCase;
        EXPECT_FALSE(bGridOnIt) << c.pszCase << ": the grid still showed the old map";
        EXPECT_FALSE(bRowsKept) << c.pszCase << ": a row still held an old node";
        EXPECT_EQ(nCalls, 0) << c.pszCase << ": a paint reached the old map";
        // And the initial update has attached the new one.
        EXPECT_EQ(Grid().GetDataSource(), Document()->GetProjectMap()) << c.pszCase;
        // File Open shows the project from the other file, while File New shows the empty
        // new-project row.
        EXPECT_STREQ(Text(1, 0), c.bOpen ? "New" : "") << c.pszCase;
        EXPECT_TRUE(m_boxes.Boxes().empty()) << c.pszCase;
        // The program is closed and released so that the next case can start it afresh with its
        // own document.
        Close();
        m_pApp.reset();
        ::DeleteFile(strOther);
    }
}
