/*
 * Decides in exact integer arithmetic which pixels lie inside a polygon. Crossing gives the x
 * where an edge meets a row as a fraction. EvenOddContains compares one point with it, and
 * RowThresholds turns it into whole-number limits for a row, so both agree.
 */
#include "document/EvenOddPolygon.h"

#include <algorithm>

namespace {

// The edge from a to b as "x < numerator / denominator" for the row y, denominator > 0;
// false when the edge does not cross the row.
bool Crossing(const wxPoint& a, const wxPoint& b, int y, long long& numerator,
              long long& denominator) {
    // The half-open range counts a corner once where the outline passes through the row, and
    // leaves out horizontal edges, so the denominator is never 0.
    const bool crosses = (a.y <= y && y < b.y) || (b.y <= y && y < a.y);
    if (!crosses) return false;
    denominator = static_cast<long long>(b.y) - a.y;
    numerator = static_cast<long long>(a.x) * denominator +
                (static_cast<long long>(y) - a.y) * (static_cast<long long>(b.x) - a.x);
    if (denominator < 0) {
        denominator = -denominator;
        numerator = -numerator;
    }
    return true;
}

// Division truncates toward zero, so negative values need a step down: -7 / 2 gives -3, the floor
// is -4.
long long FloorDiv(long long a, long long b) {  // b > 0
    const long long q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

}  // namespace

bool EvenOddContains(const IntPolygon& polygon, int x, int y) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        long long num = 0;
        long long den = 1;
        // For the edge (0,0) to (10,4) and y = 2 the fraction is 20 / 4: x = 4 flips, x = 5 does
        // not.
        if (Crossing(polygon[i], polygon[j], y, num, den) && static_cast<long long>(x) * den < num)
            inside = !inside;
    }
    return inside;
}

bool PolygonBounds(const IntPolygon& polygon, int& left, int& top, int& right, int& bottom) {
    if (polygon.empty()) return false;
    left = right = polygon[0].x;
    top = bottom = polygon[0].y;
    for (const wxPoint& p : polygon) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return true;
}

namespace evenodd_detail {

void RowThresholds(const IntPolygon& polygon, int y, std::vector<long long>& thresholds) {
    thresholds.clear();
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        long long num = 0;
        long long den = 1;
        // x * den < num  <=>  x <= floor((num - 1) / den)
        if (Crossing(polygon[i], polygon[j], y, num, den))
            thresholds.push_back(FloorDiv(num - 1, den));
    }
    // ForEachEvenOddSpan takes neighbours as the ends of a run; equal thresholds give an empty
    // run.
    std::sort(thresholds.begin(), thresholds.end());
}

}  // namespace evenodd_detail
