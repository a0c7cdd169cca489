/*
 * Checks the outline computed for a band of given width along a centre line: the left and right
 * edges, the cross sections and the triangles that fill the bends. A table of centre lines covers
 * the ordinary shapes with hand-worked coordinates, and separate tests look at the section layout,
 * a nearly reversed bend and input too short for a band. Plan points use x and y, while the bend
 * corners call the second coordinate z.
 */
#include "elements/BandOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Corner {
    float x, z;
    int side;
};

// One row of the table. A sections value of 0 means not checked, like an empty edge, whereas
// jointCount is compared for each row, 0 included.
struct OutlineCase {
    const char* name;
    CPointFArray centre;
    CPointFArray left, right;  // empty: not checked
    size_t sections;
    std::vector<Corner> joints;  // checked when the case gives any
    size_t jointCount;
};

// The size assertion leaves this helper before a shorter array could be indexed past its end; the
// calling test carries on.
void ExpectNear(const CPointFArray& actual, const CPointFArray& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5) << what << " " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5) << what << " " << i;
    }
}

// With a width of 1 the edges lie 0.5 to either side, and a section is half a metre long. The
// straight 3 m band gives 3 / 0.5 = 6 sections. At the right angles each inner edge is 4 - 0.5 =
// 3.5 long, so 7 + 7 = 14. In the obtuse row 0.3926991 is half of the 45 degree turn in radians,
// which moves the mitre 0.5 x tan(22.5 degrees), about 0.21, along the first segment.
TEST(BandOutline, EdgesSectionsAndBendTrianglesOfAOneMetreBand) {
    const OutlineCase cases[] = {
        {"straight", {{0, 0}, {3, 0}}, {{0, .5f}, {3, .5f}}, {{0, -.5f}, {3, -.5f}}, 6, {}, 0},
        {"short segment", {{0, 0}, {0.2f, 0}}, {}, {}, 1, {}, 0},
        {"collinear", {{0, 0}, {2, 0}, {4, 0}}, {{0, .5f}, {2, .5f}, {4, .5f}}, {{0, -.5f}, {2, -.5f}, {4, -.5f}},
         8, {}, 2},
        {"right angle to the left",
         {{0, 0}, {4, 0}, {4, 4}},
         {{0, .5f}, {3.5f, .5f}, {3.5f, 4}},
         {{0, -.5f}, {4.5f, -.5f}, {4.5f, 4}},
         14,
         {{3.5f, -.5f, 0}, {3.5f, .5f, 0}, {4.5f, -.5f, 0}, {3.5f, .5f, 1}, {4.5f, .5f, 1}, {4.5f, -.5f, 1}},
         2},
        {"right angle to the right",
         {{0, 0}, {4, 0}, {4, -4}},
         {{0, .5f}, {4.5f, .5f}, {4.5f, -4}},
         {{0, -.5f}, {3.5f, -.5f}, {3.5f, -4}},
         14,
         {{3.5f, -.5f, 1}, {3.5f, .5f, 1}, {4.5f, .5f, 1}, {4.5f, -.5f, 0}, {3.5f, -.5f, 0}, {4.5f, .5f, 0}},
         2},
        // 45 degrees between the segments.
        {"acute",
         {{0, 0}, {4, 0}, {0, 4}},
         {{0, .5f}, {3.5f - .5f * std::sqrt(2.0f), .5f}, {-.5f * std::sqrt(.5f), 4 - .5f * std::sqrt(.5f)}},
         {{0, -.5f}, {4.5f + .5f * std::sqrt(2.0f), -.5f}, {.5f * std::sqrt(.5f), 4 + .5f * std::sqrt(.5f)}},
         0,
         {},
         2},
        // 135 degrees between the segments.
        {"obtuse",
         {{0, 0}, {4, 0}, {8, 4}},
         {{0, .5f}, {4 - .5f * std::tan(0.3926991f), .5f}, {8 - .5f * std::sqrt(.5f), 4 + .5f * std::sqrt(.5f)}},
         {{0, -.5f}, {4 + .5f * std::tan(0.3926991f), -.5f}, {8 + .5f * std::sqrt(.5f), 4 - .5f * std::sqrt(.5f)}},
         0,
         {},
         2},
        // Straight back: the segments count as parallel, the plain offsets of the way back.
        {"reversal", {{0, 0}, {4, 0}, {0, 0}}, {{0, .5f}, {4, -.5f}, {0, -.5f}}, {{0, -.5f}, {4, .5f}, {0, .5f}}, 0, {}, 2},
    };
    for (const OutlineCase& c : cases) {
        BandOutline outline;
        ASSERT_TRUE(ComputeBandOutline(c.centre, 1.0f, outline)) << c.name;
        // Each centre point has one edge point, also at a bend, where the edges of both segments
        // meet in a single mitre point.
        EXPECT_EQ(outline.left.size(), c.centre.size()) << c.name;
        EXPECT_EQ(outline.JointCount(), c.jointCount) << c.name;
        if (!c.right.empty()) ExpectNear(outline.right, c.right, std::string(c.name) + " right");
        if (!c.left.empty()) ExpectNear(outline.left, c.left, std::string(c.name) + " left");
        if (c.sections) EXPECT_EQ(outline.SectionCount(), c.sections) << c.name;
        for (size_t i = 0; i < c.joints.size(); ++i) {
            // Stops the test before an index past the end. Only the corners listed in the row are
            // compared, three to a triangle.
            ASSERT_LT(i, outline.joints.size()) << c.name;
            EXPECT_NEAR(outline.joints[i].x, c.joints[i].x, 1e-5) << c.name << " joint " << i;
            EXPECT_NEAR(outline.joints[i].z, c.joints[i].z, 1e-5) << c.name << " joint " << i;
            EXPECT_EQ(outline.joints[i].side, c.joints[i].side) << c.name << " joint " << i;
        }
    }
}

