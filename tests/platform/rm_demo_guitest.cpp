// A small garden drawn through the whole layer — lit terrain, keyed plant billboards, a blended
// pane, fog — read back and kept as a picture of what the layer draws.
#include "RmTestWindow.h"
#include "platform/rm/Root.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cmath>
#include <random>

namespace {

// Builds two procedural textures, a rolling terrain mesh and a crossed-quad plant mesh, then
// places them with a glass pane in one lit, fogged scene and renders a single frame. The pixels
// read back are checked by a few colour rules, not against a stored picture, and the frame is also
// saved as a PNG. Both random generators have fixed seeds, so each run lays out the same garden.
// The plants stand on the terrain because the placement code repeats the terrain's height formula.
constexpr int kW = 640, kH = 400;

// Opaque noise with red 50 to 89, green 120 to 189 and blue 40, so green exceeds red in every
// texel; the check on the bottom of the frame relies on that.
std::vector<std::uint32_t> GrassPixels(int size) {
    std::vector<std::uint32_t> px(std::size_t(size) * size);
    std::mt19937 rng(7);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int g = 120 + int(rng() % 70), r = 50 + int(rng() % 40);
            px[std::size_t(y) * size + x] = 0xFF000000u | r << 16 | g << 8 | 40;
        }
    return px;
}

// A tree on black: the black goes with the colour key. Row 0 is the bottom (v = 0).
std::vector<std::uint32_t> TreePixels(int size) {
    std::vector<std::uint32_t> px(std::size_t(size) * size, 0xFF000000u);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Texel centres are sampled: fx runs from about -0.5 to 0.5 and fy from 0 at the
            // bottom to 1 at the top.
            const float fx = (x + 0.5f) / size - 0.5f, fy = (y + 0.5f) / size;
            // With size 64 the trunk is rows 0 to 15 and six texels wide.
            if (fy < 0.25f && std::fabs(fx) < 0.05f) px[std::size_t(y) * size + x] = 0xFF6B4226;
            // Zero where the trunk ends and close to 1 at the top, so the crown narrows to a
            // point. It is negative lower down, where the fy test below keeps it from being used.
            const float crown = (fy - 0.25f) / 0.75f;
            if (fy >= 0.25f && std::fabs(fx) < 0.45f * (1.0f - crown))
                px[std::size_t(y) * size + x] = 0xFF000000u | (30 + int(60 * crown)) << 16 | (100 + int(100 * crown)) << 8 | 40;
        }
    return px;
}

// Makes an n by n grid centred on the origin. n must be at least 2, since the spacing divides by n
// - 1.
rm::MeshPtr Terrain(rm::Root& root, int n, float size, const rm::TexturePtr& texture) {
    auto builder = root.CreateMeshBuilder();
    std::vector<rm::Vector> p;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float x = (i / float(n - 1) - 0.5f) * size, z = (j / float(n - 1) - 0.5f) * size;
            p.push_back({x, 1.2f * std::sin(x * 0.25f) * std::cos(z * 0.2f), z});
        }
    std::vector<unsigned> faces;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            // b is the next vertex along z and c the next along x. Both triangles share the edge
            // b-c and are wound so that their normals point up.
            const unsigned a = i * n + j, b = i * n + j + 1, c = (i + 1) * n + j, d = (i + 1) * n + j + 1;
            faces.insert(faces.end(), {3, a, b, c, 3, c, b, d});
        }
    // A zero corner count ends the face list.
    faces.push_back(0);
    builder->AddFaces(unsigned(p.size()), p.data(), 0, nullptr, faces.data());
    // The texture repeats every 4 units, so 15 times across a 60 unit terrain.
    for (unsigned k = 0; k < p.size(); ++k) builder->SetTextureCoordinates(k, p[k].x * 0.25f, p[k].z * 0.25f);
    // The slope never exceeds 0.3, so neighbouring faces meet at far less than this 1 radian
    // crease and the hills are shaded smoothly.
    builder->GenerateNormals2(1.0f);
    builder->SetTexture(texture);
    return builder->CreateMesh();
}

// Three vertical quads 60 degrees apart, as the plants are built.
rm::MeshPtr Billboard(rm::Root& root, float w, float h, const rm::TexturePtr& texture) {
    auto mesh = root.CreateMesh();
    std::vector<rm::Vertex> v;
    std::vector<unsigned> idx;
    for (int q = 0; q < 3; ++q) {
        const float a = q * 1.0471976f;
        // w is half the width: with w = 1.2 each quad is 2.4 wide.
        const float c = std::cos(a) * w, s = std::sin(a) * w;
        // Taken before the quad's corners are added, so the second quad starts at 4 and gets the
        // indices 4, 5, 6, 4, 6, 7.
        const unsigned base = unsigned(v.size());
        const rm::Vector corners[4] = {{-c, 0, -s}, {-c, h, -s}, {c, h, s}, {c, 0, s}};
        const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            rm::Vertex vert;
            vert.position = corners[k];
            // A unit vector perpendicular to the quad's horizontal direction (c, 0, s); w must not
            // be zero.
            vert.normal = {-s / w, 0, c / w};
            vert.tu = uv[k][0];
            vert.tv = uv[k][1];
            v.push_back(vert);
        }
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    const int g = mesh->AddGroup(unsigned(v.size()), unsigned(idx.size() / 3), 3, idx.data());
    mesh->SetVertices(g, 0, unsigned(v.size()), v.data());
    mesh->SetGroupTexture(g, texture);
    mesh->SetGroupQuality(g, rm::RENDER_FLAT);
    return mesh;
}

