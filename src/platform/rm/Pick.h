// A ray and what picking along it found.
#pragma once

#include "platform/rm/Vector.h"
#include "platform/rm/Visual.h"

#include <memory>
#include <vector>

namespace rm {

class Frame;

struct Ray {
    Vector dir;
    Vector pos;
};

struct PickDesc {
    VisualPtr visual;
    // From the scene root down to the frame that holds the visual.
    std::vector<std::shared_ptr<Frame>> frames;
    // Along the ray from its origin, in the units of the ray's reference frame.
    float distance = 0.0f;
    Vector position;  // the hit in the ray's reference frame
    int group = -1;
    int face = -1;
};

using PickArray = std::vector<PickDesc>;

}  // namespace rm
