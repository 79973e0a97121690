// The hierarchy grid: rows that follow the visible nodes, Indent and
// Outdent, row operations as node operations, drop effects, the clipboard
// (a cut takes exactly the subtree it deletes) and the tree cell's pixels.

#include "grid/cells/HierarchyCell.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/engine/ZKGridCellObject.h"
#include "grid/engine/ZKGridDC.h"
#include "grid/res/GridRes.h"
#include "grid/windows/ZKHierarchyGridCtrl.h"
#include "tests/grid/windows/GridDialog.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/grid/DibSurface.h"

#include <gtest/gtest.h>
#include "tests/support/ClipboardText.h"

#include <string>
#include <vector>

namespace
{
const int kEnd = 0x7FFFFFFE;

class CCmdState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    BOOL m_bEnabled = -1;
};

class CRecordingHierarchyGrid : public CZKHierarchyGridCtrl
{
public:
    void OnCellNotify(int nRow, int nCol, CZKGridCellObject* pCell, int nCode) override
    {
        m_codes.push_back(nCode);
        CZKHierarchyGridCtrl::OnCellNotify(nRow, nCol, pCell, nCode);
    }
    std::vector<int> m_codes;
};

class HierarchyGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_grid.m_bBorder = FALSE;
        // The multi-sheet control's creation lets go of any data source.
        CGridDialog::Shared().AddPlaceholder(360, 300);
        ASSERT_TRUE(m_grid.Create(&CGridDialog::Shared().Dialog(), CGridDialog::IDC_PLACEHOLDER, CRect()));
        m_grid.SetDataSource(&m_map);
        m_grid.SetActiveTab(0);
        PumpMessages();
    }
    void TearDown() override
    {
        m_grid.DestroyWindow();
        PumpMessages();
    }

    // A node with its name in column 0: a root at the end, or a child of
    // parent right after after (first child for NULL).
    CZKNode* Root(const char* name)
    {
        CZKNode* node = m_map.AddNode(0);
        m_map.SetNodeText(-1, 0, node, name, 0);
        return node;
    }
    CZKNode* Child(CZKNode* parent, CZKNode* after, const char* name)
    {
        CZKNode* node = m_map.InsertNode(parent, after, 0);
        m_map.SetNodeText(-1, 0, node, name, 0);
        return node;
    }
    void Refresh()
    {
        m_grid.RefreshTree();
        PumpMessages();
    }
    // Column 0 of every data row, joined by spaces.
    std::string Rows()
    {
        std::string out;
        for (int r = 1; r < m_grid.GetRowCount(); ++r)
        {
            CString text;
            m_grid.GetCellText(r, 0, text);
            out += (out.empty() ? "" : " ") + std::string((LPCTSTR)text);
        }
        return out;
    }
    void SelectRows(int nTop, int nBottom, int nIndex = 0)
    {
        // Without a fixed column a range from column -1 is one of whole rows.
        m_grid.SetSelectionRange(-1, nTop, kEnd, nBottom, nTop, 0, nIndex, FALSE);
    }
    POINT CellCentre(int nRow, int nCol)
    {
        RECT rc = m_grid.GetCellRect(nRow, nCol);
        return POINT{ (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2 };
    }
    void DoubleClick(int nRow, int nCol)
    {
        POINT pt = CellCentre(nRow, nCol);
        LPARAM lp = MAKELPARAM(pt.x, pt.y);
        m_grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lp);
        m_grid.PostMessage(WM_LBUTTONUP, 0, lp);
        m_grid.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lp);
        m_grid.PostMessage(WM_LBUTTONUP, 0, lp);
        PumpMessages();
    }
    BOOL IndentEnabled()
    {
        CCmdState state;
        m_grid.OnUpdateIndent(&state);
        return state.m_bEnabled;
    }
    BOOL OutdentEnabled()
    {
        CCmdState state;
        m_grid.OnUpdateOutdent(&state);
        return state.m_bEnabled;
    }

    CMessageBoxRecorder m_boxes;
    CZKHierarchyMap m_map;                 // outlives the grid
    CRecordingHierarchyGrid m_grid;
};

