// One full repaint of the plan of a garden made with the tools: 5,000 plants on a 100 x 100 m
// plot, at the zoom that shows the whole plot in a 1000 x 800 pane. The aim is one 60 Hz frame
// (16.7 ms) in a Release build. Needs a display for the memory drawing context: run it under
// xvfb-run.
#include "catalogue/PlantRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanElement.h"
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

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 800));
    auto* view = new CVerdelView(frame, doc.get());
    view->SetSize(1000, 800);
    view->OnViewShowAll();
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

BENCHMARK(BM_RepaintGarden)->Unit(benchmark::kMillisecond);

}  // namespace
