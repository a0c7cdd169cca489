#include "PlanAidsTestView.h"

#include "planview/DimensionLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dimension::Align;

const wxString kDegree = wxString(wxUniChar(0x00B0));

TEST(DimensionLine, TextsTable) {
    // At 10 px per metre every point falls on a whole pixel.
    const PlanViewport view = PlanAidsTestView(10, 50, 50);
    struct Case {
        float x0, y0, x1, y1;
        const char* length;
        const char* angle;
    } const cases[] = {
        {1, 1, 4, 5, "5.00 m", "53.1 "},
        {4, 5, 1, 1, "5.00 m", "-126.9 "},
        {2, 1, 2, 7, "6.00 m", "90.0 "},
        {2, 7, 2, 1, "6.00 m", "90.0 "},  // vertical: 90 either way
        {1, 3, 9, 3, "8.00 m", "0.0 "},
        {9, 3, 1, 3, "8.00 m", "0.0 "},   // horizontal: 0 either way
        {0, 0, 1, -1, "1.41 m", "-45.0 "},
        {1, 0, 0, 1, "1.41 m", "135.0 "},
    };
    for (const Case& c : cases) {
        const dimension::Direction d =
            dimension::DirectionOf(view.TruncatedLogical(c.x0, c.y0), view.TruncatedLogical(c.x1, c.y1));
        EXPECT_EQ(dimension::AngleText(d.degrees), wxString(c.angle) + kDegree) << c.x0 << "," << c.y0;
        EXPECT_EQ(dimension::LengthText(std::hypot(c.x1 - c.x0, c.y1 - c.y0)), c.length);
    }
}

TEST(DimensionLine, TextAngleAndTicks) {
    const dimension::Direction flat = dimension::DirectionOf({0, 0}, {10, 0});
    const dimension::Direction upright = dimension::DirectionOf({0, 10}, {0, 0});
    EXPECT_EQ(dimension::TextDegrees(flat), 0.0);
    EXPECT_NEAR(dimension::TextDegrees(upright), 90.0, 0.1);
    const dimension::Direction rising = dimension::DirectionOf({20, 120}, {50, 80});
    EXPECT_NEAR(dimension::TextDegrees(rising), 53.1, 0.1);

    wxPoint from, to;
    dimension::Tick({100, 100}, rising, 10, 10, from, to);  // across the line
    EXPECT_EQ(from, wxPoint(108, 106));
    EXPECT_EQ(to, wxPoint(92, 94));
    dimension::Tick({100, 100}, flat, 10, 7, from, to);
    EXPECT_EQ(from, wxPoint(100, 93));
    EXPECT_EQ(to, wxPoint(100, 107));
    dimension::Tick({100, 100}, upright, 10, 7, from, to);
    EXPECT_EQ(from, wxPoint(90, 100));
    EXPECT_EQ(to, wxPoint(110, 100));
}

TEST(DimensionLine, FitRule) {
    // Both diagonals must be shorter than the line.
    EXPECT_TRUE(dimension::TextsFit(40, 30, 41));
    EXPECT_FALSE(dimension::TextsFit(40, 30, 40));
    EXPECT_FALSE(dimension::TextsFit(20, 45, 44));

    // A long line: both texts on its middle, the length above, the angle below.
    const wxPoint a(10, 200), b(110, 100);
    const dimension::Direction d = dimension::DirectionOf(a, b);
    dimension::TextPlacement t = dimension::PlaceTexts(a, b, d, 50, 40);
    EXPECT_FALSE(t.leader);
    EXPECT_EQ(t.lengthAt, wxPoint(60, 150));
    EXPECT_EQ(t.angleAt, wxPoint(60, 150));
    EXPECT_EQ(t.lengthAlign, Align::CentreBottom);
    EXPECT_EQ(t.angleAlign, Align::CentreTop);

    // Too short: beside the right-hand end, whichever point that is, with a leader as long as
    // the angle text's diagonal continuing the line.
    for (const auto& [p0, p1] : {std::pair{wxPoint(10, 40), wxPoint(40, 10)}, std::pair{wxPoint(40, 10), wxPoint(10, 40)}}) {
        t = dimension::PlaceTexts(p0, p1, dimension::DirectionOf(p0, p1), 60, 50);
        EXPECT_TRUE(t.leader);
        EXPECT_EQ(t.leaderFrom, wxPoint(40, 10));
        EXPECT_EQ(t.lengthAt, wxPoint(42, 8));  // the other end lies lower: 2 up
        EXPECT_EQ(t.lengthAlign, Align::LeftBottom);
        EXPECT_EQ(t.angleAlign, Align::LeftTop);
        EXPECT_EQ(t.leaderTo, wxPoint(40 + static_cast<int>(50 / std::sqrt(2.0)), 10 - static_cast<int>(50 / std::sqrt(2.0))));
    }
    t = dimension::PlaceTexts({10, 10}, {40, 40}, dimension::DirectionOf({10, 10}, {40, 40}), 60, 50);
    EXPECT_EQ(t.lengthAt, wxPoint(42, 42));

    // Vertical and short: at the upper end, the leader straight up.
    t = dimension::PlaceTexts({30, 100}, {30, 80}, dimension::DirectionOf({30, 100}, {30, 80}), 60, 50.5);
    EXPECT_EQ(t.lengthAt, wxPoint(30, 78));
    EXPECT_EQ(t.leaderFrom, wxPoint(30, 80));
    EXPECT_EQ(t.leaderTo, wxPoint(30, 29));
}

TEST(DimensionLine, AlignedTextsTurnAboutTheirReferencePoint) {
    using dimension::RotatedTextOrigin;
    const wxSize box(40, 16);
    EXPECT_EQ(RotatedTextOrigin({100, 100}, box, Align::CentreTop, 0), wxPoint(80, 100));
    EXPECT_EQ(RotatedTextOrigin({100, 100}, box, Align::CentreBottom, 0), wxPoint(80, 84));
    EXPECT_EQ(RotatedTextOrigin({100, 100}, box, Align::LeftBottom, 0), wxPoint(100, 84));
    EXPECT_EQ(RotatedTextOrigin({100, 100}, box, Align::LeftTop, 45), wxPoint(100, 100));
    // Turned a quarter up: the text runs upward, its top edge on the left.
    EXPECT_EQ(RotatedTextOrigin({100, 100}, box, Align::CentreTop, 90), wxPoint(100, 120));
    EXPECT_EQ(RotatedTextOrigin({100, 100}, box, Align::CentreBottom, 90), wxPoint(84, 120));
}

}  // namespace