TEST_F(HierarchyGridTest, RowsFollowTheVisibleNodes)
{
    EXPECT_EQ(1, m_grid.GetRowCount());
    m_grid.SetRecordMode(TRUE, FALSE, -1);
    Refresh();
    EXPECT_EQ(2, m_grid.GetRowCount()) << "an empty grid in record mode";
    EXPECT_EQ(NULL, m_grid.GetRowNode(1)) << "the new-record row has no node";
    m_grid.SetRecordMode(FALSE, FALSE, -1);

    CZKNode* a = Root("A");
    CZKNode* a1 = Child(a, NULL, "A1");
    Child(a, a1, "A2");
    Child(a1, NULL, "A1a");
    Root("B");
    m_map.SetExpanded(a, 2, 0);
    m_map.SetExpanded(a1, 1, 0);
    Refresh();
    ASSERT_EQ("A A1 A2 B", Rows());

    // Any column of a master row collapses it; again brings back the rows
    // of the expanded branches only.
    DoubleClick(1, 3);
    EXPECT_EQ("A B", Rows());
    DoubleClick(1, 0);
    EXPECT_EQ("A A1 A2 B", Rows());
    // A node's level is the tree cell's integer in every column.
    int nLevel = -1;
    m_grid.GetCellInt(2, 4, &nLevel);
    EXPECT_EQ(1, nLevel);
}

TEST_F(HierarchyGridTest, EachSheetIsATabWithItsOwnTree)
{
    Root("A");
    Root("B");
    // Two hierarchy sheets, attached as a document read from a file would be.
    ASSERT_EQ(1, m_map.AddSheet("Second", 0));
    ASSERT_NE(nullptr, m_map.GetHierarchySheet(1));
    for (const char* name : { "X", "Y", "Z" })
        m_map.SetNodeText(-1, 0, m_map.AddNode(1), name, 1);
    m_map.m_bLoaded = TRUE;
    m_grid.SetDataSource(&m_map);
    m_grid.SetActiveTab(0);
    PumpMessages();
    EXPECT_EQ(2, m_grid.GetTabCount());
    EXPECT_EQ("A B", Rows());

    struct Case { int nTab; const char* rows; };
    const Case cases[] = { { 1, "X Y Z" }, { 0, "A B" }, { 1, "X Y Z" } };
    for (const Case& c : cases)
    {
        m_grid.SetActiveTab(c.nTab);
        PumpMessages();
        EXPECT_EQ(c.nTab, m_grid.GetActiveTab());
        EXPECT_EQ(c.rows, Rows()) << "tab " << c.nTab;
        EXPECT_NE(nullptr, m_grid.GetRowNode(1)) << "tab " << c.nTab;
        EXPECT_NE(nullptr, dynamic_cast<CHierarchyCell*>(m_grid.GetCellObjectAt(1, 0)))
            << "tab " << c.nTab << ": the tree column";
        // The cells stay above the tab strip.
        RECT strip;
        m_grid.GetTabStripRect(&strip);
        RECT cell = m_grid.GetCellRect(1, 0);
        EXPECT_LE(cell.bottom, strip.top) << "tab " << c.nTab;
    }
}

TEST_F(HierarchyGridTest, IndentAndOutdentOfTheCurrentRow)
{
    Root("A");
    CZKNode* b = Root("B");
    CZKNode* c = Root("C");
    Refresh();
    m_grid.RefreshCurrentCell(1, 0, 0, 0, 0);
    EXPECT_FALSE(IndentEnabled()) << "the first node has none before it";
    EXPECT_FALSE(OutdentEnabled()) << "a root";

    m_grid.RefreshCurrentCell(2, 0, 0, 0, 0);
    EXPECT_TRUE(IndentEnabled());
    m_grid.OnIndent();
    EXPECT_EQ(m_grid.GetRowNode(1), m_map.GetParentNode(b, 0));
    EXPECT_EQ(2, m_grid.GetCurrentRow());
    EXPECT_FALSE(IndentEnabled()) << "B is A's first child";
    EXPECT_TRUE(OutdentEnabled());

    m_grid.RefreshCurrentCell(3, 0, 0, 0, 0);
    m_grid.OnIndent();
    EXPECT_EQ(b, m_map.GetParentNode(c, 0));
    EXPECT_EQ(2, m_map.GetLevel(c, 0));
    m_grid.OnOutdent();
    EXPECT_EQ(1, m_map.GetLevel(c, 0));
    EXPECT_EQ("A B C", Rows());
}

