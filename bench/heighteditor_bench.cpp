// One edit in the height editor on a shaped garden: a height point set at a node, the height
// grid computed again from every point and plateau, and the 3D terrain mesh brought to it, as
// the editor does after its dialog.
#include "document/CVerdelDoc.h"
#include "document/HeightLine.h"
#include "platform/rm/Root.h"
#include "scene3d/CTerrainMesh.h"

#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <utility>

namespace {

// A 50 x 50 m plot at the plan's set-up scale with `points` height points: hills and
// slope points in turn, and two plateaus of four corners away from them.
struct ShapedPlot {
    explicit ShapedPlot(int points) {
        doc.m_fPlotWidth = doc.m_fPlotLength = 50.0f;
        doc.ResetPlan();
        doc.m_fPixelsPerMetre = 76.2f;  // 30 pixels a cell
        doc.m_nPlotWidthPx = doc.m_nPlotLengthPx = 3810;
        doc.m_nMarginX = doc.m_nMarginY = 20;
        std::mt19937 rng(28);
        std::uniform_int_distribution<int> node(0, 127);
        std::uniform_real_distribution<float> height(-300, 700);
        std::uniform_real_distribution<float> slope(5, 100);
        // Distinct nodes, so every point counts; the edited hill at (64, 64) is one of them.
        const int plateauCorners = 8;
        std::set<std::pair<int, int>> taken{{64, 64}};
        doc.AddHeightPoint(64, 64, 100, 20, terrain::kRoleSingle, terrain::kShapeHill);
        for (int i = 1; i < points - plateauCorners;) {
            const int x = node(rng), y = node(rng);
            if (!taken.insert({x, y}).second || (x < 45 && y < 35) || (x > 70 && y > 75)) continue;
            doc.AddHeightPoint(x, y, height(rng), slope(rng), terrain::kRoleSingle, i++ % 2);
        }
        const int corners[2][4][2] = {{{10, 10}, {40, 10}, {40, 30}, {10, 30}}, {{80, 80}, {110, 85}, {100, 115}, {75, 105}}};
        for (int a = 0; a < 2; ++a) {
            for (const auto& c : corners[a]) {
                doc.AddHeightPoint(c[0], c[1], 150.0f * (a + 1), 20, terrain::kRoleSingle, terrain::kShapeSlope);
                doc.AppendAreaPoint(0, c[0], c[1], 150.0f * (a + 1), 20, terrain::kRoleSingle, terrain::kShapeSlope);
            }
            doc.m_areaLevels.push_back(150.0f * (a + 1));
            doc.m_heightAreas.emplace_back();
        }
        doc.ComputeHeightField();
        doc.ApplyHeightAreas();
        scene = root.CreateFrame(nullptr);
        terrain.Create(&root, scene, doc.m_nGridNodesX, doc.m_nGridNodesY, doc.m_fPlotWidth, doc.m_fPlotLength, &doc);
    }
    ~ShapedPlot() { terrain.ReleaseAll(); }

    rm::Root root;
    rm::FramePtr scene;
    CVerdelDoc doc;
    CTerrainMesh terrain;
};

void BM_HeightPointEdit(benchmark::State& state) {
    ShapedPlot plot(static_cast<int>(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        // A hill of its own, its height changed each time (the count stays).
        plot.doc.AddHeightPoint(64, 64, 100.0f + static_cast<float>(k++ % 200), 20, terrain::kRoleSingle, terrain::kShapeHill);
        plot.doc.ComputeHeightField();
        plot.doc.ApplyHeightAreas();
        plot.terrain.UpdateHeights();
        benchmark::DoNotOptimize(plot.terrain.GridMesh()->GetGroup(0)->vertices[0].position.y);
    }
    state.counters["points"] = static_cast<double>(plot.doc.m_heightPoints.size());
}
BENCHMARK(BM_HeightPointEdit)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
