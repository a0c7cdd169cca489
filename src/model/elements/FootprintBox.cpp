/*
 * Reduces a placed box to integer cells on the ground, so that a collision is a matter of points
 * inside polygons. MakeBoxFootprint sends each corner through the world matrix and GridPoint, and
 * BoxFootprintsCollide compares two such results.
 */
#include "elements/FootprintBox.h"

#include "elements/FootprintOutline.h"

#include <algorithm>

namespace footprint {

// With x = 1.23 the product -12.3 truncates to -12 and gives cell 1012; x = -1.23 gives 988.
wxPoint GridPoint(float x, float z) {
    // Ints on both sides so that a far-away element cannot overflow the subtraction.
    auto cell = [](float v) { return static_cast<int>(std::clamp(1000LL - Truncate(-10.0 * v), -(1LL << 30), 1LL << 30)); };
    return {cell(x), cell(z)};
}

BoxFootprint MakeBoxFootprint(const rm::Box& box, const rm::Matrix& world) {
    // The corners go round the rectangle; another order would cross its sides and change what the
    // even-odd test counts as inside.
    const rm::Vector local[4] = {
        {box.min.x, box.min.y, box.min.z},
        {box.min.x, box.min.y, box.max.z},
        {box.max.x, box.min.y, box.max.z},
        {box.max.x, box.min.y, box.min.z},
    };
    BoxFootprint footprint;
    for (const rm::Vector& corner : local) {
        const rm::Vector p = world.TransformPoint(corner);
        footprint.corners.push_back(GridPoint(p.x, p.z));
    }
    const rm::Vector centre = world.TransformPoint((box.min + box.max) * 0.5f);
    footprint.centre = GridPoint(centre.x, centre.z);
    return footprint;
}

bool BoxFootprintsCollide(const BoxFootprint& tested, const BoxFootprint& other) {
    for (const wxPoint& p : other.corners)
        if (EvenOddContains(tested.corners, p.x, p.y)) return true;
    for (const wxPoint& p : tested.corners)
        if (EvenOddContains(other.corners, p.x, p.y)) return true;
    // Two long boxes crossing like a plus have no corner inside each other, so the centre has to
    // catch them.
    return EvenOddContains(other.corners, tested.centre.x, tested.centre.y);
}

}  // namespace footprint
