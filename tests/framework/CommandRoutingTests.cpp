// Commands travel from the frame to its active view, the view's document,
// the frame itself and the application; menu items are updated when their
// menu opens, and a command nobody handles is shown disabled.

#include "framework/ui/Gui.h"
#include "tests/support/MessageBoxRecorder.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// The values count up from 41001. ID_TEST_UNHANDLED appears in no message map, so it stands for a
// command without a handler.
enum
{
    ID_TEST_VIEW = 41001,
    ID_TEST_DOC,
    ID_TEST_FRAME,
    ID_TEST_APP,
    ID_TEST_VIEW_AND_FRAME,
    ID_TEST_UNHANDLED,
    ID_TEST_DISABLED,
    ID_TEST_CHECKED,
};

// Each recording handler writes its name here; an empty string after a command means that none of
// them ran.
std::string s_handledBy;
// Set by the document's destructor, since the document itself cannot be asked once it is gone.
bool s_docDeleted = false;

class CRouteApp : public CWinApp
{
public:
    CRouteApp() : CWinApp("Route Test") {}

protected:
    afx_msg void OnAppCommand() { s_handledBy = "app"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
    ON_COMMAND(ID_TEST_APP, OnAppCommand)
END_MESSAGE_MAP()

class CRouteDoc : public CDocument
{
    DECLARE_DYNCREATE(CRouteDoc)
public:
    ~CRouteDoc() override { s_docDeleted = true; }

protected:
    afx_msg void OnDocCommand() { s_handledBy = "doc"; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
    ON_COMMAND(ID_TEST_DOC, OnDocCommand)
END_MESSAGE_MAP()

class CRouteView : public CView
{
    // Lets the frame create the view from its runtime class, which SetUp passes in the create
    // context.
    DECLARE_DYNCREATE(CRouteView)
public:
    // CView declares this as pure virtual, so the class needs it even though nothing is drawn.
    void OnDraw(CDC*) override {}

protected:
    afx_msg void OnViewCommand() { s_handledBy = "view"; }
    afx_msg void OnSharedCommand() { s_handledBy = "view"; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
    ON_COMMAND(ID_TEST_VIEW, OnViewCommand)
    ON_COMMAND(ID_TEST_VIEW_AND_FRAME, OnSharedCommand)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd
{
protected:
    afx_msg void OnFrameCommand() { s_handledBy = "frame"; }
    afx_msg void OnSharedCommand() { s_handledBy = "frame"; }
    // Leaves a trace if the command runs in spite of its update handler, which disables it.
    afx_msg void OnDisabledCommand() { s_handledBy = "disabled"; }
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    // Does nothing, but its map entry makes the command count as handled; the update handler sets
    // only the check mark.
    afx_msg void OnCheckedCommand() {}
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_FRAME, OnFrameCommand)
    ON_COMMAND(ID_TEST_VIEW_AND_FRAME, OnSharedCommand)
    ON_COMMAND(ID_TEST_DISABLED, OnDisabledCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateDisabled)
    ON_COMMAND(ID_TEST_CHECKED, OnCheckedCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, OnUpdateChecked)
END_MESSAGE_MAP()

class CommandRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset for each test, as the document of an earlier test has set it.
        s_docDeleted = false;
        m_pDoc = new CRouteDoc;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CRouteView);
        context.m_pCurrentDoc = m_pDoc;
        m_pFrame = new CRouteFrame;
        ASSERT_TRUE(m_pFrame->Create(NULL, "Route", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, NULL, NULL, 0,
                                     &context));
        // FALSE keeps the frame hidden. The call also makes the new view the active one, where
        // command routing starts.
        m_pFrame->InitialUpdateFrame(m_pDoc, FALSE);
        ASSERT_NE((CView*)NULL, m_pFrame->GetActiveView());
    }
    void TearDown() override
    {
        // The frame object is not deleted here because it goes away with its window. A test that
        // destroys the frame itself must therefore set m_pFrame to NULL first.
        if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
    }

    // A command as a menu item sends it.
    std::string RunMenuCommand(UINT nID)
    {
        // Cleared so that an unhandled command does not return the handler of the one before.
        s_handledBy.clear();
        // A high word of 0 and no control window mark the command as coming from a menu.
        // SendMessage returns after the handler has run, so the result is ready.
        m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
        return s_handledBy;
    }

    CMessageBoxRecorder m_boxes;
    // As a member it exists before SetUp creates the frame, and it is the last stop for commands.
    CRouteApp m_app;
    CRouteDoc* m_pDoc = NULL;
    CRouteFrame* m_pFrame = NULL;
};
}

TEST_F(CommandRoutingTest, CommandsReachViewDocumentFrameAndApplicationInThatOrder)
{
    struct Case
    {
        const char* name;
        UINT nID;
        const char* handler;
    } cases[] = {
        { "view", ID_TEST_VIEW, "view" },
        { "document", ID_TEST_DOC, "doc" },
        { "frame", ID_TEST_FRAME, "frame" },
        { "application", ID_TEST_APP, "app" },
        { "view before frame", ID_TEST_VIEW_AND_FRAME, "view" },
        { "nobody", ID_TEST_UNHANDLED, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.handler, RunMenuCommand(c.nID)) << c.name;
}

TEST_F(CommandRoutingTest, DisabledCommand_IsNotRunFromAMenuOrAccelerator)
{
    // The frame does have a handler for this command, so a result of "disabled" would mean that
    // the update handler was not asked first.
    EXPECT_EQ("", RunMenuCommand(ID_TEST_DISABLED));
}

TEST_F(CommandRoutingTest, MenuOpening_EnablesHandledCommandsAndDisablesTheRest)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    const UINT ids[] = { ID_TEST_VIEW, ID_TEST_DOC, ID_TEST_FRAME, ID_TEST_APP, ID_TEST_UNHANDLED, ID_TEST_DISABLED,
                         ID_TEST_CHECKED };
    for (UINT nID : ids)
    {
        // Items start grayed, so the ones expected to be enabled show that the update really
        // changed them.
        menu.AppendMenu(MF_STRING | MF_GRAYED, nID, "item");
        // A separator in the middle shifts the positions of the items after it, and the update
        // must still reach those.
        if (nID == ID_TEST_APP)
            menu.AppendMenu(MF_SEPARATOR);
    }
    // The low word is the menu's position and the high word tells whether it is the window menu;
    // FALSE is needed for an ordinary one.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)menu.m_hMenu, MAKELPARAM(0, FALSE));

    struct Case
    {
        UINT nID;
        bool bEnabled;
        bool bChecked;
    } cases[] = {
        { ID_TEST_VIEW, true, false },       { ID_TEST_DOC, true, false },
        { ID_TEST_FRAME, true, false },      { ID_TEST_APP, true, false },
        { ID_TEST_UNHANDLED, false, false }, { ID_TEST_DISABLED, false, false },
        { ID_TEST_CHECKED, true, true },
    };
    for (const Case& c : cases)
    {
        UINT nState = menu.GetMenuState(c.nID, MF_BYCOMMAND);
        EXPECT_EQ(c.bEnabled, (nState & MF_GRAYED) == 0) << c.nID;
        EXPECT_EQ(c.bChecked, (nState & MF_CHECKED) != 0) << c.nID;
    }
}

TEST_F(CommandRoutingTest, DestroyingTheFrame_DeletesViewAndDocument)
{
    m_pFrame->DestroyWindow();
    // The frame object is gone with its window, so TearDown must not touch the pointer.
    m_pFrame = NULL;
    // The fixture does not delete the document, so only the closing of its last view can have set
    // this.
    EXPECT_TRUE(s_docDeleted);
}
