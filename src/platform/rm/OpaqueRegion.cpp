#include "platform/rm/OpaqueRegion.h"

#include "platform/rm/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rm {

namespace {

// How far past a visible texel's centre a sample can still take some of it: one texel under
// the linear filter (nearest reaches half of that), with half a texel to spare for the
// rasteriser's rounding.
constexpr float kReach = 1.5f;
constexpr int kMaxCorners = 4 + 4;  // a quad cut by four lines

bool Before(const DrawVertex& a, const DrawVertex& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    if (a.z != b.z) return a.z < b.z;
    if (a.u != b.u) return a.u < b.u;
    return a.v < b.v;
}

// Where the edge between `a` and `b` crosses a line at distances `da` and `db` from it; worked
// out from the same end whichever way round the edge is taken, so two faces sharing the edge
// get the very same corner.
DrawVertex Crossing(const DrawVertex& a, float da, const DrawVertex& b, float db) {
    if (Before(b, a)) return Crossing(b, db, a, da);
    const float t = da / (da - db);
    DrawVertex v = a;
    v.x = a.x + t * (b.x - a.x);
    v.y = a.y + t * (b.y - a.y);
    v.z = a.z + t * (b.z - a.z);
    v.u = a.u + t * (b.u - a.u);
    v.v = a.v + t * (b.v - a.v);
    return v;
}

bool InUnitSquare(const DrawVertex& v) { return v.u >= 0.0f && v.u <= 1.0f && v.v >= 0.0f && v.v <= 1.0f; }

}  // namespace

OpaqueRegion OpaqueRegion::Of(const std::vector<std::uint32_t>& pixels, int width, int height, std::uint32_t key) {
    OpaqueRegion region;
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return region;
    region.m_width = static_cast<float>(width);
    region.m_height = static_cast<float>(height);
    std::fill(std::begin(region.m_lo), std::end(region.m_lo), std::numeric_limits<float>::max());
    std::fill(std::begin(region.m_hi), std::end(region.m_hi), std::numeric_limits<float>::lowest());
    auto take = [&region](float s, float t) {
        const float f[2] = {s, t};
        for (int k = 0; k < 2; ++k) {
            region.m_lo[k] = std::min(region.m_lo[k], f[k]);
            region.m_hi[k] = std::max(region.m_hi[k], f[k]);
        }
    };
    key &= 0xFFFFFF;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * width];
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if ((row[x] & 0xFFFFFF) != key) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        region.m_empty = false;
        // The picture repeats, so a texel on an edge also lies one texel past the other edge.
        int columns[4] = {first, last}, rows[3] = {y};
        int nColumns = 2, nRows = 1;
        if (first == 0) columns[nColumns++] = width;
        if (last == width - 1) columns[nColumns++] = -1;
        if (y == 0) rows[nRows++] = height;
        if (y == height - 1) rows[nRows++] = -1;
        for (int r = 0; r < nRows; ++r)
            for (int c = 0; c < nColumns; ++c) take(columns[c] + 0.5f, rows[r] + 0.5f);
    }
    for (int k = 0; k < 2; ++k) {
        region.m_lo[k] -= kReach;
        region.m_hi[k] += kReach;
    }
    return region;
}

