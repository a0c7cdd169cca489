// Height lines: a run of height points between two nodes, roles 1 (start), 2 (inner) and
// 3 (end), with heights interpolated along the run.
#pragma once

#include "document/HeightPoint.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace terrain {

enum HeightRole { kRoleSingle = 0, kRoleLineStart = 1, kRoleLineInner = 2, kRoleLineEnd = 3 };
enum HeightShape { kShapeHill = 0, kShapeSlope = 1 };

// The points of the line from a to b, each with a's slope and the given shape; empty when
// both ends lie on one node. The end heights are cut to whole centimetres. Every node of
// the walk occurs once: a step that stays on the node just added adds nothing.
std::vector<HeightPoint> BuildHeightLine(const HeightPoint& a, const HeightPoint& b, int shape);

struct IndexRange {
    size_t first = 0;
    size_t last = 0;  // inclusive
};

// The points a removal at points[index] takes, in list order: a single point alone; a line
// whole, from its start to its end, whichever of its points was chosen. A damaged line
// (no end after its start, or no start before its inner or end points) stops at the list's
// end or at a point of another line.
IndexRange LineExtent(const std::vector<HeightPoint>& points, size_t index);

}  // namespace terrain
