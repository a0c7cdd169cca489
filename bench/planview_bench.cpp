// One full paint of the design plan of a 1000 x 1000 m plot (a hill with its contour dots,
// height points, labels) into a memory bitmap: at zoom 1 (0.127 pixels a metre, the whole
// plan 129 pixels square) and at one pixel a metre (1016 pixels square). Needs a display for
// the memory drawing context: run it under xvfb-run.
#include "resources/Folders.h"
#include "catalogue/CPlantCatalog.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "planview/CVerdelView.h"

#include "SamplePlants.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <memory>

namespace {

bool StartToolkit() {
    static const bool started = [] {
        wxApp::SetInstance(new wxApp());
        static int argc = 1;
        static char name[] = "planview_bench";
        static char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv);
    }();
    return started;
}

void BM_PaintPlan(benchmark::State& state, float zoom, bool labels = true, bool contours = true) {
    if (!StartToolkit()) {
        state.SkipWithError("no display");
        return;
    }
    auto doc = std::make_unique<CVerdelDoc>();
    doc->m_fPlotWidth = doc->m_fPlotLength = 1000.0f;
    doc->ResetPlan();
    doc->m_nMarginX = doc->m_nMarginY = 20;
    for (int i = 0; i < 12; ++i) doc->AddHeightPoint(10 + 9 * i, 20 + 7 * i, 200.0f + 40.0f * i, 20.0f, 0, i % 2);
    doc->ComputeHeightField();
    doc->BuildContourPoints();
    for (int i = 0; i < 20; ++i) doc->AddLabel(wxString::Format("Etykieta %d", i), -400.0f + 40 * i, 300.0f - 30 * i);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new CVerdelView(frame, doc.get());
    view->SetZoom(zoom);
    view->ShowLabels(labels);
    view->m_bContourLinesShown = contours;
    view->GetPlanPicture().SetEnabled(false);  // the full paint, every time
    const PlanGeometry& g = view->GetGeometry();
    const wxRect area(0, 0, g.extent.x + 2 * g.marginX, g.extent.y + 2 * g.marginY);
    wxBitmap bitmap(area.GetSize(), 24);
    for (auto _ : state) {
        wxMemoryDC dc(bitmap);
        view->DrawPlan(dc, area);
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(area.width) * area.height;
    state.counters["contour_dots"] = static_cast<double>(doc->m_contourPoints.size());
    delete frame;  // never shown: it can go at once
}

BENCHMARK_CAPTURE(BM_PaintPlan, zoom_1, 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPlan, one_pixel_a_metre, 1000.0f / 127.0f)->Unit(benchmark::kMillisecond);
// The same without labels, and without height points and contour dots: where the time goes.
BENCHMARK_CAPTURE(BM_PaintPlan, zoom_1_no_labels, 1.0f, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPlan, zoom_1_no_contours, 1.0f, true, false)->Unit(benchmark::kMillisecond);

// A 100 x 100 m plot at 10 pixels a metre (1000 pixels square) holding `plants` plants of the
// sample species in turn at random places and growths, as an opened project draws them;
// against the same plan without its elements. The plan under the plan aids is drawn afresh
// every paint (`full`), copied from the picture kept since the last paint (`kept`), or drawn
// again where a plant moves between paints: 20 m there and back (`one_plant_moves`) or a few
// pixels (`one_plant_nudged`, as a drag moves it); the check that finds the change, then the
// drawing again of what it touches.
enum class PlanPicture { full, kept, one_plant_moves, one_plant_nudged };

void BM_PaintPlants(benchmark::State& state, bool elements, PlanPicture picture) {
    if (!StartToolkit()) {
        state.SkipWithError("no display");
        return;
    }
    const int plants = static_cast<int>(state.range(0));
    g_strAppFolder = wxString::FromUTF8(HORTIVO_SAMPLE_DATA);
    g_strTexturesFolder = g_strAppFolder + "/Tekstury";
    g_strObjectsFolder = g_strAppFolder + "/Obiekty";
    if (g_plantCatalog.m_nCount == 0) g_plantCatalog.LoadIndex(g_strAppFolder);
    if (g_plantCatalog.m_nCount == 0) {
        state.SkipWithError("no sample catalogue");
        return;
    }
    auto doc = std::make_unique<CVerdelDoc>();
    doc->m_fPlotWidth = doc->m_fPlotLength = 100.0f;
    doc->ResetPlan();
    doc->m_nMarginX = doc->m_nMarginY = 20;
    CPlanElement::SetCurrentDocument(doc.get());
    bench::AddSamplePlants(doc->m_elements, plants, 49.0f, 11);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
    auto* view = new CVerdelView(frame, doc.get());
    view->SetZoom(10.0f * doc->m_fPlotWidth / static_cast<float>(view->GetGeometry().nodesX - 1));
    view->m_bElementsShown = elements;
    view->GetPlanPicture().SetEnabled(picture != PlanPicture::full);
    auto* moving = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(0));
    const PlanGeometry& g = view->GetGeometry();
    const wxRect area(0, 0, g.extent.x + 2 * g.marginX, g.extent.y + 2 * g.marginY);
    wxBitmap bitmap(area.GetSize(), 24);
    const auto paint = [&] {
        wxMemoryDC dc(bitmap);
        view->DrawPlan(dc, area);
    };
    paint();  // the picture kept from the paint before
    int copies = 0, partial = 0, paints = 0;
    for (auto _ : state) {
        if (moving && picture == PlanPicture::one_plant_moves) moving->SetPosition(paints % 2 ? -10.0f : 10.0f, 5.0f);
        if (moving && picture == PlanPicture::one_plant_nudged) moving->SetPosition(paints % 2 ? 10.3f : 10.0f, 5.2f);
        paint();
        benchmark::ClobberMemory();
        ++paints;
        if (view->GetPlanPicture().LastDrawWasCopy()) ++copies;
        if (view->GetPlanPicture().LastDrawWasPartial()) ++partial;
    }
    state.counters["pixels_a_metre"] = view->GetGeometry().pixelsPerMetre;
    state.counters["copied_paints"] = paints ? static_cast<double>(copies) / paints : 0.0;
    state.counters["partial_paints"] = paints ? static_cast<double>(partial) / paints : 0.0;
    delete frame;
    doc->m_elements.RemoveAll();
    CPlanElement::SetCurrentDocument(nullptr);
}

BENCHMARK_CAPTURE(BM_PaintPlants, with_plants, true, PlanPicture::full)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPlants, with_plants_kept_picture, true, PlanPicture::kept)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPlants, with_plants_one_plant_moves, true, PlanPicture::one_plant_moves)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPlants, with_plants_one_plant_nudged, true, PlanPicture::one_plant_nudged)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPlants, baseline_without_elements, false, PlanPicture::full)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