TEST_F(HierarchyGridTest, RowDeleteAndInsertWorkOnNodes)
{
    Root("A");
    CZKNode* b = Root("B");
    CZKNode* b1 = Child(b, NULL, "B1");
    Child(b, b1, "B2");
    Child(b1, NULL, "B1a");
    Root("C");
    Refresh();
    ASSERT_EQ("A B B1 B1a B2 C", Rows());

    // Rows 3-5 hold B1, its child and B2: only B1's subtree goes.
    SelectRows(3, 5);
    ASSERT_TRUE(m_grid.IsWholeRowSelection());
    m_grid.DeleteSelection();
    EXPECT_EQ("A B B2 C", Rows());
    EXPECT_EQ(4, m_map.GetNodeCount(0));
    // The row list dropped the deleted nodes before their memory went.
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        EXPECT_NE(nullptr, m_grid.GetRowNode(r)) << "row " << r;

    // Two blocks: each deletes its first row's subtree, from the bottom.
    SelectRows(1, 1, 0);
    SelectRows(4, 4, 1);
    m_grid.DeleteSelection();
    EXPECT_EQ("B B2", Rows());

    // An inserted row is a sibling before the row's node.
    m_grid.InsertRows(NULL, 2, 1, TRUE, -1);
    EXPECT_EQ("B New Node B2", Rows());
    EXPECT_EQ(b, m_map.GetParentNode(m_grid.GetRowNode(2), 0));
}

TEST_F(HierarchyGridTest, DropEffects)
{
    CZKNode* a = Root("A");
    CZKNode* a1 = Child(a, NULL, "A1");
    Child(a1, NULL, "A1a");
    Root("B");
    Refresh();
    EXPECT_EQ(0x80000003u, m_grid.GetAllowedDropEffects());
    m_grid.RefreshCurrentCell(1, 0, 0, 0, 0);

    struct Case
    {
        const char* pszName;
        DWORD dwKeys;
        int nRow;       // -1: outside the data area
        DROPEFFECT expected;
    };
    const Case cases[] = {
        { "outside the data area", 0, -1, DROPEFFECT_NONE },
        { "Ctrl held", MK_CONTROL, 3, DROPEFFECT_COPY },
        { "onto a child", 0, 2, DROPEFFECT_NONE },
        { "onto a grandchild", 0, 3, DROPEFFECT_NONE },
        { "onto itself", 0, 1, DROPEFFECT_MOVE },
        { "onto another root", 0, 4, DROPEFFECT_MOVE },
    };
    for (const Case& c : cases)
    {
        POINT pt = c.nRow < 0 ? POINT{ 5, 5 } : CellCentre(c.nRow, 1);
        EXPECT_EQ(c.expected, m_grid.GetDropEffect(c.dwKeys, pt)) << c.pszName;
    }

    // A range dropped into its own subtree leaves the tree as it was.
    m_grid.SetSelectionRange(0, 1, kEnd, 2, 1, 0, 0, FALSE);
    m_grid.MoveRows(1, 2, 3, 0, -1);
    EXPECT_EQ("A A1 A1a B", Rows());
    EXPECT_EQ(a, m_map.GetParentNode(a1, 0));
}

