/*
 * Checks the tree operations of CZKHierarchyMap and its hierarchy sheet: changing the list of
 * nodes, walking it whole or by what is visible, storing and reloading it, and telling listeners
 * before nodes go. Tree builds a map and prints its list with a dot per level, so that a test case
 * is a change and the text expected after it. DocumentWithNodes composes documents by hand, with
 * parents given as row ids. The nodes form one list with parent links, and a node's values are the
 * cells of the row that its m_nRowId names.
 */
#include "grid/data/Sheet.h"
#include "grid/data/ZKDateTime.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/data/ZKHierarchySheet.h"
#include "grid/data/ZKNode.h"

#include "tests/support/ArchiveBytes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
const int kNameCol = 1;

// A map with one hierarchy sheet; nodes are named by their text in column 1.
class Tree
{
public:
    // A new map starts with a plain sheet, on which AddNode returns NULL. That sheet is deleted
    // first, so that the hierarchy sheet made by AddSheet becomes sheet 0.
    Tree()
    {
        map.DeleteAll();
        map.AddSheet("Sheet1", 0);
    }

    // Appends a node at a level; the list is built in pre-order.
    CZKNode* Add(const char* name, int level)
    {
        // AddNode appends a root. Indent puts it under the node above, which may be too deep, and
        // Outdent then lifts it a level at a time. For C2 of the sample the node above is G1 at
        // level 2, so C2 goes to level 3 and is outdented twice to reach 1. Since the new node is
        // last, it has no later siblings for Outdent to adopt. A level more than one below the
        // node above cannot be reached.
        CZKNode* node = map.AddNode(0);
        if (level > 0)
            map.Indent(node, 0);
        while (map.GetLevel(node, 0) > level)
            map.Outdent(node, 0);
        map.SetNodeText(-1, kNameCol, node, name, 0);
        // The pointer is borrowed from the sheet. An entry stays here when its node is deleted and
        // must not be used after that, and a second node of the same name replaces the first.
        nodes[name] = node;
        return node;
    }

    // at() throws for a name that was not added, where the map's own operator[] would insert a
    // NULL node.
    CZKNode* operator[](const char* name) { return nodes.at(name); }

    std::string Name(CZKNode* node)
    {
        CString text;
        // Row -1 with a node given means the row of that node. A node without text shows as "?",
        // which keeps it countable in the printed list.
        map.GetNodeText(-1, kNameCol, node, text, 0);
        return text.IsEmpty() ? "?" : (LPCTSTR)text;
    }

    // Every node in list order, a dot per level: "R1 .C1 ..G1".
    std::string All()
    {
        std::string out;
        for (CZKNode* node = map.GetNextNode(NULL, 0); node != NULL; node = map.GetNextNode(node, 0))
            out += Entry(node);
        return Trim(out);
    }

    std::string Visible()
    {
        std::string out;
        // The limit ends a walk that would go round in circles, so that it shows up as a wrong
        // string and not as a test that hangs.
        int steps = 0;
        for (CZKNode* node = map.GetNextVisibleNode(NULL, 0); node != NULL && steps < 1000;
             node = map.GetNextVisibleNode(node, 0), steps++)
            out += Entry(node);
        return Trim(out);
    }

    CZKHierarchySheet* Sheet() { return map.GetHierarchySheet(0); }

    CZKHierarchyMap map;
    std::map<std::string, CZKNode*> nodes;

private:
    std::string Entry(CZKNode* node)
    {
        return std::string((size_t)map.GetLevel(node, 0), '.') + Name(node) + " ";
    }
    // Takes off the space after the last entry. An empty list gives an empty string, on which
    // pop_back must not be called.
    static std::string Trim(std::string s)
    {
        if (!s.empty())
            s.pop_back();
        return s;
    }
};

// R1
//   C1
//     G1
//   C2
// R2
void MakeSample(Tree& t)
{
    t.Add("R1", 0);
    t.Add("C1", 1);
    t.Add("G1", 2);
    t.Add("C2", 1);
    t.Add("R2", 0);
}

// What All prints after MakeSample, and so also the expected list for operations that must change
// nothing.
const char kSample[] = "R1 .C1 ..G1 .C2 R2";

Bytes DocumentOf(CObject* root)
{
    return StoreBytes([&](CArchive& ar) { ar.WriteObject(root); });
}

// Stores the map as a whole document and reads it into a second one, which the caller owns. The
// two share no nodes, so they are compared by row id, text or bytes.
std::unique_ptr<CZKHierarchyMap> Reload(CZKHierarchyMap& map)
{
    Bytes bytes = DocumentOf(&map);
    CObject* root = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { root = ar.ReadOwnedObject(RUNTIME_CLASS(CZKHierarchyMap)); });
    return std::unique_ptr<CZKHierarchyMap>(static_cast<CZKHierarchyMap*>(root));
}

