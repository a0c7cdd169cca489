// The snapping rules without a window: the cursor to element targets, guide lines and their
// crossings, the chain of the three snaps, and a dropped element onto lines and points.
//
// The view: 10 pixels a metre, a 50 x 50 m plot with 10-pixel margins, no scroll. Plan metres
// (x, y) are the pixel (10 + 10 x, 510 - 10 y) when truncated, plot-centred metres (x, y) the
// pixel (260 + 10 x, 260 - 10 y). The tolerance of 0.5 m is T = 5 pixels.
#include "elements/CFence.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CRoad.h"
#include "planview/CPlanAids.h"
#include "planview/PlanSnapping.h"
#include "planview/PlanLineGeometry.h"

#include "PlanAidsTestView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using snapping::CursorTargets;
using snapping::Result;
using snapping::Segment;

constexpr double kT = 5.0;

PlanViewport View() {
    PlanViewport view = PlanAidsTestView(10.0f, 50.0f, 50.0f);
    view.geometry.plotWidth = view.geometry.plotLength = 50.0f;
    return view;
}

CLinePoints Line(float x0, float y0, float x1, float y1, int tag = kFreeGuideLine) { return {{x0, y0, tag}, {x1, y1, tag}}; }

CursorTargets Points(std::vector<wxPoint> points) { return {std::move(points), {}}; }
CursorTargets Edges(std::vector<Segment> edges) { return {{}, std::move(edges)}; }

// A plant or model standing in 3D without a scene, at plot-centred (x, y).
std::unique_ptr<CPlanObject> Object(int type, float x, float y) {
    auto object = std::make_unique<CPlanObject>();
    object->SetType(type);
    object->Create3DFrame();
    object->SetPosition(x, y);
    return object;
}

// A model whose footprint is a square of 1 x 1 model units, sized `side` metres a side and
// facing `degrees` away from the plan's y axis.
std::unique_ptr<CPlanObject> SquareModel(float x, float y, float side, double degrees) {
    auto model = Object(kTypeModel, x, y);
    model->m_outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    model->m_modelExtent[0] = model->m_modelExtent[1] = model->m_modelExtent[2] = 1.0f;
    model->m_size = {side, 1.0f, side};
    const double r = degrees * 3.14159265358979 / 180.0;
    model->SetOrientation({static_cast<float>(std::sin(r)), 0.0f, static_cast<float>(std::cos(r))});
    return model;
}

CPointF Position(const CPlanObject& object) {
    const rm::Vector p = object.GetPosition();
    return CPointF(p.x, p.z);
}

void ExpectAt(const CPointF& p, float x, float y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-4) << what;
    EXPECT_NEAR(p.y, y, 1e-4) << what;
}

