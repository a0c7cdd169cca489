/*
 * Checks how a closed outline of height points becomes a plateau in the height grid. Square builds
 * the corners, and FillHeightArea fills the area at the given index while seeing the whole list,
 * because higher corners of other areas inside it decide whether it sets nodes or just raises
 * them. Levels are added to the ground height of 300, so level 50 gives 350.
 */
#include "TerrainTestGrid.h"

#include "document/HeightAreaFill.h"

#include <gtest/gtest.h>

namespace {

// A 127 m plot of 128 nodes: cells of 1 m, at 4 pixels per metre a cell is 4 pixels.
const terrain::GridGeometry kGeo{1.0f, 1.0f, 127.0f, 127.0f};
const PlanGeometry kPlan = PlanGeometry::ForZoom(4.0f, 128, 127.0f, 127.0f, 20, 20);

// The corners go round the outline in order; listing them row by row would make a crossed shape
// instead of a square.
terrain::HeightAreaCorners Square(int x0, int y0, int x1, int y1, float level) {
    terrain::HeightAreaCorners c;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        HeightPoint p;
        p.nodeX = x;
        p.nodeY = y;
        p.height = level;
        p.shape = 1;
        c.push_back(p);
    }
    return c;
}

TEST(TerrainHeightArea, SquareSetsTheNodesWhoseCellsTouchItsRegion) {
    ASSERT_FLOAT_EQ(kPlan.pixelsPerMetre, 4.0f);
    HeightGrid grid = MakeGrid();
    // A marker outside the square shows that the fill leaves other nodes at their own value, not
    // at 300.
    grid[5][5] = 123;
    const std::vector<terrain::HeightAreaCorners> areas = {Square(10, 10, 20, 20, 50)};
    ASSERT_TRUE(terrain::FillHeightArea(grid, kGeo, kPlan, areas, 0));
    // The region is moved one pixel left and one down; a node's cell reaches right and down
    // (towards lower Y) from it.
    for (int x = 0; x < 128; ++x)
        for (int y = 0; y < 128; ++y) {
            // The result is ten columns by eleven rows: x = 20 stays at 300 while y = 20 is
            // raised.
            const bool inside = x >= 10 && x <= 19 && y >= 10 && y <= 20;
            const float expected = (x == 5 && y == 5) ? 123.0f : inside ? 350.0f : 300.0f;
            ASSERT_EQ(grid[x][y], expected) << x << "," << y;
        }
}

TEST(TerrainHeightArea, FewerThanThreeCornersAreRefused) {
    HeightGrid grid = MakeGrid();
    auto area = Square(10, 10, 20, 20, 50);
    area.resize(2);
    EXPECT_FALSE(terrain::FillHeightArea(grid, kGeo, kPlan, {area}, 0));
    EXPECT_EQ(grid[15][15], 300.0f);
}

// With the inner area first, its nodes become 400 and the outer fill, which would lower them to
// 350, passes over them. With the outer first, the nodes become 350, and then the inner area,
// having no higher corners inside, sets them to 400.
TEST(TerrainHeightArea, NestedPlateausKeepTheHigherInnerOneInEitherOrder) {
    const auto outer = Square(10, 10, 40, 40, 50);
    const auto inner = Square(20, 20, 30, 30, 100);
    for (const bool innerFirst : {false, true}) {
        HeightGrid grid = MakeGrid();
        grid[12][12] = 600;  // above the outer level: the outer plateau only raises
        const std::vector<terrain::HeightAreaCorners> areas =
            innerFirst ? std::vector{inner, outer} : std::vector{outer, inner};
        for (size_t i = 0; i < areas.size(); ++i)
            terrain::FillHeightArea(grid, kGeo, kPlan, areas, i);
        EXPECT_EQ(grid[25][25], 400.0f) << innerFirst;
        EXPECT_EQ(grid[15][35], 350.0f) << innerFirst;
        EXPECT_EQ(grid[12][12], 600.0f) << innerFirst;
        EXPECT_EQ(grid[45][25], 300.0f) << innerFirst;
    }
}

// The second area is higher, but its corners lie outside the first. The first therefore sets its
// nodes outright and brings 600 down to 350.
TEST(TerrainHeightArea, AnAreaWithoutHigherCornersInsideSetsEveryNode) {
    HeightGrid grid = MakeGrid();
    grid[15][15] = 600;
    const std::vector<terrain::HeightAreaCorners> areas = {Square(10, 10, 20, 20, 50),
                                                            Square(60, 60, 70, 70, 300)};
    terrain::FillHeightArea(grid, kGeo, kPlan, areas, 0);
    EXPECT_EQ(grid[15][15], 350.0f);
}

}  // namespace
