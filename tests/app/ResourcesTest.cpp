// The application's resources as compiled into this test executable: ids,
// texts and sizes that stored files, the framework and the user rely on.

#include "app/res/Resource.h"
#include "framework/ui/FrameworkRes.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// A NULL name gives the module of the running executable, which is where the resources under test
// are linked.
HINSTANCE Module()
{
    return GetModuleHandle(NULL);
}

// LoadStringA returns the length without the terminator, or 0 if there is no such string. A
// missing string and an empty one therefore both come back as "".
std::string LoadText(UINT nID)
{
    char szText[512] = "";
    int nLength = LoadStringA(Module(), nID, szText, sizeof(szText));
    return std::string(szText, (size_t)nLength);
}

// Looks the item up by position, which also works for popups, as these have no command id. If the
// call fails, the zeroed buffer gives an empty string.
std::string MenuText(HMENU hMenu, UINT nPos)
{
    char szText[128] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = szText;
    info.cch = sizeof(szText);
    GetMenuItemInfoA(hMenu, nPos, TRUE, &info);
    return szText;
}

// A dialog template (DIALOG, not DIALOGEX) read back field by field.
struct DialogControl
{
    // Holds IDC_STATIC in full width for controls without an id of their own, not the 16-bit value
    // stored in the template.
    UINT nID;
    std::string strClass;     // "BUTTON", "EDIT", "STATIC"
    std::string strText;      // "#128" for a resource id
    DWORD dwStyle;
    short x, y, cx, cy;
};

struct DialogTemplate
{
    DWORD dwStyle;
    // In dialog units, as stored in the template, so the values do not depend on the screen or the
    // font in use.
    short cx, cy;
    std::string strCaption;
    WORD wPointSize;
    std::string strFont;
    std::vector<DialogControl> controls;
};

// Moves the caller's pointer past the terminating zero, ready for the next field. Each character
// is cut to one byte, which is enough for the plain ASCII texts expected here.
std::string ReadWideString(const WORD*& p)
{
    std::string str;
    while (*p != 0)
        str += (char)*p++;
    ++p;
    return str;
}

// A first word of 0xFFFF means that an ordinal follows: 0xFFFF, 128 gives "#128" and takes two
// words. Anything else is a string, and a single zero word gives "".
std::string ReadNameOrOrdinal(const WORD*& p)
{
    if (*p == 0xFFFF)
    {
        WORD wOrdinal = p[1];
        p += 2;
        return "#" + std::to_string(wOrdinal);
    }
    return ReadWideString(p);
}

// The template is a packed stream in which each field starts where the one before it ended, so the
// reads must keep this order even when a value is dropped. If the resource is missing, the result
// has zero sizes and no controls, and ExpectDialog reports the differences.
DialogTemplate LoadDialogTemplate(UINT nID)
{
    DialogTemplate dialog = {};
    HRSRC hResource = FindResource(Module(), MAKEINTRESOURCE(nID), RT_DIALOG);
    if (hResource == NULL)
        return dialog;
    const DLGTEMPLATE* pTemplate = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(Module(), hResource)));
    dialog.dwStyle = pTemplate->style;
    dialog.cx = pTemplate->cx;
    dialog.cy = pTemplate->cy;
    // The variable part starts directly after the fixed header.
    const WORD* p = reinterpret_cast<const WORD*>(pTemplate + 1);
    // Read only to move past it; so is the class on the next line.
    ReadNameOrOrdinal(p);               // menu
    ReadNameOrOrdinal(p);               // class
    dialog.strCaption = ReadWideString(p);
    // Point size and font name are present only with this style. Reading them without it would
    // swallow the start of the first control.
    if (pTemplate->style & DS_SETFONT)
    {
        dialog.wPointSize = *p++;
        dialog.strFont = ReadWideString(p);
    }
    // Ordered by the predefined class ordinals, 0x80 for BUTTON up to 0x85 for COMBOBOX, so the
    // ordinal less 0x80 is the index.
    static const char* const classes[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    for (int i = 0; i < pTemplate->cdit; ++i)
    {
        // Each control starts on a four-byte boundary, while the strings before it may end on any
        // word. An address ending in 0x12 is rounded up to 0x14, and one ending in 0x14 stays.
        p = reinterpret_cast<const WORD*>((reinterpret_cast<UINT_PTR>(p) + 3) & ~(UINT_PTR)3);
        const DLGITEMTEMPLATE* pItem = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
        DialogControl control;
        // The template keeps ids in 16 bits, so -1 is stored as 0xFFFF. Widening that would give
        // 65535, which does not equal (UINT)IDC_STATIC.
        control.nID = pItem->id == 0xFFFF ? (UINT)IDC_STATIC : pItem->id;
        control.dwStyle = pItem->style;
        control.x = pItem->x;
        control.y = pItem->y;
        control.cx = pItem->cx;
        control.cy = pItem->cy;
        p = reinterpret_cast<const WORD*>(pItem + 1);
        std::string strClass = ReadNameOrOrdinal(p);
        // Turns an ordinal into its name: "#130" is 0x82, index 2, "STATIC". An ordinal outside
        // the table keeps its "#" form, and a class given by name passes through.
        if (strClass.size() > 1 && strClass[0] == '#')
        {
            int nAtom = std::stoi(strClass.substr(1));
            if (nAtom >= 0x80 && nAtom <= 0x85)
                strClass = classes[nAtom - 0x80];
        }
        // Windows takes class names in any case.
        for (char& ch : strClass)
            ch = (char)toupper((unsigned char)ch);
        control.strClass = strClass;
        // For an icon control this is the icon's resource id, such as "#128"; for the others it is
        // the caption.
        control.strText = ReadNameOrOrdinal(p);
        WORD wExtra = *p++;
        p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p) + wExtra);
        dialog.controls.push_back(control);
    }
    return dialog;
}

