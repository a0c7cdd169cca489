/*
 * Takes plan lines through the project file's sections and back: one CPlanAids is connected and
 * saved, then a second is connected and loaded from the same rows. The blocks carry no label, so
 * dimension lines must come before guide lines in both directions.
 */
#include "document/PlanLineSections.h"
#include "planview/CPlanAids.h"
#include "planview/PlanAidsFileSections.h"

#include <gtest/gtest.h>

namespace {

// The project file reaches the plan aids' blocks through the sections the aids connect.
TEST(GuideLineProjectFile, ReaderAndWriterUseThePlanAids) {
    CPlanAids aids;
    aids.ResetForProject(20, 20, false);
    aids.SetGuideLineCount(2);
    aids.AddGuideLinePoint(0, 1, 1, kFreeGuideLine);
    aids.AddGuideLinePoint(0, 5, 5, kFreeGuideLine);
    aids.AddGuideLinePoint(1, 1, 5, kFreeGuideLine);
    aids.AddGuideLinePoint(1, 5, 1, kFreeGuideLine);
    aids.SetDimensionLineCount(1);
    aids.AddDimensionLinePoint(0, 2, 2, kDimensionLine);  // still being drawn: not written

    ConnectPlanLineSections(aids);
    projectfile::Lines lines;
    SavePlanLines(PlanLineList::Dimension, lines);
    SavePlanLines(PlanLineList::Guide, lines);
    EXPECT_EQ(lines, (projectfile::Lines{"0", "2", "1.000000 1.000000 23", "5.000000 5.000000 23",
                                         "1.000000 5.000000 23", "5.000000 1.000000 23"}));

    CPlanAids read;
    read.ResetForProject(20, 20, false);
    // Connecting the second object redirects the sections, so the loads below fill it and leave
    // the first as the reference.
    ConnectPlanLineSections(read);
    size_t pos = 0;
    LoadPlanLines(PlanLineList::Dimension, lines, pos);
    LoadPlanLines(PlanLineList::Guide, lines, pos);
    // Called once both blocks are in. The test never asks for the intersections itself, yet
    // expects the diagonals of the square from 1 to 5 to meet at (3, 3).
    PlanLinesLoaded();
    DisconnectPlanLineSections();
    EXPECT_EQ(pos, lines.size());
    EXPECT_TRUE(read.GetDimensionLines().empty());
    EXPECT_EQ(read.GetGuideLines(), aids.GetGuideLines());
    ASSERT_EQ(read.GetGuideLineIntersections().size(), 1u);
    EXPECT_EQ(read.GetGuideLineIntersections()[0], CPointF(3, 3));
}

}  // namespace
