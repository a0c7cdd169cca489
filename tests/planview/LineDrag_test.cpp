/*
 * Drags guide and dimension lines held as bare pairs of points, without a window. The anchor picks
 * the line and the part of it that moves, the target point says where it goes, and the array is
 * edited in place. The return value tells whether a line was moved.
 */
#include "planview/LineDrag.h"

#include <gtest/gtest.h>

namespace {

// 10 pixels per metre: a grab reaches 0.5 m, a line's other point keeps 2 m off.
constexpr float kPpm = 10.0f;

CLinePoints Line(float x0, float y0, float x1, float y1, int tag) { return {{x0, y0, tag}, {x1, y1, tag}}; }

TEST(LineDrag, AGuideLineIsDraggedByItsMiddleOrOneEnd) {
    struct Case {
        const char* name;
        CLinePoints line;
        // A middle grab shifts by to minus anchor, (1, 1) in the first case, but an end lands on
        // the target itself: x becomes 6, not 5.8. Mouse (1, 1) is 1.41 m from the other end,
        // under the 2 m limit.
        CPointF anchor, to, mouse;
        bool moved;
        CLinePoints expected;
    };
    const Case cases[] = {
        {"middle moves both", Line(0, 0, 4, 0, kFreeGuideLine), {2.3f, 0.2f}, {3.3f, 1.2f}, {3.3f, 1.2f}, true,
         Line(1, 1, 5, 1, kFreeGuideLine)},
        {"free end", Line(0, 0, 4, 0, kFreeGuideLine), {4.2f, 0}, {6, 3}, {6, 3}, true, Line(0, 0, 6, 3, kFreeGuideLine)},
        {"horizontal stays level", Line(0, 5, 4, 5, kHorizontalGuideLine), {4, 5}, {7, 6}, {7, 6}, true,
         Line(0, 6, 7, 6, kHorizontalGuideLine)},
        {"vertical stays upright", Line(3, 0, 3, 4, kVerticalGuideLine), {3, 0}, {1, -2}, {1, -2}, true,
         Line(1, -2, 1, 4, kVerticalGuideLine)},
        {"the mouse near the other end", Line(0, 0, 4, 0, kFreeGuideLine), {4, 0}, {1, 1}, {1, 1}, false,
         Line(0, 0, 4, 0, kFreeGuideLine)},
        {"nothing grabbed", Line(0, 0, 4, 0, kFreeGuideLine), {4.6f, 0}, {6, 3}, {6, 3}, false,
         Line(0, 0, 4, 0, kFreeGuideLine)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLineArray lines{c.line};
        EXPECT_EQ(plan::DragGuideLinePoint(lines, c.to, c.anchor, c.mouse, kPpm), c.moved);
        for (size_t j = 0; j < 2; ++j) {
            EXPECT_NEAR(lines[0][j].x, c.expected[j].x, 1e-5f) << j;
            EXPECT_NEAR(lines[0][j].y, c.expected[j].y, 1e-5f) << j;
        }
    }
}

TEST(LineDrag, ADimensionLineMovesWholeByEitherEnd) {
    for (const CPointF anchor : {CPointF(0, 0), CPointF(3, 4)}) {
        // The first line lies out of reach and must stay put; only the second takes the shift of
        // (1, -2), at both ends.
        CLineArray lines{Line(9, 9, 9, 9, 26), Line(0, 0, 3, 4, 26)};
        ASSERT_TRUE(plan::DragDimensionLine(lines, CPointF(anchor.x + 1, anchor.y - 2), anchor, kPpm));
        EXPECT_EQ(lines[0], Line(9, 9, 9, 9, 26));
        EXPECT_NEAR(lines[1][0].x, 1.0f, 1e-5f);
        EXPECT_NEAR(lines[1][0].y, -2.0f, 1e-5f);
        EXPECT_NEAR(lines[1][1].x, 4.0f, 1e-5f);
        EXPECT_NEAR(lines[1][1].y, 2.0f, 1e-5f);
    }
    CLineArray far{Line(0, 0, 3, 4, 26)};
    // The middle is 2.5 m from both ends, and a dimension line has no grip there.
    EXPECT_FALSE(plan::DragDimensionLine(far, CPointF(5, 5), CPointF(1.5f, 2), kPpm));
}

}  // namespace
