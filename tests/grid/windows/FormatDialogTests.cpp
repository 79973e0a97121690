// The cell format dialogs: what they read from the cell settings, what OK
// writes back (and Cancel does not), and their handlers' rules.

#include "grid/windows/ZKBorderStyleDlg.h"
#include "grid/windows/ZKFillPatternDlg.h"
#include "grid/windows/ZKNumberFormatDlg.h"
#include "grid/windows/ZKTextAlignmentDlg.h"
#include "grid/data/ZKCellSettings.h"
#include "tests/grid/windows/ModalScript.h"
#include "tests/support/MessageBoxRecorder.h"
#include "grid/engine/ZKGridCellObject.h"
#include "tests/support/grid/BareEngine.h"
#include "tests/support/grid/DibSurface.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
CString Caption(HWND hDlg)
{
    char caption[64] = "";
    ::GetWindowText(hDlg, caption, sizeof caption);
    return caption;
}

// A list box or combo box choice as the user makes it: the selection, then
// the notification the control sends its dialog.
void ChooseListItem(HWND hDlg, int nID, int nItem)
{
    // LB_SETCURSEL does not make the list box notify its parent, so without the WM_COMMAND the
    // dialog's handler would not run. The selection is set first so that the handler finds the new
    // item already current.
    HWND hList = ::GetDlgItem(hDlg, nID);
    ::SendMessage(hList, LB_SETCURSEL, (WPARAM)nItem, 0);
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)hList);
}

void ChooseComboItem(HWND hDlg, int nID, int nItem)
{
    // As with list boxes, CB_SETCURSEL changes the selection silently and the notification has to
    // be sent by hand.
    HWND hCombo = ::GetDlgItem(hDlg, nID);
    ::SendMessage(hCombo, CB_SETCURSEL, (WPARAM)nItem, 0);
    ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), (LPARAM)hCombo);
}

int ListSelection(HWND hDlg, int nID)
{
    // LB_GETCURSEL gives LB_ERR, which is -1, when no item is selected. The tests on mixed or
    // undrawable borders use the same -1 for a style that has no list item.
    return (int)::SendDlgItemMessage(hDlg, nID, LB_GETCURSEL, 0, 0);
}