TEST(BandOutline, SectionsAreFullWidthAndRunAlongTheInnerSide) {
    BandOutline outline;
    ASSERT_TRUE(ComputeBandOutline({{0, 0}, {4, 0}, {4, 4}}, 1.0f, outline));
    // The first segment's sections run from x = 0 to the inner mitre point at x = 3.5.
    for (size_t s = 0; s < 7; ++s) {
        // Four corners make a section: q[0] and q[1] lie across its start, left edge first, and
        // q[2] is at its end. For s = 6 that is x from 3.0 to 3.5, the last section before the
        // bend.
        const CPointF* q = &outline.sections[4 * s];
        EXPECT_NEAR(q[0].x, 0.5f * s, 1e-5);
        EXPECT_NEAR(q[2].x, 0.5f * (s + 1), 1e-5);
        EXPECT_NEAR(q[0].y - q[1].y, 1.0f, 1e-5);
    }
    // The second starts across the band from the inner mitre point.
    const CPointF* second = &outline.sections[4 * 7];
    // The direction is now along y, so left is the smaller x: 3.5 on the inner side and 4.5 across
    // the band, both at y = 0.5.
    EXPECT_NEAR(second[0].x, 3.5f, 1e-5);
    EXPECT_NEAR(second[1].x, 4.5f, 1e-5);
    EXPECT_NEAR(second[0].y, 0.5f, 1e-5);
}

TEST(BandOutline, AlmostTurningBackKeepsTheMitreNearTheBend) {
    // Turning back by all but a hundredth of a radian: the free mitre would lie 100 m away.
    const float a = 0.01f;
    // The free mitre lies half the width divided by sin(a / 2) from the bend, here 0.5 / 0.005 =
    // 100.
    const CPointFArray centre{{0, 0}, {4, 0}, {4 - 4 * std::cos(a), 4 * std::sin(a)}};
    BandOutline outline;
    ASSERT_TRUE(ComputeBandOutline(centre, 1.0f, outline));
    for (const CPointFArray* edge : {&outline.left, &outline.right}) {
        const CPointF m = (*edge)[1];
        EXPECT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
        // The distance is measured from the bend at (4, 0) and limited to kMitreLimit half widths;
        // the small addition allows for float rounding.
        EXPECT_LE(std::hypot(m.x - 4, m.y), BandOutline::kMitreLimit * 0.5f + 1e-4);
    }
    for (const CPointF& p : outline.sections) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    for (const CCorner& c : outline.joints) EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.z));
}

TEST(BandOutline, FewerThanTwoPointsGiveNoOutline) {
    BandOutline outline;
    // A point left from earlier use shows that a failed call also empties the outline, so a caller
    // can't go on with stale edges.
    outline.left.push_back({1, 1});
    EXPECT_FALSE(ComputeBandOutline({{1, 1}}, 1.0f, outline));
    EXPECT_TRUE(outline.left.empty());
    EXPECT_FALSE(ComputeBandOutline({}, 1.0f, outline));
}

}  // namespace
