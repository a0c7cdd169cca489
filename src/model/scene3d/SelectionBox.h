// The white frame that marks a selected plant or model in 3D: a thin triangular prism along
// each of the twelve edges of its bounding box, thick in proportion to the box.
#pragma once

#include "platform/rm/Box.h"
#include "platform/rm/MeshBuilder.h"

namespace selectionbox {

// The prisms' radius: the length of the box's diagonal / 60.
float EdgeRadius(const rm::Box& box);

// One mesh builder with the twelve prisms (6 vertices, 3 normals, 6 triangles each; the ends
// stay open), white, with a shiny red-yellow material.
rm::MeshBuilderPtr Build(const rm::Box& box);

}  // namespace selectionbox
