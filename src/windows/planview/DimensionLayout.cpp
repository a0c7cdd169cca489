/*
 * Works out a dimension line's geometry from its two end pixels, keeping no state and drawing
 * nothing. DirectionOf comes first, since Tick, TextDegrees and PlaceTexts read its result.
 * PlaceTexts also needs the diagonals of the measured texts; the reference points and alignments
 * it returns are what RotatedTextOrigin turns into the corner to draw from.
 */
#include "planview/DimensionLayout.h"

#include "planview/CCoordFrame.h"
#include "platform/text/Text.h"

#include <cmath>

namespace dimension {

namespace {

double Diagonal(wxPoint a, wxPoint b) { return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y); }

}  // namespace

Direction DirectionOf(wxPoint p0, wxPoint p1) {
    Direction d;
    // Two equal points count as vertical, so the divisions below never meet a zero dx or a zero
    // length.
    if (p0.x == p1.x) {
        d.vertical = true;
        d.textAngle = 1.57;
        d.degrees = 90.0;
        return d;
    }
    if (p0.y == p1.y) {
        d.horizontal = true;
        return d;
    }
    const double dx = static_cast<double>(p1.x) - p0.x, dy = static_cast<double>(p1.y) - p0.y;
    d.slope = dy / dx;
    // Asin alone covers -90 .. 90, negated because y runs down; the branch below folds in the left
    // half. From (0, 0) to (-10, -10) b is 45 and becomes 135; to (-10, 10) it is -45 and becomes
    // -135.
    double b = -std::asin(dy / std::sqrt(dx * dx + dy * dy)) * CCoordFrame::kRadianDegrees;
    if (p1.x < p0.x) {
        if (b > 0) b = 180.0 - b;
        else if (b < 0) b = -180.0 - b;
        else b = 180.0;
    }
    d.degrees = b;
    // The slope is the same whichever end came first, so the text stays within a quarter turn and
    // never stands upside down.
    d.textAngle = -std::atan(d.slope);
    return d;
}

void Tick(wxPoint end, const Direction& direction, int across, int down, wxPoint& from, wxPoint& to) {
    if (direction.vertical) {
        from = wxPoint(end.x - across, end.y);
        to = wxPoint(end.x + across, end.y);
        return;
    }
    if (direction.horizontal) {
        from = wxPoint(end.x, end.y - down);
        to = wxPoint(end.x, end.y + down);
        return;
    }
    // The slope is not zero here, as horizontal lines have returned. Slope 1 gives phi -45
    // degrees: with both half-lengths 4 at (10, 10) the tick runs from (12, 7) to (7, 12).
    const double phi = std::atan(-1.0 / direction.slope);
    const double cx = across * std::cos(phi), cy = down * std::sin(phi);
    from = wxPoint(static_cast<int>(end.x + cx), static_cast<int>(end.y + cy));
    to = wxPoint(static_cast<int>(end.x - cx), static_cast<int>(end.y - cy));
}

// The cast cuts towards zero: 0.5 radians makes 286.6 tenths, so 28.6 degrees.
double TextDegrees(const Direction& direction) {
    // Fonts turn in whole tenths of a degree; 0.3184713375796178 is 1 / 3.14.
    return static_cast<int>(direction.textAngle * 1800 * 0.3184713375796178) / 10.0;
}

wxString LengthText(double metres) { return wxString::FromUTF8(text::Format("%.2f m", metres)); }

wxString AngleText(double degrees) {
    return wxString::FromUTF8(text::Format("%.1f ", degrees)) + wxUniChar(0x00B0);
}

bool TextsFit(double lengthDiagonal, double angleDiagonal, double length) {
    return angleDiagonal < length && lengthDiagonal < length;
}

TextPlacement PlaceTexts(wxPoint p0, wxPoint p1, const Direction& direction, double lengthDiagonal,
                         double angleDiagonal) {
    TextPlacement t;
    if (TextsFit(lengthDiagonal, angleDiagonal, Diagonal(p0, p1))) {
        t.lengthAt = t.angleAt = wxPoint(static_cast<int>((p0.x + p1.x) * 0.5), static_cast<int>((p0.y + p1.y) * 0.5));
        t.lengthAlign = Align::CentreBottom;
        t.angleAlign = Align::CentreTop;
        return t;
    }
    t.lengthAlign = Align::LeftBottom;
    t.angleAlign = Align::LeftTop;
    t.leader = true;
    if (p0.x == p1.x) {
        // The upper end on the screen, the leader straight up.
        const wxPoint e = p1.y < p0.y ? p1 : p0;
        t.lengthAt = t.angleAt = wxPoint(e.x, e.y - 2);
        t.leaderFrom = e;
        t.leaderTo = wxPoint(e.x, static_cast<int>(e.y - angleDiagonal));
        return t;
    }
    // The right-hand end; the leader continues the line beyond it.
    const bool secondIsRight = p0.x < p1.x;
    const wxPoint e = secondIsRight ? p1 : p0;
    const wxPoint other = secondIsRight ? p0 : p1;
    // Steps 2 pixels onward in the line's own sense, down if it falls to the right. From (0, 0) to
    // (10, 6) with an angle diagonal of 20 the texts stand at (12, 8) and the leader ends at (27,
    // 16).
    t.lengthAt = t.angleAt = wxPoint(e.x + 2, other.y < e.y ? e.y + 2 : e.y - 2);
    t.leaderFrom = e;
    t.leaderTo = wxPoint(static_cast<int>(e.x + angleDiagonal * std::cos(-direction.textAngle)),
                         static_cast<int>(e.y + angleDiagonal * std::sin(-direction.textAngle)));
    return t;
}

wxPoint RotatedTextOrigin(wxPoint at, wxSize extent, Align align, double degrees) {
    const bool centre = align == Align::CentreTop || align == Align::CentreBottom;
    const bool bottom = align == Align::CentreBottom || align == Align::LeftBottom;
    const double ox = centre ? extent.x / 2.0 : 0.0;
    const double oy = bottom ? extent.y : 0.0;
    // The box's own x runs along the text, its y down across it; turned on the screen.
    const double r = degrees * CCoordFrame::kDegree;
    const double c = std::cos(r), s = std::sin(r);
    const double dx = ox * c + oy * s;
    const double dy = -ox * s + oy * c;
    // Rounded, since the cosine of 90 degrees is not exactly 0 and a cut could lose a pixel. A 40
    // x 10 box, CentreBottom at (100, 100) and 90 degrees, starts at (90, 120).
    return wxPoint(static_cast<int>(std::lround(at.x - dx)), static_cast<int>(std::lround(at.y - dy)));
}

}  // namespace dimension
