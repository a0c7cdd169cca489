// The plan frame's four conversions on a 127 m plot with the 128-node grid, where a metre is
// exactly `zoom` pixels.
#include "document/PlanGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

PlanGeometry Plan(float zoom, int margin, wxPoint scroll) {
    PlanGeometry g;
    g.plotWidth = g.plotLength = 127.0f;
    g.nodesX = g.nodesY = 128;
    g.marginX = g.marginY = margin;
    g.SetZoom(zoom);
    g.scroll = scroll;
    return g;
}

TEST(PlanConversions, Table) {
    struct Case {
        float zoom;
        int margin;
        wxPoint scroll;
        float x, y;
        wxPoint logical, client;
    };
    const Case cases[] = {
        // the plan origin is the plot's bottom-left corner
        {1.0f, 20, {0, 0}, 0.0f, 0.0f, {20, 147}, {20, 147}},
        // products rounded to the nearest pixel, a tie up; the scroll moves the client point
        {1.0f, 20, {10, 30}, 10.5f, 20.4f, {31, 127}, {21, 97}},
        // a negative product goes toward zero
        {1.0f, 20, {0, 0}, -1.7f, -2.5f, {19, 149}, {19, 149}},
        // the provisional zoom of the set-up: the plot is 25 pixels, its top right at (45, 20)
        {0.2f, 20, {0, 0}, 127.0f, 127.0f, {45, 20}, {45, 20}},
        {0.2f, 20, {3, 4}, 63.5f, 63.5f, {33, 32}, {30, 28}},
        // a large zoom without margins, far scrolled
        {200.0f, 0, {1000, 2000}, 7.25f, 3.5f, {1450, 24700}, {450, 22700}},
    };
    for (const Case& c : cases) {
        const PlanGeometry g = Plan(c.zoom, c.margin, c.scroll);
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " at " << c.x << ", " << c.y);
        EXPECT_EQ(g.MetresToLogical(c.x, c.y), c.logical);
        EXPECT_EQ(g.MetresToClient(c.x, c.y), c.client);
        float lx = 0, ly = 0, cx = 0, cy = 0;
        g.LogicalToMetres(c.logical.x, c.logical.y, lx, ly);
        g.ClientToMetres(c.client.x, c.client.y, cx, cy);
        // Back from the pixel: the same metres from both frames, within the pixel.
        EXPECT_FLOAT_EQ(lx, cx);
        EXPECT_FLOAT_EQ(ly, cy);
        EXPECT_LT(std::fabs(lx - c.x) * g.pixelsPerMetre, 1.0f);
        EXPECT_LT(std::fabs(ly - c.y) * g.pixelsPerMetre, 1.0f);
    }
}

TEST(PlanConversions, RoundTripsStayWithinOnePixel) {
    for (float zoom : {0.2f, 1.0f, 3.7f, 200.0f}) {
        for (wxPoint scroll : {wxPoint(0, 0), wxPoint(17, 230)}) {
            const PlanGeometry g = Plan(zoom, 20, scroll);
            for (int px = -40; px <= 900; px += 37) {
                for (int py = -40; py <= 900; py += 41) {
                    float x = 0, y = 0;
                    g.ClientToMetres(px, py, x, y);
                    const wxPoint back = g.MetresToClient(x, y);
                    EXPECT_LE(std::abs(back.x - px), 1) << zoom << " " << px;
                    EXPECT_LE(std::abs(back.y - py), 1) << zoom << " " << py;
                }
            }
        }
    }
}

TEST(PlanConversions, ElementRuleTruncatesFromThePlotCentre) {
    const PlanGeometry g = Plan(1.0f, 20, {0, 0});
    EXPECT_EQ(g.CentredToPixel(0.0f, 0.0f), wxPoint(83, 84));  // the centre is 63.5 px in
    // 1.1 m right of the centre is 64.6 px from the corner: cut to 64 here, rounded to 65 there
    EXPECT_EQ(g.CentredToPixel(1.1f, 1.1f), wxPoint(84, 83));
    EXPECT_EQ(g.MetresToLogical(64.6f, 64.6f), wxPoint(85, 82));
}

}  // namespace
