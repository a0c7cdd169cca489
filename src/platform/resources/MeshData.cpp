/*
 * Turns a mesh into text lines and back, with the same header and section lines on both sides.
 * Parsing fills the caller's mesh as it reads and empties it through one shared failure path, so
 * no partial mesh is left behind.
 */
#include "platform/resources/MeshData.h"

#include "platform/text/Text.h"

namespace resources {

namespace {
constexpr std::string_view kHeader = "hortivo-mesh 1";
// Far beyond any sky dome; keeps a damaged count from asking for gigabytes.
constexpr int kMaxCount = 1 << 20;
}  // namespace

std::string FormatMesh(const MeshData& mesh) {
    text::LineWriter out;
    out.WriteLine(kHeader);
    out.WriteLine(text::Format("vertices %d", static_cast<int>(mesh.positions.size())));
    // Six decimals are kept, so 0.0000004 is written as 0.000000 and a round trip can lose the
    // smallest digits.
    for (const auto& p : mesh.positions) out.WriteLine(text::Format("%.6f %.6f %.6f", p[0], p[1], p[2]));
    out.WriteLine(text::Format("faces %d", static_cast<int>(mesh.faces.size())));
    for (const auto& f : mesh.faces) out.WriteLine(text::Format("%u %u %u", f[0], f[1], f[2]));
    return out.Take();
}

bool ParseMesh(std::string_view data, MeshData& mesh) {
    mesh = MeshData{};
    text::LineReader in{std::string(data)};
    std::string line;
    auto fail = [&mesh] {
        mesh = MeshData{};
        return false;
    };
    if (!in.ReadLine(line) || text::Trim(line) != kHeader) return fail();
    int count = 0;
    // The count is checked before the resize: 0 passes as an empty section, while -1 and 1048577
    // are refused.
    if (!in.ReadLine(line) || text::Scan(line, "vertices %d", &count) != 1 || count < 0 || count > kMaxCount)
        return fail();
    mesh.positions.resize(count);
    for (auto& p : mesh.positions)
        if (!in.ReadLine(line) || text::Scan(line, "%f %f %f", &p[0], &p[1], &p[2]) != 3) return fail();
    if (!in.ReadLine(line) || text::Scan(line, "faces %d", &count) != 1 || count < 0 || count > kMaxCount)
        return fail();
    mesh.faces.resize(count);
    for (auto& f : mesh.faces) {
        if (!in.ReadLine(line) || text::Scan(line, "%u %u %u", &f[0], &f[1], &f[2]) != 3) return fail();
        // Indices start at 0: with 3 vertices, 2 passes and 3 fails.
        for (unsigned index : f)
            if (index >= mesh.positions.size()) return fail();
    }
    return true;
}

}  // namespace resources
