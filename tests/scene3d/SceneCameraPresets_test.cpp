/*
 * Saves a set of camera presets as project file lines and loads them into a fresh set, to show
 * that what navigation changed survives the text form. The current index comes first, followed by
 * three vectors per preset. A second test shows that an index beyond the presets leaves the fresh
 * set's selection alone.
 */
#include "scene3d/CCameraSet.h"
#include "scene3d/CameraNavigation.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneCameraPresets, SixteenLinesReadBackWhatNavigationLeft) {
    CCameraSet saved;
    saved.SetCurrentIndex(2);
    // Steer preset 2 somewhere no default lies, as a session would.
    CameraPreset& p = *saved.GetCurrent();
    // There is no ground function here, so no terrain height limits the steps.
    nav::StepWithKeys(p, nav::ReadKeys([](nav::Key k) { return k == nav::Key::Left || k == nav::Key::Up; }),
                      nullptr, false);
    nav::DragWithRight(p, nav::kMoveVertical, 0, -7, nullptr, false);

    projectfile::Lines lines;
    saved.Save(lines);
    // One line for the index and three for each of the five presets: 1 + 5 * 3 = 16.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "2");
    // Per preset: direction, position, up.
    EXPECT_EQ(lines[1], "0.000000 -0.100000 1.000000");
    EXPECT_EQ(lines[2], "0.000000 10.000000 -10.000000");
    EXPECT_EQ(lines[3], "0.000000 1.000000 0.000000");

    CCameraSet read;
    size_t pos = 0;
    read.Load(lines, pos);
    // Load moves pos past the lines it used, so that a reader of a longer file can carry on from
    // there.
    EXPECT_EQ(pos, 16u);
    EXPECT_EQ(read.GetCurrentIndex(), 2);
    for (int i = 0; i < CCameraSet::kPresetCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The text keeps six decimals, so the values return only to within that rounding.
            EXPECT_NEAR(read.GetPreset(i).position[k], saved.GetPreset(i).position[k], 1e-5f);
            EXPECT_NEAR(read.GetPreset(i).direction[k], saved.GetPreset(i).direction[k], 1e-5f);
            EXPECT_NEAR(read.GetPreset(i).up[k], saved.GetPreset(i).up[k], 1e-5f);
        }
    }
}

TEST(SceneCameraPresets, ACurrentIndexOutsideTheFiveIsIgnored) {
    // The first value is just past the last index, 4, the second just below the first.
    for (const char* index : {"5", "-1", "99999"}) {
        CCameraSet set;
        projectfile::Lines lines;
        set.Save(lines);
        lines[0] = index;
        size_t pos = 0;
        set.Load(lines, pos);
        EXPECT_EQ(set.GetCurrentIndex(), 0) << index;
        EXPECT_EQ(set.GetCurrent(), &set.GetPreset(0));
    }
}

}  // namespace
