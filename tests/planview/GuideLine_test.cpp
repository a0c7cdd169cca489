#include "planview/CPlanAids.h"
#include "planview/PlanLineGeometry.h"

#include <gtest/gtest.h>

namespace {

CLinePoints Line(float x0, float y0, float x1, float y1, int tag = kFreeGuideLine) {
    return {{x0, y0, tag}, {x1, y1, tag}};
}

GridArea Area(float w, float l) {
    GridArea area;
    area.SetWholePlot(w, l);
    return area;
}

TEST(GuideLine, IntersectionsOfGuideLines) {
    using planlines::GuideLineIntersections;
    const GridArea area = Area(10, 10);

    const CPointFArray crossing = GuideLineIntersections({Line(0, 0, 4, 4), Line(0, 4, 4, 0)}, area);
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_NEAR(crossing[0].x, 2.0f, 1e-5);
    EXPECT_NEAR(crossing[0].y, 2.0f, 1e-5);

    // Lines are endless: segments that only touch at an end, or would meet beyond them, cross.
    const CPointFArray touching = GuideLineIntersections({Line(0, 0, 2, 2), Line(2, 2, 4, 0)}, area);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NEAR(touching[0].x, 2.0f, 1e-5);
    EXPECT_NEAR(touching[0].y, 2.0f, 1e-5);

    // A horizontal line and a slanted one: where the slanted one reaches its height.
    const CPointFArray level = GuideLineIntersections({Line(0, 3, 1, 3, kHorizontalGuideLine), Line(1, 0, 2, 2)}, area);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_NEAR(level[0].x, 2.5f, 1e-5);
    EXPECT_NEAR(level[0].y, 3.0f, 1e-5);

    // The slanted line first, then a vertical one: pairs in list order; the slanted line meets
    // the vertical one at y = 12, outside the area.
    const CPointFArray upright = GuideLineIntersections({Line(1, 0, 2, 2), Line(0, 3, 1, 3), Line(7, 0, 7, 1)}, area);
    ASSERT_EQ(upright.size(), 2u);
    EXPECT_NEAR(upright[0].x, 2.5f, 1e-5);
    EXPECT_NEAR(upright[0].y, 3.0f, 1e-5);
    EXPECT_NEAR(upright[1].x, 7.0f, 1e-5);
    EXPECT_NEAR(upright[1].y, 3.0f, 1e-5);

    EXPECT_TRUE(GuideLineIntersections({Line(0, 0, 4, 4), Line(0, 1, 4, 5)}, area).empty());    // parallel
    EXPECT_TRUE(GuideLineIntersections({Line(0, 0, 1, 1), Line(0, 30, 1, 29)}, area).empty());  // at 15, 15: outside
    // On the area's border counts.
    EXPECT_EQ(GuideLineIntersections({Line(0, 0, 1, 1), Line(0, 20, 1, 19)}, area).size(), 1u);
    EXPECT_TRUE(GuideLineIntersections({Line(0, 0, 4, 4)}, area).empty());

    // The scan ends at the first line that is not complete: the pair after it is not visited.
    const CLineArray halfway = {Line(0, 0, 4, 4), CLinePoints{{1, 1, kFreeGuideLine}}, Line(0, 4, 4, 0)};
    EXPECT_TRUE(GuideLineIntersections(halfway, area).size() == 1u);
    const CLineArray stopped = {CLinePoints{{1, 1, kFreeGuideLine}}, Line(0, 0, 4, 4), Line(0, 4, 4, 0)};
    EXPECT_TRUE(GuideLineIntersections(stopped, area).empty());
}

TEST(GuideLine, PointToLineTable) {
    using planlines::PointToLine;
    struct Case {
        wxPoint p, a, b;
        double tolerance;
        wxPoint foot;
        double distance;
    } const cases[] = {
        {{13, 50}, {10, 0}, {10, 100}, 5, {10, 50}, 3},      // vertical within the tolerance
        {{20, 50}, {10, 0}, {10, 100}, 5, {20, 50}, 10},     // beyond: P itself
        {{40, 8}, {0, 10}, {100, 10}, 5, {40, 10}, 2},       // horizontal
        {{3, 4}, {0, 0}, {0, 0}, 10, {0, 0}, 5},             // one point: the distance to it
        {{0, 10}, {0, 0}, {10, 10}, 10, {5, 5}, 7.0710678},  // slanted, foot rounded
        {{1, 2}, {0, 0}, {3, 3}, 5, {2, 2}, 0.7071068},      // foot (1.5, 1.5): ties go up
        {{0, 10}, {0, 2}, {10, 12}, 10, {4, 6}, 5.6568542},  // a line off the origin
    };
    for (const Case& c : cases) {
        const planlines::FootAndDistance r = PointToLine(c.p, c.a, c.b, c.tolerance);
        EXPECT_EQ(r.foot, c.foot) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(r.distance, c.distance, 1e-6) << c.p.x << "," << c.p.y;
    }
    // Large plans: the products stay exact.
    EXPECT_NEAR(PointToLine({30000, 30001}, {0, 0}, {30000, 30000}, 1).distance, 0.7071068, 1e-6);
}

TEST(GuideLine, ClippedToTheGridArea) {
    const planlines::PixelFrame frame{10, 110, 10, 210};
    wxPoint s, e;
    planlines::ClipLine({50, 60}, {50, 90}, frame, s, e);
    EXPECT_EQ(s, wxPoint(50, 210));
    EXPECT_EQ(e, wxPoint(50, 10));
    planlines::ClipLine({50, 60}, {70, 60}, frame, s, e);
    EXPECT_EQ(s, wxPoint(10, 60));
    EXPECT_EQ(e, wxPoint(110, 60));
    // Rising to the right (y down): meets the left side at 140 and the top before the right.
    planlines::ClipLine({50, 100}, {60, 90}, frame, s, e);
    EXPECT_EQ(s, wxPoint(10, 140));
    EXPECT_EQ(e, wxPoint(110, 40));
    planlines::ClipLine({50, 100}, {51, 97}, frame, s, e);
    EXPECT_EQ(s, wxPoint(13, 210));
    EXPECT_EQ(e, wxPoint(80, 10));
}

TEST(GuideLine, ListOperationsAndCancel) {
    CPlanAids aids;
    aids.ResetForProject(10, 10, false);
    aids.SetGuideLineCount(2);
    aids.AddGuideLinePoint(0, 0, 0, kFreeGuideLine);
    aids.AddGuideLinePoint(0, 4, 4, kFreeGuideLine);
    aids.AddGuideLinePoint(1, 0, 4, kFreeGuideLine);
    EXPECT_EQ(aids.GetGuideLinePoint(0, 1), (CLinePoint{4, 4, kFreeGuideLine}));
    EXPECT_EQ(aids.GetGuideLinePoint(1, 1), CLinePoint());
    aids.AddGuideLinePoint(7, 1, 1, kFreeGuideLine);
    EXPECT_EQ(aids.GetGuideLines().size(), 2u);

    // The unfinished last line goes, a complete one stays.
    EXPECT_TRUE(aids.CancelUnfinishedGuideLine());
    EXPECT_EQ(aids.GetGuideLines().size(), 1u);
    EXPECT_FALSE(aids.CancelUnfinishedGuideLine());
    EXPECT_EQ(aids.GetGuideLines().size(), 1u);

    aids.GetGuideLines().push_back(Line(0, 4, 4, 0));
    aids.ComputeGuideLineIntersections();
    EXPECT_EQ(aids.GetGuideLineIntersections().size(), 1u);
    EXPECT_TRUE(aids.RemoveGuideLine(1));
    EXPECT_FALSE(aids.RemoveGuideLine(5));
    EXPECT_TRUE(aids.GetGuideLineIntersections().empty());

    EXPECT_FALSE(aids.CancelUnfinishedDimensionLine());
    aids.SetDimensionLineCount(1);
    aids.AddDimensionLinePoint(0, 1, 1, kDimensionLine);
    EXPECT_TRUE(aids.CancelUnfinishedDimensionLine());
    EXPECT_TRUE(aids.GetDimensionLines().empty());

    // A set-up after a load keeps the lines; any other set-up empties them.
    aids.ResetForProject(10, 10, true);
    EXPECT_EQ(aids.GetGuideLines().size(), 1u);
    aids.ResetForProject(10, 10, false);
    EXPECT_TRUE(aids.GetGuideLines().empty());
}

}  // namespace
