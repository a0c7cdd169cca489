#include "planview/GridLattice.h"

#include "document/PlanGeometry.h"

#include <cmath>

namespace grid {

namespace {

// The grid's degree factor, with 3.14 for pi.
constexpr double kGridDegree = 3.14 / 180.0;

void AxisParallel(const Lattice& l, float sx, float sy, const PlanGeometry& g, const wxRect& visible,
                  CPointFArray& out) {
    for (float x = 0.0f; x <= l.plotWidth && x <= l.area.width; x += sx)
        for (float y = 0.0f; y <= l.plotLength && y <= l.area.height; y += sy)
            if (visible.Contains(g.MetresToLogical(x, y))) out.emplace_back(x, y);
}

void Turned(const Lattice& l, int b, float sx, float sy, float d, const PlanGeometry& g,
            const wxRect& visible, CPointFArray& out) {
    const float s = static_cast<float>(std::tan(b * kGridDegree));
    const double across = (90 - b) * kGridDegree;
    const float dg = static_cast<float>(d * std::cos(across));
    const float dh = static_cast<float>(d * std::sin(across) + s * d * std::cos(across));
    // Along a row x and y only grow, so a row ends once it leaves the area to the right or
    // the top: nothing after that point could be taken.
    const auto take = [&](float x, float y) {
        if (x > l.area.endX || y > l.area.endY) return false;
        if (x >= 0.0f && y >= 0.0f && visible.Contains(g.MetresToLogical(x, y))) out.emplace_back(x, y);
        return true;
    };

    float gx = 0.0f, h = 0.0f;
    for (float u = 0.0f; u <= l.plotWidth; u += sx) {
        if (gx <= l.plotWidth)
            for (float c = gx; c <= l.plotWidth; c += sx)
                if (!take(c, c * s + h)) break;
        gx += dg;
        h -= dh;
    }
    gx = 0.0f;
    h = 0.0f;
    for (float u = 0.0f; u <= l.area.height; u += sy) {
        if (gx <= l.area.width)
            for (float c = gx; c <= l.area.width; c += sx)
                if (!take(c, c * s - h)) break;
        gx -= dg;
        h -= dh;
    }
}

}  // namespace

float ThinSpacing(float spacing, float pixelsPerMetre) {
    if (!(spacing >= kMinSpacing) || !(pixelsPerMetre > 0.0f)) return spacing;
    if (spacing * pixelsPerMetre >= kMinDotDistance) return spacing;
    // The multiples below the estimate cannot reach the distance; start just under it so the
    // loop stays short however fine the spacing, and still finds the first multiple that does.
    const double estimate = std::floor(kMinDotDistance / (static_cast<double>(spacing) * pixelsPerMetre));
    int m = estimate > 3.0 ? static_cast<int>(estimate) - 1 : 2;
    float thinned = static_cast<float>(m) * spacing;
    while (thinned * pixelsPerMetre < kMinDotDistance) thinned = static_cast<float>(++m) * spacing;
    return thinned;
}

CPointFArray LatticePoints(const Lattice& l, const PlanGeometry& g, const wxRect& visible) {
    CPointFArray out;
    const float x = l.spacingX, y = l.spacingY;
    if (!(x >= kMinSpacing) || !(y >= kMinSpacing)) return out;
    const int a = l.angle;
    if (a == 0 || a == 180) {
        AxisParallel(l, x, y, g, visible, out);
    } else if (a == 90) {
        AxisParallel(l, y, x, g, visible, out);
    } else if (a > 0 && a < 90) {
        Turned(l, a, static_cast<float>(x * std::cos(a * kGridDegree)), static_cast<float>(y * std::sin(a * kGridDegree)),
               y, g, visible, out);
    } else if (a > 90 && a < 180) {
        const int b = 180 - a;
        Turned(l, b, static_cast<float>(std::fabs(std::cos(b * kGridDegree)) * y),
               static_cast<float>(x * std::sin(b * kGridDegree)), x, g, visible, out);
    }
    return out;
}

int GridAngleFromFrame(int frameAngle) {
    // The bar takes -359 .. 359; bring any angle into (-180, 360) first so that the rule
    // below always ends in 0 .. 180.
    int a = frameAngle % 360;
    if (a <= -180) a += 360;
    if (a < 0) a = a < -90 ? a + 180 : a + 90;
    if (a > 180) a %= 180;
    return a;
}

}  // namespace grid
