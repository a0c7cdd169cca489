/*
 * Compares the polygon code with a slow reference, Inside, which tests one point in doubles.
 * Seeded random polygons go through the row spans, EvenOddContains and PolygonRegion, and the
 * answers must match point by point. Spans and EvenOddContains are sampled at whole coordinates,
 * regions at pixel centres, half a pixel further on.
 */
#include "document/EvenOddPolygon.h"
#include "document/PolygonRegion.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Reference even-odd test in doubles at an arbitrary point.
bool Inside(const IntPolygon& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
        // The range of y is half-open, so a corner where an outline passes on in the same vertical
        // direction counts once. A horizontal edge fails both tests, which keeps the division
        // below from meeting yj == yi.
        if ((yi <= y && y < yj) || (yj <= y && y < yi)) {
            const double xc = xi + (y - yi) * (xj - xi) / (yj - yi);
            if (x < xc) in = !in;
        }
    }
    return in;
}

// Corners run from -3 to extent inclusive, so an outline may cross itself, repeat a corner or
// stick out to the left of column 0.
IntPolygon RandomPolygon(std::mt19937& rng, int corners, int extent) {
    std::uniform_int_distribution<int> d(-3, extent);
    IntPolygon p;
    for (int i = 0; i < corners; ++i) p.emplace_back(d(rng), d(rng));
    return p;
}

TEST(TerrainGeometry, EvenOddRowSpansAgreeWithThePointTest) {
    std::mt19937 rng(7);
    for (int round = 0; round < 60; ++round) {
        const IntPolygon poly = RandomPolygon(rng, 3 + round % 6, 40);
        for (int y = -2; y < 42; ++y) {
            std::vector<bool> row(40, false);
            // A span includes both its ends and must arrive clipped to 0..39, because row[x] is
            // not bounds-checked.
            ForEachEvenOddSpan(poly, y, 40, [&](int a, int b) {
                for (int x = a; x <= b; ++x) row[x] = true;
            });
            for (int x = 0; x < 40; ++x) {
                ASSERT_EQ(row[x], EvenOddContains(poly, x, y)) << round << " " << x << "," << y;
                ASSERT_EQ(row[x], Inside(poly, x, y)) << round << " " << x << "," << y;
            }
        }
    }
}

TEST(TerrainGeometry, RegionHoldsThePixelsWhoseCentresAreInside) {
    PolygonRegion square({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_TRUE(square.ContainsPixel(0, 0));
    EXPECT_TRUE(square.ContainsPixel(3, 3));
    EXPECT_FALSE(square.ContainsPixel(4, 3));  // right and bottom edges stay outside
    EXPECT_FALSE(square.ContainsPixel(3, 4));
    EXPECT_TRUE(square.TouchesRect(3, 3, 10, 10));
    EXPECT_FALSE(square.TouchesRect(4, 0, 8, 4));
    EXPECT_FALSE(square.TouchesRect(2, 2, 2, 3));  // empty
    square.Offset(-1, 1);
    EXPECT_TRUE(square.ContainsPixel(-1, 1));
    EXPECT_FALSE(square.ContainsPixel(3, 1));

    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        const IntPolygon poly = RandomPolygon(rng, 3 + round % 5, 30);
        const PolygonRegion region(poly);
        for (int y = -4; y < 34; y += 3)
            for (int x = -4; x < 34; x += 3) {
                ASSERT_EQ(region.ContainsPixel(x, y), Inside(poly, x + 0.5, y + 0.5));
                // The rectangle leaves out its right and bottom limits, so this one is two pixels
                // wide and three high.
                bool any = false;
                for (int yy = y; yy < y + 3; ++yy)
                    for (int xx = x; xx < x + 2; ++xx) any = any || Inside(poly, xx + 0.5, yy + 0.5);
                ASSERT_EQ(region.TouchesRect(x, y, x + 2, y + 3), any) << round << " " << x << "," << y;
            }
    }
}

}  // namespace
