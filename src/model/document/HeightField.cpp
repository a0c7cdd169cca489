#include "document/HeightField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace terrain {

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

}  // namespace

bool HoldsNode(const HeightGrid& grid, int nodeX, int nodeY) {
    return nodeX >= 0 && nodeX < NodesX(grid) && nodeY >= 0 && nodeY < NodesY(grid);
}

namespace {

// How far a slope point's straight flank reaches (cm); 0 for the steepest slope, which
// shapes nothing around its node.
double SlopeReach(const HeightPoint& p) {
    if (p.slope == 5.0f) return 0.0;
    const double angle = p.slope == 100.0f ? 5.0 : 90.0 - (p.slope - 5.0) * kDegreesPerSlopeStep;
    return std::fabs(p.height / std::tan(angle * kRadiansPerDegree));
}

// A point with what its profile needs at every node worked out once. Hills go by the grid
// distance, slope points by the metric one; both are compared squared and their root is
// taken only where the point reaches.
struct Profile {
    int nodeX = 0;
    int nodeY = 0;
    int shape = 0;
    float height = 0.0f;
    double hillScale = 0.0;      // hill: quarter turns per cell of distance
    double reach = 0.0;          // slope point: flank length (cm)
    double squaredCutoff = 0.0;  // beyond it (squared distance) the point gives nothing
    // No share lies above `top` or below `bottom`: a share has the sign of the height and is
    // no larger than it. The margin covers the rounding of the flank's quotient.
    double top = 0.0;
    double bottom = 0.0;
};

constexpr double kCutoffMargin = 1.0 + 1e-9;  // leave the edge itself to the exact test
constexpr double kBoundMargin = 1.0 + 1e-12;

Profile MakeProfile(const HeightPoint& p) {
    Profile profile;
    profile.nodeX = p.nodeX;
    profile.nodeY = p.nodeY;
    profile.shape = p.shape;
    profile.height = p.height;
    if (p.shape == 0) {
        profile.hillScale = kHillQuarterTurn / p.slope;
        const double radius = 1.570796 * std::fabs(p.slope) / kHillQuarterTurn;
        profile.squaredCutoff = radius * radius * kCutoffMargin;
    } else if (p.shape == 1) {
        profile.reach = SlopeReach(p);
        profile.squaredCutoff = profile.reach * profile.reach * kCutoffMargin;
    }
    profile.top = std::max(0.0, double(p.height)) * kBoundMargin;
    profile.bottom = std::min(0.0, double(p.height)) * kBoundMargin;
    return profile;
}

// Hills go by the grid distance (cells), slope points by the metric one (cm); both squared.
struct Metric {
    double cellW2 = 0.0;  // cm squared per cell squared
    double cellL2 = 0.0;
    double Squared(const Profile& p, int x, int y) const {
        const double ddx = p.nodeX - x;
        const double ddy = p.nodeY - y;
        return p.shape == 1 ? ddy * ddy * cellL2 + ddx * ddx * cellW2 : ddx * ddx + ddy * ddy;
    }
};

// The point's share at a node `squared` away; the root is taken only where the point reaches.
double Contribution(const Profile& p, double squared) {
    if (squared > p.squaredCutoff) return 0.0;
    const double distance = std::sqrt(squared);
    if (p.shape == 0) {
        const double c = ClampedCos(distance * p.hillScale);
        return p.height * c * c;
    }
    if (p.shape == 1 && distance <= p.reach && p.reach != 0.0)
        return p.height * (p.reach - distance) / p.reach;
    return 0.0;
}

// The points in list order, and in the orders in which their shares can reach highest and
// lowest.
struct Profiles {
    std::vector<Profile> points;
    std::vector<size_t> byTop;
    std::vector<size_t> byBottom;
};

// The governing point is the last in list order that is nearer than every hill (or slope
// point) before it: of each kind the first point at the smallest distance, if nearer than
// 100 cells (10000 cm), and of these two the later; the first point when neither is. Its
// share decides the sign: from a raising point the node takes the largest share of all
// points, from a lowering one the smallest. Only the shares that can still win are worked
// out, so a node costs one pass of distances and a few roots.
double NodeShare(const Profiles& profiles, const Metric& metric, int x, int y) {
    const std::vector<Profile>& points = profiles.points;
    double nearestHill = 100.0 * 100.0;
    double nearestSlope = 10000.0 * 10000.0;
    size_t governing = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Profile& p = points[i];
        const double squared = metric.Squared(p, x, y);
        if (p.shape == 0 && squared < nearestHill) {
            nearestHill = squared;
            governing = i;
        } else if (p.shape == 1 && squared < nearestSlope) {
            nearestSlope = squared;
            governing = i;
        }
    }
    const auto share = [&](size_t i) { return Contribution(points[i], metric.Squared(points[i], x, y)); };
    if (share(governing) >= 0.0) {
        double largest = -std::numeric_limits<double>::infinity();
        for (size_t i : profiles.byTop) {
            if (points[i].top <= largest) break;
            largest = std::max(largest, share(i));
        }
        return largest;
    }
    double smallest = std::numeric_limits<double>::infinity();
    for (size_t i : profiles.byBottom) {
        if (points[i].bottom >= smallest) break;
        smallest = std::min(smallest, share(i));
    }
    return smallest;
}

}  // namespace

