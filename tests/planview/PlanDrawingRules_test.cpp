#include "document/PlanDrawingRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using plan::Rgb;

TEST(PlanDrawingRules, HeightRampHitsItsControlColours) {
    plan::HeightColourRamp ramp;
    plan::BuildHeightColourRamp(ramp);
    EXPECT_EQ(ramp[0], (Rgb{0, 84, 25}));
    EXPECT_EQ(ramp[57], (Rgb{0, 229, 0}));
    EXPECT_EQ(ramp[137], (Rgb{255, 204, 0}));
    EXPECT_EQ(ramp[220], (Rgb{229, 153, 0}));
    EXPECT_EQ(ramp[255], (Rgb{255, 0, 0}));
    // Inside a segment each component is interpolated and cut, not rounded.
    EXPECT_EQ(ramp[97], (Rgb{127, 216, 0}));  // halfway from 57 to 137: 0.5, 0.85
    EXPECT_EQ(ramp[28].g, static_cast<int>((0.33f + 28.0f / 57 * (0.9f - 0.33f)) * 255));
}

TEST(PlanDrawingRules, HeightIndexComparesEveryValueWithBothEnds) {
    plan::HeightRange range;
    // The hill comes first: it must still become the highest.
    for (float h : {900.0f, 300.0f, 310.0f, 250.0f}) range.Add(h);
    EXPECT_EQ(range.lowest, 250.0f);
    EXPECT_EQ(range.highest, 900.0f);
    EXPECT_EQ(plan::HeightColourIndex(250, range), 0);
    EXPECT_EQ(plan::HeightColourIndex(900, range), 255);
    EXPECT_EQ(plan::HeightColourIndex(575, range), 127);
    EXPECT_EQ(plan::HeightColourIndex(2000, range), 255);
    plan::HeightRange flat;
    flat.Add(300);
    flat.Add(300);
    EXPECT_EQ(plan::HeightColourIndex(300, flat), 0);
}

TEST(PlanDrawingRules, MetreGrid) {
    EXPECT_EQ(plan::MetreGridStep(2.3f), 3);
    EXPECT_EQ(plan::MetreGridStep(5.0f), 1);
    EXPECT_EQ(plan::MetreGridStep(0.9f), 6);
    EXPECT_EQ(plan::MetreGridStep(30.0f), 1);
    const std::vector<float> lines = plan::MetreGridLines(50.5f, 1);
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[50], 50.0f);
    EXPECT_EQ(lines.back(), 50.5f);
    EXPECT_EQ(plan::MetreGridLines(10.0f, 3), (std::vector<float>{0, 3, 6, 9, 10}));
}

double DistanceToLine(wxPoint p, wxPoint a, wxPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::hypot(dx, dy);
}

TEST(PlanDrawingRules, ThickSegmentIsABandAroundTheSegment) {
    struct Case {
        int x1, y1, x2, y2;
    };
    for (const Case& c : {Case{10, 50, 110, 50}, Case{40, 10, 40, 90}, Case{0, 0, 60, 80}, Case{60, 80, 0, 0},
                          Case{10, 90, 70, 10}}) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        const auto q = plan::ThickSegmentQuad(c.x1, c.y1, c.x2, c.y2, 12.0f);
        // The long edges stand 12 px apart, less what truncating each side toward zero takes ...
        EXPECT_NEAR(DistanceToLine(q[3], q[0], q[1]), 11.0, 1.01);
        EXPECT_NEAR(DistanceToLine(q[2], q[0], q[1]), 11.0, 1.01);
        // ... and each end of the band straddles its end of the segment.
        EXPECT_NEAR((q[0].x + q[3].x) / 2.0, c.x1, 1.0);
        EXPECT_NEAR((q[0].y + q[3].y) / 2.0, c.y1, 1.0);
        EXPECT_NEAR((q[1].x + q[2].x) / 2.0, c.x2, 1.0);
        EXPECT_NEAR((q[1].y + q[2].y) / 2.0, c.y2, 1.0);
    }
}

TEST(PlanDrawingRules, CameraMarkerPointsAlongTheView) {
    const wxPoint at(100, 100);
    // Looking along +x: the cone opens to the right, the handle 20 px to the right.
    auto m = plan::CameraMarker(at, 1.0f, 0.0f);
    EXPECT_EQ(m.handle, wxPoint(120, 100));
    EXPECT_GT(m.cone[1].x, at.x + 15);
    EXPECT_GT(m.cone[2].x, at.x + 15);
    EXPECT_NEAR(std::abs(m.cone[1].y - m.cone[2].y), 20, 1);
    // Looking along the scene's +z (the plan's +Y): the cone points up the screen.
    m = plan::CameraMarker(at, 0.0f, 1.0f);
    EXPECT_EQ(m.handle, wxPoint(100, 80));
    EXPECT_LT(m.cone[1].y, at.y - 15);
    EXPECT_LT(m.cone[2].y, at.y - 15);
}

TEST(PlanDrawingRules, BackgroundFitsThePlotTimesItsScale) {
    EXPECT_EQ(plan::BackgroundFitSize(wxSize(400, 200), 500, 500, 1.0f), wxSize(500, 250));
    EXPECT_EQ(plan::BackgroundFitSize(wxSize(400, 200), 500, 500, 2.0f), wxSize(1000, 500));
    EXPECT_EQ(plan::BackgroundFitSize(wxSize(200, 400), 600, 300, 1.0f), wxSize(150, 300));
    EXPECT_EQ(plan::BackgroundFitSize(wxSize(0, 0), 600, 300, 1.0f), wxSize(0, 0));
}

TEST(PlanDrawingRules, LabelCalloutHasItsTailBelowTheLowerLeftCorner) {
    const plan::LabelCallout c = plan::LabelCalloutShape(wxPoint(100, 50), wxSize(40, 15));
    // margin 3 (a fifth of the height): the box is (97, 47) .. (143, 68), 21 high
    EXPECT_EQ(c.outline[0], wxPoint(97, 68));
    EXPECT_EQ(c.outline[1], wxPoint(97, 47));
    EXPECT_EQ(c.outline[2], wxPoint(143, 47));
    EXPECT_EQ(c.outline[3], wxPoint(143, 68));
    EXPECT_EQ(c.outline[4], wxPoint(104, 68));
    EXPECT_EQ(c.outline[5], wxPoint(100, 75));
    EXPECT_EQ(c.textRect, wxRect(100, 50, 40, 15));
    EXPECT_EQ(plan::LabelCalloutShape(wxPoint(0, 0), wxSize(4, 5)).outline[1], wxPoint(-2, -2));  // at least 2
}

}  // namespace
