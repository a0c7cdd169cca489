#include "planview/PlanLineGeometry.h"

#include "document/RoundToStep.h"

#include <algorithm>
#include <cmath>

namespace planlines {

namespace {

int WholePixel(double v) { return static_cast<int>(RoundToStep(static_cast<float>(v), 1.0f)); }

struct LineEquation {
    double a, b, c;
};

// a x + b y + c = 0 through the line's two points (metres).
LineEquation EquationOf(const CLinePoints& line) {
    const double x0 = line[0].x, y0 = line[0].y, x1 = line[1].x, y1 = line[1].y;
    return {-(y1 - y0), x1 - x0, (y1 - y0) * x0 - y0 * (x1 - x0)};
}

}  // namespace

FootAndDistance PointToLine(wxPoint p, wxPoint a, wxPoint b, double tolerance) {
    // Products of pixel coordinates can pass the range of an int on a large plan.
    const double la = static_cast<double>(a.y) - b.y;
    const double lb = static_cast<double>(b.x) - a.x;
    const double lc = (static_cast<double>(b.y) - a.y) * a.x - (static_cast<double>(b.x) - a.x) * a.y;
    const double norm = la * la + lb * lb;
    const double d = norm != 0.0 ? std::fabs(la * p.x + lb * p.y + lc) / std::sqrt(norm)
                                 : std::hypot(static_cast<double>(p.x) - a.x, static_cast<double>(p.y) - a.y);
    if (d > tolerance) return {p, d};
    if (norm == 0.0) return {a, d};
    if (lb == 0.0) return {wxPoint(a.x, p.y), d};
    if (la == 0.0) return {wxPoint(p.x, a.y), d};
    // The foot of the perpendicular (the b term with this sign; the other sign gives the
    // mirror image of the foot about the point nearest the origin).
    const double fx = (lb * (lb * p.x - la * p.y) - la * lc) / norm;
    const double fy = (-la * fx - lc) / lb;
    return {wxPoint(WholePixel(fx), WholePixel(fy)), d};
}

void ClipLine(wxPoint f, wxPoint s, const PixelFrame& frame, wxPoint& start, wxPoint& end) {
    if (f.x == s.x) {
        start = wxPoint(f.x, frame.bottom);
        end = wxPoint(f.x, frame.top);
        return;
    }
    if (f.y == s.y) {
        start = wxPoint(frame.left, f.y);
        end = wxPoint(frame.right, f.y);
        return;
    }
    const double slope = static_cast<double>(s.y - f.y) / (s.x - f.x);
    const auto at = [&](int side) {
        const int y = std::clamp(WholePixel((side - f.x) * slope + f.y), frame.top, frame.bottom);
        return wxPoint(WholePixel(f.x + (y - f.y) / slope), y);
    };
    start = at(frame.left);
    end = at(frame.right);
}

CPointFArray GuideLineIntersections(const CLineArray& lines, const GridArea& area) {
    CPointFArray out;
    if (lines.size() < 2) return out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsCompleteLine(lines[i])) break;
        const LineEquation e1 = EquationOf(lines[i]);
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (!IsCompleteLine(lines[j])) continue;
            const LineEquation e2 = EquationOf(lines[j]);
            const double det = e2.b * e1.a - e2.a * e1.b;
            if (std::fabs(det) < 0.01) continue;
            const double y = (e2.c * e1.a - e2.a * e1.c) / (e2.a * e1.b - e2.b * e1.a);
            // A nearly horizontal first line gives x from the second; whichever of the two
            // is the steeper is divided by, so neither division can be by zero.
            const bool useFirst = std::fabs(e1.a) >= 0.01 || std::fabs(e1.a) >= std::fabs(e2.a);
            const double x = useFirst ? -(e1.c + e1.b * y) / e1.a : -(e2.c + e2.b * y) / e2.a;
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            if (area.Contains(fx, fy)) out.emplace_back(fx, fy);
        }
    }
    return out;
}

}  // namespace planlines
