// Reading a large VRML model: a textured grid of N points with its texture points and two
// triangles per grid cell, written in the layout the program's models come in.
#include "platform/text/Text.h"
#include "scene3d/CVrmlReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Makes a VRML grid as text, saves it to a temporary file and times reading that file with one
// reader. The text is built and written before the timed loop, and its size gives the bytes per
// second. The file is deleted at the end, so each run writes its own.
std::string GridModel(int points) {
    // Rounds up to a full square: 10,000 points give side 100, while 100,000 give 317 and so
    // 100,489 points.
    int side = 1;
    while (side * side < points) ++side;
    std::string out = "#VRML V2.0 utf8\nShape\n{appearance\nAppearance\n{material\nDEF Leaf Material\n{\n"
                      "diffuseColor 0.2 0.6 0.1\ntransparency 0\n}\ntexture\nImageTexture\n{url\n\"leaf.jpg\"\n}\n}\n"
                      "geometry\nIndexedFaceSet\n{coord\nDEF Grid Coordinate\n{point\n[\n";
    // Writes x fastest, which makes a point's index z * side + x; the faces below depend on it.
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) out += text::Format("%f %f %f,\n", x * 0.01, (x * z % 17) * 0.001, z * 0.01);
    out += "]\n}\ntexCoord\nDEF GridTc TextureCoordinate\n{point\n[\n";
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) out += text::Format("%f %f,\n", double(x) / side, double(z) / side);
    out += "]\n}\ncoordIndex\n[\n";
    // Used for both index lists, since texture points are written in the same order as the grid
    // points.
    std::string faces;
    for (int z = 0; z + 1 < side; ++z)
        for (int x = 0; x + 1 < side; ++x) {
            const int i = z * side + x;
            // Each -1 ends a face. With side 100 the first cell gives 0, 1, 100 and 1, 101, 100.
            faces += text::Format("%d, %d, %d, -1, %d, %d, %d, -1,\n", i, i + 1, i + side, i + 1, i + side + 1, i + side);
        }
    out += faces + "]\ntexCoordIndex\n[\n" + faces + "]\nsolid FALSE\n}\n}\n";
    return out;
}

void BM_ReadVrmlGrid(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "hortivo_vrml_bench.wrl";
    const std::string model = GridModel(static_cast<int>(state.range(0)));
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(model.data(), 1, model.size(), out);
        std::fclose(out);
    }
    CVrmlReader reader;
    for (auto _ : state) {
        if (!reader.ReadFile(wxString::FromUTF8(file.string()))) state.SkipWithError("model not read");
        benchmark::DoNotOptimize(reader.Shapes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(model.size()));
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReadVrmlGrid)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
