/*
 * Turns mouse positions into grid nodes, converts between slope and angle, and picks menu commands
 * from the points at a node. Nothing here keeps state: callers hand in the geometry and the
 * points. The point searches follow the vector's order, so when several points share a node the
 * first fitting one wins.
 */
#include "planview/HeightEditorRules.h"

#include "document/HeightLine.h"

#include <algorithm>

namespace heighteditor {

namespace {

constexpr double kDegreesPerSlopeStep = 0.9473684210526315;  // 18 / 19
constexpr double kSlopeStepsPerDegree = 1.0555555555555556;  // 19 / 18

}  // namespace

Node PickNode(const PlanGeometry& g, int nodesX, int nodesY, int x, int y) {
    Node node;
    if (g.zoom <= 0.0f || g.zoomY <= 0.0f || nodesX < 1 || nodesY < 1) return node;
    // Adding half a cell before the cast rounds to the nearest node. At zoom 20, margin 10 and no
    // scroll, x = 35 gives 35 / 20 = 1.75, so node 1.
    node.x = static_cast<int>((x + g.scroll.x - g.marginX + g.zoom / 2) / g.zoom);
    node.y = nodesY - static_cast<int>((g.scroll.y + y - g.marginY + g.zoomY / 2) / g.zoomY) - 1;
    node.x = std::clamp(node.x, 0, nodesX - 1);
    node.y = std::clamp(node.y, 0, nodesY - 1);
    return node;
}

int AngleFromSlope(float slope) {
    // The ends are matched first because the formula misses the lower angle: slope 100 would give
    // about 0, not 5. In between the fraction is cut: slope 20 gives 75.79, so 75.
    if (slope == 100.0f) return kMinAngle;
    if (slope == 5.0f) return kMaxAngle;
    return static_cast<int>(90.0 - (slope - 5.0) * kDegreesPerSlopeStep);
}

float SlopeFromAngle(int angle) {
    if (angle == kMinAngle) return 100.0f;
    if (angle == kMaxAngle) return 5.0f;
    return static_cast<float>((95 - angle) * kSlopeStepsPerDegree);
}

int SliderPosition(float slope) { return static_cast<int>(slope); }

const HeightPoint* SinglePointAt(const std::vector<HeightPoint>& points, Node node) {
    for (const HeightPoint& p : points)
        if (p.role == terrain::kRoleSingle && p.nodeX == node.x && p.nodeY == node.y) return &p;
    return nullptr;
}

NodeMenu MenuForNode(const std::vector<HeightPoint>& points, Node node, bool drawingArea) {
    NodeMenu menu;
    const HeightPoint* found = nullptr;
    for (const HeightPoint& p : points) {
        if (p.nodeX != node.x || p.nodeY != node.y) continue;
        // An inner line point never becomes `found`, yet its slope shape is noted here and bars
        // editing and line removal below.
        if (p.shape == terrain::kShapeSlope) menu.slopeNode = true;
        if (p.role != terrain::kRoleLineInner) {
            found = &p;
            break;
        }
    }
    if (!found) {
        menu.commands.push_back(kInsertPoint);
    } else if (found->role == terrain::kRoleSingle) {
        if (!menu.slopeNode) menu.commands.push_back(kEditPoint);
        if (!drawingArea) menu.commands.push_back(kRemovePoint);
    } else if (!menu.slopeNode && !drawingArea) {
        menu.commands.push_back(kRemoveLine);
    }
    return menu;
}

}  // namespace heighteditor
