/*
 * Checks the height grid built from single height points, its smoothing, the lookup between nodes
 * and the contour dots. Heights are in centimetres on a ground of 300, while cell sizes and plot
 * positions are in metres. Tests of the shape formulas call ComputeRawHeightField, because
 * smoothing would blur the exact values; the contour test takes the finished field and reads it
 * through HeightAt.
 */
#include "TerrainTestGrid.h"

#include "document/HeightField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kPlot = 50.0f;
// 128 nodes enclose 127 cells, so a cell of the 50 m plot is about 0.394 m wide.
const float kCell = kPlot / 127.0f;

HeightPoint Point(int x, int y, float h, float slope, int shape) {
    HeightPoint p;
    p.nodeX = x;
    p.nodeY = y;
    p.height = h;
    p.slope = slope;
    p.shape = shape;
    return p;
}

// Expected rise of a shape 0 point, where dg and r are counted in nodes, not metres. Halfway out,
// Hill(100, 5, 10) is 100 * cos(0.785)^2, about 50.04. As 1.57 is just under a quarter turn, the
// value at the radius is tiny but not zero.
double Hill(double h, double dg, double r) {
    const double c = terrain::ClampedCos(dg * 1.57 / r);
    return h * c * c;
}

// Distance in centimetres at which a shape 1 slope meets the ground. The factor is slightly below
// pi / 180, and the tests rely on it: the exact one would move the 60 m reach of slope 99 by about
// 3 cm, enough to miss the 1e-3 tolerance.
double SlopeReach(double h, double angleDegrees) {
    return std::fabs(h / std::tan(angleDegrees * 0.017444444444444446));
}

TEST(TerrainHeightField, NoPointsLeavesTheGridFlat) {
    // Starting from 123 proves that the field is reset to 300 even when there are no points.
    HeightGrid grid = MakeGrid(128, 128, 123.0f);
    terrain::ComputeHeightField(grid, {}, kCell, kCell);
    for (int x = 0; x < 128; x += 7)
        for (int y = 0; y < 128; y += 5) EXPECT_EQ(grid[x][y], 300.0f);
}

TEST(TerrainHeightField, WithoutAGridNothingHappens) {
    HeightGrid none;
    terrain::ComputeHeightField(none, {Point(1, 1, 10, 20, 0)}, kCell, kCell);
    EXPECT_TRUE(none.empty());
}

TEST(TerrainHeightField, PointsOutsideTheGridAreIgnored) {
    HeightGrid grid = MakeGrid(8, 8);
    // On an 8 x 8 grid the valid indices are 0..7, so the points lie one step past either side.
    terrain::ComputeRawHeightField(grid, {Point(8, 2, 50, 3, 0), Point(-1, 0, 50, 3, 0)},
                                   kCell, kCell);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_EQ(grid[x][y], 300.0f);
}

TEST(TerrainHeightField, HillRisesByACosineProfileWithinItsRadius) {
    HeightGrid grid = MakeGrid();
    terrain::ComputeRawHeightField(grid, {Point(64, 64, 100, 10, 0)}, kCell, kCell);
    EXPECT_EQ(grid[64][64], 400.0f);
    EXPECT_NEAR(grid[69][64], 300 + Hill(100, 5, 10), 1e-3);
    EXPECT_NEAR(grid[67][68], 300 + Hill(100, 5, 10), 1e-3);  // dg 5 on a diagonal
    EXPECT_NEAR(grid[74][64], 300.0, 1e-3);                    // at the radius, next to nothing
    for (const auto& [x, y] : {std::pair{75, 64}, {64, 53}, {72, 72}, {0, 0}})
        EXPECT_EQ(grid[x][y], 300.0f) << x << "," << y;         // dg >= 10.005
}

