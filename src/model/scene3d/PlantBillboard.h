// The meshes of a plant's picture billboard: three upright quads crossed through the plant's
// centre, 60 degrees apart, and optionally one flat picture lying across them. The angles take
// 3.14 for pi, as the plant pictures were cut for.
#pragma once

#include "platform/rm/Mesh.h"

namespace billboard {

// Adds the group of crossed quads (12 vertices, 6 triangles), each quad 2 * halfWidth wide and
// 2 * halfHeight high around the origin; returns the group id.
int AddCrossedQuads(rm::Mesh& mesh, float halfHeight, float halfWidth);

// Adds the flat picture (4 vertices, 2 triangles), a square of side 2 * halfWidth lying at
// height y; returns the group id.
int AddFlatPicture(rm::Mesh& mesh, float y, float halfWidth);

// Flat shading, lighting on, solid fill, perspective-correct mapping for the group.
void PrepareGroup(rm::Mesh& mesh, int group);

}  // namespace billboard
