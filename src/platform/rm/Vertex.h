// One mesh vertex: position, normal, texture coordinates and a colour that a group uses only when
// it takes its colours from the vertices.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Vector.h"

namespace rm {

struct Vertex {
    Vector position;
    Vector normal;
    float tu = 0.0f;
    float tv = 0.0f;
    Color color = 0;
};

}  // namespace rm