// Slope 99 and 52.5 follow 90 - (slope - 5) * 90 / 95 degrees; for 52.5 that is 45. The ends are
// special: slope 5 shapes nothing but its own node, and slope 100 gets 5 degrees where the formula
// would give 0, a slope without end.
TEST(TerrainHeightField, SlopePointTable) {
    struct Case {
        float slope;
        double angle;  // 0: contributes nothing
    };
    for (const Case c : {Case{5, 0}, Case{100, 5.0}, Case{99, 90 - 94 * 0.9473684210526315},
                         Case{52.5f, 45.0}}) {
        HeightGrid grid = MakeGrid();
        terrain::ComputeRawHeightField(grid, {Point(64, 64, 100, c.slope, 1)}, kCell, kCell);
        EXPECT_EQ(grid[64][64], 400.0f) << c.slope;
        for (int d : {1, 3, 10, 25}) {
            // For slope 52.5 the reach is about 100 cm: one node out is 39.4 cm and leaves a rise
            // near 60.7, while three nodes out, 118 cm, is already flat.
            const double dm = 100.0 * d * kCell;
            double expected = 0;
            if (c.angle > 0) {
                const double reach = SlopeReach(100, c.angle);
                expected = dm <= reach ? 100 * (reach - dm) / reach : 0;
            }
            EXPECT_NEAR(grid[64 + d][64], 300 + expected, 1e-3) << c.slope << " at " << d;
        }
    }
}

TEST(TerrainHeightField, Slope99ReachesFarBeyondSlope100) {
    // The angle jumps from 0.95 to 5 degrees between the two last slider steps.
    HeightGrid g99 = MakeGrid(), g100 = MakeGrid();
    terrain::ComputeRawHeightField(g99, {Point(64, 64, 100, 99, 1)}, kCell, kCell);
    terrain::ComputeRawHeightField(g100, {Point(64, 64, 100, 100, 1)}, kCell, kCell);
    EXPECT_EQ(g100[94][64], 300.0f);  // 11.8 m out: beyond the 11.4 m reach of slope 100
    EXPECT_GT(g99[94][64], 380.0f);   // slope 99 reaches 60 m
}

// Node 44 is 4 nodes from the hill and 6 from the hollow, node 46 the reverse. The nearer point
// decides, giving about 390.5 and 209.5.
TEST(TerrainHeightField, GoverningPointsSignPicksMaximumOrMinimum) {
    HeightGrid grid = MakeGrid();
    terrain::ComputeRawHeightField(grid,
                                   {Point(40, 64, 100, 20, 0), Point(50, 64, -100, 20, 0)}, kCell,
                                   kCell);
    // Nearer the raised hill the higher value wins, nearer the hollow the lower.
    EXPECT_NEAR(grid[44][64], 300 + Hill(100, 4, 20), 1e-3);
    EXPECT_NEAR(grid[46][64], 300 - Hill(100, 4, 20), 1e-3);
}

// A point of height 0 does not pin the ground at 300: its node takes the rise of the hill two
// nodes away, about 390.5.
TEST(TerrainHeightField, PointOfHeightZeroIsShapedLikeAnEmptyNode) {
    HeightGrid grid = MakeGrid();
    terrain::ComputeRawHeightField(grid,
                                   {Point(64, 64, 0, 10, 0), Point(66, 64, 100, 10, 0)}, kCell,
                                   kCell);
    EXPECT_NEAR(grid[64][64], 300 + Hill(100, 2, 10), 1e-3);
}

// The weights are 5 for the node, 3 for the neighbour at y + 1 and 1 for five others, 13 together,
// so the kernel is lopsided along y. Results must come from the unsmoothed heights: a node that
// read the new 5/13 at the spike would not end at 1/13.
TEST(TerrainHeightField, SmoothingKernelOnAUnitSpike) {
    HeightGrid grid = MakeGrid(16, 16, 0.0f);
    grid[8][8] = 1.0f;
    grid[0][5] = 1.0f;  // a border node keeps its value
    terrain::SmoothHeightField(grid);
    const float n = 1.0f / 13;
    EXPECT_NEAR(grid[8][8], 5 * n, 1e-6);
    EXPECT_NEAR(grid[8][7], 3 * n, 1e-6);
    for (const auto& [x, y] : {std::pair{9, 9}, {7, 9}, {8, 9}, {7, 8}, {9, 8}})
        EXPECT_NEAR(grid[x][y], n, 1e-6) << x << "," << y;
    EXPECT_EQ(grid[7][7], 0.0f);
    EXPECT_EQ(grid[9][7], 0.0f);
    EXPECT_EQ(grid[0][5], 1.0f);
    EXPECT_NEAR(grid[1][5], n, 1e-6);
}

