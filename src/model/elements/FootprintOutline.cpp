/*
 * Turns a triangle soup into one closed outline by drawing it on a small raster and walking round
 * the filled cells. TraceOutline scales the points to cells, Raster collects the triangles, Trace
 * follows the edge from the first filled cell and DropCollinear thins the result. The cells are
 * then scaled back to metres, so the outline is only as fine as one hundredth of the model's
 * extent on each axis. Models that are flat along an axis leave early with a rectangle, because
 * the scaling would divide by zero.
 */
#include "elements/FootprintOutline.h"

#include "document/EvenOddPolygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace footprint {

namespace {

// The eight neighbours in the order the trace turns through them.
constexpr int kStepX[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
// Read together with kStepX, opposite directions lie four indexes apart, which the turn in Trace
// depends on.
constexpr int kStepY[8] = {-1, 0, 1, 1, 1, 0, -1, -1};

class Raster {
public:
    // A std::array member of bool has no set values by itself, and Fill only ever sets cells to
    // true.
    Raster() { m_cells.fill(false); }

    bool At(int x, int y) const {
        // Cells outside count as empty, so Trace can look at all eight neighbours of an edge cell
        // without its own bounds checks.
        if (x < 0 || y < 0 || x >= kRasterSide || y >= kRasterSide) return false;
        return m_cells[static_cast<size_t>(y * kRasterSide + x)];
    }
    void Fill(const IntPolygon& triangle) {
        for (int y = 0; y < kRasterSide; ++y)
            ForEachEvenOddSpan(triangle, y, kRasterSide, [this, y](int first, int last) {
                for (int x = first; x <= last; ++x) m_cells[static_cast<size_t>(y * kRasterSide + x)] = true;
            });
    }
    // The cell found has nothing filled in the rows below its y or to its left in its own row, so
    // it lies on the outer boundary and not on a hole.
    bool First(wxPoint& start) const {
        for (int y = 0; y < kRasterSide; ++y)
            for (int x = 0; x < kRasterSide; ++x)
                if (At(x, y)) {
                    start = {x, y};
                    return true;
                }
        return false;
    }

private:
    std::array<bool, kRasterSide * kRasterSide> m_cells;
};

// The boundary from `start` round to `start` again (appended last); empty for a lone cell.
std::vector<wxPoint> Trace(const Raster& raster, wxPoint start) {
    std::vector<wxPoint> contour;
    wxPoint at = start;
    int h = 1;
    // The boundary of a raster this size is far shorter; the bound only keeps a trace that
    // never comes back from running on.
    const size_t limit = static_cast<size_t>(8 * kRasterSide * kRasterSide);
    while (contour.size() < limit) {
        int found = -1;
        for (int k = 0; k < 8; ++k) {
            const int i = (h + k) % 8;
            if (raster.At(at.x + kStepX[i], at.y + kStepY[i])) {
                found = i;
                break;
            }
        }
        // Only a cell without filled neighbours gets here, since any later cell has at least the
        // one the trace came from.
        if (found < 0) return {};
        at = {at.x + kStepX[found], at.y + kStepY[found]};
        contour.push_back(at);
        // Opposite is found + 4, so the search resumes one past the way back and tries the
        // previous cell last. After a step of (1, 0), index 5, it starts at index 2. A spur one
        // cell wide is therefore walked out and back.
        h = (found + 5) % 8;
        if (at == start) break;
    }
    return contour;
}

// The products are equal when three neighbouring points lie on one line, as (1,1), (2,1), (3,1)
// do, with 0 on both sides. After an erase m stays, so the next point is tested against the same
// predecessor. The first and last points are always kept.
void DropCollinear(std::vector<wxPoint>& p) {
    for (size_t m = 1; m + 1 < p.size();) {
        const long long a = static_cast<long long>(p[m - 1].y - p[m].y) * (p[m + 1].x - p[m].x);
        const long long b = static_cast<long long>(p[m + 1].y - p[m].y) * (p[m - 1].x - p[m].x);
        if (a == b) p.erase(p.begin() + static_cast<long>(m));
        else ++m;
    }
}

}  // namespace

// Converting a double outside the int range is undefined, so the limits are checked before the
// cast. NaN needs its own test because it fails both comparisons.
int Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

CPointFArray TraceOutline(const std::vector<wxPoint>& points) {
    if (points.empty()) return {};
    int minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const wxPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (minX == maxX || minY == maxY) {
        // Widened about the line the model stands on, so that the plan can draw and hit it.
        auto span = [](int low, int high, double& from, double& to) {
            // A plane at x = 500 mm becomes a strip from 0.4 m to 0.6 m; an axis that has extent
            // keeps its own ends.
            const double half = low == high ? kMinExtent / 2.0 : 0.0;
            from = (low - half) * 0.001;
            to = (high + half) * 0.001;
        };
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        span(minX, maxX, x0, x1);
        span(minY, maxY, y0, y1);
        const float fx0 = float(x0), fx1 = float(x1), fy0 = float(y0), fy1 = float(y1);
        return {{fx0, fy0}, {fx0, fy1}, {fx1, fy1}, {fx1, fy0}};
    }
    // Extents in doubles: millimetres far apart would overflow an int difference.
    const double sx = kRasterCells / (static_cast<double>(maxX) - minX);
    // A depth of 5000 mm gives 0.02 cells per millimetre. The axes scale separately, so the
    // raster's cells need not be square on the ground.
    const double sy = kRasterCells / (static_cast<double>(maxY) - minY);
    auto cell = [&](const wxPoint& p) {
        // The added 1 keeps column and row 0 empty. The farthest point lands on 100 + 1 = 101, the
        // last index of a side of 102.
        return wxPoint(Truncate(sx * (static_cast<double>(p.x) - minX)) + 1, Truncate(sy * (static_cast<double>(p.y) - minY)) + 1);
    };
    Raster raster;
    // One or two points left over at the end form no triangle and are skipped.
    for (size_t i = 0; i + 2 < points.size(); i += 3) raster.Fill({cell(points[i]), cell(points[i + 1]), cell(points[i + 2])});

    wxPoint start;
    if (!raster.First(start)) return {};
    std::vector<wxPoint> contour = Trace(raster, start);
    DropCollinear(contour);
    CPointFArray outline;
    outline.reserve(contour.size());
    // Undoes the scaling: cell 51 at 0.02 cells per millimetre and a minimum of 0 is 50 / 0.02 =
    // 2500 mm, or 2.5 m.
    for (const wxPoint& c : contour)
        outline.emplace_back(static_cast<float>(((c.x - 1) / sx + minX) * 0.001),
                             static_cast<float>(((c.y - 1) / sy + minY) * 0.001));
    return outline;
}

}  // namespace footprint