TEST_F(HierarchyGridTest, CopyGivesTheSelectedBlock)
{
    CZKNode* x = Root("a");
    CZKNode* y = Root("d");
    const char* texts[2][2] = { { "b", "c" }, { "e", "f" } };
    for (int c = 0; c < 2; ++c)
    {
        m_map.SetNodeText(-1, c + 1, x, texts[0][c], 0);
        m_map.SetNodeText(-1, c + 1, y, texts[1][c], 0);
    }
    Refresh();
    m_grid.SetSelectionRange(0, 1, 2, 2, 1, 0, 0, FALSE);
    m_grid.CopyToClipboard();
    SIZE_T nSize = 0;
    EXPECT_EQ("a\tb\tc\r\nd\te\tf", ReadClipboardText(&nSize));
    EXPECT_GE(nSize, (SIZE_T)std::string("a\tb\tc\r\nd\te\tf").size() + 1);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // Paste changes nothing in the tree.
    ASSERT_TRUE(WriteClipboardText(NULL, "p\tq\r\nr\ts"));
    m_grid.SetSelectionRange(0, 1, 0, 1, 1, 0, 0, FALSE);
    m_grid.PasteFromClipboard();
    EXPECT_EQ("a d", Rows());
    EXPECT_EQ(2, m_map.GetNodeCount(0));

    // A cut without a selection opens, empties and closes the clipboard.
    m_grid.ClearSelectionRanges();
    m_grid.CutToClipboard();
    EXPECT_EQ("<no text>", ReadClipboardText());
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(2, m_map.GetNodeCount(0));
}

TEST_F(HierarchyGridTest, CutTakesExactlyTheSubtreeItDeletes)
{
    m_grid.SetColumnCount(3, FALSE, -1);
    CZKNode* p = Root("P");
    CZKNode* s1 = Child(p, NULL, "S1");
    Child(p, s1, "S2");
    Root("Q");
    m_map.SetNodeText(-1, 1, p, "p1", 0);
    m_map.SetNodeText(-1, 2, s1, "s12", 0);
    m_map.SetExpanded(p, 1, 0);
    Refresh();
    ASSERT_EQ("P Q", Rows());

    // Held by another program: the message, and nothing goes.
    SelectRows(1, 2);
    {
        CClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        m_grid.CutToClipboard();
    }
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("Cannot open the Clipboard", m_boxes.Boxes()[0].text);
    EXPECT_EQ(4, m_map.GetNodeCount(0));

    // The collapsed master with its two sub-projects: three rows, every
    // column, in list order; Q, also selected, stays.
    SelectRows(1, 2);
    m_grid.CutToClipboard();
    EXPECT_EQ("P\tp1\t\r\nS1\t\ts12\r\nS2\t\t", ReadClipboardText());
    EXPECT_EQ(1, m_map.GetNodeCount(0));
    EXPECT_EQ("Q", Rows());
    EXPECT_EQ(1u, m_boxes.Boxes().size());
}

TEST_F(HierarchyGridTest, CutOfARowWithoutANodeDeletesNothing)
{
    Root("A");
    m_grid.SetRecordMode(TRUE, FALSE, -1);
    Refresh();
    ASSERT_EQ(3, m_grid.GetRowCount());
    SelectRows(2, 2);
    m_grid.CutToClipboard();
    EXPECT_EQ(1, m_map.GetNodeCount(0));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(HierarchyGridTest, TextInTheNewRecordRowStartsANodeAndKeepsTheWholeText)
{
    Root("A");
    m_grid.SetRecordMode(TRUE, FALSE, -1);
    Refresh();
    ASSERT_EQ(3, m_grid.GetRowCount());
    m_grid.SetFocus();
    m_grid.RefreshCurrentCell(2, 1, 0, 0, 0);
    PumpMessages();
    CZKGridCellObject* pCell = m_grid.GetCellObjectAt(2, 1);
    ASSERT_NE(nullptr, pCell);
    pCell->Edit(TRUE, TRUE);
    HWND hEdit = ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_EDIT);
    ASSERT_NE(nullptr, hEdit);

    // A paste brings several characters at once.
    ::SendMessage(hEdit, EM_REPLACESEL, TRUE, (LPARAM) "pasted");
    PumpMessages();
    EXPECT_EQ(2, m_map.GetNodeCount(0));
    EXPECT_EQ(4, m_grid.GetRowCount()) << "the node's row and a new-record row";
    ASSERT_NE(nullptr, m_grid.GetRowNode(2));
    HWND hRestarted = ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_EDIT);
    ASSERT_NE(nullptr, hRestarted);
    char text[64] = "";
    ::GetWindowText(hRestarted, text, sizeof(text));
    EXPECT_STREQ("pasted", text);

    ASSERT_NE(nullptr, m_grid.m_pControlCell);
    m_grid.m_pControlCell->Edit(FALSE, TRUE);
    CString stored;
    m_map.GetNodeText(-1, 1, m_grid.GetRowNode(2), stored, 0);
    EXPECT_EQ("pasted", std::string((LPCTSTR)stored));
}

