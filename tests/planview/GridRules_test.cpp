/*
 * Checks the arithmetic behind the grid without drawing it: rounding to a step, thinning a dense
 * spacing, folding the frame's angle, generating points and snapping to them. UpdateGrid first
 * widens a spacing that is too dense for the view and then fills m_gridPoints, which SnapToGrid
 * searches in order. The spacing, the cache and the snapped flag all live in CPlanAids and outlast
 * a call, so tests either start from a new object or reset by hand what an earlier call left.
 */
#include "PlanAidsTestView.h"

#include "document/RoundToStep.h"
#include "planview/CPlanAids.h"
#include "planview/GridLattice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GridRules, RoundToStepTable) {
    struct Case {
        float value, step, expected;
    } const cases[] = {
        {0.5f, 1, 1}, {2.4f, 1, 2}, {1.5f, 1, 2},  // a tie goes up
        {-1.7f, 1, -1}, {-0.2f, 1, 0}, {-2.5f, 1, -2},  // negatives go toward zero
        {0.3f, 0.25f, 0.25f}, {0.375f, 0.25f, 0.5f}, {3.0f, 1, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToStep(c.value, c.step), c.expected) << c.value << " / " << c.step;
}

// Pixels per metre x spacing -> the spacing drawn, and whether the message comes.
TEST(GridRules, DensityTable) {
    struct Case {
        float ppm, spacing, drawn;
        bool message;
    } const cases[] = {
        {20.0f, 0.125f, 0.25f, true},   // 2.5 px -> twice
        {10.0f, 0.125f, 0.5f, true},    // 1.25 px -> 4 times: multiples, not doubling
        {11.8f, 1.0f, 1.0f, false},
        {5.0f, 1.0f, 1.0f, false},      // exactly 5 px is enough
        {4.0f, 0.5f, 1.5f, true},       // 2 px -> 3 times
        {0.01f, 0.001f, 500.0f, true},  // a far-out zoom still ends quickly
    };
    for (const Case& c : cases) {
        // A new object for each case, because UpdateGrid writes the widened spacing back into its
        // members. The multiple is the smallest that reaches 5 px: 4 px per metre x 0.5 m is 2 px,
        // twice that is 4 px and still too dense, three times is 6 px, so 1.5 m is drawn.
        CPlanAids aids;
        aids.ResetForProject(50, 50, false);
        aids.m_fGridSpacingX = aids.m_fGridSpacingY = c.spacing;
        const wxString message = aids.UpdateGrid(PlanAidsTestView(c.ppm, 50, 50));
        EXPECT_FLOAT_EQ(aids.m_fGridSpacingX, c.drawn) << c.ppm << " x " << c.spacing;
        EXPECT_FLOAT_EQ(aids.m_fGridSpacingY, c.drawn) << c.ppm << " x " << c.spacing;
        EXPECT_EQ(message.empty(), !c.message) << c.ppm << " x " << c.spacing;
        if (c.message) {
            EXPECT_EQ(message, wxString::FromUTF8("Program automatycznie dobrał gęstość siatki \n do wymagań ekranu."));
        }
    }
}

TEST(GridRules, ThinnedSpacingStaysAfterZoomingInAndEachAxisThinsAlone) {
    CPlanAids aids;
    aids.ResetForProject(50, 50, false);
    aids.m_fGridSpacingX = 0.125f;
    aids.m_fGridSpacingY = 1.0f;
    // X is 0.125 x 20 = 2.5 px and gets doubled, Y is 20 px and stays. One thinned axis is enough
    // for the message.
    EXPECT_FALSE(aids.UpdateGrid(PlanAidsTestView(20, 50, 50)).empty());
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingX, 0.25f);
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingY, 1.0f);
    // At 80 px per metre the first spacing of 0.125 m would take 10 px and fit, but it was
    // overwritten and is not brought back.
    EXPECT_TRUE(aids.UpdateGrid(PlanAidsTestView(80, 50, 50)).empty());
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingX, 0.25f);
}