// A document whose one sheet has the given nodes: {parent row id, expanded,
// row id} each, and no cells.
Bytes DocumentWithNodes(std::initializer_list<std::initializer_list<int>> nodes)
{
    ByteComposer b;
    // Version 0 of the map body ends with the sheet names, so no grid settings follow them at the
    // bottom.
    b.NewClass(0, "CZKHierarchyMap").Word(0).Byte(1).Int(0);
    b.Word(1).NewClass(0, "CZKHierarchySheet").Word(0).Str("S");
    b.Word(0).Str("").Word(0).Str("").Str("").Str("").Str("").Str("").Int(0);
    b.Str("").Int(0).Byte(0).Byte(0).Int(0).Str("");
    for (int i = 0; i < 5; i++)
        b.Word(0);
    b.Int(0).Byte(0).Byte(0).Int(0).Int(0).Int(0);
    b.Word((unsigned)nodes.size());
    bool first = true;
    for (const auto& n : nodes)
    {
        // The archive names a class once and refers to it by index later. Map class, map, sheet
        // class and sheet take indexes 1 to 4, so the node class is 5 and its later tags are
        // 0x8000 | 5. The nodes themselves get indexes after that, which does not change this tag.
        if (first)
            b.NewClass(0, "CZKNode");
        else
            b.Word(0x8005);
        first = false;
        for (int v : n)
            b.Int(v);
    }
    return b.Word(1).Str("S");
}

std::unique_ptr<CZKHierarchyMap> LoadMap(const Bytes& bytes)
{
    CObject* root = NULL;
    LoadBytes(bytes, [&](CArchive& ar) { root = ar.ReadOwnedObject(RUNTIME_CLASS(CZKHierarchyMap)); });
    return std::unique_ptr<CZKHierarchyMap>(static_cast<CZKHierarchyMap*>(root));
}
}

