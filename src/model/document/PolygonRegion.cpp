/*
 * Tests pixels against a polygon held at double scale, where pixel x has its centre at 2x + 1. The
 * bounds narrow the search in TouchesRect, so Offset must move them together with the corners.
 */
#include "document/PolygonRegion.h"

#include <algorithm>

namespace {
// Rounds down for negatives too: -3 gives -2, where plain division would give -1.
long long FloorHalf(long long v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
}  // namespace

PolygonRegion::PolygonRegion(const IntPolygon& corners) {
    m_doubled.reserve(corners.size());
    for (const wxPoint& p : corners) m_doubled.emplace_back(2 * p.x, 2 * p.y);
    int l = 0, t = 0, r = 0, b = 0;
    // Without bounds the right stays left of the left, so TouchesRect finds nothing.
    if (PolygonBounds(corners, l, t, r, b)) {
        m_left = l;
        m_top = t;
        m_right = r - 1;
        m_bottom = b - 1;
    }
}

void PolygonRegion::Offset(int dx, int dy) {
    for (wxPoint& p : m_doubled) {
        p.x += 2 * dx;
        p.y += 2 * dy;
    }
    m_left += dx;
    m_right += dx;
    m_top += dy;
    m_bottom += dy;
}

bool PolygonRegion::ContainsPixel(int x, int y) const {
    return EvenOddContains(m_doubled, 2 * x + 1, 2 * y + 1);
}

bool PolygonRegion::TouchesRect(int left, int top, int right, int bottom) const {
    const int x0 = std::max(left, m_left);
    const int x1 = std::min(right - 1, m_right);
    const int y0 = std::max(top, m_top);
    const int y1 = std::min(bottom - 1, m_bottom);
    if (x0 > x1 || y0 > y1) return false;
    std::vector<long long> t;
    for (int y = y0; y <= y1; ++y) {
        evenodd_detail::RowThresholds(m_doubled, 2 * y + 1, t);
        // Pixel x counts an edge when 2x + 1 <= threshold, i.e. x <= (threshold - 1) / 2.
        const size_t n = t.size();
        for (size_t k = 0; k < n; ++k) {
            // A pixel is inside when an odd number of thresholds lies at or beyond it. Thresholds
            // 4 and 10 give pixels 2 to 4.
            if ((n - k) % 2 == 0) continue;
            const long long first = k == 0 ? x0 : FloorHalf(t[k - 1] - 1) + 1;
            const long long last = FloorHalf(t[k] - 1);
            if (std::max<long long>(first, x0) <= std::min<long long>(last, x1)) return true;
        }
    }
    return false;
}
