/*
 * Writes one plateau into the height grid by testing cells in plan pixels. The area's corners
 * become a pixel polygon, the other areas' corners are checked against it to choose between
 * overwriting and raising, and then the nodes within the corners' index bounds are tested one by
 * one. The grid is changed in place, so in the raising case the outcome depends on the heights
 * already there.
 */
#include "document/HeightAreaFill.h"

#include "document/PolygonRegion.h"

#include <algorithm>

namespace terrain {

namespace {

wxPoint CornerPixel(const HeightPoint& c, const GridGeometry& g, const PlanGeometry& plan) {
    return plan.MetresToLogical(c.nodeX * g.cellWidth, c.nodeY * g.cellLength);
}

}  // namespace

bool FillHeightArea(HeightGrid& grid, const GridGeometry& geometry,
                    const PlanGeometry& plan, const std::vector<HeightAreaCorners>& areas,
                    size_t index) {
    const HeightAreaCorners& corners = areas[index];
    if (corners.size() < 3) return false;
    if (grid.empty() || grid[0].empty()) return true;
    const int nodesX = static_cast<int>(grid.size());
    const int nodesY = static_cast<int>(grid[0].size());

    IntPolygon pixels;
    pixels.reserve(corners.size());
    // Corners off the grid are clamped to its edge, which keeps every grid[x][y] below in range:
    // with 11 nodes, a nodeX of 14 counts as 10. The polygon itself keeps the unclamped corners.
    int minX = nodesX - 1, maxX = 0, minY = nodesY - 1, maxY = 0;
    for (const HeightPoint& c : corners) {
        pixels.push_back(CornerPixel(c, geometry, plan));
        minX = std::min(minX, std::clamp(c.nodeX, 0, nodesX - 1));
        maxX = std::max(maxX, std::clamp(c.nodeX, 0, nodesX - 1));
        minY = std::min(minY, std::clamp(c.nodeY, 0, nodesY - 1));
        maxY = std::max(maxY, std::clamp(c.nodeY, 0, nodesY - 1));
    }
    PolygonRegion region(pixels);
    // The shift has to come before the corner test and the cell test, so that both see the same
    // region.
    region.Offset(-1, 1);

    const float level = corners[0].height;
    bool onlyRaise = false;
    for (size_t j = 0; j < areas.size() && !onlyRaise; ++j) {
        if (j == index) continue;
        for (const HeightPoint& c : areas[j]) {
            const wxPoint p = CornerPixel(c, geometry, plan);
            if (c.height > level && region.ContainsPixel(p.x, p.y)) {
                onlyRaise = true;
                break;
            }
        }
    }

    const float ppm = plan.pixelsPerMetre;
    const float value = level + kBaseLevel;
    const int plotTop = static_cast<int>(geometry.plotLength * ppm) + plan.marginY;
    for (int x = minX; x <= maxX; ++x) {
        for (int y = minY; y <= maxY; ++y) {
            const int left = static_cast<int>(x * ppm * geometry.cellWidth) + plan.marginX;
            // Pixel y falls as node y grows. With 10 pixels per metre, a 20 m plot, 1 m cells and
            // a margin of 5, plotTop is 205 and node y 3 spans pixels 175 to 185.
            const int top = plotTop - static_cast<int>(ppm * y * geometry.cellLength);
            const int right = static_cast<int>(geometry.cellWidth * ppm + left);
            const int bottom = static_cast<int>(ppm * geometry.cellLength + top);
            if (!region.TouchesRect(left, top, right, bottom)) continue;
            float& node = grid[x][y];
            // With a value of 350 and onlyRaise set, a node at 360 stays and one at 320 becomes
            // 350.
            if (!onlyRaise || value > node) node = value;
        }
    }
    return true;
}

}  // namespace terrain
