// The ground-cover model "GRZADKA_opt.wrc" in the objects folder: a patch of ground 1 m square
// rising in a low mound, whose mesh every ground-cover plant clones and covers with its
// picture. Zip-packed VRML, as the program's packed models are.
#include "SampleData.h"

#include "platform/text/Text.h"
#include "platform/zip/ArchiveWriter.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCells = 6;          // per side
constexpr double kMound = 0.25;    // metres at the centre

std::string PatchModel() {
    std::string points, texPoints, faces;
    for (int row = 0; row <= kCells; ++row)
        for (int col = 0; col <= kCells; ++col) {
            const double u = static_cast<double>(col) / kCells, v = static_cast<double>(row) / kCells;
            const double x = u - 0.5, z = v - 0.5;
            const double r2 = (x * x + z * z) * 2.0;
            const double y = r2 < 1.0 ? kMound * (1.0 - r2) : 0.0;
            points += text::Format("%.4f %.4f %.4f,\n", x, y, z);
            texPoints += text::Format("%.4f %.4f,\n", u, v);
        }
    // Two triangles a cell, counter-clockwise seen from above.
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col) {
            const int a = row * (kCells + 1) + col, b = a + 1, c = a + kCells + 1, d = c + 1;
            faces += text::Format("%d %d %d -1\n%d %d %d -1\n", a, c, d, a, d, b);
        }
    return "#VRML V2.0 utf8\n"
           "Shape\n{appearance\nAppearance\n{material\nMaterial\n{\ndiffuseColor 1 1 1\n}\n}\n"
           "geometry\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n" + points + "]\n}\n"
           "texCoord\nTextureCoordinate\n{point\n[\n" + texPoints + "]\n}\n"
           "coordIndex\n[\n" + faces + "]\n"
           "texCoordIndex\n[\n" + faces + "]\n}\n}\n";
}

}  // namespace

bool MakeGroundCover(const SampleContext& ctx) {
    const auto file = ctx.output / "Obiekty" / "GRZADKA_opt.wrc";
    if (!zip::WriteArchive(file, {{"GRZADKA_opt.wrl", PatchModel()}})) {
        std::fprintf(stderr, "make-sample-data: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
