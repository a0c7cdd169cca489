// Show all, zoom in about a point with its cap, and zoom out about the middle down to a floor.
#include "document/PlanDrawingRules.h"
#include "document/PlanGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the scale and scroll arithmetic of PlanGeometry without a window. Plot builds a plot of
// 128 by 128 nodes with 20-pixel margins at a provisional zoom. Each test then calls ShowAll,
// whose fitted zoom becomes the base that the later zoom steps are measured against. Points are
// compared by converting client pixels to metres before a step and back to pixels after it.
PlanGeometry Plot(float width, float length, wxSize client = wxSize(820, 620)) {
    PlanGeometry g;
    g.plotWidth = width;
    g.plotLength = length;
    g.nodesX = g.nodesY = 128;
    g.marginX = g.marginY = 20;
    g.client = client;
    g.SetZoom(0.2f);
    g.SetExtentFromWholeZoom();
    return g;
}

TEST(PlanZoom, ShowAllFitsThePlot) {
    PlanGeometry g = Plot(50, 50);
    ASSERT_TRUE(g.ShowAll(wxSize(820, 620)));
    // The height decides: 620 less the margin of 20 leaves 600 pixels, shared by 128 + 1 nodes.
    EXPECT_NEAR(g.zoom, 600.0 / 129, 1e-5);
    EXPECT_NEAR(g.pixelsPerMetre, 127 * (600.0 / 129) / 50, 1e-4);
    // 128 nodes have 127 gaps, so 127 * 600 / 129 = 590.7, cut to 590.
    EXPECT_EQ(g.plotWidthPx, 590);
    EXPECT_EQ(g.plotLengthPx, 590);
    EXPECT_EQ(g.showAllZoom, g.zoom);
    EXPECT_EQ(g.scroll, wxPoint(0, 0));

    // A plot twice as wide as long: half the zoom along it, the same metre on both axes.
    g = Plot(100, 50);
    ASSERT_TRUE(g.ShowAll(wxSize(820, 620)));
    EXPECT_NEAR(g.zoom, 800.0 / 129, 1e-5);
    EXPECT_FLOAT_EQ(g.zoomY, g.zoom / 2);
    // Each side is cut to whole pixels by itself, 787 and 393 here, so the doubled length may be
    // one off.
    EXPECT_NEAR(g.plotWidthPx, 2 * g.plotLengthPx, 1);
}

TEST(PlanZoom, ShowAllInATinyPaneKeepsTheZoom) {
    // Less the margin of 20, these panes leave nothing or a negative size on at least one axis.
    for (wxSize client : {wxSize(20, 400), wxSize(400, 15), wxSize(0, 0)}) {
        PlanGeometry g = Plot(50, 50);
        ASSERT_TRUE(g.ShowAll(wxSize(820, 620)));
        const float before = g.zoom;
        EXPECT_FALSE(g.ShowAll(client));
        EXPECT_EQ(g.zoom, before);
        EXPECT_GT(g.pixelsPerMetre, 0.0f);
    }
}

TEST(PlanZoom, ZoomInKeepsTheClickedPointInTheMiddleAndStopsAtTheCap) {
    PlanGeometry g = Plot(50, 50, wxSize(800, 600));
    ASSERT_TRUE(g.ShowAll(g.client));
    ASSERT_TRUE(g.ZoomInAt(400, 300));
    EXPECT_NEAR(g.zoom, 1.5f * g.showAllZoom, 1e-4);
    g.ZoomInAt(400, 300);
    float x = 0, y = 0;
    // Taken in metres before the step, because the same point has other client pixels at the new
    // zoom.
    g.ClientToMetres(500, 350, x, y);
    ASSERT_TRUE(g.ZoomInAt(500, 350));
    const wxPoint now = g.MetresToClient(x, y);
    EXPECT_LE(std::abs(now.x - 400), 1);
    EXPECT_LE(std::abs(now.y - 300), 1);

    int steps = 0;
    while (g.ZoomInAt(400, 300)) ASSERT_LT(++steps, 50);
    // The cap is 30000 / 128 on the larger axis zoom.
    EXPECT_FLOAT_EQ(g.zoom, 234.375f);
    // The extent uses the zoom cut to a whole number, 234, not 234.375.
    EXPECT_EQ(g.extent.x, 129 * 234);
    EXPECT_FALSE(g.ZoomInAt(400, 300));  // at the cap nothing grows
    EXPECT_FLOAT_EQ(g.zoom, 234.375f);

    // Near the plot's corner the scroll cannot go below 0: the point stays where it can.
    PlanGeometry corner = Plot(50, 50, wxSize(800, 600));
    ASSERT_TRUE(corner.ShowAll(corner.client));
    corner.ZoomInAt(25, 600);
    // Centring x = 25 would need a negative scroll.
    EXPECT_EQ(corner.scroll.x, 0);
}

TEST(PlanZoom, ALongPlotMeetsTheVerticalCap) {
    PlanGeometry g = Plot(20, 60, wxSize(800, 600));
    ASSERT_TRUE(g.ShowAll(g.client));
    int steps = 0;
    while (g.ZoomInAt(400, 300)) ASSERT_LT(++steps, 50);
    // The plot is three times as long as wide, so zoomY is 3 * zoom and reaches 234.375 when zoom
    // is only 78.125.
    EXPECT_FLOAT_EQ(g.zoom, 30000.0f / (128 * 3.0f));
    EXPECT_LE(static_cast<int>(129 * g.zoom), 30000);
    EXPECT_EQ(g.extent.y, 129 * static_cast<int>(g.zoomY));
}

TEST(PlanZoom, ZoomOutKeepsTheMiddleAndStopsAtAFloor) {
    PlanGeometry g = Plot(1000, 1000, wxSize(800, 600));
    ASSERT_TRUE(g.ShowAll(g.client));
    // Six steps give about 11.4 times the fitted zoom, still under the cap, so the product
    // expected below holds.
    for (int i = 0; i < 6; ++i) g.ZoomInAt(450, 330);
    float x = 0, y = 0;
    g.ClientToMetres(400, 300, x, y);
    ASSERT_TRUE(g.ZoomOut());
    EXPECT_NEAR(g.zoom, 0.8f * 1.5f * 1.5f * 1.5f * 1.5f * 1.5f * 1.5f * g.showAllZoom, 1e-3);
    const wxPoint middle = g.MetresToClient(x, y);
    EXPECT_LE(std::abs(middle.x - 400), 1);
    EXPECT_LE(std::abs(middle.y - 300), 1);

    int steps = 0;
    while (g.ZoomOut()) ASSERT_LT(++steps, 500);
    EXPECT_GT(steps, 10);
    EXPECT_FLOAT_EQ(g.zoom, g.MinimumZoom());
    EXPECT_GT(g.pixelsPerMetre, 0.0f);
    // One pixel of slack for the cut to whole pixels.
    EXPECT_GE(std::max(g.plotWidthPx, g.plotLengthPx), PlanGeometry::kMinPlotPixels - 1);
    EXPECT_FALSE(g.ZoomOut());
    // Everything that steps over the plan still ends in a few hundred steps.
    EXPECT_LE(plan::MetreGridStep(g.pixelsPerMetre), 700);
    float mx = 0, my = 0;
    g.ClientToMetres(400, 300, mx, my);
    EXPECT_TRUE(std::isfinite(mx) && std::isfinite(my));
}

}  // namespace
