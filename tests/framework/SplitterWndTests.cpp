// The static splitter: panes created in place, found by position, and laid
// out side by side at their ideal sizes with the last row and column taking
// the rest.

#include "framework/ui/Gui.h"
#include <gtest/gtest.h>

namespace
{
class CPaneView : public CView
{
    DECLARE_DYNCREATE(CPaneView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPaneView, CView)

class CSplitFrame : public CFrameWnd
{
public:
    CSplitterWnd m_splitter;
    // Must be set before Create, which calls OnCreateClient. Off by default because the fixture
    // builds its own splitter afterwards.
    BOOL m_bSplitClient = FALSE;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        if (!m_bSplitClient)
            return CFrameWnd::OnCreateClient(lpcs, pContext);
        // The grid has to exist before views can be put in it. The first step that fails ends the
        // chain and the FALSE makes the frame's creation fail.
        return m_splitter.CreateStatic(this, 1, 2) &&
               m_splitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(100, 100), pContext) &&
               m_splitter.CreateView(0, 1, pContext->m_pNewViewClass, CSize(100, 100), pContext);
    }
};

class SplitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CSplitFrame;
        ASSERT_TRUE(m_pFrame->Create(NULL, "Split", WS_POPUP, CRect(0, 0, 400, 300), NULL, NULL, 0, NULL));
        ASSERT_TRUE(m_pFrame->m_splitter.CreateStatic(m_pFrame, 2, 3));
        // Gives the splitter a known size, from which the layout test's right and bottom edges of
        // 400 and 300 come.
        m_pFrame->m_splitter.MoveWindow(0, 0, 400, 300);
    }
    void TearDown() override
    {
        if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
    }
    CSplitFrame* m_pFrame = NULL;
};
} // namespace

TEST_F(SplitterTest, Panes_AreFoundByPositionAndKnowTheirPlace)
{
    CSplitterWnd& splitter = m_pFrame->m_splitter;
    EXPECT_EQ(2, splitter.GetRowCount());
    EXPECT_EQ(3, splitter.GetColumnCount());
    CCreateContext context;
    ASSERT_TRUE(splitter.CreateView(1, 2, RUNTIME_CLASS(CPaneView), CSize(100, 80), &context));
    CWnd* pPane = splitter.GetPane(1, 2);
    ASSERT_NE(nullptr, pPane);
    EXPECT_NE(nullptr, dynamic_cast<CPaneView*>(pPane));
    // IDs run 16 to a row, so row 1, column 2 is 18 past the first pane's.
    EXPECT_EQ(AFX_IDW_PANE_FIRST + 16 + 2, ::GetDlgCtrlID(pPane->m_hWnd));
    // Starts at a value no pane has, so the checks below prove that IsChildPane filled in both.
    int nRow = -1;
    int nCol = -1;
    EXPECT_TRUE(splitter.IsChildPane(pPane, &nRow, &nCol));
    EXPECT_EQ(1, nRow);
    EXPECT_EQ(2, nCol);

    struct Case
    {
        const char* name;
        int row;
        int col;
    } empty[] = { { "no view there yet", 0, 0 }, { "row past the end", 2, 0 }, { "negative column", 0, -1 } };
    for (const Case& c : empty)
        EXPECT_EQ(nullptr, splitter.GetPane(c.row, c.col)) << c.name;
    // The frame is no pane; a second view in an occupied pane is refused.
    EXPECT_FALSE(splitter.IsChildPane(m_pFrame, &nRow, &nCol));
    EXPECT_FALSE(splitter.IsChildPane(NULL, &nRow, &nCol));
    // The pane is taken in the first call; in the second, row 2 is past the last of two rows.
    EXPECT_FALSE(splitter.CreateView(1, 2, RUNTIME_CLASS(CPaneView), CSize(10, 10), &context));
    EXPECT_FALSE(splitter.CreateView(2, 0, RUNTIME_CLASS(CPaneView), CSize(10, 10), &context));
}

TEST_F(SplitterTest, Layout_GivesIdealSizesAndTheRestToTheLastRowAndColumn)
{
    CSplitterWnd& splitter = m_pFrame->m_splitter;
    CCreateContext context;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            ASSERT_TRUE(splitter.CreateView(r, c, RUNTIME_CLASS(CPaneView), CSize(100, 120), &context));
    // Overrides the width of 100 that column 1 got from its views, so it must follow their
    // creation. RecalcLayout then applies it.
    splitter.SetColumnInfo(1, 150, 0);
    splitter.RecalcLayout();
    const int gap = CSplitterWnd::SPLITTER_GAP;
    // Column 1 starts after column 0 and a gap, and ends 150 further on, at 250 + gap. Column 2
    // starts one more gap along and, instead of its ideal 100, runs to the edge at 400; row 1
    // likewise runs to 300.
    struct Case
    {
        int row;
        int col;
        CRect rect;
    } cases[] = {
        { 0, 0, CRect(0, 0, 100, 120) },
        { 0, 1, CRect(100 + gap, 0, 250 + gap, 120) },
        { 1, 2, CRect(250 + 2 * gap, 120 + gap, 400, 300) },
    };
    for (const Case& c : cases)
    {
        CRect rc;
        splitter.GetPane(c.row, c.col)->GetWindowRect(&rc);
        // Pane positions come in screen coordinates, while the expected ones are relative to the
        // splitter.
        splitter.ScreenToClient(&rc);
        EXPECT_EQ(c.rect, rc) << c.row << "," << c.col;
    }
}

TEST(SplitterCreation, RefusesNoParentAndPaneCountsOutOfRange)
{
    CSplitterWnd orphan;
    EXPECT_FALSE(orphan.CreateStatic(NULL, 1, 1));
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "Split", WS_POPUP, CRect(0, 0, 100, 100), NULL, NULL, 0, NULL));
    // The values just outside the accepted range on either side, for rows and then for columns.
    // The limit of 16 matches the step between rows in the pane IDs.
    const int counts[][2] = { { 0, 1 }, { 1, 0 }, { 17, 1 }, { 1, 17 } };
    for (const auto& count : counts)
    {
        // A new splitter for each pair, with a valid parent, so only the count can be the reason
        // for refusal.
        CSplitterWnd splitter;
        EXPECT_FALSE(splitter.CreateStatic(pFrame, count[0], count[1])) << count[0] << "x" << count[1];
    }
    pFrame->DestroyWindow();
}

TEST(SplitterInAFrame, FirstPaneBecomesTheFramesActiveView)
{
    CSplitFrame* pFrame = new CSplitFrame;
    // Makes Create build two panes through OnCreateClient, using the view class from the context.
    pFrame->m_bSplitClient = TRUE;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CPaneView);
    ASSERT_TRUE(pFrame->Create(NULL, "Split", WS_POPUP, CRect(0, 0, 300, 200), NULL, NULL, 0, &context));
    pFrame->InitialUpdateFrame(NULL, FALSE);
    // No view was activated by hand: InitialUpdateFrame picked the pane at row 0, column 0.
    EXPECT_EQ(pFrame->m_splitter.GetPane(0, 0), pFrame->GetActiveView());
    // The frame lays its client out: the splitter fills it.
    pFrame->RecalcLayout();
    CRect client;
    CRect split;
    pFrame->GetClientRect(&client);
    pFrame->m_splitter.GetClientRect(&split);
    EXPECT_EQ(client.Size(), split.Size());
    pFrame->DestroyWindow();
}
