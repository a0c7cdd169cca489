// Loading a model whose faces all meet at one point: a flat fan of N triangles around its
// centre, as a model file. The normals of such a point must not cost the square of its faces.
#include "document/ScenePointers.h"
#include "elements/CPlanObject.h"
#include "platform/rm/Root.h"
#include "platform/text/Text.h"
#include "scene3d/CModelLoader.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A cone rather than a plane, so that every face has a normal of its own.
std::string FanModel(int triangles) {
    std::string out = "#VRML V2.0 utf8\nShape\n{appearance\nAppearance\n{material\nMaterial\n{\n"
                      "diffuseColor 0.5 0.5 0.5\n}\n}\ngeometry\nIndexedFaceSet\n{coord\nCoordinate\n{point\n[\n"
                      "0 0.3 0,\n";
    for (int i = 0; i < triangles; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / triangles;
        out += text::Format("%f 0 %f,\n", std::cos(a), std::sin(a));
    }
    out += "]\n}\ncoordIndex\n[\n";
    for (int i = 0; i < triangles; ++i) out += text::Format("0, %d, %d, -1,\n", 1 + i, 1 + (i + 1) % triangles);
    out += "]\n}\n}\n";
    return out;
}

void BM_LoadFanModel(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hortivo_model_bench";
    std::filesystem::create_directories(folder);
    const std::string model = FanModel(static_cast<int>(state.range(0)));
    if (std::FILE* out = std::fopen((folder / "fan.wrl").c_str(), "wb")) {
        std::fwrite(model.data(), 1, model.size(), out);
        std::fclose(out);
    }
    rm::Root root;
    const rm::FramePtr scene = root.CreateFrame(nullptr);
    g_pD3DRM = &root;
    g_pSceneFrame = scene.get();
    CPlanObject::SetModelLoader(&CModelLoader::Load);
    for (auto _ : state) {
        CPlanObject element;
        element.SetType(kTypeModel);
        if (!element.LoadModel(wxString::FromUTF8(folder.string()), "fan.wrl", "\\fan.wrl"))
            state.SkipWithError("model not loaded");
        element.Remove3D();
    }
    g_pSceneFrame = nullptr;
    g_pD3DRM = nullptr;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadFanModel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
