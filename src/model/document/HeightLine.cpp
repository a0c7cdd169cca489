/*
 * Builds the run of points that makes up a height line, and finds such a run again inside a longer
 * point list. The builder emits start, inner and end roles in walking order. The search has only
 * the roles of neighbouring points to go by, so a line's points must stay adjacent and in that
 * order.
 */
#include "document/HeightLine.h"

#include <cmath>
#include <cstdlib>

namespace terrain {

std::vector<HeightPoint> BuildHeightLine(const HeightPoint& a, const HeightPoint& b, int shape) {
    std::vector<HeightPoint> line;
    // Coinciding ends would make the length 0 and the divisions below meaningless.
    if (a.nodeX == b.nodeX && a.nodeY == b.nodeY) return line;

    const int dx = b.nodeX - a.nodeX;
    const int dy = b.nodeY - a.nodeY;
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const double sx = dx / length;
    const double sy = dy / length;
    const int t = static_cast<int>(a.height);
    const int u = static_cast<int>(b.height);

    HeightPoint p;
    p.nodeX = a.nodeX;
    p.nodeY = a.nodeY;
    p.height = static_cast<float>(t);
    p.slope = a.slope;
    p.role = kRoleLineStart;
    p.shape = shape;
    line.push_back(p);

    int x = a.nodeX;
    int y = a.nodeY;
    // Each step moves a coordinate by at most one node; the bound only guards against a
    // rounding that never lands on the end.
    const int maxSteps = 2 * (std::abs(dx) + std::abs(dy)) + 2;
    for (int f = 1; f <= maxSteps && !(x == b.nodeX && y == b.nodeY); ++f) {
        // A coordinate that has reached its end is left alone, so it cannot run past while the
        // other catches up. From (0, 0) to (3, 4) the steps are 0.6 and 0.8: f = 1 truncates to
        // the start node and is skipped, f = 2 gives (1, 1).
        if (x != b.nodeX) x = static_cast<int>(f * sx + a.nodeX);
        if (y != b.nodeY) y = static_cast<int>(f * sy + a.nodeY);
        if (x == line.back().nodeX && y == line.back().nodeY) continue;
        p.nodeX = x;
        p.nodeY = y;
        const double run = std::sqrt(static_cast<double>(y - a.nodeY) * (y - a.nodeY) +
                                     static_cast<double>(x - a.nodeX) * (x - a.nodeX));
        // Heights follow the straight distance from the start: from 0 to 100 over a length of 5,
        // node (1, 1) gets about 28.3.
        p.height = static_cast<float>(run * (u - t) / length + t);
        p.role = (x == b.nodeX && y == b.nodeY) ? kRoleLineEnd : kRoleLineInner;
        line.push_back(p);
    }
    return line;
}

// The index must be valid for the list. For roles 1, 2, 2, 3 and index 2 the result is 0 to 3.
IndexRange LineExtent(const std::vector<HeightPoint>& points, size_t index) {
    IndexRange range{index, index};
    const int role = points[index].role;
    if (role == kRoleSingle) return range;
    if (role != kRoleLineStart) {
        // Back over the inner points to the line's start.
        size_t i = index;
        while (i > 0 && points[i - 1].role == kRoleLineInner) --i;
        if (i > 0 && points[i - 1].role == kRoleLineStart) --i;
        range.first = i;
    }
    if (role != kRoleLineEnd) {
        // On over the inner points to the line's end.
        size_t i = index;
        while (i + 1 < points.size() && points[i + 1].role == kRoleLineInner) ++i;
        if (i + 1 < points.size() && points[i + 1].role == kRoleLineEnd) ++i;
        range.last = i;
    }
    return range;
}

}  // namespace terrain
