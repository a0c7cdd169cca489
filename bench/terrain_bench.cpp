// The height field from many points, and the ground texture composed with many beds on the
// 1024 x 1024 terrain texture.
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CBedGround.h"
#include "elements/CPlanElement.h"
#include "resources/Folders.h"
#include "scene3d/CTextureImage.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cmath>
#include <filesystem>
#include <random>

namespace {

// Times two document computations on random but seeded input. The first fills a plan with height
// points and recomputes the height field. The second writes small pictures to a temporary folder,
// makes a BenchTerrain the global terrain, adds BenchBed outlines to a document and rebuilds the
// ground texture, reading one pixel of the terrain's inner image after each rebuild. The globals
// must be set before the rebuild, and the terrain must outlive it.
void BM_ComputeHeightField(benchmark::State& state) {
    CVerdelDoc doc;
    doc.ResetPlan();
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> node(0, 127);
    std::uniform_real_distribution<float> height(-300, 700);
    std::uniform_real_distribution<float> slope(5, 100);
    for (int i = 0; i < state.range(0); ++i)
        doc.AddHeightPoint(node(rng), node(rng), height(rng), slope(rng), 0, i % 2);
    for (auto _ : state) {
        doc.ComputeHeightField();
        benchmark::DoNotOptimize(doc.m_ppHeightGrid[64][64]);
    }
}
BENCHMARK(BM_ComputeHeightField)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

class BenchTerrain : public CTerrainTextures {
public:
    // Hands out the address of its own member, so the pointer is valid only as long as this object
    // and must not be deleted.
    CTextureImage* GetInnerImage() override { return &inner; }
    CTextureImage inner;
};

// A bed of six corners around a centre, metres from the plot centre.
class BenchBed : public CPlanElement, public CBedGround {
public:
    // Steps of 1.047 radians are about 60 degrees, so six corners go once round. The first corner
    // is not repeated at the end.
    BenchBed(float cx, float cy, float radius) {
        m_nKind = kKindFlowerBed;
        for (int k = 0; k < 6; ++k)
            m_outline.emplace_back(cx + radius * std::cos(k * 1.047f), cy + radius * std::sin(k * 1.047f));
    }
    const CPointFArray& GetOutline() const override { return m_outline; }
    const wxString& GetGroundTexture() const override { return m_name; }
    const wxString& GetWinterTexture() const override { return m_name; }

private:
    CPointFArray m_outline;
    // Must match a picture the benchmark writes to its terrain folder.
    wxString m_name = "bed.png";
};

void BM_RebuildTerrainTexture(benchmark::State& state) {
    // Static, as the benchmark library may call this function several times; wx starts once and
    // stays up.
    static wxInitializer wx;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hortivo-terrain-bench";
    std::filesystem::create_directories(folder / "terrain");
    for (const char* name : {"ground.png", "bed.png"}) {
        wxImage picture(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) picture.SetRGB(x, y, x, y, (x * y) & 255);
        picture.SaveFile((folder / "terrain" / name).string(), wxBITMAP_TYPE_PNG);
    }
    g_strTexturesFolder = wxString::FromUTF8(folder.string());

    BenchTerrain terrain;
    terrain.m_strSummerInner = "ground.png";
    terrain.inner.SetPixels(1024, 1024, std::vector<std::uint32_t>(1024 * 1024));
    g_pTerrainMesh = &terrain;

    CVerdelDoc doc;
    doc.m_fPlotWidth = 100;
    doc.m_fPlotLength = 100;
    std::mt19937 rng(7);
    // A centre at 45 with radius 6 reaches 51, past the plot's edge at 50, so some beds may be cut
    // by the border.
    std::uniform_real_distribution<float> centre(-45, 45);
    std::uniform_real_distribution<float> radius(1, 6);
    for (int i = 0; i < state.range(0); ++i) doc.m_elements.AddTail(new BenchBed(centre(rng), centre(rng), radius(rng)));

    for (auto _ : state) {
        doc.RebuildTerrainTexture();
        benchmark::DoNotOptimize(terrain.inner.Pixels()[512 * 1024 + 512]);
    }
    // Cleared before the local terrain is destroyed, or the global would dangle.
    g_pTerrainMesh = nullptr;
    std::filesystem::remove_all(folder);
}
// Zero beds is the baseline; the difference to 100 is the cost of the beds.
BENCHMARK(BM_RebuildTerrainTexture)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
