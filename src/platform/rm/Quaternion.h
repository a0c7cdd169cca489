// Rotation quaternion in the layout the retained-mode calls take: scalar part first.
#pragma once

#include "platform/rm/Vector.h"

namespace rm {

struct Quaternion {
    float s = 1.0f;  // cos(angle / 2)
    Vector v;        // axis * sin(angle / 2)
};

}  // namespace rm
