/*
 * Checks how a polyline element handles its point list, with no window or document needed. Tables
 * of small cases run through elements built by Polyline cover segment counts, removal of repeated
 * points, vertex search and bounds. The selection test instead keeps one element across calls,
 * because each expectation there depends on the steps before it. The last test writes points to
 * text lines and reads them back, then reads a damaged list.
 */
#include "elements/CPolylineElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Shape = CPolylineElement::Shape;

CPolylineElement Polyline(Shape shape, CPointFArray points) {
    CPolylineElement element(shape);
    element.SetPoints(std::move(points));
    return element;
}

TEST(PolylineElement, SegmentsOfOpenAndClosedShapes) {
    struct Case {
        Shape shape;
        size_t points;
        size_t segments;
    };
    const Case cases[] = {
        {Shape::Open, 0, 0},   {Shape::Open, 1, 0},   {Shape::Open, 2, 1},   {Shape::Open, 4, 3},
        {Shape::Closed, 2, 0}, {Shape::Closed, 3, 3}, {Shape::Closed, 4, 4},
    };
    // The points (i, i * i) lie on a parabola, so none repeats and the result depends on count and
    // shape alone. An open shape of n points has n - 1 segments, a closed one n, but two closed
    // points enclose nothing and give 0.
    for (const Case& c : cases) {
        CPointFArray points;
        for (size_t i = 0; i < c.points; ++i) points.emplace_back(static_cast<float>(i), static_cast<float>(i * i));
        const CPolylineElement element = Polyline(c.shape, points);
        EXPECT_EQ(element.GetSegmentCount(), c.segments) << c.points << " points";
    }
    const CPolylineElement square = Polyline(Shape::Closed, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(square.SegmentStart(3), CPointF(0, 1));
    EXPECT_EQ(square.SegmentEnd(3), CPointF(0, 0));  // the closing edge
}

// Only neighbours are compared, so {0, 0} may return later in an open shape. In a closed one the
// last point is also the first one's neighbour, and a final repeat of the start is dropped.
TEST(PolylineElement, DistinctPointsDropEveryZeroLengthSegment) {
    struct Case {
        Shape shape;
        CPointFArray points;
        CPointFArray distinct;
    };
    const Case cases[] = {
        {Shape::Open, {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 3}}, {{0, 0}, {1, 0}, {2, 3}}},
        {Shape::Open, {{1, 1}, {1, 1}}, {{1, 1}}},
        {Shape::Open, {{0, 0}, {1, 0}, {0, 0}}, {{0, 0}, {1, 0}, {0, 0}}},  // a reversal is kept
        {Shape::Closed, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {{0, 0}, {1, 0}, {1, 1}}},
        {Shape::Closed, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Polyline(c.shape, c.points).DistinctPoints(), c.distinct);
}

TEST(PolylineElement, CurrentVertexStaysOnAPoint) {
    CPolylineElement element(Shape::Open);
    EXPECT_EQ(element.GetSelectedVertex(), -1);
    element.SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(element.GetSelectedVertex(), 0);
    element.SelectVertex(2);
    EXPECT_EQ(element.GetSelectedVertex(), 2);
    // Indices outside the points are ignored, not clamped: 3 and -1 both leave vertex 2 selected.
    element.SelectVertex(3);
    element.SelectVertex(-1);
    EXPECT_EQ(element.GetSelectedVertex(), 2);
    // Shrinking the list does clamp: with two points left, selection 2 becomes 1, the last valid
    // index.
    element.SetPoints({{0, 0}, {1, 0}});
    EXPECT_EQ(element.GetSelectedVertex(), 1);
}

TEST(PolylineElement, MoveVertexOnlyInsideThePoints) {
    CPolylineElement element = Polyline(Shape::Open, {{0, 0}, {1, 0}});
    EXPECT_TRUE(element.MoveVertex(1, {4, 5}));
    EXPECT_FALSE(element.MoveVertex(2, {9, 9}));
    EXPECT_FALSE(element.MoveVertex(-1, {9, 9}));
    EXPECT_EQ(element.GetPoints(), (CPointFArray{{0, 0}, {4, 5}}));
}

TEST(PolylineElement, FindVertexUsesABoxOnBothAxes) {
    const CPolylineElement element = Polyline(Shape::Open, {{0, 0}, {2, 0}, {2, 2}});
    struct Case {
        float x, y;
        int vertex;
    };
    const Case cases[] = {
        {0.09f, 0.09f, 0},  // the corner of the box, beyond 0.1 as a distance
        {2.0f, 1.95f, 2},   {2.0f, 0.11f, -1}, {1.0f, 0.0f, -1}, {-0.11f, 0.0f, -1},
    };
    // The first case is about 0.127 from the origin, yet each axis differs by only 0.09, so it is
    // found. No vertex in reach gives -1.
    for (const Case& c : cases) EXPECT_EQ(element.FindVertex(c.x, c.y, 0.1f), c.vertex) << c.x << " " << c.y;
}

TEST(PolylineElement, PointsRoundTripAndDamagedBlocksReadWhatIsThere) {
    const CPolylineElement saved = Polyline(Shape::Open, {{-1.5f, 2.25f}, {3.0f, -4.125f}});
    projectfile::Lines lines;
    saved.SavePoints(lines);
    EXPECT_EQ(lines, (projectfile::Lines{"2", "-1.500000 2.250000", "3.000000 -4.125000"}));
    lines.push_back("next");
    CPolylineElement loaded(Shape::Open);
    size_t pos = 0;
    loaded.LoadPoints(lines, pos);
    EXPECT_EQ(loaded.GetPoints(), saved.GetPoints());
    // The count and two points were consumed, so pos stands on "next", where the caller reads on.
    EXPECT_EQ(pos, 3u);

    // A count larger than the file and a point that is no number.
    const projectfile::Lines damaged{"1000000", "1 2", "nan 3", "4 5"};
    CPolylineElement partial(Shape::Open);
    pos = 0;
    // Reading stops at the end of the lines whatever the count says. "nan 3" is consumed without
    // adding a point, hence two points but pos 4.
    partial.LoadPoints(damaged, pos);
    EXPECT_EQ(partial.GetPoints(), (CPointFArray{{1, 2}, {4, 5}}));
    EXPECT_EQ(pos, damaged.size());
}

}  // namespace
