// Frames per second of a garden-sized scene on the machine's rasteriser: a 128 x 128 terrain
// mesh and 5,000 plant billboards of two crossed textured quads at 800 x 600, and the share of
// the frame that the CPU spends transforming, lighting and batching. Needs DISPLAY (Xvfb does).
#include "app/CVerdelApp.h"
#include "platform/rm/GlCanvas.h"
#include "platform/rm/Root.h"
#include "platform/rm/ScenePass.h"

#include "WrittenFragments.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

// Builds one garden scene in a real window and times two parts of the same frame on it. Scene()
// makes the window, device, terrain, plants and camera on its first call and hands that same
// object to both benchmarks. BM_RenderFrame clears, draws and presents it through the viewport,
// while BM_TransformAndLight runs only ScenePass::Build on the same scene and view. If the setup
// fails, ok stays false and both report an error instead of timing.
constexpr int kWidth = 800, kHeight = 600;

struct GardenScene {
    rm::Root root;
    wxFrame* window = nullptr;
    rm::GlCanvas* canvas = nullptr;
    rm::DevicePtr device;
    rm::FramePtr scene;
    rm::ViewportPtr view;
    std::vector<std::uint32_t> grass, plant;
    // Set up from the addresses of the pixels in grass and plantPixels, so those vectors must not
    // be resized while the images are in use.
    rm::Image grassImage, plantImage[20];
    std::vector<std::vector<std::uint32_t>> plantPixels;
    bool ok = false;
};

rm::MeshPtr TerrainMesh(rm::Root& root, const rm::TexturePtr& texture) {
    constexpr int n = 128;
    constexpr float size = 50.0f;
    auto builder = root.CreateMeshBuilder();
    std::vector<rm::Vector> p;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Both axes span -25 to 25: i = 0 gives x = -25 and i = 127 gives x = 25. The height
            // stays between 2.2 and 3.8.
            const float x = (i / float(n - 1) - 0.5f) * size, z = (j / float(n - 1) - 0.5f) * size;
            p.push_back({x, 3.0f + 0.8f * std::sin(x * 0.3f) * std::cos(z * 0.25f), z});
        }
    std::vector<unsigned> faces;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            // Relies on the points being stored row by row. For i = 0, j = 0 the corners are 0, 1,
            // 128 and 129, giving triangles 0, 1, 128 and 128, 1, 129; both wind the same way
            // round, so their normals agree.
            const unsigned a = i * n + j, b = a + 1, c = a + n, d = c + 1;
            faces.insert(faces.end(), {3, a, b, c, 3, c, b, d});
        }
    // Each face is its corner count followed by its indices, so a count of 0 ends the list.
    faces.push_back(0);
    builder->AddFaces(unsigned(p.size()), p.data(), 0, nullptr, faces.data());
    // Integer division gives back i and the remainder j: k = 129 is row 1, column 1.
    for (unsigned k = 0; k < p.size(); ++k)
        builder->SetTextureCoordinates(k, (k / n) / float(n - 1), (k % n) / float(n - 1));
    builder->GenerateNormals2(1.0f);
    builder->SetTexture(texture);
    return builder->CreateMesh();
}

// The quads cross at right angles on the vertical axis through the origin. w and h are half sizes,
// so the mesh is 2w wide and 2h high. The quads share no vertices, as each needs its own normal.
rm::MeshPtr Billboard(rm::Root& root, float w, float h, const rm::TexturePtr& texture) {
    auto mesh = root.CreateMesh();
    rm::Vertex v[8];
    const unsigned idx[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    for (int q = 0; q < 2; ++q) {
        // The first quad lies along x (c = w, s = 0), the second along z (c = 0, s = w).
        const float c = q ? 0.0f : w, s = q ? w : 0.0f;
        const rm::Vector corners[4] = {{-c, -h, -s}, {-c, h, -s}, {c, h, s}, {c, -h, s}};
        const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            v[4 * q + k].position = corners[k];
            v[4 * q + k].normal = {q ? -1.0f : 0.0f, 0, q ? 0.0f : 1.0f};
            v[4 * q + k].tu = uv[k][0];
            v[4 * q + k].tv = uv[k][1];
        }
    }
    mesh->AddGroup(8, 4, 3, idx);
    mesh->SetVertices(0, 0, 8, v);
    mesh->SetGroupTexture(0, texture);
    mesh->SetGroupQuality(0, rm::RENDER_FLAT);
    return mesh;
}

