// Writing a height area (a plateau) into the height grid. The fill works in plan pixels, as
// the plan shows the area: a node takes the area's level when its cell's pixel rectangle
// touches the area's polygon region.
#pragma once

#include "document/HeightField.h"
#include "document/PlanGeometry.h"

#include <vector>

namespace terrain {

using HeightAreaCorners = std::vector<HeightPoint>;

// Fills areas[index] (its level is its first corner's height) into the grid; false for an
// area of fewer than three corners. When a corner of another area lies inside this area's
// region and stands above this area's level, this area only raises nodes to its level, so
// a lower outer plateau never flattens a higher inner one.
bool FillHeightArea(HeightGrid& grid, const GridGeometry& geometry,
                    const PlanGeometry& plan, const std::vector<HeightAreaCorners>& areas,
                    size_t index);

}  // namespace terrain
