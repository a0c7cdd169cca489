/*
 * Checks rounding to a step, then the plan's metre-to-pixel mapping in both directions, with y
 * growing upwards in metres but downwards in pixels.
 */
#include "document/PlanGeometry.h"
#include "document/RoundToStep.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundToStep, NearestMultipleWithTiesUpAndNegativesTowardZero) {
    EXPECT_EQ(RoundToStep(0.5f, 1), 1.0f);
    EXPECT_EQ(RoundToStep(2.4f, 1), 2.0f);
    EXPECT_EQ(RoundToStep(2.6f, 1), 3.0f);
    // Not the nearest multiple: adding half a step gives -1.2, and cutting toward zero leaves -1.
    EXPECT_EQ(RoundToStep(-1.7f, 1), -1.0f);
    EXPECT_EQ(RoundToStep(-0.2f, 1), 0.0f);
    EXPECT_EQ(RoundToStep(7.4f, 2.5f), 7.5f);
}

TEST(PlanGeometry, MetresToLogicalRoundsAndFlipsY) {
    const PlanGeometry g = PlanGeometry::ForZoom(6.0f, 128, 30.0f, 80.0f, 20, 20);
    EXPECT_FLOAT_EQ(g.pixelsPerMetre, 127 * 6.0f / 30);
    EXPECT_EQ(g.plotWidthPx, static_cast<int>(g.pixelsPerMetre * 30));
    EXPECT_EQ(g.plotLengthPx, static_cast<int>(g.pixelsPerMetre * 80));
    EXPECT_EQ(g.MetresToLogical(0, 0), wxPoint(20, 20 + g.plotLengthPx));
    // At 25.4 px per metre, 80 m is 2032 px above the bottom edge.
    EXPECT_EQ(g.MetresToLogical(0, 80), wxPoint(20, 20 + g.plotLengthPx - 2032));
    // 1.1 m is 27.94 px: rounded to 28.
    EXPECT_EQ(g.MetresToLogical(1.1f, 1.1f), wxPoint(48, 20 + g.plotLengthPx - 28));
    float x = 0, y = 0;
    g.LogicalToMetres(20, 20 + g.plotLengthPx, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    // 254 px right of the 20 px margin is 254 / 25.4 = 10 m.
    g.LogicalToMetres(20 + 254, 20, x, y);
    EXPECT_NEAR(x, 10.0f, 1e-5);
    EXPECT_NEAR(y, g.plotLengthPx / g.pixelsPerMetre, 1e-5);
}

}  // namespace
