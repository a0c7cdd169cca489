// The main frame's layout and hand-over decisions.
#include "app/FrameRules.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameRules, ToolPaneWidthInSinglePrecision) {
    const std::pair<float, int> cases[] = {{1.25f, 161}, {1.5f, 190}, {1.75f, 217}, {2.0f, 246}};
    for (const auto& [p, width] : cases) EXPECT_EQ(ToolPaneWidth(p), width) << p;
}

// Besides the tool pane, 3 more come off the total: 1000 - 190 - 3 = 807. With 200 the sum gives 7
// and with 0 it gives -193, so in both cases the floor of 50 takes over.
TEST(FrameRules, PlanColumnLeavesTheToolPaneItsWidthButNeverFallsBelowFifty) {
    EXPECT_EQ(PlanColumnWidth(1000, 190), 1000 - 190 - 3);
    EXPECT_EQ(PlanColumnWidth(200, 190), 50);
    EXPECT_EQ(PlanColumnWidth(0, 190), 50);
}

// Only false together with a non-empty name opens the import. A true first argument wins even when
// a name is waiting, as the second case shows.
TEST(FrameRules, HandOverStartsANewProjectUnlessAnImportCanOpenNow) {
    EXPECT_EQ(DecideHandOver(true, ""), HandOverAction::NewProject);
    EXPECT_EQ(DecideHandOver(true, "x.wrl"), HandOverAction::NewProject);
    EXPECT_EQ(DecideHandOver(false, ""), HandOverAction::NewProject);
    EXPECT_EQ(DecideHandOver(false, "x.wrl"), HandOverAction::OpenImportedObjects);
}

TEST(FrameRules, ZoomIsGreyWhileStartingUpAndInFullScreen) {
    EXPECT_TRUE(ZoomCommandsEnabled(false, false));
    EXPECT_FALSE(ZoomCommandsEnabled(true, false));
    EXPECT_FALSE(ZoomCommandsEnabled(false, true));
    EXPECT_FALSE(ZoomCommandsEnabled(true, true));
}

}  // namespace
