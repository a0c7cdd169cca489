// Building a long road and a long fence on a hilly terrain: outline, mesh and the heights of
// every vertex, as opening a project or moving one of their points does.
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CFence.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "platform/rm/Root.h"
#include "scene3d/CTerrainMesh.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A 100 x 100 m plot with a few hills, and its terrain mesh under a scene.
struct HillyPlot {
    HillyPlot() {
        doc.m_fPlotWidth = doc.m_fPlotLength = 100.0f;
        doc.ResetPlan();
        for (int k = 0; k < 6; ++k)
            doc.AddHeightPoint(10 + 20 * k % doc.m_nGridNodesX, 5 + 9 * k % doc.m_nGridNodesY, 150.0f + 60 * k, 20, 0, 0);
        doc.ComputeHeightField();
        scene = root.CreateFrame(nullptr);
        g_pD3DRM = &root;
        g_pSceneFrame = scene.get();
        terrain.Create(&root, scene, doc.m_nGridNodesX, doc.m_nGridNodesY, doc.m_fPlotWidth, doc.m_fPlotLength, &doc);
        g_pTerrainMesh = &terrain;
    }
    ~HillyPlot() {
        terrain.ReleaseAll();
        g_pTerrainMesh = nullptr;
        g_pSceneFrame = nullptr;
        g_pD3DRM = nullptr;
    }
    rm::Root root;
    rm::FramePtr scene;
    CVerdelDoc doc;
    CTerrainMesh terrain;
};

// A winding line of `n` points, about a metre apart, across the plot.
CPointFArray Winding(int n) {
    CPointFArray points;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i);
        points.emplace_back(-45 + 90 * t / n, 30 * std::sin(t / 9));
    }
    return points;
}

void BM_BuildRoad(benchmark::State& state) {
    HillyPlot plot;
    CRoad road(Winding(static_cast<int>(state.range(0))), 1.5f, "");
    for (auto _ : state) {
        road.Rebuild();
        benchmark::DoNotOptimize(road.SectionVertices().data());
    }
}
BENCHMARK(BM_BuildRoad)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BuildWall(benchmark::State& state) {
    HillyPlot plot;
    CWall wall(kTypeWall, Winding(static_cast<int>(state.range(0))), 0.5f, 1.5f, "");
    for (auto _ : state) {
        wall.Rebuild();
        benchmark::DoNotOptimize(wall.SectionVertices().data());
    }
}
BENCHMARK(BM_BuildWall)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BuildFence(benchmark::State& state) {
    HillyPlot plot;
    CFence fence(Winding(static_cast<int>(state.range(0))), 2.0f, "");
    for (auto _ : state) {
        fence.Rebuild();
        benchmark::DoNotOptimize(fence.Vertices().data());
    }
}
BENCHMARK(BM_BuildFence)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