void OpaqueRegion::Cut(const DrawVertex* corners, int count, float front, std::vector<DrawVertex>& out) const {
    if (m_empty) return;
    auto handOn = [&] {
        for (int i = 1; i + 1 < count; ++i) {
            out.push_back(corners[0]);
            out.push_back(corners[i]);
            out.push_back(corners[i + 1]);
        }
    };
    for (int i = 0; i < count; ++i)
        if (!InUnitSquare(corners[i]) || std::memcmp(corners[i].rgba, corners[0].rgba, 4) || corners[i].z < front) {
            handOn();
            return;
        }
    auto measure = [this](const DrawVertex& v, int k) { return k == 0 ? v.u * m_width : v.v * m_height; };
    DrawVertex buffers[2][kMaxCorners];
    DrawVertex* polygon = buffers[0];
    DrawVertex* next = buffers[1];
    std::copy(corners, corners + count, polygon);
    int n = count;
    bool cut = false;
    for (int line = 0; line < 4; ++line) {
        const int k = line / 2;
        const bool below = line % 2;
        // Inside where the distance is not negative.
        float d[kMaxCorners];
        bool anyOut = false, anyIn = false;
        for (int i = 0; i < n; ++i) {
            const float m = measure(polygon[i], k);
            d[i] = below ? m_hi[k] - m : m - m_lo[k];
            (d[i] < 0.0f ? anyOut : anyIn) = true;
        }
        if (!anyOut) continue;
        if (!anyIn) return;
        cut = true;
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            if (d[i] >= 0.0f) next[m++] = polygon[i];
            if ((d[i] >= 0.0f) != (d[j] >= 0.0f)) next[m++] = Crossing(polygon[i], d[i], polygon[j], d[j]);
        }
        std::swap(polygon, next);
        n = m;
        if (n < 3) return;
    }
    if (!cut) {
        handOn();
        return;
    }
    for (int i = 1; i + 1 < n; ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

bool JoinQuad(const DrawVertex a[3], const unsigned ia[3], const DrawVertex b[3], const unsigned ib[3],
              DrawVertex quad[4]) {
    // The edge a[i] -> a[i + 1] taken back by b.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (ia[i] != ib[(j + 1) % 3] || ia[(i + 1) % 3] != ib[j]) continue;
            quad[0] = a[(i + 1) % 3];
            quad[1] = a[(i + 2) % 3];
            quad[2] = a[i];
            quad[3] = b[(j + 2) % 3];
            // One flat picture: the fourth corner lies where a's mapping puts its coordinates.
            const float du1 = quad[1].u - quad[0].u, dv1 = quad[1].v - quad[0].v;
            const float du2 = quad[2].u - quad[0].u, dv2 = quad[2].v - quad[0].v;
            const float det = du1 * dv2 - du2 * dv1;
            if (std::fabs(det) < 1e-12f) return false;
            const float du3 = quad[3].u - quad[0].u, dv3 = quad[3].v - quad[0].v;
            const float alpha = (du3 * dv2 - du2 * dv3) / det, beta = (du1 * dv3 - du3 * dv1) / det;
            const float px = quad[0].x + alpha * (quad[1].x - quad[0].x) + beta * (quad[2].x - quad[0].x);
            const float py = quad[0].y + alpha * (quad[1].y - quad[0].y) + beta * (quad[2].y - quad[0].y);
            const float pz = quad[0].z + alpha * (quad[1].z - quad[0].z) + beta * (quad[2].z - quad[0].z);
            const float size = std::fabs(quad[1].x - quad[0].x) + std::fabs(quad[1].y - quad[0].y) +
                               std::fabs(quad[1].z - quad[0].z) + std::fabs(quad[2].x - quad[0].x) +
                               std::fabs(quad[2].y - quad[0].y) + std::fabs(quad[2].z - quad[0].z);
            const float off = std::fabs(px - quad[3].x) + std::fabs(py - quad[3].y) + std::fabs(pz - quad[3].z);
            if (off > 1e-5f * size) return false;
            // Convex: every turn the same way round.
            float turn[4];
            for (int k = 0; k < 4; ++k) {
                const DrawVertex &p = quad[k], &q = quad[(k + 1) % 4], &r = quad[(k + 2) % 4];
                turn[k] = (q.u - p.u) * (r.v - q.v) - (q.v - p.v) * (r.u - q.u);
            }
            const bool left = turn[0] > 0;
            for (float t : turn)
                if (t == 0 || (t > 0) != left) return false;
            return true;
        }
    return false;
}

}  // namespace rm