// The static's initialiser runs once, so a failed start is kept too and not tried again. Callers
// must check ok before using the view or device, which may be unset.
GardenScene& Scene() {
    static GardenScene* s = [] {
        auto* g = new GardenScene();
        if (!std::getenv("DISPLAY")) return g;
        // Static because wxEntryStart takes argc by reference and the toolkit may keep the
        // argument pointers after the call.
        static int argc = 1;
        static char name[] = "rm_bench";
        static char* argv[] = {name, nullptr};
        ::setenv("GDK_BACKEND", "x11", 1);
        if (!wxEntryStart(argc, argv) || !&wxGetApp()) return g;
        g->window = new wxFrame(nullptr, wxID_ANY, "rm bench");
        g->canvas = new rm::GlCanvas(g->window);
        g->window->SetClientSize(kWidth, kHeight);
        g->window->Show();
        // Waits about two seconds at most. wxYield lets the toolkit handle the events that put the
        // window on screen; sleeping alone would not.
        for (int i = 0; i < 400 && !g->canvas->IsShownOnScreen(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        rm::Root& root = g->root;
        g->device = root.CreateDevice(g->canvas, kWidth, kHeight);
        g->device->SetTextureQuality(rm::TEXTURE_LINEAR);
        g->device->SetRenderMode(rm::RENDERMODE_BLENDEDTRANSPARENCY | rm::RENDERMODE_SORTEDTRANSPARENCY |
                                 rm::RENDERMODE_DISABLESORTEDALPHAZWRITE);
        g->scene = root.CreateFrame(nullptr);
        g->scene->SetSceneBackgroundRGB(0.4f, 0.5f, 0.6f);
        g->scene->AddLight(root.CreateLightRGB(rm::LIGHT_AMBIENT, 0.8f, 0.8f, 0.8f));
        auto sun = root.CreateFrame(g->scene);
        sun->SetOrientation(g->scene, 0.5f, -1.0f, 1.0f, 0, 1, 0);
        sun->AddLight(root.CreateLightRGB(rm::LIGHT_DIRECTIONAL, 0.3f, 0.3f, 0.3f));

        // The fixed seed gives the same garden on every run. The draws are shared in sequence, so
        // one more draw here shifts every later colour, size and position.
        std::mt19937 rng(11);
        g->grass.resize(256 * 256);
        for (auto& p : g->grass) p = 0xFF000000u | (60 + rng() % 40) << 16 | (120 + rng() % 80) << 8 | 40;
        g->grassImage = {256, 256, g->grass.data()};
        root.CreateFrame(g->scene)->AddVisual(TerrainMesh(root, root.CreateTexture(g->grassImage)));

        // Twenty species of 128 x 128 pictures with black surroundings, keyed out.
        std::vector<rm::TexturePtr> species;
        g->plantPixels.resize(20);
        for (int s = 0; s < 20; ++s) {
            auto& px = g->plantPixels[s];
            px.assign(128 * 128, 0xFF000000u);
            // Fills a triangle that narrows as y grows: row 0 covers columns 1 to 127, row 126
            // only column 64, row 127 nothing. Its colours are never black, so the key removes
            // only the surroundings.
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    if (std::abs(x - 64) < (128 - y) / 2) px[y * 128 + x] = 0xFF000000u | (20 + s * 5) << 16 | (100 + y) << 8 | 30;
            g->plantImage[s] = {128, 128, px.data()};
            species.push_back(root.CreateTexture(g->plantImage[s]));
            species.back()->SetDecalTransparency(true);
        }
        for (int k = 0; k < 5000; ++k) {
            auto element = root.CreateFrame(g->scene);
            auto holder = root.CreateFrame(element);
            // Half the plant's height, 0.3 to 1.29. The centre is placed at 3 + h, so the foot is
            // at the terrain's mean height of 3 whatever the size.
            const float h = 0.3f + (rng() % 100) / 100.0f;
            holder->AddVisual(Billboard(root, h * 0.5f, h, species[k % 20]));
            const float x = (rng() % 5000) / 100.0f - 25.0f, z = (rng() % 5000) / 100.0f - 25.0f;
            element->SetPosition(g->scene, x, 3.0f + h, z);
        }
        auto camera = root.CreateFrame(g->scene);
        camera->SetPosition(g->scene, 0, 10, -10);
        camera->SetOrientation(g->scene, 0, -0.1f, 1, 0, 1, 0);
        g->view = root.CreateViewport(g->device, camera, 0, 0, kWidth, kHeight);
        g->view->SetField(1.0f);
        g->view->SetBack(1500.0f);
        // Also catches a wait above that ran out, and a viewport that cannot clear.
        g->ok = g->canvas->IsShownOnScreen() && g->view->Clear2(rm::CLEAR_ALL);
        return g;
    }();
    return *s;
}

void BM_RenderFrame(benchmark::State& state) {
    GardenScene& g = Scene();
    if (!g.ok) {
        state.SkipWithError("needs a display with GL (run under xvfb-run)");
        return;
    }
    // A step of zero advances no motion, so every iteration draws the same picture. Update comes
    // last, as it presents what Render drew.
    auto frame = [&] {
        g.scene->Move(0.0f);
        g.view->Clear2(rm::CLEAR_ALL);
        g.view->Render(*g.scene);
        g.device->Update();
    };
    for (auto _ : state) frame();
    state.counters["written_screens"] = bench::WrittenScreens(kWidth, kHeight, frame);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time, because a software rasteriser may work in threads that the benchmark thread's CPU
// time leaves out.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The CPU half alone: culling, transform, lighting and batching of the same frame.
void BM_TransformAndLight(benchmark::State& state) {
    GardenScene& g = Scene();
    if (!g.ok) {
        state.SkipWithError("needs a display with GL (run under xvfb-run)");
        return;
    }
    unsigned triangles = 0;
    rm::DrawList list;  // reused from frame to frame, as the viewport's own
    for (auto _ : state) {
        rm::ScenePass::Build(*g.scene, *g.view, list);
        // Assigned, not summed over the iterations. Before culling the scene has 32,258 terrain
        // and 20,000 plant triangles.
        triangles = list.stats.triangles;
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_TransformAndLight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