TEST(HierarchySheet, NodeOperations)
{
    struct Case
    {
        const char* name;
        std::function<void(Tree&)> op;
        const char* all;
        const char* visible;    // NULL: as all
    };
    // MoveNodes and CopyNodes take the first and last node of a range and the node to put it
    // before, where NULL means the end. The range brings its descendants along and becomes a
    // sibling of the target: R2 put before C1 gets level 1, and a range put at the end gets level
    // 0. InsertNode takes a parent and the node to insert after, where NULL or the parent itself
    // makes the new node the first child. SetExpanded collapses for 0 and 1, expands for 2 and
    // toggles for 3.
    const Case cases[] = {
        { "nothing", [](Tree&) {}, kSample, NULL },
        // The node above C2 is G1, a descendant of its previous sibling.
        { "Indent C2", [](Tree& t) { t.map.Indent(t["C2"], 0); }, "R1 .C1 ..G1 ...C2 R2", NULL },
        { "Indent C1 under its parent", [](Tree& t) { t.map.Indent(t["C1"], 0); }, kSample, NULL },
        { "Indent R2", [](Tree& t) { t.map.Indent(t["R2"], 0); }, "R1 .C1 ..G1 .C2 ..R2", NULL },
        { "Outdent G1", [](Tree& t) { t.map.Outdent(t["G1"], 0); }, "R1 .C1 .G1 .C2 R2", NULL },
        { "Outdent C1 adopts C2", [](Tree& t) { t.map.Outdent(t["C1"], 0); }, "R1 C1 .G1 .C2 R2", NULL },
        { "Outdent a root", [](Tree& t) { t.map.Outdent(t["R1"], 0); }, kSample, NULL },
        { "collapse R1", [](Tree& t) { t.map.SetExpanded(t["R1"], 1, 0); }, kSample, "R1 R2" },
        { "collapse C1", [](Tree& t) { t.map.SetExpanded(t["C1"], 0, 0); }, kSample, "R1 .C1 .C2 R2" },
        { "collapse C1, then R1, expand R1",
          [](Tree& t) {
              // C1 keeps its own state while R1 is closed, so opening R1 again shows C1 and C2 but
              // not G1.
              t.map.SetExpanded(t["C1"], 0, 0);
              t.map.SetExpanded(t["R1"], 3, 0);
              t.map.SetExpanded(t["R1"], 2, 0);
          },
          kSample, "R1 .C1 .C2 R2" },
        { "toggle twice", [](Tree& t) { t.map.SetExpanded(t["R1"], 3, 0); t.map.SetExpanded(t["R1"], 3, 0); },
          kSample, NULL },
        { "how 4 does nothing", [](Tree& t) { t.map.SetExpanded(t["R1"], 4, 0); }, kSample, NULL },
        { "move C1 before R2", [](Tree& t) { t.map.MoveNodes(t["C1"], t["C1"], t["R2"], 0); },
          "R1 .C2 C1 .G1 R2", NULL },
        { "move C1 to C2 to the end", [](Tree& t) { t.map.MoveNodes(t["C1"], t["C2"], NULL, 0); },
          "R1 R2 C1 .G1 C2", NULL },
        { "move R2 before C1", [](Tree& t) { t.map.MoveNodes(t["R2"], t["R2"], t["C1"], 0); },
          "R1 .R2 .C1 ..G1 .C2", NULL },
        { "move onto a node inside the range", [](Tree& t) { t.map.MoveNodes(t["R1"], t["R1"], t["G1"], 0); },
          kSample, NULL },
        { "move onto itself", [](Tree& t) { t.map.MoveNodes(t["C1"], t["C1"], t["C1"], 0); }, kSample, NULL },
        { "copy C1 before R2", [](Tree& t) { t.map.CopyNodes(t["C1"], t["C1"], t["R2"], 0); },
          "R1 .C1 ..G1 .C2 C1 .G1 R2", NULL },
        { "copy R1 before G1", [](Tree& t) { t.map.CopyNodes(t["R1"], t["R1"], t["G1"], 0); },
          "R1 .C1 ..R1 ...C1 ....G1 ...C2 ..G1 .C2 R2", NULL },
        { "delete C1", [](Tree& t) { t.map.DeleteNode(t["C1"], 0); }, "R1 .C2 R2", NULL },
        { "delete R1", [](Tree& t) { t.map.DeleteNode(t["R1"], 0); }, "R2", NULL },
        { "insert under R1 after G1",
          [](Tree& t) { t.map.SetNodeText(-1, kNameCol, t.map.InsertNode(t["R1"], t["G1"], 0), "N", 0); },
          "R1 .C1 ..G1 .N .C2 R2", NULL },
        { "insert as R1's first child",
          [](Tree& t) { t.map.SetNodeText(-1, kNameCol, t.map.InsertNode(t["R1"], NULL, 0), "N", 0); },
          "R1 .N .C1 ..G1 .C2 R2", NULL },
        { "insert before C1 as the grid does",
          [](Tree& t) { t.map.SetNodeText(-1, kNameCol, t.map.InsertNode(t["R1"], t["R1"], 0), "N", 0); },
          "R1 .N .C1 ..G1 .C2 R2", NULL },
        { "insert at the head",
          [](Tree& t) { t.map.SetNodeText(-1, kNameCol, t.map.InsertNode(NULL, NULL, 0), "N", 0); },
          "N R1 .C1 ..G1 .C2 R2", NULL },
        { "insert a root after C2",
          [](Tree& t) { t.map.SetNodeText(-1, kNameCol, t.map.InsertNode(NULL, t["C2"], 0), "N", 0); },
          "R1 .C1 ..G1 .C2 N R2", NULL },
        { "insert under a parent, after a node before it",
          [](Tree& t) { EXPECT_EQ(nullptr, t.map.InsertNode(t["C2"], t["C1"], 0)); }, kSample, NULL },
        { "add", [](Tree& t) { t.map.SetNodeText(-1, kNameCol, t.map.AddNode(0), "N", 0); },
          "R1 .C1 ..G1 .C2 R2 N", NULL },
    };
    for (const Case& c : cases)
    {
        // A fresh tree for each case, because the operations change the list and can free nodes
        // that the name table points to.
        Tree t;
        MakeSample(t);
        c.op(t);
        const std::string visible = c.visible != NULL ? c.visible : c.all;
        EXPECT_EQ(c.all, t.All()) << c.name;
        EXPECT_EQ(visible, t.Visible()) << c.name;
        // Entries are separated by one space, so "R1 .C1 .C2 R2" has 3 spaces and 4 nodes. This
        // checks the sheet's count against the walk.
        EXPECT_EQ((int)std::count(visible.begin(), visible.end(), ' ') + 1, t.map.GetVisibleNodeCount(0))
            << c.name;
    }
}

