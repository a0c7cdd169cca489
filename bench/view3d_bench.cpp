// One frame of the 3D view of an opened project of 2,000 and 10,000 sample plants (the sky
// pass and the garden pass at 800 x 600, as the 3D window draws them), against the same
// project without plants. The project is opened from its file and its element blocks are read
// when the window builds its scene, as the program does. Needs DISPLAY with GL (xvfb-run; the
// issue's figures use LIBGL_ALWAYS_SOFTWARE=1).
#include "scene3d/CCameraSet.h"
#include "scene3d/CSkyDome.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DViewState.h"
#include "view3d/C3DWindow.h"

#include "SampleProject.h"
#include "WrittenFragments.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <sys/resource.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 800, kHeight = 600;

// CPU seconds of every thread of the process so far: the rasteriser's worker threads too, so
// the work a frame takes whatever else keeps the machine busy.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool StartToolkit() {
    static const bool started = [] {
        if (!std::getenv("DISPLAY")) return false;
        ::setenv("GDK_BACKEND", "x11", 1);
        wxApp::SetInstance(new wxApp());
        static int argc = 1;
        static char name[] = "view3d_bench";
        static char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv);
    }();
    return started;
}

// The opened project in a window of its own with the program's 3D view in it.
class OpenedView {
public:
    explicit OpenedView(int plants) {
        bench::UseSampleData();
        g_cameraSet.SetDefaults();
        g_bTexturedTerrain = true;
        g_bLinearFiltering = true;
        m_terrain = std::make_unique<CTerrainMesh>();
        m_sky = std::make_unique<CSkyDome>();
        g_pTerrainMesh = m_terrain.get();
        g_pSkyDome = m_sky.get();
        m_doc = std::make_unique<CVerdelDoc>();
        CPlanElement::SetCurrentDocument(m_doc.get());
        m_doc->m_undo.SetDocument(m_doc.get());
        if (!m_doc->OnOpenDocument(wxString::FromUTF8(bench::SampleProjectFile(plants).string()))) return;
        m_frame = new wxFrame(nullptr, wxID_ANY, "view3d bench");
        m_frame->SetClientSize(kWidth, kHeight);
        m_view = new C3DWindow(m_frame, *m_terrain, *m_sky, g_cameraSet, m_state);
        m_view->SetDocument(m_doc.get());
        // The window's sunken border lies outside the drawing area.
        m_view->SetClientSize(kWidth, kHeight);
        m_frame->SetClientSize(m_view->GetSize());
        m_frame->Show();
        for (int i = 0; i < 2000 && !m_view->IsRunning(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    ~OpenedView() {
        if (m_frame) m_frame->Destroy();
        wxTheApp->ProcessIdle();
        m_doc.reset();
        CPlanElement::SetCurrentDocument(nullptr);
        g_pTerrainMesh = nullptr;
        g_pSkyDome = nullptr;
        g_textureCache.RemoveAll();
    }
    bool Ok() const {
        return m_view && m_view->IsRunning() && m_view->Manager().GetDevice()->GetWidth() == kWidth &&
               m_view->Manager().GetDevice()->GetHeight() == kHeight;
    }
    C3DWindow& View() { return *m_view; }
    int Elements() const { return m_doc->m_elements.GetCount(); }

private:
    C3DViewState m_state;
    std::unique_ptr<CTerrainMesh> m_terrain;
    std::unique_ptr<CSkyDome> m_sky;
    std::unique_ptr<CVerdelDoc> m_doc;
    wxFrame* m_frame = nullptr;
    C3DWindow* m_view = nullptr;
};

void BM_RenderOpenedProject(benchmark::State& state) {
    if (!StartToolkit()) {
        state.SkipWithError("needs a display with GL (run under xvfb-run)");
        return;
    }
    OpenedView opened(static_cast<int>(state.range(0)));
    if (!opened.Ok()) {
        state.SkipWithError("the 3D view did not start at 800 x 600");
        return;
    }
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        if (opened.View().Render(0.0f) != D3DRM_OK) {
            state.SkipWithError("a frame failed");
            return;
        }
        glFinish();
    }
    // All threads' CPU a frame, in milliseconds.
    state.counters["all_threads_cpu_ms"] =
        (ProcessCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
    // Overdraw: the fragments one frame writes, in screens (both passes; the sky's is one).
    state.counters["written_screens"] =
        bench::WrittenScreens(kWidth, kHeight, [&] { opened.View().Render(0.0f); });
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["elements"] = opened.Elements();
}
// Zero plants is the empty scene (sky, terrain, lights), the baseline.
BENCHMARK(BM_RenderOpenedProject)
    ->ArgName("plants")
    ->Arg(0)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
