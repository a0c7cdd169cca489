/*
 * Turns height points into a grid of terrain heights and answers questions about it. The raw pass
 * sets the points' own nodes and shapes the other nodes from the hills and slopes around them;
 * smoothing then blends neighbouring nodes. HeightAt interpolates within a finished grid, and
 * BuildContourPoints samples heights through a callback to place contour dots. Grids are indexed x
 * first, then y, and their rows must be equally long.
 */
#include "document/HeightField.h"

#include <algorithm>
#include <cmath>

namespace terrain {

// Zero beyond a quarter turn, so a hill ends at its foot instead of rising again with the cosine.
double ClampedCos(double x) {
    return (x >= -1.570796 && x <= 1.570796) ? std::cos(x) : 0.0;
}

namespace {

constexpr double kHillQuarterTurn = 1.57;
constexpr double kDegreesPerSlopeStep = 0.9473684210526315;  // 90 degrees over slopes 5..100
constexpr double kRadiansPerDegree = 0.017444444444444446;   // 3.14 / 180, as the profile has it
constexpr double kSmoothWeight = 0.07692307692307693;        // 1 / 13

int NodesX(const HeightGrid& grid) { return static_cast<int>(grid.size()); }
int NodesY(const HeightGrid& grid) { return grid.empty() ? 0 : static_cast<int>(grid[0].size()); }
bool HoldsNode(const HeightGrid& grid, int x, int y) {
    return x >= 0 && x < NodesX(grid) && y >= 0 && y < NodesY(grid);
}

// How far a slope point's straight flank reaches (cm); 0 for the steepest slope, which
// shapes nothing around its node.
double SlopeReach(const HeightPoint& p) {
    if (p.slope == 5.0f) return 0.0;
    // Slope 100 would come out at 0 degrees and an endless reach, so 5 degrees is used. Slope 52.5
    // gives 45 degrees, so a point of height 100 reaches about 100 cm.
    const double angle = p.slope == 100.0f ? 5.0 : 90.0 - (p.slope - 5.0) * kDegreesPerSlopeStep;
    return std::fabs(p.height / std::tan(angle * kRadiansPerDegree));
}

// What one point adds at a distance, relative to the base level. For a hill, the slope value is
// its radius in nodes: height 100 and slope 20 give about 50 at 10 nodes. For a slope point the
// height falls evenly: height 100 and reach 400 give 75 at 100 cm. Other shapes add nothing.
double Contribution(const HeightPoint& p, double reach, double dg, double dm) {
    if (p.shape == 0) {
        const double c = ClampedCos(dg * kHillQuarterTurn / p.slope);
        return p.height * c * c;
    }
    if (p.shape == 1 && dm <= reach && reach != 0.0) return p.height * (reach - dm) / reach;
    return 0.0;
}

}  // namespace

// Rebuilds the whole grid, discarding what it held. Points outside it are ignored, and with none
// left the field stays flat at the base level.
void ComputeRawHeightField(HeightGrid& grid, const std::vector<HeightPoint>& points,
                           float cellWidth, float cellLength) {
    if (grid.empty()) return;
    for (auto& row : grid) std::fill(row.begin(), row.end(), kBaseLevel);

    std::vector<HeightPoint> valid;
    valid.reserve(points.size());
    for (const HeightPoint& p : points)
        if (HoldsNode(grid, p.nodeX, p.nodeY)) valid.push_back(p);
    if (valid.empty()) return;

    // Where several points share a node, the last in the list sets its height.
    for (const HeightPoint& p : valid) grid[p.nodeX][p.nodeY] = p.height + kBaseLevel;

    std::vector<double> reach(valid.size());
    // The reach depends on the point alone, so it is worked out once instead of at every node.
    for (size_t i = 0; i < valid.size(); ++i) reach[i] = valid[i].shape == 1 ? SlopeReach(valid[i]) : 0.0;
    std::vector<double> dg(valid.size());
    std::vector<double> dm(valid.size());
    for (int x = 0; x < NodesX(grid); ++x) {
        for (int y = 0; y < NodesY(grid); ++y) {
            // A node at exactly the base level has no point of its own, or one of height 0:
            // both are shaped by the points around.
            if (grid[x][y] != kBaseLevel) continue;
            // Hills are compared in nodes and slopes in centimetres, each kind against its own
            // nearest, so the governing point is the last in list order to improve on either. If
            // no point lies within the starting limits, the first valid one governs.
            size_t governing = 0;
            double nearestHill = 100.0;
            double nearestSlope = 10000.0;
            for (size_t i = 0; i < valid.size(); ++i) {
                const HeightPoint& p = valid[i];
                const double ddx = p.nodeX - x;
                const double ddy = p.nodeY - y;
                dg[i] = std::sqrt(ddx * ddx + ddy * ddy);
                dm[i] = 100.0 * std::sqrt(Sqr(ddy * cellLength) + Sqr(ddx * cellWidth));
                if (p.shape == 0 && dg[i] < nearestHill) {
                    governing = i;
                    nearestHill = dg[i];
                } else if (p.shape == 1 && dm[i] < nearestSlope) {
                    governing = i;
                    nearestSlope = dm[i];
                }
            }
            double f = Contribution(valid[governing], reach[governing], dg[governing], dm[governing]);
            for (size_t i = 0; i < valid.size(); ++i) {
                if (i == governing) continue;
                const double d = Contribution(valid[i], reach[i], dg[i], dm[i]);
                // The governing point's sign decides the direction. With 30 governing, others of
                // 50 and -40 give 50; with -30 governing they give -40.
                f = f >= 0.0 ? std::max(f, d) : std::min(f, d);
            }
            grid[x][y] = static_cast<float>(f + kBaseLevel);
        }
    }
}

// Smoothing also covers the points' own nodes, so a finished height can differ from the one
// entered: a lone 100 with all neighbours at the base level ends about 38 above it.
void ComputeHeightField(HeightGrid& grid, const std::vector<HeightPoint>& points,
                        float cellWidth, float cellLength) {
    ComputeRawHeightField(grid, points, cellWidth, cellLength);
    if (!grid.empty() && !points.empty()) SmoothHeightField(grid);
}

// Edge nodes keep their raw height, as they lack a full set of neighbours.
void SmoothHeightField(HeightGrid& grid) {
    const int nx = NodesX(grid);
    const int ny = NodesY(grid);
    if (nx == 0 || ny == 0) return;
    // The sums read from a copy, because the grid is overwritten on the way and later nodes would
    // otherwise use smoothed neighbours.
    std::vector<double> v(static_cast<size_t>(nx) * ny);
    auto at = [&](int x, int y) { return v[static_cast<size_t>(x) * ny + y]; };
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y) v[static_cast<size_t>(x) * ny + y] = grid[x][y];
    // The kernel leans towards +Y: (x, y+1) weighs 3 and the two diagonals there take no part.
    for (int x = 1; x <= nx - 2; ++x)
        for (int y = 1; y <= ny - 2; ++y)
            grid[x][y] = static_cast<float>(
                (5 * at(x, y) + 3 * at(x, y + 1) + at(x - 1, y - 1) + at(x - 1, y) +
                 at(x, y - 1) + at(x + 1, y - 1) + at(x + 1, y)) *
                kSmoothWeight);
}