TEST(HierarchySheet, Queries)
{
    Tree t;
    MakeSample(t);
    CZKHierarchyMap& m = t.map;
    EXPECT_EQ(5, m.GetNodeCount(0));
    EXPECT_TRUE(m.HasChildren(t["R1"], 0));
    EXPECT_TRUE(m.HasChildren(t["C1"], 0));
    EXPECT_FALSE(m.HasChildren(t["C2"], 0));
    EXPECT_FALSE(m.HasChildren(NULL, 0));
    EXPECT_TRUE(m.IsAncestor(t["R1"], t["G1"], 0));
    EXPECT_FALSE(m.IsAncestor(t["G1"], t["G1"], 0));
    EXPECT_FALSE(m.IsAncestor(t["C2"], t["G1"], 0));
    EXPECT_FALSE(m.CanIndent(t["R1"], 0)) << "the first node";
    EXPECT_FALSE(m.CanIndent(t["C1"], 0)) << "the node above is its parent";
    // The node above C2 is G1, which is not its parent, so there is a deeper place to go.
    EXPECT_TRUE(m.CanIndent(t["C2"], 0));
    EXPECT_TRUE(m.CanOutdent(t["G1"], 0));
    EXPECT_FALSE(m.CanOutdent(t["R2"], 0));
    EXPECT_EQ(t["C1"], m.GetParentNode(t["G1"], 0));
    EXPECT_EQ(t["G1"], m.GetPrevNode(t["C2"], 0));
    EXPECT_EQ(nullptr, m.GetPrevNode(t["R1"], 0));
    // The next sibling skips the descendants: G1 stands between C1 and C2 in the list.
    EXPECT_EQ(t["C2"], t.Sheet()->GetNextSibling(t["C1"]));
    EXPECT_EQ(nullptr, t.Sheet()->GetNextSibling(t["C2"]));

    m.SetExpanded(t["C1"], 0, 0);
    EXPECT_FALSE(m.IsExpanded(t["C1"], 0));
    EXPECT_FALSE(t.Sheet()->IsVisible(t["G1"]));
    EXPECT_TRUE(t.Sheet()->IsVisible(t["C1"])) << "its own state does not matter";
    EXPECT_EQ(t["C2"], m.GetNextVisibleNode(t["G1"], 0)) << "from a hidden node";
    EXPECT_EQ(t["C1"], m.GetPrevVisibleNode(t["C2"], 0));
    EXPECT_EQ(t["R1"], m.GetPrevVisibleNode(t["G1"], 0)) << "climbs to C1, then the node before";
    // NULL is no starting point for going backwards, whereas GetNextVisibleNode takes it as a
    // request for the first node.
    EXPECT_EQ(nullptr, m.GetPrevVisibleNode(NULL, 0));
    EXPECT_EQ(t["G1"], m.GetNextNode(t["C1"], 0)) << "the list still reaches hidden nodes";
}

TEST(HierarchySheet, EmptySheet)
{
    Tree t;
    EXPECT_EQ(nullptr, t.map.GetNextNode(NULL, 0));
    EXPECT_EQ(nullptr, t.map.GetNextVisibleNode(NULL, 0));
    EXPECT_EQ(0, t.map.GetNodeCount(0));
    EXPECT_EQ(0, t.map.GetVisibleNodeCount(0));
}

TEST(HierarchySheet, NodesNotInTheListAreIgnored)
{
    Tree t;
    MakeSample(t);
    // Lives on the stack and claims R1 as its parent. The sheet must find out that it is not in
    // the list, and not trust the parent link, which would give level 1 where 0 is expected.
    CZKNode stranger;
    stranger.m_pParent = t["R1"];
    EXPECT_EQ(0, t.map.GetLevel(&stranger, 0));
    EXPECT_FALSE(t.map.IsExpanded(&stranger, 0));
    EXPECT_EQ(nullptr, t.map.GetNextNode(&stranger, 0));
    EXPECT_EQ(nullptr, t.map.GetParentNode(&stranger, 0));
    // Without the check for membership this would try to free an object on the stack.
    t.map.DeleteNode(&stranger, 0);
    t.map.MoveNodes(&stranger, &stranger, NULL, 0);
    // An unknown target must stop the move. It must not be taken for NULL, which would send C1 to
    // the end.
    t.map.MoveNodes(t["C1"], t["C1"], &stranger, 0);
    t.map.Indent(&stranger, 0);
    t.map.SetNodeText(-1, kNameCol, &stranger, "x", 0);
    EXPECT_EQ(kSample, t.All());
    EXPECT_EQ(nullptr, t.map.InsertNode(&stranger, NULL, 0));
}

TEST(HierarchySheet, NodeValuesLiveInTheRowsCells)
{
    Tree t;
    CZKNode* node = t.Add("A", 0);
    t.map.SetNodeInt(-1, 2, node, 17, 0);
    t.map.SetNodeFloat(-1, 3, node, 1.5, 0);
    CZKDateTime when;
    when.m_nYear = 1996;
    t.map.SetNodeTime(-1, 4, node, when, 0);

    int n = 0;
    // The same cell is reached here by the row id alone, without the node. Below, GetCellText
    // finds the node's name through the plain cell interface.
    t.map.GetNodeInt(node->m_nRowId, 2, NULL, n, 0);
    EXPECT_EQ(17, n);
    double d = 0;
    t.map.GetNodeFloat(-1, 3, node, d, 0);
    EXPECT_EQ(1.5, d);
    CZKDateTime back;
    t.map.GetNodeTime(-1, 4, node, back, 0);
    EXPECT_EQ(1996, back.m_nYear);
    CString text;
    t.map.GetCellText(node->m_nRowId, kNameCol, text, 0);
    EXPECT_EQ("A", text);
}

