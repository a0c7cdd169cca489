// The dot grid's lattice as one plan drawing computes it: a 50 x 50 m plot at 10 pixels per
// metre, whole in the window, at a few grid angles.
#include "document/PlanGeometry.h"
#include "planview/GridLattice.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GridLattice(benchmark::State& state) {
    PlanGeometry geometry;
    geometry.pixelsPerMetre = 10.0f;
    geometry.plotWidthPx = geometry.plotLengthPx = 500;
    geometry.marginX = geometry.marginY = 10;
    grid::Lattice lattice;
    lattice.spacingX = lattice.spacingY = 0.5f;
    lattice.angle = static_cast<int>(state.range(0));
    lattice.area.SetWholePlot(50.0f, 50.0f);
    const wxRect visible(0, 0, 1000, 1000);
    size_t points = 0;
    for (auto _ : state) {
        const CPointFArray cache = grid::LatticePoints(lattice, geometry, visible);
        points = cache.size();
        benchmark::DoNotOptimize(cache.data());
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_GridLattice)->Arg(0)->Arg(30)->Arg(89)->Arg(135)->Unit(benchmark::kMillisecond);

}  // namespace