std::vector<std::string> ComboItems(HWND hDlg, int nID)
{
    std::vector<std::string> items;
    const int nCount = (int)::SendDlgItemMessage(hDlg, nID, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        // CB_GETLBTEXT takes no buffer size, so the items read here must fit in 63 characters and
        // the terminator.
        char text[64] = "";
        ::SendDlgItemMessage(hDlg, nID, CB_GETLBTEXT, i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

// What the dialog paints a colour swatch with: its answer to the swatch's
// colour request, on a white surface.
struct SwatchPaint
{
    HBRUSH hBrush;
    COLORREF crBk;
    std::vector<COLORREF> rows;     // the first column's pixels, top down
};

// Sends the dialog the message a static control sends before it draws, with the surface's DC in
// place of the control's own. Nothing else draws on the surface, so the pixels read afterwards are
// what the handler painted, and the background colour is what it set on that DC.
SwatchPaint PaintSwatch(HWND hDlg, int nID)
{
    // The fill patterns are 8 x 8 bitmaps, so a surface of this size holds one whole repeat.
    CDibSurface surface(8, 8);
    SwatchPaint paint;
    // The swatch's own client rectangle is filled; 8 x 8 of it is enough.
    paint.hBrush = (HBRUSH)::SendMessage(hDlg, WM_CTLCOLORSTATIC, (WPARAM)surface.DC().m_hDC,
                                         (LPARAM)::GetDlgItem(hDlg, nID));
    paint.crBk = ::GetBkColor(surface.DC().m_hDC);
    for (int y = 0; y < 8; ++y)
        paint.rows.push_back(surface.Pixel(0, y));
    return paint;
}

// Pins the colour dialog: the user picks crPicked (or cancels, CLR_INVALID).
template <class Dialog>
class CScriptedColorDlg : public Dialog
{
public:
    CScriptedColorDlg(CZKCellSettings* pSettings, COLORREF crPicked) : Dialog(pSettings), m_crPicked(crPicked) {}
    // The colour passed in at each PickColor call, in order. The tests compare the whole vector,
    // so a second opening of the colour dialog would show up as well as a wrong starting colour.
    std::vector<COLORREF> m_offered;

protected:
    // The parameter works both ways: it brings the current colour in and takes the picked one out.
    // It is recorded before it is overwritten, and on a cancel it is left as it came. CLR_INVALID
    // can mean a cancel because RGB() does not produce that value.
    BOOL PickColor(COLORREF& cr) override
    {
        m_offered.push_back(cr);
        if (m_crPicked == CLR_INVALID)
            return FALSE;
        cr = m_crPicked;
        return TRUE;
    }
    COLORREF m_crPicked;
};

const COLORREF RED = RGB(255, 0, 0);
const COLORREF GREEN = RGB(0, 255, 0);
const COLORREF BLUE = RGB(0, 0, 255);
const COLORREF WHITE = RGB(255, 255, 255);
} // namespace

// ---- border rules ----

TEST(BorderStyleRules, ApplyingALineStyleSetsTheRightByteOfTheRightCodes)
{
    struct Case
    {
        const char* what;
        // One code per side, in the order left, top, right, bottom. The low byte is the side's own
        // line style and the high byte is the style it has as part of an outline.
        int codes[4];
        // The position in the dialog's border list: 0 outline, 1 left, 2 right, 3 top, 4 bottom.
        // This order is not that of the codes, so right (2) goes to codes[2] but top (3) goes to
        // codes[1].
        int nBorder;
        int nLineStyle;
        // An outline replaces the high byte only: 0x0405 with style 6 keeps 05 and becomes 0x0605.
        // A single side replaces the low byte only: 0x0600 with style 3 becomes 0x0603. Style 7 is
        // past the last one, 6, and is written as 0. Bits above the low 16 are dropped, so
        // 0x7FFF0101 ends as 0x0601.
        int expected[4];
    } cases[] = {
        { "outline double joins every side, keeping its own style", { 1, 2, 3, 0x0405 }, 0, 6,
          { 0x0601, 0x0602, 0x0603, 0x0605 } },
        { "left is the first code", { 0x0600, 0, 0, 0 }, 1, 3, { 0x0603, 0, 0, 0 } },
        { "right is the third code", { 0, 0, 0, 0 }, 2, 3, { 0, 0, 3, 0 } },
        { "top is the second code", { 0, 0, 0, 0 }, 3, 2, { 0, 2, 0, 0 } },
        { "bottom is the fourth code", { 0, 0, 0, 0 }, 4, 1, { 0, 0, 0, 1 } },
        { "a style past the list gives none", { 5, 5, 5, 5 }, 1, 7, { 0, 5, 5, 5 } },
        { "codes keep only 16 bits", { 0x12340001, 0, 0, 0x7FFF0101 }, 0, 6, { 0x0601, 0x0600, 0x0600, 0x0601 } },
        { "an unknown border changes nothing", { 1, 2, 3, 4 }, 5, 6, { 1, 2, 3, 4 } },
    };
    // The loop variable is not const because the function edits the codes in place.
    for (Case& c : cases)
    {
        ZKApplyBorderLineStyle(c.codes, c.nBorder, c.nLineStyle);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.expected[i], c.codes[i]) << c.what << ", code " << i;
    }
}

TEST(BorderStyleRules, TheLineStyleShownIsTheChosenBordersOwn)
{
    struct Case
    {
        const char* what;
        int codes[4];
        int nBorder;
        // The expected list position, or -1 when no item fits. For an outline the four high bytes
        // must agree: 06 on every side gives 6 whatever the low bytes hold, and 00 on every side
        // gives 0. In the mixed case 06 and 03 share only the bit 02, and reporting style 2 from
        // that would be wrong.
        int nLineStyle;
    } cases[] = {
        { "a solid left side", { 0x0003, 0, 0, 0 }, 1, 3 },
        { "a side's own byte, not its joined one", { 0, 0x0601, 0, 0 }, 3, 1 },
        { "the bottom side", { 0, 0, 0, 6 }, 4, 6 },
        { "an outline of one style", { 0x0601, 0x0602, 0x0600, 0x0603 }, 0, 6 },
        { "no outline", { 1, 2, 3, 4 }, 0, 0 },
        // Their common bits (0x0200) are no style any side has.
        { "an outline of mixed styles shows none", { 0x0601, 0x0300, 0x0600, 0x0600 }, 0, -1 },
        { "raised cannot be shown", { 7, 0, 0, 0 }, 1, -1 },
        { "sunken cannot be shown", { 0, 0, 8, 0 }, 2, -1 },
        { "a border past the list", { 3, 3, 3, 3 }, 5, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.nLineStyle, ZKBorderLineStyle(c.codes, c.nBorder)) << c.what;
}

// ---- Border Style ----

TEST(BorderStyleDialog, ChoosingBordersAndStylesWritesTheCodesOnOk)
{
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskBorders;
    // Only the left side has a line, solid, as its own style with no outline.
    settings.m_nBorders[0] = 0x0003;
    CScriptedColorDlg<CZKBorderStyleDlg> dlg(&settings, CLR_INVALID);
    INT_PTR nResult = RunModal(dlg, [&](HWND hDlg) {
        EXPECT_STREQ("Border Style", Caption(hDlg));
        // The five borders are the positions 0 to 4 and the seven line styles 0 to 6 that the rule
        // tests above pass as numbers.
        EXPECT_EQ(5, ::SendDlgItemMessage(hDlg, IDC_ZK_BORDER_ID, LB_GETCOUNT, 0, 0));
        EXPECT_EQ(7, ::SendDlgItemMessage(hDlg, IDC_ZK_BORDER_LINE_STYLE, LB_GETCOUNT, 0, 0));
        // No line style chosen yet: picking a border shows its style.
        ChooseListItem(hDlg, IDC_ZK_BORDER_ID, 1);
        EXPECT_EQ(3, ListSelection(hDlg, IDC_ZK_BORDER_LINE_STYLE)) << "the left side is solid";
        ChooseListItem(hDlg, IDC_ZK_BORDER_LINE_STYLE, 6);
        // With a style chosen, the next border picked takes it.
        ChooseListItem(hDlg, IDC_ZK_BORDER_ID, 0);
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // Style 6 on the left side turns 0x0003 into 0x0006. The outline then puts 06 into the high
    // byte of all four codes, which gives 0x0606 for the left and 0x0600 for the sides that had
    // nothing.
    const int expected[4] = { 0x0606, 0x0600, 0x0600, 0x0600 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], settings.m_nBorders[i]) << "code " << i;
    // The mask is written by part: changing borders must not switch on the border colour bit as
    // well.
    EXPECT_EQ((DWORD)CZKCellSettings::maskBorders, settings.m_dwMask) << "the colour was not touched";
}

TEST(BorderStyleDialog, TheColourButtonRepaintsTheSwatchAndOkWritesTheColour)
{
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskBorderColor;
    settings.m_crBorder = RED;
    CScriptedColorDlg<CZKBorderStyleDlg> dlg(&settings, GREEN);
    RunModal(dlg, [&](HWND hDlg) {
        // The swatch is asked for its paint before and after the button, because the dialog keeps
        // the picked colour to itself until OK. The top row is checked the first time and the
        // bottom row the second.
        SwatchPaint before = PaintSwatch(hDlg, IDC_ZK_BORDER_COLOR);
        EXPECT_NE((HBRUSH)NULL, before.hBrush);
        EXPECT_EQ(RED, before.crBk);
        EXPECT_EQ(RED, before.rows[0]);
        ScriptClick(hDlg, IDC_ZK_COLOR_BUTTON);
        SwatchPaint after = PaintSwatch(hDlg, IDC_ZK_BORDER_COLOR);
        EXPECT_EQ(GREEN, after.crBk);
        EXPECT_EQ(GREEN, after.rows[7]);
        ScriptClick(hDlg, IDOK);
    });
    // Exactly one entry, so one click opened the colour dialog once, with the red from the
    // settings.
    EXPECT_EQ(std::vector<COLORREF>{ RED }, dlg.m_offered) << "the colour dialog opens on the colour";
    EXPECT_EQ(GREEN, settings.m_crBorder);
    EXPECT_EQ((DWORD)CZKCellSettings::maskBorderColor, settings.m_dwMask) << "the borders were not touched";
}

TEST(BorderStyleDialog, WithoutTheirMaskBitsTheSettingsShowNoBordersInBlack)
{
    // The codes are there, but the cell does not draw them.
    CZKCellSettings settings;
    // Were the codes read without their mask bit, the left side would show style 3 in the list and
    // the swatch would be red.
    settings.m_nBorders[0] = 3;
    settings.m_crBorder = RED;
    CScriptedColorDlg<CZKBorderStyleDlg> dlg(&settings, CLR_INVALID);
    RunModal(dlg, [&](HWND hDlg) {
        EXPECT_EQ(RGB(0, 0, 0), PaintSwatch(hDlg, IDC_ZK_BORDER_COLOR).crBk);
        ChooseListItem(hDlg, IDC_ZK_BORDER_ID, 1);
        EXPECT_EQ(0, ListSelection(hDlg, IDC_ZK_BORDER_LINE_STYLE));
        ScriptClick(hDlg, IDOK);
    });
    // OK writes only what was edited. Selecting a border merely to look at its style is not an
    // edit, so no mask bit appears.
    EXPECT_EQ(0u, settings.m_dwMask) << "OK with nothing changed changes nothing";
}

// ---- Fill Pattern ----

TEST(FillPatternDialog, ThePatternListShowsTheSettingsPatternAndSwatchesDrawIt)
{
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskBitmap | CZKCellSettings::maskBackColor;
    // The seventh pattern, as the IDs count from the first. Item 0 of the list means no pattern,
    // so this one is expected at item 7.
    settings.m_nBitmap = IDB_ZK_PATTERN_FIRST + 6;
    settings.m_crBitmap = RED;
    settings.m_crBack = BLUE;
    CScriptedColorDlg<CZKFillPatternDlg> dlg(&settings, CLR_INVALID);
    RunModal(dlg, [&](HWND hDlg) {
        EXPECT_STREQ("Fill Pattern", Caption(hDlg));
        HWND hList = ::GetDlgItem(hDlg, IDC_ZK_PATTERN_LIST);
        const int nCount = (int)::SendMessage(hList, LB_GETCOUNT, 0, 0);
        // Sixteen patterns and the entry for none. Each item carries its bitmap ID as item data,
        // so item 1 holds the first ID and item 16 the last.
        ASSERT_EQ(17, nCount);
        EXPECT_EQ(0, ::SendMessage(hList, LB_GETITEMDATA, 0, 0)) << "the first item is no pattern";
        for (int i = 1; i < nCount; ++i)
            EXPECT_EQ(IDB_ZK_PATTERN_FIRST + i - 1, ::SendMessage(hList, LB_GETITEMDATA, i, 0)) << "item " << i;
        EXPECT_EQ(7, ListSelection(hDlg, IDC_ZK_PATTERN_LIST));

        // The first pattern is lines on every fourth row, in the fore colour
        // on the back colour.
        ChooseListItem(hDlg, IDC_ZK_PATTERN_LIST, 1);
        SwatchPaint lines = PaintSwatch(hDlg, IDC_ZK_PATTERN_COLOR);
        EXPECT_EQ(BLUE, lines.crBk);
        // Rows 0 and 4 carry the line and the others show the back colour. The fore colour comes
        // from m_crBitmap and the back colour from m_crBack.
        const std::vector<COLORREF> expected = { RED, BLUE, BLUE, BLUE, RED, BLUE, BLUE, BLUE };
        EXPECT_EQ(expected, lines.rows);

        ChooseListItem(hDlg, IDC_ZK_PATTERN_LIST, 0);
        EXPECT_EQ(std::vector<COLORREF>(8, RED), PaintSwatch(hDlg, IDC_ZK_PATTERN_COLOR).rows)
            << "no pattern: solid in the fore colour";
        ScriptClick(hDlg, IDCANCEL);
    });
    // The list selection was moved twice before the Cancel, and neither move may reach the
    // settings.
    EXPECT_EQ(IDB_ZK_PATTERN_FIRST + 6, settings.m_nBitmap) << "Cancel keeps the settings";
}

TEST(FillPatternDialog, OkWritesThePatternAndItsColour)
{
    CZKCellSettings settings;
    CScriptedColorDlg<CZKFillPatternDlg> dlg(&settings, GREEN);
    RunModal(dlg, [&](HWND hDlg) {
        // Freshly built settings have no bitmap bit, which the list shows as its first item.
        EXPECT_EQ(0, ListSelection(hDlg, IDC_ZK_PATTERN_LIST)) << "no pattern";
        // Item 16 stands for the first ID plus 15, which the check after OK expects to be
        // IDB_ZK_PATTERN_LAST.
        ChooseListItem(hDlg, IDC_ZK_PATTERN_LIST, 16);
        ScriptClick(hDlg, IDC_ZK_COLOR_BUTTON);
        EXPECT_EQ(GREEN, PaintSwatch(hDlg, IDC_ZK_PATTERN_COLOR).rows[0]);
        ScriptClick(hDlg, IDOK);
    });
    // New settings offer black as the starting colour.
    EXPECT_EQ(std::vector<COLORREF>{ RGB(0, 0, 0) }, dlg.m_offered);
    EXPECT_EQ(IDB_ZK_PATTERN_LAST, settings.m_nBitmap);
    EXPECT_EQ(GREEN, settings.m_crBitmap);
    // The pattern and its colour share one mask bit, so changing both sets just maskBitmap.
    EXPECT_EQ((DWORD)CZKCellSettings::maskBitmap, settings.m_dwMask);
}

TEST(FillPatternDialog, EveryPatternIsAnEightByEightMonochromeBitmap)
{
    // The loop relies on the pattern IDs being consecutive, as does the list test with its first
    // ID plus i - 1.
    for (int nID = IDB_ZK_PATTERN_FIRST; nID <= IDB_ZK_PATTERN_LAST; ++nID)
    {
        CBitmap bitmap;
        // The size and depth checks below mean nothing without a loaded bitmap, so a failure here
        // ends the test.
        ASSERT_TRUE(bitmap.LoadBitmap((UINT)nID)) << nID;
        BITMAP bm = {};
        bitmap.GetBitmap(&bm);
        EXPECT_EQ(8, bm.bmWidth) << nID;
        EXPECT_EQ(8, bm.bmHeight) << nID;
        // A bitmap of one bit per pixel has no colours of its own; GDI takes them from the device
        // context when it is drawn, which is how one pattern can appear in any pair of colours.
        EXPECT_EQ(1, bm.bmBitsPixel * bm.bmPlanes) << nID << ": drawn in the cell's bitmap colour";
    }
}

// Joins the two ends: the settings the dialog wrote are applied to a real cell object, whose
// background is then drawn and read back pixel by pixel.
TEST(FillPatternDialog, ThePatternItWritesIsWhatTheCellDraws)
{
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskBackColor;
    settings.m_crBack = BLUE;
    CScriptedColorDlg<CZKFillPatternDlg> dlg(&settings, RED);
    RunModal(dlg, [&](HWND hDlg) {
        ChooseListItem(hDlg, IDC_ZK_PATTERN_LIST, 2);
        ScriptClick(hDlg, IDC_ZK_COLOR_BUTTON);
        ScriptClick(hDlg, IDOK);
    });
    CBareEngine engine;
    // Grid lines would paint over pixels at the cell's edge that belong to the pattern.
    engine.m_bShowGridLines = FALSE;
    CZKGridCellObject cell;
    cell.m_pEngine = &engine;
    cell.m_bGridBack = FALSE;
    // The settings reach the cell through the engine, so the test covers that step as well as the
    // drawing.
    engine.ApplyCellSettings(&settings, NULL, NULL, &cell);
    CDibSurface surface(8, 8);
    // The cell is exactly one pattern repeat. Row 3 is read because the horizontal pattern, item
    // 1, has no line there: if it were drawn by mistake, columns 0 and 4 would come out blue
    // instead of red.
    RECT frame = { 0, 0, 8, 8 };
    cell.DrawBackground(&surface.DC(), &frame);
    // The vertical pattern: every fourth column in the pattern's colour.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(x % 4 == 0 ? RED : BLUE, surface.Pixel(x, 3)) << x;
}

// ---- Number Format ----

TEST(NumberFormatDialog, CategoriesFillTheFormatList)
{
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskFormat;
    settings.m_strFormat = "$#,##0.00";
    CZKNumberFormatDlg dlg(&settings);
    RunModal(dlg, [&](HWND hDlg) {
        EXPECT_STREQ("Number Format", Caption(hDlg));
        EXPECT_EQ(7u, ComboItems(hDlg, IDC_ZK_FORMAT_CATEGORY).size());
        // Item 0 is the entry for all formats, so category i of m_formats is item i + 1. The
        // dialog opens on the category holding the current format rather than on item 0.
        EXPECT_EQ(2, ::SendDlgItemMessage(hDlg, IDC_ZK_FORMAT_CATEGORY, CB_GETCURSEL, 0, 0))
            << "the category that holds the format";
        EXPECT_STREQ("$#,##0.00", ScriptText(hDlg, IDC_ZK_FORMAT_STRING));
        // Collects each category's items as shown, to be compared with the full list at the end.
        std::vector<std::string> all;
        for (int i = 0; i < CZKNumberFormatDlg::CATEGORY_COUNT; ++i)
        {
            ChooseComboItem(hDlg, IDC_ZK_FORMAT_CATEGORY, i + 1);
            std::vector<std::string> shown = ComboItems(hDlg, IDC_ZK_FORMAT_STRING);
            // The sizes must agree before the loop below uses one index on both lists.
            ASSERT_EQ((size_t)dlg.m_formats[i].GetSize(), shown.size()) << "category " << i + 1;
            for (size_t j = 0; j < shown.size(); ++j)
                EXPECT_EQ(std::string(dlg.m_formats[i][(int)j]), shown[j]) << "category " << i + 1;
            all.insert(all.end(), shown.begin(), shown.end());
        }
        ChooseComboItem(hDlg, IDC_ZK_FORMAT_CATEGORY, 0);
        // The full list is the plain concatenation of the categories: a format found in two of
        // them would be expected twice.
        EXPECT_EQ(all, ComboItems(hDlg, IDC_ZK_FORMAT_STRING)) << "All: every category in order";
        ScriptClick(hDlg, IDCANCEL);
    });
    EXPECT_STREQ("$#,##0.00", settings.m_strFormat);
}

TEST(NumberFormatDialog, OkWritesTheFormatOrTakesAnEmptiedOneAway)
{
    struct Case
    {
        const char* what;
        DWORD dwMask;
        const char* before;
        // NULL and an empty string are different cases here: NULL leaves the edit text alone,
        // while "" clears it as a user would.
        const char* typed;      // NULL: nothing typed
        // An empty format is stored as no format at all, so the third case goes from maskFormat to
        // 0. In the last case an untouched empty field must not set the bit.
        DWORD dwMaskAfter;
        const char* after;
    } cases[] = {
        { "a typed format", 0, "", "0.000", CZKCellSettings::maskFormat, "0.000" },
        { "a changed format", CZKCellSettings::maskFormat, "#,##0", "0%", CZKCellSettings::maskFormat, "0%" },
        { "an emptied format", CZKCellSettings::maskFormat, "#,##0", "", 0, "" },
        { "nothing changed", 0, "", NULL, 0, "" },
    };
    for (const Case& c : cases)
    {
        CZKCellSettings settings;
        settings.m_dwMask = c.dwMask;
        settings.m_strFormat = c.before;
        CZKNumberFormatDlg dlg(&settings);
        RunModal(dlg, [&](HWND hDlg) {
            if (c.typed != NULL)
                ::SetDlgItemText(hDlg, IDC_ZK_FORMAT_STRING, c.typed);
            ScriptClick(hDlg, IDOK);
        });
        EXPECT_EQ(c.dwMaskAfter, settings.m_dwMask) << c.what;
        EXPECT_STREQ(c.after, settings.m_strFormat) << c.what;
    }
}

// ---- Text Alignment ----

TEST(TextAlignmentDialog, ShowsTheSettingsAndOkWritesTheChoices)
{
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskAlignment;
    // The stored alignment numbers are the list positions themselves, which is why the same 2 and
    // 1 are expected as selections below.
    settings.m_nHorzAlign = 2;
    settings.m_nVertAlign = 1;
    settings.m_bWordWrap = FALSE;
    CZKTextAlignmentDlg dlg(&settings);
    RunModal(dlg, [&](HWND hDlg) {
        EXPECT_STREQ("Text Alignment", Caption(hDlg));
        EXPECT_EQ(2, ListSelection(hDlg, IDC_ZK_ALIGN_HORZ));
        EXPECT_EQ(1, ListSelection(hDlg, IDC_ZK_ALIGN_VERT));
        EXPECT_EQ(BST_UNCHECKED, ::IsDlgButtonChecked(hDlg, IDC_ZK_ALIGN_WORD_WRAP));
        // Each of the three settings is moved to a value other than its starting one, so a field
        // that OK did not write would fail its check. BM_CLICK toggles the box as a mouse click
        // does, here from off to on.
        ChooseListItem(hDlg, IDC_ZK_ALIGN_HORZ, 1);
        ChooseListItem(hDlg, IDC_ZK_ALIGN_VERT, 2);
        ::SendDlgItemMessage(hDlg, IDC_ZK_ALIGN_WORD_WRAP, BM_CLICK, 0, 0);
        ScriptClick(hDlg, IDOK);
    });
    EXPECT_EQ(1, settings.m_nHorzAlign);
    EXPECT_EQ(2, settings.m_nVertAlign);
    EXPECT_TRUE(settings.m_bWordWrap);
    EXPECT_EQ((DWORD)CZKCellSettings::maskAlignment, settings.m_dwMask);
}

TEST(TextAlignmentDialog, WithoutTheMaskBitShowsAPlainCellAndCancelKeepsTheSettings)
{
    // New settings wrap, but without the bit the cell does not.
    CZKCellSettings settings;
    // This value must stay hidden: without maskAlignment the list is expected at 0, not 2, and the
    // number itself must still be 2 after the Cancel.
    settings.m_nHorzAlign = 2;
    CZKTextAlignmentDlg dlg(&settings);
    RunModal(dlg, [&](HWND hDlg) {
        EXPECT_EQ(0, ListSelection(hDlg, IDC_ZK_ALIGN_HORZ));
        EXPECT_EQ(0, ListSelection(hDlg, IDC_ZK_ALIGN_VERT));
        EXPECT_EQ(BST_UNCHECKED, ::IsDlgButtonChecked(hDlg, IDC_ZK_ALIGN_WORD_WRAP));
        ChooseListItem(hDlg, IDC_ZK_ALIGN_VERT, 1);
        ScriptClick(hDlg, IDCANCEL);
    });
    EXPECT_EQ(0u, settings.m_dwMask);
    EXPECT_EQ(2, settings.m_nHorzAlign);
    EXPECT_EQ(0, settings.m_nVertAlign);
    // The box was shown unchecked although the flag is set. Cancel must not carry that displayed
    // state back into the settings.
    EXPECT_TRUE(settings.m_bWordWrap);
}

// ---- every dialog ----

TEST(FormatDialogs, CancelLeavesTheSettingsAsTheyWere)
{
    // Declared before the dialogs so that it covers all four of them; the last check expects that
    // none raised a message box.
    CMessageBoxRecorder boxes;
    CZKCellSettings settings;
    settings.m_dwMask = CZKCellSettings::maskBorders | CZKCellSettings::maskBitmap;
    settings.m_nBorders[1] = 3;
    settings.m_nBitmap = IDB_ZK_PATTERN_FIRST;
    settings.m_crBitmap = BLUE;
    // A copy taken before any dialog opens. The lambda compares the live settings with it after
    // each dialog, and its text names the dialog that changed something.
    const CZKCellSettings before(settings);
    auto same = [&](const char* what) {
        EXPECT_EQ(before.m_dwMask, settings.m_dwMask) << what;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(before.m_nBorders[i], settings.m_nBorders[i]) << what;
        EXPECT_EQ(before.m_crBorder, settings.m_crBorder) << what;
        EXPECT_EQ(before.m_nBitmap, settings.m_nBitmap) << what;
        EXPECT_EQ(before.m_crBitmap, settings.m_crBitmap) << what;
        EXPECT_STREQ(before.m_strFormat, settings.m_strFormat) << what;
        EXPECT_EQ(before.m_nHorzAlign, settings.m_nHorzAlign) << what;
        EXPECT_EQ(before.m_bWordWrap, settings.m_bWordWrap) << what;
    };
    {
        CScriptedColorDlg<CZKBorderStyleDlg> dlg(&settings, GREEN);
        RunModal(dlg, [&](HWND hDlg) {
            // The style is chosen before the border on purpose. With a style already chosen,
            // picking a border applies it, so there is a real edit for Cancel to throw away; the
            // other way round, picking the border would only show its style.
            ChooseListItem(hDlg, IDC_ZK_BORDER_LINE_STYLE, 5);
            ChooseListItem(hDlg, IDC_ZK_BORDER_ID, 0);
            ScriptClick(hDlg, IDC_ZK_COLOR_BUTTON);
            ScriptClick(hDlg, IDCANCEL);
        });
        same("Border Style");
    }
    {
        // All four dialogs work on the same settings object, so each one starts from what the
        // previous Cancel left.
        CScriptedColorDlg<CZKFillPatternDlg> dlg(&settings, GREEN);
        RunModal(dlg, [&](HWND hDlg) {
            ChooseListItem(hDlg, IDC_ZK_PATTERN_LIST, 4);
            ScriptClick(hDlg, IDC_ZK_COLOR_BUTTON);
            ScriptClick(hDlg, IDCANCEL);
        });
        same("Fill Pattern");
    }
    {
        CZKNumberFormatDlg dlg(&settings);
        RunModal(dlg, [&](HWND hDlg) {
            ::SetDlgItemText(hDlg, IDC_ZK_FORMAT_STRING, "0.0");
            // The typed format is still only in the control when Cancel is pressed, and the
            // settings must keep their empty format string and their mask.
            ScriptClick(hDlg, IDCANCEL);
        });
        same("Number Format");
    }
    {
        CZKTextAlignmentDlg dlg(&settings);
        RunModal(dlg, [&](HWND hDlg) {
            ChooseListItem(hDlg, IDC_ZK_ALIGN_HORZ, 2);
            ::SendDlgItemMessage(hDlg, IDC_ZK_ALIGN_WORD_WRAP, BM_CLICK, 0, 0);
            ScriptClick(hDlg, IDCANCEL);
        });
        same("Text Alignment");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(FormatDialogs, TheColourDialogOpensOnTheColourAndOkGivesItBack)
{
    // The common dialog itself, played through the dialog driver.
    CColorDialog dlg(RGB(12, 34, 56));
    // DoModal does not return until the dialog closes, so the click on OK has to come from the
    // second lambda, which the driver runs while the dialog is open.
    INT_PTR nResult = RunScripted([&] { return dlg.DoModal(); }, [](HWND hDlg) { ScriptClick(hDlg, IDOK); });
    EXPECT_EQ(IDOK, nResult);
    // The three channels differ from one another, so a mix-up of red, green and blue would be
    // noticed.
    EXPECT_EQ(RGB(12, 34, 56), dlg.GetColor());
}
