// One full repaint of the plan of a garden made with the tools: 5,000 plants and 100 flower
// beds, 100 roads and 100 walls on a 100 x 100 m plot, at the zoom that shows the whole plot in
// a 1000 x 800 pane. The aim is one 60 Hz frame (16.7 ms) in a Release build. Needs a display
// for the memory drawing context: run it under xvfb-run.
#include "catalogue/PlantRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanElement.h"
#include "elements/CRoad.h"
#include "elements/CWall.h"
#include "elements/ElementPlacement.h"
#include "planview/CVerdelView.h"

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
        static char name[] = "plantools_bench";
        static char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv);
    }();
    return started;
}

constexpr float kPlot = 100.0f;
constexpr int kPlants = 5000;

void AddPlants(CVerdelDoc& doc) {
    PlantRecord record;
    record.m_nId = 10;
    record.m_fWidth = 1.2f;
    record.m_fHeight = 2.0f;
    record.m_fPictureRatio = 1.0f;
    // A regular scatter over the plot, as rows and sprays leave it.
    for (int i = 0; i < kPlants; ++i) {
        const float x = -kPlot / 2 + 1 + static_cast<float>((i * 37) % 980) / 10.0f;
        const float z = -kPlot / 2 + 1 + static_cast<float>((i * 53) % 980) / 10.0f;
        placement::AddPlant(doc.m_elements, record, x, z);
    }
}

// `each` beds, roads with two bends and walls with one, a bed, a road and a wall in each cell of
// a 10 x 10 grid over the plot (metres from the plot centre).
void AddHardscapeAndBeds(CVerdelDoc& doc, int each) {
    for (int i = 0; i < each; ++i) {
        const float x = -kPlot / 2 + 10.0f * static_cast<float>(i % 10), z = -kPlot / 2 + 10.0f * static_cast<float>(i / 10);
        auto* bed = new CFlowerBed({{x + 1, z + 1}, {x + 4, z + 1.5f}, {x + 4.5f, z + 4}, {x + 1.5f, z + 4.5f}});
        bed->SetType(kTypeFlowerBed);
        doc.m_elements.AddTail(bed);
        doc.m_elements.AddTail(new CRoad({{x + 0.5f, z + 6}, {x + 4, z + 7}, {x + 6, z + 9.5f}}, 1.2f, ""));
        doc.m_elements.AddTail(new CWall(kTypeWall, {{x + 6, z + 0.5f}, {x + 9.5f, z + 0.5f}, {x + 9.5f, z + 5}}, 0.4f,
                                         1.5f, ""));
    }
}

void BM_RepaintGarden(benchmark::State& state) {
    if (!StartToolkit()) {
        state.SkipWithError("no display");
        return;
    }
    auto doc = std::make_unique<CVerdelDoc>();
    doc->m_fPlotWidth = doc->m_fPlotLength = kPlot;
    doc->ResetPlan();
    doc->m_nMarginX = doc->m_nMarginY = 20;
    CPlanElement::SetCurrentDocument(doc.get());
    AddPlants(*doc);
    AddHardscapeAndBeds(*doc, static_cast<int>(state.range(0)));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
    auto* view = new CVerdelView(frame, doc.get());
    view->SetSize(1000, 800);
    view->OnViewShowAll();
    view->GetPlanPicture().SetEnabled(false);  // the full paint, every time
    const wxRect area(wxPoint(0, 0), view->GetClientSize());
    wxBitmap bitmap(area.GetSize(), 24);
    for (auto _ : state) {
        wxMemoryDC dc(bitmap);
        view->DrawPlan(dc, area);
        benchmark::ClobberMemory();
    }
    state.counters["elements"] = doc->m_elements.GetCount();
    state.counters["pixels"] = static_cast<double>(area.width) * area.height;
    delete frame;
    doc->m_elements.RemoveAll();
}

// The argument: how many beds, roads and walls (each) stand among the plants.
BENCHMARK(BM_RepaintGarden)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