TEST(TerrainHeightField, HeightAtInterpolatesInsideThePlotOnly) {
    const terrain::GridGeometry geo{kCell, kCell, kPlot, kPlot};
    EXPECT_EQ(terrain::HeightAt(HeightGrid{}, geo, 1, 1), 0.0f);

    HeightGrid grid = MakeGrid();
    grid[0][0] = 310;
    grid[3][4] = 100;
    grid[4][4] = 200;
    grid[3][5] = 300;
    grid[4][5] = 400;
    for (int y = 0; y < 128; ++y) grid[127][y] = 500;  // far column
    EXPECT_EQ(terrain::HeightAt(grid, geo, 0, 0), 310.0f);
    // The middle of a cell weighs its four corners equally: (100 + 200 + 300 + 400) / 4 = 250.
    EXPECT_NEAR(terrain::HeightAt(grid, geo, 3.5f * kCell, 4.5f * kCell), 250.0, 1e-3);
    // The far edge already counts as outside, and outside reads 0, not the ground height of 300.
    EXPECT_EQ(terrain::HeightAt(grid, geo, kPlot, 1), 0.0f);
    EXPECT_EQ(terrain::HeightAt(grid, geo, -0.01f, 1), 0.0f);
    // Just below the far edge the last cell serves; nothing past the grid is read.
    EXPECT_NEAR(terrain::HeightAt(grid, geo, std::nextafter(kPlot, 0.0f), 1), 500.0, 1e-2);
    EXPECT_NEAR(terrain::HeightAt(grid, geo, std::nextafter(kPlot, 0.0f),
                                  std::nextafter(kPlot, 0.0f)),
                500.0, 1e-2);
}

TEST(TerrainHeightField, ContourDotsLieOnLevelsWhereTheGroundChangesBothWays) {
    HeightGrid grid = MakeGrid();
    terrain::ComputeHeightField(grid, {Point(64, 64, 200, 30, 0)}, kCell, kCell);
    const terrain::GridGeometry geo{kCell, kCell, kPlot, kPlot};
    auto at = [&](float x, float y) { return terrain::HeightAt(grid, geo, x, y); };
    const auto dots = terrain::BuildContourPoints(geo, at);
    ASSERT_FALSE(dots.empty());
    // A quarter of a cell is the step to the left and lower neighbours a dot is compared with.
    const float s = kCell * 0.25f;
    for (const auto& d : dots) {
        const float level = std::round(d.height / 50) * 50;
        EXPECT_LE(std::fabs(d.height - level), 3.0f);
        // Flat ground at 300 is itself a multiple of 50, so the level test alone would accept it;
        // the required change in both directions is what keeps dots off it.
        EXPECT_GT(std::fabs(d.height - at(d.x - s, d.y)), 0.1f);
        EXPECT_GT(std::fabs(d.height - at(d.x, d.y - s)), 0.1f);
    }
    // Flat ground away from the hill gives none (the plot's corner compares with the ground
    // outside the plot, which reads 0).
    for (const auto& d : dots)
        if (d.x > 0 && d.y > 0) {
            // The hill ends 30 nodes out, about 11.8 m, and smoothing spreads it by at most one
            // node, so 13 m leaves a little room.
            EXPECT_LT(std::hypot(d.x - 64 * kCell, d.y - 64 * kCell), 13.0f);
        }
}

}  // namespace
