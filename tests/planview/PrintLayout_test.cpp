// Where a printed page puts things: page counts, summary lines per page, the scale printed, the
// plot's place on the page for a fitted and a fixed scale, and the masks around it.
#include "planview/PrintLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace printlayout;

// A4 at 600 dpi.
const PrintDevice kA4{4960, 7016, 600, 600, 210, 297};
constexpr int kLine = 100;

// The screen's plan of a plot: 10 pixels a metre, margins 20, the window at `scroll`.
PlanGeometry Screen(float width, float length, wxPoint scroll = wxPoint(), wxSize client = wxSize(600, 400)) {
    PlanGeometry g = PlanGeometry::ForZoom(10.0f * width / 127, 128, width, length, 20, 20);
    g.plotWidth = width;
    g.plotLength = length;
    g.nodesX = g.nodesY = 128;
    g.showAllZoom = g.zoom;
    g.scroll = scroll;
    g.client = client;
    return g;
}

TEST(PrintLayout, PagesAndTheSummaryLinesOfEachPage) {
    struct Case {
        unsigned lines, perPage;
        int lastPage, page;
        unsigned first, last, count;
    };
    const Case cases[] = {
        {0, 60, 1, 2, 0, 0, 0},     // no summary: the plan page alone
        {45, 60, 2, 2, 0, 44, 45},  // one summary page from line 0
        {61, 60, 3, 3, 60, 60, 1},  // the third page holds line 60 alone
        {61, 60, 3, 2, 0, 59, 60},
        {120, 60, 3, 4, 0, 0, 0},   // past the last page: nothing
        {5, 0, 6, 3, 1, 1, 1},      // no room counts as one line a page, never a division by 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastPage(c.lines, c.perPage), c.lastPage) << c.lines << "/" << c.perPage;
        const LineRange r = SummaryLines(c.page, c.lines, c.perPage);
        EXPECT_EQ(r.count, c.count) << c.lines << " page " << c.page;
        if (r.count) {
            EXPECT_EQ(r.first, c.first);
            EXPECT_EQ(r.last, c.last);
        }
    }
    EXPECT_EQ(LinesPerPage(7016, 100), 63u);
    EXPECT_EQ(LinesPerPage(650, 100), 1u);  // a page shorter than its header
    EXPECT_EQ(LinesPerPage(7016, 0), 1u);
}

TEST(PrintLayout, TheLegendTellsTheScaleActuallyPrinted) {
    const PlanGeometry screen = Screen(20, 10);
    struct Case {
        bool atScale;
        unsigned scale;
        float ppm;  // expected pixels per metre on the page
        const char* legend;
    };
    const Case cases[] = {
        {true, 100, 236.22f, "Skala: 1:100 (1cm = 1.0m)"},
        {true, 250, 94.49f, "Skala: 1:250 (1cm = 2.5m)"},
        {true, 1, 23622.05f, "Skala: 1:1 (1cm = 0.0m)"},
    };
    for (const Case& c : cases) {
        const PlanPage page = LayPlanPage(kA4, kLine, screen, c.atScale, c.scale);
        EXPECT_NEAR(page.geometry.pixelsPerMetre, c.ppm, 0.01f) << c.scale;
        EXPECT_EQ(LegendScaleText(page.scaleNumber), wxString::FromUTF8(c.legend));
    }
    // Fitted, the number is the scale the page's pixels per metre give, rounded half up.
    EXPECT_EQ(LegendScaleText(600 / 100.0 * 100 * 0.39370078740157477), "Skala: 1:236 (1cm = 2.4m)");
    const PlanPage fitted = LayPlanPage(kA4, kLine, screen, false, 0);
    EXPECT_NEAR(fitted.scaleNumber, 600 / fitted.geometry.pixelsPerMetre * 39.37, 0.1);
}

