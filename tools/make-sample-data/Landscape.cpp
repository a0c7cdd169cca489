// The landscape object "Landscape2.wrc" in the objects folder: an upright backdrop 20 m wide and
// 6 m high, standing on the ground, on which the user lays a landscape picture. Zip-packed VRML.
#include "SampleData.h"

#include "platform/zip/ArchiveWriter.h"

#include <cstdio>
#include <string>

namespace {

std::string BackdropModel() {
    // Both faces, so the backdrop shows from either side.
    return "#VRML V2.0 utf8\n"
           "Shape\n{appearance\nAppearance\n{material\nMaterial\n{\ndiffuseColor 0.75 0.85 0.7\n}\n}\n"
           "geometry\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n"
           "-10 0 0,\n10 0 0,\n10 6 0,\n-10 6 0,\n]\n}\n"
           "texCoord\nTextureCoordinate\n{point\n[\n0 0,\n1 0,\n1 1,\n0 1,\n]\n}\n"
           "coordIndex\n[\n0 1 2 -1\n0 2 3 -1\n0 2 1 -1\n0 3 2 -1\n]\n"
           "texCoordIndex\n[\n0 1 2 -1\n0 2 3 -1\n0 2 1 -1\n0 3 2 -1\n]\n}\n}\n";
}

}  // namespace

bool MakeLandscape(const SampleContext& ctx) {
    const auto file = ctx.output / "Obiekty" / "Landscape2.wrc";
    if (!zip::WriteArchive(file, {{"Landscape2.wrl", BackdropModel()}})) {
        std::fprintf(stderr, "make-sample-data: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
