// The arithmetic of the reusable controls, apart from their windows.
#include "controls/CFlatIconButton.h"
#include "controls/CIconButton.h"
#include "controls/CPercentProgressCtrl.h"
#include "controls/CProgressBar.h"
#include "controls/CRoundSliderCtrl.h"
#include "resources/CommandIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the controls' calculations on plain numbers, with no window created. The round slider
// turns a position into an angle clockwise from the top, and a pixel offset from the centre back
// into a position. With the range 1..60 a position spans 360 / 60 = 6 degrees, so 18 lies at 348 +
// 17 x 6 = 450, which is 90. The later tests cover fill widths, captions, rectangles and button
// looks, and share no state with these.
TEST(RoundSlider, AngleFromPositionAndBackOnTheMonthDial) {
    // Range 1..60 (months x 5), zero 348: mid-January (3) at the top.
    const struct { int position, angle; } cases[] = {{3, 0}, {18, 90}, {1, 348}, {33, 180}, {48, 270}, {60, 342}};
    for (const auto& c : cases) {
        EXPECT_EQ(CRoundSliderCtrl::AngleFromPosition(c.position, 1, 60, 348, false), c.angle) << c.position;
        EXPECT_EQ(CRoundSliderCtrl::AngleFromPosition(c.position, 1, 60, 348, true), (360 - c.angle) % 360);
        // A point 50 pixels out in the middle of the position's 6 degrees gives it back.
        const double a = (c.angle + 3) * M_PI / 180.0;
        // Screen y grows downwards, hence the minus before the cosine. Rounding to whole pixels at
        // radius 50 shifts the angle by less than a degree, well inside the 3 degrees on either
        // side; a point on the edge could fall into the neighbouring position.
        const int dx = int(std::lround(50 * std::sin(a))), dy = int(std::lround(-50 * std::cos(a)));
        EXPECT_EQ(CRoundSliderCtrl::PositionFromOffset(dx, dy, 1, 60, 348, false), c.position) << c.position;
        // The reversed dial is mirrored left to right, so the same position is found at -dx.
        EXPECT_EQ(CRoundSliderCtrl::PositionFromOffset(-dx, dy, 1, 60, 348, true), c.position) << c.position;
    }
}

TEST(RoundSlider, FullCircleIsTheIdentityAndNeverPassesTheRange) {
    for (int angle = 0; angle < 360; angle += 15) {
        EXPECT_EQ(CRoundSliderCtrl::AngleFromPosition(angle, 0, 359, 0, false), angle);
        const double a = (angle + 0.5) * M_PI / 180.0;
        // A position is just 1 degree wide here, so the radius goes up to 1000 to keep the pixel
        // rounding far below half a degree.
        const int dx = int(std::lround(1000 * std::sin(a))), dy = int(std::lround(-1000 * std::cos(a)));
        EXPECT_EQ(CRoundSliderCtrl::PositionFromOffset(dx, dy, 0, 359, 0, false), angle);
    }
    // Just left of the top: an angle a hair below 360 stays within the range.
    EXPECT_EQ(CRoundSliderCtrl::PositionFromOffset(-1, -100000, 0, 359, 0, false), 359);
    // Here 359.999 / 6 must be cut down to step 59, giving 1 + 59 = 60; rounding it up would give
    // 61.
    EXPECT_LE(CRoundSliderCtrl::PositionFromOffset(-1, -100000, 1, 60, 0, false), 60);
    EXPECT_EQ(CRoundSliderCtrl::PositionFromOffset(0, -5, 0, 359, 0, false), 0);
    EXPECT_EQ(CRoundSliderCtrl::PositionFromOffset(0, 5, 0, 359, 0, false), 180);
}

TEST(RoundSlider, FacesAndKeyWrap) {
    // The entries stand on both sides of each change of face. Winter turns up at both 15 and 56,
    // so it is not one unbroken run of numbers.
    const struct { int position, face; } faces[] = {
        {15, ids::IDB_SEASON_WINTER}, {16, ids::IDB_SEASON_SPRING}, {28, ids::IDB_SEASON_SPRING},
        {29, ids::IDB_SEASON_SUMMER}, {45, ids::IDB_SEASON_SUMMER}, {46, ids::IDB_SEASON_AUTUMN},
        {55, ids::IDB_SEASON_AUTUMN}, {56, ids::IDB_SEASON_WINTER},
    };
    for (const auto& f : faces) EXPECT_EQ(CRoundSliderCtrl::FaceBitmapId(f.position), f.face) << f.position;
    EXPECT_EQ(CRoundSliderCtrl::Wrap(1, -1, 1, 60), 60);
    // The range holds 60 positions, so 57 + 10 = 67 comes back as 67 - 60 = 7.
    EXPECT_EQ(CRoundSliderCtrl::Wrap(57, 10, 1, 60), 7);
    EXPECT_EQ(CRoundSliderCtrl::Wrap(60, 1, 1, 60), 1);
    EXPECT_EQ(CRoundSliderCtrl::Wrap(5, -10, 1, 60), 55);
}

