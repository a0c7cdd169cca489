// Axis-aligned bounding box.
#pragma once

#include "platform/rm/Vector.h"

#include <algorithm>

namespace rm {

struct Box {
    Vector min;
    Vector max;

    // Grows the box to hold p; `first` starts it at p.
    void Include(const Vector& p, bool first) {
        if (first) {
            min = max = p;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

}  // namespace rm