struct ExpectedControl
{
    UINT nID;
    const char* pszClass;
    const char* pszText;
    DWORD dwStyleBits;      // bits that must be set
    // A cx of 0 means that neither width nor height is compared.
    short x, y, cx, cy;
};

// Compares a template with its expected controls in template order, so swapping two controls fails
// even if both are right. Styles are compared only for the bits asked for; further bits may be
// set.
void ExpectDialog(UINT nDialog, DWORD dwStyleBits, short cx, short cy, const char* pszCaption, const char* pszFont,
                  const ExpectedControl* expected, size_t nExpected)
{
    DialogTemplate dialog = LoadDialogTemplate(nDialog);
    EXPECT_EQ(dialog.dwStyle & dwStyleBits, dwStyleBits) << "dialog " << nDialog;
    EXPECT_EQ(dialog.cx, cx) << "dialog " << nDialog;
    EXPECT_EQ(dialog.cy, cy) << "dialog " << nDialog;
    EXPECT_EQ(dialog.strCaption, pszCaption) << "dialog " << nDialog;
    EXPECT_EQ(dialog.wPointSize, 8) << "dialog " << nDialog;
    EXPECT_EQ(dialog.strFont, pszFont) << "dialog " << nDialog;
    // Stops here on a different count, because the loop indexes both lists up to nExpected. ASSERT
    // leaves only this function, so the calling test goes on.
    ASSERT_EQ(dialog.controls.size(), nExpected) << "dialog " << nDialog;
    for (size_t i = 0; i < nExpected; ++i)
    {
        const DialogControl& control = dialog.controls[i];
        const ExpectedControl& want = expected[i];
        std::string strCase = "dialog " + std::to_string(nDialog) + ", control " + std::to_string(i);
        EXPECT_EQ(control.nID, want.nID) << strCase;
        EXPECT_EQ(control.strClass, want.pszClass) << strCase;
        EXPECT_EQ(control.strText, want.pszText) << strCase;
        // An expected value of 0 asks nothing of the style.
        EXPECT_EQ(control.dwStyle & want.dwStyleBits, want.dwStyleBits) << strCase;
        EXPECT_EQ(control.x, want.x) << strCase;
        EXPECT_EQ(control.y, want.y) << strCase;
        if (want.cx != 0)
        {
            EXPECT_EQ(control.cx, want.cx) << strCase;
            EXPECT_EQ(control.cy, want.cy) << strCase;
        }
    }
}
}

