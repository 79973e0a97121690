// Where the project view puts its buttons, label and field.

#include "app/TarnellView.h"

#include <gtest/gtest.h>

TEST(ViewLayoutTest, ButtonsCentredAboveTheBottomAndFieldBelowTheGrid)
{
    const struct
    {
        const char* pszCase;
        int cx, cy, cxBuildAll, cxBuild, cyLabel;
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
