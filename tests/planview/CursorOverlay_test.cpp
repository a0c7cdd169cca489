// The cursor overlay's shapes without a window: the crosshair at the grid angle, which snap
// marker shows for which snap, and the rubber band of a guide line with its first point.
#include "planview/CPlanAids.h"
#include "planview/CPlanOverlay.h"
#include "planview/CursorOverlay.h"

#include "PlanAidsTestView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Shape = CPlanOverlay::Shape;
using Kind = CPlanOverlay::Kind;
using MarkerShape = CPlanOverlay::MarkerShape;

GridArea Plot() {
    GridArea area;
    area.SetWholePlot(50, 50);
    return area;
}

// One matching coordinate is enough, within a millimetre; the other is not checked against the
// ends of that border.
bool OnBorder(const CPointF& p, const GridArea& a) {
    const auto near = [](float u, float v) { return std::fabs(u - v) < 1e-3f; };
    return near(p.x, a.originX) || near(p.x, a.endX) || near(p.y, a.originY) || near(p.y, a.endY);
}

TEST(CursorOverlay, CrosshairRunsAtTheGridAngleFromBorderToBorder) {
    const GridArea area = Plot();
    // None of these angles makes a line vertical, so the slope division below has a non-zero
    // divisor. The right angles have their own loop.
    for (const int angle : {30, 60, 120, 150}) {
        const auto lines = cursoroverlay::CrosshairLines(20, 30, angle, area);
        double slopes[2];
        for (int i = 0; i < 2; ++i) {
            const cursoroverlay::MetreLine& l = lines[i];
            // The cross product of the line's direction with the way from its start to the cursor
            // (20, 30) is zero when the cursor lies on the line. It scales with the line's length,
            // hence the wider tolerance.
            EXPECT_TRUE(OnBorder(l.a, area) && OnBorder(l.b, area)) << angle << " line " << i;
            // Through the cursor.
            const double cross = (l.b.x - l.a.x) * (30.0 - l.a.y) - (l.b.y - l.a.y) * (20.0 - l.a.x);
            EXPECT_NEAR(cross, 0.0, 1e-2) << angle << " line " << i;
            slopes[i] = (l.b.y - l.a.y) / (l.b.x - l.a.x);
        }
        // Square to each other; past 90 degrees the lines mirror as the grid's rows do.
        EXPECT_NEAR(slopes[0] * slopes[1], -1.0, 1e-2) << angle;
        // 120 expects the same first line as 60, and 150 the same as 30.
        const int rows = angle > 90 ? 180 - angle : angle;
        EXPECT_NEAR(std::atan(slopes[0]) * 180.0 / 3.14159265, rows, 0.1) << angle;
    }
    // All three angles give the same pair in the same order, the level line first, so 90 degrees
    // does not swap them.
    for (const int angle : {0, 90, 180}) {
        const auto lines = cursoroverlay::CrosshairLines(20, 30, angle, area);
        EXPECT_EQ(lines[0].a, CPointF(0, 30)) << angle;
        EXPECT_EQ(lines[0].b, CPointF(50, 30)) << angle;
        EXPECT_EQ(lines[1].a, CPointF(20, 0)) << angle;
        EXPECT_EQ(lines[1].b, CPointF(20, 50)) << angle;
    }
}