TEST(HierarchySheet, NewNode_RowIdIsAboveEveryRowAndEveryNode)
{
    // Nodes made before any cell of the first is written get rows of their own.
    Tree t;
    // No cells exist yet, so the highest used row is 0 throughout. The ids still go 1, 2, 3
    // because the ids of existing nodes count too.
    CZKNode* a = t.map.AddNode(0);
    CZKNode* b = t.map.AddNode(0);
    // Goes to the head of the list but still gets the highest id: ids follow creation and not
    // position.
    CZKNode* c = t.map.InsertNode(NULL, NULL, 0);
    EXPECT_EQ(1, a->m_nRowId);
    EXPECT_EQ(2, b->m_nRowId);
    EXPECT_EQ(3, c->m_nRowId);
    // A cell in row 10 pushes the next id to 11, past the 3 nodes, so that the new node does not
    // take over cells already written.
    t.map.SetCellText(10, 1, "far", 0);
    EXPECT_EQ(11, t.map.AddNode(0)->m_nRowId);
}

TEST(HierarchySheet, CopyNodeList_GivesEveryCopyARowOfItsOwn)
{
    Tree t;
    CZKNode* master = t.map.AddNode(0);
    CZKNode* empty1 = t.map.AddNode(0);
    CZKNode* empty2 = t.map.AddNode(0);
    t.map.Indent(empty1, 0);
    // The node above is empty1 at level 1, so Indent puts empty2 at level 2 and Outdent brings it
    // back to 1, beside empty1.
    t.map.Indent(empty2, 0);
    t.map.Outdent(empty2, 0);
    ASSERT_EQ("? .? .?", t.All());
    t.map.CopyNodes(master, master, NULL, 0);
    std::map<int, int> rows;
    // Counts the nodes per row id. Three nodes and their three copies must give six keys, even
    // though none of them has a cell to mark its row as used.
    for (CZKNode* n = t.map.GetNextNode(NULL, 0); n != NULL; n = t.map.GetNextNode(n, 0))
        rows[n->m_nRowId]++;
    EXPECT_EQ(6u, rows.size()) << "no two nodes share a row";
}

TEST(HierarchySheet, CopiedNodesCarryCopiesOfTheirCells)
{
    Tree t;
    MakeSample(t);
    t.map.SetNodeText(-1, 2, t["G1"], "detail", 0);
    t.map.CopyNodes(t["C1"], t["C1"], t["R2"], 0);
    // The copies of C1 and G1 were put directly before R2, so the node before R2 is the copy of
    // G1.
    CZKNode* copy = t.map.GetPrevNode(t["R2"], 0);
    ASSERT_EQ("G1", t.Name(copy));
    EXPECT_NE(t["G1"]->m_nRowId, copy->m_nRowId);
    CString text;
    t.map.GetNodeText(-1, 2, copy, text, 0);
    EXPECT_EQ("detail", text);
    t.map.SetNodeText(-1, 2, copy, "changed", 0);
    t.map.GetNodeText(-1, 2, t["G1"], text, 0);
    EXPECT_EQ("detail", text) << "the copy has cells of its own";
}

TEST(HierarchySheet, Outdent_KeepsLaterSiblingsUnderTheNode)
{
    Tree t;
    t.Add("P", 0);
    t.Add("A", 1);
    t.Add("X", 2);
    t.Add("B", 1);
    t.Add("Y", 2);
    t.Add("C", 1);
    t.Add("Q", 0);
    std::string rowsBefore;
    for (CZKNode* n = t.map.GetNextNode(NULL, 0); n != NULL; n = t.map.GetNextNode(n, 0))
        rowsBefore += std::to_string(n->m_nRowId) + ",";

    // B and C follow A in the list and would still belong to P once A is a root. They become
    // children of A instead, and Y stays under B, so parent links change but the order of the
    // nodes does not.
    t.map.Outdent(t["A"], 0);
    EXPECT_EQ("P A .X .B ..Y .C Q", t.All());
    std::string rowsAfter;
    for (CZKNode* n = t.map.GetNextNode(NULL, 0); n != NULL; n = t.map.GetNextNode(n, 0))
        rowsAfter += std::to_string(n->m_nRowId) + ",";
    EXPECT_EQ(rowsBefore, rowsAfter) << "the row order stays";
    EXPECT_FALSE(t.map.HasChildren(t["P"], 0));
    EXPECT_EQ(t["A"], t.map.GetParentNode(t["C"], 0));

    // The list is still a pre-order: collapsing A hides all that came under it.
    t.map.SetExpanded(t["A"], 0, 0);
    EXPECT_EQ("P A Q", t.Visible());
}