TEST(GridRules, SpacingThatIsNoSpacingDrawsNothingAndNeverLoops) {
    // Multiples of 0 or of a negative number never reach 5 px, so such a spacing has to be turned
    // away before any search. 0.0005 is refused too, while the density table still thins 0.001, so
    // the limit lies between them.
    for (float spacing : {0.0f, -1.0f, 0.0005f}) {
        EXPECT_EQ(grid::ThinSpacing(spacing, 20.0f), spacing);
        CPlanAids aids;
        aids.ResetForProject(3, 3, false);
        aids.m_bGridShown = true;
        aids.m_fGridSpacingX = spacing;
        EXPECT_TRUE(aids.UpdateGrid(PlanAidsTestView(20, 3, 3)).empty()) << spacing;
        EXPECT_TRUE(aids.m_gridPoints.empty()) << spacing;
        // This pixel is exactly the node (0, 0), so the returned point would be the same with or
        // without a snap; the flag below tells the two apart.
        EXPECT_EQ(aids.SnapToGrid(wxPoint(10, 70), PlanAidsTestView(20, 3, 3)), wxPoint(10, 70));
        EXPECT_FALSE(aids.m_bSnapped);
    }
    // With a scale of 0 no multiple gains any pixels, so the spacing comes back unchanged.
    EXPECT_EQ(grid::ThinSpacing(0.5f, 0.0f), 0.5f);
}

// In the table, angles from 0 to 180 stay, larger ones lose 180, -30 and -90 gain 90, and -120
// gains 180. From -180 downward a full circle is added: -200 + 360 = 160. Note that 180 stays 180
// and is not folded to 0.
TEST(GridRules, NormalizeGridAngleTable) {
    struct Case {
        int frame, grid;
    } const cases[] = {
        {-30, 60}, {-120, 60}, {200, 20}, {359, 179}, {180, 180}, {45, 45}, {-90, 0},
        // Beyond -180 the angle is first turned by a full circle, so it stays in 0 .. 180.
        {-200, 160}, {-359, 1}, {-180, 180}, {-270, 90},
    };
    for (const Case& c : cases) {
        CPlanAids aids;
        aids.m_localFrame.SetAngle(c.frame);
        aids.NormalizeGridAngle();
        EXPECT_EQ(aids.m_nGridAngle, c.grid) << c.frame;
        EXPECT_EQ(aids.m_bGridRotation, c.grid != 0) << c.frame;
    }
    for (int a = -359; a <= 359; ++a) {
        const int g = grid::GridAngleFromFrame(a);
        EXPECT_TRUE(g >= 0 && g <= 180) << a << " -> " << g;
    }
    // An angle of 0 leaves the rotation flag as it was.
    CPlanAids aids;
    aids.m_bGridRotation = true;
    aids.NormalizeGridAngle();
    EXPECT_EQ(aids.m_nGridAngle, 0);
    EXPECT_TRUE(aids.m_bGridRotation);
}

// Builds the points directly from the lattice parameters, with the angle in degrees. The area is
// the whole plot, so apart from the plot itself only the view's visible rectangle limits the
// result.
CPointFArray Lattice(float x, float y, int angle, float w, float l, const PlanViewport& view) {
    grid::Lattice lattice;
    lattice.spacingX = x;
    lattice.spacingY = y;
    lattice.angle = angle;
    lattice.plotWidth = w;
    lattice.plotLength = l;
    lattice.area.SetWholePlot(w, l);
    return grid::LatticePoints(lattice, view.geometry, view.VisibleLogical());
}

