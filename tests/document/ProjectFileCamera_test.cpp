/*
 * Holds the saved camera block to its exact text, then loads edited and shortened copies to check
 * which values change and how far the line position moves.
 */
#include "scene3d/CCameraSet.h"

#include <gtest/gtest.h>

namespace {

const projectfile::Lines kDefaultBlock = {
    "0",
    "0.000000 -0.100000 1.000000", "0.000000 10.000000 -10.000000", "0.000000 1.000000 0.000000",
    "0.500000 -0.300000 -0.500000", "-25.000000 10.000000 25.000000", "0.000000 1.000000 0.000000",
    "-0.500000 -0.100000 -0.500000", "25.000000 10.000000 25.000000", "0.000000 1.000000 0.000000",
    "-0.500000 -0.200000 0.500000", "25.000000 10.000000 -25.000000", "0.000000 1.000000 0.000000",
    "0.500000 -0.100000 0.500000", "-25.000000 10.000000 -25.000000", "0.000000 1.000000 0.000000",
};

TEST(ProjectFileCamera, DefaultsWriteTheSixteenLines) {
    CCameraSet set;
    projectfile::Lines lines;
    set.Save(lines);
    EXPECT_EQ(lines, kDefaultBlock);
}

TEST(ProjectFileCamera, LoadTakesTheBlockAndKeepsWhatDoesNotParse) {
    projectfile::Lines lines = kDefaultBlock;
    lines[0] = "3";
    lines[4] = "1.5 -2 0.25";       // preset 1 direction
    lines[5] = "garbage";           // preset 1 position stays
    lines.push_back("next section");
    CCameraSet set;
    // Differs from the default -25, so a value that was kept can be told from one set back to the
    // default.
    set.GetPreset(1).position[0] = 7.0f;
    size_t pos = 0;
    set.Load(lines, pos);
    EXPECT_EQ(pos, CCameraSet::kBlockLines);
    EXPECT_EQ(set.GetCurrentIndex(), 3);
    EXPECT_FLOAT_EQ(set.GetPreset(1).direction[0], 1.5f);
    EXPECT_FLOAT_EQ(set.GetPreset(1).direction[1], -2.0f);
    EXPECT_FLOAT_EQ(set.GetPreset(1).position[0], 7.0f);
    EXPECT_FLOAT_EQ(set.GetPreset(4).position[2], -25.0f);

    // An index no preset has leaves the current one; a block cut short stops at the end.
    projectfile::Lines cut = {"9", "0 0 1"};
    pos = 0;
    set.Load(cut, pos);
    EXPECT_EQ(pos, cut.size());
    EXPECT_EQ(set.GetCurrentIndex(), 3);
}

}  // namespace