TEST(HierarchySheet, ReloadKeepsParentsFlagsAndRows)
{
    Tree t;
    MakeSample(t);
    t.map.SetExpanded(t["C1"], 0, 0);
    std::unique_ptr<CZKHierarchyMap> read = Reload(t.map);
    // Used for its printing functions. CopyFrom fills its map from the one just read, so the
    // checks below cover reading and copying together.
    Tree view;
    view.map.CopyFrom(read.get());
    // The nodes did not come through Add, so the name table is filled from the texts in the cells.
    for (CZKNode* n = view.map.GetNextNode(NULL, 0); n != NULL; n = view.map.GetNextNode(n, 0))
        view.nodes[view.Name(n)] = n;
    EXPECT_EQ(kSample, view.All());
    EXPECT_EQ("R1 .C1 .C2 R2", view.Visible());
    EXPECT_EQ(t["G1"]->m_nRowId, view["G1"]->m_nRowId);
    // Byte equality also covers what the printed lists do not show, such as the row ids of the
    // other nodes.
    EXPECT_EQ(DocumentOf(&t.map), DocumentOf(&view.map));
}

TEST(HierarchySheet, Relink_StoredParentsResolveToTheFirstEarlierNodeOfThatRow)
{
    struct Case
    {
        const char* name;
        Bytes document;
        const char* levels;    // the level of each node in list order
    };
    // A stored parent is a row id, looked up among the nodes read before it, and a node whose
    // parent is not found becomes a root. In the third document the first node asks for row 2,
    // which comes later, and gets level 0. The second asks for row 1 and gets level 1.
    const Case cases[] = {
        { "parent row that no node has", DocumentWithNodes({ { -1, 1, 1 }, { 9, 1, 2 } }), "0 0" },
        { "two nodes of one row: children link to the first",
          DocumentWithNodes({ { -1, 1, 7 }, { 7, 1, 8 }, { -1, 1, 7 }, { 7, 1, 9 } }), "0 1 0 1" },
        // Only an earlier node can be a parent: no cycle can be read.
        { "parent later in the list", DocumentWithNodes({ { 2, 1, 1 }, { 1, 1, 2 } }), "0 1" },
        { "its own parent", DocumentWithNodes({ { 5, 1, 5 } }), "0" },
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CZKHierarchyMap> map = LoadMap(c.document);
        std::string levels;
        for (CZKNode* n = map->GetNextNode(NULL, 0); n != NULL; n = map->GetNextNode(n, 0))
            levels += std::to_string(map->GetLevel(n, 0)) + " ";
        levels.pop_back();
        EXPECT_EQ(c.levels, levels) << c.name;
    }
    // The levels cannot show which of the two nodes of row 7 was chosen, since both are roots, so
    // the parent itself is compared.
    std::unique_ptr<CZKHierarchyMap> map =
        LoadMap(DocumentWithNodes({ { -1, 1, 7 }, { 7, 1, 8 }, { -1, 1, 7 }, { 7, 1, 9 } }));
    CZKNode* first = map->GetNextNode(NULL, 0);
    CZKNode* last = first;
    for (CZKNode* n = first; n != NULL; n = map->GetNextNode(n, 0))
        last = n;
    EXPECT_EQ(first, map->GetParentNode(last, 0)) << "the later node of row 7 is no parent";
}

TEST(HierarchySheet, VisibleWalk_AlwaysEndsOnAListThatIsNotInPreOrder)
{
    // R collapsed, X a root, Y a child of R after it: the list an earlier
    // outdent left behind. Each visible node comes once and the walk ends.
    std::unique_ptr<CZKHierarchyMap> map = LoadMap(DocumentWithNodes({ { -1, 0, 1 }, { -1, 1, 2 }, { 1, 1, 3 } }));
    int steps = 0;
    std::string rows;
    for (CZKNode* n = map->GetNextVisibleNode(NULL, 0); n != NULL && steps < 100;
         n = map->GetNextVisibleNode(n, 0), steps++)
        rows += std::to_string(n->m_nRowId);
    // Y has row 3 and is hidden because its parent R is collapsed, although X stands between them
    // in the list. Skipping only the nodes directly after R would show it.
    EXPECT_EQ("12", rows);
    EXPECT_EQ(2, map->GetVisibleNodeCount(0));

    // Deleting R takes Y with it, although Y does not follow R directly.
    map->DeleteNode(map->GetNextNode(NULL, 0), 0);
    EXPECT_EQ(1, map->GetNodeCount(0));
}

TEST(HierarchyMap, TreeOperationsOnAPlainSheetTreatItAsOutOfRange)
{
    CZKHierarchyMap map;    // starts with a plain "Sheet1"
    ASSERT_FALSE(map.GetSheetAt(0)->IsKindOf(RUNTIME_CLASS(CZKHierarchySheet)));
    EXPECT_EQ(nullptr, map.AddNode(0));
    EXPECT_EQ(nullptr, map.InsertNode(NULL, NULL, 0));
    EXPECT_EQ(0, map.GetNodeCount(0));
    EXPECT_EQ(0, map.GetVisibleNodeCount(0));
    EXPECT_EQ(nullptr, map.GetNextVisibleNode(NULL, 0));
    // A value that must survive: on a plain sheet GetNodeText leaves its output alone, while
    // GetCellText below overwrites it with the empty text of the cell. That cell also shows that
    // SetNodeText wrote nothing.
    CString text = "kept";
    map.GetNodeText(1, 1, NULL, text, 0);
    EXPECT_EQ("kept", text);
    map.SetNodeText(1, 1, NULL, "x", 0);
    map.GetCellText(1, 1, text, 0);
    EXPECT_EQ("", text);
    EXPECT_EQ(nullptr, map.AddNode(1));
    EXPECT_EQ(nullptr, map.AddNode(-1));
}

