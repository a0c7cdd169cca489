// The pack's mesh format: a small text file of positions and triangles.
//
//   hortivo-mesh 1
//   vertices N
//   x y z            (N lines)
//   faces M
//   a b c            (M lines, indices into the vertices)
//
// Numbers are written and read in the C locale; lines end CR LF (LF is read as well).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

struct MeshData {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<unsigned, 3>> faces;
};

std::string FormatMesh(const MeshData& mesh);
// False (and `mesh` emptied) for anything that is not a whole mesh of this format, including a
// face index past the vertices.
bool ParseMesh(std::string_view text, MeshData& mesh);

}  // namespace resources