TEST_F(HierarchyGridTest, ARowForgetsANodeTheMapRemoves)
{
    Root("A");
    CZKNode* b = Root("B");
    Refresh();
    ASSERT_EQ(b, m_grid.GetRowNode(2));
    // Removed behind the grid's back: the row no longer names the node,
    // whose memory the next node may take.
    m_map.DeleteNode(b, 0);
    EXPECT_EQ(nullptr, m_grid.GetRowNode(2));
    CZKNode* c = Root("C");
    (void)c;
    EXPECT_EQ(nullptr, m_grid.GetRowNode(2));
    Refresh();
    EXPECT_EQ("A C", Rows());
}

// ---- the tree cell ----

class TreeCellTest : public HierarchyGridTest
{
protected:
    // Draws row nRow's tree cell with the grid's font into a text rectangle
    // at x 10 of a 20-pixel row; returns tmMaxCharWidth.
    int Draw(CDibSurface& dib, int nRow, BOOL bLines)
    {
        CHierarchyCell* pCell = dynamic_cast<CHierarchyCell*>(m_grid.GetCellObjectAt(nRow, 0));
        EXPECT_NE(nullptr, pCell);
        if (pCell == NULL)
            return 0;
        pCell->m_bTreeLines = bLines;
        CFont* pOld = dib.DC().SelectObject(&m_grid.m_font);
        TEXTMETRIC tm;
        dib.DC().GetTextMetrics(&tm);
        RECT rcFrame = { 10, 0, 300, 20 };
        RECT rcText = rcFrame;
        pCell->DrawText(&dib.DC(), nRow, 0, &rcFrame, &rcText);
        dib.DC().SelectObject(pOld);
        pCell->m_bTreeLines = FALSE;
        return tm.tmMaxCharWidth;
    }
};

TEST_F(TreeCellTest, BoxesAndLinesByPixels)
{
    CZKNode* a = Root("A");
    CZKNode* b = Child(a, NULL, "B");
    Child(b, NULL, "C");
    Root("D");
    m_map.SetExpanded(a, 2, 0);
    m_map.SetExpanded(b, 1, 0);
    Refresh();
    ASSERT_EQ("A B D", Rows());

    const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGrey = RGB(128, 128, 128);
    struct Case
    {
        const char* pszName;
        int nRow;
        int nLevel;
        bool bBox;
        bool bPlus;
    };
    const Case cases[] = {
        { "expanded root", 1, 0, true, false },
        { "collapsed child", 2, 1, true, true },
        { "root without children", 3, 0, false, false },
    };
    for (const Case& c : cases)
    {
        CDibSurface dib(320, 20);
        int cw = Draw(dib, c.nRow, FALSE);
        int x0 = 10 + cw * c.nLevel + 2, y0 = 5;
        RECT rcBox = { x0, y0, x0 + 9, y0 + 9 };
        if (!c.bBox)
        {
            EXPECT_EQ(0, dib.Count(rcBox, kBlack)) << c.pszName;
            continue;
        }
        EXPECT_EQ(kBlack, dib.Pixel(x0, y0)) << c.pszName;
        EXPECT_EQ(kBlack, dib.Pixel(x0 + 8, y0 + 8)) << c.pszName;
        EXPECT_EQ(kWhite, dib.Pixel(x0 + 1, y0 + 1)) << c.pszName;
        EXPECT_EQ(kBlack, dib.Pixel(x0 + 2, y0 + 4)) << c.pszName << ": the bar";
        EXPECT_EQ(c.bPlus ? kBlack : kWhite, dib.Pixel(x0 + 4, y0 + 2)) << c.pszName << ": the upright";
        // Nothing of the box left of its place: the indentation is the level's.
        RECT rcBefore = { 10, 0, x0, 20 };
        EXPECT_EQ(0, dib.Count(rcBefore, kBlack)) << c.pszName;
    }

    // Dotted lines: a vertical one through the row, a stub towards the text.
    CDibSurface dib(320, 20);
    int cw = Draw(dib, 3, TRUE);
    (void)cw;
    int x0 = 12, y0 = 5;
    RECT rcVert = { x0 + 4, 0, x0 + 5, 20 };
    RECT rcStub = { x0 + 5, y0 + 4, x0 + 19, y0 + 5 };
    RECT rcBeside = { x0, 0, x0 + 4, 20 };
    EXPECT_GE(dib.Count(rcVert, kGrey), 8);
    EXPECT_GE(dib.Count(rcVert, kWhite), 8);
    EXPECT_GE(dib.Count(rcStub, kGrey), 6);
    EXPECT_EQ(0, dib.Count(rcBeside, kGrey));
}