TEST(HierarchyMap, SheetsAndOverrides)
{
    CZKHierarchyMap map;
    // The plain "Sheet1" comes first, so "Tree" is sheet 1 until the insertion at 0 moves it to 2.
    // Its item data, 3, must move with it.
    map.AddSheet("Tree", 3);
    map.InsertSheet(0, "Front", 0);
    EXPECT_TRUE(map.GetSheetAt(0)->IsKindOf(RUNTIME_CLASS(CZKHierarchySheet)));
    EXPECT_TRUE(map.GetSheetAt(2)->IsKindOf(RUNTIME_CLASS(CZKHierarchySheet)));
    EXPECT_EQ("Tree", map.GetSheetAt(2)->GetName());
    EXPECT_EQ(3u, map.GetSheetItemData(2));
    EXPECT_NE(nullptr, map.AddNode(2));

    // Adds no node: the one made just above stays the only one.
    map.OnRowsAppended(1, 2);
    EXPECT_EQ(1, map.GetNodeCount(2));
    // Four different arguments show which one comes back: the last.
    EXPECT_EQ(4, map.HierarchyHookA(1, 2, 3, 4));
    EXPECT_EQ(4, map.HierarchyHookB(1, 2, 3, 4));
    EXPECT_EQ(4, map.HierarchyHookC(1, 2, 3, 4));

    map.SetCellText(1, 1, "a", 0);
    map.SetCellText(2, 1, "b", 0);
    // Moves rows 2 to 2 before row 1. No sheet is given, as this works on sheet 0.
    map.MoveFirstSheetRows(2, 2, 1);
    CString text;
    map.GetCellText(1, 1, text, 0);
    EXPECT_EQ("b", text);
}

TEST(HierarchySheet, DeepTreeNeedsNoRecursion)
{
    // A file may hold a chain of any depth: nothing may recurse along it.
    Tree t;
    const int depth = 20000;
    CZKNode* first = t.map.AddNode(0);
    CZKNode* last = first;
    for (int i = 1; i < depth; i++)
    {
        // Appended behind the deepest node and then indented under it, so node i ends at level i
        // and the last at depth - 1.
        last = t.map.AddNode(0);
        t.map.Indent(last, 0);
    }
    EXPECT_EQ(depth - 1, t.map.GetLevel(last, 0));
    EXPECT_EQ(depth, t.map.GetVisibleNodeCount(0));
    t.map.CopyNodes(first, first, NULL, 0);
    EXPECT_EQ(2 * depth, t.map.GetNodeCount(0));

    std::unique_ptr<CZKHierarchyMap> read = Reload(t.map);
    EXPECT_EQ(2 * depth, read->GetNodeCount(0));
    CZKNode* copy = read->GetNextNode(NULL, 0);
    // The original chain takes the first depth places, so depth steps from the first node lead to
    // the root of the copy.
    for (int i = 0; i < depth; i++)
        copy = read->GetNextNode(copy, 0);
    EXPECT_EQ(0, read->GetLevel(copy, 0)) << "the copy's root";
    read->DeleteNode(read->GetNextNode(NULL, 0), 0);
    EXPECT_EQ(depth, read->GetNodeCount(0));
    t.map.DeleteNode(first, 0);
    EXPECT_EQ(depth, t.map.GetNodeCount(0));
}

namespace
{
// Records the name of each node it is told of, read through the map while
// the node is still there, as a holder of node pointers would need it.
class CRecordingListener : public CZKNodeListener
{
public:
    // Keeps a reference, so the tree must outlive the calls that are made to this listener.
    explicit CRecordingListener(Tree& t) : m_tree(t) {}
    void OnNodeRemoving(CZKNode* node) override
    {
        // Name reads the node's text through the map, so this works only if the node is still in
        // the list and its cells still exist.
        m_told += (m_told.empty() ? "" : " ") + m_tree.Name(node);
    }
    Tree& m_tree;
    std::string m_told;
};
}

