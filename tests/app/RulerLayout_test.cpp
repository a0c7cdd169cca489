// The rulers' numbering: which metres get a number at a zoom, where their ticks stand for a
// scroll position, and where the mouse mark goes.
#include "app/RulerLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

PlanGeometry Plot(float width, float length, float pixelsPerMetre) {
    PlanGeometry g;
    g.plotWidth = width;
    g.plotLength = length;
    g.pixelsPerMetre = pixelsPerMetre;
    g.plotWidthPx = static_cast<int>(pixelsPerMetre * width);
    g.plotLengthPx = static_cast<int>(pixelsPerMetre * length);
    g.marginX = 20;
    g.marginY = 20;
    return g;
}

TEST(RulerLayout, NumbersAreMoreThanThirtyPixelsApart) {
    struct Case {
        float pixelsPerMetre;
        int step;
        int lastOn50m;
    };
    const Case cases[] = {
        {11.8f, 3, 48}, {30.0f, 2, 50}, {31.0f, 1, 50}, {7.0f, 5, 50},
        // 2 x 15 is exactly 30, not more.
        {15.0f, 3, 48},
        {0.5f, 61, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruler::StepMetres(c.pixelsPerMetre), c.step) << c.pixelsPerMetre;
        for (bool horizontal : {true, false}) {
            const auto ticks = ruler::Ticks(Plot(50, 50, c.pixelsPerMetre), horizontal, 0);
            ASSERT_FALSE(ticks.empty());
            EXPECT_EQ(ticks.front().metres, 0);
            EXPECT_EQ(ticks.back().metres, c.lastOn50m) << c.pixelsPerMetre;
            EXPECT_EQ(ticks.size(), static_cast<size_t>(c.lastOn50m / c.step + 1));
        }
    }
}

TEST(RulerLayout, AScaleWithNothingToNumberGivesNoTicksAndNeverHangs) {
    for (float ppm : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(ruler::StepMetres(ppm), 0) << ppm;
        EXPECT_TRUE(ruler::Ticks(Plot(50, 50, ppm), true, 0).empty()) << ppm;
    }
    // A scale far below any zoom the plan allows: only the 0 is numbered.
    EXPECT_GT(ruler::StepMetres(1e-30f), 1000);
    const auto ticks = ruler::Ticks(Plot(50, 50, 1e-30f), true, 0);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].metres, 0);
    // A plot without a size numbers nothing.
    EXPECT_TRUE(ruler::Ticks(Plot(0, 0, 11.8f), true, 0).empty());
    EXPECT_TRUE(ruler::Ticks(Plot(0, 0, 11.8f), false, 0).empty());
}

TEST(RulerLayout, TicksStandAtThePlotsMetresLessTheScroll) {
    // The show-all zoom of a 50 m plot in an 820 x 620 pane: 590 pixels a side.
    const PlanGeometry g = Plot(50, 50, 11.8f);
    ASSERT_EQ(g.plotWidthPx, 590);
    struct Case {
        bool horizontal;
        int scroll;
        int metres;
        int position;
    };
    const Case cases[] = {
        // Across: from the plot's left edge at the margin.
        {true, 0, 0, 20}, {true, 0, 3, 55}, {true, 0, 48, 586},
        {true, 100, 0, -80}, {true, 100, 3, -45}, {true, 100, 48, 486},
        // Along: from the plot's bottom edge upward.
        {false, 0, 0, 610}, {false, 0, 3, 574}, {false, 0, 48, 43},
        {false, 30, 0, 580}, {false, 30, 48, 13},
    };
    for (const Case& c : cases) {
        const auto ticks = ruler::Ticks(g, c.horizontal, c.scroll);
        const auto tick = std::find_if(ticks.begin(), ticks.end(), [&](const ruler::Tick& t) { return t.metres == c.metres; });
        ASSERT_NE(tick, ticks.end()) << c.metres;
        EXPECT_EQ(tick->position, c.position) << c.horizontal << " " << c.scroll << " " << c.metres;
    }
}

TEST(RulerLayout, EachRulerCountsItsOwnSideOfTheRectangle) {
    // 100 m across, 50 m along: step 6 at 5.125 pixels a metre.
    const PlanGeometry g = Plot(100, 50, 5.125f);
    const auto across = ruler::Ticks(g, true, 0);
    const auto along = ruler::Ticks(g, false, 0);
    EXPECT_EQ(across.back().metres, 96);
    EXPECT_EQ(along.back().metres, 48);
    // A step is as long on both, up to the truncation of each tick.
    EXPECT_NEAR(across[1].position - across[0].position, along[0].position - along[1].position, 1);
}

TEST(RulerLayout, MouseMarkCrossesTheRulerAtTheMousePosition) {
    const ruler::Segment across = ruler::MarkSegment(true, 150);
    EXPECT_EQ(across.from, wxPoint(150, 0));
    EXPECT_EQ(across.to, wxPoint(150, ruler::kMarkLength));
    const ruler::Segment along = ruler::MarkSegment(false, 200);
    EXPECT_EQ(along.from, wxPoint(0, 200));
    EXPECT_EQ(along.to, wxPoint(ruler::kMarkLength, 200));
}

}  // namespace
