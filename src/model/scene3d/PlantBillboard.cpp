/*
 * Builds the groups of a plant's picture mesh: upright quads crossed at the centre, and a flat
 * square. Each builder adds its group first, as the vertices are set under the group id it
 * returns.
 */
#include "scene3d/PlantBillboard.h"

#include <cmath>

namespace billboard {

namespace {

constexpr float kPi = 3.14f;

// The point at the given angle and radius round the upright axis, with a level normal that has an
// angle of its own.
rm::Vertex Corner(float angle, float radius, float y, float tu, float tv, float normalAngle) {
    rm::Vertex v;
    v.position = {radius * std::cos(angle), y, radius * std::sin(angle)};
    v.normal = {std::cos(normalAngle), 0.0f, std::sin(normalAngle)};
    v.tu = tu;
    v.tv = tv;
    return v;
}

}  // namespace

int AddCrossedQuads(rm::Mesh& mesh, float halfHeight, float halfWidth) {
    // Four vertices to a quad, two triangles each. The middle quad is wound the other way because
    // its normal lies a quarter turn before its start angle, while the other two have theirs a
    // quarter turn after it.
    static const unsigned faces[] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 8, 10, 9, 8, 11, 10};
    const int group = mesh.AddGroup(12, 6, 3, faces);
    // A negative id is handed back before any vertices are set.
    if (group < 0) return group;
    const float h = halfHeight, w = halfWidth;
    // Each quad runs across the centre from one angle to the opposite one.
    const float starts[3] = {0.0f, 4 * kPi / 3, 2 * kPi / 3};
    const float ends[3] = {kPi, kPi / 3, 5 * kPi / 3};
    const float normals[3] = {kPi / 2, 5 * kPi / 6, 7 * kPi / 6};
    rm::Vertex vertices[12];
    for (int q = 0; q < 3; ++q) {
        const float n = normals[q];
        vertices[4 * q + 0] = Corner(starts[q], w, -h, 1, 0, n);
        vertices[4 * q + 1] = Corner(starts[q], w, h, 1, 1, n);
        vertices[4 * q + 2] = Corner(ends[q], w, h, 0, 1, n);
        vertices[4 * q + 3] = Corner(ends[q], w, -h, 0, 0, n);
    }
    mesh.SetVertices(group, 0, 12, vertices);
    return group;
}

int AddFlatPicture(rm::Mesh& mesh, float y, float halfWidth) {
    static const unsigned faces[] = {0, 1, 2, 0, 2, 3};
    const int group = mesh.AddGroup(4, 2, 3, faces);
    if (group < 0) return group;
    const float w = halfWidth;
    // Each row is x, z, tu, tv; the height is the same for all corners.
    const float corners[4][4] = {{-w, -w, 1, 1}, {-w, w, 1, 0}, {w, w, 0, 0}, {w, -w, 0, 1}};
    rm::Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {corners[i][0], y, corners[i][1]};
        vertices[i].normal = {0.0f, 1.0f, 0.0f};
        vertices[i].tu = corners[i][2];
        vertices[i].tv = corners[i][3];
    }
    mesh.SetVertices(group, 0, 4, vertices);
    return group;
}

void PrepareGroup(rm::Mesh& mesh, int group) {
    mesh.SetGroupQuality(group, rm::RENDER_FLAT);
    mesh.SetGroupMapping(group, rm::MAP_PERSPCORRECT);
}

}  // namespace billboard