// The ids are written as numbers and not by their constants, so renumbering a constant makes the
// test fail.
TEST(ResourcesTest, MainMenuHasTheCommandsInOrder)
{
    struct Item
    {
        const char* pszText;     // NULL: separator
        UINT nID;
    };
    const struct
    {
        const char* pszPopup;
        std::vector<Item> items;
    } menu[] = {
        {"&File",
         {{"&New\tCtrl+N", 57600}, {"&Open...\tCtrl+O", 57601}, {"&Save\tCtrl+S", 57603}, {"Save &As...", 57604},
          {NULL, 0}, {"&Print...\tCtrl+P", 57607}, {"Print Pre&view", 57609}, {"P&rint Setup...", 57606},
          {NULL, 0}, {"Recent File", 57616}, {NULL, 0}, {"E&xit", 57665}}},
        {"&Edit",
         {{"&Undo\tCtrl+Z", 57643}, {NULL, 0}, {"Cu&t\tCtrl+X", 57635}, {"&Copy\tCtrl+C", 57634},
          {"&Paste\tCtrl+V", 57637}}},
        {"Project", {{"Outdent", 32774}, {"Indent", 32773}, {NULL, 0}, {"Build All", 32775}, {"Build Partial", 32776}}},
        {"&View", {{"&Toolbar", 59392}, {"&Status Bar", 59393}}},
        {"&Help", {{"&About Tarnell...", 57664}}},
    };
    HMENU hMenu = LoadMenu(Module(), MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_NE(hMenu, (HMENU)NULL);
    const int nPopups = (int)(sizeof(menu) / sizeof(menu[0]));
    // The counts are checked before the items are walked, here and for each popup, so an added or
    // removed entry is reported as such and not as a run of shifted texts.
    ASSERT_EQ(GetMenuItemCount(hMenu), nPopups);
    for (int i = 0; i < nPopups; ++i)
    {
        EXPECT_EQ(MenuText(hMenu, (UINT)i), menu[i].pszPopup);
        HMENU hPopup = GetSubMenu(hMenu, i);
        ASSERT_NE(hPopup, (HMENU)NULL) << menu[i].pszPopup;
        ASSERT_EQ(GetMenuItemCount(hPopup), (int)menu[i].items.size()) << menu[i].pszPopup;
        for (size_t j = 0; j < menu[i].items.size(); ++j)
        {
            const Item& item = menu[i].items[j];
            std::string strCase = std::string(menu[i].pszPopup) + " item " + std::to_string(j);
            // A separator has neither text nor command, so only its type is checked.
            if (item.pszText == NULL)
            {
                EXPECT_TRUE(GetMenuState(hPopup, (UINT)j, MF_BYPOSITION) & MF_SEPARATOR) << strCase;
                continue;
            }
            EXPECT_EQ(MenuText(hPopup, (UINT)j), item.pszText) << strCase;
            EXPECT_EQ(GetMenuItemID(hPopup, (int)j), item.nID) << strCase;
        }
    }
    // A menu that belongs to no window must be destroyed by its loader; this frees the popups with
    // it.
    DestroyMenu(hMenu);
}

// The order of the entries does not matter. As the 14 expected entries all differ, an equal count
// with each one found means that the table holds nothing else.
TEST(ResourcesTest, AcceleratorsMapTheKeysToTheirCommands)
{
    const ACCEL expected[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600}, {FVIRTKEY | FCONTROL, 'O', 57601}, {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL, 'P', 57607}, {FVIRTKEY | FCONTROL, 'Z', 57643}, {FVIRTKEY | FALT, VK_BACK, 57643},
        {FVIRTKEY | FCONTROL, 'X', 57635}, {FVIRTKEY | FSHIFT, VK_DELETE, 57635},
        {FVIRTKEY | FCONTROL, 'C', 57634}, {FVIRTKEY | FCONTROL, VK_INSERT, 57634},
        {FVIRTKEY | FCONTROL, 'V', 57637}, {FVIRTKEY | FSHIFT, VK_INSERT, 57637},
        {FVIRTKEY, VK_F6, 57680}, {FVIRTKEY | FSHIFT, VK_F6, 57681},
    };
    HACCEL hAccel = LoadAccelerators(Module(), MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_NE(hAccel, (HACCEL)NULL);
    ACCEL table[32];
    int nCount = CopyAcceleratorTable(hAccel, table, 32);
    EXPECT_EQ(nCount, (int)(sizeof(expected) / sizeof(expected[0])));
    for (const ACCEL& want : expected)
    {
        bool bFound = false;
        // The 0x80 bit may mark the last entry of a table and is no modifier, so it is masked off
        // before the comparison.
        for (int i = 0; i < nCount; ++i)
            bFound |= (table[i].fVirt & ~0x80) == want.fVirt && table[i].key == want.key && table[i].cmd == want.cmd;
        EXPECT_TRUE(bFound) << "key " << want.key << " with modifiers " << (int)want.fVirt << " for " << want.cmd;
    }
    DestroyAcceleratorTable(hAccel);
}

TEST(ResourcesTest, StringsOfTheTemplateTitleAndPrompts)
{
    // MFC splits this string at the newlines and takes the parts by position, for example the
    // fourth as the file filter's name and the fifth as its extension. An added or lost newline
    // would shift every part after it.
    EXPECT_EQ(LoadText(IDR_MAINFRAME),
              "Tarnell Windows Application\nTarnel\nTarnell\n Tarnell Documents(*.tnl)\n.tnl\nTarnell\n Tarnell Document\n");
    EXPECT_EQ(LoadText(AFX_IDS_APP_TITLE), "Tarnell");
    // The project commands have no prompt; the framework's commands do.
    for (UINT nID : {32773u, 32774u, 32775u, 32776u})
        EXPECT_EQ(LoadText(nID), "") << "command " << nID;
    // Only the presence of a text is checked for these, not its wording.
    for (UINT nID : {57600u, 57601u, 57603u, 57604u, 57606u, 57607u, 57609u, 57616u, 57665u, 57643u, 57635u,
                     57634u, 57637u, 59392u, 59393u, 57664u})
        EXPECT_NE(LoadText(nID), "") << "command " << nID;
    // The status bar's indicators take their texts from the string table.
    for (UINT nID : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})
        EXPECT_NE(LoadText(nID), "") << "indicator " << nID;
}