TEST(HierarchyMap, ListenersAreToldOfEachNodeBeforeItGoes)
{
    struct Case
    {
        const char* name;
        std::function<void(Tree&)> op;
        const char* told;
        const char* all;        // NULL: not looked at (the sheet is gone)
    };
    // A deleted node is told of before its descendants, which follow in list order. Moving and
    // copying tell nothing, since no node goes. Taking the sheet away or replacing the map's
    // contents tells of the nodes that were in it.
    const Case cases[] = {
        { "delete a parent", [](Tree& t) { t.map.DeleteNode(t["C1"], 0); }, "C1 G1", "R1 .C2 R2" },
        { "delete a root", [](Tree& t) { t.map.DeleteNode(t["R1"], 0); }, "R1 C1 G1 C2", "R2" },
        { "move", [](Tree& t) { t.map.MoveNodes(t["C1"], t["C1"], NULL, 0); }, "", "R1 .C2 R2 C1 .G1" },
        { "copy", [](Tree& t) { t.map.CopyNodes(t["C1"], t["C1"], NULL, 0); }, "", "R1 .C1 ..G1 .C2 R2 C1 .G1" },
        { "delete the sheet", [](Tree& t) { t.map.DeleteSheet(0); }, "R1 C1 G1 C2 R2", NULL },
        { "delete everything", [](Tree& t) { t.map.DeleteAll(); }, "R1 C1 G1 C2 R2", NULL },
        { "replaced by a copy", [](Tree& t) { CZKHierarchyMap other; t.map.CopyFrom(&other); },
          "R1 C1 G1 C2 R2", NULL },
    };
    for (const Case& c : cases)
    {
        Tree t;
        MakeSample(t);
        CRecordingListener listener(t);
        t.map.AddNodeListener(&listener);
        // Added a second time on purpose: the expected texts hold each name once, so a listener
        // already registered must not be told twice.
        t.map.AddNodeListener(&listener);
        c.op(t);
        EXPECT_EQ(c.told, listener.m_told) << c.name;
        if (c.all != NULL)
        {
            EXPECT_EQ(c.all, t.All()) << c.name;
        }
        // The listener is destroyed before the tree. Left registered, it would be called by the
        // map's destructor after its own end.
        t.map.RemoveNodeListener(&listener);
    }
}

TEST(HierarchyMap, ListenerIsToldWhenTheMapGoesAndNotAfterItLeft)
{
    // Both counters are declared outside the inner block, so they are still alive when the map is
    // destroyed at the end of that block.
    struct CCounter : CZKNodeListener
    {
        int n = 0;
        void OnNodeRemoving(CZKNode*) override { n++; }
    } staying, leaving;
    {
        CZKHierarchyMap map;
        map.DeleteAll();
        map.AddSheet("Tree", 0);
        map.AddNode(0);
        map.AddNode(0);
        map.AddNodeListener(&staying);
        map.AddNodeListener(&leaving);
        map.RemoveNodeListener(&leaving);
    }
    // One call for each of the two nodes, made while the map was being destroyed.
    EXPECT_EQ(2, staying.n);
    EXPECT_EQ(0, leaving.n);
}

TEST(HierarchySheet, RemoveNodes_RelinksChildrenLeftBehindToTheNearestAncestorLeft)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> removed;
        const char* all;
    };
    // A node left behind moves up to the closest ancestor that was not removed. Without C1, G1
    // goes to R1, and without R1 and C1 it has none left and becomes a root, as does C2.
    const Case cases[] = {
        { "a parent alone", { "C1" }, "R1 .G1 .C2 R2" },
        { "a root alone", { "R1" }, "C1 .G1 C2 R2" },
        { "a parent and its parent", { "R1", "C1" }, "G1 C2 R2" },
        { "a whole subtree", { "C1", "G1" }, "R1 .C2 R2" },
    };
    for (const Case& c : cases)
    {
        Tree t;
        MakeSample(t);
        CRecordingListener listener(t);
        t.map.AddNodeListener(&listener);
        // CObList holds bare pointers and frees nothing, so the nodes taken out must be deleted
        // separately below.
        CObList list;
        std::string expectedTold;
        for (const char* name : c.removed)
        {
            list.AddTail(t[name]);
            expectedTold += (expectedTold.empty() ? "" : " ") + std::string(name);
        }
        t.Sheet()->RemoveNodes(list);
        EXPECT_EQ(expectedTold, listener.m_told) << c.name;
        t.map.RemoveNodeListener(&listener);
        // The taken nodes are the caller's: once freed, nothing may lead to them.
        for (const char* name : c.removed)
            delete t[name];
        EXPECT_EQ(c.all, t.All()) << c.name;
        for (CZKNode* node = t.map.GetNextNode(NULL, 0); node != NULL; node = t.map.GetNextNode(node, 0))
        {
            // A parent link to a removed node would now point to freed memory. IsInList compares
            // the link with the nodes that remain.
            CZKNode* parent = t.map.GetParentNode(node, 0);
            EXPECT_TRUE(parent == NULL || t.Sheet()->IsInList(parent)) << c.name << ": " << t.Name(node);
        }
    }
}