TEST(CursorOverlay, MarkerAndCrosshairFollowTheSnapInForce) {
    PlanViewport view = PlanAidsTestView(10.0f, 50.0f, 50.0f);
    CPlanAids aids;
    aids.ResetForProject(50, 50, false);
    // The first four flags and lineTool go into the aids, the rest is what Build must draw. Where
    // marker is false, shape is only a filler, as no marker is there to compare.
    struct Case {
        const char* what;
        bool elements, guides, crosshair, snapped;
        int lineTool;
        int lines;  // crosshair lines
        bool marker;
        MarkerShape shape;
    } const cases[] = {
        {"an element snap with both on: triangle, no crosshair", true, true, true, true, kNoLineTool, 0, true,
         MarkerShape::Triangle},
        {"an element snap: the cross alone", true, false, true, true, kNoLineTool, 0, true, MarkerShape::Cross},
        {"a guide snap: crosshair and triangle", false, true, true, true, kNoLineTool, 2, true, MarkerShape::Triangle},
        {"a grid snap: crosshair and square", false, false, true, true, kNoLineTool, 2, true, MarkerShape::Square},
        {"a grid snap with a line tool: no square", false, false, false, true, kFreeGuideLine, 0, false,
         MarkerShape::Square},
        {"a guide snap with a line tool, no crosshair", false, true, false, true, kFreeGuideLine, 0, true,
         MarkerShape::Triangle},
        {"nothing snapped: the crosshair alone", true, false, true, false, kNoLineTool, 2, false, MarkerShape::Square},
        {"a snap without crosshair or line tool: nothing", false, false, false, true, kNoLineTool, 0, false,
         MarkerShape::Square},
    };
    // One CPlanAids serves all rows, so each row sets all five fields and inherits nothing from
    // the row before. The overlay is new each time, which keeps the counts apart.
    for (const Case& c : cases) {
        aids.m_bSnapToElements = c.elements;
        aids.m_bSnapToGuideLines = c.guides;
        aids.m_bCrosshair = c.crosshair;
        aids.m_bSnapped = c.snapped;
        aids.m_nLineTool = c.lineTool;
        CPlanOverlay overlay;
        // No guide line point has been added here, so the rows with a line tool get no rubber band
        // and the line count is the crosshair's alone.
        cursoroverlay::Build(overlay, wxPoint(210, 310), aids, view);
        int lines = 0, markers = 0;
        for (const Shape& s : overlay.GetShapes()) {
            if (s.kind == Kind::Line) ++lines;
            if (s.kind != Kind::Marker) continue;
            ++markers;
            EXPECT_EQ(s.marker, c.shape) << c.what;
            // The marker stands on the very pixel handed to Build, also when a snap is in force.
            EXPECT_EQ(s.points.front(), wxPoint(210, 310)) << c.what;
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(markers, c.marker ? 1 : 0) << c.what;
    }
}

TEST(CursorOverlay, GuideRubberBandFromTheFirstPointThroughTheCursor) {
    PlanViewport view = PlanAidsTestView(10.0f, 50.0f, 50.0f);
    CPlanAids aids;
    aids.ResetForProject(50, 50, false);
    aids.SetGuideLineCount(1);
    aids.AddGuideLinePoint(0, 10, 20, kHorizontalGuideLine);  // pixel 110, 310
    aids.m_nLineTool = kHorizontalGuideLine;
    CPlanOverlay overlay;
    // The horizontal tool keeps the first point's height and takes only x from the cursor, so
    // (300, 250) ends at (300, 310). The band itself runs on to both sides of the 50 m area,
    // pixels 10 to 510.
    cursoroverlay::Build(overlay, wxPoint(300, 250), aids, view);
    ASSERT_EQ(overlay.GetShapes().size(), 2u);
    // Level with the first point across the grid area, and a square at the cursor's end.
    EXPECT_EQ(overlay.GetShapes()[0].points, (std::vector<wxPoint>{{10, 310}, {510, 310}}));
    EXPECT_EQ(overlay.GetShapes()[1].points.front(), wxPoint(300, 310));

    // The cursor end on the first point: nothing.
    overlay.Clear();
    // The cursor is 60 pixels away from the first point, but levelled to its height it becomes
    // (110, 310), the point itself, and a line of no length has no direction to show.
    cursoroverlay::Build(overlay, wxPoint(110, 250), aids, view);
    EXPECT_TRUE(overlay.IsEmpty());
    // The tool in force decides the direction, not the kind the point was added with. The same
    // cursor now keeps its own height and ends at (110, 250), away from the first point, so band
    // and square come back.
    aids.m_nLineTool = kVerticalGuideLine;
    overlay.Clear();
    cursoroverlay::Build(overlay, wxPoint(110, 250), aids, view);
    ASSERT_EQ(overlay.GetShapes().size(), 2u);
    // The band starts at the plan's lower border: plan y grows upwards, so y 0 is pixel 510 and y
    // 50 is pixel 10.
    EXPECT_EQ(overlay.GetShapes()[0].points, (std::vector<wxPoint>{{110, 510}, {110, 10}}));
    overlay.Clear();
    aids.m_nLineTool = kFreeGuideLine;
    // The free tool takes both cursor coordinates as they are, so only a cursor right on the first
    // point leaves the overlay empty.
    cursoroverlay::Build(overlay, wxPoint(110, 310), aids, view);
    EXPECT_TRUE(overlay.IsEmpty());
}

}  // namespace