TEST(RmDemo, GardenSceneIsDrawnAndKept) {
    rm_testing::GlWindow window(kW, kH);
    ASSERT_TRUE(window.Ready());
    {
        // The inner scope releases the layer's objects before the window they draw into is
        // destroyed.
        rm::Root root;
        auto device = root.CreateDevice(window.Canvas(), kW, kH);
        device->SetTextureQuality(rm::TEXTURE_LINEAR);
        // Plants and pane are single sheets that must show from both sides.
        device->SetCullMode(rm::CullMode::None);
        device->SetRenderMode(rm::RENDERMODE_BLENDEDTRANSPARENCY | rm::RENDERMODE_SORTEDTRANSPARENCY |
                              rm::RENDERMODE_DISABLESORTEDALPHAZWRITE);
        auto scene = root.CreateFrame(nullptr);
        scene->SetSceneBackgroundRGB(0.4f, 0.5f, 0.6f);
        scene->AddLight(root.CreateLightRGB(rm::LIGHT_AMBIENT, 0.8f, 0.8f, 0.8f));
        auto sun = root.CreateFrame(scene);
        // The direction normalises to (1/3, -2/3, 2/3), so level ground receives 0.8 + 0.3 x 2/3 =
        // 1.0.
        sun->SetOrientation(scene, 0.5f, -1.0f, 1.0f, 0, 1, 0);
        sun->AddLight(root.CreateLightRGB(rm::LIGHT_DIRECTIONAL, 0.3f, 0.3f, 0.3f));

        auto grass = GrassPixels(64);
        rm::Image grassImage{64, 64, grass.data()};
        auto ground = root.CreateFrame(scene);
        ground->AddVisual(Terrain(root, 64, 60.0f, root.CreateTexture(grassImage)));

        auto tree = TreePixels(64);
        rm::Image treeImage{64, 64, tree.data()};
        auto treeTexture = root.CreateTexture(treeImage);
        treeTexture->SetDecalTransparency(true);
        // One mesh serves all 40 plants; only their frames differ.
        auto plant = Billboard(root, 1.2f, 3.5f, treeTexture);
        std::mt19937 rng(3);
        for (int k = 0; k < 40; ++k) {
            auto f = root.CreateFrame(scene);
            f->AddVisual(plant);
            // x stays within -20 to 19.9 and z within -5 to 24.9, inside the terrain's -30 to 30.
            const float x = float(rng() % 400) / 10.0f - 20.0f, z = float(rng() % 300) / 10.0f - 5.0f;
            // The same height formula as in Terrain, so the two must change together. The 0.1
            // sinks the foot slightly, which hides gaps on sloping ground.
            f->SetPosition(scene, x, 1.2f * std::sin(x * 0.25f) * std::cos(z * 0.2f) - 0.1f, z);
        }
        auto glass = root.CreateMesh();
        const unsigned faces[] = {0, 1, 2, 0, 2, 3};
        glass->AddGroup(4, 2, 3, faces);
        rm::Vertex g[4];
        const rm::Vector gp[4] = {{-3, 0, 0}, {-3, 3, 0}, {3, 3, 0}, {3, 0, 0}};
        for (int i = 0; i < 4; ++i) {
            g[i].position = gp[i];
            g[i].normal = {0, 0, -1};
        }
        glass->SetVertices(0, 0, 4, g);
        // Alpha 0x60 lets about 62 % of what lies behind show through.
        glass->SetGroupColor(0, 0x6040A0FF);
        glass->SetGroupQuality(0, rm::RENDER_FLAT);
        auto pane = root.CreateFrame(scene);
        pane->AddVisual(glass);
        pane->SetPosition(scene, 2, 0.3f, 4);

        scene->SetSceneFogEnable(true);
        scene->SetSceneFogParams(0.0f, 60.0f, 0.0f);
        scene->SetSceneFogColor(0xFFD0D8E0);

        auto camera = root.CreateFrame(scene);
        camera->SetPosition(scene, 0, 5, -12);
        camera->SetOrientation(scene, 0, -0.25f, 1, 0, 1, 0);
        auto view = root.CreateViewport(device, camera, 0, 0, kW, kH);
        view->SetField(0.8f);
        view->SetBack(200.0f);
        ASSERT_TRUE(view->Clear2(rm::CLEAR_ALL));
        ASSERT_TRUE(view->Render(*scene));
        ASSERT_TRUE(device->Update());
        const auto px = device->ReadPixels();
        ASSERT_EQ(px.size(), std::size_t(kW) * kH);

        const wxImage picture = device->ReadImage();
        ASSERT_TRUE(picture.IsOk());
        // Both ways of reading back must agree on row order and on the place of the red channel.
        EXPECT_EQ(picture.GetRed(kW / 2, 5), px[5 * kW + kW / 2] >> 16 & 0xFF);
        // wxWidgets can write a PNG only once its handler is registered, and it takes ownership of
        // the handler.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        EXPECT_TRUE(picture.SaveFile(HORTIVO_BINARY_DIR "/rm-layer.png", wxBITMAP_TYPE_PNG));
        // Sky above, grass below, nothing left black by the key.
        const std::uint32_t top = px[5 * kW + kW / 2], bottom = px[std::size_t(kH - 5) * kW + kW / 2];
        EXPECT_GT(int(top & 0xFF), int(top >> 16 & 0xFF));
        EXPECT_GT(int(bottom >> 8 & 0xFF), int(bottom >> 16 & 0xFF));
        std::size_t black = 0;
        // Alpha is masked off, so a pixel counts only when red, green and blue are all zero.
        for (std::uint32_t p : px) black += (p & 0xFFFFFF) == 0;
        EXPECT_EQ(black, 0u);
    }
}

}  // namespace
