#include "app/ToolPaneLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolpane::StackPanels;

struct Tops {
    int headers[3];
    int panels[3];
    int heights[3];
};

void ExpectTops(const toolpane::Layout& layout, const Tops& tops) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.headers[i].GetTop(), tops.headers[i]) << "header " << i;
        EXPECT_EQ(layout.headers[i].GetHeight(), toolpane::kHeaderHeight);
        EXPECT_EQ(layout.panels[i].GetTop(), tops.panels[i]) << "panel " << i;
        EXPECT_EQ(layout.panels[i].GetHeight(), tops.heights[i]) << "panel " << i;
        // Two pixels between every header and its panel, open or closed.
        EXPECT_EQ(layout.panels[i].GetTop() - layout.headers[i].GetBottom() - 1, toolpane::kHeaderGap);
        EXPECT_EQ(layout.panels[i].GetWidth(), 180);
    }
}

TEST(ToolViewLayout, HeadersAndPanelsStackWithTheirGap) {
    const wxRect pane(0, 0, 180, 0);
    const std::array<int, 3> heights{100, 300, 150};
    ExpectTops(StackPanels(pane, heights, {true, true, true}), {{0, 120, 440}, {20, 140, 460}, {100, 300, 150}});
    // The 3D panel shut: the palette and the coordinates move up by its height.
    ExpectTops(StackPanels(pane, heights, {false, true, true}), {{0, 20, 340}, {20, 40, 360}, {0, 300, 150}});
    ExpectTops(StackPanels(pane, heights, {true, false, true}), {{0, 120, 140}, {20, 140, 160}, {100, 0, 150}});
    // All shut: three headers at the top.
    ExpectTops(StackPanels(pane, heights, {false, false, false}), {{0, 20, 40}, {20, 40, 60}, {0, 0, 0}});
}

TEST(ToolViewLayout, ASlideMovesFivePixelsAStepToItsEnd) {
    const std::array<int, 3> heights{12, 300, 150};
    // Closing panel 0 (its flag already cleared) starts from its full height.
    std::array<int, 3> visible = toolpane::AnimationStart(heights, {false, true, true}, 0);
    EXPECT_EQ(visible[0], 12);
    int h = visible[0];
    std::vector<int> steps;
    while (h != 0) steps.push_back(h = toolpane::NextAnimationHeight(h, 12, false));
    EXPECT_EQ(steps, (std::vector<int>{7, 2, 0}));
    // Opening starts from 0 and stops at the full height.
    visible = toolpane::AnimationStart(heights, {true, true, true}, 0);
    EXPECT_EQ(visible[0], 0);
    EXPECT_EQ(toolpane::NextAnimationHeight(10, 12, true), 12);
}

}  // namespace
