// The even-odd (crossing number) rule on integer polygons, in one place, so that a bed's
// texture polygon test, the ground texture's fill and the height areas' pixel region all
// agree pixel for pixel.
#pragma once

#include <wx/gdicmn.h>

#include <vector>

using IntPolygon = std::vector<wxPoint>;

// True when (x, y) lies inside: every edge (a corner and the one before it, the first joined
// to the last) whose y range holds y (lower end included, upper end excluded) and which
// crosses the horizontal line through the point at an x greater than the point's flips the
// result. Products are 64-bit, so any int coordinates are safe.
bool EvenOddContains(const IntPolygon& polygon, int x, int y);

// The same rule for a whole row: calls `span(first, last)` for every run of x in
// [0, width) that EvenOddContains holds for, left to right.
template <class Span>
void ForEachEvenOddSpan(const IntPolygon& polygon, int y, int width, Span&& span);

// Bounding box of the corners (inclusive); false for an empty polygon.
bool PolygonBounds(const IntPolygon& polygon, int& left, int& top, int& right, int& bottom);

namespace evenodd_detail {
// For every edge crossing row y the largest x that still counts it (x counts the edge
// exactly when x <= threshold), sorted ascending.
void RowThresholds(const IntPolygon& polygon, int y, std::vector<long long>& thresholds);
}  // namespace evenodd_detail

template <class Span>
void ForEachEvenOddSpan(const IntPolygon& polygon, int y, int width, Span&& span) {
    thread_local std::vector<long long> t;
    evenodd_detail::RowThresholds(polygon, y, t);
    // For x in (t[k-1], t[k]] exactly n - k edges count; the run is inside when that is odd.
    const size_t n = t.size();
    for (size_t k = 0; k < n; ++k) {
        if ((n - k) % 2 == 0) continue;
        const long long first = k == 0 ? 0 : (t[k - 1] + 1 > 0 ? t[k - 1] + 1 : 0);
        const long long last = t[k] < width - 1 ? t[k] : width - 1;
        if (first <= last) span(static_cast<int>(first), static_cast<int>(last));
    }
}
