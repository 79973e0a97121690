// Dialogs from templates built in memory: modal and modeless, data exchange
// both ways, the message-box hook.

#include "framework/ui/Gui.h"
#include "tests/support/MessageBoxRecorder.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// A dialog template in memory (DLGTEMPLATE followed by its items).
class CDialogTemplateBuilder
{
public:
    CDialogTemplateBuilder(DWORD dwStyle, short cx, short cy)
    {
        // The words follow DLGTEMPLATE's order: style in words 0 and 1, extended style in 2 and 3,
        // item count in 4, then position and size, menu, class and title. AddItem relies on the
        // count being word 4.
        AddDword(dwStyle);
        AddDword(0);                    // extended style
        m_words.push_back(0);           // item count
        AddShorts(0, 0, cx, cy);
        m_words.push_back(0);           // no menu
        m_words.push_back(0);           // the dialog class
        AddString(L"Test");
    }

    void AddItem(WORD wClassAtom, WORD nID, DWORD dwStyle, short x, short y, short cx, short cy, const wchar_t* text)
    {
        // With the title "Test" the header fills 16 words, so the first item needs no padding. An
        // edit with empty text adds 13, making 29, and one zero word brings the next item to word
        // 30.
        if (m_words.size() % 2 != 0)
            m_words.push_back(0);       // items start on a DWORD
        AddDword(dwStyle | WS_CHILD | WS_VISIBLE);
        AddDword(0);
        AddShorts(x, y, cx, cy);
        m_words.push_back(nID);
        // 0xFFFF announces that the next word is a predefined class atom, not the first character
        // of a class name.
        m_words.push_back(0xFFFF);
        m_words.push_back(wClassAtom);
        AddString(text);
        m_words.push_back(0);           // no creation data
        m_words[4]++;
    }

    // Points into the vector, so a later AddItem may invalidate it, as does the builder's end. The
    // tests declare the builder before the dialog, so it is destroyed after it.
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    void AddDword(DWORD dw)
    {
        // Low word first, which is how a DWORD lies in memory on Windows.
        m_words.push_back(LOWORD(dw));
        m_words.push_back(HIWORD(dw));
    }
    void AddShorts(short a, short b, short c, short d)
    {
        for (short s : { a, b, c, d })
            m_words.push_back((WORD)s);
    }
    void AddString(const wchar_t* text)
    {
        for (; *text != L'\0'; text++)
            m_words.push_back((WORD)*text);
        m_words.push_back(0);
    }

    std::vector<WORD> m_words;
};

const WORD BUTTON_ATOM = 0x0080;
const WORD EDIT_ATOM = 0x0081;
const int IDC_NAME = 100;
const int IDC_COUNT = 101;

CDialogTemplateBuilder MakeNameCountTemplate()
{
    // The style has no DS_SETFONT, so the template carries no font data after its title. It has no
    // WS_VISIBLE either.
    CDialogTemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 160, 80);
    builder.AddItem(EDIT_ATOM, IDC_NAME, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 100, 12, L"");
    builder.AddItem(EDIT_ATOM, IDC_COUNT, WS_BORDER | WS_TABSTOP, 5, 20, 100, 12, L"");
    builder.AddItem(BUTTON_ATOM, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 5, 40, 14, L"OK");
    builder.AddItem(BUTTON_ATOM, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 110, 22, 40, 14, L"Cancel");
    return builder;
}

// Fills its fields from the members, then lets the test type into them and
// press buttons by posting messages, which the dialog's own loop delivers.
class CNameCountDlg : public CDialog
{
public:
    CString m_strName;
    int m_nCount = 0;
    CString m_strNameShown;          // what the field showed at initialisation
    CString m_strCountShown;
    CString m_strTypeName;
    CString m_strTypeCount;
    std::vector<UINT> m_buttons;     // pressed in order
    CEdit m_editName;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_NAME, m_editName);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
    }
    BOOL OnInitDialog() override
    {
        // Must come first: it moves the members into the controls, so the texts read next are the
        // members' values. Only then are they overwritten with what the test types.
        CDialog::OnInitDialog();
        GetDlgItemText(IDC_NAME, m_strNameShown);
        GetDlgItemText(IDC_COUNT, m_strCountShown);
        SetDlgItemText(IDC_NAME, m_strTypeName);
        SetDlgItemText(IDC_COUNT, m_strTypeCount);
        // Posted, not sent: the clicks wait in the queue until initialisation has returned and the
        // modal loop runs, and they arrive in the order of m_buttons.
        for (UINT nID : m_buttons)
            PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(m_hWnd, (int)nID));
        return TRUE;
    }
};

class DialogTest : public ::testing::Test
{
protected:
    CMessageBoxRecorder m_boxes;
};
}

