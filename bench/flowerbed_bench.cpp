// Planting a grid bed that covers the whole 50 x 50 m plot at 0.5 m (about 10,000 plants of the
// sample catalogue, pictures from its archive) and composing the terrain texture with it.
#include "catalogue/CPlantCatalog.h"
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CFlowerBed.h"
#include "platform/rm/Root.h"
#include "resources/Folders.h"
#include "scene3d/CTextureCache.h"
#include "scene3d/CTextureImage.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>

#include <filesystem>

namespace {

constexpr int kMarigold = 460;  // one picture: the plain billboard

class BenchTerrain : public CTerrainTextures {
public:
    CTextureImage* GetInnerImage() override { return &inner; }
    CTextureImage inner;
};

void BM_PlantWholePlotBed(benchmark::State& state) {
    static wxInitializer wx;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
    const std::filesystem::path data = HORTIVO_SAMPLE_DATA;
    g_strAppFolder = wxString::FromUTF8(data.string());
    g_strTexturesFolder = wxString::FromUTF8((data / "Tekstury").string());
    g_plantCatalog.LoadIndex(g_strAppFolder);
    PlantRecord record;
    if (!g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(kMarigold), record)) {
        state.SkipWithError("no sample catalogue");
        return;
    }

    // The scene the plants stand in; without a root no texture is made, and none is shared.
    rm::Root root;
    const rm::FramePtr scene = root.CreateFrame(nullptr);
    g_pD3DRM = &root;
    g_pSceneFrame = scene.get();
    BenchTerrain terrain;
    terrain.m_strSummerInner = "trawa01.jpg";
    terrain.inner.SetPixels(1024, 1024, std::vector<std::uint32_t>(1024 * 1024));
    g_pTerrainMesh = &terrain;

    CVerdelDoc doc;
    doc.ResetPlan();
    CPlanElement::SetCurrentDocument(&doc);
    auto* bed = new CFlowerBed({{-25, -25}, {25, -25}, {25, 25}, {-25, 25}});
    bed->SetType(kTypeFlowerBed);
    bed->m_fSpacing = 0.5f;
    bed->m_nPlanted = 1;
    doc.m_elements.AddTail(bed);

    for (auto _ : state) {
        bed->PlantGrid(record);
        doc.RebuildTerrainTexture();
        state.PauseTiming();
        state.counters["plants"] = bed->m_plants.GetCount();
        bed->DeleteAllPlants();
        state.ResumeTiming();
    }
    doc.m_elements.RemoveAll();
    CPlanElement::SetCurrentDocument(nullptr);
    g_textureCache.RemoveAll();
    g_pTerrainMesh = nullptr;
    g_pSceneFrame = nullptr;
    g_pD3DRM = nullptr;
}
BENCHMARK(BM_PlantWholePlotBed)->Unit(benchmark::kMillisecond);

}  // namespace