// Takes metres from the plot's corner, not its centre. Outside the plot, or with fewer than two
// nodes either way, the result is 0; the negated test catches NaN too.
float HeightAt(const HeightGrid& grid, const GridGeometry& geometry, float x, float y) {
    if (NodesX(grid) < 2 || NodesY(grid) < 2) return 0.0f;
    if (!(x >= 0.0f && x < geometry.plotWidth && y >= 0.0f && y < geometry.plotLength))
        return 0.0f;
    const float fx = x / geometry.cellWidth;
    const float fy = y / geometry.cellLength;
    // Just below the far edge the quotient can round up to the last node; the cell before
    // it then serves, so nothing past the last row or column is read.
    const int i = std::min(static_cast<int>(fx), NodesX(grid) - 2);
    const int j = std::min(static_cast<int>(fy), NodesY(grid) - 2);
    const float tx = fx - i;
    const float ty = fy - j;
    const std::vector<float>& g0 = grid[i];
    const std::vector<float>& g1 = grid[i + 1];
    // Interpolates along x on both sides of the cell, then along y. Corners 10 and 20 at j, 30 and
    // 40 at j + 1, with tx 0.5 and ty 0.25, give 15 and 35, then 20.
    const float a = g0[j] + tx * (g1[j] - g0[j]);
    const float b = g0[j + 1] + tx * (g1[j + 1] - g0[j + 1]);
    return a + (b - a) * ty;
}

std::vector<ContourPoint> BuildContourPoints(const GridGeometry& geometry,
                                             const std::function<float(float, float)>& heightAt) {
    std::vector<ContourPoint> dots;
    const float s = geometry.cellWidth * 0.25f;
    // A step that is not positive would never reach the far edge.
    if (!(s > 0.0f)) return dots;
    for (float x = 0.0f; x < geometry.plotWidth; x += s) {
        for (float y = 0.0f; y < geometry.plotLength; y += s) {
            const float h = heightAt(x, y);
            // In the first column and row this asks for a position before the plot's edge, so the
            // callback must accept negative coordinates.
            const float hx = heightAt(x - s, y);
            const float hy = heightAt(x, y - s);
            // Leaves out flat ground, and also slopes that run along just one axis.
            if (!(std::fabs(h - hx) > 0.1f && std::fabs(h - hy) > 0.1f)) continue;
            for (int k = 0; k <= 950; k += 50) {
                // A dot is kept within 3 of a multiple of 50 up to 950: 148.5 counts for 150,
                // while 145 is dropped.
                if (k - 3 <= h && h <= k + 3) {
                    dots.push_back({x, y, h});
                    break;
                }
            }
        }
    }
    return dots;
}

}  // namespace terrain
