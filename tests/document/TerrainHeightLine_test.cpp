/*
 * Checks how two end points become a chain of neighbouring height points, and how such a chain is
 * found again in a flat list. BuildHeightLine marks its points with roles: 1 for the start, 2 for
 * those between and 3 for the end, while 0 is a single point. LineExtent relies on these roles and
 * on the list order, since nothing else ties the points together.
 */
#include "document/HeightLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Node {
    int x, y, role;
    bool operator==(const Node&) const = default;
};

// Lets a failed comparison print readable nodes such as (2,5 r1).
std::ostream& operator<<(std::ostream& os, const Node& n) {
    return os << "(" << n.x << "," << n.y << " r" << n.role << ")";
}

HeightPoint At(int x, int y, float h = 0, int role = 0) {
    HeightPoint p;
    p.nodeX = x;
    p.nodeY = y;
    p.height = h;
    p.role = role;
    return p;
}

std::vector<Node> Nodes(const std::vector<HeightPoint>& line) {
    std::vector<Node> out;
    for (const auto& p : line) out.push_back({p.nodeX, p.nodeY, p.role});
    return out;
}

// Walks are not symmetric: the 45 degree line has four nodes, but the other diagonal takes five,
// with a straight step at either end. From (0,0) to (3,1) y changes at the last node. Equal ends
// give an empty line, so callers cannot count on a first point.
TEST(TerrainHeightLine, NodeWalkTable) {
    struct Case {
        const char* name;
        HeightPoint a, b;
        std::vector<Node> nodes;
    };
    const Case cases[] = {
        {"horizontal", At(2, 5), At(5, 5), {{2, 5, 1}, {3, 5, 2}, {4, 5, 2}, {5, 5, 3}}},
        {"horizontal back", At(5, 5), At(2, 5), {{5, 5, 1}, {4, 5, 2}, {3, 5, 2}, {2, 5, 3}}},
        {"vertical", At(3, 1), At(3, 4), {{3, 1, 1}, {3, 2, 2}, {3, 3, 2}, {3, 4, 3}}},
        {"45 degrees", At(0, 0), At(3, 3), {{0, 0, 1}, {1, 1, 2}, {2, 2, 2}, {3, 3, 3}}},
        {"45 degrees back", At(3, 3), At(0, 0), {{3, 3, 1}, {2, 2, 2}, {1, 1, 2}, {0, 0, 3}}},
        {"other diagonal", At(0, 3), At(3, 0),
         {{0, 3, 1}, {0, 2, 2}, {1, 1, 2}, {2, 0, 2}, {3, 0, 3}}},
        {"(0,0) to (3,1)", At(0, 0), At(3, 1), {{0, 0, 1}, {1, 0, 2}, {2, 0, 2}, {3, 1, 3}}},
        {"one node", At(4, 4), At(4, 4), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Nodes(terrain::BuildHeightLine(c.a, c.b, 0)), c.nodes) << c.name;
}

// The ends are cut to 10 and 40 before the rise is spread, so 30 cm is shared over sqrt(10) nodes
// of straight distance. The node at distance 1 gets about 19.49 and the one at distance 2 about
// 28.97. The third argument becomes the shape.
TEST(TerrainHeightLine, HeightsRunFromWholeCentimetresAndPointsTakeTheStartsSlope) {
    HeightPoint a = At(0, 0, 10.7f);
    a.slope = 42;
    const auto line = terrain::BuildHeightLine(a, At(3, 1, 40.2f), 1);
    ASSERT_EQ(line.size(), 4u);
    const double len = std::sqrt(10.0);
    EXPECT_EQ(line[0].height, 10.0f);
    EXPECT_NEAR(line[1].height, 1 * 30 / len + 10, 1e-4);
    EXPECT_NEAR(line[2].height, 2 * 30 / len + 10, 1e-4);
    EXPECT_NEAR(line[3].height, 40.0, 1e-4);
    for (const auto& p : line) {
        EXPECT_EQ(p.slope, 42.0f);
        EXPECT_EQ(p.shape, 1);
        EXPECT_EQ(p.flag, 0);
    }
}

TEST(TerrainHeightLine, LongLinesVisitEveryNodeOnce) {
    for (const auto& [bx, by] : {std::pair{127, 1}, {1, 127}, {90, 127}, {0, 0}}) {
        const auto line = terrain::BuildHeightLine(At(0, 127), At(bx, by), 0);
        // Stops the test before back() is called on an empty line.
        ASSERT_GE(line.size(), 2u);
        EXPECT_EQ(line.back().nodeX, bx);
        EXPECT_EQ(line.back().nodeY, by);
        for (size_t i = 1; i < line.size(); ++i) {
            // A step may change x and y together, but by one node at most, so the line has no
            // gaps; the last check rejects a node repeated in succession.
            EXPECT_LE(std::abs(line[i].nodeX - line[i - 1].nodeX), 1);
            EXPECT_LE(std::abs(line[i].nodeY - line[i - 1].nodeY), 1);
            EXPECT_FALSE(line[i].nodeX == line[i - 1].nodeX && line[i].nodeY == line[i - 1].nodeY);
        }
    }
}

TEST(TerrainHeightLine, ExtentTakesTheWholeLineFromAnyOfItsPoints) {
    // single, line of four, single
    std::vector<HeightPoint> pts = {At(0, 0, 0, 0), At(1, 0, 0, 1), At(2, 0, 0, 2),
                                    At(3, 0, 0, 2), At(4, 0, 0, 3), At(9, 9, 0, 0)};
    for (size_t i : {1u, 2u, 3u, 4u}) {
        const auto r = terrain::LineExtent(pts, i);
        EXPECT_EQ(r.first, 1u) << i;
        EXPECT_EQ(r.last, 4u) << i;
    }
    const auto single = terrain::LineExtent(pts, 5);
    EXPECT_EQ(single.first, 5u);
    EXPECT_EQ(single.last, 5u);
}

// The roles run 1 2 0 1 3 2 3. From index 6 the search goes back over the inner point at 5 and
// stops at 4, whose role 3 ends another line. From index 0 it stops before the single point at 2.
TEST(TerrainHeightLine, ExtentOfADamagedLineStopsAtAnotherLine) {
    // A start without an end before the next single point; an end without a start after a
    // finished line.
    std::vector<HeightPoint> pts = {At(0, 0, 0, 1), At(1, 0, 0, 2), At(5, 5, 0, 0),
                                    At(6, 0, 0, 1), At(7, 0, 0, 3), At(8, 0, 0, 2),
                                    At(9, 0, 0, 3)};
    auto r = terrain::LineExtent(pts, 0);
    EXPECT_EQ(r.first, 0u);
    EXPECT_EQ(r.last, 1u);
    r = terrain::LineExtent(pts, 6);
    EXPECT_EQ(r.first, 5u);
    EXPECT_EQ(r.last, 6u);
    r = terrain::LineExtent(pts, 1);  // inner point at the list's end of its line
    EXPECT_EQ(r.first, 0u);
    EXPECT_EQ(r.last, 1u);
}

}  // namespace