void ComputeRawHeightField(HeightGrid& grid, const std::vector<HeightPoint>& points,
                           float cellWidth, float cellLength) {
    if (grid.empty()) return;
    for (auto& row : grid) std::fill(row.begin(), row.end(), kBaseLevel);

    Profiles profiles;
    profiles.points.reserve(points.size());
    for (const HeightPoint& p : points)
        if (HoldsNode(grid, p.nodeX, p.nodeY)) profiles.points.push_back(MakeProfile(p));
    if (profiles.points.empty()) return;
    const std::vector<Profile>& list = profiles.points;
    for (const Profile& p : list) grid[p.nodeX][p.nodeY] = p.height + kBaseLevel;

    for (size_t i = 0; i < list.size(); ++i) profiles.byTop.push_back(i);
    profiles.byBottom = profiles.byTop;
    std::stable_sort(profiles.byTop.begin(), profiles.byTop.end(),
                     [&](size_t a, size_t b) { return list[a].top > list[b].top; });
    std::stable_sort(profiles.byBottom.begin(), profiles.byBottom.end(),
                     [&](size_t a, size_t b) { return list[a].bottom < list[b].bottom; });

    const Metric metric{10000.0 * cellWidth * cellWidth, 10000.0 * cellLength * cellLength};
    for (int x = 0; x < NodesX(grid); ++x) {
        for (int y = 0; y < NodesY(grid); ++y) {
            // A node at exactly the base level has no point of its own, or one of height 0:
            // both are shaped by the points around.
            if (grid[x][y] != kBaseLevel) continue;
            grid[x][y] = static_cast<float>(NodeShare(profiles, metric, x, y) + kBaseLevel);
        }
    }
}

void ComputeHeightField(HeightGrid& grid, const std::vector<HeightPoint>& points,
                        float cellWidth, float cellLength) {
    ComputeRawHeightField(grid, points, cellWidth, cellLength);
    if (!grid.empty() && !points.empty()) SmoothHeightField(grid);
}

void SmoothHeightField(HeightGrid& grid) {
    const int nx = NodesX(grid);
    const int ny = NodesY(grid);
    if (nx == 0 || ny == 0) return;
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
    const float a = g0[j] + tx * (g1[j] - g0[j]);
    const float b = g0[j + 1] + tx * (g1[j + 1] - g0[j + 1]);
    return a + (b - a) * ty;
}

std::vector<ContourPoint> BuildContourPoints(const GridGeometry& geometry,
                                             const std::function<float(float, float)>& heightAt) {
    std::vector<ContourPoint> dots;
    const float s = geometry.cellWidth * 0.25f;
    if (!(s > 0.0f)) return dots;
    for (float x = 0.0f; x < geometry.plotWidth; x += s) {
        for (float y = 0.0f; y < geometry.plotLength; y += s) {
            const float h = heightAt(x, y);
            const float hx = heightAt(x - s, y);
            const float hy = heightAt(x, y - s);
            if (!(std::fabs(h - hx) > 0.1f && std::fabs(h - hy) > 0.1f)) continue;
            for (int k = 0; k <= 950; k += 50) {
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