TEST(GridRules, AxisParallelLatticeInColumnOrder) {
    const PlanViewport view = PlanAidsTestView(20, 3, 3);
    const CPointFArray points = Lattice(1, 1, 0, 3, 3, view);
    ASSERT_EQ(points.size(), 16u);
    // Columns run along x and y changes fastest, so with four rows the index is 4 * column + row:
    // (1, 0) is at 4 and (3, 3) at 15.
    EXPECT_EQ(points[0], CPointF(0, 0));
    EXPECT_EQ(points[1], CPointF(0, 1));
    EXPECT_EQ(points[4], CPointF(1, 0));
    EXPECT_EQ(points[15], CPointF(3, 3));
    EXPECT_EQ(Lattice(1, 1, 180, 3, 3, view), points);

    // At 90 degrees the spacings change places.
    const CPointFArray turned = Lattice(1, 2, 90, 4, 4, PlanAidsTestView(20, 4, 4));
    // The 2 m step now runs along x: columns at 0, 2 and 4 with five rows each make 15 points, and
    // the second column starts at index 5.
    ASSERT_EQ(turned.size(), 15u);
    EXPECT_EQ(turned[1], CPointF(0, 1));
    EXPECT_EQ(turned[5], CPointF(2, 0));

    // Only what the window shows: of the first column (x = 10 px), rows y = 70 and 50 px.
    PlanViewport small = view;
    small.client = wxSize(15, 40);
    small.scroll = wxPoint(0, 31);
    const CPointFArray visible = Lattice(1, 1, 0, 3, 3, small);
    EXPECT_EQ(visible, (CPointFArray{{0, 0}, {0, 1}}));
}

TEST(GridRules, TurnedLatticeHoldsTheOriginRowTwiceAndStaysInTheArea) {
    const PlanViewport view = PlanAidsTestView(20, 3, 3);
    const CPointFArray points = Lattice(1, 1, 45, 3, 3, view);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points[0], CPointF(0, 0));
    // Code that counts or walks a turned lattice must not take its points as unique.
    EXPECT_EQ(std::count(points.begin(), points.end(), CPointF(0, 0)), 2);
    for (const CPointF& p : points) {
        EXPECT_TRUE(p.x >= 0 && p.x <= 3 && p.y >= 0 && p.y <= 3) << p.x << ", " << p.y;
    }
    // The second row of the origin row's points lies one spacing away across the rows.
    EXPECT_NEAR(points[1].x, 0.7074f, 1e-3);
    EXPECT_NEAR(points[1].y, 0.7068f, 1e-3);
    const CPointFArray obtuse = Lattice(1, 2, 135, 3, 3, view);
    EXPECT_FALSE(obtuse.empty());
    EXPECT_TRUE(Lattice(0.0005f, 1, 45, 3, 3, view).empty());
}

TEST(GridRules, SnapTakesTheFirstPointInTheToleranceSquare) {
    const PlanViewport view = PlanAidsTestView(20, 3, 3);
    CPlanAids aids;
    aids.ResetForProject(3, 3, false);
    aids.m_bGridShown = true;
    aids.UpdateGrid(view);
    ASSERT_EQ(aids.m_gridPoints.size(), 16u);

    // (0.45, 0.45) is 0.64 m from (0, 0), outside a circle of 0.5 but inside the square.
    wxPoint p = view.MetresToClient(0.45f, 0.45f);
    // Each coordinate is compared on its own: 0.45 m is within the tolerance both across and
    // along.
    EXPECT_EQ(aids.SnapToGrid(p, view), view.MetresToClient(0, 0));
    EXPECT_TRUE(aids.m_bSnapped);
    EXPECT_EQ(aids.m_snappedGridPoint, CPointF(0, 0));

    // (1, 0) is nearer, but (0, 0) comes first in the cache.
    aids.m_bSnapped = false;
    aids.m_fSnapTolerance = 0.6f;
    // The point is 0.55 m from (0, 0) and 0.45 m from (1, 0), both within 0.6, so the order of the
    // cache decides.
    EXPECT_EQ(aids.SnapToGrid(view.MetresToClient(0.55f, 0.0f), view), view.MetresToClient(0, 0));

    aids.m_bSnapped = false;
    aids.m_fSnapTolerance = 0.2f;
    // The middle of a cell is 0.5 m from its nodes on both axes, out of reach of 0.2, so the point
    // comes back unchanged.
    p = view.MetresToClient(0.5f, 0.5f);
    EXPECT_EQ(aids.SnapToGrid(p, view), p);
    EXPECT_FALSE(aids.m_bSnapped);

    aids.m_bGridShown = false;
    aids.m_fSnapTolerance = 0.5f;
    EXPECT_EQ(aids.SnapToGrid(p, view), p);
    EXPECT_FALSE(aids.m_bSnapped);
}

}  // namespace