TEST(PercentProgress, WidthAndCaption) {
    EXPECT_EQ(CPercentProgressCtrl::FilledWidth(50, 0, 200, 300), 75);
    EXPECT_EQ(CPercentProgressCtrl::Caption("", 50, 0, 200), "25%");
    EXPECT_EQ(CPercentProgressCtrl::Caption("Wczytywanie", 50, 0, 200), "Wczytywanie");
    // An empty range (an empty file's size) divides by nothing.
    EXPECT_EQ(CPercentProgressCtrl::FilledWidth(0, 0, 0, 300), 0);
    // A reversed range, its upper end below the lower, counts as empty too.
    EXPECT_EQ(CPercentProgressCtrl::FilledWidth(5, 10, 3, 300), 0);
    EXPECT_EQ(CPercentProgressCtrl::Caption("", 0, 0, 0), "0%");
}

TEST(ProgressBar, PlacementInThePane) {
    const wxRect pane(0, 0, 300, 20);
    // The bar starts 12 beyond the text's 100 and leaves 2 free above and below. What remains is
    // 300 - 112 = 188, the width at 100 percent; 40 percent of it is 75.2, expected as 76.
    EXPECT_EQ(CProgressBar::Place(pane, 100, 3, 40), wxRect(112, 2, 76, 16));
    // Without a text the gap goes too, and 40 percent of the whole 300 is 120.
    EXPECT_EQ(CProgressBar::Place(pane, 0, 3, 40), wxRect(0, 2, 120, 16));
    EXPECT_EQ(CProgressBar::Place(pane, 100, 3, 100), wxRect(112, 2, 188, 16));
    EXPECT_EQ(CProgressBar::Place(pane, 100, 3, 0).width, 0);
}

TEST(IconButton, LayoutRects) {
    // The tool pane's headers: centred image, no caption.
    EXPECT_EQ(CIconButton::LayoutRects(0x14, wxSize(190, 18), wxSize(180, 10)).image.GetPosition(), wxPoint(5, 4));
    // A taller image keeps the y of 4, where centring by height would give (18 - 16) / 2 = 1.
    EXPECT_EQ(CIconButton::LayoutRects(0x14, wxSize(190, 18), wxSize(180, 16)).image.GetPosition(), wxPoint(5, 4));
    // The default: caption to the right of a vertically centred image.
    const auto r = CIconButton::LayoutRects(CIconButton::kDefaultLayout, wxSize(120, 30), wxSize(16, 16));
    EXPECT_EQ(r.image, wxRect(6, 7, 16, 16));
    EXPECT_EQ(r.caption.x, 28);
    // GetRight() is the last pixel inside the rectangle, so a margin of 6 gives 120 - 6 - 1 = 113.
    EXPECT_EQ(r.caption.GetRight(), 113);
    const auto right = CIconButton::LayoutRects(0x07, wxSize(120, 30), wxSize(16, 16));
    EXPECT_EQ(right.image.x, 98);
    EXPECT_LT(right.caption.GetRight(), right.image.x);
}

TEST(FlatIconButton, LookByState) {
    using F = CFlatIconButton::Frame;
    // Being disabled wins over hovering: the last row looks the same as an idle button.
    const struct { bool hover, pressed, enabled; bool in; F frame; int offset; } cases[] = {
        {false, false, true, false, F::None, 0},
        {true, false, true, true, F::Raised, 0},
        {true, true, true, true, F::Sunken, 1},
        {true, false, false, false, F::None, 0},
    };
    for (const auto& c : cases) {
        const auto look = CFlatIconButton::LookFor(c.hover, c.pressed, c.enabled, true);
        EXPECT_EQ(look.inIcon, c.in);
        EXPECT_EQ(look.frame, c.frame);
        EXPECT_EQ(look.offset, c.offset);
    }
}

}  // namespace