TEST(ResourcesTest, ToolBarButtonsAndBitmap)
{
    // 241 is the resource type under which MFC stores toolbars.
    HRSRC hResource = FindResource(Module(), MAKEINTRESOURCE(IDR_MAINFRAME), MAKEINTRESOURCE(241));
    ASSERT_NE(hResource, (HRSRC)NULL);
    const WORD* pData = static_cast<const WORD*>(LockResource(LoadResource(Module(), hResource)));
    // The first four words are the version, the button width and height, and the number of items.
    // The 12 items follow as command ids, with 0 for a separator.
    const WORD expected[] = {1, 16, 15, 12, 57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664, 32774, 32773};
    // The size must match before the words are read, or the loop could run past the end of the
    // resource.
    ASSERT_EQ(SizeofResource(Module(), hResource), sizeof(expected));
    for (size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i)
        EXPECT_EQ(pData[i], expected[i]) << "word " << i;

    // One 16 x 15 image per button that is not a separator.
    HBITMAP hBitmap = LoadBitmap(Module(), MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_NE(hBitmap, (HBITMAP)NULL);
    BITMAP bitmap;
    GetObject(hBitmap, sizeof(bitmap), &bitmap);
    // Of the 12 items two are separators, which leaves 10 images of 16 pixels, 160 in all.
    EXPECT_EQ(bitmap.bmWidth, 10 * 16);
    EXPECT_EQ(bitmap.bmHeight, 15);
    DeleteObject(hBitmap);

    for (int nSize : {32, 16})
    {
        HICON hIcon = (HICON)LoadImage(Module(), MAKEINTRESOURCE(IDR_MAINFRAME), IMAGE_ICON, nSize, nSize, 0);
        EXPECT_NE(hIcon, (HICON)NULL) << "icon of " << nSize << " pixels";
        // Loaded without LR_SHARED, so the icon belongs to the test and has to be destroyed.
        DestroyIcon(hIcon);
    }
}

TEST(ResourcesTest, AboutBoxTemplate)
{
    // The icon and the version text have zero sizes here, so only their positions are compared.
    const ExpectedControl controls[] = {
        {(UINT)IDC_STATIC, "STATIC", "#128", SS_ICON, 11, 17, 0, 0},
        {(UINT)IDC_STATIC, "STATIC", "Tarnell Version 1.0", 0, 40, 10, 0, 0},
        {IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON, 178, 7, 32, 14},
    };
    ExpectDialog(IDD_ABOUTBOX, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 217, 55, "About Tarnell", "MS Sans Serif",
                 controls, sizeof(controls) / sizeof(controls[0]));
}

TEST(ResourcesTest, ProjectFormTemplate)
{
    // These are the template's own positions. At run time the view moves the controls:
    // ProjectViewTest expects the grid at the client origin and the Build button 30 pixels above
    // the bottom.
    const ExpectedControl controls[] = {
        {IDC_GRID, "STATIC", "", SS_BLACKFRAME, 3, 4, 338, 69},
        {IDC_BUILDALL, "BUTTON", "Build All", 0, 100, 98, 50, 14},
        {IDC_BUILD, "BUTTON", "Build", 0, 205, 98, 50, 14},
        {IDC_PATHRELATIVETO_LABEL, "STATIC", "Path Relative to:", 0, 0, 82, 54, 8},
        {IDC_PATHRELATIVETO, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 58, 78, 190, 14},
    };
    ExpectDialog(IDD_TARNELL_FORM, WS_CHILD, 352, 191, "", "Arial", controls, sizeof(controls) / sizeof(controls[0]));
    // ExpectDialog can show only that bits are set, so the absence of a popup style and a caption
    // needs its own check. The form is a child window inside the frame.
    EXPECT_EQ(LoadDialogTemplate(IDD_TARNELL_FORM).dwStyle & (WS_POPUP | WS_CAPTION), 0u);
}