TEST_F(TreeCellTest, AClickOnTheBoxTogglesTheNode)
{
    CZKNode* a = Root("A");
    Child(a, NULL, "A1");
    Root("B");
    m_map.SetExpanded(a, 2, 0);
    Refresh();
    ASSERT_EQ("A A1 B", Rows());
    CHierarchyCell* pCell = dynamic_cast<CHierarchyCell*>(m_grid.GetCellObjectAt(1, 0));
    ASSERT_NE(nullptr, pCell);
    RECT rcBox;
    pCell->GetBoxRect(&rcBox);
    POINT pt = { rcBox.left + 4, rcBox.top + 4 };
    m_grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    m_grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    PumpMessages();
    ASSERT_EQ(1u, m_grid.m_codes.size());
    EXPECT_EQ(1, m_grid.m_codes[0]);
    EXPECT_EQ("A B", Rows());

    // Beside the box the press is an ordinary cell click.
    POINT ptText = CellCentre(2, 0);
    m_grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptText.x, ptText.y));
    m_grid.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptText.x, ptText.y));
    PumpMessages();
    EXPECT_EQ(1u, m_grid.m_codes.size());
    EXPECT_EQ(2, m_grid.GetCurrentRow());
    EXPECT_EQ("A B", Rows());
}
TEST_F(TreeCellTest, TheEditorCoversOnlyTheText)
{
    CZKNode* a = Root("A");
    Child(a, NULL, "A1");
    m_map.SetExpanded(a, 2, 0);
    Refresh();
    m_grid.SetFocus();
    m_grid.RefreshCurrentCell(2, 0, 0, 0, 0);
    PumpMessages();
    CHierarchyCell* pCell = dynamic_cast<CHierarchyCell*>(m_grid.GetCellObjectAt(2, 0));
    ASSERT_NE(nullptr, pCell);
    // Shown also in edit mode 0.
    pCell->m_nEditMode = 0;
    pCell->Edit(TRUE, TRUE);
    HWND hEdit = ::GetDlgItem(m_grid.m_hWnd, IDC_ZK_CELL_EDIT);
    ASSERT_NE(nullptr, hEdit);
    EXPECT_TRUE(::IsWindowVisible(hEdit));
    RECT rcEdit;
    ::GetWindowRect(hEdit, &rcEdit);
    m_grid.ScreenToClient(&rcEdit);
    RECT rcCell = m_grid.GetCellRect(2, 0);
    EXPECT_EQ(rcCell.left + 2 + pCell->m_nCharWidth * 1 + 20, rcEdit.left);
    EXPECT_GT(pCell->m_nCharWidth, 0);
    pCell->Edit(FALSE, TRUE);
}
}
