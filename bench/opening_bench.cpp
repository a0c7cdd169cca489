// Opening a project of 10,000 sample plants as the program opens it (the file read, its header
// sections, then the element blocks built into a 3D scene with their pictures), held against
// the floor of reading the same file's lines and parsing their numbers.
#include "resources/Folders.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ProjectFileVersion.h"
#include "document/ScenePointers.h"
#include "elements/CPlanObject.h"
#include "platform/fs/Paths.h"
#include "platform/rm/Root.h"
#include "platform/text/Text.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/CTextureCache.h"

#include "SamplePlants.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kPlants = 10000;

// A document with a scene and terrain of its own, as the 3D window gives an opened project.
class Scene {
public:
    Scene() {
        const std::filesystem::path data = HORTIVO_SAMPLE_DATA;
        g_strAppFolder = wxString::FromUTF8(data.string());
        g_strTexturesFolder = wxString::FromUTF8((data / "Tekstury").string());
        g_strObjectsFolder = wxString::FromUTF8((data / "Obiekty").string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        g_fileVersion = 3;
        if (g_plantCatalog.m_nCount == 0) g_plantCatalog.LoadIndex(g_strAppFolder);
        scene = root.CreateFrame(nullptr);
        g_pD3DRM = &root;
        g_pSceneFrame = scene.get();
        doc.OnNewDocument();
        doc.ResetPlan();
        doc.m_fPixelsPerMetre = 10.0f;
        terrain.Create(&root, scene, doc.m_nGridNodesX, doc.m_nGridNodesY, doc.m_fPlotWidth, doc.m_fPlotLength, &doc);
        g_pTerrainMesh = &terrain;
        CPlanElement::SetCurrentDocument(&doc);
        doc.m_undo.SetDocument(&doc);
    }
    ~Scene() {
        Clear();
        terrain.ReleaseAll();
        g_pTerrainMesh = nullptr;
        g_pSceneFrame = nullptr;
        g_pD3DRM = nullptr;
        CPlanElement::SetCurrentDocument(nullptr);
    }
    // What a plan reset leaves: no elements, no textures.
    void Clear() {
        doc.m_undo.RemoveAll();
        doc.m_elements.RemoveAll();
        CPlanObject::DeleteGroundCoverPrototype();
        g_textureCache.RemoveAll();
    }

    rm::Root root;
    rm::FramePtr scene;
    CVerdelDoc doc;
    CTerrainMesh terrain;
};

bool StartToolkit() {
    static const bool started = [] {
        wxApp::SetInitializerFunction(nullptr);
        static wxInitializer wx;
        wxInitAllImageHandlers();
        return wx.IsOk();
    }();
    return started;
}

// The bytes of a project holding kPlants plants of every sample species in turn, spread over
// the plot.
const std::string& ProjectBytes() {
    static const std::string bytes = [] {
        Scene made;
        bench::AddSamplePlants(made.doc.m_elements, kPlants, 24.0f, 7);
        projectfile::ProjectArchive ar;
        ar.storing = true;
        made.doc.Serialize(ar);
        return ar.bytes;
    }();
    return bytes;
}

std::filesystem::path ProjectFile() {
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "hortivo-opening-bench.vdl";
        std::ofstream(path, std::ios::binary) << ProjectBytes();
        return path;
    }();
    return file;
}

void BM_OpenProject(benchmark::State& state) {
    if (!StartToolkit()) {
        state.SkipWithError("no toolkit");
        return;
    }
    const wxString path = wxString::FromUTF8(ProjectFile().string());
    Scene scene;
    for (auto _ : state) {
        if (!scene.doc.OnOpenDocument(path)) {
            state.SkipWithError("the project did not open");
            return;
        }
        scene.doc.m_fPixelsPerMetre = 10.0f;
        scene.doc.ReadObjects();
        benchmark::DoNotOptimize(scene.doc.m_elements.GetCount());
        state.PauseTiming();
        scene.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPlants);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// The floor: the same file read, split into its lines and every number of every line parsed.
void BM_BaselineReadLinesAndNumbers(benchmark::State& state) {
    const std::filesystem::path file = ProjectFile();
    for (auto _ : state) {
        std::string bytes;
        fsys::ReadFile(file, bytes);
        const std::vector<std::string> lines = text::LineReader::SplitLines(bytes);
        double sum = 0;
        for (const std::string& line : lines) {
            const char* p = line.data();
            const char* const end = p + line.size();
            while (p < end) {
                while (p < end && *p == ' ') ++p;
                float value = 0;
                const auto [next, error] = std::from_chars(p, end, value);
                if (error == std::errc()) sum += value;
                p = next == p ? p + 1 : next;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPlants);
}
BENCHMARK(BM_BaselineReadLinesAndNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