TEST_F(DialogTest, ModalDialog_ExchangesDataBothWaysAndEndsWithTheButtonPressed)
{
    CDialogTemplateBuilder dialogTemplate = MakeNameCountTemplate();
    CNameCountDlg dlg;
    dlg.InitModalIndirect(dialogTemplate.Get());
    dlg.m_strName = "before";
    dlg.m_nCount = -42;
    dlg.m_strTypeName = "after";
    // The blanks around the number are deliberate: they must not make it invalid, and 17 is
    // expected back.
    dlg.m_strTypeCount = " 17 ";
    dlg.m_buttons = { IDOK };
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_STREQ("before", dlg.m_strNameShown);
    EXPECT_STREQ("-42", dlg.m_strCountShown);
    EXPECT_STREQ("after", dlg.m_strName);
    EXPECT_EQ(17, dlg.m_nCount);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(NULL, dlg.m_hWnd);
    EXPECT_EQ(NULL, dlg.m_editName.m_hWnd) << "the bound control went with the dialog";
}

TEST_F(DialogTest, BadNumber_KeepsTheDialogOpenAndTellsTheUser)
{
    struct Case
    {
        // A trailing letter, no text at all, a value beyond the 32-bit range and a sign without
        // digits.
        const char* typed;
    } cases[] = { { "12x" }, { "" }, { "99999999999" }, { "-" } };
    for (const Case& c : cases)
    {
        // A recorder for each case, so that the count of boxes starts at zero every time.
        CMessageBoxRecorder boxes;
        CDialogTemplateBuilder dialogTemplate = MakeNameCountTemplate();
        CNameCountDlg dlg;
        dlg.InitModalIndirect(dialogTemplate.Get());
        dlg.m_nCount = 5;
        dlg.m_strTypeCount = c.typed;
        // OK has to be refused for the Cancel behind it to be reached. A result of IDCANCEL
        // therefore proves that the dialog stayed open, and the single box that only OK
        // complained.
        dlg.m_buttons = { IDOK, IDCANCEL };
        EXPECT_EQ(IDCANCEL, dlg.DoModal()) << c.typed;
        EXPECT_EQ(5, dlg.m_nCount) << c.typed;
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.typed;
        EXPECT_TRUE(boxes.Boxes()[0].nType & MB_ICONEXCLAMATION) << c.typed;
    }
}

TEST_F(DialogTest, ModelessDialog_RunsItsInitialisationAndOutlivesCancel)
{
    CDialogTemplateBuilder dialogTemplate = MakeNameCountTemplate();
    CNameCountDlg dlg;
    dlg.m_strName = "modeless";
    // Initialisation has run by the time this returns, so m_strNameShown can be checked at once.
    // No buttons are set, as there is no modal loop here to deliver them.
    ASSERT_TRUE(dlg.CreateIndirect(dialogTemplate.Get()));
    EXPECT_STREQ("modeless", dlg.m_strNameShown);
    // Not shown: hiding a shown window costs Wine seconds. Cancel hides, it does not destroy.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)::GetDlgItem(dlg.m_hWnd, IDCANCEL));
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    dlg.DestroyWindow();
    EXPECT_EQ(NULL, dlg.m_hWnd);
}

TEST_F(DialogTest, MessageBoxes_GoThroughTheHookWithTheApplicationsTitle)
{
    CWinApp app("Framework Test");
    // An MB_OK box has no No button, so getting IDNO in the second case too shows that the answer
    // comes from the recorder.
    m_boxes.SetAnswer(IDNO);
    struct Case
    {
        const char* name;
        UINT nType;
        UINT nExpectedType;
    } cases[] = {
        { "no icon: the exclamation mark", MB_YESNO, MB_YESNO | MB_ICONEXCLAMATION },
        { "own icon kept", MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IDNO, AfxMessageBox("Sure?", c.nType)) << c.name;
        ASSERT_FALSE(m_boxes.Boxes().empty());
        EXPECT_EQ("Sure?", m_boxes.Boxes().back().text) << c.name;
        EXPECT_EQ("Framework Test", m_boxes.Boxes().back().caption) << c.name;
        EXPECT_EQ(c.nExpectedType, m_boxes.Boxes().back().nType) << c.name;
    }

    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    // Neither caption nor type is given: the caption has to fall back to the application's title,
    // and the owner has to be this window.
    wnd.MessageBox("From a window");
    EXPECT_EQ(wnd.m_hWnd, m_boxes.Boxes().back().hWndOwner);
    EXPECT_EQ("Framework Test", m_boxes.Boxes().back().caption);
}

namespace
{
class CFailingInitDlg : public CNameCountDlg
{
protected:
    BOOL OnInitDialog() override
    {
        // The base class has already posted the IDOK click when the exception is thrown, so a
        // click is pending while the dialog fails.
        CNameCountDlg::OnInitDialog();
        AfxThrowFileException(CFileException::fileNotFound, -1, "names.txt");
    }
};
}

TEST_F(DialogTest, InitialisationThatThrows_EndsTheDialogAsOneThatCouldNotBeMade)
{
    CDialogTemplateBuilder dialogTemplate = MakeNameCountTemplate();
    CFailingInitDlg dlg;
    dlg.InitModalIndirect(dialogTemplate.Get());
    dlg.m_buttons = { IDOK };
    // The result is -1, not IDOK: the pending click must not count as an answer.
    EXPECT_EQ(-1, dlg.DoModal());
    // The exception left through a window procedure, and the nesting count must be back at zero
    // all the same.
    EXPECT_EQ(0, AfxWndProcDepth());
    ASSERT_EQ(1u, m_boxes.Boxes().size());
    EXPECT_EQ("names.txt was not found.", m_boxes.Boxes()[0].text);
}
