// The height editor's arithmetic: the node a click picks, the slope and angle of the height
// dialogs, and the node commands its context menu offers.
#include "planview/HeightEditorRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using heighteditor::Node;

PlanGeometry Geometry(float zoom, float width, float length, wxPoint scroll) {
    PlanGeometry g;
    g.plotWidth = width;
    g.plotLength = length;
    g.marginX = g.marginY = 20;
    g.SetZoom(zoom);
    g.scroll = scroll;
    return g;
}

// Node rows count upwards from the bottom of the plot while client y grows downwards, so the top
// edge is row 127 of 0 to 127. A click exactly between two nodes goes to the one further right and
// further down: 15 of 30 pixels gives (1, 126), 14 gives (0, 127).
TEST(HeightEditorRules, AClickPicksTheNearestNodeHeldToTheGrid) {
    struct Case {
        const char* name;
        float zoom, width, length;
        wxPoint scroll, client;
        Node node;
    };
    // In the last case a cell is 10 pixels wide and 5 high. The click lies 50 pixels across,
    // giving column 5, and 625 down, giving 125 rows from the top, so row 127 - 125 = 2.
    const Case cases[] = {
        {"the plot's top-left corner", 30, 50, 50, {0, 0}, {20, 20}, {0, 127}},
        {"the plot's bottom-right corner", 30, 50, 50, {0, 0}, {20 + 127 * 30, 20 + 127 * 30}, {127, 0}},
        {"a little short of half a cell", 30, 50, 50, {0, 0}, {20 + 14, 20 + 14}, {0, 127}},
        {"half a cell on", 30, 50, 50, {0, 0}, {20 + 15, 20 + 15}, {1, 126}},
        {"left of and above the plot", 30, 50, 50, {0, 0}, {-200, -300}, {0, 127}},
        {"right of and below the plot", 30, 50, 50, {0, 0}, {9000, 9000}, {127, 0}},
        // Node (40, 60) lies at logical (206, 331.55); the client point is 30, 40 less.
        {"zoom 4.65, scrolled", 4.65f, 50, 50, {30, 40}, {176, 291}, {40, 60}},
        // A plot half as long: cells are half as high.
        {"a long cell", 10, 100, 50, {0, 0}, {20 + 50, 20 + 127 * 5 - 10}, {5, 2}},
    };
    for (const Case& c : cases) {
        const PlanGeometry g = Geometry(c.zoom, c.width, c.length, c.scroll);
        EXPECT_EQ(heighteditor::PickNode(g, 128, 128, c.client.x, c.client.y), c.node) << c.name;
    }
}

// The two scales run against each other: slope 5 is the steepest angle, 90, and slope 100 the
// flattest, 5. Both ends must convert exactly, while values between them may lose a fraction
// because angles are whole numbers.
TEST(HeightEditorRules, SlopeAndAngleFollowEachOther) {
    EXPECT_EQ(heighteditor::AngleFromSlope(20.0f), 75);
    EXPECT_EQ(heighteditor::AngleFromSlope(100.0f), 5);
    EXPECT_EQ(heighteditor::AngleFromSlope(5.0f), 90);
    EXPECT_EQ(heighteditor::AngleFromSlope(52.0f), 45);
    EXPECT_NEAR(heighteditor::SlopeFromAngle(45), 52.7777f, 1e-3);
    // The slider drops the fraction instead of rounding, so 52.7777 becomes 52. Slope 52 gives 45
    // again, so the angle survives the trip through the slider.
    EXPECT_EQ(heighteditor::SliderPosition(heighteditor::SlopeFromAngle(45)), 52);
    EXPECT_EQ(heighteditor::SlopeFromAngle(5), 100.0f);
    EXPECT_EQ(heighteditor::SlopeFromAngle(90), 5.0f);
}

// The height is the same for every point, so the menu cases differ only in position, role and
// shape. Roles 1, 2 and 3 are the start, inside and end of a line, and 0 is a point on its own;
// shape 1 belongs to a plateau.
HeightPoint Point(int x, int y, int role, int shape) {
    HeightPoint p;
    p.nodeX = x;
    p.nodeY = y;
    p.height = 50;
    p.role = role;
    p.shape = shape;
    return p;
}

TEST(HeightEditorRules, TheMenuOffersWhatThePointAtTheNodeAllows) {
    using heighteditor::kEditPoint;
    using heighteditor::kInsertPoint;
    using heighteditor::kRemoveLine;
    using heighteditor::kRemovePoint;
    using Commands = std::vector<heighteditor::NodeCommand>;
    // slopeNode is expected wherever a plateau point lies on the node, even if no command is
    // offered there.
    struct Case {
        const char* name;
        std::vector<HeightPoint> points;
        bool drawingArea;
        Commands commands;
        bool slopeNode;
    };
    // Drawing a plateau takes the removals away but leaves a hill editable. An inner point of a
    // height line does not count as occupying its node, so insertion is still offered. Where a
    // plateau edge crosses a hill, the hill can be removed but not edited.
    const Case cases[] = {
        {"no points", {}, false, {kInsertPoint}, false},
        {"a point elsewhere", {Point(9, 9, 0, 0)}, false, {kInsertPoint}, false},
        {"a hill", {Point(5, 5, 0, 0)}, false, {kEditPoint, kRemovePoint}, false},
        {"a hill while a plateau is drawn", {Point(5, 5, 0, 0)}, true, {kEditPoint}, false},
        {"a plateau corner", {Point(5, 5, 0, 1)}, false, {kRemovePoint}, true},
        {"a plateau corner while another is drawn", {Point(5, 5, 0, 1)}, true, {}, true},
        {"a line's start", {Point(5, 5, 1, 0), Point(6, 5, 3, 0)}, false, {kRemoveLine}, false},
        {"a line's end", {Point(4, 5, 1, 0), Point(5, 5, 3, 0)}, false, {kRemoveLine}, false},
        {"a line's end while a plateau is drawn", {Point(4, 5, 1, 0), Point(5, 5, 3, 0)}, true, {}, false},
        {"inside a line only", {Point(4, 5, 1, 0), Point(5, 5, 2, 0), Point(6, 5, 3, 0)}, false, {kInsertPoint}, false},
        {"a plateau edge passing a hill", {Point(5, 5, 2, 1), Point(5, 5, 0, 0)}, false, {kRemovePoint}, true},
        {"a plateau's closing edge", {Point(4, 5, 1, 1), Point(5, 5, 3, 1)}, false, {}, true},
    };
    // The node is fixed at (5, 5), so points elsewhere must have no effect. Commands are compared
    // as a vector, which makes their order part of the expectation.
    for (const Case& c : cases) {
        const heighteditor::NodeMenu menu = heighteditor::MenuForNode(c.points, Node{5, 5}, c.drawingArea);
        EXPECT_EQ(menu.commands, c.commands) << c.name;
        EXPECT_EQ(menu.slopeNode, c.slopeNode) << c.name;
    }
}

}  // namespace