TEST(Snapping, PointInSegmentBoxIncludesItsBorders) {
    struct Case {
        wxPoint p, a, b;
        bool inside;
    } const cases[] = {
        {{5, 5}, {0, 0}, {10, 10}, true},   {{0, 10}, {10, 0}, {0, 10}, true},  {{10, 10}, {0, 0}, {10, 10}, true},
        {{11, 5}, {0, 0}, {10, 10}, false}, {{5, -1}, {0, 0}, {10, 10}, false},
        // A vertical or horizontal segment: only its own column or row.
        {{3, 7}, {3, 0}, {3, 10}, true},    {{4, 7}, {3, 0}, {3, 10}, false},   {{5, 2}, {0, 2}, {9, 2}, true},
        {{5, 3}, {0, 2}, {9, 2}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(snapping::PointInSegmentBox(c.p, c.a, c.b), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Snapping, ElementPointsAndEdges) {
    const wxPoint cursor(100, 100);
    struct Case {
        const char* what;
        std::vector<CursorTargets> targets;
        bool snapped;
        wxPoint point;
    } const cases[] = {
        // Points: taken at d <= T, each later one only when strictly nearer.
        {"a point at d = T", {Points({{103, 104}})}, true, {103, 104}},
        {"a point beyond T", {Points({{104, 104}})}, false, cursor},
        {"a tie keeps the first", {Points({{105, 100}}), Points({{100, 105}})}, true, {105, 100}},
        {"a later nearer one wins", {Points({{104, 100}, {102, 100}})}, true, {102, 100}},
        {"an edge nearer than a point", {Points({{103, 100}}), Edges({{{50, 99}, {150, 99}}})}, true, {100, 99}},
        // Edges: their ends when the foot lies within T of one, else the foot on the segment.
        {"the foot near A", {Edges({{{102, 98}, {200, 98}}})}, true, {102, 98}},
        {"the foot near B", {Edges({{{0, 98}, {103, 98}}})}, true, {103, 98}},
        {"the foot on the segment", {Edges({{{50, 98}, {150, 98}}})}, true, {100, 98}},
        {"the foot on the line beyond the segment", {Edges({{{110, 98}, {150, 98}}})}, false, cursor},
        {"the line too far", {Edges({{{50, 94}, {150, 94}}})}, false, cursor},
        {"the nearer of two edges", {Edges({{{50, 97}, {150, 97}}, {{50, 101}, {150, 101}}})}, true, {100, 101}},
        {"a farther edge after a nearer one", {Edges({{{50, 101}, {150, 101}}, {{50, 97}, {150, 97}}})}, true, {100, 101}},
        {"a vertical edge", {Edges({{{103, 0}, {103, 200}}})}, true, {103, 100}},
    };
    for (const Case& c : cases) {
        const Result r = snapping::SnapToTargets(cursor, c.targets, kT);
        EXPECT_EQ(r.snapped, c.snapped) << c.what;
        EXPECT_EQ(r.point, c.point) << c.what;
    }
}

TEST(Snapping, CrossingsAreFoundInACircleTheLaterWinningATie) {
    const CPointFArray crossings = {{1, 1}, {3, 1}};
    float x = 2, y = 1;
    ASSERT_TRUE(snapping::NearestIntersection(crossings, 1.0f, x, y));
    EXPECT_EQ(CPointF(x, y), CPointF(3, 1));
    // Inside the tolerance's square but outside its circle.
    x = 0.6f;
    y = 0.6f;
    EXPECT_FALSE(snapping::NearestIntersection({{1, 1}}, 0.5f, x, y));
    EXPECT_EQ(CPointF(x, y), CPointF(0.6f, 0.6f));
    EXPECT_FALSE(snapping::NearestIntersection({}, 0.5f, x, y));
}

TEST(Snapping, GuideLineRules) {
    const PlanViewport view = View();
    // A horizontal guide line at y = 20 m (pixel row 310, midpoint 260, 310), a vertical one at
    // x = 20 m (column 210) crossing it at 210, 310, and a dimension line from 310, 210 to 410, 210.
    const CLineArray guides = {Line(0, 20, 50, 20, kHorizontalGuideLine)};
    const CLineArray crossing = {Line(0, 20, 50, 20, kHorizontalGuideLine), Line(20, 0, 20, 50, kVerticalGuideLine)};
    const CPointFArray crossings = planlines::GuideLineIntersections(crossing, GridArea{0, 0, 50, 50, 50, 50});
    ASSERT_EQ(crossings.size(), 1u);
    const CLineArray dimensions = {Line(30, 30, 40, 30, kDimensionLine)};
    const CLineArray none;
    const CPointFArray noCrossings;
    struct Case {
        const char* what;
        snapping::Lines lines;
        wxPoint cursor;
        bool snapped;
        wxPoint point;
    } const cases[] = {
        {"the foot nearer than T", {guides, none, noCrossings, 0.5f}, {200, 312}, true, {200, 310}},
        {"a foot at d = T is not taken", {guides, none, noCrossings, 0.5f}, {200, 315}, false, {200, 315}},
        {"the midpoint's square beats a nearer foot", {guides, none, noCrossings, 0.5f}, {256, 311}, true, {260, 310}},
        {"the square reaches T on both axes", {guides, none, noCrossings, 0.5f}, {265, 305}, true, {260, 310}},
        {"a crossing beats the lines", {crossing, none, crossings, 0.5f}, {212, 312}, true, {210, 310}},
        {"a crossing beyond the tolerance leaves the lines",
         {crossing, none, crossings, 0.5f},
         {205, 312},
         true,
         {205, 310}},
        {"a dimension foot on the segment", {none, dimensions, noCrossings, 0.5f}, {350, 212}, true, {350, 210}},
        {"a dimension foot beside the segment", {none, dimensions, noCrossings, 0.5f}, {300, 212}, false, {300, 212}},
    };
    for (const Case& c : cases) {
        const Result r = snapping::SnapToLines(c.cursor, c.lines, view);
        EXPECT_EQ(r.snapped, c.snapped) << c.what;
        EXPECT_EQ(r.point, c.point) << c.what;
    }
}

TEST(Snapping, ModelBoxPointsInTheirOrderAndNoneWithoutArea) {
    const PlanViewport view = View();
    // 2 x 2 m turned by 45 degrees about the plot centre: a diamond 14 pixels from the centre.
    const auto model = SquareModel(0, 0, 2.0f, 45.0);
    const std::vector<wxPoint> box = snapping::CursorTargetsOf(*model, view).points;
    const std::vector<wxPoint> expected = {{245, 246}, {259, 246}, {274, 246}, {245, 260},
                                           {274, 260}, {245, 275}, {259, 275}, {274, 275}};
    EXPECT_EQ(box, expected);
    // Equally far from the first two: the first stays.
    EXPECT_EQ(snapping::SnapToTargets({252, 246}, {Points(box)}, 10.0).point, wxPoint(245, 246));

    EXPECT_TRUE(snapping::BoxCandidates({{0, 0}, {5, 5}, {10, 10}}).empty());
    EXPECT_TRUE(snapping::BoxCandidates({{0, 0}, {5, 5}}).empty());
    EXPECT_EQ(snapping::BoxCandidates({{0, 0}, {10, 0}, {10, 6}}).size(), 8u);
    // A photo offers nothing.
    EXPECT_TRUE(snapping::CursorTargetsOf(*Object(kTypePhoto, 0, 0), view).points.empty());
}

TEST(Snapping, ElementTargetsFollowTheirOutlinesAndSkipDeletedElements) {
    const PlanViewport view = View();
    EXPECT_EQ(snapping::CursorTargetsOf(*Object(kTypeLamp, 1, 2), view).points, std::vector<wxPoint>{wxPoint(270, 240)});

    CFlowerBed bed({{0, 0}, {2, 0}, {2, 2}});
    const std::vector<Segment> bedEdges = snapping::CursorTargetsOf(bed, view).edges;
    ASSERT_EQ(bedEdges.size(), 3u);
    EXPECT_EQ(bedEdges[2].a, wxPoint(280, 240));  // the closing edge comes last
    EXPECT_EQ(bedEdges[2].b, wxPoint(260, 260));
    bed.SetActive(false);
    EXPECT_TRUE(snapping::CursorTargetsOf(bed, view).edges.empty());
    EXPECT_TRUE(snapping::DropTargetsOf(bed, view).empty());

    // A road: the end edge at the first index, the left edge's segments, the end edge at the
    // last index before its left segment, then the right edge's segments.
    CRoad road({{0, 0}, {4, 0}, {4, 4}}, 1.0f, "kostka01.jpg");
    ASSERT_TRUE(road.ComputeOutline());
    const auto px = [&](const CPointF& p) { return view.geometry.CentredToPixel(p.x, p.y); };
    const CPointFArray& l = road.GetLeftEdge();
    const CPointFArray& r = road.GetRightEdge();
    const std::vector<Segment> edges = snapping::CursorTargetsOf(road, view).edges;
    const std::vector<std::pair<CPointF, CPointF>> order = {{l[0], r[0]}, {l[0], l[1]}, {l[2], r[2]},
                                                            {l[1], l[2]}, {r[0], r[1]}, {r[1], r[2]}};
    ASSERT_EQ(edges.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(edges[i].a, px(order[i].first)) << i;
        EXPECT_EQ(edges[i].b, px(order[i].second)) << i;
    }
    // Dropped points: the road's centre points, a fence's points but its last.
    EXPECT_EQ(snapping::DropTargetsOf(road, view).size(), 3u);
    CFence fence({{0, 0}, {1, 0}, {2, 0}}, 2.0f, "plot01.jpg");
    EXPECT_EQ(snapping::DropTargetsOf(fence, view), (std::vector<wxPoint>{{260, 260}, {270, 260}}));
}

TEST(Snapping, TheChainTriesElementsThenGuideLinesThenTheGridOnlyWithBothOff) {
    const PlanViewport view = View();
    CElementList elements;
    elements.AddTail(Object(kTypePlant, 0, 0).release());  // pixel 260, 260
    CPlanAids aids;
    aids.ResetForProject(50, 50, false);
    aids.m_bGridShown = true;
    aids.UpdateGrid(view);
    // A guide line at plan x = 25.45 m: pixel column 264, nearer the cursor than the plant.
    aids.SetGuideLineCount(1);
    aids.AddGuideLinePoint(0, 25.45f, 0, kVerticalGuideLine);
    aids.AddGuideLinePoint(0, 25.45f, 20, kVerticalGuideLine);
    const wxPoint nearBoth(263, 262);
    const wxPoint nearNothing(400, 402);  // 0.2 m from grid point 39, 11 at pixel 400, 400

    struct Case {
        const char* what;
        bool elements, guides;
        wxPoint cursor;
        bool snapped;
        wxPoint point;
    } const cases[] = {
        {"elements win over guide lines", true, true, nearBoth, true, {260, 260}},
        {"guide lines alone", false, true, nearBoth, true, {264, 262}},
        {"elements on and nothing near: no grid", true, false, nearNothing, false, nearNothing},
        {"guide lines on and nothing near: no grid", false, true, nearNothing, false, nearNothing},
        {"both off: the grid", false, false, nearNothing, true, {400, 400}},
    };
    for (const Case& c : cases) {
        aids.m_bSnapToElements = c.elements;
        aids.m_bSnapToGuideLines = c.guides;
        const Result r = snapping::SnapCursor(c.cursor, aids, elements, view);
        EXPECT_EQ(r.snapped, c.snapped) << c.what;
        EXPECT_EQ(aids.m_bSnapped, c.snapped) << c.what;
        EXPECT_EQ(r.point, c.point) << c.what;
    }
    aids.m_bGridShown = false;
    EXPECT_FALSE(snapping::SnapCursor(nearNothing, aids, elements, view).snapped);
}

TEST(Snapping, DroppedPlantOntoGuideLines) {
    const PlanViewport view = View();
    // Guide lines at plot-centred y = 0 (pixel row 260) and y = 0.2 (row 258).
    const CLineArray atZero = {Line(0, 25, 50, 25)};
    const CLineArray nearerLater = {Line(0, 25, 50, 25), Line(0, 25.2f, 50, 25.2f)};
    const CLineArray nearerFirst = {Line(0, 25.2f, 50, 25.2f), Line(0, 25, 50, 25)};
    struct Case {
        const char* what;
        float y;  // the plant's plot-centred y
        const CLineArray& lines;
        bool moved;
        float end;
    } const cases[] = {
        // y = 0.375 is pixel row 257, 0.5 row 255, 0.625 row 254.
        {"d < T lands on the foot", 0.375f, atZero, true, 0.075f},
        {"d = T lands on the foot", 0.5f, atZero, true, 0.0f},
        {"d = T + 1 stays", 0.625f, atZero, false, 0.625f},
        {"a later line nearer than the best moves it again", 0.375f, nearerLater, true, 0.275f},
        {"a later line not nearer leaves it", 0.375f, nearerFirst, true, 0.275f},
    };
    for (const Case& c : cases) {
        const auto plant = Object(kTypePlant, 0, c.y);
        EXPECT_EQ(snapping::SnapElementToGuideLines({0, 0}, *plant, -1, c.lines, view, kT), c.moved) << c.what;
        ExpectAt(Position(*plant), 0.0f, c.end, c.what);
    }
}

TEST(Snapping, DroppedVertexOntoGuideLines) {
    const PlanViewport view = View();
    const CLineArray line = {Line(0, 25, 50, 25)};
    // A first line whose two points fall on one pixel ends the vertex's snap.
    const CLineArray pointFirst = {Line(10, 10, 10.01f, 10.01f), Line(0, 25, 50, 25)};
    const wxPoint cursor(280, 262);  // 2 pixels from row 260; plot-centred 2, -0.2
    struct Case {
        const char* what;
        const CLineArray& lines;
        int vertex;
        bool moved;
    } const cases[] = {
        {"the vertex goes to the cursor", line, 1, true},
        {"a line on one pixel ends the snap", pointFirst, 1, false},
        {"a vertex that does not exist", line, 3, false},
        {"no vertex", line, -1, false},
    };
    for (const Case& c : cases) {
        CFence fence({{0, 0}, {1, 1}, {2, 0}}, 2.0f, "plot01.jpg");
        EXPECT_EQ(snapping::SnapElementToGuideLines(cursor, fence, c.vertex, c.lines, view, kT), c.moved) << c.what;
        const CPointF v = fence.GetPoints()[1];
        if (c.moved) ExpectAt(v, 2.0f, -0.2f, c.what);
        else ExpectAt(v, 1.0f, 1.0f, c.what);
        EXPECT_EQ(fence.GetPointCount(), 3u) << c.what;
    }
    // Far from the line the vertex stays.
    CFence fence({{0, 0}, {1, 1}}, 2.0f, "plot01.jpg");
    EXPECT_FALSE(snapping::SnapElementToGuideLines({280, 250}, fence, 1, line, view, kT));
}

TEST(Snapping, DroppedBedOntoAGuideLineMovesWhole) {
    const PlanViewport view = View();
    // The two lower corners on pixel row 257, 3 pixels above the line.
    CFlowerBed bed({{0, 0.375f}, {2, 0.375f}, {2, 2}});
    ASSERT_TRUE(snapping::SnapElementToGuideLines({0, 0}, bed, -1, {Line(0, 25, 50, 25)}, view, kT));
    ExpectAt(bed.GetOutline()[0], 0.0f, 0.075f, "corner 0");
    ExpectAt(bed.GetOutline()[2], 2.0f, 1.7f, "corner 2");
}

TEST(Snapping, DroppedOntoOtherElements) {
    const PlanViewport view = View();
    CElementList elements;
    CFence* fence = new CFence({{0, 0}, {1, 0}, {2, 0}}, 2.0f, "plot01.jpg");  // pixels 260, 270, 280 on row 260
    elements.AddTail(fence);
    elements.AddTail(Object(kTypePlant, 4, 0).release());  // 300, 260
    elements.AddTail(Object(kTypePlant, 5, 0).release());  // 310, 260
    CPlanObject* dropped = Object(kTypePlant, 10, 10).release();
    elements.AddTail(dropped);

    struct Case {
        const char* what;
        wxPoint cursor;
        bool moved;
        CPointF end;
    } const cases[] = {
        {"onto a fence point", {272, 261}, true, {1, 0}},
        {"a fence's last point is no target", {281, 260}, false, {10, 10}},
        {"equally far: the earlier", {305, 260}, true, {4, 0}},
        {"beyond T nothing moves", {306, 266}, false, {10, 10}},
        {"never onto itself", {360, 160}, false, {10, 10}},
    };
    for (const Case& c : cases) {
        dropped->SetPosition(10, 10);
        EXPECT_EQ(snapping::SnapElementToElements(*dropped, c.cursor, -1, elements, view, kT), c.moved) << c.what;
        ExpectAt(Position(*dropped), c.end.x, c.end.y, c.what);
    }
    // A deleted element offers nothing.
    fence->SetActive(false);
    EXPECT_FALSE(snapping::SnapElementToElements(*dropped, {272, 261}, -1, elements, view, kT));
}

TEST(Snapping, DroppedVertexBedAndModelOntoAnotherElement) {
    const PlanViewport view = View();
    CElementList elements;
    elements.AddTail(Object(kTypePlant, 4, 0).release());  // 300, 260
    const wxPoint cursor(302, 261);

    CFence fence({{0, 0}, {1, 0}}, 2.0f, "plot01.jpg");
    EXPECT_TRUE(snapping::SnapElementToElements(fence, cursor, 1, elements, view, kT));
    ExpectAt(fence.GetPoints()[1], 4.0f, 0.0f, "fence point 1");
    EXPECT_FALSE(snapping::SnapElementToElements(fence, cursor, 2, elements, view, kT));
    EXPECT_EQ(fence.GetPointCount(), 2u);

    // A corner by its index; a bed dragged whole follows the cursor's step onto the point.
    CFlowerBed corner({{0, 0}, {2, 0}, {2, 2}});
    EXPECT_TRUE(snapping::SnapElementToElements(corner, cursor, 2, elements, view, kT));
    ExpectAt(corner.GetOutline()[2], 4.0f, 0.0f, "corner 2");
    ExpectAt(corner.GetOutline()[0], 0.0f, 0.0f, "corner 0 stays");
    CFlowerBed whole({{0, 0}, {2, 0}, {2, 2}});
    for (const int k : {-1, 3}) {
        EXPECT_TRUE(snapping::SnapElementToElements(whole, cursor, k, elements, view, kT));
        ASSERT_EQ(whole.GetOutline().size(), 3u);
    }
    ExpectAt(whole.GetOutline()[0], -0.4f, 0.2f, "two steps of (-2, -1) pixels");

    // A 2 x 2 m model at plot-centred 2.5, 0 spans pixels 275 .. 295 across: its right-middle
    // box point 295, 260 is the one nearest the plant, and moves 5 pixels onto it.
    const auto model = SquareModel(2.5f, 0, 2.0f, 0.0);
    EXPECT_TRUE(snapping::SnapElementToElements(*model, cursor, -1, elements, view, kT));
    ExpectAt(Position(*model), 3.0f, 0.0f, "the model's right edge on the plant");
}

}  // namespace
