// Where the project view puts its buttons, label and field.

#include "app/TarnellView.h"

#include <gtest/gtest.h>

// The buttons stand one button width apart around the middle. For 600 and 76, Build starts at 300
// + 38 = 338 and Build All at 300 - 38 - 76 = 186. For 601 and 75 the halves are 300 and 37,
// giving 337 and 188. A view that is too narrow yields a negative x, not a clamped one.
TEST(ViewLayoutTest, ButtonsCentredAboveTheBottomAndFieldBelowTheGrid)
{
    const struct
    {
        const char* pszCase;
        int cx, cy, cxBuildAll, cxBuild, cyLabel;
        // The buttons lie 30 above the bottom, the label 80 above it, and the field 2 below the
        // label: 320 + 14 + 2 = 336.
        POINT ptBuildAll, ptBuild, ptLabel, ptEdit;
    } cases[] = {
        {"even sizes", 600, 400, 76, 76, 14, {186, 370}, {338, 370}, {10, 320}, {10, 336}},
        // Each division rounds toward zero on its own.
        {"odd sizes", 601, 301, 75, 75, 13, {188, 271}, {337, 271}, {10, 221}, {10, 236}},
        {"narrower than the buttons", 100, 90, 80, 80, 10, {-70, 60}, {90, 60}, {10, 10}, {10, 22}},
    };
    for (const auto& c : cases)
    {
        CTarnellView::Layout layout = CTarnellView::ComputeLayout(c.cx, c.cy, c.cxBuildAll, c.cxBuild, c.cyLabel);
        EXPECT_EQ(layout.ptBuildAll.x, c.ptBuildAll.x) << c.pszCase;
        EXPECT_EQ(layout.ptBuildAll.y, c.ptBuildAll.y) << c.pszCase;
        EXPECT_EQ(layout.ptBuild.x, c.ptBuild.x) << c.pszCase;
        EXPECT_EQ(layout.ptBuild.y, c.ptBuild.y) << c.pszCase;
        EXPECT_EQ(layout.ptLabel.x, c.ptLabel.x) << c.pszCase;
        EXPECT_EQ(layout.ptLabel.y, c.ptLabel.y) << c.pszCase;
        EXPECT_EQ(layout.ptEdit.x, c.ptEdit.x) << c.pszCase;
        EXPECT_EQ(layout.ptEdit.y, c.ptEdit.y) << c.pszCase;
    }
}

// The expected height is the whole rows plus the tab strip less 1: 294 + 20 - 1 = 313. Where no
// row fits, 0 + 20 - 1 = 19 remains, and without a strip the -1 becomes 0. A strip of -30 counts
// as 0: 400 - 80 = 320, less 1, is 319.
TEST(ViewLayoutTest, GridHeightIsWholeRowsAndNeverNegative)
{
    const struct
    {
        const char* pszCase;
        int cx, cy, cyTabStrip, cyRow;
        SIZE size;
    } cases[] = {
        // 400 - 20 - 80 = 300 rounds down to 294 for rows of 21.
        {"rounded to rows", 600, 400, 20, 21, {600, 313}},
        {"already whole", 600, 400, 20, 20, {600, 319}},
        {"row height 0 skips the rounding", 600, 400, 20, 0, {600, 319}},
        {"negative row height skips the rounding", 600, 400, 20, -5, {600, 319}},
        {"shorter than a row", 600, 110, 20, 21, {600, 19}},
        {"shorter than the field", 600, 50, 20, 21, {600, 19}},
        {"no room at all", 0, 0, 0, 21, {0, 0}},
        {"minimised view", -4, -4, 20, 21, {0, 19}},
        {"negative tab strip", 600, 400, -30, 20, {600, 319}},
    };
    for (const auto& c : cases)
    {
        SIZE size = CTarnellView::ComputeGridSize(c.cx, c.cy, c.cyTabStrip, c.cyRow);
        EXPECT_EQ(size.cx, c.size.cx) << c.pszCase;
        EXPECT_EQ(size.cy, c.size.cy) << c.pszCase;
    }
}