TEST(PrintLayout, AFittedPageHoldsTheWholePlotCentredBelowTheHeaderWhateverTheWindowShows) {
    const PlanPage page = LayPlanPage(kA4, kLine, Screen(20, 10), false, 0);
    EXPECT_EQ(page.offsetX, 0.0f);
    EXPECT_EQ(page.offsetY, 0.0f);
    const PlanGeometry& g = page.geometry;
    EXPECT_EQ(g.marginY, 5 * kLine);  // the plot's top edge five lines down
    EXPECT_GT(g.plotWidthPx, kA4.width / 2);
    EXPECT_LE(g.plotWidthPx, kA4.width);
    EXPECT_LE(g.marginY + g.plotLengthPx, page.bandHeight);
    EXPECT_EQ(g.marginX, (kA4.width - g.plotWidthPx) / 2);  // centred across
    EXPECT_EQ(g.plotWidthPx, static_cast<int>(g.pixelsPerMetre * 20));

    // Scrolled, zoomed in or out: the same page.
    PlanGeometry zoomed = Screen(20, 10, wxPoint(300, 120));
    zoomed.zoom *= 3;
    const PlanPage other = LayPlanPage(kA4, kLine, zoomed, false, 0);
    EXPECT_EQ(other.geometry.pixelsPerMetre, g.pixelsPerMetre);
    EXPECT_EQ(other.geometry.marginX, g.marginX);
    EXPECT_EQ(other.offsetX, 0.0f);
    EXPECT_EQ(other.offsetY, 0.0f);
}

TEST(PrintLayout, AtAFixedScaleTheCentreOfTheWindowsPartLandsInTheMiddleOfTheBand) {
    // A 100 m plot at 10 px/m, the window showing 600 x 400 pixels from (220, 120): its centre
    // is 50 m from the left edge and 30 m from the top.
    const PlanGeometry screen = Screen(100, 100, wxPoint(220, 120));
    const PlanPage page = LayPlanPage(kA4, kLine, screen, true, 500);
    const float ppm = page.geometry.pixelsPerMetre;
    const float x = (220 + 300 - 20) / 10.0f, y = (120 + 200 - 20) / 10.0f;
    // Where the element rule puts that point: (W/2 + x + offset) * ppm + mx.
    const int px = static_cast<int>((x + page.offsetX) * ppm) + page.geometry.marginX;
    const int py = page.geometry.marginY + page.geometry.plotLengthPx - static_cast<int>((100 - y + page.offsetY) * ppm);
    const float s1 = (kA4.width - 2 * page.geometry.marginX) / ppm;
    const float s2 = (page.bandHeight * 0.9f - 10 * kLine) / ppm;
    EXPECT_NEAR(px, page.geometry.marginX + s1 / 2 * ppm, 2);
    EXPECT_NEAR(py, page.geometry.marginY + page.geometry.plotLengthPx - (100 - s2 / 2) * ppm, 2);

    // A plot narrower than the page at that scale is printed whole and centred (S1 = W).
    const PlanPage narrow = LayPlanPage(kA4, kLine, Screen(20, 10, wxPoint(0, 0)), true, 200);
    EXPECT_NEAR(narrow.offsetX, 0.0f, 0.01f);
    EXPECT_EQ(narrow.geometry.marginX, (kA4.width - narrow.geometry.plotWidthPx) / 2);
}

TEST(PrintLayout, MasksBlankThePageAroundThePlotAndBelowTheBand) {
    const PlanPage page = LayPlanPage(kA4, kLine, Screen(20, 10), false, 0);
    const PlanGeometry& g = page.geometry;
    const wxRect inside = wxRect(g.marginX, g.marginY, g.plotWidthPx, g.plotLengthPx).Deflate(1);
    for (const wxRect& m : page.masks) EXPECT_FALSE(m.Intersects(inside)) << m.x << "," << m.y;
    EXPECT_EQ(page.masks[3].y, 9 * kA4.height / 10 - 10 * kLine);
    EXPECT_GE(page.masks[2].GetRight() + 1, kA4.width);

    // At a scale that makes the plot wider than the paper, the page's own right margin is
    // blanked.
    const PlanPage wide = LayPlanPage(kA4, kLine, Screen(100, 100), true, 50);
    EXPECT_GT(wide.geometry.plotWidthPx, kA4.width);
    EXPECT_LT(wide.masks[2].x, kA4.width);
    EXPECT_GE(wide.masks[2].GetRight() + 1, kA4.width);
}

}  // namespace
