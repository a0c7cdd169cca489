// Picking along a world-space ray over a frame tree, on the CPU.
#pragma once

#include "platform/rm/Pick.h"

namespace rm {

class Frame;
class Mesh;
struct Matrix;

class RayPicker {
public:
    // Hits below `root` (whose pick-disabled subtrees are skipped), nearest first, one per visual
    // and frame.
    static PickArray Pick(const Frame& root, const Ray& worldRay);

    // Nearest hit of a local-space ray on the mesh (both faces count): t along the ray, or a
    // negative value when it misses.
    static float Intersect(const Mesh& mesh, const Vector& origin, const Vector& dir, int& group,
                           int& face);
};

}  // namespace rm
