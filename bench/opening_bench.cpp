// Opening a project of 10,000 sample plants as the program opens it (the file read, its header
// sections, then the element blocks built into a 3D scene with their pictures), held against
// the floor of reading the same file's lines and parsing their numbers.
#include "platform/fs/Paths.h"
#include "platform/text/Text.h"

#include "SampleProject.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <charconv>
#include <filesystem>

namespace {

constexpr int kPlants = 10000;

bool StartToolkit() {
    static const bool started = [] {
        wxApp::SetInitializerFunction(nullptr);
        static wxInitializer wx;
        wxInitAllImageHandlers();
        return wx.IsOk();
    }();
    return started;
}

std::filesystem::path ProjectFile() { return bench::SampleProjectFile(kPlants); }

void BM_OpenProject(benchmark::State& state) {
    if (!StartToolkit()) {
        state.SkipWithError("no toolkit");
        return;
    }
    const wxString path = wxString::FromUTF8(ProjectFile().string());
    bench::SceneDocument scene;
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
