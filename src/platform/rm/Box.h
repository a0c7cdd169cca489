// Axis-aligned bounding box.
#pragma once

#include "platform/rm/Vector.h"

namespace rm {

struct Box {
    Vector min;
    Vector max;
};

}  // namespace rm
