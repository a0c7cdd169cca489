// The arithmetic of the height editor: which grid node a click picks, the slope and angle the
// height dialogs show for each other, and which node commands the editor's context menu
// offers. Node rows count up from the plot's bottom edge, pixel rows down from its top.
#pragma once

#include "document/HeightPoint.h"
#include "document/PlanGeometry.h"

#include <vector>

namespace heighteditor {

struct Node {
    int x = 0;
    int y = 0;
    bool operator==(const Node&) const = default;
};

// The node nearest to a client point at the geometry's zoom (pixels per cell), margins and
// scroll, held to the grid of nodesX x nodesY nodes; the plot's top-left corner is
// (0, nodesY - 1).
Node PickNode(const PlanGeometry& geometry, int nodesX, int nodesY, int x, int y);

// Slopes run from 5 (steep) to 100 (gentle), angles from 90 to 5 degrees.
constexpr int kMinSlope = 5;
constexpr int kMaxSlope = 100;
constexpr int kMinAngle = 5;
constexpr int kMaxAngle = 90;
// What a fresh node (no height point yet) and a height line start with.
constexpr float kFreshSlope = 20.0f;
int AngleFromSlope(float slope);
float SlopeFromAngle(int angle);
// The slider's place for a slope.
int SliderPosition(float slope);

// The single point (role 0) at a node, which a new single point there replaces; null for none.
const HeightPoint* SinglePointAt(const std::vector<HeightPoint>& points, Node node);

// The node commands of the context menu (their texts follow the point found at the node).
enum NodeCommand {
    kInsertPoint,   // "Wstaw punkt wysokościowy"
    kEditPoint,     // "Edytuj punkt wysokościowy"
    kRemovePoint,   // "Usuń punkt wysokościowy"
    kRemoveLine,    // "Usuń linię wysokościową"
};
struct NodeMenu {
    std::vector<NodeCommand> commands;
    // A point of a height area lies at the node: removing there removes the area.
    bool slopeNode = false;
};
// The first point at the node that is not inside a height line decides; `drawingArea` while
// a height area is being drawn, when nothing is removed.
NodeMenu MenuForNode(const std::vector<HeightPoint>& points, Node node, bool drawingArea);

}  // namespace heighteditor
