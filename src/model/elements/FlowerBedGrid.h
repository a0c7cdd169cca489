// The lattice a grid-planted flower bed takes its plant points from. It covers the whole plot
// whatever the bed, so beds of the same spacing and angle line up with each other: a square of
// half the plot's diagonal around the plot centre, turned by the grid angle, stepped from its
// turned corner (-R, -R).
#pragma once

#include <cmath>

namespace bedgrid {

// Below this the lattice would have more points than any garden could use (and a float
// counter stepping towards an infinite bound would never end).
constexpr float kMinSpacing = 0.1f;

// Calls `visit(x, z)` for every lattice point (metres from the plot centre) in planting order:
// the outer counter steps along the turned x axis, the inner one along the turned z axis, both
// floats counted up by 1 while below 2R / spacing. The angle turns counter-clockwise in the
// (x, z) frame. False, visiting nothing, for a spacing below kMinSpacing or a plot without
// size.
template <class Visit>
bool ForEachGridPoint(float plotWidth, float plotLength, float spacing, float angleDegrees, Visit&& visit) {
    if (!(spacing >= kMinSpacing) || !(plotWidth > 0.0f) || !(plotLength > 0.0f) || !std::isfinite(angleDegrees))
        return false;
    const float r = std::sqrt((plotWidth / 2) * (plotWidth / 2) + (plotLength / 2) * (plotLength / 2));
    const float theta = angleDegrees * 0.017453292f;
    const float c = std::cos(theta), s = std::sin(theta);
    const auto turnX = [c, s](float a, float b) { return a * c - b * s; };
    const auto turnZ = [c, s](float a, float b) { return a * s + b * c; };
    const float x0 = turnX(-r, -r), z0 = turnZ(-r, -r);
    const float x1 = turnX(-r, r) - x0, z1 = turnZ(-r, r) - z0;  // towards the corner (-R, +R)
    const float x3 = turnX(r, -r) - x0, z3 = turnZ(r, -r) - z0;  // towards the corner (+R, -R)
    const float columns = std::sqrt(x1 * x1 + z1 * z1) / spacing;
    const float rows = std::sqrt(x3 * x3 + z3 * z3) / spacing;
    const float ux = x1 / columns, uz = z1 / columns;
    const float wx = x3 / rows, wz = z3 / rows;
    for (float row = 0.0f; row < rows; row += 1.0f)
        for (float column = 0.0f; column < columns; column += 1.0f)
            visit(x0 + column * ux + row * wx, z0 + column * uz + row * wz);
    return true;
}

}  // namespace bedgrid
